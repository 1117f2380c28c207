// The control panel: the name dialogue, the reload step, the deferred leave,
// the split screen, the welcome questionnaire, the help-cycle draw, the
// window-icon animation, the fit against a window manager's late reports and
// what the fitted panel shows.
#include "aim.h"
#include "grid_hand.h"
#include "app/grid_edits.h"
#include "app/openers.h"
#include "ink.h"
#include "kit.h"
#include "panel/form2.h"
#include "platform/data.h"
#include "platform/pictures.h"
#include "platform/real_services.h"
#include "platform/sql.h"
#include <QFile>
#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QMainWindow>
#include <QPainter>

using namespace vt;
using namespace vt::test;
using vt::panel::Form2;

namespace {

const QString Prompt = "Ciao, come ti chiami?";
const QString Plain = "Pannello di controllo";
const QString Tervaldo = "Benvenuto tervaldo";

class ControlPanelTest : public GridHandTest {
protected:
    Form2& open()
    {
        act(app::OpenMainWindow);
        return Forms::instance<Form2>();
    }
    // A further-reading button stands just after the end of a line of the page, over none of its text.
    void expectAtALineEnd(const QString& button)
    {
        const Ink ink = inkAround(*ctl("Form2." + button), *as<Label>("Form2.Label28"));
        EXPECT_EQ(ink.under, 0) << button.toStdString() << " stands on the text";
        EXPECT_GT(ink.beside, 0) << button.toStdString() << " stands away from the text";
    }
    // The heading up without a name, so that the welcome and main-point icons show.
    Form2& openWithHeading()
    {
        Form2& p = open();
        key("Form2.Text1", Key::Return);
        return p;
    }
};

// Cards stored before the panel opens: number, name, height.
void storeCards(std::initializer_list<std::tuple<qlonglong, QString, QString>> cards)
{
    data::RecordSource rs;
    rs.setRecordSource("Utente");
    rs.refresh();
    for (const auto& [n, name, height] : cards)
        rs.addNew({{"Numero", n}, {"Nome utente", name}, {"Altezza", height}});
}

// The picture a card's record holds, the picture file's own bytes.
QByteArray storedPicture(int number)
{
    data::RecordSource rs;
    rs.setRecordSource("Utente");
    rs.refresh();
    return rs.find("Numero", number) ? rs.bytes("Immagine") : QByteArray();
}

QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST_F(ControlPanelTest, NameDialogue)
{
    enum How { EnterFirst, EnterSurname, Leave };
    struct Case {
        QString first, surname;
        How how;
        QString heading;
        QString line; // the prompt line, empty when hidden
        QString userName, surname_;
        QString notice;
    };
    const QString twelve = "Massimiliano", thirteen = "Pierfrancesca", longSurname = QString(31, 'x');
    const QString nameNotice = "Hai immesso un nome troppo lungo (il massimo è 12 caratteri).";
    const QString surnameNotice = "Hai immesso un Cognome troppo lungo (il massimo è 30 caratteri).";
    // UserName holds "Ugo" before each case; an untouched surname stays empty. A welcome makes
    // the card, and the run takes it whole: a name or surname not given is the card's "?". A name
    // too long for a card is told and not taken: the run keeps the name it held.
    const Case cases[] = {
        {"", "", EnterFirst, Plain, Prompt, "", "", ""},
        {" ", "", EnterFirst, Plain, Prompt, " ", "", ""},
        {"?", "", EnterFirst, Plain, Prompt, "?", "", ""},
        {"Anna", "", EnterFirst, "Per  Anna", Tervaldo, "Anna", "?", ""},
        {twelve, "", EnterFirst, "Per  " + twelve, Tervaldo, twelve, "?", ""},
        {"", "Rossi", EnterSurname, "Per  Rossi", Tervaldo, "?", "Rossi", ""},
        {"Anna", "Rossi", EnterSurname, "Per  Anna Rossi", Tervaldo, "Anna", "Rossi", ""},
        {"", "", Leave, Plain, "", "Ugo", "", ""},
        {" ", "", Leave, Plain, "", "?", "?", ""},
        {"?", "", Leave, Plain, "", "?", "?", ""},
        {"", "Rossi", Leave, Plain, "", "?", "Rossi", ""},
        {twelve, "", Leave, "Per  " + twelve, "", twelve, "?", ""},
        {thirteen, "", Leave, "Per  Ugo", "", "Ugo", "", nameNotice},
        {"Anna", longSurname, Leave, "Per  Ugo", "", "Ugo", "", surnameNotice},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString("\"%1\" \"%2\" how=%3").arg(c.first, c.surname).arg(c.how).toStdString());
        TearDown();
        SetUp();
        S().UserName = "Ugo";
        open();
        typeInto("Form2.Text1", c.first);
        typeInto("Form2.Text2", c.surname);
        if (!c.first.isEmpty() || !c.surname.isEmpty())
            EXPECT_EQ(as<Label>("Form2.Label68")->tooltip(), "Continua");
        if (!c.notice.isEmpty())
            answer(OK);
        if (c.how == Leave)
            click("Form2.Image16");
        else {
            const char* box = c.how == EnterFirst ? "Form2.Text1" : "Form2.Text2";
            click(box);
            key(box, Key::Return);
        }

        EXPECT_TRUE(visible("Form2.Label9"));
        EXPECT_EQ(caption("Form2.Label9"), c.heading);
        EXPECT_EQ(visible("Form2.Label15"), !c.line.isEmpty());
        if (!c.line.isEmpty())
            EXPECT_EQ(caption("Form2.Label15"), c.line);
        EXPECT_FALSE(visible("Form2.Text1"));
        EXPECT_TRUE(visible("Form2.Image2"));
        EXPECT_EQ(S().UserName, c.userName);
        EXPECT_EQ(S().Surname, c.surname_);
        if (c.notice.isEmpty()) {
            expectNoBoxes();
        } else {
            ASSERT_EQ(boxes().size(), 1u);
            EXPECT_EQ(lastBox().text, c.notice);
            EXPECT_EQ(lastBox().title, "Inizio");
            EXPECT_EQ(lastBox().code, 64);
        }
        if (c.how == Leave)
            EXPECT_TRUE(win("Form4").visible()) << "the section opens after a notice too";
    }
}

// Enter with a name past the card's lengths tells it and keeps both boxes open
// with the text: nothing is taken and no card made until the name fits.
TEST_F(ControlPanelTest, EnterWithANameTooLongKeepsItInItsBoxUntilItFits)
{
    const QString thirteen = "Pierfrancesca", longSurname = "Ferrabosco Lanzavecchia Rossin";
    ASSERT_EQ(longSurname.size(), 30);
    const QString nameNotice = "Hai immesso un nome troppo lungo (il massimo è 12 caratteri).";
    const QString surnameNotice = "Hai immesso un Cognome troppo lungo (il massimo è 30 caratteri).";
    struct Case {
        QString first, surname;
        const char* enterIn;
        QString notice;
        const char* tooLong;
    };
    const Case cases[] = {
        {thirteen, "", "Form2.Text1", nameNotice, "Form2.Text1"},
        {thirteen, "Rossi", "Form2.Text2", nameNotice, "Form2.Text1"},
        {"Anna", longSurname + "i", "Form2.Text2", surnameNotice, "Form2.Text2"},
        {"Anna", longSurname + "i", "Form2.Text1", surnameNotice, "Form2.Text2"},
    };
    auto cards = [] {
        data::RecordSource rs;
        rs.setRecordSource("Utente");
        rs.refresh();
        QStringList out;
        for (; !rs.eof(); rs.moveNext())
            out << rs.field("Nome utente").toText() + "|" + rs.field("Cognome").toText();
        return out;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString("\"%1\" \"%2\" Enter in %3").arg(c.first, c.surname, c.enterIn).toStdString());
        TearDown();
        SetUp();
        S().UserName = "Ugo";
        open();
        const QStringList before = cards();
        typeInto("Form2.Text1", c.first);
        typeInto("Form2.Text2", c.surname);
        answer(OK);
        click(c.enterIn);
        key(c.enterIn, Key::Return);
        ASSERT_EQ(boxes().size(), 1u);
        EXPECT_EQ(lastBox().text, c.notice);
        EXPECT_EQ(lastBox().title, "Inizio");
        EXPECT_EQ(lastBox().code, 64);
        EXPECT_TRUE(visible("Form2.Text1"));
        EXPECT_TRUE(visible("Form2.Text2"));
        EXPECT_EQ(text("Form2.Text1"), c.first);
        EXPECT_EQ(text("Form2.Text2"), c.surname);
        EXPECT_FALSE(visible("Form2.Label9"));
        EXPECT_EQ(caption("Form2.Label15"), Prompt);
        EXPECT_EQ(S().UserName, "Ugo");
        EXPECT_EQ(S().Surname, "");
        EXPECT_EQ(cards(), before) << "no card for a name that does not fit";

        // One letter less, and the same Enter takes the name and makes its card.
        click(c.tooLong);
        key(c.tooLong, Key::Back);
        click(c.enterIn);
        key(c.enterIn, Key::Return);
        EXPECT_EQ(boxes().size(), 1u);
        EXPECT_FALSE(visible("Form2.Text1"));
        EXPECT_TRUE(visible("Form2.Label9"));
        const QString first = text("Form2.Text1"), surname = text("Form2.Text2");
        EXPECT_EQ(cards(), before + QStringList{first + "|" + (surname.isEmpty() ? "?" : surname)});
    }
}

// The heading keeps "Per  " and the longest name the card takes on its one line.
TEST_F(ControlPanelTest, TheHeadingOfTheLongestNameStaysOnItsLine)
{
    open();
    typeInto("Form2.Text1", "Massimiliano");
    typeInto("Form2.Text2", "Ferrabosco Lanzavecchia Rossin");
    key("Form2.Text2", Key::Return);
    auto* heading = as<Label>("Form2.Label9");
    EXPECT_EQ(heading->caption(), "Per  Massimiliano Ferrabosco Lanzavecchia Rossin");
    const std::optional<QFont> drawn = heading->oneLineFont(heading->caption());
    ASSERT_TRUE(drawn.has_value()) << "the heading wraps";
    const QFontMetricsF fm(*drawn);
    EXPECT_LE(fm.horizontalAdvance(heading->caption()), heading->textArea().width());
    EXPECT_LE(fm.height(), heading->textArea().height());
    EXPECT_GE(drawn->pixelSize(), 8);
}

