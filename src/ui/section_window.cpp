#include "section_window.h"
#include "app/openers.h"
#include "app/prism.h"
#include "platform/content.h"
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

Frame* SectionWindow::messageFrame() { return dynamic_cast<Frame*>(findControl(traits_.frame)); }
Label* SectionWindow::messageTitle() { return dynamic_cast<Label*>(findControl(traits_.title)); }
Label* SectionWindow::messageText() { return dynamic_cast<Label*>(findControl(traits_.text)); }
Image* SectionWindow::linkImage()
{
    return traits_.linkImage.isEmpty() ? nullptr : dynamic_cast<Image*>(findControl(traits_.linkImage));
}

void SectionWindow::beforeBuild()
{
    helpItems.clear();
    resetHides.clear();
    okButton = nullptr;
    toolbarIcons.clear();
    toolbarStrip = nullptr;
    maxims.clear();
    articleRows.clear();
    readingPlaces.clear();
    mnuVelo = mnuStop = mnuAnimazioni = mnuMassime = nullptr;
    prismTimer = hoverTimer = focusTimer = fitWatch = fitWatchFit = sizeGuard = editionWait = exitDelay =
        exitDelayEnd = nullptr;
}

void SectionWindow::buildFrame()
{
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
    exitDelay = makeTimer(s.exitDelay, s.exitDelayInterval, false);
    exitDelay->onTimer = [this] {
        if (exitDelayEnd)
            exitDelayEnd->setEnabled(true);
        exitDelay->setEnabled(false);
    };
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
    if (!s.helpIcon.isEmpty())
        if (auto* icon = dynamic_cast<Image*>(findControl(s.helpIcon)))
            icon->onClick = [this] { NextHelpTopic(); };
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
    const QJsonObject texts = content::load(QStringLiteral("maxims")).value(name()).toObject();
    const QString lineBreak = state().LineBreak.toText();
    for (const Maxim& m : maxims)
        m.label->setCaption(content::lines(texts, m.label->name()).join(lineBreak));
}

void SectionWindow::prismTick()
{
    Variant& step = state().*(traits_.prismCounter);
    step += 1;
    if (step == 19)
        step = 1;
    const int n = int(step.toLong());
    auto frame = [this](int at) { return dynamic_cast<Image*>(findControl(traits_.prismFrames[size_t(at)])); };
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
        setTop(int(roundHalfEven(screen().height() * traits_.topFactor / 2 - height() / 2.45)));
        setLeft(int(roundHalfEven(screen().width() / 2.0 - width() / 2.0)));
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
    } else {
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
    QString t = label->caption();
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace('\r', '\n');
    int end = -1;
    for (const QString& w : it->second.words)
        if (const int at = t.indexOf(w); at >= 0) {
            end = at + int(w.size());
            break;
        }
    if (end <= 0)
        return; // the text does not name the subject: the design's place stays
    // The label's own wrapping: its font, its width inside a one-pixel margin, lines a leading apart.
    t.replace('\n', QChar::LineSeparator);
    const QFont font = label->font().toQFont();
    QTextLayout layout(t, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    const qreal leading = QFontMetricsF(font).leading();
    qreal y = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(std::max(1, px(label->width()) - 2));
        y += leading;
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout.endLayout();
    const QTextLine line = layout.lineForTextPosition(end - 1);
    if (!line.isValid())
        return;
    // Just after the line's last word, on the line's middle; never past the frame's edge.
    QWidget* area = button->parentWidget();
    int left = label->left() + twips(1 + int(std::ceil(line.naturalTextWidth())) + 4);
    if (area)
        left = std::min(left, twips(area->width()) - button->width() - twips(2));
    const int top = label->top() + twips(1 + int(std::lround(line.y() + line.height() / 2))) - button->height() / 2;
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
    if (answer != Yes)
        return;
    trap([] { screen().setMousePointer(11); });
    const QString news = QStringLiteral("News1");
    trap([&] { unloadNamed(news); });
    trap([&] { formNamed(news); });
    trap([&] { formNamed(news).show(); });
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
    unloadNamed(QStringLiteral("MDIForm1"));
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
    for (const QString& n : traits_.maximLabels)
        if (auto* l = dynamic_cast<Control*>(findControl(n)))
            l->setVisible(mnuMassime->checked());
}

void SectionWindow::animationsItem()
{
    mnuAnimazioni->setChecked(!mnuAnimazioni->checked());
    const bool on = mnuAnimazioni->checked();
    prismTimer->setEnabled(on);
    state().AnimationsOff = on ? Variant("") : Variant("st");
    animationsSwitched(on);
}

} // namespace vt::ui
