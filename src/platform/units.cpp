#include "units.h"
#include <QApplication>
#include <QPalette>

namespace vt {

QColor toQColor(quint32 c)
{
    if (c & 0x80000000u) {
        const QPalette pal = QApplication::palette();
        switch (c & 0xFF) {
        case 0x05: return pal.color(QPalette::Base);
        case 0x08: return pal.color(QPalette::Text);
        case 0x0D: return pal.color(QPalette::Highlight);
        case 0x0E: return pal.color(QPalette::HighlightedText);
        case 0x12: return pal.color(QPalette::ButtonText);
        case 0x18: return pal.color(QPalette::ToolTipBase);
        case 0x0F:
        default: return pal.color(QPalette::Button);
        }
    }
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

QString installedFamily(const QString& n)
{
    const QString l = n.toLower();
    if (l.contains(QLatin1String("times")) || l.contains(QLatin1String("garamond")) || l.contains(QLatin1String("serif")) && !l.contains(QLatin1String("sans")))
        return QStringLiteral("Liberation Serif");
    if (l.contains(QLatin1String("courier")))
        return QStringLiteral("Liberation Mono");
    if (l.contains(QLatin1String("arial")))
        return QStringLiteral("Liberation Sans");
    // MS Sans Serif, Verdana, Tahoma and the rest.
    return QStringLiteral("DejaVu Sans");
}

QFont FontSpec::toQFont() const
{
    QFont f(installedFamily(name));
    f.setPointSizeF(size > 0 ? size : 8.25);
    f.setBold(bold);
    f.setItalic(italic);
    f.setUnderline(underline);
    return f;
}

} // namespace vt
