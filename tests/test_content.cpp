// The work's texts and tables: every content file loads through its record,
// a broken one fails naming the file and the key, and the names that code and
// files give one another match.
#include "kit.h"
#include "app/app_content.h"
#include "archive/archive_help_content.h"
#include "archive/euro_content.h"
#include "biorhythm/biorhythm_content.h"
#include "encyclopedia/article_links.h"
#include "books/book_content.h"
#include "encyclopedia/contents_texts.h"
#include "biorhythm/moon.h"
#include "biorhythm/saints.h"
#include "biorhythm/saint_search.h"
#include "disc/disc_content.h"
#include "encyclopedia/topic_catalogue.h"
#include "encyclopedia/topics.h"
#include "newspaper/categories.h"
#include "newspaper/news_content.h"
#include "newspaper/title_lists.h"
#include "panel/panel_content.h"
#include "tour/tour_steps.h"
#include "panel/panel_rules.h"
#include "platform/content.h"
#include "sections/body_content.h"
#include "sections/diet_sheets.h"
#include "sections/mind_content.h"
#include "sections/fitness_content.h"
#include "sections/training_cards.h"
#include "sections/soul_content.h"
#include "sections/mind_exercise_content.h"
#include "sections/soul_empowerment_content.h"
#include "ui/maxims_content.h"
#include "disc/disc_texts_content.h"
#include "disc/lyric_cues.h"
#include "ui/section_window.h"
#include <QDir>
#include <QDirIterator>
#include <QRegularExpression>

using namespace vt;
using namespace vt::test;

