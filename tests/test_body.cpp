// The body window: its start view and window fit, the data table with its
// checks, calculation, card writes and refill, the advice and specialist
// boxes, the food questions, the information panels, the help pages and
// menus, and the newspaper link by the exact title of its messages.
#include "ink.h"
#include "kit.h"
#include "sight.h"
#include "app/openers.h"
#include "sections/body_content.h"
#include "sections/diet_sheets.h"
#include "sections/form4.h"
#include "platform/values.h"
#include <QFontMetricsF>
#include <QScrollBar>
#include <QTest>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <set>

using namespace vt;
using namespace vt::test;

namespace {

// Compared whole with the first of the five lines of the specialist box, so a change of a single
// character in that message fails the test that reads it.
const QString Specialist =
    "Ti consiglio di consultare uno specialista; perché c'è troppo squilibrio fra altezza e peso.";

// The three option fields hold control names such as "Option2"; an empty one tells fill() to leave
// that group as it stands, which lets a later entry keep the options a refill has chosen. Weight
// and height are text, not numbers, so that "052" or an empty box can be entered as such.
struct Entry {
    const char *age, *sex, *build; // the options chosen
    QString weight, height;
    bool vegetarian;
};

class BodyTest : public VitaloraTest {
protected:
    // The base class sets up first, because S(), the scripted dialogs and act() are used right
    // after it. The tests then find the section freshly opened on its start view, with no click
    // made yet.
    void SetUp() override
    {
        VitaloraTest::SetUp();
        S().LineBreak = CRLF; // the start window sets it before any section opens
        act([] { app::OpenBody(); });
    }
    // The user leaves the section and comes back; the boxes shown so far are forgotten.
    void reopen()
    {
        // Forgetting the boxes here is what lets a test that loops over cases expect exactly one
        // box per case. What the shared state S() holds is not reset by these lines, so a test
        // that needs a flag at a given value sets it itself, before or after this call as the case
        // asks.
        dialogs_->shown.clear();
        act([] { form<sections::Form4>().CloseSection(); });
        act([] { app::OpenBody(); });
    }
    // The text of the message frame, Frame9. Answers, advice, information and help pages all write
    // into this one label, so a test reads it right after the step that should have filled it.
    QString page() { return caption("Form4.Label21"); }
    // The caption of the same frame. It is more than a heading: the newspaper link and the button
    // Command3 choose what to open by it, so its trailing blanks matter and are compared too.
    QString title() { return caption("Form4.Label20"); }
    bool chosen(const QString& option) { return as<OptionButton>("Form4." + option)->value(); }
    // Puts the text in directly, without key strokes, so the digit filter that typeInto() meets
    // does not act on it. That is how a test brings in what a paste could, such as "1,70" or
    // "70.5".
    void setText(const char* box, const QString& t)
    {
        act([&] { as<TextBox>(QString("Form4.") + box)->setText(t); });
    }
    // The table shown and filled as the entry says; OK not yet pressed.
    void fill(const Entry& e)
    {
        // Clicked only while the table is hidden: renewing a table that is already shown empties
        // it, and an entry with empty option names counts on the choices still being there.
        if (!visible("Form4.Frame1"))
            click("Form4.Image5");
        // An empty name points at its closing zero, so the test of the first character skips it
        // and the group keeps its present choice.
        for (const char* o : {e.age, e.sex, e.build})
            if (*o)
                click(QString("Form4.") + o);
        // Opening the table may have refilled both boxes from the last calculation. They are
        // emptied first so that the typed digits stand alone and do not join the old ones.
        setText("Text1", "");
        setText("Text2", "");
        typeInto("Form4.Text1", e.weight);
        typeInto("Form4.Text2", e.height);
        // Set to a value and not clicked, since a click would only turn over whatever state the
        // box had before.
        act([&] { as<CheckBox>("Form4.Check1")->setValue(e.vegetarian ? 1 : 0); });
    }
    // Fills and presses OK, past the specialist check.
    void compute(const Entry& e)
    {
        // The flag is set after the table is filled and before OK is pressed. With it set the
        // specialist box does not open, so a caller needs no scripted reply even for a weight far
        // from the ideal one.
        fill(e);
        S().AdviceShown = true;
        click("Form4.Command2");
    }
    // Finds the sheet's number from what the window shows: it builds the text of sheets 1 to 70 in
    // turn, joined as the label joins them, and returns the first that equals the caption of
    // Label8. 0 means that none does, which no expected number in the cases equals.
    int sheetShown()
    {
        for (int n = 1; n <= 70; ++n)
            if (content::dietSheetPieces(content::dietSheets(), n).join(CRLF) == caption("Form4.Label8"))
                return n;
        return 0;
    }
};

// An entry that passes the seven checks and brings no advice: 70 kg at 170 cm gives 70 / 2.89 =
// 24.2, shown as 24, with an ideal weight of 66. Tests use it when they need some result and do
// not care which.
const Entry Typical{"Option2", "Option4", "Option7", "70", "170", true};

// A line of a label's text as the label draws it: the characters drawn on one
// row, read left to right, with a blank for every blank's width between two
// of them and between the text's left edge and the first.
struct DrawnLine {
    QString read;
    int first = 0, last = 0; // the first and last character drawn on it, of drawnText()
    QRectF box;              // from the text's left edge to the end of its last character
};

// Works from the place of each character and not from the text, so it reports what a reader sees:
// a gap the layout leaves inside a line comes back as blanks that the text does not have. The
// lines come out from top to bottom because the map is ordered by the rows' tops.
std::vector<DrawnLine> drawnLines(const Label& text)
{
    const QString t = text.drawnText();
    // The unit for turning a gap in pixels back into a number of blanks; it must come from the
    // font the label draws with, or the counts would be off.
    const double blank = QFontMetricsF(text.font().toQFont()).horizontalAdvance(QLatin1Char(' '));
    const double left = text.textArea().left();
    // The key is the exact top of a character's rectangle, so characters belong to one line only
    // if the label reports the very same top for them.
    std::map<double, std::vector<std::pair<QRectF, int>>> rows; // by top
    // Blanks and line breaks are left out because the gaps between the other characters stand for
    // them; a character without a place in the label is skipped as well.
    for (int i = 0; i < t.size(); ++i)
        if (t[i] != ' ' && t[i] != '\n')
            if (const std::optional<QRectF> at = text.rangeOf(i, 1))
                rows[at->top()].emplace_back(*at, i);
    std::vector<DrawnLine> lines;
    for (auto& [top, chars] : rows) {
        // The characters were gathered in text order; sorting by the left edge gives reading order
        // on the row, which the gap measure below depends on.
        std::sort(chars.begin(), chars.end(), [](const auto& a, const auto& b) { return a.first.left() < b.first.left(); });
        DrawnLine line{{}, chars.front().second, chars.back().second, {}};
        // Starting at the text's edge and not at the first character makes an indent count as
        // blanks of the line.
        double x = left;
        for (const auto& [at, i] : chars) {
            // The gap since the last character, in blanks, rounded to the nearest whole. With a
            // blank 4 pixels wide a gap of 8.3 gives 2 blanks, and a gap of 0.4 between two
            // letters gives none.
            line.read += QString(int(std::lround((at.left() - x) / blank)), ' ') + t[i];
            x = at.right();
        }
        // The height is that of the leftmost character, and the right edge that of the last one,
        // so blanks at the end of a line do not widen the box.
        line.box = QRectF(left, top, x - left, chars.front().first.height());
        lines.push_back(line);
    }
    return lines;
}

// Whether a control over the label stands level with a row of its text (in
// pixels of the label): they share a pixel row, more than half of it (a
// row's edges fall at fractions of a pixel).
bool meets(const QRectF& control, const QRectF& row)
{
    return std::min(control.bottom(), row.top() + row.height()) - std::max(control.top(), row.top()) > 0.5;
}

} // namespace

// Nothing is clicked here: this is the state right after SetUp(). The first question's text is
// already in Label2 although the label is still hidden, so the load has to fill it and not the
// click that shows it.
TEST_F(BodyTest, OpensOnItsStartViewWithTheFirstQuestionsTextAndTheMaxims)
{
    EXPECT_EQ(caption("Form4"), "Corpo");
    for (const char* shown :
         {"Picture2", "Image11", "Image10", "Image17", "Image14", "Image1", "Image50", "Label6", "Label7"})
        EXPECT_TRUE(visible(QString("Form4.") + shown)) << shown;
    for (const char* hidden : {"Frame1", "Frame9", "Label1", "Label2", "Label5", "Label8", "Label3", "Label4", "Label9",
                               "Picture3", "Picture4", "Image2", "Image16"})
        EXPECT_FALSE(visible(QString("Form4.") + hidden)) << hidden;
    const QStringList question = caption("Form4.Label2").split(CRLF);
    // An assertion and not an expectation, because the lines after it index the list and would
    // read past its end if it were shorter.
    ASSERT_EQ(question.size(), 5);
    EXPECT_EQ(question.first(), "Una sana e corretta alimentazione è indispensabile per mantenere il corpo");
    // The lines are broken by hand, with words split at a hyphen, so their ends are part of the
    // text and a new wrapping would break them.
    EXPECT_TRUE(question[1].endsWith("rispet-") && question[2].endsWith("ad e-"));
    EXPECT_EQ(question.last(), "Sei convinto dell'importanza di un'alimentazione equilibrata?");
    const QStringList stendhal = caption("Form4.Label6").split(CRLF), croce = caption("Form4.Label7").split(CRLF);
    EXPECT_EQ(stendhal.size(), 28);
    // Our words on the authors' thought, without their quotation marks.
    EXPECT_EQ(stendhal.first(), "Questa  felicità");
    EXPECT_EQ(stendhal.last(), "(Stendhal)");
    EXPECT_EQ(croce.size(), 27);
    EXPECT_EQ(croce.first(), " Non anda-");
    // The last two of the 27 lines, numbers 25 and 26 from zero, each with the leading blank that
    // the loop below demands of the whole column.
    EXPECT_EQ(croce.mid(25), (QStringList{" (Benedetto", " Croce)"}));
    // The maxims stand in narrow columns: a line above 20 characters here, or above 15 in the
    // other one, is taken as too long for its column.
    for (const QString& l : stendhal)
        EXPECT_LE(l.size(), 20) << qPrintable(l);
    for (const QString& l : croce)
        EXPECT_TRUE(l.size() <= 15 && l.startsWith(' ')) << qPrintable(l);
    // The focus comes once, half a second after the load.
    advance(500);
    // The timer must have switched itself off after its first tick; one still running would take
    // the focus again while the user works.
    EXPECT_FALSE(timer("Form4.Timer3")->enabled());
}

