#pragma once
// The presentation tour: a small bar that walks through the whole work.
#include "platform/form.h"

namespace vt::tour {

class MDIForm1 : public Form {
public:
    MDIForm1() : Form(QStringLiteral("MDIForm1")) {}
    // The opening timer and three timers without action yet.
    Timer *Timer3 = nullptr, *Timer15 = nullptr, *Timer17 = nullptr, *Timer22 = nullptr;

protected:
    void build() override;
};

} // namespace vt::tour
