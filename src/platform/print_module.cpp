// The printing module (see modules.h).
#include "modules.h"
#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QImage>
#include <QApplication>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextDocument>
#include <memory>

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

// Page by page; false when the printer could not be started or stopped.
bool paint(QPrinter& printer, const QString& text, const QFont& font)
{
    QPainter p;
    if (!p.begin(&printer))
        return false;
    QTextDocument doc;
    doc.documentLayout()->setPaintDevice(&printer);
    doc.setDefaultFont(paperFont(font));
    QString t = text;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    doc.setPlainText(t);
    const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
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

extern "C" Q_DECL_EXPORT bool vitalora_print_text(const QString& text, const QFont& font, const QString& pdfPath)
{
    if (pdfPath.isEmpty() && chosen()) {
        const std::unique_ptr<QPrinter> p = std::move(chosen());
        return paint(*p, text, font);
    }
    QPrinter printer(QPrinter::HighResolution);
    if (!pdfPath.isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdfPath);
    }
    return paint(printer, text, font);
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
    QPainter p;
    if (!p.begin(&printer))
        return false;
    const QRectF area = printer.pageLayout().paintRectPixels(printer.resolution());
    const QSizeF size = QSizeF(page.size()).scaled(area.size(), Qt::KeepAspectRatio);
    p.drawImage(QRectF(QPointF(0, 0), size), page);
    return p.end();
}
