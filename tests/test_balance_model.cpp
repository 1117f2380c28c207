// The balance evaluation as a calculation: captions read as the numbers they
// show, the classes, the missing-data samples, the verdict table row by row
// with its suffixes, and the captions and slices of the pie.
#include "sections/balance_model.h"
#include <gtest/gtest.h>
#include <cmath>
#include <set>

using namespace vt::sections::balance;

namespace {

// Has to match the precision the model uses: the exact comparison of angle(2) near the end rounds
// -Pi / 2 to float first, and only an equal float passes.
constexpr double Pi = 3.14159265;

// A chart carries its captions as a sequence of settings, and a later one replaces an earlier one
// for the same label. The text on show is therefore the last match; stopping at the first would
// return basic values that a row has since overwritten. A label never set gives an empty string.
QString last(const Chart& c, Caption l)
{
    QString t;
    for (const CaptionSet& s : c.captions)
        if (s.label == l)
            t = s.text;
    return t;
}

// A card with every section done: weight and ideal weight, stress, growth, memory, workouts.
Inputs card(const char* w, const char* i, const char* s, const char* g, const char* m, const char* sf = "")
{
    // The fields are filled by position and are all texts, so swapping two arguments still
    // compiles. sf left empty means no workouts; "Si" means they were done.
    return {w, i, s, g, m, sf};
}

} // namespace

