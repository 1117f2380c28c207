// The introduction: its help pages and browse icon, the newspaper link by
// page title, the three questions and the ideal-number dialogue, the OK
// rules along the way to the body section, and its own menu items.
#include "ink.h"
#include "kit.h"
#include "sight.h"
#include "tour/tour_steps.h"
#include "app/openers.h"
#include "panel/form3.h"
#include "panel/ideal_number.h"
#include "platform/values.h"
#include <QCoreApplication>
#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <functional>

using namespace vt;
using namespace vt::test;

namespace {

// Drives the Form3 window through its menus, shortcuts, clicks and typing, then reads back
// captions, visibility, timers and the shared state S(). Each fixture test starts on a window
// opened in SetUp, and table-driven tests call reopen() between rows where a row must not inherit
// the last one's page. The usual route runs from the start image over the first question and the
// number dialogue to the third question, then the second, and out to Form4; the helpers cover its
// first stretch so that tests can start partway along. Replies to message boxes are queued with
// answer() before the action that raises the box.
const QString Bravo = "Bravo tre come: corpo, mente, anima";
// Compared with the whole caption of Label9. In the dialogue test this constant also selects the
// expected timer state, so a row's answer text decides two checks.
const QString NotThree = "No è il tre come: corpo, mente, anima";

class IntroductionTest : public VitaloraTest {
protected:
    void SetUp() override
    {
        VitaloraTest::SetUp();
        // The tests split page text at CRLF and build expected prompts with it, so the value has
        // to be in the shared state before the window composes any text.
        S().LineBreak = CRLF; // the start window sets it before any section opens
        act([] { app::OpenIntroduction(); });
    }
    // A fresh window; the boxes shown so far are forgotten.
    void reopen()
    {
        // Only the box log and the window are renewed. S() keeps its values: the music test relies
        // on this by setting MusicState first, and other tests reset a field by hand. As the log
        // is cleared before the unload, a box raised while closing or opening still counts in a
        // later expectNoBoxes().
        dialogs_->shown.clear();
        act([] { unloadNamed("Form3"); });
        act([] { app::OpenIntroduction(); });
    }
    QString page() { return caption("Form3.Label16"); }
    // Returned untrimmed, because trailing blanks tell pages apart: "Introduzione", the same with
    // one blank and the same with two are three different pages with different links or OK rules.
    QString title() { return caption("Form3.Label15"); }
    bool chosen(const QString& option) { return as<OptionButton>("Form3." + option)->value(); }
    // A further-reading button stands just after the end of a line of its text, over none of it.
    void expectAtALineEnd(const QString& button, const QString& text = "Label16")
    {
        // Both counts are needed. A button far from the text would pass the first check alone, and
        // one lying across the words could pass the second alone. The label is a parameter because
        // the buttons of the first answer stand by Label2 instead of the page text.
        const Ink ink = inkAround(*ctl("Form3." + button), *as<Label>("Form3." + text));
        EXPECT_EQ(ink.under, 0) << button.toStdString() << " stands on the text";
        EXPECT_GT(ink.beside, 0) << button.toStdString() << " stands away from the text";
    }

    // The start image, then the first question answered by a double click.
    void firstAnswer(const QString& option)
    {
        // The image has to be clicked first, as it brings up Picture3, which holds the options. A
        // double click chooses and confirms in one go; a plain choice would still need a click on
        // Image10.
        click("Form3.Image44");
        dblClick("Form3." + option);
    }
    // Through the number dialogue to the third question.
    void toThirdQuestion(const QString& number = "3")
    {
        // Option1 is used because it opens the dialogue, whereas Option2 skips it and raises a box
        // that would need a queued reply. Any number leads on to the third question; "3" also
        // leaves the picture timer off, while a number such as "12" starts it.
        firstAnswer("Option1");
        type("Form3.Text1", number);
        click("Form3.Command6");
    }
};

} // namespace

