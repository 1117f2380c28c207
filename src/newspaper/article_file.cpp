// The supplied article file: the titles and texts the work does not carry,
// checked against everything it states of its stores before one is shown.
#include "newspaper/article_store.h"
#include "newspaper/categories.h"
#include "platform/services.h"
#include <QDate>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <tuple>

namespace vt::newspaper {

namespace {

// The characters of the Windows-1252 code page that lie outside Latin-1.
bool inWindows1252(QChar c)
{
    // The two ranges are printable ASCII and the upper part of Latin-1, so 0x7F and the control
    // codes 0x80 to 0x9F fail. The euro sign, 0x20AC, passes through the list. A character beyond
    // 16 bits arrives as two surrogates, and neither passes.
    const char16_t u = c.unicode();
    if ((u >= 0x20 && u <= 0x7E) || (u >= 0xA0 && u <= 0xFF))
        return true;
    static constexpr char16_t extra[] = {0x20AC, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030,
                                         0x0160, 0x2039, 0x0152, 0x017D, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
                                         0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x017E, 0x0178};
    return std::find(std::begin(extra), std::end(extra), u) != std::end(extra);
}

// The pattern settles the shape and QDate the calendar: "1/2/1999" fails the first for want of two
// digits, "31/02/1999" passes it but is no day, and both give nothing.
std::optional<QDate> dateOf(const QString& text)
{
    static const QRegularExpression form(QStringLiteral("^([0-9]{2})/([0-9]{2})/([0-9]{4})$"));
    const auto m = form.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const QDate d(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
    if (!d.isValid())
        return std::nullopt;
    return d;
}

// A title or a text: one line of printable Windows-1252 characters, not
// starting with a blank; the first fault, or nothing.
std::optional<QString> lineFault(const QString& what, const QString& number, const QString& value)
{
    for (QChar c : value) {
        // Line breaks and tabs would also fail the code page test below; they are tested first to
        // get a message of their own.
        if (c == '\n' || c == '\r')
            return QStringLiteral("%1 dell'articolo %2 va a capo").arg(what, number);
        if (c == '\t')
            return QStringLiteral("%1 dell'articolo %2 contiene una tabulazione").arg(what, number);
        if (!inWindows1252(c))
            return QStringLiteral("%1 dell'articolo %2 contiene un carattere fuori dalla codifica Windows-1252 (U+%3)")
                .arg(what, number)
                .arg(int(c.unicode()), 4, 16, QChar('0'));
    }
    // Only the beginning is judged here. Blanks at the end of a title depend on the store and are
    // left to readArticles().
    if (value.startsWith(' '))
        return QStringLiteral("%1 dell'articolo %2 comincia con uno spazio").arg(what, number);
    return std::nullopt;
}

// One article as the file gives it. The optional fields tell a missing field from an empty one: a
// missing date keeps what the record carries, while an empty one is tried as a date and refused.
struct Entry {
    QString title, text;
    std::optional<QString> date, category, link;
};

} // namespace

// Gives either the whole merged collection or the first fault found, as an Italian clause for
// refusalMessage(); one fault refuses the entire file. The steps build on each other: the entries
// are read by number, merged into the carried records field by field, compared for repeated titles
// and texts, and last measured against the limits of each store. The built-in collection itself is
// not changed.
std::variant<ArticleCollection, QString> readArticles(const QByteArray& json, const ArticleCollection& builtIn)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError)
        return QStringLiteral("il file non è un JSON valido (%1 al carattere %2)")
            .arg(error.errorString())
            .arg(error.offset);
    if (!doc.isArray())
        return QStringLiteral("il file non è un elenco di articoli");