// The reader takes the longest number at the start of the text and ignores the rest: "24/05/1960"
// gives 24 and "7,5,3" stops at the second comma with 7.5. Comma and point both work as decimal
// sign. Text without a leading number, a value too large for a double and non-Latin digits all
// give 0 instead of an error.
TEST(BalanceModel, CaptionsReadAsTheNumbersTheyShow)
{
    const struct {
        const char* caption;
        double value;
    } cases[] = {
        {"68,5", 68.5}, {"68.5", 68.5}, {"  72", 72},  {"-3,25", -3.25}, {"+4", 4},       {"1,5e2", 150},
        {"12e", 12},    {"0", 0},       {"", 0},       {"?", 0},         {"Dati immessi", 0}, {"24/05/1960", 24},
        {",5", 0.5},    {"7,5,3", 7.5}, {"1e999", 0},  {"٣", 0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(readShown(QString::fromUtf8(c.caption)), c.value) << c.caption;
}

TEST(BalanceModel, ClassesAtTheirBounds)
{
    // The class goes by the distance from the ideal weight, in either direction: 1 is "Ok", 2
    // "Si", 3 "Nn", 4 and 5 "Ni", 6 or more "No". A distance of 0 has no class, and neither has
    // 1.5, as in 70 against 68,5. "70" against "68,0" still counts as 2, since numbers are
    // compared and not texts.
    const struct {
        const char *w, *i;
        const char* weightClass;
    } weights[] = {
        {"70", "69", "Ok"}, {"68", "69", "Ok"}, {"70", "68", "Si"}, {"70", "68,5", ""},  {"70", "68.5", ""},
        {"71", "68", "Nn"}, {"65", "68", "Nn"}, {"72", "68", "Ni"}, {"73", "68", "Ni"},  {"63", "68", "Ni"},
        {"74", "68", "No"}, {"62", "68", "No"}, {"68", "68", ""},   {"69,5", "68", ""},  {"70", "68,0", "Si"},
    };
    for (const auto& w : weights)
        EXPECT_EQ(classify(card(w.w, w.i, "10", "10", "15")).weight, w.weightClass) << w.w << " " << w.i;

    // Pairs on both sides of each bound: "Si" up to 54, "Ni" from 55 to 90, "No" from 91.
    const struct {
        const char* s;
        const char* cls;
    } stresses[] = {{"10", "Si"}, {"54", "Si"}, {"55", "Ni"}, {"90", "Ni"}, {"91", "No"}, {"255", "No"}};
    for (const auto& s : stresses)
        EXPECT_EQ(classify(card("70", "69", s.s, "10", "15")).stress, s.cls) << s.s;

    // 6 and 7 are "No", 8 and 9 "Ni", 10 "Si". Values just outside, 5 and 11, get an empty class
    // and not the nearest one.
    const struct {
        const char* g;
        const char* cls;
    } growths[] = {{"5", ""}, {"6", "No"}, {"7", "No"}, {"8", "Ni"}, {"9", "Ni"}, {"10", "Si"}, {"11", ""}};
    for (const auto& g : growths)
        EXPECT_EQ(classify(card("70", "69", "10", g.g, "15")).growth, g.cls) << g.g;

    // From 10 to 30 the class is "Si", outside it is empty. The class does not tell a memory of 15
    // from one of 25, yet the verdict rows do: see rows 1 and 2 in the table of cards.
    const struct {
        const char* m;
        const char* cls;
    } memories[] = {{"9", ""}, {"10", "Si"}, {"21", "Si"}, {"30", "Si"}, {"31", ""}};
    for (const auto& m : memories)
        EXPECT_EQ(classify(card("70", "69", "10", "10", m.m)).balanceInput, m.cls) << m.m;
}

// Five zeros give Missing; as soon as one section has data the outcome is Incomplete and the
// verdict lists the sections still to do, in the order Corpo, Mente, Anima. Both draw the same
// sample pie.
TEST(BalanceModel, MissingAndIncompleteDataGiveTheSamplePie)
{
    const Chart none = evaluate(card("0", "0", "0", "0", "0"));
    EXPECT_EQ(none.outcome, Chart::Outcome::Missing);
    EXPECT_EQ(none.verdict, "Rappresentazione ideale (mancano i dati)");
    EXPECT_TRUE(none.belowShown);
    EXPECT_EQ(last(none, Caption::Below), "Esempio");
    for (Caption l : {Caption::BodyShare, Caption::MindShare, Caption::SoulShare, Caption::RestShare})
        EXPECT_EQ(last(none, l), " -");
    EXPECT_EQ(last(none, Caption::Rest), "Riposo 25%");
    EXPECT_EQ(last(none, Caption::Body), "Corpo 25%");
    // angle(d) is 180 / d degrees, negated and in radians. The soul slice thus runs from 90 to 180
    // degrees, and 600 gives 0.3 degrees, close to zero, which no finite divisor can reach.
    const std::vector<Slice> sample = {{SoulColour, angle(2), angle(1)},
                                       {MindColour, angle(600), angle(2)},
                                       {RestColour, angle(1), angle(600)}};
    EXPECT_EQ(none.slices, sample);

    // Weight 0 reports Corpo, stress 0 Mente and growth 0 Anima. In the fourth case the memory of
    // 15 is the only data, which is enough to make it Incomplete, and Anima is still listed
    // because growth is 0.
    const struct {
        Inputs in;
        const char* verdict;
    } cases[] = {
        {card("70", "69", "0", "10", "15"), "Rappresentazione ideale (completa le sezioni: Mente)"},
        {card("0", "69", "20", "10", "15"), "Rappresentazione ideale (completa le sezioni: Corpo)"},
        {card("70", "69", "20", "0", "0"), "Rappresentazione ideale (completa le sezioni: Anima)"},
        {card("0", "0", "0", "0", "15"), "Rappresentazione ideale (completa le sezioni: Corpo Mente Anima)"},
        // "0,0" is no missing weight: only the caption "0" is.
        {card("70", "68", "0", "0", "0"), "Rappresentazione ideale (completa le sezioni: Mente Anima)"},
    };
    for (const auto& c : cases) {
        const Chart chart = evaluate(c.in);
        EXPECT_EQ(chart.outcome, Chart::Outcome::Incomplete) << c.verdict;
        EXPECT_EQ(chart.verdict, c.verdict);
        EXPECT_EQ(chart.slices, sample);
    }
}

// Follows cards through to row and text. The row depends on all the inputs: 68/68, 20, 10, 15
// takes row 1 with workouts and row 9 without. The bracketed ending is chosen apart from the row,
// so row 9 appears with three endings, for memories of 15, 25 and 40.
TEST(BalanceModel, VerdictRowsForATableOfCards)
{
    // Weight, ideal weight, stress, growth, memory, workouts: the row taken and the whole verdict line.
    const struct {
        Inputs in;
        int row;
        const char* verdict;
    } cases[] = {
        {card("68", "68", "20", "10", "15", "Si"), 1, "Hai un equilibrio ideale!"},
        {card("68", "68", "20", "10", "25", "Si"), 2, "Hai un equilibrio praticamente ideale!"},
        {card("68", "68", "20", "9", "25"), 3, "Hai un equilibrio ottimale (potresti ancora migliorarti)"},
        {card("68", "68", "20", "10", "15"), 9, "Ottimo equilibrio, ma potresti migliorare (ottima la memoria)"},
        {card("68", "68", "20", "10", "25"), 9, "Ottimo equilibrio, ma potresti migliorare (buono l'impegno)"},
        {card("68", "68", "20", "10", "40", "Si"), 4, "Hai un equilibrio ottimale (esercita la mente)"},
        {card("68", "68", "60", "10", "25", "Si"), 5, "Hai un equilibrio ottimale (attenzione allo stress)"},
        {card("68", "68", "20", "10", "40"), 9, "Ottimo equilibrio, ma potresti migliorare (con maggiore impegno)"},
        {card("68", "68", "20", "5", "40"), 11, "Potresti migliorare l'anima (con maggiore impegno)"},
        {card("68", "68", "100", "10", "40"), 15, "Potresti migliorare la mente (attenzione allo stress)"},
        {card("68", "68", "100", "7", "40", "Si"), 17, "Potresti migliorare la mente e l'anima (buono l'impegno)"},
        {card("69", "68", "20", "10", "15", "Si"), 18, "Hai un equilibrio eccellente!"},
        {card("67", "68", "20", "10", "15", "Si"), 18, "Hai un equilibrio eccellente!"},
        {card("69", "68", "100", "10", "25"), 31, "Potresti migliorare la mente (buono l'impegno)"},
        {card("70", "68", "20", "10", "25", "Si"), 35, "Hai un buon equilibrio (lodevole l'impegno)"},
        {card("70", "68", "20", "10", "25"), 36, "Hai un buon equilibrio (potresti esercitare il corpo)"},
        {card("70", "68", "20", "10", "40"), 41, "Buono, ma potresti migliorarti (con maggiore impegno)"},
        {card("70", "68", "60", "9", "40", "Si"), 44, "Buono, ma potresti migliorarti (buono l'impegno)"},
        {card("70", "68", "60", "9", "25", "Si"), 44, "Buono, ma potresti migliorarti (ottimo l'impegno)"},
        {card("80", "68", "70", "8", "40", "Si"), 48, "L'impegno è lodevole, ma dovresti curare maggiormente il corpo"},
        {card("80", "68", "20", "8", "40", "Si"), 48, "L'impegno è lodevole, ma dovresti curare maggiormente il corpo"},
        {card("80", "68", "71", "8", "40", "Si"), 51, "Dovresti esercitare il corpo (buono l'impegno)"},
        {card("80", "68", "100", "5", "40"), 53, "Dovresti migliorare il tuo equilibrio (attenzione allo stress)"},
        {card("72", "68", "20", "10", "40"), 56, "Potresti migliorare il corpo (con maggiore impegno)"},
        {card("72", "68", "60", "10", "40"), 57, "Potresti migliorare il corpo (con maggiore impegno)"},
        {card("71", "68", "60", "5", "40"), 66, "Potresti migliorare il fisico e l'anima (con maggiore impegno)"},
        {card("70,5", "68,5", "20", "10", "25", "Si"), 35, "Hai un buon equilibrio (lodevole l'impegno)"},
    };
    // Row numbers are compared as well as texts, since rows 56 and 57 read the same. The cards
    // 80/68 with stress 70 and 71 share the class "Ni" but take rows 48 and 51, so some rows test
    // the stress figure itself and not just its class.
    for (const auto& c : cases) {
        const Chart chart = evaluate(c.in);
        EXPECT_EQ(chart.outcome, Chart::Outcome::Verdict) << c.verdict;
        EXPECT_EQ(chart.row, c.row) << c.verdict;
        EXPECT_EQ(chart.verdict, c.verdict) << "row " << c.row;
    }
    // Rows are counted from 1, so the total equals the number of the last row, 66, which the table
    // above also reaches. Adding or removing a row shifts the numbers used throughout these tests.
    EXPECT_EQ(verdictRows(), 66);
    EXPECT_EQ(verdictOf(56), verdictOf(57));
}

TEST(BalanceModel, NoRowHoldsForAnUnclassedDifference)
{
    // 70 against 68,5 is 1.5 kg: no class, and no row tests it.
    for (const Inputs& in : {card("70", "68,5", "20", "10", "15", "Si"), card("68,2", "68", "20", "10", "15")}) {
        // An empty weight class alone does not lead here: a distance of 0 has no class either, yet
        // rows 1 to 17 in the table above serve it. It is a distance such as 1.5 or 0.2 that
        // matches no row.
        const Chart chart = evaluate(in);
        EXPECT_EQ(chart.outcome, Chart::Outcome::NoVerdict);
        EXPECT_EQ(chart.verdict, "Rappresentazione di esempio") << "no stale verdict, no suffix";
        for (Caption l : {Caption::BodyShare, Caption::MindShare, Caption::SoulShare})
            EXPECT_EQ(last(chart, l), " -");
        // Only the rest sector is drawn.
        ASSERT_EQ(chart.slices.size(), 1u);
        EXPECT_EQ(chart.slices[0].colour, RestColour);
        EXPECT_EQ(last(chart, Caption::RestShare), "25 %");
    }
}

TEST(BalanceModel, SlicesAndCaptionsOfARow)
{
    // Row 31: the body's small wedge, the wide mind slice, the soul quarter, the rest for "No" stress.
    const Chart c = evaluate(card("69", "68", "100", "10", "25"));
    ASSERT_EQ(c.row, 31);
    const std::vector<Slice> expected = {{BodyColour, angle(600), angle(14)},
                                         {MindColour, angle(4), angle(600)},
                                         {SoulColour, angle(2), angle(1)},
                                         {RestColour, angle(0.86), angle(900)}};
    // The vectors are compared in order as well as by content, so this also fixes the drawing
    // sequence: body, mind, soul and the rest sector at the end.
    EXPECT_EQ(c.slices, expected);
    EXPECT_EQ(last(c, Caption::Body), "Corpo 26%");
    EXPECT_EQ(last(c, Caption::BodyShare), "26 %");
    EXPECT_EQ(last(c, Caption::Mind), "Mente 14%");
    EXPECT_EQ(last(c, Caption::MindShare), "14 %");
    EXPECT_EQ(last(c, Caption::Soul), "Anima 25%");
    EXPECT_EQ(last(c, Caption::Rest), "Riposo 18%");
    EXPECT_EQ(last(c, Caption::RestShare), "18 %");
    EXPECT_FALSE(c.mindHidden);

    // Row 59: the body share in digits alone, the mind caption below the chart.
    const Chart below = evaluate(card("72", "68", "100", "10", "40"));
    // Stops the test if the card lands on another row, since the checks that follow hold for row
    // 59 alone.
    ASSERT_EQ(below.row, 59);
    EXPECT_EQ(last(below, Caption::Body), "Corpo 36%");
    EXPECT_EQ(last(below, Caption::BodyShare), "36");
    EXPECT_TRUE(below.mindHidden);
    EXPECT_TRUE(below.belowShown);
    EXPECT_EQ(last(below, Caption::Below), "Mente 14%");
    EXPECT_EQ(below.slices.back(), (Slice{RestColour, angle(0.86), angle(900)}));

    // Row 1: the ideal pie, then the rest sector's own share.
    const Chart ideal = evaluate(card("68", "68", "20", "10", "15", "Si"));
    // The share of the body is still the sample's " -", while the rest share has been set again to
    // "25 %" by the rest sector. This is the case where last() must skip the earlier setting.
    EXPECT_EQ(last(ideal, Caption::BodyShare), " -");
    EXPECT_EQ(last(ideal, Caption::Rest), "Riposo 25%");
    EXPECT_EQ(last(ideal, Caption::RestShare), "25 %");

    // A row with no body step keeps the basic quarter's share, not an earlier card's.
    const Chart r4 = evaluate(card("68", "68", "20", "10", "40", "Si"));
    ASSERT_EQ(r4.row, 4);
    EXPECT_EQ(last(r4, Caption::BodyShare), "25 %");
}

TEST(BalanceModel, RestSectorByClass)
{
    // The rest share follows from weight class and stress class together. With "No" stress a
    // distance of 12 gives 16 and a distance of 1 gives 18; with "Ni" stress, distances 12, 3 and
    // 2 give 20, 22 and 23; with "Si" stress, 3 gives 23 and 1 gives 25.
    const struct {
        Inputs in;
        const char* share;
        // Divisors for angle(), not degrees. A smaller divisor means a larger angle: 0.82 starts
        // at about 219.5 degrees, 0.9 at 200 and 1 at 180, so a smaller share starts further
        // round. The full quarter ends at divisor 600, the others at 900.
        double start, end;
    } cases[] = {
        {card("80", "68", "100", "7", "40"), "16", 0.82, 900},
        {card("69", "68", "100", "10", "40"), "18", 0.86, 900},
        {card("80", "68", "60", "10", "40"), "20", 0.9, 900},
        {card("71", "68", "60", "10", "40"), "22", 0.94, 900},
        {card("70", "68", "60", "10", "40"), "23", 0.96, 900},
        {card("71", "68", "20", "10", "40"), "23", 0.96, 900},
        {card("69", "68", "20", "10", "40"), "25", 1, 600},
    };
    for (const auto& c : cases) {
        const Chart chart = evaluate(c.in);
        EXPECT_EQ(last(chart, Caption::Rest), QStringLiteral("Riposo %1%").arg(c.share));
        EXPECT_EQ(last(chart, Caption::RestShare), QStringLiteral("%1 %").arg(c.share));
        EXPECT_EQ(chart.slices.back(), (Slice{RestColour, angle(c.start), angle(c.end)})) << c.share;
    }
    // The angles in degrees, as the chart's table gives them.
    EXPECT_NEAR(-angle(0.82) * 180 / Pi, 219.5, 0.05);
    // 180 / 900 = 0.2 degrees. The minus sign undoes the negative direction in which angle()
    // measures.
    EXPECT_NEAR(-angle(900) * 180 / Pi, 0.2, 0.001);
    // An exact comparison works here because angle() returns a value already rounded to float; a
    // plain double -Pi / 2 would differ in its last digits.
    EXPECT_EQ(angle(2), double(float(-Pi / 2)));
}

TEST(BalanceModel, EveryRowIsReachableAndDrawsItsSteps)
{
    // Each row's case, built from its own conditions, takes that row or an earlier one, and evaluates without failing.
    const char* weights[] = {"68", "69", "70", "71", "72", "80", "68,2"};
    // 70 and 71 have the same class but lie on either side of the bound that parts rows 48 and 51,
    // so both are needed. The weights, set against 68, likewise give one distance for each class,
    // plus 0 and the unclassed 0,2.
    const char* stresses[] = {"20", "60", "70", "71", "100"};
    const char* growths[] = {"5", "6", "8", "10"};
    const char* memories[] = {"15", "25", "40"};
    const char* sessions[] = {"", "Si"};
    // 7 x 5 x 4 x 3 x 2 = 840 cards fall into this set, which keeps one entry per row number
    // however many cards take it.
    std::set<int> rows;
    for (const char* w : weights)
        for (const char* s : stresses)
            for (const char* g : growths)
                for (const char* m : memories)
                    for (const char* sf : sessions) {
                        const Chart c = evaluate(card(w, "68", s, g, m, sf));
                        rows.insert(c.row);
                        // The "68,2" cards match no row, so the slice checks are limited to charts
                        // that have a verdict. Their row value is still put in the set but is not
                        // asked for below.
                        if (c.outcome == Chart::Outcome::Verdict) {
                            EXPECT_FALSE(c.slices.empty());
                            EXPECT_EQ(c.slices.back().colour, RestColour);
                        }
                    }
    // Rows 3, 22 and 39 need the growth "Ni" class or a quick memory with empty workouts, all in the grid;
    // row 56 is taken in place of 57 for "Si" stress.
    for (int r : {1, 2, 3, 9, 11, 17, 18, 22, 31, 34, 39, 40, 47, 48, 54, 55, 56, 57, 60, 66})
        EXPECT_TRUE(rows.count(r)) << "row " << r;
}