TEST_F(ControlPanelTest, FirstLoadClosesTheStartWindowAndLaterLoadsCopyTheEmptiedBox)
{
    act([] { formNamed("Form1").show(); });
    S().UserName = "Anna";
    Form2& p = open();
    EXPECT_FALSE(loaded("Form1"));
    EXPECT_EQ(caption("Form2.Label15"), Prompt);
    EXPECT_TRUE(visible("Form2.Text1"));
    EXPECT_EQ(caption("Form2.Label9"), "Per  Anna") << "prepared behind the prompt";
    EXPECT_FALSE(visible("Form2.Label9"));
    EXPECT_FALSE(p.Timer27->enabled()) << "the first load has nothing to copy back";
    EXPECT_EQ(p.Label2->backColor(), SysColor::WindowBackground) << "the load fills the maxims as the panel does";
    EXPECT_EQ(p.Label3->backColor(), SysColor::WindowBackground);

    pick("Form2.mnuChiudi");
    EXPECT_FALSE(loaded("Form2"));
    open();
    EXPECT_EQ(p.loadCount(), 2);
    EXPECT_EQ(caption("Form2.Label15"), Prompt);
    EXPECT_TRUE(visible("Form2.Text1"));
    advance(10);
    EXPECT_FALSE(visible("Form2.Text1"));
    EXPECT_FALSE(visible("Form2.Label15"));
    EXPECT_TRUE(visible("Form2.Label9"));
    EXPECT_EQ(caption("Form2.Label9"), Plain);
    EXPECT_EQ(S().UserName, "");
    EXPECT_TRUE(S().CardNumber.isEmpty()) << "no card is the run's";
    EXPECT_EQ(text("Form2.Text3"), "Text3");
    EXPECT_EQ(S().NameCopied, true);
    EXPECT_FALSE(timer("Form2.Timer27")->enabled());
}

TEST_F(ControlPanelTest, FitToANormalWindowAndItsGuard)
{
    setScreen(15360, 11520); // maximised, the panel is taller than the limit
    Form2& p = open();
    advance(20);
    EXPECT_EQ(S().WindowedMode, true);
    EXPECT_EQ(p.windowState(), 0);
    // Placed from its restored size (client area 11880 x 8190), then sized.
    EXPECT_EQ(p.top(), int(std::lround(11520 * 0.81 / 2 - 8955 / 2.45)));
    EXPECT_EQ(p.left(), 15360 / 2 - 12000 / 2);
    EXPECT_EQ(std::make_pair(p.width(), p.height()), std::make_pair(12100, 9320));
    EXPECT_TRUE(p.hasFocus());
    expectNoBoxes();

    answer(No);
    userState("Form2", 2);
    advance(20);
    EXPECT_EQ(std::make_pair(p.width(), p.height()), std::make_pair(12100, 9320));
    EXPECT_EQ(lastBox().title, "Dividi lo schermo in quattro parti");
}

// A window manager reports a window's state and size late. What it reports of
// a state or size the program has since changed is no user's act; what the
// user does after that is.
TEST_F(ControlPanelTest, LateReportsOfTheWindowManagerNeitherAskNorShrinkThePanel)
{
    setScreen(19200, 15360);
    setWindowSystemEvents(true);
    Form2& p = open(); // maximised, as the start command opens it
    advance(20);       // fitted
    QCoreApplication::processEvents();
    QMainWindow* w = p.window();
    const QSize fitted = w->size();
    auto lateReports = [w] {
        w->setWindowState(Qt::WindowMaximized); // the state it was opened in
        w->resize(786, 520);                    // the size it had before that
        QCoreApplication::processEvents();
    };
    auto expectFitted = [&] {
        EXPECT_EQ(p.windowState(), 0);
        EXPECT_EQ(std::make_pair(p.width(), p.height()), std::make_pair(12100, 9320));
        EXPECT_FALSE(w->isMaximized());
        EXPECT_EQ(w->size(), fitted);
    };
    lateReports();
    advance(100);
    expectNoBoxes();
    expectFitted();

    advance(1000);
    answer(Yes);
    act([w] { w->setWindowState(Qt::WindowMaximized); }); // the user maximises it
    advance(20);
    EXPECT_EQ(lastBox().title, "Dividi lo schermo in quattro parti");
    lateReports();
    advance(100);
    expectFitted();
    EXPECT_EQ(boxes().size(), 1u);
    setWindowSystemEvents(false);
}

// Fitted on a large screen, the panel shows all it holds: the name dialogue's
// captions whole on their line, the banner under the prompt without words of
// its own, every icon down to the bottom row inside the real window.
TEST_F(ControlPanelTest, WhatThePanelShowsFitsItsPlace)
{
    setScreen(19200, 15360);
    Form2& p = open();
    advance(20);
    QCoreApplication::processEvents();
    for (Label* l : {p.Label56, p.Label57}) {
        const QFontMetrics fm(l->font().toQFont());
        EXPECT_LE(fm.horizontalAdvance(l->caption()), l->geometry().width() - 2) << l->caption().toStdString();
    }
    QFile banner(p.Image40->picture());
    ASSERT_TRUE(banner.open(QIODevice::ReadOnly));
    EXPECT_FALSE(banner.readAll().contains("<text")) << "a picture under a caption carries no words";
    for (Control* c : std::initializer_list<Control*>{p.Image14, p.Image15, p.Image22, p.Image23, p.Image28,
                                                      p.Image29, p.Label36})
        EXPECT_LE(c->geometry().bottom(), p.client()->height() - 1) << c->name().toStdString();
}

TEST_F(ControlPanelTest, OpenerOfAPanelWithoutItsDataFile)
{
    // A panel whose data file cannot be read: its load fails.
    failLoad("Form2");
    answer(OK);
    act(app::OpenMainWindow);
    EXPECT_EQ(lastBox().title, "Archivio dati");
    EXPECT_EQ(lastBox().code, 48);
    EXPECT_EQ(S().UserName, "?");
    EXPECT_FALSE(timer("Form2.Timer27")->enabled());
    EXPECT_TRUE(win("Form2").visible());
}

TEST_F(ControlPanelTest, MenuLeaveWaitsWhileTheWelcomePageRuns)
{
    open();
    typeInto("Form2.Text1", "Anna");
    key("Form2.Text1", Key::Return);
    click("Form2.Image2");
    EXPECT_EQ(S().PanelReloadMark, "N");
    EXPECT_EQ(caption("Form2.Label27"), "Presentazioni");

    pick("Form2.mnuCorpo");
    EXPECT_TRUE(win("Form4").visible()) << "the section opens at once";
    EXPECT_FALSE(visible("Form2.Frame3")) << "the open page was confirmed";
    EXPECT_TRUE(visible("Form2.Picture3"));
    EXPECT_FALSE(timer("Form2.Timer27")->enabled());
    advance(500);
    EXPECT_TRUE(timer("Form2.Timer4")->enabled());
    EXPECT_TRUE(visible("Form2.Picture3")) << "not prepared while the mark is set";

    S().PanelReloadMark = ""; // as leaving the section does
    screen_->setMousePointer(11);
    advance(50);
    EXPECT_FALSE(timer("Form2.Timer4")->enabled());
    EXPECT_FALSE(visible("Form2.Picture3"));
    EXPECT_EQ(caption("Form2.Label9"), "Per  Anna");
    EXPECT_EQ(screen_->mousePointer(), 0);
}

TEST_F(ControlPanelTest, SplitScreenPlacesTheFourWindowsAfter1300ms)
{
    open();
    answer(No);
    click("Form2.Image29");
    EXPECT_EQ(lastBox().title, "Dividi lo schermo in quattro parti");
    EXPECT_EQ(lastBox().code, 36);
    EXPECT_FALSE(loaded("Form4"));

    answer(Yes);
    // On this small screen the restored sections offer the small-screen
    // edition as their fit watches tick; the user declines.
    answer(No);
    answer(No);
    click("Form2.Image29");
    for (const char* w : {"Form4", "Form7", "Form9"}) {
        EXPECT_TRUE(win(w).visible()) << w;
        EXPECT_EQ(win(w).windowState(), 0) << w;
    }
    advance(1299);
    EXPECT_NE(win("Form4").left(), 12100);
    advance(1);
    EXPECT_EQ(std::make_pair(win("Form2").left(), win("Form2").top()), std::make_pair(0, 0));
    EXPECT_EQ(std::make_pair(win("Form4").left(), win("Form4").top()), std::make_pair(12100, 0));
    EXPECT_EQ(std::make_pair(win("Form7").left(), win("Form7").top()), std::make_pair(0, 8800));
    EXPECT_EQ(std::make_pair(win("Form9").left(), win("Form9").top()), std::make_pair(12100, 8800));
    EXPECT_FALSE(timer("Form2.Timer35")->enabled());
}

TEST_F(ControlPanelTest, InterestAnswersByNameAndWhatTheirOkLeadsTo)
{
    enum Reply { Si, No, Poco };
    struct Case {
        QString name;
        Reply reply;
        QString title, status;
    };
    const Case cases[] = {
        {"Anna", Si, "Benessere  ", "Bene Anna!"},   {"Esempio", Si, "Benessere  ", "Bene !"},
        {"", Si, "Benessere  ", "Bene !"},           {"?", Si, "Benessere  ", "Bene !"},
        {"Anna", No, "Benessere ", "Male Anna"},     {"Esempio", No, "Benessere ", "Male Esempio"},
        {"", No, "Benessere ", "Male !"},            {"?", No, "Benessere ", "Male !"},
        {"Anna", Poco, "Benessere ?", "Non sei molto convinto"},
        {"?", Poco, "Benessere ?", "Non sei molto convinto"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString("\"%1\" %2").arg(c.name).arg(c.reply).toStdString());
        TearDown();
        SetUp();
        openWithHeading();
        S().UserName = c.name;
        const QString bene = c.name == "Anna" ? "Bene Anna!" : "Bene !";
        click("Form2.Image2");
        click("Form2.Command7");
        EXPECT_EQ(caption("Form2.Label10"), "Ti interessa il benessere?");
        EXPECT_TRUE(visible("Form2.Picture3"));
        EXPECT_EQ(caption("Form2.Label29"), bene);

        click(QString("Form2.Option%1").arg(c.reply + 1));
        click("Form2.Image60"); // the strip shows its drawing beside the answers
        EXPECT_EQ(caption("Form2.Label27"), c.title);
        EXPECT_EQ(caption("Form2.Label29"), c.status);
        EXPECT_EQ(visible("Form2.Command5"), c.reply != No);
        if (c.reply != No)
            expectAtALineEnd("Command5");
        EXPECT_EQ(as<Image>("Form2.Image44")->tooltip(), "Vedi anche n°1157 -> Aromi dei cibi e sensazione di pienezza");
        EXPECT_TRUE(visible("Form2.Frame3"));
        EXPECT_TRUE(visible("Form2.Picture4"));

        if (c.reply == No)
            answer(::vt::No); // stays in the program
        click("Form2.Command7");
        EXPECT_FALSE(visible("Form2.Frame3"));
        switch (c.reply) {
        case Si:
            EXPECT_EQ(caption("Form2.Label29"), "Qual è il tuo problema?");
            EXPECT_TRUE(visible("Form2.Picture4"));
            break;
        case No:
            EXPECT_EQ(lastBox().text, "Vuoi uscire dal programma?");
            EXPECT_FALSE(as<OptionButton>("Form2.Option2")->value());
            EXPECT_TRUE(visible("Form2.Picture3"));
            EXPECT_EQ(caption("Form2.Label29"), bene);
            break;
        case Poco:
            EXPECT_TRUE(visible("Form5.Frame7"));
            EXPECT_TRUE(win("Form5").hasFocus());
            EXPECT_TRUE(visible("Form2.Picture4"));
            EXPECT_EQ(caption("Form2.Label29"), bene) << "written after the mood question";
            break;
        }
    }
}