    // One to four digits without a leading zero: "0" and "1250" pass, "007" and "12345" do not.
    // Numbers serve as text keys, so "7" and "07" would otherwise count as two articles.
    static const QRegularExpression plainNumber(QStringLiteral("^(0|[1-9][0-9]{0,3})$"));
    static const QStringList knownFields = {"Numero", "Titolo", "Articolo", "Data", "Categoria", "Collegamento"};
    QHash<QString, Entry> entries;
    const QJsonArray items = doc.array();
    for (int i = 0; i < int(items.size()); ++i) {
        // Until its number is known to be good, an entry is named by its place in the file,
        // counted from 1.
        const QString at = QString::number(i + 1);
        if (!items[i].isObject())
            return QStringLiteral("la voce %1 del file non è un articolo").arg(at);
        const QJsonObject o = items[i].toObject();
        const QJsonValue numero = o.value(QLatin1String("Numero"));
        if (!numero.isString())
            return QStringLiteral("la voce %1 del file non ha un Numero scritto come testo").arg(at);
        const QString number = numero.toString();
        if (!plainNumber.match(number).hasMatch())
            return QStringLiteral("il numero \"%1\" della voce %2 non è scritto in cifre semplici").arg(number, at);
        // The file can fill articles but not add any. The merge below walks the carried records,
        // so an entry with a strange number would go unnoticed there.
        if (!builtIn.find(number))
            return QStringLiteral("l'articolo %1 non esiste nel giornale").arg(number);
        // Inserting the same key again would replace the earlier entry without a word.
        if (entries.contains(number))
            return QStringLiteral("l'articolo %1 compare due volte").arg(number);
        for (const QString& key : o.keys()) {
            if (!knownFields.contains(key))
                return QStringLiteral("l'articolo %1 ha il campo sconosciuto %2").arg(number, key);
            // toString() turns a JSON number or null into an empty text, so the type is settled
            // here, before the fields are read.
            if (!o.value(key).isString())
                return QStringLiteral("il campo %2 dell'articolo %1 non è un testo").arg(number, key);
        }
        if (!o.contains(QLatin1String("Titolo")) || !o.contains(QLatin1String("Articolo")))
            return QStringLiteral("l'articolo %1 non ha Titolo e Articolo").arg(number);
        Entry e;
        e.title = o.value(QLatin1String("Titolo")).toString();
        e.text = o.value(QLatin1String("Articolo")).toString();
        const auto optional = [&](const char* key) -> std::optional<QString> {
            if (!o.contains(QLatin1String(key)))
                return std::nullopt;
            return o.value(QLatin1String(key)).toString();
        };
        e.date = optional("Data");
        e.category = optional("Categoria");
        e.link = optional("Collegamento");
        entries.insert(number, e);
    }

