#pragma once
// The biorhythm window: chart, moon phases, Easter, saints and the calendar strip.
#include "platform/form.h"

namespace vt::biorhythm {

class Bio1 : public Form {
public:
    Bio1() : Form(QStringLiteral("Bio1")) {}

protected:
    void build() override;
    void onLoad() override;
};

} // namespace vt::biorhythm
