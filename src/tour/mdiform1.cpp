/*
 * Runs the guided tour from a small control bar: numbered buttons each play one recorded step,
 * which is a list of named actions on the program's windows. A button leads through runStep and
 * backIfStopped to playStep, which hands the actions to runAction one by one and then starts a
 * timer. The timers finish the step: timer1 shrinks and shows the bar, timer4 places it and timer5
 * lets it grow to full size. Most work is wrapped in resumeNext, so that a failing statement does
 * not stop the walk. A WindowKept exception is the exception to this: the bar is put back as it
 * was and the exception goes on to the caller. Button captions carry state, and counters and
 * switches are shared with other windows through app::state().
 */
#include "mdiform1.h"
#include <algorithm>
#include "app/openers.h"
#include "app/settle_windows.h"
#include "app/shared_state.h"
#include "platform/data.h"
#include "encyclopedia/topics.h"
#include "sections/soul_empowerment_content.h"
#include "step_texts.h"
#include "tour_steps.h"
#include <cmath>

namespace vt::tour {

namespace {

// This caption and Back are compared as well as shown: exchange and focusForward tell from them
// which way a button leads.
const QString Forward = QStringLiteral("&Avanti>");
const QString TourPictures = QStringLiteral(":/pictures/tour/");
const QString Back = QStringLiteral("<&Indietro");
constexpr quint32 BarBack = 0x00E0FFFF;

app::SharedState& S() { return app::state(); }

QString lineBreak()
{
    const QString lb = S().LineBreak.toText();
    // Before the shared state holds a line break, texts are joined with a carriage return and line
    // feed.
    return lb.isEmpty() ? QStringLiteral("\r\n") : lb;
}

// The procedures a step may call, by the names the step data uses.
const std::map<QString, void (*)()>& openers()
{
    // Step data can reach only the procedures named here; runAction treats another name as a
    // failure.
    static const std::map<QString, void (*)()> table = {
        {"OpenMainWindow", app::OpenMainWindow}, {"OpenIntroduction", app::OpenIntroduction},
        {"OpenBody", app::OpenBody},             {"OpenFitness", app::OpenFitness},
        {"OpenMind", app::OpenMind},             {"OpenMindExercise", app::OpenMindExercise},
        {"OpenSoul", app::OpenSoul},             {"OpenSoulEmpowerment", app::OpenSoulEmpowerment},
        {"OpenDisc", app::OpenDisc},             {"OpenDiscTexts", app::OpenDiscTexts},
        {"OpenBookArchive", app::OpenBookArchive}, {"OpenAgenda", app::OpenAgenda},
    };
    return table;
}

// The texts a step takes whole from another window: a song page, as the disc-texts window writes it,
// and a help page of the soul-empowerment window, which that window writes again a moment later.
QString referencedText(const QString& ref)
{
    // The numbers passed to mid are the lengths of the prefixes, 16 here and 22 below, and must
    // change with them. A text without either prefix is returned as it is.
    if (ref.startsWith(QLatin1String("@discTexts.song.")))
        return songPage(ref.mid(16), lineBreak());
    if (ref.startsWith(QLatin1String("@soulEmpowerment.help."))) {
        const auto& help = content::soulEmpowerment().help;
        auto it = help.find(ref.mid(22));
        // An unknown page throws rather than writing an empty text into the window.
        if (it == help.end())
            throw Failure(("no soul empowerment help page " + ref.mid(22)).toStdString());
        return it->second.lines.join(lineBreak());
    }
    return ref;
}

quint32 colourValue(const QString& v)
{
    // "&HFF" is read as hexadecimal 255 and "255" as decimal. Text that is not a number gives 0,
    // because toUInt returns 0 on failure.
    if (v.startsWith(QLatin1String("&H"), Qt::CaseInsensitive))
        return v.mid(2).toUInt(nullptr, 16);
    return v.toUInt();
}

} // namespace

// One property write on a control reached by name.
void setProperty(const QString& path, const QString& value)
{
    // The last dot separates the property from the control: "Form9.Picture2.Visible" sets Visible
    // on Form9.Picture2. A path without a dot is refused.
    const int dot = path.lastIndexOf('.');
    if (dot < 0)
        throw Failure(("no property in " + path).toStdString());
    const QString prop = path.mid(dot + 1);
    QObject* o = control(path.left(dot));
    // The owners' timers: the step only switches them, their handlers are the owners'.
    if (auto* t = dynamic_cast<Timer*>(o); t && prop == QLatin1String("Enabled")) {
        t->setEnabled(value != QLatin1String("0"));
        return;
    }
    auto* c = dynamic_cast<Control*>(o);
    if (!c)
        throw Failure(("no control " + path).toStdString());
    // Any text except "0" counts as on, an empty one included.
    const bool on = value != QLatin1String("0");
    if (prop == QLatin1String("Visible"))
        c->setVisible(on);
    else if (prop == QLatin1String("Enabled"))
        c->setEnabled(on);
    else if (prop == QLatin1String("Left"))
        c->setLeft(value.toInt());
    else if (prop == QLatin1String("Top"))
        c->setTop(value.toInt());
    else if (prop == QLatin1String("Width"))
        c->setWidth(value.toInt());
    else if (prop == QLatin1String("Height"))
        c->setHeight(value.toInt());
    else if (prop == QLatin1String("ToolTipText"))
        c->setTooltip(value);
    else if (prop == QLatin1String("FontSize"))
        c->setFontSize(value.toDouble());
    else if (prop == QLatin1String("Text")) {
        // Text and Caption may name a text of another window instead of holding it. The reference
        // is resolved before the control's type is checked, so an unknown help page is reported
        // first.
        const QString text = referencedText(value);
        auto* t = dynamic_cast<TextBox*>(c);
        if (!t)
            throw Failure(("no text on " + path).toStdString());
        t->setText(text);
    } else if (prop == QLatin1String("BackColor"))
        c->setBackColor(colourValue(value));
    else if (prop == QLatin1String("ForeColor"))
        c->setForeColor(colourValue(value));
    else if (prop == QLatin1String("Caption")) {
        const QString text = referencedText(value);
        if (auto* l = dynamic_cast<Label*>(c))
            l->setCaption(text);
        else if (auto* b = dynamic_cast<CommandButton*>(c))
            b->setCaption(text);
        else if (auto* fr = dynamic_cast<Frame*>(c))
            fr->setCaption(text);
        else if (auto* k = dynamic_cast<CheckBox*>(c))
            k->setCaption(text);
        else if (auto* op = dynamic_cast<OptionButton*>(c))
            op->setCaption(text);
        else
            throw Failure(("no caption on " + path).toStdString());
    } else if (prop == QLatin1String("Value")) {
        // A check box takes the number itself, while an option button takes just on or off.
        if (auto* k = dynamic_cast<CheckBox*>(c))
            k->setValue(value.toInt());
        else if (auto* op = dynamic_cast<OptionButton*>(c))
            op->setValue(on);
        else
            throw Failure(("no value on " + path).toStdString());
    } else
        throw Failure(("unknown property " + path).toStdString());
}

namespace {

// A further-reading button shown just after the words of a message text that name its subject, on
// their line's middle and inside the frame, as the section windows place theirs.
void placeAfterWords(Control& button, Label& text, const QString& words)
{
    const int at = text.drawnText().indexOf(words);
    if (at < 0)
        throw Failure(("no \"" + words + "\" in " + text.fullName()).toStdString());
    // Asks for the line that holds the last character of the words, so when the words wrap, the
    // button goes beside the line on which they end.
    const std::optional<QRectF> line = text.lineOf(at + int(words.size()) - 1);
    if (!line)
        return;
    // The line's rectangle is relative to the label and passes through twips before it is added to
    // the label's place. The extra 4 leaves a gap after the text.
    int left = text.left() + twips(int(std::ceil(line->right())) + 4);
    // The frame's width as designed: its widget may not be laid out yet in a window still hidden.
    for (QWidget* w = button.parentWidget(); w; w = w->parentWidget())
        if (auto* area = dynamic_cast<Control*>(w)) {
            // Only the nearest enclosing Control limits the place. A long line therefore gets its
            // button at the frame's right edge, over the text if need be, instead of outside it.
            left = std::min(left, area->width() - button.width() - twips(2));
            break;
        }
    // Half the button's height is taken off the line's middle, so the two are centred on each
    // other.
    const int top = text.top() + twips(int(std::lround(line->center().y()))) - button.height() / 2;
    button.move(left, top);
}

void underline(Control* c, bool on)
{
    // The font is read, changed in one attribute and written back whole, which keeps its name,
    // size and weight.
    FontSpec f = c->font();
    f.underline = on;
    c->setFont(f);
}

} // namespace

// The texts are broken by hand, even inside a word ("re-" and "sponsabilità"), so a change of
// wording means setting the breaks anew. timer3 asks for the long form; onLoad and exitClick use
// the short one.
QString welcomeText(bool longForm)
{
    const QString lb = lineBreak();
    const QString first = QStringLiteral("Benvenuti alla visione dell'opera  \"Vitalora\", ..e complimenti per la scelta!");
    if (!longForm)
        return first + lb
               + QStringLiteral("Questo programma multimediale, aiuta a trovare benessere, allenando in modo globale "
                                "l'individuo. (l'autore non si assume alcuna re-")
               + lb + QStringLiteral("sponsabilità per il cattivo uso dei consigli proposti).");
    return first + lb
           + QStringLiteral("Questo programma multimediale, aiuta a trovare benessere e serenità, allenando in modo glo-")
           + lb + QStringLiteral("bale l'individuo (l'autore non si assume alcuna re-") + lb
           + QStringLiteral("sponsabilità per il cattivo uso dei consigli proposti).");
}

void MDIForm1::resumeNext(const std::function<void()>& f)
{
    // The bar's own handlers skip a statement that fails and go on, so the bar always comes back.
    try {
        // One call protects one block: when a statement in it throws, the rest of that block is
        // skipped and the code after the call goes on. Only std::exception is caught.
        // backIfStopped depends on WindowKept getting past this point, so that type must not
        // derive from std::exception.
        f();
    } catch (const std::exception&) {
    }
}

void MDIForm1::focusForward()
{
    // The form gets the focus first, then the first visible button from 2 to 60 that still leads
    // forward. If there is none, the focus stays on the form.
    setFocus();
    for (int n = 2; n <= 60; ++n)
        if (Command[std::size_t(n)]->visible() && Command[std::size_t(n)]->caption() == QLatin1String("&Avanti>")) {
            Command[std::size_t(n)]->giveFocus();
            return;
        }
}

void MDIForm1::build()
{
    FormDesign d;
    d.caption = QStringLiteral("Presentazione");
    d.width = 12000;
    d.height = 9000;
    d.backColor = 0x00FFFFFF;
    d.icon = QStringLiteral(":/icons/vitalora.svg");
    setDesign(d);
    // The controls are made before the timers, whose handlers use them.
    buildBar();
    buildIndex();
    buildSide();

    Timer1 = makeTimer(QStringLiteral("Timer1"), 200, true);
    Timer2 = makeTimer(QStringLiteral("Timer2"), 20, false);
    Timer3 = makeTimer(QStringLiteral("Timer3"), 300, false);
    Timer4 = makeTimer(QStringLiteral("Timer4"), 20, true);
    Timer5 = makeTimer(QStringLiteral("Timer5"), 10, false);
    Timer6 = makeTimer(QStringLiteral("Timer6"), 500, false);
    Timer8 = makeTimer(QStringLiteral("Timer8"), 50, false);
    Timer12 = makeTimer(QStringLiteral("Timer12"), 1000, false);
    Timer37 = makeTimer(QStringLiteral("Timer37"), 1000, false);
    Timer37->onTimer = [this] {
        // The timer goes off before the window is opened, so it cannot fire again while that runs.
        // Opening and changing the window are separate blocks, so the second is tried even when
        // the first fails, and Timer1 follows in either case.
        Timer37->setEnabled(false);
        resumeNext([] { app::OpenSoul(); });
        resumeNext([] {
            setProperty(QStringLiteral("Form9.Picture2.Visible"), QStringLiteral("1"));
            setProperty(QStringLiteral("Form9.Frame9.Visible"), QStringLiteral("0"));
        });
        Timer1->setEnabled(true);
    };
    Timer30 = makeTimer(QStringLiteral("Timer30"), 1000, false);
    Timer15 = makeTimer(QStringLiteral("Timer15"), 0, false);
    Timer17 = makeTimer(QStringLiteral("Timer17"), 0, false);
    Timer22 = makeTimer(QStringLiteral("Timer22"), 0, false);
    buildAnimationTimers();
    Timer1->onTimer = [this] { timer1(); };
    Timer3->onTimer = [this] { timer3(); };
    Timer4->onTimer = [this] { timer4(); };
    Timer5->onTimer = [this] { timer5(); };
    Timer6->onTimer = [this] {
        // This timer adds only a pause before Timer1 brings the bar back.
        Timer1->setEnabled(true);
        Timer6->setEnabled(false);
    };
    Timer2->onTimer = [this] {
        Form& f5 = formNamed(QStringLiteral("Form5"));
        f5.show();
        f5.setFocus();
        Timer1->setEnabled(true);
        Timer2->setEnabled(false);
    };
    Timer8->onTimer = [this] {
        Timer8->setEnabled(false);
        resumeNext([] { app::OpenIntroduction(); });
        resumeNext([] {
            // Form3 is touched only if it is loaded once the introduction has been opened.
            if (isLoadedNamed(QStringLiteral("Form3")))
                setProperty(QStringLiteral("Form3.Frame4.Visible"), QStringLiteral("0"));
        });
        Timer1->setEnabled(true);
    };
    Timer30->onTimer = [this] {
        // timer1 starts this timer, so the focus is given a second time after the bar has been
        // shown, in case another window has taken it meanwhile.
        resumeNext([this] { focusForward(); });
        Timer30->setEnabled(false);
    };
    buildStepTimers();
}

// The picture area covers the client area, up to its design height: the bar
// shows the step panel and nothing else, the maximised window the index.
void MDIForm1::onResize()
{
    // A resize may arrive before build has made the picture area, hence the test.
    if (Picture1)
        Picture1->move(0, 0, scaleWidth(), std::min(10695, scaleHeight()));
}

void MDIForm1::buildBar()
{
    // Places are relative to the parent given last: the panel's controls sit on Picture2, which
    // itself sits on Picture1.
    Picture1 = make<PictureBox>(QStringLiteral("Picture1"), 0, 0, 11880, 10695);
    Picture1->setBorderStyle(0);
    // The bar's whole client area at its full size (5050 x 3540).
    Picture2 = make<PictureBox>(QStringLiteral("Picture2"), 0, 0, 4930, 3075, Picture1);
    Picture2->setBorderStyle(0);
    Picture2->setBackColor(BarBack);
    Image22 = make<Image>(QStringLiteral("Image22"), 0, 0, 4920, 3030, Picture2);

    auto label = [this](const char* name, int l, int t, int w, int h) {
        auto* x = make<Label>(QString::fromLatin1(name), l, t, w, h, Picture2);
        x->setBackColor(BarBack);
        x->setWordWrap(true);
        return x;
    };
    Label2 = label("Label2", 720, 200, 3615, 300);
    Label2->setForeColor(0x00CF1F19);
    Label2->setFontSize(12);
    Label2->setFontBold(true);
    Label2->setCaption(QStringLiteral("Presentazione"));
    Label3 = label("Label3", 120, 570, 4695, 2055);
    Label3->setForeColor(0x00303030);
    Label3->setFontSize(9.75);
    Label4 = label("Label4", 240, 2320, 4445, 255);
    Label4->setVisible(false);
    Image1 = make<Image>(QStringLiteral("Image1"), 160, 140, 360, 300, Picture2);
    Image1->setTooltip(QStringLiteral("Info"));
    Image2 = make<Image>(QStringLiteral("Image2"), 4440, 190, 240, 240, Picture2);
    Image2->setTooltip(QStringLiteral("Informazioni"));
    // Label6 and Label5 lie over Label2 and Label3 and start hidden. optionsOk hides them again
    // and brings the other two back.
    Label6 = label("Label6", 840, 140, 3375, 330);
    Label6->setForeColor(0x00004000);
    Label6->setFontSize(12);
    Label6->setFontBold(true);
    Label6->setVisible(false);
    Label5 = label("Label5", 120, 540, 4695, 2055);
    Label5->setVisible(false);
    Image3 = make<Image>(QStringLiteral("Image3"), 3720, 1560, 480, 480, Picture2);
    Image4 = make<Image>(QStringLiteral("Image4"), 4200, 1560, 480, 480, Picture2);
    Image5 = make<Image>(QStringLiteral("Image5"), 3720, 2040, 480, 480, Picture2);
    Image6 = make<Image>(QStringLiteral("Image6"), 4200, 2040, 480, 480, Picture2);
    for (Image* i : {Image3, Image4, Image5, Image6})
        i->setVisible(false);

    Image28 = make<Image>(QStringLiteral("Image28"), 200, 2040, 240, 240, Picture2);
    // Uses the label helper above and so must follow it. The links share one row and differ only
    // in place, width and text.
    auto link = [&](const char* name, int l, int w, const char* text) {
        auto* x = label(name, l, 2070, w, 255);
        x->setBackColor(SysColor::WindowBackground);
        x->setForeColor(0x00FF6000);
        x->setCaption(QString::fromUtf8(text));
        return x;
    };
    Label32 = link("Label32", 480, 735, "English");
    Label31 = link("Label31", 1320, 1695, "Riduci la schermata");
    // Our font draws this caption wider than the design's: the label starts a little to the left, on one line.
    Label24 = link("Label24", 3000, 1695, "Presentazione sul Web");
    Label24->setWordWrap(false);

    Frame1 = make<Frame>(QStringLiteral("Frame1"), 120, 2520, 4695, 420, Picture2);
    Frame1->setBackColor(BarBack);
    Frame1->setVisible(false);
    Check1 = make<CheckBox>(QStringLiteral("Check1"), 60, 120, 1455, 255, Frame1);
    Check1->setCaption(QStringLiteral("Finestra mobile"));
    Check2 = make<CheckBox>(QStringLiteral("Check2"), 1560, 120, 1095, 255, Frame1);
    Check2->setCaption(QStringLiteral("Velocizza"));
    Check3 = make<CheckBox>(QStringLiteral("Check3"), 2700, 120, 1035, 255, Frame1);
    Check3->setCaption(QStringLiteral("In basso"));
    // These moves replace the places given when the boxes were made: Check1 goes from 60 to 240
    // and Check3 from 2700 to 2400.
    Check1->move(240, 120, 1575, 255);
    Check2->move(2280, 120, 1095, 255);
    Check2->setVisible(false);
    // Hidden and disabled, Check2 cannot be ticked by hand. It takes its value from the shared
    // SpeedUp in onLoad, and optionsOk reads it back.
    Check2->setEnabled(false);
    Check3->move(2400, 120, 1035, 255);
    for (CheckBox* k : {Check1, Check2, Check3}) {
        k->setBackColor(BarBack);
        k->setForeColor(0x00FF6000);
        k->onMouseMove = [k](int, int, int, int) { underline(k, true); };
    }
    // The boxes underline themselves when the pointer moves over them; the underline goes when the
    // pointer reaches the frame around them.
    Frame1->onMouseMove = [this](int, int, int, int) {
        for (CheckBox* k : {Check1, Check2, Check3})
            underline(k, false);
    };
    makeLine(QStringLiteral("Line7"), 3480, 100, 3480, 380, 0x00C0C0C0, Frame1);
    Check1->onClick = [this] {
        if (Check1->value() == 1)
            Check1->setCaption(QStringLiteral("Finestra mobile"));
        // A click on Check1 clears Check3, whose value timer4 reads when it places the bar.
        Check3->setValue(0);
        if (Check1->value() == 0)
            Check1->setCaption(QStringLiteral("Finestra fissa"));
    };
    Check3->onClick = [this] {
        Check1->setCaption(Check3->value() == 1 ? QStringLiteral("Finestra laterale")
                                                : QStringLiteral("Finestra centrale"));
    };
    Command63 = make<CommandButton>(QStringLiteral("Command63"), 3720, 120, 855, 255, Frame1);
    Command63->setCaption(QStringLiteral("&OK"));
    Command63->onClick = [this] { optionsOk(); };

    auto button = [&](int n, int l, int w, const QString& caption) {
        auto* b = make<CommandButton>(QStringLiteral("Command%1").arg(n), l, 2640, w, 300, Picture2);
        b->setCaption(caption);
        b->setFontBold(true);
        b->setFontSize(8.25);
        // The index equals the number in the control's name and the number of the step, and
        // exchange and focusForward count on this.
        Command[std::size_t(n)] = b;
        return b;
    };
    button(1, 120, 1215, QStringLiteral("&Esci"))->onClick = [this] { exitClick(); };
    button(62, 1320, 1215, QStringLiteral("&Installa.."));
    button(61, 2520, 1095, QStringLiteral("In&dice"))->onClick = [this] { indexClick(); };
    // The step buttons lie on top of one another at the same place, and moving through the tour
    // means showing some and hiding others. At the start only number 2 is visible. The last one
    // closes the tour instead of playing a step.
    for (int n = 2; n <= 60; ++n) {
        auto* b = button(n, 3600, 1215, Forward);
        b->setVisible(n == 2);
        // n is captured by value, so each handler keeps its own step number after the loop has
        // ended.
        if (n == 60)
            b->onClick = [this] { endClick(); };
        else
            b->onClick = [this, n] { runStep(n); };
    }
    Command[2]->onMouseMove = [this](int, int, int, int) {
        for (Label* l : {Label32, Label31, Label24}) {
            FontSpec f = l->font();
            f.underline = false;
            l->setFont(f);
        }
    };
    buildAnimations();
    Image11 = make<Image>(QStringLiteral("Image11"), 9600, 7560, 480, 480, Picture1);
    Image11->setVisible(false);
}

void MDIForm1::buildAnimations()
{
    // The list is emptied first, so building again does not append a second set. Its order is what
    // the animation timer counts by: index 0 is Image50 and index 9 is Image59.
    prism.clear();
    for (int n = 50; n <= 59; ++n) {
        // The figure with its arms at the sides (Image50) up to above its head (Image59).
        auto* i = makePicture(QStringLiteral("Image%1").arg(n), 10560, 480, 705, 705,
                              TourPictures + QStringLiteral("figura%1.svg").arg(n - 49, 2, 10, QLatin1Char('0')), Picture1);
        i->setVisible(n == 50);
        prism.push_back(i);
    }
    Frame5 = make<Frame>(QStringLiteral("Frame5"), 13190, 2760, 1095, 1095, Picture1);
    Frame5->setBackColor(0x00E0EFFF);
    Label20 = make<Label>(QStringLiteral("Label20"), 240, 240, 615, 615, Frame5);
    Label20->setBackColor(0x00FFFFFF);
    emblem.clear();
    // The animation follows this order and not the numbers of the controls. The list has 39
    // entries, and Timer33 wraps at that count, so both must change together.
    static const int order[] = {14, 15, 16, 17, 18, 19, 20, 21, 31, 32, 33, 34, 71, 36, 37, 38, 39, 40, 41, 42,
                                43, 44, 45, 46, 47, 48, 49, 60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 72};
    for (int n : order) {
        // The pyramid turns, flashes, tips onto its side and winds into a swirl: one picture per frame.
        const QString frame = QStringLiteral("emblema%1.svg").arg(emblem.size() + 1, 2, 10, QLatin1Char('0'));
        auto* i = makePicture(QStringLiteral("Image%1").arg(n), 300, 300, 495, 495, TourPictures + frame, Frame5);
        i->setVisible(false);
        emblem.push_back(i);
    }
    // The order of the three labels matches the columns of the colour table in
    // buildAnimationTimers.
    ring = {make<Label>(QStringLiteral("Label25"), 1800, 9360, 1815, 135, Picture1),
            make<Label>(QStringLiteral("Label26"), 6600, 9480, 1815, 135, Picture1),
            make<Label>(QStringLiteral("Label27"), 12840, 9480, 1815, 135, Picture1)};
    ring[0]->setBackColor(0x008080FF);
    ring[1]->setBackColor(0x00C0FFC0);
    ring[2]->setBackColor(0x00FFFFC0);
    Label40 = make<Label>(QStringLiteral("Label40"), 10240, 1320, 1335, 255, Picture1);
    Label40->setCaption(QStringLiteral("Velocizza ON"));
    Label40->setFontBold(true);
    Label40->setForeColor(0x00000080);
    Label40->setBackColor(BarBack);
    Label40->setVisible(false);
    Image29 = make<Image>(QStringLiteral("Image29"), 0, 3600, 5060, 135, Picture1);
    Image30 = make<Image>(QStringLiteral("Image30"), 0, 3100, 4940, 135, Picture1);
    Image29->setVisible(false);
    Image30->setVisible(false);
}

void MDIForm1::buildAnimationTimers()
{
    Timer11 = makeTimer(QStringLiteral("Timer11"), 100, true);
    Timer11->onTimer = [this] {
        auto& s = S();
        // With animations off the handler returns before counting, so the figure stands still and
        // later goes on from the same frame.
        if (s.AnimationsOff.toText() == QLatin1String("st"))
            return;
        int v = int(s.PrismFrame.toLong()) + 1;
        if (v == 19)
            v = 1;
        if (v < 1 || v > 18)
            v = 1; // a counter another window left out of range starts over
        s.PrismFrame = v;
        // Up the arms from Image50 to Image59, then down again.
        const int shown = v <= 10 ? v - 1 : 19 - v;
        // The picture hidden is the one shown a tick before. At 10 index 9 appears and 8 goes; at
        // 11 index 8 returns and 9 goes. After 18, which shows index 1, the count restarts at 1
        // and hides index 1.
        const int hidden = v == 1 ? 1 : v <= 10 ? v - 2 : 20 - v;
        prism[std::size_t(shown)]->setVisible(true);
        prism[std::size_t(hidden)]->setVisible(false);
    };
    Timer33 = makeTimer(QStringLiteral("Timer33"), 133, true);
    Timer33->onTimer = [this] {
        auto& s = S();
        int v = int(s.TourPictureStep.toLong()) + 1;
        // The count runs from 1 to 39; a value that another window left outside this range starts
        // over.
        if (v >= 40 || v < 1)
            v = 1;
        s.TourPictureStep = v;
        emblem[std::size_t(v - 1)]->setVisible(true);
        // At 1 the last picture, index 38, is hidden because the round has just closed. Otherwise
        // it is the one before: at 5, index 4 is shown and index 3 hidden.
        emblem[std::size_t(v == 1 ? 38 : v - 2)]->setVisible(false);
    };
    static const quint32 phases[4][3] = {{0x00FFFFC0, 0x008080FF, 0x00C0FFC0},
                                         {0x00C0FFC0, 0x00FFFFC0, 0x008080FF},
                                         {0x00FFFFC0, 0x008080FF, 0x00C0FFC0},
                                         {0x008080FF, 0x00C0FFC0, 0x00FFFFC0}};
    for (int k = 0; k < 4; ++k)
        ringTimers[std::size_t(k)] = makeTimer(QStringLiteral("Timer%1").arg(25 + k), 2000, true);
    for (int k = 0; k < 4; ++k)
        ringTimers[std::size_t(k)]->onTimer = [this, k] {
            // Only the first timer looks at the switch. A round already under way runs to its end,
            // and as this return leaves the timer on, the colours start again once animations are
            // back.
            if (k == 0 && S().AnimationsOff.toText() == QLatin1String("st"))
                return;
            for (int j = 0; j < 3; ++j)
                ring[std::size_t(j)]->setBackColor(phases[k][j]);
            // Each timer paints its row of colours, switches on the next and stops itself; the
            // remainder leads from the fourth back to the first.
            ringTimers[std::size_t((k + 1) % 4)]->setEnabled(true);
            ringTimers[std::size_t(k)]->setEnabled(false);
        };
    Timer19 = makeTimer(QStringLiteral("Timer19"), 20, true);
    Timer14 = makeTimer(QStringLiteral("Timer14"), 20, false);
    Timer19->onTimer = [this] {
        if (S().SpeedUp.toText() == QLatin1String("Vz"))
            Label40->setVisible(true);
        // In the maximised window the step panel gives way to Image9. Timer14 is started to look
        // at the window state again shortly afterwards.
        if (windowState() == 2) {
            Picture2->setVisible(false);
            Image9->setVisible(true);
            Timer14->setEnabled(true);
        }
    };
    Timer14->onTimer = [this] {
        // Back at normal size, the panel returns and Image9 goes.
        if (windowState() == 0) {
            Image9->setVisible(false);
            Image29->setVisible(true);
            Picture2->setVisible(true);
            Image30->setVisible(true);
        }
        // This test comes after the one above so that it can undo it: while the title is still
        // that of the welcome page and ContentsFromStart is "True", Image9 stays in front instead
        // of the panel.
        if (S().ContentsFromStart.toText() == QLatin1String("True")
            && Label2->caption() == QLatin1String("Presentazione dell'opera")) {
            Picture2->setVisible(false);
            Image30->setVisible(false);
            Image9->setVisible(true);
        }
        Timer14->setEnabled(false);
    };
    Timer12->onTimer = [this] {
        // The listed chapters give the focus to the button of the following step: chapter 5 to
        // Command 6, for example. For other chapters the focus is not moved.
        static const std::map<int, int> focus = {{5, 6},   {11, 12}, {17, 18}, {21, 22}, {25, 26},
                                                 {29, 30}, {33, 34}, {38, 39}, {44, 45}};
        resumeNext([this] {
            auto it = focus.find(int(S().TourChapter.toLong()));
            if (it != focus.end()) {
                setFocus();
                Command[std::size_t(it->second)]->giveFocus();
            }
        });
        Timer12->setEnabled(false);
    };
}

void MDIForm1::onLoad()
{
    auto& s = S();
    resumeNext([] { screen().setMousePointer(0); });
    // Unlike resumeNext, a failure here also leaves a mark: the picture area turns white. The
    // blocks are separate, so one that fails does not keep the next from running.
    auto guarded = [&](const std::function<void()>& f) {
        try {
            f();
        } catch (const std::exception&) {
            Picture1->setBackColor(0x00FFFFFF);
        }
    };
    guarded([&] {
        // Carries the shared speed setting into the hidden check box, so that a later OK in the
        // options does not clear it.
        if (s.SpeedUp.toText() == QLatin1String("Vz"))
            Check2->setValue(1);
    });
    guarded([&] { Picture1->setBackColor(s.SpeedUp.toText().isEmpty() ? BarBack : 0x00FFFFFF); });
    guarded([&] {
        Label2->setCaption(QStringLiteral("Presentazione dell'opera"));
        Label3->setCaption(welcomeText(false));
    });
    guarded([&] {
        Label4->setCaption(QStringLiteral("Per procedere premere Avanti oppure Indice.."));
        // Label4 also serves as the sign that the welcome page is showing: timer1 and optionsOk
        // test whether it is visible.
        Label4->setVisible(true);
    });
    guarded([&] {
        Label20->setVisible(true);
        Label24->setVisible(true);
        Image11->setVisible(true);
    });
    guarded([&] { Timer12->setEnabled(true); });
}

void MDIForm1::timer3()
{
    resumeNext([] { screen().setMousePointer(11); });
    resumeNext([this] { load(); });
    // Ticking Check3 makes timer4 choose the lower place for the bar when it runs.
    resumeNext([this] { Check3->setValue(1); });
    resumeNext([this] {
        setWindowState(0);
        // The window is shown tiny and far to the lower right at first; the timers started below
        // give it its real place and size.
        move(14100, 7980, 600, 200);
        show();
    });
    resumeNext([this] { Timer1->setEnabled(true); });
    resumeNext([this] { setFocus(); });
    resumeNext([this] {
        Label2->setCaption(QStringLiteral("Presentazione dell'opera"));
        Label3->setCaption(welcomeText(true));
    });
    resumeNext([] { screen().setMousePointer(0); });
    resumeNext([this] { Command[2]->giveFocus(); });
    Timer3->setEnabled(false);
}

void MDIForm1::timer1()
{
    // Starts the delayed second focus, which runs after this handler has ended.
    resumeNext([this] { Timer30->setEnabled(true); });
    resumeNext([this] {
        // The bar is made small before it is shown, so that timer5 can let it grow from there.
        setHeight(200);
        setWidth(600);
    });
    resumeNext([this] {
        // A passing place only, used away from the welcome page when Check1 is not ticked; timer4
        // sets the next one shortly after.
        if (Check1->value() == 0 && !Label4->visible()) {
            setTop(2800);
            setLeft(4700);
        }
    });
    resumeNext([this] { show(); });
    resumeNext([this] { focusForward(); });
    resumeNext([this] { setWindowState(0); });
    // Starts the next stage and switches this one off, so the handler runs once each time Timer1
    // is enabled.
    Timer4->setEnabled(true);
    Timer1->setEnabled(false);
    resumeNext([] { screen().setMousePointer(0); });
}

void MDIForm1::timer4()
{
    resumeNext([this] {
        setTop(1060);
        setLeft(2940);
    });
    Timer5->setEnabled(true);
    Timer4->setEnabled(false);
    resumeNext([this] {
        // The usual place is set first, and a ticked Check3 then overrides it with the lower right
        // one.
        if (Check3->value() == 1) {
            setTop(5000);
            setLeft(6880);
        }
    });
}

void MDIForm1::timer5()
{
    // Sizes cannot be applied to a maximised or minimised window: the growth ends there.
    if (windowState() != 0) {
        Timer5->setEnabled(false);
        return;
    }
    auto& s = S();
    Picture2->setVisible(true);
    s.SkipHints = true;
    // The counter is shared, so the growth starts from whatever it holds: from 0 it passes through
    // all four sizes, from 2 it begins with the third.
    int step = int(s.BlinkStep.toLong()) + 1;
    if (step == 5)
        step = 1;
    s.BlinkStep = step;
    // Pairs of height and width. The first pair is a filler, because steps count from 1. The last
    // pair, 3540 by 5050, is the full size that ends the growth.
    static const int sizes[5][2] = {{0, 0}, {2540, 3050}, {2840, 3450}, {3040, 4250}, {3540, 5050}};
    if (step >= 1 && step <= 4) {
        setHeight(sizes[step][0]);
        setWidth(sizes[step][1]);
    }
    // Reaching the full height or the full width is enough: both are then set together and the
    // timer stops.
    if (height() == 3540) {
        setHeight(3540);
        setWidth(5050);
        Timer5->setEnabled(false);
    }
    if (width() == 5050) {
        setHeight(3540);
        setWidth(5050);
        Timer5->setEnabled(false);
    }
}

// Sets the buttons for step n. For step 5, button 4 becomes visible as the way back, 3, 5 and 7
// are hidden, and 6 leads on. Button 5 itself is moved to the left and renamed now, ready to be
// the way back when step 6 is played.
void MDIForm1::exchange(int n, bool backCaption)
{
    // Gives null outside 1 to 60, so neighbours at either end are simply passed over. The number n
    // itself is used without a test and must lie in that range.
    auto btn = [this](int k) -> CommandButton* { return k >= 1 && k <= 60 ? Command[std::size_t(k)] : nullptr; };
    if (auto* b = btn(n - 1))
        b->setVisible(true);
    btn(n)->setLeft(120);
    btn(n)->setCaption(Back);
    // For steps whose previous button may not have been played and so still carries the other
    // caption. Only the caption changes here, not its place.
    if (backCaption && btn(n - 1))
        btn(n - 1)->setCaption(Back);
    for (int k : {n - 2, n, n + 2})
        if (auto* b = btn(k))
            b->setVisible(false);
    if (auto* b = btn(n + 1)) {
        b->setVisible(true);
        // After a step back, the next button still looks like a way back from its earlier turn, so
        // it is returned to the right with its forward caption.
        if (b->caption() == Back) {
            b->setLeft(3600);
            b->setCaption(Forward);
        }
    }
}

void MDIForm1::premiseExchange()
{
    Command[2]->setLeft(120);
    Command[2]->setCaption(Back);
    // The exit button takes the Back caption here, and exitClick reads that caption to return to
    // the welcome page instead of leaving the program.
    Command[1]->setCaption(Back);
    Command[1]->setVisible(true);
    Command[2]->setVisible(false);
    Command[4]->setVisible(false);
    Command[3]->setVisible(true);
    if (Command[3]->caption() == Back) {
        Command[3]->setLeft(3600);
        Command[3]->setCaption(Forward);
    }
}

void MDIForm1::runAction(const content::TourStepRecord& s, const QStringList& a, bool& skipping)
{
    // The first entry names the action, so an empty list is not allowed. The second is its usual
    // argument, and an empty text stands in when it is absent.
    const QString& op = a[0];
    const QString arg = a.size() > 1 ? a[1] : QString();
    // Handled before the skip test, since otherwise a skipped block could never end. There is one
    // flag and no nesting: the first endIf closes whatever is open.
    if (op == QLatin1String("endIf")) {
        skipping = false;
        return;
    }
    // The flag belongs to playStep and lasts from one action to the next. Conditions inside a
    // skipped block are not evaluated.
    if (skipping)
        return;
    if (op == QLatin1String("ifLoaded"))
        skipping = !isLoadedNamed(arg);
    else if (op == QLatin1String("ifUnticked"))
        skipping = controlNamed<CheckBox>(arg).value() != 0;
    else if (op == QLatin1String("exchange")) {
        if (s.exchange == QLatin1String("premise"))
            premiseExchange();
        else
            exchange(s.number, s.exchange == QLatin1String("standard+back"));
    } else if (op == QLatin1String("texts")) {
        Label2->setCaption(s.title);
        Label3->setCaption(s.text.join(lineBreak()));
    } else if (op == QLatin1String("title"))
        Label2->setCaption(s.title);
    else if (op == QLatin1String("guide"))
        Label3->setCaption(s.text.join(lineBreak()));
    else if (op == QLatin1String("article"))
        S().ArticleNumber = arg.toInt();
    else if (op == QLatin1String("setLines"))
        setProperty(arg, a.mid(2).join(lineBreak()));
    else if (op == QLatin1String("appendLines")) {
        // The caption read back and extended, as a text written in two parts is.
        auto* l = dynamic_cast<Label*>(control(arg.left(arg.lastIndexOf('.'))));
        if (!l || !arg.endsWith(QLatin1String(".Caption")))
            throw Failure(("no label caption " + arg).toStdString());
        // Each part may be a reference of its own and is resolved before joining. With setLines
        // only the joined text as a whole is looked at.
        QStringList parts = a.mid(2);
        for (QString& p : parts)
            p = referencedText(p);
        l->setCaption(l->caption() + parts.join(lineBreak()));
    } else if (op == QLatin1String("readingAfter")) {
        // The entries are the button, the label and the words to look for. Missing ones read as
        // empty text through value, so a missing label ends in the failure below.
        auto* b = dynamic_cast<Control*>(control(arg));
        auto* l = dynamic_cast<Label*>(control(a.value(2)));
        if (!b || !l)
            throw Failure(("no button or text in " + a.join(' ')).toStdString());
        placeAfterWords(*b, *l, a.value(3));
    } else if (op == QLatin1String("addItems")) {
        auto* list = dynamic_cast<ListControl*>(control(arg));
        if (!list)
            throw Failure(("no list " + arg).toStdString());
        for (const QString& item : a.mid(2))
            list->addItem(item);
    } else if (op == QLatin1String("arrow"))
        screen().setMousePointer(0);
    else if (op == QLatin1String("place"))
        move(s.left, s.top);
    else if (op == QLatin1String("hourglass"))
        screen().setMousePointer(11);
    else if (op == QLatin1String("music"))
        S().MusicState = arg;
    else if (op == QLatin1String("unload"))
        unloadNamed(arg);
    else if (op == QLatin1String("load"))
        formNamed(arg);
    else if (op == QLatin1String("show"))
        formNamed(arg).show();
    else if (op == QLatin1String("hide"))
        formNamed(arg).hide();
    else if (op == QLatin1String("normal"))
        formNamed(arg).setWindowState(0);
    else if (op == QLatin1String("normalIfWindowed")) {
        // Leaves the window's state alone unless the shared state says the program runs in
        // windows.
        if (S().WindowedMode.toBool())
            formNamed(arg).setWindowState(0);
    } else if (op == QLatin1String("focus")) {
        // A dot marks a control inside a window; without one the name is the window itself.
        if (arg.contains('.')) {
            auto* c = dynamic_cast<Control*>(control(arg));
            if (!c)
                throw Failure(("no control " + arg).toStdString());
            // As with a hand, the control's window comes forward with its focus.
            formNamed(arg.section(QLatin1Char('.'), 0, 0)).setFocus();
            c->giveFocus();
        } else
            formNamed(arg).setFocus();
    } else if (op == QLatin1String("opener")) {
        auto it = openers().find(arg);
        if (it == openers().end())
            throw Failure(("no opener " + arg).toStdString());
        it->second();
    } else if (op == QLatin1String("topic")) {
        // A topic that is not found is turned into a failure, so it is handled like other failed
        // actions.
        if (!encyclopedia::runTopic(arg))
            throw Failure(("no topic " + arg).toStdString());
    } else if (op == QLatin1String("set"))
        setProperty(arg, a.value(2));
    else
        throw Failure(("unknown step action " + op).toStdString());
}

// The windows a step unloads, in its order.
QStringList stepUnloads(int n)
{
    QStringList out;
    // A step without a record gives an empty list. Conditions are not weighed, so a window named
    // in a block that will be skipped is listed too.
    if (const content::TourStepRecord* s = content::tourSteps().find(n))
        for (const QStringList& a : s->actions)
            if (a[0] == QLatin1String("unload") && a.size() > 1)
                out << a[1];
    return out;
}

namespace {

// The other windows whose controls a step sets, in its order.
QStringList stepSets(int n)
{
    QStringList out;
    if (const content::TourStepRecord* s = content::tourSteps().find(n))
        for (const QStringList& a : s->actions)
            for (int i = 1; i < a.size() && a[0] != QLatin1String("unload"); ++i)
                if (const qsizetype dot = a[i].indexOf('.'); dot > 0 && isLoadedNamed(a[i].left(dot)))
                    if (!out.contains(a[i].left(dot)))
                        out << a[i].left(dot);
    return out;
}

// What a step or a jump changes on the bar: its place and showing, every
// control's showing, place and caption, and the chapter it stands in.
struct BarScene {
    bool shown = false;
    int state = 0, left = 0, top = 0, width = 0, height = 0;
    struct Look {
        // QPointer turns null when the control is destroyed, so putting the scene back can pass
        // over controls that have gone since.
        QPointer<Control> control;
        bool visible;
        int left, top;
        QString caption;
    };
    std::vector<Look> looks;
    Variant chapter;
};

QString captionOf(Control* c)
{
    if (auto* l = dynamic_cast<Label*>(c))
        return l->caption();
    if (auto* b = dynamic_cast<CommandButton*>(c))
        return b->caption();
    // Other kinds of control give an empty text both when recorded and when compared, so their
    // captions are never touched on the way back.
    return {};
}

} // namespace

void MDIForm1::backIfStopped(const std::function<void()>& walk)
{
    // The scene is recorded before the walk starts, because a step changes buttons and texts as it
    // goes.
    BarScene was;
    was.shown = visible();
    was.state = windowState();
    was.left = left(), was.top = top(), was.width = width(), was.height = height();
    for (const QString& name : controlNames())
        if (auto* c = dynamic_cast<Control*>(findControl(name)))
            was.looks.push_back({c, c->visible(), c->left(), c->top(), captionOf(c)});
    was.chapter = S().TourChapter;
    try {
        walk();
    } catch (const WindowKept& kept) {
        resumeNext([&] {
            // The chapter is restored first, and the controls follow one by one. All of this is a
            // single block, so a failure ends the restoring but not the handling of the kept
            // window below.
            S().TourChapter = was.chapter;
            for (const BarScene::Look& l : was.looks) {
                Control* c = l.control;
                if (!c)
                    continue;
                // Only what differs is written, which spares needless redrawing and change events.
                if (c->left() != l.left || c->top() != l.top)
                    c->move(l.left, l.top);
                if (captionOf(c) != l.caption) {
                    if (auto* label = dynamic_cast<Label*>(c))
                        label->setCaption(l.caption);
                    else if (auto* b = dynamic_cast<CommandButton*>(c))
                        b->setCaption(l.caption);
                }
                if (c->visible() != l.visible)
                    c->setVisible(l.visible);
            }
            // A bar that was hidden before keeps its recorded controls but is not shown; the
            // return leaves only this block.
            if (!was.shown)
                return;
            // Place and size are applied only for a window that was in its normal state, and
            // before that state is set.
            if (was.state == 0)
                move(was.left, was.top, was.width, was.height);
            setWindowState(was.state);
            show();
        });
        // The window the user kept stays in front, to be mended or saved.
        resumeNext([&] {
            if (isLoadedNamed(kept.window) && windowNamed(kept.window).visible())
                windowNamed(kept.window).setFocus();
        });
        // The exception goes on after the repair, so the caller also learns that the step did not
        // happen.
        throw;
    }
}

void MDIForm1::runStep(int n)
{
    // The public way to play a step: playStep does the work, and this wrapper undoes the bar's
    // changes if a window is kept.
    backIfStopped([&] { playStep(n); });
}

void MDIForm1::playStep(int n)
{
    const content::TourStepRecord* s = content::tourSteps().find(n);
    if (!s) {
        // A step without content: the buttons still move on, so the walk never sticks.
        resumeNext([&] { exchange(n, false); });
        Timer1->setEnabled(true);
        return;
    }
    // Every window the step takes away is asked first: one the user keeps
    // stops the step before anything has gone.
    const QStringList leaving = stepUnloads(n);
    // Ordinary errors while asking are ignored, but a WindowKept must pass through resumeNext to
    // reach backIfStopped. No action has run yet at this point.
    resumeNext([&] { app::settleBeforeUnloading(leaving); });
    // Nor does it change a window whose grid holds a cell the user has to put right.
    for (const QString& name : stepSets(n))
        resumeNext([&] { data::keepHeldCellsInSight(windowNamed(name)); });
    if (s->hourglass)
        resumeNext([] { screen().setMousePointer(11); });
    if (s->hide)
        resumeNext([this] {
            // The normal state is set before hiding because timer1 and timer5 set sizes later,
            // which a maximised window would not take. timer1 shows the bar again.
            setWindowState(0);
            hide();
        });
    bool skipping = false, trapping = false;
    for (const QStringList& a : s->actions) {
        // From a "trap" on, a failing action is reported and the step goes on with the next one.
        if (a[0] == QLatin1String("trap")) {
            // Trapping starts only with "bookLaunch" outside a skipped block; another value, or a
            // trap met while skipping, turns it off.
            trapping = !skipping && a.value(1) == QLatin1String("bookLaunch");
            continue;
        }
        if (!trapping) {
            // Before a trap, a failing action is dropped without a message and the next one runs.
            resumeNext([&] { runAction(*s, a, skipping); });
            continue;
        }
        try {
            runAction(*s, a, skipping);
        } catch (const std::exception&) {
            bookLaunchFailed();
        }
    }
    // An empty or unknown name means Timer1, so the bar still comes back. Timer6, Timer8, Timer2
    // and Timer37 do their own work first and then switch Timer1 on.
    Timer* follow = s->follow == QLatin1String("Timer6")    ? Timer6
                    : s->follow == QLatin1String("Timer21") ? Timer21
                    : s->follow == QLatin1String("Timer8")  ? Timer8
                    : s->follow == QLatin1String("Timer2") ? Timer2
                    : s->follow == QLatin1String("Timer37") ? Timer37
                                                           : Timer1;
    follow->setEnabled(true);
}

// Collects the control paths from the recorded steps, whether or not a condition would skip them.
// The property is cut off where the path has one: "Form9.Picture2.Visible" gives Form9.Picture2.
// The actions listed here must have their arguments, as they are read by index.
QStringList MDIForm1::namedControls()
{
    QStringList out;
    for (const auto& [n, s] : content::tourSteps().steps)
        for (const QStringList& a : s.actions) {
            if (a[0] == QLatin1String("set") || a[0] == QLatin1String("setLines")
                || a[0] == QLatin1String("appendLines"))
                out << a[1].left(a[1].lastIndexOf('.'));
            else if (a[0] == QLatin1String("readingAfter"))
                out << a[1] << a[2];
            else if ((a[0] == QLatin1String("focus") && a[1].contains('.')) || a[0] == QLatin1String("addItems")
                     || a[0] == QLatin1String("ifUnticked"))
                out << a[1];
        }
    // Keeps the first of equal names, so the order is that of first use.
    out.removeDuplicates();
    return out;
}

void MDIForm1::exitClick()
{
    // The button has two roles, told apart by its caption. As the exit it asks first, and only the
    // answer 6 ends the program; with the Back caption it goes on to rebuild the welcome page.
    if (Command[1]->caption() == QLatin1String("&Esci")) {
        if (msgBox(QStringLiteral("Vuoi uscire dal programma?"), 36) == 6)
            endProgram();
        return;
    }
    // The bar is hidden while it is rearranged; Timer1, started at the end, shows it again.
    hide();
    setWindowState(0);
    move(0, 3300);
    unloadNamed(QStringLiteral("Form5"));
    Label2->setCaption(QStringLiteral("Presentazione dell'opera"));
    Label3->setCaption(welcomeText(false));
    // Label4 comes back with the links, which also marks the welcome page for timer1 and
    // optionsOk.
    for (Control* c : std::initializer_list<Control*>{Label24, Label31, Label32, Image28, Label4})
        c->setVisible(true);
    // Undoes premiseExchange: button 2 is again the forward button on the right, 3 and 4 are
    // hidden, and button 1 gets its exit caption back, so the next click asks about leaving.
    Command[3]->setVisible(false);
    Command[2]->setVisible(true);
    Command[3]->setLeft(3600);
    Command[2]->setCaption(Forward);
    Command[2]->setLeft(3600);
    Command[3]->setCaption(Forward);
    Command[4]->setVisible(false);
    Command[1]->setCaption(QStringLiteral("&Esci"));
    Timer1->setEnabled(true);
}

void MDIForm1::optionsOk()
{
    Label2->setVisible(true);
    Label3->setVisible(true);
    Label5->setVisible(false);
    Label6->setVisible(false);
    Image2->setLeft(4440);
    auto& s = S();
    resumeNext([&] {
        // Writes the five shared switches together. Both branches stop the music; the fast setting
        // also turns pictures and animations off, and "st" is the value the animation timers look
        // for.
        if (Check2->value() == 1) {
            Picture1->setPicture(QString());
            Picture1->setBackColor(0x00FFFFFF);
            s.PicturesOff = "Np";
            s.SpeedUp = "Vz";
            s.ViewMode = "Vs";
            s.MusicState = "stp";
            s.AnimationsOff = "st";
        } else {
            s.PicturesOff = "";
            s.SpeedUp = "";
            s.ViewMode = "";
            s.MusicState = "stp";
            s.AnimationsOff = "";
        }
    });
    resumeNext([this] {
        for (Control* c : std::initializer_list<Control*>{Command63, Check1, Check3, Label5, Frame1})
            c->setVisible(false);
        Image2->setVisible(true);
        Label2->setVisible(true);
    });
    resumeNext([this] {
        // The links belong to the welcome page alone, and a visible Label4 says that it is
        // showing.
        if (Label4->visible())
            for (Control* c : std::initializer_list<Control*>{Label24, Label31, Label32, Image28})
                c->setVisible(true);
    });
    resumeNext([this] {
        if (Check1->value() == 1)
            setLeft(2000);
    });
    resumeNext([this] {
        // Checked after the line that sets the left side to 2000, so a bar standing low ends at 0
        // instead. Both places are passing ones, as timer4 places the bar again.
        if (top() > 4400) {
            setTop(2800);
            setLeft(0);
        }
    });
    Timer1->setEnabled(true);
}

void MDIForm1::endClick()
{
    const QStringList leaving{QStringLiteral("Calz"), QStringLiteral("Form5"), QStringLiteral("Form2")};
    // Asked before anything is unloaded and outside resumeNext, so an exception leaves the tour as
    // it stands, with the pointer unchanged.
    app::settleBeforeUnloading(leaving);
    screen().setMousePointer(11);
    for (const QString& w : leaving)
        unloadNamed(w);
    // Form2 was among the windows just unloaded and is fetched again by name here.
    Form& f2 = formNamed(QStringLiteral("Form2"));
    f2.show();
    f2.setWindowState(0);
    Form& f18 = formNamed(QStringLiteral("Form18"));
    f18.show();
    unload();
    // After the bar's own unload only the local f2 and the screen are used, none of the bar's
    // controls.
    f2.setFocus();
    screen().setMousePointer(0);
}

} // namespace vt::tour
