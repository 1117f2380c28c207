// The memory game: the board reset and the level, the draw with its fade-in,
// reshuffle and hint blink, Stop with its advice, the glimpse and recall,
// the check, the review toggle, the time-out and the window's renewal.
#include "sections/form8.h"
#include "form8_parts.h"
#include "app/user_card.h"
#include "sections/mind_exercise_content.h"
#include "platform/trap.h"
#include <cmath>

namespace vt::sections {

using app::state;
using app::SharedState;
using namespace form8;

namespace {

// These captions are also the game's state. stop, levelLocked and reviewToggle compare Label9 with
// them, so each text must stay distinct, and Label9 should be given the constants rather than a
// retyped copy.
const QString Ready = QStringLiteral("Concentrati, e quando sei pronto; premi Via");
const QString Memorising = QStringLiteral("Appena memorizzato premi  Stop");
const QString Stopped = QStringLiteral("Verifica i dati memorizzati ed il tempo impiegato quando vuoi");
const QString WithErrors = QStringLiteral("I dati con lo sfondo bianco sono esatti, premi Riprova per rifare");
const QString AllWrong = QStringLiteral("Premi Riprova per rifare l'esercizio, (dati mancanti o inesatti)");
const QString NoError = QStringLiteral("Bene!  Premi Riprova se vuoi migliorarti, Continua per proseguire");
const QString ReviewItems = QStringLiteral("Verifica tutti i dati dell'esercizio eseguito");
const QString ReviewAnswers = QStringLiteral("Verifica i dati immessi nella tabella prima del controllo");
const QString TimedOut = QStringLiteral("Ripetere l'esercizio, il tempo massimo a disposizione è un minuto");
// Written to Label23, not Label9: checkAnswers looks for it there to tell that the time ran out.
const QString OutOfTime = QStringLiteral("Fuori tempo massimo");

// While one of these stands in the instruction line, the level stays as it is.
bool levelLocked(const QString& instruction)
{
    // With Ready, AllWrong, NoError, TimedOut or an empty line the level may change. ReviewAnswers
    // and ReviewItems are locked because new hints would overwrite the items being reviewed.
    return instruction == Memorising || instruction == Stopped || instruction == WithErrors ||
           instruction == ReviewAnswers || instruction == ReviewItems;
}

quint32 groupColor(memory::Group g)
{
    return g == memory::Group::Terms ? TermsBlue : g == memory::Group::Numbers ? NumbersRed : VariousGreen;
}

} // namespace

// --- the board ---

void Form8::itemColors(quint32 color)
{
    // Passing Board, the items' own background colour, makes the texts disappear while the
    // captions stay in place for checkAnswers to compare with.
    for (Label* l : items)
        l->setForeColor(color);
}

void Form8::groupColors()
{
    for (int c = 0; c < memory::CellCount; ++c)
        items[size_t(c)]->setForeColor(groupColor(memory::cells[size_t(c)].group));
}

void Form8::writeHints(const std::array<QString, memory::CellCount>& captions)
{
    // The captions replaced here are the ones checkAnswers takes as the right answers, so this
    // must not run between a draw and its check.
    for (int c = 0; c < memory::CellCount; ++c)
        items[size_t(c)]->setCaption(captions[size_t(c)]);
}

void Form8::placeCells(const memory::Tops& tops)
{
    // The item and its box move together; if only one moved, the answer would no longer stand over
    // the item it belongs to.
    for (int c = 0; c < memory::CellCount; ++c) {
        items[size_t(c)]->setTop(tops[size_t(c)]);
        boxes[size_t(c)]->setTop(tops[size_t(c)]);
    }
}

void Form8::cellsHome() { placeCells(memory::homeTops()); }

void Form8::ApplyMemoryLayout()
{
    // A value with a fraction, say 2.5, is ignored, and so is a whole number for which layoutTops
    // has no entry. In both cases the cells stay where they are.
    const double order = state().MemoryLayout.toNumber();
    if (order != std::floor(order))
        return;
    if (const std::optional<memory::Tops> tops = memory::layoutTops(int(order)))
        placeCells(*tops);
}

void Form8::showBoard()
{
    state().SkipHints = false;
    // The reset leaves positions and Timer8 alone, so both are dealt with after it. A Timer8 left
    // running would reshuffle the cells shortly after cellsHome had put them back.
    ResetMemoryTable();
    Timer7->setEnabled(false);
    Timer8->setEnabled(false);
    cellsHome();
}

void Form8::ResetMemoryTable()
{
    ResetMessageFrame();
    // A review click still waiting on its 50 ms would otherwise switch the view of the freshly
    // reset board.
    Timer5->setEnabled(false);
    Label22->setVisible(false);
    // Empties the answers as well as hiding them, and undoes the centring that checkAnswers gives
    // to right ones.
    for (TextBox* b : boxes) {
        b->setText(QString());
        b->setVisible(false);
        b->setAlignment(0);
    }
    Frame4->setCaption(QStringLiteral("Dati da memorizzare"));
    for (Control* c : std::initializer_list<Control*>{Image1, Frame12, Image2, Image10, Command14})
        c->setVisible(false);
    Timer11->setEnabled(false);
    // Without this an abandoned game would still reach its time-out, which stores a score of 60 on
    // the card.
    Timer2->setEnabled(false);
    // A game left in the middle leaves neither its Stop image over "Via" nor
    // a glimpse that would open the answer boxes on the ready board.
    Image23->setVisible(false);
    if (Timer3->enabled()) {
        Timer3->setEnabled(false);
        screen().setMousePointer(0);
    }
    groupColors();
    for (Control* c : std::initializer_list<Control*>{Image24, Image20, Image22, Label2, Label3})
        c->setVisible(false);
    Label23->setVisible(true);
    Label23->setForeColor(StatusBlue);
    Label23->setBackColor(0xC0FFFF);
    Image16->setVisible(true);
    Label9->setBorderStyle(0);
    // Besides inviting the player, this caption unlocks the level and makes stop return before it
    // records anything.
    Label9->setCaption(Ready);
    const int lv = level();
    // Levels 0 and 1 have hints of their own; level 3 and any other value use those of level 2.
    writeHints(memory::hints(lv == 0 || lv == 1 ? lv : 2, true));
    for (Label* l : items)
        l->setVisible(true);
    for (Control* c : std::initializer_list<Control*>{Image21, Frame4, Image14})
        c->setVisible(true);
    Label23->setCaption(QStringLiteral("Esercizio memoria"));
}

// --- levels ---

void Form8::changeLevel(int step)
{
    if (levelLocked(Label9->caption()))
        return;
    // Both reshuffle timers stop first, so that none moves the cells after they have been sent
    // home for the new level.
    Timer8->setEnabled(false);
    Timer9->setEnabled(false);
    const int from = level(), to = from + step;
    // A step past either end changes neither caption nor hints, but the lines after this block
    // still run. At level 3, for example, a further step up gives 4, which is refused; the cells
    // go home and Timer8 starts the reshuffling display again.
    if (to >= 0 && to <= 3) {
        Label44->setCaption(memory::levelCaption(to));
        writeHints(memory::hints(to, false));
        Timer3->setInterval(to == 3 ? 100 : 300);
        // The hints stand where the last game's items stood: "^" would check the answers against them.
        Label22->setVisible(false);
    }
    cellsHome();
    // Reads the level afresh, because the caption may just have changed: going from 2 to 3 starts
    // the display, going from 3 to 2 doesn't.
    if (level() == 3)
        Timer8->setEnabled(true);
    for (Label* l : items)
        l->setVisible(true);
}

void Form8::levelNotice()
{
    // changeLevel gives no sign when it refuses, so a double click on the arrows explains why. The
    // test is the same one, and 48 is the warning icon.
    if (levelLocked(Label9->caption()))
        msgBox(QStringLiteral("Completare l'esercizio o fermarlo prima di cambiare livello di difficoltà."), 48,
               QStringLiteral("Esercizio memoria"));
}

void Form8::explainLevels(bool all)
{
    const content::MindExercise& m = content::mindExercise();
    msgBox(joined(all ? m.allLevels : m.levels), 64, QStringLiteral("Livello di difficoltà"));
}

// --- the draw and the timed displays ---

void Form8::forgetRunsCard()
{
    // Its items, its time and the answers typed back are the game's player's.
    if (levelLocked(Label9->caption()))
        showBoard();
    // So are the questionnaires' answers, chosen or given: the window goes back to its start page.
    if (Check1->value() == 1 || Check2->value() == 1 ||
        answeredOn({Option1, Option2, Option3, Option4, Option5, Option6}, {Label2, Picture3, Label3, Picture4}))
        ShowExerciseStartPage();
}

void Form8::draw()
{
    SharedState& s = state();
    // Stop replaces Via but is disabled until Timer4 fires. Controlla is disabled too, and stays
    // so until recall has opened the answer boxes.
    Image21->setVisible(false);
    Image23->setVisible(true);
    Image23->setEnabled(false);
    Image24->setEnabled(false);
    Timer4->setEnabled(true);
    Image15->setVisible(true);
    Timer11->setEnabled(true);
    // One reading of the clock serves both as start time, from which stop counts the seconds, and
    // as the seed of the draw.
    const Date now = clock().now();
    s.MemoryStartTime = now;
    s.MemoryEndTime = "";
    Timer2->setEnabled(true);
    Label23->setCaption(QStringLiteral("Prova a memorizzare i dati"));
    Label9->setCaption(Memorising);
    // The items are made invisible before their texts change further down, so the old hints aren't
    // seen turning into data. Timer10 then fades the new texts in.
    itemColors(Board);
    Timer10->setEnabled(true);
    for (Label* l : items)
        l->setVisible(true);

    // The serial counts days, so the product is in milliseconds, and the remainder brings it into
    // 32 bits. A serial of 50 gives 4320000000, less 4294967296, hence a seed of 25032704.
    random().seed(std::uint32_t(std::llround(std::fmod(now.serial * 86400000.0, 4294967296.0))));
    const memory::Draw d = memory::draw([] { return random().next(); });
    // The layout has to be in the state before ApplyMemoryLayout reads it. recall and reviewToggle
    // read it again later to learn which cells are in play.
    s.MemoryLayout = double(float(d.layout));
    ApplyMemoryLayout();

    const int lv = level();
    if (lv == 3)
        Timer8->setEnabled(true);
    // Only some cells are played at levels 0 and 1. All are hidden and sent home, undoing the
    // layout just applied, and then those in play are placed and shown. The box gets the same top
    // as its item, ready for the recall.
    if (lv == 0 || lv == 1) {
        for (Label* l : items)
            l->setVisible(false);
        if (lv == 1)
            Label10->setCaption(QString::number(d.layout));
        cellsHome();
        for (const memory::InPlay& p : memory::inPlay(lv, d.layout)) {
            items[size_t(p.cell)]->setTop(p.top);
            boxes[size_t(p.cell)]->setTop(p.top);
            items[size_t(p.cell)]->setVisible(true);
        }
    }
    const content::MindExercise& m = content::mindExercise();
    // The entries count from 1 and the lists from 0, so entry 1 takes the text at index 0.
    for (int c = 0; c < memory::CellCount; ++c)
        items[size_t(c)]->setCaption(m.items[size_t(c)].at(d.entries[size_t(c)] - 1));
}

void Form8::reshuffle(bool repeated)
{
    const int order = memory::pick(random().next(), 4);
    // Stored on both paths, so the state names the order drawn last and the later reads of
    // MemoryLayout follow it.
    state().MemoryLayout = double(order);
    // The repeated form uses its own table of tops and leaves early, so Timer9 goes on firing
    // until Timer12 ends it. The first form turns Timer8 off and so happens once.
    if (repeated) {
        if (const std::optional<memory::Tops> tops = memory::reshuffleTops(order))
            placeCells(*tops);
        Timer12->setEnabled(true);
        return;
    }
    ApplyMemoryLayout();
    if (level() == 3)
        Timer9->setEnabled(true);
    Timer8->setEnabled(false);
}

void Form8::hintBlink()
{
    // Both pictures are hidden before one is shown, so the result depends only on the phase and
    // not on what draw or a reset left visible. Label9 has its border while Image14 is up.
    Image14->setVisible(false);
    Image15->setVisible(false);
    if (hintBlinkPhase_) {
        Image15->setVisible(true);
        Label9->setBorderStyle(0);
    } else {
        Label9->setBorderStyle(1);
        Image14->setVisible(true);
    }
    hintBlinkPhase_ = !hintBlinkPhase_;
}

// --- Stop, glimpse and recall ---

void Form8::stop()
{
    SharedState& s = state();
    ResetMessageFrame();
    Timer8->setEnabled(false);
    Timer9->setEnabled(false);
    Timer12->setEnabled(true);
    Frame4->setCaption(QStringLiteral("Dati memorizzati"));
    for (TextBox* b : boxes) {
        b->setText(QString());
        b->setAlignment(0);
    }
    Timer11->setEnabled(false);
    Image14->setVisible(true);
    Image16->setVisible(true);
    Label9->setBorderStyle(0);
    // Up to here the steps merely tidy the board and do no harm on a ready one. From here on a
    // start time is needed, and before Via is pressed there is none for this game.
    if (Label9->caption() == Ready)
        return; // no game under way
    Timer2->setEnabled(false);
    // The items stay in place in a tint close to the background, which leaves a faint trace of
    // them; at level 3 they take the background colour itself and leave none.
    itemColors(level() == 3 ? Board : Faint);
    const Date now = clock().now();
    s.MemoryEndTime = now;
    const int score = memory::elapsedSeconds(s.MemoryStartTime.toDate(), now);
    // The score is the time taken, so lower is better. It is set before storeCardFields so that
    // the card is stored with this game's value.
    s.MemoryScore = score;
    app::storeCardFields(app::card::Memory);
    Label23->setCaption(QStringLiteral("Rilassati e cerca di ricordare"));
    Label9->setCaption(Stopped);

    const content::MindExercise::StopAdvice& a = content::mindExercise().stopAdvice;
    const QString lb = lineBreak();
    QString text = a.opening + lb;
    // The long advice comes at the first stop and the repeat text afterwards, until
    // ShowExerciseStartPage clears the flag. A game stopped after 8 seconds also gets the
    // short-time paragraph, one of 10 seconds doesn't.
    if (!s.AdviceShown.toBool()) {
        s.AdviceShown = true;
        text += lb + joined(a.first);
    } else {
        text += lb + joined(a.repeat);
    }
    if (score < 10)
        text += lb + lb + joined(a.shortTime);
    Label20->setCaption(text);

    Label19->setCaption(QStringLiteral("Esercizio"));
    Frame12->setVisible(true);
    Image23->setVisible(false);
    Image24->setVisible(true);
    Command18->setVisible(true);
    // Comes last because the links are placed against the text: Label20 must have its final
    // caption and Command18 must be visible.
    placeReadings();
}

void Form8::recall()
{
    const int lv = level();
    const int layout = int(state().MemoryLayout.toLong());
    // All boxes are shown first and those out of play hidden again, so the outcome doesn't depend
    // on what an earlier review left visible. They are enabled as well, because reviewToggle
    // disables them.
    for (TextBox* b : boxes)
        b->setVisible(true);
    if (lv == 0 || lv == 1)
        for (int c = 0; c < memory::CellCount; ++c)
            if (!memory::isInPlay(lv, layout, c))
                boxes[size_t(c)]->setVisible(false);
    for (TextBox* b : boxes)
        b->setEnabled(true);
    // The topmost "Termini:" box in play takes the focus.
    const int top = lv == 0 ? 1080 : lv == 1 ? 580 : 480;
    // The first three cells are the "Termini:" ones, and the one whose top equals the level's
    // first row gets the focus. The three numbers must follow the tops in the memory tables; if
    // none matches, the focus simply stays where it was.
    for (int c = 0; c < 3; ++c) {
        TextBox* b = boxes[size_t(c)];
        if (b->top() == top && (lv > 1 || b->visible()))
            focusOn(b);
    }
    Label23->setCaption(QStringLiteral("Immetti i dati memorizzati"));
    Image24->setEnabled(true);
    screen().setMousePointer(0);
    Timer3->setEnabled(false);
}

// --- the check and the review ---

void Form8::checkAnswers()
{
    SharedState& s = state();
    Label22->setVisible(true);
    // Hiding the boxes keeps their text. Only right answers reappear, centred, while behind a
    // wrong or empty one the item shows through with the correct datum.
    for (TextBox* b : boxes)
        b->setVisible(false);
    std::array<QString, memory::CellCount> answers, references;
    for (int c = 0; c < memory::CellCount; ++c) {
        answers[size_t(c)] = boxes[size_t(c)]->text();
        references[size_t(c)] = items[size_t(c)]->caption();
    }
    const memory::Check result = memory::check(answers, references);
    for (int c = 0; c < memory::CellCount; ++c)
        if (result.right[size_t(c)]) {
            boxes[size_t(c)]->setVisible(true);
            boxes[size_t(c)]->setAlignment(2);
        }
    Image24->setVisible(false);
    Image23->setVisible(false);
    groupColors();
    Image20->setVisible(true);
    Image22->setVisible(true);
    // After a time-out the verdict is skipped, and the 60 that timeOut has stored remains the
    // score.
    if (Label23->caption() != OutOfTime) {
        const memory::Result r = memory::result(level(), result.counter, int(s.MemoryScore.toLong()));
        Label23->setForeColor(r.color);
        Label23->setCaption(r.line);
        // The zero must be set before Label14 and the card take the score, or they would keep the
        // time of an invalid game.
        if (r.invalid)
            s.MemoryScore = 0;
        // The flag is raised only after the advice has been given, so later checks in this window
        // don't repeat it.
        if (memory::numbersAdviceDue(result) && !numberAdviceShown_) {
            msgBox(QStringLiteral("Se hai difficoltà a ricordare i numeri, prova a convertirli in parole; rivedi e "
                                  "prova ad imparare l'immagine all'inizio del paragrafo (Nuovo nel menu File o "
                                  "Ctrl+N)."),
                   64, QStringLiteral("Numeri"));
            numberAdviceShown_ = true;
        }
        Label14->setCaption(s.MemoryScore.toText());
        app::storeCardFields(app::card::Memory);
    }
    // A counter of 1 means no error and 11 means all wrong; anything between, such as 4, gets
    // WithErrors. The last case is set here for 1 as well and then replaced by NoError.
    Label9->setCaption(result.counter == 11 ? AllWrong : WithErrors);
    if (result.counter == 1) {
        Label9->setCaption(NoError);
    } else {
        Image20->setVisible(true);
        Image22->setVisible(true);
    }
}

void Form8::reviewToggle()
{
    const bool anyShown = std::any_of(boxes.begin(), boxes.end(), [](TextBox* b) { return b->visible(); });
    // At the levels with all cells in play, "^" goes round three views: from the check's result to
    // the items alone, then to the answers as typed, then back to the result through a new check.
    // If the check left no box visible, the first step is skipped and the answers come at once.
    if (Label9->caption() == ReviewAnswers && boxes[0]->visible() && boxes[4]->visible() && boxes[9]->visible()) {
        checkAnswers();
    } else if (anyShown) {
        Label9->setCaption(ReviewItems);
        for (TextBox* b : boxes)
            b->setVisible(false);
    } else {
        Label9->setCaption(ReviewAnswers);
        const int lv = level();
        const int layout = int(state().MemoryLayout.toLong());
        for (int c = 0; c < memory::CellCount; ++c)
            if (memory::isInPlay(lv, layout, c))
                boxes[size_t(c)]->setVisible(true);
        // The answers can be looked at but not edited, since the next step checks the same boxes
        // again and would count any correction.
        for (TextBox* b : boxes)
            b->setEnabled(false);
    }
    Timer5->setEnabled(false);
}

// --- the time-out ---

void Form8::timeOut()
{
    SharedState& s = state();
    Timer11->setEnabled(false);
    Image15->setVisible(true);
    itemColors(Olive);
    Label23->setForeColor(NumbersRed);
    Label23->setCaption(OutOfTime);
    // A fixed 60, the full minute, although Timer2 fires at 59.5 seconds; no elapsed time is
    // computed.
    s.MemoryScore = 60;
    app::storeCardFields(app::card::Memory);
    Timer2->setEnabled(false);
    s.MemoryEndTime = clock().now();
    Image23->setVisible(false);
    Image20->setVisible(true);
    Image22->setVisible(true);
    Label9->setCaption(TimedOut);
    // The message waits for the player, so it comes after everything else: the timers are already
    // off, and the score, buttons and captions are settled while it stands open.
    msgBox(joined(content::mindExercise().timeOut), 48, QStringLiteral("Esercizio"));
}

// --- the start page ---

void Form8::ShowExerciseStartPage()
{
    SharedState& s = state();
    if (s.AnimationsOff == "")
        prismTimer->setEnabled(true);
    Prism[5]->setVisible(true);
    // The maxims come back only while mnuMax is checked; otherwise they are left as they are.
    if (mnuMax->checked())
        for (Control* c : std::initializer_list<Control*>{Label4, Label5, Label11, Label1})
            c->setVisible(true);
    Frame4->setCaption(QStringLiteral("Dati da memorizzare"));
    for (TextBox* b : boxes)
        b->setVisible(false);
    Image1->setVisible(true);
    // An empty line equals none of the state captions, so the level isn't locked after leaving a
    // game halfway.
    Label9->setCaption(QString());
    Timer11->setEnabled(false);
    Image14->setVisible(false);
    Image15->setVisible(false);
    // Raised while code rather than the user clears the answers, and lowered once both check boxes
    // are done. Any further setValue on these controls belongs between the two lines.
    guarding_ = true;
    for (OptionButton* o : {Option1, Option2, Option3, Option4, Option5, Option6})
        o->setValue(false);
    for (Control* c : std::initializer_list<Control*>{Option1, Option2, Option3, Picture3, Check1, Check2, Label2})
        c->setEnabled(true);
    Frame12->setVisible(false);
    Check1->setValue(0);
    Check2->setValue(0);
    guarding_ = false;
    for (Control* c : std::initializer_list<Control*>{Frame4, Picture3, Label2, Picture4, Label3})
        c->setVisible(false);
    Picture2->setVisible(true);
    Image2->setVisible(true);
    Label23->setVisible(false);
    Label23->setForeColor(StatusBlue);
    Label23->setBackColor(StatusBack);
    Label23->setCaption(QStringLiteral("Esercizio della memoria"));
    // Leaving a running game for the start page must also end its minute, or the time-out message
    // would appear there.
    Timer2->setEnabled(false);
    Image21->setVisible(true);
    Image10->setVisible(true);
    for (Control* c : std::initializer_list<Control*>{Image23, Image24, Image20, Image22, Command11, Command12,
                                                      Command13, Command14, Picture1})
        c->setVisible(false);
    // The next stop gives the full first advice again.
    s.AdviceShown = false;
}

// --- the exercise information page ---

void Form8::informationPage()
{
    ResetMessageFrame();
    Label20->setCaption(joined(content::mindExercise().information));
    Label19->setCaption(QStringLiteral("Informazioni sull'esercizio"));
    // Puts the two links back at the places buildMessageFrame gave them, keeping their size,
    // before placeReadings runs on them. The pairs of numbers have to agree with that list.
    Command16->move(6940, 4240, Command16->width(), Command16->height());
    Command4->move(6760, 1580, Command4->width(), Command4->height());
    Command16->setVisible(true);
    Command4->setVisible(true);
    Frame12->setVisible(true);
    Image19->setTooltip(QStringLiteral("Vedi anche n°178 -> Mente sempre pronta a tutte le età"));
    Image19->setVisible(true);
    Image19->setLeft(5200);
    // Needs the new text in Label20 and the two links visible, so it follows both; the focus then
    // goes to OK, where a key press can close the page.
    placeReadings();
    focusOn(Command10);
}

} // namespace vt::sections
