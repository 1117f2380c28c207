#pragma once
// The Apology of Socrates as a book: cover, 22 pages and the closing page.
#include "platform/form.h"

namespace vt::books {

class Platone : public Form {
public:
    Platone() : Form(QStringLiteral("Platone")) {}

protected:
    void build() override;
};

} // namespace vt::books
