// Texts broken into lines by hand for their labels (quotations, maxims): in
// the faces the design's fonts are mapped to, every line stays whole in its
// label as designed, instead of wrapping again and leaving a word alone.
#include "kit.h"
#include <QFontMetricsF>
#include <QRegularExpression>
#include <algorithm>
#include <set>

using namespace vt;
using namespace vt::test;

namespace {

const QString CRLF = QStringLiteral("\r\n");

QString trimmedRight(QString s)
{
    while (s.endsWith(' '))
        s.chop(1);
    return s;
}

class FontFitTest : public VitaloraTest {
protected:
    // Every label of every loaded window whose caption carries its own line
    // breaks. A caption that splits words across its lines with a hyphen was
    // cut by hand: each of its lines must stand whole, but for the lines far
    // longer than the label (a fifth or more), never cut for it, which the
    // design lets the label wrap.
    void measureLoaded(const QString& state)
    {
        for (const QString& window : Forms::registeredNames()) {
            Form& f = win(window);
            if (!f.loaded())
                continue;
            for (const QString& n : f.controlNames()) {
                auto* l = dynamic_cast<Label*>(f.findControl(n));
                if (l && l->caption().contains(CRLF))
                    measure(state, *l);
            }
        }
    }
    void measure(const QString& state, const Label& l)
    {
        const QFontMetricsF fm(l.font().toQFont());
        const double room = l.textArea().width();
        const QStringList lines = l.caption().split(CRLF);
        static const QRegularExpression splitWord(QStringLiteral("\\w-\\s*$"));
        if (std::none_of(lines.begin(), lines.end(), [](const QString& s) { return splitWord.match(s).hasMatch(); }))
            return; // prose, wrapped by the label
        handBroken.insert(l.fullName());
        for (int i = 0; i < lines.size(); ++i) {
            const double w = fm.horizontalAdvance(trimmedRight(lines[i]));
            if (l.oneLineFont(lines[i]) || w >= room * 1.2 || !seen.insert(l.fullName() + lines[i]).second)
                continue;
            misfits << QStringLiteral("%1: %2 line %3 \"%4\": %5 px in %6 px")
                           .arg(state, l.fullName())
                           .arg(i + 1)
                           .arg(lines[i])
                           .arg(w, 0, 'f', 1)
                           .arg(room);
        }
    }
    QStringList misfits;
    std::set<QString> handBroken, seen;
};

} // namespace

TEST_F(FontFitTest, EveryHandBrokenLineStandsWholeInItsLabel)
{
    S().LineBreak = CRLF;
    // Each window as it loads (the start window's quotations, the side maxims ...).
    for (const QString& w : Forms::registeredNames()) {
        act([] { Forms::unloadAll(); });
        act([&] { formNamed(w).show(); });
        measureLoaded(w + " loaded");
    }
    // The pages the panel and the introduction write into their frames.
    for (const char* w : {"Form2", "Form3"}) {
        for (const char* key : {"F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9"}) {
            act([] { Forms::unloadAll(); });
            act([&] { formNamed(w).show(); });
            shortcut(w, key);
            measureLoaded(QString(w) + " " + key);
        }
    }
    const std::set<QString> quotationsAndMaxims{"Form1.Label2", "Form1.Label3", "Form2.Label2", "Form2.Label3",
                                                "Form3.Label3", "Form3.Label4", "Form3.Label21"};
    EXPECT_TRUE(std::includes(handBroken.begin(), handBroken.end(), quotationsAndMaxims.begin(),
                              quotationsAndMaxims.end()))
        << "the quotations and the maxims are cut by hand";
    EXPECT_TRUE(misfits.isEmpty()) << misfits.join("\n").toStdString();
}

TEST(FontFaces, TheDesignsFontsComeOutInInstalledFacesOfTheirMetrics)
{
    const std::pair<const char*, const char*> faces[] = {
        {"MS Sans Serif", "Liberation Sans"},   {"Arial", "Liberation Sans"},
        {"Arial Narrow", "Liberation Sans Narrow"}, {"Times New Roman", "Liberation Serif"},
        {"Courier New", "Liberation Mono"},     {"Verdana", "DejaVu Sans"},
    };
    for (auto [design, face] : faces) {
        const QFont f = FontSpec{design, 8.25}.toQFont();
        EXPECT_EQ(QFontInfo(f).family(), face) << design << ": is its font package installed?";
        EXPECT_EQ(QFontInfo(f).pixelSize(), 11) << design << ": 8.25 points at 96 dpi, whatever the screen";
    }
}
