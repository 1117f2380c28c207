#pragma once
// The design that the section windows share: display options at load, side
// maxims, toolbar hover, prism animation, leaving the window, the window-fit
// chain, the message frame with its help cycle and choice questions, the
// article link and the menu actions. A window states its own controls and
// hands its differences to the design as a SectionTraits.
#include "app/shared_state.h"
#include "menu_table.h"
#include "platform/button_controls.h"
#include "platform/form.h"
#include <array>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

namespace vt::ui {

using app::SharedState;

// What differs from one section window to another.
struct SectionTraits {
    QString window;
    // Message frame: the frame, its title and text labels; the link image and the help-cycle icon.
    QString frame, title, text, linkImage, helpIcon;
    // Prism animation: timer, the frames in order, the window's step counter.
    QString prismTimer;
    int prismInterval = 80;
    std::vector<QString> prismFrames;
    Variant SharedState::*prismCounter = nullptr;
    // Toolbar hover reset.
    QString hoverTimer;
    int hoverInterval = 6000;
    bool hoverOn = false;
    // Window-fit chain. A second fit-watch timer, where there is one, makes
    // the fit while the first makes only the small-screen offer.
    QString fitWatch, fitWatchFit;
    int fitWatchInterval = 20;
    QString sizeGuard;
    int sizeGuardInterval = 200;
    bool sizeGuardOn = false;
    QString editionWait;
    int editionWaitInterval = 4000;
    QString exitDelay, exitDelayEnd; // the second is empty where the chain never ends the program
    int exitDelayInterval = 1000, exitDelayEndInterval = 500;
    double topFactor = 0.8;
    int fitHeight = 8800, fitWidth = 12100;
    // The timer that gives the window the focus once after loading (none where empty).
    QString focusTimer;
    int focusInterval = 500;
    // Maxim labels that "Mass&ime" hides and shows.
    std::vector<QString> maximLabels;
    // Leaving the window forgets that its advice was shown.
    bool leavingForgetsAdvice = false;
};

// The eleven windows' traits: "Form2", "Form3", "Form4", "Form6" to "Form11", "Form14", "Form15".
const SectionTraits& sectionTraits(const QString& window);
std::vector<QString> sectionWindows();

// The value of the first ticked option of a group; without one, `into` keeps its own.
template <typename T>
void ticked(T& into, std::initializer_list<std::pair<const OptionButton*, T>> group)
{
    for (const auto& [option, value] : group)
        if (option->value()) {
            into = value;
            return;
        }
}

// One row of an article link's table: titles compared exactly, and the article.
struct ArticleRow {
    QStringList titles;
    int article;
};

class SectionWindow : public Form {
public:
    explicit SectionWindow(const QString& name);

    const SectionTraits& traits() const { return traits_; }

    // The user's name over a printed page; "" where there is none (no name,
    // "?" or the sample card's "Esempio").
    QString printedName() const;
    // "Vai al numero": the number of the card the user types, trimmed.
    static QString askCardNumber();
    // The grid's font one step on: large, small, medium, then large again.
    static void cycleGridFont(MenuItem* large, MenuItem* small, MenuItem* medium);

    // Leaves the window: the advice mark where the traits say so, the
    // card-table mark, the reload mark, the hourglass, unload.
    virtual void CloseSection();
    // The window's main page (Ctrl+B).
    virtual void GoToMainPoint() {}
    // The run turned to another card or to none while the window is open:
    // answers on screen that were given or filled in for the user before go.
    virtual void forgetRunsCard() {}
    // Whether a user answered on the window: one of the options chosen, or
    // one of the views his answers bring up on screen.
    static bool answeredOn(std::initializer_list<OptionButton*> options, std::initializer_list<Control*> views);
    // Brings the message frame back to its plain state.
    virtual void ResetMessageFrame();
    // The browse icon: the next help page of the cycle.
    void NextHelpTopic();
    // The article link's click.
    void ArticleLink();
    // The common part of a choice question: the chosen option 0, 1, 2 (Si, No,
    // Poco), or -1 after the notice when none is chosen.
    int ChoiceQuestion(OptionButton* si, OptionButton* no, OptionButton* poco, const QString& notice);
    // The "Si" of the picture question: asks for the name of a picture file
    // and shows it in `into`; true when it did (false on no name or a file
    // that cannot be read, after saying so).
    bool askStartPicture(Image* into);
    // Writes one help page into the message frame: reset, text, title, frame
    // shown, its further-reading button, the link tooltip, focus on OK.
    void showHelpPage(const QString& title, const QString& text, Control* furtherReading,
                      const QString& linkTooltip);