// Two screens are tried: one too tall for the maximised window, where it takes a fixed size, and
// one where it stays maximised and the user restores it. The flag S().WindowedMode outlives the
// window, so it is put back between the two.
TEST_F(BodyTest, TheWindowFitsItselfAsEverySectionWindowDoes)
{
    setScreen(15360, 11520);
    // The fit is decided while the window opens, and SetUp() has opened it before this screen was
    // set, so it has to be opened again.
    reopen(); // maximised: taller than 9825 twips
    advance(20);
    EXPECT_EQ(S().WindowedMode, true);
    EXPECT_EQ(win("Form4").windowState(), 0);
    // The fixed size in twips, 12100 by 8800, which the window takes when it is not maximised.
    EXPECT_EQ(win("Form4").height(), 8800);
    EXPECT_EQ(win("Form4").width(), 12100);

    // On a screen where it fits maximised, restoring it offers the small-screen edition.
    S().WindowedMode = false;
    // 9825 is the limit itself, so a screen exactly that tall still counts as one where the
    // maximised window fits.
    setScreen(15360, 9825);
    reopen();
    userState("Form4", 0);
    // The reply is queued before the clock moves on, so that it is there when the box asks for it.
    answer(No);
    advance(20);
    EXPECT_EQ(lastBox().title, "Riduci");
    // After the offer is declined the window does not stay restored: within four seconds it is
    // maximised again, and the program goes on.
    advance(4000);
    EXPECT_EQ(win("Form4").windowState(), 2);
    EXPECT_FALSE(ended());
}

// The cases prove the order by leaving later checks failing too: the first entry is wholly empty,
// yet only the missing height is reported. Then come the missing weight, the range of the height,
// the range of the weight, the age, the sex and the build.
TEST_F(BodyTest, TheSevenChecksInTheirOrderWithTheirMessages)
{
    // zeroIn names the box that the failed check overwrites with "0"; it is empty for the three
    // checks on options, which change no box.
    struct Case {
        Entry entry;
        const char *text, *title, *zeroIn;
    } const cases[] = {
        {{"", "", "", "", "", true}, "Ti sei dimenticato di specificare la statura.", "Errore", "Text2"},
        {{"", "", "", "", "170", true}, "Ti sei dimenticato di specificare il peso.", "Errore", "Text1"},
        {{"", "", "", "70", "139", true},
         "La statura deve essere compresa fra i 140 e i 220 cm.",
         "Alimentazione",
         "Text2"},
        {{"", "", "", "70", "221", true},
         "La statura deve essere compresa fra i 140 e i 220 cm.",
         "Alimentazione",
         "Text2"},
        {{"", "", "", "29", "170", true},
         "Il peso deve essere compreso fra i 30 e i 120 kg.",
         "Alimentazione",
         "Text1"},
        {{"", "", "", "121", "170", true},
         "Il peso deve essere compreso fra i 30 e i 120 kg.",
         "Alimentazione",
         "Text1"},
        {{"", "", "", "30", "140", true}, "Ti sei dimenticato di specificare l'età.", "Errore", ""},
        {{"Option1", "", "", "120", "220", true}, "Ti sei dimenticato di specificare il sesso.", "Errore", ""},
        {{"Option1", "Option5", "", "70", "170", true},
         "Ti sei dimenticato di specificare il tipo di corporatura.",
         "Errore",
         ""},
    };
    // The range cases stand one step outside the limits: 139 and 221 cm, 29 and 121 kg. The limits
    // themselves must pass: 30 kg with 140 cm gets as far as the missing age, and 120 kg with 220
    // cm as far as the missing sex.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A new window for each case clears the options chosen in the case before. The card is
        // still empty, as no calculation has succeeded, so the table has nothing to refill from.
        reopen();
        fill(c.entry);
        answer(OK);
        click("Form4.Command2");
        // Exactly one box: the first failed check ends the calculation, and the later ones that
        // would fail as well stay silent.
        ASSERT_EQ(boxes().size(), 1u);
        EXPECT_EQ(lastBox().text, c.text);
        EXPECT_EQ(lastBox().title, c.title);
        EXPECT_EQ(lastBox().code, 48);
        if (*c.zeroIn)
            EXPECT_EQ(text(QString("Form4.") + c.zeroIn), "0");
        // Nothing else changed: the table stays, no result, no card write.
        EXPECT_TRUE(visible("Form4.Frame1"));
        EXPECT_FALSE(visible("Form4.Label8"));
        EXPECT_TRUE(S().Weight.isEmpty() && S().Sex.isEmpty());
    }
    // The "0" a check left gets the range message at the next OK.
    answer(OK);
    // The last case left Option1, Option5, 70 and 170 in the table. With "0" as the height the box
    // is no longer empty, so the check for a missing height passes and the range check answers,
    // before the build that is still missing.
    setText("Text2", "0");
    click("Form4.Command2");
    EXPECT_EQ(lastBox().text, "La statura deve essere compresa fra i 140 e i 220 cm.");
}

// The four texts cover a decimal comma, words, a decimal point and a number too large for an
// ordinary integer. None may pass as a number or stop the program: they count as out of range,
// which turns the box to "0" and shows no result.
TEST_F(BodyTest, PastedTextThatIsNoNumberGetsTheRangeMessage)
{
    const std::pair<const char*, const char*> pasted[] = {
        {"Text2", "1,70"}, {"Text2", "centosettanta"}, {"Text1", "70.5"}, {"Text1", "999999999999999999999999"}};
    for (auto [box, t] : pasted) {
        SCOPED_TRACE(t);
        reopen();
        fill(Typical);
        // Set after the table has been filled with a good entry, so this one box is the only thing
        // that can fail the checks.
        setText(box, t);
        answer(OK);
        click("Form4.Command2");
        EXPECT_EQ(lastBox().title, "Alimentazione");
        EXPECT_EQ(text(QString("Form4.") + box), "0");
        EXPECT_FALSE(visible("Form4.Label8"));
    }
}

// The filter works on single key strokes. Of the six typed here, the letter, the comma, the point
// and the minus are refused with a beep each, which makes four beeps and leaves "70".
TEST_F(BodyTest, TheNumberBoxesTakeDigitsAloneAndEnterActsAsOk)
{
    click("Form4.Image10");
    typeInto("Form4.Text1", "7a,.-0");
    EXPECT_EQ(text("Form4.Text1"), "70");
    EXPECT_EQ(sound_->beeps, 4);
    // Backspace is no digit but must get through the filter, or a typing mistake could not be
    // undone.
    key("Form4.Text1", Key::Back);
    EXPECT_EQ(text("Form4.Text1"), "7");
    typeInto("Form4.Text2", "17x0");
    EXPECT_EQ(text("Form4.Text2"), "170");
    answer(OK);
    // At this point the boxes hold 7 and 170. The height passes and the weight lies below 30, so
    // the weight's range message proves that Enter ran the same checks as the OK button.
    key("Form4.Text2", Key::Return);
    EXPECT_EQ(lastBox().text, "Il peso deve essere compreso fra i 30 e i 120 kg.");
}

// A bar with the focus has Timer5 running behind it, and that timer must not copy the bar's old
// position over what the user types or a check leaves. Each half of the test moves a bar, changes
// the box by other means, lets the timer run and looks whether the change has stayed.
TEST_F(BodyTest, AScrollBarWritesIntoItsBoxOnlyWhileTheUserMovesIt)
{
    click("Form4.Image10");
    // The bar needs the focus before it moves: that is how the window tells the user's move from a
    // position set by the program.
    act([&] { as<HScrollBar>("Form4.HScroll2")->giveFocus(); });
    act([&] { as<HScrollBar>("Form4.HScroll2")->setValue(175); });
    EXPECT_EQ(text("Form4.Text2"), "175");
    EXPECT_TRUE(timer("Form4.Timer5")->enabled());
    setText("Text2", "");
    typeInto("Form4.Text2", "180");
    // The bar still stands at 175 and still serves this box; after the timer has had its time the
    // typed 180 must be unchanged.
    advance(100);
    EXPECT_EQ(text("Form4.Text2"), "180") << "a typed value stays";
    // The "0" of a failed check stays too.
    act([&] { as<HScrollBar>("Form4.HScroll1")->giveFocus(); });
    act([&] { as<HScrollBar>("Form4.HScroll1")->setValue(41); });
    // 150 kg is above the limit and the height, 180, is good, so OK turns the weight to "0". The
    // bar is still at 41 and must not bring that number back.
    setText("Text1", "150");
    answer(OK);
    click("Form4.Command2");
    advance(100);
    EXPECT_EQ(text("Form4.Text1"), "0");
    // Only a new move writes again: the step from 41 to 42 reaches the box that the check had set
    // to "0".
    act([&] { as<HScrollBar>("Form4.HScroll1")->setValue(42); });
    EXPECT_EQ(text("Form4.Text1"), "42");
}

