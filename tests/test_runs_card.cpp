// Every road by which the run comes to a card or loses it. After each, the
// panel's heading, the sections' values and the run's card are one and the
// same card, read back from the archive, and the next result lands in that
// card and in no other; with no card, in none.
#include "grid_hand.h"
#include "kit.h"
#include "stored_cards.h"
#include "app/openers.h"
#include "app/user_card.h"
#include "biorhythm/bio1.h"
#include "panel/form2.h"
#include "sections/form10.h"
#include "sections/form4.h"
#include "platform/data.h"
#include <QApplication>
#include <QDate>
#include <QTableWidget>
#include <cmath>

using namespace vt;
using namespace vt::test;

namespace {


class RunsCardTest : public GridHandTest {
protected:
    void SetUp() override
    {
        VitaloraTest::SetUp();
        S().LineBreak = CRLF; // the start window sets it before any section opens
        S().WindowedMode = true;
        // Two cards an earlier session stored.
        data::RecordSource rs;
        rs.setRecordSource("Utente");
        rs.refresh();
        rs.addNew({{"Numero", 1}, {"Nome utente", "Anna"}, {"Cognome", "Bianchi"}, {"Peso", "60"},
                   {"Altezza", "165"}, {"Nascita", "15/05/1980"}, {"Settaggio", "505050"}});
        rs.addNew({{"Numero", 2}, {"Nome utente", "Bruno"}, {"Cognome", "Neri"}, {"Peso", "70"},
                   {"Altezza", "175"}, {"Nascita", "10/10/1970"}, {"Settaggio", "505050"}});
    }

    void panel() { act(app::OpenMainWindow); }
    void giveName(const QString& first)
    {
        panel();
        typeInto("Form2.Text1", first);
        key("Form2.Text1", Key::Return);
    }
    void menuOfPanel(const char* item)
    {
        panel();
        pick(QString("Form2.") + item);
    }
    // The body table filled as a hand fills it, with this weight, and calculated.
    void body(const QString& weight)
    {
        act([] { app::OpenBody(); });
        click("Form4.Image5");
        for (const char* o : {"Option2", "Option5", "Option7"})
            click(QString("Form4.") + o);
        act([] {
            form<sections::Form4>().Text1->setText({});
            form<sections::Form4>().Text2->setText({});
            form<sections::Form4>().Check1->setValue(0);
        });
        typeInto("Form4.Text1", weight);
        typeInto("Form4.Text2", "180");
        S().AdviceShown = true; // past the specialist's note
        click("Form4.Command2");
        act([] { form<sections::Form4>().CloseSection(); });
    }

