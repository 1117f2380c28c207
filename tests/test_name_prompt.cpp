// The name prompt of the control panel ("Ciao, come ti chiami?") and the
// cards it begins: a name given there begins a new card, which the run takes
// whole, whatever card the run held before; the heading, the hidden name
// copies and the sections show that card as stored, by its name and surname
// on every road; New brings the prompt back for the next user and leaves no
// card behind to take the next user's results. Every road is walked by hand
// and read back from the archive.
#include "grid_hand.h"
#include "kit.h"
#include "stored_cards.h"
#include "app/openers.h"
#include "biorhythm/bio1.h"
#include "panel/form2.h"
#include "sections/form10.h"
#include "sections/form4.h"
#include "platform/data.h"
#include <QFile>
#include <QImage>

using namespace vt;
using namespace vt::test;

namespace {

const QString Prompt = "Ciao, come ti chiami?";
const QString Plain = "Pannello di controllo";


// A card as one line, "column=value|...", for a readable comparison.
std::string line(const Card& card)
{
    QStringList parts;
    for (const auto& [column, value] : card)
        parts << column + "=" + value;
    return parts.join('|').toStdString();
}

QByteArray storedPicture(int number)
{
    data::RecordSource rs;
    rs.setRecordSource("Utente");
    rs.refresh();
    return rs.find("Numero", number) ? rs.bytes("Immagine") : QByteArray();
}

class NamePromptTest : public GridHandTest {
protected:
    void SetUp() override
    {
        VitaloraTest::SetUp();
        S().LineBreak = CRLF; // the start window sets it before any section opens
        S().WindowedMode = true;
        // Cards of earlier users; the next card made is number 7.
        data::RecordSource rs;
        rs.setRecordSource("Utente");
        rs.refresh();
        rs.addNew({{"Numero", 1}, {"Nome utente", "Anna"}, {"Cognome", "Bianchi"}, {"Settaggio", "505050"}});
        rs.addNew({{"Numero", 3}, {"Nome utente", "Carla"}, {"Cognome", "Neri"}, {"Peso", "58"},
                   {"Altezza", "160"}, {"Nascita", "12/03/1975"}, {"Settaggio", "505050"}});
        rs.addNew({{"Numero", 6}, {"Nome utente", "Mario"}, {"Cognome", "Rossi"}, {"Sesso", "M"},
                   {"Altezza", "180"}, {"Peso", "82"}, {"Corporatura", "Media"}, {"Bmi", "25"},
                   {"Settaggio", "505050"}});
    }

    void panel() { act(app::OpenMainWindow); }
    // A name given at the prompt, typed in its boxes and handed over as a user can.
    enum class Give { EnterInName, EnterInSurname, Continua, BodyIcon };
    void give(const QString& first, const QString& surname, Give how)
    {
        ASSERT_EQ(caption("Form2.Label15"), Prompt);
        if (!first.isEmpty())
            typeInto("Form2.Text1", first);
        if (!surname.isEmpty())
            typeInto("Form2.Text2", surname);
        switch (how) {
        case Give::EnterInName:
            click("Form2.Text1");
            key("Form2.Text1", Key::Return);
            break;
        case Give::EnterInSurname:
            click("Form2.Text2");
            key("Form2.Text2", Key::Return);
            break;
        case Give::Continua:
            click("Form2.Label68");
            break;
        case Give::BodyIcon:
            click("Form2.Image16");
            act([] { form<sections::Form4>().CloseSection(); });
            break;
        }
    }
    // The biorhythm opened from the start window takes the card of that number by its Ctrl+A.
    void biorhythmTakes(const QString& number)
    {
        act([] { formNamed("Form1").show(); });
        click("Form1.Image24");
        advance(1300);
        answerInput(number);
        ASSERT_TRUE(shortcut("Bio1", "Ctrl+A"));
        advance(1300);
        act([] { unloadForm<biorhythm::Bio1>(); });
    }

