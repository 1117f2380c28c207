// The synoptic table: its two panels of entered data and results, the chart
// strip and captions; filling it from the user's card, the way back to the
// opening picture, the balance evaluation that draws the pie and writes the
// verdict, the table's explanation pages and the control panel's greeting.
#include "sections/form10.h"
#include "form10_parts.h"
#include "app/user_card.h"
#include "panel/form2.h"
#include "sections/balance_model.h"
#include "sections/soul_empowerment_content.h"
#include "platform/pictures.h"
#include "platform/trap.h"
#include "platform/values.h"

namespace vt::sections {

using app::SharedState;
using app::state;
using namespace form10;

// Whatever is made here starts out of sight, either hidden itself or standing in a hidden panel.
// ShowSynopticTable brings the panels up, showSynopticValues fills the value labels and
// EvaluateBalance shows the chart labels. A control given a panel as its last argument is placed
// relative to that panel, the others relative to the window.
void Form10::buildTable()
{
    // One look for the value labels of both panels: same left edge and width, so a caller chooses
    // just the top and the panel. They are not hidden one by one, as showing or hiding the panel
    // is enough for them.
    auto value = [this](const char* name, int top, Container* in) {
        Label* l = make<Label>(QString::fromLatin1(name), 150, top, 1560, 375, in);
        l->setBackColor(Black);
        l->setForeColor(Cyan);
        l->setAlignment(2);
        l->setFont(bold(12));
        return l;
    };

    Picture3 = make<PictureBox>(QStringLiteral("Picture3"), 0, 1320, 1860, 6750);
    Picture3->setBorderStyle(0);
    Picture3->setVisible(false);
    // The panel's drawing lies beneath its labels.
    Image31 = picture(QStringLiteral("Image31"), 0, 0, 1860, 6750, Pictures + "dati.svg", Picture3);
    Label17 = make<Label>(QStringLiteral("Label17"), 120, 120, 1620, 375, Picture3);
    Label17->setCaption(QStringLiteral("Dati immessi"));
    Label17->setAlignment(2);
    Label17->setFont(bold(12));
    Label17->setBackColor(0xF7EDE4); // over the drawn heading
    Label17->setVisible(false);
    // The search box and the bound name boxes stand at the surname's place.
    Text1 = make<TextBox>(QStringLiteral("Text1"), 240, 840, 1410, 375, Picture3);
    Text1->setForeColor(Navy);
    Text1->setVisible(false);
    // Text2 and Text4 share the exact place of Label11, and Text1 nearly so. EvaluateBalance hides
    // all three again, or a box left open would cover the surname.
    Text2 = make<TextBox>(QStringLiteral("Text2"), 150, 840, 1560, 375, Picture3);
    Text2->setVisible(false);
    Text4 = make<TextBox>(QStringLiteral("Text4"), 150, 840, 1560, 375, Picture3);
    Text4->setVisible(false);
    Label11 = value("Label11", 840, Picture3);
    Label10 = value("Label10", 1800, Picture3);
    Label13 = value("Label13", 2760, Picture3);
    Label15 = value("Label15", 3720, Picture3);
    Label27 = value("Label27", 4680, Picture3);
    Label32 = value("Label32", 5880, Picture3);
    // The table of no card until it is filled: no surname, no values.
    Label11->setCaption(QStringLiteral("?"));
    for (Label* l : {Label10, Label13, Label15, Label27, Label32})
        l->setCaption(QStringLiteral("0"));

    // A little narrower than designed, so that it ends inside the client area.
    Picture4 = make<PictureBox>(QStringLiteral("Picture4"), 10080, 1320, 1800, 6750);
    Picture4->setBorderStyle(0);
    Picture4->setVisible(false);
    Image32 = picture(QStringLiteral("Image32"), 0, 0, 1800, 6750, Pictures + "risultati.svg", Picture4);
    Image32->setMousePointer(99, Pointer);
    ResultsHeading = make<Label>(QStringLiteral("ResultsHeading"), 50, 120, 1700, 375, Picture4);
    ResultsHeading->setCaption(QStringLiteral("Risultati"));
    ResultsHeading->setAlignment(2);
    ResultsHeading->setFont(bold(12));
    ResultsHeading->setBackStyle(0);
    ResultsHeading->setForeColor(Black);
    Label19 = value("Label19", 840, Picture4);
    Label21 = value("Label21", 1800, Picture4);
    Label29 = value("Label29", 3000, Picture4);
    Label23 = value("Label23", 3960, Picture4);
    Label25 = value("Label25", 4920, Picture4);
    for (Label* l : {Label19, Label21, Label29, Label23, Label25})
        l->setCaption(QStringLiteral("0"));
    // Label26 and Label62 lie at the same place, so showing both at once would put one over the
    // other.
    Label26 = make<Label>(QStringLiteral("Label26"), 370, 6160, 1215, 255, Picture4);
    Label26->setVisible(false);
    Label62 = make<Label>(QStringLiteral("Label62"), 370, 6160, 1215, 285, Picture4);
    Label62->setCaption(QStringLiteral("    Continua"));
    Label62->setForeColor(DarkRed);
    Label62->setBackColor(LightYellow);
    Label62->setFont(bold(9.75));
    Label62->setMousePointer(99, Pointer);
    Label62->setVisible(false);
    // Click spots over the drawn arrows and question mark.
    const char* spots[] = {"Image2", "Image10", "Image22", "Image24", "Image25"};
    // The two arrays are paired by index, and the loop's count of 5 must follow their length. The
    // spots are 300 wide at steps of 330: the first stands at 150, the fifth at 150 + 330 * 4 =
    // 1470, which ends at 1770, just inside the panel's 1800.
    Image** spotImages[] = {&Image2, &Image10, &Image22, &Image24, &Image25};
    for (int i = 0; i < 5; ++i) {
        *spotImages[i] = make<Image>(QString::fromLatin1(spots[i]), 150 + 330 * i, 5640, 300, 300, Picture4);
        (*spotImages[i])->setMousePointer(99, Pointer);
    }
    Image22->setTooltip(QStringLiteral("Informazioni sulla tabella"));

    Picture5 = make<PictureBox>(QStringLiteral("Picture5"), 1830, 1320, 8260, 800);
    Picture5->setBorderStyle(0);
    Picture5->setVisible(false);
    Image34 = picture(QStringLiteral("Image34"), 0, 0, 8260, 800, Pictures + "grafico.svg", Picture5);
    Image34->setMousePointer(99, Pointer);

    // takeTypedNumber runs when Return is pressed and when the box loses the focus, and also at
    // the start of ShowSynopticTable and EvaluateBalance. It is thus often called with nothing
    // newly typed and has to bear that.
    Text3 = make<TextBox>(QStringLiteral("Text3"), 1290, 810, 615, 285);
    Text3->setText(QStringLiteral("1"));
    Text3->setAlignment(2);
    Text3->setTooltip(QStringLiteral("Numero della scheda"));
    Text3->setVisible(false);
    // The box is the current card's number: a number typed there is written when the box is left.
    Text3->onKeyPress = [this](int& ascii) {
        if (ascii == Key::Return)
            takeTypedNumber();
    };
    // The flag is raised by a key going down in the box; a number that the program itself puts
    // there does not pass through this handler.
    Text3->onKeyDown = [this](int&, int) { numberTyped_ = true; };
    Text3->onLostFocus = [this] { takeTypedNumber(); };
    Command22 = make<CommandButton>(QStringLiteral("Command22"), 9480, 3000, 380, 260);
    Command22->setCaption(QStringLiteral("?"));
    Command22->setFont(bold(9.75));
    Command22->setVisible(false);

    // The strip under the chart. ShowSynopticTable writes the notice of a sample picture into it,
    // and EvaluateBalance replaces that with the verdict.
    Label28 = make<Label>(QStringLiteral("Label28"), 1800, 7320, 8295, 735);
    Label28->setBackColor(LightGrey);
    Label28->setAlignment(2);
    Label28->setFont(bold(9.75));
    Label28->setVisible(false);
    // Back style 0 leaves the label's ground undrawn, so that the ring and the slices painted on
    // the window's canvas stay visible around the words.
    auto chartLabel = [this](const char* name, const char* caption, int l, int t, int w, int h, double size) {
        Label* x = make<Label>(QString::fromLatin1(name), l, t, w, h);
        x->setCaption(QString::fromUtf8(caption));
        x->setBackStyle(0);
        x->setFont(bold(size));
        x->setVisible(false);
        return x;
    };
    // These captions hold until EvaluateBalance writes the ones that the balance model returns.
    Label18 = chartLabel("Label18", "Corpo 25%", 7560, 5400, 1215, 280, 9.75);
    Label16 = chartLabel("Label16", "Mente", 7560, 3720, 1215, 280, 9.75);
    Label14 = chartLabel("Label14", "Anima", 3120, 3720, 1215, 280, 9.75);
    Label9 = chartLabel("Label9", "Riposo", 3060, 5440, 1335, 280, 9.75);
    Label1 = chartLabel("Label1", "Mente", 5280, 2520, 1215, 280, 9.75);
    // The next four labels carry the shares as text: Label37 the body, Label38 the mind, Label47
    // the soul, Label48 the rest. EvaluateBalance fills them from the chart and then copies their
    // captions into the card's fields, so a change to their text changes what is stored.
    Label37 = chartLabel("Label37", "", 9480, 720, 495, 375, 12);
    Label38 = chartLabel("Label38", "", 10080, 720, 495, 375, 12);
    Label47 = chartLabel("Label47", "", 10680, 720, 495, 375, 12);
    Label48 = chartLabel("Label48", "", 11280, 720, 495, 375, 12);
    for (Label* l : {Label37, Label38, Label47, Label48})
        l->setForeColor(Navy);
    // Label22, Label55 and Image33 share one place just below the number box. Label55 is also read
    // as data: EvaluateBalance looks for an "F" in its caption.
    Label22 = chartLabel("Label22", "", 1290, 1110, 615, 255, 8.25);
    Label55 = chartLabel("Label55", "", 1290, 1110, 615, 255, 8.25);
    Image15 = picture(QStringLiteral("Image15"), 5880, 4800, 1395, 1350, Pictures + "corpo.svg");
    Image15->setVisible(false);

    Image18 = picture(QStringLiteral("Image18"), 10400, 820, 1290, 255, StartPictures + "biorhythm.svg");
    Image18->setTooltip(QStringLiteral("Visualizza i bioritmi"));
    Image18->setMousePointer(99, Pointer);
    Image18->setVisible(false);
    Image33 = make<Image>(QStringLiteral("Image33"), 1290, 1110, 615, 255);
    Image33->setVisible(false);

    // A click on the strip just starts Timer21; EvaluateBalance stops it again at its end.
    Picture5->onClick = [this] { Timer21->setEnabled(true); };
    // The picture fills the whole panel and receives the clicks meant for it, so it passes them
    // on. The panel's handler is looked up at the click, and one assigned later would be used too.
    Image34->onClick = [this] { Picture5->onClick(); };
    Image22->onClick = [this] {
        explanationPage(QStringLiteral("Tavola sinottica"), content::soulEmpowerment().tablePage);
        focusOn(Command9);
    };
    // The button serves two views. While Label20 is visible it leads to Cristo and leaves the
    // message frame alone; otherwise it explains the chart.
    Command22->onClick = [this] {
        if (Label20->visible()) {
            Cristo();
            return;
        }
        explanationPage(QStringLiteral("Visualizzazione grafica"), content::soulEmpowerment().chartPage);
        // Command13, Command6 and Image23 are set after explanationPage, because that begins with
        // ResetMessageFrame and whatever the reset changes must not undo these places, tooltips
        // and visibility.
        Command13->setTooltip(QStringLiteral("Ansia e depressione"));
        Command13->move(4320, 2680);
        Command13->setVisible(true);
        Command6->move(3690, 5560);
        Command6->setTooltip(QStringLiteral("Notizie su S.Domenico"));
        Command6->setVisible(true);
        Image23->setLeft(5000);
        Image23->setTooltip(QStringLiteral("Vedi anche n°743 -> Sonno vitale"));
        Image23->setVisible(true);
    };
}

// The reset comes first, so that nothing of an earlier message stays beside the new text, and the
// frame is shown last, when title and text are in. Focus is left to the caller, as the handler of
// Image22 does with Command9.
void Form10::explanationPage(const QString& title, const QStringList& text)
{
    ResetMessageFrame();
    Label39->setCaption(title);
    Label40->setCaption(joined(text));
    Frame5->setVisible(true);
}

// Each block passed to skip is one step: when something in it fails, the rest of that block is
// lost but the next block still runs. Steps that must not depend on each other therefore stand in
// separate blocks. The order matters as well: the card is read before its values are shown, and
// the opening view is put away before the panels appear.
void Form10::ShowSynopticTable()
{
    SharedState& s = state();
    // 11 is the hourglass and 0 the default pointer. There is no early return between the two
    // settings, and a failing step is caught, so the hourglass does not stay behind.
    screen().setMousePointer(11);
    Trap skip; // a failing step is passed over
    // The table shows the card as stored now: other windows write it too.
    takeTypedNumber();
    // The card is brought up to date before showSynopticValues, which copies the shared state into
    // the labels and would otherwise show the former values.
    skip([&] {
        app::followRunsCard();
        freshCards();
    });
    skip([&] {
        Image11->move(DoveStartLeft, DoveStartTop);
        for (Control* c : std::initializer_list<Control*>{Image27, Image28, Label20, Image36, Frame5})
            c->setVisible(false);
        Timer2->setEnabled(false);
        Image11->setVisible(false);
    });
    skip([&] {
        Label24->setForeColor(SysColor::WindowText);
        // The leading line break leaves the strip's first line empty and sets the words lower, as
        // EvaluateBalance does with the verdict.
        Label28->setCaption(QString() + lineBreak() + QStringLiteral("Rappresentazione di esempio"));
    });
    showSynopticValues();
    skip([&] {
        for (Control* c : std::initializer_list<Control*>{Picture2, Image19, Image20, Label2, Label3, Picture6, Picture7})
            c->setVisible(false);
        for (OptionButton* o : {Option2, Option5, Option6})
            o->setValue(false);
    });
    skip([&] {
        // The page is laid out and its frame shown here, then hidden a few steps later, once the
        // panels are up.
        ShowQuotationPage();
        Frame1->setVisible(true);
    });
    skip([&] {
        for (Control* c : std::initializer_list<Control*>{Picture3, Picture4, Label28})
            c->setVisible(true);
        Picture4->setForeColor(Black);
        Image1->setVisible(true);
    });
    skip([&] { prismAt(8760, 600); });
    skip([&] {
        Image18->setVisible(true);
        Text3->setVisible(true);
    });
    skip([&] {
        // The repeat that follows the grid's opening leaves the grid's title.
        Label30->setCaption(mnuGriglia->checked() ? QStringLiteral("Archivio Dati") : QStringLiteral("Vista complessiva"));
        // The frame must end hidden: EvaluateBalance takes a visible Frame1 as the sign that the
        // table has yet to be shown, and would call this method again at each evaluation.
        Frame1->setVisible(false);
        Label24->setVisible(true);
        Picture5->setVisible(true);
    });
    skip([&] { Timer21->setEnabled(true); });
    skip([&] {
        Command22->setLeft(9280);
        Command22->setTooltip(QStringLiteral("Informazioni sul grafico"));
        Command22->setVisible(true);
    });
    skip([&] { Picture4->giveFocus(); });
    skip([&] { Timer8->setEnabled(true); });
    screen().setMousePointer(0);
}

// Undoes what the table, the grids and the explanation pages have changed and ends with the
// opening picture. Some controls are hidden first and shown again further down, so the order of
// the blocks must be kept: Label24 and Picture2 are both in a hiding list and both have to end
// visible.
void Form10::ResetToOpeningView()
{
    SharedState& s = state();
    // The grids go with the view: a cell held on one keeps it all as it is.
    data::keepHeldCellsInSight(*this);
    Image33->setVisible(false);
    s.MeditationStep = "";
    // The ring and the slices are painted on the canvas and are no controls, so hiding the chart's
    // labels would leave them on the window.
    canvas().cls();
    prismAt(8760, 600);
    // ShowSynopticTable chooses its title by the check mark of mnuGriglia; left set, it would give
    // the next table the title of the grid.
    for (MenuItem* m : {mnuGriglia, mnuGriglia1, mnuGriglia2, mnuCorreggi})
        m->setChecked(false);
    for (Control* c : std::initializer_list<Control*>{Label24, Image45, Label50, Label1, Label9, Label14, Label16,
                                                      Label18, Image15, Picture5, Label28, Command22})
        c->setVisible(false);
    Timer21->setEnabled(false);
    Image35->setVisible(false);
    Picture1->setVisible(false);
    // Every path out of the grid view puts both grids away with their panel.
    for (Control* c : std::initializer_list<Control*>{Picture8, BaseGrid, DataGrid})
        c->setVisible(false);
    Image11->move(DoveStartLeft, DoveStartTop);
    for (Control* c : std::initializer_list<Control*>{Option1, Option2, Option3, Picture6, Label2, Picture7})
        c->setEnabled(true);
    // An empty AnimationsOff means that animations run. With any other value the timer is left as
    // it is, not stopped.
    if (s.AnimationsOff == "")
        prismTimer->setEnabled(true);
    Prism[5]->setVisible(true);
    if (mnumax->checked())
        for (Label* l : {Label4, Label5, Label33, Label36})
            l->setVisible(true);
    Frame5->setVisible(false);
    Timer2->setEnabled(false);
    Image11->setVisible(false);
    Picture2->setVisible(false);
    for (OptionButton* o : {Option1, Option2, Option3, Option4, Option5, Option6})
        o->setValue(false);
    Label24->setForeColor(SysColor::WindowText);
    Label24->setCaption(QStringLiteral("Potenziamento dell'anima"));
    Label24->setVisible(true);
    Picture4->setForeColor(Black);
    // Picture2 is in this list and is shown again just below; moving that line above the list
    // would leave the opening view without its picture.
    for (Control* c : std::initializer_list<Control*>{Label2, Picture6, Label3, Picture7, Picture3, Picture4, Label20,
                                                      Image36, Picture2, Frame1, Image27, Image28, Image26, Command10,
                                                      Command11, Command12, Picture1})
        c->setVisible(false);
    Label30->setCaption(QStringLiteral("Anima"));
    Picture2->setVisible(true);
    Image1->setVisible(true);
    Image18->setVisible(false);
    Text3->setVisible(false);
    s.GridKind = "3";
    Image19->setVisible(true);
    Image20->setVisible(true);
}

// The input is taken from the captions on the table, not from the card, so the labels must have
// been filled before. The results go three ways: to the canvas and labels, to the verdict strip,
// and through the shared state into the card.
void Form10::EvaluateBalance()
{
    SharedState& s = state();
    // The card number read below is a card's.
    takeTypedNumber();
    Canvas& surface = canvas();
    surface.cls();
    Image20->setVisible(Label55->caption().contains(QLatin1Char('F')));
    surface.cls();
    for (Control* c : std::initializer_list<Control*>{Label1, Text1, Text2, Text4})
        c->setVisible(false);

    using namespace balance;
    // The values go by position: weight, ideal weight, stress score, growth score, memory score,
    // as showSynopticValues assigns them to these labels, then the sessions flag. Exchanging two
    // would still compile, as all are texts.
    const Chart chart = evaluate({Label15->caption(), Label19->caption(), Label23->caption(), Label25->caption(),
                                  Label32->caption(), s.SessionsFlag.toText()});
    s.BalanceInput = chart.classes.balanceInput;
    // Drawn before the slices, so that these lie over the ring wherever the two meet.
    surface.circle(RingX, RingY, RingRadius, RingColour);
    // All are shown first and the chart's exceptions applied afterwards: mindHidden takes Label16
    // away again, while Label1, hidden above, comes back just with belowShown.
    for (Control* c : std::initializer_list<Control*>{Label9, Label14, Label16, Label18, Image15})
        c->setVisible(true);
    Label28->setCaption(lineBreak() + chart.verdict);
    // Indexed by the number of c.label, so the order must be that of the model's enumerators: 0 is
    // Label18, 1 is Label37, and so on to 8, Label1. A label inserted in the middle would shift
    // the captions after it.
    Label* labels[] = {Label18, Label37, Label16, Label38, Label14, Label47, Label9, Label48, Label1};
    for (const CaptionSet& c : chart.captions)
        labels[int(c.label)]->setCaption(c.text);
    if (chart.belowShown)
        Label1->setVisible(true);
    if (chart.mindHidden)
        Label16->setVisible(false);
    for (const Slice& slice : chart.slices) {
        surface.setFillColor(slice.colour);
        surface.setFillStyle(0);
        surface.arc(CentreX, CentreY, Radius, SysColor::WindowText, slice.start, slice.end);
    }

    // Longer surnames get a smaller type to fit the fixed width: 9 letters are set in 12, 10 or 11
    // letters in 10, and 12 or more in 8.75.
    const int surname = int(s.Surname.toText().size());
    Label11->setFontSize(surname > 11 ? 8.75 : surname >= 10 ? 10 : 12);
    if (s.UserName == "" || s.UserName == "?") {
        Label24->setCaption(QStringLiteral("Tavola sinottica"));
    } else {
        Label24->setFontSize(s.UserName.toText().size() > 10 ? 12 : 14);
        Label24->setCaption(QStringLiteral("Tavola sinottica di ") + s.UserName.toText());
    }
    // The sample caption stays centred: below the chart strip while that is shown, since the strip
    // ends at 1320 + 800 = 2120 and the label begins at 2520, and near the foot otherwise. Any
    // other caption goes to the right of the chart.
    if (Label1->caption() == QLatin1String("Esempio"))
        Label1->move(5280, Picture5->visible() ? 2520 : 6580);
    else
        Label1->move(6620, 3120);
    // The card keeps the shares shown now, not the labels.
    s.RestShare = Label48->caption();
    s.BodyShare = Label37->caption();
    s.MindShare = Label38->caption();
    s.SoulShare = Label47->caption();
    // Stores the balance fields from the shared state, so the four shares must have been set there
    // before.
    app::storeCardFields(app::card::Balance);
    if (Frame1->visible())
        ShowSynopticTable();
    // Kept last, because ShowSynopticTable just above switches Timer21 on again; stopped any
    // earlier, it would be left running.
    Timer21->setEnabled(false);
}

// Copies the shared state into the table's labels. Each label is its own step, so a value that
// fails to convert leaves that label with its former caption and the others are still filled.
void Form10::showSynopticValues()
{
    const SharedState& s = state();
    Trap skip; // a failing step is passed over
    skip([&] {
        const bool named = !(s.UserName == "" || s.UserName == "?");
        Label24->setCaption(named ? QStringLiteral("Tavola sinottica di ") + s.UserName.toText()
                                  : QStringLiteral("Tavola sinottica"));
    });
    struct Row {
        Label* label;
        Variant value;
        const char* whenEmpty;
    };
    // The index is cut to its whole part, not rounded: 24.7 is shown as 24. An empty one becomes 0
    // without being converted to a number.
    const Variant bmi = s.BmiValue.isEmpty() ? Variant(0) : Variant(str(intPart(s.BmiValue.toNumber())));
    const Row rows[] = {{Label11, s.Surname, "?"},      {Label13, s.Height, "0"},        {Label15, s.Weight, "0"},
                        {Label10, s.BirthDate, "0"},    {Label27, bmi, "0"},             {Label19, s.IdealWeight, "0"},
                        {Label21, s.TrainingPulse, "0"}, {Label29, s.MaxPulse, "0"},     {Label23, s.StressScore, "0"},
                        {Label25, s.GrowthScore, "0"},  {Label32, s.MemoryScore, "0"}};
    for (const Row& r : rows)
        skip([&] {
            r.label->setCaption(r.value.toText());
            if (r.label->caption().isEmpty())
                r.label->setCaption(QString::fromLatin1(r.whenEmpty));
        });
}

// Called by ShowSynopticTable. Each text is looked up under the label's own name, so renaming one
// of these labels means renaming its key in the content too.
void Form10::ShowQuotationPage()
{
    const content::SoulEmpowerment& texts = content::soulEmpowerment();
    Frame1->setVisible(true);
    Frame1->move(1840, 1320, Frame1->width(), 6795); // down to the client area's foot
    Frame1->setBackColor(rgb(216, 216, 216));
    Label7->setHeight(375);
    for (Label* l : {Label7, Label8}) {
        l->setForeColor(Teal);
        l->setAlignment(0);
    }
    Label8->move(Label8->left(), 4080, Label8->width(), 2415);
    for (Label* l : {Label6, Label8, Label42})
        l->setVisible(true);
    Label7->setTooltip(QStringLiteral("Notizie su Heine"));
    Label8->setTooltip(QStringLiteral("Notizie su Buddha"));
    for (Label* l : {Label7, Label42, Label6, Label8})
        l->setCaption(joined(texts.quotationPage.at(l->name())));
}

// Works on the panel's window, not on this one. The photo is replaced just when Label55 there has
// no capital "F"; with one, the picture already loaded stays.
void Form10::Cfoto()
{
    panel::Form2& p = form<panel::Form2>();
    // The panel's hidden copies hold the card's name and surname: the panel's own heading of the card.
    p.Label9->setCaption(panel::cardHeading(p.Label1->caption(), p.Label5->caption()));
    if (!p.Label55->caption().contains(QLatin1Char('F'))) {
        Trap missing; // without the file the photo keeps its picture
        missing([&] { p.Image13->setPicture(loadPicture(QStringLiteral("Uno@.bmp"))); });
    }
}

} // namespace vt::sections
