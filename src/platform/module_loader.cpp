#include "module_loader.h"
#include <QCoreApplication>
#include <QLibrary>
#include <cstdio>

namespace vt {

QFunctionPointer moduleFunction(const char* name, const char* function)
{
    // Modules live in lib/vitalora beside the program's bin, in the build
    // tree as installed; the file name is the platform's for a module.
    QLibrary lib(QCoreApplication::applicationDirPath() + QStringLiteral("/../" VITALORA_MODULE_DIR "/lib") +
                 QLatin1String(name) + QStringLiteral(".so"));
    const QFunctionPointer f = lib.resolve(function);
    if (!f)
        std::fprintf(stderr, "vitalora: %s\n", qPrintable(lib.errorString()));
    return f;
}

} // namespace vt
