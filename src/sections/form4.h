#pragma once
// The body section: personal data, body mass index, energy needs and diet sheets.
#include "ui/section_window.h"

namespace vt::sections {

class Form4 : public ui::SectionWindow {
public:
    Form4() : SectionWindow(QStringLiteral("Form4")) {}

protected:
    void build() override { buildPlain(QStringLiteral("Corpo")); }
};

} // namespace vt::sections
