#include "card_archive.h"
#include "app/user_card.h"
#include "platform/services.h"
#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace vt::panel {

bool isPlainFileName(const QString& name, const QString& archiveFileName)
{
    if (name.trimmed().isEmpty() || name != name.trimmed())
        return false;
    for (QChar c : name)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') || c.category() == QChar::Other_Control)
            return false;
    if (name.startsWith(QLatin1Char('.')))
        return false;
    // The archive itself, the kept archive of a restore and the engine's side files.
    return archiveFileName.isEmpty() || !name.startsWith(archiveFileName, Qt::CaseInsensitive);
}

qint64 nextCardNumber(const std::vector<Variant>& stored)
{
    qint64 next = 1;
    for (const Variant& v : stored)
        if (const std::optional<qint64> n = app::cardNumberOf(v))
            next = std::max(next, *n + 1);
    return next;
}

CardArchive::CardArchive(QString archivePath, QString folder)
    : archive_(std::move(archivePath)), folder_(std::move(folder))
{
}

QString CardArchive::copyPath(const QString& name) const
{
    if (!isPlainFileName(name, QFileInfo(archive_).fileName()))
        return {};
    return QDir(folder_).filePath(name);
}

bool CardArchive::saveCopy(const QString& target)
{
    FileSystem& fs = files();
    const QString partial = target + QStringLiteral(".parziale");
    fs.removeFile(partial);
    if (!fs.copyFile(archive_, partial)) {
        fs.removeFile(partial);
        return false;
    }
    if (!fs.removeFile(target) || !fs.renameFile(partial, target)) {
        fs.removeFile(partial);
        return false;
    }
    return true;
}

CardArchive::Restore CardArchive::restore(const QString& source, const std::function<bool()>& opens)
{
    FileSystem& fs = files();
    if (!fs.fileExists(source))
        return Restore::Missing;
    const QString kept = archive_ + QStringLiteral(".prima");
    fs.removeFile(kept);
    const bool hadArchive = fs.fileExists(archive_);
    if (hadArchive && !fs.renameFile(archive_, kept))
        return Restore::NotAnArchive;
    if (fs.copyFile(source, archive_) && opens()) {
        fs.removeFile(kept);
        return Restore::Restored;
    }
    fs.removeFile(archive_);
    if (hadArchive)
        fs.renameFile(kept, archive_);
    return Restore::NotAnArchive;
}

} // namespace vt::panel
