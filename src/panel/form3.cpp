#include "form3.h"
#include "ideal_number.h"
#include "app/openers.h"
#include "encyclopedia/form5.h"
#include "encyclopedia/topics.h"
#include "panel_content.h"
#include "platform/trap.h"
#include <algorithm>
#include <iterator>

namespace vt::panel {

using app::state;

namespace {

const QString Pictures = QStringLiteral(":/pictures/intro/");
const QString StartPictures = QStringLiteral(":/pictures/start/");
const QString Pointer = QStringLiteral(":/pictures/start/pointer.svg");

constexpr quint32 LightYellow = 0x80FFFF, PaleYellow = 0xC0FFFF, DarkRed = 0x000080, Blue = 0xC00000,
                  DeepBlue = 0x6B3A1A, White = 0xFFFFFF;

// What the number dialogue's OK and the main point write where "Inizio" stood.
const QString Signature = QStringLiteral("Corpo, mente, anima");

const QString ThreeAnswerLine2 = QStringLiteral("o come, muscoli, cervello e spirito!");
const QString ThreeAnswerLine3 = QStringLiteral("Ti interessa esercitare queste componenti?");
const QString ChoiceNotice = QStringLiteral("Fai una scelta (Si, No o Poco).");
const QString NumberTitle = QStringLiteral("Indica un numero perfetto");
const QString FirstQuestion = QStringLiteral("Conosci un numero ideale?");
const QString PrismTitle = QStringLiteral("Prisma del benessere");
const QString OneBlank = QStringLiteral("Introduzione ");
const QString TwoBlanks = QStringLiteral("Introduzione  ");
// The further-reading buttons, as large as their picture.
constexpr int ReadingWidth = 330, ReadingHeight = 225;

const content::Intro& intro() { return content::intro(); }

// The picture animation's frames, in the order they are shown.
const int AnimationOrder[] = {14, 18, 19, 16, 17, 20, 21, 15, 24, 25, 26, 27, 2,  28, 29, 30, 31, 32, 33, 34,
                              35, 36, 37, 38, 39, 40, 41, 42, 60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70};
constexpr int AnimationFrames = int(std::size(AnimationOrder));
constexpr int AnimationPictures = 13; // distinct drawings, run three times a cycle

// The frames that unticking "Animazioni" hides; the others stay as they are.
bool hiddenWhenSwitchedOff(int image) { return image != 2 && image < 60; }

} // namespace

QString Form3::lineBreak() const { return state().LineBreak.toText(); }

QString Form3::text(const QStringList& lines) const { return lines.join(lineBreak()); }

void Form3::focusOn(Control* c)
{
    Trap ignored;
    ignored([c] { c->giveFocus(); });
}

void Form3::setLink(const QString& tooltip)
{
    Image43->setTooltip(tooltip);
    Image43->setVisible(true);
}

// --- building ---

void Form3::build()
{
    FormDesign d;
    d.caption = QStringLiteral("Introduzione");
    d.width = 12100, d.height = 8800;
    d.backColor = White;
    setDesign(d);
    setIcon(QStringLiteral(":/icons/vitalora.svg"));

    // The design's lists are filled anew at each load, with the new controls.
    toolbarIcons.clear();
    maxims.clear();
    resetHides.clear();
    helpItems.clear();
    PictureFrames.clear();

    buildToolbar();
    // The frame before the opening picture: a page written into it lies over
    // the picture. It is hidden until a page shows it, so the window still
    // opens on the picture.
    buildMessageFrame();
    buildPage();
    buildQuestions();
    buildMenus();

    resetHides = {Command2,  Command3, Command4, Command5, Command13, Command12, Command14, Command10, Command11,
                  Command15, Command9, Picture1, Command6, Command8,  Label17,   Label2,    Label18,   Command1,
                  Command18, Text1,    Image44,  Picture3, Picture4, Picture5,  Image43};
    okButton = Command7;
    articleRows = intro().articles;
    buildFrame({Frame4, Label15, Label16, Image43, Image13, {Prism.begin(), Prism.end()}, {Label3, Label4, Label21}});

    Timer20 = makeTimer(QStringLiteral("Timer20"), 133, false);
    Timer20->onTimer = [this] { pictureTick(); };
}

void Form3::buildToolbar()
{
    // Square icons, all at one height.
    auto square = [](Image** member, const char* name, int left, const char* tooltip = nullptr, QString picture = {}) {
        return ToolIcon{member, name, tooltip, std::move(picture), left, 90, 390, 390};
    };
    buildToolStrip({{&Image23, "Image23"},
                    {{square(&Image3, "Image3", 280, nullptr, Pictures + "rinnova.svg"),
                      square(&Image5, "Image5", 1200, "Vai al punto fondamentale", Pictures + "punto.svg"),
                      square(&Image7, "Image7", 2235), square(&Image4, "Image4", 3495), square(&Image11, "Image11", 8080),
                      square(&Image6, "Image6", 9120), square(&Image8, "Image8", 10200),
                      square(&Image9, "Image9", 11265)}}});

    // Wide enough for the signature that takes the caption's place, on the same centre.
    Label14 = make<Label>(QStringLiteral("Label14"), 4400, 100, 3100, 375);
    Label14->setCaption(QStringLiteral("Inizio"));
    Label14->setBackStyle(0);
    Label14->setAlignment(2);
    Label14->setForeColor(DeepBlue);
    Label14->setFont({QStringLiteral("Verdana"), 9.75, true});
    Label14->setMousePointer(99, Pointer);

    Image1 = makePicture(QStringLiteral("Image1"), 2535, 720, 495, 495, Pictures + "icone.svg");
    Image1->setTooltip(QStringLiteral("Informazioni sulle icone"));
    Image1->setMousePointer(99, Pointer);
    Label6 = make<Label>(QStringLiteral("Label6"), 2520, 735, 495, 495);
    Label6->setBackColor(White);
    Label6->setVisible(false);
    for (int i = 0; i < AnimationFrames; ++i) {
        Image* f = makePicture(QStringLiteral("Image%1").arg(AnimationOrder[i]), 2520, 735, 495, 495,
                           Pictures + QStringLiteral("giro%1.svg").arg(i % AnimationPictures + 1, 2, 10, QLatin1Char('0')));
        f->setVisible(false);
        PictureFrames.push_back(f);
    }
    for (int n = 50; n <= 59; ++n) {
        Image* e = makePicture(QStringLiteral("Image%1").arg(n), 8640, 600, 705, 705,
                           StartPictures + QStringLiteral("emblem%1.svg").arg(n - 49, 2, 10, QLatin1Char('0')));
        e->setVisible(n == 50);
        Prism[size_t(n - 50)] = e;
    }

    auto maxim = [this](const char* name, int l, int t, int w, int h, void (*topic)()) {
        Label* m = make<Label>(QString::fromLatin1(name), l, t, w, h);
        m->setBackStyle(0);
        m->setForeColor(DeepBlue);
        m->setFont({QStringLiteral("Verdana"), 8.25, true});
        m->setMousePointer(99, Pointer);
        maxims.push_back({m, topic});
        return m;
    };
    Label3 = maxim("Label3", 120, 1320, 1815, 6500, encyclopedia::TopicAlbertRadevevo);
    Label4 = maxim("Label4", 10080, 1320, 1770, 2720, encyclopedia::TopicGeorgeSand);
    Label21 = maxim("Label21", 10080, 4185, 1770, 2925, encyclopedia::TopicMohandasGandhi);

    Image3->onClick = [this] { StartIntroPage(); };
    Image5->onClick = [this] { GoToMainPoint(); };
    Image7->onClick = [this] { leaveTo(app::OpenAgenda); };
    Image4->onClick = [this] { contentsItem(); };
    Image11->onClick = [this] { leaveTo(app::OpenDiscTexts); };
    Image6->onClick = [this] { musicIcon(); };
    Image8->onClick = [] {
        app::OpenContents();
        encyclopedia::TopicBenessereDefinizione();
    };
    Image9->onClick = [this] { leaveTo(app::OpenBody); };
    Image1->onClick = [] {
        app::OpenContents();
        form<encyclopedia::Form5>().frame(8)->setVisible(true);
    };
    Label14->onClick = [] {
        app::OpenContents();
        form<encyclopedia::Form5>().frame(3)->setVisible(true);
    };
}

void Form3::buildPage()
{
    Picture2 = make<PictureBox>(QStringLiteral("Picture2"), 2025, 1320, 7995, 6580);
    Picture2->setBorderStyle(0);
    Image12 = makePicture(QStringLiteral("Image12"), 0, 0, 7995, 6580, Pictures + "apertura.svg", Picture2);
    Image12->setTooltip(QStringLiteral("Immagine.."));
    Picture2->onDblClick = [this] { pictureQuestion(); };
    Image12->onDblClick = [this] { pictureQuestion(); };

    Image22 = makePicture(QStringLiteral("Image22"), 3280, 620, 5205, 630, Pictures + "banner.svg");
    Label5 = make<Label>(QStringLiteral("Label5"), 3960, 760, 3855, 350);
    Label5->setCaption(QStringLiteral("Tervaldo"));
    Label5->setAlignment(2);
    Label5->setBackColor(LightYellow);
    Label5->setForeColor(Blue);
    Label5->setFont({QStringLiteral("Verdana"), 12, true});

    auto line = [this](const char* name, int top, int width) {
        Label* l = make<Label>(QString::fromLatin1(name), 3360, top, width, 495);
        l->setBackStyle(0);
        l->setForeColor(DarkRed);
        l->setFont({QStringLiteral("Verdana"), 11, true});
        l->setVisible(false);
        return l;
    };
    Label9 = line("Label9", 2640, 6135);
    Label10 = line("Label10", 3960, 6375);
    Label11 = line("Label11", 5400, 6015);

    Label1 = make<Label>(QStringLiteral("Label1"), 2260, 1440, 7575, 2535);
    Label1->setBackStyle(0);
    Label1->setForeColor(DeepBlue);
    Label1->setFont({QStringLiteral("Verdana"), 9, false});
    Label1->setVisible(false);
    Label20 = make<Label>(QStringLiteral("Label20"), 2260, 5640, 7575, 1920);
    Label20->setBackStyle(0);
    Label20->setForeColor(DeepBlue);
    Label20->setFont({QStringLiteral("Verdana"), 9, false});
    Label20->setVisible(false);

    Image44 = makePicture(QStringLiteral("Image44"), 10320, 7320, 1305, 390, Pictures + "inizia.svg");
    Image44->setMousePointer(99, Pointer);
    Image45 = makePicture(QStringLiteral("Image45"), 10320, 7320, 1305, 390, StartPictures + "continua.svg");
    Image45->setMousePointer(99, Pointer);
    Image45->setVisible(false);
    Image44->onClick = [this] { startImage(); };
    Image45->onClick = [this] { leaveTo(app::OpenBody); };

    Image42 = PictureFrames[size_t(std::find(std::begin(AnimationOrder), std::end(AnimationOrder), 42) -
                                   std::begin(AnimationOrder))];
}

void Form3::buildMessageFrame()
{
    Frame4 = make<Frame>(QStringLiteral("Frame4"), 2040, 1320, 7980, 6495);
    Frame4->setBackColor(White);
    Frame4->setVisible(false);
    Label19 = make<Label>(QStringLiteral("Label19"), 120, 120, 7815, 6375, Frame4);
    Label19->setBackStyle(0);
    Label15 = make<Label>(QStringLiteral("Label15"), 480, 240, 4455, 375, Frame4);
    Label15->setBackStyle(0);
    Label15->setForeColor(DeepBlue);
    Label15->setFont({QStringLiteral("Verdana"), 12, true});
    Line10 = makeLine(QStringLiteral("Line10"), 120, 720, 7920, 720, 0xDCA86F, Frame4);
    Image13 = makePicture(QStringLiteral("Image13"), 6840, 225, 465, 450, Pictures + "sfoglia.svg", Frame4);
    Image13->setMousePointer(99, Pointer);
    Image43 = makePicture(QStringLiteral("Image43"), 3840, 310, 300, 255, StartPictures + "newspaper.svg", Frame4);
    Image43->setMousePointer(99, Pointer);
    Image43->setVisible(false);
    Label16 = make<Label>(QStringLiteral("Label16"), 360, 960, 7095, 4815, Frame4);
    Label16->setBackStyle(0);
    Label16->setFont({QStringLiteral("Verdana"), 9, false});
    Label16->onDblClick = [this] { MessageOk(); };

    auto button = [this](const char* name, const char* caption, int l, int t, int w, int h, bool shown) {
        CommandButton* b = make<CommandButton>(QString::fromLatin1(name), l, t, w, h, Frame4);
        b->setCaption(QString::fromUtf8(caption));
        b->setVisible(shown);
        return b;
    };
    Command7 = button("Command7", "&OK", 6120, 5640, 855, 375, true);
    Command10 = button("Command10", "&Si", 6120, 5640, 855, 375, false);
    Command11 = button("Command11", "&No", 960, 5640, 855, 375, false);
    Command9 = button("Command9", "?", 6720, 3960, 375, 255, false);
    Command6 = button("Command6", "&OK", 6120, 5640, 855, 375, false);
    Command8 = button("Command8", "&Chiudi", 960, 5640, 855, 375, false);
    Command1 = button("Command1", "?", 7080, 2560, 375, 255, false);
    Command1->setStyle(1);
    Command1->setPicture(StartPictures + "help.svg");
    Picture1 = make<PictureBox>(QStringLiteral("Picture1"), 960, 3600, 4335, 1335, Frame4);
    Picture1->setPicture(Pictures + "apertura.svg");
    Picture1->setVisible(false);
    Text1 = make<TextBox>(QStringLiteral("Text1"), 1320, 2520, 1095, 420, Frame4);
    Text1->setFont({QStringLiteral("Verdana"), 12, true});
    Text1->setVisible(false);

    auto label = [this](const char* name, int l, int t, int w, int h, const char* caption) {
        Label* x = make<Label>(QString::fromLatin1(name), l, t, w, h, Frame4);
        x->setBackStyle(0);
        x->setCaption(QString::fromUtf8(caption));
        x->setFont({QStringLiteral("Verdana"), 9, false});
        x->setVisible(false);
        return x;
    };
    Label17 = label("Label17", 720, 1200, 6615, 975, "Pensaci un attimo, poi scrivi un numero:");
    Label18 = label("Label18", 3960, 2520, 2415, 615, "(Per favore, evita di scrivere un numero a caso).");
    Label2 = label("Label2", 840, 3480, 5055, 1455, "");

    // Further reading: each opens the contents window on one page.
    struct Link {
        CommandButton** button;
        const char* name;
        int left, top;
        void (*topic)();
    };
    const Link links[] = {
        {&Command2, "Command2", 4780, 3140, encyclopedia::TopicFiduciaEMetodo},
        {&Command3, "Command3", 1920, 3380, encyclopedia::TopicFinalita},
        {&Command4, "Command4", 1460, 1950, encyclopedia::TopicArmoniaEBellezza},
        {&Command5, "Command5", 4080, 4245, encyclopedia::TopicAristotele},
        {&Command12, "Command12", 1680, 3380, encyclopedia::TopicPolitica},
        {&Command13, "Command13", 3480, 4455, encyclopedia::TopicZenone},
        {&Command14, "Command14", 4720, 4695, encyclopedia::TopicLeonardoDaVinci},
        {&Command15, "Command15", 7100, 2420, encyclopedia::TopicRespirazione},
        {&Command18, "Command18", 4680, 5550, encyclopedia::TopicSFrancesco},
    };
    for (const Link& l : links) {
        CommandButton* b = button(l.name, "", l.left, l.top, ReadingWidth, ReadingHeight, false);
        b->setStyle(1);
        b->setPicture(Pictures + "approfondisci.svg");
        auto topic = l.topic;
        b->onClick = [topic] {
            app::OpenContentsClosingTour();
            topic();
        };
        *l.button = b;
    }

    readingPlaces = {
        {Command2, {Label16, {QStringLiteral("fiducia nel metodo")}}},
        {Command3, {Label16, {QStringLiteral("della vita e dell'ambiente.")}}},
        {Command4, {Label16, {QStringLiteral("verso il benessere."), QStringLiteral("medicina psicosomatica.")}}},
        {Command5, {Label2, {QStringLiteral("di Aristotele")}}},
        {Command12, {Label16, {QStringLiteral("condizionati in anticipo. [...]")}}},
        {Command13, {Label2, {QStringLiteral("di Zenone")}}},
        {Command14, {Label2, {QStringLiteral("di Leonardo!")}}},
        {Command15, {Label16, {QStringLiteral("da una corretta respirazione.")}}},
        {Command18, {Label16, {QStringLiteral("(S. Francesco).")}}},
    };

    Command7->onClick = [this] { MessageOk(); };
    Command6->onClick = [this] { numberOk(); };
    Command8->onClick = [this] { numberClose(); };
    Command1->onClick = [this] { numberExplain(); };
    Text1->onKeyPress = [this](int& ascii) { numberKey(ascii); };
    Command10->onClick = [this] { replaceOpeningPicture(); };
    Command11->onClick = [this] { StartIntroPage(); };
    Command9->onClick = [] {
        app::OpenContents();
        encyclopedia::TopicApriImmagini();
    };
}

void Form3::buildQuestions()
{
    auto panel = [this](const char* name, int left, int top, const char* image, OptionButton** si, OptionButton** no,
                        OptionButton** poco, std::initializer_list<const char*> options, void (Form3::*evaluate)()) {
        PictureBox* p = make<PictureBox>(QString::fromLatin1(name), left, top, 5175, 975);
        p->setBorderStyle(0);
        p->setVisible(false);
        Image* picture = makePicture(QString::fromLatin1(image), 0, 0, 5100, 885, Pictures + "domanda.svg", p);
        const auto* o = options.begin();
        struct Place {
            OptionButton** slot;
            const char* caption;
            int left, width;
        };
        const Place places[] = {{si, "Si", 360, 1215}, {no, "No", 1560, 1095}, {poco, "Poco", 2640, 855}};
        for (const Place& at : places) {
            OptionButton* b = make<OptionButton>(QString::fromLatin1(*o++), at.left, 240, at.width, 375, p);
            b->setCaption(QString::fromLatin1(at.caption));
            b->setBackColor(White);
            b->onDblClick = [this, evaluate] { (this->*evaluate)(); };
            *at.slot = b;
        }
        p->onClick = [this, evaluate] { (this->*evaluate)(); };
        picture->onClick = [this, evaluate] { (this->*evaluate)(); };
        return std::make_pair(p, picture);
    };
    std::tie(Picture3, Image10) = panel("Picture3", 3480, 1560, "Image10", &Option1, &Option2, &Option3,
                                        {"Option1", "Option2", "Option3"}, &Form3::firstQuestion);
    std::tie(Picture4, Image46) = panel("Picture4", 3360, 4080, "Image46", &Option4, &Option5, &Option6,
                                        {"Option4", "Option5", "Option6"}, &Form3::secondQuestion);
    std::tie(Picture5, Image47) = panel("Picture5", 3360, 6360, "Image47", &Option7, &Option8, &Option9,
                                        {"Option7", "Option8", "Option9"}, &Form3::thirdQuestion);
}

void Form3::buildMenus()
{
    using namespace ui;
    MenuTable bar = MenuTable::sections();
    bar.replace("mnuIntro", {mainPoint("Al p&unto fondamentale")})
        .caption("mnuChiudi", "&Chiudi")
        .rename({{"mnuAnima", "MnuAnima"}, {"mnuMax", "MnuMax"}, {"mnuAnimazioni", "MnuAnimazioni"},
                 {"mnuContenuti", "mnuCont"}})
        // The separators are named otherwise here.
        .rename({{"mnuTf1", "r"}, {"mnuTf2", "mnutl"}, {"mnuTf3", "mnutf"}, {"mnuTf4", "mnuTra"},
                 {"mnuTv1", "tr"}, {"mnuTv2", "tra"}, {"mnuTv3", "trat"}, {"mnuTo1", "trao"},
                 {"mnuTo2", "mntrn"}, {"mnuTo3", "mnuTrs"}, {"mnuTa1", "mnuTaf"}, {"mnuTa2", "mnuTratn"},
                 {"mnuTa3", "tri"}, {"mnuTd1", "mnuTb"}, {"mnuTh1", "mnutg"}, {"mnuTh2", "mnuth"}})
        .pages({
            {"mnuIntrod", "&Introduzione", "F3"},
            rule("mnutrb"),
            {"mnuSignificato", "&Obiettivi", "F4"},
            {"mnuMetodo", "&Metodo", "F5"},
            {"mnuGiust", "Gi&ustizia", "F6"},
            {"mnuIngiust", "&Ingiustizia", "F7"},
            {"mnuBisogniv", "&Bisogni veri", "F8"},
            {"mnuBisognif", "Bi&sogni falsi", "F9"},
        });
    buildMenuBar(bar, {
                          {"mnuNew", [this] { StartIntroPage(); }},
                          {"mnuApri", [this] { pictureQuestion(); }},
                      });
    mnuApri = menuItem("mnuApri"), mnuSfondo = menuItem("mnuSfondo");
}

// --- display options and animations ---

void Form3::applyOwnDisplayOptions() { Label5->setFontSize(14); }

void Form3::stopOwnAnimations() { Timer20->setEnabled(false); }

void Form3::animationsSwitched(bool on)
{
    if (on) {
        Image1->setVisible(false);
        PictureFrames.front()->setVisible(true);
        Timer20->setEnabled(true);
        Label6->setVisible(true);
        return;
    }
    Timer20->setEnabled(false);
    for (int i = 0; i < AnimationFrames; ++i)
        if (hiddenWhenSwitchedOff(AnimationOrder[i]))
            PictureFrames[size_t(i)]->setVisible(false);
    Image1->setVisible(true);
    Label6->setVisible(false);
}

void Form3::startPictureAnimation()
{
    Image1->setVisible(false);
    PictureFrames.front()->setVisible(true);
    Label6->setVisible(true);
    Timer20->setEnabled(true);
}

void Form3::pictureTick()
{
    app::SharedState& s = state();
    if (s.AnimationsOff == "st") {
        PictureFrames.front()->setVisible(true);
        return;
    }
    s.PictureFrame += 1;
    if (s.PictureFrame == 40)
        s.PictureFrame = 1;
    const auto n = s.PictureFrame.toLong();
    if (n < 1 || n > AnimationFrames)
        return; // a value another window left beyond this animation's frames
    PictureFrames[size_t(n - 1)]->setVisible(true);
    PictureFrames[size_t(n == 1 ? AnimationFrames - 1 : n - 2)]->setVisible(false);
}

// --- help pages and the picture question ---

void Form3::helpPage(const QString& item)
{
    for (const content::Intro::HelpPage& page : intro().help) {
        if (page.item != item)
            continue;
        showHelpPage(page.title, text(page.lines),
                     page.more.isEmpty() ? nullptr : dynamic_cast<Control*>(findControl(page.more)), page.link);
        return;
    }
}

void Form3::pictureQuestion()
{
    ResetMessageFrame();
    Label16->setCaption(text(intro().apri));
    Label15->setCaption(QStringLiteral("Apri"));
    Picture2->setVisible(false);
    Frame4->setVisible(true);
    // "Si" takes the OK's place.
    Command7->setVisible(false);
    for (Control* c : std::initializer_list<Control*>{Command10, Command11, Command9, Picture1})
        c->setVisible(true);
}

void Form3::replaceOpeningPicture()
{
    if (askStartPicture(Image12))
        StartIntroPage();
}

// --- the page ---

void Form3::StartIntroPage()
{
    app::SharedState& s = state();
    for (Image* f : PictureFrames)
        f->setVisible(false);
    for (Control* c : std::initializer_list<Control*>{Label9, Label10, Label11, Label6})
        c->setVisible(false);
    Image1->setVisible(true);
    Timer20->setEnabled(false);

    if (s.AnimationsOff == "")
        prismTimer->setEnabled(true);
    if (mnuMassime->checked())
        for (Label* m : {Label3, Label4, Label21})
            m->setVisible(true);

    for (Control* c : std::initializer_list<Control*>{Label1, Picture4, Option4, Option5, Option6})
        c->setEnabled(true);
    for (Control* c : std::initializer_list<Control*>{Label20, Command10, Command11, Command9, Picture1, Frame4,
                                                      Picture3, Picture4, Picture5})
        c->setVisible(false);

    Label14->setCaption(QStringLiteral("Inizio"));
    Label1->setVisible(false);
    for (OptionButton* o : {Option1, Option2, Option3, Option4, Option5, Option6, Option7, Option8, Option9})
        o->setValue(false);

    Label5->setVisible(false);
    Prism[5]->setVisible(true); // Image55
    Picture2->setVisible(true);
    Image44->setVisible(true);
}

void Form3::startImage()
{
    ResetMessageFrame();
    for (Control* c : std::initializer_list<Control*>{Image44, Image45, Picture2, Frame4})
        c->setVisible(false);
    Picture3->setVisible(true);
    Label5->setForeColor(SysColor::WindowText);
    Label5->setFontSize(12);
    Label5->setCaption(FirstQuestion);
    Label5->setVisible(true);
}

void Form3::firstQuestion()
{
    const int answer = ChoiceQuestion(Option1, Option2, Option3, QStringLiteral("Fai una scelta (Si, No, Forse)."));
    if (answer < 0)
        return;
    const QString lb = lineBreak();
    setLink(QStringLiteral("Vedi anche n°1156 -> Numeri e geometrie nell'antichità"));
    Image43->setLeft(5000);
    Label2->setCaption(text(intro().numberHint));
    for (CommandButton* b : {Command5, Command13, Command14})
        showReading(b);

    if (answer == 0) {
        Picture3->setVisible(false);
        Label15->setCaption(NumberTitle);
        Label17->setCaption(QStringLiteral("Pensaci un attimo, poi digita un numero:"));
        AskIdealNumber();
    }
    state().PanelReloadMark = "S";
    if (answer == 2) {
        Picture3->setVisible(false);
        Label15->setCaption(NumberTitle);
        Label17->setCaption(QStringLiteral("Digita un numero.") + lb + QStringLiteral("Prova a pensarci un attimo.") + lb +
                            QStringLiteral("(Ti do un aiuto.. 3, 7, 10, 12 o 100 ?):"));
        AskIdealNumber();
    }
    if (answer == 1) {
        Picture3->setVisible(false);
        Label5->setBackColor(LightYellow);
        Label5->setVisible(true);
        Label5->setCaption(QStringLiteral("Tervaldo"));
        Label9->setCaption(QStringLiteral("E' il tre come: corpo, mente, anima"));
        Label10->setCaption(ThreeAnswerLine2);
        Label11->setCaption(ThreeAnswerLine3);
        for (Control* c : std::initializer_list<Control*>{Label9, Label10, Label11, Picture5})
            c->setVisible(true);
        msgBox(QStringLiteral("Spero che prima di rispondere, tu abbia riflettuto almeno qualche secondo; perché questa "
                              "applicazione richiede in generale un minimo impegno."),
               48, QStringLiteral("Un numero perfetto"));
    }
}

void Form3::AskIdealNumber()
{
    for (Label* l : {Label9, Label10, Label11})
        l->setVisible(false);
    Label16->setCaption(QString());
    Frame4->setVisible(true);
    Image44->setVisible(false);
    Command7->setVisible(false);
    for (Control* c : std::initializer_list<Control*>{Command6, Command8, Label2, Label17})
        c->setVisible(true);
    Label18->setCaption(QStringLiteral("(Per favore, evita di scrivere un numero a caso)."));
    Label18->setVisible(true);
    Command1->setVisible(true);
    Text1->setText(QString());
    Text1->setVisible(true);
    focusOn(Text1);
}

void Form3::numberKey(int& ascii)
{
    if (ascii == Key::Return) {
        ascii = 0;
        numberOk();
        return;
    }
    if (ascii == Key::Back || (ascii >= '0' && ascii <= '9'))
        return;
    // The character is typed all the same.
    msgBox(QStringLiteral("Bisogna digitare solo caratteri numerici."), 48, QStringLiteral("Numero ideale"));
}

void Form3::numberOk()
{
    app::SharedState& s = state();
    s.IdealNumber = idealNumberValue(Text1->text());
    QString answer;
    if (isIdealThree(s.IdealNumber)) {
        for (Label* l : {Label9, Label10, Label11})
            l->setVisible(false);
        answer = QStringLiteral("Bravo tre come: corpo, mente, anima");
    } else {
        if (mnuAnimazioni->checked())
            startPictureAnimation();
        answer = QStringLiteral("No è il tre come: corpo, mente, anima");
    }
    Label14->setCaption(Signature);
    Label9->setCaption(answer);
    Label10->setCaption(ThreeAnswerLine2);
    Label11->setCaption(ThreeAnswerLine3);
    for (Control* c : std::initializer_list<Control*>{Label9, Label10, Label11, Picture5})
        c->setVisible(true);

    for (Control* c : std::initializer_list<Control*>{Command6, Command8, Label17, Label18, Command1, Text1})
        c->setVisible(false);
    Command7->setVisible(true);
    Frame4->setVisible(false);

    Label5->setBackColor(LightYellow);
    Label5->setForeColor(DarkRed);
    Label5->setVisible(true);
    Label5->setCaption(QStringLiteral("Benessere"));
}

void Form3::numberClose()
{
    Frame4->setVisible(false);
    Picture3->setVisible(true);
    Picture5->setVisible(false);
    Label5->setFontSize(10);
    Label5->setCaption(FirstQuestion);
}

void Form3::numberExplain()
{
    ResetMessageFrame();
    Label16->setCaption(text(intro().prism));
    Label15->setCaption(PrismTitle);
    Label16->setVisible(true);
    Frame4->setVisible(true);
    Image1->setVisible(false);
    Timer20->setEnabled(true);
    Label6->setVisible(true);
    setLink(QStringLiteral("Vedi anche n°595 -> Significato del logo con il prisma"));
    focusOn(Command7);
}

void Form3::thirdQuestion()
{
    const int answer = ChoiceQuestion(Option7, Option8, Option9, ChoiceNotice);
    if (answer < 0)
        return;
    const QString lb = lineBreak();
    if (answer == 1) {
        Label16->setCaption(text(intro().thirdNo));
        Label15->setCaption(OneBlank);
    } else if (answer == 0) {
        Label16->setCaption(text(intro().thirdSi) + lb + lb);
        Label15->setCaption(TwoBlanks);
        AppendPatienceQuote();
        ShowThreeComponents();
        showReading(Command15);
    } else {
        ShowThreeComponents();
        Label16->setCaption(text(intro().thirdPoco) + lb + lb);
        Label15->setCaption(TwoBlanks);
        AppendPatienceQuote();
        showReading(Command15);
    }
    Frame4->setVisible(true);
    Picture4->setVisible(false);
    setLink(QStringLiteral("Vedi anche n°1028 -> L'archetipo platonico"));
    focusOn(Command7);
}

void Form3::AppendPatienceQuote() { Label16->setCaption(Label16->caption() + text(intro().patience)); }

void Form3::ShowThreeComponents()
{
    ResetMessageFrame();
    if (mnuAnimazioni->checked())
        startPictureAnimation();
    for (Control* c : std::initializer_list<Control*>{Label9, Label10, Label11, Label20, Image44, Image45, Frame4,
                                                      Picture2, Picture3, Picture5})
        c->setVisible(false);
    Option5->setValue(false);
    Option8->setValue(false);

    Label14->setCaption(Signature);
    Prism[8]->setVisible(true); // Image58
    Label1->setCaption(text(intro().components));
    Label1->setVisible(true);
    for (Control* c : std::initializer_list<Control*>{Label1, Picture4, Option4, Option5, Option6})
        c->setEnabled(true);
    Picture4->setVisible(true);

    Label5->setVisible(true);
    Label5->setBackColor(PaleYellow);
    Label5->setForeColor(DarkRed);
    Label5->setCaption(QStringLiteral("Tervaldo"));
}

void Form3::secondQuestion()
{
    const int answer = ChoiceQuestion(Option4, Option5, Option6, ChoiceNotice);
    if (answer < 0)
        return;
    setLink(QStringLiteral("Vedi anche n°774 -> Centenari giapponesi da record"));
    const QString title = QStringLiteral("Benessere");
    if (answer == 1) {
        Label16->setCaption(text(intro().secondNo));
        Label15->setCaption(title);
        Frame4->setVisible(true);
        focusOn(Command7);
        return;
    }
    Label16->setCaption(text(answer == 0 ? intro().secondSi : intro().secondPoco));
    AppendMaximsHint();
    Label15->setCaption(title);
    ShowContinueHint();
    Command4->setTop(answer == 0 ? 2430 : 1930); // where the text does not name its subject
    showReading(Command4);
    Picture5->setVisible(false);
}

void Form3::AppendMaximsHint() { Label16->setCaption(Label16->caption() + text(intro().maximsHint)); }

void Form3::ShowContinueHint()
{
    for (Control* c : std::initializer_list<Control*>{Label1, Picture4, Option4, Option5, Option6})
        c->setEnabled(false);
    for (Control* c : std::initializer_list<Control*>{Command6, Command8, Label17, Label18, Command1, Text1})
        c->setVisible(false);
    Command7->setVisible(true);
    Frame4->setVisible(true);
    Label20->setCaption(text(intro().continuation));
    Label20->setVisible(true);
    Image44->setVisible(false);
}

void Form3::MessageOk()
{
    const QString title = Label15->caption();
    // The explanation of the number question leads back into the dialogue.
    if (title == PrismTitle) {
        firstQuestion();
        return;
    }
    if (!Label1->visible() && Label5->visible() && Label5->backColor() == LightYellow) {
        Picture5->setVisible(true);
        Frame4->setVisible(false);
        return;
    }
    if (Label5->caption() == FirstQuestion) {
        Picture3->setVisible(true);
        Frame4->setVisible(false);
        return;
    }
    if (!Label5->visible() && !Picture3->visible() && !Picture4->visible() && !Picture5->visible() &&
        !Label1->visible()) {
        // Nothing of the page is left: back to its opening look.
        Image44->setVisible(true);
        Picture2->setVisible(true);
        Frame4->setVisible(false);
        return;
    }
    if (Option5->value() || Option8->value()) {
        for (PictureBox* p : {Picture3, Picture4, Picture5})
            p->setVisible(false);
        Option5->setValue(false);
        Option8->setValue(false);
        app::AskExit();
    }
    if (!Picture2->visible() && title != TwoBlanks)
        Image45->setVisible(true);
    if (Label1->visible())
        Picture4->setVisible(true);
    Frame4->setVisible(false);
    if (Label20->visible())
        Image42->setVisible(true);
    if (title == OneBlank)
        Picture5->setVisible(true);
}

} // namespace vt::panel