// Text made of digits comes back unchanged as text; anything else, the empty text included, comes
// back as the number 4. "03" keeps its zero and still counts as three, while "33" does not, so
// neither the exact text nor the first digit decides. "3a" gives 4, so a leading digit is not
// picked out.
TEST(IdealNumber, TypedTextToValue)
{
    struct Case {
        const char* typed;
        Variant value;
        bool three;
    } const cases[] = {
        {"3", "3", true},     {"03", "03", true},  {"33", "33", false}, {"0", "0", false},
        {"", 4, false},       {"abc", 4, false},   {"3a", 4, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const Variant v = panel::idealNumberValue(c.typed);
        // Checked apart from the value so that the text "3" and the fallback number 4 are told
        // apart by type as well as by content.
        EXPECT_EQ(v.kind(), c.value.kind());
        EXPECT_EQ(v, c.value);
        EXPECT_EQ(panel::isIdealThree(v), c.three);
    }
}

// The keys are pressed one after another in the same window, with no reopen(), so each page has to
// clear what the page before it left. F4 shows Command3, for example, and F5 must hide it again
// while showing Command2.
TEST_F(IntroductionTest, HelpPagesWriteTheirTitleTextLinkAndFurtherReading)
{
    struct Page {
        const char* key;
        const char* title;
        int lines;
        const char* opens;
        const char* more; // "" = none
        const char* link;
    } const pages[] = {
        {"F3", "Introduzione", 7, "Questa sezione del capitolo Inizio, guida", "",
         "Vedi anche n°292 -> Prevenzione primaria dai tumori"},
        {"F4", "Obiettivi", 5,
         "Questo programma è \"un manuale di volo per chi vuole restare saldamente attaccato a terra\"", "Command3",
         "Vedi anche n°1415 -> Vuv Nicolaevic Zidarav e la non violenza"},
        {"F5", "Metodo", 4, "Per affrontare con efficacia gli argomenti trattati nel programma", "Command2",
         "Vedi anche n°299 -> Tunnel di vita ed allucinazioni"},
        {"F6", "Giustizia", 8, "E' importante accennare al concetto di giustizia", "",
         "Vedi anche n°848 -> Ma quali diritti universali del cavolo ?"},
        {"F7", "Ingiustizia", 6, "Secondo Platone l'uomo tirannico è sommamente ingiusto", "Command18",
         "Vedi anche n°1900 -> Confutazione dialettica platonica"},
        {"F8", "Bisogni veri", 4, "La scienza ha dimostrato che tutti gli esseri derivano dalla stessa cellula",
         "Command12", "Vedi anche n°581 -> Ciclo di vita dei prodotti"},
        {"F9", "Bisogni falsi", 3, "Le società industrializzate impongono uno stile di vita", "",
         "Vedi anche n°196 -> Mondo spietato senza sentimenti"},
    };
    // Command4, Command5, Command13, Command14 and Command15 belong to the question path. They are
    // listed so that a help key bringing one of them up would fail.
    const char* further[] = {"Command2", "Command3", "Command4", "Command5", "Command12", "Command13", "Command14",
                             "Command15", "Command18"};
    for (const Page& p : pages) {
        SCOPED_TRACE(p.key);
        ASSERT_TRUE(shortcut("Form3", p.key));
        EXPECT_EQ(title(), p.title);
        const QStringList lines = page().split(CRLF);
        EXPECT_EQ(lines.size(), p.lines);
        EXPECT_TRUE(lines.front().startsWith(QString::fromUtf8(p.opens))) << qPrintable(lines.front());
        EXPECT_TRUE(visible("Form3.Frame4"));
        // Over the opening picture, which the help pages leave in place.
        EXPECT_TRUE(visible("Form3.Picture2"));
        // Being visible is not enough here: with Picture2 still showing, a label behind it would
        // also report itself visible. The message names whatever lies on top.
        EXPECT_TRUE(onTop(*ctl("Form3.Label16"))) << qPrintable(onTopAt(*ctl("Form3.Label16")));
        EXPECT_TRUE(onTop(*ctl("Form3.Command7"))) << qPrintable(onTopAt(*ctl("Form3.Command7")));
        EXPECT_EQ(as<Image>("Form3.Image43")->tooltip(), QString::fromUtf8(p.link));
        EXPECT_TRUE(visible("Form3.Image43"));
        // Only this page's button: the previous page's went with the reset.
        for (const char* b : further)
            EXPECT_EQ(visible(QString("Form3.") + b), QString(b) == p.more) << b;
        if (*p.more)
            expectAtALineEnd(p.more);
    }
    // The window still shows the last row, F9, so this checks the closing words of that page.
    EXPECT_TRUE(page().endsWith("(Herbert Marcuse)."));
}

// Opened from the fitted panel, the introduction lies on it from its corner,
// shows its whole message frame, a wordless banner under its heading and, at
// its main point, the signature on one line of the toolbar.
TEST_F(IntroductionTest, OverTheFittedPanelItLiesOnItAndShowsWhatItHolds)
{
    // The window from SetUp has to go first, so that the Form3 measured below is the one opened
    // from the panel. The screen size is set before the main window opens, so that both windows
    // are laid out for it.
    act([] { unloadNamed("Form3"); });
    setScreen(19200, 15360);
    act(app::OpenMainWindow);
    advance(20);
    click("Form2.Image27");
    advance(20);
    QCoreApplication::processEvents();
    Form& panel = win("Form2");
    Form& intro = win("Form3");
    EXPECT_EQ(std::make_pair(intro.left(), intro.top()), std::make_pair(panel.left(), panel.top()));
    EXPECT_EQ(intro.width(), panel.width());
    // Qt's bottom() is the last row inside a rectangle, hence the minus one. In a client area 500
    // high the rows run from 0 to 499, so a frame at 100 with height 400 ends at 499 and just
    // fits.
    EXPECT_LE(ctl("Form3.Frame4")->geometry().bottom(), intro.client()->height() - 1);

    QFile banner(as<Image>("Form3.Image22")->picture());
    ASSERT_TRUE(banner.open(QIODevice::ReadOnly));
    // The picture is read as raw bytes and searched for the opening of an SVG text element.
    EXPECT_FALSE(banner.readAll().contains("<text")) << "a picture under a caption carries no words";

    shortcut("Form3", "Ctrl+B");
    Label* signature = as<Label>("Form3.Label14");
    EXPECT_EQ(signature->caption(), "Corpo, mente, anima");
    // Measured in the label's own font, with two pixels to spare, so that the caption does not
    // wrap or get cut.
    EXPECT_LE(QFontMetrics(signature->font().toQFont()).horizontalAdvance(signature->caption()),
              signature->geometry().width() - 2);
    EXPECT_NE(signature->foreColor(), 0xFFFFFFu) << "dark on the light top of the toolbar strip";
}

TEST_F(IntroductionTest, BrowseIconOpensThePageItsCounterNames)
{
    // The counter goes up first and then picks the page: from empty, two clicks give 2 and open
    // nothing, and the third gives 3 and opens "Introduzione". From 9 the step wraps to 3, as the
    // pages end there. The wrap does not catch higher values: 10 goes to 11 and 11 to 12, with no
    // page opened.
    struct Case {
        Variant start;
        int clicks;
        int after;
        const char* opens; // "" = nothing
    } const cases[] = {
        {Variant(), 2, 2, ""},         {Variant(), 3, 3, "Introduzione"}, {3, 1, 4, "Obiettivi"},
        {9, 1, 3, "Introduzione"},     {10, 1, 11, ""},                   {11, 1, 12, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start.toText().toStdString() + " x" + std::to_string(c.clicks));
        reopen();
        pick("Form3.mnuApri"); // a page in the frame, so that its browse icon is there to click
        // Set after the menu pick, so that nothing done on the way to the page can change the
        // row's starting value.
        S().HelpCycle = c.start;
        for (int i = 0; i < c.clicks; ++i)
            click("Form3.Image13");
        EXPECT_EQ(S().HelpCycle, c.after);
        // When no page opens, the title of the mnuApri page must still be standing.
        EXPECT_EQ(title(), *c.opens ? c.opens : "Apri");
    }
}

TEST_F(IntroductionTest, ArticleLinkPicksTheArticleByTheExactTitle)
{
    struct Case {
        const char* title;
        int article;
    } const cases[] = {
        {"Introduzione", 292}, {"Introduzione ", 1028}, {"Introduzione  ", 1028},
        {"introduzione", 7},   {"Prisma del benessere", 595},
    };
    shortcut("Form3", "F3"); // shows the link image
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // A marker value no title in the table maps to. The lower-case "introduzione" matches
        // nothing and leaves the 7, which shows that the lookup heeds case; News1 opens all the
        // same.
        S().ArticleNumber = 7;
        act([&] { as<Label>("Form3.Label15")->setCaption(c.title); });
        answer(Yes);
        click("Form3.Image43");
        EXPECT_EQ(lastBox().title, "Collegamento al giornale tervaldo");
        EXPECT_EQ(lastBox().code, 36);
        EXPECT_EQ(S().ArticleNumber, c.article);
        EXPECT_TRUE(loaded("News1"));
    }
    // The last row left News1 loaded, so it has to go before the refusal can be checked. Label15
    // still reads "Prisma del benessere", which a Yes would turn into 595; the 7 that remains
    // shows that a No leaves the article number alone.
    act([] { unloadNamed("News1"); });
    S().ArticleNumber = 7;
    answer(No);
    click("Form3.Image43");
    EXPECT_FALSE(loaded("News1"));
    EXPECT_EQ(S().ArticleNumber, 7);
}

