// The contents window's data search, its lookup work alone: a whole walk
// over the subjects' pages from the first to the last, each page's text
// taken from the catalogue and searched for the term in its two forms. The
// window steps the walk on a 10 ms timer and writes each page as it passes;
// that writing is the user's to watch and is not counted here.
//
//   bench_contents_search [runs]   (41 by default)
#include "encyclopedia/contents_search.h"
#include "encyclopedia/subject_table.h"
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

    const auto built = Clock::now();
    const vt::encyclopedia::SubjectTable& table = vt::encyclopedia::subjectTable();
    const double buildMs = std::chrono::duration<double, std::milli>(Clock::now() - built).count();
    std::printf("subject table and catalogue, read once: %.2f ms\n", buildMs);

    // A term on many pages, one on a few, one on none, and one the search lowers.
    const char* const terms[] = {"anima", "Socrate", "qwzxq", "ACQUA"};
    bool holds = true;
    for (const char* term : terms) {
        std::vector<double> ms;
        qsizetype found = 0;
        for (int i = 0; i < runs; ++i) {
            const auto t = Clock::now();
            found = vt::encyclopedia::searchWalk(table, table.first(), QString::fromUtf8(term), false).size();
            ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t).count());
        }
        const double m = median(ms), worst = *std::max_element(ms.begin(), ms.end());
        holds = holds && m < kTargetMs;
        std::printf("%-8s %3lld pages   median %.3f ms   worst %.3f ms   (%d runs)\n", term,
                    static_cast<long long>(found), m, worst, runs);
    }
    std::printf("target: a whole search's lookup under %.0f ms: %s\n", kTargetMs, holds ? "holds" : "MISSED");
    return holds ? 0 : 1;
}
