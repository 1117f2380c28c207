#pragma once
// The footwear book: 76 pages in 14 chapters, index and keywords.
#include "platform/form.h"

namespace vt::books {

class Calz : public Form {
public:
    Calz() : Form(QStringLiteral("Calz")) {}

protected:
    void build() override;
    void onLoad() override;
};

} // namespace vt::books