TEST_F(IntroductionTest, AQuestionWithNothingChosenOnlyAsksForAChoice)
{
    // Each row reaches its question by another road: the start image, the shortcut straight to the
    // second question, or the whole number dialogue. Each question has its own panel and its own
    // picture to confirm with.
    struct Case {
        std::function<void()> reach;
        const char *panel, *picture, *notice;
    } const cases[] = {
        {[this] { click("Form3.Image44"); }, "Picture3", "Image10", "Fai una scelta (Si, No, Forse)."},
        {[this] { shortcut("Form3", "Ctrl+B"); }, "Picture4", "Image46", "Fai una scelta (Si, No o Poco)."},
        {[this] { toThirdQuestion(); }, "Picture5", "Image47", "Fai una scelta (Si, No o Poco)."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.panel);
        reopen();
        c.reach();
        // The title differs with the road taken, so it is noted here instead of being written in
        // the table. Unchanged afterwards, it shows that no page was opened.
        const QString before = title();
        answer(OK);
        click(QString("Form3.") + c.picture);
        EXPECT_EQ(lastBox().text, c.notice);
        EXPECT_EQ(lastBox().title, "Errore");
        EXPECT_EQ(lastBox().code, 64);
        EXPECT_TRUE(visible(QString("Form3.") + c.panel));
        EXPECT_EQ(title(), before);
    }
}