// Expected results for twelve entries that mix ages, sexes, builds and diets. The shown index
// drops its fraction and does not round: 48 kg at 156 cm gives 48 / 2.4336 = 19.7 and is shown as
// 19.
TEST_F(BodyTest, OkComputesIdealWeightIndexAdviceDietSheetAndMetabolism)
{
    struct Case {
        // index is the body mass index in Label3 and reference the mean value named in the caption
        // beside it; sheet is the number that sheetShown() must find.
        const char *age, *sex, *build, *weight, *height;
        bool vegetarian;
        int ideal, index, reference;
        const char* advice; // the message frame's title, "" = none
        int sheet;
        const char* metabolism;
    } const cases[] = {
        {"Option2", "Option4", "Option7", "70", "170", true, 66, 24, 22, "", 4,
         "Metabolismo basale: Cal 1750- (corretto, 1688)\r\n"
         "Metabolismo totale: (attività leggera)  Cal 2593\r\n"
         "(attività moderata) Cal 2978- (intensa) Cal 3363"},
        {"Option2", "Option5", "Option7", "60", "165", false, 56, 22, 20, "", 8,
         "Metabolismo basale: Cal 1378- (corretto, 1319)\r\n"
         "Metabolismo totale: (attività leggera)  Cal 2080\r\n"
         "(attività moderata) Cal 2187- (intensa) Cal 2609"},
        {"Option1", "Option4", "Option6", "45", "165", true, 51, 16, 18, "", 27,
         "Metabolismo basale: Cal 1398- (corretto, 1503)\r\n"
         "Metabolismo totale: (attività leggera)  Cal 1857\r\n"
         "(attività moderata) Cal 2245- (intensa) Cal 2905"},
        {"Option15", "Option5", "Option8", "80", "172", false, 66, 27, 22, "Consiglio dietetico", 5,
         "Metabolismo basale: Cal 1732- (corretto, 1561)\r\n"
         "Metabolismo totale: (attività leggera)  Cal 2398\r\n"
         "(attività moderata) Cal 2720- (intensa) Cal 3006"},
        {"Option3", "Option4", "Option8", "81", "176", true, 76, 26, 24, "", 4,
         "Metabolismo basale: Cal 1858- (corretto, 1800)\r\n"
         "Metabolismo totale: (attività leggera)  Cal 2826\r\n"
         "(attività moderata) Cal 3254- (intensa) Cal 3742"},
        {"Option3", "Option5", "Option6", "48", "156", false, 47, 19, 19, "", 45,
         "Metabolismo basale: Cal 1206- (corretto, 1197)\r\n"
         "Metabolismo totale: (attività leggera)  Cal 1574\r\n"
         "(attività moderata) Cal 1920- (intensa) Cal 2118"},
        {"Option15", "Option4", "Option8", "65", "185", true, 80, 18, 23, "Consiglio alimentare", 35,
         "Metabolismo basale: Cal 1828- (corretto, 2091)\r\n"
         "Metabolismo totale: (attività leggera)  Cal 3169\r\n"
         "(attività moderata) Cal 3489- (intensa) Cal 4449"},
        {"Option1", "Option5", "Option7", "40", "150", false, 43, 17, 19, "", 58,
         "Metabolismo basale: Cal 1234- (corretto, 1270)\r\n"
         "Metabolismo totale: (attività leggera)  Cal 1697\r\n"
         "(attività moderata) Cal 2033- (intensa) Cal 2627"},
        {"Option2", "Option4", "Option6", "87", "200", false, 82, 21, 20, "", 3,
         "Metabolismo basale: Cal 1970- (corretto, 1893)\r\n"
         "Metabolismo totale: (attività leggera)  Cal 2734\r\n"
         "(attività moderata) Cal 3345- (intensa) Cal 3777"},
        {"Option3", "Option5", "Option7", "70", "160", true, 54, 27, 21, "Consiglio dietetico", 1,
         "Metabolismo basale: Cal 1438- (corretto, 1298)\r\n"
         "Metabolismo totale: (attività leggera)  Cal 1935\r\n"
         "(attività moderata) Cal 2157- (intensa) Cal 2379"},
        {"Option2", "Option5", "Option8", "58", "170", true, 65, 20, 22, "Consiglio alimentare", 11,
         "Metabolismo basale: Cal 1388- (corretto, 1491)\r\n"
         "Metabolismo totale: (attività leggera)  Cal 2553\r\n"
         "(attività moderata) Cal 2684- (intensa) Cal 3160"},
        {"Option15", "Option4", "Option6", "62", "175", false, 59, 20, 19, "", 54,
         "Metabolismo basale: Cal 1696- (corretto, 1643)\r\n"
         "Metabolismo totale: (attività leggera)  Cal 2137\r\n"
         "(attività moderata) Cal 2617- (intensa) Cal 3417"},
    };
    // The window is not reopened between rows, so each one also shows that the row before leaves
    // nothing behind: the advice frame of the fourth row must be gone in the fifth, which has
    // none.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.age) + " " + c.sex + " " + c.build + " " + c.weight + " kg " + c.height + " cm");
        // Taken before the calculation, because a row without advice must leave the frame's title
        // untouched, and that title may be the one an earlier row set.
        const QString before = title();
        compute({c.age, c.sex, c.build, c.weight, c.height, c.vegetarian});
        EXPECT_EQ(caption("Form4.Label1"), "Peso desiderabile:  Kg " + QString::number(c.ideal));
        EXPECT_EQ(as<Label>("Form4.Label1")->backColor(), 0xC0FFC0u);
        EXPECT_EQ(caption("Form4.Label3"), QString::number(c.index));
        EXPECT_EQ(caption("Form4.Label4"),
                  "Indice di massa corporeo (B.M.I. valore medio " + QString::number(c.reference) + ") ->");
        // Advice depends on how far the weight is from the ideal one: 81 kg against 76 brings
        // none, while 80 kg against 66 and 58 kg against 65 do.
        EXPECT_EQ(visible("Form4.Frame9"), *c.advice != 0);
        EXPECT_EQ(title(), *c.advice ? QString(c.advice) : before) << "no advice leaves the frame as it was";
        // The further-reading button belongs to the advice to lose weight alone; the advice to
        // gain weight shares the frame without it.
        EXPECT_EQ(visible("Form4.Command19"), QString(c.advice) == "Consiglio dietetico");
        // The way on to the fitness section shows at once only where no advice covers the result;
        // otherwise it waits for the frame's OK.
        EXPECT_EQ(visible("Form4.Image2"), !*c.advice);
        EXPECT_EQ(sheetShown(), c.sheet);
        EXPECT_EQ(caption("Form4.Label9"), QString::fromUtf8(c.metabolism));
        for (const char* shown : {"Label1", "Label3", "Label4", "Label8", "Label9"})
            EXPECT_TRUE(visible(QString("Form4.") + shown)) << shown;
        EXPECT_FALSE(visible("Form4.Frame1"));
        EXPECT_EQ(caption("Form4.Label10"), "Alimentazione");
        // The card gets the figures as well as the labels: the ideal weight as a number, the index
        // as the text that is shown.
        EXPECT_EQ(S().IdealWeight, double(c.ideal));
        EXPECT_EQ(S().BmiShown, QString::number(c.index));
    }
    // Rows far from the ideal weight would bring the specialist box; compute() sets the flag that
    // holds it back, so not one may have opened.
    expectNoBoxes();
}

// Follows the card through three stages: a first result, a second one with a blood group and
// another diet, and a closed and reopened window. It pins down what is kept as typed, what is
// refilled and what is lost with the window.
TEST_F(BodyTest, TheCardFieldsAfterOkAndAfterTheWindowIsClosedAndOpenedAgain)
{
    compute({"Option15", "Option5", "Option6", "052", "160", true});
    EXPECT_EQ(S().Sex, "F");
    EXPECT_EQ(S().CardSex, "F");
    // The card keeps the typed text, leading zero included; only the calculation takes it as the
    // number 52.
    EXPECT_EQ(S().Weight, "052");
    EXPECT_EQ(S().Height, "160");
    EXPECT_EQ(S().Build, "Piccola");
    EXPECT_EQ(S().Vegetarian, "Si");
    EXPECT_EQ(S().BodyLabelSaved, "B");
    EXPECT_EQ(S().BmiShown, "20");
    // The unrounded index is kept beside the shown one: 160 cm squared in metres is 2.56, and 52 /
    // 2.56 = 20.3125, shown as "20".
    EXPECT_EQ(S().BmiValue.toNumber(), 52 / 2.56);
    EXPECT_EQ(S().BmiShown.kind(), Variant::Kind::Text) << "a caption, not the label";

    // A blood group and the diet unchecked.
    click("Form4.Image5");
    click("Form4.Command5");
    click("Form4.Command7"); // OK closes the page over the table
    // The table is visible again, so fill() clicks no refill, and the empty option names keep the
    // age, sex and build that are there.
    compute({"", "", "", "052", "160", false});
    // The tag in Label25, three blanks and "(g.sang.A)", is appended to "No"; the blanks in the
    // middle come from the tag.
    EXPECT_EQ(S().Vegetarian, "No   (g.sang.A)");

    // Closed and opened again: the card keeps its values and the table refills from them.
    act([] { form<sections::Form4>().CloseSection(); });
    EXPECT_FALSE(loaded("Form4"));
    EXPECT_EQ(S().BmiShown, "20");
    EXPECT_EQ(S().Build, "Piccola");
    act([] { app::OpenBody(); });
    click("Form4.Image10");
    EXPECT_EQ(text("Form4.Text1"), "052");
    EXPECT_EQ(text("Form4.Text2"), "160");
    EXPECT_TRUE(chosen("Option15") && chosen("Option5") && chosen("Option6"));
    // The last calculation was made with the box unchecked, yet it is checked here: this is the
    // state of a new window and not a value from the card.
    EXPECT_EQ(as<CheckBox>("Form4.Check1")->value(), 1) << "the diet is not refilled";
    EXPECT_EQ(focused("Form4"), "Form4.Text2");
    EXPECT_EQ(caption("Form4.Label1"), "Tabella alimentare");
    EXPECT_EQ(as<Image>("Form4.Image5")->tooltip(), "Rinnova la tabella di immissione dati");
    // The bars stand at the numbers shown: reaching one writes nothing, a step moves on from the number.
    HScrollBar* weight = as<HScrollBar>("Form4.HScroll1");
    EXPECT_EQ(weight->value(), 52);
    EXPECT_EQ(as<HScrollBar>("Form4.HScroll2")->value(), 160);
    act([&] { weight->giveFocus(); });
    // The bar has the focus and its timer has run. Writing the bar's number now would turn "052"
    // into "52", so the unchanged text shows that nothing was written.
    advance(100);
    EXPECT_EQ(text("Form4.Text1"), "052");
    // The key goes to the Qt scroll bar inside the control, since that is the widget that handles
    // keys. Only the distance is checked, one step from 52, and not the direction.
    QTest::keyClick(weight->findChild<QScrollBar*>(), Qt::Key_Right);
    advance(100);
    EXPECT_EQ(std::abs(weight->value() - 52), 1);
    EXPECT_EQ(text("Form4.Text1"), QString::number(weight->value()));
    EXPECT_EQ(text("Form4.Text2"), "160");
    setText("Text1", "052");
    // The blood-group tag went with the window.
    compute({"", "", "", "052", "160", true});
    // The tag lived in a label of the closed window, so the diet is plain "Si" again, without
    // "(g.sang.A)".
    EXPECT_EQ(S().Vegetarian, "Si");
}

TEST_F(BodyTest, TheTableOptionsStandInsideTheirFramesBorders)
{
    click("Form4.Image10");
    const struct {
        const char* frame;
        std::vector<const char*> options;
    } groups[] = {{"Frame2", {"Option1", "Option15", "Option2", "Option3"}},
                  {"Frame4", {"Option4", "Option5"}},
                  {"Frame5", {"Option6", "Option7", "Option8"}}};
    for (const auto& g : groups) {
        // Held as a plain QWidget so that width() and geometry() are those of Qt, in pixels and
        // relative to the parent.
        const QWidget* frame = as<Control>(QString("Form4.") + g.frame);
        for (const char* o : g.options) {
            // The option's widget ends short of the frame's right border (two pixels at most).
            const QWidget* option = as<Control>(QString("Form4.") + o);
            // For a frame 100 pixels wide the option's last pixel may be number 96 at most, which
            // leaves 97, 98 and 99 free for the border.
            EXPECT_LT(option->geometry().right(), frame->width() - 3) << o;
        }
    }
}