    // The run's card is the stored card of that number, whole: the run's
    // variables, the panel's number, hidden name copies and heading (when
    // `heading` is given), the body section's table, the summary's card
    // fields and the biorhythm's card.
    void expectTheRunsCard(const QString& number, const QString& heading)
    {
        const Cards cards = storedCards();
        ASSERT_TRUE(cards.count(number)) << "no card " << number.toStdString();
        const Card& card = cards.at(number);
        EXPECT_EQ(S().CardNumber.toText(), number);
        EXPECT_EQ(S().UserName.toText(), card.at("Nome utente"));
        EXPECT_EQ(S().Surname.toText(), card.at("Cognome"));
        EXPECT_EQ(S().Weight.toText(), card.at("Peso"));
        EXPECT_EQ(S().Sex.toText(), card.at("Sesso"));
        EXPECT_EQ(text("Form2.Text3"), number);
        EXPECT_EQ(caption("Form2.Label1"), card.at("Nome utente"));
        EXPECT_EQ(caption("Form2.Label5"), card.at("Cognome"));
        if (!heading.isEmpty()) {
            EXPECT_TRUE(visible("Form2.Label9"));
            EXPECT_EQ(caption("Form2.Label9"), heading);
        }
        // The body section shows the card's own body data.
        act([] { app::OpenBody(); });
        click("Form4.Image5");
        EXPECT_EQ(text("Form4.Text1"), card.at("Peso"));
        EXPECT_EQ(text("Form4.Text2"), card.at("Altezza"));
        act([] { form<sections::Form4>().CloseSection(); });
        act([] { app::OpenSoulEmpowerment(); });
        pick("Form10.mnuTabella");
        advance(400);
        EXPECT_EQ(text("Form10.Text3"), number);
        EXPECT_EQ(text("Form10.Text4"), card.at("Nome utente"));
        act([] { form<sections::Form10>().CloseSection(); });
        act([] { form<biorhythm::Bio1>().show(); });
        advance(1300);
        EXPECT_EQ(caption("Bio1.Label86"), number);
        EXPECT_EQ(caption("Bio1.Label38"), card.at("Nome utente"));
        act([] { unloadForm<biorhythm::Bio1>(); });
    }
    // The body section's table, opened from the section's start view, filled by
    // hand and calculated: it starts empty when the run holds no card's data.
    void bodyResult(const QString& weight, const QString& height)
    {
        ASSERT_TRUE(win("Form4").visible());
        click("Form4.Image5");
        EXPECT_EQ(text("Form4.Text1"), "") << "the table shows no other user's weight";
        EXPECT_EQ(text("Form4.Text2"), "") << "the table shows no other user's height";
        for (const char* o : {"Option2", "Option5", "Option7"})
            click(QString("Form4.") + o);
        act([] {
            form<sections::Form4>().Text1->setText({});
            form<sections::Form4>().Text2->setText({});
        });
        typeInto("Form4.Text1", weight);
        typeInto("Form4.Text2", height);
        S().AdviceShown = true; // past the specialist's note
        click("Form4.Command2");
    }
    // The three hands that start anew.
    std::vector<std::pair<const char*, std::function<void()>>> newHands()
    {
        return {
            {"&Nuovo by hand", [this] { pick("Form2.mnuNew"); }},
            {"Ctrl+N", [this] { ASSERT_TRUE(shortcut("Form2", "Ctrl+N")); }},
            {"the sheet icon", [this] { click("Form2.Image3"); }},
        };
    }
    // Every card stored before is as it was, and the only other card is `added`.
    void expectOnlyAdded(const Cards& before, const QString& added)
    {
        const Cards after = storedCards();
        for (const auto& [n, card] : before) {
            SCOPED_TRACE("card " + n.toStdString());
            ASSERT_TRUE(after.count(n)) << "a card was lost";
            EXPECT_EQ(line(after.at(n)), line(card)) << "a card the user did not name";
        }
        EXPECT_EQ(after.size(), before.size() + (added.isEmpty() ? 0 : 1));
        if (!added.isEmpty())
            EXPECT_TRUE(after.count(added) && !before.count(added)) << "no new card " << added.toStdString();
    }
};

// A card taken by its number while the prompt asks the name is greeted where
// the prompt stood, so that no name typed there next makes a second card
// unawares. The next user's name, at the prompt New brings back, begins a card
// of its own: the card taken keeps its name and body data, and the new card
// starts with nothing of it.
TEST_F(NamePromptTest, ANameAfterACardTakenByNumberBeginsANewCard)
{
    const std::pair<const char*, std::function<void()>> takes[] = {
        {"Ctrl+F12",
         [&] {
             answerInput("6");
             ASSERT_TRUE(shortcut("Form2", "Ctrl+F12"));
         }},
        {"Vai alla scheda by hand",
         [&] {
             answerInput("6");
             pick("Form2.mnuScheda");
         }},
    };
    struct Way {
        const char* name;
        QString surname;
        Give how;
        QString heading;
    };
    const Way ways[] = {
        {"Enter in the name box", "", Give::EnterInName, "Per  Paolo"},
        {"Enter in the surname box", "Verdi", Give::EnterInSurname, "Per  Paolo Verdi"},
        {"Continua", "Verdi", Give::Continua, "Per  Paolo Verdi"},
        {"the body icon", "", Give::BodyIcon, "Per  Paolo"},
    };
    for (const auto& [take, taking] : takes)
        for (const Way& w : ways) {
            SCOPED_TRACE(std::string(take) + ", then " + w.name);
            TearDown();
            SetUp();
            panel();
            taking();
            ASSERT_EQ(S().CardNumber, "6");
            advance(1000);
            EXPECT_FALSE(visible("Form2.Label15") || visible("Form2.Text1") || visible("Form2.Text2"))
                << "the prompt put away";
            EXPECT_TRUE(visible("Form2.Label9"));
            EXPECT_EQ(caption("Form2.Label9"), "Per  Mario Rossi");
            const Cards before = storedCards();
            ASSERT_TRUE(shortcut("Form2", "Ctrl+N"));
            give("Paolo", w.surname, w.how);
            expectOnlyAdded(before, "7");
            Card paolo = storedCards()["7"];
            EXPECT_EQ(paolo["Nome utente"], "Paolo");
            EXPECT_EQ(paolo["Cognome"], w.surname.isEmpty() ? "?" : w.surname);
            for (const char* column : {"Sesso", "Altezza", "Peso", "Corporatura", "Bmi"})
                EXPECT_EQ(paolo[column], "") << column << ": nothing of Mario's body data";
            if (w.how == Give::Continua)
                EXPECT_EQ(caption("Form2.Label15"), "Benvenuto Paolo");
            expectTheRunsCard("7", w.heading);
        }
}

// After the biorhythm took card 3 "Carla Neri", the name given at the prompt
// is greeted as the new card holds it, and so is every road after it.
TEST_F(NamePromptTest, TheHeadingAndTheCopiesGreetTheCardAsStored)
{
    struct Case {
        const char* road;
        QString first, surname;
        Give how;
        QString card, heading;
    };
    const Case cases[] = {
        {"Dario Blu, Enter in the surname box", "Dario", "Blu", Give::EnterInSurname, "7", "Per  Dario Blu"},
        {"Dario Blu, Enter in the name box", "Dario", "Blu", Give::EnterInName, "7", "Per  Dario Blu"},
        {"Dario, Enter in the name box", "Dario", "", Give::EnterInName, "7", "Per  Dario"},
        {"Blu alone, Enter in the surname box", "", "Blu", Give::EnterInSurname, "7", "Per  Blu"},
        {"Dario Blu, Continua", "Dario", "Blu", Give::Continua, "7", "Per  Dario Blu"},
        {"a name too long, on the way to the body section", "Pierfrancesca", "", Give::BodyIcon, "3",
         "Per  Carla Neri"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.road);
        TearDown();
        SetUp();
        biorhythmTakes("3");
        ASSERT_EQ(S().CardNumber, "3");
        click("Form1.Image22"); // "Continua" opens the panel with the prompt
        EXPECT_EQ(caption("Form2.Label1"), "Carla") << "the copies hold the run's card from the load on";
        EXPECT_EQ(caption("Form2.Label5"), "Neri");
        const Cards before = storedCards();
        if (c.first.size() > 12)
            answer(OK); // the name's length is told
        give(c.first, c.surname, c.how);
        expectOnlyAdded(before, c.card == "3" ? QString() : c.card);
        expectTheRunsCard(c.card, c.heading);
    }
}

// A search that finds nothing leaves the hidden copies on the run's card, and
// a text typed to look up begins no card on any way on.
TEST_F(NamePromptTest, ASearchTextIsNoName)
{
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"the body icon",
         [&] {
             click("Form2.Image16");
             act([] { form<sections::Form4>().CloseSection(); });
         }},
        {"the main point", [&] { ASSERT_TRUE(shortcut("Form2", "Ctrl+B")); }},
        {"Apri", [&] { pick("Form2.mnuApri"); }},
        {"Continua, found nothing",
         [&] {
             answer(OK);
             click("Form2.Label68");
             EXPECT_EQ(lastBox().text, "Non è stato individuato il nome richiesto nell'archivio.");
         }},
    };
    for (const auto& [way, goOn] : ways) {
        SCOPED_TRACE(way);
        TearDown();
        SetUp();
        panel();
        answerInput("3");
        pick("Form2.mnuScheda");
        const Cards before = storedCards();
        pick("Form2.mnuCerca");
        typeInto("Form2.Text1", "Zeno");
        goOn();
        expectOnlyAdded(before, {});
        expectTheRunsCard("3", {});
    }
}

