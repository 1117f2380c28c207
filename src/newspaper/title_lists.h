#pragma once
// The seven list procedures of the category panel: what the work states of
// each list, and the supplied file that carries their lines, checked against
// those facts before it is used.
#include "newspaper/article_store.h"
#include <QByteArray>
#include <QStringList>
#include <map>
#include <variant>
#include <vector>

namespace vt::newspaper {

struct TitleListFacts {
    QString procedure; // "Categal" ...
    QString code;
    int lines = 0;
    QString count; // the count box's caption
    QString start; // the start article and the line it stands on (1-based)
    int startLine = 0;
    QString first, last; // numbers of the first and last line
    std::vector<std::pair<int, QString>> quoted;
};
const std::vector<TitleListFacts>& titleListFacts();
const TitleListFacts* titleListFactsFor(const QString& procedure);

// The lines of every list by procedure, or the first rule a supplied file
// breaks.
using TitleLists = std::map<QString, QStringList>;
std::variant<TitleLists, QString> readTitleLists(const QByteArray& json, const std::vector<TitleListFacts>& facts,
                                                 const ArticleCollection& articles);

// The run's lists: the supplied file read once (the setting newspaper/lists,
// else elenchi.json in the data folder). Without a file every list is empty;
// `refusal` holds, the first time only, why a file was refused.
struct SuppliedTitleLists {
    TitleLists lists;
    QString file;
    QString refusal;
    bool refusalShown = false;
};
SuppliedTitleLists& suppliedTitleLists();
// Tests: read the file again on next use.
void forgetSuppliedTitleLists();

} // namespace vt::newspaper