// The same command has two effects, depending on whether the table is showing. Over a result it
// brings the table back with the last entries and hides the result labels; with the table already
// there it clears the numbers, the options and the diet box but leaves the table open.
TEST_F(BodyTest, TheRefillShowsTheLastEntriesAndASecondOneEmptiesTheTable)
{
    compute(Typical);
    click("Form4.Image5");
    EXPECT_EQ(text("Form4.Text1"), "70");
    EXPECT_TRUE(chosen("Option2") && chosen("Option4") && chosen("Option7"));
    EXPECT_FALSE(visible("Form4.Label3") || visible("Form4.Label4") || visible("Form4.Label8"));
    shortcut("Form4", "Ctrl+B");
    EXPECT_EQ(text("Form4.Text1"), "");
    EXPECT_EQ(text("Form4.Text2"), "");
    EXPECT_FALSE(chosen("Option2") || chosen("Option4") || chosen("Option7"));
    EXPECT_EQ(as<CheckBox>("Form4.Check1")->value(), 0);
    EXPECT_TRUE(visible("Form4.Frame1"));
}

// The reset treats the age options unevenly: Option15 is cleared while Option3 stays chosen, as do
// the sex and the build. The two passes of the loop show both sides of that rule.
TEST_F(BodyTest, TheStartViewResetClearsOnlyTheSecondAgeBandAndTheAnswers)
{
    for (const char* age : {"Option15", "Option3"}) {
        SCOPED_TRACE(age);
        compute({age, "Option5", "Option8", "60", "165", true});
        click("Form4.Image3");
        EXPECT_EQ(chosen(age), QString(age) != "Option15");
        EXPECT_TRUE(chosen("Option5") && chosen("Option8"));
        EXPECT_TRUE(visible("Form4.Picture2"));
        for (const char* hidden : {"Frame1", "Frame9", "Label1", "Label3", "Label4", "Label8", "Label9", "Image2"})
            EXPECT_FALSE(visible(QString("Form4.") + hidden)) << hidden;
        EXPECT_EQ(caption("Form4.Label10"), "Corpo");
        // The reset hides the label but does not empty it, so code that asks whether there is a
        // sheet cannot go by the caption alone.
        EXPECT_FALSE(caption("Form4.Label8").isEmpty()) << "the sheet stays in its hidden label";
    }
}

TEST_F(BodyTest, TheSpecialistBoxComesOncePerVisitBeforeTheResultsShow)
{
    // The opening words depend on age and direction: the two youngest age options have their own
    // paragraphs, one for 76 kg and one for 45 kg at 170 cm, while the other two share one opening
    // for both directions.
    struct Case {
        Entry entry;
        const char* opens; // the paragraph's first words
    } const cases[] = {
        {{"Option2", "Option4", "Option7", "90", "170", true}, "E' importante mantenere un peso corretto"},
        {{"Option3", "Option5", "Option8", "45", "170", true}, "E' importante mantenere un peso corretto"},
        {{"Option1", "Option4", "Option6", "76", "170", true},
         "In giovane età è importante mantenere un peso corretto, "
         "altrimenti rischiamo di far crescere"},
        {{"Option15", "Option5", "Option7", "45", "170", true},
         "In giovane età è importante mantenere un peso "
         "corretto, altrimenti rischiamo di non far sviluppare"},
    };
    // What stood on the window while the box was open.
    bool resultsShown = true;
    // Answers boxes for which no reply was queued. It runs while the box is open, the one moment
    // at which the order of box and results can be seen.
    dialogs_->unscripted = [&](const Box&) {
        resultsShown = visible("Form4.Label3") || visible("Form4.Label4") || !caption("Form4.Label8").isEmpty();
        return ScriptedDialogs::Reply{OK};
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opens);
        reopen();
        fill(c.entry);
        click("Form4.Command2");
        ASSERT_EQ(boxes().size(), 1u);
        // Read after the first box of the visit. A box opened later in the same window finds the
        // sheet of the earlier result still in Label8, so the flag would say something else then.
        EXPECT_FALSE(resultsShown);
        // The five lines are the fixed sentence, a blank one, the paragraph for this case, another
        // blank one and the hint about the icon or Ctrl+B.
        const QStringList lines = lastBox().text.split(CRLF);
        ASSERT_EQ(lines.size(), 5);
        EXPECT_EQ(lines[0], Specialist);
        EXPECT_TRUE(lines[1].isEmpty() && lines[3].isEmpty());
        EXPECT_TRUE(lines[2].startsWith(QString::fromUtf8(c.opens))) << qPrintable(lines[2]);
        EXPECT_TRUE(lines[4].startsWith("(Clicca sull'icona con la freccetta obliqua discendente in alto a sinistra "
                                        "o Ctrl+B,"));
        EXPECT_EQ(lastBox().title, "Alimentazione");
        EXPECT_EQ(lastBox().code, 48);
        EXPECT_TRUE(visible("Form4.Label3") && visible("Form4.Label8"));
        // Not again in this visit; again after the start-view reset.
        click("Form4.Image5");
        click("Form4.Command2");
        EXPECT_EQ(boxes().size(), 1u);
        // Going back to the start view clears the flag S().AdviceShown, so the next OK with the
        // same imbalance counts as a new visit and warns again.
        click("Form4.Image3");
        click("Form4.Image10");
        click("Form4.Command2");
        EXPECT_EQ(boxes().size(), 2u);
    }
}

// Both directions are taken at 180 cm with the same options: 80 kg gives 80 / 3.24 = 24.7 and the
// advice to lose weight, 55 kg gives 17.0 and the advice to gain it. The line counts are fixed
// because the text is broken by hand.
TEST_F(BodyTest, TheAdviceToLoseOrGainWeight)
{
    compute({"Option2", "Option4", "Option7", "80", "180", true}); // 24.7, shown as 24
    EXPECT_EQ(caption("Form4.Label3"), "24");
    EXPECT_EQ(title(), "Consiglio dietetico");
    QStringList lines = page().split(CRLF);
    EXPECT_EQ(lines.size(), 8);
    EXPECT_EQ(lines[0], "Dovresti cercare di dimagrire, senza fretta in modo naturale.");
    EXPECT_TRUE(
        lines[1].startsWith("Prova a seguire la scheda alimentare che sarà visualizzata, evitando di consumare"));
    EXPECT_TRUE(lines[3].endsWith("immaginandosi idealmente sempre magri e scattanti)."));
    EXPECT_TRUE(lines[5].startsWith("Dieta significa un corretto modo di vita (modus vivendi),") &&
                lines[5].endsWith("come eliminare"));
    EXPECT_EQ(lines.mid(6), (QStringList{"i carboidrati o peggio ancora i lipidi (digiunando,",
                                         "aumenta la percentuale di grasso accumulata)."}));

    compute({"Option2", "Option4", "Option7", "55", "180", true});
    EXPECT_EQ(title(), "Consiglio alimentare");
    lines = page().split(CRLF);
    EXPECT_EQ(lines.size(), 13);
    EXPECT_TRUE(lines[1].isEmpty());
    EXPECT_EQ(lines[3], "-Proteine");
    EXPECT_TRUE(lines[11].endsWith(" nel paragrafo Fitness troverai dei consigli e una tabella di esercizi da ese-"));
    EXPECT_EQ(lines[12], "guire (a ritmi blandi) a casa o in palestra.");
    EXPECT_FALSE(visible("Form4.Command19"));
    EXPECT_FALSE(visible("Form4.Image2"));

    // The frame's OK closes it and shows the way on to the fitness section.
    click("Form4.Command7");
    EXPECT_FALSE(visible("Form4.Frame9"));
    EXPECT_TRUE(visible("Form4.Image2"));
    click("Form4.Image2");
    EXPECT_FALSE(loaded("Form4"));
    EXPECT_TRUE(loaded("Form6"));
}

// The index and its caption hide together at a click on the caption, the metabolism note hides
// alone, and one click on the diet sheet brings all three back.
TEST_F(BodyTest, TheResultNotesHideAndComeBack)
{
    compute(Typical);
    click("Form4.Label4");
    EXPECT_FALSE(visible("Form4.Label3") || visible("Form4.Label4"));
    click("Form4.Label9");
    EXPECT_FALSE(visible("Form4.Label9"));
    click("Form4.Label8");
    EXPECT_TRUE(visible("Form4.Label3") && visible("Form4.Label4") && visible("Form4.Label9"));
}

// Two of the three answers bring advice with further reading and lead on to the second question.
// The answer of Option10 brings only a short text, and its OK offers to end the program.
TEST_F(BodyTest, TheFirstQuestionAnswers)
{
    // A furtherTop of 0 means more than a hidden button: the loop takes it as the sign that this
    // answer brings no advice and expects all that goes with it to be absent.
    struct Case {
        const char* option;
        const char* opens;
        int lines;
        int furtherLeft, furtherTop; // Command18; 0 = hidden
    } const cases[] = {
        {"Option9", "Bene, bisogna anche ricordare che", 6, 4560, 1960},
        {"Option10", "Nel caso di incertezza, converrà sospendere momentaneamente l'applicazione.", 4, 0, 0},
        {"Option11", "Molte persone hanno un rapporto scorretto con il cibo;", 7, 4500, 1480},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option);
        reopen();
        click("Form4.Image17");
        EXPECT_TRUE(visible("Form4.Label2") && visible("Form4.Picture3"));
        EXPECT_FALSE(visible("Form4.Picture2"));
        // A double click chooses the option and confirms it in one step, without the confirming
        // icon Image18.
        dblClick(QString("Form4.") + c.option);
        EXPECT_TRUE(chosen(c.option));
        // The single trailing blank is meant: with it the link opens article 982, without it
        // article 228.
        EXPECT_EQ(title(), "Alimentazione ");
        EXPECT_TRUE(page().startsWith(QString::fromUtf8(c.opens)));
        EXPECT_EQ(page().split(CRLF).size(), c.lines);
        EXPECT_TRUE(visible("Form4.Frame9"));
        const bool advice = c.furtherTop != 0;
        EXPECT_EQ(visible("Form4.Command18"), advice);
        EXPECT_EQ(visible("Form4.Command22"), advice);
        EXPECT_EQ(visible("Form4.Image16"), advice);
        EXPECT_EQ(visible("Form4.Label5"), advice);
        // While the advice stands, the first question is disabled under it, so a second answer
        // cannot be given behind the frame.
        EXPECT_EQ(as<Control>("Form4.Picture3")->enabled(), !advice);
        if (advice) {
            EXPECT_EQ(ctl("Form4.Command18")->left(), c.furtherLeft);
            EXPECT_EQ(ctl("Form4.Command18")->top(), c.furtherTop);
            EXPECT_EQ(as<Image>("Form4.Image16")->tooltip(), "Vedi anche n°982 -> Zuppa di vegetali dietetica");
            EXPECT_EQ(ctl("Form4.Image16")->left(), 3760);
            // OK: the frame closes and the second question can be answered.
            click("Form4.Command7");
            EXPECT_FALSE(visible("Form4.Frame9"));
            EXPECT_TRUE(visible("Form4.Picture3") && visible("Form4.Picture4"));
            EXPECT_NE(focused("Form4"), "Form4.Command7") << "this answer moves no focus to the frame's OK";
        } else {
            // OK offers to end the program; staying brings back the question, nothing chosen.
            answer(No);
            click("Form4.Command7");
            EXPECT_EQ(lastBox().text, "Vuoi uscire dal programma?");
            EXPECT_FALSE(visible("Form4.Frame9"));
            EXPECT_TRUE(visible("Form4.Picture3"));
            EXPECT_FALSE(chosen("Option10"));
            EXPECT_EQ(boxes().size(), 1u);
        }
    }
}

