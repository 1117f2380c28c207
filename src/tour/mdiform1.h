#pragma once
// The presentation tour: a small bar that walks through the whole work.
#include "platform/form.h"
#include <array>

namespace vt::content {
struct TourStepRecord;
}

namespace vt::tour {

// The welcome text of the bar, in its two forms.
QString welcomeText(bool longForm);
// The windows a step unloads, in its order.
QStringList stepUnloads(int n);
// One property write on a control reached by name ("Form2.Label9.Caption").
void setProperty(const QString& path, const QString& value);

class MDIForm1 : public Form {
public:
    MDIForm1() : Form(QStringLiteral("MDIForm1")) {}

    PictureBox *Picture1 = nullptr, *Picture2 = nullptr;
    Image *Image22 = nullptr, *Image1 = nullptr, *Image2 = nullptr, *Image28 = nullptr, *Image9 = nullptr;
    Image *Image3 = nullptr, *Image4 = nullptr, *Image5 = nullptr, *Image6 = nullptr, *Image11 = nullptr;
    Label *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr, *Label6 = nullptr;
    Label *Label20 = nullptr, *Label24 = nullptr, *Label31 = nullptr, *Label32 = nullptr;
    Frame* Frame1 = nullptr;
    CheckBox *Check1 = nullptr, *Check2 = nullptr, *Check3 = nullptr;
    CommandButton* Command63 = nullptr;
    // Command[1] .. Command[62]; index 0 unused.
    std::array<CommandButton*, 63> Command{};
    // The chapter labels of the index, in the index's order.
    std::vector<Label*> chapters;
    Frame* Frame5 = nullptr;
    Label* Label40 = nullptr;
    Image *Image29 = nullptr, *Image30 = nullptr;
    std::vector<Image*> prism;  // Image50 .. Image59
    std::vector<Image*> emblem; // in frame order
    std::array<Label*, 3> ring{};
    std::array<Timer*, 4> ringTimers{}; // Timer25 .. Timer28
    Timer *Timer11 = nullptr, *Timer14 = nullptr, *Timer19 = nullptr, *Timer33 = nullptr;
    Timer *Timer1 = nullptr, *Timer2 = nullptr, *Timer3 = nullptr, *Timer4 = nullptr, *Timer5 = nullptr,
          *Timer6 = nullptr, *Timer8 = nullptr, *Timer12 = nullptr, *Timer30 = nullptr, *Timer37 = nullptr;
    // Timers without a handler, enabled from outside; they never act.
    Timer *Timer15 = nullptr, *Timer17 = nullptr, *Timer22 = nullptr;

    // Runs step n as its button's click does.
    void runStep(int n);
    // Every "Window.Control" the step data names, for the check that they exist.
    static QStringList namedControls();

    // Kept across loads: the control panel's one-time reset of a chapter jump.
    bool PanelResetDone = false;

    // Side commands: the icons and links that leave the walk (mdiform1_side.cpp).
    Image *Image7 = nullptr, *Image8 = nullptr, *Image10 = nullptr, *Image12 = nullptr, *Image13 = nullptr;
    Image *Image25 = nullptr, *Image77 = nullptr, *Image78 = nullptr, *Image80 = nullptr;
    // Follow-ups of the help and book steps: focus to the contents window, focus back to the bar.
    Timer *Timer21 = nullptr, *Timer34 = nullptr, *Timer35 = nullptr;

protected:
    void build() override;
    void onLoad() override;
    void onResize() override;

private:
    void buildBar();
    void buildIndex();
    void buildAnimations();
    void buildAnimationTimers();
    void resumeNext(const std::function<void()>& f);
    // The bar comes forward with the keys on the button that leads on: the forward button of the
    // step shown, or the end button at the last step. Space and Enter then always go on.
    void focusForward();
    void exchange(int n, bool backCaption);
    void premiseExchange();
    void runAction(const content::TourStepRecord& s, const QStringList& a, bool& skipping);
    void playStep(int n);
    // Runs a step or a jump; when a window the user keeps for its unsaved
    // input stops it, the bar is put back as it stood before, the kept
    // window in front, and the stop goes on to the caller.
    void backIfStopped(const std::function<void()>& walk);
    // The help and book steps: their timers, and the recovery of a trapped book launch.
    void buildStepTimers();
    void bookLaunchFailed();
    void exitClick();
    void optionsOk();
    void indexClick();
    void endClick();
    void chapterJump(int chapter);
    void jumpTo(int chapter);
    void hideStepButtons();
    void resetTourScene();
    void markBackButtons();
    void timer1();
    void timer3();
    void timer4();
    void timer5();

    // Side commands (mdiform1_side.cpp).
    void buildSide();
    void newspaperClick();
    void biorhythmClick();
    void leaveClick();
    void restartClick();
    void installClick();
    void smallScreenClick();
    void infoBoxClick();
    void optionsPanel();
    void startIconClick();
    void indexViewClick();
    // The return to normal size of Image77 (false) and of its twin Image3 (true).
    void returnClick(bool twin);
};

} // namespace vt::tour
