// The roads that turn the run to another card or to none, walked with every
// window that shows or uses the run's card open meanwhile, each holding what
// the user before gave it: afterwards each shows the run's card or none, keeps
// nothing of the user before, and its next result, setting or grid edit lands
// in the run's card alone (or nowhere), as the archive holds it.
#include "grid_hand.h"
#include "kit.h"
#include "stored_cards.h"
#include "app/openers.h"
#include "biorhythm/bio1.h"
#include "newspaper/news1.h"
#include "panel/form2.h"
#include "sections/form10.h"
#include "sections/form4.h"
#include "sections/form6.h"
#include "sections/form7.h"
#include "sections/mind_model.h"
#include "tour/mdiform1.h"
#include <QApplication>
#include <QDate>
#include <cmath>

using namespace vt;
using namespace vt::test;

namespace {

class CardTurnsTest : public GridHandTest {
protected:
    void SetUp() override
    {
        VitaloraTest::SetUp();
        S().LineBreak = CRLF;
        S().WindowedMode = true;
        data::RecordSource rs;
        rs.setRecordSource("Utente");
        rs.refresh();
        // Two users whose values differ in every row a window shows of them. Anna left the stress
        // table undone; Bruno weighs 2 kg over his ideal weight, with low stress, the best growth
        // score and a memory result of 25 seconds, and no training chosen.
        rs.addNew({{"Numero", 1}, {"Nome utente", "Anna"}, {"Cognome", "Bianchi"}, {"Peso", "60"},
                   {"Altezza", "165"}, {"Nascita", "15/05/1980"}, {"Bmi", "22"}, {"Peso ideale", "58"},
                   {"Cardiofitness", "130"}, {"Pulsazioni", "180"}, {"Memoria", "12"}, {"Crescita", "8"},
                   {"Settaggio", "505050"}});
        rs.addNew({{"Numero", 2}, {"Nome utente", "Bruno"}, {"Cognome", "Verdi"}, {"Peso", "70"},
                   {"Altezza", "175"}, {"Nascita", "10/10/1970"}, {"Bmi", "23"}, {"Peso ideale", "68"},
                   {"Cardiofitness", "140"}, {"Pulsazioni", "190"}, {"Stress", "40"}, {"Memoria", "25"},
                   {"Crescita", "10"}, {"Settaggio", "505050"}});
    }

    void panel() { act(app::OpenMainWindow); }

    // Bruno takes his card and gives every window something of his own, each left open.
    void brunoEverywhere()
    {
        panel();
        answerInput("2");
        pick("Form2.mnuScheda");
        ASSERT_EQ(S().UserName, "Bruno");
        // The body table: his age group, build and sex, calculated.
        act([] { app::OpenBody(); });
        click("Form4.Image5");
        for (const char* o : {"Option2", "Option5", "Option7"})
            click(QString("Form4.") + o);
        S().AdviceShown = true; // past the specialist's note
        click("Form4.Command2");
        ASSERT_EQ(storedCards().at("2").at("Corporatura"), "Media");
        // The stress table: "Licenziamento" evaluated, then the table back on screen with it ticked.
        act([] { app::OpenMind(); });
        click("Form7.Image10");
        click("Form7.Option12");
        click("Form7.Command3");
        ASSERT_NE(storedCards().at("2").at("Stress"), "");
        click("Form7.Image5");
        ASSERT_EQ(tickedStress(), "L");
        // The summary with its card grid up, and the biorhythm with its own.
        act([] { app::OpenSoulEmpowerment(); });
        pick("Form10.mnuTabella");
        advance(400);
        // Bruno's table, his verdict and his pie: none of the sample's.
        ASSERT_EQ(caption("Form10.Label24"), "Tavola sinottica di Bruno");
        ASSERT_FALSE(caption("Form10.Label28").contains("Rappresentazione")) << qPrintable(caption("Form10.Label28"));
        ASSERT_NE(pieSlices(), (std::vector<quint32>{Soul, Mind, Rest}));
        ASSERT_TRUE(shortcut("Form10", "F11"));
        act([] { form<biorhythm::Bio1>().show(); });
        advance(1300);
        ASSERT_EQ(caption("Bio1.Label38"), "Bruno");
        ASSERT_TRUE(shortcut("Bio1", "Ctrl+G"));
        ASSERT_TRUE(visible("Bio1.Picture6"));
    }

    // Each card's phase setting, by card number.
    static std::map<QString, QString> storedSettings()
    {
        data::RecordSource rs;
        rs.setRecordSource("Utente");
        rs.refresh();
        std::map<QString, QString> out;
        for (rs.moveFirst(); !rs.eof(); rs.moveNext())
            out[rs.field("Numero").toText()] = rs.field("Settaggio").toText();
        return out;
    }

    QString tickedStress()
    {
        QString out;
        for (const sections::mind::Item& i : sections::mind::items())
            if (as<OptionButton>(QString("Form7.") + i.control)->value())
                out += QLatin1Char(i.letter);
        return out;
    }

    // The run's card as stored: its record, or none.
    Card runsCard()
    {
        if (S().CardNumber.isEmpty())
            return {};
        const Cards cards = storedCards();
        const auto it = cards.find(S().CardNumber.toText());
        EXPECT_NE(it, cards.end()) << "the run's card is no stored card";
        return it == cards.end() ? Card{} : it->second;
    }
    static QString of(const Card& card, const char* column, const QString& none)
    {
        return card.empty() || card.at(column).isEmpty() ? none : card.at(column);
    }

