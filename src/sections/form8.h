#pragma once
// The mind exercise: the memory game in four levels.
#include "ui/section_window.h"

namespace vt::sections {

class Form8 : public ui::SectionWindow {
public:
    Form8() : SectionWindow(QStringLiteral("Form8")) {}

protected:
    void build() override { buildPlain(QStringLiteral("Mente (esercizio)")); }
};

} // namespace vt::sections
