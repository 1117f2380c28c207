// The name prompt of the control panel ("Ciao, come ti chiami?") and the
// cards it begins: a name given there begins a new card, which the run takes
// whole, whatever card the run held before; the heading, the hidden name
// copies and the sections show that card as stored; New brings the prompt
// back for the next user. Every road is walked by hand and read back from the
// archive.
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

class NamePromptTest : public VitaloraTest {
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

// A name typed at the prompt after a card was taken by its number begins a
// card of its own: the card taken keeps its name and body data, and the new
// card starts with nothing of it.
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
        {"Continua", "Verdi", Give::Continua, Plain},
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
            EXPECT_EQ(caption("Form2.Label15"), Prompt) << "the prompt stays up";
            const Cards before = storedCards();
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
        {"Dario Blu, Enter in the name box", "Dario", "Blu", Give::EnterInName, "7", "Per  Dario"},
        {"Dario, Enter in the name box", "Dario", "", Give::EnterInName, "7", "Per  Dario"},
        {"Blu alone, Enter in the surname box", "", "Blu", Give::EnterInSurname, "7", "Per  Blu"},
        {"Dario Blu, Continua", "Dario", "Blu", Give::Continua, "7", Plain},
        {"a name too long, on the way to the body section", "Pierfrancesca", "", Give::BodyIcon, "3",
         "Per  Carla"},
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

} // namespace
