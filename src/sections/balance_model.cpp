/*
 * Turns the shown captions into one chart. evaluate() calls classify(), which reads the numbers
 * through readShown() and sorts them into classes, then takes the first row of a fixed table whose
 * conditions hold. The row's verdict is copied and its steps are run by Builder, which appends
 * captions and slices in order, a later entry overriding or covering an earlier one. A missing
 * weight, stress or growth ends the run early with a sample pie; otherwise restSector() adds the
 * rest share last, whether or not a row was found. No state is kept between calls.
 */
#include "balance_model.h"
#include "platform/services.h"
#include <QStringList>
#include <cmath>

namespace vt::sections::balance {

double readShown(const QString& caption)
{
    int i = 0;
    const int n = int(caption.size());
    while (i < n && (caption[i] == ' ' || caption[i] == '\t'))
        ++i;
    QString number;
    if (i < n && (caption[i] == '+' || caption[i] == '-'))
        number += caption[i++];
    bool digits = false, point = false;
    for (; i < n; ++i) {
        const QChar c = caption[i];
        // isDigit() also accepts the digits of other scripts; the code limit keeps to 0 to 9.
        if (c.isDigit() && c.unicode() < 128) {
            number += c;
            digits = true;
        } else if ((c == ',' || c == '.') && !point) {
            // A second separator ends the reading, so "1.234,5" is read as 1.234.
            number += '.';
            point = true;
        } else {
            break;
        }
    }
    if (!digits)
        return 0;
    // An exponent counts only when digits follow it.
    if (i + 1 < n && (caption[i] == 'E' || caption[i] == 'e')) {
        int j = i + 1;
        // The exponent is gathered apart so that an unfinished one can be dropped: "5e2" becomes
        // 500, while "5e+" stays 5.
        QString exponent = QStringLiteral("e");
        if (caption[j] == '+' || caption[j] == '-')
            exponent += caption[j++];
        const int first = j;
        while (j < n && caption[j].isDigit() && caption[j].unicode() < 128)
            exponent += caption[j++];
        if (j > first)
            number += exponent;
    }
    bool ok = false;
    const double v = number.toDouble(&ok);
    // A number too large for a double reads as nothing shown.
    return ok && std::isfinite(v) ? v : 0;
}

// Keeps the numbers beside the classes, because holds() also tests raw values at limits where the
// classes do not change.
Classes classify(const Inputs& in)
{
    Classes c;
    c.d = readShown(in.weight) - readShown(in.ideal);
    c.s = readShown(in.stress);
    c.g = readShown(in.growth);
    c.m = readShown(in.memory);
    const double d = c.d, a = std::fabs(c.d);
    // The class goes by the size of the difference, whatever its sign. Up to 3 just the whole
    // differences 1, 2 and 3 have a class. A difference of 0 has none but is met by the "D0" rows;
    // 1.5 has none either, and then no table row holds.
    if (d == 1 || d == -1)
        c.weight = QStringLiteral("Ok");
    else if (d == 2 || d == -2)
        c.weight = QStringLiteral("Si");
    else if (d == 3 || d == -3)
        c.weight = QStringLiteral("Nn");
    else if (a > 3 && a <= 5)
        c.weight = QStringLiteral("Ni");
    else if (a > 5)
        c.weight = QStringLiteral("No");
    // Each limit belongs to the higher class: 54 is "Si", 55 and 90 are "Ni", 91 is "No". Stress
    // always gets a class, and restSector() relies on that.
    c.stress = c.s < 55 ? QStringLiteral("Si") : c.s < 91 ? QStringLiteral("Ni") : QStringLiteral("No");
    // A growth below 6 or above 10 stays without a class. A low one can still meet the "G<8" rows,
    // which test the number.
    if (c.g == 10)
        c.growth = QStringLiteral("Si");
    else if (c.g == 8 || c.g == 9)
        c.growth = QStringLiteral("Ni");
    else if (c.g == 6 || c.g == 7)
        c.growth = QStringLiteral("No");
    // In whole seconds this is 10 to 30. The "quick" range of the table lies inside it.
    if (c.m > 9 && c.m < 31)
        c.balanceInput = QStringLiteral("Si");
    return c;
}

// The divisor must not be 0. A divisor of 1 gives half a turn and 2 a quarter, while 600 or 900
// stays just short of the 3 o'clock axis. The narrowing to float is part of the result: Slice
// compares angles exactly, so an angle left in double would differ.
double angle(double divisor) { return double(float(-3.14159265 / divisor)); }

namespace {

// One row of the verdict table. Conditions: weight "D0" (no difference) or a
// weight class; stress a class or "S<=70"; growth a class, "G<8" or "G>7";
// workouts "Si", "" (empty) or "-" (not tested); memory "Si", "", "-" or
// "quick" (9 < M < 21). Steps, left to right: "C n" body caption ("C30*"
// digits alone in the share), "M n" mind caption ("M15v" with the mind's
// label hidden), "A n" soul caption, a drawing operation by its name, or
// "mind a>b" for a mind sector from -pi/a to -pi/b. Then: 10 (suffix, then
// rest sector) or 11 (rest sector only).
struct Row {
    // holds() reads the first five texts and Builder::step() the tokens of the steps. A row's
    // place in the table is also its priority, so where conditions overlap the narrower row has to
    // come first: row 1 asks for a memory between 9 and 21, row 2 for the wider class that
    // contains it.
    const char *weight, *stress, *growth, *workouts, *memory, *verdict, *steps;
    int then;
};

// clang-format off
const Row Rows[] = {
    /* 1*/ {"D0", "Si", "Si", "Si", "quick", "Hai un equilibrio ideale!", "DrawIdealPie", 11},
    /* 2*/ {"D0", "Si", "Si", "Si", "Si", "Hai un equilibrio praticamente ideale!", "DrawIdealPie", 11},
    /* 3*/ {"D0", "Si", "Ni", "", "Si", "Hai un equilibrio ottimale (potresti ancora migliorarti)", "C26 M25 DrawBodyWedge72 mind24>1.9 DrawSoul24", 11},
    /* 4*/ {"D0", "Si", "Si", "Si", "", "Hai un equilibrio ottimale (esercita la mente)", "DrawMind24 DrawSoul25", 11},
    /* 5*/ {"D0", "Ni", "Si", "Si", "Si", "Hai un equilibrio ottimale (attenzione allo stress)", "DrawMind24 DrawSoul25", 11},
    /* 6*/ {"D0", "Ni", "Ni", "Si", "Si", "Hai un notevole equilibrio (attenzione allo stress)", "DrawMind24 DrawSoul24", 11},
    /* 7*/ {"D0", "Si", "Ni", "Si", "Si", "Hai un equilibrio ottimale (potresti migliorare l'anima)", "DrawSoul24 A23 DrawMind25", 11},
    /* 8*/ {"D0", "Ni", "Si", "Si", "", "Hai un equilibrio notevole (attenzione allo stress)", "DrawMind23 DrawSoul25", 11},
    /* 9*/ {"D0", "Si", "Si", "-", "-", "Ottimo equilibrio, ma potresti migliorare", "C26 DrawBodyWedge72 DrawMind24 DrawSoul25", 10},
    /*10*/ {"D0", "Si", "Ni", "-", "-", "Ottimo equilibrio, ma potresti migliorare", "C26 DrawBodyWedge72 DrawMind24 DrawSoul24", 11},
    /*11*/ {"D0", "Si", "G<8", "-", "-", "Potresti migliorare l'anima", "C26 DrawBodyWedge72 DrawMind24 DrawSoul14", 10},
    /*12*/ {"D0", "Ni", "Si", "-", "-", "Notevole, potresti diminuire lo stress", "C27 DrawBodyWedge72 DrawMind23 DrawSoul25", 10},
    /*13*/ {"D0", "Ni", "Ni", "-", "-", "Ottimo, potresti diminuire lo stress", "C27 DrawBodyWedge72 DrawMind23 DrawSoul24", 10},
    /*14*/ {"D0", "Ni", "G<8", "-", "-", "Potresti migliorare l'anima", "C27 DrawBodyWedge72 DrawMind23 DrawSoul14", 10},
    /*15*/ {"D0", "No", "Si", "-", "-", "Potresti migliorare la mente", "C26 DrawBodyWedge13 DrawMind14 DrawSoul25", 10},
    /*16*/ {"D0", "No", "Ni", "-", "-", "Potresti migliorare la mente", "C26 DrawBodyWedge13 DrawMind14 DrawSoul24", 10},
    /*17*/ {"D0", "No", "G<8", "-", "-", "Potresti migliorare la mente e l'anima", "C26 DrawBodyWedge13 DrawMind14 DrawSoul14", 10},
    /*18*/ {"Ok", "Si", "Si", "Si", "quick", "Hai un equilibrio eccellente!", "C26 DrawBodyWedge72 DrawMind24 DrawSoul25", 11},
    /*19*/ {"Ok", "Si", "Si", "Si", "Si", "Hai un equilibrio ottimale!", "C26 DrawBodyWedge72 DrawMind24 DrawSoul25", 11},
    /*20*/ {"Ok", "Si", "Ni", "Si", "Si", "Hai un equilibrio notevole (potresti ancora migliorarti)", "C26 A24 DrawBodyWedge72 DrawMind24 DrawSoul24", 11},
    /*21*/ {"Ok", "Si", "Si", "Si", "", "Hai un equilibrio notevole (esercita la mente)", "C27 DrawBodyWedge72 DrawMind23 DrawSoul25", 11},
    /*22*/ {"Ok", "Si", "Ni", "", "Si", "Hai un equilibrio notevole (potresti ancora migliorarti)", "C27 M25 DrawBodyWedge72 mind14>1.9 DrawSoul24", 11},
    /*23*/ {"Ok", "Ni", "Ni", "Si", "Si", "Hai un equilibrio notevole (attenzione allo stress)", "C27 DrawBodyWedge72 DrawMind23 DrawSoul24", 11},
    /*24*/ {"Ok", "Ni", "Si", "Si", "", "Hai un equilibrio notevole (potresti migliorare la mente)", "C27 DrawBodyWedge72 DrawMind23 DrawSoul25", 11},
    /*25*/ {"Ok", "Si", "Si", "-", "-", "Notevole, ma potresti migliorare", "C27 DrawBodyWedge72 DrawMind23 DrawSoul25", 10},
    /*26*/ {"Ok", "Si", "Ni", "-", "-", "Buono, ma potresti migliorare", "C27 DrawBodyWedge72 DrawMind23 DrawSoul24", 10},
    /*27*/ {"Ok", "Si", "G<8", "-", "-", "Potresti migliorare l'anima", "C27 M24 DrawBodyWedge72 mind14>1.9 DrawSoul14", 10},
    /*28*/ {"Ok", "Ni", "Si", "-", "-", "Ottimo, potresti diminuire lo stress", "C27 DrawBodyWedge72 DrawMind23 DrawSoul25", 10},
    /*29*/ {"Ok", "Ni", "Ni", "-", "-", "Molto buono, potresti diminuire lo stress", "C27 DrawBodyWedge72 DrawMind23 DrawSoul24", 10},
    /*30*/ {"Ok", "Ni", "G<8", "-", "-", "Potresti migliorare l'anima", "C27 DrawBodyWedge72 DrawMind23 DrawSoul14", 10},
    /*31*/ {"Ok", "No", "Si", "-", "-", "Potresti migliorare la mente", "C26 M14 DrawBodyWedge13 DrawMind14Wide DrawSoul25", 10},
    /*32*/ {"Ok", "No", "Ni", "-", "-", "Potresti migliorare la mente", "C26 M14 DrawBodyWedge13 mind24>3.4 DrawSoul24", 10},
    /*33*/ {"Ok", "No", "G<8", "-", "-", "Potresti migliorare la mente e l'anima", "C26 DrawBodyWedge13 DrawMind14 DrawSoul14", 10},
    /*34*/ {"Si", "Si", "Si", "Si", "quick", "Hai un notevole equilibrio (lodevole l'impegno)", "C27 M24 DrawBodyWedge72 DrawSoul24 mind14>1.85", 11},
    /*35*/ {"Si", "Si", "Si", "Si", "Si", "Hai un buon equilibrio (lodevole l'impegno)", "C27 M24 DrawBodyWedge72 DrawSoul24 mind14>1.85", 11},
    /*36*/ {"Si", "Si", "Si", "", "Si", "Hai un buon equilibrio (potresti esercitare il corpo)", "C28 M24 DrawBodyWedge72 DrawSoul24 mind12>1.85", 11},
    /*37*/ {"Si", "Si", "Ni", "", "Si", "Hai un buon equilibrio (potresti ancora migliorarti)", "C27 M25 A23 DrawBodyWedge72 DrawSoul25 mind12>1.76", 11},
    /*38*/ {"Si", "Ni", "G<8", "Si", "", "Dovresti esercitare l'anima (buono l'impegno)", "C27 DrawBodyWedge72 DrawMind23 DrawSoul14", 11},
    /*39*/ {"Si", "Ni", "G<8", "", "Si", "Hai un buon equilibrio (potresti migliorare il corpo e l'anima)", "C30* M25 DrawBodyWedge72 DrawSoul25 A15 mind6>1.5", 11},
    /*40*/ {"Si", "No", "Si", "Si", "", "Dovresti esercitare la mente (buono l'impegno)", "C27 M15v DrawBodyWedge13 DrawSoul25 mind600>3.2", 11},
    /*41*/ {"Si", "Si", "Si", "-", "-", "Buono, ma potresti migliorarti", "C27 M23 DrawBodyWedge72 DrawSoul25 DrawMind23", 10},
    /*42*/ {"Si", "Si", "Ni", "-", "-", "Buono, potresti migliorare il corpo", "C28 M24 DrawBodyWedge72 DrawSoul25 A23 mind12>1.8", 10},
    /*43*/ {"Si", "Si", "G<8", "-", "-", "Dovresti esercitare l'anima", "C28 M24 DrawBodyWedge72 DrawSoul14 mind12>1.8", 10},
    /*44*/ {"Si", "Ni", "G>7", "-", "-", "Buono, ma potresti migliorarti", "C28 M23 DrawBodyWedge72 DrawSoul24 mind12>1.9", 10},
    /*45*/ {"Si", "Ni", "G<8", "-", "-", "Potresti migliorare l'anima", "C27 DrawBodyWedge72 DrawMind23 DrawSoul14", 10},
    /*46*/ {"Si", "No", "G<8", "-", "-", "Potresti migliorare la mente e l'anima", "C28 M14 DrawBodyWedge13 mind12>2.8 DrawSoul14", 10},
    /*47*/ {"Si", "No", "G>7", "-", "-", "Potresti esercitare la mente", "C28 M14 DrawBodyWedge13 mind16>3 DrawSoul24", 10},
    /*48*/ {"No", "S<=70", "G>7", "Si", "-", "L'impegno è lodevole, ma dovresti curare maggiormente il corpo", "C35 M20v DrawBodyWedge72 DrawSoul25 A20 mind4.2>1.65", 11},
    /*49*/ {"No", "Si", "G<8", "-", "-", "Dovresti esercitare il corpo e l'anima", "C37 M25v DrawBodyWedge72 DrawMind14Wide DrawSoul14", 10},
    /*50*/ {"No", "Si", "G>7", "-", "-", "Dovresti esercitare il corpo e l'anima", "C37 M24v DrawBodyWedge72 DrawMind14Wide DrawSoul24", 10},
    /*51*/ {"No", "Ni", "G>7", "-", "-", "Dovresti esercitare il corpo", "C37 M19v DrawBodyWedge72 DrawSoul25 A19 mind3.5>1.55", 10},
    /*52*/ {"No", "Ni", "G<8", "-", "-", "Dovresti esercitare il corpo e l'anima", "C41 M20v DrawBodyWedge72 mind2.5>1.3 DrawSoul14", 10},
    /*53*/ {"No", "No", "G<8", "-", "-", "Dovresti migliorare il tuo equilibrio", "C45 M15v DrawBodyWedge72 DrawSoul25 A15 mind2.5>1.45", 10},
    /*54*/ {"No", "No", "G>7", "-", "-", "Dovresti esercitare il corpo e la mente", "C40 M15v DrawBodyWedge72 DrawSoul25 A20 mind2.5>1.6", 10},
    /*55*/ {"Ni", "Si", "G<8", "-", "-", "Dovresti allenare il corpo e l'anima", "C33 M23v DrawBodyWedge72 mind6>1.7 DrawSoul14", 10},
    // Row 56 has no verdict of its own: its case shows row 57's.
    /*56*/ {"Ni", "Si", "G>7", "-", "-", "Potresti migliorare il corpo", "C35 M20 DrawBodyWedge72 DrawSoul24 A20 mind6>1.7", 10},
    /*57*/ {"Ni", "Ni", "G>7", "-", "-", "Potresti migliorare il corpo", "C35 M20 DrawBodyWedge72 DrawSoul24 A20 mind6>1.7", 10},
    /*58*/ {"Ni", "Ni", "G<8", "-", "-", "Dovresti cercare di migliorarti", "C35 M20 DrawBodyWedge72 mind6>1 DrawSoul14", 10},
    /*59*/ {"Ni", "No", "G>7", "-", "-", "Dovresti allenare il fisico e la mente", "C36* M14v DrawBodyWedge72 DrawSoul24 mind4>1.9", 10},
    /*60*/ {"Ni", "No", "G<8", "-", "-", "Dovresti migliorare il tuo equilibrio", "C36* M14v DrawBodyWedge72 DrawSoul14 mind4>1.9", 10},
    /*61*/ {"Nn", "Si", "G>7", "-", "-", "Potresti migliorare il fisico", "C28 M22 DrawBodyWedge72 DrawSoul25 A20 mind8>1.8", 10},
    /*62*/ {"Nn", "Si", "G<8", "-", "-", "Potresti migliorare il fisico e l'anima", "C28 M23 DrawBodyWedge72 DrawSoul14 mind8>1.7", 10},
    /*63*/ {"Nn", "No", "G>7", "-", "-", "Potresti migliorare il fisico e la mente", "C28 M14 DrawBodyWedge72 DrawSoul24 mind8>2.5", 10},
    /*64*/ {"Nn", "No", "G<8", "-", "-", "Potresti migliorare il tuo equilibrio", "C27 M14 DrawBodyWedge72 DrawSoul14 mind8>2.5", 10},
    /*65*/ {"Nn", "Ni", "G>7", "-", "-", "Potresti migliorare il fisico", "C29 M23 DrawBodyWedge72 DrawSoul24 A23 mind8>1.8", 10},
    /*66*/ {"Nn", "Ni", "G<8", "-", "-", "Potresti migliorare il fisico e l'anima", "C28 M22 DrawBodyWedge72 DrawSoul14 mind8>1.8", 10},
};
// clang-format on

bool holds(const Row& r, const Classes& c, const QString& sessions)
{
    // The columns are tested in turn and the first mismatch rejects the row. "D0" looks at the
    // difference itself, because an empty weight class would also cover a difference such as 1.5.
    const QString w = QString::fromLatin1(r.weight);
    if (w == QLatin1String("D0") ? c.d != 0 : c.weight != w)
        return false;
    // "S<=70" cuts through the class "Ni": row 48 accepts a stress of 70, while 71 goes on to the
    // rows below it.
    const QString s = QString::fromLatin1(r.stress);
    if (s == QLatin1String("S<=70") ? !(c.s <= 70) : c.stress != s)
        return false;
    // "G<8" and "G>7" use the number, so a growth of 3, which has no class, still passes "G<8".
    const QString g = QString::fromLatin1(r.growth);
    if (g == QLatin1String("G<8") ? !(c.g < 8) : g == QLatin1String("G>7") ? !(c.g > 7) : c.growth != g)
        return false;
    // "-" skips the test, whereas an empty cell demands that the flag itself be empty.
    const QString k = QString::fromLatin1(r.workouts);
    if (k != QLatin1String("-") && sessions != k)
        return false;
    // Memory is the last column, so its test decides the result. "quick" needs the number, since
    // 15 and 25 share the class "Si".
    const QString m = QString::fromLatin1(r.memory);
    if (m == QLatin1String("quick"))
        return c.m > 9 && c.m < 21;
    return m == QLatin1String("-") || c.balanceInput == m;
}

// The chart being built, with the drawing operations of the pie.
struct Builder {
    // Not owned: the chart has to outlive the builder. evaluate() keeps both as locals, the chart
    // declared first.
    Chart& chart;
    void caption(Caption l, const QString& t) { chart.captions.push_back({l, t}); }
    void slice(quint32 colour, double a, double b) { chart.slices.push_back({colour, angle(a), angle(b)}); }
    void soul(int n, double from)
    {
        // The soul sectors end at -pi and grow by starting earlier. A share of 14 starts at
        // -pi/1.4, about 129 degrees, which leaves 51 degrees or roughly 14% of the circle.
        caption(Caption::Soul, QStringLiteral("Anima %1%").arg(n));
        caption(Caption::SoulShare, QStringLiteral("%1 %").arg(n));
        slice(SoulColour, from, 1);
    }
    void mind(int n, double a, double b)
    {
        // The share and the two divisors are independent arguments, so a change to one does not
        // move the other. A share of 24 comes with the divisors 24 and 2, which span 7.5 to 90
        // degrees, about 23% of the circle.
        caption(Caption::Mind, QStringLiteral("Mente %1%").arg(n));
        caption(Caption::MindShare, QStringLiteral("%1 %").arg(n));
        slice(MindColour, a, b);
    }
    void idealPie()
    {
        soul(25, 2);
        mind(25, 600, 2);
        // soul() and mind() have just written their own shares, so the dashes must follow them to
        // win. The body keeps the caption that evaluate() set at the start.
        caption(Caption::BodyShare, QStringLiteral(" -"));
        caption(Caption::MindShare, QStringLiteral(" -"));
        caption(Caption::SoulShare, QStringLiteral(" -"));
        caption(Caption::Rest, QStringLiteral("Riposo 25%"));
        caption(Caption::RestShare, QStringLiteral(" -"));
        slice(RestColour, 1, 600);
    }
    void operation(const QString& name)
    {
        // Names are matched whole, so "DrawMind14" does not catch "DrawMind14Wide". An unknown
        // name, such as a slip in the table, raises an exception instead of leaving a sector out
        // unnoticed.
        if (name == QLatin1String("DrawIdealPie"))
            idealPie();
        else if (name == QLatin1String("DrawSoul25"))
            soul(25, 2);
        else if (name == QLatin1String("DrawSoul24"))
            soul(24, 1.9);
        else if (name == QLatin1String("DrawSoul14"))
            soul(14, 1.4);
        else if (name == QLatin1String("DrawBodyWedge72"))
            slice(BodyColour, 600, 2.5);
        else if (name == QLatin1String("DrawBodyWedge13"))
            slice(BodyColour, 600, 14);
        else if (name == QLatin1String("DrawMind24"))
            mind(24, 24, 2);
        else if (name == QLatin1String("DrawMind25"))
            mind(25, 600, 2);
        else if (name == QLatin1String("DrawMind23"))
            mind(23, 14, 2);
        else if (name == QLatin1String("DrawMind14Wide"))
            mind(14, 4, 600);
        else if (name == QLatin1String("DrawMind14"))
            mind(14, 24, 3.2);
        else
            throw Failure(("no chart operation " + name).toStdString());
    }
    // Runs one token of a row's steps. The way it begins tells its kind, and case counts, which
    // keeps "mind" and "M" apart. A token that begins in no known way throws.
    void step(const QString& token)
    {
        if (token.startsWith(QLatin1String("mind"))) {
            // "mind24>1.9" gives the divisors 24 and 1.9. Both must be there: a missing one would
            // read as 0, and angle() would divide by it. No caption is set here, so the rows that
            // use this form carry an "M" step as well.
            const QStringList ab = token.mid(4).split(QLatin1Char('>'));
            slice(MindColour, ab.value(0).toDouble(), ab.value(1).toDouble());
        } else if (token.startsWith(QLatin1String("Draw"))) {
            operation(token);
        } else if (token.startsWith(QLatin1Char('C'))) {
            const bool digitsAlone = token.endsWith(QLatin1Char('*'));
            // Cuts off the letter and the mark, if there is one: "C30*" has 4 characters and
            // yields 2, "30"; "C26" has 3 and also yields 2, "26".
            const QString n = token.mid(1, token.size() - (digitsAlone ? 2 : 1));
            caption(Caption::Body, QStringLiteral("Corpo ") + n + QLatin1Char('%'));
            caption(Caption::BodyShare, digitsAlone ? n : n + QStringLiteral(" %"));
        } else if (token.startsWith(QLatin1Char('M'))) {
            const bool below = token.endsWith(QLatin1Char('v'));
            const QString n = token.mid(1, token.size() - (below ? 2 : 1));
            // A marked step moves the mind caption to the label below the chart. Both flags change
            // together, so that the text is shown in one place.
            if (below) {
                chart.mindHidden = true;
                chart.belowShown = true;
                caption(Caption::Below, QStringLiteral("Mente ") + n + QLatin1Char('%'));
            } else {
                caption(Caption::Mind, QStringLiteral("Mente ") + n + QLatin1Char('%'));
            }
            caption(Caption::MindShare, n + QStringLiteral(" %"));
        } else if (token.startsWith(QLatin1Char('A'))) {
            // After a drawing operation this step overrides the captions and leaves the slice
            // alone: row 7 draws the sector of DrawSoul24, and A23 then makes the text say 23%.
            const QString n = token.mid(1);
            caption(Caption::Soul, QStringLiteral("Anima ") + n + QLatin1Char('%'));
            caption(Caption::SoulShare, n + QStringLiteral(" %"));
        } else {
            throw Failure(("no chart step " + token).toStdString());
        }
    }
};

// Picks at most one remark from the workouts flag and the memory result, with stress or growth
// deciding in two cases. Although the texts are appended to out, the conditions exclude one
// another. A flag that is neither empty nor "Si" gets no remark.
QString suffix(const Classes& c, const QString& sf)
{
    const bool sfEmpty = sf.isEmpty(), sfSi = sf == QLatin1String("Si");
    const bool biEmpty = c.balanceInput.isEmpty(), biSi = c.balanceInput == QLatin1String("Si");
    QString out;
    // Has to precede the next test, which holds for the same empty flags and would give the remark
    // about effort instead of the one about stress.
    if (sfEmpty && biEmpty && c.stress == QLatin1String("No"))
        return QStringLiteral(" (attenzione allo stress)");
    if (sfEmpty && biEmpty)
        out += QStringLiteral(" (con maggiore impegno)");
    if (sfSi && biSi && c.growth == QLatin1String("Si"))
        return out + QStringLiteral(" (lodevole l'impegno)");
    if (sfSi && biSi)
        out += QStringLiteral(" (ottimo l'impegno)");
    if (sfSi && biEmpty)
        out += QStringLiteral(" (buono l'impegno)");
    // A memory in this range has the class "Si", so this remark cannot join the one for two empty
    // flags. With no workouts, 15 earns the praise of memory and 25 the general one below.
    if (sfEmpty && c.m > 9 && c.m < 21)
        out += QStringLiteral(" (ottima la memoria)");
    else if (sfEmpty && biSi)
        out += QStringLiteral(" (buono l'impegno)");
    return out;
}

// Adds the rest captions and slice of the first line that holds. One does for whatever classify()
// returns, since the last lines of each stress class ask for nothing but the stress.
void restSector(Builder& b, const Classes& c)
{
    struct Line {
        bool holds;
        int share;
        double start, end;
    };
    const bool sNo = c.stress == QLatin1String("No"), sNi = c.stress == QLatin1String("Ni");
    // Narrow cases stand above the general ones that include them: stress "Ni" gives 22 with
    // weight "Nn" but 23 with weight "Ok". A start divisor below 1 puts the start beyond -pi,
    // where the soul sectors end; 0.9 gives about -3.49.
    const Line lines[] = {
        {sNo && c.weight == QLatin1String("No") && c.growth == QLatin1String("No"), 16, 0.82, 900},
        {sNo, 18, 0.86, 900},
        {sNi && c.weight == QLatin1String("No"), 20, 0.9, 900},
        {sNi && c.weight == QLatin1String("Nn"), 22, 0.94, 900},
        {sNi, 23, 0.96, 900},
        {c.weight == QLatin1String("Nn"), 23, 0.96, 900},
        {c.stress == QLatin1String("Si"), 25, 1, 600},
    };
    for (const Line& l : lines)
        if (l.holds) {
            b.caption(Caption::Rest, QStringLiteral("Riposo %1%").arg(l.share));
            b.caption(Caption::RestShare, QStringLiteral("%1 %").arg(l.share));
            b.slice(RestColour, l.start, l.end);
            return;
        }
}

} // namespace

// Taken from the table itself, so the search in evaluate() and the range check in verdictOf()
// follow when rows are added.
int verdictRows() { return int(std::size(Rows)); }

QString verdictOf(int row)
{
    // Rows count from 1, so 0 and 67 both give an empty text.
    if (row < 1 || row > verdictRows())
        return {};
    // Verdicts can hold accented letters, as row 48 does, and are decoded as UTF-8. The condition
    // and step columns are plain ASCII, for which Latin-1 is enough.
    return QString::fromUtf8(Rows[row - 1].verdict);
}

// Leaves in one of three places: the sample pie for missing data, the first matching row, or the
// fallback when no row holds. Each sets the outcome and the verdict line, and row stays 0 unless a
// row was taken.
Chart evaluate(const Inputs& in)
{
    Chart chart;
    chart.classes = classify(in);
    const Classes& c = chart.classes;
    Builder b{chart};
    // Every run starts from the body's basic quarter; its share goes with it.
    b.caption(Caption::Body, QStringLiteral("Corpo 25%"));
    // Rows without a "C" step, such as row 4, leave this caption and the one before it in force.
    b.caption(Caption::BodyShare, QStringLiteral("25 %"));

    // The weight counts as missing when its caption is exactly "0", while stress and growth are
    // tested as the numbers read from theirs.
    const bool noWeight = in.weight == QLatin1String("0");
    // A missing memory alone does not stop the evaluation; here it just helps to tell Missing from
    // Incomplete.
    if ((noWeight && c.s == 0 && c.g == 0 && c.m == 0) || noWeight || c.s == 0 || c.g == 0) {
        chart.belowShown = true;
        b.caption(Caption::Below, QStringLiteral("Esempio"));
        if (noWeight && c.s == 0 && c.g == 0 && c.m == 0) {
            chart.outcome = Chart::Outcome::Missing;
            chart.verdict = QStringLiteral("Rappresentazione ideale (mancano i dati)");
        } else {
            chart.outcome = Chart::Outcome::Incomplete;
            // The names of the empty sections are added one by one: weight "70", stress 0 and
            // growth 8 end the line with "(completa le sezioni: Mente)".
            chart.verdict = QStringLiteral("Rappresentazione ideale (completa le sezioni:");
            if (noWeight)
                chart.verdict += QStringLiteral(" Corpo");
            if (c.s == 0)
                chart.verdict += QStringLiteral(" Mente");
            if (c.g == 0)
                chart.verdict += QStringLiteral(" Anima");
            chart.verdict += QLatin1Char(')');
        }
        // The sample pie brings its own rest sector, so the return below skips restSector() as
        // well as the table.
        b.idealPie();
        return chart;
    }

    for (int i = 0; i < verdictRows(); ++i) {
        const Row& r = Rows[i];
        if (!holds(r, c, in.sessions))
            continue;
        chart.outcome = Chart::Outcome::Verdict;
        chart.row = i + 1;
        chart.verdict = QString::fromUtf8(r.verdict);
        // The steps run in the order written, because later captions win and later slices are
        // drawn over earlier ones.
        for (const QString& t : QString::fromLatin1(r.steps).split(QLatin1Char(' '), Qt::SkipEmptyParts))
            b.step(t);
        // Weight 70 against 69, stress 40, growth 10 and memory 15 without workouts take row 25,
        // whose verdict then gains " (ottima la memoria)". With workouts "Si" the same values take
        // row 18, which has its remark built in and gets no suffix.
        if (r.then == 10)
            chart.verdict += suffix(c, in.sessions);
        // Comes after the steps so that its captions replace the rest dash of DrawIdealPie: rows 1
        // and 2 end with a rest share of "25 %".
        restSector(b, c);
        return chart;
    }
    // No row holds: the sample line stays, with no share of an earlier card.
    chart.outcome = Chart::Outcome::NoVerdict;
    // Reached, for example, by a weight difference of 1.5, or by a difference of 1 with a growth
    // of 12.
    chart.verdict = QStringLiteral("Rappresentazione di esempio");
    // The body's dash overrides the "25 %" set at the start of the run. The rest share is not in
    // this list because restSector() sets it next.
    for (Caption l : {Caption::BodyShare, Caption::MindShare, Caption::SoulShare})
        b.caption(l, QStringLiteral(" -"));
    restSector(b, c);
    return chart;
}

} // namespace vt::sections::balance
