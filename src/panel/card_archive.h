#pragma once
// The user archive's file work, without widgets: copies of the archive kept
// in the data folder, restoring the archive from one, and the card numbers.
// All file work goes through the platform's file system.
#include "platform/variant.h"
#include <QString>
#include <functional>
#include <vector>

namespace vt::data {
class RecordSource;
}

namespace vt::panel {

// A name the user may give a copy: one file of the data folder, no folder,
// drive or hidden name, and nothing that names the archive or its own files.
bool isPlainFileName(const QString& name, const QString& archiveFileName);

// Cards are numbered 1, 2, 3 ... in the order they are made: a new card comes
// after the highest number, and a deleted card's number is not given again.
// After the largest number a card may hold (15 digits) the new card takes
// the lowest number no card holds, so that every card keeps a number the
// grids take. A stored number that is no whole number (a text an earlier
// grid let through) numbers nothing.
qint64 nextCardNumber(const std::vector<Variant>& stored);

// Pictures an earlier version kept beside the archive, "Foto<n>.<kind>" for
// the card numbered n, go into the cards' own records (`cards`, the card
// table): each into the card numbered n when it holds no picture yet, and
// its file is removed. A picture no card takes (no card has its number, or
// the card has a picture already) stays, under a name that names no card
// ("Foto<n> non assegnata.<kind>"), so that it never becomes the picture of
// a card numbered n later. A file that is no picture is left as it is.
void takeOverPictureFiles(const QString& folder, data::RecordSource& cards);

class CardArchive {
public:
    // The archive file and the folder its copies live in.
    CardArchive(QString archivePath, QString folder);

    QString archivePath() const { return archive_; }
    // The copy named `name` in the folder; empty when the name is not plain.
    QString copyPath(const QString& name) const;

    // Copies the archive to `target`; an existing file there is replaced only
    // once the copy is complete, so a failed copy leaves it as it was.
    bool saveCopy(const QString& target);

    enum class Restore { Restored, Missing, NotAnArchive };
    // Puts the copy `source` in place of the archive. `opens` is asked whether
    // the archive in place can be read; when it cannot, the archive that was
    // in use comes back unchanged.
    Restore restore(const QString& source, const std::function<bool()>& opens);

private:
    QString archive_, folder_;
};

} // namespace vt::panel
