// The disc window's texts: every page's newspaper link agrees with the link
// table the link itself reads, and the pages have the shape the window needs.
#include "kit.h"
#include "disc/disc_content.h"
#include <QRegularExpression>
#include <set>

using namespace vt;

TEST(DiscContent, EachPagesLinkIsTheRowTheLinkStoresForItsTitle)
{
    const content::Disc& d = content::disc();
    std::set<QString> titles;
    for (const content::Disc::Link& l : d.links)
        EXPECT_TRUE(titles.insert(l.title).second) << "two rows for " << qPrintable(l.title);
    EXPECT_EQ(d.links.size(), 16u);
    ASSERT_EQ(d.pages.size(), 10u);
    const QRegularExpression tip(QStringLiteral("^Vedi anche n°(\\d+) -> (.+)$"));
    for (const content::Disc::Page& p : d.pages) {
        SCOPED_TRACE(p.item.toStdString());
        const auto row = d.linkOf(p.title);
        ASSERT_TRUE(row.has_value()) << "no link row for " << qPrintable(p.title);
        EXPECT_EQ(p.article, row->article);
        EXPECT_EQ(p.articleTitle, row->articleTitle);
        EXPECT_EQ(p.left, row->left);
        const auto m = tip.match(row->tooltip());
        ASSERT_TRUE(m.hasMatch());
        EXPECT_EQ(m.captured(1).toInt(), row->article);
    }
}

TEST(DiscContent, PagesHaveTheirLineCountsAndTheDrawingHasItsMaxim)
{
    const content::Disc& d = content::disc();
    const std::pair<const char*, int> counts[] = {
        {"mnuCanzoni", 4}, {"mnuFunzmusica", 4}, {"mnuMterapia", 3}, {"mnuStoria", 5},    {"mnuMusici", 5},
        {"MnuMusfilos", 5}, {"mnuArte", 4},      {"mnuPittura", 5},  {"mnuProverbi", 13}, {"MnuRitratti", 5},
    };
    for (const auto& [item, lines] : counts) {
        const content::Disc::Page* p = d.page(item);
        ASSERT_NE(p, nullptr) << item;
        EXPECT_EQ(p->lines.size(), lines) << item;
    }
    const QStringList drawing = d.pageLines(*d.page("MnuRitratti"));
    EXPECT_EQ(drawing.count(QString()), 2);
    EXPECT_TRUE(drawing[2].startsWith('"'));
    EXPECT_FALSE(drawing.join('\n').contains("{massima}"));
    // With a signature the line ends with it, after two blanks.
    content::Disc signed_ = d;
    signed_.drawingSignature = "Autore";
    EXPECT_TRUE(signed_.pageLines(*signed_.page("MnuRitratti"))[2].endsWith("..\"  (Autore)."));
    EXPECT_EQ(d.page("mnuNone"), nullptr);
}
