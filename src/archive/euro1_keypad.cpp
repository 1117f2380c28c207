// The converter's keypad: digits, the calculator in either currency, the
// memory panel, the rounding key; and the keyboard map of the input box.
#include "archive/euro1.h"
#include "archive/euro_numbers.h"
#include "platform/trap.h"

namespace vt::archive {

namespace {

const QString TooBig = QStringLiteral("Il valore immesso è troppo grande.");
constexpr int Warning = 48, Error = 16, Information = 64;

bool isOperator(const QString& s) { return s == "+" || s == "-" || s == "x" || s == ":"; }

// Where each sign stands, and what its key ignores in the lire direction.
struct SignKey {
    const char* sign;
    int top, left;
    const char* ignoredWhile;
    bool lireUnit;
};
constexpr SignKey SignKeys[] = {
    {"+", 1620, 2130, "", false},
    {"-", 1580, 2180, "", true},
    {"x", 1580, 2150, ":", true},
    {":", 1580, 2180, "x", true},
};

const SignKey& signKey(const QString& sign)
{
    for (const SignKey& k : SignKeys)
        if (sign == QLatin1String(k.sign))
            return k;
    return SignKeys[0];
}

} // namespace

void Euro1::buildKeypad()
{
    Image13 = makePicture(QStringLiteral("Image13"), 0, 0, 6630, 1470, QStringLiteral(":/pictures/euro/keypad.svg"),
                          Picture5);
    // Transparent labels over the drawn keys, from the bottom of the stack up.
    auto key = [this](const char* name, int l, int t, int w, int h, std::function<void()> action) {
        Label* k = make<Label>(QString::fromLatin1(name), l, t, w, h, Picture5);
        k->setBackStyle(0);
        k->onClick = std::move(action);
        return k;
    };
    Label1 = key("Label1", 70, 40, 1280, 375, [this] { Clear(); });
    Label2 = key("Label2", 70, 540, 1280, 375, [this] { ShowInformation(); });
    Label19 = key("Label19", 70, 1040, 1280, 375, [] { endProgram(); });
    Label20 = key("Label20", 2210, 60, 375, 375, [this] {
        focusInput();
        Digit(QStringLiteral("1"));
    });
    Label23 = key("Label23", 2210, 560, 375, 375, [this] { Digit(QStringLiteral("4")); });
    Label26 = key("Label26", 2210, 1040, 375, 375, [this] { Digit(QStringLiteral("7")); });
    Label21 = key("Label21", 2690, 60, 375, 375, [this] { Digit(QStringLiteral("2")); });
    Label24 = key("Label24", 2690, 560, 375, 375, [this] { Digit(QStringLiteral("5")); });
    Label27 = key("Label27", 2690, 1040, 375, 375, [this] { Digit(QStringLiteral("8")); });
    Label22 = key("Label22", 3170, 80, 375, 375, [this] { Digit(QStringLiteral("3")); });
    Label25 = key("Label25", 3170, 560, 375, 375, [this] { Digit(QStringLiteral("6")); });
    Label29 = key("Label29", 3720, 1035, 375, 375, [this] { Digit(QStringLiteral("0")); });
    Label28 = key("Label28", 3170, 1040, 375, 375, [this] { Digit(QStringLiteral("9")); });
    Label37 = key("Label37", 3710, 80, 375, 375, [this] { Operator(QStringLiteral("+")); });
    Label31 = key("Label31", 3710, 570, 375, 375, [this] { Operator(QStringLiteral("-")); });
    Label30 = key("Label30", 4190, 80, 375, 375, [this] { Operator(QStringLiteral(":")); });
    Image11 = makePicture(QStringLiteral("Image11"), 4170, 1000, 405, 420, QStringLiteral(":/pictures/euro/point.svg"),
                          Picture5);
    Image11->setVisible(false);
    Image11->onClick = [this] {
        focusInput();
        Digit(QStringLiteral("."));
    };
    Label32 = key("Label32", 4190, 560, 375, 375, [this] { Operator(QStringLiteral("x")); });
    Label33 = key("Label33", 4190, 1040, 375, 375, [this] { LireEquals(); });
    Label34 = key("Label34", 5280, 60, 1300, 375, [this] { Memo(); });
    Label35 = key("Label35", 5280, 560, 1300, 375, [this] { RoundingKey(); });
    Label36 = key("Label36", 5280, 1050, 1300, 375, [this] { Convert(); });
    Image12 = makePicture(QStringLiteral("Image12"), 5260, 518, 1335, 420, QStringLiteral(":/pictures/euro/equals.svg"),
                          Picture5);
    Image12->setVisible(false);
    Image12->onClick = [this] { EuroEquals(); };
}

void Euro1::Digit(const QString& d) { Text1->setText(Text1->text() + d); }

void Euro1::Operator(const QString& sign)
{
    const SignKey& k = signKey(sign);
    auto placeSign = [&] {
        Label9->move(k.left, k.top);
        Label9->setCaption(sign);
        Label9->setVisible(true);
    };
    if (euroToLire()) {
        Label14->setVisible(true);
        if (!EuroEquals())
            return;
        placeSign();
        Label8->setCaption(QStringLiteral("Euro"));
        Label8->setForeColor(0x008000);
        Label8->setVisible(true);
        Image3->move(600, 2010);
        Text1->setText(QString());
        focusInput();
        return;
    }
    const QString pending = Label9->caption();
    if (*k.ignoredWhile && pending == QLatin1String(k.ignoredWhile))
        return;
    if (Image3->visible()) {
        // A new calculation from the lire amount just converted.
        copy(Label12, Label13);
        Label12->setVisible(true);
        setShown({Label6, Label7, Image3}, false);
        Label8->setVisible(true);
        Label12->setVisible(true);
        Label9->move(k.left, k.top);
        Timer7->setEnabled(true);
        placeSign();
        Text1->setText(QString());
        focusInput();
        return;
    }
    if (pending != sign) {
        if (!LireEquals())
            return;
        setShown({Label12, Label8, Image4, Label7}, true);
        if (k.lireUnit)
            Label7->setCaption(QStringLiteral("Lire"));
        Image4->move(600, 2010);
    }
    Label6->setVisible(true);
    if (Label9->caption() == sign) {
        const auto r = euro::operate(value(Label12), sign, value(Text1));
        if (!r) {
            msgBox(TooBig, Error, QStringLiteral("Valore calcolato"));
            Clear();
            return;
        }
        put(Text1, euro::write(*r));
        Label8->setVisible(true);
        copy(Label6, Text1);
    }
    placeSign();
    Timer7->setEnabled(true);
    copy(Label12, Text1);
    Text1->setText(QString());
    focusInput();
}

bool Euro1::LireEquals()
{
    const QString pending = Label9->caption();
    if (isOperator(pending)) {
        const auto r = euro::operate(value(Label12), pending, value(Text1));
        if (!r) {
            // No divisor shown as a result: the calculation ends here.
            msgBox(TooBig, Error, QStringLiteral("Valore calcolato"));
            Clear();
            return false;
        }
        put(Text1, euro::write(*r));
    }
    copy(Label12, Label6);
    setShown({Label6, Label9, Label14}, false);
    Label9->setCaption(QString());
    if (Label7->caption() != QLatin1String("Euro")) {
        Label7->setCaption(QStringLiteral("Lire"));
        Label7->setVisible(true);
    }
    Label8->setVisible(false);
    Label12->setVisible(false);
    Image4->move(3280, 2070);
    focusInput();
    return true;
}

bool Euro1::EuroEquals()
{
    if (!euroToLire()) {
        focusInput();
        return true;
    }
    const QString pending = Label9->caption();
    if (pending == QLatin1String("=")) {
        Text1->setText(QString());
        Label9->setVisible(false);
        return true;
    }
    if (isOperator(pending)) {
        const auto r = euro::operate(value(Label14), pending, value(Text1));
        if (!r) {
            msgBox(TooBig, Error, QStringLiteral("Valore calcolato"));
            Clear();
            return false;
        }
        put(Text1, euro::write(*r));
    }
    Timer9->setEnabled(true);
    Label14->setVisible(true);
    Label8->setVisible(true);
    Label8->setCaption(QStringLiteral("Euro"));
    Label8->setForeColor(0x008000);
    Image3->move(600, 2010);
    copy(Label14, Text1);
    Label9->setCaption(QString());
    Text1->setText(QString());
    focusInput();
    return true;
}

void Euro1::Memo()
{
    const QString title = QStringLiteral("Memorizza");
    if (Label9->caption() != QLatin1String("=")) {
        msgBox(QStringLiteral("Prima di memorizzare effettuare il cambio di valuta."), Warning, title);
        return;
    }
    if (Text1->text().isEmpty()) {
        msgBox(QStringLiteral("Prima di memorizzare immettere il valore da cambiare."), Warning, title);
        focusInput();
        return;
    }
    if (Label5->visible()) {
        hideMemory();
        return;
    }
    if (!Label7->visible()) {
        msgBox(QStringLiteral("Prima di memorizzare effettuare l'operazione di cambio."), Information, title);
        return;
    }
    const bool toLire = euroToLire();
    Label10->setCaption(toLire ? Label14->caption() : Label6->caption());
    Image5->setTop(toLire ? 2260 : 1120);
    Image6->setTop(toLire ? 1120 : 2260);
    setShown({Image5, Image6, Label5, Label10, Label11}, true);
    Label5->setCaption(Text1->text());
}

void Euro1::RoundingKey()
{
    const QString t = Text1->text();
    if (t.isEmpty()) {
        focusInput();
        return;
    }
    const auto v = euro::regional(t);
    if (!v || *v == 0)
        return;
    if (t == QLatin1String("1936,27")) {
        msgBox(QStringLiteral("Premere prima Enter (oppure =)."), Warning, QStringLiteral("Arrotonda"));
        focusInput();
        return;
    }
    Timer1->setEnabled(true);
}

void Euro1::keyPress(int& ascii)
{
    const QChar c(ascii);
    const bool toLire = euroToLire();
    // The letters switch or convert as the currency picture does.
    if ((c == 'e' && !toLire) || c == 'E' || (c == 'l' && toLire) || c == 'L') {
        ascii = 0; // a command, not a character of the amount
        CurrencyPicture();
        return;
    }
    static const QString signs = QStringLiteral("+-x*:/\\");
    if (signs.contains(c)) {
        ascii = 0;
        Operator(c == '+' ? QStringLiteral("+")
                 : c == '-' ? QStringLiteral("-")
                 : (c == 'x' || c == '*') ? QStringLiteral("x")
                                          : QStringLiteral(":"));
    }
    const bool enter = ascii == Key::Return;
    if (toLire) {
        if (c == ',')
            msgBox(QStringLiteral("Digitare il valore decimale con il punto (la virgola non sarà considerata)."),
                   Warning, QStringLiteral("Euro Converter"));
        else if (enter && isOperator(Label9->caption()))
            EuroEquals();
        else if (enter)
            Convert();
        return;
    }
    if (enter && isOperator(Label9->caption())) {
        LireEquals();
        return;
    }
    Label6->setFontSize(Text1->text().size() > 8 ? 8 : 12);
    // Backspace shortens the amount: it is never refused as too long.
    if (Text1->text().size() > euro::LongestEntry - 1 && ascii != Key::Back) {
        setShown({Label6, Label8, Image4}, false);
        msgBox(QStringLiteral("Il valore immesso è troppo lungo (max. 12 cifre)."), Error, QStringLiteral("Errore"));
        Timer5->setEnabled(true);
        return;
    }
    if (c == '.')
        msgBox(QStringLiteral("Digitare il valore intero in Lire (non immettere separatori)."), Warning,
               QStringLiteral("Euro Converter"));
    else if (c == ',')
        msgBox(QStringLiteral("Digitare il valore intero in Lire (non in Euro)."), Warning,
               QStringLiteral("Euro Converter"));
    if (enter) {
        Timer4->setEnabled(false);
        Label7->setVisible(true);
        Convert();
        return;
    }
    Image4->move(600, 2010);
    Image4->setVisible(true);
    Label7->setCaption(QStringLiteral("Lire"));
    Label7->setVisible(false);
    Image3->setVisible(false);
    Label6->setVisible(true);
    Label8->setVisible(true);
    Timer4->setEnabled(true);
    Timer7->setEnabled(true);
}

} // namespace vt::archive