    // Menu actions the windows share.
    void leaveTo(void (*opener)());     // the window's CloseSection, then the opener
    void contentsItem();                // unloads the tour, then OpenContents
    void exitItem();                    // ends the program at once
    void stopItem();                    // the music flag by the item's new tick
    void maximsItem();                  // side quotations by the item's new tick
    void animationsItem();              // animations by the item's new tick
    void musicIcon();                   // closes the song texts when they are marked open

    // Controls of the frame, as the window handed them to buildFrame().
    Frame* messageFrame() { return parts_.frame; }
    Label* messageTitle() { return parts_.title; }
    Label* messageText() { return parts_.text; }
    Image* linkImage() { return parts_.link; }
    // The labels that show side maxims, by name.
    QStringList maximNames() const;

    // The controls of the shared design that every window has.
    struct FrameParts {
        Frame* frame = nullptr;
        Label *title = nullptr, *text = nullptr;
        Image *link = nullptr, *helpIcon = nullptr; // null where the window has none
        std::vector<Image*> prism;                  // the prism's frames, in order
        std::vector<Control*> maxims;               // what "Mass&ime" hides and shows
    };

protected:
    // The window's controls and menus first, then buildFrame() at the end of
    // build(); the frame, its title and text must be there.
    void buildFrame(const FrameParts& parts);
    // Makes the shared design's controls at plain places, named as the
    // window's row of the table names them: for windows whose own design
    // does not place them yet.
    FrameParts makeFrameParts();
    // The design of a window whose own controls come later: its caption, the
    // table's fit size and the shared design's controls (makeFrameParts, then
    // buildFrame). `more` makes the window's controls that others touch.
    void buildPlain(const QString& caption, const std::function<void()>& more = {});
    // The lists above point at one load's controls: cleared before each build.
    void beforeBuild() override;
    void onLoad() override;
    // ApplyDisplayOptions, step 3 and the window's own load after step 9.
    virtual void applyOwnDisplayOptions() {}
    virtual void loadContent() {}
    // The help pages of the cycle by HelpCycle value, and the value that wraps to 3.
    std::map<int, MenuItem*> helpItems;
    int helpWrapAt = 10;
    // The article link: the question's code (36 or 35) and its table.
    int articleQuestionCode = 36;
    std::vector<ArticleRow> articleRows;
    bool articleLinkResetsTooltip = false;
    // No to the article link's question (nothing, unless the window opens the article elsewhere).
    virtual void articleLinkDeclined() {}
    // Further-reading buttons stand at the end of the text line that names
    // their subject: the label that holds the text, and the words to look for
    // (the first that the text holds counts).
    struct ReadingPlace {
        Label* text;
        QStringList words;
    };
    std::map<Control*, ReadingPlace> readingPlaces;
    // Shows the button at its line's end (where its words are in the text).
    void showReading(Control* button);
    // The controls ResetMessageFrame hides, in order, and the OK button it shows.
    std::vector<Control*> resetHides;
    CommandButton* okButton = nullptr;
    int linkImageLeft = 3840;
    // Toolbar icons whose border the hover sets, and the strip that resets them.
    std::vector<Image*> toolbarIcons;
    // The side maxims: label, and the topic page its click opens.
    struct Maxim {
        Label* label;
        void (*topic)();
    };
    std::vector<Maxim> maxims;
    // Items the display options tick or untick (null where the window has none).
    MenuItem *mnuVelo = nullptr, *mnuStop = nullptr, *mnuAnimazioni = nullptr, *mnuMassime = nullptr;
    // Animations beyond the prism, as the Animazioni item switches them.
    virtual void animationsSwitched(bool /*on*/) {}
    virtual void stopOwnAnimations() {}
    // Window-fit hooks for the windows that differ.
    virtual void beforeSmallScreenOffer() {}
    virtual void afterGuardResize() {}
    virtual bool exitDelayEnds() { return true; }
    virtual void afterFitRestore() {}
    virtual void afterFitPlacement() {}
    // A mouse move over the window's surface resets the toolbar borders.
    void onMouseMove(int, int, int, int) override { hoverReset(); }
    Image* toolbarStrip = nullptr;