// Each case first goes through the first question with "Option9" and its OK, the way by which the
// second one appears. The two answers with a table open it behind the advice; the third opens no
// table and offers to end the program, as its counterpart in the first question does.
TEST_F(BodyTest, TheSecondQuestionAnswers)
{
    struct Case {
        const char* option;
        const char* opens;
        bool table;
    } const cases[] = {
        {"Option12", "Per mantenere il fisico sano e giovane nel tempo,", true},
        {"Option13", "", false},
        {"Option14",
         "Nel caso in cui tu non condivida i principi della filosofia vegetariana (in latino vegetus = sano),", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option);
        reopen();
        click("Form4.Image17");
        dblClick("Form4.Option9");
        click("Form4.Command7");
        const QStringList question = caption("Form4.Label5").split(CRLF);
        ASSERT_EQ(question.size(), 8);
        EXPECT_EQ(question.first(), "E' opportuno  variare  il  più  possibile   l'alimentazione  (soprattutto  della");
        EXPECT_EQ(question.last(), "Ti interessa migliorare la tua alimentazione?");
        EXPECT_TRUE(caption("Form4.Label5").contains("almeno 1,5 litri al giorno"));
        // Here the option is clicked and then confirmed with the icon, the longer of the two ways
        // to answer.
        click(QString("Form4.") + c.option);
        click("Form4.Image19");
        EXPECT_TRUE(page().startsWith(QString::fromUtf8(c.opens)));
        EXPECT_TRUE(visible("Form4.Frame9"));
        EXPECT_EQ(visible("Form4.Frame1"), c.table) << "the table comes up behind the advice";
        // Two trailing blanks for the answers with the table, one for the other: the number of
        // blanks is what sets their articles apart, 1238 for two and 982 for one.
        EXPECT_EQ(title(), c.table ? "Alimentazione  " : "Alimentazione ");
        EXPECT_EQ(visible("Form4.Command17"), c.table);
        EXPECT_EQ(visible("Form4.Image16"), c.table);
        if (c.table) {
            EXPECT_TRUE(page().endsWith("\r\n\r\n(I valori proposti sono semplicemente orientativi)."));
            EXPECT_EQ(as<Image>("Form4.Image16")->tooltip(),
                      "Vedi anche n°1238 -> Poco cioccolato protettivo per il cuore");
            click("Form4.Command7");
            EXPECT_TRUE(visible("Form4.Frame1"));
            EXPECT_FALSE(visible("Form4.Frame9"));
        } else {
            EXPECT_TRUE(page().startsWith("\r\nForse questa dieta ti sembra troppo severa"));
            // "No" keeps the program running. The second question comes back with its answer
            // cleared, but the first stays locked.
            answer(No);
            click("Form4.Command7");
            EXPECT_TRUE(visible("Form4.Picture4"));
            EXPECT_FALSE(chosen("Option13"));
            EXPECT_FALSE(as<Control>("Form4.Picture3")->enabled()) << "question 1 stays disabled";
        }
    }
    // The reset enables the first question again and clears every answer.
    click("Form4.Image3");
    EXPECT_TRUE(as<Control>("Form4.Picture3")->enabled() && as<Control>("Form4.Label2")->enabled());
    for (int n = 9; n <= 14; ++n)
        EXPECT_FALSE(chosen(QStringLiteral("Option%1").arg(n)));
}

// The lines are stretched with extra blanks to look justified, so they hold only if none of them
// wraps. oneLineFont() yields nothing for a line that does not fit on one row, and the seventh
// line, index 6, is the one expected not to.
TEST_F(BodyTest, TheSecondQuestionsHandJustifiedLinesStandWholeInTheirLabel)
{
    click("Form4.Image17");
    dblClick("Form4.Option9");
    const Label* l = as<Label>("Form4.Label5");
    const QStringList lines = l->caption().split(CRLF);
    for (int i = 0; i < lines.size(); ++i)
        EXPECT_EQ(bool(l->oneLineFont(lines[i])), i != 6) << "line " << i + 1 << ": " << qPrintable(lines[i]);
    // Its lines fill the width as the first one does.
    const QFontMetricsF fm(l->font().toQFont());
    const double first = fm.horizontalAdvance(lines[0]);
    for (int i = 1; i < 6; ++i)
        EXPECT_NEAR(fm.horizontalAdvance(lines[i]), first, first * 0.06) << qPrintable(lines[i]);
}

// Confirming with no option chosen must leave the question as it is: a box asks for a choice and
// no message frame opens.
TEST_F(BodyTest, AnAnswerWithNothingChosenOnlyAsksForAChoice)
{
    click("Form4.Image17");
    answer(OK);
    click("Form4.Image18");
    EXPECT_EQ(lastBox().text, "Fai una scelta (Si, No o Poco).");
    EXPECT_EQ(lastBox().title, "Errore");
    EXPECT_EQ(lastBox().code, 64);
    EXPECT_FALSE(visible("Form4.Frame9"));
    EXPECT_TRUE(visible("Form4.Picture3"));
}

