// The body window's design: toolbar and title area, side maxims and result
// labels, the start panel and the question panels, the data table and the
// message frame; the toolbar's clicks and the window's own procedures.
#include "sections/form4.h"
#include "form4_parts.h"
#include "app/openers.h"
#include "encyclopedia/form5.h"
#include "encyclopedia/topics.h"
#include "sections/body_content.h"
#include "platform/trap.h"
#include <algorithm>

namespace vt::sections {

using app::state;
using namespace form4;

// The parts are made first, and then the fields inherited from the section window are set from
// them, since each of those holds pointers to finished controls. buildFrame comes last for the
// same reason: it takes the message frame's parts, the prism images from buildToolbar and the two
// maxims from buildResults.
void Form4::build()
{
    sectionDesign(QStringLiteral("Corpo"), Background, Pictures + "sfondo.svg");

    // Where windowed controls overlap, the one made first lies on top: the
    // message frame lies over every view.
    buildMessageFrame();
    buildToolbar();
    buildResults();
    buildQuestions();
    buildTable();
    buildMenus();

    // Command7 exists since buildMessageFrame; the assignment cannot move above that call.
    okButton = Command7;
    maxims = {{Label6, encyclopedia::TopicMarieHenriStendhal}, {Label7, encyclopedia::TopicBenedettoCroce}};
    articleRows = content::body().articles;
    // Each entry ties a further-reading button to a phrase in the message text, at whose line the
    // button is to stand. The phrases must agree with the wording of the content, so editing those
    // texts may call for a change here. The seven buttons that are not listed are those of
    // buttonsOverText, which keep their places while the text gives way.
    readingPlaces = {
        {Command3, {Label21, {QStringLiteral("disponibili nell'Help.")}}},
        {Command12, {Label21, {QStringLiteral("in una dieta varia.")}}},
        {Command14, {Label21, {QStringLiteral("al clima e alla stagione.")}}},
        {Command15, {Label21, {QStringLiteral("si deposita nelle arterie.")}}},
    };
    buildFrame({Frame9, Label20, Label21, Image16, Image13, {Prism.begin(), Prism.end()}, {Label6, Label7}});
}

// Fills the first question's text apart from the design. If the content cannot be had, Label2
// keeps the caption it has and the window still opens.
void Form4::loadContent()
{
    Trap skip; // as the load's other late steps, a failing one is passed over
    skip([this] { Label2->setCaption(joined(content::body().question1)); });
}

void Form4::buildToolbar()
{
    // The controls are handed over as addresses of the pointers, because the call makes them and
    // fills the pointers in. Nothing may use Image3 to Image9, Image12, Image15 or the lines
    // before it has returned.
    buildToolStrip({{&Image15, "Image15"},
                    usualIcons({&Image3, &Image5, &Image7, &Image4, &Image12, &Image6, &Image8, &Image9},
                               {{&Image5, "Image5", "Vai alla tabella di immissione dati", Pictures + "tabella_dati.svg"}}),
                    {&Line1, "Line1"},
                    {&Line18, "Line18"},
                    {&Line11, "Line11"}});

    Label10 = sectionTitle(QStringLiteral("Label10"), 4920, 100, 2055, 375, QStringLiteral("Corpo"), 0xDF1F6A);
    Image1 = iconsInfo(QStringLiteral("Image1"), 2640, 680, 450, 555);
    Image14 = picture(QStringLiteral("Image14"), 3280, 620, 5490, 630, Pictures + "banner.svg");
    Image14->setTooltip(QStringLiteral("Sfoglia"));

    // Label1 lies within the banner's area and starts hidden, so the banner is what shows at
    // first.
    Label1 = make<Label>(QStringLiteral("Label1"), 3360, 660, 5295, 615);
    Label1->setCaption(QStringLiteral("Alimentazione ed esercizio fisico"));
    Label1->setAlignment(2);
    Label1->setBackColor(0xC0FFFF);
    Label1->setForeColor(TitleBlue);
    Label1->setFont(bold(13.5));
    Label1->setVisible(false);

    makePrism(Prism, 9000, StartPictures + "emblem");
    Prism[2]->setTooltip(QStringLiteral("Fast"));

    // The handlers name this window's methods and controls but run at the click. That is why
    // Image4 may refer to mnuContenuti here, although buildMenus makes it later.
    Image3->onClick = [this] { ResetDataTable(); };
    Image5->onClick = [this] { RenewDataTable(); };
    Image7->onClick = [this] { go(app::OpenAgenda); };
    Image4->onClick = [this] { mnuContenuti->click(); };
    Image12->onClick = [this] { go(app::OpenDiscTexts); };
    Image6->onClick = [this] { musicIcon(); };
    // The contents window is opened before the topic is called. Command3 and Command10 in the
    // message frame keep the same order.
    Image8->onClick = [] {
        app::OpenContents();
        encyclopedia::TopicBenessereDefinizione();
    };
    Image9->onClick = [this] { go(app::OpenFitness); };
}

// Makes the two maxims at the sides, the texts that share the middle of the window, and the
// invisible labels that serve as storage. Label2 and Label8 begin at the same height, so these
// views are meant to be shown in turn, and messageOk uses their visibility to tell which view is
// open.
void Form4::buildResults()
{
    auto maxim = [this](const char* name, int l, int t, int w, int h, const char* tip, quint32 back) {
        Label* m = make<Label>(QString::fromLatin1(name), l, t, w, h);
        m->setFont(bold(9.75));
        m->setForeColor(DarkRed);
        m->setBackColor(back);
        // The colour decides the ground as well: a maxim with a white back is painted solid, as
        // Label7, while any other, as Label6, is left transparent and lets the window's backdrop
        // through.
        m->setBackStyle(back == White ? 1 : 0);
        m->setTooltip(QString::fromUtf8(tip));
        m->setMousePointer(99, Pointer);
        return m;
    };
    Label6 = maxim("Label6", 135, 640, 1815, 7180, "Notizie su Stendhal", Background);
    Label7 = maxim("Label7", 10420, 640, 1455, 7180, "Notizie su Croce", White);

    auto text = [this](const char* name, int l, int t, int w, int h, double size, quint32 color) {
        return hiddenText(name, l, t, w, h, size, color);
    };
    Label2 = text("Label2", 2280, 1440, 7815, 1935, 9.75, DarkGrey);
    Label5 = text("Label5", 2280, 4605, 7815, 2175, 9.75, DarkGrey);
    Label8 = text("Label8", 2520, 1440, 6720, 4215, 12, SysColor::WindowText);
    Label3 = text("Label3", 8880, 6240, 615, 375, 12, TitleBlue);
    Label4 = text("Label4", 2400, 6240, 6375, 375, 12, SysColor::WindowText);
    // Label4 gets a solid ground of its own, unlike the texts made just before it.
    Label4->setBackStyle(1);
    Label4->setBackColor(0xE0FFFF);
    Label4->setTooltip(QStringLiteral("Elimina la nota"));
    Label4->setMousePointer(10);
    Label9 = text("Label9", 2400, 6840, 5895, 975, 12, SysColor::WindowText);
    Label9->setTooltip(QStringLiteral("Elimina la nota"));
    Label9->setMousePointer(10);

    Image2 = pictureButton(QStringLiteral("Image2"), 8760, 7320, 1305, 390, StartPictures + "continua.svg");
    Image2->setVisible(false);

    // Holders of the calculation's values, never shown.
    auto holder = [this](const char* name, int left, int top = 120) {
        Label* h = make<Label>(QString::fromLatin1(name), left, top, 495, 375);
        h->setVisible(false);
        return h;
    };
    Label13 = holder("Label13", 7080);
    Label14 = holder("Label14", 7680);
    Label15 = holder("Label15", 8280);
    Label16 = holder("Label16", 8880);
    Label25 = holder("Label25", 9480);
    Label24 = holder("Label24", 6480, 240);

    // Label3 and Label4 form one note, the text and its figure beside it, so they go together.
    // Label9 is a note by itself and is dismissed alone.
    Label4->onClick = [this] {
        Label3->setVisible(false);
        Label4->setVisible(false);
    };
    Label9->onClick = [this] { Label9->setVisible(false); };
    // The way back for dismissed notes: a click on the sheet shows all three labels again,
    // whichever of them were put away. Their captions are not touched.
    Label8->onClick = [this] {
        Label3->setVisible(true);
        Label4->setVisible(true);
        Label9->setVisible(true);
    };
    // Does what the toolbar's Image9 does by calling its handler, so the two cannot drift apart.
    // The button itself appears when messageOk finds the diet sheet open.
    Image2->onClick = [this] { Image9->onClick(); };
}

void Form4::buildQuestions()
{
    // This call makes Picture2, which the two buttons below take as their parent, so it has to
    // come first. The menu item is passed by address because buildMenus has not made it yet.
    openingPicture({{&Picture2, "Picture2"}, 2040, 1320, 8260, 6540, {&Image11, "Image11"}, 8205, 6445,
                    Pictures + "natura.svg", &mnuApri});
    Image10 = pictureButton(QStringLiteral("Image10"), 720, 5760, 1215, 420, Pictures + "tabella.svg", Picture2);
    Image17 = pictureButton(QStringLiteral("Image17"), 6240, 5760, 1305, 390, StartPictures + "continua.svg", Picture2);
    Image17->onClick = [this] { showFirstQuestion(); };
    Image10->onClick = [this] { RenewDataTable(); };

    // The two answer panels are alike but for their height on the window and their handler: this
    // one belongs to the first question in Label2, the next to the second in Label5. messageOk
    // shows the one whose question is visible.
    answerPanel({{&Picture3, "Picture3"}, 3460, 3520, {&Image18, "Image18"}, Pictures + "risposta.svg",
                 {{{&Option9, "Option9"}, {&Option10, "Option10"}, {&Option11, "Option11"}}},
                 [this] { firstAnswer(); }});
    answerPanel({{&Picture4, "Picture4"}, 3460, 6880, {&Image19, "Image19"}, Pictures + "risposta.svg",
                 {{{&Option12, "Option12"}, {&Option13, "Option13"}, {&Option14, "Option14"}}},
                 [this] { secondAnswer(); }});
}

// The whole table stands inside Frame1, which starts hidden, so showing or hiding that one frame
// handles every field. messageOk also takes Frame1's visibility as the sign that the table is
// open.
void Form4::buildTable()
{
    Frame1 = make<Frame>(QStringLiteral("Frame1"), 2040, 1440, 8175, 6375);
    Frame1->setCaption(QStringLiteral("Dati personali"));
    Frame1->setFont(bold(9.75));
    Frame1->setBackColor(TableBack);
    Frame1->setVisible(false);

    // The parent is fixed as Frame1, so the places given below are relative to the table, not to
    // the window.
    auto frame = [this](const char* name, const char* caption, int l, int t, int w, int h) {
        Frame* f = make<Frame>(QString::fromLatin1(name), l, t, w, h, Frame1);
        f->setCaption(QString::fromUtf8(caption));
        f->setFont(bold(8.25));
        f->setBackColor(TableBack);
        return f;
    };
    // The options stand inside their frame's border, with room to its right.
    auto option = [this](Frame* in, const char* name, const char* caption, int top) {
        // The width is the smaller of 2055 and the frame's width less 360. In Frame2, 2535 - 360 =
        // 2175, so 2055 holds; in Frame4, 2295 - 360 = 1935 is taken, and the option ends at 240 +
        // 1935 = 2175, clear of the right border.
        OptionButton* o =
            make<OptionButton>(QString::fromLatin1(name), 240, top, std::min(2055, in->width() - 360), 315, in);
        o->setCaption(QString::fromUtf8(caption));
        o->setFont(bold(9.75));
        o->setBackColor(TableBack);
        return o;
    };
    Frame2 = frame("Frame2", "Età (anni)", 240, 420, 2535, 2055);
    // The options stand in order of age, not of number: Option15 is the second of the four.
    Option1 = option(Frame2, "Option1", "Da 14 a 15", 360);
    Option15 = option(Frame2, "Option15", "Da 16 a 17", 780);
    Option2 = option(Frame2, "Option2", "Da 18 a 40", 1200);
    Option3 = option(Frame2, "Option3", "Da 41 a 90>", 1620);
    Frame4 = frame("Frame4", "Sesso", 2940, 420, 2295, 2055);
    Option4 = option(Frame4, "Option4", "Maschio", 600);
    Option5 = option(Frame4, "Option5", "Femmina", 1200);
    Frame5 = frame("Frame5", "Corporatura", 5400, 420, 2535, 2055);
    Option6 = option(Frame5, "Option6", "Piccola", 480);
    Option7 = option(Frame5, "Option7", "Media", 960);
    Option8 = option(Frame5, "Option8", "Robusta", 1440);

    // Makes a number box and its bar as a pair and returns their frame; the two controls come back
    // through the last arguments. The bar has no handler yet while its range and value are set, so
    // building it writes nothing into the box.
    auto measure = [this, &frame](const char* frameName, const char* caption, int left, const char* boxName,
                                  const char* barName, int min, int max, TextBox** box, HScrollBar** bar) {
        Frame* f = frame(frameName, caption, left, 2640, 3735, 1095);
        *box = make<TextBox>(QString::fromLatin1(boxName), 240, 420, 975, 420, f);
        (*box)->setFont(bold(12));
        (*box)->setAlignment(2);
        *bar = make<HScrollBar>(QString::fromLatin1(barName), 1440, 480, 2055, 300, f);
        (*bar)->setRange(min, max);
        (*bar)->setValue(min);
        (*bar)->setSmallChange(1);
        (*bar)->setLargeChange(1);
        return f;
    };
    Frame6 = measure("Frame6", "Peso Kg", 240, "Text1", "HScroll1", 40, 120, &Text1, &HScroll1);
    Frame7 = measure("Frame7", "Statura cm", 4200, "Text2", "HScroll2", 140, 220, &Text2, &HScroll2);
    // Takes the bars' starting values as already followed. With the initial -1, the first tick of
    // Timer4 would find 40 different from -1 and write a weight into the box that nobody has
    // chosen.
    followed1_ = HScroll1->value();
    followed2_ = HScroll2->value();
    // Both timers start switched off and are set going when their bar receives the focus.
    Timer4 = makeTimer(QStringLiteral("Timer4"), 20, false);
    Timer5 = makeTimer(QStringLiteral("Timer5"), 20, false);
    Text1->onKeyPress = [this](int& ascii) { digitKey(ascii); };
    Text2->onKeyPress = [this](int& ascii) { digitKey(ascii); };
    // One handler serves both events, dragging and the finished change. The last argument is the
    // variable that belongs to this bar; followBar takes it by reference to note the value it has
    // written.
    HScroll1->onChange = HScroll1->onScroll = [this] { followBar(HScroll1, Text1, followed1_); };
    HScroll2->onChange = HScroll2->onScroll = [this] { followBar(HScroll2, Text2, followed2_); };
    HScroll1->onGotFocus = [this] { Timer4->setEnabled(true); };
    HScroll2->onGotFocus = [this] { Timer5->setEnabled(true); };
    // The tick looks for a bar movement that has not been followed yet. The comparison matters:
    // without it each tick would copy the bar into the box, and a number typed there while the bar
    // rests would be overwritten at once.
    Timer4->onTimer = [this] {
        if (HScroll1->value() != followed1_)
            followBar(HScroll1, Text1, followed1_);
    };
    Timer5->onTimer = [this] {
        if (HScroll2->value() != followed2_)
            followBar(HScroll2, Text2, followed2_);
    };

    Frame3 = frame("Frame3", "Dieta", 240, 3960, 2535, 1095);
    Check1 = make<CheckBox>(QStringLiteral("Check1"), 240, 480, 1575, 375, Frame3);
    Check1->setCaption(QStringLiteral("Vegetariana"));
    Check1->setFont(bold(9.75));
    Check1->setBackColor(TableBack);
    // The diet starts as vegetarian; the user has to clear the box for the other choice.
    Check1->setValue(1);
    Command13 = furtherReading(QStringLiteral("Command13"), 1980, 560, QStringLiteral("Considerazioni sull'alimentazione"),
                               Frame3);
    // This button belongs to the table and stays shown with it, which is why ResetMessageFrame
    // does not have it in its list.
    Command13->setVisible(true);

    Frame10 = frame("Frame10", "(Gruppo sanguigno)", 2940, 3960, 3135, 1095);
    // The four buttons are 615 wide and begin 705 apart, which leaves a gap of 90: 240, 945, 1650,
    // 2355. The last ends at 2970, inside the frame's 3135.
    auto group = [this](const char* name, const char* caption, int left) {
        CommandButton* b = make<CommandButton>(QString::fromLatin1(name), left, 420, 615, 435, Frame10);
        b->setCaption(QString::fromLatin1(caption));
        b->setFont(bold(9.75));
        b->setTooltip(QStringLiteral("Informazioni e selezione"));
        return b;
    };
    Command4 = group("Command4", "0", 240);
    Command5 = group("Command5", "A", 945);
    Command6 = group("Command6", "B", 1650);
    Command11 = group("Command11", "AB", 2355);

    Frame8 = frame("Frame8", "Info", 6240, 3960, 1695, 1095);
    Command1 = make<CommandButton>(QStringLiteral("Command1"), 480, 420, 735, 435, Frame8);
    Command1->setCaption(QStringLiteral("?"));
    Command1->setFont(bold(9.75));
    Command1->setTooltip(QStringLiteral("Informazioni sulla tabella"));

    Command2 = make<CommandButton>(QStringLiteral("Command2"), 6240, 5400, 1695, 615, Frame1);
    Command2->setCaption(QStringLiteral("OK"));
    Command2->setFont(bold(12));

    Command2->onClick = [this] { tableOk(); };
    Command1->onClick = [this] {
        // The button named here is the further-reading button that goes with this page, and the
        // last number is the left edge for the link picture, which ResetMessageFrame puts back to
        // 3760.
        information(QStringLiteral("Informazioni sulla tabella"), content::body().tableInfo, Command20,
                    QStringLiteral("Vedi anche n°673 -> L'equilibrato ciclo dell'azoto"), 5000);
    };
    // The tags are padded to equal length: three blanks before the one-letter groups and two
    // before AB, 13 characters in each case. A new tag should keep to that.
    Command4->onClick = [this] { bloodGroup(QStringLiteral("0"), QStringLiteral("   (g.sang.0)"), 3620, 3880); };
    Command5->onClick = [this] { bloodGroup(QStringLiteral("A"), QStringLiteral("   (g.sang.A)"), 3680, 3400); };
    Command6->onClick = [this] { bloodGroup(QStringLiteral("B"), QStringLiteral("   (g.sang.B)"), 5560, 3660); };
    Command11->onClick = [this] { bloodGroup(QStringLiteral("AB"), QStringLiteral("  (g.sang.AB)"), 2000, 3880); };
    Command13->onClick = [this] {
        information(QStringLiteral("Considerazioni sull'alimentazione"), content::body().dietThoughts, Command16,
                    QStringLiteral("Vedi anche n°188 -> La carne non può essere un alimento salutista"), 6000);
    };
}

void Form4::buildMessageFrame()
{
    // The call makes the frame and its standard parts and fills the pointers, so the buttons
    // below, which stand in Frame9, have to follow it. The link's left edge, 3760, appears again
    // in ResetMessageFrame and both must be changed together.
    makeMessageFrame({.frame = {&Frame9, "Frame9"}, .place = {2040, 1320, 8250, 6495},
                      .backdrop = {&Label19, "Label19"}, .backdropPlace = {120, 120, 8055, 6375},
                      .title = {&Label20, "Label20"}, .titlePlace = {480, 240, 5175, 375},
                      .rule = {&Line10, "Line10"}, .ruleEnd = 8160,
                      .text = {&Label21, "Label21"}, .textPlace = {360, 980, 7575, 5175},
                      .browse = {&Image13, "Image13"}, .browseLeft = 7200,
                      .link = {&Image16, "Image16"}, .linkLeft = 3760});
    // A double click on the text does the same as the OK button.
    Label21->onDblClick = [this] { messageOk(); };

    auto button = [this](const char* name, const char* caption, int l, int t, int w, int h, bool shown) {
        return frameButton(Frame9, name, caption, l, t, w, h, shown);
    };
    // Command8 and Command7 have the same place, and of two overlapping controls the one made
    // first lies on top. Made in the other order, the OK would cover the "Si".
    Command8 = button("Command8", "&Si", 6480, 5640, 855, 375, false); // over the OK while shown
    Command7 = button("Command7", "&OK", 6480, 5640, 855, 375, true);
    Command9 = button("Command9", "&No", 1080, 5640, 855, 375, false);
    Command10 = button("Command10", "?", 6960, 3600, 375, 255, false);
    Picture1 = cameraPicture(QStringLiteral("Picture1"), 1080, 3360, Frame9, Pictures + "fotocamera.svg");

    Command3 = furtherReading(QStringLiteral("Command3"), 4060, 5560, QStringLiteral("Dati ulteriori"), Frame9);
    // Each row gives the pointer to fill, the name, the place in the frame, the tooltip and the
    // action of the click. For Command16 to Command21 the place is binding, as keepReadingClear
    // shapes the text around it; Command12, Command14 and Command15 also have an entry in
    // readingPlaces.
    readingLinks(Frame9, {
        {&Command12, "Command12", 3160, 1970, "Minerali e vitamine", closingTourPage(encyclopedia::TopicMineraliEVitamine)},
        {&Command14, "Command14", 4560, 1490, "Clima e stagioni", closingTourPage(encyclopedia::TopicClimaEAlimentazione)},
        {&Command15, "Command15", 5340, 2440, "Infarto ed ictus", closingTourPage(encyclopedia::TopicInfartoEdIctus)},
        {&Command16, "Command16", 4680, 5560, "Vegetariani famosi", closingTourPage(encyclopedia::TopicVegetarianiCelebri)},
        {&Command17, "Command17", 5540, 5320, "Cibi sani", closingTourPage(encyclopedia::TopicAlimentiSalubri)},
        {&Command18, "Command18", 4560, 1960, "Alimenti insalubri", closingTourPage(encyclopedia::TopicAlimentiInsalubri)},
        {&Command19, "Command19", 6400, 2910, "Cervello e dieta", closingTourPage(encyclopedia::TopicCervelloEDieta)},
        {&Command20, "Command20", 3840, 2440, "Tipo di dieta", closingTourPage(encyclopedia::TopicDietaDimagrante)},
        {&Command21, "Command21", 2000, 3900, "Valutazioni dietetiche", closingTourPage(encyclopedia::TopicTipoDiDieta)},
    });
    // Made apart from the rows above because its click opens a box of this window instead of an
    // article. It still counts among the buttons the text makes room for.
    Command22 = furtherReading(QStringLiteral("Command22"), 5280, 5320, QStringLiteral("Componenti chimiche alimentari"),
                               Frame9);

    Command3->onClick = [this] {
        // The further data of the page on screen.
        const bool vitamins = Label20->caption() == QLatin1String("Vitamine e minerali");
        // The title has been read before this call, so whatever opening the contents does to this
        // window cannot change which article is chosen.
        app::OpenContents();
        if (vitamins)
            encyclopedia::TopicVitamineEMinerali();
        else
            encyclopedia::TopicValoriNutritivi();
    };
    Command22->onClick = [this] { componentsBox(); };
    // These stand at fixed places over the text, which wraps by itself: it
    // makes room for the one shown (the other further-reading buttons go to
    // the end of the line that names their subject).
    for (CommandButton* b : buttonsOverText())
        b->onVisibleChanged = [this] { keepReadingClear(); };
    // The text laid out the same way whether a button stands over it or not.
    Label21->setKeptClear({});
    // Command7 closes the message or leads on, as messageOk decides. Command8 and Command9 are the
    // answers "Si" and "No" to the picture offer: the first replaces the start picture, the second
    // returns by way of the menu's new item.
    Command7->onClick = [this] { messageOk(); };
    Command8->onClick = [this] { replaceStartPicture(); };
    Command9->onClick = [this] { mnuNew->click(); };
    Command10->onClick = [] {
        app::OpenContents();
        encyclopedia::TopicApriImmagini();
    };
}

// --- the window's procedures ---

void Form4::keepReadingClear()
{
    // Text and buttons are all children of Frame9, so their places share one origin and can be
    // compared directly.
    const QRect text(Label21->left(), Label21->top(), Label21->width(), Label21->height());
    // The topmost one shown: where a second shows, it stands below the text's end.
    const Control* over = nullptr;
    // Picks the highest button that is both visible and over the text. With Command18 at 1960 and
    // Command17 at 5320 both shown, the text is shaped around Command18.
    for (const Control* b : buttonsOverText()) {
        const QRect place(b->left(), b->top(), b->width(), b->height());
        if (b->visible() && place.intersects(text) && (!over || b->top() < over->top()))
            over = b;
    }
    // With no button over it the text gets its full width back. This is also how the gap closes
    // when ResetMessageFrame hides the buttons, since each change of visibility calls this method.
    if (!over) {
        Label21->setKeptClear({});
        return;
    }
    // Where the button stands over the text as drawn, to the pixel (each
    // place rounds to pixels on its own), and every line it meets ends
    // before it: the others run the whole width, with no hole beside it.
    const QRect drawn = over->geometry().translated(-Label21->geometry().topLeft());
    // The drawn place is in pixels and counted from the label's own corner; twips turns it back
    // into the units in which the design is written.
    Label21->setKeptClear(QRect(twips(drawn.left()), twips(drawn.top()), twips(drawn.width()), twips(drawn.height())),
                          true);
}

// Clears the message frame and the panels that go with it for the next message, but leaves Frame9
// itself as it is. Command7 is not hidden: it is the way out of every message.
void Form4::ResetMessageFrame()
{
    for (Control* c : std::initializer_list<Control*>{Picture2, Picture3, Picture4, Command3, Command8, Command9,
                                                      Command12, Command14, Command10, Image2, Command15, Command16,
                                                      Command17, Command18, Command19, Command20, Command21, Command22})
        c->setVisible(false);
    // A page may have moved the link, as information is given a left edge of its own, so it goes
    // back to the place it was built at.
    Image16->setLeft(3760);
    Image16->setVisible(false);
    Picture1->setVisible(false);
}

// What the OK does depends on the view behind the frame, told by which controls are visible. The
// diet sheet gains its button to go on, a question gets its answer panel, and a chosen "No" asks
// about leaving; after that the frame closes.
void Form4::messageOk()
{
    // With neither the table, a question nor the diet sheet behind it, closing the frame would
    // uncover an empty window. The menu's new item is used instead, and the rest is not run.
    if (!Frame1->visible() && !Label2->visible() && !Label5->visible() && !Label8->visible()) {
        mnuNew->click();
        return;
    }
    if (Label8->visible())
        Image2->setVisible(true);
    // This hides Picture4 before the test of Label5 can show it. When both questions are visible,
    // both panels therefore end visible; in the reverse order the second would be lost.
    if (Label2->visible()) {
        Picture4->setVisible(false);
        Picture3->setVisible(true);
    }
    if (Label5->visible())
        Picture4->setVisible(true);
    // Both options are cleared before the method calls itself. Left set, the nested run would come
    // here again and ask without end; cleared, it passes this block and reaches the line that
    // closes the frame.
    if (Option10->value() || Option13->value()) {
        Picture1->setVisible(false);
        Picture2->setVisible(false);
        Option13->setValue(false);
        Option10->setValue(false);
        app::AskExit();
        messageOk(); // no "No" is chosen any more: this run only closes the frame
        return;
    }
    Frame9->setVisible(false);
}

} // namespace vt::sections