    // Field by field against what the work states and carries.
    QHash<QString, ArticleRecord> merged;
    // Walks the carried records rather than the entries, so that merged ends up holding every
    // number of the collection; the later passes look numbers up in it without asking.
    for (int s = 0; s < int(builtIn.stores().size()); ++s) {
        const StoreChecks& k = builtIn.stores()[size_t(s)].checks;
        for (const ArticleRecord& carried : builtIn.records(s)) {
            const QString& n = carried.number;
            if (merged.contains(n))
                continue; // the number held twice: one entry fills both
            ArticleRecord r = carried;
            const auto it = entries.constFind(n);
            // The file need not cover everything: an article it leaves out keeps its carried
            // record and skips the field checks.
            if (it == entries.constEnd()) {
                merged.insert(n, r);
                continue;
            }
            const Entry& e = *it;
            // Handled before the length and capital checks, which are meant for real articles. An
            // empty date or category is accepted here, but a link must be missing altogether.
            if (n == QLatin1String("0")) {
                // The record 0 empties the article's boxes.
                if (!e.title.isEmpty() || !e.text.isEmpty() || e.date.value_or("").size() ||
                    e.category.value_or("").size() || e.link)
                    return QStringLiteral("l'articolo 0 deve avere tutti i campi vuoti");
                merged.insert(n, r);
                continue;
            }
            for (const auto& [what, value] : {std::pair{QStringLiteral("il titolo"), &e.title},
                                              std::pair{QStringLiteral("il testo"), &e.text}})
                if (auto fault = lineFault(what, n, *value))
                    return *fault;
            // A title may open with a capital or a double quote; one that opens with a digit is
            // refused. An empty title passes here and is left to the length limits.
            if (!e.title.isEmpty() && !e.title.front().isUpper() && e.title.front() != '"')
                return QStringLiteral("il titolo dell'articolo %1 non comincia con una maiuscola").arg(n);
            // A single blank at the end may belong to the title; whether it does is decided by
            // finalBlanks below.
            if (e.title.endsWith(QLatin1String("  ")))
                return QStringLiteral("il titolo dell'articolo %1 finisce con più di uno spazio").arg(n);
            // Both limits are allowed values. Since lineFault() has let through only Windows-1252
            // characters, each is one QChar, and size() is also the length in that code page.
            if (e.title.size() < k.titleMin || e.title.size() > k.titleMax)
                return QStringLiteral("il titolo dell'articolo %1 ha %2 caratteri, non da %3 a %4")
                    .arg(n)
                    .arg(e.title.size())
                    .arg(k.titleMin)
                    .arg(k.titleMax);
            if (e.text.size() < k.textMin || e.text.size() > k.textMax)
                return QStringLiteral("il testo dell'articolo %1 ha %2 caratteri, non da %3 a %4")
                    .arg(n)
                    .arg(e.text.size())
                    .arg(k.textMin)
                    .arg(k.textMax);
            // A title already carried must be repeated exactly, its blanks included; where none is
            // carried, the file's title is taken.
            if (!carried.title.isEmpty() && e.title != carried.title)
                return QStringLiteral("il titolo dell'articolo %1 non è \"%2\"").arg(n, carried.title);
            // When the store has this list it binds both ways: a title whose number is in it must
            // end with a blank, and a title whose number is not must not.
            if (k.finalBlanks && e.title.endsWith(' ') != k.finalBlanks->contains(n))
                return k.finalBlanks->contains(n)
                           ? QStringLiteral("il titolo dell'articolo %1 deve finire con uno spazio").arg(n)
                           : QStringLiteral("il titolo dell'articolo %1 non deve finire con uno spazio").arg(n);
            if (k.titleLengths.contains(n) && e.title.size() != k.titleLengths.value(n))
                return QStringLiteral("il titolo dell'articolo %1 deve avere %2 caratteri").arg(n).arg(k.titleLengths.value(n));
            if (k.textLengths.contains(n) && e.text.size() != k.textLengths.value(n))
                return QStringLiteral("il testo dell'articolo %1 deve avere %2 caratteri").arg(n).arg(k.textLengths.value(n));
            if (k.textBegins.contains(n) && !e.text.startsWith(k.textBegins.value(n)))
                return QStringLiteral("il testo dell'articolo %1 non comincia con \"%2\"").arg(n, k.textBegins.value(n));
            r.title = e.title;
            r.text = e.text;

            if (e.date) {
                const auto d = dateOf(*e.date);
                if (!d)
                    return QStringLiteral("la data \"%2\" dell'articolo %1 non è una data valida gg/mm/aaaa").arg(n, *e.date);
                // Both ends belong to the range. A store that sets datesFrom must set datesTo as
                // well, both in the form dateOf() reads, because the results are dereferenced
                // directly.
                if (!k.datesFrom.isEmpty() && (*d < *dateOf(k.datesFrom) || *d > *dateOf(k.datesTo)))
                    return QStringLiteral("la data %2 dell'articolo %1 non è tra il %3 e il %4")
                        .arg(n, *e.date, k.datesFrom, k.datesTo);
                // Comparing the texts is enough, as the fixed form gives a day one spelling.
                if (!carried.date.isEmpty() && *e.date != carried.date)
                    return QStringLiteral("l'articolo %1 ha la data %2 invece di %3").arg(n, *e.date, carried.date);
                r.date = *e.date;
            }
            if (e.category) {
                const QString& c = *e.category;
                const Category* row = categories().byCode(c);
                // The codes 150 and 850 are refused in any store, even when the table of
                // categories has them. An empty codes table sets no further limit.
                if (!row || c == QLatin1String("150") || c == QLatin1String("850") ||
                    (!k.codes.empty() && !k.codes.count(c)))
                    return QStringLiteral("la categoria \"%2\" dell'articolo %1 non è tra quelle dei suoi articoli").arg(n, c);
                if (!carried.category.isEmpty() && c != carried.category)
                    return QStringLiteral("l'articolo %1 ha la categoria %2 invece di %3").arg(n, c, carried.category);
                r.category = c;
            }
            if (e.link) {
                const QString& l = *e.link;
                // The target must be an article of the collection other than 0, in the same plain
                // spelling as the numbers, so that it can be looked up as it stands.
                if (!plainNumber.match(l).hasMatch() || l == QLatin1String("0") || !builtIn.find(l))
                    return QStringLiteral("il collegamento \"%2\" dell'articolo %1 non indica un articolo del giornale").arg(n, l);
                // A carried link can only be repeated. The next two checks concern articles
                // without one: the store must leave links open, and with linksBelow the target
                // must be smaller, so article 120 may point to 119 but not to 120 or 121. The
                // comparison goes through toInt() because as text "99" would come after "120".
                if (carried.link && l != *carried.link)
                    return QStringLiteral("l'articolo %1 ha il collegamento %2 invece di %3").arg(n, l, *carried.link);
                if (!carried.link && !k.linksOpen)
                    return QStringLiteral("l'articolo %1 non ha collegamento, il file gli dà %2").arg(n, l);
                if (!carried.link && k.linksBelow && l.toInt() >= n.toInt())
                    return QStringLiteral("il collegamento %2 dell'articolo %1 non indica un articolo precedente").arg(n, l);
                r.link = l;
            }
            // Looks at the merged record, so an entry that omits its link still passes when the
            // article carries one.
            if (k.linksAll && !r.link) {
                const ArticleStore& st = builtIn.stores()[size_t(s)];
                return QStringLiteral("l'articolo %1 non ha collegamento: ogni articolo da %2 a %3 ne ha uno")
                    .arg(n)
                    .arg(st.first)
                    .arg(st.last);
            }
            // The category may come from the file or from the carried record, which is why this
            // waits until both are merged. Only a link given by the file is judged.
            if (const auto code = k.linkOfCode.find(r.category);
                code != k.linkOfCode.end() && e.link && *e.link != code->second)
                return QStringLiteral("l'articolo %1 della categoria %2 deve avere il collegamento %3")
                    .arg(n, r.category, code->second);
            // Reached only after all checks of the entry, so merged never holds a half-checked
            // one.
            merged.insert(n, r);
        }
    }