    // The synoptic table's rows, each with the card column it shows (Bmi: its whole part) and what it
    // shows for none.
    struct SynopticRow {
        const char *label, *column, *none;
    };
    static constexpr SynopticRow SynopticRows[] = {
        {"Label11", "Cognome", "?"},      {"Label10", "Nascita", "0"},     {"Label13", "Altezza", "0"},
        {"Label15", "Peso", "0"},         {"Label27", "Bmi", "0"},         {"Label32", "Memoria", "0"},
        {"Label19", "Peso ideale", "0"},  {"Label21", "Cardiofitness", "0"}, {"Label29", "Pulsazioni", "0"},
        {"Label23", "Stress", "0"},       {"Label25", "Crescita", "0"}};
    // Every row and the heading of the table on screen are the card's (none: the rows of no card).
    void expectSynopticRowsOf(const Card& card)
    {
        for (const SynopticRow& r : SynopticRows)
            EXPECT_EQ(caption(QString("Form10.") + r.label), of(card, r.column, r.none)) << r.label << " " << r.column;
        const QString name = of(card, "Nome utente", "?");
        EXPECT_EQ(caption("Form10.Label24"), name == "?" ? "Tavola sinottica" : "Tavola sinottica di " + name);
    }
    // The colours of the pie's slices, in the order they are drawn (the ring has none).
    std::vector<quint32> pieSlices()
    {
        std::vector<quint32> out;
        for (const DrawOp& op : form<sections::Form10>().canvas().ops())
            if (op.kind == DrawOp::Circle && op.hasAngles)
                out.push_back(op.fillColor);
        return out;
    }
    // The chart's colours: body, mind, soul, rest.
    static constexpr quint32 Body = 0x0000FF, Mind = 0xDDAF6A, Soul = 0x00B000, Rest = 0xE0FFFF;
    // The four-quarter sample pie, shown while sections are missing: soul, mind, then the rest's half,
    // with no share in the body's, mind's, soul's and rest's labels.
    void expectSamplePie(const QString& verdict)
    {
        EXPECT_EQ(caption("Form10.Label28"), CRLF + verdict);
        EXPECT_EQ(pieSlices(), (std::vector<quint32>{Soul, Mind, Rest}));
        for (const char* share : {"Label37", "Label38", "Label47", "Label48"})
            EXPECT_EQ(caption(QString("Form10.") + share), " -") << share;
        EXPECT_EQ(caption("Form10.Label1"), "Esempio");
    }

    // A user begins each question and leaves it unconfirmed (the fitness level "(b)", the mind's
    // relaxation question "Si", the exercise's first question "Si"), and the body table gives its
    // result for the card's height and weight.
    void halfAnswer()
    {
        act([] { app::OpenFitness(); });
        click("Form6.Image77");
        click("Form6.Option2");
        act([] { app::OpenMind(); });
        click("Form7.Image2");
        click("Form7.Option2");
        act([] { app::OpenMindExercise(); });
        click("Form8.Image2");
        click("Form8.Option1");
        act([] { app::OpenBody(); });
        click("Form4.Image5");
        // With no card the table has no height and weight to show: the user types them.
        if (text("Form4.Text2").isEmpty()) {
            typeInto("Form4.Text2", "165");
            typeInto("Form4.Text1", "60");
        }
        for (const char* o : {"Option2", "Option5", "Option7"})
            click(QString("Form4.") + o);
        S().AdviceShown = true; // past the specialist's note
        click("Form4.Command2");
        ASSERT_TRUE(caption("Form4.Label1").startsWith("Peso desiderabile:")) << qPrintable(caption("Form4.Label1"));
    }
    // Each window as the user finds it again: still on the answer chosen, or back at its opening view,
    // where the question starts unanswered.
    void expectHalfAnswers(bool kept)
    {
        struct Question {
            const char *window, *opening, *start, *panel, *chosen, *refusal;
            std::vector<const char*> options;
        };
        const Question questions[] = {
            {"Form6", "Picture2", "Image77", "Picture3", "Option2", "Fai una scelta ( a, b, c ).",
             {"Option1", "Option2", "Option3"}},
            {"Form7", "Picture2", "Image2", "Picture3", "Option2", "Fai una scelta (Si, No o Poco).",
             {"Option2", "Option3", "Option4"}},
            {"Form8", "Picture2", "Image2", "Picture3", "Option1", "Fai una scelta (Si, No o Poco).",
             {"Option1", "Option2", "Option3"}},
        };
        for (const Question& q : questions) {
            SCOPED_TRACE(q.window);
            const QString w = QString(q.window) + ".";
            act([&] { windowNamed(q.window).show(); });
            if (kept) {
                EXPECT_TRUE(visible(w + q.panel));
                EXPECT_TRUE(as<OptionButton>(w + q.chosen)->value()) << "the answer chosen waits";
                continue;
            }
            EXPECT_TRUE(visible(w + q.opening)) << "the opening view";
            EXPECT_FALSE(visible(w + q.panel));
            click(w + q.start);
            for (const char* o : q.options)
                EXPECT_FALSE(as<OptionButton>(w + o)->value()) << o;
            // Confirmed as it stands, the question has no answer to give.
            answer(OK);
            click(w + q.panel);
            EXPECT_EQ(lastBox().text, q.refusal);
        }
        act([] { form<sections::Form4>().show(); });
        EXPECT_EQ(visible("Form4.Label1"), kept) << "the result view";
        EXPECT_EQ(visible("Form4.Picture2"), !kept) << "the opening view";
    }

