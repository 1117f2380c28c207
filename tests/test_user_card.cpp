// The user's card in the archive: what the sections work out reaches the
// current card's record as they report it, a run without a name writes no
// card, and the card reads back with the values and their kinds after a
// renewal, a search, a reload of the panel and a new run.
#include "grid_hand.h"
#include "kit.h"
#include "app/openers.h"
#include "app/user_card.h"
#include "biorhythm/bio1.h"
#include "panel/form2.h"
#include "sections/form10.h"
#include "sections/form4.h"
#include "sections/form6.h"
#include "sections/form7.h"
#include "sections/form8.h"
#include "sections/form9.h"
#include "sections/mind_model.h"
#include "platform/data.h"
#include "platform/values.h"
#include <QDate>
#include <QFile>
#include <QTableWidget>
#include <cmath>

using namespace vt;
using namespace vt::test;

namespace {

// The card's record as the archive holds it, by column.
std::map<QString, QString> storedCard(int number)
{
    data::RecordSource rs;
    rs.setRecordSource("Utente");
    rs.refresh();
    std::map<QString, QString> out;
    if (!rs.find("Numero", number))
        return out;
    for (const QString& c : data::userCardColumns())
        out[c] = rs.field(c).toText();
    return out;
}

int cardCount()
{
    data::RecordSource rs;
    rs.setRecordSource("Utente");
    rs.refresh();
    return rs.recordCount();
}

// Every column a section writes, as the road below leaves it.
const std::map<QString, QString> Expected = {
    {"Nome utente", "Anna"}, {"Cognome", "Rossi"},    {"Sesso", "F"},           {"Altezza", "165"},
    {"Corporatura", "Media"}, {"Peso", "60"},         {"Peso ideale", "56"},    {"Bmi", "22"},
    {"Vegetariano", "No"},    {"Stress", "55"},       {"Crescita", "8"},        {"Nascita", "12/05/1980"},
    {"Cardiofitness", "131"}, {"Pulsazioni", "135"},  {"Allenamento", "3   Man+Bil."},
    {"Sedute", "Body Amat."}, {"Memoria", "12"},      {"Data", "16/12/2026"}};

class UserCardTest : public GridHandTest {
protected:
    void SetUp() override
    {
        VitaloraTest::SetUp();
        S().LineBreak = CRLF; // the start window sets it before any section opens
        S().WindowedMode = true;
    }
    void giveName()
    {
        act(app::OpenMainWindow);
        typeInto("Form2.Text1", "Anna");
        typeInto("Form2.Text2", "Rossi");
        key("Form2.Text2", Key::Return);
    }
    void body()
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
        typeInto("Form4.Text1", "60");
        typeInto("Form4.Text2", "165");
        S().AdviceShown = true; // past the specialist's note
        click("Form4.Command2");
    }
    void fitness(const QString& birth = "12/05/1980")
    {
        act([] { app::OpenFitness(); });
        click("Form6.Image78");
        for (const char* o : {"Option8", "Option4", "Option11", "Option13"})
            click(QString("Form6.") + o);
        act([] {
            for (CheckBox* b : {form<sections::Form6>().Check1, form<sections::Form6>().Check2,
                                form<sections::Form6>().Check3, form<sections::Form6>().Check4})
                b->setValue(0);
            form<sections::Form6>().Check2->setValue(1);
            form<sections::Form6>().Check3->setValue(1);
            form<sections::Form6>().Text1->setText({});
        });
        typeInto("Form6.Text1", birth);
        click("Form6.Command3");
    }
    void stress()
    {
        act([] { app::OpenMind(); });
        click("Form7.Image10");
        click(QString("Form7.") + sections::mind::itemOf('L')->control);
        click("Form7.Command3");
    }
    void growth()
    {
        act([] { app::OpenSoul(); });
        click("Form9.Image5");
        for (int n : {18, 12})
            click(QString("Form9.Option%1").arg(n));
        click("Form9.Check1");
        click("Form9.Command3");
    }
    void memory()
    {
        act([] { app::OpenMindExercise(); });
        click("Form8.Image10");
        advance(10000);
        click("Form8.Image21"); // Via
        advance(12000);
        click("Form8.Image23"); // Stop after 12 seconds
    }
    void balance()
    {
        act([] { app::OpenSoulEmpowerment(); });
        pick("Form10.mnuTabella");
        advance(400);
    }
    // Every section done once, as a user would.
    void allSections()
    {
        body();
        fitness();
        stress();
        growth();
        memory();
        balance();
    }
    void expectCard(const std::map<QString, QString>& card)
    {
        for (const auto& [column, value] : Expected)
            EXPECT_EQ(card.count(column) ? card.at(column) : "<none>", value) << column.toStdString();
        for (const char* share : {"Corpo", "Mente", "Anima", "Riposo"})
            EXPECT_FALSE(card.count(share) && card.at(share).isEmpty()) << share;
        if (S().CardNumber.isEmpty())
            return; // a new run: nothing in the run's variables yet
        for (const app::CardField& f : app::cardFields())
            EXPECT_EQ(card.at(f.column), app::storedText(S().*(f.variable))) << "as the run holds it: "
                                                                              << f.column.toStdString();
    }
    // The synoptic table's values as the user reads them.
    QStringList tableValues()
    {
        QStringList out;
        for (const char* l : {"Label11", "Label13", "Label15", "Label10", "Label27", "Label19", "Label21", "Label29",
                              "Label23", "Label25", "Label32", "Label28"})
            out << caption(QString("Form10.") + l);
        return out;
    }
};

