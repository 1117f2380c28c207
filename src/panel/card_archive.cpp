#include "card_archive.h"
#include "app/user_card.h"
#include "platform/data.h"
#include "platform/pictures.h"
#include "platform/services.h"
#include <QRegularExpression>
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
    std::vector<qint64> held;
    for (const Variant& v : stored)
        if (const std::optional<qint64> n = app::cardNumberOf(v); n && *n >= 1)
            held.push_back(*n);
    std::sort(held.begin(), held.end());
    if (held.empty() || held.back() < app::LargestCardNumber)
        return held.empty() ? 1 : held.back() + 1;
    // Past the largest number a card may hold: the lowest that no card holds.
    qint64 next = 1;
    for (qint64 n : held) {
        if (n > next)
            break;
        next = n + 1;
    }
    return next;
}

void takeOverPictureFiles(const QString& folder, data::RecordSource& cards)
{
    // The kinds of picture the panel takes, as the earlier version named them.
    static const QRegularExpression name(QStringLiteral("^Foto(\\d{1,15})\\.(bmp|gif|jpg|jpeg)$"),
                                         QRegularExpression::CaseInsensitiveOption);
    const QDir dir(folder);
    FileSystem& fs = files();
    for (const QString& file : dir.entryList({QStringLiteral("Foto*")}, QDir::Files)) {
        const QRegularExpressionMatch m = name.match(file);
        if (!m.hasMatch())
            continue;
        const QString path = dir.filePath(file);
        const qint64 number = m.captured(1).toLongLong();
        const std::optional<QByteArray> bytes = fs.readFile(path, app::LargestCardPicture);
        // What is no picture is none of ours: it stays as it is.
        if (!bytes || pictureFromData(*bytes).isEmpty())
            continue;
        bool taken = false;
        try {
            if (cards.find(QStringLiteral("Numero"), number) && cards.bytes(app::CardPictureColumn).isEmpty()) {
                cards.update({{app::CardPictureColumn, *bytes}});
                taken = true;
            }
        } catch (const Failure&) {
            continue; // the archive cannot take it now: the file waits for the next start
        }
        if (taken) {
            fs.removeFile(path);
            continue;
        }
        for (int k = 1; k < 1000; ++k) {
            const QString kept = QStringLiteral("Foto%1 non assegnata%2.%3")
                                     .arg(m.captured(1), k == 1 ? QString() : QStringLiteral(" %1").arg(k),
                                          m.captured(2));
            if (!fs.fileExists(dir.filePath(kept))) {
                fs.renameFile(path, dir.filePath(kept));
                break;
            }
        }
    }
    cards.moveFirst();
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