TEST_F(ControlPanelTest, MoodCombinations)
{
    struct Case {
        bool a, b, c;
        const char* first; // the first of the three suggestions
        const char* last;
    };
    const Case cases[] = {
        {true, false, false, "    Pane e Salute è l'allegria!", "    Immagina di camminare sulle nubi"},
        {false, true, false, "    Ascolta musica rilassante", "    Immagina di giocare su un prato"},
        {false, false, true, "    Forza; fai una bella passeggiata!", "    Immagina di scalare una montagna"},
        {true, false, true, "    Cerca di ricordare un film comico", "    Fai finta di ritornare bambino"},
        {false, true, true, "    Ripeti 100 volte \"Sono forte\"!", "    Immagina di volare libero!"},
        {true, true, false, "    Vai a ballare o correre!", "    Immagina di camminare sulle nuvole"},
        {true, true, true, "    Pensa ad avvenimenti piacevoli", "    Immagina di camminare sulle nuvole"},
    };
    Form2& p = openWithHeading();
    const QString designPicture = p.Image1->picture();
    const QString clouds = ":/pictures/panel/clouds.svg"; // no cloud picture in the current folder
    for (const Case& c : cases) {
        SCOPED_TRACE(QString("%1%2%3").arg(c.a).arg(c.b).arg(c.c).toStdString());
        click("Form2.Image5");
        EXPECT_EQ(p.Label2->height(), 6360) << "the maxims are back";
        EXPECT_TRUE(p.Label2->enabled());
        for (auto [box, on] : {std::pair{"Form2.Check1", c.a}, {"Form2.Check2", c.b}, {"Form2.Check3", c.c}})
            if (on)
                click(box);
        click("Form2.Image49");
        EXPECT_EQ(caption("Form2.Label12"), c.first);
        EXPECT_EQ(caption("Form2.Label14"), c.last);
        EXPECT_TRUE(visible("Form2.Image1"));
        EXPECT_FALSE(p.Label2->enabled());
        EXPECT_EQ(p.Label2->height(), 2240);
        // Only "b and c" brings the clouds, and they stay for the later answers.
        EXPECT_EQ(p.Image1->picture(), &c < &cases[4] ? designPicture : clouds);
    }
    expectNoBoxes();

    // Nothing ticked: a notice, unless the presentation answers for the user.
    click("Form2.Image5");
    answer(OK);
    click("Form2.Image49");
    EXPECT_EQ(lastBox().title, "Errore");
    EXPECT_TRUE(lastBox().text.startsWith("Fai una o più scelte (sulle caselle a, b, c)."));
    S().SkipHints = true;
    click("Form2.Image49");
    EXPECT_EQ(as<CheckBox>("Form2.Check1")->value(), 1);
    EXPECT_EQ(caption("Form2.Label12"), cases[0].first);
}

TEST_F(ControlPanelTest, TheCloudPictureOfTheCurrentFolderComesFirst)
{
    files_->addProgramFile("Nubi@.bmp", bitmapFile());
    Form2& p = openWithHeading();
    click("Form2.Image5");
    click("Form2.Check2");
    click("Form2.Check3");
    click("Form2.Image49");
    EXPECT_TRUE(p.Image1->picture().endsWith("Nubi@.bmp"));
}

TEST_F(ControlPanelTest, HelpCycleDrawnAtEachLoad)
{
    const std::pair<double, int> draws[] = {{0, 3}, {0.2, 3}, {0.5, 5}, {0.999, 9}};
    for (auto [fraction, cycle] : draws) {
        SCOPED_TRACE(fraction);
        random_->script = {fraction};
        open();
        EXPECT_EQ(S().HelpCycle, cycle);
        act([] { unloadNamed("Form2"); });
    }
    // From 9 the browse icon wraps to the first page.
    openWithHeading();
    ASSERT_TRUE(shortcut("Form2", "F3")); // the browse icon lies on the open help pages
    S().HelpCycle = 9;
    click("Form2.Image25");
    EXPECT_EQ(S().HelpCycle, 3);
    EXPECT_EQ(caption("Form2.Label27"), "Inizio");
    EXPECT_TRUE(visible("Form2.Frame3"));
}

TEST_F(ControlPanelTest, HelpPagesWithTheirButtonAndArticleLink)
{
    struct Case {
        const char* key;
        QString title;
        const char* button; // empty: none
        QString tooltip;    // empty: the link stays hidden
        int article;
    };
    const Case cases[] = {
        {"F3", "Inizio", "", "Vedi anche n°724 -> Esercizio fisico come stile di vita", 724},
        {"F5", "Finalità", "Command3", "Vedi anche n°539 -> Vuv Zidarav animo nobile", 539},
        {"F4", "Comandi (in breve)", "", "", 0},
        {"F6", "Significato", "Command10", "Vedi anche n°1028 -> L'archetipo platonico", 1028},
        {"F7", "Premessa", "Command4", "Vedi anche n°540 -> La terra può sicuramente guarire", 540},
        {"F8", "Benessere", "Command12", "Vedi anche n°138 -> Longevi si nasce e si diventa", 138},
        {"F9", "Passività", "", "Vedi anche n°2721 -> Risposta platonica alla malvagità", 2721},
    };
    Form2& p = openWithHeading();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const QString before = p.Image44->tooltip();
        ASSERT_TRUE(shortcut("Form2", c.key));
        EXPECT_TRUE(visible("Form2.Frame3"));
        EXPECT_EQ(caption("Form2.Label27"), c.title);
        for (const char* b : {"Command3", "Command4", "Command10", "Command12"})
            EXPECT_EQ(visible(QString("Form2.") + b), QString(b) == c.button) << b;
        if (*c.button)
            expectAtALineEnd(c.button);
        EXPECT_EQ(visible("Form2.Image44"), !c.tooltip.isEmpty());
        EXPECT_EQ(p.Image44->tooltip(), c.tooltip.isEmpty() ? before : c.tooltip);
        if (c.tooltip.isEmpty())
            continue;
        answer(Yes);
        click("Form2.Image44");
        EXPECT_EQ(lastBox().code, 35);
        EXPECT_EQ(S().ArticleNumber, c.article);
        EXPECT_EQ(p.Image44->tooltip(), "Collegamento al giornale tervaldo");
    }
}

TEST_F(ControlPanelTest, TheMeaningPageQuotesTheGospelBetweenItsOwnEnds)
{
    openWithHeading();
    ASSERT_TRUE(shortcut("Form2", "F6"));
    QStringList paragraphs = caption("Form2.Label28").split('\n');
    for (QString& p : paragraphs)
        p.remove('\r');
    ASSERT_GE(paragraphs.size(), 4);
    const QString quote = paragraphs[paragraphs.size() - 2];
    EXPECT_TRUE(quote.startsWith(QString::fromUtf8("\"Ciò che è generato dalla carne, è carne;"))) << quote.toStdString();
    EXPECT_TRUE(quote.endsWith(QString::fromUtf8("né dove vada; così è di chiunque è nato dallo Spirito.\"")))
        << quote.toStdString();
    EXPECT_EQ(paragraphs.last(), "(Giovanni 3,6-3,8).");
}

TEST_F(ControlPanelTest, WindowIconAnimationWrapsAfterTwelveSteps)
{
    S().PanelIconStep = 11;
    Form2& p = open();
    advance(150);
    EXPECT_EQ(S().PanelIconStep, 12);
    EXPECT_EQ(S().IconAnimating, "False");
    EXPECT_EQ(S().MainMinimised, "False") << "normal-sized by then";
    advance(150);
    EXPECT_EQ(S().PanelIconStep, 1);
    EXPECT_EQ(S().IconAnimating, "True");
    EXPECT_EQ(p.icon(), p.IconFrames[0]->picture());
    EXPECT_EQ(p.IconFrames[0]->name(), "Image37");

    // Stopped animations: the still icon at load.
    act([] { unloadNamed("Form2"); });
    S().AnimationsOff = "st";
    open();
    EXPECT_FALSE(p.Timer3->enabled());
    EXPECT_FALSE(menu("Form2.mnuIcona")->checked());
    EXPECT_EQ(p.icon(), p.Image38->picture());
}

TEST_F(ControlPanelTest, EnglishEditionFromTheMenu)
{
    open();
    answer(Yes);
    answer(OK);
    pick("Form2.mnuEnglish");
    EXPECT_EQ(lastBox().title, "English");
    EXPECT_EQ(S().EditionSwitch, 1);
    EXPECT_FALSE(ended()) << "a start that fails keeps this edition running";

    programs_->available.insert("TrellinEng.exe");
    answer(Yes);
    pick("Form2.mnuEnglish");
    EXPECT_EQ(programs_->started.size(), 1u);
    EXPECT_TRUE(ended());
}

// --- the user archive ---

TEST_F(ControlPanelTest, ACommittedNameIsStoredAndReadBackAfterAReload)
{
    storeCards({{1, "Ugo", "180"}});
    open();
    typeInto("Form2.Text1", "Anna");
    typeInto("Form2.Text2", "O'Neri");
    click("Form2.Label68"); // "Continua"
    EXPECT_EQ(caption("Form2.Label15"), "Benvenuto Anna");
    EXPECT_EQ(text("Form2.Text3"), "2");

    data::RecordSource rs;
    rs.setRecordSource("Utente");
    rs.refresh();
    ASSERT_EQ(rs.recordCount(), 2);
    rs.moveLast();
    EXPECT_EQ(rs.field("Numero"), 2) << "the next number";
    EXPECT_EQ(rs.field("Nome utente"), "Anna");
    EXPECT_EQ(rs.field("Cognome"), "O'Neri");
    EXPECT_EQ(rs.field("Data"), "16/12/2026");
    EXPECT_EQ(rs.field("Settaggio"), "505050");

    pick("Form2.mnuChiudi");
    open();
    advance(10);
    EXPECT_EQ(text("Form2.Text3"), "2") << "the card of the run is current again";
    EXPECT_EQ(S().CardNumber, "2");
}

