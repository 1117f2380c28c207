// The biorhythm window opens: the load copies the data card and puts today
// in place; a second later the start timer takes the birth date and the
// phase setting and runs the first recompute. The exact-age box, and the
// wiring of every handler of the window.
#include "biorhythm/bio1.h"
#include "app/shared_state.h"
#include "bio1_parts.h"
#include "biorhythm/exact_age.h"
#include "app/openers.h"
#include "platform/data.h"
#include "platform/trap.h"
#include "platform/values.h"

namespace vt::biorhythm {

using app::state;
using namespace bio1;

QString Bio1::lineBreak() const { return state().LineBreak.toText(); }

namespace {

QString lines(const QString& line, int count, const QString& joint)
{
    QStringList l;
    for (int i = 0; i < count; ++i)
        l << line;
    return l.join(joint);
}

// A row of day ticks: one "I" every 480 twips, the spaces between sized to the font.
QString tickRow(const Label* row)
{
    const QFontMetricsF m(row->font().toQFont());
    const double gapPixels = 480.0 / TwipsPerPixel - m.horizontalAdvance(QLatin1Char('I'));
    const int spaces = std::max(1, int(std::lround(gapPixels / m.horizontalAdvance(QLatin1Char(' ')))));
    return lines(QStringLiteral("I") + QString(spaces, QLatin1Char(' ')), 40, {});
}

} // namespace

void Bio1::onLoad()
{
    move(0, 0, 12000, 9200);
    // The card-number box stands on the card panel's lower edge: in front of it.
    Text6->raise();
    state().AlarmTime = QString();
    state().LineBreak = CRLF;
    const QString br = lineBreak();
    Label99->setCaption(lines(QStringLiteral("_"), 9, br) + br + br + br + br + lines(QStringLiteral("_"), 9, br));
    Label148->setCaption(lines(QStringLiteral("_"), 21, br));
    Label149->setCaption(lines(QStringLiteral("_"), 21, br));
    for (Label* row : {Label105, Label106, Label107, Label108})
        row->setCaption(tickRow(row));

    const QString today = formatDate(clock().today());
    Label37->setCaption(today);
    Label90->setCaption(TakingOverBirthDate);
    PhysicalDay = EmotionalDay = IntellectualDay = 0;
    PhysicalShift = EmotionalShift = IntellectualShift = 0;
    ExploreDateText = today;
    ExploreDay = vt::left(today, 2);
    ExploreYear = right(today, 4);
    ExploreMonth = vt::left(right(today, 7), 2);
    Text2->setText(ExploreMonth);
    Text3->setText(ExploreYear);

    copyRunsValues();
    // The saved phase setting holds from the start timer's first run.
    openCard();
    // The fast mode lasts for the run; its item tells it.
    mnuVelocizza->setChecked(!state().FastMode.toText().isEmpty());
}

void Bio1::copyRunsValues()
{
    app::SharedState& s = state();
    auto copy = [](Label* l, const Variant& v, const QString& fallback) {
        const QString t = v.toText();
        l->setCaption(t.isEmpty() ? fallback : t);
    };
    const QString unknown = QStringLiteral("?"), zero = QStringLiteral("0"), dash = QStringLiteral("-");
    copy(Label38, s.UserName, unknown);
    copy(Label39, s.Surname, unknown);
    copy(Label80, s.Height, zero);
    copy(Label103, s.Weight, zero);
    copy(Label90, s.BirthDate, {});
    copy(Label81, s.IdealWeight, zero);
    copy(Label82, s.Training, zero);
    copy(Label83, s.Sessions, zero);
    copy(Label84, s.StressScore, zero);
    copy(Label85, s.GrowthScore, zero);
    copy(Label40, s.BmiShown, zero);
    copy(Label77, s.Vegetarian, dash);
    copy(Label87, s.BodyShare, zero);
    copy(Label88, s.SoulShare, zero);
    copy(Label92, s.MindShare, zero);
    copy(Label89, s.RestShare, zero);
    Label86->setCaption(Label38->caption() == unknown ? zero : QStringLiteral("1"));
    copy(Label102, s.Sex, dash);
    CardMemory = s.MemoryScore.toText();
}

namespace {

bool noBirthDate(const QString& text)
{
    return text.isEmpty() || text == QLatin1String("0") || text == QLatin1String("-") || text == QLatin1String(" ");
}

} // namespace

// An opener shows the open window again: the pointer back and, when the
// opener handed over another birth date, the chart for it. Nothing the user
// has open changes: the start timer, whose overall view would put away a
// grid with its corrections or a wizard half done, runs at the opening only.
void Bio1::onShownAgain()
{
    screen().setMousePointer(0);
    // The start has yet to tick: it takes the date itself.
    if (Timer5->enabled())
        return;
    const QString handed = state().BirthDate.toText();
    const QString held = Label93->caption();
    if (noBirthDate(handed) || handed == held)
        return;
    const std::optional<Date> date = parseDate(handed);
    // A text that is no date leaves the chart on the date it has.
    if (!date)
        return;
    if (const std::optional<Date> was = parseDate(held); was && *was == *date)
        return;
    takeHandedBirthDate(handed, *date);
}

void Bio1::takeHandedBirthDate(const QString& handed, const Date& date)
{
    // The birth wizard shows its steps in the date box: they stay there, and
    // the new date is the one the box gives back when the wizard is left.
    const QString wizard = Label96->caption();
    const bool wizardOpen = (wizard == QLatin1String("Data di nascita") || wizard == QLatin1String("Data bioritmi")) &&
                            (Frame3->visible() || HScroll1->enabled());
    const bool birthWizard = wizardOpen && wizard == QLatin1String("Data di nascita");
    const QString steps = Label90->caption();
    Label93->setCaption(handed);
    Label90->setCaption(formatDate(date, QStringLiteral("dddd d, mmmm, yyyy")));
    Text5->setText(formatDate(date));
    Timer4->setEnabled(true);
    // The holiday tick writes the wizards' boxes: it waits for the next date change.
    if (!wizardOpen)
        Timer6->setEnabled(true);
    ComputeBiorhythms();
    if (birthWizard) {
        DateHelpA = Label90->caption();
        Label90->setCaption(steps);
    }
}

void Bio1::startTick()
{
    screen().setMousePointer(0);
    chartTheBirthDate(true);
}

void Bio1::chartTheBirthDate(bool fullViewFirst)
{
    Label90->setCaption(NoBirthDatePrompt);
    Label93->setCaption(state().BirthDate.toText());
    Trap failed([this] {
        Timer5->setInterval(50);
        Timer5->setEnabled(false);
        msgBox(QStringLiteral("La data immessa non è valida."), 16, QStringLiteral("Errore"));
    });
    failed([this, fullViewFirst] {
        const QString birth = Label93->caption();
        if (noBirthDate(birth)) {
            if (fullViewFirst) {
                // The overall view would take the grid away from a cell the user has to put right: the
                // start waits for it, and comes again.
                if (Picture6->visible() && DataGrid1->holdsRefusedCell())
                    return;
                // The waves lie behind the controls here too, as every recompute draws them.
                setPersistentDrawing(true);
                fullView();
            } else {
                // No date in the box either, and the cycles the user shows drawn again for day 0.
                Text5->setText(QStringLiteral(" "));
                setPersistentDrawing(true);
                clearDrawing();
                drawTickedCycles();
            }
            Label95->setCaption(QStringLiteral("0"));
            PhysicalDay = EmotionalDay = FourthDay = IntellectualDay = 0;
            for (Label* l : {Label97, Label98, Label100})
                l->setCaption(QStringLiteral("0%"));
            Image33->setTop(0);
            Text10->setText(
                QStringLiteral("Immettere la data di nascita cliccando sull'apposito riquadro in alto a destra."));
            Timer5->setEnabled(false);
            return;
        }
        state().BirthDate = birth;
        Label90->setCaption(birth);
        const std::optional<Date> date = parseDate(birth);
        if (!date)
            throw Failure("not a birth date");
        Label90->setCaption(formatDate(*date, QStringLiteral("dddd d, mmmm, yyyy")));
        // Written back in full: the date is later read by position, day and month two characters each.
        Text5->setText(formatDate(*date));
        const QString setting = Label110->caption();
        if (!setting.isEmpty()) {
            takeCardSetting();
            Label79->setCaption(QStringLiteral("0"));
        }
        Timer4->setEnabled(true);
        Timer6->setEnabled(true);
        ComputeBiorhythms();
        Timer5->setEnabled(false);
    });
}

void Bio1::exactAge()
{
    const BirthParts birth = ReadBirthDate(Text5->text(), Label90->caption());
    const AgeMessage m = exactAgeMessage(birth, whole(ExploreDay), whole(ExploreMonth), whole(ExploreYear),
                                         Label37->caption(), Label90->caption());
    msgBox(m.text, m.code, m.title);
}

void Bio1::wire()
{
    Timer1->onTimer = [this] { drawEmotional(); };
    Timer2->onTimer = [this] { drawIntellectual(); };
    Timer3->onTimer = [this] { drawPhysical(); };
    Timer4->onTimer = [this] { stripRefresh(); };
    Timer5->onTimer = [this] { startTick(); };
    Timer6->onTimer = [this] { holidayTick(); };
    Timer7->onTimer = [this] { dateEcho(); };
    Timer9->onTimer = [this] { sizeGuard(); };
    Timer8->onTimer = [this] { alarmRing(); };
    wireSaintSearch(); // Timer10, mnuSanti, Text10 and the items of "&?"
    Image17->onClick = Image18->onClick = [this] { alarmEntry(); };
    Label37->onClick = [this] { systemDate(); };
    mnuSfondo->onClick = [this] { switchScheme(); };

    Picture1->onClick = [this] { exactAge(); };
    Image28->onClick = [this] { exactAge(); };
    Label95->onClick = [this] { saveSetting(); };
    Image15->onClick = [this] { discardSetting(); };
    mnuVelocizza->onClick = [this] { ToggleFastMode(); };
    mnuEta->onClick = [this] { exactAge(); };

    Label150->onClick = [this] { legend(0); };
    Label160->onClick = [this] { legend(1); };
    Label170->onClick = [this] { legend(2); };
    Image2->onClick = Label97->onClick = [this] { legend(0); };
    Image3->onClick = Label98->onClick = [this] { legend(1); };
    Image4->onClick = Label100->onClick = [this] { legend(2); };

    Image1->onClick = [this] { fullView(); };
    for (MenuItem* m : {mnuFisico, mnuIntellettivo, mnuEmozionale})
        m->onClick = [this, m] { cycleItem(m); };
    mnuVista->onClick = [this] { overallView(); };
    Image9->onClick = [this] { highlight(); };
    Image7->onClick = [this] { highlight(); };
    mnuNuovo->onClick = [this] { newFromMenu(); };

    mnuTrch->onClick = [this] { unload(); };
    mnuEsci->onClick = [] { endProgram(); };
    mnuPrint->onClick = [this] { printChart(); };
    Image11->onDblClick = [this] { reduceOrRestore(); };
    Image12->onDblClick = [this] { reduceOrRestore(); };
    Image14->onClick = [this] { offerMainWindow(); };
    auto clearIconBorders = [this](int, int, int, int) {
        for (Image* i : {Image1, Image5, Image6, Image14, Image15})
            i->setBorderStyle(0);
    };
    for (Image* i : {Image11, Image12, Image16})
        i->onMouseMove = clearIconBorders;
    for (Image* i : {Image1, Image5, Image6, Image14, Image15})
        i->onMouseMove = [i](int, int, int, int) { i->setBorderStyle(1); };
    for (Label* l : {Label77, Label38, Label39, Label40, Label80, Label81, Label82, Label83, Label84, Label85, Label86,
                     Label87, Label88, Label89, Label92, Label102, Label103})
        l->onClick = [this] { cardFieldCommand(); };
    Image8->onClick = [this] { cardFieldCommand(); };
    Text6->onKeyPress = [this](int& key) { cardNumberKey(key); };

    // The side panel and its pages.
    struct Opener {
        MenuItem* item;
        const char* title;
    };
    for (const Opener& o : {Opener{mnuProgramma, "Programma"}, Opener{mnuTeoria, "I bioritmi"},
                            Opener{mnuSpiegazioni, "Notizie storiche"}, Opener{mnuFunzione, "Teoria dei bioritmi"},
                            Opener{mnuScienza, "Validità scientifica"}, Opener{mnuRitmi, "Altri ritmi"},
                            Opener{mnuAnalogie, "Analogie matematiche"}, Opener{mnuCuriosita, "Curiosità"},
                            Opener{mnuTracciato, "Lettura del tracciato"}, Opener{mnuLuna, "Fasi lunari"}}) {
        const QString title = QString::fromUtf8(o.title);
        o.item->onClick = [this, title] { openHelpPage(title); };
    }
    Image6->onClick = [this] { chartHelp(); };
    Image16->onDblClick = [this] { openHelpPage(QStringLiteral("Visualizzazione grafica 3D")); };
    Image33->onClick = [this] { openHelpPage(QStringLiteral("Fasi lunari")); };
    mnuSettaggio->onClick = [this] { openSettings(); };
    Label79->onClick = [this] { openSettings(); };
    MnuF1->onClick = [] { app::OpenContents(); };
    Label90->onClick = [this] { openWizard(true); };
    Label78->onClick = [this] { openWizard(false); };
    mnuData->onClick = [this] { openWizard(false); };
    Label90->onDblClick = [this] { typeBirthDate(); };
    Label78->onDblClick = [this] { typeExploreDate(); };
    Command1->onClick = [this] { panelAction(); };
    Command2->onClick = [this] { panelBack(); };
    Command3->onClick = [this] { panelClose(); };
    Command4->onClick = [this] { panelForward(); };
    Image43->onClick = [this] { articleLink(); };
    Label94->onDblClick = [this] { Frame3->setVisible(false); };
    Image25->onClick = [this] {
        if (Label96->caption() == QLatin1String("Impostazioni"))
            openHelpPage(QStringLiteral("Programma"));
        else
            panelForward();
    };
    HScroll1->onChange = [this] {
        dateEcho();
        const QString c = Command2->caption();
        if (c != QLatin1String("Mese") && c != QLatin1String("Anno"))
            Command2->setCaption(QStringLiteral("Giorno"));
    };
    HScroll1->onGotFocus = [this] { Timer7->setEnabled(true); };
    for (Label* l : {Label94, Label96})
        l->onMouseMove = [this](int, int, int, int) { ClearIconBorders(); };

    // The date arrows.
    // A step while a setting waits starts from today, the setting ended.
    auto step = [this](std::function<void()> move) {
        return [this, move] {
            if (endSettingForDate())
                move();
        };
    };
    Image21->onClick = step([this] { dayForward(); });
    Image23->onClick = step([this] { dayBack(); });
    Image24->onClick = step([this] { monthForward(); });
    Image22->onClick = step([this] { monthBack(); });
    Image26->onClick = step([this] { yearStep(1); });
    Image20->onClick = step([this] { yearStep(-1); });

    Image13->onDblClick = [this] {
        // The size guard ends here for good; the date echo runs.
        Timer9->setEnabled(false);
        Timer7->setEnabled(true);
    };
}

} // namespace vt::biorhythm