TEST_F(IntroductionTest, FirstQuestionOpensTheDialogueOrGoesStraightToTheThirdQuestion)
{
    const QString lb = CRLF;
    struct Case {
        const char* option;
        QString prompt; // empty: no dialogue
    } const cases[] = {
        {"Option1", "Pensaci un attimo, poi digita un numero:"},
        {"Option3", "Digita un numero." + lb + "Prova a pensarci un attimo." + lb +
                        "(Ti do un aiuto.. 3, 7, 10, 12 o 100 ?):"},
        {"Option2", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option);
        reopen();
        // reopen() does not touch S(), so without this the "S" from the first row would satisfy
        // the later rows.
        S().PanelReloadMark = "";
        const bool dialogue = !c.prompt.isEmpty();
        // Only Option2 raises a box at once. For the other two nothing is queued, and
        // expectNoBoxes() below confirms that none came.
        if (!dialogue)
            answer(OK);
        firstAnswer(c.option);
        EXPECT_EQ(S().PanelReloadMark, "S");
        EXPECT_FALSE(visible("Form3.Picture3"));
        EXPECT_EQ(visible("Form3.Frame4"), dialogue);
        EXPECT_EQ(visible("Form3.Picture5"), !dialogue);
        EXPECT_EQ(as<Image>("Form3.Image43")->left(), 5000);
        for (const char* b : {"Command5", "Command13", "Command14"}) {
            EXPECT_TRUE(visible(QString("Form3.") + b));
            expectAtALineEnd(b, "Label2");
        }
        if (dialogue) {
            EXPECT_EQ(title(), "Indica un numero perfetto");
            EXPECT_EQ(caption("Form3.Label17"), c.prompt);
            EXPECT_TRUE(visible("Form3.Text1"));
            EXPECT_TRUE(visible("Form3.Command6"));
            EXPECT_FALSE(visible("Form3.Command7"));
            EXPECT_TRUE(caption("Form3.Label2").startsWith("\"La verità sta nel profondo\" (Democrito)."));
            expectNoBoxes();
        } else {
            EXPECT_EQ(lastBox().title, "Un numero perfetto");
            EXPECT_EQ(lastBox().code, 48);
            EXPECT_EQ(caption("Form3.Label9"), "E' il tre come: corpo, mente, anima");
            EXPECT_EQ(caption("Form3.Label5"), "Tervaldo");
        }
    }
}

