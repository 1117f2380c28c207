// The newspaper window's design: its controls in their places, its timers,
// and the window's load.
#include "newspaper/news1.h"
#include "newspaper/article_store.h"
#include "app/shared_state.h"
#include "platform/data.h"
#include "platform/trap.h"

namespace vt::newspaper {

namespace {

// Picture file names are appended straight to this prefix, so its closing slash has to stay:
// Pictures + "icon.svg" gives ":/pictures/news/icon.svg".
const QString Pictures = QStringLiteral(":/pictures/news/");
const QString Pointer = QStringLiteral(":/pictures/start/pointer.svg");
// These colours are shared by several controls. PanelBack, for one, is the ground of the command
// panel's labels and also of Label40 out on the window, so a change here shows in both places.
constexpr quint32 Navy = 0x800000, FieldInk = 0x606000, PanelBack = 0xE0FFFF, PanelInk = 0x303030,
                  TitleRed = 0xCF1F19, WindowBack = SysColor::WindowBackground;
// The client area of the size the load gives the window (12100 twips less its border), and a pixel.
constexpr int ClientWidth = 11980, Px = 15;

// onLoad adds these to Combo2 in this order, "Prima pagina" first, which is also the text Combo2
// starts with. The strings are read as UTF-8 there; "Meditazione e società" would come out garbled
// if they were read as Latin-1.
const char* const CategoryNames[] = {
    "Prima pagina", "Tervaldo e benessere", "Corpo allenamento", "Mente allenamento", "Anima allenamento",
    "Preghiera e meditazione", "Alimentazione", "Allenamento e Fitness", "Salute e Vitalora", "Musica",
    "Ambiente e Natura", "Tecnologia e pubblicazioni", "Sicurezza e salute", "Meditazione e società",
    "Alimenti e sicurezza", "Umorismo tervaldo", "Varie e naturali"};

} // namespace

// Creation order is stacking order here, and it runs opposite ways for the two kinds of control,
// so moving a call changes what covers what. The wire methods run after the builders, when the
// controls made in this file exist. The handlers set in the builders reach controls and timers
// through this when they fire, so they may name ones that are made later.
void News1::build()
{
    FormDesign d;
    d.caption = QStringLiteral(" Giornale");
    d.width = 12000, d.height = 8190 + 750; // a client area of 11880 x 8190
    d.backColor = WindowBack;
    d.picture = Pictures + "background.svg";
    d.font = bold(8.25);
    setDesign(d);
    setIcon(Pictures + "icon.svg");

    // Windowed controls first: where they overlap, the one made first lies on top.
    buildGridPanel();
    buildCommandPanel();
    buildFields();
    buildListAndStatus();
    buildPicturePanel();
    // Lightweight controls from the bottom of the stack up.
    buildStrips();
    buildNavigation();
    buildToolbar();
    buildTimers();
    buildMenus();
    wireCommands();
    wireSearch();
    wireLayouts();
    wireArchive();
    wireGrid();
    wireToolbar();
    wireFrontViews();
    // Cleared before the handler below is set, so the first showing of Frame4 starts with no
    // hidden Combo2 on record.
    comboUnderPanel_ = false;
    // Set at the end of build because the handler uses Text1, Combo2 and other fields.
    // buildCommandPanel already hides Frame4 before those fields exist, and with the handler in
    // place that early the call could run it on pointers not yet set.
    Frame4->onVisibleChanged = [this] {
        // Runs on showing and on hiding alike. It comes before keysBackFrom so that Text1 is
        // visible again by the time it is handed over to take the keys.
        fieldsUnderPanel();
        if (!Frame4->visible())
            keysBackFrom(Frame4, Text1);
    };
}

// Called whenever Frame4's visibility changes. It reads the panel's present state instead of
// taking it as an argument, so a repeated call with the panel unchanged does no harm: the second
// call finds Combo2 already hidden and leaves the flag set.
void News1::fieldsUnderPanel()
{
    // The panel lies over the middle of the article view; the fields reaching
    // out beside it would show cut, so they go under it whole and come back with it.
    const bool panel = Frame4->visible();
    // These five come back whatever their state was before the panel opened. A field that has to
    // stay hidden after the panel closes can't simply be added to this list; it needs a flag, as
    // Combo2 has.
    for (Control* c : std::initializer_list<Control*>{Text1, Text2, Text3, Text9, Text10})
        c->setVisible(!panel);
    // Combo2 may already be hidden for another reason. The flag is set just when this method does
    // the hiding, so a Combo2 that was hidden before the panel opened is still hidden after it
    // closes.
    if (panel && Combo2->visible()) {
        comboUnderPanel_ = true;
        Combo2->setVisible(false);
    } else if (!panel && comboUnderPanel_) {
        // Dropped as Combo2 comes back, so that a later closing of the panel doesn't show a Combo2
        // that something else has hidden in the meantime.
        comboUnderPanel_ = false;
        Combo2->setVisible(true);
    }
}

void News1::buildFields()
{
    // Makes an entry field directly on the window. With big false the font is left as make gives
    // it, which is how Text7 differs from its neighbours.
    auto box = [this](const char* name, int l, int t, int w, int h, quint32 ink, bool big = true) {
        TextBox* b = make<TextBox>(QString::fromLatin1(name), l, t, w, h);
        b->setForeColor(ink);
        if (big)
            b->setFont(bold(9.75));
        return b;
    };
    Text9 = box("Text9", 1560, 5800, 855, 400, FieldInk);
    Text1 = box("Text1", 240, 2160, 5500, 400, 0x002000);
    Text1->setAlignment(2);
    // The null parent puts the box on the window itself and is written out just to reach the
    // argument after it. Text5 is made the same way.
    Text10 = make<TextBox>(QStringLiteral("Text10"), 6120, 2160, 5544, 4340, nullptr, true);
    Text10->setScrollBars(2);
    Text10->setForeColor(0x505000);
    Text10->setFont(bold(9.75));
    Text11 = box("Text11", 10200, 930, 1495, 360, FieldInk);
    Text11->setAlignment(2);
    Text12 = box("Text12", 5040, 5800, 615, 360, 0x808080);
    Text12->setAlignment(2);
    Text12->setText(QStringLiteral("300"));
    Text7 = box("Text7", 3540, 5880, 615, 320, 0x808080, false);
    Check2 = make<CheckBox>(QStringLiteral("Check2"), 4360, 5920, 210, 240);
    Check2->setCaption(QStringLiteral("Check2"));
    Check2->setForeColor(0x808080);
    Text2 = box("Text2", 1560, 3160, 3135, 400, FieldInk);
    Text3 = box("Text3", 1560, 4120, 3135, 400, FieldInk);
}

void News1::buildListAndStatus()
{
    // onLoad gives the list its one starting row, "Prima pagina" behind 24 spaces.
    List1 = make<ListBox>(QStringLiteral("List1"), 2400, 1530, 4095, 450);
    List1->setForeColor(0x008000);
    List1->onDblClick = [this] { listDoubleClick(); };
    Combo2 = make<ComboBox>(QStringLiteral("Combo2"), 1560, 4960, 3200, 360, nullptr, 0);
    Combo2->setFont(bold(9.75));
    Combo2->setForeColor(FieldInk);
    // The starting text is set before onChange and onClick are assigned below, so it can't set off
    // Timer5 while the window is still being built.
    Combo2->setText(QStringLiteral("Prima pagina"));
    // A name typed or chosen goes back into the code a moment later.
    auto nameChanged = [this] {
        // Timer3 is stopped before Timer5 is started. A click in Combo1 starts Timer3, so a change
        // of name here ends what that click set going.
        Timer3->setEnabled(false);
        Timer5->setEnabled(true);
    };
    // Typing and picking from the list share one handler, so both lead to the same delayed step on
    // Timer5.
    Combo2->onChange = nameChanged;
    Combo2->onClick = nameChanged;
    // It takes the keys and no room on the screen: nothing of it shows.
    Text4 = make<TextBox>(QStringLiteral("Text4"), 10800, 8600, 0, 0);
    // The box is left visible at zero size, without a border, instead of being hidden, because a
    // hidden control can't hold the keyboard and onLoad gives the focus to this one.
    Text4->setBorderStyle(0);
    // First in the tab order, in line with the focus it gets at the end of onLoad.
    Text4->setTabIndex(0);
    // A page over nearly the whole window, from 480 down to 480 + 7365 = 7845. It stays hidden
    // until it is needed, and onLoad raises it above the article fields.
    Text5 = make<TextBox>(QStringLiteral("Text5"), 0, 480, ClientWidth, 7365, nullptr, true);
    Text5->setScrollBars(2);
    Text5->setText(QStringLiteral("Text5"));
    Text5->setFont(bold(9.75));
    Text5->setForeColor(0x505000);
    Text5->setVisible(false);
    Text14 = make<TextBox>(QStringLiteral("Text14"), 3015, 1560, 2760, 375);
    Text14->setFont(bold(9.75));
    Text14->setForeColor(FieldInk);
    Text14->setVisible(false);
}

void News1::buildPicturePanel()
{
    Picture2 = make<PictureBox>(QStringLiteral("Picture2"), 120, 2600, 5680, 3980);
    Picture2->setBorderStyle(0);
    Picture2->setPicture(Pictures + "panel.svg");
    // Image6 covers the panel and passes its own clicks to this handler, so a change made here
    // holds for both.
    Picture2->onClick = [this] { Picture2->setVisible(false); };
    // Windowed controls inside it.
    Picture4 = make<PictureBox>(QStringLiteral("Picture4"), 4080, 320, 1440, 3360, Picture2);
    // Label41 opens this side panel; a click on Label43 or a double click on Image23 closes it.
    // While open it spans 4080 to 5520 across and 320 to 3680 down, which takes in the places of
    // Check1, Label41 and Label42.
    Picture4->setVisible(false);
    Command2 = make<CommandButton>(QStringLiteral("Command2"), 240, 1440, 255, 255, Picture4);
    Command2->setCaption(QStringLiteral("<"));
    Command1 = make<CommandButton>(QStringLiteral("Command1"), 480, 1440, 495, 255, Picture4);
    Command1->setCaption(QStringLiteral("?"));
    Command3 = make<CommandButton>(QStringLiteral("Command3"), 960, 1440, 255, 255, Picture4);
    Command3->setCaption(QStringLiteral(">"));
    // Shifts the whole picture panel by 120 twips, eight pixels at 15 twips each. From its
    // starting place at 120, one press brings it to the window's left edge. The buttons sit inside
    // the panel, so they move along with it.
    Command2->onClick = [this] { Picture2->setLeft(Picture2->left() - 120); };
    Command3->onClick = [this] { Picture2->setLeft(Picture2->left() + 120); };
    Check1 = make<CheckBox>(QStringLiteral("Check1"), 4750, 1590, 200, 200, Picture2);
    Check1->setCaption(QStringLiteral("Check1"));
    // Starts ticked. Closing the panel through Label42 clears the tick, while closing it by a
    // click on the panel's face or on Image27 leaves it as it is.
    Check1->setValue(1);
    // Made before Label44 and Label43 so that it lies beneath them. The labels are transparent:
    // the picture shows through and the clicks still go to the labels.
    Image46 = makePicture(QStringLiteral("Image46"), 0, 0, 1440, 3360, Pictures + "side_panel.svg", Picture4);
    Label44 = make<Label>(QStringLiteral("Label44"), 240, 240, 975, 2295, Picture4);
    Label44->setBackStyle(0);
    Label43 = make<Label>(QStringLiteral("Label43"), 240, 2790, 975, 375, Picture4);
    Label43->setBackStyle(0);
    Label43->onClick = [this] { Picture4->setVisible(false); };

    // Made before the category pictures and the labels 41 and 42, which therefore lie over it and
    // take their own clicks.
    Image6 = makePicture(QStringLiteral("Image6"), 0, 0, 5685, 3975, Pictures + "panel.svg", Picture2);
    // The panel's face, all over it: a click on it is a click on the panel.
    Image6->onClick = [this] {
        // Calling an empty handler would throw, so it is tested first. Going through Picture2's
        // handler instead of hiding the panel here keeps the two clicks alike if that handler is
        // replaced.
        if (Picture2->onClick)
            Picture2->onClick();
    };
    // slot holds the address of one of the window's own Image pointers, so the loop below can
    // create a picture and store it in its member in one step. The table is local and is needed
    // just while the loop runs.
    struct Icon {
        Image** slot;
        const char* name;
        const char* file;
    };
    // The member numbers and the file numbers follow no common rule (Image20 shows cat_300,
    // Image23 cat_400), so each pairing has to be kept as written.
    const Icon icons[] = {
        {&Image20, "Image20", "cat_300"}, {&Image23, "Image23", "cat_400"}, {&Image26, "Image26", "cat_333"},
        {&Image27, "Image27", "cat_600"}, {&Image30, "Image30", "cat_450"}, {&Image31, "Image31", "cat_250"},
        {&Image32, "Image32", "cat_100"}, {&Image33, "Image33", "cat_500"}, {&Image34, "Image34", "cat_200"},
        {&Image35, "Image35", "cat_800"}, {&Image36, "Image36", "cat_650"}, {&Image37, "Image37", "cat_700"},
        {&Image38, "Image38", "cat_550"}, {&Image39, "Image39", "cat_900"}, {&Image41, "Image41", "cat_750"},
        {&Image42, "Image42", "cat_950"},
    };
    // The pictures share one rectangle and start hidden. Code that shows another one has to hide
    // the one showing, or the two lie over each other.
    for (const Icon& i : icons) {
        *i.slot = makePicture(QString::fromLatin1(i.name), 315, 285, 3525, 3480,
                              Pictures + QString::fromLatin1(i.file) + ".svg", Picture2);
        (*i.slot)->setVisible(false);
    }
    // Image27, with cat_600, is the picture on view when the panel first appears.
    Image27->setVisible(true);
    Image27->onClick = [this] { Picture2->setVisible(false); };
    Image23->onDblClick = [this] { Picture4->setVisible(false); };
    Label41 = make<Label>(QStringLiteral("Label41"), 4280, 3120, 495, 495, Picture2);
    Label41->setBackStyle(0);
    Label41->setTooltip(QStringLiteral("Immagine"));
    // Label41 and Label42 are transparent click areas over Image6. Being made after it, they get
    // the click first, so pressing here opens the side panel instead of closing the whole one.
    Label41->onClick = [this] { Picture4->setVisible(true); };
    Label42 = make<Label>(QStringLiteral("Label42"), 5000, 3120, 375, 495, Picture2);
    Label42->setBackStyle(0);
    Label42->setTooltip(QStringLiteral("Chiudi"));
    // The tick goes as well as the panel, which sets this way of closing apart from a click on the
    // panel's face.
    Label42->onClick = [this] {
        Check1->setValue(0);
        Picture2->setVisible(false);
    };
}

// Frame4 is one panel with several uses. Its prompts, lists and special buttons are made hidden,
// and a use shows the ones it needs. Whatever opens or closes the panel should go through Frame4's
// setVisible, since its visibility handler is what clears and restores the fields beneath.
void News1::buildCommandPanel()
{
    Frame4 = make<Frame>(QStringLiteral("Frame4"), 1995, 1440, 8175, 6375);
    Frame4->setBackColor(WindowBack);
    Frame4->setVisible(false);
    // In a caption the & marks the access key: "Cerc&a" answers to Alt+A. Buttons that can show
    // together therefore need different letters.
    auto button = [this](const char* name, int l, int t, int w, int h, const char* caption, bool shown) {
        CommandButton* b = make<CommandButton>(QString::fromLatin1(name), l, t, w, h, Frame4);
        b->setCaption(QString::fromUtf8(caption));
        b->setVisible(shown);
        return b;
    };
    // A second page inside the panel. It reaches down to 1040 + 5175 = 6215 and is made before the
    // buttons at 5400, so while open it lies over that row.
    Frame1 = make<Frame>(QStringLiteral("Frame1"), 360, 1040, 7480, 5175, Frame4);
    Frame1->setCaption(QStringLiteral("Frame1"));
    Frame1->setVisible(false);
    Command5 = make<CommandButton>(QStringLiteral("Command5"), 6240, 4320, 855, 375, Frame1);
    Command5->setCaption(QStringLiteral("&OK"));
    // Closes the inner page and leaves Frame4 open.
    Command5->onClick = [this] { Frame1->setVisible(false); };
    Label25 = make<Label>(QStringLiteral("Label25"), 0, 0, 7500, 5175, Frame1);
    Label25->setCaption(QStringLiteral("Label25"));
    Label25->setBackColor(PanelBack);
    Label25->setForeColor(PanelInk);
    Label25->setFont(bold(9.75));
    Command16 = button("Command16", 4080, 5400, 1095, 375, "C&hiudi", false);
    Command17 = button("Command17", 7200, 3240, 375, 255, "?", false);
    Command21 = button("Command21", 840, 5400, 1095, 375, "&No", false);
    // Made first, lying on top: a mode's own button over the category "O&K", which the design
    // shows, and all of them at one place over "&OK", so that a mode shows one button there; the
    // keys "&OK" was given go to the one that shows (keysToPromptButton).
    Command15 = button("Command15", 6360, 5400, 1095, 375, "Cerc&a", false);
    Command18 = button("Command18", 6360, 5400, 1095, 375, "Or&dina", false);
    Command19 = button("Command19", 6360, 5400, 1095, 375, "Cont&inua", false);
    Command20 = button("Command20", 6360, 5400, 1095, 375, "&Apri..", false);
    Command22 = button("Command22", 6360, 5400, 1095, 375, "Sal&va..", false);
    Command4 = button("Command4", 6360, 5400, 1095, 375, "O&K", true);
    // The buttons above end at 6360 + 1095 = 7455 and this one at 6600 + 855 = 7455, so any of
    // them, when shown, covers it completely. Because it is made last of the group it lies at the
    // bottom.
    Command14 = button("Command14", 6600, 5400, 855, 375, "&OK", true);
    // Closes one layer at a time: with Frame1 open the first press returns to the panel, and the
    // next one closes the panel. Hiding Frame4 also brings the article fields back through its
    // visibility handler.
    Command14->onClick = [this] {
        if (Frame1->visible())
            Frame1->setVisible(false);
        else
            Frame4->setVisible(false);
    };
    Combo1 = make<ComboBox>(QStringLiteral("Combo1"), 600, 3600, 2565, 2100, Frame4, 1);
    Combo1->setForeColor(0x004000);
    Combo1->setFont(bold(9.75));
    Combo1->setVisible(false);
    // Starts four timers together, so the work of a choice happens in their ticks and not in this
    // handler. Timer30 is looked up by name, and store gives null for a name the article store
    // doesn't know; the name here has to match one it does.
    Combo1->onClick = [this] {
        Text9->setText(QStringLiteral("3653"));
        store(QStringLiteral("Timer30"))->setEnabled(true);
        Timer7->setEnabled(true);
        Timer3->setEnabled(true);
        Timer17->setEnabled(true);
    };
    Combo3 = make<ComboBox>(QStringLiteral("Combo3"), 600, 3000, 3200, 2820, Frame4, 1);
    Combo3->setForeColor(0x004000);
    Combo3->setFont(bold(9.75));
    Combo3->setVisible(false);
    Text13 = make<TextBox>(QStringLiteral("Text13"), 3600, 4200, 3855, 360, Frame4);
    Text13->setFont(bold(9.75));
    Text13->setVisible(false);
    Picture1 = make<PictureBox>(QStringLiteral("Picture1"), 1440, 3360, 3735, 975, Frame4);
    Picture1->setPicture(Pictures + "panel_picture.svg");
    Picture1->setVisible(false);

    // The panel's bordered ground. It is made before the other labels of Frame4 so that they lie
    // on it, and it ends exactly at the frame's edges: 120 + 8055 = 8175 and 120 + 6255 = 6375.
    Label35 = make<Label>(QStringLiteral("Label35"), 120, 120, 8055, 6255, Frame4);
    Label35->setBackColor(PanelBack);
    Label35->setBorderStyle(1);
    Label33 = make<Label>(QStringLiteral("Label33"), 600, 240, 4935, 495, Frame4);
    Label33->setBackColor(PanelBack);
    Label33->setForeColor(TitleRed);
    Label33->setFont(bold(13.5));
    Line15 = makeLine(QStringLiteral("Line15"), 120, 720, 8160, 720, 0, Frame4);
    Label34 = make<Label>(QStringLiteral("Label34"), 480, 1080, 7335, 4335, Frame4);
    Label34->setBackColor(PanelBack);
    Label34->setForeColor(PanelInk);
    Label34->setFont(bold(9.75));
    // Closes the panel at once, without the check for Frame1 that Command14 makes.
    Label34->onDblClick = [this] { Frame4->setVisible(false); };
    // Prompts are made after Label34 and lie within its area. Their filled ground covers the text
    // beneath them while they show; Label38 is then made transparent and lets it through.
    auto prompt = [this](const char* name, int l, int t, int w, int h, const char* caption) {
        Label* x = make<Label>(QString::fromLatin1(name), l, t, w, h, Frame4);
        x->setCaption(QString::fromUtf8(caption));
        x->setBackColor(PanelBack);
        x->setForeColor(TitleRed);
        x->setFont(bold(9.75));
        x->setVisible(false);
        return x;
    };
    Label36 = prompt("Label36", 3600, 3840, 3135, 375, "Immetti il dato da cercare:");
    Label37 = prompt("Label37", 720, 3240, 2295, 255, "Selezionare il campo:");
    Label38 = prompt("Label38", 720, 2640, 3015, 495, "Selezionare una categoria:");
    Label38->setBackStyle(0);
    Label38->setForeColor(Navy);
    Label39 = make<Label>(QStringLiteral("Label39"), 4560, 3600, 2295, 975, Frame4);
    Label39->setBackColor(PanelBack);
    Label39->setForeColor(PanelInk);
    Label39->setVisible(false);
    Image22 = makePicture(QStringLiteral("Image22"), 6840, 220, 465, 450, QStringLiteral(":/pictures/intro/sfoglia.svg"),
                          Frame4);
    Image22->setTooltip(QStringLiteral("Sfoglia"));
}

void News1::buildGridPanel()
{
    // Covers the window from 520 to 7900, below the toolbar. It is the first control made, and
    // onLoad also raises it last, so an open grid lies over the other pages.
    Picture3 = make<PictureBox>(QStringLiteral("Picture3"), 0, 520, ClientWidth, 7380);
    Picture3->setBorderStyle(0);
    Picture3->setVisible(false);
    Image45 = makePicture(QStringLiteral("Image45"), 0, 0, ClientWidth, 7335, Pictures + "grid.svg", Picture3);
    // The two bars meet in the lower right corner: this one ends at 3760 + 260 = 4020, the depth
    // of Image48. Changing the length of one means moving the other.
    Image47 = makePicture(QStringLiteral("Image47"), 0, 3760, 6000, 260, Pictures + "scroll_h.svg", Picture3);
    Image47->setVisible(false);
    Image48 = makePicture(QStringLiteral("Image48"), 5740, 0, 255, 4020, Pictures + "scroll_v.svg", Picture3);
    Image48->setVisible(false);
    // An icon gets its hover border from its own mouse move, and the grid clears it again when the
    // pointer comes down off the toolbar. The icons are made later, in buildToolbar; the list is
    // read when the mouse moves, so it finds them.
    Picture3->onMouseMove = [this](int, int, int, int) {
        for (Image* i : {Image24, Image13, Image14, Image28, Image16, Image17, Image18, Image21})
            i->setBorderStyle(0);
        RestartNoticeTimer();
    };
    buildArticleGrid();
}

void News1::buildStrips()
{
    Image3 = makePicture(QStringLiteral("Image3"), 0, 8020, ClientWidth, 390, Pictures + "bottom_strip.svg");
    // Overlaps Image3 by 20 twips (7860 + 180 = 8040 against a top of 8020). Made after it, this
    // strip lies over that edge when shown.
    Image11 = makePicture(QStringLiteral("Image11"), 0, 7860, ClientWidth, 180, Pictures + "thin_strip.svg");
    Image11->setVisible(false);
    Label2 = make<Label>(QStringLiteral("Label2"), 600, 7920, ClientWidth - 600, 90);
    Label2->setBackColor(0x808080);
    Label2->setVisible(false);
    Image49 = makePicture(QStringLiteral("Image49"), 60, 6560, 11800, 120, Pictures + "rule.svg");
    Image60 = makePicture(QStringLiteral("Image60"), 60, 1300, 10080, 120, Pictures + "rule.svg");
    // The small layout's two rows of buttons, drawn as the normal rows are.
    Image44 = makePicture(QStringLiteral("Image44"), 120, 5155, 9285, 1005, Pictures + "strip_small.svg");
    Image44->setVisible(false);
    // From one pixel in, so that the lines' own width stays in the window.
    Line11 = makeLine(QStringLiteral("Line11"), Px, 480, 11855, 480, 0x808080);
    Line18 = makeLine(QStringLiteral("Line18"), Px, 510, 11845, 510, 0xC0C0C0);
    Line16 = makeLine(QStringLiteral("Line16"), 11855, Px, 11855, 480, 0x808080);
    // Line2 and Line10 stand one pixel apart, 5828 and 5843, in a lighter and a darker grey, and
    // read as one grooved divider between the two halves. They have to be moved together.
    Line2 = makeLine(QStringLiteral("Line2"), 5828, 2160, 5828, 6600, 0xC0C0C0);
    Line10 = makeLine(QStringLiteral("Line10"), 5843, 2160, 5843, 6600, 0x808080);
    Line8 = makeLine(QStringLiteral("Line8"), 5432, 2160, 6304, 2160, 0x808080);
    // Line4 to Line7 draw the box around Image4, with two shades for its edges. A move of that
    // picture needs the four lines moved too.
    Line4 = makeLine(QStringLiteral("Line4"), 10220, 1240, 10220, 1920, 0x808080);
    Line5 = makeLine(QStringLiteral("Line5"), 11657, 1920, 10210, 1920, 0xC0C0C0);
    Line6 = makeLine(QStringLiteral("Line6"), 11677, 1200, 11678, 1920, 0xE0E0E0);
    Line7 = makeLine(QStringLiteral("Line7"), 10200, 1200, 10200, 1920, 0xE0E0E0);
    Line9 = makeLine(QStringLiteral("Line9"), 11677, 1320, 11935, 1320, 0xE0E0E0);

    // Captions on the window's own ground, hence the transparent back. Colour, size and font given
    // here are defaults that some labels replace straight afterwards, as Label26 does with its
    // grey. Text is read as UTF-8 for the sake of signs such as the one in "N° articolo:".
    auto fieldLabel = [this](const char* name, int l, int t, int w, int h, const char* caption, const char* tip,
                             double size = 9.75) {
        Label* x = make<Label>(QString::fromLatin1(name), l, t, w, h);
        x->setCaption(QString::fromUtf8(caption));
        x->setTooltip(QString::fromUtf8(tip));
        x->setBackStyle(0);
        x->setForeColor(Navy);
        x->setFont(bold(size));
        return x;
    };
    Label16 = fieldLabel("Label16", 240, 5805, 1215, 375, "N° articolo:", "Vai al numero..");
    // The 99 goes with a pointer picture of the window's own, here and on the toolbar icons, so
    // the file has to be passed with it.
    Label16->setMousePointer(99, Pointer);
    Label1 = fieldLabel("Label1", 600, 1590, 855, 375, "Titolo:", "Funzione di ricerca", 12);
    Label5 = fieldLabel("Label5", 6720, 1590, 1240, 255, "Articolo:", "Funzione di ricerca", 12);
    Label14 = fieldLabel("Label14", 200, 645, 3200, 280, "Data:", "Info/Link");
    Label14->onClick = [this] { dateLabel(); };
    Label10 = fieldLabel("Label10", 240, 4960, 1215, 375, "Categoria:", "Selezione categoria");
    Label26 = fieldLabel("Label26", 3440, 5580, 1215, 255, "Collegamento:", "Vai al numero..", 8.25);
    Label26->setForeColor(0xC0C0C0);
    Label26->onClick = [this] { relatedArticle(); };
    Label27 = fieldLabel("Label27", 5340, 5440, 255, 255, "V", "");
    Label27->setFont({QStringLiteral("MS Serif"), 6, true});
    Label27->setForeColor(0xC0C0C0);
    Label3 = fieldLabel("Label3", 315, 3080, 1215, 495, "Indirizzo e-mail:", "Funzione di ricerca");
    Label4 = fieldLabel("Label4", 240, 4120, 975, 375, "Telefono:", "Funzione di ricerca");
    Label15 = fieldLabel("Label15", 10200, 640, 1455, 255, "Aggiornato il:", "");
    // Filled by onLoad with today's date. It doesn't come from fieldLabel, because it keeps a
    // solid ground and has no caption or tip of its own.
    Label13 = make<Label>(QStringLiteral("Label13"), 200, 920, 1215, 255);
    Label13->setForeColor(FieldInk);
    Label13->setBackColor(WindowBack);

    auto info = [this](const char* name, int l, int t, int w, int h, const char* tip) {
        Image* i = makePicture(QString::fromLatin1(name), l, t, w, h, Pictures + "info.svg");
        i->setTooltip(QString::fromUtf8(tip));
        return i;
    };
    Image10 = info("Image10", 2640, 5715, 450, 480, "Info campo");
    Image2 = info("Image2", 1640, 1530, 465, 450, "Info campo/Zoom carattere");
    Image9 = info("Image9", 8040, 1515, 480, 450, "Info campo e ricerca termine");
    Image4 = info("Image4", 10720, 1360, 420, 420, "Info campo");
    Image19 = info("Image19", 5160, 4960, 480, 420, "Info campo");
    Image8 = info("Image8", 5160, 3120, 480, 480, "Info campo");
    Image1 = info("Image1", 5205, 4100, 360, 480, "Info campo");

    Label21 = make<Label>(QStringLiteral("Label21"), 9600, 1580, 615, 375);
    // The caption is state as well as display: a double click on Image15 reads the number back
    // from it and writes the next one in.
    Label21->setCaption(QStringLiteral("1"));
    Label21->setBackColor(0xFFFFFF);
    Label21->setBorderStyle(1);
    Label21->setAlignment(2);
    Label21->setForeColor(0x008000);
    Label21->setFont(bold(9.75));
    Label21->setTooltip(QStringLiteral("Info casella - Zoom"));
    Label22 = make<Label>(QStringLiteral("Label22"), 8640, 1560, 615, 375);
    Label22->setCaption(QStringLiteral("Label22"));
    Label22->setVisible(false);
}

// The keys of the two rows are drawn in the pictures; the labels made over them are transparent
// click areas. The labels have to come after the pictures, or the pictures would take the clicks,
// and a redrawn row needs its labels moved to match.
void News1::buildNavigation()
{
    Image40 = makePicture(QStringLiteral("Image40"), 500, 6840, 10695, 420, Pictures + "row_back.svg");
    Image12 = makePicture(QStringLiteral("Image12"), 210, 6840, 11270, 420, Pictures + "row1.svg");
    // Reached through the gaps between the labels, for example from 2280 + 1335 = 3615 to 3840,
    // between Label12 and Label17. "Av" leads to previousArticle and "In" to nextArticle; with any
    // other value, such as an empty one, the click does nothing.
    Image12->onClick = [this] {
        if (v.NewsLastDirection == QLatin1String("Av"))
            previousArticle();
        else if (v.NewsLastDirection == QLatin1String("In"))
            nextArticle();
    };
    Image43 = makePicture(QStringLiteral("Image43"), 1440, 7440, 8655, 420, Pictures + "row_back.svg");
    Image15 = makePicture(QStringLiteral("Image15"), 1140, 7440, 9260, 420, Pictures + "row2.svg");
    Image15->onDblClick = [this] {
        // The count box steps through its sizes.
        const int shown = int(Label21->caption().toDouble());
        // From the starting "1" the caption runs 457, 603, 704, 436 and back to 1. The last branch
        // catches whatever isn't in the list, so a caption that is no number reads as 0 and also
        // goes to 457.
        const char* next = shown == 436 ? "1" : shown == 603 ? "704" : shown == 457 ? "603" : shown == 704 ? "436" : "457";
        Label21->setCaption(QString::fromLatin1(next));
    };
    auto key = [this](const char* name, int l, int t, int w, int h) {
        Label* x = make<Label>(QString::fromLatin1(name), l, t, w, h);
        x->setBackStyle(0);
        return x;
    };
    Label8 = key("Label8", 480, 6870, 1335, 375);
    Label9 = key("Label9", 1800, 6870, 495, 375);
    Label12 = key("Label12", 2280, 6870, 1335, 375);
    Label17 = key("Label17", 3840, 6870, 3975, 375);
    Label18 = key("Label18", 8040, 6870, 1335, 375);
    Label19 = key("Label19", 9360, 6870, 495, 375);
    Label20 = key("Label20", 9960, 6870, 1215, 375);
    Label23 = key("Label23", 1440, 7470, 1335, 375);
    Label28 = key("Label28", 2760, 7470, 1335, 375);
    Label29 = key("Label29", 4320, 7470, 1455, 375);
    Label30 = key("Label30", 5760, 7470, 1455, 375);
    Label31 = key("Label31", 7440, 7470, 1335, 375);
    Label32 = key("Label32", 8760, 7470, 1335, 375);
    Label8->onClick = [this] { firstArticle(); };
    Label9->onClick = [this] { backTen(); };
    // Image12's click calls this same method and nextArticle, so a change to either step shows in
    // both places.
    Label12->onClick = [this] { previousArticle(); };
    Label18->onClick = [this] { nextArticle(); };
    Label19->onClick = [this] { forwardTen(); };
    Label20->onClick = [this] { newestArticle(); };

    // While it shows it lies over part of Label14 (1500 to 2680 of that label's 200 to 3400), so a
    // click there goes to this label and not to dateLabel.
    Label40 = make<Label>(QStringLiteral("Label40"), 1500, 760, 1180, 255);
    Label40->setBackColor(PanelBack);
    Label40->setForeColor(0xAE5827);
    Label40->setAlignment(2);
    Label40->setTooltip(QStringLiteral("Fine ricerca"));
    Label40->setVisible(false);
}

void News1::buildToolbar()
{
    Image29 = makePicture(QStringLiteral("Image29"), 0, 0, ClientWidth, 555, Pictures + "banner.svg");
    Image99 = makePicture(QStringLiteral("Image99"), 0, 0, 9780, 540, Pictures + "banner_small.svg");
    Image99->setTooltip(QStringLiteral("Rinnova"));
    Image99->setVisible(false);
    // Goes on both banners, as either may be the one on view. The icons have no handler for the
    // pointer leaving them, so passing over the banner between them is what takes their border
    // away, and a new icon has to be added to this list and to the one in buildGridPanel.
    auto hoverReset = [this](int, int, int, int) {
        for (Image* i : {Image24, Image13, Image14, Image28, Image16, Image17, Image18, Image21})
            i->setBorderStyle(0);
        RestartNoticeTimer();
    };
    Image29->onMouseMove = hoverReset;
    Image99->onMouseMove = hoverReset;
    auto icon = [this](const char* name, int l, int t, int w, int h, const char* file, const QString& tip) {
        Image* i = makePicture(QString::fromLatin1(name), l, t, w, h, Pictures + QString::fromLatin1(file) + ".svg");
        i->setTooltip(tip);
        i->setMousePointer(99, Pointer);
        // The pointer is captured by value, because the local i is gone by the time the mouse
        // moves.
        i->onMouseMove = [i](int, int, int, int) { i->setBorderStyle(1); };
        return i;
    };
    Image18 = icon("Image18", 280, 90, 315, 315, "renew", QStringLiteral("Rinnova"));
    Image16 = icon("Image16", 1200, 90, 330, 300, "grid_window", QStringLiteral("Visualizza la finestra della griglia"));
    Image14 = icon("Image14", 2240, 100, 500, 300, "grid_toggle", QStringLiteral("Visualizza/togli la griglia"));
    Image17 = icon("Image17", 3495, 75, 375, 330, "help", QStringLiteral("Help"));
    Image24 = icon("Image24", 8080, 90, 315, 315, "web", QStringLiteral("Sito Internet di Vitalora"));
    Image28 = icon("Image28", 9120, 120, 405, 285, "music", QStringLiteral("Musica Stop/Play"));
    Image13 = icon("Image13", 10200, 120, 405, 300, "about", QStringLiteral("Informazioni sul programma"));
    Image21 = icon("Image21", 11280, 110, 345, 315, "program", QStringLiteral("Programma Vitalora"));
    // Lies over the left part of Image14 and carries the same tip, so the pointer finds the same
    // text on either. It starts hidden.
    Label24 = make<Label>(QStringLiteral("Label24"), 2250, 200, 225, 210);
    Label24->setCaption(QStringLiteral("G"));
    Label24->setForeColor(0x000080);
    Label24->setBackStyle(0);
    Label24->setTooltip(QStringLiteral("Visualizza/togli la griglia"));
    Label24->setVisible(false);
    Label11 = make<Label>(QStringLiteral("Label11"), 4920, 100, 2055, 375);
    Label11->setCaption(QStringLiteral("Archivio"));
    Label11->setFont(bold(12));
    Label11->setForeColor(0xDF1F6A);
    Label11->setBackStyle(0);
    Label11->setAlignment(2);
    Label11->setTooltip(QStringLiteral("Comandi del giornale"));
    Picture12 = make<PictureBox>(QStringLiteral("Picture12"), 7020, 100, 420, 310);
    Picture12->setPicture(Pictures + "zoom.svg");
    Picture12->setTooltip(QStringLiteral("Zoom caratteri"));
    Picture12->setVisible(false);
    Image5 = makePicture(QStringLiteral("Image5"), 2760, 670, 465, 465, Pictures + "online.svg");
    Image5->setTooltip(QStringLiteral("Giornale online/collegamento"));
    Image25 = makePicture(QStringLiteral("Image25"), 3480, 600, 4905, 630, Pictures + "title.svg");
    // The narrower form of the title, hidden while Image25 is the one showing.
    Image7 = makePicture(QStringLiteral("Image7"), 2840, 600, 3960, 570, Pictures + "title_small.svg");
    Image7->setVisible(false);
    // Made after the title pictures: while a search runs, its stop box lies over the title.
    Label7 = make<Label>(QStringLiteral("Label7"), 4000, 735, 3855, 375);
    Label7->setCaption(QStringLiteral("Stop ricerca"));
    Label7->setBackColor(0x80FFFF);
    Label7->setForeColor(0x000080);
    Label7->setFont(bold(13.5));
    Label7->setAlignment(2);
    Label7->setVisible(false);
    // Ten pictures at one spot, with just the first visible. For n = 0 this makes Image50 from
    // emblem01, and for n = 9 Image59 from emblem10; the number is padded to two digits to match
    // the file names. Prism keeps them by n, so they can be stepped through by index.
    for (int n = 0; n < 10; ++n) {
        Image* e = makePicture(QStringLiteral("Image%1").arg(50 + n), 8640, 600, 705, 705,
                               QStringLiteral(":/pictures/start/emblem%1.svg").arg(n + 1, 2, 10, QLatin1Char('0')));
        e->setBorderStyle(1);
        e->setVisible(n == 0);
        Prism[size_t(n)] = e;
    }
    Prism[2]->setTooltip(QStringLiteral("Fast"));
}

// Finds a timer by name: the article store turns the name into an index, and the index picks the
// timer from Stores. A negative index, for an unknown name, gives null, so a caller with a name it
// isn't sure of has to test the result.
Timer* News1::store(const QString& name) const
{
    const int s = articles().storeOfTimer(name);
    return s < 0 ? nullptr : Stores[size_t(s)];
}

// An opener shows the open window again: the pointer back, as its load gives it.
void News1::onShownAgain() { screen().setMousePointer(0); }

// Puts the window in its starting state: place and stacking first, then the article source and the
// saved state, then the lists, and last the timer, the showing and the focus. Those last steps
// rely on the earlier ones.
void News1::onLoad()
{
    app::SharedState& s = app::state();
    screen().setMousePointer(0);
    // Replaces the size set in build. With the same borders as there, 120 across and 750 down, the
    // client area is 11980 wide, the value of ClientWidth, and 8470 high, which leaves Text4 at
    // 8600 out of sight.
    move(3, 0, 12100, 9220);
    // The pages laid over the article view lie in front of its fields: the
    // listing, the picture panel over it, the command panel, and the grid view on top.
    for (Control* c : std::initializer_list<Control*>{Text5, Picture2, Frame4, Picture3})
        c->raise();
    s.LineBreak = QStringLiteral("\r\n");
    // A query's selection ends with the window that ran it: a window opened afresh reads the whole table.
    if (articleSource_ && !articleSource_->isTable()) {
        // Has no message of its own, unlike the trap further down that reports its errors in a
        // box.
        Trap unreadable;
        unreadable([this] {
            // Naming the table and refreshing go together: the refresh is what reads the rows of
            // the new source. A source that already stands on a table skips both.
            articleSource_->setRecordSource(QStringLiteral("Articoli"));
            articleSource_->refresh();
        });
    }
    v.NewsHelpPage = 3;
    v.NewsExitRequest.clear();
    // A reopened window starts in its normal places, and its start-up runs again.
    v.SmallLayout.clear();
    v.KeyEntryStarted.clear();
    v.AnimationStep = 0;
    // One trap with one message serves the start-up steps below. They are passed to it separately
    // so that an error ends its own step and not the whole load.
    Trap trap([] {
        msgBox(QStringLiteral("Si è verificato un errore durante l'esecuzione del programma (manca lo sfondo)."), 48,
               QStringLiteral("Errore"));
    });
    // The spaces push the text towards the middle of the list.
    trap([this] { List1->addItem(QString(24, ' ') + QStringLiteral("Prima pagina")); });
    // The fields offered for a search. "Numero" comes first and is also the value NewsSearchField
    // is given below, so the list and the default agree.
    trap([this] {
        for (const char* f : {"Numero", "Titolo", "Articolo", "Categoria", "Data", "e-mail", "Telefono"})
            Combo1->addItem(QString::fromLatin1(f));
    });
    trap([this] {
        for (const char* n : CategoryNames)
            Combo2->addItem(QString::fromUtf8(n));
    });
    trap([this, &s] {
        v.NewsSearchField = QStringLiteral("Numero");
        v.NewsSelection.clear();
        s.GridEditMode = false;
    });
    // Started after the lists are filled and the search state is reset, so its tick finds them
    // ready.
    trap([this] { Timer15->setEnabled(true); });
    // The window shows itself here just when both hold: PicturesOff is "Np" and WindowedMode is
    // false. This comes before the focus is given to Text4, since a window has to be showing for
    // its controls to take the keys.
    trap([this, &s] {
        if (s.PicturesOff == Variant("Np") && s.WindowedMode == Variant(false))
            show();
    });
    // The date comes from the program's own clock() and goes through Variant to get its text form.
    trap([this] { Label13->setCaption(Variant(clock().today()).toText()); });
    // The keyboard goes to the entry box below the visible area, so a typed number opens its article.
    trap([this] { Text4->giveFocus(); });
}

} // namespace vt::newspaper
