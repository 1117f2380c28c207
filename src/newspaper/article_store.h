#pragma once
// The newspaper's articles: the thirteen stores, each a timer of the reader
// with a range of numbers, over one read-only collection of records loaded
// once per run; and the range rule that chooses a store for a number.
#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>
#include <map>
#include <optional>
#include <variant>
#include <vector>

namespace vt::newspaper {

struct ArticleRecord {
    QString number; // the key: plain decimal digits
    QString title, text, date, category;
    std::optional<QString> link; // the related article, where the record has one
    // The record that stands out of order in its store also ticks the link
    // mark and shows the icon of its category when it matches.
    bool marksLink = false;
};

// What the work states of a store's records beyond the values it carries:
// a supplied article file must keep to it.
struct StoreChecks {
    int titleMin = 1, titleMax = 100;
    int textMin = 1, textMax = 2000;
    QString datesFrom, datesTo; // "dd/mm/yyyy"; empty: any date
    bool distinctDates = false; // no two records share a date
    std::map<QString, int> codes; // the codes the store's records hold, and how many of each
    std::optional<QSet<QString>> finalBlanks; // the titles that end in a blank, where named
    std::optional<int> finalBlankCount; // how many do, where only counted
    bool linksOpen = false; // links beyond the carried ones may be supplied
    bool linksBelow = false; // a supplied link names a lower number
    bool linksAll = false; // every record has a link
    // Where given, each record's date lies before that of the next number
    // held, but for the records named here.
    std::optional<QSet<QString>> datesRiseBut;
    std::map<QString, QString> linkOfCode; // every record of the code links this article
    QHash<QString, int> titleLengths, textLengths;
    QHash<QString, QString> textBegins;
};

struct ArticleStore {
    QString timer; // the reader's timer that serves the store
    int interval = 10;
    bool inPicture3 = true;
    int first = 0, last = 0;
    std::vector<int> missing; // numbers of the range without a record
    StoreChecks checks;
};

class ArticleCollection {
public:
    // The work's own collection, loaded on first use.
    static const ArticleCollection& builtIn();
    // The collection the reader shows: the built-in one filled from the
    // supplied article file when that file was read and kept every rule.
    static const ArticleCollection& current();

    // From the store table, the records carried per number (every number of
    // a store's range but the missing ones has a record, empty where nothing
    // is carried) and the number held twice.
    struct Doubled {
        QString number;
        QString before; // the extra record stands just before this number's
    };
    ArticleCollection(std::vector<ArticleStore> stores, const QHash<QString, ArticleRecord>& carried,
                      std::optional<Doubled> doubled);

    const std::vector<ArticleStore>& stores() const { return stores_; }
    // A store's records in stored order: the highest number first.
    const std::vector<ArticleRecord>& records(int store) const { return records_[size_t(store)]; }
    // The records of one store whose key equals the text exactly, in stored order.
    std::vector<const ArticleRecord*> lookup(int store, const QString& numberText) const;
    // The record of a number in whichever store holds it (the last one applied when doubled).
    const ArticleRecord* find(const QString& numberText) const;
    int storeOfTimer(const QString& timer) const;
    int recordCount() const;
    const std::optional<Doubled>& doubled() const { return doubled_; }

private:
    std::vector<ArticleStore> stores_;
    std::optional<Doubled> doubled_;
    std::vector<std::vector<ArticleRecord>> records_;
    QHash<QString, std::vector<std::pair<int, int>>> index_; // key -> (store, position), stored order
};

// The built-in collection filled with the titles and texts (and the fields it
// leaves open) of a supplied article file, or the first rule the file breaks.
std::variant<ArticleCollection, QString> readArticles(const QByteArray& json, const ArticleCollection& builtIn);

// The run's article file (the setting newspaper/articles, else articoli.json
// in the data folder), read the first time the collection is needed. Without
// a file, or with a refused one, the built-in data serve; `refusal` says why
// a file was refused, and the window shows it once.
struct SuppliedArticles {
    std::optional<ArticleCollection> merged;
    QString file;
    QString refusal;
    bool refusalShown = false;
    const ArticleCollection& collection() const { return merged ? *merged : ArticleCollection::builtIn(); }
    // The warning box's text for a refused file.
    QString refusalMessage() const;
};
SuppliedArticles& suppliedArticles();
// The warning box's text the first time a refused file is asked about in a
// run, and nothing after that or when the file was taken or absent.
std::optional<QString> takeArticleFileWarning();
// Tests: read the file again on next use.
void forgetSuppliedArticles();

// The store that the range rule gives a number: ordered tests from the
// lowest range up, so a fraction falls into the lowest range enclosing it;
// nothing below 1.
std::optional<int> storeFor(double n);

} // namespace vt::newspaper