    // No title and no text stands in two articles.
    {
        // These tables lie outside the loop over the stores, so a repetition is found across
        // stores too.
        QHash<QString, QString> titles, texts;
        for (int s = 0; s < int(builtIn.stores().size()); ++s)
            for (const ArticleRecord& carried : builtIn.records(s)) {
                // Both records of a number held twice lead to the same merged record, so without
                // this skip the article would be reported as repeating itself.
                if (carried.marksLink)
                    continue;
                const ArticleRecord& r = merged[carried.number];
                for (auto [seen, value, what] : {std::tuple{&titles, &r.title, "lo stesso titolo"},
                                                 std::tuple{&texts, &r.text, "lo stesso testo"}}) {
                    // Articles still without a title or text are all alike in that and do not
                    // count as repetitions.
                    if (value->isEmpty())
                        continue;
                    if (seen->contains(*value))
                        return QStringLiteral("gli articoli %1 e %2 hanno %3")
                            .arg(seen->value(*value), carried.number, QLatin1String(what));
                    seen->insert(*value, carried.number);
                }
            }
    }

    // What holds over a whole store once it is filled.
    for (int s = 0; s < int(builtIn.stores().size()); ++s) {
        const ArticleStore& st = builtIn.stores()[size_t(s)];
        const StoreChecks& k = st.checks;
        // The counts and dates start afresh for each store: two stores may share a date even where
        // each wants its own dates distinct.
        std::map<QString, int> perCode;
        QHash<QString, QString> byDate;
        int finalBlanks = 0;
        const ArticleRecord* higher = nullptr; // the next number held, stored just before
        for (const ArticleRecord& carried : builtIn.records(s)) {
            if (carried.marksLink)
                continue; // the number's other record counts for it
            const ArticleRecord& r = merged[carried.number];
            // Records come with the higher number first, so each date is compared with that of the
            // record before it. With article 13 on 01/03/1999, article 12 may have that day or an
            // earlier one, but not 05/03/1999. The exceptions are looked up by the lower number of
            // the pair.
            if (k.datesRiseBut && higher && !r.date.isEmpty() && !higher->date.isEmpty() &&
                !k.datesRiseBut->contains(r.number) && *dateOf(r.date) > *dateOf(higher->date))
                return QStringLiteral("l'articolo %1 ha la data %2, posteriore a quella dell'articolo %3 (%4): "
                                      "le date crescono con il numero")
                    .arg(r.number, r.date, higher->number, higher->date);
            // Moves on even when this record has no date, so only direct neighbours are compared
            // and a dateless article separates those around it. The pointer into merged stays
            // valid because nothing is inserted during this pass.
            higher = &r;
            if (!r.category.isEmpty())
                ++perCode[r.category];
            if (r.title.endsWith(' '))
                ++finalBlanks;
            if (k.distinctDates && !r.date.isEmpty()) {
                if (byDate.contains(r.date))
                    return QStringLiteral("gli articoli %1 e %2 hanno la stessa data %3")
                        .arg(byDate.value(r.date), carried.number, r.date);
                byDate.insert(r.date, carried.number);
            }
        }
        // Only an excess is refused: with a limit of 3, two articles of a category pass, since a
        // file may leave articles without one. at() throws for a code the table lacks; supplied
        // codes were checked above, so a store with a codes table must list its carried categories
        // there too.
        for (const auto& [code, count] : perCode)
            if (!k.codes.empty() && count > k.codes.at(code))
                return QStringLiteral("gli articoli da %1 a %2 hanno più di %3 articoli della categoria %4")
                    .arg(st.first)
                    .arg(st.last)
                    .arg(k.codes.at(code))
                    .arg(code);
        // Again an upper limit only, as titles not supplied yet cannot show their blank.
        if (k.finalBlankCount && finalBlanks > *k.finalBlankCount)
            return QStringLiteral("gli articoli da %1 a %2 hanno più di %3 titoli che finiscono con uno spazio")
                .arg(st.first)
                .arg(st.last)
                .arg(*k.finalBlankCount);
    }
    // The stores and the doubled numbers pass over unchanged; the records alone are new.
    return ArticleCollection(builtIn.stores(), merged, builtIn.doubled());
}

