#pragma once
// The contents window: the encyclopedia's topic pages, its index, search and
// guide pages. Guide pages Frame1 to Frame8, topic pane Frame9 (title Label7,
// text Label9, years Label40), hint panel in Frame8.
#include "platform/form.h"
#include <QPointer>
#include <array>

namespace vt::encyclopedia {

class Form5 : public Form {
public:
    Form5() : Form(QStringLiteral("Form5")) {}
    // Frame1 .. Frame9; Failure when the window lacks it.
    Frame* frame(int n);
    TextBox* Text1 = nullptr;
    Label *Label7 = nullptr, *Label9 = nullptr, *Label40 = nullptr, *Label157 = nullptr, *Label161 = nullptr;
    Image *Image4 = nullptr, *Image7 = nullptr;

protected:
    void build() override;
    void onLoad() override;

private:
    std::array<QPointer<Frame>, 10> frames_{};
};

} // namespace vt::encyclopedia
