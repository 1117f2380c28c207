#pragma once
// The disc window: music pages, questionnaires and the note-reading exercise.
#include "ui/section_window.h"

namespace vt::disc {

class Form15 : public ui::SectionWindow {
public:
    Form15() : SectionWindow(QStringLiteral("Form15")) {}

protected:
    void build() override { buildPlain(QStringLiteral("Disco")); }
};

} // namespace vt::disc