    Timer *prismTimer = nullptr, *hoverTimer = nullptr, *focusTimer = nullptr, *fitWatch = nullptr, *fitWatchFit = nullptr,
          *sizeGuard = nullptr, *editionWait = nullptr, *exitDelay = nullptr, *exitDelayEnd = nullptr;

public:
    // The prism's timer, as the Animazioni items of other windows switch it.
    Timer* prismTimerControl() const { return prismTimer; }
    void hoverIcon(Image* icon);
    void hoverReset();

protected:
    // The menu bar from its table. Each item does what its role in the shared
    // table does (leaving for the window it names, the option ticks, the
    // guide, the contents), a help page opens through helpPage; `own` gives
    // an item by name the window's own action instead (an empty one: none).
    // "S&fondo" switches the window's background to `background` and back,
    // where the window names one.
    using MenuActions = std::map<QString, std::function<void()>>;
    void buildMenuBar(const MenuTable& table, const MenuActions& own, const QString& background = {});
    // An item of the window's menu bar by name; a missing one is a fault of the design.
    MenuItem* menuItem(const QString& name);
    // The window's members for the items its own code touches: member, item name.
    void bindMenus(std::initializer_list<std::pair<MenuItem**, const char*>> members);
    // The help page of the item named (the rows marked as pages).
    virtual void helpPage(const QString& /*item*/) {}

    // The tool strip across the top of the client area, its lines beneath it
    // and at its right end, and its eight icons left to right: renew, main
    // point, agenda, help, disc texts, music, information, forward. Each icon
    // states its name and what differs from the shared one; each line made
    // where it is named. The icons take the hover border.
    struct ToolIcon {
        Image** member;
        const char* name;
        const char* tooltip = nullptr; // the shared one where null
        QString picture = {};
        int left = -1, top = -1, width = -1, height = -1;
    };
    template <class C>
    struct Named {
        C** member = nullptr;
        const char* name = nullptr;
    };
    struct ToolStrip {
        Named<Image> strip;
        std::array<ToolIcon, 8> icons;
        Named<Line> dark = {}, light = {}, end = {};
    };
    void buildToolStrip(const ToolStrip& strip);
    // The eight icons under the names most windows give them (Image3, Image5,
    // Image7, Image4, Image12, Image6, Image8, Image9), each in `changed`
    // taking the place of the icon with its member.
    static std::array<ToolIcon, 8> usualIcons(std::array<Image**, 8> members, std::initializer_list<ToolIcon> changed);
    // The design's strips run 12000 twips from the left edge; a window whose
    // client area is narrower (or a few pixels wider) than that still shows
    // them from edge to edge as far as the design reaches.
    static constexpr int StripWidth = 12000;
    // Another strip of the window kept to the client area as the tool strip is.
    void fitStripToClient(Image* strip, int designWidth = StripWidth);
    void onResize() override { fitToolStrip(); }

    // Writes the side maxims' texts anew (windows that borrow the labels put them back).
    void fillMaxims();