// New, by its menu item, Ctrl+N and the sheet icon, brings the name prompt
// back after the run's card was deleted and for a second user, and the next
// name begins a card of its own.
TEST_F(NamePromptTest, NewBringsThePromptBackForTheNextCard)
{
    const std::pair<const char*, std::function<void()>> befores[] = {
        {"the run's card deleted",
         [&] {
             answer(Yes);
             pick("Form2.mnuSeleziona");
             ASSERT_TRUE(S().CardNumber.isEmpty());
             ASSERT_EQ(caption("Form2.Label9"), Plain);
         }},
        {"a second user after a first", [] {}},
        {"the card grid up", [&] { pick("Form2.mnuGriglia"); }},
        {"a card found by the search",
         [&] {
             pick("Form2.mnuCerca");
             typeInto("Form2.Text1", "Mario");
             click("Form2.Label68");
             ASSERT_EQ(S().CardNumber, "6");
         }},
    };
    const std::pair<const char*, std::function<void()>> news[] = {
        {"&Nuovo by hand", [&] { pick("Form2.mnuNew"); }},
        {"Ctrl+N", [&] { ASSERT_TRUE(shortcut("Form2", "Ctrl+N")); }},
        {"the sheet icon", [&] { click("Form2.Image3"); }},
    };
    for (const auto& [situation, before] : befores)
        for (const auto& [hand, newCommand] : news) {
            SCOPED_TRACE(std::string(situation) + ", " + hand);
            TearDown();
            SetUp();
            panel();
            give("Anna", "Gialli", Give::EnterInSurname);
            ASSERT_EQ(S().CardNumber, "7");
            // Anna's own result lands in her card.
            click("Form2.Image16");
            click("Form4.Image5");
            for (const char* o : {"Option2", "Option5", "Option7"})
                click(QString("Form4.") + o);
            act([] {
                form<sections::Form4>().Text1->setText({});
                form<sections::Form4>().Text2->setText({});
                form<sections::Form4>().Check1->setValue(0);
            });
            typeInto("Form4.Text1", "61");
            typeInto("Form4.Text2", "170");
            S().AdviceShown = true; // past the specialist's note
            click("Form4.Command2");
            act([] { form<sections::Form4>().CloseSection(); });
            ASSERT_EQ(storedCards()["7"]["Peso"], "61");
            before();
            const Cards stored = storedCards();
            const size_t shown = boxes().size();

            newCommand();
            EXPECT_TRUE(visible("Form2.Label15"));
            EXPECT_EQ(caption("Form2.Label15"), Prompt);
            EXPECT_TRUE(visible("Form2.Text1") && visible("Form2.Text2"));
            EXPECT_EQ(text("Form2.Text1"), "");
            EXPECT_EQ(text("Form2.Text2"), "");
            EXPECT_FALSE(visible("Form2.Label9"));
            EXPECT_EQ(focused(), "Form2.Text1") << "the keys go to the name box";
            EXPECT_EQ(boxes().size(), shown) << "nothing pending: nothing asked";

            type("Form2.Text1", "Luigi");
            key("Form2.Text1", Key::Return);
            const QString next = stored.count("7") ? "8" : "7";
            expectOnlyAdded(stored, next);
            EXPECT_EQ(storedCards()[next]["Nome utente"], "Luigi");
            expectTheRunsCard(next, "Per  Luigi");
        }
}

