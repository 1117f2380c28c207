// The printing module (see modules.h).
#include "modules.h"
#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QFont>
#include <QImage>
#include <QApplication>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <memory>
#include <vector>

namespace {

// Sizes on paper are points. A font sized in pixels would be laid out in the
// printer's pixels (1,200 to the inch on a PDF) and come out a few tenths of a
// millimetre high: its pixels are read as the screen's, 96 to the inch.
QFont paperFont(const QFont& font)
{
    QFont f = font;
    if (font.pixelSize() > 0)
        f.setPointSizeF(font.pixelSize() * 72.0 / 96.0);
    return f;
}

// No printer prints to the paper's edge, and a page kept far enough from it
// reads the same on every printer: every page keeps at least 15 mm.
void keepMargins(QPrinter& printer)
{
    constexpr double least = 15.0;
    const QMarginsF m = printer.pageLayout().margins(QPageLayout::Millimeter);
    printer.setPageMargins(QMarginsF(std::max(m.left(), least), std::max(m.top(), least), std::max(m.right(), least),
                                     std::max(m.bottom(), least)),
                           QPageLayout::Millimeter);
}

// A page in columns: the blanks that begin a line move it to that column,
// a column being the font's average character width; no line is wrapped.
// The font is made smaller until the widest line fits the page's width.
void layLines(QTextDocument& doc, const QPrinter& printer, const QString& text, QFont font, double width)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    std::vector<int> columns;
    for (QString& line : lines) {
        int blanks = 0;
        while (blanks < line.size() && line[blanks] == QLatin1Char(' '))
            ++blanks;
        columns.push_back(blanks);
        line.remove(0, blanks);
    }
    const double room = width - 2 * doc.documentMargin();
    const auto widest = [&](const QFont& f) {
        const QFontMetricsF m(f, &printer);
        double w = 0;
        for (size_t i = 0; i < size_t(lines.size()); ++i)
            w = std::max(w, columns[i] * m.averageCharWidth() + m.horizontalAdvance(lines[int(i)]));
        return w;
    };
    for (int step = 0; step < 40; ++step) {
        const double w = widest(font);
        if (w <= room || font.pointSizeF() <= 1)
            break;
        // Sizes scale the line nearly in proportion; a little more where hinting rounds up.
        font.setPointSizeF(std::max(1.0, font.pointSizeF() * std::min(0.99, room / w)));
    }
    doc.setDefaultFont(font);
    QTextOption option = doc.defaultTextOption();
    option.setWrapMode(QTextOption::NoWrap);
    doc.setDefaultTextOption(option);
    const double column = QFontMetricsF(font, &printer).averageCharWidth();
    QTextCursor cursor(&doc);
    for (size_t i = 0; i < size_t(lines.size()); ++i) {
        QTextBlockFormat block;
        block.setLeftMargin(columns[i] * column);
        if (i == 0)
            cursor.setBlockFormat(block);
        else
            cursor.insertBlock(block);
        cursor.insertText(lines[int(i)]);
    }
}

// Page by page; false when the printer could not be started or stopped.
bool paint(QPrinter& printer, const QString& text, const QFont& font, bool wholeLines)
{
    if (wholeLines)
        printer.setPageOrientation(QPageLayout::Landscape);
    keepMargins(printer);
    QPainter p;
    if (!p.begin(&printer))
        return false;
    QTextDocument doc;
    doc.documentLayout()->setPaintDevice(&printer);
    doc.setDefaultFont(paperFont(font));
    QString t = text;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
    if (wholeLines)
        layLines(doc, printer, t, paperFont(font), page.width());
    else
        doc.setPlainText(t);
    doc.setPageSize(page.size());
    for (int i = 0; i < doc.pageCount(); ++i) {
        if (i > 0 && !printer.newPage())
            return false;
        p.save();
        p.translate(0, -i * page.height());
        doc.drawContents(&p, QRectF(0, i * page.height(), page.width(), page.height()));
        p.restore();
    }
    return p.end();
}

// The printer the print dialog set up, used by the next print without a path.
std::unique_ptr<QPrinter>& chosen()
{
    static std::unique_ptr<QPrinter> p;
    return p;
}

} // namespace

extern "C" Q_DECL_EXPORT bool vitalora_print_dialog()
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    QPrintDialog dialog(printer.get(), QApplication::activeWindow());
    if (dialog.exec() != QDialog::Accepted) {
        chosen().reset();
        return false;
    }
    chosen() = std::move(printer);
    return true;
}

extern "C" Q_DECL_EXPORT bool vitalora_has_printer() { return !QPrinterInfo::defaultPrinter().isNull(); }

extern "C" Q_DECL_EXPORT bool vitalora_print_text(const QString& text, const QFont& font, const QString& pdfPath,
                                                  bool wholeLines)
{
    if (pdfPath.isEmpty() && chosen()) {
        const std::unique_ptr<QPrinter> p = std::move(chosen());
        return paint(*p, text, font, wholeLines);
    }
    QPrinter printer(QPrinter::HighResolution);
    if (!pdfPath.isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdfPath);
    }
    return paint(printer, text, font, wholeLines);
}

extern "C" Q_DECL_EXPORT bool vitalora_print_picture(const QImage& page, const QString& pdfPath)
{
    std::unique_ptr<QPrinter> owned;
    if (pdfPath.isEmpty() && chosen())
        owned = std::move(chosen());
    else
        owned = std::make_unique<QPrinter>(QPrinter::HighResolution);
    QPrinter& printer = *owned;
    if (!pdfPath.isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdfPath);
    }
    if (page.isNull())
        return false;
    keepMargins(printer);
    QPainter p;
    if (!p.begin(&printer))
        return false;
    const QRectF area = printer.pageLayout().paintRectPixels(printer.resolution());
    const QSizeF size = QSizeF(page.size()).scaled(area.size(), Qt::KeepAspectRatio);
    p.drawImage(QRectF(QPointF(0, 0), size), page);
    return p.end();
}
