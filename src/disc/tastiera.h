#pragma once
// The four-octave on-screen keyboard that answers the note-reading exercise:
// 48 keys that light themselves and the disc window's light and judge the
// question on the disc window, four octave menus, a placement low on the
// screen and a wide layout when maximised.
#include "platform/form.h"
#include <array>

namespace vt::disc {

class Tastiera : public Form {
public:
    Tastiera() : Form(QStringLiteral("Tastiera")) {}

    // Key n (1 to 48), as a click or its menu entry gives it.
    void keyClick(int key);

    Image* Image1;
    std::array<Label*, 48> Keys{};   // Label1 to Label48
    std::array<Shape*, 48> Lights{}; // Shape1 to Shape48
    Timer *Timer1, *Timer2, *Timer3, *Timer4, *Timer5, *Timer6, *Timer7;
    MenuItem *mnuChiudi, *mnuEsci;

protected:
    void build() override;

private:
    void KeyboardAnswerRight();
    void KeyboardAskDuration();
    void KeyboardAnswerWrong();
    void KeyboardEndExercise();
    void endDisplay(bool fromRight);
    void place();
    void bigLayout();
    void restoreQuestion();
    void holdSize(int height);
};

} // namespace vt::disc