// New with a picture chosen for the run's card and not saved asks about it
// first: Si stores it in that card, No drops it, Annulla keeps the panel as
// it is; the next user's card never takes it.
TEST_F(NamePromptTest, NewSettlesAPictureNotSavedFirst)
{
    for (const int reply : {Yes, No, Cancel}) {
        SCOPED_TRACE(reply);
        TearDown();
        SetUp();
        const QString photo = files().dataFolder() + "/ritratto.bmp";
        QImage(8, 8, QImage::Format_RGB32).save(photo);
        QFile f(photo);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        panel();
        give("Anna", "", Give::EnterInName);
        pick("Form2.mnuApri");
        answerInput(photo);
        click("Form2.Command6");
        const size_t shown = boxes().size();
        answer(reply);
        if (reply == Yes)
            answer(OK); // the card was saved
        pick("Form2.mnuNew");
        ASSERT_GT(boxes().size(), shown);
        EXPECT_EQ(boxes()[shown].text, "Vuoi salvare le modifiche apportate alla scheda?");
        EXPECT_EQ(boxes()[shown].title, "Salva");
        EXPECT_EQ(boxes()[shown].code, 35);
        if (reply == Cancel) {
            EXPECT_FALSE(visible("Form2.Text1")) << "Annulla: the panel stays as it was";
            EXPECT_EQ(form<panel::Form2>().Image13->picture(), photo);
            continue;
        }
        EXPECT_EQ(storedPicture(7), reply == Yes ? bytes : QByteArray());
        ASSERT_EQ(caption("Form2.Label15"), Prompt);
        type("Form2.Text1", "Luigi");
        key("Form2.Text1", Key::Return);
        EXPECT_EQ(S().CardNumber, "8");
        EXPECT_TRUE(storedPicture(8).isEmpty()) << "Luigi's card takes no picture of Anna's";
        answer(OK);
        pick("Form2.mnuSalva");
        EXPECT_TRUE(storedPicture(8).isEmpty());
    }
}

