#pragma once
// The four-octave on-screen keyboard that answers the note-reading exercise.
#include "platform/form.h"

namespace vt::disc {

class Tastiera : public Form {
public:
    Tastiera() : Form(QStringLiteral("Tastiera")) {}

protected:
    void build() override;
};

} // namespace vt::disc