TEST_F(UserCardTest, EverySectionWritesItsResultsIntoTheCurrentCard)
{
    giveName();
    ASSERT_EQ(S().CardNumber, 1);
    allSections();
    ASSERT_EQ(S().StressScore, 55);
    ASSERT_EQ(S().GrowthScore, 8);
    ASSERT_EQ(S().MemoryScore, 12);
    const auto card = storedCard(1);
    expectCard(card);
    EXPECT_EQ(card.at("Corpo"), S().BodyShare.toText());
    EXPECT_EQ(card.at("Riposo"), S().RestShare.toText());
    EXPECT_EQ(cardCount(), 1);

    // The panel's card grid shows the same row.
    act(app::OpenMainWindow);
    pick("Form2.mnuGriglia");
    const data::CardGrid& g = *form<panel::Form2>().CardGrid;
    const QStringList& columns = data::userCardColumns();
    for (int c = 0; c < int(columns.size()); ++c)
        EXPECT_EQ(g.cell(1, c), card.at(columns[c])) << columns[c].toStdString();
}

TEST_F(UserCardTest, WithoutANameNothingIsWrittenAndNothingOfTheRunIsLost)
{
    // A card of an earlier user stands first in the archive.
    {
        data::RecordSource rs;
        rs.setRecordSource("Utente");
        rs.refresh();
        rs.addNew({{"Numero", 1}, {"Nome utente", "Ugo"}, {"Peso", "80"}});
    }
    allSections();
    EXPECT_EQ(S().Weight, "60");
    EXPECT_EQ(S().StressScore, 55);
    const auto card = storedCard(1);
    EXPECT_EQ(card.at("Peso"), "80");
    EXPECT_EQ(card.at("Stress"), "");
    EXPECT_EQ(card.at("Corpo"), "") << "the summary's card is not the run's";
    EXPECT_EQ(cardCount(), 1);

    // The name given afterwards starts a card with what the run worked out.
    giveName();
    ASSERT_EQ(S().CardNumber, 2);
    EXPECT_EQ(storedCard(2).at("Stress"), "55");
    EXPECT_EQ(storedCard(2).at("Peso ideale"), "56");
}

