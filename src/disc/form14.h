#pragma once
// The disc-texts window: the player and the song pages with their lyric cues.
#include "ui/section_window.h"

namespace vt::disc {

class Form14 : public ui::SectionWindow {
public:
    Form14() : SectionWindow(QStringLiteral("Form14")) {}

protected:
    void build() override { buildPlain(QStringLiteral("Disco (testi)")); }
};

} // namespace vt::disc
