#pragma once
// Windows that later parts of the work build. Until then each stands here
// with its name, its caption and the controls the navigation touches, so the
// openers can load, show and relabel it; each is replaced by the real
// window in its own folder.
#include "platform/form.h"
#include <array>
#include <set>

namespace vt::app {

// Registers every stand-in under its window name.
void registerStandIns();

// A stand-in window: name, caption and an empty client area.
class StandIn : public Form {
public:
    StandIn(const QString& name, const QString& caption) : Form(name), caption_(caption) {}

protected:
    void build() override;
    // The pointer goes back to the default where the real window's load does so.
    bool resetsPointer_ = false;

public:
    // Windows whose load fails, as a data file that cannot be read would make it.
    static inline std::set<QString> failingLoads;
    // Controls ("Form11.Image2") taken out of a window when it loads, as a
    // window built later might lack them.
    static inline std::set<QString> missingControls;

protected:
    void onLoad() override;

private:
    QString caption_;
};

class Form4 : public StandIn {
public:
    Form4() : StandIn(QStringLiteral("Form4"), QStringLiteral("Corpo")) {}
};
class Form6 : public StandIn {
public:
    Form6() : StandIn(QStringLiteral("Form6"), QStringLiteral("Fitness")) {}
};
class Form7 : public StandIn {
public:
    Form7() : StandIn(QStringLiteral("Form7"), QStringLiteral("Mente")) {}
};
class Form8 : public StandIn {
public:
    Form8() : StandIn(QStringLiteral("Form8"), QStringLiteral("Mente (esercizio)")) {}
};
class Form9 : public StandIn {
public:
    Form9() : StandIn(QStringLiteral("Form9"), QStringLiteral("Anima")) {}
};
class Form10 : public StandIn {
public:
    Form10() : StandIn(QStringLiteral("Form10"), QStringLiteral("Anima (potenziamento)")) {}
};
class Form14 : public StandIn {
public:
    Form14() : StandIn(QStringLiteral("Form14"), QStringLiteral("Disco (testi)")) {}
};
class Form15 : public StandIn {
public:
    Form15() : StandIn(QStringLiteral("Form15"), QStringLiteral("Disco")) {}
};

// The contents window: guide pages Frame1 to Frame8, topic pane Frame9
// (title Label7, text Label9, years Label40), hint panel in Frame8.
class Form5 : public StandIn {
public:
    Form5() : StandIn(QStringLiteral("Form5"), QStringLiteral("Contenuti")) {}
    std::array<Frame*, 10> Frames{}; // Frame1 .. Frame9 at 1 .. 9
    Frame* frame(int n) { return Frames[n]; }
    TextBox* Text1;
    Label *Label7, *Label9, *Label40, *Label157, *Label161;
    Image *Image4, *Image7;

protected:
    void build() override;
    void onLoad() override;
};

// The archive window, designed as the book archive.
class Form11 : public StandIn {
public:
    Form11() : StandIn(QStringLiteral("Form11"), QStringLiteral("Archivio")) {}
    std::array<Label*, 33> Labels{};  // Label1 .. Label32
    std::array<TextBox*, 13> Texts{}; // Text1 .. Text12
    std::array<Image*, 47> Images{};  // Image2 .. Image46, as designed
    PictureBox *Picture2, *Picture3;
    Label* label(int n) { return Labels[n]; }
    TextBox* text(int n) { return Texts[n]; }
    Image* image(int n) { return Images[n]; }

protected:
    void build() override;
    void onLoad() override;
};

// The presentation bar: its opening timer and three timers without action.
class MDIForm1 : public StandIn {
public:
    MDIForm1() : StandIn(QStringLiteral("MDIForm1"), QStringLiteral("Presentazione")) {}
    Timer *Timer3, *Timer15, *Timer17, *Timer22;

protected:
    void build() override;
};

class Calz : public StandIn {
public:
    Calz() : StandIn(QStringLiteral("Calz"), QStringLiteral("La Calzatura")) { resetsPointer_ = true; }
};
class Bio1 : public StandIn {
public:
    Bio1() : StandIn(QStringLiteral("Bio1"), QStringLiteral("Bioritmo")) { resetsPointer_ = true; }
};
class News1 : public StandIn {
public:
    News1() : StandIn(QStringLiteral("News1"), QStringLiteral("Giornale tervaldo")) { resetsPointer_ = true; }
};

} // namespace vt::app