    // A grid in sight shows the cards as stored, and refuses on any row the number another stored card holds.
    void expectGridOfStoredCards(const QString& grid)
    {
        SCOPED_TRACE(grid.toStdString());
        // The biorhythm puts its grid away as it starts anew on the run's card.
        if (grid.startsWith("Bio1") && !visible("Bio1.Picture6"))
            ASSERT_TRUE(shortcut("Bio1", "Ctrl+G"));
        const Cards cards = storedCards();
        const data::DataGrid* g = as<data::DataGrid>(grid);
        ASSERT_EQ(g->rows(), int(cards.size())) << "the grid shows every stored card, and no other";
        for (const auto& [number, card] : cards)
            EXPECT_GE(cardRow(grid, number), 0) << "card " << number.toStdString() << " is not on the grid";
        if (cards.size() < 2)
            return;
        const QString mine = cards.begin()->first, held = cards.rbegin()->first;
        const size_t shown = boxes().size();
        answer(OK);
        editCell(grid, cardRow(grid, mine), column(grid, "Numero"), held);
        ASSERT_GT(boxes().size(), shown);
        EXPECT_TRUE(boxes()[shown].text.contains("nessun'altra scheda")) << qPrintable(boxes()[shown].text);
        giveUpRefused(grid, held);
        EXPECT_EQ(storedCards(), cards);
    }
};

TEST_F(CardTurnsTest, EveryWindowLetsGoOfTheUserBeforeAndWritesToTheRunsCardAlone)
{
    auto name = [this](const char* who) {
        if (!visible("Form2.Text1"))
            return;
        type("Form2.Text1", who);
        key("Form2.Text1", Key::Return);
    };
    struct Road {
        const char* road;
        std::function<void()> take;
        const char* who; // the run's card after it, by its name; "" for none
    };
    const Road roads[] = {
        {"&Nuovo, no name given", [&] { panel(); pick("Form2.mnuNew"); }, ""},
        {"&Nuovo, then a name", [&] { panel(); pick("Form2.mnuNew"); name("Carla"); }, "Carla"},
        {"Ctrl+N, no name given", [&] { panel(); ASSERT_TRUE(shortcut("Form2", "Ctrl+N")); }, ""},
        {"Ctrl+N, then a name",
         [&] {
             panel();
             ASSERT_TRUE(shortcut("Form2", "Ctrl+N"));
             name("Carla");
         },
         "Carla"},
        {"the sheet icon, no name given", [&] { panel(); click("Form2.Image3"); }, ""},
        {"the sheet icon, then a name", [&] { panel(); click("Form2.Image3"); name("Carla"); }, "Carla"},
        {"the panel deletes the run's card",
         [&] {
             panel();
             answer(Yes);
             pick("Form2.mnuSeleziona");
         },
         ""},
        {"the summary deletes the run's card",
         [&] {
             answer(Yes);
             answer(OK); // Bruno's was the last card: the first is shown
             pick("Form10.mnuElimina");
         },
         "Anna"},
        {"the panel takes card 1 by its number",
         [&] {
             panel();
             answerInput("1");
             pick("Form2.mnuScheda");
         },
         "Anna"},
        {"a name at the panel's next load",
         [&] {
             act([] { form<panel::Form2>().unload(); });
             panel();
             typeInto("Form2.Text1", "Carla");
             key("Form2.Text1", Key::Return);
         },
         "Carla"},
    };
    for (const Road& r : roads) {
        SCOPED_TRACE(r.road);
        TearDown();
        SetUp();
        brunoEverywhere();
        r.take();
        advance(1300);
        // The window the road was taken in stays in front with the keys, seconds later too: the windows
        // that follow the card do it behind it.
        const QString front = QString(r.road).startsWith("the summary") ? "Form10" : "Form2";
        advance(3000);
        EXPECT_EQ(stacking().back(), front);
        EXPECT_EQ(QApplication::activeWindow(), win(front).window());

        const Card card = runsCard();
        EXPECT_EQ(of(card, "Nome utente", ""), QString(r.who));
        const QString number = of(card, "Numero", "");
        EXPECT_EQ(text("Form2.Text3"), card.empty() ? "Text3" : number);
        // The panel's hidden copies of the name, which the summary's photo command heads the panel with.
        if (!card.empty()) {
            EXPECT_EQ(caption("Form2.Label1"), card.at("Nome utente"));
            EXPECT_EQ(caption("Form2.Label5"), card.at("Cognome"));
        } else {
            EXPECT_NE(caption("Form2.Label1"), "Bruno");
            EXPECT_NE(caption("Form2.Label5"), "Verdi");
        }
        EXPECT_EQ(text("Form10.Text3"), number);
        // The synoptic table under the grid: every row, the heading, the verdict and the pie. Anna's
        // card lacks the stress table; a card made after New, or none, holds no data.
        expectSynopticRowsOf(card);
        expectSamplePie(QString(r.who) == "Anna" ? "Rappresentazione ideale (completa le sezioni: Mente)"
                                                 : "Rappresentazione ideale (mancano i dati)");

        // The biorhythm shows the run's card, or the load's marks of none.
        EXPECT_EQ(caption("Bio1.Label38"), of(card, "Nome utente", "?"));
        EXPECT_EQ(caption("Bio1.Label39"), of(card, "Cognome", "?"));
        EXPECT_EQ(caption("Bio1.Label86"), card.empty() ? "0" : number);
        EXPECT_EQ(caption("Bio1.Label103"), of(card, "Peso", "0"));
        EXPECT_EQ(caption("Bio1.Label80"), of(card, "Altezza", "0"));
        if (of(card, "Nascita", "").isEmpty())
            EXPECT_EQ(caption("Bio1.Label90"), "Immettere la data");

        // The card grids show the cards as stored now, and hold every number to the cards stored now.
        expectGridOfStoredCards("Bio1.DataGrid1");
        expectGridOfStoredCards("Form10.DataGrid");
        panel();
        if (card.empty()) {
            // A name for what the run works out next: the card it makes, at the prompt New brings when none is up.
            if (!visible("Form2.Text1"))
                pick("Form2.mnuNew");
            name("Carla");
        }
        const Card now = runsCard();
        ASSERT_EQ(of(now, "Nome utente", ""), card.empty() ? "Carla" : r.who);
        pick("Form2.MnuCorreggi");
        expectGridOfStoredCards("Form2.CardDataGrid");
        pick("Form2.MnuCorreggi");

        // The stress table keeps none of Bruno's ticks; "Andare in vacanza" alone is 20, in the run's card alone.
        act([] { form<sections::Form7>().show(); });
        EXPECT_EQ(tickedStress(), "") << "the table on screen";
        click("Form7.Image5");
        click("Form7.Image5");
        EXPECT_EQ(tickedStress(), "") << "the table refilled";
        const Cards before = storedCards();
        click("Form7.Option13");
        click("Form7.Command3");
        EXPECT_EQ(S().StressScore.toText(), "20");
        for (const auto& [n, c] : storedCards()) {
            SCOPED_TRACE("card " + n.toStdString());
            if (!now.empty() && n == now.at("Numero"))
                EXPECT_EQ(c.at("Stress"), "20");
            else
                EXPECT_EQ(c.at("Stress"), before.count(n) ? before.at(n).at("Stress") : "");
        }

        // The body table takes none of Bruno's choices.
        act([] { form<sections::Form4>().show(); });
        click("Form4.Image5");
        for (const char* age : {"Option1", "Option15", "Option2", "Option3"})
            EXPECT_FALSE(as<OptionButton>(QString("Form4.") + age)->value()) << age;
        EXPECT_EQ(text("Form4.Text1"), of(now, "Peso", ""));

        // A phase setting saved in the biorhythm lands in the run's card alone.
        act([] { form<biorhythm::Bio1>().show(); });
        if (visible("Bio1.Picture6"))
            ASSERT_TRUE(shortcut("Bio1", "Ctrl+G"));
        advance(1300);
        pick("Bio1.mnuSettaggio");
        const std::map<QString, QString> unset = storedSettings();
        // Only Anna's card holds a birth date: without one there is no setting to make.
        const bool born = !of(now, "Nascita", "").isEmpty();
        EXPECT_EQ(born, QString(r.who) == "Anna");
        if (!born) {
            answer(OK);
            click("Bio1.Command3");
            EXPECT_TRUE(lastBox().text.startsWith("Impossibile procedere")) << qPrintable(lastBox().text);
            EXPECT_EQ(storedSettings(), unset);
            continue;
        }
        click("Bio1.Command3");
        click("Bio1.PhysicalPlus");
        click("Bio1.Label95");
        for (const auto& [n, setting] : storedSettings())
            EXPECT_EQ(setting, n == now.at("Numero") ? "515050" : unset.at(n)) << "card " << n.toStdString();
    }
}

// What is under way when the run turns goes with the user it was begun for: a
// phase setting waiting in the biorhythm, a memory game being memorised.
TEST_F(CardTurnsTest, ASettingOrAGameUnderWayIsNotCarriedToTheNextUser)
{
    panel();
    answerInput("1");
    pick("Form2.mnuScheda");
    act([] { form<biorhythm::Bio1>().show(); });
    advance(1300);
    pick("Bio1.mnuSettaggio");
    click("Bio1.Command3");
    click("Bio1.PhysicalPlus");
    ASSERT_EQ(caption("Bio1.Label95"), "Salva");
    act([] { app::OpenMindExercise(); });
    click("Form8.Image10");
    click("Form8.Image21");
    advance(600);
    ASSERT_EQ(caption("Form8.Label9"), "Appena memorizzato premi  Stop");

    panel();
    pick("Form2.mnuNew");
    advance(1300);
    EXPECT_EQ(caption("Bio1.Label38"), "?");
    EXPECT_EQ(caption("Bio1.Label86"), "0");
    EXPECT_NE(caption("Bio1.Label95"), "Salva") << "the setting no longer waits";
    EXPECT_FALSE(visible("Bio1.PhysicalPlus"));
    EXPECT_EQ(form<biorhythm::Bio1>().PhysicalShift, 0);
    EXPECT_NE(caption("Form8.Label9"), "Appena memorizzato premi  Stop") << "the game is over";
    if (visible("Form8.Image23"))
        click("Form8.Image23");
    EXPECT_TRUE(S().MemoryScore.isEmpty());

    type("Form2.Text1", "Carla");
    key("Form2.Text1", Key::Return);
    const Cards cards = storedCards();
    ASSERT_TRUE(cards.count("3")) << "Carla's card";
    ASSERT_EQ(cards.at("3").at("Nome utente"), "Carla");
    EXPECT_EQ(cards.at("3").at("Memoria"), "");
    EXPECT_EQ(storedSettings().at("3"), "505050");
    EXPECT_EQ(cards.at("1").at("Memoria"), "12") << "Anna keeps her own result";
    EXPECT_EQ(storedSettings().at("1"), "505050") << "a setting never saved stays out of Anna's card";
}

// A number typed on a grid is asked of the archive again at the save: a card
// another window made meanwhile keeps its number, and no two cards share one.
TEST_F(CardTurnsTest, TheSaveOfAGridAsksTheArchiveAgain)
{
    panel();
    answerInput("1");
    pick("Form2.mnuScheda");
    act([] { app::OpenSoulEmpowerment(); });
    pick("Form10.mnuTabella");
    advance(400);
    ASSERT_TRUE(shortcut("Form10", "F11"));
    editCell("Form10.DataGrid", cardRow("Form10.DataGrid", "2"), column("Form10.DataGrid", "Numero"), "3");
    // The panel makes card 3 meanwhile.
    act([] { form<panel::Form2>().unload(); });
    panel();
    typeInto("Form2.Text1", "Carla");
    key("Form2.Text1", Key::Return);
    ASSERT_EQ(storedCards().at("3").at("Nome utente"), "Carla");

    act([] { form<sections::Form10>().show(); });
    const size_t shown = boxes().size();
    answer(Yes);
    answer(OK);
    ASSERT_TRUE(shortcut("Form10", "Ctrl+N"));
    ASSERT_EQ(boxes().size(), shown + 2) << "the refusal alone: no failure of the archive";
    EXPECT_EQ(boxes()[shown + 1].text, "Il campo \"Numero\" accetta solo un numero che nessun'altra scheda ha già (la "
                                        "scheda n° 3 è già nell'archivio): la modifica non è stata salvata.");
    const Cards cards = storedCards();
    EXPECT_EQ(cards.size(), 3u);
    EXPECT_EQ(cards.at("2").at("Nome utente"), "Bruno") << "Bruno keeps his number";
    EXPECT_EQ(cards.at("3").at("Nome utente"), "Carla");
    EXPECT_TRUE(visible("Form10.DataGrid")) << "the grid stays, its edit to be put right";
    EXPECT_EQ(as<data::DataGrid>("Form10.DataGrid")->pendingEdits().size(), 1u);
}

} // namespace

