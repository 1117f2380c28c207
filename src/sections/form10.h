#pragma once
// The soul empowerment section: meditation texts, the synoptic table and the balance.
#include "ui/section_window.h"

namespace vt::sections {

class Form10 : public ui::SectionWindow {
public:
    Form10() : SectionWindow(QStringLiteral("Form10")) {}

protected:
    void build() override { buildPlain(QStringLiteral("Anima (potenziamento)")); }
};

} // namespace vt::sections
