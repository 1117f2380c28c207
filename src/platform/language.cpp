#include "language.h"
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace vt {

bool installQtItalian()
{
    // One catalogue for the run: "qt_it" brings the base and the multimedia ones with it.
    static QTranslator* italian = nullptr;
    if (italian)
        return true;
    auto* t = new QTranslator(QCoreApplication::instance());
    if (!t->load(QStringLiteral("qt_it"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(t)) {
        delete t;
        return false;
    }
    italian = t;
    return true;
}

} // namespace vt