// The rows run in one window and their order counts. The last page is no blood group and leaves
// the tag alone, so it still expects the "(g.sang.B)" set by the row before it; the first row
// expects none.
TEST_F(BodyTest, TheInformationOfTheTable)
{
    click("Form4.Image10");
    struct Case {
        const char *button, *title, *further, *link;
        int left, furtherLeft, furtherTop, paragraphs;
        const char* tag; // Label25 afterwards
    } const cases[] = {
        {"Command1", "Informazioni sulla tabella", "Command20", "Vedi anche n°673 -> L'equilibrato ciclo dell'azoto",
         5000, 3840, 2440, 4, ""},
        {"Command11", "Gruppo sanguigno di tipo AB", "Command21", "Vedi anche n°375 -> Test genetici e nutrigenomica",
         5200, 2000, 3880, 6, "  (g.sang.AB)"},
        {"Command4", "Gruppo sanguigno di tipo 0", "Command21", "Vedi anche n°375 -> Test genetici e nutrigenomica",
         5200, 3620, 3880, 6, "   (g.sang.0)"},
        {"Command5", "Gruppo sanguigno di tipo A", "Command21", "Vedi anche n°375 -> Test genetici e nutrigenomica",
         5200, 3680, 3400, 6, "   (g.sang.A)"},
        {"Command6", "Gruppo sanguigno di tipo B", "Command21", "Vedi anche n°375 -> Test genetici e nutrigenomica",
         5200, 5560, 3660, 6, "   (g.sang.B)"},
        {"Command13", "Considerazioni sull'alimentazione", "Command16",
         "Vedi anche n°188 -> La carne non può essere un alimento salutista", 6000, 4680, 5560, 4, "   (g.sang.B)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // Skipped for the first row, where no page is open yet and the table can be reached at
        // once.
        if (&c != cases)
            click("Form4.Command7"); // OK closes the page before, which covers the table
        click(QString("Form4.") + c.button);
        EXPECT_EQ(title(), QString::fromUtf8(c.title));
        EXPECT_EQ(page().split(CRLF).size(), c.paragraphs);
        EXPECT_TRUE(visible("Form4.Frame9") && visible(QString("Form4.") + c.further));
        EXPECT_EQ(ctl(QString("Form4.") + c.further)->left(), c.furtherLeft);
        EXPECT_EQ(ctl(QString("Form4.") + c.further)->top(), c.furtherTop);
        EXPECT_EQ(as<Image>("Form4.Image16")->tooltip(), QString::fromUtf8(c.link));
        EXPECT_EQ(ctl("Form4.Image16")->left(), c.left);
        // The tag is written when the page opens, not when the user confirms, and is later added
        // to the diet on the card. The one for AB has two leading blanks, the others three.
        EXPECT_EQ(caption("Form4.Label25"), c.tag);
        EXPECT_EQ(focused("Form4"), "Form4.Command7");
        if (QString(c.title).startsWith("Gruppo")) {
            const QStringList lines = page().split(CRLF);
            EXPECT_EQ(lines.last(), "[N.B. Teorie non ancora validate scientificamente].");
            EXPECT_TRUE(lines[0].startsWith("Alcuni studi sull'alimentazione riferiscono dell'influenza del tipo di "
                                            "gruppo sanguigno posseduto (nutrigenomica), "));
        }
    }
    // Reads the page left open by the last row, the diet considerations.
    EXPECT_EQ(page().split(CRLF).last(), "e legumi, prendono il posto della carne).");
    const QString blood[] = {"0", "A", "B", "AB"};
    const char* beforeNote[] = {"", "L'infarto è a volte frequente nei soggetti di tipo A.",
                                "L'infarto è a volte frequente nei soggetti di tipo B.", ""};
    // Looks into the content itself: the fifth paragraph, just before the closing note, carries a
    // warning for groups A and B and is empty for 0 and AB. An empty one still counts, which is
    // why the four pages have six paragraphs alike.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(content::body().bloodGroups.at(blood[i])[4], QString::fromUtf8(beforeNote[i]));
}

// The button that opens this box is shown with the advice of the first question, so that question
// is answered first.
TEST_F(BodyTest, TheProtectiveComponentsBox)
{
    click("Form4.Image17");
    dblClick("Form4.Option11");
    answer(OK);
    click("Form4.Command22");
    EXPECT_EQ(lastBox().title, "Componenti chimiche alimenti");
    EXPECT_EQ(lastBox().code, 64);
    const QStringList lines = lastBox().text.split(CRLF);
    ASSERT_EQ(lines.size(), 15);
    EXPECT_EQ(lines[0], "Le principali componenti chimiche antiossidanti, protettive e salutari degli alimenti sono:");
    EXPECT_EQ(lines[1], "per le Arance rosse (antocianine, flavonoidi, narginina -> \"salvavita\")");
    EXPECT_EQ(lines[14], "Zucchine (acido folico, beta carotene -> parto, demenza).");
}

// The further-reading buttons that stand at their fixed places over a
// message's text, which wraps by itself: the text makes room for them, one
// between "a base" and "di erbe", one over the tops of "ogni giorno" as it
// first stood, at every size the window takes, and still fits its label.
// It makes room without holes: read as drawn, a line holds its words as the
// text has them, with no run of blanks between two (blood group 0 once read
// "(come l'analisi del capello)      trovano", AB "eccesso o      carenti");
// a line that meets no button takes every word the box's width has room
// for, and a line that meets one breaks before it.
TEST_F(BodyTest, MessageTextsFlowRoundTheirFurtherReadingButtonsWithoutHoles)
{
    struct Place {
        const char* button;
        int left, top;
    };
    // show() must start from a freshly opened section and end with the message on the window;
    // buttons lists the ones that then stand over the text, with their places.
    struct Message {
        const char* name;
        std::function<void()> show;
        std::vector<Place> buttons;
    };
    // Returns a step to run later, inside the loop. The option's name is copied into it, because
    // the parameter is gone by the time the step runs.
    auto firstAnswer = [&](const char* option) {
        return [&, option] {
            click("Form4.Image17");
            dblClick(QString("Form4.") + option);
        };
    };
    auto information = [&](const char* button) {
        return [&, button] {
            click("Form4.Image10");
            click(QString("Form4.") + button);
        };
    };
    const std::vector<Message> messages = {
        {"the advice to lose weight", [&] { compute({"Option2", "Option4", "Option7", "80", "180", false}); },
         {{"Command19", 6400, 2910}}},
        {"Si to the first question", firstAnswer("Option9"), {{"Command18", 4560, 1960}, {"Command22", 5280, 5320}}},
        {"Poco to the first question", firstAnswer("Option11"), {{"Command18", 4500, 1480}, {"Command22", 5280, 5320}}},
        {"Si to the second question",
         [&] {
             // The second question can be reached only through the first one and its OK, so this
             // step runs the other one before its own clicks.
             firstAnswer("Option9")();
             click("Form4.Command7");
             click("Form4.Option12");
             click("Form4.Image19");
         },
         {{"Command17", 5540, 5320}}},
        {"the table's information", information("Command1"), {{"Command20", 3840, 2440}}},
        {"blood group 0", information("Command4"), {{"Command21", 3620, 3880}}},
        {"blood group A", information("Command5"), {{"Command21", 3680, 3400}}},
        {"blood group B", information("Command6"), {{"Command21", 5560, 3660}}},
        {"blood group AB", information("Command11"), {{"Command21", 2000, 3880}}},
        {"the diet considerations", information("Command13"), {{"Command16", 4680, 5560}}},
    };
    // The first size does nothing and keeps the window as it opened; the other two change its size
    // or state as a user would.
    const std::vector<std::pair<const char*, std::function<void()>>> sizes = {
        {"as opened", [] {}},
        {"dragged smaller", [&] { userResize("Form4", 11400, 8500); }},
        {"maximised", [&] { userState("Form4", 2); }},
    };
    for (const auto& [size, resize] : sizes)
        for (const Message& m : messages) {
            SCOPED_TRACE(std::string(m.name) + ", " + size);
            // A new window for each round undoes the size, the answers and the open pages of the
            // round before. The resizing comes next, so the message is laid out at the size under
            // test.
            reopen();
            resize();
            m.show();
            ASSERT_TRUE(visible("Form4.Frame9"));
            Label& text = *as<Label>("Form4.Label21");
            for (const Place& p : m.buttons) {
                SCOPED_TRACE(p.button);
                const Control& b = *ctl(QString("Form4.") + p.button);
                ASSERT_TRUE(visible(QString("Form4.") + p.button));
                // Left and top must be the same at all three sizes: the text moves out of the
                // button's way, not the button out of the text's.
                EXPECT_EQ(std::make_pair(b.left(), b.top()), std::make_pair(p.left, p.top)) << "its own place";
                EXPECT_EQ(inkAround(b, text).under, 0) << "a word beneath it";
            }
            const QString drawn = text.drawnText();
            const QFontMetricsF fm(text.font().toQFont());
            const double blank = fm.horizontalAdvance(QLatin1Char(' '));
            const double right = text.textArea().left() + text.textArea().width();
            // Moving the button's rectangle by the label's corner gives label coordinates as long
            // as both have the same parent; only then can it be compared with the rows.
            std::vector<QRectF> over; // the buttons shown over the text, in pixels of the label
            for (const Place& p : m.buttons)
                over.push_back(QRectF(ctl(QString("Form4.") + p.button)->geometry())
                                   .translated(-QPointF(text.geometry().topLeft())));
            // Gives the index after the last line break before i. In the first paragraph none is
            // found, and -1 + 1 gives 0, the start of the text.
            auto paragraphStart = [&](int i) { return int(drawn.lastIndexOf('\n', i) + 1); };
            // Gives the index just past the word, so the difference from a start index is a length
            // that includes the word's last letter.
            auto wordEnd = [&](int i) {
                while (i < drawn.size() && drawn[i] != ' ' && drawn[i] != '\n')
                    ++i;
                return i;
            };
            // Where a row's words must stop: a blank before a button it meets, else the box's edge.
            auto roomEnd = [&](const QRectF& row) {
                double end = right;
                for (const QRectF& b : over)
                    if (meets(b, row) && b.right() > row.left())
                        end = std::min(end, b.left() - blank);
                return end;
            };
            const std::vector<DrawnLine> lines = drawnLines(text);
            ASSERT_FALSE(lines.empty());
            for (std::size_t k = 0; k < lines.size(); ++k) {
                const DrawnLine& line = lines[k];
                // If only blanks come before the line's first letter in its paragraph, the line
                // starts with the paragraph and the indent belongs to it. Otherwise the line
                // starts at the letter itself, since the blank at which the text was wrapped is
                // not drawn.
                const int from = drawn.left(line.first).mid(paragraphStart(line.first)).trimmed().isEmpty()
                                     ? paragraphStart(line.first)
                                     : line.first;
                // Equal only if the drawn gaps match the blanks of the text: a hole adds blanks to
                // the line as read. Both sides become standard strings so that a failure prints
                // them legibly.
                EXPECT_EQ(line.read.toStdString(), drawn.mid(from, line.last + 1 - from).toStdString())
                    << "a hole in the line";
                if (k + 1 == lines.size() || paragraphStart(lines[k + 1].first) != paragraphStart(line.first))
                    continue; // the paragraph's last line ends where it ends
                // The next line's first word had no room left on this one.
                const int next = lines[k + 1].first;
                // How far the line would reach with its blank and the next word added. If that is
                // past the room's end the break was needed; with the end at 400, a reach of 405
                // passes and one of 390 fails. Half a pixel is allowed for rounding.
                const double reach = text.textArea().left() + fm.horizontalAdvance(drawn.mid(from, wordEnd(next) - from));
                EXPECT_GT(reach + 0.5, roomEnd(line.box))
                    << qPrintable(line.read) << " | broken before \"" << qPrintable(drawn.mid(next, wordEnd(next) - next))
                    << "\" with room for it";
                // A row left empty in the paragraph is one a button stands on.
                for (double y = line.box.top() + line.box.height(); y + line.box.height() / 2 < lines[k + 1].box.top();
                     y += line.box.height()) {
                    const QRectF row(line.box.left(), y, 1, line.box.height());
                    // A row without text is allowed only where a button shortens it, in which case
                    // roomEnd() gives less than the full width.
                    EXPECT_LT(roomEnd(row), right) << "an empty line after " << qPrintable(line.read);
                }
            }
            // The room made takes no line out of the label.
            const std::optional<QRectF> last = text.lineOf(int(text.drawnText().size()) - 1);
            ASSERT_TRUE(last);
            EXPECT_LE(last->bottom(), text.textArea().bottom() + 1);
        }
}

// The pages follow one another in the same window, so each must also put away the buttons of the
// page before: Command12 is there for F7 and has to be gone for F8.
TEST_F(BodyTest, TheHelpPagesOfTheKeysF3ToF9)
{
    struct Page {
        const char *key, *title;
        int lines;
        const char *opens, *link;
        std::vector<const char*> further;
        int linkLeft;
    } const pages[] = {
        {"F3",
         "Corpo",
         8,
         "La sezione Corpo fornisce notizie di base sugli alimenti",
         "Vedi anche n°808 -> Mangiare lentamente per non ingrassare",
         {},
         3760},
        {"F4",
         "Alimentazione",
         6,
         "Una corretta alimentazione (carboidrati 60%, proteine 15%, grassi 25% circa)",
         "Vedi anche n°228 -> Frutta per tutto l'organismo",
         {"Command14"},
         3760},
        {"F5",
         "Calorie",
         15,
         "L'energia termica ha come unità di misura standard la caloria",
         "Vedi anche n°237 -> Bambini obesi e diete",
         {},
         3760},
        {"F6",
         "Valori nutritivi",
         19,
         "I valori nutrizionali (in grammi) per 100 g di prodotto degli alimenti principali sono:",
         "Vedi anche n°444 -> Pane salutare integrale o raffinato",
         {"Command3"},
         3760},
        {"F7",
         "Vitamine e minerali",
         10,
         "In un'alimentazione equilibrata, le vitamine ed i minerali",
         "Vedi anche n°631 -> Buone vitamine, ma solo quelle di frutta e verdura",
         {"Command12", "Command3"},
         3760},
        {"F8",
         "Metabolismo",
         11,
         "Per metabolismo si intendono tutte le trasformazioni chimico-fisiche della materia vivente.",
         "Vedi anche n°857 -> Alimentazione mattutina o serale",
         {},
         3760},
        {"F9",
         "Colesterolo ed antiossidanti",
         6,
         "L'alimentazione eccessiva ed i grassi (o lipidi) di origine animale",
         "Vedi anche n°1269 -> Noci e mandorle per contenere il colesterolo",
         {"Command15"},
         5000},
    };
    // The further-reading buttons that any message may show. Each page is checked against the
    // whole list, so one left over from another page fails as surely as a missing one.
    const char* all[] = {"Command3",  "Command12", "Command14", "Command15", "Command16", "Command17",
                         "Command18", "Command19", "Command20", "Command21", "Command22"};
    for (const Page& p : pages) {
        SCOPED_TRACE(p.key);
        // shortcut() tells whether the window took the key, which is what the last check of this
        // test relies on for F1.
        ASSERT_TRUE(shortcut("Form4", p.key));
        EXPECT_EQ(title(), p.title);
        const QStringList lines = page().split(CRLF);
        EXPECT_EQ(lines.size(), p.lines);
        EXPECT_TRUE(lines.first().startsWith(QString::fromUtf8(p.opens))) << qPrintable(lines.first());
        EXPECT_EQ(as<Image>("Form4.Image16")->tooltip(), QString::fromUtf8(p.link));
        EXPECT_TRUE(visible("Form4.Image16") && visible("Form4.Frame9"));
        EXPECT_EQ(ctl("Form4.Image16")->left(), p.linkLeft);
        for (const char* b : all)
            EXPECT_EQ(visible(QString("Form4.") + b),
                      std::find_if(p.further.begin(), p.further.end(),
                                   [b](const char* f) { return QString(f) == b; }) != p.further.end())
                << b;
        EXPECT_EQ(focused("Form4"), "Form4.Command7");
        // Each further-reading button just after the line that names its subject, over none of the text.
        for (const char* b : p.further) {
            SCOPED_TRACE(b);
            Control& button = *ctl(QString("Form4.") + b);
            EXPECT_EQ(inkAround(button, *as<Label>("Form4.Label21")).under, 0);
            EXPECT_TRUE(standsAfterALine(button, *as<Label>("Form4.Label21")));
        }
    }
    // The lines the pages quote.
    shortcut("Form4", "F5");
    EXPECT_EQ(page().split(CRLF)[10], "Donne dai 41 ai 65 anni - 163 cm - 56 kg - kcal 2200 (circa).");
    EXPECT_EQ(page().split(CRLF)[11],
              "Per le donne incinte bisognerà aggiungere 300 kcal; invece se sono in allattamento 600 kcal  circa.");
    shortcut("Form4", "F6");
    EXPECT_EQ(page().split(CRLF)[16], "Banane - Proteine 1,1 - Grassi 0,2 -Glucidi 20,5 - Cal 90");
    shortcut("Form4", "F7");
    EXPECT_TRUE(page().split(CRLF)[8].startsWith("PP o niacina"));
    shortcut("Form4", "F8");
    EXPECT_EQ(page().split(CRLF)[5], "mietitore 4000 - taglialegna 5000 kcal, attività sportiva 3-4000 kcal circa.");
    EXPECT_TRUE(page().endsWith("utilizzare apparecchiature come il metabolimetro etc.]."));
    // The key F1 is no shortcut of its item.
    EXPECT_FALSE(shortcut("Form4", "F1"));
}

// Command3 is shared by two pages and opens whichever the frame's title names, so it is pressed
// once under each. The other buttons, the two maxims and the icon have one page each, and the
// section stays loaded behind them.
TEST_F(BodyTest, FurtherReadingOpensItsPageTheDataButtonByTheTitle)
{
    shortcut("Form4", "F7");
    click("Form4.Command3");
    EXPECT_EQ(caption("Form5.Label7"), "Vitamine e minerali");
    EXPECT_TRUE(loaded("Form4")) << "the section stays open behind";
    shortcut("Form4", "F6");
    click("Form4.Command3");
    EXPECT_EQ(caption("Form5.Label7"), "Valori nutritivi");
    shortcut("Form4", "F9");
    click("Form4.Command15");
    EXPECT_EQ(caption("Form5.Label7"), "Infarto ed ictus");
    click("Form4.Image5");
    click("Form4.Command1");
    click("Form4.Command20");
    EXPECT_EQ(caption("Form5.Label7"), "Dieta dimagrante");
    click("Form4.Label6");
    EXPECT_EQ(caption("Form5.Label7"), "Marie-Henri Stendhal");
    click("Form4.Label7");
    EXPECT_EQ(caption("Form5.Label7"), "Dovurarur Ivuri");
    click("Form4.Image8");
    EXPECT_EQ(caption("Form5.Label7"), "Benessere (definizione)");
}

// The counter goes up by one at each click and falls back to 3 after 9, the numbers from 3 on
// having a page. Number 2 has none, so a click from 1 changes the counter and nothing else; an
// empty counter counts from zero, so five clicks end at 5.
TEST_F(BodyTest, TheBrowseIconPagesThroughTheHelpCycle)
{
    struct Case {
        Variant start;
        int clicks, after;
        const char* opens; // "" = nothing
    } const cases[] = {
        {1, 1, 2, ""},      {1, 2, 3, "Corpo"},           {8, 1, 9, "Colesterolo ed antiossidanti"},
        {9, 1, 3, "Corpo"}, {Variant(), 5, 5, "Calorie"},
    };
    for (const Case& c : cases) {
        reopen();
        // Set after the window is open and before the first click, so the case starts from exactly
        // this value.
        S().HelpCycle = c.start;
        shortcut("Form4", "F3"); // the frame with its icon
        // Opening the frame with F3 has already written "Corpo" into the title. Emptied here, it
        // shows whether a click has opened a page: it is still empty if none did.
        act([] { form<sections::Form4>().Label20->setCaption(QString()); });
        for (int i = 0; i < c.clicks; ++i)
            click("Form4.Image13");
        EXPECT_EQ(S().HelpCycle, c.after);
        EXPECT_EQ(title(), c.opens);
    }
}

// The title is matched letter for letter, blanks and capitals included. A title without an article
// still opens the newspaper, but with the number left as it was: the two rows that expect 7 rest
// on this.
TEST_F(BodyTest, TheArticleLinkPicksTheArticleByTheExactTitle)
{
    struct Case {
        const char* title;
        int article;
    } const cases[] = {
        {"Alimentazione", 228},
        {"Alimentazione ", 982},
        {"Alimentazione  ", 1238},
        {"Calorie", 237},
        {"Colesterolo ed antiossidanti", 1269},
        {"Gruppo sanguigno di tipo AB", 375},
        {"Gruppo sanguigno di tipo A", 375},
        {"Gruppo sanguigno di tipo B", 375},
        {"Gruppo sanguigno di tipo 0", 375},
        {"Corpo", 808},
        {"Metabolismo", 857},
        {"Valori nutritivi", 444},
        {"Vitamine e minerali", 631},
        {"Considerazioni sull'alimentazione", 188},
        {"Informazioni sulla tabella", 673},
        {"Consiglio dietetico", 7},
        {"alimentazione", 7},
    };
    shortcut("Form4", "F3"); // shows the link image
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // A number that belongs to no listed title, set anew for each row, so an article picked by
        // the row before cannot pass for this one's.
        S().ArticleNumber = 7;
        act([&] { as<Label>("Form4.Label20")->setCaption(c.title); });
        answer(Yes);
        click("Form4.Image16");
        EXPECT_EQ(lastBox().title, "Collegamento al giornale tervaldo");
        EXPECT_EQ(lastBox().code, 36);
        EXPECT_EQ(lastBox().text, "Vuoi attivare il collegamento ad articoli del giornale tervaldo ?   \r\n"
                                  "                 (Le news non sono in linea su Internet)..\r\n\r\n");
        EXPECT_EQ(S().ArticleNumber, c.article);
        EXPECT_TRUE(loaded("News1"));
        EXPECT_TRUE(loaded("Form4"));
    }
    // The newspaper is still loaded from the last row; it has to go, or the check after "No" would
    // find it there.
    act([] { unloadNamed("News1"); });
    S().ArticleNumber = 7;
    answer(No);
    click("Form4.Image16");
    EXPECT_FALSE(loaded("News1"));
    EXPECT_EQ(S().ArticleNumber, 7);
}

