#pragma once
// The records of the start, version and opener texts, each file read once.
// Lines are joined with the run's line break where they are shown.
#include <QString>
#include <QStringList>
#include <array>

namespace vt::content {

// start.json: the start window's two quotations.
struct Start {
    QStringList augustine, plato;
};
const Start& start();

// version.json: the version window's text and the work's addresses.
struct Version {
    QStringList about;
    QString webAddress, mailAddress;
};
const Version& version();

// navigation.json: the openers' longer messages.
struct Navigation {
    QStringList footwearBook;
};
const Navigation& navigation();

// archive_samples.json: the sample record each archive shows in its twelve
// boxes, in the order of the file's "_order".
using ArchiveSample = std::array<QString, 12>;
struct ArchiveSamples {
    ArchiveSample agenda, discs, books, videos;
};
const ArchiveSamples& archiveSamples();

} // namespace vt::content