// The synoptic table on screen follows every change of the run's card whole:
// a card taken by number, none after New, a card the prompt makes of the
// run's work. Its rows, its heading, the verdict under the chart and the pie
// are the card's, without the table being asked for again.
TEST_F(CardTurnsTest, TheSynopticTableIsTheRunsCardsWholeAtEveryChange)
{
    panel();
    answerInput("1");
    pick("Form2.mnuScheda");
    act([] { app::OpenSoulEmpowerment(); });
    pick("Form10.mnuTabella");
    advance(400);
    const Cards cards = storedCards();
    expectSynopticRowsOf(cards.at("1"));
    // Anna's stress table is missing.
    expectSamplePie("Rappresentazione ideale (completa le sezioni: Mente)");

    // Card 2 taken by number in the panel. Bruno's weight class "Si" (2 kg over his ideal weight),
    // stress class "Si" (40), growth class "Si" (10), no workouts and a memory result that counts
    // (25 seconds): "Hai un buon equilibrio (potresti esercitare il corpo)", body 28, mind 24 below a
    // red body wedge, soul 24, and the rest's quarter for low stress.
    panel();
    answerInput("2");
    pick("Form2.mnuScheda");
    expectSynopticRowsOf(cards.at("2"));
    EXPECT_EQ(caption("Form10.Label28"), CRLF + "Hai un buon equilibrio (potresti esercitare il corpo)");
    EXPECT_EQ(pieSlices(), (std::vector<quint32>{Body, Soul, Mind, Rest}));
    const std::pair<const char*, const char*> shares[] = {
        {"Label18", "Corpo 28%"}, {"Label37", "28 %"}, {"Label16", "Mente 24%"}, {"Label38", "24 %"},
        {"Label14", "Anima 24%"}, {"Label47", "24 %"}, {"Label9", "Riposo 25%"}, {"Label48", "25 %"}};
    for (const auto& [label, shown] : shares)
        EXPECT_EQ(caption(QString("Form10.") + label), shown) << label;

    // New: no card, no data.
    ASSERT_TRUE(shortcut("Form2", "Ctrl+N"));
    expectSynopticRowsOf({});
    expectSamplePie("Rappresentazione ideale (mancano i dati)");

    // The name at the prompt makes card 3 of what the run holds: the table greets it by its name.
    type("Form2.Text1", "Marco");
    typeInto("Form2.Text2", "Rossi");
    key("Form2.Text2", Key::Return);
    ASSERT_EQ(text("Form10.Text3"), "3");
    expectSynopticRowsOf(storedCards().at("3"));
    EXPECT_EQ(caption("Form10.Label11"), "Rossi");
    expectSamplePie("Rappresentazione ideale (mancano i dati)");

    // Anna again, by number: her rows under her verdict.
    answerInput("1");
    pick("Form2.mnuScheda");
    expectSynopticRowsOf(cards.at("1"));
    expectSamplePie("Rappresentazione ideale (completa le sezioni: Mente)");
}

