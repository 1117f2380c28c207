/*
 * Builds the listing as one string, with padding and rule lengths chosen by the small flag and the
 * caller's line break used throughout.
 */
#include "newspaper/listing_model.h"

namespace vt::newspaper {

QString listingText(const std::vector<ListingEntry>& entries, bool small, const QString& lb)
{
    const QString rule(small ? 87 : 97, QLatin1Char('_'));
    QString t = QString(small ? 65 : 82, QLatin1Char(' ')) + QStringLiteral("Giornale tervaldo") + lb + lb;
    t += QStringLiteral("     N° ") + QString(16, QLatin1Char(' ')) + QStringLiteral("Titolo") +
         QString(small ? 88 : 120, QLatin1Char(' ')) + QStringLiteral("Articoli..") + lb + rule;
    for (const ListingEntry& e : entries) {
        t += lb + lb + QStringLiteral("   ") + e.number + QStringLiteral("   ") + e.title + lb + lb + e.text + lb + lb;
        t += QStringLiteral("   Data:  ") + e.date + QStringLiteral("  -  Telefono:  ") + e.phone +
             QStringLiteral("  -  Categoria:  ") + e.category + QStringLiteral("   -  e-mail:  ") + e.email;
        t += lb + lb + rule;
    }
    // Each block already ends with a rule, so the text closes with two; without entries, the
    // second follows the heading's rule directly.
    return t + lb + rule;
}

} // namespace vt::newspaper
