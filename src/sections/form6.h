#pragma once
// The fitness section: questionnaire, training pulse and training cards.
#include "ui/section_window.h"

namespace vt::sections {

class Form6 : public ui::SectionWindow {
public:
    Form6() : SectionWindow(QStringLiteral("Form6")) {}

protected:
    void build() override { buildPlain(QStringLiteral("Fitness")); }
};

} // namespace vt::sections