// An answer chosen and not yet confirmed, and a table's result, are the
// user's they were given by: at a turn to another card or to none each window
// goes back to its opening view, where the question starts unanswered. The
// card going on keeps them: taken again by its number, or made at the prompt
// of what the run worked out with no card.
TEST_F(CardTurnsTest, HalfAnsweredQuestionsAndResultsGoWithTheirUser)
{
    const std::pair<const char*, std::function<void()>> roads[] = {
        {"Ctrl+N, then a new name",
         [&] {
             panel();
             ASSERT_TRUE(shortcut("Form2", "Ctrl+N"));
             type("Form2.Text1", "Carla");
             key("Form2.Text1", Key::Return);
         }},
        {"card 2 taken by its number",
         [&] {
             panel();
             answerInput("2");
             pick("Form2.mnuScheda");
         }},
        {"the card deleted in the panel",
         [&] {
             panel();
             answer(Yes);
             pick("Form2.mnuSeleziona");
         }},
    };
    for (const auto& [road, take] : roads) {
        SCOPED_TRACE(road);
        TearDown();
        SetUp();
        panel();
        answerInput("1");
        pick("Form2.mnuScheda");
        halfAnswer();
        take();
        advance(1300);
        // The sections go back to their opening views behind the panel, which keeps the keys.
        advance(3000);
        EXPECT_EQ(stacking().back(), "Form2");
        EXPECT_EQ(QApplication::activeWindow(), win("Form2").window());
        expectHalfAnswers(false);
    }

    // The same card going on keeps them.
    TearDown();
    SetUp();
    panel();
    answerInput("1");
    pick("Form2.mnuScheda");
    halfAnswer();
    panel();
    answerInput("1");
    pick("Form2.mnuScheda");
    advance(1300);
    expectHalfAnswers(true);

    TearDown();
    SetUp();
    panel();
    halfAnswer();
    panel();
    type("Form2.Text1", "Carla");
    key("Form2.Text1", Key::Return);
    ASSERT_EQ(text("Form2.Text3"), "3") << "the card made of the run's work";
    advance(1300);
    expectHalfAnswers(true);
}

namespace {

const QString GridQuestion = "Vuoi salvare le modifiche apportate alla griglia?";

// One field read back from a database of the data folder.
QString storedField(const QString& base, const QString& query)
{
    data::RecordSource rs(base);
    rs.setRecordSource(query);
    rs.refresh();
    return rs.eof() ? QString() : rs.field(rs.columns().value(0)).toText();
}

} // namespace