TEST_F(UserCardTest, RenewalSearchAndGoingToTheCardKeepTheValuesAndTheirKinds)
{
    giveName();
    allSections();
    const QStringList shown = tableValues();
    ASSERT_NE(shown.last(), CRLF + "Rappresentazione ideale (mancano i dati)");
    const Variant ideal = S().IdealWeight, stress = S().StressScore, bmi = S().BmiValue;

    answer(Yes);
    pick("Form10.mnuRinnova");
    advance(400);
    EXPECT_EQ(tableValues(), shown) << "after the renewal";
    EXPECT_EQ(S().BmiValue, bmi);

    answerInput("[Peso] = 60");
    pick("Form10.MnuCerca");
    advance(400);
    EXPECT_EQ(tableValues(), shown) << "after the search";
    EXPECT_EQ(S().IdealWeight.kind(), Variant::Kind::Double);
    EXPECT_EQ(S().IdealWeight, ideal);
    EXPECT_TRUE(S().StressScore.isNumber());
    EXPECT_EQ(S().StressScore, stress);
    EXPECT_EQ(S().BmiValue, bmi) << "the run's index, of which the card shows the whole part";

    answerInput("1");
    pick("Form10.mnuTipo");
    advance(400);
    EXPECT_EQ(tableValues(), shown) << "after going to the card";
}

