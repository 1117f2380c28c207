// The newspaper's search through every article, its lookup work alone: a
// full-size collection (the work's thirteen stores, every record with a
// title and a text of about a thousand characters) searched for a term that
// many articles hold, one that few hold and one that none holds. The window
// walks the articles one per timer tick so that the user sees them pass;
// that pace is not counted here.
//
//   bench_news_search [runs]   (41 by default)
#include "newspaper/article_store.h"
#include "newspaper/news_search.h"
#include <QCoreApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr double kTargetMs = 5.0;

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 41;
    using Clock = std::chrono::steady_clock;
    using namespace vt::newspaper;

    const QStringList words = {"salute", "mare", "corpo", "mente", "anima", "benessere", "natura", "musica",
                               "alimentazione", "sicurezza", "allenamento", "meditazione", "tecnologia"};
    QHash<QString, ArticleRecord> carried;
    for (int n = 0; n <= 3653; ++n) {
        QString text;
        for (int i = 0; text.size() < 1000; ++i)
            text += words[(n * 7 + i * 3) % words.size()] + (i % 9 == 8 ? QStringLiteral(". ") : QStringLiteral(" "));
        ArticleRecord r;
        r.title = QStringLiteral("Articolo numero %1 su %2").arg(n).arg(words[n % words.size()]);
        r.text = n % 50 == 0 ? text + QStringLiteral(" Santo.") : text;
        r.date = QStringLiteral("%1/%2/20%3").arg(n % 28 + 1, 2, 10, QLatin1Char('0')).arg(n % 12 + 1, 2, 10, QLatin1Char('0')).arg(n % 13 + 5, 2, 10, QLatin1Char('0'));
        r.category = QString::number((n % 18 + 1) * 50);
        carried.insert(QString::number(n), r);
    }
    const ArticleCollection collection(ArticleCollection::builtIn().stores(), carried, std::nullopt);
    std::printf("collection: %d records, texts of about 1000 characters\n", collection.recordCount());

    bool held = true;
    for (const char* term : {"salute", "Santo", "Zanzibar"}) {
        std::vector<double> times;
        size_t hits = 0;
        for (int r = 0; r < runs; ++r) {
            const auto start = Clock::now();
            hits = searchCollection(collection, QString::fromLatin1(term)).size();
            times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        }
        const double m = median(times);
        held = held && m < kTargetMs;
        std::printf("%-10s %5zu hits  median %.2f ms over %d runs\n", term, hits, m, runs);
    }
    std::printf("target under %.1f ms: %s\n", kTargetMs, held ? "held" : "missed");
    return held ? 0 : 1;
}
