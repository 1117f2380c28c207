#pragma once
// archive_help.json: the archive window's help pages F3 to F9. Each text is
// written in two steps: the paragraphs joined with line breaks, then a last
// piece appended to them as it stands, then further paragraphs each after
// a line break.
#include <QStringList>
#include <vector>

namespace vt::content {

struct ArchiveHelpPage {
    QString item;  // the Help menu item that shows it
    QString title; // Label33
    QStringList paragraphs;
    QString appended;
    QStringList after;
};
// The seven pages, in the order of the Help menu.
const std::vector<ArchiveHelpPage>& archiveHelp();

} // namespace vt::content
