/*
 * Builds the article collection from the news_stores content file and answers lookups by number.
 * The loader gathers the records of every store file into one hash and each store's rules into its
 * checks; the constructor then expands each store's range into records and indexes them by number
 * text. Lookups hand out pointers into those records, so they hold only as long as the collection
 * does. The range rule at the end works from its own fixed table and does not consult the loaded
 * stores.
 */
#include "newspaper/article_store.h"
#include "platform/content.h"

namespace vt::newspaper {

using content::Value;

ArticleCollection::ArticleCollection(std::vector<ArticleStore> stores, const QHash<QString, ArticleRecord>& carried,
                                     std::optional<Doubled> doubled)
    : stores_(std::move(stores)), doubled_(std::move(doubled))
{
    records_.resize(stores_.size());
    for (size_t s = 0; s < stores_.size(); ++s) {
        const ArticleStore& st = stores_[s];
        auto& out = records_[s];
        // Counting down gives the stored order, highest number first; a range whose last lies
        // below its first yields no records.
        for (int n = st.last; n >= st.first; --n) {
            if (std::find(st.missing.begin(), st.missing.end(), n) != st.missing.end())
                continue;
            const QString key = QString::number(n);
            // A number that is not carried gives an empty record here, and carried ones arrive
            // without their number, so it is set in both cases.
            ArticleRecord r = carried.value(key);
            r.number = key;
            r.marksLink = false;
            // The extra record goes in only when the doubled number lies in this store's own
            // range. With number 520 and before 500 in a store of 300 to 599, the order runs 520,
            // ..., 501, 520 (marksLink), 500.
            if (doubled_ && key == doubled_->before) {
                const int at = doubled_->number.toInt();
                if (at >= st.first && at <= st.last) {
                    ArticleRecord extra = carried.value(doubled_->number);
                    extra.number = doubled_->number;
                    extra.marksLink = true;
                    out.push_back(extra);
                }
            }
            out.push_back(r);
        }
        // Indexed once the store's vector is complete. Positions are kept instead of pointers, so
        // the index stays right when the collection is copied or moved.
        for (int i = 0; i < int(out.size()); ++i)
            index_[out[size_t(i)].number].push_back({int(s), i});
    }
}

// The key is text, so "012" does not find 12. A doubled number gives two pointers, an unknown one
// an empty vector.
std::vector<const ArticleRecord*> ArticleCollection::lookup(int store, const QString& numberText) const
{
    std::vector<const ArticleRecord*> out;
    const auto it = index_.constFind(numberText);
    if (it == index_.constEnd())
        return out;
    for (const auto& [s, i] : *it)
        if (s == store)
            out.push_back(&records_[size_t(s)][size_t(i)]);
    return out;
}

const ArticleRecord* ArticleCollection::find(const QString& numberText) const
{
    const auto it = index_.constFind(numberText);
    if (it == index_.constEnd() || it->empty())
        return nullptr;
    // The last position indexed wins: the highest store, and within it the record furthest down.
    // For a doubled number placed before a lower one, that is the extra record.
    const auto& [s, i] = it->back();
    return &records_[size_t(s)][size_t(i)];
}

int ArticleCollection::storeOfTimer(const QString& timer) const
{
    for (size_t s = 0; s < stores_.size(); ++s)
        if (stores_[s].timer == timer)
            return int(s);
    return -1;
}

// Counts a doubled number twice and missing numbers not at all.
int ArticleCollection::recordCount() const
{
    int n = 0;
    for (const auto& r : records_)
        n += int(r.size());
    return n;
}

namespace {

bool has(const Value& v, const char* key) { return v.keys().contains(QLatin1String(key)); }

// A key that is absent leaves the default of StoreChecks in force, so a store file names only the
// rules that differ.
StoreChecks readChecks(const Value& c)
{
    StoreChecks k;
    const auto range = [&](const char* key, int& lo, int& hi) {
        if (!has(c, key))
            return;
        const auto items = c[QLatin1String(key)].items();
        if (items.size() != 2)
            c[QLatin1String(key)].fail(QStringLiteral("not a range of two numbers"));
        lo = items[0].number();
        hi = items[1].number();
    };
    range("title", k.titleMin, k.titleMax);
    range("text", k.textMin, k.textMax);
    if (has(c, "dates")) {
        const auto d = c["dates"].lines<2>();
        k.datesFrom = d[0];
        k.datesTo = d[1];
    }
    k.distinctDates = has(c, "distinctDates") && c["distinctDates"].text() == QLatin1String("yes");
    k.linksOpen = has(c, "linksOpen") && c["linksOpen"].text() == QLatin1String("yes");
    k.linksBelow = has(c, "linksBelow") && c["linksBelow"].text() == QLatin1String("yes");
    k.linksAll = has(c, "linksAll") && c["linksAll"].text() == QLatin1String("yes");
    // The set is created before it is filled: a present but empty list means the rule holds
    // without exceptions, while an absent key means there is no such rule.
    if (has(c, "datesRiseBut")) {
        k.datesRiseBut.emplace();
        // Turned into decimal text so that the entries compare directly with a record's number.
        for (const Value& n : c["datesRiseBut"].items())
            k.datesRiseBut->insert(QString::number(n.number()));
    }
    if (has(c, "linkOfCode"))
        for (const QString& code : c["linkOfCode"].keys())
            k.linkOfCode[code] = c["linkOfCode"][code].text();
    if (has(c, "codes"))
        for (const QString& code : c["codes"].keys())
            k.codes[code] = c["codes"][code].number();
    // As above, an empty list (no title ends in a blank) differs from an absent one (nothing
    // stated).
    if (has(c, "finalBlanks")) {
        k.finalBlanks.emplace();
        for (const Value& n : c["finalBlanks"].items())
            k.finalBlanks->insert(QString::number(n.number()));
    }
    if (has(c, "finalBlankCount"))
        k.finalBlankCount = c["finalBlankCount"].number();
    const auto numbers = [&](const char* key, QHash<QString, int>& out) {
        if (has(c, key))
            for (const QString& n : c[QLatin1String(key)].keys())
                out.insert(n, c[QLatin1String(key)][n].number());
    };
    numbers("titleLengths", k.titleLengths);
    numbers("textLengths", k.textLengths);
    if (has(c, "textBegins"))
        for (const QString& n : c["textBegins"].keys())
            k.textBegins.insert(n, c["textBegins"][n].text());
    return k;
}

// The hash is shared by all stores, so a key met again in a later file replaces the earlier
// record.
void readRecords(const Value& records, QHash<QString, ArticleRecord>& carried)
{
    for (const QString& key : records.keys()) {
        const Value r = records[key];
        ArticleRecord rec;
        auto field = [&](const char* name) { return has(r, name) ? r[QLatin1String(name)].text() : QString(); };
        rec.title = field("Titolo");
        rec.text = field("Articolo");
        rec.date = field("Data");
        rec.category = field("Categoria");
        // Left unset when the key is absent, which keeps "no link" apart from an empty link; the
        // other fields simply become empty text.
        if (has(r, "Collegamento"))
            rec.link = r["Collegamento"].text();
        carried.insert(key, rec);
    }
}

} // namespace

const ArticleCollection& ArticleCollection::builtIn()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const ArticleCollection collection = [] {
        const Value f = Value::file(QStringLiteral("news_stores"));
        std::vector<ArticleStore> stores;
        QHash<QString, ArticleRecord> carried;
        for (const Value& v : f["stores"].items()) {
            ArticleStore s;
            s.timer = v["timer"].text();
            s.interval = v["interval"].number();
            s.inPicture3 = v["inPicture3"].text() == QLatin1String("yes");
            s.first = v["first"].number();
            s.last = v["last"].number();
            for (const Value& m : v["missing"].items())
                s.missing.push_back(m.number());
            // A store without a file keeps the default checks, and its numbers get empty records
            // unless another store's file carries them.
            if (has(v, "file")) {
                const Value records = Value::file(v["file"].text());
                readRecords(records["records"], carried);
                s.checks = readChecks(records["checks"]);
            }
            stores.push_back(s);
        }
        const Value d = f["doubled"];
        Doubled doubled{d["number"].text(), d["before"].text()};
        // Constructed only after the loop, because the records of all files must be in the hash
        // before the ranges are expanded.
        return ArticleCollection(std::move(stores), carried, doubled);
    }();
    return collection;
}

const ArticleCollection& ArticleCollection::current() { return suppliedArticles().collection(); }

std::optional<int> storeFor(double n)
{
    // Each test: above the last number of the range before minus one, below its own last plus one.
    struct Row {
        double above, below;
    };
    static constexpr Row rows[] = {
        {0, 300},       {299, 600},     {599, 900},     {899, 1201},    {1199, 1401},
        {1400, 1601},   {1600, 1801},   {1800, 2201},   {2200, 2407},   {2406, 2722},
        {2721, 3034},   {3033, 3344},
    };
    // The first range starts at 1 itself, so 0.5 gets no store although it lies above the row's 0.
    if (n >= 1 && n < rows[0].below)
        return 0;
    // Neighbouring rows overlap, so the order decides: 1200 passes both the fourth and the fifth
    // row and gets store 3.
    for (int i = 1; i < int(std::size(rows)); ++i)
        if (n > rows[i].above && n < rows[i].below)
            return i;
    // The last row has already taken everything below 3344, so 3343.5 gives 11 and 3344 is the
    // first number to give 12.
    if (n > 3342)
        return 12;
    return std::nullopt;
}

} // namespace vt::newspaper
