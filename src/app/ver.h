#pragma once
#include "platform/form.h"

namespace vt::app {

// The version window: picture, vertical version label, about text, version
// line, web and mail address.
class Ver : public Form {
public:
    Ver() : Form(QStringLiteral("Ver")) {}

    Image *Image1, *Image2, *Image3, *Image4, *Image5;
    Label *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7;
    TextBox* Text1;
    CommandButton* Command1;
    Line *Line1, *Line2, *Line3, *Line4;
    Timer *Timer1, *Timer2;

protected:
    void build() override;
    void onLoad() override;
};

} // namespace vt::app
