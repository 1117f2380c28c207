// The fitness window's help pages against the length the work gives each.
#include "sections/fitness_content.h"
#include <gtest/gtest.h>
#include <cmath>

using namespace vt;

namespace {

// A page's text as it is shown: its lines joined by the run's line break.
int shownLength(const QStringList& lines) { return int(lines.join(QStringLiteral("\r\n")).size()); }

void expectNear(const QString& page, int length, int figure)
{
    // "About" a figure: within 15 % of it.
    EXPECT_LE(std::abs(length - figure), figure * 15 / 100)
        << page.toStdString() << ": " << length << " characters for about " << figure;
}

} // namespace

TEST(HelpPageLengths, EachFitnessPageRunsToAboutItsFigure)
{
    const std::pair<const char*, int> figures[] = {
        {"Corpo e fitness", 1150}, {"Body building (potenziamento)", 1380}, {"Allenamento", 1230},
        {"Fitness", 1230},         {"Modi di esercizio", 1240},             {"Dispendio energetico", 1130},
        {"Attività adatta", 1260},
    };
    const auto& pages = content::fitness().help;
    ASSERT_EQ(pages.size(), std::size(figures));
    for (std::size_t i = 0; i < pages.size(); ++i) {
        EXPECT_EQ(pages[i].title, QString::fromUtf8(figures[i].first));
        expectNear(pages[i].title, shownLength(pages[i].lines), figures[i].second);
    }
}
