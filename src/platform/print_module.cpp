// The printing module (see modules.h).
#include "modules.h"
#include <QFont>
#include <QPrinter>
#include <QTextDocument>

extern "C" Q_DECL_EXPORT bool vitalora_print_text(const QString& text, const QFont& font, const QString& pdfPath)
{
    QPrinter printer(QPrinter::HighResolution);
    if (!pdfPath.isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdfPath);
    } else if (!printer.isValid()) {
        return false;
    }
    QTextDocument doc;
    doc.setDefaultFont(font);
    QString t = text;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    doc.setPlainText(t);
    doc.print(&printer);
    return printer.printerState() != QPrinter::Error;
}
