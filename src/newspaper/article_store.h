#pragma once
// The newspaper's articles: the thirteen stores, each a timer of the reader
// with a range of numbers, over one read-only collection of records loaded
// once per run; and the range rule that chooses a store for a number.
#include <QHash>
#include <QString>
#include <optional>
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

struct ArticleStore {
    QString timer; // the reader's timer that serves the store
    int interval = 10;
    bool inPicture3 = true;
    int first = 0, last = 0;
    std::vector<int> missing; // numbers of the range without a record
};

class ArticleCollection {
public:
    // The work's own collection, loaded on first use.
    static const ArticleCollection& builtIn();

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

private:
    std::vector<ArticleStore> stores_;
    std::vector<std::vector<ArticleRecord>> records_;
    QHash<QString, std::vector<std::pair<int, int>>> index_; // key -> (store, position), stored order
};

// The store that the range rule gives a number: ordered tests from the
// lowest range up, so a fraction falls into the lowest range enclosing it;
// nothing below 1.
std::optional<int> storeFor(double n);

} // namespace vt::newspaper