// Gino Neri's card 7 is the run's; the user's own New, by each hand, and no
// name given (Tab and Enter, Enter, or straight to a section): the run holds
// no card, so the body section's result for 175 cm and 70 kg is shown and held
// by the run, and lands in no card. The next name makes a card that takes it.
TEST_F(NamePromptTest, NewLeavesNoCardBehind)
{
    const std::pair<const char*, std::function<void()>> noNames[] = {
        {"Tab, then Enter in the surname box",
         [&] {
             key("Form2.Text1", Key::Tab);
             key("Form2.Text2", Key::Return);
             EXPECT_EQ(caption("Form2.Label9"), Plain);
             click("Form2.Image16");
         }},
        {"Enter in the name box",
         [&] {
             key("Form2.Text1", Key::Return);
             EXPECT_EQ(caption("Form2.Label9"), Plain);
             click("Form2.Image16");
         }},
        {"straight to the body section", [&] { click("Form2.Image16"); }},
    };
    for (const auto& [hand, newCommand] : newHands())
        for (const auto& [way, noName] : noNames) {
            SCOPED_TRACE(std::string(hand) + ", " + way);
            TearDown();
            SetUp();
            panel();
            give("Gino", "Neri", Give::EnterInSurname);
            ASSERT_EQ(S().CardNumber, "7");
            click("Form2.Image16");
            bodyResult("80", "180");
            act([] { form<sections::Form4>().CloseSection(); });
            ASSERT_EQ(storedCards()["7"]["Peso"], "80");
            const Cards before = storedCards();

            newCommand();
            ASSERT_EQ(caption("Form2.Label15"), Prompt);
            EXPECT_EQ(focused(), "Form2.Text1");
            EXPECT_TRUE(S().CardNumber.isEmpty()) << "the run holds no card";
            EXPECT_EQ(text("Form2.Text3"), "Text3") << "the panel shows no card number";
            EXPECT_EQ(caption("Form2.Label1"), "");
            EXPECT_EQ(caption("Form2.Label5"), "");
            noName();
            bodyResult("70", "175");
            // 70 / 1,75² = 22,86: the index shown is its whole part.
            EXPECT_TRUE(visible("Form4.Label3"));
            EXPECT_EQ(caption("Form4.Label3"), "22");
            EXPECT_EQ(S().Weight, "70");
            EXPECT_EQ(S().Height, "175");
            act([] { form<sections::Form4>().CloseSection(); });
            expectOnlyAdded(before, {});
            EXPECT_EQ(storedCards()["7"]["Peso"], "80") << "Gino's card keeps his own weight";
            EXPECT_TRUE(S().CardNumber.isEmpty());
            EXPECT_TRUE(visible("Form2.Label9"));
            EXPECT_EQ(caption("Form2.Label9"), Plain);

            // The next user's name: a card of its own, with the result worked out before it.
            newCommand();
            type("Form2.Text1", "Luigi");
            key("Form2.Text1", Key::Return);
            expectOnlyAdded(before, "8");
            const Card luigi = storedCards()["8"];
            EXPECT_EQ(luigi.at("Nome utente"), "Luigi");
            EXPECT_EQ(luigi.at("Peso"), "70");
            EXPECT_EQ(luigi.at("Altezza"), "175");
            EXPECT_EQ(caption("Form2.Label9"), "Per  Luigi");
        }
}

