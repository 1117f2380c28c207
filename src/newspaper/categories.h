#pragma once
// The newspaper's category table: code, name, icon, start article, title
// list and the count shown; and the rule that makes the built-in title lists.
#include "newspaper/article_store.h"
#include <QStringList>
#include <vector>

namespace vt::newspaper {

struct Category {
    QString code;  // decimal text: "50" ... "950"
    QString name;
    QString icon;  // the reader's picture, or empty
    QString start; // the start article, or empty
    QString store; // the store timer of the start article
    QString list;  // "built in", a list procedure's name, or empty
    int items = 0;
    QString count; // what the count box shows after the list is filled
    bool inCategoryField = false, inSelectionList = false;
    std::vector<int> leftOut, added; // the built-in list's differences from its code's articles
    // The oldest articles of the list, in the order it ends with them, where
    // their dates are not known (their numbers do not follow their dates).
    std::vector<int> oldestLast;
};

struct CategoryTable {
    std::vector<Category> rows; // ascending code order
    int newestOnFrontPage = 12;
    // Exact text equality; none for any other text ("050", " 50").
    const Category* byCode(const QString& code) const;
    const Category* byName(const QString& name) const;
};
const CategoryTable& categories();

// A built-in title list: the articles of the code with the table's
// differences, newest date first, each "number  title" without trailing blanks.
QStringList builtInTitleList(const Category& c, const ArticleCollection& articles, int newestOnFrontPage);

} // namespace vt::newspaper
