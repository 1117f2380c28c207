#pragma once
// The Gospel book, with its Easter calculator.
#include "platform/form.h"

namespace vt::books {

class Vang : public Form {
public:
    Vang() : Form(QStringLiteral("Vang")) {}

protected:
    void build() override;
};

} // namespace vt::books