// With a grid edit pending, New asks about it; Si (stores it) and No (drops
// it) go on to the prompt as New with nothing pending does, with no card held,
// and the next name makes a card of its own. Annulla keeps the grid and the card.
TEST_F(NamePromptTest, NewWithAGridEditPendingEndsOnThePrompt)
{
    const QString ask = "Vuoi salvare le modifiche apportate alla griglia?";
    for (const int reply : {Yes, No, Cancel})
        for (const auto& [hand, newCommand] : newHands()) {
            SCOPED_TRACE(std::string(hand) + ", answer " + std::to_string(reply));
            TearDown();
            SetUp();
            panel();
            give("Gino", "Neri", Give::EnterInSurname);
            ASSERT_EQ(S().CardNumber, "7");
            pick("Form2.MnuCorreggi");
            editCell("Form2.CardDataGrid", cardRow("Form2.CardDataGrid", "1"), column("Form2.CardDataGrid", "Cognome"),
                     "Bianco");
            ASSERT_FALSE(as<data::DataGrid>("Form2.CardDataGrid")->pendingEdits().empty());
            answer(reply);
            newCommand();
            EXPECT_TRUE(lastBox().text.startsWith(ask));
            EXPECT_EQ(lastBox().title, "Griglia Archivio");
            EXPECT_EQ(storedCards()["1"]["Cognome"], reply == Yes ? "Bianco" : "Bianchi");
            advance(100); // the panel's own steps after a reload have had their time
            if (reply == Cancel) {
                EXPECT_TRUE(visible("Form2.CardDataGrid")) << "Annulla: the edit stays on the grid";
                EXPECT_EQ(S().CardNumber, "7");
                continue;
            }
            EXPECT_FALSE(visible("Form2.CardDataGrid"));
            EXPECT_TRUE(visible("Form2.Label15"));
            EXPECT_EQ(caption("Form2.Label15"), Prompt);
            EXPECT_TRUE(visible("Form2.Text1") && visible("Form2.Text2"));
            EXPECT_FALSE(visible("Form2.Label9"));
            EXPECT_EQ(focused(), "Form2.Text1");
            EXPECT_TRUE(S().CardNumber.isEmpty()) << "the run holds no card";

            const Cards before = storedCards();
            type("Form2.Text1", "Luigi");
            key("Form2.Text1", Key::Return);
            expectOnlyAdded(before, "8");
            EXPECT_EQ(S().CardNumber, "8");
            EXPECT_EQ(caption("Form2.Label9"), "Per  Luigi");
        }
}

