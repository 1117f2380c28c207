#pragma once
#include "platform/form.h"
#include <array>

namespace vt::app {

// The backdrop: a full-screen picture behind the other windows. It hands the
// focus back to the start window, reports a minimised control panel, offers
// to remove itself when restored and, left active on its bare background,
// offers to end the program.
class Form18 : public Form {
public:
    Form18() : Form(QStringLiteral("Form18")) {}

    Image *Image1, *Image2, *Image3, *Image4, *Image5;
    PictureBox* Panel3D1;
    Label *Label1, *Label2;
    std::array<Line*, 13> Lines{}; // Line1 .. Line12 at 1 .. 12
    Line* line(int n) { return Lines[n]; }
    Timer *Timer1, *Timer2, *Timer3, *Timer4, *Timer5, *Timer6, *Timer7, *Timer8, *Timer9, *Timer10, *Timer11;

    // Fore colours of the caption label: with the picture shown, and on the
    // plain background. The label's colour is the record of which it is.
    static constexpr quint32 CaptionOnPicture = 0x800000;
    static constexpr quint32 CaptionOnPlain = 0xE0FFFF;

    // The commands, as the pictures and labels run them.
    void changePicture();
    void infoHint();
    void exitPicture();
    void captionCommand();
    // Any click on a picture: the exit chain stops at its next step.
    void cancelExitChain();

    struct Locals {
        QString lineBreak; // kept, though nothing uses it
    } my;

protected:
    void build() override;
    void onLoad() override;
    void onActivate() override;
    void onDeactivate() override;
    void onLostFocus() override;

private:
    void focusStartWindow();
    void layoutByWidth();
    void fitInsideClient();
    void restoreWatchTick();
    void exitPromptTick();
    void panelWatchTick();
    void panelStateTick();
};

} // namespace vt::app
