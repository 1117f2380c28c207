// The stress table: its twenty items in five groups, the item notes, its OK
// with the evaluation and the card write, the refill from the last
// evaluation, the way back to the opening picture and the printed table.
#include "sections/form7.h"
#include "form7_parts.h"
#include "app/user_card.h"
#include "sections/mind_content.h"

namespace vt::sections {

using app::state;
using namespace form7;
using mind::Evaluation;

namespace {

// The ticks the table keeps are the choices of the run's card's user: the next user's table starts empty.
const bool ticksGoWithTheCard = app::forgetsWithRunsCard([] { state().StressLabelSaved = Variant(); });

} // namespace

// ResetMindPage does not untick the table's items, so that is done here first and in any case. The
// reset follows only if answeredOn finds one of the options or controls listed in use, which
// leaves an untouched window alone. The saved code of the last evaluation is cleared separately,
// by the callback registered above.
void Form7::forgetRunsCard()
{
    // On screen or not, the table's items hold the last user's choices.
    untickTable();
    // An answer chosen, the advice it brought, the table or its result on screen are the last user's:
    // the window goes back to its opening picture.
    if (answeredOn({Option2, Option3, Option4, Option5, Option6, Option26},
                   {Label2, Picture3, Label3, Picture4, Frame3, Label6, Label9}))
        ResetMindPage();
}

// Items is filled in the order of mind::items(), and the two must keep the same index:
// tickedLetters, ShowStressTable and printTable pair an option with its letter or group by
// position alone.
void Form7::buildTable()
{
    Frame3 = make<Frame>(QStringLiteral("Frame3"), 1560, 1320, 8415, 6495);
    Frame3->setCaption(QStringLiteral("Calcolo stress"));
    Frame3->setFont(bold(9.75));
    Frame3->setBackColor(TableBack);
    Frame3->setVisible(false);

    auto group = [this](const char* name, int l, int t, int w, int h) {
        Frame* f = make<Frame>(QString::fromLatin1(name), l, t, w, h, Frame3);
        f->setBackColor(TableBack);
        return f;
    };
    // Left column: Frame6, Frame5, Frame8; right column: Frame7, Frame4 and the information.
    Frame6 = group("Frame6", 240, 360, 3900, 1920);
    Frame5 = group("Frame5", 240, 2400, 3900, 1260);
    Frame8 = group("Frame8", 240, 3780, 3900, 1620);
    Frame7 = group("Frame7", 4320, 360, 3855, 1980);
    Frame4 = group("Frame4", 4320, 2460, 3855, 1620);
    // Groups name their frame as text. The lookup below uses at(), which throws for a name missing
    // from this map, so a new group needs its frame entered here.
    std::map<QString, Frame*> frames = {{"Frame6", Frame6}, {"Frame5", Frame5}, {"Frame8", Frame8},
                                        {"Frame7", Frame7}, {"Frame4", Frame4}};
    std::map<int, int> tops; // the next item's top in each group
    for (size_t i = 0; i < mind::items().size(); ++i) {
        const mind::Item& it = mind::items()[i];
        Frame* in = frames.at(QString::fromLatin1(mind::groups()[size_t(it.group)].frame));
        // try_emplace puts in 180 only for a group's first item and otherwise finds the running
        // value. Being a reference, it lets the additions below update the map: a group's items
        // land at 180, 540, 900 and so on.
        int& top = tops.try_emplace(it.group, 180).first->second;
        OptionButton* o = make<OptionButton>(QString::fromLatin1(it.control), 180, top, 3555, 300, in);
        o->setCaption(QString::fromUtf8(it.caption));
        o->setFont(bold(9.75));
        o->setBackColor(TableBack);
        Items[i] = o;
        top += 360;
        if (it.letter == 'C') {
            // The second line of the item's caption.
            Label12 = make<Label>(QStringLiteral("Label12"), 450, top - 60, 2895, 255, in);
            Label12->setCaption(QStringLiteral("o di linea"));
            Label12->setFont(bold(9.75));
            Label12->setBackStyle(0);
            // Room for the second line. With the item at 180, top is already 540, the label goes
            // to 480, and the next item of the group moves to 780 instead of 540.
            top += 240;
        }
    }
    // The named members in the order of mind::items(). The loop below reads one entry for each
    // element of Items, so an item added, removed or moved there needs the same change here, or
    // the names point to the wrong options.
    OptionButton** named[] = {&Option13, &Option14, &Option22, &Option15, &Option10, &Option1, &Option11,
                              &Option18, &Option23, &Option12, &Option24, &Option21, &Option16, &Option17,
                              &Option19, &Option25, &Option9,  &Option7,  &Option8,  &Option20};
    for (size_t i = 0; i < Items.size(); ++i)
        *named[i] = Items[i];

    Frame1 = make<Frame>(QStringLiteral("Frame1"), 4320, 4320, 1695, 900, Frame3);
    Frame1->setCaption(QStringLiteral("Info"));
    Frame1->setFont(bold(8.25));
    Frame1->setBackColor(TableBack);
    Command1 = make<CommandButton>(QStringLiteral("Command1"), 480, 330, 735, 435, Frame1);
    Command1->setCaption(QStringLiteral("?"));
    Command1->setFont(bold(9.75));
    Command1->setTooltip(QStringLiteral("Informazioni sulla tabella"));
    Command3 = make<CommandButton>(QStringLiteral("Command3"), 6240, 5400, 1695, 615, Frame3);
    Command3->setCaption(QStringLiteral("OK"));
    Command3->setFont(bold(12));

    Command1->onClick = [this] { tableInformation(); };
    Command3->onClick = [this] { evaluateTable(); };
    // Only these three items carry a note. The name is captured by value because the loop variable
    // is gone by the time of the click.
    for (OptionButton* o : {Option1, Option10, Option17}) {
        const QString item = o->name();
        o->onClick = [this, item] { itemNote(item); };
    }
}

// The letters come out in table order, whatever the order of ticking; with nothing ticked the
// string is empty. This string is what evaluateTable hands to the evaluation.
QString Form7::tickedLetters() const
{
    QString letters;
    for (size_t i = 0; i < Items.size(); ++i)
        if (Items[i]->value())
            letters += QLatin1Char(mind::items()[i].letter);
    return letters;
}

void Form7::untickTable()
{
    for (OptionButton* o : Items)
        o->setValue(false);
}

// One flag serves all the notes: once one has been shown, the others stay silent too, until
// ResetMindPage clears it. ShowStressTable sets the same flag to refill the table without
// messages.
void Form7::itemNote(const QString& item)
{
    app::SharedState& s = state();
    if (s.AdviceShown == true)
        return;
    for (const content::Mind::Note& n : content::mind().notes)
        if (n.item == item)
            msgBox(n.paragraphs.join(lineBreak() + lineBreak()), 64, n.title);
    s.AdviceShown = true;
}

// There are three ways out. Forgotten data gives a message and leaves the table open as it was; a
// rejected table gives a message and is emptied; otherwise the score is stored and the result
// takes the table's place. The score is written only on this last way.
void Form7::evaluateTable()
{
    app::SharedState& s = state();
    Label2->setVisible(false);
    Picture2->setVisible(false);
    const Evaluation e = mind::evaluate(tickedLetters(), s.SkipHints == true);
    const QString lb = lineBreak();
    if (e.outcome == Evaluation::Forgotten) {
        msgBox(QStringLiteral("Hai dimenticato di immettere i dati.") + lb +
                   QStringLiteral("Oppure non hai neppure un piccolo problema personale o di vita quotidiana? (In "
                                  "questo caso premi la freccia in alto a destra per passare al successivo paragrafo "
                                  "dell'applicazione)."),
               48, QStringLiteral("Errore"));
        return;
    }
    Label1->setBackColor(ResultGreen);
    Label1->setCaption(QStringLiteral("Stress orientativo: %1  (medio %2)").arg(e.score).arg(mind::Medium));
    Label7->setCaption(QStringLiteral("Stress"));
    if (e.outcome == Evaluation::Rejected) {
        // The card keeps the score it had: a table the program refuses is no measure.
        Label1->setCaption(QStringLiteral("Stress fuori norma"));
        msgBox(QStringLiteral("Immetti i dati correttamente (il livello di stress segnalato è fuori norma).") + lb + lb +
                   QStringLiteral("Dal momento che l'applicazione è concepita solo per poter sfruttare al meglio le "
                                  "potenzialità naturali di recupero e guarigione dell'organismo con dei semplici "
                                  "consigli di utilità; sarà opportuno rivolgersi ad uno specialista, per avere un "
                                  "parere qualificato in materia."),
               48, QStringLiteral("Stress anomalo"));
        // Runs after the message is closed, so the "fuori norma" caption stands only while it is
        // open. A user name that is empty or "?" counts as none and gives the plain title; a name
        // Anna would give "Tabella stress di Anna".
        const QString name = s.UserName.toText();
        Label1->setCaption(name == QLatin1String("?") || name.isEmpty() ? QStringLiteral("Tabella stress")
                                                                        : QStringLiteral("Tabella stress di ") + name);
        untickTable();
        return;
    }
    // The score goes into the shared state first, because the store call is told only which field
    // to write and is not handed the value.
    s.StressScore = e.score;
    app::storeCardFields(app::card::Stress);
    const content::Mind& texts = content::mind();
    // Advice and formula numbers count from 1 and the lists from 0, so advice 1 reads entry 0. A
    // number of 0 would turn into a huge index through size_t.
    Label6->setCaption(joined(texts.advice[size_t(e.advice - 1)]));
    if (e.positiveCard)
        Image14->setVisible(true);
    Label8->setCaption(joined(texts.formulas[size_t(e.formula - 1)]));
    Label8->setVisible(true);
    Frame3->setVisible(false);
    Image17->setVisible(true);
    Label6->setVisible(true);
    Label9->setVisible(true);
    Image5->setTooltip(QStringLiteral("Vai alla tabella di immissione dati"));
    Label14->setCaption(QString::number(e.score));
    Label21->setCaption(e.code);
    // This saved code is what ShowStressTable later turns back into ticks.
    s.StressLabelSaved = e.code;
}

// Opens the table from any state of the window, or renews it if it is already open. A table coming
// into view gets the ticks of the last saved code; one already on screen ends up empty, since the
// unticking comes after the refill.
void Form7::ShowStressTable()
{
    app::SharedState& s = state();
    for (Control* c : std::initializer_list<Control*>{Picture2, Picture3, Image14, Image15, Picture4, Frame12, Image2,
                                                      Image10, Image17, Command5, Label2, Label3})
        c->setVisible(false);
    Option2->setValue(false);
    Option5->setValue(false);
    Image1->setVisible(true);
    Label1->setVisible(true);
    Label1->setBackColor(TableYellow);
    Label8->setVisible(false);
    Label9->setVisible(false);
    Label21->setCaption(s.StressLabelSaved.toText());
    // Ticking an item with a note shows the note: the refill arms the guard first.
    for (const QChar c : mind::refill(Label21->caption())) {
        const char letter = char(c.unicode());
        if (letter == 'E' || letter == 'F' || letter == 'P')
            s.AdviceShown = true;
        const mind::Item* item = mind::itemOf(letter);
        // The item's place in mind::items() is found by pointer difference and used as index into
        // Items. This holds only while itemOf returns an element of that same array, so each
        // letter from refill must have an item.
        Items[size_t(item - mind::items().data())]->setValue(true);
    }
    // Has to be asked before the frame is shown below, or it would be true on every call and wipe
    // the refill.
    if (Frame3->visible())
        untickTable(); // already on screen: the table is renewed empty
    Frame3->setVisible(true);
    Image5->setTooltip(QStringLiteral("Rinnova la tabella di immissione dati"));
    Label1->setCaption(QStringLiteral("Tabella stress"));
}

// Brings back the opening picture, and enables again what ShowRelaxationExercise disabled. The
// table's ticks and the saved code are left alone, so the table can still be refilled afterwards;
// the item notes may appear once more.
void Form7::ResetMindPage()
{
    app::SharedState& s = state();
    s.AdviceShown = false;
    for (Control* c : std::initializer_list<Control*>{Option2, Option3, Option4, Picture3, Picture4, Label2})
        c->setEnabled(true);
    Picture3->setVisible(false);
    Picture4->setVisible(false);
    if (s.AnimationsOff == "")
        prismTimer->setEnabled(true);
    Prism[5]->setVisible(true);
    // These four labels come back only while mnuMax is checked; otherwise their state is not
    // touched.
    if (mnuMax->checked())
        for (Control* c : std::initializer_list<Control*>{Label4, Label5, Label10, Label11})
            c->setVisible(true);
    Frame12->setVisible(false);
    Label7->setCaption(QStringLiteral("Mente"));
    Image15->setVisible(true);
    Label8->setVisible(false);
    Image14->setVisible(false);
    Image1->setVisible(true);
    for (OptionButton* o : {Option2, Option3, Option4, Option5, Option6, Option26})
        o->setValue(false);
    // Hides what the other methods bring up: the table, its result, the answers and the controls
    // of the picture question. A control newly shown elsewhere needs an entry here, or it stays
    // over the opening picture.
    for (Control* c : std::initializer_list<Control*>{Label1, Label2, Label3, Picture4, Frame3, Label6, Label9, Image17,
                                                      Command5, Command8, Command9, Command10, Picture1})
        c->setVisible(false);
    for (Control* c : std::initializer_list<Control*>{Picture2, Image2, Image10})
        c->setVisible(true);
    Image5->setTooltip(QStringLiteral("Vai alla tabella di immissione dati"));
}

// Adds to the text already in the message, so the answer must be written first and Frame12 be
// visible for the button to find its line.
void Form7::AddStressLimitAdvice()
{
    Label18->setCaption(Label18->caption() + lineBreak() + joined(content::mind().stressLimit));
    showReading(Command5);
}

void Form7::printTable()
{
    const QString title = QStringLiteral("Stampa");
    // Label8 stands for a finished evaluation, Frame3 for a table still open. With only the table
    // open, the result part is left out and just the ticks are printed.
    if (!Label8->visible() && !Frame3->visible()) {
        msgBox(QStringLiteral("Non c'è ancora una tabella da stampare: completa la tabella sullo stress e premi OK."), 64,
               title);
        return;
    }
    const QString name = printedName();
    const bool named = !name.isEmpty();
    const QString nl = QStringLiteral("\n");
    const QString lb = lineBreak();
    QString text = QStringLiteral("Mente - tabella stress") + (named ? QStringLiteral(" di ") + name : QString()) + nl + nl;
    // The captions use the window's own line break; splitting and joining turns it into the plain
    // newline used in the rest of the text.
    if (Label8->visible())
        text += Label1->caption() + nl + nl + Label6->caption().split(lb).join(nl) + nl + nl +
                Label8->caption().split(lb).join(nl) + nl + nl + Label9->caption() + nl + nl;
    // The second page: the table as it was filled in.
    text += QStringLiteral("Calcolo stress") + nl + nl;
    for (size_t i = 0; i < Items.size(); ++i) {
        QString caption = Items[i]->caption();
        // On screen this item's caption runs on in Label12; both are joined so that the printed
        // line is whole.
        if (Items[i] == Option22)
            caption += QStringLiteral(" ") + Label12->caption();
        text += (Items[i]->value() ? QStringLiteral("[X] ") : QStringLiteral("[ ] ")) + caption + nl;
        // A blank line goes between groups, found by comparing an item with the next; the size
        // test comes first so that the last item does not read past the end.
        if (i + 1 < Items.size() && mind::items()[i].group != mind::items()[i + 1].group)
            text += nl;
    }
    if (!printer().printText(text, FontSpec{QStringLiteral("Arial"), 11}.toPaperFont()))
        msgBox(QStringLiteral("Non è stato possibile stampare la tabella."), 48, title);
}

} // namespace vt::sections