// Guards the table of articles against a title entered twice and against tooltips that name
// another article. The 15 titles are the ones the test above expects to find.
TEST_F(BodyTest, EveryTitleWithALinkHasItsArticleAndItsTooltipNamesIt)
{
    std::map<QString, int> articleOf;
    for (const ui::ArticleRow& row : content::body().articles)
        for (const QString& t : row.titles)
            EXPECT_TRUE(articleOf.emplace(t, row.article).second) << "two rows for " << qPrintable(t);
    EXPECT_EQ(articleOf.size(), 15u);
    // The tooltip must begin with the number the table gives: "Corpo" stands for 808, so its text
    // starts with "Vedi anche n°808 -> ". A page title missing from the table makes at() throw,
    // which fails the test as well.
    for (const content::Body::HelpPage& p : content::body().help)
        EXPECT_TRUE(p.link.startsWith("Vedi anche n°" + QString::number(articleOf.at(p.title)) + " -> "))
            << qPrintable(p.title);
}

TEST_F(BodyTest, TheApriPageOffersToChangeTheStartPicture)
{
    pick("Form4.mnuApri");
    EXPECT_EQ(title(), "Apri");
    EXPECT_TRUE(page().endsWith("\r\n\r\nVuoi cambiare l'immagine visualizzata all'inizio?"));
    for (const char* shown : {"Command8", "Command9", "Command10", "Picture1", "Frame9"})
        EXPECT_TRUE(visible(QString("Form4.") + shown)) << shown;
    EXPECT_FALSE(visible("Form4.Picture2") || visible("Form4.Image16"));
    click("Form4.Command10");
    EXPECT_EQ(caption("Form5.Label7"), "Apri (Immagini)");
    // "Si" loads a picture the user names, and the start view comes back with it.
    files_->addProgramFile("foto.bmp", bitmapFile(Qt::green));
    answerInput("foto.bmp");
    click("Form4.Command8");
    EXPECT_TRUE(visible("Form4.Picture2"));
    EXPECT_FALSE(visible("Form4.Frame9"));
    // The start picture is known by the end of its name; any other name shows that it has been
    // replaced.
    EXPECT_FALSE(as<Image>("Form4.Image11")->picture().endsWith("natura.svg"));
    // "No" brings back the start view; a double click on the picture offers again.
    dblClick("Form4.Image11");
    EXPECT_EQ(title(), "Apri");
    click("Form4.Command9");
    EXPECT_TRUE(visible("Form4.Picture2"));
    EXPECT_FALSE(visible("Form4.Frame9"));
    // A picture that cannot be loaded is reported and changes nothing.
    pick("Form4.mnuApri");
    answerInput("manca.bmp");
    // Two replies are queued for this click, the file name for the input box and OK for the
    // message that reports the failure.
    answer(OK);
    click("Form4.Command8");
    EXPECT_EQ(lastBox().text, "Non sono riuscito a caricare l'immagine manca.bmp.");
    // The offer stays open after a failed load, so the user can try another name or decline.
    EXPECT_TRUE(visible("Form4.Frame9"));
}