TEST_F(IntroductionTest, IdealNumberDialogueAnswersThreeOrCorrects)
{
    struct Case {
        const char* typed;
        int warnings;
        Variant stored;
        QString answer;
    } const cases[] = {
        {"3", 0, "3", Bravo}, {"03", 0, "03", Bravo}, {"33", 0, "33", NotThree},
        {"", 0, 4, NotThree}, {"a", 1, 4, NotThree},
    };
    // The "a" row raises its warning while the key is typed, so the reply is queued before type().
    // The character stays in the box, and the OK then stores the number 4, just as for empty text,
    // which gives no warning. "03" is stored with its zero and still earns the praise.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        reopen();
        firstAnswer("Option1");
        for (int i = 0; i < c.warnings; ++i)
            answer(OK);
        type("Form3.Text1", c.typed);
        EXPECT_EQ(boxes().size(), size_t(c.warnings));
        if (c.warnings) {
            EXPECT_EQ(lastBox().title, "Numero ideale");
            EXPECT_EQ(lastBox().text, "Bisogna digitare solo caratteri numerici.");
        }
        EXPECT_EQ(text("Form3.Text1"), c.typed) << "a refused character is typed all the same";
        click("Form3.Command6");
        EXPECT_EQ(S().IdealNumber.kind(), c.stored.kind());
        EXPECT_EQ(S().IdealNumber, c.stored);
        EXPECT_EQ(caption("Form3.Label9"), c.answer);
        EXPECT_TRUE(visible("Form3.Label9"));
        EXPECT_TRUE(visible("Form3.Picture5"));
        EXPECT_FALSE(visible("Form3.Frame4"));
        EXPECT_EQ(caption("Form3.Label5"), "Benessere");
        EXPECT_NE(caption("Form3.Label14"), "Inizio");
        // Any number but three sets the pictures turning.
        EXPECT_EQ(timer("Form3.Timer20")->enabled(), c.answer == NotThree);
    }
}

TEST_F(IntroductionTest, EnterActsAsOkAndBackspacePasses)
{
    // With "34" the answer would be the correction, so the praise at the end shows that Backspace
    // changed the number that Return hands over. Neither key is a digit, yet neither may raise the
    // digits-only warning.
    firstAnswer("Option1");
    type("Form3.Text1", "34");
    key("Form3.Text1", Key::Back);
    EXPECT_EQ(text("Form3.Text1"), "3");
    key("Form3.Text1", Key::Return);
    expectNoBoxes();
    EXPECT_FALSE(visible("Form3.Text1"));
    EXPECT_EQ(caption("Form3.Label9"), Bravo);
}

