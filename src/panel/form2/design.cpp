/*
 * Lays out one form in code: controls, menus and timers are created at fixed coordinates, stored
 * in members and wired to handlers. build() hands over the window's design first, then runs the
 * build steps in an order that settles which windowed control covers which, and last fills the
 * tables that the shared design reads. Those tables hold pointers made by the steps, so they
 * cannot be filled sooner. Most handlers are short lambdas that call a method of the form, often
 * passing it the function that opens a section, so an icon and a menu item for the same section
 * lead to the same app function. Several controls share one place, and showing or hiding them
 * decides which is seen.
 */
#include "panel/form2/shared.h"

namespace vt::panel {

// --- design ---

void Form2::build()
{
    // The outer size is worked out by hand: 12000 is 11880 plus 120 across, and 8955 is 8190 plus
    // 765 down. A change to the client area has to be carried into both figures.
    FormDesign d;
    d.caption = QStringLiteral(" Vitalora");
    d.backColor = 0xFFFFFF;
    // Outer size for a client area of 11880 x 8190 under the caption and the menu bar.
    d.width = 12000, d.height = 8955;
    d.windowState = 2;
    d.font = {QStringLiteral("MS Sans Serif"), 8.25, true};
    // Comes before the first control is made, so the window has been given its size, colour and
    // font by the time the build steps add to it.
    setDesign(d);
    setIcon(QStringLiteral(":/icons/vitalora.svg"));

    // Windowed controls that overlap: the one made first lies on top.
    buildArchive();
    // Frame3 reaches from 2520 to 9615 across and from 1320 to 7815 down, over the question boxes,
    // the user's picture and the two name boxes. It therefore has to be made before buildQuestions
    // and buildNameDialogue; made after them, an open message would have those controls lying on
    // top of it.
    buildMessageFrame();
    buildQuestions();
    buildNameDialogue();
    buildIcons();
    buildMenus();
    buildTimers();

    // What the shared design reads.
    toolbarIcons = {Image3, Image4, Image5, Image6, Image7, Image8, Image9, Image12, Image62, Image2};
    // onResize takes this pointer as its sign that the controls exist, so it must stay below the
    // build steps: Label11 has to be there before it is set.
    toolbarStrip = Image41;
    // Both strips are created with the constant StripWidth and are fitted to the client area here,
    // once the pictures exist.
    fitStripToClient(Image41);
    fitStripToClient(Image45);
    // The build steps give the two maxim columns no click handler; this table pairs each column
    // with the encyclopedia topic that belongs to it.
    maxims = {{Label2, encyclopedia::TopicEuripide}, {Label3, encyclopedia::TopicIsaacNewton}};
    okButton = Command7;
    // A page that shows the OK takes away the "Si" of a question left open.
    resetHides = {Command1, Command2, Command6};
    articleQuestionCode = 35;
    articleLinkResetsTooltip = true;
    // Each row ties one or more page headings to an article number. The spelling counts down to
    // the blanks: "Benessere" goes with 138, while "Benessere " with one trailing space, the same
    // word with two, and "Benessere ?" go with 1157. Trimming the headings would merge the two
    // rows. The headings and numbers also agree with those in the helpPage calls of buildMenus,
    // for instance "Inizio" and n°724, so both places must be changed together.
    articleRows = {
        {{QStringLiteral("Finalità")}, 539},
        {{QStringLiteral("Benessere")}, 138},
        {{QStringLiteral("Passività")}, 2721},
        {{QStringLiteral("Inizio")}, 724},
        {{QStringLiteral("Significato")}, 1028},
        {{QStringLiteral("Premessa")}, 540},
        {{QStringLiteral("Benessere "), QStringLiteral("Benessere  "), QStringLiteral("Benessere ?")}, 1157},
        {{WelcomeTitle}, 1256},
    };
    // The numbers run parallel to the function keys given in buildMenus: 3 stands beside mnuInizc,
    // which has F3, and 9 beside mnuPassivita, which has F9. Moving a key there means changing the
    // pair here.
    helpItems = {{3, mnuInizc}, {4, mnuComandi}, {5, mnuObiettivi}, {6, mnuSignificato},
                 {7, mnuPremessa}, {8, mnuBenessere}, {9, mnuPassivita}};
    // The prism pictures are copied into a list from the array that buildIcons fills, so this call
    // must follow that step or it would pass on pointers not yet set.
    buildFrame({Frame3, Label27, Label28, Image44, Image25, {Prism.begin(), Prism.end()}, {Label2, Label3}});

    // Where the panel's hover differs from the design's.
    Image2->onMouseMove = nullptr; // reset with the others, never framed
    // Stands after buildFrame so that this handler is the one that remains on the icon. The four
    // mouse arguments are ignored.
    Image9->onMouseMove = [this](int, int, int, int) { avantiHover(); };
}

// A resize can arrive before build() has made the controls, and then only the base class acts.
// Later the bar is placed again through slideBar, starting from its present left, so it keeps its
// position along the strip when the window changes size.
void Form2::onResize()
{
    SectionWindow::onResize();
    if (toolbarStrip) // the design is built
        slideBar(Label11->left());
}

// Works from back to front: the pictures first, then the headings, then the prompts and text boxes
// that stand on Label4. Moving a picture below the labels in this method would cover them.
void Form2::buildNameDialogue()
{
    // The strip, the banner and the mood picture lie beneath the labels made after them.
    Image41 = makePicture("Image41", 0, 0, StripWidth, 555, StartPictures + "strip.svg");
    Image40 = makePicture("Image40", 2445, 620, 6315, 630, Pictures + "banner.svg");
    Image1 = makePicture("Image1", 80, 3120, 5940, 4695, Pictures + "mood.svg");
    Image1->setVisible(false);

    const FontSpec big{QStringLiteral("MS Sans Serif"), 12, true};
    // Label9 starts hidden in a place that Label4 occupies from the start: 2520 to 7335 across
    // lies within Label4's 2520 to 8535, and 1440 to 1935 down within its 1420 to 1960. The two
    // are alternatives, the heading on one side and the ground of the name boxes on the other.
    Label9 = make<Label>("Label9", 2520, 1440, 4815, 495);
    Label9->setCaption(PlainHeading);
    Label9->setBackColor(0xC0FFC0);
    Label9->setBorderStyle(1);
    Label9->setFont(big);
    Label9->setAlignment(2);
    // "Per  " and the longest name and surname the card takes stay on the heading's one line.
    Label9->setShrinkToFit(true);
    Label9->setVisible(false);
    Label15 = make<Label>("Label15", 3120, 760, 5000, 340);
    Label15->setCaption(QStringLiteral("Tervaldo"));
    Label15->setBackColor(0x80FFFF);
    Label15->setFont(big);
    Label15->setAlignment(2);
    Label4 = make<Label>("Label4", 2520, 1420, 6015, 540);
    Label4->setBackColor(Grey);
    Label4->setBorderStyle(1);
    // Wide enough for their captions in the faces of this system; right-aligned, each keeps to its box.
    Label56 = make<Label>("Label56", 2550, 1580, 675, 255);
    Label56->setCaption(QStringLiteral("Nome:"));
    Label56->setAlignment(1);
    Label57 = make<Label>("Label57", 5160, 1580, 1035, 255);
    Label57->setCaption(QStringLiteral("Cognome:"));
    Label57->setAlignment(1);
    for (Label* l : {Label56, Label57}) {
        l->setBackStyle(0);
        l->setFontBold(true);
        l->setVisible(false);
    }
    // The row has little slack. Label56 ends at 3225 and Text1 begins at 3240; Text1 ends at 5140
    // and Label57 begins at 5160; Label57 ends at 6195 and Text2 begins at 6240. Widening one
    // control means shifting those to its right, as far as Label68, which ends at 8480, just
    // inside Label4's edge at 8535.
    Text1 = make<TextBox>("Text1", 3240, 1485, 1900, 420);
    Text2 = make<TextBox>("Text2", 6240, 1485, 1900, 420);
    for (TextBox* t : {Text1, Text2}) {
        t->setBackColor(0xFFFFFF);
        t->setForeColor(0x808000);
        t->setFont(big);
    }
    Text1->setTabIndex(0);
    Text2->setTabIndex(1);
    // Cleared before the change handlers are attached below. From then on a change in either box
    // raises the flag, and these handlers never lower it again.
    nameTyped_ = false;
    for (TextBox* t : {Text1, Text2}) {
        // Worked out once per box and captured by value, so each handler keeps its own answer
        // after the loop has ended: false for Text1, true for Text2. That lets nameKey serve both
        // boxes.
        const bool surname = t == Text2;
        // The key code comes in by reference, which allows the handling to replace or swallow the
        // key before the box uses it.
        t->onKeyPress = [this, surname](int& ascii) { nameKey(surname, ascii); };
        t->onMouseMove = [](int, int, int, int) { state().NameBoxHover = true; };
        t->onChange = [this] { nameTyped_ = true; };
    }
    Label68 = make<Label>("Label68", 8200, 1560, 280, 280);
    Label68->setCaption(QStringLiteral("?"));
    Label68->setTooltip(QStringLiteral("Informazioni sull'archivio dati"));
    Label68->setBackColor(0x808080);
    Label68->setForeColor(LightYellow);
    Label68->setFont({QStringLiteral("MS Sans Serif"), 9.75, true});
    Label68->setAlignment(2);
    Label68->setMousePointer(99, Pointer);
    Label68->setVisible(false);
    Label68->onClick = [this] { archiveInformation(); };
    Text3 = make<TextBox>("Text3", 10680, 6240, 375, 285);
    Text3->setText(QStringLiteral("Text3"));
    Text3->setVisible(false);
    Label1 = make<Label>("Label1", 720, 3960, 975, 255);
    Label5 = make<Label>("Label5", 720, 4320, 975, 255);
    Label1->setVisible(false);
    Label5->setVisible(false);

    // The two labels form one block: Label29 starts at 600 and is 825 high, so it ends at 1425,
    // where Label10 begins with the same left and width. A new height for the first needs a new
    // top for the second.
    Label29 = make<Label>("Label29", 3240, 600, 5160, 825);
    Label10 = make<Label>("Label10", 3240, 1425, 5160, 540);
    Label10->setCaption(QStringLiteral("Ti interessa la tranquillità"));
    for (Label* l : {Label29, Label10}) {
        l->setBackColor(0xD8E9EC);
        l->setFont(big);
        l->setVisible(false);
    }
    Label12 = make<Label>("Label12", 6600, 3820, 5415, 495);
    Label13 = make<Label>("Label13", 6600, 5040, 5415, 495);
    Label14 = make<Label>("Label14", 6600, 6240, 5415, 495);
    for (Label* l : {Label12, Label13, Label14}) {
        l->setForeColor(Navy);
        l->setBackStyle(0);
        l->setFont({QStringLiteral("MS Sans Serif"), 9.75, true});
        l->setVisible(false);
    }
}

// Positions of controls whose parent is Frame3 count from the frame's corner: the OK at 5520, 5640
// stands at about 8040, 6960 on the form. Hiding the frame takes them all out of view, yet each
// keeps its own visible flag, so whatever was shown for one message must be reset before the next.
void Form2::buildMessageFrame()
{
    Frame3 = make<Frame>("Frame3", 2520, 1320, 7095, 6495);
    Frame3->setBackColor(0xFFFFFF);
    Frame3->setVisible(false);
    Label27 = make<Label>("Label27", 600, 240, 3255, 375, Frame3);
    Label27->setFont({QStringLiteral("MS Sans Serif"), 12, true});
    Label27->setForeColor(0x6B3A1A);
    Label28 = make<Label>("Label28", 360, 960, 6495, 5055, Frame3);
    Image44 = makePicture("Image44", 3240, 310, 300, 255, StartPictures + "newspaper.svg", Frame3);
    Image44->setMousePointer(99, Pointer);
    Image44->setVisible(false);
    Image25 = makePicture("Image25", 6240, 225, 465, 450, Pictures + "browse.svg", Frame3);
    Image25->setTooltip(QStringLiteral("Sfoglia"));
    Image48 = make<Image>("Image48", 6240, 720, 465, 450, Frame3);
    Image48->setVisible(false);

    auto button = [this](const QString& name, const QString& caption, int l, int t, int w, int h) {
        auto* b = make<CommandButton>(name, l, t, w, h, Frame3);
        b->setCaption(caption);
        return b;
    };
    // Made before the OK in the same place, so that a question's "Si" lies over it.
    Command1 = button("Command1", QStringLiteral("&Si"), 5520, 5640, 855, 375);
    Command2 = button("Command2", QStringLiteral("&Si"), 5520, 5640, 855, 375);
    Command6 = button("Command6", QStringLiteral("&Si"), 5520, 5640, 855, 375);
    Command7 = button("Command7", QStringLiteral("&OK"), 5520, 5640, 855, 375);
    Command8 = button("Command8", QStringLiteral("&No"), 960, 5640, 855, 375);
    Command9 = button("Command9", QStringLiteral("?"), 6240, 3600, 375, 255);
    // Command7 is missing from this list, so the OK is the button the frame offers until a
    // question brings out its own.
    for (CommandButton* b : {Command1, Command2, Command6, Command8, Command9})
        b->setVisible(false);
    // The further-reading buttons: a picture as large as the button, no caption.
    auto reading = [&](const QString& name, int l, int t, const QString& tip) {
        // Reuses the button lambda with an empty caption and then hides the result; a help page
        // brings its button out when it needs one. Both lambdas are called only while this method
        // runs, so capturing the first by reference leaves nothing dangling.
        CommandButton* b = button(name, {}, l, t, 330, 225);
        b->setStyle(1);
        b->setPicture(Pictures + "reading.svg");
        b->setTooltip(tip);
        b->setMousePointer(99, Pointer);
        b->setVisible(false);
        return b;
    };
    Command3 = reading("Command3", 3240, 1230, QStringLiteral("Valori positivi"));
    Command4 = reading("Command4", 4440, 3860, QStringLiteral("Criteri dell'opera"));
    Command5 = reading("Command5", 5000, 4100, QStringLiteral("Verità"));
    Command12 = reading("Command12", 1800, 2920, QStringLiteral("Benessere globale"));
    Command10 = reading("Command10", 2280, 5060, QStringLiteral("Lancia il Vangelo di S.Giovanni"));
    // Ties each reading button to Label28 and to a closing phrase of the text shown there,
    // punctuation included. If the wording of a page changes, its phrase here has to follow. The
    // coordinates passed to reading() are the design's own places.
    readingPlaces = {
        {Command3, {Label28, {QStringLiteral("concetto universale.")}}},
        {Command4, {Label28, {QStringLiteral("il parere di uno specialista).")}}},
        {Command5, {Label28, {QStringLiteral("verità.")}}},
        {Command12, {Label28, {QStringLiteral("della mente e dell'anima.")}}},
        {Command10, {Label28, {QStringLiteral("(Giovanni 3,6-3,8).")}}},
    };
    // Both boxes have the same rectangle and belong to different messages. Should both be visible,
    // Picture1 would cover Picture7, being made first.
    Picture1 = make<PictureBox>("Picture1", 960, 3600, 4335, 1335, Frame3);
    Picture7 = make<PictureBox>("Picture7", 960, 3600, 4335, 1335, Frame3);
    Picture1->setPicture(Pictures + "picture_question.svg");
    Picture7->setPicture(Pictures + "archive_copy.svg");
    Picture1->setVisible(false);
    Picture7->setVisible(false);

    // The OK and a double click on the message text (Label28, below) run the same okCommand, so a
    // change to it affects both ways of closing a message.
    Command7->onClick = [this] { okCommand(); };
    Command1->onClick = [this] { archiveLoadYes(); };
    Command2->onClick = [this] { archiveSaveYes(); };
    Command6->onClick = [this] { pictureYes(); };
    Label28->onDblClick = [this] { okCommand(); };
    // One "No" serves all three questions, while each "Si" has its own handler. noCommand gets no
    // argument, so the click itself does not tell it which question was open.
    Command8->onClick = [this] { noCommand(); };
    Command9->onClick = [this] { helpQuestion(); };
    // The topic is handed over as a function and not called here; contentsOnTopic decides when it
    // runs. Command10 is the exception among the reading buttons and goes to gospelCommand.
    Command3->onClick = [this] { contentsOnTopic(encyclopedia::TopicValoriPositivi); };
    Command4->onClick = [this] { contentsOnTopic(encyclopedia::TopicCriteriDellOpera); };
    Command5->onClick = [this] { contentsOnTopic(encyclopedia::TopicVerita); };
    Command12->onClick = [this] { contentsOnTopic(encyclopedia::TopicBenessereGlobale); };
    Command10->onClick = [this] { gospelCommand(); };
}

// The two question boxes and the user's picture are made here in stacking order. Picture3 and
// Picture4 have identical rectangles, so they are meant to be shown one at a time.
void Form2::buildQuestions()
{
    auto question = [this](const QString& name, const QString& picture) {
        // The box reaches from 3240 to 8415 across and from 1920 to 2895 down, which takes in part
        // of Image16, whose corner is at 7820, 2490.
        auto* p = make<PictureBox>(name, 3240, 1920, 5175, 975);
        // The strip's drawing ends before the icons' column: there the strip is
        // blank and the icons it lies over show whole.
        p->setOpenWhereBlank(true);
        Image* i = makePicture(picture, 0, 0, 5100, 885, Pictures + "question.svg", p);
        p->setVisible(false);
        return std::make_pair(p, i);
    };
    // The lambda returns the box and the picture inside it as a pair, and std::tie stores them in
    // two members at once. The answers are added afterwards with the box as parent, so they lie
    // over that picture.
    std::tie(Picture3, Image60) = question("Picture3", "Image60");
    Option1 = make<OptionButton>("Option1", 360, 240, 1215, 375, Picture3);
    Option2 = make<OptionButton>("Option2", 1560, 240, 1095, 375, Picture3);
    Option3 = make<OptionButton>("Option3", 2640, 240, 855, 375, Picture3);
    Option1->setCaption(QStringLiteral("Si"));
    Option2->setCaption(QStringLiteral("No"));
    Option3->setCaption(QStringLiteral("Poco"));
    std::tie(Picture4, Image49) = question("Picture4", "Image49");
    Check1 = make<CheckBox>("Check1", 360, 240, 1215, 375, Picture4);
    Check2 = make<CheckBox>("Check2", 1560, 240, 1095, 375, Picture4);
    Check3 = make<CheckBox>("Check3", 2640, 240, 855, 375, Picture4);
    Check1->setCaption(QStringLiteral("a"));
    Check2->setCaption(QStringLiteral("b"));
    Check3->setCaption(QStringLiteral("c"));
    // Made after the question boxes, the user's picture lies beneath them where they meet.
    Picture2 = make<PictureBox>("Picture2", 2520, 2040, 4880, 5830);
    Picture2->setBorderStyle(0);
    Image13 = makePicture("Image13", 0, 0, 4880, 5830, Pictures + "user.svg", Picture2);

    // The inner picture covers nearly all of its box, 5100 of 5175 across and 885 of 975 down, so
    // most clicks land on it and not on the box. Both get the same handler so that the answer is
    // taken wherever the strip is clicked.
    Picture3->onClick = [this] { interestAnswer(); };
    Image60->onClick = [this] { interestAnswer(); };
    // A single click on an option merely selects it; the double click selects and answers in one
    // go.
    for (OptionButton* o : {Option1, Option2, Option3})
        o->onDblClick = [this] { interestAnswer(); };
    // The check boxes get no handler of their own here, so several can be ticked before a click on
    // the strip passes them to moodAnswer.
    Picture4->onClick = [this] { moodAnswer(); };
    Image49->onClick = [this] { moodAnswer(); };
    // Image13 is exactly as large as the borderless Picture2 and so receives the mouse in its
    // place; the box is wired as well to keep the gesture working where the picture does not catch
    // it.
    Image13->onDblClick = [this] { PictureQuestion(); };
    Picture2->onDblClick = [this] { PictureQuestion(); };
}

// Creation comes first and wiring last, so the command section can refer to any icon made above
// it. Within a group the order matters as well: what is made later lies over what was made before.
void Form2::buildIcons()
{
    auto icon = [this](const QString& name, int l, int t, int w, int h, const QString& picture,
                       const QString& tip = {}) {
        Image* i = makePicture(name, l, t, w, h, picture);
        // An icon called without a tip, such as Image46 or the prism pictures, is left with no
        // tooltip set at all.
        if (!tip.isEmpty())
            i->setTooltip(tip);
        return i;
    };
    Image2 = icon("Image2", 7700, 1520, 615, 460, Pictures + "presentations.svg", WelcomeTitle);
    Image2->setVisible(false);

    // Toolbar.
    Image3 = icon("Image3", 280, 90, 315, 315, Pictures + "new.svg", QStringLiteral("Rinnova"));
    Image5 = icon("Image5", 1200, 90, 330, 300, Pictures + "mainpoint.svg", QStringLiteral("Vai al punto fondamentale"));
    Image7 = icon("Image7", 2240, 100, 500, 300, Pictures + "grid.svg", QStringLiteral("Visualizza/togli la griglia"));
    Image4 = icon("Image4", 3495, 75, 375, 330, StartPictures + "help.svg", QStringLiteral("Help"));
    Image12 = icon("Image12", 8080, 80, 330, 330, Pictures + "texts.svg", QStringLiteral("Testi del disco"));
    Image6 = icon("Image6", 9120, 120, 405, 285, Pictures + "music.svg", QStringLiteral("Musica Stop/Play"));
    Image8 = icon("Image8", 10200, 120, 405, 300, Pictures + "info.svg", QStringLiteral("Informazioni sul programma"));
    Image9 = icon("Image9", 11265, 100, 420, 315, Pictures + "avanti.svg", QStringLiteral("Avanti"));
    // Lies over Image9: it spans 11235 to 11685 across and 75 to 435 down, and Image9 fits
    // entirely within that. The two therefore take turns, and this one starts hidden.
    Image62 = icon("Image62", 11235, 75, 450, 360, Pictures + "zoom.svg", QStringLiteral("Zoom griglia"));
    Image62->setVisible(false);
    Label25 = make<Label>("Label25", 4920, 100, 2055, 255);
    Label25->setCaption(QStringLiteral("Inizio"));
    Label25->setTooltip(QStringLiteral("Comandi del programma"));
    Label25->setBackStyle(0);
    Label25->setForeColor(0x6B3A1A);
    Label25->setAlignment(2);
    Label25->setFont({QStringLiteral("MS Sans Serif"), 9.75, true});

    // Sections and archives.
    Image27 = icon("Image27", 9000, 1540, 420, 465, Pictures + "intro.svg", QStringLiteral("Introduzione"));
    Image16 = icon("Image16", 7820, 2490, 450, 555, Pictures + "body.svg", QStringLiteral("Corpo e alimentazione"));
    Image17 = icon("Image17", 8955, 2460, 510, 600, Pictures + "fitness.svg", QStringLiteral("Fitness e allenamento"));
    Image18 = icon("Image18", 7725, 3575, 525, 525, Pictures + "mind.svg", QStringLiteral("Mente"));
    Image19 = icon("Image19", 9000, 3540, 480, 525, Pictures + "exercise.svg", QStringLiteral("Mente esercizio"));
    Image20 = icon("Image20", 7680, 4695, 615, 460, Pictures + "soul.svg", QStringLiteral("Anima"));
    Image21 = icon("Image21", 8975, 4720, 540, 420, Pictures + "empower.svg", QStringLiteral("Anima potenziamento"));
    Image24 = icon("Image24", 7725, 5880, 540, 495, Pictures + "disc.svg", QStringLiteral("Rodado d ezadidada"));
    Image26 = icon("Image26", 9060, 5865, 480, 510, Pictures + "texts.svg", QStringLiteral("Testi del disco"));
    Image14 = icon("Image14", 7800, 7080, 450, 465, Pictures + "agenda.svg", QStringLiteral("Agenda"));
    Image15 = icon("Image15", 9000, 7080, 600, 480, Pictures + "books.svg", QStringLiteral("Archivio Libri"));
    Image22 = icon("Image22", 10095, 7140, 495, 405, Pictures + "discs.svg", QStringLiteral("Archivio Dischi"));
    Image23 = icon("Image23", 11100, 7080, 480, 480, Pictures + "video.svg", QStringLiteral("Archivio Video"));
    Image28 = icon("Image28", 220, 7240, 495, 405, Pictures + "reduce.svg", QStringLiteral("Riduci"));
    Label36 = make<Label>("Label36", 1000, 7245, 495, 405);
    Label36->setCaption(QStringLiteral("?"));
    Label36->setTooltip(QStringLiteral("Info Zoom"));
    Label36->setAlignment(2);
    Label36->setForeColor(0x6B3A1A);
    Label36->setFont({QStringLiteral("MS Sans Serif"), 12, true});
    Image29 = icon("Image29", 1760, 7240, 495, 405, Pictures + "split.svg", QStringLiteral("Dividi in quattro parti"));
    Image46 = icon("Image46", 10200, 7200, 1305, 390, StartPictures + "continua.svg");
    Image46->setVisible(false);
    Image47 = make<Image>("Image47", 10200, 6700, 495, 405);
    Image47->setVisible(false);

    // The grid strip along the bottom.
    Image45 = icon("Image45", 0, 7860, StripWidth, 180, StartPictures + "strip.svg");
    Image45->setVisible(false);
    // The bar runs inside the strip: the strip covers 7860 to 8040 down and the bar 7920 to 8010.
    // It is made after Image45 so that it is drawn over it, and slideBar later moves it along.
    Label11 = make<Label>("Label11", 100, 7920, BarWidth, 90);
    Label11->setBackColor(0xDCA86F);
    Label11->setVisible(false);

    // The maxim columns.
    Label2 = make<Label>("Label2", 140, 640, 2140, 6360);
    Label2->setTooltip(QStringLiteral("Notizie su Euripide"));
    Label3 = make<Label>("Label3", 10000, 640, 1815, 6000);
    Label3->setTooltip(QStringLiteral("Notizie su Newton"));
    for (Label* l : {Label2, Label3}) {
        l->setForeColor(0x008000);
        l->setBackColor(0xFFFFFF);
        l->setFont({QStringLiteral("MS Sans Serif"), 8.25, false});
        l->setMousePointer(99, Pointer);
    }
    Label31 = make<Label>("Label31", 480, 6880, 1800, 255);
    Label31->setCaption(QStringLiteral("Notizie su Radevevo"));
    Label31->setBackStyle(0);
    Label31->setVisible(false);

    // The prism, with the label over it, and the window icon's pictures.
    for (int n = 0; n < 10; ++n) {
        // Ten pictures are stacked in one place with only the first visible. The names count from
        // 50 and the files from 1, padded to two digits: n = 0 gives Image50 with emblem01.svg, n
        // = 9 gives Image59 with emblem10.svg.
        Image* p = icon(QStringLiteral("Image%1").arg(50 + n), 8895, 615, 705, 705,
                        StartPictures + QStringLiteral("emblem%1.svg").arg(n + 1, 2, 10, QLatin1Char('0')));
        p->setMousePointer(10);
        p->setVisible(n == 0);
        Prism[size_t(n)] = p;
    }
    Prism[2]->setTooltip(QStringLiteral("Fast"));
    // Covers the prism with a margin of 15 on each side (8880 to 9615 against 8895 to 9600) and is
    // transparent, so the picture shows through while the mouse meets the label first.
    Label8 = make<Label>("Label8", 8880, 600, 735, 735);
    Label8->setBackStyle(0);
    Label8->setTooltip(QStringLiteral("Velocizza"));
    // Gives the control names in frame order, not in numerical order: frame 0 is Image37, frame 1
    // is Image33, frame 11 is Image43. The position in this table is the index in IconFrames, so
    // both tables must keep twelve entries in step.
    static const int iconImages[12] = {37, 33, 36, 35, 34, 31, 32, 30, 10, 11, 42, 43};
    // The emblems climb from 1 to 7 and fall back to 2, so going from the last frame to the first
    // continues with 1 and shows no emblem twice in a row.
    static const int iconEmblems[12] = {1, 2, 3, 4, 5, 6, 7, 6, 5, 4, 3, 2}; // forward and back
    for (int n = 0; n < 12; ++n) {
        Image* i = icon(QStringLiteral("Image%1").arg(iconImages[n]), 120, 120, 240, 240,
                        StartPictures + QStringLiteral("emblem%1.svg").arg(iconEmblems[n], 2, 10, QLatin1Char('0')));
        // The frames stay hidden because they only store pictures; all twelve share one spot on
        // the toolbar and would otherwise show there.
        i->setVisible(false);
        IconFrames[size_t(n)] = i;
    }
    Image38 = icon("Image38", 120, 120, 240, 240, QStringLiteral(":/icons/vitalora.svg"));
    Image38->setVisible(false);

    Line11 = makeLine("Line11", 3240, 1080, 8400, 1080, 0x6B3A1A);
    Line11->setVisible(false);

    // Commands.
    Image2->onClick = [this] { welcomePage(); };
    // Image27, Image9 and Image46 all lead to the introduction. iconPath receives the opening
    // function uncalled, which leaves it free to do its own work around the opening.
    Image27->onClick = [this] { iconPath(app::OpenIntroduction); };
    Image9->onClick = [this] { iconPath(app::OpenIntroduction); };
    Image46->onClick = [this] { iconPath(app::OpenIntroduction); };
    Image16->onClick = [this] { iconPath(app::OpenBody); };
    Image17->onClick = [this] { iconPath(app::OpenFitness); };
    Image18->onClick = [this] { iconPath(app::OpenMind); };
    Image19->onClick = [this] { iconPath(app::OpenMindExercise); };
    Image20->onClick = [this] { iconPath(app::OpenSoul); };
    Image21->onClick = [this] { iconPath(app::OpenSoulEmpowerment); };
    Image24->onClick = [this] { iconPath(app::OpenDisc); };
    Image14->onClick = [this] { iconPath(app::OpenAgenda); };
    Image15->onClick = [this] { iconPath(app::OpenBookArchive); };
    Image22->onClick = [this] { iconPath(app::OpenDiscArchive); };
    Image23->onClick = [this] { iconPath(app::OpenVideoArchive); };
    for (Image* texts : {Image12, Image26})
        texts->onClick = [this] {
            // Runs before the section opens. The menu item for the same texts, mnutesti, goes
            // straight to menuPath without this step.
            ConfirmPanelMessage();
            iconPath(app::OpenDiscTexts);
        };
    Image3->onClick = [this] { NewCommand(true); };
    Image7->onClick = [this] { GridCommand(); };
    Image5->onClick = [this] {
        // Three steps in a fixed order: the maxims are filled in and the hint flag is lowered
        // before the question appears, so the question starts with both already settled. The menu
        // item mnuTabella takes its own route through GoToMainPoint.
        FillSideMaxims();
        state().SkipHints = false;
        ShowMoodQuestion();
    };
    Image4->onClick = [this] { contentsCommand(); };
    Image6->onClick = [this] { musicIcon(); };
    Image8->onClick = [] {
        app::OpenContentsGridHint();
        encyclopedia::TopicBenessereDefinizione();
    };
    Image62->onClick = [this] { gridFontCycle(); };
    Image28->onClick = [this] { smallScreenEdition(); };
    Label36->onClick = [this] { zoomInformation(); };
    Image29->onClick = [this] { splitScreen(); };
    Label25->onClick = [] {
        app::OpenContentsGridHint();
        // Made visible last, so that nothing the opening call does to the frames of Form5 can hide
        // it again.
        form<encyclopedia::Form5>().frame(3)->setVisible(true);
    };
}

// The order of the calls is the order of the entries, and a null parent makes a top-level menu. An
// item passed as parent to others, such as mnuPlay or mnuTipo, becomes a submenu. Handlers are
// attached only after the whole tree stands.
void Form2::buildMenus()
{
    int separators = 0;
    auto item = [this](const char* name, const QString& caption, MenuItem* parent, const QString& key = {}) {
        // The name is decoded as UTF-8 because one of them, "mnuPassività", has an accented
        // letter. The member is spelled mnuPassivita, so a search by name must use the accented
        // form.
        return makeMenu(QString::fromUtf8(name), caption, parent, key);
    };
    // Numbers the separators across all menus, starting with mnuSep1, so each gets a name of its
    // own. Adding one in the middle shifts the names of those after it.
    auto separator = [&](MenuItem* parent) { makeMenu(QStringLiteral("mnuSep%1").arg(++separators), "-", parent); };

    mnuFile = item("mnuFile", QStringLiteral("&File"), nullptr);
    mnuNew = item("mnuNew", QStringLiteral("&Nuovo"), mnuFile, "Ctrl+N");
    separator(mnuFile);
    mnuApri = item("mnuApri", QStringLiteral("&Apri"), mnuFile);
    mnuSalva = item("mnuSalva", QStringLiteral("&Salva"), mnuFile);
    separator(mnuFile);
    MnuPrint = item("MnuPrint", QStringLiteral("Sta&mpa"), mnuFile, "Ctrl+P");
    separator(mnuFile);
    mnuChiudi = item("mnuChiudi", QStringLiteral("C&hiudi"), mnuFile, "Shift+Del");
    separator(mnuFile);
    mnuExit = item("mnuExit", QStringLiteral("&Esci"), mnuFile, "Ctrl+Q");

    mnuVai = item("mnuVai", QStringLiteral("&Vai a.."), nullptr);
    mnuTabella = item("mnuTabella", QStringLiteral("Al p&unto fondamentale"), mnuVai, "Ctrl+B");
    mnuIni = item("mnuIni", QStringLiteral("Intro&duzione"), mnuVai, "Ctrl+U");
    separator(mnuVai);
    mnuCorpo = item("mnuCorpo", QStringLiteral("&Corpo"), mnuVai, "Ctrl+R");
    mnuFit = item("mnuFit", QStringLiteral("&Fitness"), mnuVai, "Ctrl+J");
    separator(mnuVai);
    mnuMente = item("mnuMente", QStringLiteral("&Mente"), mnuVai, "Ctrl+M");
    mnuEse = item("mnuEse", QStringLiteral("E&sercizio"), mnuVai, "Ctrl+E");
    separator(mnuVai);
    mnuAnima = item("mnuAnima", QStringLiteral("&Anima"), mnuVai, "Ctrl+A");
    mnuPot = item("mnuPot", QStringLiteral("Poten&ziamento"), mnuVai, "Ctrl+O");

    mnuOp = item("mnuOp", QStringLiteral("&Opzioni"), nullptr);
    mnuPlay = item("mnuPlay", QStringLiteral("M&usica"), mnuOp);
    mnuRelax = item("mnuRelax", QStringLiteral("Rela&x"), mnuPlay, "Ctrl+H");
    MnuOrient = item("MnuOrient", QStringLiteral("Or&ient"), mnuPlay, "Ctrl+K");
    mnuVita = item("mnuVita", QStringLiteral("&Tranquillità"), mnuPlay, "Ctrl+W");
    MenuItem* stop = item("mnuStop", QStringLiteral("Sto&p"), mnuOp, "Ctrl+S");
    separator(mnuOp);
    MenuItem* max = item("MnuMax", QStringLiteral("Mass&ime"), mnuOp);
    separator(mnuOp);
    MenuItem* animations = item("mnuAnimazioni", QStringLiteral("&Animazioni"), mnuOp);
    mnuIcona = item("mnuIcona", QStringLiteral("Animazione icona &Benessere"), mnuOp);
    MenuItem* speed = item("mnuVelo", QStringLiteral("&Velocizza"), mnuOp);
    separator(mnuOp);
    mnuSfondo = item("mnuSfondo", QStringLiteral("S&fondo"), mnuOp);
    separator(mnuOp);
    MnuRiduci = item("MnuRiduci", QStringLiteral("&Riduci la risoluzione"), mnuOp, "Ctrl+Ins");
    MnuDividi = item("MnuDividi", QStringLiteral("Dividi lo schermo in &4 parti"), mnuOp, "Shift+Ins");
    mnuEnglish = item("mnuEnglish", QStringLiteral("V&ersione in lingua inglese"), mnuOp);
    separator(mnuOp);
    separator(mnuOp);
    mnuCarica = item("mnuCarica", QStringLiteral("Carica l'Archivio &Dati"), mnuOp);
    mnuSavear = item("mnuSavear", QStringLiteral("&Salva l'Archivio Dati"), mnuOp);
    separator(mnuOp);
    mnuCerca = item("mnuCerca", QStringLiteral("&Cerca un nome o cognome"), mnuOp);
    MnuCorreggi = item("MnuCorreggi", QStringLiteral("Correggi i da&ti sulla griglia"), mnuOp, "F11");
    mnuSeleziona = item("mnuSeleziona", QStringLiteral("Elimina la sc&heda corrente"), mnuOp);
    separator(mnuOp);
    mnuGriglia = item("mnuGriglia", QStringLiteral("&Griglia"), mnuOp, "F12");
    mnuTipo = item("mnuTipo", QStringLiteral("Tip&o Griglia"), mnuOp);
    mnuGriglia1 = item("mnuGriglia1", QStringLiteral("Griglia &1"), mnuTipo);
    // F11 is only part of the caption here. The key itself is given to MnuCorreggi, which runs the
    // same CorrectOnGrid, so the shortcut is not registered twice.
    mnuGriglia2 = item("mnuGriglia2", QStringLiteral("Griglia &dati          F11"), mnuTipo);
    separator(mnuTipo);
    mnuCaratp = item("mnuCaratp", QStringLiteral("C&aratteri piccoli"), mnuTipo);
    mnuCaratm = item("mnuCaratm", QStringLiteral("Caratt&eri medi"), mnuTipo);
    mnuCaratg = item("mnuCaratg", QStringLiteral("Caratteri gra&ndi"), mnuTipo);
    separator(mnuTipo);
    mnuLinee = item("mnuLinee", QStringLiteral("&Linee griglia"), mnuTipo);
    mnuScheda = item("mnuScheda", QStringLiteral("Vai alla sc&heda"), mnuOp, "Ctrl+F12");

    mnuArchivio = item("mnuArchivio", QStringLiteral("&Archivio"), nullptr);
    mnuAgenda = item("mnuAgenda", QStringLiteral("&Agenda"), mnuArchivio, "Ctrl+G");
    separator(mnuArchivio);
    mnuLibri = item("mnuLibri", QStringLiteral("&Libri"), mnuArchivio, "Ctrl+L");
    separator(mnuArchivio);
    mnuDischi = item("mnuDischi", QStringLiteral("&Dischi"), mnuArchivio, "Ctrl+D");
    separator(mnuArchivio);
    mnuVideo = item("mnuVideo", QStringLiteral("&Video"), mnuArchivio, "Ctrl+Y");

    mnuDisco = item("mnuDisco", QStringLiteral("&Disco"), nullptr);
    mnuCopertina = item("mnuCopertina", QStringLiteral("&Rodado d ezadidada"), mnuDisco, "Ctrl+F");
    separator(mnuDisco);
    mnutesti = item("mnutesti", QStringLiteral("&Testi"), mnuDisco, "Ctrl+T");

    mnuHelp = item("mnuHelp", QStringLiteral("&Help"), nullptr);
    MnuF1 = item("MnuF1", QStringLiteral("? - &Guida       F1"), mnuHelp);
    separator(mnuHelp);
    mnuContenuti = item("mnuContenuti", QStringLiteral("C&ontenuti"), mnuHelp, "F2");
    separator(mnuHelp);
    mnuInizc = item("mnuInizc", QStringLiteral("&Inizio"), mnuHelp, "F3");
    separator(mnuHelp);
    mnuComandi = item("mnuComandi", QStringLiteral("&Comandi"), mnuHelp, "F4");
    mnuObiettivi = item("mnuObiettivi", QStringLiteral("&Finalità"), mnuHelp, "F5");
    mnuSignificato = item("mnuSignificato", QStringLiteral("Si&gnificato"), mnuHelp, "F6");
    mnuPremessa = item("mnuPremessa", QStringLiteral("&Premessa"), mnuHelp, "F7");
    mnuBenessere = item("mnuBenessere", QStringLiteral("&Benessere"), mnuHelp, "F8");
    mnuPassivita = item("mnuPassività", QStringLiteral("Pa&ssività"), mnuHelp, "F9");

    // Sets the starting choices: maxims, animations, the icon's animation and grid lines are on,
    // and the medium size is the one ticked among the three font sizes. The speed-up item starts
    // without a tick.
    for (MenuItem* ticked : {max, animations, mnuIcona, mnuCaratm, mnuLinee})
        ticked->setChecked(true);
    // These four were kept in local variables while the menu was built; the members are set here
    // for the other methods to use.
    mnuVelo = speed;
    mnuStop = stop;
    mnuAnimazioni = animations;
    mnuMassime = max;

    // File.
    mnuNew->onClick = [this] { NewCommand(true); };
    // "Apri" asks about the user's picture, just as a double click on the picture does. Loading
    // the data archive is a separate command, mnuCarica.
    mnuApri->onClick = [this] { PictureQuestion(); };
    // Saves the card; the whole archive is saved through mnuSavear, which first puts a question
    // whose "Si" is Command2.
    mnuSalva->onClick = [this] { saveCard(); };
    MnuPrint->onClick = [this] { printCard(); };
    mnuChiudi->onClick = [this] { unload(); };
    mnuExit->onClick = [this] { exitItem(); };
    // Vai a.., Disco.
    mnuTabella->onClick = [this] { GoToMainPoint(); };
    // Uses the same opening functions as the icons but goes through menuPath instead of iconPath,
    // and the archives below go through archiveMenuPath. A change to what happens around an
    // opening may thus be needed in three places.
    mnuIni->onClick = [this] { menuPath(app::OpenIntroduction); };
    mnuCorpo->onClick = [this] { menuPath(app::OpenBody); };
    mnuFit->onClick = [this] { menuPath(app::OpenFitness); };
    mnuMente->onClick = [this] { menuPath(app::OpenMind); };
    mnuEse->onClick = [this] { menuPath(app::OpenMindExercise); };
    mnuAnima->onClick = [this] { menuPath(app::OpenSoul); };
    mnuPot->onClick = [this] { menuPath(app::OpenSoulEmpowerment); };
    mnuCopertina->onClick = [this] { menuPath(app::OpenDisc); };
    mnutesti->onClick = [this] { menuPath(app::OpenDiscTexts); };
    // Archivio.
    mnuAgenda->onClick = [this] { archiveMenuPath(app::OpenAgenda); };
    mnuLibri->onClick = [this] { archiveMenuPath(app::OpenBookArchive); };
    mnuDischi->onClick = [this] { archiveMenuPath(app::OpenDiscArchive); };
    mnuVideo->onClick = [this] { archiveMenuPath(app::OpenVideoArchive); };
    // Opzioni.
    stop->onClick = [this] { stopItem(); };
    max->onClick = [this] { maximsOption(); };
    animations->onClick = [this] { animationsItem(); };
    mnuIcona->onClick = [this] { iconAnimationItem(); };
    // Flips the tick first and then derives the shared state from the new tick, so the two agree
    // after each click. The lambda holds the item's pointer by value, since the local variable is
    // gone when it runs.
    speed->onClick = [speed] {
        speed->setChecked(!speed->checked());
        state().SpeedUp = speed->checked() ? Variant("Vz") : Variant("");
    };
    // The tick is the whole setting: nothing else happens on the click, here or for mnuLinee, and
    // the choice takes effect where the tick is read.
    mnuSfondo->onClick = [this] { mnuSfondo->setChecked(!mnuSfondo->checked()); };
    mnuLinee->onClick = [this] { mnuLinee->setChecked(!mnuLinee->checked()); };
    // The item is captured by value for each turn of the loop, so fontItem learns which of the
    // three sizes was chosen.
    for (MenuItem* font : {mnuCaratp, mnuCaratm, mnuCaratg})
        font->onClick = [this, font] { fontItem(font); };
    MnuRiduci->onClick = [this] { smallScreenEdition(); };
    MnuDividi->onClick = [this] { splitScreen(); };
    mnuEnglish->onClick = [] { app::LaunchEnglishEdition(); };
    // The two grid commands each appear twice, in the options menu and in its submenu, and each
    // pair shares one method.
    mnuGriglia->onClick = [this] { GridCommand(); };
    mnuGriglia1->onClick = [this] { GridCommand(); };
    MnuCorreggi->onClick = [this] { CorrectOnGrid(); };
    mnuGriglia2->onClick = [this] { CorrectOnGrid(); };
    mnuCarica->onClick = [this] { ArchiveLoadQuestion(); };
    mnuSavear->onClick = [this] { ArchiveSaveQuestion(); };
    mnuSeleziona->onClick = [this] { deleteCard(); };
    mnuScheda->onClick = [this] { GoToCard(); };
    mnuCerca->onClick = [this] { searchCommand(); };
    // Help.
    MnuF1->onClick = [] { app::ShowWebSite(); };
    mnuContenuti->onClick = [this] { contentsCommand(); };
    // The arguments are the heading, the text, the reading button to show and the cross-reference
    // line. A null button means the page has none, as here and for mnuPassivita. The text is
    // fetched when the item is clicked, not while the menu is built.
    mnuInizc->onClick = [this] { helpPage(QStringLiteral("Inizio"), texts().help.inizio, nullptr,
                                          QStringLiteral("Vedi anche n°724 -> Esercizio fisico come stile di vita")); };
    mnuComandi->onClick = [this] { helpPage(QStringLiteral("Comandi (in breve)"), texts().help.comandi, nullptr, {}); };
    // The button has to suit the page: its phrase in readingPlaces is looked for in the text of
    // Label28, and Command3 belongs to this page's text.
    mnuObiettivi->onClick = [this] { helpPage(QStringLiteral("Finalità"), texts().help.finalita, Command3,
                                              QStringLiteral("Vedi anche n°539 -> Vuv Zidarav animo nobile")); };
    mnuSignificato->onClick = [this] { helpPage(QStringLiteral("Significato"), texts().help.significato, Command10,
                                                QStringLiteral("Vedi anche n°1028 -> L'archetipo platonico")); };
    mnuPremessa->onClick = [this] { helpPage(QStringLiteral("Premessa"), texts().help.premessa, Command4,
                                             QStringLiteral("Vedi anche n°540 -> La terra può sicuramente guarire")); };
    mnuBenessere->onClick = [this] { helpPage(QStringLiteral("Benessere"), texts().help.benessere, Command12,
                                              QStringLiteral("Vedi anche n°138 -> Longevi si nasce e si diventa")); };
    mnuPassivita->onClick = [this] { helpPage(QStringLiteral("Passività"), texts().help.passivita, nullptr,
                                              QStringLiteral("Vedi anche n°2721 -> Risposta platonica alla malvagità")); };
}

// Runs as the last build step because two of the timers start enabled and their handlers work on
// the finished form. A tick is delivered by the event loop, so the handlers assigned below are in
// place before the first one arrives.
void Form2::buildTimers()
{
    Timer3 = makeTimer("Timer3", 150, true);
    Timer4 = makeTimer("Timer4", 50, false);
    // Designed but never enabled.
    Timer5 = makeTimer("Timer5", 400, false);
    Timer6 = makeTimer("Timer6", 2000, false);
    Timer7 = makeTimer("Timer7", 2000, false);
    Timer8 = makeTimer("Timer8", 100, false);
    Timer9 = makeTimer("Timer9", 400, false);
    Timer27 = makeTimer("Timer27", 10, true);
    Timer35 = makeTimer("Timer35", 1300, false);
    Timer3->onTimer = [this] { iconStep(); };
    Timer4->onTimer = [this] { deferredLeave(); };
    // Returns the bar to 100, the left that Label11 was designed with, and then stops, so each
    // enabling gives a single run after 400.
    Timer9->onTimer = [this] {
        slideBar(100);
        // Without this the timer would go on and pull the bar back to the start at each interval.
        Timer9->setEnabled(false);
    };
    Timer27->onTimer = [this] { reloadStep(); };
    Timer35->onTimer = [this] { splitScreenLayout(); };
}

} // namespace vt::panel