// A valid correction left on a grid belongs to that grid. Every command of
// another window that asks about grid edits (a New, a deletion of the card,
// the program's end) asks about it in a question that names the grid's
// window: Sì stores what the grid shows, No gives it up there, and the grid
// shows the record as stored; either way the grid asks nothing more. Annulla
// keeps it on its grid. A command that does not ask (a card taken by number,
// another window closed) leaves it on its grid, which asks about it itself.
TEST_F(CardTurnsTest, ACorrectionLeftOnAGridIsAskedForByNameAndStoredOrGivenUpThere)
{
    struct Grid {
        const char *what, *window, *grid, *named;
        std::function<void()> open;
        QString typed;
        std::function<QString()> stored;
        std::function<int()> row; // the corrected record's row
        const char* heading;
        std::function<void()> ownClose; // the grid's own way to put it away, which asks about its edits
    };
    const QString anna = "SELECT \"Cognome\" FROM \"Utente\" WHERE \"Numero\" = 1";
    auto annaStored = [=] { return storedField("Dati", anna); };
    const Grid grids[] = {
        {"the panel's data grid", "Form2", "Form2.CardDataGrid", "Vitalora",
         [&] {
             panel();
             pick("Form2.MnuCorreggi");
         },
         "Rossini", annaStored, [&] { return cardRow("Form2.CardDataGrid", "1"); }, "Cognome",
         [&] {
             panel();
             pick("Form2.MnuCorreggi");
         }},
        {"the summary's data grid (F11)", "Form10", "Form10.DataGrid", "Anima (potenziamento)",
         [&] {
             act([] { app::OpenSoulEmpowerment(); });
             pick("Form10.mnuTabella");
             advance(400);
             ASSERT_TRUE(shortcut("Form10", "F11"));
         },
         "Rossini", annaStored, [&] { return cardRow("Form10.DataGrid", "1"); }, "Cognome",
         [&] { ASSERT_TRUE(shortcut("Form10", "F11")); }},
        {"the biorhythm's grid", "Bio1", "Bio1.DataGrid1", "Bioritmi  Vitalora",
         [&] {
             act([] { form<biorhythm::Bio1>().show(); });
             advance(1300);
             ASSERT_TRUE(shortcut("Bio1", "Ctrl+G"));
         },
         "Rossini", annaStored, [&] { return cardRow("Bio1.DataGrid1", "1"); }, "Cognome",
         [&] { ASSERT_TRUE(shortcut("Bio1", "F12")); }},
        {"the book archive's data grid", "Form11", "Form11.DataGrid1", "Archivio Libri",
         [&] {
             act([] { app::OpenBookArchive(); });
             pick("Form11.MnuCorreggi");
         },
         "Corretto", [] { return storedField("Libri", "SELECT Titolo FROM Testi ORDER BY rowid"); },
         [] { return 0; }, "Titolo", [&] { closeBox("Form11"); }},
        {"the newspaper's grid", "News1", "News1.ArticleGrid", "Giornale",
         [&] {
             act([] { form<newspaper::News1>().show(); });
             advance(1400);
             ASSERT_TRUE(shortcut("News1", "Ctrl+B"));
         },
         "Titolo cambiato", [] { return storedField("Nuvrelo", "SELECT Titolo FROM Articoli WHERE Numero = 1"); },
         [] { return 0; }, "Titolo", [&] { closeBox("News1"); }},
    };
    enum class Asks { Never, CardGrids, CardOnes, TheWorksWindows, Everyone };
    struct Command {
        const char *what, *window;
        Asks asks;
        std::vector<int> answers; // besides the question about the grid, in the order the boxes come
        std::function<void()> take;
        bool deletesCard1 = false, endsTheProgram = false, cancels = true;
    };
    const Command commands[] = {
        {"the panel's New", "Form2", Asks::CardGrids, {}, [&] {
             panel();
             ASSERT_TRUE(shortcut("Form2", "Ctrl+N"));
         }},
        {"the summary's New", "Form10", Asks::CardGrids, {}, [&] {
             act([] { app::OpenSoulEmpowerment(); });
             ASSERT_TRUE(shortcut("Form10", "Ctrl+N"));
         }},
        {"the biorhythm's New", "Bio1", Asks::CardGrids, {}, [&] {
             act([] { form<biorhythm::Bio1>().show(); });
             pick("Bio1.mnuNuovo");
         }},
        // After the grids' questions, the archive's own: whether to restart.
        {"the archive's New", "Form11", Asks::CardGrids, {No}, [&] {
             act([] { app::OpenBookArchive(); });
             ASSERT_TRUE(shortcut("Form11", "Ctrl+N"));
         }},
        {"card 2 taken by its number in the panel", "Form2", Asks::Never, {}, [&] {
             panel();
             answerInput("2");
             pick("Form2.mnuScheda");
         }},
        {"the panel deletes card 1", "Form2", Asks::CardOnes, {Yes}, [&] {
             panel();
             pick("Form2.mnuSeleziona");
         }, true},
        {"the summary deletes card 1", "Form10", Asks::CardOnes, {Yes}, [&] {
             act([] { app::OpenSoulEmpowerment(); });
             pick("Form10.mnuTabella");
             advance(400);
             pick("Form10.mnuElimina");
         }, true},
        {"the body section closed", "Form4", Asks::Never, {}, [&] {
             act([] { app::OpenBody(); });
             closeBox("Form4");
         }},
        {"the program's end from the body section", "Form4", Asks::Everyone, {}, [&] {
             act([] { app::OpenBody(); });
             pick("Form4.mnuExit");
         }, false, true, false},
        // The tour's "Premessa" closes the work's windows (the panel, the sections, the archive), not the
        // biorhythm nor the newspaper.
        {"the tour's step that closes the work's windows", "MDIForm1", Asks::TheWorksWindows, {}, [&] {
             act([] { form<tour::MDIForm1>().Timer3->setEnabled(true); });
             advance(1500);
             click("MDIForm1.Command2");
             advance(1500);
         }, false, false, false},
    };
    const bool cardGrid[] = {true, true, true, false, false};
    for (size_t gi = 0; gi < std::size(grids); ++gi)
        for (const Command& c : commands) {
            const Grid& g = grids[gi];
            if (QString(c.window) == g.window)
                continue;
            const bool asks = c.asks == Asks::Everyone || (c.asks == Asks::CardGrids && gi < 4) ||
                              (c.asks == Asks::CardOnes && cardGrid[gi]) ||
                              (c.asks == Asks::TheWorksWindows && QString(g.window).startsWith("Form"));
            std::vector<int> replies{Yes};
            if (asks)
                replies = c.cancels ? std::vector<int>{Yes, No, Cancel} : std::vector<int>{Yes, No};
            for (const int reply : replies) {
                SCOPED_TRACE(std::string(g.what) + ", " + c.what +
                             (!asks ? "" : reply == Yes ? ", Sì" : reply == No ? ", No" : ", Annulla"));
                TearDown();
                SetUp();
                panel();
                answerInput("1");
                pick("Form2.mnuScheda");
                g.open();
                const QString before = g.stored();
                ASSERT_NE(before, g.typed);
                editCell(g.grid, g.row(), column(g.grid, g.heading), g.typed);
                ASSERT_FALSE(as<data::DataGrid>(g.grid)->pendingEdits().empty()) << "the correction waits";

                const size_t shown = boxes().size();
                if (asks)
                    answer(reply);
                const bool goesOn = !asks || reply != Cancel;
                if (goesOn)
                    for (int a : c.answers)
                        answer(a);
                c.take();
                advance(1300);
                std::vector<Box> asked;
                for (size_t i = shown; i < boxes().size(); ++i)
                    if (boxes()[i].text.startsWith(GridQuestion))
                        asked.push_back(boxes()[i]);
                const bool deleted = c.deletesCard1 && goesOn;
                if (deleted) {
                    // The summary numbers the cards left from 1 again.
                    for (const auto& [n, card] : storedCards())
                        EXPECT_NE(card.at("Nome utente"), "Anna") << "Anna's card deleted";
                } else {
                    EXPECT_EQ(g.stored(), asks && reply == Yes ? g.typed : before) << "as stored";
                }
                if (!asks) {
                    EXPECT_TRUE(asked.empty()) << "no question about grid edits: " << qPrintable(asked[0].text);
                } else {
                    ASSERT_EQ(asked.size(), 1u) << "one question, about this grid";
                    EXPECT_TRUE(asked[0].text.endsWith(QString("(Griglia della finestra %1)").arg(g.named)))
                        << qPrintable(asked[0].text);
                }
                if (c.endsTheProgram) {
                    EXPECT_TRUE(ended());
                    continue;
                }
                // The tour's step took the window away, its grid asked about.
                if (c.asks == Asks::TheWorksWindows && asks) {
                    EXPECT_FALSE(loaded(g.window));
                    continue;
                }
                ASSERT_TRUE(loaded(g.window));
                auto* grid = as<data::DataGrid>(g.grid);
                const int col = column(g.grid, g.heading);
                if (asks && reply != Cancel) {
                    // Stored or given up there: the grid shows the record as stored, and asks nothing more.
                    EXPECT_TRUE(grid->pendingEdits().empty());
                    if (!deleted)
                        EXPECT_EQ(grid->cell(g.row(), col), g.stored());
                    const size_t now = boxes().size();
                    g.ownClose();
                    for (size_t i = now; i < boxes().size(); ++i)
                        EXPECT_FALSE(boxes()[i].text.startsWith(GridQuestion)) << "asked again";
                    continue;
                }
                // Kept on its grid, shown there; the grid's own question stores it.
                EXPECT_FALSE(grid->pendingEdits().empty()) << "the correction still waits";
                EXPECT_EQ(grid->cell(g.row(), col), g.typed);
                const size_t now = boxes().size();
                answer(Yes);
                g.ownClose();
                ASSERT_GT(boxes().size(), now);
                EXPECT_EQ(boxes()[now].text.left(GridQuestion.size()), GridQuestion);
                EXPECT_EQ(g.stored(), g.typed) << "stored by its own grid's question";
            }
        }
}