TEST_F(ControlPanelTest, GridCommandShowsTheCurrentCard)
{
    Form2& p = open();
    typeInto("Form2.Text1", "Anna");
    typeInto("Form2.Text2", "Rossi");
    key("Form2.Text2", Key::Return); // Enter makes the card
    for (const char* item : {"Form2.mnuGriglia", "Form2.mnuGriglia1"}) {
        SCOPED_TRACE(item);
        pick(item);
        const data::CardGrid& g = *p.CardGrid;
        EXPECT_TRUE(g.visible());
        EXPECT_EQ(g.rows(), 33);
        const std::vector<std::pair<int, QString>> titles = {
            {0, "N°"}, {1, "Nome"}, {7, "Aggiornamento"}, {13, "B.m.i."}, {17, "Cardiofit."}, {22, "Crescita"}};
        for (const auto& [c, title] : titles) {
            EXPECT_EQ(g.cell(0, c), title);
            EXPECT_EQ(g.fixedAlignment(c), 2);
        }
        EXPECT_EQ(g.cell(1, 0), "1");
        EXPECT_EQ(g.cell(1, 1), "Anna");
        EXPECT_EQ(g.cell(1, 2), "Rossi");
        EXPECT_EQ(g.cell(2, 1), "") << "one card only";
        EXPECT_EQ(g.backColor(), 0xE0FFFFu);
        EXPECT_EQ(caption("Form2.Label25"), "Archivio Dati");
        EXPECT_TRUE(menu("Form2.mnuGriglia")->checked());
        EXPECT_TRUE(visible("Form2.Image62"));
        EXPECT_EQ(p.Label11->left(), 3900) << "a card below 100 moves the bar by 3800";
        advance(400);
        EXPECT_EQ(p.Label11->left(), 100);

        pick(item);
        EXPECT_FALSE(g.visible());
        EXPECT_FALSE(menu("Form2.mnuGriglia")->checked());
        EXPECT_FALSE(visible("Form2.Image45"));
        EXPECT_EQ(caption("Form2.Label25"), "Inizio");
    }
    expectNoBoxes();
}

TEST_F(ControlPanelTest, BothGridsShareTheWindowAndGoTogether)
{
    storeCards({{1, "Ugo", "180"}, {2, "Bea", "165"}});
    Form2& p = open();
    pick("Form2.mnuGriglia");
    pick("Form2.MnuCorreggi");
    EXPECT_EQ(std::make_pair(p.CardGrid->top(), p.CardGrid->height()), std::make_pair(525, 5000));
    EXPECT_EQ(std::make_pair(p.CardDataGrid->top(), p.CardDataGrid->height()), std::make_pair(5520, 2340));
    EXPECT_EQ(p.CardDataGrid->rows(), 2);
    EXPECT_EQ(p.CardDataGrid->cell(1, 1), "Bea");
    for (const char* item : {"mnuGriglia", "mnuGriglia1", "mnuGriglia2", "MnuCorreggi"})
        EXPECT_TRUE(menu(QString("Form2.") + item)->checked()) << item;

    pick("Form2.mnuGriglia");
    EXPECT_FALSE(p.CardGrid->visible());
    EXPECT_FALSE(p.CardDataGrid->visible());
    for (const char* item : {"mnuGriglia", "mnuGriglia1", "mnuGriglia2", "MnuCorreggi"})
        EXPECT_FALSE(menu(QString("Form2.") + item)->checked()) << item;

    pick("Form2.MnuCorreggi");
    EXPECT_EQ(std::make_pair(p.CardDataGrid->top(), p.CardDataGrid->height()), std::make_pair(525, 7340));
    expectNoBoxes();
}

TEST_F(ControlPanelTest, NewCommandAsksToSaveGridEdits)
{
    storeCards({{1, "Ugo", "180"}});
    Form2& p = open();
    const QString first = "(Premendo Si, l'archivio sarà temporaneamente chiuso e riconfigurato, l'operazione "
                          "richiederà qualche secondo; si prega di attendere).";
    const QString later = "(N.B. Per rendere effettive le modifiche del primo record spostare il puntatore del "
                          "mouse sul secondo o terzo.. Premendo Si l'archivio sarà temporaneamente chiuso e "
                          "riconfigurato, l'operazione richiederà qualche secondo, si prega di attendere).";
    const QString ask = "Vuoi salvare le modifiche apportate alla griglia?\r\n\r\n";
    auto edit = [&](const QString& name) {
        pick("Form2.MnuCorreggi");
        act([&] { p.CardDataGrid->userEdit(0, 1, name); });
        EXPECT_FALSE(p.CardDataGrid->pendingEdits().empty());
    };

    pick("Form2.mnuNew");
    expectNoBoxes(); // nothing pending: straight home

    edit("Ugolino");
    answer(No);
    pick("Form2.mnuNew");
    EXPECT_EQ(lastBox().text, ask + first);
    EXPECT_EQ(lastBox().title, "Griglia Archivio");
    EXPECT_EQ(lastBox().code, 35);
    EXPECT_TRUE(p.CardDataGrid->pendingEdits().empty());
    EXPECT_FALSE(p.CardDataGrid->visible());

    edit("Ugone");
    answer(Cancel);
    pick("Form2.mnuNew");
    EXPECT_EQ(lastBox().text, ask + later);
    EXPECT_FALSE(p.CardDataGrid->pendingEdits().empty()) << "Cancel changes nothing";
    EXPECT_TRUE(p.CardDataGrid->visible());

    answer(Yes);
    pick("Form2.mnuNew");
    EXPECT_FALSE(p.CardDataGrid->visible());
    EXPECT_EQ(p.loadCount(), 2) << "the archive restarts with the panel";
    data::RecordSource rs;
    rs.setRecordSource("Utente");
    rs.refresh();
    EXPECT_EQ(rs.field("Nome utente"), "Ugone") << "the pending edit was saved";
}

// The correction grid keeps the card's limits: an edit past them is refused
// with the field and its limit, and nothing is stored.
TEST_F(ControlPanelTest, TheCorrectionGridKeepsTheCardsLimits)
{
    storeCards({{1, "Ugo", "180"}});
    Form2& p = open();
    pick("Form2.MnuCorreggi");
    ASSERT_TRUE(p.CardDataGrid->visible());
    const QString unsaved = ": la modifica non è stata salvata.";
    const struct {
        int col;
        QString typed, refusal;
    } refused[] = {
        {1, "Massimilianoo", "Il campo \"Nome utente\" accetta al massimo 12 caratteri" + unsaved},
        {2, QString(31, 'x'), "Il campo \"Cognome\" accetta al massimo 30 caratteri" + unsaved},
        {2, "O'Neri\"; DROP TABLE Utente; --" + QString(300, '-'),
         "Il campo \"Cognome\" accetta al massimo 30 caratteri" + unsaved},
        {0, "abc", "Il campo \"Numero\" accetta solo un numero intero senza segno, di al massimo 15 cifre" + unsaved},
        {0, "-2", "Il campo \"Numero\" accetta solo un numero intero senza segno, di al massimo 15 cifre" + unsaved},
    };
    for (const auto& r : refused) {
        const QString before = p.CardDataGrid->cell(0, r.col);
        answer(OK);
        act([&] { p.CardDataGrid->userEdit(0, r.col, r.typed); });
        EXPECT_EQ(lastBox().text, r.refusal);
        EXPECT_EQ(lastBox().title, "Archivio dati");
        EXPECT_EQ(lastBox().code, 48);
        EXPECT_EQ(p.CardDataGrid->cell(0, r.col), before) << "nothing of it taken";
        giveUpRefused("Form2.CardDataGrid", r.typed);
        EXPECT_EQ(p.CardDataGrid->cell(0, r.col), before) << "the cell shows what is stored";
        EXPECT_TRUE(p.CardDataGrid->pendingEdits().empty()) << "nothing waits to be stored";
    }
    // At the limits the edits are taken, quotes and all, and stored as typed.
    const QString surname = "O'Neri\"; DROP TABLE Utente; --";
    ASSERT_EQ(surname.size(), 30);
    const size_t shown = boxes().size();
    act([&] { p.CardDataGrid->userEdit(0, 1, "Massimiliano"); });
    act([&] { p.CardDataGrid->userEdit(0, 2, surname); });
    EXPECT_EQ(boxes().size(), shown);
    answer(Yes);
    pick("Form2.mnuNew");
    data::RecordSource rs;
    rs.setRecordSource("Utente");
    rs.refresh();
    EXPECT_EQ(rs.field("Nome utente"), "Massimiliano");
    EXPECT_EQ(rs.field("Cognome"), surname);
}

TEST_F(ControlPanelTest, GoToCard)
{
    storeCards({{1, "Ugo", "180"}, {2, "Bea", "165"}});
    open();
    answerInput("2");
    pick("Form2.mnuScheda");
    EXPECT_EQ(lastBox().title, "Vai al numero");
    EXPECT_EQ(lastBox().text, "Digita il numero della scheda dei dati dell'utente, che desideri siano visualizzati "
                              "nelle tabelle del programma.");
    EXPECT_EQ(text("Form2.Text3"), "2");
    EXPECT_EQ(S().CardNumber, "2");
    EXPECT_EQ(S().UserName, "Bea");
    EXPECT_EQ(S().Height, "165");
    EXPECT_EQ(caption("Form2.Label41"), "165");

    for (const char* wrong : {"7", "due"}) {
        answerInput(wrong);
        answer(OK);
        pick("Form2.mnuScheda");
        EXPECT_EQ(lastBox().text, "Si è verificato un errore, durante l'esecuzione del comando.");
        EXPECT_EQ(lastBox().code, 48);
        EXPECT_EQ(text("Form2.Text3"), "2") << wrong;
    }
}

TEST_F(ControlPanelTest, ArchiveCopyStaysAPlainFileOfTheDataFolder)
{
    storeCards({{1, "Ugo", "180"}});
    open();
    const QString folder = files().dataFolder();
    for (const char* refused : {"../fuori.db", "sub/copia.db", ".nascosto"}) {
        pick("Form2.mnuSavear");
        answerInput(refused);
        answer(OK);
        click("Form2.Command2");
        EXPECT_EQ(lastBox().text, "Il nome non è valido: digita solo il nome di un file, senza cartelle.") << refused;
    }
    pick("Form2.mnuSavear");
    answerInput("copia.db");
    click("Form2.Command2");
    EXPECT_TRUE(QFile::exists(folder + "/copia.db"));

    storeCards({{2, "Bea", "165"}});
    pick("Form2.mnuCarica");
    answerInput("copia.db");
    click("Form2.Command1");
    data::RecordSource rs;
    rs.setRecordSource("Utente");
    rs.refresh();
    EXPECT_EQ(rs.recordCount(), 1) << "the saved copy replaced the archive";
}

TEST_F(ControlPanelTest, TheBarMovesByTheCardNumber)
{
    storeCards({{250, "Zeno", "170"}});
    Form2& p = open();
    answerInput("250");
    pick("Form2.mnuScheda");
    EXPECT_EQ(text("Form2.Text3"), "250") << "the run's card";
    pick("Form2.mnuGriglia");
    EXPECT_EQ(p.Label11->left(), 101);
    EXPECT_EQ(p.CardGrid->cell(1, 1), "Zeno");
}

