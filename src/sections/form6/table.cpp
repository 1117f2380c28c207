// The training table: its frames and boxes, the equipment boxes that untick
// their partners, the birth date typed, asked or picked with the date wizard
// and its biorhythm offer, the resting pulse, the information panel, and the
// OK with its checks, the pulses, the card and the summary it keeps.
#include "sections/form6.h"
#include "form6_parts.h"
#include "app/user_card.h"
#include "biorhythm/bio1.h"
#include "sections/fitness_content.h"
#include "sections/training_cards.h"
#include "platform/trap.h"
#include "platform/values.h"
#include <cmath>

namespace vt::sections {

using app::state;
using namespace form6;
using fitness::Check;

namespace {

// Builds the data entry table and turns its entries into a training card. buildTable has to run
// first, since it makes the controls that the other methods read and write. A birth date reaches
// Text1 by key, by input box or through the wizard, which keeps its current step in the caption of
// Command7. On OK, tableOk takes a snapshot from entries(), has it checked, and writes pulses,
// codes and advice to labels and to the shared state, while writeCard fills Label7. printCard
// later puts the page together from those labels and from the table's controls.
const QString Invalid = QStringLiteral("La data immessa non è valida.");

} // namespace

// Starting values are set before the handlers are attached near the end, so filling in the table
// does not run maleSelected, wizardChange or the other handlers while controls are still being
// made.
void Form6::buildTable()
{
    Frame3 = make<Frame>(QStringLiteral("Frame3"), 1920, 1320, 8055, 6495);
    Frame3->setCaption(QStringLiteral("Allenamento"));
    Frame3->setFont(bold(9.75));
    Frame3->setBackColor(TableBack);
    // Hidden at creation; tableOk hides it again once a card has been worked out.
    Frame3->setVisible(false);

    // Names are plain ASCII, while captions go through fromUtf8 so that an accented letter in a
    // caption comes out right.
    auto frame = [this](const char* name, const char* caption, int l, int t, int w, int h) {
        Frame* f = make<Frame>(QString::fromLatin1(name), l, t, w, h, Frame3);
        f->setCaption(QString::fromUtf8(caption));
        f->setFont(bold(8.25));
        f->setBackColor(TableBack);
        return f;
    };
    auto option = [this](Frame* in, const char* name, const char* caption, int top) {
        OptionButton* o = make<OptionButton>(QString::fromLatin1(name), 240, top, 1935, 315, in);
        o->setCaption(QString::fromUtf8(caption));
        o->setFont(bold(9.75));
        o->setBackColor(TableBack);
        return o;
    };
    Frame4 = frame("Frame4", "Per settimana", 240, 360, 2415, 2055);
    Option7 = option(Frame4, "Option7", "2 volte", 360);
    Option8 = option(Frame4, "Option8", "3 volte", 780);
    Option9 = option(Frame4, "Option9", "4 volte", 1200);
    Option10 = option(Frame4, "Option10", "5 volte", 1620);
    Frame1 = frame("Frame1", "Sesso", 2820, 360, 2415, 2055);
    Option4 = option(Frame1, "Option4", "Maschio", 600);
    Option5 = option(Frame1, "Option5", "Femmina", 1200);
    Frame6 = frame("Frame6", "Livello", 5400, 360, 2415, 975);
    Option11 = option(Frame6, "Option11", "Amatore", 300);
    Option12 = option(Frame6, "Option12", "Esperto", 600);
    Frame8 = frame("Frame8", "Tipo", 5400, 1440, 2415, 975);
    Option13 = option(Frame8, "Option13", "Potenziamento", 300);
    Option14 = option(Frame8, "Option14", "Fitness", 600);

    Frame5 = frame("Frame5", "Attrezzi", 240, 2580, 2415, 2055);
    // The four boxes are 420 apart, from 360 to 1620. Their order here, none, dumbbells, barbell
    // and gym, is the one used by equipmentClick and by the equipment list in entries().
    auto box = [this](const char* name, const char* caption, int top) {
        CheckBox* c = make<CheckBox>(QString::fromLatin1(name), 240, top, 1935, 315, Frame5);
        c->setCaption(QString::fromUtf8(caption));
        c->setFont(bold(9.75));
        c->setBackColor(TableBack);
        return c;
    };
    Check1 = box("Check1", "Nessuno", 360);
    Check2 = box("Check2", "Manubri", 780);
    Check3 = box("Check3", "Bilancere", 1200);
    Check4 = box("Check4", "Palestra", 1620);

    Frame7 = frame("Frame7", "Data di nascita", 2820, 2580, 2415, 2055);
    Text1 = make<TextBox>(QStringLiteral("Text1"), 240, 300, 1935, 390, Frame7);
    Text1->setFont(bold(10));
    Text1->setAlignment(2);
    Label29 = make<Label>(QStringLiteral("Label29"), 240, 720, 1935, 255, Frame7);
    Label29->setCaption(QStringLiteral("gg/mm/aaaa"));
    Label29->setAlignment(2);
    Label29->setBackStyle(0);
    HScroll1 = make<HScrollBar>(QStringLiteral("HScroll1"), 240, 1020, 1935, 255, Frame7);
    // This range holds only until the wizard starts: the first tick of Timer7 narrows it to the
    // days 1 to 31.
    HScroll1->setRange(30, 200);
    HScroll1->setValue(30);
    HScroll1->setSmallChange(1);
    HScroll1->setLargeChange(1);
    Command7 = make<CommandButton>(QStringLiteral("Command7"), 240, 1440, 1335, 435, Frame7);
    // This caption is also the wizard's state. wizardTick, wizardChange, wizardClick and tableOk
    // compare it as text with "Bioritmi", "Giorno", "Mese" and "Anno", so a reworded caption must
    // be changed in all of them.
    Command7->setCaption(QStringLiteral("Bioritmi"));
    Command7->setFont(bold(8.25));
    Image65 = picture(QStringLiteral("Image65"), 1740, 1440, 435, 435, IntroPictures + "info.svg", Frame7);
    Image65->setTooltip(QStringLiteral("Campo info"));
    Image65->setMousePointer(99, Pointer);
    // Created switched off; the focus on HScroll1 starts it and the wizard's year step stops it.
    Timer7 = makeTimer(QStringLiteral("Timer7"), 20, false);

    Frame11 = frame("Frame11", "Battiti a riposo", 5400, 2580, 2415, 1455);
    Text2 = make<TextBox>(QStringLiteral("Text2"), 240, 300, 1935, 390, Frame11);
    Text2->setFont(bold(10));
    Text2->setAlignment(2);
    HScroll2 = make<HScrollBar>(QStringLiteral("HScroll2"), 240, 780, 1935, 255, Frame11);
    HScroll2->setRange(30, 200);
    HScroll2->setValue(30);
    HScroll2->setSmallChange(1);
    HScroll2->setLargeChange(1);
    Label22 = make<Label>(QStringLiteral("Label22"), 240, 1080, 1935, 255, Frame11);
    Label22->setCaption(QStringLiteral("(Facoltativo)"));
    Label22->setAlignment(2);
    Label22->setBackStyle(0);

    Frame2 = frame("Frame2", "Info", 5400, 4200, 2415, 855);
    Command1 = make<CommandButton>(QStringLiteral("Command1"), 840, 300, 735, 420, Frame2);
    Command1->setCaption(QStringLiteral("?"));
    Command1->setFont(bold(9.75));
    Command1->setTooltip(QStringLiteral("Informazioni sulla tabella"));
    Command3 = make<CommandButton>(QStringLiteral("Command3"), 5400, 5400, 2415, 615, Frame3);
    Command3->setCaption(QStringLiteral("OK"));
    Command3->setFont(bold(12));

    Option4->setValue(true); // "Maschio" at creation
    Option4->onClick = [this] { maleSelected(); };
    Option5->onClick = [this] { femaleSelected(); };
    // The counter is copied into each lambda as it is made, so Check1 passes 0 and Check4 passes
    // 3. The order of this list must match the arrays in equipmentClick.
    int n = 0;
    for (CheckBox* c : {Check1, Check2, Check3, Check4})
        c->onClick = [this, box = n++] { equipmentClick(box); };
    // The key arrives by reference: a handler that sets it to 0 drops the character, and one that
    // leaves it alone lets it through.
    Text1->onKeyPress = [this](int& ascii) { dateKey(ascii); };
    Text1->onDblClick = [this] { dateByInputBox(); };
    Image65->onClick = [this] { dateByInputBox(); };
    HScroll1->onGotFocus = [this] { Timer7->setEnabled(true); };
    HScroll1->onChange = HScroll1->onScroll = [this] { wizardChange(); };
    Timer7->onTimer = [this] { wizardTick(); };
    Command7->onClick = [this] { wizardClick(); };
    Text2->onKeyPress = [this](int& ascii) { pulseKey(ascii); };
    // A pasted pulse keeps the digits, as the keys do.
    Text2->takesCharacter = [](QChar c) { return c >= '0' && c <= '9'; };
    Text2->onDblClick = [] {
        msgBox(QStringLiteral("Per ottenere maggiore precisione dal dato relativo al cardiofitness, si potrà immettere "
                              "nella tabella anche il numero delle pulsazioni del cuore in un minuto, stando a riposo "
                              "(basterà armarsi di un cronometro e sentire il battito del cuore stringendo il polso o "
                              "toccando leggermente con le dita la parte anteriore-destra del collo)."),
               64, QStringLiteral("Battito cardiaco a riposo"));
    };
    // The bar writes to Text2 only when it is moved, so the optional pulse stays empty for a user
    // who never touches it, although the bar stands at 30.
    HScroll2->onChange = HScroll2->onScroll = [this] { Text2->setText(QString::number(HScroll2->value())); };
    HScroll2->onGotFocus = [] { state().PulseScrollLive = "True"; };
    Command3->onClick = [this] { tableOk(); };
    Command1->onClick = [this] {
        // The reset comes before the panel's own captions, buttons and picture are set; run after
        // them, it could undo what is shown here.
        ResetMessageFrame();
        Label35->setCaption(joined(content::fitness().tableInfo));
        Label34->setCaption(QStringLiteral("Informazioni sulla tabella"));
        Frame12->setVisible(true);
        showReading(Command11);
        Image68->setVisible(true);
        Image68->setTooltip(QStringLiteral("Vedi anche n°805 -> Individui obesi spesso anche affamati"));
        Image68->setLeft(5000);
        focusOn(Command8);
    };
}

// Takes a snapshot of the controls without judging it. A group with nothing ticked leaves its
// field unset, and tableOk relies on the checks to find that before it dereferences the field.
fitness::Entries Form6::entries() const
{
    using namespace fitness;
    Entries e;
    // The position gives the number of sessions: Option7 at index 0 means 2 a week, Option10 at
    // index 3 means 5.
    const OptionButton* perWeek[] = {Option7, Option8, Option9, Option10};
    for (int i = 0; i < 4; ++i)
        if (perWeek[i]->value())
            e.perWeek = i + 2;
    ui::ticked(e.sex, {{Option4, Sex::Male}, {Option5, Sex::Female}});
    ui::ticked(e.level, {{Option11, Level::Amateur}, {Option12, Level::Expert}});
    ui::ticked(e.programme, {{Option13, Programme::Body}, {Option14, Programme::Fit}});
    e.equipment = {Check1->value() == 1, Check2->value() == 1, Check3->value() == 1, Check4->value() == 1};
    // The date is kept as raw text, because the checks also have to judge one that is still
    // incomplete.
    e.birthDate = Text1->text();
    return e;
}

// For example, the first click on Check2 unticks Check1 and Check4 but leaves Check3, as dumbbells
// and barbell may go together. The equipment is judged again at the OK, so this method is a help
// to the user and not the only check.
void Form6::equipmentClick(int box)
{
    // Each box unticks the boxes that cannot go with it, on its first click of the run only.
    if (equipmentClicked_[size_t(box)])
        return;
    CheckBox* boxes[] = {Check1, Check2, Check3, Check4};
    // Row n lists the partners of box n. The table is symmetric: if one box excludes another, the
    // other excludes it too, and a new box needs its entry on both sides.
    static const std::vector<int> partners[] = {{1, 2, 3}, {0, 3}, {0, 3}, {0, 1, 2}};
    for (int p : partners[box])
        boxes[p]->setValue(0);
    equipmentClicked_[size_t(box)] = true;
}

void Form6::dateKey(int& ascii)
{
    // More than 9 means that the box already holds its ten characters. Backspace is exempt so that
    // a full box can still be shortened.
    if (Text1->text().size() > 9 && ascii != Key::Back) {
        if (!birthDateTooLongWarned_) {
            msgBox(QStringLiteral("Hai immesso nel campo -Data di nascita- troppi caratteri") + lineBreak() +
                       QStringLiteral(" (il massimo è 10  \"gg/mm/aaaa\")."),
                   48, QStringLiteral("Errore"));
            birthDateTooLongWarned_ = true;
            ascii = 0; // the box keeps its ten characters
            return;
        }
        // Once the warning has been shown, further characters are dropped with a beep, while
        // Return goes on to the OK below.
        if (ascii != Key::Return) {
            ascii = 0;
            sound().beep();
            return;
        }
    }
    if (ascii == Key::Return) {
        tableOk();
        return;
    }
    // These are the three separators that the input box text promises, besides digits and
    // Backspace. Whether the result is a real date is left to parseDate.
    if (ascii == '-' || ascii == ' ' || ascii == '/' || ascii == Key::Back || (ascii >= '0' && ascii <= '9'))
        return;
    ascii = 0;
    sound().beep();
}

// Filters single keys only. The number as a whole is judged at the OK by restingPulseRefused.
void Form6::pulseKey(int& ascii)
{
    if (ascii == Key::Return) {
        tableOk();
        return;
    }
    if (ascii == Key::Back || (ascii >= '0' && ascii <= '9'))
        return;
    ascii = 0;
    sound().beep();
}

void Form6::dateByInputBox()
{
    const QString answer = inputBox(
        joined({QStringLiteral("Digita la data di nascita: giorno/mese/anno"),
                QStringLiteral("(E' possibile mettere come separatore la barra, un trattino oppure uno spazio; l'anno "
                               "può essere digitato con due o quattro cifre)."),
                QStringLiteral("Dopo aver digitato la data sarà possibile anche lanciare il programma che visualizza i "
                               "cicli vitali basati sui bioritmi personali (tramite l'apposito comando).")}),
        QStringLiteral("Fitness  (data di nascita)"), QString());
    // An empty answer ends the method before the shared state or Text1 is touched.
    if (answer.isEmpty())
        return;
    state().BirthDate = answer;
    const std::optional<Date> d = parseDate(answer);
    if (!d) {
        msgBox(Invalid, 16, QStringLiteral("Errore"));
        return;
    }
    // Text1 changes only after the answer has been parsed, and it takes the spelling of formatDate
    // instead of the one typed.
    Text1->setText(formatDate(*d));
}

// --- the date wizard ---

void Form6::wizardTick()
{
    // Copying the bar on each tick also refills Text1 after wizardClick has emptied it, so a new
    // step shows its starting value before the bar is moved.
    Text1->setText(QString::number(HScroll1->value()));
    // This local name hides app::state inside the method, so the shared state cannot be reached
    // here by its short name.
    const QString state = Command7->caption();
    // Only the day step sets its range here. For "Mese" and "Anno" wizardClick has already set 1
    // to 12 or 1900 to 2014, which this line must not overwrite.
    if (state == QLatin1String("Bioritmi") || state == QLatin1String("Giorno"))
        HScroll1->setRange(1, 31);
}

void Form6::wizardChange()
{
    Text1->setText(QString::number(HScroll1->value()));
    const QString state = Command7->caption();
    // Moving the bar while the caption is "Bioritmi" starts the day step. During the month and
    // year steps the caption has to stay, or the wizard would fall back to the day.
    if (state != QLatin1String("Mese") && state != QLatin1String("Anno"))
        Command7->setCaption(QStringLiteral("Giorno"));
}

void Form6::wizardClick()
{
    // Each press closes one step. With the bar at 7, then 3, then 1980, Label29 becomes "7/", then
    // "7/3/", and the last press puts "7/3/1980" into Text1.
    const QString step = Command7->caption();
    if (step == QLatin1String("Giorno")) {
        const QString partial = Text1->text() + QStringLiteral("/");
        Text1->setText(QString());
        HScroll1->setRange(1, 12);
        Label29->setCaption(partial);
        // The caption moves on after the range has changed. A change event raised by the new range
        // would set "Giorno" again, and this line still has the last word.
        Command7->setCaption(QStringLiteral("Mese"));
        return;
    }
    if (step == QLatin1String("Mese")) {
        // Both parts are read before the new range is set, because a bar pushed to 1900 could make
        // wizardChange overwrite the month in Text1.
        const QString partial = Label29->caption() + Text1->text() + QStringLiteral("/");
        HScroll1->setRange(1900, 2014);
        Text1->setText(QString());
        Label29->setCaption(partial);
        Command7->setCaption(QStringLiteral("Anno"));
        return;
    }
    if (step == QLatin1String("Anno")) {
        Text1->setText(Label29->caption() + Text1->text());
        // The timer has to stop here, since its next tick would replace the joined date with the
        // bare value of the bar.
        Timer7->setEnabled(false);
        Label29->setCaption(QStringLiteral("gg/mm/aaaa"));
        // A disabled bar can neither overwrite the finished date nor start the timer again by
        // taking the focus.
        HScroll1->setEnabled(false);
        Command7->setCaption(QStringLiteral("Bioritmi"));
        return;
    }
    // Reached for a caption that is none of the three steps, which is the resting state
    // "Bioritmi".
    offerBiorhythms();
}

// Checks the date in Text1, rewrites it in the standard form, and opens the biorhythm window only
// if the user accepts the offer.
void Form6::offerBiorhythms()
{
    app::SharedState& s = state();
    const QString title = QStringLiteral("Bioritmi");
    if (Text1->text().isEmpty()) {
        msgBox(QStringLiteral("Digita la data di nascita: giorno/mese/anno, per poter lanciare il programma.") +
                   lineBreak() +
                   QStringLiteral("(E' possibile mettere come separatore la barra, un trattino oppure uno spazio; "
                                  "l'anno deve essere digitato con quattro cifre)."),
               64, title);
        return;
    }
    s.BirthDate = Text1->text();
    const std::optional<Date> d = parseDate(Text1->text());
    if (!d) {
        msgBox(Invalid, 16, QStringLiteral("Errore"));
        return;
    }
    Text1->setText(formatDate(*d));
    Frame3->setVisible(true);
    if (s.AbortAction == "Esci") {
        s.AbortAction = "";
        return;
    }
    // Stored a second time on purpose: the first store held the text as typed, this one holds the
    // form written by formatDate.
    s.BirthDate = Text1->text();
    const QString offer = joined(content::fitness().biorhythmOffer);
    if (msgBox(offer, 68, title) != Yes)
        return;
    // One trap serves the three launch steps and holds the message for a failure. Fetching the
    // window and showing it are separate steps.
    Trap launch([] {
        msgBox(QStringLiteral("Si è verificato un errore durante il lancio del programma sui Bioritmi."), 16,
               QStringLiteral("Errore"));
    });
    launch([] { screen().setMousePointer(11); });
    launch([] { form<biorhythm::Bio1>(); });
    launch([] { form<biorhythm::Bio1>().show(); });
}

// --- the OK ---

void Form6::tableOk()
{
    // The OK works in two phases: first the checks, which can return with a message, then the
    // results, which are written only when the entries, the date and the resting pulse have all
    // been accepted.
    app::SharedState& s = state();
    // A failed check of an earlier OK must not silence the next "Bioritmi".
    s.AbortAction = "";
    Label2->setVisible(false);
    Picture3->setVisible(false);

    fitness::Entries e = entries();
    // Ties a failed check to the text and title of its message box, kept as UTF-8 and converted
    // only when shown.
    struct Message {
        Check check;
        const char *text, *title;
    };
    // A Check value without a row here makes report return false, and the OK goes on. A new check
    // that must stop the OK therefore needs a row.
    const Message messages[] = {
        {Check::SessionsMissing, "Seleziona il numero di sedute di allenamento.", "Errore"},
        {Check::SexMissing, "Hai dimenticato di specificare il sesso.", "Errore"},
        {Check::LevelMissing,
         "Hai dimenticato di precisare se sei amatore (alle prime armi) od esperto dell'allenamento.", "Errore"},
        {Check::ProgrammeMissing, "Hai dimenticato di precisare il tipo di allenamento (body building o fitness).",
         "Errore"},
        {Check::EquipmentRefused, "Immetti i dati sugli attrezzi correttamente.", "Errore"},
        {Check::DateShort, "Completare l'immissione della data.", "Data di nascita"},
    };
    // Shows the message of the failed check, leaves "Esci" in the shared state and returns true so
    // that the caller stops. Refused equipment also clears all four boxes, so the user chooses
    // again from nothing.
    auto report = [&](Check failed) {
        for (const Message& m : messages) {
            if (m.check != failed)
                continue;
            msgBox(QString::fromUtf8(m.text), 48, QString::fromUtf8(m.title));
            if (failed == Check::EquipmentRefused)
                for (CheckBox* c : {Check1, Check2, Check3, Check4})
                    c->setValue(0);
            s.AbortAction = "Esci";
            return true;
        }
        return false;
    };
    // A short date is let through this first pass, because the wizard may hold the missing part:
    // with "7/3/" in Label29 and 1980 in Text1, the step below completes it. The other failures
    // are reported at once.
    Check failed = fitness::firstFailingCheck(e);
    if (failed != Check::DateShort && report(failed))
        return;
    // A bare year typed at the wizard's last step completes the date first.
    if (fitness::isWizardYear(Text1->text()) && Command7->caption() == QLatin1String("Anno"))
        wizardClick();
    // Only the date can have changed since the snapshot, so it alone is read again before the
    // second pass, which now reports a short date as well.
    e.birthDate = Text1->text();
    if (report(fitness::firstFailingCheck(e)))
        return;

    // A date that is none, or a resting pulse no figure can come from, is the
    // run-time failure: its box, and nothing of the table changed.
    const std::optional<Date> birth = parseDate(Text1->text());
    if (!birth || fitness::restingPulseRefused(Text2->text())) {
        msgBox(Invalid, 16, QStringLiteral("Errore"));
        return;
    }
    Trap failure([] { msgBox(Invalid, 16, QStringLiteral("Errore")); });
    failure([&] {
        using namespace fitness;
        // The date must be rewritten before its last four characters are taken as the year: a
        // typed "7/3/80" would otherwise give "3/80".
        Text1->setText(formatDate(*birth));
        // "Si" marks four or five sessions a week; two or three leave the flag empty.
        s.SessionsFlag = Option9->value() || Option10->value() ? QStringLiteral("Si") : QString();
        Label7->setVisible(true);
        // Read once, so that the year stored and the age come from the same day even around
        // midnight.
        const Date today = clock().today();
        s.ExploreYear = right(formatDate(today), 4);
        s.BirthYear = right(Text1->text(), 4);
        s.BirthDate = Text1->text();
        const int age = trainingAge(*birth, today);
        s.FitnessAge = double(age);
        Image5->setTooltip(QStringLiteral("Vai alla tabella di immissione dati"));
        showExerciseColumns(true);
        mnuMax->setCaption(QStringLiteral("Mass&ime\\Esercizi"));
        // The value stays optional and goes unchanged to both trainingPulse and maxPulse, which
        // decide what to do without it.
        const std::optional<double> resting = restingPulse(Text2->text());
        const double pulse = trainingPulse(age, resting);
        s.TrainingPulse = pulse;
        Label1->setBackColor(0xC0FFC0);
        // From here on the optional entries are dereferenced without a test. That rests on the two
        // passes of checks above, so this block must not be moved ahead of them.
        Label1->setCaption(trainingPulseLine(*e.programme, pulse));
        Label1->setVisible(true);
        Label10->setCaption(QStringLiteral("Allenamento"));
        const int max = maxPulse(age, resting);
        s.MaxPulse = double(max);
        Label8->setCaption(maxPulseLine(*e.programme, max));
        Label8->setVisible(true);
        writeCard(e);
        Label9->setCaption(loadAdvice(*e.programme, *e.level));
        Label9->setVisible(true);
        Frame3->setVisible(false);
        Label7->setVisible(true);
        Image79->setVisible(true);
        // The summary labels repeat the results in short form: the two pulses, the sex as one
        // letter, and the codes for sessions and training.
        Label27->setCaption(QString::number(max));
        Label25->setCaption(wholeText(pulse));
        Label4->setCaption(*e.sex == Sex::Male ? QStringLiteral("M") : QStringLiteral("F"));
        Label21->setCaption(sessionsCode(*e.programme, *e.level));
        Label26->setCaption(trainingCode(*e.perWeek, e.equipment));
        // The card keeps the captions, which outlive the window.
        s.Training = Label26->caption();
        s.Sessions = Label21->caption();
    });
    // Comes after the block above, which has by then put the age, the pulses and both codes into
    // the shared state.
    app::storeCardFields(app::card::Fitness);
}

// Expects entries that have passed the checks of tableOk. The key made from them gives the card's
// name, and the name gives its lines.
void Form6::writeCard(const fitness::Entries& e)
{
    const QString name = fitnessCardName(fitness::cardKey(e));
    const QStringList lines = fitnessCardLines(name);
    if (!lines.isEmpty()) {
        Label7->setCaption(joined(lines));
        return;
    }
    // Until the card's text is there, the card's key and name stand in its place.
    const OptionButton* perWeek[] = {Option7, Option8, Option9, Option10};
    QString times;
    for (const OptionButton* o : perWeek)
        if (o->value())
            times = o->caption();
    // The words come from the captions of the controls, so the replacement text names each choice
    // just as the table does.
    QStringList equipment;
    for (const CheckBox* c : {Check1, Check2, Check3, Check4})
        if (c->value() == 1)
            equipment << c->caption();
    // With three sessions, dumbbells and barbell, an amateur man's line reads "Potenziamento,
    // Amatore, Maschio, 3 volte alla settimana, Manubri e Bilancere." Each pair falls to its
    // second option when the first is not ticked, which is right only because a choice has been
    // checked.
    Label7->setCaption(joined({QStringLiteral("Scheda di allenamento: ") + name, QString(),
                               (Option13->value() ? Option13 : Option14)->caption() + QStringLiteral(", ") +
                                   (Option11->value() ? Option11 : Option12)->caption() + QStringLiteral(", ") +
                                   (Option4->value() ? Option4 : Option5)->caption() + QStringLiteral(", ") + times +
                                   QStringLiteral(" alla settimana, ") + equipment.join(QStringLiteral(" e ")) +
                                   QStringLiteral(".")}));
}

// Recalculates nothing: the upper part repeats the result labels, the lower part lists the table's
// controls as they stand when printing.
void Form6::printCard()
{
    const QString title = QStringLiteral("Stampa");
    // Label7 serves as the sign that a card exists, so it must be both visible and filled.
    if (!Label7->visible() || Label7->caption().isEmpty()) {
        msgBox(QStringLiteral("Non c'è ancora una scheda da stampare: completa la tabella di immissione dati e premi "
                              "OK."),
               64, title);
        return;
    }
    const QString name = printedName();
    const bool named = !name.isEmpty();
    const QString nl = QStringLiteral("\n");
    // Returns the caption of the first ticked option in the group, or an empty string, which
    // leaves just the heading on that printed line.
    auto chosen = [](std::initializer_list<OptionButton*> group) {
        for (OptionButton* o : group)
            if (o->value())
                return o->caption();
        return QString();
    };
    QStringList equipment;
    for (const CheckBox* c : {Check1, Check2, Check3, Check4})
        if (c->value() == 1)
            equipment << c->caption();
    // The name and its " di " are left out together when no name is given. The card's CRLF line
    // ends become plain newlines, so the whole page uses one kind.
    QString text = QStringLiteral("Fitness - scheda di allenamento") +
                   (named ? QStringLiteral(" di ") + name : QString()) + nl + nl + Label1->caption() + nl +
                   Label8->caption() + nl + Label9->caption() + nl + nl + Label7->caption().replace(CRLF, nl) + nl + nl;
    text += QStringLiteral("Tabella di immissione dati") + nl + nl + QStringLiteral("Per settimana: ") +
            chosen({Option7, Option8, Option9, Option10}) + nl + QStringLiteral("Sesso: ") +
            chosen({Option4, Option5}) + nl + QStringLiteral("Livello: ") + chosen({Option11, Option12}) + nl +
            QStringLiteral("Tipo: ") + chosen({Option13, Option14}) + nl + QStringLiteral("Attrezzi: ") +
            equipment.join(QStringLiteral(", ")) + nl + QStringLiteral("Data di nascita: ") + Text1->text() + nl +
            QStringLiteral("Battiti a riposo: ") + Text2->text();
    // Only a failed print is reported; a successful one ends without a message.
    if (!printer().printText(text, FontSpec{QStringLiteral("Arial"), 11}.toPaperFont()))
        msgBox(QStringLiteral("Non è stato possibile stampare la scheda."), 48, title);
}

} // namespace vt::sections
