#include "section_window.h"
#include "app/openers.h"
#include "app/prism.h"
#include "window_fit.h"
#include "newspaper/news1.h"
#include "tour/mdiform1.h"
#include "maxims_content.h"
#include "platform/trap.h"
#include "platform/values.h"
#include <QFontMetricsF>
#include <QTextLayout>
#include <cmath>

namespace vt::ui {

using app::state;

namespace {
constexpr int TallLimit = 9825; // twips: taller than this, the window is fitted
}

SectionWindow::SectionWindow(const QString& name) : Form(name), traits_(sectionTraits(name)) {}

SectionWindow::FrameParts SectionWindow::makeFrameParts()
{
    const SectionTraits& s = traits_;
    FrameParts p;
    p.frame = make<Frame>(s.frame, 2000, 1300, 8000, 6500);
    p.frame->setVisible(false);
    p.title = make<Label>(s.title, 480, 240, 4455, 375, p.frame);
    p.text = make<Label>(s.text, 360, 960, 7000, 4800, p.frame);
    if (!s.linkImage.isEmpty())
        p.link = make<Image>(s.linkImage, linkImageLeft, 310, 300, 255, p.frame);
    if (!s.helpIcon.isEmpty())
        p.helpIcon = make<Image>(s.helpIcon, 6840, 225, 465, 450, p.frame);
    for (const QString& n : s.prismFrames) {
        Image* i = make<Image>(n, 8640, 600, 705, 705);
        i->setVisible(n == s.prismFrames.front());
        p.prism.push_back(i);
    }
    int top = 1300;
    for (const QString& n : s.maximLabels) {
        Label* l = make<Label>(n, 10200, top, 1700, 1200);
        l->setWordWrap(true);
        p.maxims.push_back(l);
        top += 1300;
    }
    return p;
}

void SectionWindow::beforeBuild()
{
    helpItems.clear();
    resetHides.clear();
    okButton = nullptr;
    parts_ = {};
    toolbarIcons.clear();
    toolbarStrip = nullptr;
    maxims.clear();
    articleRows.clear();
    readingPlaces.clear();
    mnuVelo = mnuStop = mnuAnimazioni = mnuMassime = nullptr;
    prismTimer = hoverTimer = focusTimer = fitWatch = fitWatchFit = sizeGuard = editionWait = exitDelay =
        exitDelayEnd = nullptr;
}

void SectionWindow::buildPlain(const QString& caption, const std::function<void()>& more)
{
    FormDesign d;
    d.caption = caption;
    d.width = traits_.fitWidth, d.height = traits_.fitHeight;
    d.backColor = 0xFFFFFF;
    setDesign(d);
    setIcon(QStringLiteral(":/icons/vitalora.svg"));
    if (more)
        more();
    buildFrame(makeFrameParts());
}

void SectionWindow::buildFrame(const FrameParts& parts)
{
    if (!parts.frame || !parts.title || !parts.text)
        throw Failure(("the message frame of " + name() + " is incomplete").toStdString());
    parts_ = parts;
    const SectionTraits& s = traits_;
    prismTimer = makeTimer(s.prismTimer, s.prismInterval, true);
    prismTimer->onTimer = [this] { prismTick(); };
    hoverTimer = makeTimer(s.hoverTimer, s.hoverInterval, s.hoverOn);
    hoverTimer->onTimer = [this] {
        for (Image* i : toolbarIcons)
            i->setBorderStyle(0);
        hoverTimer->setEnabled(false);
    };
    if (!s.focusTimer.isEmpty()) {
        focusTimer = makeTimer(s.focusTimer, s.focusInterval, true);
        focusTimer->onTimer = [this] {
            Trap ignored;
            ignored([this] { setFocus(); });
            focusTimer->setEnabled(false);
        };
    }
    const bool split = !s.fitWatchFit.isEmpty();
    fitWatch = makeTimer(s.fitWatch, s.fitWatchInterval, true);
    fitWatch->onTimer = [this, split] { fitWatchTick(true, !split); };
    if (split) {
        fitWatchFit = makeTimer(s.fitWatchFit, s.fitWatchInterval, true);
        fitWatchFit->onTimer = [this] { fitWatchTick(false, true); };
    }
    sizeGuard = makeTimer(s.sizeGuard, s.sizeGuardInterval, s.sizeGuardOn);
    sizeGuard->onTimer = [this] { sizeGuardTick(); };
    editionWait = makeTimer(s.editionWait, s.editionWaitInterval, false);
    editionWait->onTimer = [this] { editionWaitTick(); };
    if (!s.exitDelay.isEmpty()) { // a window without the chain's end has none
        exitDelay = makeTimer(s.exitDelay, s.exitDelayInterval, false);
        exitDelay->onTimer = [this] {
            if (exitDelayEnd)
                exitDelayEnd->setEnabled(true);
            exitDelay->setEnabled(false);
        };
    }
    if (!s.exitDelayEnd.isEmpty()) {
        exitDelayEnd = makeTimer(s.exitDelayEnd, s.exitDelayEndInterval, false);
        exitDelayEnd->onTimer = [this] {
            if (exitDelayEnds())
                endProgram();
        };
    }

    for (Image* icon : toolbarIcons)
        icon->onMouseMove = [this, icon](int, int, int, int) { hoverIcon(icon); };
    if (toolbarStrip)
        toolbarStrip->onMouseMove = [this](int, int, int, int) { hoverReset(); };
    for (const Maxim& m : maxims) {
        auto topic = m.topic;
        m.label->onClick = [topic] {
            app::OpenContents();
            if (topic)
                topic();
        };
    }
    if (Image* link = linkImage())
        link->onClick = [this] { ArticleLink(); };
    if (parts.helpIcon)
        parts.helpIcon->onClick = [this] { NextHelpTopic(); };
}

void SectionWindow::onLoad()
{
    // ApplyDisplayOptions.
    SharedState& s = state();
    screen().setMousePointer(0);
    move(0, 0);
    applyOwnDisplayOptions();
    if (s.WindowedMode == false && s.PicturesOff == "Np")
        show();
    if (s.SpeedUp == "Vz" && mnuVelo)
        mnuVelo->setChecked(true);
    Trap skip;
    skip([&] {
        if (s.AnimationsOff == "st") {
            prismTimer->setEnabled(false);
            stopOwnAnimations();
            if (mnuAnimazioni)
                mnuAnimazioni->setChecked(false);
        }
    });
    skip([&] {
        if (s.MusicState != "" && mnuStop)
            mnuStop->setChecked(true);
    });
    skip([&] { fillMaxims(); });
    loadContent();
}

void SectionWindow::fillMaxims()
{
    const content::Maxims& texts = content::maxims();
    const QString lineBreak = state().LineBreak.toText();
    for (const Maxim& m : maxims)
        m.label->setCaption(texts.of(name(), m.label->name()).join(lineBreak));
}

QStringList SectionWindow::maximNames() const
{
    QStringList out;
    for (const Maxim& m : maxims)
        out << m.label->name();
    return out;
}

void SectionWindow::prismTick()
{
    Variant& step = state().*(traits_.prismCounter);
    step += 1;
    if (step == 19)
        step = 1;
    const int n = int(step.toLong());
    auto frame = [this](int at) { return size_t(at) < parts_.prism.size() ? parts_.prism[size_t(at)] : nullptr; };
    if (Image* shown = frame(app::prismFrameAt(n)))
        shown->setVisible(true);
    if (Image* hidden = frame(app::prismFrameAt(app::prismPreviousStep(n))))
        hidden->setVisible(false);
}

void SectionWindow::hoverIcon(Image* icon) { icon->setBorderStyle(1); }

void SectionWindow::hoverReset()
{
    for (Image* i : toolbarIcons)
        i->setBorderStyle(0);
    hoverTimer->setEnabled(false);
    hoverTimer->setEnabled(true);
}

void SectionWindow::CloseSection()
{
    SharedState& s = state();
    if (s.CardTableState == "Si")
        s.CardTableState = "Sc";
    s.PanelReloadMark = "";
    screen().setMousePointer(11);
    unload();
}

void SectionWindow::leaveTo(void (*opener)())
{
    CloseSection();
    opener();
}

// --- window-fit chain ---

void SectionWindow::fitWatchTick(bool offer, bool fit)
{
    SharedState& s = state();
    if (offer && s.WindowedMode == false && windowState() == 0) {
        // The user restored a maximised window on a small screen.
        beforeSmallScreenOffer();
        app::LaunchSmallScreenEdition();
        editionWait->setEnabled(true);
        fitWatch->setEnabled(false);
    }
    if (!fit || !loaded())
        return;
    if (height() > TallLimit || s.WindowedMode == true) {
        s.WindowedMode = true;
        setWindowState(0);
        afterFitRestore();
        const Placement p = fitPlacement(screen().width(), screen().height(), width(), height(), traits_.topFactor);
        setTop(p.top);
        setLeft(p.left);
        lieOnThePanel();
        afterFitPlacement();
        setHeight(traits_.fitHeight);
        setWidth(traits_.fitWidth);
        sizeGuard->setEnabled(true);
        (fitWatchFit ? fitWatchFit : fitWatch)->setEnabled(false);
    }
}

void SectionWindow::lieOnThePanel()
{
    // A window opened over the control panel covers it from its corner, so no edge of the panel shows beside it.
    const QString panel = QStringLiteral("Form2");
    if (name() == panel || !isLoadedNamed(panel))
        return;
    Form& p = windowNamed(panel);
    if (p.visible() && p.windowState() == 0)
        move(p.left(), p.top());
}

void SectionWindow::sizeGuardTick()
{
    if (height() <= TallLimit)
        return;
    setWindowState(0);
    setHeight(traits_.fitHeight);
    setWidth(traits_.fitWidth);
    afterGuardResize();
    app::AskSplitScreen();
    if (loaded())
        setWindowState(0);
}

void SectionWindow::editionWaitTick()
{
    SharedState& s = state();
    if (s.EditionSwitch == 1) {
        s.EditionSwitch = 0;
        setWindowState(2);
        fitWatch->setEnabled(true);
    } else if (exitDelay) {
        exitDelay->setEnabled(true);
    }
    editionWait->setEnabled(false);
}

// --- message frame ---

void SectionWindow::ResetMessageFrame()
{
    for (Control* c : resetHides)
        c->setVisible(false);
    if (okButton)
        okButton->setVisible(true);
    if (Label* text = messageText())
        text->setVisible(true);
    if (Image* link = linkImage())
        link->setLeft(linkImageLeft);
}

void SectionWindow::showHelpPage(const QString& title, const QString& text, Control* furtherReading,
                                 const QString& linkTooltip)
{
    ResetMessageFrame();
    messageText()->setCaption(text);
    messageTitle()->setCaption(title);
    messageFrame()->setVisible(true);
    if (furtherReading)
        showReading(furtherReading);
    if (Image* link = linkImage()) {
        link->setTooltip(linkTooltip);
        link->setVisible(true);
    }
    if (okButton) {
        Trap ignored;
        ignored([this] { okButton->giveFocus(); });
    }
}

void SectionWindow::showReading(Control* button)
{
    button->setVisible(true);
    auto it = readingPlaces.find(button);
    if (it == readingPlaces.end())
        return;
    Label* label = it->second.text;
    const QString t = label->drawnText();
    int end = -1;
    for (const QString& w : it->second.words)
        if (const int at = t.indexOf(w); at >= 0) {
            end = at + int(w.size());
            break;
        }
    if (end <= 0)
        return; // the text does not name the subject: the design's place stays
    const std::optional<QRectF> line = label->lineOf(end - 1);
    if (!line)
        return;
    // Just after the line's last word, on the line's middle; never past the frame's edge.
    // The container's own width: the widget that holds its controls takes
    // its size only once the container is first shown.
    const Control* container = nullptr;
    for (QWidget* w = button->parentWidget(); w && !container; w = w->parentWidget())
        container = dynamic_cast<const Control*>(w);
    int left = label->left() + twips(int(std::ceil(line->right())) + 4);
    if (container)
        left = std::min(left, container->width() - button->width() - twips(2));
    const int top = label->top() + twips(int(std::lround(line->center().y()))) - button->height() / 2;
    button->move(left, top, button->width(), button->height());
}

void SectionWindow::NextHelpTopic()
{
    SharedState& s = state();
    s.HelpCycle = Variant(s.HelpCycle.toLong() + 1);
    if (s.HelpCycle == helpWrapAt)
        s.HelpCycle = 3;
    auto it = helpItems.find(int(s.HelpCycle.toLong()));
    if (it != helpItems.end())
        it->second->click();
}

int SectionWindow::ChoiceQuestion(OptionButton* si, OptionButton* no, OptionButton* poco, const QString& notice)
{
    if (!si->value() && !no->value() && !poco->value()) {
        msgBox(notice, 64, QStringLiteral("Errore"));
        return -1;
    }
    ResetMessageFrame();
    return si->value() ? 0 : no->value() ? 1 : 2;
}

void SectionWindow::ArticleLink()
{
    SharedState& s = state();
    Trap trap([] {
        msgBox(QStringLiteral("Non sono riuscito a caricare il file dell'applicazione NuvreloDemo."), 16,
               QStringLiteral("Collegamento"));
    });
    QString text;
    trap([&] {
        const QString lb = s.LineBreak.toText();
        text = QStringLiteral("Vuoi attivare il collegamento ad articoli del giornale tervaldo ?   ") + lb +
               QStringLiteral("                 (Le news non sono in linea su Internet)..") + lb + lb;
    });
    int answer = 0;
    trap([&] { answer = msgBox(text, articleQuestionCode, QStringLiteral("Collegamento al giornale tervaldo")); });
    if (answer == No)
        trap([this] { articleLinkDeclined(); });
    if (answer != Yes)
        return;
    trap([] { screen().setMousePointer(11); });
    using newspaper::News1;
    trap([] { unloadForm<News1>(); });
    trap([] { form<News1>(); });
    trap([] { form<News1>().show(); });
    if (articleLinkResetsTooltip)
        trap([this] { linkImage()->setTooltip(QStringLiteral("Collegamento al giornale tervaldo")); });
    trap([&] {
        const QString title = messageTitle()->caption();
        for (const ArticleRow& row : articleRows)
            if (row.titles.contains(title))
                s.ArticleNumber = row.article;
    });
}

// --- menu actions ---

void SectionWindow::contentsItem()
{
    unloadForm<tour::MDIForm1>();
    app::OpenContents();
}

void SectionWindow::musicIcon()
{
    if (state().SongStop == "Stp")
        app::CloseSongTexts();
}

void SectionWindow::exitItem()
{
    SharedState& s = state();
    if (s.CardTableState == "Si")
        s.CardTableState = "Sc";
    musicIcon();
    endProgram();
}

void SectionWindow::stopItem()
{
    mnuStop->setChecked(!mnuStop->checked());
    state().MusicState = mnuStop->checked() ? Variant("stp") : Variant("");
}

void SectionWindow::maximsItem()
{
    mnuMassime->setChecked(!mnuMassime->checked());
    for (Control* c : parts_.maxims)
        c->setVisible(mnuMassime->checked());
}

void SectionWindow::animationsItem()
{
    mnuAnimazioni->setChecked(!mnuAnimazioni->checked());
    const bool on = mnuAnimazioni->checked();
    prismTimer->setEnabled(on);
    state().AnimationsOff = on ? Variant("") : Variant("st");
    animationsSwitched(on);
}

SectionWindow::ArchiveDiscMenus SectionWindow::buildArchiveDiscMenus(const std::function<void(void (*)())>& leave,
                                                                    const QString& videoKey)
{
    auto item = [this, &leave](const char* name, const char* caption, MenuItem* parent, const QString& key = {},
                               void (*opener)() = nullptr) {
        MenuItem* m = makeMenu(QString::fromLatin1(name), QString::fromUtf8(caption), parent, key);
        if (opener)
            m->onClick = [leave, opener] { leave(opener); };
        return m;
    };
    ArchiveDiscMenus m{};
    MenuItem* archive = item("mnuArchivio", "&Archivio", nullptr);
    m.agenda = item("mnuAgenda", "&Agenda", archive, QStringLiteral("Ctrl+G"), app::OpenAgenda);
    item("mnuTa1", "-", archive);
    m.books = item("mnuLibri", "&Libri", archive, QStringLiteral("Ctrl+L"), app::OpenBookArchive);
    item("mnuTa2", "-", archive);
    m.discs = item("mnuDischi", "&Dischi", archive, QStringLiteral("Ctrl+D"), app::OpenDiscArchive);
    item("mnuTa3", "-", archive);
    m.video = item("mnuVideo", "&Video", archive, videoKey, app::OpenVideoArchive);

    MenuItem* disc = item("mnuDisco", "&Disco", nullptr);
    m.cover = item("mnuCopertina", "&Rodado d ezadidada", disc, QStringLiteral("Ctrl+F"), app::OpenDisc);
    item("mnuTd1", "-", disc);
    m.texts = item("mnuTesti", "&Testi", disc, QStringLiteral("Ctrl+T"), app::OpenDiscTexts);
    return m;
}

namespace {
MenuItem* withAction(MenuItem* m, std::function<void()> action)
{
    if (action)
        m->onClick = std::move(action);
    return m;
}
} // namespace

SectionWindow::FileMenu SectionWindow::buildFileMenu(const FileActions& a, const std::function<void(void (*)())>& leave)
{
    auto item = [this](const char* name, const char* caption, MenuItem* parent, const QString& key = {}) {
        return makeMenu(QString::fromLatin1(name), QString::fromUtf8(caption), parent, key);
    };
    FileMenu m{};
    MenuItem* file = item("mnuFile", "&File", nullptr);
    m.newItem = withAction(item("mnuNew", "&Nuovo", file, QStringLiteral("Ctrl+N")), a.onNew);
    item("mnuTf1", "-", file);
    m.open = withAction(item("mnuApri", "&Apri", file), a.onOpen);
    m.save = item("mnuSalva", "&Salva", file);
    item("mnuTf2", "-", file);
    m.print = withAction(item("MnuPrint", "Sta&mpa", file, QStringLiteral("Ctrl+P")), a.onPrint);
    item("mnuTf3", "-", file);
    m.close = withAction(item("mnuChiudi", "C&hiudi", file, QStringLiteral("Shift+Del")),
                         [leave] { leave(app::OpenMainWindow); });
    item("mnuTf4", "-", file);
    m.exit = withAction(item("mnuExit", "&Esci", file, QStringLiteral("Ctrl+Q")), a.onExit);
    return m;
}

SectionWindow::OptionsMenu SectionWindow::buildOptionsMenu(const OptionActions& a)
{
    auto item = [this](const char* name, const char* caption, MenuItem* parent, const QString& key = {}) {
        return makeMenu(QString::fromLatin1(name), QString::fromUtf8(caption), parent, key);
    };
    OptionsMenu m{};
    MenuItem* options = item("mnuOpz", "&Opzioni", nullptr);
    m.play = item("mnuPlay", "M&usica", options);
    m.relax = item("mnuRelax", "Rela&x", m.play, QStringLiteral("Ctrl+H"));
    m.orient = item("mnuOrient", "Or&ient", m.play, QStringLiteral("Ctrl+K"));
    m.vita = item("mnuVita", "&Tranquillità", m.play, QStringLiteral("Ctrl+W"));
    m.stop = withAction(item("mnuStop", "Sto&p", options, QStringLiteral("Ctrl+S")), a.onStop);
    item("mnuTo1", "-", options);
    m.maxims = withAction(item("mnuMax", "Mass&ime", options), a.onMaxims);
    m.maxims->setChecked(true);
    item("mnuTo2", "-", options);
    m.animations = withAction(item("mnuAnimazioni", "&Animazioni", options), a.onAnimations);
    m.animations->setChecked(true);
    if (a.speedUp) {
        MenuItem* speed = m.speedUp = item("mnuVelo", "&Velocizza", options);
        speed->onClick = [speed] {
            speed->setChecked(!speed->checked());
            app::state().SpeedUp = speed->checked() ? Variant("Vz") : Variant("");
        };
    }
    item("mnuTo3", "-", options);
    MenuItem* background = m.background = item("mnuSfondo", "S&fondo", options);
    background->setChecked(true);
    if (!a.background.isEmpty())
        background->onClick = [this, background, picture = a.background] {
            background->setChecked(!background->checked());
            setPicture(background->checked() ? picture : QString());
        };
    return m;
}

SectionWindow::HelpMenu SectionWindow::buildHelpMenu(const char* contentsName, std::function<void()> onContents,
                                                      const std::vector<HelpPageItem>& pages, bool ruleAfterFirstPage,
                                                      const std::function<void(const QString&)>& openPage)
{
    auto item = [this](const char* name, const char* caption, MenuItem* parent, const QString& key = {}) {
        return makeMenu(QString::fromUtf8(name), QString::fromUtf8(caption), parent, key);
    };
    HelpMenu m{};
    MenuItem* help = item("mnuHelp", "&Help", nullptr);
    m.guide = withAction(item("MnuF1", "? - &Guida      F1", help), [] { app::ShowWebSite(); });
    item("mnuTh1", "-", help);
    m.contents = withAction(item(contentsName, "C&ontenuti", help, QStringLiteral("F2")), std::move(onContents));
    item("mnuTh2", "-", help);
    int cycle = 3;
    for (const HelpPageItem& p : pages) {
        const QString name = QString::fromUtf8(p.name);
        *p.item = withAction(item(p.name, p.caption, help, QString::fromLatin1(p.key)), [openPage, name] { openPage(name); });
        helpItems[cycle++] = *p.item;
        if (cycle == 4 && ruleAfterFirstPage)
            item("mnuTh3", "-", help);
    }
    return m;
}

} // namespace vt::ui
