#include "form2.h"
#include "panel_rules.h"
#include "app/openers.h"
#include "app/form1.h"
#include "encyclopedia/form5.h"
#include "encyclopedia/topics.h"
#include "sections/form4.h"
#include "sections/form7.h"
#include "sections/form9.h"
#include "tour/mdiform1.h"
#include "panel_content.h"
#include "platform/trap.h"
#include "platform/values.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <tuple>

namespace vt::panel {

using app::SharedState;
using app::state;

namespace {

const QString Pictures = QStringLiteral(":/pictures/panel/");
const QString StartPictures = QStringLiteral(":/pictures/start/");
const QString Pointer = QStringLiteral(":/pictures/start/pointer.svg");
const QString NamePrompt = QStringLiteral("Ciao, come ti chiami?");
const QString SearchPrompt = QStringLiteral("Digita i dati da cercare");
const QString CorrectPrompt = QStringLiteral("Correggi il nome - cognome");
const QString MoodPrompt = QStringLiteral("Qual è il tuo problema?");
const QString Unconvinced = QStringLiteral("Non sei molto convinto");
const QString WelcomeTitle = QStringLiteral("Presentazioni");
const QString AdviceYes = QStringLiteral("Benessere  ");
const QString PlainHeading = QStringLiteral("Pannello di controllo");
const QString Tervaldo = QStringLiteral("Benvenuto tervaldo");
constexpr quint32 LightYellow = 0xC0FFFF, Grey = 0xE0E0E0, Navy = 0x800000;

QString lineBreak() { return state().LineBreak.toText(); }

const content::Panel& texts() { return content::panel(); }

QString text(const Variant& v) { return v.toText(); }

} // namespace

// --- design ---

void Form2::build()
{
    FormDesign d;
    d.caption = QStringLiteral(" Vitalora");
    d.backColor = 0xFFFFFF;
    // Outer size for a client area of 11880 x 8190 under the caption and the menu bar.
    d.width = 12000, d.height = 8955;
    d.windowState = 2;
    d.font = {QStringLiteral("MS Sans Serif"), 8.25, true};
    setDesign(d);
    setIcon(QStringLiteral(":/icons/vitalora.svg"));

    // Windowed controls that overlap: the one made first lies on top.
    buildArchive();
    buildMessageFrame();
    buildQuestions();
    buildNameDialogue();
    buildIcons();
    buildMenus();
    buildTimers();

    // What the shared design reads.
    toolbarIcons = {Image3, Image4, Image5, Image6, Image7, Image8, Image9, Image12, Image62, Image2};
    toolbarStrip = Image41;
    maxims = {{Label2, encyclopedia::TopicEuripide}, {Label3, encyclopedia::TopicIsaacNewton}};
    okButton = Command7;
    articleQuestionCode = 35;
    articleLinkResetsTooltip = true;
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
    helpItems = {{3, mnuInizc}, {4, mnuComandi}, {5, mnuObiettivi}, {6, mnuSignificato},
                 {7, mnuPremessa}, {8, mnuBenessere}, {9, mnuPassivita}};
    buildFrame({Frame3, Label27, Label28, Image44, Image25, {Prism.begin(), Prism.end()}, {Label2, Label3}});

    // Where the panel's hover differs from the design's.
    Image2->onMouseMove = nullptr; // reset with the others, never framed
    Image9->onMouseMove = [this](int, int, int, int) { avantiHover(); };
}

void Form2::buildNameDialogue()
{
    // The strip, the banner and the mood picture lie beneath the labels made after them.
    auto picture = [this](const QString& name, int l, int t, int w, int h, const QString& file) {
        Image* i = make<Image>(name, l, t, w, h);
        i->setStretch(true);
        i->setPicture(file);
        return i;
    };
    Image41 = picture("Image41", 0, 0, 12000, 555, StartPictures + "strip.svg");
    Image40 = picture("Image40", 2445, 620, 6315, 630, Pictures + "banner.svg");
    Image1 = picture("Image1", 80, 3120, 5940, 4695, Pictures + "mood.svg");
    Image1->setVisible(false);

    const FontSpec big{QStringLiteral("MS Sans Serif"), 12, true};
    Label9 = make<Label>("Label9", 2520, 1440, 4815, 495);
    Label9->setCaption(PlainHeading);
    Label9->setBackColor(0xC0FFC0);
    Label9->setBorderStyle(1);
    Label9->setFont(big);
    Label9->setAlignment(2);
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
    Text1 = make<TextBox>("Text1", 3240, 1485, 1900, 420);
    Text2 = make<TextBox>("Text2", 6240, 1485, 1900, 420);
    for (TextBox* t : {Text1, Text2}) {
        t->setBackColor(0xFFFFFF);
        t->setForeColor(0x808000);
        t->setFont(big);
    }
    Text1->setTabIndex(0);
    Text2->setTabIndex(1);
    nameTyped_ = false;
    for (TextBox* t : {Text1, Text2}) {
        const bool surname = t == Text2;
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

void Form2::buildMessageFrame()
{
    Frame3 = make<Frame>("Frame3", 2520, 1320, 7095, 6495);
    Frame3->setBackColor(0xFFFFFF);
    Frame3->setVisible(false);
    Label27 = make<Label>("Label27", 600, 240, 3255, 375, Frame3);
    Label27->setFont({QStringLiteral("MS Sans Serif"), 12, true});
    Label27->setForeColor(0x6B3A1A);
    Label28 = make<Label>("Label28", 360, 960, 6495, 5055, Frame3);
    Image44 = make<Image>("Image44", 3240, 310, 300, 255, Frame3);
    Image44->setStretch(true);
    Image44->setPicture(StartPictures + "newspaper.svg");
    Image44->setMousePointer(99, Pointer);
    Image44->setVisible(false);
    Image25 = make<Image>("Image25", 6240, 225, 465, 450, Frame3);
    Image25->setStretch(true);
    Image25->setPicture(Pictures + "browse.svg");
    Image25->setTooltip(QStringLiteral("Sfoglia"));
    Image48 = make<Image>("Image48", 6240, 720, 465, 450, Frame3);
    Image48->setVisible(false);

    auto button = [this](const QString& name, const QString& caption, int l, int t, int w, int h) {
        auto* b = make<CommandButton>(name, l, t, w, h, Frame3);
        b->setCaption(caption);
        return b;
    };
    Command7 = button("Command7", QStringLiteral("&OK"), 5520, 5640, 855, 375);
    Command1 = button("Command1", QStringLiteral("&Si"), 5520, 5640, 855, 375);
    Command2 = button("Command2", QStringLiteral("&Si"), 5520, 5640, 855, 375);
    Command6 = button("Command6", QStringLiteral("&Si"), 5520, 5640, 855, 375);
    Command8 = button("Command8", QStringLiteral("&No"), 960, 5640, 855, 375);
    Command9 = button("Command9", QStringLiteral("?"), 6240, 3600, 375, 255);
    for (CommandButton* b : {Command1, Command2, Command6, Command8, Command9})
        b->setVisible(false);
    // The further-reading buttons: a picture as large as the button, no caption.
    auto reading = [&](const QString& name, int l, int t, const QString& tip) {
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
    readingPlaces = {
        {Command3, {Label28, {QStringLiteral("non chiede nulla in cambio.")}}},
        {Command4, {Label28, {QStringLiteral("il parere di uno specialista).")}}},
        {Command5, {Label28, {QStringLiteral("verità.")}}},
        {Command12, {Label28, {QStringLiteral("della mente e dell'anima.")}}},
        {Command10, {Label28, {QStringLiteral("(Giovanni 3,6-3,8).")}}},
    };
    Picture1 = make<PictureBox>("Picture1", 960, 3600, 4335, 1335, Frame3);
    Picture7 = make<PictureBox>("Picture7", 960, 3600, 4335, 1335, Frame3);
    Picture1->setPicture(Pictures + "user.svg");
    Picture7->setPicture(Pictures + "books.svg");
    Picture1->setVisible(false);
    Picture7->setVisible(false);

    Command7->onClick = [this] { okCommand(); };
    Command1->onClick = [this] { archiveLoadYes(); };
    Command2->onClick = [this] { archiveSaveYes(); };
    Command6->onClick = [this] { pictureYes(); };
    Label28->onDblClick = [this] { okCommand(); };
    Command8->onClick = [this] { noCommand(); };
    Command9->onClick = [this] { helpQuestion(); };
    Command3->onClick = [this] { contentsOnTopic(encyclopedia::TopicValoriPositivi); };
    Command4->onClick = [this] { contentsOnTopic(encyclopedia::TopicCriteriDellOpera); };
    Command5->onClick = [this] { contentsOnTopic(encyclopedia::TopicVerita); };
    Command12->onClick = [this] { contentsOnTopic(encyclopedia::TopicBenessereGlobale); };
    Command10->onClick = [this] { gospelCommand(); };
}

void Form2::buildQuestions()
{
    Picture2 = make<PictureBox>("Picture2", 2520, 2040, 4880, 5830);
    Picture2->setBorderStyle(0);
    Image13 = make<Image>("Image13", 0, 0, 4880, 5830, Picture2);
    Image13->setStretch(true);
    Image13->setPicture(Pictures + "user.svg");

    auto question = [this](const QString& name, const QString& picture) {
        auto* p = make<PictureBox>(name, 3240, 1920, 5175, 975);
        Image* i = make<Image>(picture, 0, 0, 5100, 885, p);
        i->setStretch(true);
        i->setPicture(Pictures + "question.svg");
        p->setVisible(false);
        return std::make_pair(p, i);
    };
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

    Picture3->onClick = [this] { interestAnswer(); };
    Image60->onClick = [this] { interestAnswer(); };
    for (OptionButton* o : {Option1, Option2, Option3})
        o->onDblClick = [this] { interestAnswer(); };
    Picture4->onClick = [this] { moodAnswer(); };
    Image49->onClick = [this] { moodAnswer(); };
    Image13->onDblClick = [this] { PictureQuestion(); };
    Picture2->onDblClick = [this] { PictureQuestion(); };
}

void Form2::buildIcons()
{
    auto icon = [this](const QString& name, int l, int t, int w, int h, const QString& picture,
                       const QString& tip = {}) {
        Image* i = make<Image>(name, l, t, w, h);
        i->setStretch(true);
        i->setPicture(picture);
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
    Image45 = icon("Image45", 0, 7860, 12000, 180, StartPictures + "strip.svg");
    Image45->setVisible(false);
    Label11 = make<Label>("Label11", 100, 7920, 11820, 90);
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
        Image* p = icon(QStringLiteral("Image%1").arg(50 + n), 8895, 615, 705, 705,
                        StartPictures + QStringLiteral("emblem%1.svg").arg(n + 1, 2, 10, QLatin1Char('0')));
        p->setMousePointer(10);
        p->setVisible(n == 0);
        Prism[size_t(n)] = p;
    }
    Prism[2]->setTooltip(QStringLiteral("Fast"));
    Label8 = make<Label>("Label8", 8880, 600, 735, 735);
    Label8->setBackStyle(0);
    Label8->setTooltip(QStringLiteral("Velocizza"));
    static const int iconImages[12] = {37, 33, 36, 35, 34, 31, 32, 30, 10, 11, 42, 43};
    static const int iconEmblems[12] = {1, 2, 3, 4, 5, 6, 7, 6, 5, 4, 3, 2}; // forward and back
    for (int n = 0; n < 12; ++n) {
        Image* i = icon(QStringLiteral("Image%1").arg(iconImages[n]), 120, 120, 240, 240,
                        StartPictures + QStringLiteral("emblem%1.svg").arg(iconEmblems[n], 2, 10, QLatin1Char('0')));
        i->setVisible(false);
        IconFrames[size_t(n)] = i;
    }
    Image38 = icon("Image38", 120, 120, 240, 240, QStringLiteral(":/icons/vitalora.svg"));
    Image38->setVisible(false);

    Line11 = makeLine("Line11", 3240, 1080, 8400, 1080, 0x6B3A1A);
    Line11->setVisible(false);

    // Commands.
    Image2->onClick = [this] { welcomePage(); };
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
            ConfirmPanelMessage();
            iconPath(app::OpenDiscTexts);
        };
    Image3->onClick = [this] { NewCommand(); };
    Image7->onClick = [this] { GridCommand(); };
    Image5->onClick = [this] {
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
        form<encyclopedia::Form5>().frame(3)->setVisible(true);
    };
}

void Form2::buildMenus()
{
    int separators = 0;
    auto item = [this](const char* name, const QString& caption, MenuItem* parent, const QString& key = {}) {
        return makeMenu(QString::fromUtf8(name), caption, parent, key);
    };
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

    for (MenuItem* ticked : {max, animations, mnuIcona, mnuCaratm, mnuLinee})
        ticked->setChecked(true);
    mnuVelo = speed;
    mnuStop = stop;
    mnuAnimazioni = animations;
    mnuMassime = max;

    // File.
    mnuNew->onClick = [this] { NewCommand(); };
    mnuApri->onClick = [this] { PictureQuestion(); };
    mnuSalva->onClick = [this] { saveCard(); };
    MnuPrint->onClick = [this] { printCard(); };
    mnuChiudi->onClick = [this] { unload(); };
    mnuExit->onClick = [this] { exitItem(); };
    // Vai a.., Disco.
    mnuTabella->onClick = [this] { GoToMainPoint(); };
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
    speed->onClick = [speed] {
        speed->setChecked(!speed->checked());
        state().SpeedUp = speed->checked() ? Variant("Vz") : Variant("");
    };
    mnuSfondo->onClick = [this] { mnuSfondo->setChecked(!mnuSfondo->checked()); };
    mnuLinee->onClick = [this] { mnuLinee->setChecked(!mnuLinee->checked()); };
    for (MenuItem* font : {mnuCaratp, mnuCaratm, mnuCaratg})
        font->onClick = [this, font] { fontItem(font); };
    MnuRiduci->onClick = [this] { smallScreenEdition(); };
    MnuDividi->onClick = [this] { splitScreen(); };
    mnuEnglish->onClick = [] { app::LaunchEnglishEdition(); };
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
    mnuInizc->onClick = [this] { helpPage(QStringLiteral("Inizio"), texts().help.inizio, nullptr,
                                          QStringLiteral("Vedi anche n°724 -> Esercizio fisico come stile di vita")); };
    mnuComandi->onClick = [this] { helpPage(QStringLiteral("Comandi (in breve)"), texts().help.comandi, nullptr, {}); };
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
    Timer9->onTimer = [this] {
        Label11->setLeft(100);
        Timer9->setEnabled(false);
    };
    Timer27->onTimer = [this] { reloadStep(); };
    Timer35->onTimer = [this] { splitScreenLayout(); };
}

// --- load ---

void Form2::applyOwnDisplayOptions()
{
    state().LineBreak = CRLF;
    // The panel shows itself at once, whatever the options, and closes the start window.
    show();
    unloadForm<app::Form1>();
}

void Form2::stopOwnAnimations()
{
    Timer3->setEnabled(false);
    mnuIcona->setChecked(false);
    setIcon(Image38->picture());
}

void Form2::loadContent()
{
    SharedState& s = state();
    Trap skip;
    // Only the exact "stp" ticks the item here.
    skip([&] { mnuStop->setChecked(s.MusicState == "stp"); });
    skip([&] { s.SearchResult = 1; });
    skip([&] { s.HelpCycle = helpCycleDraw(random().next()); });
    skip([&] { s.LayoutStep = "3"; });
    skip([&] {
        if (PanelLoadedOnce.isEmpty()) {
            PanelLoadedOnce = true;
            Label15->setVisible(false);
            hideNameBoxes();
            Label9->setVisible(true);
            Label10->setVisible(false);
            Label4->setVisible(false);
            Image2->setVisible(true);
            Timer27->setEnabled(false);
            Label9->setCaption(heading(text(s.UserName), NoName::EmptyOrUnknown));
        } else {
            Label15->setVisible(true);
        }
    });
    skip([&] {
        // The name prompt, at every load.
        Image2->setVisible(false);
        Label9->setVisible(false);
        for (Label* l : {Label56, Label57, Label68, Label15})
            l->setVisible(true);
        Label15->setCaption(NamePrompt);
        Label4->setVisible(true);
        Text1->setText({});
        Text2->setText({});
        Text1->setVisible(true);
        Text2->setVisible(true);
        Text1->giveFocus();
    });
    // The panel's own maxims step: colours and heights as well as the texts.
    skip([&] { FillSideMaxims(); });
    // Last, untrapped: an archive that cannot be read fails the load.
    loadArchive();
}

// --- name dialogue ---

void Form2::hideNameBoxes()
{
    for (Control* c : std::initializer_list<Control*>{Text1, Text2, Label56, Label57, Label68})
        c->setVisible(false);
}

void Form2::showGreetingHeading()
{
    hideNameBoxes();
    Label4->setVisible(false);
    Label9->setCaption(PlainHeading);
    Label9->setVisible(true);
    Image2->setVisible(true);
    Picture3->setVisible(false);
}

void Form2::nameKey(bool surnameBox, int& ascii)
{
    // Every key is taken; while typing, the archive button becomes "Continua".
    continueFace();
    if (ascii != Key::Return)
        return;
    // While searching, Enter looks the text up instead of making a card of it.
    if (Label15->caption() == SearchPrompt) {
        archiveInformation();
        return;
    }
    SharedState& s = state();
    s.CardNumberText = Text3->text();
    s.UserName = Text1->text();
    if (surnameBox)
        s.Surname = Text2->text();
    s.CardNumber = Text3->text();
    showGreetingHeading();
    const EnterGreeting g = greetingAfterEnter(surnameBox, Text1->text(), text(s.Surname));
    if (!g.welcome)
        return; // no name: the prompt line stays
    Label15->setCaption(Tervaldo);
    if (surnameBox && isNoName(Text1->text()))
        Label15->setVisible(true);
    Label9->setCaption(g.heading);
    // The name given makes the card; a name too long waits for the check of CommitName.
    if (Text1->text().size() <= 12 && Text2->text().size() <= 30)
        storeCard();
}

void Form2::continueFace()
{
    Label68->setCaption(QStringLiteral(" >"));
    Label68->setForeColor(0x0000FF);
    Label68->setBackColor(0xC0C0C0);
    Label68->setTooltip(QStringLiteral("Continua"));
}

void Form2::CommitName()
{
    SharedState& s = state();
    const CommitResult r = commitName(Text1->text(), Text2->text(), s.NameCopied == true, s.CardNumber);
    s.UserName = r.userName;
    s.Surname = r.surname;
    auto closeBoxes = [this] {
        hideNameBoxes();
        Label4->setVisible(false);
        Label9->setVisible(true);
    };
    switch (r.outcome) {
    case Commit::QuietClose:
        Label15->setVisible(false);
        closeBoxes();
        Label10->setVisible(false);
        Image2->setVisible(true);
        break;
    case Commit::NameTooLong:
        msgBox(QStringLiteral("Hai immesso un nome troppo lungo (il massimo è 12 caratteri)."), 64,
               QStringLiteral("Inizio"));
        break;
    case Commit::SurnameTooLong:
        msgBox(QStringLiteral("Hai immesso un Cognome troppo lungo (il massimo è 30 caratteri)."), 64,
               QStringLiteral("Inizio"));
        break;
    case Commit::NoName:
        closeBoxes();
        Label15->setVisible(true);
        Label15->setCaption(Tervaldo);
        break;
    case Commit::WelcomeTervaldo:
        storeCard();
        Label15->setVisible(true);
        Label15->setCaption(Tervaldo + " " + r.userName);
        closeBoxes();
        Label9->setWidth(4815);
        Label9->setCaption(PlainHeading);
        Image2->setVisible(true);
        break;
    case Commit::Welcome:
        storeCard();
        closeBoxes();
        Label15->setVisible(true);
        Label15->setBackColor(LightYellow);
        Label15->setCaption(QStringLiteral("Benvenuto ") + r.userName);
        Label9->setWidth(5815);
        Label9->setCaption(PlainHeading);
        break;
    }
}

void Form2::reloadStep()
{
    SharedState& s = state();
    s.NameCopied = true;
    s.CardNumber = Text3->text();
    s.UserName = Text1->text();
    if (Label1->caption() == "?" && Label5->caption() == "?")
        s.NameMissing = true;
    if (Text1->text() == "?" && Label5->caption() == "?") {
        Text1->setText({});
        Text2->setText({});
    } else {
        Label15->setVisible(false);
        Label9->setCaption(heading(Label1->caption()));
        hideNameBoxes();
        Label4->setVisible(false);
        Label10->setVisible(false);
        Label9->setVisible(true);
        Image2->setVisible(true);
    }
    Timer27->setEnabled(false);
}

// --- home state and leaving ---

void Form2::ConfirmPanelMessage()
{
    if (Frame3->visible())
        okCommand();
}

void Form2::HidePanelQuestions()
{
    for (Control* c : std::initializer_list<Control*>{Picture2, Picture3, Picture4, Command12, Command4, Command1,
                                                      Command3, Image48, Command5, Command6, Command8, Command9,
                                                      Command10, Picture1, Picture7, Image44})
        c->setVisible(false);
}

void Form2::RestorePanel()
{
    SharedState& s = state();
    s.NameBoxHover = false;
    Label2->setHeight(6360);
    Label3->setHeight(6000);
    Image40->setVisible(true);
    Label29->setCaption({});
    Label15->setBackColor(LightYellow);
    Label15->setCaption(QStringLiteral("Tervaldo"));
    Label68->setTooltip(QStringLiteral("Informazioni sull'archivio dati"));
    Frame3->setVisible(false);
    Image45->setVisible(false);
    Label11->setVisible(false);
    mnuGriglia->setChecked(false);
    mnuGriglia1->setChecked(false);
    Image62->setVisible(false);

    if (s.AbortAction != "Lsp") {
        if (Image47->visible() || Picture2->visible())
            Picture4->setVisible(true);
        if (Label15->caption() == NamePrompt && Text1->visible()) {
            // The prompt is dismissed and nothing more is done.
            Label15->setVisible(false);
            Label4->setVisible(false);
            Label9->setWidth(4815);
            Label1->setCaption(text(s.UserName));
            Label5->setCaption(text(s.Surname));
            hideNameBoxes();
            Label9->setCaption(PlainHeading);
            Label9->setVisible(true);
            Image2->setVisible(true);
            Picture2->setVisible(true);
            return;
        }
        if (Picture4->visible()) {
            if (isNoName(text(s.UserName), NoName::EmptyOrUnknown)) {
                Label9->setCaption(PlainHeading);
                Label10->setVisible(false);
                Label4->setVisible(false);
            } else {
                Label9->setCaption(QStringLiteral("Per  ") + text(s.UserName));
            }
            Text1->setVisible(false);
            Text2->setVisible(false);
            Label1->setCaption(text(s.UserName));
            Label5->setCaption(text(s.Surname));
            for (Control* c : std::initializer_list<Control*>{Label56, Label57, Label68, Label4, Label10})
                c->setVisible(false);
            Label9->setVisible(true);
            Image2->setVisible(true);
        } else {
            // The name is asked again.
            Label15->setVisible(true);
            Label15->setCaption(NamePrompt);
            Label4->setBorderStyle(1);
            Label4->setBackColor(Grey);
            Label9->setVisible(false);
            Label10->setVisible(false);
            Label4->setVisible(true);
            Text1->setVisible(true);
            Text2->setVisible(true);
            Text1->giveFocus();
            for (Label* l : {Label56, Label57, Label68})
                l->setVisible(true);
            s.NameMissing = s.NameCopied == true && Text1->text() == "?" && Text2->text() == "?";
            Text1->setText({});
            Text2->setText({});
            Label4->setCaption({});
            Image2->setVisible(false);
        }
    }

    s.AbortAction = "";
    Label25->setCaption(QStringLiteral("Inizio"));
    for (Control* c : std::initializer_list<Control*>{Command6, Command8, Command9, Frame3, Line11, Picture3, Picture4,
                                                      Image46, Image47, Image1, Image48})
        c->setVisible(false);
    if (s.AnimationsOff == "")
        prismTimer->setEnabled(true);
    Prism[6]->setVisible(true);
    const bool maximsOn = mnuMassime->checked();
    if (maximsOn) {
        Label2->setVisible(true);
        Label3->setVisible(true);
    }
    for (Label* l : {Label12, Label13, Label14, Label29, Label10})
        l->setVisible(false);
    for (OptionButton* o : {Option1, Option2, Option3})
        o->setValue(false);
    for (CheckBox* c : {Check1, Check2, Check3})
        c->setValue(0);
    Label36->setVisible(true);
    if (Label9->visible())
        Label15->setVisible(false);
    for (Control* c : std::initializer_list<Control*>{Image29, Picture2, Image14, Image15, Image16, Image17, Image18,
                                                      Image19, Image20, Image21, Image22, Image23, Image24, Image26,
                                                      Image27, Image28})
        c->setVisible(true);
    FillSideMaxims();
}

void Form2::PreparePanelLeave()
{
    SharedState& s = state();
    s.PanelReloadMark = "";
    Frame3->setVisible(false);
    hoverTimer->setEnabled(false);
    if (Text1->visible() && Text1->text().isEmpty() && Text2->text().isEmpty()) {
        // The prompt only closes: the name stays as it was.
        Label15->setVisible(false);
        Label9->setCaption(PlainHeading);
        Label9->setVisible(true);
        hideNameBoxes();
        Label10->setVisible(false);
        Label4->setVisible(false);
        Image2->setVisible(true);
        if (s.PicturesOff == "Np")
            unload();
        return;
    }
    if (s.NameCopied == true && s.NameMissing == true) {
        if (Text1->text().isEmpty())
            Text1->setText(QStringLiteral("?"));
        if (Text2->text().isEmpty())
            Text2->setText(QStringLiteral("?"));
        s.CardNumber = Text3->text();
    }
    if (Text1->visible())
        CommitName();
    if (s.CardTableState == "Si")
        s.CardTableState = "Sc";
    screen().setMousePointer(11);
    s.AbortAction = "Lsp";
    RestorePanel();
    Label15->setVisible(false);
    hideNameBoxes();
    Label9->setVisible(true);
    Label4->setVisible(false);
    Label10->setVisible(false);
    Label9->setCaption(heading(text(s.UserName)));
    s.CardDeleteFlag = false;
    Image2->setVisible(true);
    if (s.PicturesOff == "Np")
        unload();
}

void Form2::iconPath(void (*opener)())
{
    PreparePanelLeave();
    opener();
}

void Form2::menuPath(void (*opener)())
{
    ConfirmPanelMessage();
    Timer27->setEnabled(false);
    Timer4->setEnabled(true);
    opener();
}

void Form2::archiveMenuPath(void (*opener)())
{
    if (mnuGriglia->checked()) {
        // The grid goes first; the panel is not prepared later.
        GridCommand();
        Timer27->setEnabled(false);
        opener();
        return;
    }
    menuPath(opener);
}

void Form2::deferredLeave()
{
    // A leave chosen from the menu waits while the welcome page runs.
    if (state().PanelReloadMark != "")
        return;
    PreparePanelLeave();
    screen().setMousePointer(0);
    Timer4->setEnabled(false);
}

// --- main point and questionnaire ---

void Form2::GoToMainPoint()
{
    FillSideMaxims();
    ShowMoodQuestion();
}

void Form2::ShowMoodQuestion()
{
    SharedState& s = state();
    if (Label15->caption() == NamePrompt || Label10->visible())
        RestorePanel();
    Image40->setVisible(false);
    MnuCorreggi->setChecked(false);
    if ((Text1->visible() && !Text1->text().isEmpty()) || (Text2->visible() && !Text2->text().isEmpty()))
        CommitName();
    screen().setMousePointer(11);
    Prism[0]->setVisible(true);
    if (s.AnimationsOff == "")
        prismTimer->setEnabled(true);
    for (Control* c : std::initializer_list<Control*>{Image2, Picture2, Picture3, Frame3, Image1, Image46, Image47,
                                                      Label15})
        c->setVisible(false);
    Option2->setValue(false);
    for (Control* c : std::initializer_list<Control*>{Image14, Image15, Image16, Image17, Image18, Image19, Image20,
                                                      Image21, Image22, Image23, Image24, Image26, Image27, Label36,
                                                      Image28, Image29})
        c->setVisible(false);
    Label29->setCaption(MoodPrompt);
    Label29->setVisible(true);
    hideNameBoxes();
    Label4->setVisible(false);
    Label9->setVisible(false);
    Label10->setCaption(QStringLiteral("  Sei Triste (a)    Solo (b)    Stanco (c)?"));
    Label10->setVisible(true);
    const QString hints[3] = {QStringLiteral(" Puoi scegliere una o più caselle."),
                              QStringLiteral("(Nel caso tu ti senta già in forma,"),
                              QStringLiteral("   premi il pulsante Continua ->)")};
    Label* lines[3] = {Label12, Label13, Label14};
    for (int i = 0; i < 3; ++i) {
        lines[i]->setVisible(true);
        lines[i]->setLeft(3880);
        lines[i]->setCaption(hints[i]);
    }
    Picture4->setVisible(true);
    Label25->setCaption(QStringLiteral("Rilassamento"));
    Line11->setVisible(true);
    Image46->setVisible(true);
    Image1->move(80, 3120, 6380, 4700);
    for (CheckBox* c : {Check1, Check2, Check3})
        c->setValue(0);
    if (mnuMassime->checked()) {
        Label2->setVisible(true);
        Label3->setVisible(true);
    }
    screen().setMousePointer(0);
}

void Form2::okCommand()
{
    SharedState& s = state();
    if (Label29->caption() == MoodPrompt) {
        Frame3->setVisible(false);
        return;
    }
    if (Label15->visible())
        Picture2->setVisible(true);
    if (Option2->value()) {
        Picture2->setVisible(false);
        Option2->setValue(false);
        app::AskExit();
        okCommand(); // the user stays: the interest question comes back
        return;
    }
    Label10->setCaption(QStringLiteral("Ti interessa il benessere?"));
    Picture3->setVisible(true);
    if (Label27->caption() == WelcomeTitle || Label10->visible()) {
        Image40->setVisible(false);
        Picture2->setVisible(false);
        Label15->setVisible(false);
        Line11->setVisible(true);
        Label29->setVisible(true);
        if (Label29->caption() == Unconvinced) {
            // The contents window explains the program while the panel asks the mood question.
            screen().setMousePointer(11);
            auto& contents = form<encyclopedia::Form5>();
            contents.show();
            contents.setWindowState(0);
            contents.frame(1)->setVisible(false);
            contents.Text1->setVisible(false);
            contents.frame(9)->setVisible(false);
            contents.frame(7)->setVisible(true);
            s.SkipHints = false;
            ShowMoodQuestion();
            contents.setFocus();
        }
        Label29->setCaption(goodStatus(text(s.UserName)));
    }
    if (Label27->caption() == AdviceYes) {
        s.SkipHints = false;
        ShowMoodQuestion();
    }
    if (Label15->caption() == NamePrompt && Label4->visible())
        Picture3->setVisible(false);
    if (!Label15->visible() && Image40->visible()) {
        Picture2->setVisible(true);
        Image13->setVisible(true);
    }
    Frame3->setVisible(false);
}

void Form2::interestAnswer()
{
    SharedState& s = state();
    const int answer = ChoiceQuestion(Option1, Option2, Option3, QStringLiteral("Fai una scelta (Si, No o Poco)."));
    if (answer < 0)
        return;
    Image44->setTooltip(QStringLiteral("Vedi anche n°1157 -> Aromi dei cibi e sensazione di pienezza"));
    Image44->setVisible(true);
    static const char* const titles[3] = {"Benessere  ", "Benessere ", "Benessere ?"};
    Label28->setCaption(texts().interest[size_t(answer)].join(lineBreak()));
    Label27->setCaption(QString::fromLatin1(titles[answer]));
    const QString name = text(s.UserName);
    Label29->setCaption(answer == 0 ? goodStatus(name) : answer == 1 ? badStatus(name) : Unconvinced);
    if (answer != 1)
        showReading(Command5);
    Picture3->setVisible(false);
    Picture4->setVisible(true);
    Frame3->setVisible(true);
}

void Form2::moodAnswer()
{
    SharedState& s = state();
    if (!Check1->value() && !Check2->value() && !Check3->value()) {
        if (s.SkipHints != true) {
            msgBox(QStringLiteral("Fai una o più scelte (sulle caselle a, b, c).") + lineBreak() +
                       QStringLiteral("Nel caso in cui tu ti senta già perfettamente rilassato, puoi premere il "
                                      "pulsante Continua in basso a destra."),
                   64, QStringLiteral("Errore"));
            return;
        }
        // The guided presentation answers for the user.
        Check1->setValue(1);
        Check2->setValue(0);
        Check3->setValue(0);
    } else {
        HidePanelQuestions();
    }
    const quint32 colours[2] = {0xF8E3FF, 0xFBF5CC};
    Label* columns[2] = {Label2, Label3};
    const QStringList* visualisations[2] = {&texts().visualisation.label2, &texts().visualisation.label3};
    for (int i = 0; i < 2; ++i) {
        columns[i]->setEnabled(false);
        columns[i]->setCaption(visualisations[i]->join(lineBreak()));
        columns[i]->setHeight(2240);
        columns[i]->setBackColor(colours[i]);
    }
    const QString key = moodKey(Check1->value() == 1, Check2->value() == 1, Check3->value() == 1);
    const auto found = texts().mood.find(key);
    const std::array<QString, 3> advice = found != texts().mood.end() ? found->second : std::array<QString, 3>{};
    Label* lines[3] = {Label12, Label13, Label14};
    for (int i = 0; i < 3; ++i) {
        lines[i]->setVisible(true);
        lines[i]->setForeColor(0x006000);
        lines[i]->setLeft(6480);
        lines[i]->setCaption(advice[size_t(i)]);
    }
    if (key == QLatin1String("bc")) {
        // The cloud picture of the current folder, or the one built in.
        QString clouds;
        Trap missing;
        if (!missing([&] { clouds = loadPicture(QStringLiteral("Nubi@.bmp")); }))
            clouds = Pictures + "clouds.svg";
        Image1->setPicture(clouds);
    }
    Image1->move(80, 3120, 6380, 4700);
    Image1->setVisible(true);
    Image46->setVisible(true);
}

void Form2::helpQuestion()
{
    auto contentsOn = [](void (*topic)()) {
        Form& contents = form<encyclopedia::Form5>();
        contents.show();
        contents.setWindowState(0);
        contents.setFocus();
        topic();
    };
    if (Command1->visible())
        contentsOn(encyclopedia::TopicApriArchivi);
    else if (Command2->visible())
        contentsOn(encyclopedia::TopicSalvaCopia);
    else {
        app::OpenContentsGridHint();
        encyclopedia::TopicApriImmagini();
    }
}

void Form2::noCommand()
{
    if (Image20->visible()) {
        Image24->setVisible(true);
        Image27->setVisible(true);
    }
    Picture2->setVisible(true);
    for (Control* c : std::initializer_list<Control*>{Command6, Command8, Command9, Picture1, Frame3})
        c->setVisible(false);
}

void Form2::contentsOnTopic(void (*topic)())
{
    app::OpenContentsClosingTour();
    topic();
}

void Form2::gospelCommand()
{
    SharedState& s = state();
    if (msgBox(QStringLiteral("Vuoi lanciare il Vangelo secondo S.Giovanni?"), 68, QStringLiteral("Vangelo")) != Yes)
        return;
    screen().setMousePointer(11);
    QString folder = files().currentFolder();
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    s.ProgramFolder = folder;
    // A page the browser cannot show is its own business: the panel goes on.
    Trap unshown;
    unshown([&] { browser().navigate(QStringLiteral("File://") + folder + QStringLiteral("Sito/SGiovang.htm"), true); });
    screen().setMousePointer(0);
}

// --- help pages and maxims ---

void Form2::helpPage(const QString& title, const QStringList& page, Control* furtherReading,
                     const QString& linkTooltip)
{
    // A page without an article leaves the link hidden and its tooltip as it was.
    showHelpPage(title, page.join(lineBreak()), furtherReading,
                 linkTooltip.isEmpty() ? Image44->tooltip() : linkTooltip);
    if (linkTooltip.isEmpty())
        Image44->setVisible(false);
}

void Form2::FillSideMaxims()
{
    for (Label* l : {Label2, Label3}) {
        l->setBackColor(SysColor::WindowBackground);
        l->setEnabled(true);
    }
    // Back from the mood answer's height.
    if (Label2->height() == 2240) {
        Label2->setHeight(6360);
        Label3->setHeight(6300);
    }
    fillMaxims();
}

// --- icons and options ---

void Form2::onMouseMove(int, int, int, int)
{
    // The background leaves the Avanti and zoom frames on.
    for (Image* i : {Image3, Image4, Image5, Image6, Image7, Image8, Image12, Image2})
        i->setBorderStyle(0);
    hoverTimer->setEnabled(false);
    hoverTimer->setEnabled(true);
}

void Form2::avantiHover()
{
    SharedState& s = state();
    // The boxes count as changed once their text has changed since the load.
    if (s.NameBoxHover == true && nameTyped_) {
        if (Text1->text().isEmpty())
            Text1->setText(text(s.UserName));
        if (Text2->text().isEmpty())
            Text2->setText(QStringLiteral("?"));
    }
    s.NameBoxHover = false;
    hoverIcon(Image9);
}

void Form2::welcomePage()
{
    HidePanelQuestions();
    state().PanelReloadMark = "N";
    for (Control* c : std::initializer_list<Control*>{Picture2, Image14, Image15, Image16, Image17, Image18, Image19,
                                                      Image20, Image21, Image22, Image23, Image24, Image26, Image27,
                                                      Label36, Label68, Image28, Image29})
        c->setVisible(false);
    Label28->setCaption(texts().welcome.join(lineBreak()));
    Label27->setCaption(WelcomeTitle);
    Image2->setVisible(false);
    Image44->setTooltip(QStringLiteral("Vedi anche n°1256 -> Abitudini salutiste che allungano la vita"));
    Image44->setVisible(true);
    Frame3->setVisible(true);
    hideNameBoxes();
    Label4->setVisible(false);
    Label9->setVisible(false);
    Label10->setVisible(true);
    Picture2->setVisible(false);
    Label12->setVisible(true);
    Label13->setVisible(true);
    for (Label* l : {Label12, Label13, Label14}) {
        l->setLeft(3880);
        l->setForeColor(Navy);
    }
    Label12->setCaption(QStringLiteral("     Fai una scelta e premi OK"));
    Label13->setCaption(QStringLiteral("(oppure fai doppio click sulla scelta)"));
}

void Form2::zoomInformation()
{
    HidePanelQuestions();
    const content::Panel::Zoom& zoom = texts().zoom;
    // Written in two steps: the last words of the third paragraph follow what the label already holds.
    Label28->setCaption(zoom.first.join(lineBreak()));
    Label28->setCaption(Label28->caption() + zoom.rest[0] + lineBreak() + zoom.rest[1]);
    Label27->setCaption(QStringLiteral("Ingrandisci"));
    Frame3->setVisible(true);
}

void Form2::fontItem(MenuItem* item)
{
    for (MenuItem* font : {mnuCaratp, mnuCaratm, mnuCaratg})
        font->setChecked(font == item);
}

void Form2::gridFontCycle()
{
    if (mnuCaratg->checked())
        mnuCaratp->click();
    else if (mnuCaratp->checked())
        mnuCaratm->click();
    else
        mnuCaratg->click();
}

void Form2::smallScreenEdition()
{
    const QString lb = lineBreak();
    const QString question =
        QStringLiteral("Vuoi lanciare (se presente) la versione del programma di risoluzione minore?") + lb + lb +
        QStringLiteral("Si tratta di una versione a 16 bit (adatta a Win XP e precedenti).");
    if (msgBox(question, 52, QStringLiteral("Riduci")) != Yes)
        return;
    Trap trap = app::BeginSmallScreenEditionStart();
    trap([] { programs().start(QStringLiteral("Trellin16.exe"), 1); });
    trap([this] { editionWait->setEnabled(true); });
    trap([] { screen().setMousePointer(0); });
}

void Form2::splitScreen()
{
    const QString lb = lineBreak();
    const QString question =
        QStringLiteral("Vuoi proseguire mantenendo più finestre aperte sullo schermo?") + lb + lb +
        QStringLiteral("(Attendere qualche secondo poi sarà anche possibile spostare i vari paragrafi nella posizione "
                       "desiderata).");
    if (msgBox(question, 36, QStringLiteral("Dividi lo schermo in quattro parti")) != Yes)
        return;
    Trap trap([] {
        screen().setMousePointer(0);
        msgBox(QStringLiteral("Non sono riuscito a caricare i file dell'applicazione."), 48, QStringLiteral("Dividi"));
    });
    auto open = [&](auto& window) {
        trap([&] { window(); });
        trap([&] { window().show(); });
        trap([&] { window().setWindowState(0); });
    };
    open(form<sections::Form4>);
    open(form<sections::Form7>);
    open(form<sections::Form9>);
    Timer35->setEnabled(true);
}

void Form2::splitScreenLayout()
{
    move(0, 0);
    Form& body = form<sections::Form4>();
    body.setTop(0);
    body.setLeft(12100);
    Form& mind = form<sections::Form7>();
    mind.setLeft(0);
    mind.setTop(8800);
    Form& soul = form<sections::Form9>();
    soul.setLeft(12100);
    soul.setTop(8800);
    Timer35->setEnabled(false);
}

void Form2::contentsCommand()
{
    screen().setMousePointer(11);
    unloadForm<tour::MDIForm1>();
    app::OpenContentsGridHint();
}

void Form2::iconAnimationItem()
{
    mnuIcona->setChecked(!mnuIcona->checked());
    const bool on = mnuIcona->checked();
    Timer3->setEnabled(on);
    state().AnimationsOff = on ? Variant("") : Variant("st");
    if (!on)
        setIcon(Image38->picture());
}

void Form2::maximsOption()
{
    maximsItem();
    if (mnuMassime->checked()) {
        for (Control* c : std::initializer_list<Control*>{Label12, Label13, Label14, Image1})
            c->setVisible(false);
    }
}

// --- timers ---

void Form2::afterFitRestore()
{
    // The opener brings the panel up once more, normal-sized now.
    app::OpenMainWindow();
}

void Form2::afterFitPlacement() { setFocus(); }

void Form2::iconStep()
{
    SharedState& s = state();
    const int step = nextIconStep(int(s.PanelIconStep.toLong()));
    s.PanelIconStep = step;
    setIcon(IconFrames[size_t(step - 1)]->picture());
    s.IconAnimating = step == 1 ? "True" : "False";
    if (step == 12 && windowState() == 0)
        s.MainMinimised = "False";
}

// --- user archive ---

namespace {

const QString ArchiveTitle = QStringLiteral("Archivio dati");

// The card grid's header titles, column by column.
const QStringList& gridTitles()
{
    static const QStringList titles = {
        QStringLiteral("N°"),          QStringLiteral("Nome"),          QStringLiteral("Cognome"),
        QStringLiteral("Corpo"),       QStringLiteral("Mente"),         QStringLiteral("Anima"),
        QStringLiteral("Riposo"),      QStringLiteral("Aggiornamento"), QStringLiteral("Sesso"),
        QStringLiteral("Altezza"),     QStringLiteral("Corporatura"),   QStringLiteral("Peso"),
        QStringLiteral("Ideale"),      QStringLiteral("B.m.i."),        QStringLiteral("Vegetariano"),
        QStringLiteral("Allenamento"), QStringLiteral("Sedute"),        QStringLiteral("Cardiofit."),
        QStringLiteral("Puls. Max"),   QStringLiteral("Data di nascita"), QStringLiteral("Stress"),
        QStringLiteral("Mem. sec."),   QStringLiteral("Crescita")};
    return titles;
}

// The run's variable of each card column but the number.
std::vector<std::pair<QString, Variant SharedState::*>> cardVariables()
{
    return {{"Nome utente", &SharedState::UserName},   {"Cognome", &SharedState::Surname},
            {"Corpo", &SharedState::BodyShare},        {"Mente", &SharedState::MindShare},
            {"Anima", &SharedState::SoulShare},        {"Riposo", &SharedState::RestShare},
            {"Sesso", &SharedState::Sex},              {"Altezza", &SharedState::Height},
            {"Corporatura", &SharedState::Build},      {"Peso", &SharedState::Weight},
            {"Peso ideale", &SharedState::IdealWeight}, {"Bmi", &SharedState::BmiShown},
            {"Vegetariano", &SharedState::Vegetarian}, {"Allenamento", &SharedState::Training},
            {"Sedute", &SharedState::Sessions},        {"Cardiofitness", &SharedState::TrainingPulse},
            {"Pulsazioni", &SharedState::MaxPulse},    {"Nascita", &SharedState::BirthDate},
            {"Stress", &SharedState::StressScore},     {"Memoria", &SharedState::MemoryScore},
            {"Crescita", &SharedState::GrowthScore}};
}

QString nameOrMark(const QString& t) { return t.isEmpty() || t == " " ? QStringLiteral("?") : t; }

QString picturePrefix(const Variant& number) { return QStringLiteral("Foto%1.").arg(number.toText()); }

// The stored picture of a card, empty when it has none.
QString storedPicture(const Variant& number)
{
    const QDir folder(files().dataFolder());
    const QStringList found = folder.entryList({picturePrefix(number) + "*"}, QDir::Files);
    return found.isEmpty() ? QString() : folder.filePath(found.first());
}

} // namespace

void Form2::buildArchive()
{
    Data1 = std::make_unique<data::RecordSource>(QStringLiteral("Dati"));
    CardGrid = make<data::CardGrid>("CardGrid", 0, 525, 12000, 7340);
    CardGrid->setCols(int(gridTitles().size()));
    CardGrid->setVisible(false);
    CardDataGrid = make<data::DataGrid>("CardDataGrid", 0, 525, 12000, 7340);
    CardDataGrid->bind(Data1.get());
    CardDataGrid->setVisible(false);
    CardDataGrid->onDirty = [] { state().GridDirty = "Si"; };
    Picture5 = make<PictureBox>("Picture5", 0, 520, 12000, 7380);
    Image61 = make<Image>("Image61", 0, 0, 12000, 7380, Picture5);
    Image61->setStretch(true);
    Image61->setPicture(StartPictures + "strip.svg");
    Picture5->setVisible(false);
    Label41 = make<Label>("Label41", 10680, 6600, 375, 285);
    Label41->setVisible(false);
    Label55 = make<Label>("Label55", 10680, 6960, 375, 285);
    Label55->setVisible(false);
}

void Form2::loadArchive()
{
    SavePromptShown = Variant();
    cardOfThisLoad_ = false;
    Data1->setRecordSource(QStringLiteral("Utente"));
    Data1->refresh();
    standOnCard(state().CardNumber);
    showCurrentCard();
}

void Form2::standOnCard(const Variant& number)
{
    if (number.isEmpty() || !Data1->isOpen())
        return;
    Data1->find(QStringLiteral("Numero"), number);
}

void Form2::showCurrentCard()
{
    if (Data1->eof() || Data1->bof())
        return;
    Text3->setText(Data1->field(QStringLiteral("Numero")).toText());
    Label41->setCaption(Data1->field(QStringLiteral("Altezza")).toText());
    const QString picture = storedPicture(Data1->field(QStringLiteral("Numero")));
    Label55->setCaption(picture.isEmpty() ? QString() : QStringLiteral("Foto"));
    if (!picture.isEmpty())
        Image13->setPicture(picture);
}

void Form2::storeCard()
{
    SharedState& s = state();
    Trap quiet;
    quiet([&] {
        if (!Data1->isOpen())
            Data1->refresh();
        QVariantMap values{{QStringLiteral("Nome utente"), nameOrMark(Text1->text())},
                           {QStringLiteral("Cognome"), nameOrMark(Text2->text())},
                           {QStringLiteral("Data"), Variant(clock().today()).toText()}};
        if (cardOfThisLoad_ && Data1->find(QStringLiteral("Numero"), Text3->text())) {
            Data1->update(values);
        } else {
            qint64 next = 1;
            for (Data1->moveFirst(); !Data1->eof(); Data1->moveNext())
                next = std::max<qint64>(next, Data1->field(QStringLiteral("Numero")).toLong() + 1);
            values.insert(QStringLiteral("Numero"), next);
            values.insert(QStringLiteral("Settaggio"), QStringLiteral("505050"));
            Data1->addNew(values);
            cardOfThisLoad_ = true;
        }
        showCurrentCard();
        s.CardNumber = Text3->text();
        s.CardNumberText = Text3->text();
    });
}

void Form2::GriAdodc()
{
    // The refresh stands on the first record; the current card stays current.
    const Variant mark = Data1->bookmark();
    Data1->refresh();
    Data1->setBookmark(mark);
    CardDataGrid->reload();
}

void Form2::reloadPanel()
{
    unload();
    show();
}

void Form2::archiveFailure()
{
    Label15->setVisible(true);
    Label15->setCaption(QStringLiteral("Errore nell'archivio dati"));
    msgBox(QStringLiteral("Errore, non riesco a fare operazioni con l'archivio Dati per problemi con il file "
                          "Dati.mdb; se hai salvato una copia di riserva del file, prova a caricarla con "
                          "l'apposita funzione nel menu Opzioni (oppure esci e rilancia il programma "
                          "eventualmente riavviando il computer, se ancora non dovesse funzionare prova ad "
                          "utilizzare la funzione Ripara Database nell'Help)."),
           48, ArchiveTitle);
}

void Form2::putAwayGrids()
{
    CardGrid->setVisible(false);
    CardDataGrid->setVisible(false);
    Image45->setVisible(false);
    Label11->setVisible(false);
    Image62->setVisible(false);
    for (MenuItem* m : {mnuGriglia, mnuGriglia1, mnuGriglia2, MnuCorreggi})
        m->setChecked(false);
}

void Form2::GridCommand()
{
    SharedState& s = state();
    Trap skip;
    skip([&] {
        if (Label9->visible() && !CardDataGrid->visible())
            Picture2->setVisible(true);
    });
    if (s.GridDirty == "Si") {
        NewCommand();
        return;
    }
    if (mnuGriglia1->checked() && mnuGriglia2->checked()) {
        Label25->setCaption(QStringLiteral("Inizio"));
        putAwayGrids();
        Label15->setVisible(!Label9->visible());
        Image13->setVisible(true);
        Picture2->setVisible(true);
        return;
    }
    if (s.PanelReloadMark == "S") {
        skip([&] { reloadPanel(); });
        s.PanelReloadMark = "";
    }
    s.CardNumberText = Text3->text();
    skip([&] {
        if (CardDataGrid->visible()) {
            CardDataGrid->setHeight(2340);
            CardDataGrid->setTop(5520);
            GriAdodc();
            CardGrid->move(CardGrid->left(), 525, CardGrid->width(), 5000);
        } else {
            CardGrid->move(CardGrid->left(), 525, CardGrid->width(), 7340);
        }
    });
    skip([&] {
        if (Frame3->visible())
            okCommand();
    });
    if (mnuGriglia->checked()) {
        NewCommand();
        for (MenuItem* m : {mnuGriglia1, mnuGriglia2, mnuGriglia})
            m->setChecked(false);
        for (Control* c : std::initializer_list<Control*>{CardGrid, Image45, Label11, Image62})
            c->setVisible(false);
        Label25->setCaption(Label10->visible() ? QStringLiteral("Rilassamento") : QStringLiteral("Inizio"));
        return;
    }
    skip([&] {
        if (Label15->caption() == SearchPrompt || Label15->caption() == CorrectPrompt)
            return;
        if ((Text1->visible() && !Text1->text().isEmpty()) || (Text2->visible() && !Text2->text().isEmpty())) {
            if (!Label55->caption().contains(QLatin1Char('F')))
                Image13->setPicture({});
            CommitName();
        }
    });
    skip([&] {
        if (!Text1->visible())
            return;
        Label15->setVisible(false);
        Label9->setCaption(heading(text(s.UserName), NoName::EmptyOrUnknown));
        Label9->setVisible(true);
        hideNameBoxes();
        Label10->setVisible(false);
        Label4->setVisible(false);
        Image2->setVisible(true);
    });
    screen().setMousePointer(11);
    if (s.PanelReloadMark == "S") {
        skip([&] { reloadPanel(); });
        s.PanelReloadMark = "";
    }
    mnuGriglia->setChecked(true);
    mnuGriglia1->setChecked(true);
    for (Label* l : {Label12, Label13, Label14})
        l->setVisible(false);
    Image45->setVisible(true);
    Label11->setVisible(true);
    Label11->setLeft(100);
    Picture2->setVisible(false);
    Label25->setCaption(QStringLiteral("Archivio Dati"));
    CardGrid->setVisible(true);
    CardGrid->giveFocus();
    Image62->setVisible(true);
    CardGrid->setBackColor(0xE0FFFF);
    const QStringList& titles = gridTitles();
    for (int c = 0; c < int(titles.size()); ++c)
        skip([&] {
            CardGrid->setCol(c);
            CardGrid->setRow(0);
            CardGrid->setFixedAlignment(c, 2);
            CardGrid->setText(titles[c]);
        });
    skip([&] {
        CardGrid->setRows(2);
        CardGrid->setRow(1);
        const QStringList& columns = data::userCardColumns();
        for (int c = 0; c < int(columns.size()); ++c) {
            CardGrid->setCol(c);
            CardGrid->setText(Data1->field(columns[c]).toText());
        }
        // The card shown stays current: the mark brings it back after the move.
        s.UserGridBookmark = Data1->bookmark();
        Data1->moveNext();
    });
    skip([&] {
        const double number = s.CardNumberText.toNumber();
        Label11->setLeft(Label11->left() + (number < 100 ? 3800 : int(number / 200)));
    });
    if (CardGrid->rows() < 33)
        CardGrid->setRows(33);
    skip([&] { Data1->setBookmark(s.UserGridBookmark); });
    Timer9->setEnabled(true);
    screen().setMousePointer(0);
}

void Form2::CorrectOnGrid()
{
    SharedState& s = state();
    Trap onArchive([this] { archiveFailure(); });
    if (CardDataGrid->visible()) {
        NewCommand();
        if (s.GridDirty == "Si")
            return; // the save question was cancelled: the edits stay on the grid
        CardDataGrid->setVisible(false);
        if (Label9->visible()) {
            hideNameBoxes();
            Label9->setCaption(PlainHeading);
            Label9->setVisible(true);
            Label4->setVisible(false);
            Image2->setVisible(true);
        }
        if (Frame3->visible())
            okCommand();
        mnuGriglia1->setChecked(false);
        mnuGriglia2->setChecked(false);
        return;
    }
    screen().setMousePointer(11);
    // A question of the welcome questionnaire gives way to the grid.
    if (Picture3->visible() || Picture4->visible()) {
        NewCommand();
        Picture2->setVisible(false);
    }
    if (s.PanelReloadMark == "S" || s.PanelReloadMark == "N") {
        onArchive([&] { reloadPanel(); });
        s.PanelReloadMark = "";
    }
    Label15->setVisible(false);
    Image62->setVisible(true);
    CardDataGrid->setVisible(true);
    mnuGriglia2->setChecked(true);
    MnuCorreggi->setChecked(true);
    Picture2->setVisible(false);
    Image45->setVisible(true);
    Label11->setVisible(true);
    Label11->setLeft(600);
    onArchive([&] { GriAdodc(); });
    if (CardGrid->visible()) {
        CardDataGrid->move(CardDataGrid->left(), 5520, CardDataGrid->width(), 2340);
        Picture2->setVisible(false);
        onArchive([&] { GriAdodc(); });
        CardGrid->move(CardGrid->left(), 525, CardGrid->width(), 5000);
    } else {
        CardDataGrid->move(CardDataGrid->left(), 525, CardDataGrid->width(), 7340);
    }
    Label11->setLeft(12000);
    Timer9->setEnabled(true);
    screen().setMousePointer(0);
}

void Form2::NewCommand()
{
    SharedState& s = state();
    Frame3->setVisible(false);
    Image1->setVisible(false);
    Picture5->setVisible(false);
    Label68->setCaption(QStringLiteral("?"));
    Label68->setForeColor(0xC0FFFF);
    Label68->setBackColor(0x808080);
    Label68->setTooltip(QStringLiteral("Informazioni sull'archivio"));
    if (s.GridDirty != "Si") {
        Picture2->setVisible(true);
        // The home state shows no grid.
        putAwayGrids();
        Label29->setCaption({});
        RestorePanel();
        return;
    }
    const QString lb = lineBreak();
    QString question = QStringLiteral("Vuoi salvare le modifiche apportate alla griglia?") + lb + lb;
    if (SavePromptShown != true) {
        SavePromptShown = true;
        question += QStringLiteral("(Premendo Si, l'archivio sarà temporaneamente chiuso e riconfigurato, "
                                   "l'operazione richiederà qualche secondo; si prega di attendere).");
    } else {
        question += QStringLiteral("(N.B. Per rendere effettive le modifiche del primo record spostare il puntatore "
                                   "del mouse sul secondo o terzo.. Premendo Si l'archivio sarà temporaneamente "
                                   "chiuso e riconfigurato, l'operazione richiederà qualche secondo, si prega di "
                                   "attendere).");
    }
    const int answer = msgBox(question, 35, QStringLiteral("Griglia Archivio"));
    if (answer == Yes) {
        Trap onArchive([this] { archiveFailure(); });
        onArchive([&] { CardDataGrid->confirm(); });
        Data1->setRecordSource(QStringLiteral("Close"));
        reloadPanel();
        Label25->setCaption(QStringLiteral("Inizio"));
        CardDataGrid->setVisible(false);
        for (MenuItem* m : {MnuCorreggi, mnuGriglia1, mnuGriglia2})
            m->setChecked(false);
        if (Label9->visible()) {
            Picture2->setVisible(true);
            Label15->setVisible(false);
        } else {
            Label15->setVisible(true);
        }
        Image13->setVisible(true);
        CardGrid->setVisible(false);
        for (Control* c : std::initializer_list<Control*>{Image45, Label11, Image62})
            c->setVisible(false);
        mnuGriglia->setChecked(false);
        s.GridDirty = "";
    } else if (answer == No) {
        CardDataGrid->discard();
        Label25->setCaption(QStringLiteral("Inizio"));
        putAwayGrids();
        Picture2->setVisible(true);
        Image13->setVisible(true);
        s.GridDirty = "";
    }
}

void Form2::archiveInformation()
{
    SharedState& s = state();
    ResetMessageFrame();
    const QString lb = lineBreak();
    if (Label68->caption() == "?") {
        Label28->setCaption(
            QStringLiteral("Le schede di ogni utente saranno archiviate e numerate in ordine sequenziale, per "
                           "visualizzare i dati dell'archivio bisognerà utilizzare la Griglia nel menu Opzioni "
                           "(oppure premere F12), poi per andare su una scheda specifica basterà premere Ctrl+F12 "
                           "(Vai alla scheda) e digitare il relativo numero, o utilizzare la funzione di ricerca "
                           "del nome o cognome.") +
            lb +
            QStringLiteral("Per inserire una nuova scheda bisognerà utilizzare Nuovo nel menu File (Ctrl+N o la "
                           "relativa icona con il foglio) fino a quando sarà visualizzato il quadro di immissione.") +
            lb +
            QStringLiteral("Digitando il nome e il cognome negli appositi spazi e premendo Invio, sarà creata una "
                           "nuova scheda utente nell'archivio Dati, che memorizza tutti i dati immessi e i "
                           "risultati emersi durante lo svolgimento dell'applicazione.") +
            lb +
            QStringLiteral("E' anche possibile correggere il nome, il cognome ed i relativi dati personali con "
                           "l'apposito comando nel menu Opzioni o F9, che richiamerà la griglia attiva su cui "
                           "apportare le modifiche (per eliminare una scheda, basterà agire dalla tabella del "
                           "paragrafo Anima potenziamento)."));
        Label27->setCaption(ArchiveTitle);
        Frame3->setVisible(true);
        return;
    }
    s.UserName = Text1->text();
    s.Surname = Text2->text();
    Image2->setVisible(true);
    Picture2->setVisible(true);
    if (Label15->caption() != SearchPrompt) {
        CommitName();
        Label9->setVisible(true);
        Label9->setWidth(4815);
        return;
    }
    Label57->setVisible(false);
    Text2->setVisible(false);
    findCard(Text1->text());
    // The search step: Label1 holds the name found, empty when none was.
    Picture2->setVisible(true);
    if (Label1->caption().isEmpty()) {
        msgBox(QStringLiteral("Non è stato individuato il nome richiesto nell'archivio."), 48,
               QStringLiteral("Dati personali"));
        Label57->setVisible(true);
        Text2->setVisible(true);
        return;
    }
    s.CardNumberText = Text3->text();
    s.CardNumber = Text3->text();
    for (Control* c : std::initializer_list<Control*>{Text1, Text2, Label56, Label57, Label68, Label4})
        c->setVisible(false);
    Label9->setVisible(true);
    Image2->setVisible(true);
    Label15->setVisible(false);
    const QString found = Text1->text();
    Label9->setCaption(found == " " || found.isEmpty() || found == "?" ? PlainHeading : "Per  " + found);
}

void Form2::PictureQuestion()
{
    ResetMessageFrame();
    if (Image1->visible())
        Image5->fire(Image5->onClick);
    if (Text1->visible())
        CommitName();
    const QString lb = lineBreak();
    Label27->setCaption(QStringLiteral("Apri"));
    Label28->setCaption(
        lb +
        QStringLiteral("Questa funzione permette di visualizzare l'immagine dell'utente, tramite una scansione o foto "
                       "digitalizzata in formato bmp, gif o jpg (poi basterà premere Salva, nel menu File, perché "
                       "sia memorizzata nell'Archivio Dati).") +
        lb + lb + QStringLiteral("Vuoi caricare il file di una foto o un'immagine ?"));
    Picture2->setVisible(false);
    Frame3->setVisible(true);
    Command2->setVisible(false);
    for (Control* c : std::initializer_list<Control*>{Command6, Command8, Command9, Picture1})
        c->setVisible(true);
}

void Form2::ArchiveLoadQuestion()
{
    NewCommand();
    ResetMessageFrame();
    const QString lb = lineBreak();
    Label27->setCaption(QStringLiteral("Carica l'archivio dati"));
    Label28->setCaption(lb + lb + QStringLiteral("Vuoi sostituire l'archivio con una copia salvata in precedenza?") +
                        lb + lb + QStringLiteral("(Prima di procedere con questa operazione") + lb +
                        QStringLiteral("assicurati di disporre di una copia di sicurezza") + lb +
                        QStringLiteral("dell'archivio; perché, il file sarà sostituito ed") + lb +
                        QStringLiteral("in pratica cancellato)."));
    Command7->setVisible(false);
    Command2->setVisible(false);
    for (Control* c : std::initializer_list<Control*>{Command1, Command8, Command9, Picture7, Frame3})
        c->setVisible(true);
}

void Form2::ArchiveSaveQuestion()
{
    NewCommand();
    ResetMessageFrame();
    const QString lb = lineBreak();
    Label27->setCaption(QStringLiteral("Salva l'archivio dati"));
    Label28->setCaption(lb + lb + QStringLiteral("Vuoi fare una copia di sicurezza dell'archivio ?") + lb + lb +
                        QStringLiteral("Ad esempio su disco; il file se è già presente sarà aggiornato, poi il "
                                       "database ripartirà. Bisognerà prestare attenzione, utilizzando questo "
                                       "comando; perché aggiornando un file esistente sarà sostituito ed in pratica "
                                       "cancellato."));
    Command1->setVisible(false);
    for (Control* c : std::initializer_list<Control*>{Command2, Command8, Command9, Picture7, Frame3})
        c->setVisible(true);
}

QString Form2::archiveCopyName(const QString& title)
{
    const QString name =
        inputBox(QStringLiteral("Digita il nome del file della copia dell'archivio (nella cartella dei dati)."), title)
            .trimmed();
    if (name.isEmpty())
        return {};
    // Only a plain name: nothing that leaves the data folder or names the archive itself.
    const bool plain = !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) &&
                       !name.contains(QLatin1Char(':')) && !name.startsWith(QLatin1Char('.')) &&
                       QFileInfo(data::databasePath(QStringLiteral("Dati"))).fileName().compare(name, Qt::CaseInsensitive) != 0;
    if (!plain) {
        msgBox(QStringLiteral("Il nome non è valido: digita solo il nome di un file, senza cartelle."), 48, title);
        return {};
    }
    return QDir(files().dataFolder()).filePath(name);
}

void Form2::archiveSaveYes()
{
    const QString title = QStringLiteral("Salva l'archivio dati");
    const QString target = archiveCopyName(title);
    if (target.isEmpty())
        return;
    const QString archive = data::databasePath(QStringLiteral("Dati"));
    Data1->close();
    QFile::remove(target);
    const bool copied = QFile::copy(archive, target);
    Trap onArchive([this] { archiveFailure(); });
    onArchive([&] {
        Data1->refresh();
        standOnCard(Text3->text());
    });
    if (!copied)
        msgBox(QStringLiteral("Non è stato possibile salvare la copia dell'archivio."), 48, title);
    noCommand();
}

void Form2::archiveLoadYes()
{
    const QString title = QStringLiteral("Carica l'archivio dati");
    const QString source = archiveCopyName(title);
    if (source.isEmpty())
        return;
    if (!QFile::exists(source)) {
        msgBox(QStringLiteral("Il file indicato non si trova nella cartella dei dati."), 48, title);
        return;
    }
    const QString archive = data::databasePath(QStringLiteral("Dati"));
    const QString kept = archive + QStringLiteral(".prima");
    Data1->close();
    QFile::remove(kept);
    QFile::rename(archive, kept);
    bool loaded = QFile::copy(source, archive);
    Trap unreadable;
    loaded = loaded && unreadable([&] { Data1->refresh(); });
    if (!loaded) {
        // The copy is not an archive: the one in use comes back.
        Data1->close();
        QFile::remove(archive);
        QFile::rename(kept, archive);
        msgBox(QStringLiteral("Il file indicato non è una copia valida dell'archivio."), 48, title);
    }
    QFile::remove(kept);
    Trap onArchive([this] { archiveFailure(); });
    onArchive([&] {
        Data1->refresh();
        standOnCard(state().CardNumber);
        showCurrentCard();
    });
    noCommand();
}

void Form2::pictureYes()
{
    const QString title = QStringLiteral("Apri");
    const QString file =
        inputBox(QStringLiteral("Digita il percorso del file della foto o dell'immagine (bmp, gif o jpg)."), title)
            .trimmed();
    if (file.isEmpty())
        return;
    const QString kind = QFileInfo(file).suffix().toLower();
    if (!QFileInfo(file).isFile() || !QStringList{"bmp", "gif", "jpg", "jpeg"}.contains(kind)) {
        msgBox(QStringLiteral("Il file indicato non è un'immagine bmp, gif o jpg."), 48, title);
        return;
    }
    Image13->setPicture(file);
    pendingPicture_ = file;
    noCommand();
}

void Form2::saveCard()
{
    SharedState& s = state();
    const QString title = QStringLiteral("Salva");
    Trap onArchive([this] { archiveFailure(); });
    const bool saved = onArchive([&] {
        if (!Data1->isOpen())
            Data1->refresh();
        if (!Data1->find(QStringLiteral("Numero"), Text3->text())) {
            msgBox(QStringLiteral("Non c'è una scheda corrente: digita prima il nome e il cognome."), 64, title);
            return;
        }
        Data1->update({{QStringLiteral("Data"), Variant(clock().today()).toText()}});
        if (!pendingPicture_.isEmpty()) {
            const Variant number = Data1->field(QStringLiteral("Numero"));
            for (QString old = storedPicture(number); !old.isEmpty(); old = storedPicture(number))
                QFile::remove(old);
            const QString target = QDir(files().dataFolder())
                                       .filePath(picturePrefix(number) + QFileInfo(pendingPicture_).suffix().toLower());
            if (!QFile::copy(pendingPicture_, target))
                throw Failure("picture not stored");
            pendingPicture_.clear();
        }
        showCurrentCard();
        s.CardNumber = Text3->text();
        msgBox(QStringLiteral("La scheda è stata salvata nell'archivio dati."), 64, title);
    });
    Q_UNUSED(saved);
}

void Form2::printCard()
{
    const QString title = QStringLiteral("Stampa");
    Trap onArchive([this] { archiveFailure(); });
    onArchive([&] {
        if (!Data1->find(QStringLiteral("Numero"), Text3->text())) {
            msgBox(QStringLiteral("Non c'è una scheda corrente da stampare."), 64, title);
            return;
        }
        QStringList lines{QStringLiteral("Scheda dell'utente")};
        const QStringList& columns = data::userCardColumns();
        for (int c = 0; c < int(columns.size()); ++c)
            lines << gridTitles()[c] + ": " + Data1->field(columns[c]).toText();
        if (!printer().printText(lines.join('\n'), QFont(QStringLiteral("Arial"), 11)))
            msgBox(QStringLiteral("Non è stato possibile stampare la scheda."), 48, title);
    });
}

void Form2::deleteCard()
{
    SharedState& s = state();
    Trap onArchive([this] { archiveFailure(); });
    onArchive([&] {
        if (!Data1->find(QStringLiteral("Numero"), Text3->text())) {
            msgBox(QStringLiteral("Non c'è una scheda corrente da eliminare."), 64, ArchiveTitle);
            return;
        }
        const Variant number = Data1->field(QStringLiteral("Numero"));
        if (msgBox(QStringLiteral("Vuoi eliminare la scheda n° ") + number.toText() +
                       QStringLiteral(" dall'archivio?"),
                   292, ArchiveTitle) != Yes)
            return;
        Data1->deleteCurrent();
        for (QString old = storedPicture(number); !old.isEmpty(); old = storedPicture(number))
            QFile::remove(old);
        cardOfThisLoad_ = false;
        if (Data1->eof())
            Data1->moveFirst();
        Text3->setText(QStringLiteral("Text3"));
        Label41->setCaption({});
        Label55->setCaption({});
        showCurrentCard();
        s.CardNumber = Text3->text();
        s.CardNumberText = Text3->text();
        if (CardDataGrid->visible())
            CardDataGrid->reload();
    });
}

void Form2::GoToCard()
{
    SharedState& s = state();
    Frame3->setVisible(false);
    const QString typed = inputBox(QStringLiteral("Digita il numero della scheda dei dati dell'utente, che desideri "
                                                  "siano visualizzati nelle tabelle del programma."),
                                   QStringLiteral("Vai al numero"))
                              .trimmed();
    if (typed.isEmpty())
        return;
    Trap failed([] {
        msgBox(QStringLiteral("Si è verificato un errore, durante l'esecuzione del comando."), 48, ArchiveTitle);
    });
    failed([&] {
        bool number = false;
        const int n = typed.toInt(&number);
        if (!number || !Data1->find(QStringLiteral("Numero"), n))
            throw Failure("no such card");
        takeCurrentCard();
    });
}

void Form2::takeCurrentCard()
{
    SharedState& s = state();
    showCurrentCard();
    s.CardNumber = Text3->text();
    s.CardNumberText = Text3->text();
    for (const auto& [column, variable] : cardVariables())
        s.*variable = Data1->field(column).toText();
    Label1->setCaption(text(s.UserName));
    Label5->setCaption(text(s.Surname));
    // The card chosen is the one the next name change updates.
    cardOfThisLoad_ = true;
    if (Label9->visible())
        Label9->setCaption(heading(text(s.UserName), NoName::EmptyOrUnknown));
}

void Form2::searchCommand()
{
    Frame3->setVisible(false);
    Label9->setVisible(false);
    Label15->setCaption(SearchPrompt);
    Label15->setVisible(true);
    Label4->setVisible(true);
    Text1->setText({});
    for (Control* c : std::initializer_list<Control*>{Text1, Label56, Label68})
        c->setVisible(true);
    // The search takes one text: the surname box waits for a failed search.
    Text2->setVisible(false);
    Label57->setVisible(false);
    continueFace();
    Text1->giveFocus();
}

void Form2::findCard(const QString& typed)
{
    Label1->setCaption({});
    if (typed.isEmpty())
        return;
    Trap notFound;
    notFound([&] {
        data::RecordSource lookup(Data1->database());
        lookup.setRecordSource(QStringLiteral("SELECT \"Numero\" FROM \"Utente\" WHERE \"Nome utente\" = ? OR "
                                              "\"Cognome\" = ? ORDER BY \"Numero\""),
                               {typed, typed});
        lookup.refresh();
        if (lookup.eof())
            return;
        if (!Data1->isOpen())
            Data1->refresh();
        if (!Data1->find(QStringLiteral("Numero"), lookup.field(QStringLiteral("Numero"))))
            return;
        takeCurrentCard();
        // The heading greets the card found, whether its name or its surname was typed.
        Text1->setText(text(state().UserName));
    });
}

} // namespace vt::panel
