#pragma once
// The soul section: the growth table and the suggestion questionnaires.
#include "ui/section_window.h"

namespace vt::sections {

class Form9 : public ui::SectionWindow {
public:
    Form9() : SectionWindow(QStringLiteral("Form9")) {}

protected:
    void build() override { buildPlain(QStringLiteral("Anima")); }
};

} // namespace vt::sections
