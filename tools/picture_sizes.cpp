// The size table of the pictures built into the program, made at build time
// by the program's own head reader, so that the start reads no picture to
// learn its size. A picture whose head declares no size is left out: the
// program reads it whole when it needs it.
//
//   picture_sizes <output.cpp> <base folder> <resource prefix> <picture>...
#include "platform/picture_size.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QString>
#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: picture_sizes <output.cpp> <base folder> <resource prefix> <picture>...\n");
        return 2;
    }
    const QDir base(QFileInfo(QString::fromLocal8Bit(argv[2])).absoluteFilePath());
    const QString prefix = QString::fromLocal8Bit(argv[3]);
    std::vector<std::pair<QString, QSize>> sizes;
    for (int i = 4; i < argc; ++i) {
        const QString file = QString::fromLocal8Bit(argv[i]);
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "picture_sizes: cannot read %s\n", argv[i]);
            return 1;
        }
        const QSize s = vt::svgDeclaredSize(f);
        if (s.isEmpty())
            std::fprintf(stderr, "picture_sizes: %s declares no size; it is read when shown\n", argv[i]);
        else
            sizes.emplace_back(QStringLiteral(":") + prefix + QLatin1Char('/') + base.relativeFilePath(QFileInfo(file).absoluteFilePath()), s);
    }
    // Sorted by UTF-16 code units, as the program's look-up compares.
    std::sort(sizes.begin(), sizes.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

    QByteArray out = "// Made by tools/picture_sizes from the pictures built into the program.\n"
                     "#include \"platform/picture_size.h\"\n\nnamespace vt {\n\nnamespace {\n"
                     "constexpr PictureSize Sizes[] = {\n";
    for (const auto& [path, size] : sizes) {
        out += "    {u\"";
        for (const char c : path.toUtf8()) {
            if (c == '"' || c == '\\')
                out += '\\';
            out += c;
        }
        out += "\", " + QByteArray::number(size.width()) + ", " + QByteArray::number(size.height()) + "},\n";
    }
    if (sizes.empty())
        out += "    {u\"\", 0, 0},\n";
    out += "};\n} // namespace\n\nstd::span<const PictureSize> builtInPictureSizes()\n{\n";
    out += sizes.empty() ? "    return {};\n" : "    return Sizes;\n";
    out += "}\n\n} // namespace vt\n";

    QSaveFile save(QString::fromLocal8Bit(argv[1]));
    if (!save.open(QIODevice::WriteOnly) || save.write(out) != out.size() || !save.commit()) {
        std::fprintf(stderr, "picture_sizes: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