TEST_F(ControlPanelTest, AQuestionsYesLiesOverTheOkAndGoesWithTheQuestion)
{
    open();
    // While asked, each question's "Si" stands where the hand goes, over the OK.
    for (const auto& [question, yes] : {std::pair{"Form2.mnuSavear", "Form2.Command2"},
                                        std::pair{"Form2.mnuCarica", "Form2.Command1"},
                                        std::pair{"Form2.mnuApri", "Form2.Command6"}}) {
        pick(question);
        EXPECT_EQ(reachedAt(ctl("Form2.Command7")), yes) << question;
        click("Form2.Command8");
    }
    // Left by No, or by the next page while still asked: the later page's OK
    // takes the click, and no question's Yes runs (it would ask for a file).
    for (bool no : {true, false}) {
        for (const char* question : {"Form2.mnuSavear", "Form2.mnuCarica", "Form2.mnuApri"}) {
            SCOPED_TRACE(question);
            pick(question);
            if (no)
                click("Form2.Command8");
            pick("Form2.mnuComandi"); // a help page, with its OK
            ASSERT_TRUE(visible("Form2.Frame3"));
            for (const char* yes : {"Form2.Command1", "Form2.Command2", "Form2.Command6"})
                EXPECT_FALSE(visible(yes)) << yes;
            EXPECT_EQ(reachedAt(ctl("Form2.Command7")), "Form2.Command7");
            click("Form2.Command7");
            EXPECT_FALSE(visible("Form2.Frame3")) << "the page's OK closed it";
        }
    }
    expectNoBoxes();
}

// After the archive-load question took the OK away, every page the panel
// shows brings it back.
TEST_F(ControlPanelTest, EveryPageAfterTheArchiveLoadQuestionHasItsOk)
{
    openWithHeading();
    const std::function<void()> pages[] = {
        [&] { ASSERT_TRUE(shortcut("Form2", "F3")); }, [&] { ASSERT_TRUE(shortcut("Form2", "F9")); },
        [&] { click("Form2.Image25"); },              // "Sfoglia"
        [&] { click("Form2.Label36"); },              // the zoom information
    };
    for (const auto& page : pages) {
        pick("Form2.mnuCarica");
        ASSERT_FALSE(visible("Form2.Command7"));
        page();
        ASSERT_TRUE(visible("Form2.Frame3"));
        EXPECT_TRUE(visible("Form2.Command7")) << caption("Form2.Label27").toStdString();
        click("Form2.Command7");
        EXPECT_FALSE(visible("Form2.Frame3")) << caption("Form2.Label27").toStdString();
    }
}

// The interest question that follows a help page lies over the user's picture:
// its answers take the hand's click.
TEST_F(ControlPanelTest, TheInterestQuestionAfterAHelpPageIsAnsweredWhereItShows)
{
    for (const char* page : {"F3", "F5", "F9"}) {
        SCOPED_TRACE(page);
        TearDown();
        SetUp();
        openWithHeading();
        ASSERT_TRUE(shortcut("Form2", page));
        click("Form2.Command7");
        ASSERT_TRUE(visible("Form2.Picture3"));
        EXPECT_TRUE(visible("Form2.Picture2")) << "the picture shows beside the question";
        for (const char* answerOf : {"Form2.Option1", "Form2.Option2", "Form2.Option3"})
            EXPECT_EQ(reachedAt(ctl(answerOf)), answerOf);
        click("Form2.Option1"); // "Si"
        click("Form2.Image60");
        EXPECT_EQ(caption("Form2.Label27"), "Benessere  ");
        EXPECT_TRUE(visible("Form2.Frame3"));
        expectNoBoxes();
    }
}

// The interest question's strip (3240, 1920, 5175 x 975) lies over the top of
// the body icon (7820, 2490, 450 x 555) and the foot of the welcome icon
// (7700, 1520, 615 x 460): beside its answers the strip is blank, and both
// icons show whole there; a click on the body icon's head opens the body.
TEST_F(ControlPanelTest, TheIconsUnderTheQuestionStripsBlankCornerShowWhole)
{
    openWithHeading();
    ASSERT_TRUE(shortcut("Form2", "F3"));
    click("Form2.Command7");
    ASSERT_TRUE(visible("Form2.Picture3"));
    const int stripTop = 1920, stripBottom = 1920 + 975;
    Form2& p = Forms::instance<Form2>();
    const QImage seen = p.client()->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    for (const char* name : {"Form2.Image16", "Form2.Image2"}) {
        SCOPED_TRACE(name);
        auto* icon = as<Image>(name);
        ASSERT_TRUE(visible(name));
        // The icon alone, as its drawing paints it.
        QImage own(icon->size(), QImage::Format_ARGB32);
        own.fill(Qt::transparent);
        {
            QPainter painter(&own);
            paintPicture(painter, icon->picture(), own.rect(), icon->stretch());
        }
        const QPoint at = icon->mapTo(p.client(), QPoint(0, 0));
        // The icon's rows within the strip's place.
        const int first = std::max(0, (stripTop - icon->top()) / TwipsPerPixel);
        const int last = std::min(own.height(), (stripBottom - icon->top()) / TwipsPerPixel);
        int ink = 0, shown = 0;
        for (int y = first; y < last; ++y)
            for (int x = 0; x < own.width(); ++x) {
                const QColor mine = own.pixelColor(x, y);
                if (mine.alpha() < 255)
                    continue;
                ++ink;
                const QColor there = seen.pixelColor(at + QPoint(x, y));
                if (std::abs(there.red() - mine.red()) + std::abs(there.green() - mine.green()) +
                        std::abs(there.blue() - mine.blue()) <= 24)
                    ++shown;
            }
        EXPECT_GT(ink, 10) << "the icon draws within the strip's rows";
        EXPECT_EQ(shown, ink) << "some of the icon lies under the strip";
    }
    // The head of the figure, 150 twips below the icon's top, within the strip's rows.
    clickAt("Form2.Image16", 225, 150);
    EXPECT_TRUE(loaded("Form4"));
    EXPECT_TRUE(visible("Form4"));
}

// The picture beside each question is drawn for its box: the box shows it whole,
// neither cut by its edges nor a small icon lost in a corner.
TEST_F(ControlPanelTest, EachQuestionsPictureFillsItsBox)
{
    open();
    for (const auto& [question, box] : {std::pair{"Form2.mnuApri", "Form2.Picture1"},
                                        std::pair{"Form2.mnuCarica", "Form2.Picture7"},
                                        std::pair{"Form2.mnuSavear", "Form2.Picture7"}}) {
        SCOPED_TRACE(question);
        pick(question);
        auto* p = as<PictureBox>(box);
        ASSERT_TRUE(p->isVisible());
        const QSize drawn = QImageReader(p->picture()).size();
        EXPECT_EQ(drawn, p->size());
        click("Form2.Command8");
    }
}

TEST_F(ControlPanelTest, ArchiveInformationOnlyShowsTheText)
{
    open();
    const QString before = S().UserName.toText();
    click("Form2.Label68");
    EXPECT_TRUE(visible("Form2.Frame3"));
    EXPECT_EQ(caption("Form2.Label27"), "Archivio dati");
    EXPECT_TRUE(caption("Form2.Label28").startsWith("Le schede di ogni utente saranno archiviate"));
    EXPECT_TRUE(caption("Form2.Label28").endsWith("(per eliminare una scheda, basterà agire dalla tabella del "
                                                  "paragrafo Anima potenziamento)."));
    EXPECT_EQ(S().UserName, before);
    EXPECT_TRUE(visible("Form2.Text1")) << "the prompt stays";
}

TEST_F(ControlPanelTest, APictureChosenIsStoredWithTheCard)
{
    const QString photo = files().dataFolder() + "/ritratto.bmp";
    QImage(8, 8, QImage::Format_RGB32).save(photo);
    Form2& p = open();
    typeInto("Form2.Text1", "Anna");
    key("Form2.Text1", Key::Return);

    pick("Form2.mnuApri");
    EXPECT_EQ(caption("Form2.Label27"), "Apri");
    EXPECT_TRUE(caption("Form2.Label28").endsWith("Vuoi caricare il file di una foto o un'immagine ?"));
    EXPECT_TRUE(visible("Form2.Command6"));
    EXPECT_FALSE(visible("Form2.Command2"));
    answerInput(files().dataFolder() + "/note.txt");
    answer(OK);
    click("Form2.Command6");
    EXPECT_EQ(lastBox().text, "Il file indicato non è un'immagine bmp, gif o jpg.");

    answerInput(photo);
    click("Form2.Command6");
    EXPECT_EQ(p.Image13->picture(), photo);
    EXPECT_FALSE(visible("Form2.Frame3"));

    answer(OK);
    pick("Form2.mnuSalva");
    EXPECT_EQ(lastBox().text, "La scheda è stata salvata nell'archivio dati.");
    EXPECT_EQ(storedPicture(1), fileBytes(photo)) << "in the card's own record";
    EXPECT_EQ(caption("Form2.Label55"), "Foto");
}

namespace {

// Cards stored before the panel opens: number, first name, surname.
void storeNamedCards(std::initializer_list<std::tuple<int, QString, QString>> cards)
{
    data::RecordSource rs;
    rs.setRecordSource("Utente");
    rs.refresh();
    for (const auto& [n, name, surname] : cards)
        rs.addNew({{"Numero", n}, {"Nome utente", name}, {"Cognome", surname}});
}

int cardCount()
{
    data::RecordSource rs;
    rs.setRecordSource("Utente");
    rs.refresh();
    return rs.recordCount();
}

} // namespace

TEST_F(ControlPanelTest, SearchFindsACardByNameOrSurname)
{
    storeNamedCards({{1, "Ugo", "Rossi"}, {2, "Bea", "Neri"}, {3, "Rossi", "Bianchi"}, {4, "O'Hara", "Verdi"}});
    Form2& p = open();
    struct Case {
        const char* typed;
        QString card, name, heading;
    };
    const Case cases[] = {
        {"Bea", "2", "Bea", "Per  Bea Neri"},
        {"Neri", "2", "Bea", "Per  Bea Neri"},
        {"Rossi", "1", "Ugo", "Per  Ugo Rossi"}, // a surname of card 1 and a name of card 3: the first card wins
        {"O'Hara", "4", "O'Hara", "Per  O'Hara Verdi"},
    };
    for (const Case& c : cases) {
        pick("Form2.mnuCerca");
        EXPECT_EQ(caption("Form2.Label15"), "Digita i dati da cercare");
        EXPECT_TRUE(visible("Form2.Text1") && visible("Form2.Label56") && visible("Form2.Label68"));
        EXPECT_EQ(text("Form2.Text1"), "");
        EXPECT_FALSE(visible("Form2.Text2") || visible("Form2.Label57"));
        EXPECT_EQ(p.Label68->tooltip(), "Continua");
        typeInto("Form2.Text1", c.typed);
        click("Form2.Label68");
        EXPECT_EQ(text("Form2.Text3"), c.card) << c.typed;
        EXPECT_EQ(S().CardNumber, c.card) << c.typed;
        EXPECT_EQ(caption("Form2.Label1"), c.name) << c.typed;
        EXPECT_EQ(S().UserName, c.name) << c.typed;
        EXPECT_EQ(caption("Form2.Label9"), c.heading) << c.typed;
        EXPECT_FALSE(visible("Form2.Text1") || visible("Form2.Label15")) << c.typed;
    }
    EXPECT_TRUE(boxes().empty());
    EXPECT_EQ(cardCount(), 4) << "a search makes no card";
}

