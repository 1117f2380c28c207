#pragma once
// The newspaper reader: articles, categories, title lists and searches.
#include "platform/form.h"

namespace vt::newspaper {

class News1 : public Form {
public:
    News1() : Form(QStringLiteral("News1")) {}

protected:
    void build() override;
    void onLoad() override;
};

} // namespace vt::newspaper
