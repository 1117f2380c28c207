#pragma once
// The lira and euro converter: two directions at the fixed rate, a pocket
// calculator in either currency worked with the keypad or the keyboard, the
// memory panel, the rounding key, the information panel and the about box.
// It keeps its state in its controls, as the design has it.
#include "platform/form.h"
#include <initializer_list>
#include <map>

namespace vt::archive {

class Euro1 : public Form {
public:
    Euro1() : Form(QStringLiteral("Euro1")) {}

    // The procedures the keypad and the pictures share.
    void Clear();
    void Convert();
    void CurrencyPicture();
    void HeaderSwitch();
    void ShowInformation();
    void CloseInformation();
    void About();
    void Operator(const QString& sign);
    // False when the calculation was refused and the window cleared.
    bool LireEquals();
    bool EuroEquals();
    void Memo();
    void RoundingKey();
    void Digit(const QString& d);

    bool euroToLire() const;

    CommandButton* Command1;
    Frame* Frame3;
    CommandButton* Command22;
    Image* Image7;
    Label *Label15, *Label16, *Label17;
    Line *Line10, *Line1;
    PictureBox* Picture5;
    TextBox *Text2, *Text1;
    Label* Label38;
    Image *Image22, *Image10, *Image9, *Image8;
    Label *Label14, *Label13, *Label12;
    Image *Image6, *Image5, *Image4, *Image3;
    Label *Label11, *Label10, *Label9;
    Image* Image2;
    Label *Label8, *Label7, *Label6, *Label5, *Label4, *Label3;
    Image* Image1;
    // The keypad.
    Image* Image13;
    Label *Label1, *Label2, *Label19, *Label20, *Label21, *Label22, *Label23, *Label24, *Label25, *Label26, *Label27,
        *Label28, *Label29, *Label37, *Label31, *Label32, *Label30, *Label33, *Label34, *Label35, *Label36;
    Image *Image11, *Image12;
    Timer *Timer1, *Timer2, *Timer3, *Timer4, *Timer5, *Timer6, *Timer7, *Timer8, *Timer9, *Timer10;

protected:
    void build() override;
    void beforeBuild() override { ours_.clear(); }
    void onMouseMove(int button, int shift, int x, int y) override;

private:
    void buildInformation();
    void buildKeypad();
    void buildTimers();
    void keyPress(int& ascii);
    void sizeGesture(int width, int height);
    void hideMemory();
    void focusInput();
    static void setShown(std::initializer_list<Control*> controls, bool on);

    // What the converter wrote itself is read back in full; what the user
    // typed keeps the leading-number reading.
    void put(TextBox* box, const QString& text);
    void put(Label* label, const QString& text);
    void copy(Label* to, TextBox* from);
    void copy(Label* to, Label* from);
    double value(const QString& text, const QObject* holder) const;
    double value(TextBox* box) const { return value(box->text(), box); }
    double value(Label* label) const { return value(label->caption(), label); }
    std::map<const QObject*, QString> ours_;
};

} // namespace vt::archive
