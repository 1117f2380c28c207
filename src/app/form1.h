#pragma once
#include "platform/form.h"
#include <array>

namespace vt::app {

// The start window: title, animated emblem, two quotation panels, the
// central picture and the column of picture buttons.
class Form1 : public Form {
public:
    Form1() : Form(QStringLiteral("Form1")) {}

    Image *Image1, *Image2, *Image5, *Image17, *Image18, *Image19, *Image21, *Image22, *Image24, *Image25, *Image28,
        *Image39 = nullptr;
    std::array<Image*, 10> Emblem{}; // Image50 to Image59
    Label *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label13;
    Line *Line1, *Line2, *Line3, *Line4, *Line5, *Line6;
    Timer *Timer1, *Timer3, *Timer4, *Timer12, *Timer14;

    // The commands, as the pictures and hot spots run them.
    void startCommand();
    void helpQuestion();
    void augustineQuotation();
    void platoQuotation();
    void discCommand();
    void presentationCommand();
    void bookCommand();
    void versionCommand();
    void exitQuestion();

    // Lives with one load: the emblem restarts at each load.
    struct Locals {
        Variant PrismFrameStart;
        QString startFolder, startDrive;
        // The windowed mode was on when this window loaded: its fit timer leaves it on.
        bool windowedAtLoad = false;
    } my;

    // The frame the emblem shows at a step (1 to 18).
    static int emblemFrame(int step);

protected:
    void build() override;
    void onLoad() override;
    void onResize() override { fitStrip(); }

private:
    void fitStrip();
    Image* emblem(int number) { return Emblem[number - 50]; }
    void borderFlash(Label* l);
    void emblemTick();
    void fitTick();
    void sizeGuardTick();
};

} // namespace vt::app