    // --- the pieces every section window's design is made of ---
    // The window itself: 12000 twips wide, the bold MS Sans Serif font, the program's icon.
    void sectionDesign(const QString& caption, quint32 backColor, const QString& picture, int height = 8745);
    using Form::picture;
    QString lineBreak() const;
    QString joined(const QStringList& lines) const;
    // Gives the focus where it can be taken; a control that cannot take it is passed over.
    void focusOn(Control* c);
    // A stretched picture; with the pointing hand where it is clicked like a button.
    Image* picture(const QString& name, int l, int t, int w, int h, const QString& file, Container* in = nullptr);
    Image* pictureButton(const QString& name, int l, int t, int w, int h, const QString& file, Container* in = nullptr);
    void go(void (*opener)()) { leaveTo(opener); }
    // A further-reading button, hidden until a page shows it.
    CommandButton* furtherReading(const QString& name, int l, int t, const QString& tip, Container* in);
    // Further-reading buttons, a row each: the button, its name, place and
    // tooltip, and its click (none: the window gives its own).
    struct ReadingLink {
        CommandButton** button;
        const char* name;
        int left, top;
        const char* tip;
        std::function<void()> click = {};
    };
    void readingLinks(Container* in, std::initializer_list<ReadingLink> links);
    // A click that opens the contents, closing the tour, on the page given.
    static std::function<void()> closingTourPage(void (*topic)());
    // The section's name on the tool strip; its click opens the contents on the program's commands.
    Label* sectionTitle(const QString& name, int l, int t, int w, int h, const QString& caption, quint32 colour);
    // The icons' information picture under the strip; its click opens the contents on the icons' page.
    Image* iconsInfo(const QString& name, int l, int t, int w, int h, bool closingTour = false);
    // The prism's frames at their place, named as the window's traits name them, the first one shown.
    // `files` is the drawings' path up to their two-digit number.
    void makePrism(std::array<Image*, 10>& into, int left, const QString& files);
    // The opening picture and the drawing that fills it; a double click on either opens `open`.
    struct OpeningPicture {
        Named<PictureBox> box;
        int left, top, width, height;
        Named<Image> image;
        int imageWidth, imageHeight;
        QString file;
        MenuItem** open;
    };
    void openingPicture(const OpeningPicture& o);
    // A question's answer panel: its drawing and the Si, No and Poco options at
    // the places and widths of the design; a click on the panel or the
    // drawing, or a double click on an option, answers.
    struct AnswerPanel {
        Named<PictureBox> box;
        int left, top;
        Named<Image> drawing;
        QString file;
        std::array<Named<OptionButton>, 3> options;
        std::function<void()> answer = {}; // none: the window's own clicks
        bool drawingFirst = true;          // else the options lie beneath it
        double fontSize = 9.75;            // 0: the window's font
    };
    void answerPanel(const AnswerPanel& a);
    // The message frame: the frame, its backdrop, the title, the rule under it
    // (where named), the text, the browse icon and the newspaper link, made in
    // this order (`afterText` makes what lies between the text and the icons).
    struct Box {
        int left, top, width, height;
    };
    struct MessageFrameDesign {
        Named<Frame> frame;
        Box place;
        Named<Label> backdrop;
        Box backdropPlace;
        quint32 paper = 0xE0FFFF;
        Named<Label> title;
        Box titlePlace;
        Named<Line> rule;
        int ruleEnd;
        Named<Label> text;
        Box textPlace;
        double textSize = 9.75;
        bool textWraps = false;
        Named<Image> browse;
        int browseLeft, browseTop = 220;
        Named<Image> link;
        int linkLeft;
        int backdropBorder = 0;
        quint32 frameBack = 0xFFFFFF, titleColour = 0xCF1F19, textColour = 0x303030;
        std::function<void()> afterText = {};
    };
    void makeMessageFrame(const MessageFrameDesign& m);
    // A caption button of the message frame.
    CommandButton* frameButton(Container* in, const char* name, const char* caption, int l, int t, int w, int h,
                               bool shown);
    // The camera picture of the start-picture question, hidden.
    PictureBox* cameraPicture(const QString& name, int l, int t, Container* in, const QString& file);
    // A text of the work area: bold, transparent, hidden until its view shows it.
    Label* hiddenText(const char* name, int l, int t, int w, int h, double size, quint32 colour);

private:
    void prismTick();
    void fitToolStrip();
    struct EdgeStrip {
        Image* strip;
        int width;
    };
    std::vector<EdgeStrip> edgeStrips_;
    Line *stripDark_ = nullptr, *stripLight_ = nullptr, *stripEnd_ = nullptr;
    void fitWatchTick(bool offer, bool fit);
    void sizeGuardTick();
    void lieOnThePanel();
    void editionWaitTick();

    const SectionTraits& traits_;
    FrameParts parts_;
};

} // namespace vt::ui