TEST_F(UserCardTest, ANewRunFindsTheCardAsTheSectionsLeftIt)
{
    giveName();
    allSections();
    const QStringList shown = tableValues();
    const QString archive = data::databasePath("Dati");
    const QByteArray stored = [&] {
        QFile f(archive);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();

    endWorld();
    startWorld();
    S().LineBreak = CRLF;
    S().WindowedMode = true;
    {
        QFile f(data::databasePath("Dati"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(stored);
    }
    expectCard(storedCard(1));

    act(app::OpenMainWindow);
    answerInput("1");
    pick("Form2.mnuScheda");
    EXPECT_EQ(S().CardNumber, "1");
    EXPECT_EQ(S().UserName, "Anna");
    EXPECT_EQ(S().IdealWeight.kind(), Variant::Kind::Double);
    EXPECT_EQ(S().BmiValue, 22);
    act([] { app::OpenSoulEmpowerment(); });
    pick("Form10.mnuTabella");
    advance(400);
    EXPECT_EQ(tableValues(), shown);
}

TEST_F(UserCardTest, StoredValuesReadBackAsTheRunHoldsThem)
{
    using app::CardKind;
    const struct {
        Variant stored;
        CardKind kind;
        Variant back;
    } cases[] = {
        {Variant("56"), CardKind::Number, Variant(56.0)},
        {Variant("72,5"), CardKind::Number, Variant(72.5)},
        {Variant("abc"), CardKind::Number, Variant("abc")}, // typed into the grid: kept as typed
        {Variant(), CardKind::Number, Variant()},
        {Variant("052"), CardKind::Text, Variant("052")}, // the weight as typed
        {Variant("12/05/1980"), CardKind::Text, Variant("12/05/1980")},
    };
    for (const auto& c : cases) {
        const Variant back = app::fromStored(c.stored, c.kind);
        EXPECT_EQ(back.kind(), c.back.kind()) << c.stored.toText().toStdString();
        EXPECT_EQ(back.toText(), c.back.toText());
    }
    EXPECT_EQ(app::storedText(Variant(72.5)), "72,5") << "as the windows show it";
    EXPECT_EQ(app::storedText(Variant(56.0)), "56");
}

} // namespace

namespace {

// The lines of a printed card that name these fields.
QStringList linesOf(const QString& printed, const QStringList& titles)
{
    QStringList out;
    for (const QString& line : printed.split('\n'))
        for (const QString& t : titles)
            if (line.startsWith(t + ": "))
                out << line;
    return out;
}

} // namespace

// "Stampa" prints the card as stored when the user prints: after each section
// that writes the card, the printed card holds what that section worked out.
TEST_F(UserCardTest, StampaPrintsTheCardAsStoredAfterEachSection)
{
    giveName();
    auto stampa = [&](const QStringList& titles) {
        act(app::OpenMainWindow);
        const size_t before = printer_->printed.size();
        pick("Form2.MnuPrint");
        EXPECT_EQ(printer_->printed.size(), before + 1);
        return printer_->printed.empty() ? QStringList() : linesOf(printer_->printed.back(), titles);
    };
    const struct {
        const char* section;
        std::function<void()> run;
        QStringList printed;
    } steps[] = {
        // Height 165, weight 60, 18-40, female, "Media", not vegetarian: ideal weight 56, index 60 / 1.65² = 22.04.
        {"body", [&] { body(); },
         {"Sesso: F", "Altezza: 165", "Corporatura: Media", "Peso: 60", "Ideale: 56", "B.m.i.: 22",
          "Vegetariano: No"}},
        // Born on 12/05/1980, today 16/12/2026, the birthday past: age 2025 - 1980 = 45, no resting pulse:
        // 75 x (220 - 45) / 100 = 131.25, 180 - 45 = 135; three a week, dumb-bells and bar, body building, amateur.
        {"fitness", [&] { fitness("12/05/1980"); },
         {"Allenamento: 3   Man+Bil.", "Sedute: Body Amat.", "Cardiofit.: 131", "Puls. Max: 135",
          "Data di nascita: 12/05/1980"}},
        // "Licenziamento - cambiare lavoro" alone: its group's 55.
        {"stress", [&] { stress(); }, {"Stress: 55"}},
        // Stop after 12 seconds.
        {"memory", [&] { memory(); }, {"Mem. sec.: 12"}},
        // "Calcolo", "Pittura" and "Musica": 5 + 3 groups.
        {"growth", [&] { growth(); }, {"Crescita: 8"}},
        // Weight 4 over the ideal ("Ni"), stress 55 ("Ni"), growth 8: "Potresti migliorare il corpo",
        // body 35, mind 20, soul 24 then 20; the rest of a stress "Ni" 23.
        {"balance", [&] { balance(); }, {"Corpo: 35 %", "Mente: 20 %", "Anima: 20 %", "Riposo: 23 %"}},
    };
    QStringList titles, expected;
    for (const auto& step : steps) {
        SCOPED_TRACE(step.section);
        step.run();
        for (const QString& line : step.printed) {
            titles << line.section(": ", 0, 0);
            expected << line;
        }
        const QStringList all = titles + QStringList{"N°", "Nome", "Cognome", "Aggiornamento"};
        QStringList want = QStringList{"N°: 1", "Nome: Anna", "Cognome: Rossi"} + expected;
        want << "Aggiornamento: 16/12/2026";
        QStringList got = stampa(all);
        std::sort(want.begin(), want.end());
        std::sort(got.begin(), got.end());
        EXPECT_EQ(got, want);
    }
    EXPECT_EQ(caption("Form10.Label28"), CRLF + "Potresti migliorare il corpo (ottima la memoria)");
}

// Another window's correction reaches what the soul empowerment shows and
// works out: its table and chart read the card as stored now.
TEST_F(UserCardTest, TheSummaryReadsTheCardAsStoredNow)
{
    giveName();
    allSections();
    ASSERT_EQ(caption("Form10.Label15"), "60");
    // The panel's correction grid: the weight becomes the ideal one.
    act(app::OpenMainWindow);
    pick("Form2.MnuCorreggi");
    const int weight = int(data::userCardColumns().indexOf("Peso"));
    editCell("Form2.CardDataGrid", 0, weight, "56");
    answer(Yes);
    pick("Form2.MnuCorreggi"); // the grid put away through its New, which keeps the card
    ASSERT_EQ(storedCard(1).at("Peso"), "56");

    act([] { app::OpenSoulEmpowerment(); });
    pick("Form10.mnuTabella");
    advance(400);
    EXPECT_EQ(caption("Form10.Label15"), "56");
    // Weight equal to the ideal, stress "Ni", growth 8 ("Ni"), no four workouts, 12 seconds.
    EXPECT_EQ(caption("Form10.Label28"), CRLF + "Ottimo, potresti diminuire lo stress (ottima la memoria)");
    EXPECT_EQ(caption("Form10.Label37"), "27 %");
    EXPECT_EQ(storedCard(1).at("Corpo"), "27 %");
    EXPECT_EQ(storedCard(1).at("Peso"), "56") << "the run's old weight is not written back";

    // The panel's own grids show it too.
    act(app::OpenMainWindow);
    pick("Form2.mnuGriglia");
    EXPECT_EQ(form<panel::Form2>().CardGrid->cell(1, 11), "56");
}

// A correction of the run's own card on any grid that edits the cards is the
// card from then on: the biorhythm opened next, and every one after it, draws
// the corrected birth date and the days lived since it.
TEST_F(UserCardTest, TheRunTakesEachGridsCorrectionOfItsOwnCard)
{
    const QString corrected = "20/07/1972";
    const int today = int(std::floor(clock_->now().serial));
    const qint64 lived = QDate(1972, 7, 20).daysTo(QDate(1899, 12, 30).addDays(today));
    const std::pair<const char*, std::function<void()>> grids[] = {
        {"the panel's F11 grid",
         [&] {
             act(app::OpenMainWindow);
             pick("Form2.MnuCorreggi");
             editCell("Form2.CardDataGrid", 0, column("Form2.CardDataGrid", "Nascita"), corrected);
             answer(Yes);
             pick("Form2.MnuCorreggi");
         }},
        {"the soul empowerment's F11 grid",
         [&] {
             act([] { app::OpenSoulEmpowerment(); });
             pick("Form10.mnuTabella");
             advance(400);
             ASSERT_TRUE(shortcut("Form10", "F11"));
             editCell("Form10.DataGrid", 0, column("Form10.DataGrid", "Nascita"), corrected);
             answer(Yes);
             ASSERT_TRUE(shortcut("Form10", "Ctrl+N"));
         }},
        {"the biorhythm's own grid",
         [&] {
             act([] { form<biorhythm::Bio1>().show(); });
             advance(1300);
             ASSERT_EQ(text("Bio1.Text5"), "05/03/1960");
             ASSERT_TRUE(shortcut("Bio1", "Ctrl+G"));
             editCell("Bio1.DataGrid1", 0, column("Bio1.DataGrid1", "Nascita"), corrected);
             answer(Yes);
             ASSERT_TRUE(shortcut("Bio1", "F12"));
             advance(1300);
             EXPECT_EQ(text("Bio1.Text5"), corrected) << "the window started anew";
             EXPECT_EQ(caption("Bio1.Label95"), QString::number(lived));
             act([] { unloadForm<biorhythm::Bio1>(); });
         }},
    };
    for (const auto& [grid, correct] : grids) {
        SCOPED_TRACE(grid);
        TearDown();
        SetUp();
        giveName();
        ASSERT_EQ(S().CardNumber, 1);
        S().BirthDate = "05/03/1960";
        ASSERT_TRUE(app::storeCardFields({"Nascita"}));
        correct();
        ASSERT_EQ(storedCard(1).at("Nascita"), corrected);
        EXPECT_EQ(S().BirthDate.toText(), corrected);
        for (int opening = 0; opening < 2; ++opening) {
            act([] { form<biorhythm::Bio1>().show(); });
            advance(1300);
            EXPECT_EQ(text("Bio1.Text5"), corrected);
            EXPECT_EQ(caption("Bio1.Label95"), QString::number(lived));
            act([] { unloadForm<biorhythm::Bio1>(); });
        }
    }
}
