// The note-reading exercise: the question generator behind the exercise
// command, the banner and the "Musica" label; its end; the level arrows;
// the hide, show and play-again icons; the feedback of the keys; the
// duration answers; the place on the staff; the note columns and the level help.
#include "disc/form15.h"
#include "form15_parts.h"
#include "disc/keyboard_model.h"
#include "disc/note_questions.h"
#include "disc/tastiera.h"
#include "platform/trap.h"
#include <cmath>

namespace vt::disc {

using app::state;
using namespace form15;

namespace {

constexpr quint32 Green = 0x8000, DarkRed = 0xC0;
constexpr int Hourglass = 11;

// The level of the caption, -1 for one that is none of the seven.
int levelOf(const QString& caption)
{
    for (int n = 0; n <= 6; ++n)
        if (caption == QStringLiteral("Liv. ") + QString::number(n))
            return n;
    return -1;
}

QString levelCaption(int n) { return QStringLiteral("Liv. ") + QString::number(n); }

const QString Success =
    QStringLiteral("Bene, la nota è esatta; premi Riprova  per continuare  con l'esercizio.");

// The note columns over the colour table and the key each one plays.
constexpr std::array<keys::Key, 14> ColumnKeys = {keys::Do,  keys::DoSharp,  keys::Re,       keys::ReSharp, keys::Mi,
                                                  keys::Mi,  keys::Fa,       keys::FaSharp,  keys::Sol,
                                                  keys::SolSharp, keys::La,  keys::LaSharp,  keys::Si,      keys::Si};

// What a level arrow does besides setting the level, as flags.
enum Step : quint32 {
    OpenKeyboard = 1u << 0, CloseKeyboard = 1u << 1,
    ShowHead = 1u << 2, HideHead = 1u << 3,
    Transparent = 1u << 4, Opaque = 1u << 5,
    ShowMarker = 1u << 6, HideMarker = 1u << 7,
    ShowCrossed = 1u << 8, HideCrossed = 1u << 9,
    ShowColourKey = 1u << 10, HideColourKey = 1u << 11,
    ShowTastes = 1u << 12, HideTastes = 1u << 13,     // the seven taste labels
    ShowTables = 1u << 14, HideTables = 1u << 15,     // Image4 and Image40
    ShowTable3 = 1u << 16, HideTable3 = 1u << 17,     // Image3
    ShowOctave3 = 1u << 18, HideOctave3 = 1u << 19,   // Label20
    ShowLetters = 1u << 20, HideLetters = 1u << 21,   // Label22
    NoDuration = 1u << 22,
    MarkerOffAfter = 1u << 23, // Image24 hidden again once the question is drawn
};

enum Gesture { Click, DoubleClick };

struct LevelChange {
    bool up;
    Gesture gesture;
    int from, to;
    quint32 steps;
};

constexpr quint32 Visible = ShowHead | Transparent | ShowMarker | HideCrossed;

// A double click reaches its handler after the click, so its `from` is the level the click left.
constexpr LevelChange LevelChanges[] = {
    {true, Click, 0, 1, Visible},
    {true, Click, 1, 2, Visible},
    {true, Click, 2, 3, OpenKeyboard | Visible | HideColourKey},
    {true, Click, 3, 4, HideTastes | HideTables | Visible | MarkerOffAfter},
    {true, Click, 4, 5, HideOctave3 | HideTable3 | HideHead | Transparent | ShowMarker | ShowCrossed | NoDuration},
    {true, Click, 5, 6, CloseKeyboard | HideLetters | Opaque | HideMarker},
    {true, Click, 6, 0,
     ShowTable3 | ShowTables | ShowLetters | ShowOctave3 | ShowTastes | Visible | ShowColourKey},
    {false, Click, 1, 0, 0},
    {false, Click, 2, 1, 0},
    {false, Click, 3, 2, CloseKeyboard | ShowColourKey},
    {false, Click, 4, 3, ShowMarker | ShowTastes | ShowTable3 | ShowTables},
    {false, Click, 5, 4, ShowOctave3 | ShowTable3 | ShowHead | Transparent | ShowMarker | HideCrossed},
    {false, Click, 6, 5, OpenKeyboard | ShowLetters | Transparent | ShowMarker},
    {false, Click, 0, 6,
     HideTable3 | HideTables | HideLetters | HideOctave3 | HideTastes | HideColourKey | Opaque | HideMarker},
    {false, DoubleClick, 6, 3, OpenKeyboard | HideColourKey | Visible},
    {false, DoubleClick, 0, 3, OpenKeyboard | HideColourKey | Visible},
    {false, DoubleClick, 2, 0, ShowColourKey | Visible},
    {true, DoubleClick, 0, 3, OpenKeyboard | Visible | HideColourKey},
    {true, DoubleClick, 1, 3, OpenKeyboard | Visible | HideColourKey},
    {true, DoubleClick, 2, 6, CloseKeyboard | Opaque | HideMarker},
    {true, DoubleClick, 3, 6, CloseKeyboard | Opaque | HideMarker},
    {true, DoubleClick, 4, 6, CloseKeyboard | Opaque | HideMarker},
    {true, DoubleClick, 5, 6, CloseKeyboard | Opaque | HideMarker},
    {true, DoubleClick, 6, 6, CloseKeyboard | Opaque | HideMarker},
};

// The three duration figures of level 4: the rest picture each one shows.
struct Figure {
    int headTop;
    int markTop, markLeft;
    bool markShown;
    bool stem;
    int stemY1, stemY2;
};
constexpr Figure Figures[] = {
    {4860, 4780, 1440, false, false, 0, 0},    // 1/8: Image18
    {5880, 5800, 1520, true, true, 5960, 5560}, // 2/4: Image19 and the stem
    {4740, 4660, 1520, false, true, 4460, 4820}, // 1/4: Image22, a black sharp head
};

} // namespace

void Form15::wireExercise()
{
    Image43->onClick = [this] { Image43Click(); };
    Image36->onClick = [this] { askQuestion(Entry::Banner); };
    Label3->onClick = [this] { askQuestion(Entry::Musica); };
    Label4->onClick = [this] { Image43Click(); };
    Image44->onClick = [this] { Image44Click(); };
    Image30->onClick = [this] { levelArrow(true, false); };
    Image29->onClick = [this] { levelArrow(false, false); };
    Image30->onDblClick = [this] { levelArrow(true, true); };
    Image29->onDblClick = [this] { levelArrow(false, true); };
    Image26->onClick = [this] { Image26Click(); };
    Image28->onClick = [this] { Image28Click(); };
    Image34->onClick = [this] { Image34Click(); };
    Label42->onClick = [this] { Image34Click(); };
    Image17->onClick = [this] { durationAnswer(Image19, "2/4"); };
    Image20->onClick = [this] { durationAnswer(Image22, "1/4"); };
    Image21->onClick = [this] { durationAnswer(Image18, "1/8"); };
    Image6->onClick = [this] { Image6Click(); };
    Label45->onClick = [this] { Label45Click(); };
    Label46->onClick = [this] { Label46Click(); };
    Label44->onClick = [this] { Label46Click(); };
    for (size_t i = 0; i < Strip.size(); ++i) {
        const int k = ColumnKeys[i];
        Strip[i]->onClick = [this, k] { noteColumnClick(k); };
    }
}

// --- the question generator ---

void Form15::Image43Click() { askQuestion(Entry::Command); }

void Form15::askQuestion(Entry entry)
{
    app::SharedState& s = state();
    Trap skip; // a step that fails is passed over
    if (entry == Entry::Musica)
        skip([&] {
            Text1->setVisible(true);
            Frame1->setVisible(true);
            Picture3->setVisible(false);
            // The title shows over a reading page too: the page gives way to
            // the exercise, which would start unseen behind it.
            Frame3->setVisible(false);
        });
    if (entry == Entry::Command) {
        s.KeyboardFrameOpen = "False";
        for (Label* l : Strip)
            l->setTooltip(QString());
        for (Label* l : {Label14, Label15, Label16, Label20, Label24})
            l->setVisible(false);
        setWhiteKeyHeights({1580, 1580, 1580, 1580, 1580, 1580, 1580});
    }
    skip([&] {
        Shape27->setVisible(false);
        Shape27->setFillColor(White);
        Label42->setVisible(false);
        Label11->setLeft(1380);
        Line30->setPoints(Line30->x1(), 5940, Line30->x2(), 5560);
    });
    if (screen().mousePointer() == Hourglass)
        return;

    // From here every way out gives the default pointer back.
    struct Pointer {
        ~Pointer() { screen().setMousePointer(0); }
    } pointerBack;
    skip([&] {
        Timer8->setEnabled(true);
        screen().setMousePointer(Hourglass);
        Command14->setCaption(QStringLiteral("&Riprova"));
        Image43->setEnabled(false);
    });
    const int level = levelOf(Label44->caption());
    if (level >= 0 && level <= 4)
        Shape27->setVisible(true);
    if (entry == Entry::Command)
        focusOn(Text1);

    if (s.StaffQuestion == "Si") {
        s.StaffQuestion = "";
        Timer4->setEnabled(true);
        Timer19->setEnabled(true);
    } else {
        skip([&] {
            Image16->setVisible(false);
            Image34->setVisible(true);
            if (entry == Entry::Musica)
                for (Control* c : std::initializer_list<Control*>{Image29, Image30, Label44})
                    c->setVisible(true);
            Timer4->setEnabled(true);
            Timer19->setEnabled(true);
            Label42->setLeft(1520);
            if (level >= 0 && level <= 2)
                Image35->setVisible(true);
            if (level == 6) {
                Label12->setBackStyle(1);
                Image24->setVisible(false);
            }
            Label45->setVisible(false);
            s.EditionSwitch = 0;
            s.NoteCount = 0;
            s.LowLedgerLines = 0;
            s.HighLedgerLines = 0;
            s.NoteDuration = 0;
            s.NoteSharp = "";
            if (entry != Entry::Musica) // the "Musica" label keeps the octave arrows
                for (Control* c : std::initializer_list<Control*>{Image31, Image32})
                    c->setVisible(false);
            for (Control* c : std::initializer_list<Control*>{Image30, Label44, Image29})
                c->setVisible(true);
            for (Control* c : std::initializer_list<Control*>{Label11, Line11, Line14, Line23, Line26, Line27, Line28,
                                                              Line29, Line30, Image18, Image19, Image17, Image20,
                                                              Image21, Image22, Image27})
                c->setVisible(false);
        });
        skip([&] {
            for (Control* c : std::initializer_list<Control*>{Label78, Label4, Line22})
                c->setVisible(true);
            Shape27->setLeft(1560);
            Shape27->setFillColor(White);
            for (Control* c : std::initializer_list<Control*>{Image6, Image26, Image44, Command15, Label46})
                c->setVisible(true);
            Label78->setForeColor(DarkGrey);
            Timer9->setEnabled(true);
            QStringList prompt = {QString(), QString()};
            if (level == 5)
                prompt << QStringLiteral("Nel caso in cui tu abbia individuato l'altezza della nota, clicca sul corri-")
                       << QStringLiteral("spondente tasto sulla tastiera.       ");
            else if (level == 6)
                prompt << QStringLiteral("Nel caso in cui tu abbia individuato l'altezza della nota, clicca sul corri-")
                       << QStringLiteral("spondente punto del pentagramma.      ");
            else
                prompt << QStringLiteral("Prova a leggere la nota raffigurata")
                       << QStringLiteral("sul pentagramma e clicca sul corri-")
                       << QStringLiteral("spondente tasto sulla tastiera.       ");
            Label78->setCaption(lineBreak() + joined(prompt));
        });
        skip([&] {
            const Date now = clock().now();
            random().seed(std::uint32_t(std::llround(std::fmod(now.serial * 86400000.0, 4294967296.0))));
            const notes::Draw d = notes::drawQuestion(level, [] { return random().next(); });
            s.NoteDuration = d.duration;
            s.NoteDraw = d.row;
            s.NoteSecondDraw = d.accidental;
        });
    }

    if (level == 4) {
        const auto figure = s.NoteDuration.toLong();
        if (figure >= 1 && figure <= 3) {
            skip([&] { showFigure(int(figure)); });
            return;
        }
    }

    skip([&] {
        const notes::Note n = notes::noteOf(int(s.NoteDraw.toLong()), int(s.NoteSecondDraw.toLong()), level);
        Shape27->setTop(n.top);
        if (n.coloured) {
            Shape27->setFillColor(n.colour.fill);
            Shape27->setBorderColor(n.colour.border);
        }
        if (n.low)
            s.LowLedgerLines = n.low;
        if (n.high)
            s.HighLedgerLines = n.high;
        if (n.sharp)
            s.NoteSharp = "Si";
        for (keys::Key k : n.sounds) // while Timer4 runs a key only sounds
            keyPress(k);
        if (n.flatTop) {
            Image27->setTop(n.flatTop);
            Image27->setVisible(true);
        }
    });

    const int low = int(s.LowLedgerLines.toLong()), high = int(s.HighLedgerLines.toLong());
    auto showLines = [this](const notes::Ledgers& l) {
        const std::pair<bool, Line*> lines[] = {{l.line27, Line27}, {l.line26, Line26}, {l.line28, Line28},
                                                {l.line29, Line29}, {l.line11, Line11}, {l.line23, Line23},
                                                {l.line14, Line14}};
        for (const auto& [on, line] : lines)
            if (on)
                line->setVisible(true);
    };
    if (level >= 2 && level <= 4)
        showLines(notes::byCode(low, high));
    if (level >= 0 && level <= 4 && s.NoteSharp == "Si" && !Image28->visible())
        Label11->setVisible(true);
    if (level == 6) {
        if (notes::needsBass(low, high))
            showLines(notes::bassGroup());
        if (notes::needsTreble(low, high))
            showLines(notes::trebleGroup());
    }
    Label11->setTop(Shape27->top() - 60);
    Label42->setTop(Shape27->top() - 80);
    if (level == 0) {
        Label42->setVisible(false);
        return; // the head keeps its note's colour
    }
    if (!Image28->visible()) {
        Label42->setVisible(true);
        if (level >= 1 && level <= 4)
            Shape27->setVisible(true);
    }
    if (level == 5 || level == 6) {
        Label42->setVisible(false);
        Shape27->setVisible(false);
        Image28->setVisible(true);
        Image33->setVisible(true);
    } else {
        Shape27->setVisible(true);
        Image28->setVisible(false);
    }
    Shape27->setFillColor(White);
    Shape27->setBorderColor(0);
}

void Form15::showFigure(int figure)
{
    const Figure& f = Figures[figure - 1];
    Shape27->setTop(f.headTop);
    Label42->setTop(f.markTop);
    Label42->setLeft(f.markLeft);
    Label42->setVisible(f.markShown);
    if (f.stem) {
        Line30->setPoints(1740, f.stemY1, 1740, f.stemY2);
        Line30->setVisible(true);
    }
    switch (figure) {
    case 1:
        Image18->setTop(4500);
        Image18->setVisible(true);
        break;
    case 2:
        Image19->move(Image19->left(), 5680, 200, Image19->height());
        Image19->setVisible(true);
        break;
    default:
        Image22->setVisible(true);
        Shape27->setFillColor(0);
        Label11->setTop(4680);
        Label11->setVisible(true);
        state().NoteSharp = "Si";
        break;
    }
}

// --- the end of the exercise ---

void Form15::Image44Click()
{
    app::SharedState& s = state();
    Text1->setVisible(true);
    Shape27->setTop(4800);
    Timer4->setEnabled(true);
    s.KeyboardHoverCount = 0;
    s.KeyboardFrameOpen = "";
    Label14->move(3240, 4000, 3660, 1800);
    Label15->move(800, 4260, 3000, 220);
    Label20->move(800, 4680, 3000, 220);
    Label16->move(800, 5320, 3000, 220);
    Label24->move(800, 5760, 3000, 220);
    for (Label* l : {Label14, Label15, Label16, Label20, Label24})
        l->setVisible(true);
    for (Label* l : {Label15, Label16, Label20, Label24})
        l->setTooltip(QStringLiteral("Cliccare per attivare le note"));
    for (Control* c : std::initializer_list<Control*>{
             Image17, Image19, Image20, Image21, Image22, Image26, Image27, Image28, Image29, Image30, Image34,
             Image35, Line11, Line14, Line23, Line26, Line27, Line28, Line29, Line30, Label44, Image44, Command15,
             Label46, Label11, Label78, Label4, Line22, Shape27})
        c->setVisible(false);
    Shape27->setLeft(1560);
    for (Control* c : std::initializer_list<Control*>{Image6, Image18, Label42, Label45})
        c->setVisible(false);
    Command4->setVisible(true);
    Image31->setVisible(true);
    Label12->setBackStyle(0);
    for (Control* c : std::initializer_list<Control*>{Image24, Image16, Image32})
        c->setVisible(true);
    Command14->setCaption(QStringLiteral("&Esercizio"));
}

// --- the level arrows and the note icons ---

void Form15::levelArrow(bool up, bool dbl)
{
    const int from = levelOf(Label44->caption());
    const Gesture g = dbl ? DoubleClick : Click;
    if (!dbl)
        state().EditionSwitch = 0;
    for (const LevelChange& c : LevelChanges) {
        if (c.up != up || c.gesture != g || c.from != from)
            continue;
        Label44->setCaption(levelCaption(c.to));
        const quint32 st = c.steps;
        if (st & OpenKeyboard) {
            Tastiera& t = form<Tastiera>();
            t.show();
        }
        if (st & CloseKeyboard)
            unloadForm<Tastiera>();
        auto both = [&st](quint32 on, quint32 off, std::initializer_list<Control*> cs) {
            for (Control* x : cs) {
                if (st & on)
                    x->setVisible(true);
                if (st & off)
                    x->setVisible(false);
            }
        };
        both(ShowTastes, HideTastes, {Tastes[0], Tastes[1], Tastes[2], Tastes[3], Tastes[4], Tastes[5], Tastes[6]});
        both(ShowTables, HideTables, {Image4, Image40});
        both(ShowTable3, HideTable3, {Image3});
        both(ShowOctave3, HideOctave3, {Label20});
        both(ShowLetters, HideLetters, {Label22});
        both(ShowHead, HideHead, {Shape27, Label42});
        both(ShowMarker, HideMarker, {Image24});
        both(ShowCrossed, HideCrossed, {Image28});
        both(ShowColourKey, HideColourKey, {Image35});
        if (st & Transparent)
            Label12->setBackStyle(0);
        if (st & Opaque)
            Label12->setBackStyle(1);
        if (st & NoDuration)
            state().NoteDuration = 0;
        Image43Click();
        if (st & MarkerOffAfter)
            Image24->setVisible(false);
        return;
    }
}

void Form15::Image26Click()
{
    const int level = levelOf(Label44->caption());
    if (level >= 0 && level <= 4) {
        Image35->setVisible(false);
        Label44->setCaption(levelCaption(5));
        state().StaffQuestion = "Si";
        Image43Click();
        Label78->setCaption(lineBreak() +
                            joined({QString(), QString(),
                                    QStringLiteral("Nel caso in cui tu abbia individuato l'altezza della nota, "
                                                   "clicca sul corri-"),
                                    QStringLiteral("spondente tasto sulla tastiera.       ")}));
    }
    for (Control* c : std::initializer_list<Control*>{Label11, Line11, Line14, Line23, Line26, Line27, Line28, Line29,
                                                      Image18, Image19, Image22, Image27, Line30, Shape27, Label42,
                                                      Image26})
        c->setVisible(false);
    Image28->setVisible(true);
    Label45->setTop(Shape27->top() + 20);
    Label45->setVisible(true);
}

void Form15::Image28Click()
{
    const app::SharedState& s = state();
    Shape27->setVisible(true);
    Label42->setVisible(true);
    if (s.NoteSharp == "Si")
        Label11->setVisible(true);
    Image26->setVisible(true);
    Image28->setVisible(false);
    const notes::Ledgers l = notes::byCode(int(s.LowLedgerLines.toLong()), int(s.HighLedgerLines.toLong()));
    const std::pair<bool, Line*> lines[] = {{l.line27, Line27}, {l.line26, Line26}, {l.line28, Line28},
                                            {l.line29, Line29}, {l.line11, Line11}, {l.line23, Line23},
                                            {l.line14, Line14}};
    for (const auto& [on, line] : lines)
        if (on)
            line->setVisible(true);
}

void Form15::Image34Click()
{
    Image33->setVisible(true);
    Timer9->setEnabled(true);
    Timer19->setEnabled(true);
    state().StaffQuestion = "Si";
    Image43Click();
    Label44->setVisible(true);
}

// --- the feedback of the keys ---

void Form15::NoteAnswerRight()
{
    app::SharedState& s = state();
    Timer9->setEnabled(true);
    const int level = levelOf(Label44->caption());
    if (level == 5 || level == 6) {
        Label78->setCaption(lineBreak() + joined({QString(), QString(),
                                                  QStringLiteral("Bene, la nota è esatta; sai indicare"),
                                                  QStringLiteral("la  posizione  sul  pentagramma ?"),
                                                  QStringLiteral("(Clicca fra le linee o su Riprova).")}));
        Label78->setForeColor(Green);
        if (level == 5) {
            const int low = int(s.LowLedgerLines.toLong()), high = int(s.HighLedgerLines.toLong());
            if (notes::needsBass(low, high))
                for (Line* l : {Line14, Line23, Line28, Line29})
                    l->setVisible(true);
            if (notes::needsTreble(low, high))
                for (Line* l : {Line11, Line26, Line27})
                    l->setVisible(true);
        }
        return;
    }
    s.NoteCount = s.NoteCount.toLong() + 1;
    if (s.NoteCount.toLong() == 3) {
        s.NoteCount = 0;
        s.EditionSwitch = 0;
        Image44Click();
    }
}

void Form15::AskNoteDuration()
{
    if (!Image22->visible() && !Image19->visible() && !Image18->visible())
        return;
    Label78->setCaption(lineBreak() + joined({QString(), QString(),
                                              QStringLiteral("Bene, sai indicare anche la durata della nota?"
                                                             "            ")}));
    Label78->setForeColor(Green);
    Timer9->setEnabled(true);
    for (Image* i : {Image17, Image20, Image21})
        i->setVisible(true);
}

void Form15::NoteAnswerWrong()
{
    app::SharedState& s = state();
    Timer9->setEnabled(true);
    if (Image20->visible()) // a duration is asked: the exercise ends, the stage still steps
        Image44Click();
    const QString lb = lineBreak();
    auto write = [&](const QStringList& lines, quint32 colour) {
        Label78->setCaption(lb + joined(QStringList{QString(), QString()} + lines));
        Label78->setForeColor(colour);
    };
    if (Label78->caption() == lb + lb + lb + Success) {
        Label78->setForeColor(Green);
        const int level = levelOf(Label44->caption());
        if (level == 5 || level == 6)
            write({QStringLiteral("Bene, la nota è esatta; sai indicare anche la posizione sul pentagramma ?")},
                  Green);
        else
            Image44Click();
        return;
    }
    switch (s.EditionSwitch.toLong()) {
    case 3:
        s.EditionSwitch = 0;
        Image44Click();
        break;
    case 0:
        write({QStringLiteral("Non è corretto,  prova a cliccare"), QStringLiteral("su un altro tasto o premi Riprova.")},
              DarkRed);
        s.EditionSwitch = 1;
        break;
    case 1:
        s.EditionSwitch = 2;
        write({QStringLiteral("Non è ancora corretto, concentrati"), QStringLiteral("e prova a cliccare su un altro tasto"),
               QStringLiteral("o premi Riprova.")},
              DarkRed);
        break;
    case 2:
        s.EditionSwitch = 3;
        write({QStringLiteral("Hai sbagliato di nuovo, rilassati e prova a fare l'ultimo tentativo (hai letto il "
                              "paragrafo sulla memoria?)")},
              DarkRed);
        break;
    default: break;
    }
}

void Form15::durationAnswer(Image* figure, const char*)
{
    for (Image* i : {Image17, Image20, Image21})
        i->setVisible(false);
    auto write = [this](const QString& text, quint32 colour) {
        Label78->setCaption(lineBreak() + joined({QString(), QString(), text}));
        Label78->setForeColor(colour);
    };
    if (figure->visible()) {
        write(QStringLiteral("Perfetto, la durata è esatta; premi Riprova  se vuoi  continuare con l'esercizio."),
              Green);
    } else {
        const std::pair<Image*, const char*> shown[] = {{Image18, "1/8"}, {Image19, "2/4"}, {Image22, "1/4"}};
        for (const auto& [picture, fraction] : shown)
            if (picture->visible()) {
                write(QStringLiteral("Non è corretto, la durata è di  ") + QString::fromLatin1(fraction) +
                          QStringLiteral("; premi Riprova se vuoi continuare con l'esercizio."),
                      DarkRed);
                break;
            }
    }
    Image34Click();
}

// --- the place on the staff ---

void Form15::Image6Click()
{
    app::SharedState& s = state();
    if (s.EditionSwitch.toLong() == 3 || !Label45->visible())
        return;
    Label78->setCaption(lineBreak() + joined({QString(), QString(), QStringLiteral("La posizione sul pentagramma non"),
                                              QStringLiteral("è corretta. (Premi Riprova per con-"),
                                              QStringLiteral("tinuare con l'esercizio).")}));
    Label78->setForeColor(DarkRed);
    Timer9->setEnabled(true);
    s.EditionSwitch = 3;
    Shape27->setVisible(true);
    Shape27->setBorderColor(0);
    if (s.NoteSharp == "Si")
        Label11->setVisible(true);
    Label42->setVisible(true);
    Image26->setVisible(true);
    Image28->setVisible(false);
    Label45->setVisible(false);
    const auto low = s.LowLedgerLines.toLong();
    if (low == 3)
        for (Line* l : {Line14, Line23, Line28, Line29})
            l->setVisible(true);
    else if (low == 1)
        for (Line* l : {Line11, Line26, Line27})
            l->setVisible(true);
}

void Form15::Label45Click()
{
    app::SharedState& s = state();
    Image34Click();
    Label78->setCaption(lineBreak() + joined({QString(), QString(),
                                              QStringLiteral("Bene, hai individuato la posizione sul pentagramma."),
                                              QStringLiteral("Premi Riprova per continuare.")}));
    Label78->setForeColor(Green);
    Timer9->setEnabled(true);
    s.EditionSwitch = 3;
    Shape27->setVisible(true);
    Shape27->setBorderColor(0);
    if (s.NoteSharp == "Si")
        Label11->setVisible(true);
    Label42->setVisible(true);
    Image26->setVisible(true);
    Image28->setVisible(false);
    Label45->setVisible(false);
}

// --- the note columns and the level help ---

void Form15::noteColumnClick(int key)
{
    const int level = levelOf(Label44->caption());
    if (level == 4 || level == 5) {
        msgBox(QStringLiteral("A questo livello di difficoltà premere direttamente sui tasti della tastiera sotto."), 64,
               QStringLiteral("Tastiera esercizio"));
        return;
    }
    if (level == 6) {
        msgBox(QStringLiteral("A questo livello di difficoltà premere sui tasti sotto o cliccare fra le righe del "
                              "pentagramma cercando di individuare la nota esatta."),
               64, QStringLiteral("Tastiera esercizio"));
        return;
    }
    keyPress(key);
}

void Form15::Label46Click()
{
    Label8->setCaption(joined(
        {QStringLiteral("Per modificare il livello di difficoltà, basterà agire sulle frecce poste sulla destra "
                        "dell'apposito indicatore. "),
         QStringLiteral("Sono selezionabili sei livelli (il Liv. 0 serve per prendere confidenza con l'esercizio); ai "
                        "massimi gradi di difficoltà (Liv. 5 e 6), bisognerà distinguere la nota solo dal suono, senza "
                        "visualizzazione grafica sul pentagramma (per rendere visibile la nota, basterà cliccare "
                        "sull'icona con la nota)."),
         QStringLiteral("E' possibile riascoltare la nota proposta nell'esercizio, cliccando sull'icona con "
                        "l'altoparlante, soprattutto per riuscire ad individuare l'altezza del suono quando manca la "
                        "visualizzazione della relativa nota, che bisognerà indicare manualmente cliccando con il "
                        "mouse sulla posizione del pentagramma in cui dovrebbe corrispondere la nota."),
         QStringLiteral("Al livello 4 bisognerà riconoscere anche la durata di alcune note ed oltre al diesis, come "
                        "segno di alterazione comparirà anche il bemolle."),
         QStringLiteral("Al Liv. 3 sarà visualizzata anche una tastiera a quattro ottave."),
         QStringLiteral("(E' tutto molto semplice, ma per gli inesperti, è consigliabile studiare la musica su un testo "
                        "scolastico).")}));
    Label6->setCaption(QStringLiteral("Livello di difficoltà"));
    ResetMessageFrame();
    Image39->setTooltip(QStringLiteral("Vedi anche n°1496 -> La scala musicale pitagorica"));
    Image39->setLeft(4000);
    Image39->setVisible(true);
    // Beside the sentence on durations and alteration signs it gives examples of.
    standAfter(Command11, QStringLiteral("comparirà anche il bemolle."));
}

} // namespace vt::disc
