/*
 * Builds the four-octave keyboard window and judges its keys as answers to the exercise in the
 * disc window, Form15. A key label and its menu entry both end in keyClick, which lights the key
 * and, while a question is open, passes the result to KeyboardAnswerRight or KeyboardAnswerWrong.
 * These write their feedback straight into Form15's controls. The counts of right and wrong
 * answers and the large-size flag live in the shared state, so they outlast this window.
 */
#include "tastiera.h"
#include "disc/form15.h"
#include "disc/tastiera_model.h"
#include "app/shared_state.h"

namespace vt::disc {

using app::state;

namespace {

// KeyboardAnswerWrong compares the disc window's caption with this text to see whether the note
// was already found, so writer and reader must share one constant, spaces included.
const QString Success =
    QStringLiteral("Bene, la nota è esatta; premi Riprova  per continuare  con l'esercizio.");
constexpr quint32 Green = 0x8000, Red = 0xC0;

} // namespace

void Tastiera::build()
{
    FormDesign d;
    d.caption = QStringLiteral("Tastiera");
    d.width = 12000, d.height = 2010; // a client area of 11880 x 1245
    setDesign(d);
    setIcon(QStringLiteral(":/icons/vitalora.svg"));

    // Made first, the picture lies beneath the keys; the black keys lie over the white ones.
    Image1 = make<Image>(QStringLiteral("Image1"), 45, 20, 11760, 1230);
    Image1->setStretch(true);
    Image1->setPicture(QStringLiteral(":/pictures/disc/tastiera_ottave.svg"));
    for (bool white : {true, false})
        for (int n = 1; n <= board::KeyCount; ++n) {
            if (board::isWhite(n) != white)
                continue;
            const board::Place& p = board::placeOf(n);
            Label* k = make<Label>(QStringLiteral("Label%1").arg(n), p.left, 0, white ? 375 : 180, white ? 1215 : 735);
            k->setCaption(QString());
            k->setBackStyle(0);
            // n is captured by value, since the loop variable is gone by the time a key is
            // clicked.
            k->onClick = [this, n] { keyClick(n); };
            Keys[size_t(n - 1)] = k;
        }
    for (int n = 1; n <= board::KeyCount; ++n) {
        const board::Place& p = board::placeOf(n);
        // A white key's light sits at 880, below the black keys, which end at 735; a black key's
        // light at 480 fits inside its key.
        Shape* s = make<Shape>(QStringLiteral("Shape%1").arg(n), p.lightLeft, board::isWhite(n) ? 880 : 480, 135, 135);
        s->setShape(3);
        s->setBackStyle(1);
        const board::LightColours c = board::lightOf(n);
        s->setBackColor(c.back);
        s->setBorderColor(c.border);
        s->setVisible(false);
        Lights[size_t(n - 1)] = s;
    }

    // Created in this order: a maximise meets Timer3 and Timer5 in it.
    Timer1 = makeTimer(QStringLiteral("Timer1"), 20, true);
    Timer1->onTimer = [this] { place(); };
    Timer2 = makeTimer(QStringLiteral("Timer2"), 20, true);
    Timer2->onTimer = [this] {
        // isLoaded is tested first, so the disc window is asked for its visibility only once it is
        // known to be loaded. This window does not stay open without it.
        if (!isLoaded<Form15>() || !form<Form15>().visible())
            unload();
    };
    Timer3 = makeTimer(QStringLiteral("Timer3"), 20, true);
    Timer3->onTimer = [this] { bigLayout(); };
    Timer4 = makeTimer(QStringLiteral("Timer4"), 20, false);
    Timer4->onTimer = [this] { restoreQuestion(); };
    Timer5 = makeTimer(QStringLiteral("Timer5"), 20, true);
    Timer5->onTimer = [this] { holdSize(2060); };
    Timer6 = makeTimer(QStringLiteral("Timer6"), 300, false);
    Timer6->onTimer = [this] { holdSize(1780); };
    Timer7 = makeTimer(QStringLiteral("Timer7"), 300, false);
    Timer7->onTimer = [this] {
        // All lights go out together, because several keys may have been struck before the timer
        // fires.
        for (Shape* s : Lights)
            s->setVisible(false);
        Timer7->setEnabled(false);
    };

    MenuItem* file = makeMenu(QStringLiteral("mnuFile"), QStringLiteral("&File"), nullptr);
    mnuChiudi = makeMenu(QStringLiteral("mnuChiudi"), QStringLiteral("&Chiudi"), file, QStringLiteral("Shift+Del"));
    mnuChiudi->onClick = [this] { unload(); };
    makeMenu(QStringLiteral("mnuTr"), QStringLiteral("-"), file);
    mnuEsci = makeMenu(QStringLiteral("mnuEsci"), QStringLiteral("&Esci"), file);
    mnuEsci->onClick = [] { endProgram(); };
    // Each octave menu in the order Do, Do diesis, Re, Re diesis, Mi, Fa, ... Si.
    constexpr int Order[] = {1, 8, 2, 9, 3, 4, 10, 5, 11, 6, 12, 7};
    for (int o = 1; o <= 4; ++o) {
        const QString caption = QStringLiteral("Ottava &%1").arg(o) + (o < 4 ? QStringLiteral("   -") : QString());
        MenuItem* octave =
            makeMenu(o == 1 ? QStringLiteral("mnuOttava") : QStringLiteral("mnuOttava%1").arg(o), caption, nullptr);
        for (int i : Order) {
            // Within an octave the white keys are numbered 1 to 7 and the black ones 8 to 12, so
            // Do diesis of Ottava 2 is 12 * 1 + 8 = 20.
            const int n = 12 * (o - 1) + i;
            MenuItem* m = makeMenu(board::menuName(n), board::menuCaption(n), octave,
                                   QString::fromLatin1(board::placeOf(n).shortcut));
            m->onClick = [this, n] { keyClick(n); };
        }
    }
}

// --- the keys ---

void Tastiera::keyClick(int key)
{
    // The key lights up before any test, so it answers visibly even when the click is not judged.
    Lights[size_t(key - 1)]->setVisible(true);
    Timer7->setEnabled(true);
    if (!isLoaded<Form15>())
        return; // the watch timer closes this window at once
    Form15& disc = form<Form15>();
    // Label78 shows while a question is open. Without one, the key just moves the octave marker.
    if (!disc.Label78->visible())
        disc.Image24->setLeft(board::markerLeft(board::octaveOf(key)));
    // Both answer methods start the disc window's Timer4, and until it is off again further clicks
    // are not judged.
    if (disc.Timer4->enabled())
        return;
    disc.Lights[size_t(board::classOf(key) - 1)]->setVisible(true);
    disc.Timer13->setEnabled(true);
    if (!disc.Label78->visible())
        return;
    const app::SharedState& s = state();
    if (!board::isRight(key, disc.Shape27->top(), s.NoteSharp == "Si", disc.Image27->visible())) {
        KeyboardAnswerWrong();
        return;
    }
    const QString lb = s.LineBreak.toText();
    // The order matters: KeyboardAnswerRight may replace this caption at Liv. 5 and Liv. 6, and
    // KeyboardAskDuration may replace it again. If the third right answer has ended the display,
    // the duration pictures are hidden and the last call does nothing.
    disc.Label78->setCaption(lb + lb + lb + Success);
    disc.Label78->setForeColor(Green);
    KeyboardAnswerRight();
    KeyboardAskDuration();
}

// --- the feedback, written into the disc window ---

void Tastiera::KeyboardAskDuration()
{
    Form15& disc = form<Form15>();
    if (!disc.Image18->visible() && !disc.Image19->visible() && !disc.Image22->visible())
        return;
    const QString lb = state().LineBreak.toText();
    disc.Label78->setCaption(lb + lb + lb + QStringLiteral("Bene, sai indicare anche la durata della nota?            "));
    disc.Label78->setForeColor(Green);
    disc.Timer4->setEnabled(true);
    // Image20 serves as a mark later: while it is visible, KeyboardEndExercise clears the display.
    for (Image* i : {disc.Image17, disc.Image20, disc.Image21})
        i->setVisible(true);
}

void Tastiera::KeyboardAnswerRight()
{
    Form15& disc = form<Form15>();
    app::SharedState& s = state();
    disc.Timer4->setEnabled(true);
    const QString level = disc.Label44->caption();
    if (level != QLatin1String("Liv. 5") && level != QLatin1String("Liv. 6")) {
        // Below Liv. 5 the third right answer ends the exercise: a count of 2 becomes 3, both
        // counters return to 0 and endDisplay runs. Wrong answers leave NoteCount as it is.
        s.NoteCount = s.NoteCount.toLong() + 1;
        if (s.NoteCount.toLong() == 3) {
            s.NoteCount = 0;
            s.EditionSwitch = 0;
            endDisplay(true);
        }
        return;
    }
    const QString lb = s.LineBreak.toText();
    disc.Label78->setCaption(lb + lb + lb + QStringLiteral("Bene, la nota è esatta; sai indicare") + lb +
                             QStringLiteral("la  posizione  sul  pentagramma ?") + lb +
                             QStringLiteral("(Clicca fra le linee o su Riprova)."));
    disc.Label78->setForeColor(Green);
    disc.Timer4->setEnabled(true);
    if (level != QLatin1String("Liv. 5"))
        return;
    const auto low = s.LowLedgerLines.toLong(), high = s.HighLedgerLines.toLong();
    // The whole group of lines appears, not just those of the note: codes low 4 and high 7 show
    // all four lines of the first group. Codes of 0 show none.
    if (low == 3 || low == 4 || high == 6 || high == 7)
        for (Line* l : {disc.Line14, disc.Line23, disc.Line28, disc.Line29})
            l->setVisible(true);
    if (low == 1 || low == 2 || high == 5)
        for (Line* l : {disc.Line11, disc.Line26, disc.Line27})
            l->setVisible(true);
}

void Tastiera::KeyboardEndExercise()
{
    Form15& disc = form<Form15>();
    disc.Timer4->setEnabled(true);
    // With Image20 hidden this does no more than start Timer4, and the question stays on the
    // staff.
    if (disc.Image20->visible())
        endDisplay(false);
}

void Tastiera::KeyboardAnswerWrong()
{
    Form15& disc = form<Form15>();
    app::SharedState& s = state();
    disc.Timer4->setEnabled(true);
    if (disc.Image20->visible())
        KeyboardEndExercise();
    const QString lb = s.LineBreak.toText();
    const QString level = disc.Label44->caption();
    // The caption still says the note was found, so a wrong key is not counted as a failed try and
    // EditionSwitch keeps its value.
    if (disc.Label78->caption() == lb + lb + lb + Success) {
        if (level != QLatin1String("Liv. 5") && level != QLatin1String("Liv. 6")) {
            disc.Label42->setVisible(true);
            disc.Shape27->setVisible(true);
            KeyboardEndExercise();
        } else {
            disc.Label78->setCaption(
                lb + lb + lb +
                QStringLiteral("Bene, la nota è esatta; sai indicare anche la posizione sul pentagramma ?"));
            disc.Label78->setForeColor(Green);
        }
        return;
    }
    auto write = [&](const QString& text) {
        disc.Label78->setCaption(lb + lb + lb + text);
        disc.Label78->setForeColor(Red);
    };
    // EditionSwitch holds the wrong tries so far. The first three each write their own text and
    // move it from 0 to 1, 2 and 3; the fourth writes nothing, sets it back to 0 and calls
    // KeyboardEndExercise.
    switch (s.EditionSwitch.toLong()) {
    case 3:
        s.EditionSwitch = 0;
        KeyboardEndExercise();
        break;
    case 0:
        write(QStringLiteral("Non è corretto,  prova a cliccare") + lb + QStringLiteral("su un altro tasto o premi Riprova."));
        s.EditionSwitch = 1;
        break;
    case 1:
        s.EditionSwitch = 2;
        write(QStringLiteral("Non è ancora corretto, concentrati") + lb +
              QStringLiteral("e prova a cliccare su un altro tasto") + lb + QStringLiteral("o premi Riprova."));
        break;
    case 2:
        s.EditionSwitch = 3;
        write(QStringLiteral("Hai sbagliato di nuovo, rilassati e prova a fare l'ultimo tentativo (hai letto il "
                             "paragrafo sulla memoria?)"));
        break;
    default: break;
    }
}

// Puts the disc window back to its state outside an exercise. Hiding Label78 is the step that
// matters to keyClick, which from then on moves the octave marker instead of judging. Label12's
// back style is changed only after a right answer.
void Tastiera::endDisplay(bool fromRight)
{
    Form15& d = form<Form15>();
    d.Shape27->setTop(4800);
    d.Timer4->setEnabled(true);
    for (Control* c : std::initializer_list<Control*>{d.Image17, d.Image19, d.Image20, d.Image21, d.Image22, d.Image26,
                                                      d.Image27, d.Image28, d.Image29, d.Image30, d.Image34, d.Image35,
                                                      d.Line11, d.Line14, d.Line23, d.Line26, d.Line27, d.Line28,
                                                      d.Line29, d.Line30, d.Label44, d.Command15, d.Label46,
                                                      d.Label11, d.Label78, d.Label4, d.Line22, d.Shape27})
        c->setVisible(false);
    d.Shape27->setLeft(1560);
    for (Control* c : std::initializer_list<Control*>{d.Image6, d.Image18, d.Label42})
        c->setVisible(false);
    d.Command4->setVisible(true);
    d.Image31->setVisible(true);
    if (fromRight)
        d.Label12->setBackStyle(0);
    for (Control* c : std::initializer_list<Control*>{d.Image24, d.Image16, d.Image31, d.Image32})
        c->setVisible(true);
    d.Command14->setCaption(QStringLiteral("&Esercizio"));
}

// --- the window's timers ---

void Tastiera::place()
{
    const int h = screen().height(), w = screen().width();
    // Centred across and set low on the screen: with a screen height of 10000 and a window height
    // of 2010 the top is 8600 - 820.4, cut to 7779. The timer then stops itself, so the user can
    // move the window afterwards.
    move(int(w / 2.0 - width() / 2.0), int(h * 1.72 / 2 - height() / 2.45));
    Timer1->setEnabled(false);
}

void Tastiera::bigLayout()
{
    app::SharedState& s = state();
    // A height above 9825 is taken as a maximise; at other ticks there is nothing to do.
    if (height() <= 9825)
        return;
    // This test must come before the flag is set: the first maximise just enlarges the keyboard,
    // and a later one also starts Timer4, which asks about the normal size.
    if (s.KeyboardBig == "True")
        Timer4->setEnabled(true);
    s.KeyboardBig = "True";
    setWindowState(0);
    setHeight(2060);
    setWidth(16000);
    Image1->setWidth(15840);
    for (int n = 1; n <= board::KeyCount; ++n) {
        const board::Place& p = board::placeOf(n);
        Label* k = Keys[size_t(n - 1)];
        // Only places and widths change, white keys from 375 to 520 and black ones from 180 to
        // 220; tops and heights stay.
        k->move(p.bigLeft, k->top(), board::isWhite(n) ? 520 : 220, k->height());
        Lights[size_t(n - 1)]->setLeft(p.bigLightLeft);
    }
    // The new width has shifted the centre, so place must run once more.
    Timer1->setEnabled(true);
    setWindowState(0);
}

void Tastiera::restoreQuestion()
{
    // Stopped before the message box opens, so that the question is asked once and not again at
    // the next tick.
    Timer4->setEnabled(false);
    const QString lb = state().LineBreak.toText();
    const int answer = msgBox(QStringLiteral("E' la dimensione massima") + lb + lb +
                                  QStringLiteral("(Vuoi ripristinare la dimensione normale?) ") + lb,
                              68, QStringLiteral("Dimensione tastiera"));
    if (answer == Yes) {
        // The flag must be cleared before the window is loaded again; otherwise holdSize would
        // stretch the new window back to a width of 16000.
        state().KeyboardBig = "";
        unload();
        load();
        show();
        return;
    }
    // Declining keeps the large keyboard and lets Timer6 lower it to 1780.
    Timer6->setEnabled(true);
}

// Acts only on the large keyboard. A height of 2060 is still above the 1880 limit, so Timer5 sets
// the size anew at each tick; once Timer6 has set 1780, both timers find the window within the
// limits and leave it alone.
void Tastiera::holdSize(int h)
{
    if (state().KeyboardBig != "True" || (width() <= 16100 && height() <= 1880))
        return;
    setWindowState(0);
    setHeight(h);
    setWidth(16000);
}

} // namespace vt::disc
