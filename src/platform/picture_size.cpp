#include "picture_size.h"
#include <QByteArray>
#include <QIODevice>
#include <QList>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>
#include <optional>

namespace vt {

namespace {

double svgLength(QString t)
{
    t.remove(QLatin1String("px"));
    return t.toDouble();
}

// The size from the root's width, height and view box.
QSize svgSizeFrom(const QString& width, const QString& height, const QString& viewBox)
{
    double w = svgLength(width), h = svgLength(height);
    if ((w <= 0 || h <= 0) && !viewBox.isNull()) {
        const auto parts = viewBox.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (parts.size() == 4)
            w = parts[2].toDouble(), h = parts[3].toDouble();
    }
    return w > 0 && h > 0 ? QSize(int(w + 0.5), int(h + 0.5)) : QSize();
}

// The common head, read by hand: blanks, then an <svg> tag whose attributes
// are plain names with quoted values of plain characters. Anything else
// (a declaration, a comment, a prefix, an entity, a tag the head does not
// hold) is left to the XML reader, which reads it alike at many times the cost.
std::optional<QSize> plainSvgSize(const QByteArray& head)
{
    const char* c = head.constData();
    const qsizetype n = head.size();
    auto blank = [](char ch) { return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r'; };
    auto nameChar = [](char ch) {
        return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '_' ||
               ch == '-' || ch == '.';
    };
    qsizetype i = 0;
    while (i < n && blank(c[i]))
        ++i;
    if (!head.mid(i, 4).startsWith("<svg") || i + 4 >= n || !blank(c[i + 4]))
        return std::nullopt;
    i += 4;
    QList<QByteArray> names;
    QString width, height, viewBox;
    for (;;) {
        const qsizetype before = i;
        while (i < n && blank(c[i]))
            ++i;
        if (i >= n)
            return std::nullopt;
        if (c[i] == '>' || (c[i] == '/' && i + 1 < n && c[i + 1] == '>'))
            break;
        if (i == before)
            return std::nullopt; // attributes stand apart
        const qsizetype start = i;
        if (!nameChar(c[i]) || (c[i] >= '0' && c[i] <= '9') || c[i] == '-' || c[i] == '.')
            return std::nullopt;
        while (i < n && nameChar(c[i]))
            ++i;
        const QByteArray name = head.mid(start, i - start);
        if (name.isEmpty() || names.contains(name))
            return std::nullopt;
        names.append(name);
        while (i < n && blank(c[i]))
            ++i;
        if (i >= n || c[i] != '=')
            return std::nullopt;
        ++i;
        while (i < n && blank(c[i]))
            ++i;
        if (i >= n || (c[i] != '"' && c[i] != '\''))
            return std::nullopt;
        const char quote = c[i++];
        const qsizetype from = i;
        while (i < n && c[i] != quote) {
            const auto u = static_cast<unsigned char>(c[i]);
            if (c[i] == '<' || c[i] == '&' || u >= 0x80 || (u < 0x20 && !blank(c[i])))
                return std::nullopt;
            ++i;
        }
        if (i >= n)
            return std::nullopt;
        QString value = QString::fromLatin1(c + from, i - from);
        ++i;
        for (QChar& ch : value)
            if (ch == '\t' || ch == '\n' || ch == '\r')
                ch = ' '; // as the XML reader gives a value
        if (name == "width")
            width = value;
        else if (name == "height")
            height = value;
        else if (name == "viewBox")
            viewBox = value;
    }
    return svgSizeFrom(width, height, viewBox);
}

} // namespace

QSize svgDeclaredSize(QIODevice& svg)
{
    if (const std::optional<QSize> plain = plainSvgSize(svg.peek(4096)))
        return *plain;
    QXmlStreamReader xml(&svg);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() != QLatin1String("svg"))
            return {};
        const auto a = xml.attributes();
        const auto viewBox = QLatin1String("viewBox");
        return svgSizeFrom(a.value(QLatin1String("width")).toString(), a.value(QLatin1String("height")).toString(),
                           a.hasAttribute(viewBox) ? a.value(viewBox).toString() : QString());
    }
    return {};
}

} // namespace vt
