#include "section_window.h"
#include "app/openers.h"
#include "app/prism.h"
#include "app/user_card.h"
#include "window_fit.h"
#include "newspaper/news1.h"
#include "tour/mdiform1.h"
#include "maxims_content.h"
#include "platform/pictures.h"
#include "platform/trap.h"
#include "platform/values.h"
#include <algorithm>
#include <QFontMetricsF>
#include <QTextLayout>
#include <cmath>

namespace vt::ui {

namespace {

// Whichever window turned the run to another card, the open sections let go of the user before.
const bool forgetsTheRunsCard = app::forgetsWithRunsCard([] {
    for (Form* f : Forms::all())
        if (auto* section = dynamic_cast<SectionWindow*>(f); section && section->loaded())
            section->forgetRunsCard();
});

} // namespace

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
    edgeStrips_.clear();
    stripDark_ = stripLight_ = stripEnd_ = nullptr;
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
            if (exitDelayEnds()) {
                // A window kept for its unsaved input keeps the program: the
                // end is not asked for again at every tick.
                exitDelayEnd->setEnabled(false);
                endProgram();
            }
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

QString SectionWindow::printedName() const
{
    const QString name = state().UserName.toText().trimmed();
    return name == QLatin1String("?") || name == QLatin1String("Esempio") ? QString() : name;
}

QString SectionWindow::askCardNumber()
{
    return inputBox(QStringLiteral("Digita il numero della scheda dei dati dell'utente, che desideri "
                                   "siano visualizzati nelle tabelle del programma."),
                    QStringLiteral("Vai al numero"))
        .trimmed();
}

void SectionWindow::cycleGridFont(MenuItem* large, MenuItem* small, MenuItem* medium)
{
    if (large->checked())
        small->click();
    else if (small->checked())
        medium->click();
    else
        large->click();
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
    if (traits_.leavingForgetsAdvice)
        s.AdviceShown = false;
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

bool SectionWindow::askStartPicture(Image* into)
{
    const QString file =
        inputBox(QStringLiteral("Scrivi il nome del file dell'immagine (una scansione o una foto in formato bmp) da "
                                "visualizzare all'inizio del paragrafo:"),
                 QStringLiteral("Apri"), QString());
    if (file.isEmpty())
        return false;
    QString loaded;
    Trap notFound([&] {
        msgBox(QStringLiteral("Non sono riuscito a caricare l'immagine ") + file + QStringLiteral("."), 48,
               QStringLiteral("Apri"));
    });
    if (!notFound([&] { loaded = loadPicture(file); }))
        return false;
    into->setPicture(loaded);
    return true;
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

// --- tool strip ---

void SectionWindow::buildToolStrip(const ToolStrip& t)
{
    const QString intro = QStringLiteral(":/pictures/intro/"), start = QStringLiteral(":/pictures/start/");
    struct Shared {
        const char* tooltip;
        QString picture;
        int left, top, width, height;
    };
    const Shared shared[8] = {
        {"Rinnova", intro + "rinnova.svg", 280, 90, 315, 315},
        {"", {}, 1200, 90, 330, 300},
        {"Agenda", intro + "agenda.svg", 2235, 90, 480, 300},
        {"Help", start + "help.svg", 3495, 75, 375, 330},
        {"Testi del disco", intro + "testi.svg", 8080, 80, 330, 330},
        {"Musica Stop/Play", intro + "musica.svg", 9120, 120, 405, 285},
        {"Informazioni sul programma", intro + "info.svg", 10200, 120, 405, 300},
        {"Avanti", intro + "avanti.svg", 11265, 100, 420, 315},
    };
    *t.strip.member = toolbarStrip = makePicture(QString::fromLatin1(t.strip.name), 0, 0, StripWidth, 555, start + "strip.svg");
    edgeStrips_.push_back({toolbarStrip, StripWidth});
    auto line = [this](const Named<Line>& l, quint32 colour) -> Line* {
        return l.member ? *l.member = makeLine(QString::fromLatin1(l.name), 0, 0, 0, 0, colour) : nullptr;
    };
    stripDark_ = line(t.dark, 0x808080);
    stripLight_ = line(t.light, 0xC0C0C0);
    stripEnd_ = line(t.end, 0x808080);
    fitToolStrip();
    for (size_t i = 0; i < t.icons.size(); ++i) {
        const ToolIcon& o = t.icons[i];
        const Shared& d = shared[i];
        auto or_ = [](int own, int common) { return own >= 0 ? own : common; };
        Image* icon = makePicture(QString::fromLatin1(o.name), or_(o.left, d.left), or_(o.top, d.top),
                                  or_(o.width, d.width), or_(o.height, d.height),
                                  o.picture.isEmpty() ? d.picture : o.picture);
        icon->setTooltip(QString::fromUtf8(o.tooltip ? o.tooltip : d.tooltip));
        toolbarIcons.push_back(icon);
        *o.member = icon;
    }
}

void SectionWindow::fitStripToClient(Image* strip, int designWidth)
{
    edgeStrips_.push_back({strip, designWidth});
    fitToolStrip();
}

void SectionWindow::fitToolStrip()
{
    constexpr int pen = 15;
    if (scaleWidth() <= 2 * pen)
        return; // minimised
    // As long as the design has it, never past the client area's edge.
    int width = 0;
    for (const EdgeStrip& e : edgeStrips_) {
        e.strip->setWidth(std::min(e.width, scaleWidth()));
        if (e.strip == toolbarStrip)
            width = e.strip->width();
    }
    if (width <= 0)
        return;
    // The lines keep half their pen inside.
    if (stripDark_)
        stripDark_->setPoints(pen, 480, width - pen, 480);
    if (stripLight_)
        stripLight_->setPoints(pen, 510, width - pen, 510);
    if (stripEnd_)
        stripEnd_->setPoints(width - pen, pen, width - pen, 480);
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

MenuItem* SectionWindow::menuItem(const QString& name)
{
    auto* m = dynamic_cast<MenuItem*>(findControl(name));
    if (!m)
        throw Failure(("the menu bar of " + this->name() + " has no item " + name).toStdString());
    return m;
}

void SectionWindow::bindMenus(std::initializer_list<std::pair<MenuItem**, const char*>> members)
{
    for (const auto& [member, name] : members)
        *member = menuItem(QString::fromUtf8(name));
}

void SectionWindow::buildMenuBar(const MenuTable& table, const MenuActions& own, const QString& background)
{
    using namespace app;
    // Items that leave the section for another window.
    static const std::map<QString, void (*)()> leaving = {
        {QStringLiteral("mnuChiudi"), OpenMainWindow},      {QStringLiteral("mnuIni"), OpenMainWindow},
        {QStringLiteral("mnuIntro"), OpenIntroduction},     {QStringLiteral("mnuCorpo"), OpenBody},
        {QStringLiteral("mnuFit"), OpenFitness},            {QStringLiteral("mnuMente"), OpenMind},
        {QStringLiteral("mnuEse"), OpenMindExercise},       {QStringLiteral("mnuAnima"), OpenSoul},
        {QStringLiteral("mnuPot"), OpenSoulEmpowerment},    {QStringLiteral("mnuAgenda"), OpenAgenda},
        {QStringLiteral("mnuLibri"), OpenBookArchive},      {QStringLiteral("mnuDischi"), OpenDiscArchive},
        {QStringLiteral("mnuVideo"), OpenVideoArchive},     {QStringLiteral("mnuCopertina"), OpenDisc},
        {QStringLiteral("mnuTesti"), OpenDiscTexts},
    };
    const std::map<QString, std::function<void()>> shared = {
        {QStringLiteral("mnuExit"), [this] { exitItem(); }},
        {QStringLiteral("mnuTabella"), [this] { GoToMainPoint(); }},
        {QStringLiteral("mnuStop"), [this] { stopItem(); }},
        {QStringLiteral("mnuMax"), [this] { maximsItem(); }},
        {QStringLiteral("mnuAnimazioni"), [this] { animationsItem(); }},
        {QStringLiteral("mnuVelo"),
         [this] {
             mnuVelo->setChecked(!mnuVelo->checked());
             state().SpeedUp = mnuVelo->checked() ? Variant("Vz") : Variant("");
         }},
        {QStringLiteral("MnuF1"), [] { ShowWebSite(); }},
        {QStringLiteral("mnuContenuti"), [this] { contentsItem(); }},
    };
    std::vector<MenuItem*> parents; // by depth, the menu each row goes into
    int cycle = 3;                  // the browse icon's step of each help page
    for (const MenuRow& r : table.rows()) {
        parents.resize(size_t(r.depth));
        MenuItem* m = makeMenu(r.name, r.caption, parents.empty() ? nullptr : parents.back(), r.key);
        parents.push_back(m);
        m->setChecked(r.checked);
        if (auto it = own.find(r.name); it != own.end())
            m->onClick = it->second;
        else if (r.page)
            m->onClick = [this, name = r.name] { helpPage(name); };
        else if (auto l = leaving.find(r.role); l != leaving.end())
            m->onClick = [this, opener = l->second] { leaveTo(opener); };
        else if (auto s = shared.find(r.role); s != shared.end())
            m->onClick = s->second;
        else if (r.role == QLatin1String("mnuSfondo") && !background.isEmpty())
            m->onClick = [this, m, background] {
                m->setChecked(!m->checked());
                setPicture(m->checked() ? background : QString());
            };
        if (r.page)
            helpItems[cycle++] = m;
        if (r.role == QLatin1String("mnuStop"))
            mnuStop = m;
        else if (r.role == QLatin1String("mnuMax"))
            mnuMassime = m;
        else if (r.role == QLatin1String("mnuAnimazioni"))
            mnuAnimazioni = m;
        else if (r.role == QLatin1String("mnuVelo"))
            mnuVelo = m;
    }
}

bool SectionWindow::answeredOn(std::initializer_list<OptionButton*> options, std::initializer_list<Control*> views)
{
    return std::any_of(options.begin(), options.end(), [](OptionButton* o) { return o->value(); }) ||
           std::any_of(views.begin(), views.end(), [](Control* c) { return c->visible(); });
}

} // namespace vt::ui
