#include "newspaper/news_archive.h"
#include "newspaper/article_store.h"
#include "platform/data.h"
#include "platform/services.h"
#include "platform/sql.h"
#include <QRegularExpression>

namespace vt::newspaper {

const QStringList& archiveFields()
{
    static const QStringList f = {"Numero",   "Titolo", "Articolo", "Data",
                                  "Categoria", "Email",  "Telefono", "Collegamento"};
    return f;
}

namespace {

const QString Start = QStringLiteral("Select * From Articoli where ");

// A field name, bracketed or not, in any letter case.
std::optional<QString> fieldNamed(QString name)
{
    name = name.trimmed();
    if (name.startsWith('[') && name.endsWith(']'))
        name = name.mid(1, name.size() - 2).trimmed();
    for (const QString& f : archiveFields())
        if (f.compare(name, Qt::CaseInsensitive) == 0)
            return f;
    return std::nullopt;
}

QString quoted(const QString& field) { return '"' + field + '"'; }

} // namespace

QString ArticleQuery::sql() const
{
    QString s = QStringLiteral("SELECT * FROM Articoli WHERE ") + quoted(field) + ' ' + (op == "Like" ? "LIKE" : op) +
                QStringLiteral(" ?");
    if (!orderBy.isEmpty())
        s += QStringLiteral(" ORDER BY ") + quoted(orderBy);
    return s;
}

std::optional<QString> articlesOrderedBy(const QString& entry)
{
    const QString name = entry.trimmed();
    const std::optional<QString> field = name.compare(QLatin1String("e-mail"), Qt::CaseInsensitive) == 0
                                             ? std::optional<QString>(QStringLiteral("Email"))
                                             : fieldNamed(name);
    if (!field)
        return std::nullopt;
    const QString f = quoted(*field);
    QString key = f + QStringLiteral(" COLLATE NOCASE");
    // Numbers kept as text go by their value, and a date as written (dd/mm/yyyy) by the day it names.
    if (*field == QLatin1String("Numero") || *field == QLatin1String("Categoria") ||
        *field == QLatin1String("Collegamento"))
        key = QStringLiteral("CAST(%1 AS REAL)").arg(f);
    else if (*field == QLatin1String("Data"))
        key = QStringLiteral("CASE WHEN %1 GLOB '[0-9][0-9]/[0-9][0-9]/[0-9][0-9][0-9][0-9]*' THEN "
                             "substr(%1, 7, 4) || substr(%1, 4, 2) || substr(%1, 1, 2) ELSE %1 END")
                  .arg(f);
    return QStringLiteral("SELECT * FROM Articoli ORDER BY ") + key + QStringLiteral(", rowid");
}

std::optional<ArticleQuery> parseArticleQuery(const QString& condition)
{
    QString c = condition.startsWith(Start) ? condition.mid(Start.size()) : condition;
    // field, operator, value (a number, or a quoted text with its quote doubled inside), optional order.
    static const QRegularExpression re(
        QStringLiteral(R"(^\s*(\[[^\]]*\]|[A-Za-z\-]+)\s*(<>|<=|>=|=|<|>|\blike\b)\s*)"
                       R"(('(?:[^']|'')*'|"(?:[^"]|"")*"|[+-]?\d+(?:[.,]\d+)?)\s*)"
                       R"((?:order\s+by\s+(\[[^\]]*\]|[A-Za-z\-]+)\s*)?;?\s*$)"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = re.match(c);
    if (!m.hasMatch())
        return std::nullopt;
    ArticleQuery q;
    const auto field = fieldNamed(m.captured(1));
    if (!field)
        return std::nullopt;
    q.field = *field;
    q.op = m.captured(2).compare(QLatin1String("like"), Qt::CaseInsensitive) == 0 ? QStringLiteral("Like")
                                                                                  : m.captured(2);
    const QString v = m.captured(3);
    if (v.startsWith('\'') || v.startsWith('"')) {
        const QChar quote = v.at(0);
        q.value = v.mid(1, v.size() - 2).replace(QString(2, quote), QString(quote));
    } else {
        QString number = v;
        number.replace(',', '.');
        bool whole = false;
        const qlonglong n = number.toLongLong(&whole);
        q.value = whole ? QVariant(n) : QVariant(number.toDouble());
    }
    if (!m.captured(4).isEmpty()) {
        const auto order = fieldNamed(m.captured(4));
        if (!order)
            return std::nullopt;
        q.orderBy = *order;
    }
    return q;
}

QString articlePage(const QString& text)
{
    QString page;
    for (int i = 0; i < 31; ++i)
        page += '\n';
    page += QString(27, ' ') + QStringLiteral("Giornale tervaldo") + '\n';
    const int length = int(text.size());
    for (int k = 1; k <= 9; ++k)
        if (k == 1 || length > 145 * (k - 1))
            page += QString(7, ' ') + text.mid(145 * (k - 1), 145) + '\n';
    return page;
}

namespace {

// A connection of its own for the archive's own work, closed on leaving.
std::unique_ptr<SqlDatabase> openArchive()
{
    auto db = openSqlDatabase(QStringLiteral("vt-news-archive"),
                              data::databasePath(QString::fromLatin1(NewsArchive::Database)));
    if (!db->isOpen())
        throw Failure(db->errorText().toStdString());
    return db;
}

void exec(SqlQuery& q)
{
    if (!q.exec())
        throw Failure(q.errorText().toStdString());
}

// An article file supplied after the archive was made: its titles and texts
// go into the records still as they were made without them (title and text
// empty, every other field as the work carries it, and still in the place
// the filling gave the number), so nothing the user wrote or renumbered is
// touched. One transaction.
void fillFromArticleFile(SqlDatabase& db)
{
    if (!suppliedArticles().merged)
        return;
    const ArticleCollection& carried = ArticleCollection::builtIn();
    const ArticleCollection& supplied = *suppliedArticles().merged;
    const auto empty = db.query();
    if (!empty->exec(QStringLiteral("SELECT rowid, \"Numero\", \"Data\", \"Categoria\", \"Email\", \"Telefono\", "
                                    "\"Collegamento\" FROM Articoli WHERE COALESCE(\"Titolo\", '') = '' AND "
                                    "COALESCE(\"Articolo\", '') = ''")))
        throw Failure(empty->errorText().toStdString());
    struct Fill {
        qlonglong rowid;
        const ArticleRecord* record;
    };
    // The filling inserts the numbers in rising order into a new table: the k-th number gets row k.
    QHash<QString, qlonglong> madeRow;
    for (int n = 1; n <= 3653; ++n)
        if (carried.find(QString::number(n)))
            madeRow.insert(QString::number(n), madeRow.size() + 1);
    std::vector<Fill> fills;
    while (empty->next()) {
        const QString number = empty->value(1).toString();
        if (madeRow.value(number) != empty->value(0).toLongLong())
            continue;
        const ArticleRecord* made = carried.find(number);
        const ArticleRecord* given = supplied.find(number);
        if (!made || !given || (given->title.isEmpty() && given->text.isEmpty()))
            continue;
        auto text = [&](int column) {
            return empty->value(column).isNull() ? QString() : empty->value(column).toString();
        };
        if (text(2) != made->date || text(3) != made->category || !text(4).isEmpty() || !text(5).isEmpty() ||
            text(6) != made->link.value_or(QString()))
            continue;
        fills.push_back({empty->value(0).toLongLong(), given});
    }
    empty->finish();
    if (fills.empty())
        return;
    if (!db.transaction())
        throw Failure(db.errorText().toStdString());
    const auto up = db.query();
    up->prepare(QStringLiteral("UPDATE Articoli SET \"Titolo\" = ?, \"Articolo\" = ?, \"Data\" = ?, "
                               "\"Categoria\" = ?, \"Collegamento\" = ? WHERE rowid = ?"));
    for (const Fill& f : fills) {
        up->addBindValue(f.record->title);
        up->addBindValue(f.record->text);
        up->addBindValue(f.record->date);
        up->addBindValue(f.record->category);
        up->addBindValue(f.record->link.value_or(QString()));
        up->addBindValue(f.rowid);
        if (!up->exec()) {
            const QString e = up->errorText();
            db.rollback();
            throw Failure(e.toStdString());
        }
    }
    if (!db.commit())
        throw Failure(db.errorText().toStdString());
}

} // namespace

void NewsArchive::ensure()
{
    const auto c = openArchive();
    const auto q = c->query();
    if (!q->exec(QStringLiteral("CREATE TABLE IF NOT EXISTS Articoli (\"Numero\" INTEGER, \"Titolo\" TEXT, "
                                "\"Articolo\" TEXT, \"Data\" TEXT, \"Categoria\" TEXT, \"Email\" TEXT, "
                                "\"Telefono\" TEXT, \"Collegamento\" TEXT)")))
        throw Failure(q->errorText().toStdString());
    if (!q->exec(QStringLiteral("SELECT COUNT(*) FROM Articoli")) || !q->next())
        throw Failure(q->errorText().toStdString());
    if (q->value(0).toInt() > 0) {
        fillFromArticleFile(*c);
        return;
    }
    const ArticleCollection& articles = ArticleCollection::current();
    if (!c->transaction())
        throw Failure(c->errorText().toStdString());
    try {
        const auto ins = c->query();
        ins->prepare(QStringLiteral("INSERT INTO Articoli VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
        // One record a number, oldest first; the number 0 is the empty record of the stores.
        for (int n = 1; n <= 3653; ++n) {
            const ArticleRecord* r = articles.find(QString::number(n));
            if (!r)
                continue;
            ins->addBindValue(qlonglong(n));
            ins->addBindValue(r->title);
            ins->addBindValue(r->text);
            ins->addBindValue(r->date);
            ins->addBindValue(r->category);
            ins->addBindValue(QString());
            ins->addBindValue(QString());
            ins->addBindValue(r->link.value_or(QString()));
            exec(*ins);
        }
    } catch (...) {
        c->rollback();
        throw;
    }
    if (!c->commit())
        throw Failure(c->errorText().toStdString());
}

bool NewsArchive::renumber()
{
    try {
        ensure();
        const auto c = openArchive();
        const auto rows = c->query();
        if (!rows->exec(QStringLiteral("SELECT rowid FROM Articoli ORDER BY rowid")))
            return false;
        std::vector<qlonglong> ids;
        while (rows->next())
            ids.push_back(rows->value(0).toLongLong());
        if (!c->transaction())
            return false;
        const auto up = c->query();
        up->prepare(QStringLiteral("UPDATE Articoli SET \"Numero\" = ? WHERE rowid = ?"));
        qlonglong n = 0;
        for (qlonglong id : ids) {
            up->addBindValue(++n);
            up->addBindValue(id);
            if (!up->exec()) {
                c->rollback();
                return false;
            }
        }
        return c->commit();
    } catch (const Failure&) {
        return false;
    }
}

} // namespace vt::newspaper
