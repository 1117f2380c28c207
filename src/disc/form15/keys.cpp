// The keyboard frame's behaviour: opening it, the twelve keys and the
// computer letters, the octave labels and bars, the octave arrows and the
// head's timer that bring the frequency captions to the octave, the colour
// and taste table's toggle, "Ottava attiva" and the page "Note e colori".
#include "disc/form15.h"
#include "form15_parts.h"
#include "disc/disc_content.h"
#include "disc/keyboard_model.h"
#include "disc/tastiera.h"
#include "platform/trap.h"

namespace vt::disc {

using app::state;
using namespace form15;

namespace {

const QString Hint = QStringLiteral("Cliccare per attivare le note");
// The white keys among the twelve, Do to Si.
constexpr std::array<size_t, 7> WhiteKeys = {0, 2, 4, 5, 7, 9, 11};
// The light of each key (Shape15 is Do, Shape22 Do#, ...), by the keys' order.
constexpr std::array<size_t, 12> LightOf = {0, 7, 1, 8, 2, 3, 9, 4, 10, 5, 11, 6};

} // namespace

void Form15::wireKeyboard()
{
    for (size_t i = 0; i < Keys.size(); ++i)
        Keys[i]->onClick = [this, i] { keyPress(int(i)); };
    for (size_t i : WhiteKeys)
        Keys[i]->onMouseMove = [this, i](int, int, int, int) { whiteKeyHover(int(i)); };
    // "Arancia", "Limone" and "Acqua" play the key they lie on.
    Tastes[1]->onClick = [this] { keyPress(keys::Re); };
    Tastes[2]->onClick = [this] { keyPress(keys::Mi); };
    Tastes[3]->onClick = [this] { keyPress(keys::Fa); };
    Text1->onKeyPress = [this](int& ascii) {
        const keys::Key k = keys::keyOfLetter(ascii);
        if (k != keys::KeyCount)
            keyPress(k);
    };

    Image16->onClick = [this] { activateNotes(); };
    Image16->onDblClick = [this] { notesAndColours(); };
    Image16->onMouseMove = [this](int, int, int, int) { stripsLeft(); };
    Label14->onMouseMove = [this](int, int, int, int) { stripsRight(); };
    for (Label* l : {Label14, Label15, Label16, Label20, Label22, Label24})
        l->onClick = [this] { activateNotes(); };
    const std::pair<Label*, int> bars[] = {{Label15, 4}, {Label20, 3}, {Label16, 2}, {Label24, 1}};
    for (const auto& [bar, octave] : bars) {
        const int o = octave;
        bar->onMouseMove = [this, o](int, int, int, int) { barHover(o); };
        bar->onDblClick = [this] { notesAndColours(); };
    }
    Image31->onClick = [this] { octaveDown(); };
    Image32->onClick = [this] { octaveUp(); };
    for (Image* i : {Image23, Image3, Image4, Image40})
        i->onClick = [this] { tableToggle(); };
    Command4->onClick = [this] { notesAndColours(); };
    Command14->onClick = [this] { Image43Click(); };
    Command15->onClick = [this] { Image44Click(); };
    Label78->onClick = [this] { Image44Click(); };
    Label12->onClick = [this] { activeOctave(); };
    Label13->onClick = [this] { Label13->setVisible(false); };
    Image42->onClick = [this] {
        Image13Click();
        Picture3->setVisible(false);
    };
}

void Form15::setWhiteKeyHeights(const std::array<int, 7>& heights)
{
    for (size_t i = 0; i < WhiteKeys.size(); ++i)
        Keys[WhiteKeys[i]]->setHeight(heights[i]);
}

void Form15::Image13Click()
{
    app::SharedState& s = state();
    Image5Click();
    Image43->setVisible(true);
    for (Control* c : std::initializer_list<Control*>{Label13, Picture1, Picture2, Picture3, Image42})
        c->setVisible(false);
    Frame1->setVisible(true);
    Image41->setVisible(true);
    Label3->setVisible(true);
    Label3->setCaption(QStringLiteral("Musica e colori"));
    Text1->setVisible(true);
    focusOn(Text1);
    if (!Image16->visible() || Label78->visible())
        return; // a question is on: the selector stays as it is
    s.KeyboardFrameOpen = "";
    s.KeyboardHoverCount = 0;
    for (Label* l : {Label14, Label15, Label16, Label20, Label24})
        l->setVisible(true);
    for (Label* l : {Label15, Label16, Label20, Label24})
        l->setTooltip(Hint);
    setWhiteKeyHeights({1580, 1580, 1580, 1580, 1580, 1580, 1580});
    Label14->move(4240, 4000, 2660, 1800);
    Label15->move(800, 4260, 3000, 220);
    Label20->move(800, 4680, 3000, 220);
    Label16->move(800, 5320, 3000, 220);
    Label24->move(800, 5760, 3000, 220);
}

// --- the keys ---

void Form15::keyPress(int key)
{
    const auto k = keys::Key(key);
    const double top = Shape27->top();
    const keys::Extras shown{Image18->visible(), Image19->visible(), Image22->visible(), Line11->visible()};
    if (k == keys::Do && top > 4620)
        Strip[0]->setTooltip(QStringLiteral("261.63 Hz"));
    sound().play(keys::waveFile(k, top, shown)); // a missing file stays silent
    if (Timer4->enabled())
        return;
    Lights[LightOf[size_t(key)]]->setVisible(true);
    Timer13->setEnabled(true);
    if (!Label78->visible())
        return;
    const keys::Question q{top, state().NoteSharp == "Si", Image27->visible(), Image18->visible()};
    if (!keys::isRight(k, q)) {
        NoteAnswerWrong();
        return;
    }
    const QString lb = lineBreak();
    Label78->setCaption(lb + lb + lb +
                        QStringLiteral("Bene, la nota è esatta; premi Riprova  per continuare  con l'esercizio."));
    Label78->setForeColor(0x8000);
    NoteAnswerRight();
    if (k == keys::Fa || k == keys::La || k == keys::LaSharp)
        AskNoteDuration();
}

void Form15::whiteKeyHover(int key)
{
    app::SharedState& s = state();
    if (s.KeyboardFrameOpen != "True")
        return;
    const bool low = key == keys::Do || key == keys::Re || key == keys::Mi;
    if (low && (s.KeyboardRow == "True" || s.KeyboardRow == "")) {
        s.KeyboardRow = "False";
        Label15->setTop(4080), Label20->setTop(4620), Label16->setTop(5220), Label24->setTop(5640);
    } else if (!low && s.KeyboardRow == "False") {
        s.KeyboardRow = "True";
        Label15->setTop(4000), Label20->setTop(4480), Label16->setTop(5140), Label24->setTop(5500);
    }
}

// --- the octave labels and bars ---

void Form15::activateNotes()
{
    for (Label* l : {Label14, Label15, Label16, Label20, Label24}) {
        l->setTooltip(QString());
        l->setVisible(true);
    }
    Label14->move(0, 3980, 7330, 80);
    Label15->move(0, 4080, 7330, 40);
    Label20->move(0, 4620, 7330, 40);
    Label16->move(0, 5220, 7330, 40);
    Label24->move(0, 5640, 7330, 40);
    setWhiteKeyHeights({3680, 3610, 3600, 3500, 3500, 3380, 3380});
    state().KeyboardFrameOpen = "True";
}

void Form15::stripsLeft()
{
    app::SharedState& s = state();
    if (s.KeyboardFrameOpen != "" || !(s.KeyboardRow == "True" || s.KeyboardRow == ""))
        return;
    s.KeyboardRow = "False";
    s.KeyboardHoverCount = Variant(s.KeyboardHoverCount.toLong() + 1);
    if (s.KeyboardHoverCount.toLong() > 3)
        for (Label* l : {Label15, Label16, Label20, Label24})
            l->setTooltip(QString());
    Label15->move(800, 4280, 3000, 220);
    Label20->move(800, 4720, 3000, 220);
    Label16->move(800, 5320, 3000, 220);
    Label24->move(800, 5760, 3000, 220);
}

void Form15::stripsRight()
{
    app::SharedState& s = state();
    if (s.KeyboardFrameOpen != "" || !(s.KeyboardRow == "False" || s.KeyboardRow == ""))
        return;
    s.KeyboardRow = "True";
    s.KeyboardHoverCount = Variant(s.KeyboardHoverCount.toLong() + 1);
    if (s.KeyboardHoverCount.toLong() > 3)
        for (Label* l : {Label15, Label16, Label20, Label24})
            l->setTooltip(QString());
    Label15->move(4560, 4120, 2080, 180);
    Label20->move(4560, 4520, 2080, 200);
    Label16->move(4560, 5120, 2080, 200);
    Label24->move(4560, 5560, 2080, 180);
}

void Form15::barHover(int octave)
{
    app::SharedState& s = state();
    if (s.KeyboardFrameOpen != "True")
        return;
    const bool spread = s.KeyboardRow == "True";
    switch (octave) {
    case 4: Label20->setTop(spread ? 4420 : 4620); break;
    case 3:
        Label15->setTop(spread ? 4360 : 4560);
        Label16->setTop(spread ? 5020 : 5220);
        break;
    case 2: Label20->setTop(spread ? 4940 : 5140); break;
    default: Label16->setTop(spread ? 5400 : 5600); break;
    }
    // The head's place is the note asked: while a question waits no bar
    // takes it, nor the keys and their captions, to another octave.
    if (!Label78->visible())
        applyOctave(octave, true);
}

void Form15::applyOctave(int octave, bool selector)
{
    const keys::OctaveRow& row = keys::octaveRow(octave);
    Image24->setLeft(row.markerLeft);
    for (size_t i = 0; i < Strip.size(); ++i)
        Strip[i]->setTooltip(QString::fromLatin1(row.tips[i]));
    Label13->setCaption(QString::fromLatin1(octave == 1 && !selector ? keys::TimerCaptionOctave1 : row.caption));
    if (selector)
        Shape27->setTop(row.headTop);
}

void Form15::octaveDown()
{
    const int top = Shape27->top();
    if (Image24->left() == 3480)
        applyOctave(3, true);
    else if (top > 5040)
        applyOctave(1, true);
    else if (top > 4620)
        applyOctave(2, true);
}

void Form15::octaveUp()
{
    const int top = Shape27->top();
    if (top > 5760)
        applyOctave(2, true);
    else if (top > 5040)
        applyOctave(3, true);
    else if (top > 4620)
        applyOctave(4, true);
}

void Form15::timer4Tick()
{
    const int octave = keys::timerOctave(Shape27->top(), Line11->visible(), Line14->visible() || Line29->visible());
    if (octave)
        applyOctave(octave, false);
    Timer4->setEnabled(false);
}

// --- the table, the octave picture and the help page ---

void Form15::tableToggle()
{
    const bool hide = Tastes[2]->visible(); // "Limone" tells
    for (Control* c : std::initializer_list<Control*>{Image3, Image4, Image40, Label59, Label22, Label20, Label13})
        c->setVisible(!hide);
    for (Label* t : Tastes)
        t->setVisible(!hide);
}

void Form15::activeOctave()
{
    if (Label12->backStyle() == 0) {
        const QString lb = lineBreak();
        const int answer = msgBox(
            QStringLiteral("Questa piccola immagine, serve per individuare l'ottava attivata nella tastiera o "
                           "visualizzare le relative frequenze.") +
                lb +
                QStringLiteral("Durante l'esercizio automaticamente sarà riprodotta la nota relativa all'ottava "
                               "raffigurata sul pentagramma.") +
                lb + lb +
                QStringLiteral("Premere Si per visualizzare una tastiera con quattro ottave, No per "
                               "visualizzare/nascondere le note ed i sapori (oppure agire sul livello di difficoltà)."),
            35, QStringLiteral("Ottava attiva"));
        if (answer == Yes) {
            Tastiera& t = form<Tastiera>();
            t.show();
            t.setFocus();
            return;
        }
        if (answer == No) {
            tableToggle();
            return;
        }
    }
    Image24->setVisible(true);
    Label12->setBackStyle(0);
    Label13->setVisible(true);
}

void Form15::notesAndColours()
{
    ResetMessageFrame();
    const QStringList& p = content::disc().notesAndColours;
    QString text = p.join(lineBreak());
    Label8->setCaption(text);
    Label8->setCaption(text + QStringLiteral("le note è importante per sviluppare globalmente l'individuo, per questo "
                                             "è presente un esercizio che serve a facilitare l'apprendimento della "
                                             "musica."));
    Label6->setCaption(QStringLiteral("Note e colori"));
    showLinkFor(Label6->caption());
    standAfter(Command8, QStringLiteral("il significato dei colori."));
}

} // namespace vt::disc
