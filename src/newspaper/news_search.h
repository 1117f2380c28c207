#pragma once
// The newspaper's searches as pure functions: the accepted field names, and
// the term looked for in an article's title, text, date and category code.
#include "newspaper/article_store.h"
#include <optional>
#include <vector>

namespace vt::newspaper {

// The normal form of a field name ("TITOLO" -> "Titolo", "e-mail" -> "Email");
// none for a name the search refuses ("numero" among them) or an empty one.
std::optional<QString> checkSearchField(const QString& name);

// Case-sensitive: the term in the title, the text, the date or the category code.
bool recordHolds(const ArticleRecord& r, const QString& term);

// Every article holding the term, newest number first, each once.
std::vector<const ArticleRecord*> searchCollection(const ArticleCollection& articles, const QString& term);

} // namespace vt::newspaper
