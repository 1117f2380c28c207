#pragma once
// The mind section: the stress questionnaire and its advice.
#include "ui/section_window.h"

namespace vt::sections {

class Form7 : public ui::SectionWindow {
public:
    Form7() : SectionWindow(QStringLiteral("Form7")) {}

protected:
    void build() override { buildPlain(QStringLiteral("Mente")); }
};

} // namespace vt::sections
