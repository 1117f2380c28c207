// The personal data table: the digit filter and the scroll bars of its two
// number boxes, its OK with the checks, the calculation, the advice and the
// diet sheet it writes and the card writes; the start-view reset, the table
// refill and the printed table.
#include "sections/form4.h"
#include "form4_parts.h"
#include "app/user_card.h"
#include "sections/body_content.h"
#include "sections/diet_sheets.h"
#include "platform/trap.h"
#include <QScopedValueRollback>
#include <algorithm>
#include <cmath>
#include <optional>

namespace vt::sections {

using app::state;
using namespace form4;
using body::Check;

namespace {

// The age group and the sex the table keeps were chosen by the run's card's user.
const bool choicesGoWithTheCard = app::forgetsWithRunsCard([] {
    // The registration happens while the program's statics are set up, so it does not wait for the
    // window to open. RenewDataTable reads the age letter from BodyLabelSaved; left in place, it
    // would tick the previous user's age group.
    state().BodyLabelSaved = Variant();
    state().CardSex = Variant();
});

// Rounds to a whole number and never uses an exponent. A caller that wants the fraction cut off
// has to floor first, as tableOk does for the body mass index.
QString number(double v) { return QString::number(v, 'f', 0); }

// A label's text as the window shows it, one line of the window to a line,
// so that paper wraps none of it anew: a hand-broken word keeps its place at
// the end of its line.
QString asShown(const Label& l)
{
    const QString t = l.drawnText();
    QStringList lines;
    QString line;
    std::optional<double> top;
    for (int i = 0; i < t.size(); ++i) {
        if (t[i] == QLatin1Char('\n')) {
            lines << line;
            line.clear();
            // Forgets the height of the finished line. Otherwise the first character after the
            // line break would lie lower than the last one, pass for a wrap and add an empty line.
            top.reset();
            continue;
        }
        // Wraps are found by comparing each character's top with that of the last character that
        // had a rectangle. If "pane e vino" wraps before "vino", the "v" lies lower, so "pane e "
        // loses its blank and is stored, and a new line starts with "v".
        const std::optional<QRectF> at = l.rangeOf(i, 1);
        if (at && top && at->top() > *top) { // the label wrapped here, at the blanks it dropped
            while (line.endsWith(QLatin1Char(' ')))
                line.chop(1);
            lines << line;
            line.clear();
        }
        // A character without a rectangle still joins the line but leaves the remembered top
        // alone, so it cannot hide a wrap that follows it.
        if (at)
            top = at->top();
        line += t[i];
    }
    // The last line has no break after it to store it. An empty label therefore gives one empty
    // line, which joins to an empty string.
    lines << line;
    return lines.join(QLatin1Char('\n'));
}

} // namespace

// Return starts the calculation and Backspace passes unchanged. For other keys that are not digits
// the code is set to 0 through the reference, which is how the caller learns that the key is
// refused; a decimal point or a minus sign is refused too.
void Form4::digitKey(int& ascii)
{
    if (ascii == Key::Return) {
        tableOk();
        return;
    }
    if (ascii == Key::Back)
        return;
    if (ascii < '0' || ascii > '9') {
        ascii = 0;
        sound().beep();
    }
}

// A bar writes its value into its box when the user moves it, and only then:
// a number typed into the box afterwards, or the "0" of a failed check, stays.
void Form4::followBar(HScrollBar* bar, TextBox* box, int& last)
{
    // placeBars moves the bars from the boxes, and those moves must not write back. With a bar
    // that ends at 220 and "250" in the box, the bar goes to 220 and the box would otherwise lose
    // the typed 250.
    if (placingBars_)
        return;
    last = bar->value();
    box->setText(QString::number(last));
}

void Form4::placeBars()
{
    // The rollback restores the flag on every way out, so followBar cannot stay switched off.
    const QScopedValueRollback placing(placingBars_, true);
    // last is a reference, so assigning p.last in the loop changes followed1_ or followed2_
    // themselves, even though the array is const.
    const struct {
        HScrollBar* bar;
        TextBox* box;
        int& last;
    } pairs[] = {{HScroll1, Text1, followed1_}, {HScroll2, Text2, followed2_}};
    for (const auto& p : pairs) {
        bool number = false;
        // Text that is no whole number, such as an empty box, leaves the bar where it stands. The
        // remembered value is still taken from the bar afterwards, so the two agree in both cases.
        const int v = p.box->text().toInt(&number);
        if (number)
            p.bar->setValue(std::clamp(v, p.bar->min(), p.bar->max()));
        p.last = p.bar->value();
    }
}

// Needs the three ticked choices alone; weight and height are not looked at here. tableOk
// dereferences the result, which is sound only after its checks have passed.
std::optional<body::Profile> Form4::profile() const
{
    const body::Entries e = entries();
    if (!e.age || !e.sex || !e.build)
        return std::nullopt;
    return body::Profile{*e.age, *e.sex, *e.build};
}

body::Entries Form4::entries() const
{
    using namespace body;
    Entries e;
    // Weight and height stay text here, so the checks can tell a missing entry from one out of
    // range; tableOk turns them into numbers with body::measure.
    e.weight = Text1->text();
    e.height = Text2->text();
    // Option15 is the band from 16 to 17 and belongs between Option1 and Option2, despite its
    // number.
    ui::ticked(e.age, {{Option1, AgeBand::From14To15}, {Option15, AgeBand::From16To17},
                       {Option2, AgeBand::From18To40}, {Option3, AgeBand::From41To90}});
    ui::ticked(e.sex, {{Option4, Sex::Male}, {Option5, Sex::Female}});
    ui::ticked(e.build, {{Option6, Build::Small}, {Option7, Build::Medium}, {Option8, Build::Robust}});
    return e;
}

// Runs in three stages: checks, results on screen, then the card. Shared state is written only
// once the checks have passed, so a refused entry leaves the last accepted values there.
void Form4::tableOk()
{
    app::SharedState& s = state();
    ResetMessageFrame();
    Label2->setVisible(false);
    Picture3->setVisible(false);

    struct Message {
        Check check;
        TextBox* box;
        const char *text, *title;
    };
    const Message messages[] = {
        {Check::HeightMissing, Text2, "Ti sei dimenticato di specificare la statura.", "Errore"},
        {Check::WeightMissing, Text1, "Ti sei dimenticato di specificare il peso.", "Errore"},
        {Check::HeightRange, Text2, "La statura deve essere compresa fra i 140 e i 220 cm.", "Alimentazione"},
        {Check::WeightRange, Text1, "Il peso deve essere compreso fra i 30 e i 120 kg.", "Alimentazione"},
        {Check::AgeMissing, nullptr, "Ti sei dimenticato di specificare l'età.", "Errore"},
        {Check::SexMissing, nullptr, "Ti sei dimenticato di specificare il sesso.", "Errore"},
        {Check::BuildMissing, nullptr, "Ti sei dimenticato di specificare il tipo di corporatura.", "Errore"},
    };
    // A result without a row in messages counts as passed. A new Check value therefore needs a row
    // here, or the code below would dereference an empty profile or measure. The order of the rows
    // does not matter, as firstFailingCheck decides which failure is reported.
    const Check failed = body::firstFailingCheck(entries());
    for (const Message& m : messages) {
        if (m.check != failed)
            continue;
        // The three missing choices have no box to mark, hence their null pointer.
        if (m.box)
            m.box->setText(QStringLiteral("0"));
        // The texts are plain char strings with accented letters, as in "età", so they must be
        // read as UTF-8.
        msgBox(QString::fromUtf8(m.text), 48, QString::fromUtf8(m.title));
        return;
    }
    const body::Profile p = *profile();
    const double w = *body::measure(Text1->text()), h = *body::measure(Text2->text());
    const QString sex = p.sex == body::Sex::Male ? QStringLiteral("M") : QStringLiteral("F");

    // Opening writes.
    s.CardSex = sex;
    Label14->setCaption(sex);
    Label10->setCaption(QStringLiteral("Alimentazione"));
    s.Weight = Text1->text();
    s.Height = Text2->text();

    // Ideal weight and body mass index.
    const int ideal = body::idealWeight(p, h);
    Label1->setBackColor(0xC0FFC0);
    // Must be stored before the metabolism is worked out further down, which reads the ideal
    // weight back from the state.
    s.IdealWeight = double(ideal);
    Label1->setCaption(QStringLiteral("Peso desiderabile:  Kg ") + QString::number(ideal));
    Label13->setCaption(QString::number(ideal));
    const double bmi = body::bodyMassIndex(w, h);
    s.BmiValue = bmi;
    // Cuts the fraction off, so 24.9 is shown as 24 and not as 25. The advice below still works
    // with the full bmi.
    Label3->setCaption(number(std::floor(bmi)));
    s.BmiShown = Label3->caption(); // the caption, which outlives the window
    Label4->setCaption(QStringLiteral("Indice di massa corporeo (B.M.I. valore medio ") +
                       QString::number(body::referenceBmi(p)) + QStringLiteral(") ->"));

    Image5->setTooltip(QStringLiteral("Vai alla tabella di immissione dati"));
    Frame1->setVisible(false);
    Label8->setVisible(true);
    // Comes before the weight advice because AdviseLosingWeight and AdviseGainingWeight hide
    // Image2 again. Shown after them, it would stay up together with the advice frame.
    Image2->setVisible(true);

    switch (body::weightAdvice(p, bmi)) {
    case body::WeightAdvice::Lose:
        AdviseLosingWeight();
        break;
    case body::WeightAdvice::Gain:
        AdviseGainingWeight();
        break;
    case body::WeightAdvice::None:
        break;
    }

    // The specialist's notice is considered once, at the first accepted OK. The flag is set even
    // when no notice was due, and ResetDataTable clears it.
    if (s.AdviceShown == false) {
        switch (body::specialistAdvice(p, bmi)) {
        case body::Specialist::Adult:
            AdviseSpecialist();
            break;
        case body::Specialist::YoungOverweight:
            AdviseSpecialistYoungOverweight();
            break;
        case body::Specialist::YoungUnderweight:
            AdviseSpecialistYoungUnderweight();
            break;
        case body::Specialist::None:
            break;
        }
        s.AdviceShown = true;
    }
    Label4->setVisible(true);
    Label3->setVisible(true);
    // Each call replaces the text of Label8, so if several numbers come back, the last sheet is
    // the one that stays.
    for (int sheet : body::dietSheetCalls(p, Check1->value() == 1, bmi))
        DietSheet(sheet);

    Label9->setCaption(body::metabolismText(body::metabolism(p, w, h, s.IdealWeight.toNumber()), lineBreak()));
    Label9->setVisible(true);
    // This code reaches BodyLabelSaved below, and RenewDataTable later searches it for A, B, C or
    // D to tick the age group again.
    Label16->setCaption(body::ageCode(p.age));

    // Closing writes: the card keeps captions, not the labels that go with the window.
    s.Sex = sex;
    // Label15 and Label16 must have their captions before the state copies them.
    Label15->setCaption(body::buildCaption(p.build));
    s.Vegetarian = (Check1->value() == 1 ? QStringLiteral("Si") : QStringLiteral("No")) + Label25->caption();
    s.BodyLabelSaved = Label16->caption();
    s.Build = Label15->caption();
    // Comes last because it is given only the section, not the values: what the card is to keep
    // has to be in the shared state by now.
    app::storeCardFields(app::card::Body);
}

// Clears the window's own controls; the shared age and sex are cleared by the function registered
// at the top.
void Form4::forgetRunsCard()
{
    // On screen or not, the table holds the last user's choices.
    for (OptionButton* o : {Option1, Option15, Option2, Option3, Option4, Option5, Option6, Option7, Option8})
        o->setValue(false);
    Text1->setText(QString());
    Text2->setText(QString());
    Check1->setValue(0);
    // The table, the results it gave ("Peso desiderabile") and the questions' answers are the last
    // user's: the window goes back to its opening view.
    if (answeredOn({Option9, Option10, Option11, Option12, Option13, Option14},
                   {Frame1, Label1, Label2, Picture3, Label3, Label4, Label5, Picture4, Label8, Label9}))
        ResetDataTable();
}

// Returns to the start view without touching the weight and height boxes, which is why
// forgetRunsCard empties them itself.
void Form4::ResetDataTable()
{
    app::SharedState& s = state();
    if (s.AnimationsOff == "")
        prismTimer->setEnabled(true);
    Prism[5]->setVisible(true); // Image55
    if (mnuMax->checked()) {
        Label6->setVisible(true);
        Label7->setVisible(true);
    }
    s.AdviceShown = false;
    Frame9->setVisible(false);
    Label2->setVisible(false);
    Picture3->setVisible(false);
    Image14->setVisible(true);
    Label10->setCaption(QStringLiteral("Corpo"));
    Image1->setVisible(true);
    for (OptionButton* o : {Option9, Option10, Option11, Option12, Option13, Option14, Option15})
        o->setValue(false);
    for (Control* c : std::initializer_list<Control*>{Label1, Label3, Label4, Label5, Picture4, Label8, Label9, Image2,
                                                      Command8, Command9, Command10, Command17, Picture1, Frame1})
        c->setVisible(false);
    Picture2->setVisible(true);
    Image10->setVisible(true);
    Image17->setVisible(true);
    // Lifts the lock that firstAnswer and ShowSecondQuestion put on the first question. Label2 and
    // Picture3 stay hidden but enabled, ready for showFirstQuestion.
    for (Control* c : std::initializer_list<Control*>{Label2, Option9, Option10, Option11, Picture3})
        c->setEnabled(true);
    Image5->setTooltip(QStringLiteral("Vai alla tabella di immissione dati"));
}

// Fills the table from the last accepted entries when it was closed, and empties it when it was
// already open.
void Form4::RenewDataTable()
{
    app::SharedState& s = state();
    // Has to be read before Frame1 is shown below; after that it would be true on each run, and
    // the table would never keep its refill.
    const bool open = Frame1->visible();
    ResetMessageFrame();
    Label16->setCaption(s.BodyLabelSaved.toText());
    Label15->setCaption(s.Build.toText());
    Text2->setText(s.Height.toText());
    Text1->setText(s.Weight.toText());
    const QString age = Label16->caption();
    if (age.contains('A'))
        Option1->setValue(true);
    else if (age.contains('B'))
        Option15->setValue(true);
    else if (age.contains('C'))
        Option2->setValue(true);
    else if (age.contains('D'))
        Option3->setValue(true);
    if (s.Sex == "M")
        Option4->setValue(true);
    if (s.Sex == "F")
        Option5->setValue(true);
    // These words must match what body::buildCaption returns, since tableOk stores that caption in
    // Build. With a different wording no build would be ticked.
    const QString build = Label15->caption();
    if (build == QLatin1String("Piccola"))
        Option6->setValue(true);
    if (build == QLatin1String("Media"))
        Option7->setValue(true);
    if (build == QLatin1String("Robusta"))
        Option8->setValue(true);
    // Placed between the refill and the emptying, so the bars stand at the stored numbers even
    // when the boxes end up empty.
    placeBars();
    if (open) {
        // A second run empties the table.
        for (OptionButton* o : {Option1, Option15, Option2, Option3, Option4, Option5, Option6, Option7, Option8})
            o->setValue(false);
        Text1->setText(QString());
        Text2->setText(QString());
        Check1->setValue(0);
    }
    for (Control* c :
         std::initializer_list<Control*>{Frame9, Label8, Picture2, Image10, Image17, Image2, Command17, Label2, Label5})
        c->setVisible(false);
    // Option10 and Option13 are the "No" answers of the two questions.
    Option13->setValue(false);
    Option10->setValue(false);
    Frame1->setVisible(true);
    focusOn(Text2);
    Label3->setVisible(false);
    Label4->setVisible(false);
    // Label1 has two uses: the table's heading here, and the ideal weight, on another back colour,
    // after tableOk.
    Label1->setVisible(true);
    Label1->setBackColor(0xB0FFFF);
    Image14->setVisible(false);
    Image1->setVisible(true);
    Image5->setTooltip(QStringLiteral("Rinnova la tabella di immissione dati"));
    Label1->setCaption(QStringLiteral("Tabella alimentare"));
}

void Form4::printTable()
{
    const QString title = QStringLiteral("Stampa");
    // Label8 gets its text from DietSheet, so an empty caption means that no calculation has
    // supplied a sheet yet.
    if (Label8->caption().isEmpty()) {
        msgBox(QStringLiteral("Non c'è ancora una tabella da stampare: completa la tabella dei dati personali e premi "
                              "OK."),
               64, title);
        return;
    }
    const app::SharedState& s = state();
    const QString name = printedName();
    const bool named = !name.isEmpty();
    const QString nl = QStringLiteral("\n");
    QString text = QStringLiteral("Corpo - tabella alimentare") + (named ? QStringLiteral(" di ") + name : QString()) +
                   nl + nl + Label1->caption() + nl + Label4->caption() + QStringLiteral(" ") + Label3->caption() + nl +
                   nl + asShown(*Label8) + nl + nl + asShown(*Label9) + nl + nl;
    // Gives the caption of the first ticked button, or an empty string, which prints the row with
    // its heading alone.
    const auto chosen = [](std::initializer_list<OptionButton*> group) {
        for (OptionButton* o : group)
            if (o->value())
                return o->caption();
        return QString();
    };
    // Weight and height come from the state, as the last accepted OK left them, because a second
    // RenewDataTable empties the boxes.
    text +=
        QStringLiteral("Dati personali") + nl + QStringLiteral("Età (anni): ") +
        chosen({Option1, Option15, Option2, Option3}) + nl + QStringLiteral("Sesso: ") + chosen({Option4, Option5}) +
        nl + QStringLiteral("Corporatura: ") + chosen({Option6, Option7, Option8}) + nl + QStringLiteral("Peso Kg: ") +
        s.Weight.toText() + nl + QStringLiteral("Statura cm: ") + s.Height.toText() + nl + QStringLiteral("Dieta: ") +
        (Check1->value() == 1 ? QStringLiteral("vegetariana") : QStringLiteral("a basso contenuto di grassi saturi")) +
        Label25->caption();
    if (!printer().printText(text, FontSpec{QStringLiteral("Arial"), 11}.toPaperFont()))
        msgBox(QStringLiteral("Non è stato possibile stampare la tabella."), 48, title);
}

// --- advice and diet sheets ---

void Form4::AdviseLosingWeight()
{
    Label21->setCaption(joined(content::body().loseWeight));
    Label20->setCaption(QStringLiteral("Consiglio dietetico"));
    // Command19 goes with the losing advice alone; the gaining advice shows no button of its own.
    Command19->setVisible(true);
    Image2->setVisible(false);
    Frame9->setVisible(true);
}

void Form4::AdviseGainingWeight()
{
    Label21->setCaption(joined(content::body().gainWeight));
    Label20->setCaption(QStringLiteral("Consiglio alimentare"));
    Image2->setVisible(false);
    Frame9->setVisible(true);
}

void Form4::specialistBox(const QString& paragraph)
{
    const content::Body::Specialist& t = content::body().specialist;
    // The empty strings set the paragraph apart from the first and last text, which the three
    // notices share.
    msgBox(joined({t.first, QString(), paragraph, QString(), t.last}), 48, QStringLiteral("Alimentazione"));
}

void Form4::AdviseSpecialist() { specialistBox(content::body().specialist.adult); }
void Form4::AdviseSpecialistYoungOverweight() { specialistBox(content::body().specialist.youngOverweight); }
void Form4::AdviseSpecialistYoungUnderweight() { specialistBox(content::body().specialist.youngUnderweight); }

void Form4::DietSheet(int number)
{
    Label8->setCaption(joined(content::dietSheetPieces(content::dietSheets(), number)));
}

} // namespace vt::sections