    // The heading, the body section, the summary and the biorhythm show the
    // run's card as the archive holds it, or no card at all.
    void expectOneCard()
    {
        const Cards cards = storedCards();
        const bool has = !S().CardNumber.isEmpty();
        const auto it = cards.find(S().CardNumber.toText());
        if (has) {
            ASSERT_NE(it, cards.end()) << "the run's card number " << S().CardNumber.toText().toStdString()
                                       << " is no stored card";
        } else {
            EXPECT_TRUE(S().CardNumber.isEmpty());
        }
        // Without a card the run holds only what it worked out itself, under no name.
        const Card own = {{"Nome utente", S().UserName.toText()}, {"Cognome", S().Surname.toText()},
                          {"Peso", S().Weight.toText()},       {"Altezza", S().Height.toText()},
                          {"Nascita", S().BirthDate.toText()}, {"Numero", ""}};
        const Card& card = has ? it->second : own;
        auto orEmpty = [&](const char* column) { return card.at(column); };
        if (!has)
            EXPECT_TRUE(QStringList({"", "?", " "}).contains(S().UserName.toText())) << "a name with no card";
        EXPECT_EQ(S().UserName.toText(), orEmpty("Nome utente"));
        EXPECT_EQ(S().Surname.toText(), orEmpty("Cognome"));
        EXPECT_EQ(S().Weight.toText(), orEmpty("Peso"));
        EXPECT_EQ(S().Height.toText(), orEmpty("Altezza"));
        EXPECT_EQ(S().BirthDate.toText(), orEmpty("Nascita"));

        // The heading greets the run's card by its name and surname, or no one.
        panel();
        const QString heading = caption("Form2.Label9");
        QStringList named;
        for (const char* part : {"Nome utente", "Cognome"})
            if (has && !QStringList({"", "?", " "}).contains(card.at(part)))
                named << card.at(part);
        if (visible("Form2.Label9"))
            EXPECT_EQ(heading, named.isEmpty() ? "Pannello di controllo" : "Per  " + named.join(' '));
        EXPECT_EQ(text("Form2.Text3"), has ? card.at("Numero") : "Text3");
        // The body section's table shows its weight and height.
        act([] { app::OpenBody(); });
        click("Form4.Image5");
        EXPECT_EQ(text("Form4.Text1"), orEmpty("Peso"));
        EXPECT_EQ(text("Form4.Text2"), orEmpty("Altezza"));
        act([] { form<sections::Form4>().CloseSection(); });
        // The summary's card fields.
        act([] { app::OpenSoulEmpowerment(); });
        pick("Form10.mnuTabella");
        advance(400);
        EXPECT_EQ(text("Form10.Text3"), has ? card.at("Numero") : "");
        EXPECT_EQ(text("Form10.Text4"), has ? card.at("Nome utente") : "");
        act([] { form<sections::Form10>().CloseSection(); });
        // The biorhythm's card.
        act([] { form<biorhythm::Bio1>().show(); });
        advance(1300);
        EXPECT_EQ(caption("Bio1.Label86"), has ? card.at("Numero") : "0");
        EXPECT_EQ(caption("Bio1.Label38"), has ? card.at("Nome utente") : "?");
        if (!orEmpty("Nascita").isEmpty())
            EXPECT_EQ(text("Bio1.Text5"), orEmpty("Nascita"));
        act([] { unloadForm<biorhythm::Bio1>(); });
    }
    // The next result goes into the run's card alone; with no card, nowhere.
    void expectNextResultInTheRunsCard()
    {
        const Cards before = storedCards();
        const QString number = S().CardNumber.toText();
        body("77");
        const Cards after = storedCards();
        ASSERT_EQ(after.size(), before.size()) << "no card made or lost";
        for (const auto& [n, card] : before) {
            SCOPED_TRACE("card " + n.toStdString());
            ASSERT_TRUE(after.count(n));
            if (n == number)
                EXPECT_EQ(after.at(n).at("Peso"), "77");
            else
                EXPECT_EQ(after.at(n), card) << "a card the user did not take";
        }
    }
};

TEST_F(RunsCardTest, EveryRoadLeavesTheRunOnTheCardItShows)
{
    const int today = int(std::floor(clock_->now().serial));
    auto daysSince = [&](QDate d) { return QString::number(d.daysTo(QDate(1899, 12, 30).addDays(today))); };
    const std::pair<const char*, std::function<void()>> roads[] = {
        {"the name dialogue makes card 3", [&] { giveName("Mario"); }},
        {"the panel goes to card 1",
         [&] {
             giveName("Mario");
             answerInput("1");
             menuOfPanel("mnuScheda");
             EXPECT_EQ(S().CardNumber, "1");
         }},
        {"the panel deletes the run's card",
         [&] {
             giveName("Mario");
             body("80");
             panel();
             answer(Yes);
             pick("Form2.mnuSeleziona");
             EXPECT_TRUE(S().CardNumber.isEmpty());
             EXPECT_EQ(caption("Form2.Label9"), "Pannello di controllo");
             EXPECT_TRUE(S().UserName.isEmpty() && S().Weight.isEmpty()) << "Mario's card goes whole";
         }},
        {"the panel's F11 grid renumbers the run's card",
         [&] {
             giveName("Mario");
             menuOfPanel("MnuCorreggi");
             editCell("Form2.CardDataGrid", cardRow("Form2.CardDataGrid", "3"), column("Form2.CardDataGrid", "Numero"),
                      "7");
             answer(Yes);
             pick("Form2.MnuCorreggi"); // the grid put away through its New, which keeps the card
             EXPECT_EQ(S().CardNumber, "7");
         }},
        {"the panel's F11 grid renames the run's card",
         [&] {
             giveName("Mario");
             menuOfPanel("MnuCorreggi");
             editCell("Form2.CardDataGrid", cardRow("Form2.CardDataGrid", "3"),
                      column("Form2.CardDataGrid", "Nome utente"), "Marco");
             answer(Yes);
             pick("Form2.MnuCorreggi");
             EXPECT_EQ(S().UserName, "Marco");
         }},
        {"the summary's F11 grid renumbers the run's card",
         [&] {
             giveName("Mario");
             act([] { app::OpenSoulEmpowerment(); });
             pick("Form10.mnuTabella");
             advance(400);
             ASSERT_TRUE(shortcut("Form10", "F11"));
             editCell("Form10.DataGrid", cardRow("Form10.DataGrid", "3"), column("Form10.DataGrid", "Numero"), "9");
             answer(Yes);
             ASSERT_TRUE(shortcut("Form10", "Ctrl+N"));
             act([] { form<sections::Form10>().CloseSection(); });
             EXPECT_EQ(S().CardNumber, "9");
         }},
        {"the summary's card box renumbers the run's card",
         [&] {
             giveName("Mario");
             act([] { app::OpenSoulEmpowerment(); });
             pick("Form10.mnuTabella");
             advance(400);
             click("Form10.Text3");
             key("Form10.Text3", Key::End);
             key("Form10.Text3", Key::Back);
             type("Form10.Text3", "5");
             key("Form10.Text3", Key::Return);
             act([] { form<sections::Form10>().CloseSection(); });
             EXPECT_EQ(S().CardNumber, "5");
         }},
        {"the summary deletes the run's card and shows the next",
         [&] {
             answerInput("1");
             menuOfPanel("mnuScheda");
             act([] { app::OpenSoulEmpowerment(); });
             pick("Form10.mnuTabella");
             advance(400);
             answer(Yes);
             pick("Form10.mnuElimina");
             act([] { form<sections::Form10>().CloseSection(); });
             EXPECT_EQ(S().CardNumber, "1") << "Bruno's card, renumbered";
             EXPECT_EQ(S().UserName, "Bruno");
         }},
        {"the biorhythm's arrow takes card 1, whose birth date its grid corrects",
         [&] {
             act([] { form<biorhythm::Bio1>().show(); });
             advance(1300);
             click("Bio1.CardFirst");
             advance(1300);
             ASSERT_EQ(S().CardNumber, "1");
             EXPECT_EQ(caption("Bio1.Label90"), "giovedì 15, maggio, 1980");
             EXPECT_EQ(caption("Bio1.Label95"), daysSince(QDate(1980, 5, 15)));
             ASSERT_TRUE(shortcut("Bio1", "Ctrl+G"));
             editCell("Bio1.DataGrid1", cardRow("Bio1.DataGrid1", "1"), column("Bio1.DataGrid1", "Nascita"),
                      "16/05/1980");
             answer(Yes);
             ASSERT_TRUE(shortcut("Bio1", "F12"));
             advance(1300);
             EXPECT_EQ(caption("Bio1.Label90"), "venerdì 16, maggio, 1980") << "the window started anew";
             EXPECT_EQ(caption("Bio1.Label95"), daysSince(QDate(1980, 5, 16)));
             // Nothing was changed since: no question offers to store anything.
             const size_t asked = boxes().size();
             click("Bio1.CardFirst");
             advance(1300);
             EXPECT_EQ(boxes().size(), asked);
             act([] { unloadForm<biorhythm::Bio1>(); });
             EXPECT_EQ(storedCards().at("1").at("Nascita"), "16/05/1980");
         }},
        {"the biorhythm's go-to-card takes card 2",
         [&] {
             giveName("Mario");
             act([] { form<biorhythm::Bio1>().show(); });
             advance(1300);
             answerInput("2");
             ASSERT_TRUE(shortcut("Bio1", "Ctrl+A"));
             advance(1300);
             act([] { unloadForm<biorhythm::Bio1>(); });
             EXPECT_EQ(S().CardNumber, "2");
         }},
        {"the biorhythm's card-number box takes card 2",
         [&] {
             giveName("Mario");
             act([] { form<biorhythm::Bio1>().show(); });
             advance(1300);
             if (!focusByHand("Bio1.Text6"))
                 tabTo("Bio1.Text6");
             type("Bio1.Text6", "2");
             key("Bio1.Text6", 13);
             advance(1300);
             act([] { unloadForm<biorhythm::Bio1>(); });
             EXPECT_EQ(S().CardNumber, "2");
         }},
        {"an archive copy loaded: the copy's card of the same number",
         [&] {
             giveName("Mario");
             panel();
             pick("Form2.mnuSavear");
             answerInput("copia.db");
             click("Form2.Command2");
             // The card changes after the copy was made; the copy brings back the card as it was.
             body("90");
             panel();
             pick("Form2.mnuCarica");
             answerInput("copia.db");
             click("Form2.Command1");
             EXPECT_EQ(S().CardNumber, "3");
             EXPECT_EQ(S().Weight.toText(), "") << "Mario's card as the copy holds it";
         }},
        {"a name at the panel's next load makes another card",
         [&] {
             giveName("Mario");
             body("80");
             act([] { form<panel::Form2>().unload(); });
             giveName("Luigi");
             EXPECT_EQ(S().CardNumber, "4");
             EXPECT_EQ(storedCards().at("3").at("Nome utente"), "Mario") << "Mario's card stays his";
             EXPECT_EQ(storedCards().at("4").at("Peso"), "") << "Luigi's card takes nothing of Mario's";
         }},
    };
    for (const auto& [road, take] : roads) {
        SCOPED_TRACE(road);
        TearDown();
        SetUp();
        take();
        expectOneCard();
        expectNextResultInTheRunsCard();
        expectOneCard();
    }
}

// Another window turns the run to a card that holds no birth date while the
// chart's grid is up with a correction: the chart shows that card at once, in
// the view the user left it in (its grid up), asks nothing, and the window the
// user works in stays in front, a second later too. The correction stays on
// its grid, unless the road's own question about it stored it or gave it up.
TEST_F(RunsCardTest, AChartFollowsACardTakenElsewhereInTheViewTheUserLeft)
{
    enum class Correction { Kept, Stored, GivenUp, GoneWithItsCard };
    struct Road {
        const char* what;
        const char* window;          // where the user works
        const char* corrected;       // the card whose surname the chart's grid holds corrected, by its name
        std::vector<QString> boxes;  // the road's own boxes, as each begins
        Correction correction;
        const char *number, *name;   // the card the chart shows afterwards ("0" and "?": none)
        std::function<void()> take;  // scripts the road's answers too
    };
    const QString gridQuestion = "Vuoi salvare le modifiche apportate alla griglia?";
    const QString goTo = "Digita il numero della scheda dei dati dell'utente";
    // The grid question that names the chart's window.
    const QString chartsQuestion = gridQuestion + " (Bioritmi)";
    const Road roads[] = {
        {"a name looked up at the panel's prompt", "Form2", "Carla", {}, Correction::Kept, "2", "Bruno",
         [&] {
             panel();
             pick("Form2.mnuCerca");
             typeInto("Form2.Text1", "Bruno");
             key("Form2.Text1", Key::Return);
         }},
        {"a name given at the prompt after the panel's New, Sì", "Form2", "Carla", {chartsQuestion},
         Correction::Stored, "4", "Dario",
         [&] {
             panel();
             answer(Yes);
             ASSERT_TRUE(shortcut("Form2", "Ctrl+N"));
             typeInto("Form2.Text1", "Dario");
             key("Form2.Text1", Key::Return);
         }},
        {"a name given at the prompt after the panel's New, No", "Form2", "Carla", {chartsQuestion},
         Correction::GivenUp, "4", "Dario",
         [&] {
             panel();
             answer(No);
             ASSERT_TRUE(shortcut("Form2", "Ctrl+N"));
             typeInto("Form2.Text1", "Dario");
             key("Form2.Text1", Key::Return);
         }},
        {"the panel's \"Vai al numero\"", "Form2", "Carla", {goTo}, Correction::Kept, "2", "Bruno",
         [&] {
             panel();
             answerInput("2");
             pick("Form2.mnuScheda");
         }},
        {"the panel deletes the current card", "Form2", "Carla", {"Vuoi eliminare la scheda n° 1"},
         Correction::Kept, "0", "?",
         [&] {
             panel();
             answer(Yes);
             pick("Form2.mnuSeleziona");
         }},
        {"the panel deletes the current card, corrected on the chart's grid", "Form2", "Anna",
         {chartsQuestion, "Vuoi eliminare la scheda n° 1"}, Correction::GoneWithItsCard, "0", "?",
         [&] {
             panel();
             answer(No);
             answer(Yes);
             pick("Form2.mnuSeleziona");
         }},
        {"the summary's \"Vai al numero\"", "Form10", "Carla", {goTo}, Correction::Kept, "2", "Bruno",
         [&] {
             act([] { app::OpenSoulEmpowerment(); });
             answerInput("2");
             pick("Form10.mnuTipo");
         }},
        {"a card found by the summary's search", "Form10", "Carla", {"Digitare la query SQL"}, Correction::Kept,
         "2", "Bruno",
         [&] {
             act([] { app::OpenSoulEmpowerment(); });
             answerInput("[Peso] = 70");
             pick("Form10.MnuCerca");
         }},
        // The panel's own grid rubs out the run's card's birth date: its save asks first about the
        // chart's correction, by name, then about its own edit.
        {"the run's card's birth date rubbed out on the panel's grid", "Form2", "Carla",
         {chartsQuestion, gridQuestion + CRLF + CRLF + "(Premendo Si"}, Correction::GivenUp, "1", "Anna",
         [&] {
             panel();
             pick("Form2.MnuCorreggi");
             const QString panelGrid = "Form2.CardDataGrid";
             typeInCell(panelGrid, cardRow(panelGrid, "1"), column(panelGrid, "Nascita"), "");
             key(panelGrid, Key::Back);
             key(panelGrid, Key::Return);
             answer(No);
             answer(Yes);
             pick("Form2.MnuCorreggi");
         }},
        // The summary numbers the cards left from 1 again, and takes the next.
        {"the summary deletes the current card", "Form10", "Carla", {"Vuoi eliminare i dati visualizzati"},
         Correction::Kept, "1", "Bruno",
         [&] {
             act([] { app::OpenSoulEmpowerment(); });
             pick("Form10.mnuTabella");
             advance(400);
             answer(Yes);
             pick("Form10.mnuElimina");
         }},
    };
    const QString grid = "Bio1.DataGrid1";
    for (const Road& r : roads) {
        SCOPED_TRACE(r.what);
        TearDown();
        SetUp();
        {
            // Bruno and Carla never gave a birth date.
            data::RecordSource rs;
            rs.setRecordSource("Utente");
            rs.refresh();
            ASSERT_TRUE(rs.find("Numero", 2));
            rs.update({{"Nascita", ""}});
            rs.addNew({{"Numero", 3}, {"Nome utente", "Carla"}, {"Cognome", "Gialli"}, {"Settaggio", "505050"}});
        }
        // Anna's chart, its grid up with a surname corrected.
        panel();
        answerInput("1");
        pick("Form2.mnuScheda");
        act([] { form<biorhythm::Bio1>().show(); });
        advance(1300);
        ASSERT_EQ(caption("Bio1.Label90"), "giovedì 15, maggio, 1980");
        ASSERT_TRUE(shortcut("Bio1", "Ctrl+G"));
        const int nameColumn = column(grid, "Nome utente"), surnameColumn = column(grid, "Cognome");
        auto rowOf = [&](const QString& name) {
            for (int row = 0; row < as<data::DataGrid>(grid)->rows(); ++row)
                if (as<data::DataGrid>(grid)->cell(row, nameColumn) == name)
                    return row;
            return -1;
        };
        auto storedSurname = [&](const QString& name) {
            for (const auto& [n, card] : storedCards())
                if (card.at("Nome utente") == name)
                    return card.at("Cognome");
            return QString("(no card)");
        };
        const QString before = storedSurname(r.corrected);
        editCell(grid, rowOf(r.corrected), surnameColumn, "Rossini");
        ASSERT_FALSE(as<data::DataGrid>(grid)->pendingEdits().empty());

        const size_t shown = boxes().size();
        r.take();
        advance(1500);

        // Only the road's own boxes, the grid's question naming the chart's window.
        std::vector<Box> asked(boxes().begin() + std::ptrdiff_t(shown), boxes().end());
        EXPECT_EQ(asked.size(), r.boxes.size()) << qPrintable(asked.empty() ? QString() : asked.back().text);
        for (size_t i = 0; i < std::min(asked.size(), r.boxes.size()); ++i) {
            const bool named = r.boxes[i] == chartsQuestion;
            EXPECT_TRUE(asked[i].text.startsWith(named ? gridQuestion : r.boxes[i])) << qPrintable(asked[i].text);
            EXPECT_EQ(asked[i].text.endsWith("(Griglia della finestra Bioritmi  Vitalora)"), named)
                << qPrintable(asked[i].text);
        }
        // The user's window in front, with the keys.
        ASSERT_FALSE(stacking().empty());
        EXPECT_EQ(stacking().back(), r.window);
        EXPECT_EQ(QApplication::activeWindow(), win(r.window).window());

        // The chart shows the card taken, with no birth date, its grid still up.
        EXPECT_EQ(caption("Bio1.Label86"), r.number);
        EXPECT_EQ(caption("Bio1.Label38"), r.name);
        EXPECT_EQ(caption("Bio1.Label90"), "Immettere la data");
        EXPECT_EQ(text("Bio1.Text5"), " ");
        EXPECT_EQ(caption("Bio1.Label95"), "0");
        for (const char* percent : {"Bio1.Label97", "Bio1.Label98", "Bio1.Label100"})
            EXPECT_EQ(caption(percent), "0%") << percent;
        EXPECT_EQ(text("Bio1.Text10"),
                  "Immettere la data di nascita cliccando sull'apposito riquadro in alto a destra.");
        EXPECT_TRUE(visible("Bio1.Picture6") && visible(grid)) << "the grid as the user left it";

        auto* g = as<data::DataGrid>(grid);
        const int row = rowOf(r.corrected);
        if (r.correction != Correction::GoneWithItsCard)
            ASSERT_GE(row, 0) << "the corrected card on the grid";
        switch (r.correction) {
        case Correction::Kept:
            EXPECT_FALSE(g->pendingEdits().empty()) << "the correction waits on its grid";
            EXPECT_EQ(g->cell(row, surnameColumn), "Rossini");
            EXPECT_EQ(storedSurname(r.corrected), before);
            break;
        case Correction::Stored:
            EXPECT_TRUE(g->pendingEdits().empty());
            EXPECT_EQ(storedSurname(r.corrected), "Rossini");
            EXPECT_EQ(g->cell(row, surnameColumn), "Rossini");
            break;
        case Correction::GivenUp:
            EXPECT_TRUE(g->pendingEdits().empty());
            EXPECT_EQ(storedSurname(r.corrected), before);
            EXPECT_EQ(g->cell(row, surnameColumn), before);
            break;
        case Correction::GoneWithItsCard:
            EXPECT_TRUE(g->pendingEdits().empty());
            EXPECT_EQ(row, -1) << "the card left the grid";
            break;
        }
    }
}

} // namespace
