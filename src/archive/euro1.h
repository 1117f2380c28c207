#pragma once
// The lira and euro converter with its keypad.
#include "platform/form.h"

namespace vt::archive {

class Euro1 : public Form {
public:
    Euro1() : Form(QStringLiteral("Euro1")) {}

protected:
    void build() override;
};

} // namespace vt::archive