TEST_F(ControlPanelTest, SearchThatFindsNothingSaysSo)
{
    storeNamedCards({{1, "Ugo", "Rossi"}});
    open();
    // Only the exact text counts, and a quote is just a character of it.
    for (const char* typed : {"ugo", "Ros", "x' OR '1'='1", "Ugo Rossi"}) {
        pick("Form2.mnuCerca");
        typeInto("Form2.Text1", typed);
        answer(OK);
        click("Form2.Label68");
        EXPECT_EQ(lastBox().text, "Non è stato individuato il nome richiesto nell'archivio.") << typed;
        EXPECT_EQ(lastBox().title, "Dati personali");
        EXPECT_EQ(lastBox().code, 48);
        EXPECT_EQ(caption("Form2.Label1"), "") << typed;
        EXPECT_TRUE(visible("Form2.Text2") && visible("Form2.Label57")) << typed;
    }
    // Enter in the search box searches too, instead of making a card of the text.
    pick("Form2.mnuCerca");
    typeInto("Form2.Text1", "Nessuno");
    answer(OK);
    key("Form2.Text1", Key::Return);
    EXPECT_EQ(lastBox().title, "Dati personali");
    EXPECT_EQ(cardCount(), 1);
}

namespace {

// Every card as stored, field by field.
std::vector<QStringList> storedCardRows()
{
    data::RecordSource rs;
    rs.setRecordSource("Utente");
    rs.refresh();
    std::vector<QStringList> rows;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        rows.push_back({rs.field("Numero").toText(), rs.field("Nome utente").toText(), rs.field("Cognome").toText()});
    return rows;
}

} // namespace

// With the grids up, the name search puts them away before it asks: its
// prompt and box show, the keys are in the box, and "Blu" typed there and
// Enter find Blu's card. No grid cell takes the text, not even the data
// grid's current cell on Gino's Cognome, and nothing is written.
TEST_F(ControlPanelTest, TheNameSearchOverTheGridsAsksWhereTheUserSeesAndFinds)
{
    for (const std::vector<const char*>& keys :
         {std::vector{"F12"}, std::vector{"F11"}, std::vector{"F12", "F11"}, std::vector{"F11", "F12"}}) {
        SCOPED_TRACE(std::string(keys[0]) + (keys.size() > 1 ? std::string(" ") + keys[1] : std::string()));
        TearDown();
        SetUp();
        storeNamedCards({{1, "Gino", "Neri"}, {2, "Blu", "Rossi"}});
        Form2& p = open();
        for (const char* k : keys)
            ASSERT_TRUE(shortcut("Form2", k));
        if (visible("Form2.CardDataGrid")) {
            // The hand puts the grid's current cell on Gino's surname.
            auto* table = p.CardDataGrid->findChild<QTableWidget*>();
            QTableWidgetItem* cell = table->item(cardRow("Form2.CardDataGrid", "1"),
                                                 column("Form2.CardDataGrid", "Cognome"));
            ASSERT_TRUE(cell);
            handAt(p, table->viewport()->mapTo(p.client(), table->visualItemRect(cell).center()), false);
            ASSERT_EQ(table->currentItem(), cell);
        }
        const std::vector<QStringList> before = storedCardRows();
        pick("Form2.mnuCerca");
        EXPECT_FALSE(visible("Form2.CardGrid") || visible("Form2.CardDataGrid"));
        EXPECT_EQ(caption("Form2.Label15").toStdString(), "Digita i dati da cercare");
        EXPECT_EQ(aimAt(*ctl("Form2.Label15")).fault.toStdString(), "") << "the prompt shows";
        ASSERT_EQ(focused().toStdString(), "Form2.Text1");
        EXPECT_EQ(reachedAt(ctl("Form2.Text1")), "Form2.Text1") << "the box with the keys shows";
        typeAtFocus("Blu");
        pressAtFocus(Qt::Key_Return);
        EXPECT_TRUE(boxes().empty()) << lastBox().text.toStdString();
        EXPECT_EQ(S().CardNumber, "2");
        EXPECT_EQ(caption("Form2.Label1"), "Blu");
        EXPECT_TRUE(visible("Form2.Label9") && caption("Form2.Label9").startsWith("Per  Blu"))
            << caption("Form2.Label9").toStdString();
        EXPECT_FALSE(p.CardDataGrid->dirty()) << "no cell holds the text as an edit";
        EXPECT_EQ(storedCardRows(), before);
    }
}

// Edits waiting on the data grid: the search asks about them first, as a new
// start does. Annulla keeps the grid and its edit, and no prompt comes beneath
// it; Sì stores the edit and No gives it up, and either way the search goes on:
// its prompt shows with the keys in its box, however long the user takes to
// type, and the name typed is looked up in the cards as stored.
TEST_F(ControlPanelTest, TheNameSearchOverEditsWaitingOnTheGridAsksAboutThemFirst)
{
    for (const int reply : {Cancel, No, Yes}) {
        SCOPED_TRACE(reply == Yes ? "Sì" : reply == No ? "No" : "Annulla");
        TearDown();
        SetUp();
        storeNamedCards({{1, "Gino", "Neri"}, {2, "Blu", "Rossi"}});
        Form2& p = open();
        ASSERT_TRUE(shortcut("Form2", "F11"));
        editCell("Form2.CardDataGrid", cardRow("Form2.CardDataGrid", "1"), column("Form2.CardDataGrid", "Cognome"),
                 "Bianchi");
        ASSERT_TRUE(p.CardDataGrid->dirty());
        answer(reply);
        pick("Form2.mnuCerca");
        EXPECT_EQ(lastBox().title, "Griglia Archivio");
        EXPECT_TRUE(lastBox().text.startsWith("Vuoi salvare le modifiche apportate alla griglia?"));
        advance(2000);
        if (reply == Cancel) {
            EXPECT_TRUE(visible("Form2.CardDataGrid"));
            EXPECT_NE(caption("Form2.Label15").toStdString(), "Digita i dati da cercare");
            EXPECT_TRUE(p.CardDataGrid->dirty()) << "the edit still waits";
            continue;
        }
        const QString surname = reply == Yes ? "Bianchi" : "Neri";
        EXPECT_EQ(storedCardRows()[0], (QStringList{"1", "Gino", surname}));
        EXPECT_FALSE(visible("Form2.CardDataGrid"));
        EXPECT_TRUE(visible("Form2.Label15"));
        EXPECT_EQ(caption("Form2.Label15").toStdString(), "Digita i dati da cercare");
        ASSERT_EQ(focused().toStdString(), "Form2.Text1");
        EXPECT_EQ(reachedAt(ctl("Form2.Text1")), "Form2.Text1") << "the box with the keys shows";
        typeAtFocus(qPrintable(surname));
        pressAtFocus(Qt::Key_Return);
        EXPECT_EQ(lastBox().title, "Griglia Archivio") << "nothing more asked: " << lastBox().text.toStdString();
        EXPECT_EQ(S().CardNumber, "1") << "Gino found as stored";
        EXPECT_TRUE(visible("Form2.Label9"));
        EXPECT_EQ(caption("Form2.Label9"), "Per  Gino " + surname);
        EXPECT_FALSE(visible("Form2.Text1") || visible("Form2.Label15"));
        EXPECT_EQ(storedCardRows().size(), 2u) << "a search makes no card";
    }
}

// Gino's surname corrected on the data grid and not yet stored: each command
// that asks about it first goes on after Sì (stored) or No (given up) to do its
// own work on the cards as stored; after Annulla it does nothing, and the edit
// waits on its grid. "&Griglia" F12 runs the new start then, and no more.
TEST_F(ControlPanelTest, EveryCommandOverAWaitingCorrectionGoesOnAfterItsAnswer)
{
    const QString copy = "copia.db";
    auto copiedSurname = [&] {
        auto db = openSqlDatabase("copia", files().dataFolder() + "/" + copy);
        auto q = db->query();
        if (!q->exec("SELECT \"Cognome\" FROM \"Utente\" WHERE \"Numero\" = 1") || !q->next())
            return QString();
        return q->value(0).toString();
    };
    const struct {
        const char* command;
        std::function<void()> take;
        std::function<void(const QString& surname)> goesOn; // its work, on Gino stored with that surname
    } commands[] = {
        {"&Griglia F12", [&] { ASSERT_TRUE(shortcut("Form2", "F12")); },
         [&](const QString& surname) {
             EXPECT_FALSE(visible("Form2.CardGrid") || visible("Form2.CardDataGrid")) << "both grids put away";
             for (const char* item : {"Form2.mnuGriglia", "Form2.mnuGriglia1", "Form2.mnuGriglia2", "Form2.MnuCorreggi"})
                 EXPECT_FALSE(menu(item)->checked()) << item;
             EXPECT_EQ(caption("Form2.Label25"), "Inizio");
             EXPECT_TRUE(visible("Form2.Label9"));
             EXPECT_EQ(caption("Form2.Label9"), "Per  Gino " + surname);
         }},
        {"Salva l'Archivio Dati", [&] { pick("Form2.mnuSavear"); },
         [&](const QString& surname) {
             ASSERT_TRUE(visible("Form2.Frame3"));
             EXPECT_EQ(caption("Form2.Label27"), "Salva l'archivio dati");
             answerInput(copy);
             click("Form2.Command2");
             EXPECT_EQ(copiedSurname(), surname) << "the copy holds the card as stored";
         }},
        {"Carica l'Archivio Dati", [&] { pick("Form2.mnuCarica"); },
         [&](const QString&) {
             ASSERT_TRUE(visible("Form2.Frame3"));
             EXPECT_EQ(caption("Form2.Label27"), "Carica l'archivio dati");
             EXPECT_EQ(reachedAt(ctl("Form2.Command7")), "Form2.Command1") << "its Si where the hand goes";
             click("Form2.Command8");
         }},
        {"Elimina la scheda corrente", [&] { pick("Form2.mnuSeleziona"); },
         [&](const QString&) {
             EXPECT_EQ(lastBox().text, "Vuoi eliminare la scheda n° 1 dall'archivio?");
             EXPECT_EQ(storedCardRows(), (std::vector<QStringList>{{"2", "Blu", "Rossi"}})) << "Gino's card deleted";
             EXPECT_TRUE(S().CardNumber.isEmpty());
         }},
    };
    for (const auto& c : commands)
        for (const int reply : {Yes, No, Cancel}) {
            SCOPED_TRACE(std::string(c.command) + (reply == Yes ? ", Sì" : reply == No ? ", No" : ", Annulla"));
            TearDown();
            SetUp();
            storeNamedCards({{1, "Gino", "Neri"}, {2, "Blu", "Rossi"}});
            Form2& p = open();
            answerInput("1");
            ASSERT_TRUE(shortcut("Form2", "Ctrl+F12"));
            ASSERT_TRUE(shortcut("Form2", "F11"));
            editCell("Form2.CardDataGrid", cardRow("Form2.CardDataGrid", "1"),
                     column("Form2.CardDataGrid", "Cognome"), "Bianchi");
            ASSERT_TRUE(p.CardDataGrid->dirty());
            const size_t shown = boxes().size();
            answer(reply);
            if (reply != Cancel && QString(c.command).startsWith("Elimina"))
                answer(Yes);
            c.take();
            advance(2000);
            ASSERT_GT(boxes().size(), shown);
            EXPECT_TRUE(boxes()[shown].text.startsWith("Vuoi salvare le modifiche apportate alla griglia?"));
            EXPECT_EQ(boxes()[shown].title, "Griglia Archivio");
            if (reply == Cancel) {
                EXPECT_EQ(boxes().size(), shown + 1) << "nothing more asked";
                EXPECT_TRUE(visible("Form2.CardDataGrid"));
                EXPECT_TRUE(p.CardDataGrid->dirty()) << "the edit still waits";
                EXPECT_FALSE(visible("Form2.Frame3")) << "no question of the archive under it";
                EXPECT_EQ(storedCardRows().size(), 2u);
                EXPECT_EQ(storedCardRows()[0], (QStringList{"1", "Gino", "Neri"}));
                continue;
            }
            const QString surname = reply == Yes ? "Bianchi" : "Neri";
            if (storedCardRows().size() == 2)
                EXPECT_EQ(storedCardRows()[0], (QStringList{"1", "Gino", surname}));
            EXPECT_FALSE(p.CardDataGrid->dirty());
            c.goesOn(surname);
        }
}