TEST(ContentFiles, EveryFileLoadsThroughItsRecord)
{
    // news_stores.json and the numbered article files share one loader. Each still needs its own
    // entry, because the file names are compared at the end.
    const std::map<QString, std::function<void()>> loaders = {
        {"archive_help.json", [] { content::archiveHelp(); }},
        {"archive_samples.json", [] { content::archiveSamples(); }},
        {"article_links.json", [] { content::articleLinks(); }},
        {"biorhythm.json", [] { content::biorhythm(); }},
        {"biorhythm_about.json", [] { content::biorhythmAbout(); }},
        {"biorhythm_help.json", [] { content::biorhythmHelp(); }},
        {"body.json", [] { content::body(); }},
        {"contents.json", [] { content::contentsTexts(); }},
        {"diet_sheets.json", [] { content::dietSheets(); }},
        {"disc.json", [] { content::disc(); }},
        {"disc_texts.json", [] { content::discTexts(); }},
        {"lyric_cues.json", [] { disc::lyricCueTables(); }},
        {"euro.json", [] { content::euro(); }},
        {"fitness.json", [] { content::fitness(); }},
        {"footwear_book.json", [] { content::footwearBook(); }},
        {"gospel_book.json", [] { content::gospelBook(); }},
        {"plato_book.json", [] { content::platoBook(); }},
        {"intro.json", [] { content::intro(); }},
        {"maxims.json", [] { content::maxims(); }},
        {"mind_exercise.json", [] { content::mindExercise(); }},
        {"mind.json", [] { content::mind(); }},
        {"moon.json", [] { content::moonCalendar(); }},
        {"navigation.json", [] { content::navigation(); }},
        {"news_help.json", [] { content::newsHelp(); }},
        {"news_lists.json", [] { newspaper::titleListFacts(); }},
        {"news_categories.json", [] { newspaper::categories(); }},
        {"news_stores.json", [] { newspaper::ArticleCollection::builtIn(); }},
        {"news_articles_0000.json", [] { newspaper::ArticleCollection::builtIn(); }},
        {"news_articles_0300.json", [] { newspaper::ArticleCollection::builtIn(); }},
        {"news_articles_0600.json", [] { newspaper::ArticleCollection::builtIn(); }},
        {"news_articles_0900.json", [] { newspaper::ArticleCollection::builtIn(); }},
        {"news_articles_1201.json", [] { newspaper::ArticleCollection::builtIn(); }},
        {"news_articles_1401.json", [] { newspaper::ArticleCollection::builtIn(); }},
        {"news_articles_1601.json", [] { newspaper::ArticleCollection::builtIn(); }},
        {"news_articles_1801.json", [] { newspaper::ArticleCollection::builtIn(); }},
        {"news_articles_2201.json", [] { newspaper::ArticleCollection::builtIn(); }},
        {"news_articles_2407.json", [] { newspaper::ArticleCollection::builtIn(); }},
        {"news_articles_2722.json", [] { newspaper::ArticleCollection::builtIn(); }},
        {"news_articles_3034.json", [] { newspaper::ArticleCollection::builtIn(); }},
        {"news_articles_3344.json", [] { newspaper::ArticleCollection::builtIn(); }},
        {"panel.json", [] { content::panel(); }},
        {"saints.json", [] { content::saintCalendar(); }},
        {"saint_keywords.json", [] { content::saintKeywordTable(); }},
        {"soul.json", [] { content::soul(); }},
        {"tour_steps.json", [] { content::tourSteps(); }},
        {"soul_empowerment.json", [] { content::soulEmpowerment(); }},
        {"start.json", [] { content::start(); }},
        {"training_cards.json", [] { content::trainingCards(); }},
        {"version.json", [] { content::version(); }},
    };
    QStringList loaded;
    for (const auto& [file, load] : loaders) {
        // The name is noted before the load, so a file that fails is reported for its own fault
        // and not as lacking a loader too.
        loaded << file;
        try {
            load();
        } catch (const Failure& f) {
            // Caught one by one, so a broken file doesn't keep the rest from being tried.
            ADD_FAILURE() << f.what();
        }
    }
    // The topic pages come one file per theme, all through the catalogue.
    try {
        // If the catalogue fails, no topic file is added and the comparison below fails as well;
        // the message here gives the cause.
        loaded << content::topicCatalogue().files;
    } catch (const Failure& f) {
        ADD_FAILURE() << f.what();
    }
    // A file without a loader would be read by nobody, or by a string lookup.
    QStringList present;
    // The prefix is cut off, so a file in a subfolder keeps its relative path, as the catalogue
    // must list it.
    for (QDirIterator it(":/content", QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
        present << it.next().mid(QStringLiteral(":/content/").size());
    // The directory order and the loaders' order have nothing in common. After sorting, the lists
    // differ for a file without a loader, a loader without a file, or a name given twice.
    present.sort();
    loaded.sort();
    EXPECT_EQ(present, loaded);
}

TEST(ContentFiles, ABrokenFileFailsNamingTheFileAndTheKey)
{
    using content::Value;
    // A text, the access that must fail on it, and the whole message expected. The message spells
    // the way to the value: keys are joined by a slash and list places stand in brackets, so the t
    // of the first item under a is a[0]/t. 1e12 has no fraction but is refused as well, so
    // number() also limits the size.
    struct Case {
        const char* json;
        std::function<void(const Value&)> read;
        const char* message;
    } const cases[] = {
        {R"({"a": []})", [](const Value& v) { v["b"].lines(); }, "content x.json, key b: missing"},
        {R"({"a": {"b": 1}})", [](const Value& v) { v["a"]["c"].text(); }, "content x.json, key a/c: missing"},
        {R"({"a": 3})", [](const Value& v) { v["a"].text(); }, "content x.json, key a: not a text"},
        {R"({"a": "t"})", [](const Value& v) { v["a"]["b"]; }, "content x.json, key a: not an object"},
        {R"({"a": [{"t": 1}]})", [](const Value& v) { v["a"].items().at(0)["t"].text(); },
         "content x.json, key a[0]/t: not a text"},
        {R"({"a": ["x", 2]})", [](const Value& v) { v["a"].lines(); }, "content x.json, key a: not a list of texts"},
        {R"({"a": "x"})", [](const Value& v) { v["a"].lines(); }, "content x.json, key a: not a list"},
        {R"({"a": ["x"]})", [](const Value& v) { v["a"].lines<2>(); }, "content x.json, key a: not 2 texts"},
        {R"({"a": 1.5})", [](const Value& v) { v["a"].number(); }, "content x.json, key a: not a whole number"},
        {R"({"a": 1e12})", [](const Value& v) { v["a"].number(); }, "content x.json, key a: not a whole number"},
        {R"(["a"])", [](const Value&) {}, "content x.json: not an object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        try {
            // Parsing stands inside the try because the last case fails here already, its top
            // level being a list; its reader has nothing to do. The name x turns into x.json in
            // the message.
            c.read(Value::parse("x", c.json));
            // Reached only when nothing was thrown. It doesn't stop the loop, so the remaining
            // cases still run.
            ADD_FAILURE() << "no failure";
        } catch (const Failure& f) {
            EXPECT_STREQ(f.what(), c.message);
        }
    }
    try {
        // The text breaks off after the colon, so it isn't JSON at all. Only the start of the
        // message is compared, leaving the parser's own detail free.
        Value::parse("x", R"({"a": )");
        ADD_FAILURE() << "no failure";
    } catch (const Failure& f) {
        EXPECT_TRUE(QString(f.what()).startsWith("content x.json: broken")) << f.what();
    }
}

TEST_F(VitaloraTest, TheMaximsFileHoldsTheLabelsEachWindowShows)
{
    // Both maps gain a window only along with a label, so a window without maxims is absent from
    // both and doesn't upset the comparison.
    std::map<QString, std::set<QString>> shown, held;
    for (const QString& name : ui::sectionWindows()) {
        // The form is brought up before win looks for it. The cast to a reference throws if the
        // window is no SectionWindow, which ends the test.
        act([&] { formNamed(name); });
        auto& w = dynamic_cast<ui::SectionWindow&>(win(name));
        for (const QString& label : w.maximNames())
            shown[name].insert(label);
    }
    for (const auto& [window, labels] : content::maxims().windows)
        for (const auto& [label, lines] : labels) {
            held[window].insert(label);
            // A label with an empty list would pass the comparison of names, so its lines are
            // checked separately.
            EXPECT_FALSE(lines.isEmpty()) << qPrintable(window + "." + label);
        }
    // Equality works both ways: a label shown without maxims fails, and so do maxims for a label
    // that no window shows.
    EXPECT_EQ(shown, held);
}

TEST(ContentFiles, EveryTopicTheWindowsCallHasAPage)
{
    // The names come from the code and the pages from the files. Each missing one is reported, not
    // just the first.
    for (const QString& name : encyclopedia::calledTopicNames())
        EXPECT_NE(content::topicCatalogue().find(name), nullptr) << qPrintable(name);
}

TEST_F(VitaloraTest, IntroductionHelpPagesNameItsControlsAndTheirArticles)
{
    const content::Intro& intro = content::intro();
    // Article number by title. emplace keeps the first entry and answers false for a second, so a
    // title in two rows is reported even when both give the same number.
    std::map<QString, int> articleOf;
    for (const ui::ArticleRow& row : intro.articles)
        for (const QString& title : row.titles)
            EXPECT_TRUE(articleOf.emplace(title, row.article).second) << "two rows for " << qPrintable(title);
    // Takes the number out of the link's text: \"Vedi anche n°12 -> \" followed by a title gives
    // 12.
    static const QRegularExpression linkArticle(QStringLiteral("^Vedi anche n°(\\d+) -> "));
    for (const content::Intro::HelpPage& page : intro.help) {
        SCOPED_TRACE(page.item.toStdString());
        // The page's item is called by name on Form3, then its further control if the page has
        // one, so a name in the file that matches no control has a chance to show up.
        menu("Form3." + page.item);
        if (!page.more.isEmpty())
            ctl("Form3." + page.more);
        // The link's tooltip names the article the link opens for the page's title.
        const QRegularExpressionMatch m = linkArticle.match(page.link);
        // These two must hold before the numbers are compared. Without a match there is no number
        // to read, and operator[] on an unknown title would quietly add it with article 0.
        ASSERT_TRUE(m.hasMatch()) << qPrintable(page.link);
        ASSERT_TRUE(articleOf.count(page.title)) << qPrintable(page.title);
        EXPECT_EQ(articleOf[page.title], m.captured(1).toInt());
    }
}

TEST(ContentFiles, PanelMoodAdviceForEveryTickedCombination)
{
    std::set<QString> keys;
    // Each bit of the counter is one tick, so 1 to 7 run through every combination but the empty
    // one: 5 is the first and the third ticked, the second not.
    for (int ticks = 1; ticks < 8; ++ticks)
        keys.insert(panel::moodKey(ticks & 1, ticks & 2, ticks & 4));
    std::set<QString> held;
    for (const auto& [key, advice] : content::panel().mood)
        held.insert(key);
    // A combination without advice fails, and so does advice under a key that no combination
    // makes.
    EXPECT_EQ(held, keys);
}