TEST_F(IntroductionTest, DialogueCloseExplainAndDoubleClickOnTheText)
{
    // Option3 is used because its prompt differs from Option1's, so the reopened dialogue has to
    // remember which answer led to it.
    firstAnswer("Option3");
    // "?" explains; its OK reopens the dialogue, emptied, with the same prompt.
    const QString prompt = caption("Form3.Label17");
    type("Form3.Text1", "7");
    click("Form3.Command1");
    EXPECT_EQ(title(), "Prisma del benessere");
    EXPECT_FALSE(visible("Form3.Text1"));
    EXPECT_TRUE(timer("Form3.Timer20")->enabled());
    click("Form3.Command7");
    EXPECT_EQ(title(), "Indica un numero perfetto");
    EXPECT_TRUE(visible("Form3.Text1"));
    EXPECT_EQ(text("Form3.Text1"), "");
    EXPECT_EQ(caption("Form3.Label17"), prompt);

    // "Chiudi": back to the first question, the choice kept.
    click("Form3.Command8");
    EXPECT_TRUE(visible("Form3.Picture3"));
    EXPECT_FALSE(visible("Form3.Frame4"));
    EXPECT_TRUE(chosen("Option3"));
    EXPECT_EQ(caption("Form3.Label5"), "Conosci un numero ideale?");

    // A double click on the empty text closes the dialogue onto the third question.
    click("Form3.Image10");
    dblClick("Form3.Label16");
    EXPECT_FALSE(visible("Form3.Frame4"));
    EXPECT_TRUE(visible("Form3.Picture5"));
    // No number was accepted on this way out, so there is no praise or correction to show.
    EXPECT_FALSE(visible("Form3.Label9"));
    expectNoBoxes();
}

TEST_F(IntroductionTest, UsualPathToTheBodySection)
{
    toThirdQuestion();

    dblClick("Form3.Option7"); // third question: Si
    EXPECT_EQ(title(), "Introduzione  ");
    // The tour's welcome step shows this very page.
    const content::TourStepRecord* welcome = content::tourSteps().find(9);
    ASSERT_TRUE(welcome);
    QString tourText;
    // An action holds its verb, its target and then one entry per line: "setLines", the target,
    // "A", "B" becomes "A", CRLF, "B". The size test comes first because it guards the two index
    // reads after it.
    for (const QStringList& a : welcome->actions)
        if (a.size() > 2 && a[0] == "setLines" && a[1] == "Form3.Label16.Caption")
            tourText = a.mid(2).join(CRLF);
    EXPECT_EQ(page(), tourText);
    EXPECT_TRUE(visible("Form3.Command15"));
    expectAtALineEnd("Command15");
    EXPECT_TRUE(visible("Form3.Label1"));
    EXPECT_FALSE(visible("Form3.Picture4"));
    click("Form3.Command7");
    EXPECT_TRUE(visible("Form3.Picture4"));
    EXPECT_FALSE(visible("Form3.Frame4"));
    EXPECT_FALSE(visible("Form3.Image45")) << "not after the page with two blanks";

    dblClick("Form3.Option4"); // second question: Si
    EXPECT_EQ(title(), "Benessere");
    EXPECT_TRUE(page().startsWith("Bene!" + CRLF));
    EXPECT_TRUE(page().endsWith(CRLF + "(Per chiudere la finestra e tornare al programma, basterà fare doppio click "
                                       "sul testo)."));
    expectAtALineEnd("Command4");
    EXPECT_TRUE(visible("Form3.Label20"));
    // The second question is locked once answered with Si, and stays so after the OK brings its
    // panel back; Image45 is then the way on to Form4.
    EXPECT_FALSE(as<Control>("Form3.Picture4")->enabled());
    click("Form3.Command7");
    EXPECT_TRUE(visible("Form3.Picture4"));
    EXPECT_FALSE(as<Control>("Form3.Picture4")->enabled());
    EXPECT_TRUE(visible("Form3.Image42"));
    EXPECT_TRUE(visible("Form3.Image45"));
    expectNoBoxes();

    click("Form3.Image45");
    EXPECT_FALSE(loaded("Form3"));
    EXPECT_TRUE(visible("Form4"));
}