// "Correggi i dati sulla griglia" F11 over the main point starts anew first,
// which asks about a correction waiting on the summary's grid: after Sì or No
// the data grid comes up; after Annulla nothing changes, the correction waits
// there and the pointer is the arrow again.
TEST_F(ControlPanelTest, TheDataGridOverTheMainPointComesUpAfterTheQuestionOfAnotherGrid)
{
    for (const int reply : {Yes, No, Cancel}) {
        SCOPED_TRACE(reply == Yes ? "Sì" : reply == No ? "No" : "Annulla");
        TearDown();
        SetUp();
        storeNamedCards({{1, "Gino", "Neri"}, {2, "Blu", "Rossi"}});
        open();
        answerInput("1");
        ASSERT_TRUE(shortcut("Form2", "Ctrl+F12"));
        act([] { app::OpenSoulEmpowerment(); });
        pick("Form10.mnuTabella");
        advance(400);
        ASSERT_TRUE(shortcut("Form10", "F11"));
        editCell("Form10.DataGrid", cardRow("Form10.DataGrid", "1"), column("Form10.DataGrid", "Cognome"), "Bianchi");
        ASSERT_TRUE(as<data::DataGrid>("Form10.DataGrid")->dirty());
        ASSERT_TRUE(shortcut("Form2", "Ctrl+B"));
        ASSERT_TRUE(visible("Form2.Picture4")) << "the main point's question";
        const size_t shown = boxes().size();
        answer(reply);
        ASSERT_TRUE(shortcut("Form2", "F11"));
        advance(1000);
        ASSERT_EQ(boxes().size(), shown + 1);
        EXPECT_TRUE(lastBox().text.startsWith("Vuoi salvare le modifiche apportate alla griglia?"));
        EXPECT_EQ(storedCardRows()[0], (QStringList{"1", "Gino", reply == Yes ? "Bianchi" : "Neri"}));
        EXPECT_EQ(as<data::DataGrid>("Form10.DataGrid")->dirty(), reply == Cancel);
        EXPECT_EQ(visible("Form2.CardDataGrid"), reply != Cancel);
        EXPECT_EQ(menu("Form2.MnuCorreggi")->checked(), reply != Cancel);
        EXPECT_EQ(menu("Form2.mnuGriglia2")->checked(), reply != Cancel);
        if (reply == Cancel)
            EXPECT_TRUE(visible("Form2.Picture4")) << "the main point as it was";
        EXPECT_EQ(screen_->mousePointer(), 0);
    }
}

// A card taken by its number while a prompt asks a name is greeted where the
// prompt stood, so that no name typed next makes a second card unawares; a
// name typed and not yet given is given first, as on the panel's other roads
// from the prompt. A number box cancelled, or a number no card holds, leaves
// the prompt as it was, the keys in its box.
TEST_F(ControlPanelTest, ACardTakenByNumberIsGreetedWhereThePromptStood)
{
    const struct {
        const char* road;
        std::function<void()> before;
        QString number;
        QString takes, heading; // the run's card after it, empty when none; the heading, empty while the prompt stays
        int cards;
    } roads[] = {
        {"the name prompt", [] {}, "2", "2", "Per  Bea Neri", 2},
        {"the search prompt, a text typed",
         [&] {
             pick("Form2.mnuCerca");
             type("Form2.Text1", "Ugo");
         },
         "2", "2", "Per  Bea Neri", 2},
        {"a name typed and not given", [&] { type("Form2.Text1", "Paolo"); }, "2", "2", "Per  Bea Neri", 3},
        {"the number box cancelled", [] {}, "", "", "", 2},
        {"a number no card holds", [] {}, "7", "", "", 2},
    };
    for (const auto& r : roads) {
        SCOPED_TRACE(r.road);
        TearDown();
        SetUp();
        storeNamedCards({{1, "Ugo", "Rossi"}, {2, "Bea", "Neri"}});
        open();
        ASSERT_EQ(focused().toStdString(), "Form2.Text1");
        r.before();
        const QString prompt = caption("Form2.Label15");
        const QString typed = text("Form2.Text1");
        answerInput(r.number);
        if (r.number == "7")
            answer(OK);
        ASSERT_TRUE(shortcut("Form2", "Ctrl+F12"));
        advance(1000);
        EXPECT_EQ(S().CardNumber.toText(), r.number == "2" ? "2" : "");
        EXPECT_EQ(cardCount(), r.cards);
        if (r.heading.isEmpty()) {
            EXPECT_TRUE(visible("Form2.Label15") && visible("Form2.Text1")) << "the prompt stays";
            EXPECT_EQ(caption("Form2.Label15"), prompt);
            EXPECT_EQ(text("Form2.Text1"), typed);
            EXPECT_EQ(focused().toStdString(), "Form2.Text1");
            continue;
        }
        EXPECT_FALSE(visible("Form2.Label15") || visible("Form2.Text1") || visible("Form2.Text2") ||
                     visible("Form2.Label68"))
            << "the prompt put away";
        EXPECT_NE(focused().toStdString(), "Form2.Text1");
        EXPECT_TRUE(visible("Form2.Label9"));
        EXPECT_EQ(caption("Form2.Label9"), r.heading);
        EXPECT_EQ(caption("Form2.Label1"), "Bea");
        if (r.cards == 3)
            EXPECT_EQ(storedCardRows().back(), (QStringList{"3", "Paolo", "?"})) << "the name given first";
    }
}

TEST_F(ControlPanelTest, StripsReachTheRightEdgeAndTheBarKeepsToItsStrip)
{
    setScreen(19200, 15360); // 1280 x 1024 pixels: maximised until the fit's first tick
    storeCards({{1, "Ugo", "180"}});
    Form2& p = open();
    ASSERT_EQ(p.windowState(), 2);
    EXPECT_EQ(p.Image41->width(), 12000) << "the design's length on a wide window";
    pick("Form2.MnuCorreggi");
    EXPECT_TRUE(visible("Form2.Image45"));
    EXPECT_EQ(p.Image45->width(), 12000);
    EXPECT_EQ(p.Label11->left(), 12000);
    EXPECT_EQ(p.Label11->width(), 0) << "slid past its strip's end, the bar shows nowhere";

    advance(20); // fitted: a client area a little wider than the design's
    ASSERT_EQ(p.windowState(), 0);
    const int client = p.scaleWidth();
    EXPECT_EQ(client, 12100 - 120);
    EXPECT_EQ(p.Image41->width(), client) << "edge to edge";
    EXPECT_EQ(p.Image45->width(), client);
    EXPECT_EQ(p.Label11->width(), 0);
    advance(400);
    EXPECT_EQ(p.Label11->left(), 100);
    EXPECT_EQ(p.Label11->width(), 11820) << "back on its strip";
}

namespace {

// The archive refuses every change to a card, as a file it cannot write would.
void refuseCardWrites(bool refuse)
{
    auto db = openSqlDatabase(QStringLiteral("refusal"), data::databasePath("Dati"));
    ASSERT_TRUE(db->isOpen());
    auto q = db->query();
    ASSERT_TRUE(q->exec(refuse ? QStringLiteral("CREATE TRIGGER refusal BEFORE UPDATE ON Utente BEGIN "
                                                "SELECT RAISE(ABORT, 'refused'); END")
                               : QStringLiteral("DROP TRIGGER refusal")))
        << q->errorText().toStdString();
}

QStringList storedColumn(const char* column)
{
    data::RecordSource rs;
    rs.setRecordSource("Utente");
    rs.refresh();
    QStringList out;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        out << rs.field(column).toText();
    return out;
}

const QString GridQuestion = "Vuoi salvare le modifiche apportate alla griglia?\r\n\r\n(Premendo Si, l'archivio sarà "
                             "temporaneamente chiuso e riconfigurato, l'operazione richiederà qualche secondo; si "
                             "prega di attendere).";
const QString ArchiveError = "Errore, non riesco a fare operazioni con l'archivio Dati";

} // namespace