QString SuppliedArticles::refusalMessage() const
{
    // The refusal lands in mid-sentence, which is why the faults above begin in lower case and
    // have no full stop. Both values go in with one call of arg(), so a "%2" inside a file path is
    // not taken for a place to fill.
    return QStringLiteral("Il file degli articoli %1 non è stato usato: %2. Il giornale mostra i soli dati incorporati.")
        .arg(file, refusal);
}

namespace {
// Holds the one loaded state, shared by suppliedArticles() and forgetSuppliedArticles(). An empty
// optional means that no load has been tried since the start or the last reset.
std::optional<SuppliedArticles>& cache()
{
    static std::optional<SuppliedArticles> c;
    return c;
}
} // namespace

// The first call looks for the file and reads it; later calls return the same object, whether the
// file was merged, refused or absent. The caller gets a reference to the shared state, so a mark
// set through it, such as refusalShown, lasts.
SuppliedArticles& suppliedArticles()
{
    auto& c = cache();
    if (c)
        return *c;
    c.emplace();
    // A path in the settings goes before the usual articoli.json in the data folder.
    QString path = settings().value(QStringLiteral("newspaper/articles"));
    if (path.isEmpty())
        path = files().dataFolder() + QStringLiteral("/articoli.json");
    c->file = path;
    // Having no file is an ordinary case: neither merged nor refusal is set, so no warning
    // follows.
    if (!files().fileExists(path))
        return *c;
    const auto bytes = files().readFile(path);
    if (!bytes) {
        c->refusal = QStringLiteral("il file non si può leggere");
        return *c;
    }
    auto read = readArticles(*bytes, ArticleCollection::builtIn());
    // Exactly one of the two is filled, merged on success and refusal on a fault, and
    // takeArticleFileWarning() goes by the refusal alone.
    if (auto* merged = std::get_if<ArticleCollection>(&read))
        c->merged.emplace(std::move(*merged));
    else
        c->refusal = std::get<QString>(read);
    return *c;
}

// Gives the warning once for each load: the first call after a refusal returns the message and
// marks it as shown, and later calls return nothing. It loads the file itself if nobody has done
// so yet.
std::optional<QString> takeArticleFileWarning()
{
    SuppliedArticles& s = suppliedArticles();
    if (s.refusal.isEmpty() || s.refusalShown)
        return std::nullopt;
    s.refusalShown = true;
    return s.refusalMessage();
}

// The next call of suppliedArticles() reads the path and the file again. References obtained
// before this call are dangling afterwards and must not be kept.
void forgetSuppliedArticles() { cache().reset(); }

} // namespace vt::newspaper