// Normally OK uncovers what the frame lies on. The question's label is hidden by hand here, so
// that nothing is left beneath it and closing the frame alone would leave an empty window.
TEST_F(BodyTest, OkOnAFrameOverNothingReturnsToTheStartView)
{
    click("Form4.Image17");
    shortcut("Form4", "F3");
    EXPECT_FALSE(visible("Form4.Picture2"));
    act([] { form<sections::Form4>().Label2->setVisible(false); });
    click("Form4.Command7");
    EXPECT_TRUE(visible("Form4.Picture2"));
    EXPECT_FALSE(visible("Form4.Frame9"));
}

// Each way out must do more than open the next window: it clears the flag of the specialist box
// and sets the card table's state to "Sc". Both are set to something else before each item, so the
// check sees the change and not an old value.
TEST_F(BodyTest, TheMenusLeaveTheSectionOrKeepIt)
{
    struct Case {
        const char *item, *opens;
    } const cases[] = {
        {"mnuChiudi", "Form2"},  {"mnuIni", "Form2"},        {"mnuIntro", "Form3"},  {"mnuFit", "Form6"},
        {"mnuMente", "Form7"},   {"mnuEse", "Form8"},        {"mnuAnima", "Form9"},  {"mnuPot", "Form10"},
        {"mnuAgenda", "Form11"}, {"mnuCopertina", "Form15"}, {"mnuTesti", "Form14"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        reopen();
        S().AdviceShown = true;
        S().CardTableState = "Si";
        pick(QString("Form4.") + c.item);
        EXPECT_FALSE(loaded("Form4"));
        EXPECT_TRUE(loaded(c.opens));
        EXPECT_EQ(S().AdviceShown, false);
        EXPECT_EQ(S().CardTableState, "Sc");
        // The opened section is unloaded, since two items lead to the same form and the second
        // could otherwise pass on the window of the first.
        act([] { Forms::unloadAll(); });
    }
    reopen();
    // These two items keep the section: one shows its table, the other opens the contents beside
    // it.
    pick("Form4.mnuTabella");
    EXPECT_TRUE(visible("Form4.Frame1"));
    pick("Form4.mnuContenuti");
    EXPECT_TRUE(loaded("Form5") && loaded("Form4"));
    S().CardTableState = "Si";
    pick("Form4.mnuExit");
    EXPECT_TRUE(ended());
    // Leaving the program by the menu sets the state too, as closing the section does.
    EXPECT_EQ(S().CardTableState, "Sc");
}

// The first attempt comes before any calculation and gets a box in place of a page. The second
// prints the user's name in the heading, then the result and the choices it was computed from.
TEST_F(BodyTest, PrintingTheTableNeedsAResultAndNamesTheUser)
{
    answer(OK);
    pick("Form4.MnuPrint");
    EXPECT_EQ(lastBox().title, "Stampa");
    EXPECT_TRUE(printer_->printed.empty());
    S().UserName = "Anna";
    compute(Typical);
    pick("Form4.MnuPrint");
    ASSERT_EQ(printer_->printed.size(), 1u);
    const QString printed = printer_->printed.front();
    EXPECT_TRUE(printed.startsWith("Corpo - tabella alimentare di Anna\n"));
    for (const char* part : {"Peso desiderabile:  Kg 66", "Esempio di alimentazione:", "Metabolismo basale: Cal 1750",
                             "Età (anni): Da 18 a 40", "Peso Kg: 70", "Statura cm: 170"})
        EXPECT_TRUE(printed.contains(QString::fromUtf8(part))) << part;
}

// The model sheet printed as the window shows it: each of its nine pieces begins a printed line, a
// piece wider than the label goes on over the lines the label wraps it to and no others, and no
// printed line is wider than the paper, so the printer wraps none anew; "ma-" ends a line and
// "gro, 1 fetta integrale con poca confettura." stands whole on the next.
TEST_F(BodyTest, ThePrintedDietSheetKeepsTheWindowsLines)
{
    const QStringList model = {
        "Esempio di alimentazione:",
        "Colazione- 200 ml  di  latte (parzial. screm.)  con  30 g   di  corn-flakes  integrali, 125 g  di  yogurt  "
        "bianco  ma-",
        "gro, 1 fetta integrale con poca confettura.",
        "Spuntino- succo fresco di ananas o limoni.",
        "Pranzo- 80 g  di pasta o riso (con melanzane, pepero-",
        "ni, zucchine etc.), un cucchiaio di olio  extravergine di oliva di cui ¼ di lino, ~ un uovo, una mela.",
        "Pomeriggio- 200 ml  di latte, 1 frutto.",
        "Cena- insalata con un pomodoro (cicoria, mais etc.), poco olio e sale iodato, 40 g di grana oppure 60 g di "
        "formaggio magro (ricotta, crescenza), un frutto.",
        "Sera- 200 ml  di latte.                        (kcal 1700 circa).",
    };
    // "Da 18 a 40", "Maschio", "Piccola", 200 cm and 87 kg, vegetarian: the model sheet.
    compute({"Option2", "Option4", "Option6", "87", "200", true});
    // The rest of the test compares the printout with the model, so it makes sense only if the
    // window shows this very sheet.
    ASSERT_EQ(caption("Form4.Label8"), model.join(CRLF));
    pick("Form4.MnuPrint");
    ASSERT_EQ(printer_->printed.size(), 1u);
    // The printout may end its lines in two ways; both are brought to one before it is split, or a
    // carriage return would stay at the end of a line.
    const QStringList printed = QString(printer_->printed.front()).replace(CRLF, "\n").split('\n');
    const qsizetype first = printed.indexOf(model.first());
    ASSERT_GE(first, 0);

    // Piece by piece: its lines, the blanks the label dropped at each wrap aside, give it whole.
    qsizetype at = first;
    int lines = 0;
    for (const QString& piece : model) {
        SCOPED_TRACE(piece.toStdString());
        ASSERT_LT(at, printed.size());
        QString rest = piece;
        // Takes one printed line off the front of what is left of the piece, then the blanks lost
        // at the wrap: "aa bb cc" printed as "aa bb" and "cc" leaves " cc", then "cc", then
        // nothing. The body runs at least once, so every piece begins a line of its own.
        do {
            const QString line = printed[at++];
            // An empty line would match the start of anything and shorten nothing, so without this
            // the loop would run on past it.
            ASSERT_FALSE(line.isEmpty());
            ASSERT_TRUE(rest.startsWith(line)) << "printed: " << line.toStdString();
            rest = rest.mid(line.size());
            while (rest.startsWith(' '))
                rest.remove(0, 1);
            ++lines;
        } while (!rest.isEmpty());
    }
    // The breakfast piece fills the two lines after the heading, which puts the next piece on the
    // third.
    EXPECT_TRUE(printed[first + 1].startsWith("Colazione- ") && printed[first + 2].endsWith("bianco  ma-"))
        << "the breakfast piece wraps once in the window";
    EXPECT_EQ(printed[first + 3].toStdString(), "gro, 1 fetta integrale con poca confettura.");
    // As many lines as the window shows, each as wide as the paper takes.
    const Label& sheet = *as<Label>("Form4.Label8");
    const QString drawn = sheet.drawnText();
    // A set keeps each row's top once, however many letters stand on it, so its size is the number
    // of rows drawn.
    std::set<double> rows;
    for (int i = 0; i < drawn.size(); ++i)
        if (const std::optional<QRectF> r = drawn[i].isSpace() ? std::nullopt : sheet.rangeOf(i, 1))
            rows.insert(r->top());
    EXPECT_EQ(size_t(lines), rows.size());
    const QFontMetricsF paper(FontSpec{QStringLiteral("Arial"), 11}.toPaperFont());
    const double room = 210 - 2 * 15; // millimetres of an A4 page inside its margins
    // The width in pixels becomes millimetres at 96 pixels to the inch: 680 pixels are 680 * 25.4
    // / 96 = 179.9, just inside the 180 that the page leaves.
    for (qsizetype i = first; i < first + lines; ++i)
        EXPECT_LT(paper.horizontalAdvance(printed[i]) * 25.4 / 96, room) << printed[i].toStdString();
}

// The ticks of the menu decide what the reset may bring back: with the maxims or the animations
// off, going to the start view must not turn them on again.
TEST_F(BodyTest, TheOptionItemsAndTheirSharedFlags)
{
    pick("Form4.mnuMax");
    EXPECT_FALSE(visible("Form4.Label6") || visible("Form4.Label7"));
    click("Form4.Image3");
    EXPECT_FALSE(visible("Form4.Label6")) << "the reset shows the maxims only while ticked";
    pick("Form4.mnuMax");
    EXPECT_TRUE(visible("Form4.Label6") && visible("Form4.Label7"));

    pick("Form4.mnuAnimazioni");
    // The shared flag is "st" while animations are off and empty while they run. The other
    // sections can see it, the timer belongs to this window alone.
    EXPECT_EQ(S().AnimationsOff, "st");
    EXPECT_FALSE(timer("Form4.Timer1")->enabled());
    click("Form4.Image3");
    EXPECT_FALSE(timer("Form4.Timer1")->enabled());
    pick("Form4.mnuAnimazioni");
    EXPECT_EQ(S().AnimationsOff, "");
    EXPECT_TRUE(timer("Form4.Timer1")->enabled());

    S().MusicState = "DVD";
    // Picked twice, starting with music marked as playing; the state must be empty at the end and
    // not back at "DVD".
    pick("Form4.mnuStop");
    pick("Form4.mnuStop");
    EXPECT_EQ(S().MusicState, "");

    // The load reads the flags.
    S().AnimationsOff = "st";
    S().MusicState = "MP3";
    S().SpeedUp = "Vz";
    reopen();
    EXPECT_FALSE(timer("Form4.Timer1")->enabled());
    EXPECT_FALSE(menu("Form4.mnuAnimazioni")->checked());
    EXPECT_TRUE(menu("Form4.mnuStop")->checked());
    EXPECT_TRUE(menu("Form4.mnuVelo")->checked());
    // No flag was set for the maxims, so a new window starts with them ticked.
    EXPECT_TRUE(menu("Form4.mnuMax")->checked());
}