// A correction another window's question stores, or gives up, is the record
// as stored from then on in every view of the grid's own window: its card,
// heading, chart and other grid show it, and the next save made there keeps
// it. Every grid is walked against every command of another window that asks
// about it, with both answers that let the command go on.
TEST_F(CardTurnsTest, WhatAnotherWindowStoresOrGivesUpIsWhatTheGridsWindowShowsAndKeeps)
{
    const int today = int(std::floor(clock_->now().serial));
    auto daysSince = [&](QDate d) { return QString::number(d.daysTo(QDate(1899, 12, 30).addDays(today))); };
    auto anna = [] { return storedCards().at("1"); };
    // The book archive's first record, as stored.
    auto book = [](const char* column) {
        data::RecordSource rs("Libri");
        rs.setRecordSource("SELECT * FROM Testi ORDER BY rowid");
        rs.refresh();
        return rs.field(column).toText();
    };
    auto retype = [&](const QString& box, const QString& typed) {
        click(box);
        key(box, Key::End);
        key(box, Key::Home, ShiftKey);
        type(box, typed);
    };
    auto openBiorhythmGrid = [&] {
        act([] { form<biorhythm::Bio1>().show(); });
        advance(1300);
        ASSERT_TRUE(shortcut("Bio1", "Ctrl+G"));
    };
    // The card left and taken again by its arrows, then the window closed: a birth date or a setting
    // it showed otherwise than stored would be offered for storing, or stored.
    auto biorhythmSave = [&] {
        ASSERT_TRUE(shortcut("Bio1", "Ctrl+G")); // the grid put away, the card's arrows in sight
        if (!S().CardNumber.isEmpty()) {
            click("Bio1.CardLast");
            advance(1300);
            click("Bio1.CardFirst");
            advance(1300);
        }
        act([] { unloadForm<biorhythm::Bio1>(); });
    };
    struct Grid {
        const char *what, *window, *grid, *heading;
        QString before, typed;
        std::function<void()> open;
        std::function<int()> row;
        std::function<QString()> stored;
        // The window's other views, against the value stored and whether the run holds Anna's card.
        std::function<void(const QString& stored, bool card)> views;
        // A save made in the window afterwards, and what else the file holds then.
        std::function<void()> save;
        std::function<void()> saved;
    };
    const Grid grids[] = {
        {"the panel's data grid", "Form2", "Form2.CardDataGrid", "Cognome", "Bianchi", "Rossini",
         [&] {
             // Both grids up: the card grid shows the run's card above the data grid.
             panel();
             pick("Form2.MnuCorreggi");
             ASSERT_TRUE(shortcut("Form2", "F12"));
             ASSERT_TRUE(visible("Form2.CardGrid"));
         },
         [&] { return cardRow("Form2.CardDataGrid", "1"); }, [&] { return anna().at("Cognome"); },
         [&](const QString& surname, bool) {
             if (visible("Form2.Label9"))
                 EXPECT_EQ(caption("Form2.Label9"), "Per  Anna " + surname) << "the heading";
             ASSERT_TRUE(visible("Form2.CardGrid"));
             EXPECT_EQ(as<data::CardGrid>("Form2.CardGrid")->cell(0, 2), "Cognome");
             EXPECT_EQ(as<data::CardGrid>("Form2.CardGrid")->cell(1, 2), surname) << "the card grid";
         },
         [&] {
             editCell("Form2.CardDataGrid", cardRow("Form2.CardDataGrid", "1"),
                      column("Form2.CardDataGrid", "Nome utente"), "Annalisa");
             answer(Yes);
             ASSERT_TRUE(shortcut("Form2", "Ctrl+N"));
         },
         [&] { EXPECT_EQ(anna().at("Nome utente"), "Annalisa"); }},
        {"the summary's data grid", "Form10", "Form10.DataGrid", "Peso", "60", "72",
         [&] {
             // The synoptic table, then both grids over it.
             act([] { app::OpenSoulEmpowerment(); });
             pick("Form10.mnuTabella");
             advance(400);
             ASSERT_TRUE(shortcut("Form10", "F11"));
             ASSERT_TRUE(shortcut("Form10", "F12"));
             ASSERT_TRUE(visible("Form10.BaseGrid"));
         },
         [&] { return cardRow("Form10.DataGrid", "1"); }, [&] { return anna().at("Peso"); },
         [&](const QString& weight, bool card) {
             EXPECT_EQ(caption("Form10.Label15"), card ? weight : "0") << "the synoptic table";
             expectSynopticRowsOf(runsCard());
             ASSERT_TRUE(visible("Form10.BaseGrid"));
             const auto* base = as<data::CardGrid>("Form10.BaseGrid");
             const int peso = int(data::userCardColumns().indexOf("Peso"));
             EXPECT_EQ(base->cell(0, peso), "Peso");
             EXPECT_EQ(base->cell(1, 0), "1");
             EXPECT_EQ(base->cell(1, peso), weight) << "the card grid";
         },
         [&] {
             editCell("Form10.DataGrid", cardRow("Form10.DataGrid", "1"), column("Form10.DataGrid", "Cognome"),
                      "Rossini");
             answer(Yes);
             ASSERT_TRUE(shortcut("Form10", "Ctrl+N"));
         },
         [&] { EXPECT_EQ(anna().at("Cognome"), "Rossini"); }},
        {"the biorhythm's grid, a birth date", "Bio1", "Bio1.DataGrid1", "Nascita", "15/05/1980", "20/06/1985",
         openBiorhythmGrid, [&] { return cardRow("Bio1.DataGrid1", "1"); }, [&] { return anna().at("Nascita"); },
         [&](const QString& birth, bool card) {
             advance(1300);
             if (!card) {
                 EXPECT_EQ(caption("Bio1.Label90"), "Immettere la data");
                 return;
             }
             const QDate d = QDate::fromString(birth, "dd/MM/yyyy");
             EXPECT_EQ(caption("Bio1.Label93"), birth);
             EXPECT_EQ(caption("Bio1.Label90"),
                       d.year() == 1985 ? "giovedì 20, giugno, 1985" : "giovedì 15, maggio, 1980");
             EXPECT_EQ(caption("Bio1.Label95"), daysSince(d)) << "the chart's age";
         },
         biorhythmSave, [] {}},
        {"the biorhythm's grid, a phase setting", "Bio1", "Bio1.DataGrid1", "Settaggio", "505050", "605040",
         openBiorhythmGrid, [&] { return cardRow("Bio1.DataGrid1", "1"); },
         [&] { return storedSettings().at("1"); },
         [&](const QString& setting, bool card) {
             advance(1300);
             EXPECT_EQ(caption("Bio1.Label110"), card ? setting : "505050") << "the setting the chart is drawn with";
         },
         biorhythmSave, [&] { EXPECT_EQ(anna().at("Nascita"), "15/05/1980"); }},
        {"the book archive's data grid", "Form11", "Form11.DataGrid1", "Titolo", "La Calzatura", "Zeta",
         [&] {
             // A subtitle typed on the card and not saved yet, beside the grid.
             act([] { app::OpenBookArchive(); });
             retype("Form11.Text2", "Seconda edizione");
             pick("Form11.MnuCorreggi");
         },
         [] { return 0; }, [&] { return book("Titolo"); },
         [&](const QString& title, bool) {
             EXPECT_EQ(text("Form11.Text1"), title) << "the card";
             EXPECT_EQ(text("Form11.Text2"), "Seconda edizione") << "as typed";
             EXPECT_EQ(text("Form11.Text4"), "Italia");
             // The grid toggle takes the data grid away, then shows grid view 1, then puts it away.
             ASSERT_TRUE(shortcut("Form11", "Ctrl+B"));
             ASSERT_TRUE(shortcut("Form11", "Ctrl+B"));
             ASSERT_TRUE(visible("Form11.Picture3"));
             EXPECT_EQ(caption("Form11.Label31"), title) << "grid view 1, row 1";
             ASSERT_TRUE(shortcut("Form11", "Ctrl+B"));
         },
         [&] {
             // Enter in a box of the card saves the card into its record.
             retype("Form11.Text4", "Francia");
             key("Form11.Text4", Key::Return);
         },
         [&] {
             EXPECT_EQ(book("Sottotitolo"), "Seconda edizione");
             EXPECT_EQ(book("Paese"), "Francia");
         }},
    };
    struct Command {
        const char *what, *window;
        std::function<void()> take;
        std::vector<int> answers; // after the question about the grid, in the order the boxes come
        bool dropsCard = false;   // the run holds no card afterwards
    };
    const Command commands[] = {
        // The user's New begins with no card.
        {"the panel's New", "Form2", [&] {
             panel();
             ASSERT_TRUE(shortcut("Form2", "Ctrl+N"));
         }, {}, true},
        {"the panel's F12", "Form2", [&] {
             panel();
             ASSERT_TRUE(shortcut("Form2", "F12"));
         }},
        {"the summary's New", "Form10", [&] {
             act([] { app::OpenSoulEmpowerment(); });
             ASSERT_TRUE(shortcut("Form10", "Ctrl+N"));
         }},
        {"the summary's F12", "Form10", [&] {
             act([] { app::OpenSoulEmpowerment(); });
             ASSERT_TRUE(shortcut("Form10", "F12"));
         }},
        {"the summary's grid icon", "Form10", [&] {
             act([] { app::OpenSoulEmpowerment(); });
             click("Form10.Image7");
         }},
        {"the biorhythm's F12", "Bio1", [&] {
             act([] { form<biorhythm::Bio1>().show(); });
             ASSERT_TRUE(shortcut("Bio1", "F12"));
         }},
        {"the biorhythm's full view", "Bio1", [&] {
             act([] { form<biorhythm::Bio1>().show(); });
             click("Bio1.Image1");
         }},
        {"the biorhythm's New", "Bio1", [&] {
             act([] { form<biorhythm::Bio1>().show(); });
             pick("Bio1.mnuNuovo");
         }},
        // After the grid's question, the archive's own: whether to start anew.
        {"the archive's New", "Form11", [&] {
             act([] { app::OpenBookArchive(); });
             ASSERT_TRUE(shortcut("Form11", "Ctrl+N"));
         }, {No}},
    };
    for (const Grid& g : grids)
        for (const Command& c : commands) {
            if (QString(c.window) == g.window)
                continue;
            for (const int reply : {int(Yes), int(No)}) {
                SCOPED_TRACE(std::string(g.what) + ", " + c.what + (reply == Yes ? ", Sì" : ", No"));
                TearDown();
                SetUp();
                panel();
                answerInput("1");
                pick("Form2.mnuScheda");
                g.open();
                ASSERT_EQ(g.stored(), g.before);
                editCell(g.grid, g.row(), column(g.grid, g.heading), g.typed);
                ASSERT_FALSE(as<data::DataGrid>(g.grid)->pendingEdits().empty()) << "the correction waits";
                answer(reply);
                for (int a : c.answers)
                    answer(a);
                c.take();
                advance(1300);
                const QString expected = reply == Yes ? g.typed : g.before;
                ASSERT_EQ(g.stored(), expected) << "as stored";
                ASSERT_TRUE(loaded(g.window));
                ASSERT_EQ(S().CardNumber, c.dropsCard ? "" : "1");
                EXPECT_EQ(as<data::DataGrid>(g.grid)->cell(g.row(), column(g.grid, g.heading)), expected)
                    << "the grid";
                g.views(expected, !c.dropsCard);
                g.save();
                advance(1300);
                EXPECT_EQ(g.stored(), expected) << "kept by the window's own save";
                g.saved();
            }
        }
}
