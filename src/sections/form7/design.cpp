// The mind window's design: the message frame, the toolbar and title area,
// the side maxims, the three views of the work area with the question
// panels, the result labels; the toolbar's clicks, the message frame's OK
// and the window's own procedures.
#include "sections/form7.h"
#include "form7_parts.h"
#include "app/openers.h"
#include "encyclopedia/form5.h"
#include "encyclopedia/topics.h"
#include "sections/mind_content.h"
#include "platform/trap.h"

namespace vt::sections {

using app::state;
using namespace form7;

// Builds the window of the mind section and moves the user between its opening picture, questions,
// results and message frame. The builders run in a fixed order, because the order of creation
// decides what lies on top, and build then links the finished controls to topics, articles and
// reading buttons. Clicks lead to the window's own methods, to the app's openers, or through
// openTopic to an encyclopedia page, for which the contents window is opened first. Which view is
// current is not stored anywhere: messageOk reads it from the visibility of the controls, so code
// that shows or hides them also changes where the OK leads.
void form7::openTopic(const char* procedure, bool closingTour)
{
    if (closingTour)
        app::OpenContentsClosingTour();
    else
        app::OpenContents();
    page(procedure);
}

// Topics are named by plain strings that the compiler cannot check. An unknown name raises a
// Failure carrying that name, so a misspelt topic does not pass as a click without effect.
void form7::page(const char* procedure)
{
    if (!encyclopedia::runTopic(QString::fromLatin1(procedure)))
        throw Failure(std::string("no page for ") + procedure);
}

// The control pointers are declared without an initial value, so the lists of maxims and reading
// places and the call to buildFrame must stay after the builders that create those controls.
void Form7::build()
{
    sectionDesign(QStringLiteral("Mente"), Background, Pictures + "sfondo.svg");

    // Where windowed controls overlap, the one made first lies on top: the
    // message frame over every view, the table over the result labels.
    buildMessageFrame();
    buildTable();
    buildToolbar();
    buildViews();
    buildMenus();

    // The design opens the contents window first, then the page.
    maxims = {{Label11, [] { form7::page("TopicImmanuelKant"); }},
              {Label4, [] { form7::page("TopicDanteAlighieri"); }},
              {Label10, [] { form7::page("TopicStaelHolstein"); }},
              {Label5, [] { form7::page("TopicLeonardoDaVinci"); }}};
    articleRows = content::mind().articles;
    // Each further-reading button stands at the end of the line that closes its subject.
    readingPlaces = {
        {Command11, {Label18, {QStringLiteral("hanno lo stesso punteggio.")}}},
        {Command4, {Label18, {QStringLiteral("una notte di sonno profondo).")}}},
        {Command12, {Label18, {QStringLiteral("(es. i lobi parietali con il gioco).")}}},
        {Command2, {Label18, {QStringLiteral("di utilità universale.")}}},
        {Command5, {Label18, {QStringLiteral("per abbassare l'ormone dello stress.")}}},
        {Command6, {Label18, {QStringLiteral("i suoni e gli odori."), QStringLiteral("sulla tua infanzia.")}}},
    };
    // Hands over the controls of the message frame together with the prism images and the four
    // maxim labels. All of them must exist by now, since their pointers are copied into this
    // argument.
    buildFrame({Frame12, Label17, Label18, Image18, Image13, {Prism.begin(), Prism.end()},
                {Label4, Label5, Label10, Label11}});
}

void Form7::loadContent()
{
    Trap skip; // as the load's other late steps, a failing one is passed over
    skip([this] {
        if (state().ViewMode == "")
            mnuSfondo->setChecked(true);
    });
    // A step of its own, so that a failure at the menu mark above does not cost the first question
    // its text.
    skip([this] { Label2->setCaption(joined(content::mind().introduction)); });
}

void Form7::buildToolbar()
{
    // The strip fills the pointers through their addresses. Only Image5 gets an entry of its own
    // here, with the tooltip and picture of the data table.
    buildToolStrip({{&Image16, "Image16"},
                    usualIcons({&Image3, &Image5, &Image7, &Image4, &Image12, &Image6, &Image8, &Image9},
                               {{&Image5, "Image5", "Vai alla tabella di immissione dati", BodyPictures + "tabella_dati.svg"}})});

    Label7 = sectionTitle(QStringLiteral("Label7"), 5280, 100, 1335, 255, QStringLiteral("Mente"), 0xDF1F6A);
    Image1 = iconsInfo(QStringLiteral("Image1"), 2340, 680, 525, 525);

    // Made before Label1, because what is made later is painted over it and the heading has to
    // stay readable.
    Image15 = picture(QStringLiteral("Image15"), 3120, 620, 5490, 630, Pictures + "banner.svg");
    // The heading lies on the banner.
    Label1 = make<Label>(QStringLiteral("Label1"), 3120, 615, 5415, 615);
    Label1->setCaption(QStringLiteral("Rilassamento della mente"));
    Label1->setAlignment(2);
    Label1->setBackColor(HeadingYellow);
    Label1->setForeColor(TitleBlue);
    Label1->setFont(bold(13.5));
    Label1->setVisible(false);

    makePrism(Prism, 8880, StartPictures + "emblem");

    // Gives the label the look of a link but no click handler; build pairs each maxim with its
    // page in the maxims list.
    auto maxim = [this](const char* name, int l, int t, int w, int h, const char* tip) {
        Label* m = make<Label>(QString::fromLatin1(name), l, t, w, h);
        m->setFont(bold(9.75));
        m->setForeColor(DarkRed);
        m->setBackStyle(0);
        m->setWordWrap(true);
        m->setTooltip(QString::fromUtf8(tip));
        m->setMousePointer(99, Pointer);
        return m;
    };
    Label4 = maxim("Label4", 120, 1320, 1335, 2775, "Notizie su Dante Alighieri");
    Label10 = maxim("Label10", 120, 4320, 1335, 2775, "Notizie su G.Staël");
    Label5 = maxim("Label5", 10140, 1320, 1695, 2535, "Notizie su Leonardo");
    Label11 = maxim("Label11", 10140, 4080, 1695, 3015, "Notizie su Kant");

    Image3->onClick = [this] { ResetMindPage(); };
    Image5->onClick = [this] { ShowStressTable(); };
    Image7->onClick = [this] { go(app::OpenAgenda); };
    // The menu item is looked up at the click and not now, which matters because buildMenus runs
    // only after the toolbar is built.
    Image4->onClick = [this] { mnuContenuti->click(); };
    Image12->onClick = [this] { go(app::OpenDiscTexts); };
    Image6->onClick = [this] { musicIcon(); };
    Image8->onClick = [] { form7::openTopic("TopicBenessereDefinizione"); };
    Image9->onClick = [this] { go(app::OpenMindExercise); };
}

void Form7::buildViews()
{
    // The opening picture.
    openingPicture({{&Picture2, "Picture2"}, 1560, 1320, 8480, 6560, {&Image11, "Image11"}, 8395, 6490,
                    Pictures + "mente.svg", &mnuApri});

    // The two questions with their answer panels.
    auto text = [this](const char* name, int l, int t, int w, int h) {
        Label* x = make<Label>(QString::fromLatin1(name), l, t, w, h);
        x->setFont(bold(9.75));
        x->setForeColor(DarkGrey);
        x->setBackStyle(0);
        x->setWordWrap(true);
        // Both questions start hidden. Their visibility later tells messageOk which question the
        // user was at.
        x->setVisible(false);
        return x;
    };
    // Both questions share this code and differ in position, names and the member function called
    // for the answer. The two pointers are filled by answerPanel and returned as a pair, which
    // std::tie spreads over the members.
    auto panel = [this](const char* name, int top, const char* image, std::array<Named<OptionButton>, 3> options,
                        void (Form7::*answer)()) -> std::pair<PictureBox*, Image*> {
        PictureBox* p = nullptr;
        Image* drawing = nullptr;
        answerPanel({{&p, name}, 3120, top, {&drawing, image}, BodyPictures + "risposta.svg", options,
                     [this, answer] { (this->*answer)(); }});
        return {p, drawing};
    };
    // Each question ends just above its panel: 1440 + 1935 = 3375 against a panel at 3540, and for
    // the second 4680 + 1935 = 6615 against 6760. A taller question needs its panel moved down as
    // well.
    Label2 = text("Label2", 1820, 1440, 8055, 1935);
    std::tie(Picture3, Image19) = panel("Picture3", 3540, "Image19",
                                        {{{&Option2, "Option2"}, {&Option3, "Option3"}, {&Option4, "Option4"}}},
                                        &Form7::firstAnswer);
    Label3 = text("Label3", 1900, 4680, 7935, 1935);
    std::tie(Picture4, Image20) = panel("Picture4", 6760, "Image20",
                                        {{{&Option5, "Option5"}, {&Option6, "Option6"}, {&Option26, "Option26"}}},
                                        &Form7::secondAnswer);

    // The result page.
    auto result = [this](const char* name, int l, int t, int w, int h, double size) {
        Label* x = make<Label>(QString::fromLatin1(name), l, t, w, h);
        x->setFont(bold(size));
        x->setForeColor(SysColor::WindowText);
        x->setBackStyle(0);
        // Results start hidden, and a visible Label8 is one of the signs by which messageOk knows
        // that there is a view to go back to.
        x->setVisible(false);
        return x;
    };
    Label6 = result("Label6", 2400, 1440, 6855, 3975, 9.75);
    Label8 = result("Label8", 2400, 5700, 5535, 1575, 9.75);
    Label8->setForeColor(TitleBlue);
    Label9 = result("Label9", 2040, 7440, 7695, 375, 9.75);
    Label9->setCaption(QStringLiteral("Alimenti antistress sono: cioccolata, latte, miele, legumi, frutta e verdura."));
    // Overrides the transparent background set by the helper; without it the yellow of the next
    // line would not show.
    Label9->setBackStyle(1);
    Label9->setBackColor(LightYellow);
    Label9->setTooltip(QStringLiteral("Elimina la nota"));
    Label9->setMousePointer(10);
    Image14 = picture(QStringLiteral("Image14"), 8965, 5125, 480, 480, Pictures + "positivi.svg");
    Image14->setTooltip(QStringLiteral("Sempre positivi"));
    Image14->setMousePointer(99, Pointer);
    Image14->setVisible(false);

    // Holders of the score and of the ticked items' letters, never shown.
    Label14 = make<Label>(QStringLiteral("Label14"), 4440, 240, 495, 255);
    Label14->setVisible(false);
    Label21 = make<Label>(QStringLiteral("Label21"), 6600, 240, 495, 255);
    Label21->setVisible(false);

    Image10 = pictureButton(QStringLiteral("Image10"), 200, 7300, 1215, 420, BodyPictures + "tabella.svg");
    Image2 = pictureButton(QStringLiteral("Image2"), 10320, 7300, 1305, 390, IntroPictures + "inizia.svg");
    // Image2 and Image17 occupy the same place, so only one of them should be visible at a time;
    // Image17 therefore starts hidden.
    Image17 = pictureButton(QStringLiteral("Image17"), 10320, 7300, 1305, 390, StartPictures + "continua.svg");
    Image17->setVisible(false);

    Image2->onClick = [this] { relaxationQuestion(); };
    Image10->onClick = [this] { ShowStressTable(); };
    // Repeats whatever Image9 does at the time of the click, so the two cannot drift apart if the
    // toolbar's action is changed.
    Image17->onClick = [this] { Image9->onClick(); };
    Image14->onClick = [this] { positiveCard(); };
    // A click on the results brings back the food note that a click on the note itself has hidden.
    Label6->onClick = Label8->onClick = [this] { Label9->setVisible(true); };
    Label9->onClick = [this] { Label9->setVisible(false); };
}

void Form7::buildMessageFrame()
{
    // Labels paint in the order they are made: the backdrop first.
    makeMessageFrame({.frame = {&Frame12, "Frame12"}, .place = {1530, 1320, 8490, 6495},
                      .backdrop = {&Label36, "Label36"}, .backdropPlace = {120, 120, 8295, 6375},
                      .title = {&Label17, "Label17"}, .titlePlace = {480, 240, 4815, 495},
                      .text = {&Label18, "Label18"}, .textPlace = {360, 1080, 7695, 5175}, .textWraps = true,
                      .browse = {&Image13, "Image13"}, .browseLeft = 7200,
                      .link = {&Image18, "Image18"}, .linkLeft = 4280});

    // "&Si" lies over "&OK" while shown.
    Command8 = frameButton(Frame12, "Command8", "&Si", 6720, 5520, 855, 375, false);
    // Created after Command8 because the control made first lies on top. Hiding Command8 is then
    // enough to uncover this button at the same place.
    Command7 = frameButton(Frame12, "Command7", "&OK", 6720, 5520, 855, 375, true);
    Command9 = frameButton(Frame12, "Command9", "&No", 960, 5520, 855, 375, false);
    Command10 = frameButton(Frame12, "Command10", "?", 7080, 3240, 375, 255, false);
    Picture1 = cameraPicture(QStringLiteral("Picture1"), 960, 3120, Frame12, BodyPictures + "fotocamera.svg");

    // Builds a click handler for one topic. The lambda keeps only the pointer to the name, which
    // stays valid because string literals live as long as the program.
    auto page = [](const char* topic, bool closingTour) -> std::function<void()> {
        return [topic, closingTour] { form7::openTopic(topic, closingTour); };
    };
    // The positions are the ones the buttons are created with. The readingPlaces list in build
    // ties each button to the closing words of a line in Label18, so when such a line is reworded,
    // the list must follow.
    readingLinks(Frame12, {
        {&Command11, "Command11", 1790, 2310, "Stress individuale", page("TopicStressIndividuale", true)},
        {&Command12, "Command12", 3360, 1820, "Cervello e visualizzazione", page("TopicCervello", false)},
        {&Command2, "Command2", 4320, 3260, "Genio e genialità", page("TopicGenio", true)},
        {&Command4, "Command4", 3180, 2780, "Stress e stile di vita", page("TopicStressEStileDiVita", true)},
        {&Command5, "Command5", 2300, 4940, "Stress acuto", page("TopicStressElevato", true)},
        {&Command6, "Command6", 4800, 1580, "Memoria e rilassamento", page("TopicMemoriaERilassamento", true)},
    });


    Command7->onClick = [this] { messageOk(); };
    Label18->onDblClick = [this] { messageOk(); };
    Command8->onClick = [this] { replaceStartPicture(); };
    // Refusing goes straight back to the opening picture, without the choice of view that
    // messageOk makes.
    Command9->onClick = [this] {
        Picture2->setVisible(true);
        Frame12->setVisible(false);
    };
    Command10->onClick = [] { form7::openTopic("TopicApriImmagini"); };
}

// --- the window's procedures ---

void Form7::ResetMessageFrame()
{
    // Clears the three views and the optional buttons, but leaves the frame, its texts and the OK
    // button alone. A message shows what it needs after this call, and a new optional button has
    // to be added here or it would stay visible in the next message.
    for (Control* c : std::initializer_list<Control*>{Picture2, Picture3, Picture4, Command2, Command4, Command5,
                                                      Command6, Command8, Command9, Command10, Command11, Command12,
                                                      Image18})
        c->setVisible(false);
    // The same left edge as given in buildMessageFrame, so a message that moved the link does not
    // pass its position on to the next one.
    Image18->setLeft(4280);
    Picture1->setVisible(false);
}

void Form7::messageOk()
{
    // With no table, question or result showing, there is nothing to go back to, so the OK leads
    // to the opening page.
    if (!Frame3->visible() && !Label2->visible() && !Label3->visible() && !Label8->visible()) {
        ResetMindPage();
        return;
    }
    // ResetMessageFrame hides the answer panels but not the questions. If a message was opened
    // during the first question, Label2 is still visible, and this brings Picture3 back beneath
    // it; the second question works the same way with Picture4.
    if (Label2->visible())
        Picture3->setVisible(true);
    if (Label3->visible())
        Picture4->setVisible(true);
    Frame12->setVisible(false);
}

void Form7::relaxationQuestion()
{
    // Clears the opening picture with its two buttons, and also the message frame with the extras
    // of the picture question, in case the user starts from there.
    for (Control* c : std::initializer_list<Control*>{Picture2, Image2, Image10, Command8, Command9, Command10,
                                                      Picture1, Frame12})
        c->setVisible(false);
    // Showing Label2 also records that the first question is open, which messageOk relies on. Its
    // text was put in by loadContent.
    Label2->setVisible(true);
    Picture3->setVisible(true);
}

} // namespace vt::sections
