#pragma once
// The text of the newest-articles listing: a heading, the column headings
// and one block per article between rule lines, in the widths of the
// normal or the small window. Pure text, no widgets.
#include <QString>
#include <vector>

namespace vt::newspaper {

struct ListingEntry {
    QString number, title, text, date, phone, category, email;
};

// The blocks in the given order; the text ends with the last rule line.
QString listingText(const std::vector<ListingEntry>& entries, bool small, const QString& lineBreak);

} // namespace vt::newspaper