TEST_F(IntroductionTest, ThirdQuestionNoAndPocoAndWhatTheirOkShows)
{
    // The blanks in the title go with where the OK leads: one blank returns to the third question
    // in Picture5, two go on to the second in Picture4. Both titles link to article 1028, in line
    // with the article table above.
    struct Case {
        const char* option;
        const char* title;
        const char* opens;
        const char* shownAfterOk;
    } const cases[] = {
        {"Option8", "Introduzione ", "\r\nForse sei già un esperto?", "Picture5"},
        {"Option9", "Introduzione  ", "Forse ti sarà difficile crederlo", "Picture4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option);
        reopen();
        toThirdQuestion("12");
        dblClick(QString("Form3.") + c.option);
        EXPECT_EQ(title(), c.title);
        EXPECT_TRUE(page().startsWith(QString::fromUtf8(c.opens)));
        EXPECT_EQ(as<Image>("Form3.Image43")->tooltip(), "Vedi anche n°1028 -> L'archetipo platonico");
        click("Form3.Command7");
        EXPECT_FALSE(visible("Form3.Frame4"));
        EXPECT_TRUE(visible(QString("Form3.") + c.shownAfterOk));
        EXPECT_FALSE(visible("Form3.Image45"));
        EXPECT_TRUE(chosen(c.option));
        expectNoBoxes(); // the third question's "No" asks nothing on this path
    }
}

TEST_F(IntroductionTest, SecondQuestionPocoAndNo)
{
    shortcut("Form3", "Ctrl+B");
    dblClick("Form3.Option6");
    EXPECT_EQ(title(), "Benessere");
    expectAtALineEnd("Command4");
    EXPECT_TRUE(visible("Form3.Label20"));

    // No comes first and Yes last, since Yes ends the program. After a No the question returns
    // with its three options cleared, unlike the third question, which keeps the choice.
    for (int reply : {No, Yes}) {
        SCOPED_TRACE(reply);
        reopen();
        shortcut("Form3", "Ctrl+B");
        dblClick("Form3.Option5");
        EXPECT_TRUE(page().startsWith(CRLF + CRLF + "Nel caso di incertezza"));
        // Placed before the OK to show that the page itself asks nothing; the exit question comes
        // from the click on Command7.
        expectNoBoxes();
        answer(reply);
        click("Form3.Command7");
        EXPECT_EQ(lastBox().text, "Vuoi uscire dal programma?");
        EXPECT_EQ(ended(), reply == Yes);
        if (reply == No) {
            EXPECT_TRUE(visible("Form3.Picture4"));
            for (const char* o : {"Option4", "Option5", "Option6"})
                EXPECT_FALSE(chosen(o)) << o;
            EXPECT_TRUE(visible("Form3.Image45"));
        }
    }
}

TEST_F(IntroductionTest, MainPointClosesTheOpenDialogue)
{
    firstAnswer("Option1");
    shortcut("Form3", "Ctrl+B");
    EXPECT_FALSE(visible("Form3.Frame4"));
    EXPECT_FALSE(visible("Form3.Text1"));
    EXPECT_TRUE(visible("Form3.Picture4"));
    // The doubled blanks are part of the expected text, as the comparison is exact.
    EXPECT_TRUE(caption("Form3.Label1").startsWith("Esercitare  in egual misura il corpo, la mente e l'anima  è"));
    EXPECT_EQ(caption("Form3.Label1").split(CRLF).size(), 10);
}

TEST_F(IntroductionTest, PictureQuestionReplacesTheOpeningPicture)
{
    QImage bmp(4, 4, QImage::Format_RGB32);
    bmp.fill(Qt::green);
    // Saved where files_ resolves the bare name, so that the name typed into the input box below
    // finds it.
    ASSERT_TRUE(bmp.save(files_->resolve("foto.bmp"), "BMP"));

    pick("Form3.mnuApri");
    EXPECT_EQ(title(), "Apri");
    EXPECT_FALSE(visible("Form3.Picture2"));
    EXPECT_TRUE(visible("Form3.Command10"));
    EXPECT_FALSE(visible("Form3.Command7")) << "Si stands in the OK's place";
    EXPECT_FALSE(visible("Form3.Image43"));

    // A name with no file behind it must leave the page standing, so that Command10 can be clicked
    // again with a good name.
    answerInput("manca.bmp");
    answer(OK);
    click("Form3.Command10");
    EXPECT_EQ(lastBox().title, "Apri");
    EXPECT_FALSE(visible("Form3.Picture2"));

    answerInput("foto.bmp");
    click("Form3.Command10");
    EXPECT_TRUE(as<Image>("Form3.Image12")->picture().endsWith("foto.bmp"));
    EXPECT_TRUE(visible("Form3.Picture2"));
    EXPECT_TRUE(visible("Form3.Image44"));
    EXPECT_FALSE(visible("Form3.Frame4"));
}

TEST_F(IntroductionTest, OkOnABarePageBringsBackTheOpeningLook)
{
    pick("Form3.mnuNew"); // the heading goes
    // Opening this page hides Picture2, so its return below has to come from the double click,
    // which acts as the page's OK.
    pick("Form3.mnuApri");
    dblClick("Form3.Label16");
    EXPECT_TRUE(visible("Form3.Picture2"));
    EXPECT_TRUE(visible("Form3.Image44"));
    EXPECT_FALSE(visible("Form3.Frame4"));
}

TEST_F(IntroductionTest, ExitEndsAtOnceAndMarksTheCardTable)
{
    // Starts from another value, so that the "Sc" found afterwards was written by the exit.
    S().CardTableState = "Si";
    pick("Form3.mnuExit");
    EXPECT_TRUE(ended());
    EXPECT_EQ(S().CardTableState, "Sc");
    expectNoBoxes();
}

TEST_F(IntroductionTest, StopWritesTheMusicFlagByItsNewTick)
{
    S().MusicState = "DVD";
    // The tick is taken from MusicState when the window opens, and the window from SetUp was
    // opened before the state was set. Unticking then writes an empty value over "DVD", and
    // ticking writes "stp".
    reopen();
    EXPECT_TRUE(menu("Form3.mnuStop")->checked());
    pick("Form3.mnuStop");
    EXPECT_FALSE(menu("Form3.mnuStop")->checked());
    EXPECT_EQ(S().MusicState, "");
    pick("Form3.mnuStop");
    EXPECT_EQ(S().MusicState, "stp");
}

TEST_F(IntroductionTest, MaximsStayHiddenThroughThePageStartUntilTicked)
{
    const char* labels[] = {"Form3.Label3", "Form3.Label4", "Form3.Label21"};
    EXPECT_TRUE(caption("Form3.Label21").endsWith(" (Gandhi)"));
    // Unticks the maxims, so that the page start which follows has a hidden state to preserve; the
    // second pick ticks them again.
    pick("Form3.MnuMax");
    pick("Form3.mnuNew");
    for (const char* l : labels)
        EXPECT_FALSE(visible(l)) << l;
    pick("Form3.MnuMax");
    for (const char* l : labels)
        EXPECT_TRUE(visible(l)) << l;
}

TEST_F(IntroductionTest, AnimationsUntickedLeaveTheLateFramesShown)
{
    pick("Form3.MnuAnimazioni");
    pick("Form3.MnuAnimazioni"); // ticked again: the pictures turn
    EXPECT_TRUE(timer("Form3.Timer20")->enabled());
    // 13 steps of 133 ms make 1729 ms on the test clock, which brings the frame counter to 13.
    advance(13 * 133); // step 13 shows Image2
    ASSERT_TRUE(visible("Form3.Image2"));
    EXPECT_EQ(S().PictureFrame, 13);

    pick("Form3.MnuAnimazioni");
    EXPECT_EQ(S().AnimationsOff, "st");
    EXPECT_FALSE(timer("Form3.Timer20")->enabled());
    EXPECT_FALSE(timer("Form3.Timer1")->enabled());
    EXPECT_TRUE(visible("Form3.Image2"));
    EXPECT_TRUE(visible("Form3.Image1"));
    EXPECT_FALSE(visible("Form3.Label6"));
    // Long enough for 15 more steps of 133 ms (1995 ms), so a timer still running would move the
    // counter off 13.
    advance(2000);
    EXPECT_EQ(S().PictureFrame, 13);

    // The page start hides every frame.
    pick("Form3.mnuNew");
    EXPECT_FALSE(visible("Form3.Image2"));
}