// The run's card is greeted by its name and surname as stored on every road
// that gives or shows it: named at the prompt by either box or "Continua",
// taken by number, found by the search, or taken after the summary deleted
// the run's card; and again back from a section, with the card grid put away
// and with the panel loaded anew.
TEST_F(NamePromptTest, TheRunsCardIsGreetedByOneHeadingOnEveryRoad)
{
    const struct {
        const char* road;
        std::function<void()> take;
        QString heading;
    } roads[] = {
        {"named at the prompt, Enter in the surname box",
         [&] { give("Marco", "Bianchi", Give::EnterInSurname); }, "Per  Marco Bianchi"},
        {"named at the prompt, Enter in the name box", [&] { give("Marco", "Bianchi", Give::EnterInName); },
         "Per  Marco Bianchi"},
        {"named at the prompt, Continua", [&] { give("Marco", "Bianchi", Give::Continua); }, "Per  Marco Bianchi"},
        {"only a surname, Enter in the surname box", [&] { give("", "Bianchi", Give::EnterInSurname); },
         "Per  Bianchi"},
        {"taken by number",
         [&] {
             answerInput("3");
             ASSERT_TRUE(shortcut("Form2", "Ctrl+F12"));
         },
         "Per  Carla Neri"},
        {"found by the search",
         [&] {
             pick("Form2.mnuCerca");
             typeInto("Form2.Text1", "Carla");
             click("Form2.Label68");
         },
         "Per  Carla Neri"},
        {"the summary deletes the run's card and takes the next",
         [&] {
             answerInput("1");
             ASSERT_TRUE(shortcut("Form2", "Ctrl+F12"));
             act([] { app::OpenSoulEmpowerment(); });
             pick("Form10.mnuTabella");
             advance(400);
             answer(Yes);
             pick("Form10.mnuElimina");
             act([] { form<sections::Form10>().CloseSection(); });
             ASSERT_EQ(S().UserName, "Carla") << "card 3, now card 1";
         },
         "Per  Carla Neri"},
    };
    for (const auto& r : roads) {
        SCOPED_TRACE(r.road);
        TearDown();
        SetUp();
        panel();
        r.take();
        if (visible("Form2.Label9"))
            EXPECT_EQ(caption("Form2.Label9"), r.heading) << "right after";
        click("Form2.Image16");
        act([] { form<sections::Form4>().CloseSection(); });
        EXPECT_TRUE(visible("Form2.Label9"));
        EXPECT_EQ(caption("Form2.Label9"), r.heading) << "back from the body section";
        pick("Form2.mnuGriglia");
        pick("Form2.mnuGriglia");
        EXPECT_TRUE(visible("Form2.Label9"));
        EXPECT_EQ(caption("Form2.Label9"), r.heading) << "the card grid put away";
        pick("Form2.mnuChiudi");
        panel();
        advance(10);
        EXPECT_TRUE(visible("Form2.Label9"));
        EXPECT_EQ(caption("Form2.Label9"), r.heading) << "the panel loaded anew";
    }
}

} // namespace
