// The two memory questionnaires with their guards and pages, the readings
// with their key-word marks, the message frame's reset and its OK step.
#include "sections/form8.h"
#include "form8_parts.h"
#include "sections/mind_exercise_content.h"
#include <QFontMetricsF>
#include <cmath>

namespace vt::sections {

using app::state;
using namespace form8;

namespace {

// These titles are also state: messageOk compares the caption of Label19 with them to decide what
// an OK does. A page shown under another title takes another path there.
const QString Exercise = QStringLiteral("Esercizio");
const QString Continued = QStringLiteral("Esercizio (continua)");
const QString MemoryExercise = QStringLiteral("Memoria esercizio");

} // namespace

// Clears what one page may have left for the next: key-word marks, questionnaire pictures, buttons
// and link. Frame12 and its two labels are left alone, so each caller sets the text and shows the
// frame itself.
void Form8::ResetMessageFrame()
{
    for (Control* c : std::initializer_list<Control*>{
             Line16, Line17, Line18, Line19, Picture2, Picture3, Picture4, Command2, Command3, Command4, Command5,
             Command6, Command14, Command15, Command16, Command17, Command18, Command19, Command20, Command11,
             Command12, Command13, Picture1, Image19})
        c->setVisible(false);
    Image19->setLeft(4160);
}

// --- the guards of the first questionnaire ---

void Form8::guardBox(CheckBox* box)
{
    // Option2 is the "No" answer, which excludes both boxes. The flag makes clicks raised by the
    // corrections below return here at once, without a second message.
    if (guarding_ || !Option2->value())
        return;
    msgBox(QStringLiteral("In questo caso, devi selezionare le opzioni Si o Poco."), 64, QStringLiteral("Memoria"));
    guarding_ = true;
    Option2->setValue(false);
    // Unticked from its own click: without a second click, as the guard would ignore it anyway.
    std::function<void()> own = std::move(box->onClick);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly; setValue
    // then finds no handler to call. The handler has to be put back afterwards or the box would
    // lose its guard.
    box->onClick = nullptr;
    box->setValue(0);
    box->onClick = std::move(own);
    guarding_ = false;
}

// The mirror case of guardBox: "No" is clicked while a box is ticked. Here the boxes give way and
// "No" stays chosen, whereas guardBox drops both "No" and the box.
void Form8::guardNo()
{
    if (guarding_ || (Check1->value() != 1 && Check2->value() != 1))
        return;
    msgBox(QStringLiteral("In questo caso, devi selezionare le opzioni Si o Poco."), 64, QStringLiteral("Memoria"));
    guarding_ = true;
    Check1->setValue(0);
    Check2->setValue(0);
    guarding_ = false;
}

// --- the readings ---

void Form8::marks(const QStringList& reading, std::array<QString, 3> words, std::array<std::pair<int, int>, 3> xs)
{
    // Each mark underlines its key word on one of the reading's first three
    // lines, wherever the text label's font puts it; the design's places
    // stand where a word cannot be found.
    const QString drawn = Label20->drawnText();
    // Searched from the end because the reading has just been appended, and its first line might
    // also occur in the page text above it.
    const int start = drawn.lastIndexOf(QString(reading.value(0)));
    auto under = [&](Line* line, int row, const QString& word, std::pair<int, int> fallback) {
        // The fallback is written first, so each early return below leaves a usable line. Only the
        // x values change here; the line keeps its heights.
        line->setPoints(fallback.first, line->y1(), fallback.second, line->y2());
        if (start < 0 || row >= reading.size())
            return;
        // Offset of the row's first character in the drawn text, counting one character for each
        // line break. With start 100 and rows of 10 and 12 characters, row 2 begins at 100 + 11 +
        // 13 = 124.
        int at = start;
        for (int r = 0; r < row; ++r)
            at += int(reading[r].size()) + 1;
        const QString text = reading[row];
        const int col = text.indexOf(word);
        const std::optional<QRectF> box = Label20->lineOf(at);
        const std::optional<QFont> font = Label20->oneLineFont(text);
        // No word in the row, no drawn line at that offset or no single font for the row: the
        // fallback stands.
        if (col < 0 || !box || !font)
            return;
        const QFontMetricsF fm(*font);
        // The width of the text before the word gives the left end, and the word's own width gives
        // the right end. Both are relative to the label, so its position is added after the
        // conversion to twips.
        const double x1 = box->left() + fm.horizontalAdvance(text.left(col));
        const double x2 = x1 + fm.horizontalAdvance(word);
        const int y = Label20->top() + twips(int(std::lround(box->bottom())));
        line->setPoints(Label20->left() + twips(int(std::lround(x1))), y, Label20->left() + twips(int(std::lround(x2))), y);
    };
    Line* lines[] = {Line16, Line17, Line18};
    for (int i = 0; i < 3; ++i)
        under(lines[i], i, words[size_t(i)], xs[size_t(i)]);
    // The sample key always belongs to the second line, so that row can carry two marks.
    under(Line19, 1, QStringLiteral("[es. chiave]"), {6080, 6720});
    for (Line* l : {Line16, Line17, Line18, Line19})
        l->setVisible(true);
}

// Handles just the buttons a page has made visible, so callers run it after the text and the
// buttons are settled. Command11 to Command13 belong to the picture question and are left out.
void Form8::placeReadings()
{
    for (CommandButton* b : {Command2, Command3, Command4, Command5, Command6, Command14, Command15, Command16,
                             Command17, Command18, Command19, Command20})
        if (b->visible())
            showReading(b);
}

void Form8::Eracl()
{
    // After one line break and one empty line.
    Label20->setCaption(Label20->caption() + lineBreak() + lineBreak());
    const QStringList& lines = content::mindExercise().readings.heraclitus;
    append(lines);
    // The marks are measured on the drawn text, so the reading has to be in the caption first.
    // Text that callers add later goes after it and the marks are not measured again.
    marks(lines, {QStringLiteral("tempo"), QStringLiteral("dadi"), QStringLiteral("fanciullo")},
          {{{720, 1380}, {1740, 2220}, {1840, 2760}}});
}

void Form8::AddEveningPoem()
{
    // After one line break: its callers end their text with an empty line.
    Label20->setCaption(Label20->caption() + lineBreak());
    const QStringList& lines = content::mindExercise().readings.eveningPoem;
    append(lines);
    marks(lines, {QStringLiteral("notte"), QStringLiteral("tetti"), QStringLiteral("luna")},
          {{{3100, 2600}, {2080, 2480}, {1340, 1760}}});
}

void Form8::AddInfinitoPoem()
{
    const content::MindExercise::Readings& r = content::mindExercise().readings;
    // The remark goes in front of the poem, but only the poem's lines are passed to marks, so row
    // 0 is the first verse. No line break is added before the remark: the page text has to end
    // with its own.
    Label20->setCaption(Label20->caption() + r.infinitoRemark + lineBreak() + lineBreak() + joined(r.infinito));
    marks(r.infinito, {QStringLiteral("colle"), QStringLiteral("siepe"), QStringLiteral("guardo")},
          {{{3720, 4200}, {1440, 2040}, {2800, 3520}}});
}

// Shows Command15 but does not set its height; the callers do, as the passage ends up at different
// places on their pages.
void Form8::AddPlatoPassage()
{
    Label20->setCaption(Label20->caption() + lineBreak() + lineBreak() + content::mindExercise().readings.plato);
    Command15->setVisible(true);
}

// --- the first questionnaire ---

void Form8::confirmByHeart()
{
    // Turns the answers into a page key, then adds the readings that belong to that key. Nothing
    // on screen changes until the answers are complete.
    const bool si = Option1->value(), poco = Option3->value(), no = Option2->value();
    const bool a = Check1->value() == 1, b = Check2->value() == 1;
    const bool none = !si && !poco && !no;
    QString refusal;
    // Ticked boxes without an answer are tested first, because "No" cannot be combined with them
    // and so is not offered in that message.
    if ((a || b) && none)
        refusal = QStringLiteral("Fai una scelta (Si, oppure Poco).");
    else if (none)
        refusal = QStringLiteral("Fai una scelta (Si, No o Poco).");
    else if ((si || poco) && !a && !b)
        refusal = QStringLiteral("Seleziona anche una casella, a o b.");
    if (!refusal.isEmpty()) {
        msgBox(refusal, 64, QStringLiteral("Memoria"));
        return;
    }
    ResetMessageFrame();
    const content::MindExercise& m = content::mindExercise();
    const QString lb = lineBreak();
    // Si with only box a gives "S,a"; Poco with both gives "P,a,b"; No gives "N" whatever the
    // boxes hold. Seven keys are possible and byHeartPages needs a page for each.
    QString key = no ? QStringLiteral("N") : si ? QStringLiteral("S") : QStringLiteral("P");
    if (!no)
        key += a && b ? QStringLiteral(",a,b") : a ? QStringLiteral(",a") : QStringLiteral(",b");
    Label20->setCaption(joined(m.byHeartPages.at(key)));
    const QStringList& pirandello = m.readings.pirandello;
    const QStringList& dante = m.readings.dante;
    if (key == "S,a" || key == "S,a,b") {
        AddInfinitoPoem();
        // Command20 has one place on the Si pages and another on the Poco pages; only its position
        // changes, the size is kept.
        Command20->move(7500, 3990, Command20->width(), Command20->height());
        Command20->setVisible(true);
    } else if (key == "S,b") {
        Eracl();
        AddPlatoPassage();
        Command15->setTop(4960);
    } else if (key == "P,b") {
        Eracl();
        Label20->setCaption(Label20->caption() + lb + lb + lb + lb + joined(pirandello));
        Command5->setVisible(true);
    } else if (key == "P,a,b" || key == "P,a") {
        AddEveningPoem();
        if (key == "P,a,b") {
            Label20->setCaption(Label20->caption() + lb + lb + lb + joined(pirandello));
            Command5->setVisible(true);
        } else {
            Label20->setCaption(Label20->caption() + lb + lb + joined(dante));
            Command17->setVisible(true);
        }
        Command20->move(4160, 3280, Command20->width(), Command20->height());
        Command20->setVisible(true);
    } else {
        // Only "N" is left here, as the branches above take the six keys with a box.
        Eracl();
        Label20->setCaption(Label20->caption() + lb + lb + lb + joined(dante));
        Command17->setVisible(true);
    }
    Label19->setCaption(Exercise);
    // Makes Label3 visible, which later tells messageOk to bring up Picture4, the next step.
    ShowMemoryAdvice();
    Image19->setTooltip(QStringLiteral("Vedi anche n°1134 -> Memoria collegata al sonno"));
    Image19->setVisible(true);
    for (Control* c : std::initializer_list<Control*>{Frame12, Label19, Label20})
        c->setVisible(true);
    placeReadings();
}

void Form8::ShowMemoryAdvice()
{
    Frame12->setVisible(true);
    // The answers are disabled but not cleared: messageOk still reads Option1, Check1 and Check2
    // to choose the continuation.
    for (Control* c : std::initializer_list<Control*>{Option1, Option2, Option3, Picture3, Check1, Check2, Label2})
        c->setEnabled(false);
    Label3->setCaption(joined(content::mindExercise().memoryAdvice));
    Label3->setVisible(true);
    Picture2->setVisible(false);
}

// --- the second questionnaire ---

void Form8::confirmRecall()
{
    // One answer is enough here, and with none chosen the questionnaire stays open behind the
    // message.
    if (!Option4->value() && !Option5->value() && !Option6->value()) {
        msgBox(QStringLiteral("Fai una scelta ( a, b, c )."), 64, QStringLiteral("Errore"));
        return;
    }
    ResetMessageFrame();
    const content::MindExercise& m = content::mindExercise();
    const QString answer = Option4->value() ? QStringLiteral("a") : Option5->value() ? QStringLiteral("b")
                                                                                   : QStringLiteral("c");
    // The closing lines are the same for all three answers and are joined to the chosen page
    // before it is set.
    Label20->setCaption(joined(m.recallPages.at(answer) + m.recallClosing));
    state().SkipHints = false;
    // This title makes the next OK call ResetMemoryTable.
    Label19->setCaption(MemoryExercise);
    Image19->setTooltip(QStringLiteral("Vedi anche n°1114 -> Quoziente di intelligenza testato"));
    Image19->setVisible(true);
    Command14->setVisible(true);
    Frame12->setVisible(true);
    placeReadings();
    focusOn(Command10);
}

// --- the message frame's OK ---

void Form8::continuation(bool second)
{
    // Puts a second page into the frame that is already open. ResetMessageFrame is not called, so
    // each branch hides by hand what the first page showed and this one does not need.
    const content::MindExercise& m = content::mindExercise();
    const QString lb = lineBreak();
    if (!second) {
        Label20->setCaption(joined(m.continuation1));
        // This page has no marked reading, so the marks go too. The other branch keeps them
        // because Eracl places and shows them anew.
        for (Control* c : std::initializer_list<Control*>{Line16, Line17, Line18, Line19, Command20})
            c->setVisible(false);
        Command19->setVisible(true);
        Command15->setTop(3510);
        AddPlatoPassage();
        Label20->setCaption(Label20->caption() + lb + lb + joined(m.readings.petrarca) + lb +
                            QStringLiteral("(Francesco Petrarca)."));
    } else {
        Label20->setCaption(joined(m.continuation2));
        Command15->setTop(4960);
        Command20->setVisible(false);
        Eracl();
        AddPlatoPassage();
    }
    // The new title stops the next OK from opening a continuation again.
    Label19->setCaption(Continued);
    placeReadings();
}

void Form8::messageOk()
{
    // Copied before anything else, because the continuations change the caption.
    const QString title = Label19->caption();
    if (title == MemoryExercise)
        ResetMemoryTable();
    // Si with only box a leads from the exercise page to the first continuation, Si with both
    // boxes to the second. The next OK finds the title "continua" and goes on to close the frame.
    if (title != Continued && !Frame4->visible() && Option1->value() && Check1->value() == 1) {
        if (Check2->value() != 1 && title == Exercise) {
            continuation(false);
            return;
        }
        if (Check2->value() == 1) {
            continuation(true);
            return;
        }
    }
    // None of the three views is there to return to, so the window goes back to its start page.
    if (!Frame4->visible() && !Label2->visible() && !Label3->visible()) {
        mnuNew->click();
        return;
    }
    // ResetMessageFrame hid these pictures when the message opened; the visible label tells which
    // one to bring back.
    if (Label2->visible())
        Picture3->setVisible(true);
    if (Label3->visible())
        Picture4->setVisible(true);
    Frame12->setVisible(false);
    // Timer3 starts only when the frame closes over a Frame4 with this caption while Image24 is
    // disabled. The closing of a continuation page does not start it.
    if (title != Continued && Frame4->caption() == QLatin1String("Dati memorizzati") && !Image24->enabled()) {
        Label23->setCaption(QStringLiteral("Esercita la memoria visiva"));
        screen().setMousePointer(11);
        Timer3->setEnabled(true);
    }
}

} // namespace vt::sections