// By hand on the panel's correction grid: the number of another card, an
// over-long surname with quotes and SQL in it, and a text for a number are
// refused with the field and its limit; nothing is stored and every card is
// reached again by its number.
TEST_F(ControlPanelTest, TheCorrectionGridByHandKeepsEveryCardWithinReach)
{
    storeCards({{1, "Ugo", "180"}, {2, "Bea", "165"}});
    Form2& p = open();
    pick("Form2.MnuCorreggi");
    QString surname = "D'Annunzio \"il Vate\"'); DROP TABLE Utente; -- ";
    while (surname.size() < 94)
        surname += "Gabriele ";
    surname.truncate(94);
    const QString unsaved = ": la modifica non è stata salvata.";
    const std::tuple<int, QString, QString> refused[] = {
        {0, "2", "Il campo \"Numero\" accetta solo un numero che nessun'altra scheda ha già (un'altra riga della "
                 "griglia ha già il n° 2)" + unsaved},
        {0, "abc", "Il campo \"Numero\" accetta solo un numero intero senza segno, di al massimo 15 cifre" + unsaved},
        {2, surname, "Il campo \"Cognome\" accetta al massimo 30 caratteri" + unsaved},
    };
    for (const auto& [col, typed, refusal] : refused) {
        SCOPED_TRACE(typed.toStdString());
        answer(OK);
        editCell("Form2.CardDataGrid", 0, col, typed);
        EXPECT_EQ(lastBox().text, refusal);
        EXPECT_EQ(lastBox().code, 48);
        giveUpRefused("Form2.CardDataGrid", typed);
        EXPECT_FALSE(p.CardDataGrid->dirty());
    }
    pick("Form2.MnuCorreggi"); // nothing to save: no question
    EXPECT_EQ(lastBox().text, std::get<2>(refused[2]));
    EXPECT_EQ(storedColumn("Numero"), (QStringList{"1", "2"}));
    EXPECT_EQ(storedColumn("Cognome"), (QStringList{"", ""}));
    for (const char* n : {"2", "1"}) {
        answerInput(n);
        pick("Form2.mnuScheda");
        EXPECT_EQ(text("Form2.Text3"), n);
    }
}

// A card number an earlier grid let through as text numbers nothing: the next card comes after the highest number.
TEST_F(ControlPanelTest, ATextCardNumberDoesNotRestartTheNumbering)
{
    storeCards({{1, "Ugo", "180"}, {2, "Bea", "165"}});
    {
        data::RecordSource rs;
        rs.setRecordSource("Utente");
        rs.refresh();
        rs.addNew({{"Numero", "abc"}, {"Nome utente", "Zeno"}});
    }
    open();
    typeInto("Form2.Text1", "Anna");
    key("Form2.Text1", Key::Return);
    EXPECT_EQ(text("Form2.Text3"), "3");
}

// Card numbers have at most 15 digits: after 999999999999999 a new card takes
// a number the grid takes, one no card holds.
TEST_F(ControlPanelTest, ANewCardAfterTheLargestNumberTakesAFreeOne)
{
    storeCards({{1, "Ugo", "180"}, {2, "Bea", "165"}, {999999999999999, "Zeno", "170"}});
    Form2& p = open();
    typeInto("Form2.Text1", "Anna");
    key("Form2.Text1", Key::Return);
    EXPECT_EQ(text("Form2.Text3"), "3");
    EXPECT_EQ(storedColumn("Numero"), (QStringList{"1", "2", "999999999999999", "3"}));
    // The grid takes the card as it stands: no refusal on its own number.
    pick("Form2.MnuCorreggi");
    ASSERT_TRUE(p.CardDataGrid->visible());
    const size_t shown = boxes().size();
    editCell("Form2.CardDataGrid", 3, 0, "4");
    EXPECT_EQ(boxes().size(), shown);
}

// Every way out of the panel with edits on its data grid asks as "Nuovo"
// asks: Si saves them, No drops them, Annulla or a save the archive refuses
// keeps the panel open with the edits. Its own commands ask once.
TEST_F(ControlPanelTest, EveryWayOutAsksAboutTheGridsEdits)
{
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"close box", [this] { closeBox("Form2"); }},
        {"Alt+F4", [this] { altF4("Form2"); }},
        {"the program's end from the body section",
         [this] {
             act([] { app::OpenBody(); });
             ASSERT_TRUE(loaded("Form2"));
             pick("Form4.mnuExit");
         }},
        {"an unload from other code", [this] { act([] { unloadForm<Form2>(); }); }},
        {"its own C&hiudi", [this] { pick("Form2.mnuChiudi"); }},
    };
    for (const auto& [way, leave] : ways)
        for (const int reply : {int(Yes), int(No), int(Cancel), -1}) {
            SCOPED_TRACE(std::string(way) + (reply == Yes ? ", Si" : reply == No ? ", No" : reply == Cancel ? ", Annulla"
                                                                                                          : ", refused"));
            TearDown();
            SetUp();
            storeCards({{1, "Ugo", "180"}});
            Form2& p = open();
            pick("Form2.MnuCorreggi");
            editCell("Form2.CardDataGrid", 0, 1, "Ugolino");
            ASSERT_FALSE(p.CardDataGrid->pendingEdits().empty());
            if (reply == -1)
                refuseCardWrites(true);
            answer(reply == -1 ? Yes : reply);
            if (reply == -1)
                answer(OK); // the archive's failure
            leave();
            // Asked from another window, the question names the grid's.
            const QString question = QString(way).startsWith("the program's end")
                                         ? GridQuestion + "\r\n\r\n(Griglia della finestra Vitalora)"
                                         : GridQuestion;
            EXPECT_EQ(std::count_if(boxes().begin(), boxes().end(),
                                    [&](const Box& b) {
                                        return b.text == question && b.code == 35 && b.title == "Griglia Archivio";
                                    }),
                      1)
                << "asked once";
            if (reply == Cancel || reply == -1) {
                if (reply == -1)
                    EXPECT_TRUE(lastBox().text.startsWith(ArchiveError));
                EXPECT_TRUE(loaded("Form2")) << "the panel stays open";
                EXPECT_FALSE(ended());
                EXPECT_TRUE(p.CardDataGrid->dirty());
                EXPECT_EQ(p.CardDataGrid->cell(0, 1), "Ugolino") << "with the edit";
                if (reply == -1)
                    refuseCardWrites(false);
                EXPECT_EQ(storedColumn("Nome utente"), QStringList{"Ugo"});
                continue;
            }
            EXPECT_TRUE(!loaded("Form2") || ended());
            EXPECT_EQ(storedColumn("Nome utente"), QStringList{reply == Yes ? "Ugolino" : "Ugo"});
            EXPECT_FALSE(app::gridEditsWait()) << "nothing is left to ask about";
        }

    // "Nuovo" asks once, also when its Si starts the panel afresh.
    TearDown();
    SetUp();
    storeCards({{1, "Ugo", "180"}});
    open();
    pick("Form2.MnuCorreggi");
    editCell("Form2.CardDataGrid", 0, 1, "Ugolino");
    answer(Yes);
    pick("Form2.mnuNew");
    EXPECT_EQ(boxes().size(), 1u);
    EXPECT_TRUE(loaded("Form2"));
    EXPECT_EQ(storedColumn("Nome utente"), QStringList{"Ugolino"});
}

// A name typed in the prompt and not yet committed is committed on every way
// out, as leaving the panel for a section commits it; a name past its length
// is told and keeps the panel open with the name in its box.
TEST_F(ControlPanelTest, EveryWayOutCommitsTheTypedName)
{
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"close box", [this] { closeBox("Form2"); }},
        {"Alt+F4", [this] { altF4("Form2"); }},
        {"the program's end from the body section",
         [this] {
             act([] { app::OpenBody(); });
             pick("Form4.mnuExit");
         }},
        {"an unload from other code", [this] { act([] { unloadForm<Form2>(); }); }},
        {"its own C&hiudi", [this] { pick("Form2.mnuChiudi"); }},
    };
    for (const auto& [way, leave] : ways)
        for (const QString name : {"Anna", "Massimilianoo"}) {
            SCOPED_TRACE(std::string(way) + ", " + name.toStdString());
            TearDown();
            SetUp();
            open();
            typeInto("Form2.Text1", name);
            typeInto("Form2.Text2", "Rossi");
            if (name.size() > 12)
                answer(OK);
            leave();
            if (name.size() > 12) {
                EXPECT_EQ(lastBox().text, "Hai immesso un nome troppo lungo (il massimo è 12 caratteri).");
                EXPECT_EQ(lastBox().title, "Inizio");
                EXPECT_TRUE(loaded("Form2")) << "the panel stays open";
                EXPECT_FALSE(ended());
                EXPECT_EQ(text("Form2.Text1"), name) << "with the name in its box";
                EXPECT_TRUE(storedColumn("Nome utente").isEmpty());
                continue;
            }
            expectNoBoxes();
            EXPECT_TRUE(!loaded("Form2") || ended());
            EXPECT_EQ(storedColumn("Nome utente"), QStringList{"Anna"});
            EXPECT_EQ(storedColumn("Cognome"), QStringList{"Rossi"});
        }
}

// A picture chosen with "Apri" and not yet saved is asked about on every way
// out: Si stores it with the card, No drops it, Annulla or a save with no card
// to store it in keeps the panel open with the picture.
TEST_F(ControlPanelTest, EveryWayOutAsksAboutAPictureNotSaved)
{
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"close box", [this] { closeBox("Form2"); }},
        {"Alt+F4", [this] { altF4("Form2"); }},
        {"the program's end from the body section",
         [this] {
             act([] { app::OpenBody(); });
             pick("Form4.mnuExit");
         }},
        {"an unload from other code", [this] { act([] { unloadForm<Form2>(); }); }},
    };
    for (const auto& [way, leave] : ways)
        for (const int reply : {int(Yes), int(No), int(Cancel), -1}) {
            SCOPED_TRACE(std::string(way) + (reply == Yes ? ", Si" : reply == No ? ", No" : reply == Cancel ? ", Annulla"
                                                                                                          : ", no card"));
            TearDown();
            SetUp();
            const QString photo = files().dataFolder() + "/ritratto.bmp";
            QImage(8, 8, QImage::Format_RGB32).save(photo);
            Form2& p = open();
            if (reply != -1) {
                typeInto("Form2.Text1", "Anna");
                key("Form2.Text1", Key::Return);
            }
            pick("Form2.mnuApri");
            answerInput(photo);
            click("Form2.Command6");
            ASSERT_EQ(p.Image13->picture(), photo);
            answer(reply == -1 ? Yes : reply);
            if (reply == Yes || reply == -1)
                answer(OK); // saved, or no card to save it in
            leave();
            EXPECT_EQ(std::count_if(boxes().begin(), boxes().end(),
                                    [](const Box& b) {
                                        return b.text == "Vuoi salvare le modifiche apportate alla scheda?" &&
                                               b.code == 35 && b.title == "Salva";
                                    }),
                      1);
            const bool stored = !storedPicture(1).isEmpty();
            if (reply == Cancel || reply == -1) {
                if (reply == -1)
                    EXPECT_EQ(lastBox().text, "Non c'è una scheda corrente: digita prima il nome e il cognome.");
                EXPECT_TRUE(loaded("Form2"));
                EXPECT_FALSE(ended());
                EXPECT_EQ(p.Image13->picture(), photo) << "the picture stays chosen";
                EXPECT_FALSE(stored);
                continue;
            }
            EXPECT_TRUE(!loaded("Form2") || ended());
            EXPECT_EQ(stored, reply == Yes);
            if (reply == Yes)
                EXPECT_EQ(lastBox().text, "La scheda è stata salvata nell'archivio dati.");
        }
}
