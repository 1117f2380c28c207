// The tour's index: its chapter labels, and the jump of a chapter to its
// first step, with the scene set anew and the steps behind it made back steps.
#include "mdiform1.h"
#include "app/openers.h"
#include "app/settle_windows.h"
#include "app/shared_state.h"
#include "panel/form2.h"
#include "platform/services.h"
#include <utility>

namespace vt::tour {

namespace {

const QString Forward = QStringLiteral("&Avanti>");
const QString Back = QStringLiteral("<&Indietro");
// The section windows a chapter jump closes, in their order.
const QStringList SceneWindows{"Form3", "Form4", "Form5", "Form6", "Form7", "Form8",
                               "Form9", "Form10", "Form11", "Form14", "Form15"};

app::SharedState& S() { return app::state(); }

struct Chapter {
    const char* label;
    const char* caption;
    int firstStep;
    int column; // 0 left, 1 right
    int top;
    quint32 atLoad, afterIndex, hovered;
    const char* tooltip;
};

// In the index's order; the jump target is the chapter's first step.
const Chapter Chapters[] = {
    {"Label8", "Inizio", 5, 1, 960, 0x00C0FFFF, 0x00C0FFFF, 0x00E0FFFF, "Spiegazioni sul paragrafo Inizio"},
    {"Label9", "Introduzione", 8, 1, 1680, 0x00C0FFFF, 0x00C0FFFF, 0x00E0FFFF,
     "Spiegazioni sul paragrafo Introduzione"},
    {"Label10", "Corpo", 11, 1, 2400, 0x009090FF, 0x009090FF, 0x00B0B0FF, "Spiegazioni sul paragrafo Corpo"},
    {"Label11", "Fitness", 17, 1, 3120, 0x009090FF, 0x009090FF, 0x00B0B0FF, "Spiegazioni sul paragrafo Fitness"},
    {"Label12", "Mente", 21, 1, 3840, 0x00FFFFC0, 0x00EEFFD0, 0x00FFFFE0, "Spiegazioni sul paragrafo Mente"},
    {"Label13", "Mente esercizio", 25, 1, 4560, 0x00FFFFC0, 0x00EEFFD0, 0x00FFFFE0,
     "Spiegazioni sul paragrafo Mente esercizio"},
    {"Label14", "Anima", 29, 1, 5280, 0x00C0FFC0, 0x00C0FFC0, 0x00C0FFE0, "Spiegazioni sul paragrafo Anima"},
    {"Label15", " Anima potenziamento", 33, 1, 6000, 0x00C0FFC0, 0x00C0FFC0, 0x00C0FFE0,
     "Spiegazioni sul paragrafo Anima potenziamento"},
    {"Label17", "Disco", 38, 0, 3840, 0x0080C0FF, 0x0090C0FF, 0x00C0E0FF, "Spiegazioni sulla sezione Disco"},
    {"Label16", "Archivi", 44, 0, 4560, 0x00C0C000, 0x00D0D000, 0x00FFDD00, "Spiegazioni sulla sezione Archivi"},
    {"Label22", "Help", 50, 0, 5280, 0x00E0E0EE, 0x00E0E0E0, 0x00EEE0EE, "Spiegazioni sulla sezione Help"},
    {"Label18", "Libro", 57, 0, 6000, 0x00EEC0FF, 0x00C0C0FF, 0x00EEC0FF, "Spiegazioni sulla sezione Libro"},
};

// The panel's reset writes the heading of no card; once the event is over the
// panel greets the run's card again, as every road that greets it does.
bool greetAfterReset = false;
const bool greetsAfterReset = [] {
    afterEveryEvent([] {
        if (!std::exchange(greetAfterReset, false) || !isLoaded<panel::Form2>())
            return;
        panel::Form2& p = form<panel::Form2>();
        if (p.Label9->visible() && p.Label9->caption() == QLatin1String("Pannello di controllo"))
            p.Label9->setCaption(p.runsCardHeading());
    });
    return true;
}();

} // namespace

void MDIForm1::buildIndex()
{
    Picture1->onMouseMove = [this](int, int, int, int) {
        for (std::size_t i = 0; i < chapters.size(); ++i)
            chapters[i]->setBackColor(Chapters[i].afterIndex);
    };
    Image9 = make<Image>(QStringLiteral("Image9"), 0, 0, 5055, 3600, Picture1);
    Image9->setTooltip(QStringLiteral("Riduci"));
    chapters.clear();
    for (std::size_t i = 0; i < std::size(Chapters); ++i) {
        const Chapter& c = Chapters[i];
        const bool right = c.column == 1;
        const int width = right ? (i == 0 || i == 2 ? 3375 : 3495) : 3615;
        auto* l = make<Label>(QString::fromLatin1(c.label), right ? 5640 : 720, c.top, width, 360, Picture1);
        l->setCaption(QString::fromUtf8(c.caption));
        l->setFontSize(12);
        l->setFontBold(true);
        l->setForeColor(0x00004000);
        l->setBackColor(c.atLoad);
        l->setTooltip(QString::fromUtf8(c.tooltip));
        l->setMousePointer(99);
        l->onClick = [this, i] { chapterJump(int(i)); };
        l->onMouseMove = [l, i](int, int, int, int) { l->setBackColor(Chapters[i].hovered); };
        chapters.push_back(l);
    }
}

void MDIForm1::indexClick()
{
    Timer3->setEnabled(false);
    S().MusicState = QStringLiteral("stp");
    setWindowState(2);
    Picture2->setVisible(false);
    Image9->setVisible(true);
}

void MDIForm1::chapterJump(int chapter)
{
    backIfStopped([&] { jumpTo(chapter); });
}

void MDIForm1::jumpTo(int chapter)
{
    const Chapter& c = Chapters[chapter];
    // The jump takes the windows of the walk away in several places (the
    // options panel's step 2, the scene set anew, the chapter's first step):
    // all are asked first, so that one kept stops the jump with none gone.
    QStringList leaving{QStringLiteral("Form5")};
    if (Label6->visible())
        leaving << stepUnloads(2);
    if (S().ContentsFromStart.toText().isEmpty())
        leaving << QStringLiteral("Form1");
    leaving << SceneWindows << stepUnloads(c.firstStep);
    app::settleBeforeUnloading(leaving);
    screen().setMousePointer(11);
    hideStepButtons();
    S().TourChapter = QString::number(c.firstStep);
    resetTourScene();
    markBackButtons();
    runStep(c.firstStep);
    // Timer13 (Introduzione, Libro) never fires: those jumps get nothing more.
    if (c.firstStep != 8 && c.firstStep != 57)
        Timer12->setEnabled(true);
}

void MDIForm1::hideStepButtons()
{
    S().MusicState = QStringLiteral("stp");
    unloadNamed(QStringLiteral("Form5"));
    Label4->setVisible(false);
    if (Label6->visible())
        runStep(2);
    for (int k = 1; k <= 60; ++k)
        Command[std::size_t(k)]->setVisible(false);
}

void MDIForm1::resetTourScene()
{
    Label2->setVisible(true);
    for (Control* c : std::initializer_list<Control*>{Label24, Label31, Label32, Image28})
        c->setVisible(false);
    if (S().ContentsFromStart.toText().isEmpty()) {
        unloadNamed(QStringLiteral("Form1"));
        app::OpenMainWindow();
        if (!PanelResetDone) {
            resumeNext([] {
                auto set = [](const char* p, const QString& v) { setProperty(QString::fromLatin1(p), v); };
                const QString off = QStringLiteral("0"), on = QStringLiteral("1");
                controlNamed<Timer>(QStringLiteral("Form2.Timer27")).setEnabled(false);
                set("Form2.Label15.Visible", off);
                set("Form2.Label9.Visible", on);
                set("Form2.Image40.Visible", on);
                set("Form2.Label15.Caption", QStringLiteral(" Vitalora") + QString(15, ' ') + '-' + QString(12, ' ')
                                                 + '-' + QString(10, ' '));
                for (const char* p : {"Form2.Label4.Visible", "Form2.Text1.Visible", "Form2.Text2.Visible",
                                      "Form2.Label56.Visible", "Form2.Label57.Visible", "Form2.Label68.Visible"})
                    set(p, off);
                set("Form2.Label9.Caption", QStringLiteral("Pannello di controllo"));
                set("Form2.Label9.Visible", on);
                set("Form2.Image2.Visible", on);
            });
            greetAfterReset = true;
            PanelResetDone = true;
        }
    }
    for (const QString& w : SceneWindows)
        unloadNamed(w);
    for (Image* i : {Image3, Image4, Image5, Image6})
        i->setVisible(false);
    for (int k = 2; k <= 60; ++k) {
        Command[std::size_t(k)]->setLeft(3600);
        Command[std::size_t(k)]->setCaption(Forward);
    }
}

void MDIForm1::markBackButtons()
{
    auto back = [this](int k, bool hideIt) {
        Command[std::size_t(k)]->setCaption(Back);
        Command[std::size_t(k)]->setLeft(120);
        if (hideIt)
            Command[std::size_t(k)]->setVisible(false);
    };
    Label2->setVisible(true);
    back(2, false);
    back(3, false);
    back(4, true);
    back(5, true);
    static const int groups[][3] = {{5, 6, 8},    {8, 9, 11},   {11, 12, 17}, {17, 18, 21},
                                    {21, 22, 25}, {25, 26, 29}, {29, 30, 33}, {33, 34, 38},
                                    {38, 39, 44}, {44, 45, 50}, {50, 51, 57}, {57, 58, 60}};
    const QString chosen = S().TourChapter.toText();
    for (const auto& g : groups) {
        if (chosen == QString::number(g[0]))
            return;
        for (int k = g[1]; k <= g[2]; ++k)
            back(k, true);
    }
}

} // namespace vt::tour
