#include "module_loader.h"
#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>
#include <cstdio>

namespace vt {

QFunctionPointer moduleFunction(const char* name, const char* function)
{
    // Modules live in lib/vitalora beside the program's bin, in the build
    // tree as installed; the file name is the platform's for a module.
    const QString path = QCoreApplication::applicationDirPath() + QStringLiteral("/../" VITALORA_MODULE_DIR "/lib") +
                         QLatin1String(name) + QStringLiteral(".so");
    // The loader's own message would name the last variant of the name it tried.
    if (!QFileInfo::exists(path)) {
        std::fprintf(stderr, "vitalora: module not found: %s\n", qPrintable(path));
        return nullptr;
    }
    QLibrary lib(path);
    const QFunctionPointer f = lib.resolve(function);
    if (!f)
        std::fprintf(stderr, "vitalora: %s\n", qPrintable(lib.errorString()));
    return f;
}

} // namespace vt
