// The contents window and its topic pages: the pages as data against the
// counts the work gives, the window's load (placement, shared variables,
// guide texts, index), and pages written one over another.
#include "app/form1.h"
#include "app/openers.h"
#include "app/shared_state.h"
#include "encyclopedia/article_links.h"
#include "encyclopedia/contents_texts.h"
#include "encyclopedia/form5.h"
#include "encyclopedia/placement.h"
#include "encyclopedia/subject_table.h"
#include "encyclopedia/topic_catalogue.h"
#include "encyclopedia/topics.h"
#include "aim.h"
#include "kit.h"
#include "newspaper/article_store.h"
#include "newspaper/news1.h"
#include "platform/data.h"
#include "sections/form4.h"
#include "tour/mdiform1.h"
#include <QFile>
#include "topic_checks.h"
#include <QApplication>
#include <QFontMetrics>
#include <QListWidget>

using namespace vt;
using namespace vt::test;
using vt::encyclopedia::Form5;

// googletest finds PrintTo by argument-dependent lookup, so the overload has to stand in the
// namespace QString lives in, even in a Qt build that wraps its classes in one. With it a failed
// EXPECT_EQ shows the text itself in quotation marks, as UTF-8, rather than a dump of the string
// as a container of characters.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

namespace {

// A page as the work counts it: paragraphs with text, and the paragraphs an
// empty line stands before (one number for each empty line).
struct Counted {
    // Catalogue key of the page, passed to pageOf(); it also labels the trace of a failing row.
    const char* procedure;
    const char* title;
    // Compared character for character, leading blanks included: the row for
    // TopicBenessereDefinizione expects nineteen blanks before its version text, and a trimmed
    // value would fail.
    const char* years;
    int paragraphs;
    // Paragraph numbers count from 1 and skip the empty lines. {3, 4} means one empty line before
    // the third paragraph and one before the fourth; {4, 4} means two empty lines in a row before
    // the fourth. The page's list then holds paragraphs + emptyBefore.size() strings, so
    // TopicSalva has 4 + 2 = 6.
    std::vector<int> emptyBefore;
};

// One row for each page that has a single text. TopicIconaDatabase is left out because the loop
// over this table expects no alternative, and that page has one; it is checked by hand after the
// loop. A page added to the catalogue is not noticed here until it gets its own row.
const Counted pages[] = {
        {"TopicVitalora", "Vitalora", "", 3, {}},
        {"TopicAnimaParagrafo", "Anima (paragrafo)", "", 5, {}},
        {"TopicBioritmi", "Bioritmi", "", 4, {}},
        {"TopicAnimaPotenziamento", "Anima potenziamento", "", 5, {}},
        {"TopicLaCalzatura", "La Calzatura", "", 4, {}},
        {"TopicCriteriDellOpera", "Criteri dell'opera", "", 14, {}},
        {"TopicCorpo", "Corpo", "", 4, {}},
        {"TopicDisco", "Disco", "", 4, {}},
        {"TopicEsercizioParagrafoMente", "Esercizio paragrafo mente", "", 5, {5}},
        {"TopicVitaloraEMetodo", "Vitalora e metodo", "", 4, {}},
        {"TopicFitnessECorpoParagrafo", "Fitness e corpo (paragrafo)", "", 5, {}},
        {"TopicLettoreMultimediale", "Lettore Multimediale", "", 3, {}},
        {"TopicLivelloDiDifficolta", "Livello di difficoltà", "", 5, {}},
        {"TopicInizio", "Inizio", "", 4, {}},
        {"TopicIntroduzione", "Introduzione", "", 5, {5}},
        {"TopicMente", "Mente", "", 5, {5}},
        {"TopicMenteEsercizio", "Mente esercizio", "", 4, {}},
        {"TopicMetodo", "Metodo", "", 3, {3}},
        {"TopicObiettivi", "Obiettivi", "", 5, {}},
        {"TopicObiettiviGlobali", "Obiettivi globali", "", 3, {}},
        {"TopicFinalita", "Finalità", "", 3, {}},
        {"TopicPremessa", "Premessa", "", 3, {3}},
        {"TopicIndicePresentazione", "Presentazione", "", 4, {}},
        {"TopicTervaldo", "Tervaldo", "", 2, {}},
        {"TopicTabellaParagrafoAnima", "Tabella paragrafo anima", "", 4, {}},
        {"TopicTabellaParagrafoCorpo", "Tabella paragrafo corpo", "", 4, {}},
        {"TopicTabellaParagrafoFitness", "Tabella paragrafo fitness", "", 4, {}},
        {"TopicTabellaParagrafoMente", "Tabella paragrafo mente", "", 4, {}},
        {"TopicTavolaSinottica", "Tavola sinottica", "", 5, {}},
        {"TopicTabella", "Tabella", "", 3, {}},
        {"TopicTranquillita", "Tranquillità", "", 4, {3, 4}},
        {"TopicBenessereDefinizione", "Benessere (definizione)", "                   Ver.3.0", 6, {6}},
        {"TopicVitaloraEBenessere", "Vitalora e benessere", "", 10, {}},
        {"TopicInstallazione", "Installazione", "", 3, {}},
        {"TopicWebInternet", "Web Internet", "", 5, {}},
        {"TopicApriImmagini", "Apri (Immagini)", "", 4, {4}},
        {"TopicChiudi", "Chiudi", "", 3, {3}},
        {"TopicComandiInBreve", "Comandi in breve", "", 10, {}},
        {"TopicDisinstalla", "Disinstalla", "", 2, {2}},
        {"TopicEsci", "Esci", "", 1, {}},
        {"TopicIconaConIlDisco", "Icona con il disco", "", 4, {}},
        {"TopicIconaConIlFoglio", "Icona con il foglio", "", 3, {}},
        {"TopicIconaConFrecciaADestra", "Icona con freccia a destra", "", 2, {}},
        {"TopicIconaConLeNote", "Icona con le note", "", 5, {5}},
        {"TopicIconaConLaFrecciaObliqua", "Icona con la freccia obliqua", "", 4, {4}},
        {"TopicIconaBenessere", "Icona Benessere", "", 2, {}},
        {"TopicNuovo", "Nuovo", "", 6, {3, 4}},
        {"TopicOpzioni", "Opzioni", "", 4, {}},
        {"TopicRisoluzioneEVideo", "Risoluzione e video", "", 4, {}},
        {"TopicSalva", "Salva", "", 4, {4, 4}},
        {"TopicSalvaCopia", "Salva...", "", 4, {3, 4}},
        {"TopicStampa", "Stampa", "", 5, {}},
        {"TopicStop", "Stop", "", 4, {4}},
        {"TopicVelocizza", "Velocizza", "", 3, {3}},
        {"TopicAggiungi", "Aggiungi", "", 5, {5}},
        {"TopicApriArchivi", "Apri (archivi)", "", 4, {4}},
        {"TopicCalcoliArchivi", "Calcoli (archivi)", "", 4, {}},
        {"TopicCancella", "Cancella", "", 4, {4}},
        {"TopicCercaArchivi", "Cerca (archivi)", "", 4, {4}},
        {"TopicComandiArchivi", "Comandi Archivi", "", 8, {}},
        {"TopicComandiSQL", "Comandi SQL", "", 7, {}},
        {"TopicFunzioneDegliArchivi", "Funzione degli archivi", "", 4, {4}},
        {"TopicGestioneDati", "Gestione dati", "", 4, {}},
        {"TopicGriglia", "Griglia", "", 4, {4}},
        {"TopicImmaginiArchivio", "Immagini archivio", "", 4, {}},
        {"TopicModiDiStampa", "Modi di stampa", "", 5, {}},
        {"TopicNuovoArchivi", "Nuovo (archivi)", "", 3, {}},
        {"TopicOrdinaArchivi", "Ordina (archivi)", "", 4, {}},
        {"TopicPulsantiDiSpostamento", "Pulsanti di spostamento", "", 4, {}},
        {"TopicRiparaDatabase", "Ripara database", "", 4, {4}},
        {"TopicRinnova", "Rinnova", "", 5, {5}},
        {"TopicSalvaArchivi", "Salva (archivi)", "", 3, {}},
        {"TopicArchivioDati", "Archivio dati", "", 4, {}},
        {"TopicStampaArchivi", "Stampa (archivi)", "", 5, {}},
        {"TopicStampaLaGriglia", "Stampa la griglia", "", 4, {4}},
        {"TopicStampaPerOrdine", "Stampa per Ordine", "", 4, {}},
        {"TopicTotale", "Totale", "", 5, {}},
        {"TopicUtilitaArchivi", "Utilità (archivi)", "", 4, {}},
        {"TopicValuta", "Valuta", "", 4, {4}},
};


// Empty parts are kept, so n breaks give n + 1 entries: two breaks in a row show up as one ""
// between their neighbours, and a text that ends with a break yields a last "". Callers count on
// both when they compare line numbers.
QStringList linesOf(const QString& text) { return text.split(QStringLiteral("\r\n")); }

} // namespace

// Walks the table above and compares each page's title, years and shape, then checks the one page
// with two texts. SCOPED_TRACE puts the procedure name on a failure, which the bare values would
// not reveal.
TEST(TopicCatalogue, EachPageHasItsTitleYearsAndParagraphs)
{
    for (const Counted& c : pages) {
        SCOPED_TRACE(c.procedure);
        const content::PageText& p = pageOf(c.procedure).page;
        EXPECT_EQ(p.title, QString::fromUtf8(c.title));
        EXPECT_EQ(p.years, QString::fromUtf8(c.years));
        EXPECT_EQ(shapeOf(p.paragraphs), (PageShape{c.paragraphs, c.emptyBefore}));
        // The work's texts run from about 200 to about 1,300 characters.
        const qsizetype length = p.paragraphs.join(QStringLiteral("\r\n")).size();
        // The length is that of the joined text, so the breaks count too: a page of six strings
        // has five joins, which add ten characters. Both bounds are inclusive.
        EXPECT_GE(length, 200);
        EXPECT_LE(length, 1300);
        EXPECT_FALSE(pageOf(c.procedure).alternative);
    }
    // The archive icon's page: the card file's text, and the grid's as its second.
    const content::TopicPage& icon = pageOf("TopicIconaDatabase");
    EXPECT_EQ(icon.page.title, "Icona con le schede");
    EXPECT_EQ(shapeOf(icon.page.paragraphs), (PageShape{3, {}}));
    // A fatal check, because the next two lines dereference the alternative; with a plain EXPECT
    // an absent second text would be read through an empty optional.
    ASSERT_TRUE(icon.alternative);
    EXPECT_EQ(icon.alternative->title, "Icona con la griglia");
    EXPECT_EQ(shapeOf(icon.alternative->paragraphs), (PageShape{5, {5}}));
}

// Pins single paragraphs by position, where the shape test only counts them. Moving or merging
// paragraphs in the content breaks these indexes even if the wording stays the same.
TEST(TopicCatalogue, LinesTheWorkQuotesStandWhereItSays)
{
    EXPECT_EQ(pageOf("TopicLaCalzatura").page.paragraphs.last(), "(Premere Ctrl+L per lanciare l'ipertesto).");
    for (const char* bracketed : {"TopicBioritmi", "TopicAnimaPotenziamento"}) {
        const QString last = pageOf(bracketed).page.paragraphs.last();
        EXPECT_TRUE(last.startsWith('[') && last.endsWith(']')) << bracketed;
    }
    const QStringList wellBeing = pageOf("TopicVitaloraEBenessere").page.paragraphs;
    // Guards the fixed indexes below. The headings stand at the odd positions 1, 3, 5 and 7 with
    // their texts between them, and 8 and 9 follow the last heading, which makes ten.
    ASSERT_EQ(wellBeing.size(), 10);
    EXPECT_EQ(wellBeing[1], "Nel corpo:");
    EXPECT_EQ(wellBeing[3], "Nella mente:");
    EXPECT_EQ(wellBeing[5], QString::fromUtf8("Nell'anima:"));
    EXPECT_EQ(wellBeing[7], "E globale:");
    // The poem: thirteen verses after the prose, in quotation marks, the poet named last.
    const QStringList criteria = pageOf("TopicCriteriDellOpera").page.paragraphs;
    ASSERT_EQ(criteria.size(), 14);
    EXPECT_TRUE(criteria[1].startsWith('"'));
    // The last verse, its closing quotation mark and the poet's name in brackets share one
    // paragraph, so the test looks for the mark followed by a blank and a bracket inside entry 13,
    // and for the closing bracket at its end.
    EXPECT_TRUE(criteria[13].contains(QStringLiteral("\" (")) && criteria[13].endsWith(')'));
}

TEST(TopicCatalogue, TitlesAreUnique)
{
    // Maps a title to the first procedure that used it. Titles have to be unique because other
    // code finds a page by title alone, as subjectTable().findByTitle() does in the article link
    // test; two pages with one title could not be told apart there.
    std::map<QString, QString> procedureOf;
    for (const auto& [procedure, page] : content::topicCatalogue().pages) {
        // The alternative title joins the same map as the main ones, so a page's second title may
        // not repeat its own first title nor one of another page.
        std::vector<const content::PageText*> texts{&page.page};
        if (page.alternative)
            texts.push_back(&*page.alternative);
        for (const content::PageText* t : texts) {
            // emplace() leaves an existing entry alone and hands back an iterator to it. When
            // fresh is false, it->second is therefore the procedure that took the title first, and
            // the message can name both sides of the clash.
            const auto [it, fresh] = procedureOf.emplace(t->title, procedure);
            EXPECT_TRUE(fresh) << qPrintable(t->title) << ": " << qPrintable(it->second) << " and "
                               << qPrintable(procedure);
        }
    }
}

TEST(TopicCatalogue, ABrokenPageFailsNamingTheFileAndThePage)
{
    // Each JSON text breaks one rule and is otherwise as complete as that rule allows, so the
    // message can only come from the rule meant. The row with the unknown key needs the raw string
    // delimiter x, because its value ends in a bracket followed by a quotation mark, which would
    // close a plain raw string early.
    struct Case {
        const char* json;
        const char* message;
    } const cases[] = {
        {R"({"TopicA": {"text": []}})", "content topics/x.json, key TopicA/title: missing"},
        {R"({"TopicA": {"title": "", "text": []}})", "content topics/x.json, key TopicA/title: empty"},
        {R"({"TopicA": {"title": "A"}})", "content topics/x.json, key TopicA/text: missing"},
        {R"x({"TopicA": {"title": "A", "text": [], "yaers": "(1)"}})x",
         "content topics/x.json, key TopicA/yaers: unknown key"},
        {R"({"TopicA": {"title": "A", "text": ["", "b"]}})",
         "content topics/x.json, key TopicA/text: begins or ends with an empty line"},
        {R"({"TopicA": {"title": "A", "text": ["a", ""]}})",
         "content topics/x.json, key TopicA/text: begins or ends with an empty line"},
        {R"({"Calorie": {"title": "A", "text": []}})", "content topics/x.json, key Calorie: not a procedure name"},
        {R"({"TopicA": {"title": "A", "text": [], "alternative": {"title": "B"}}})",
         "content topics/x.json, key TopicA/alternative/text: missing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        try {
            // The reader is given name and JSON pairs directly, so no file is needed. The name
            // comes back in the message with "content " before it and ".json" after it: "topics/x"
            // is reported as "content topics/x.json".
            content::readTopicCatalogue({{"topics/x", c.json}});
            // Reached only when nothing was thrown. ADD_FAILURE records the miss without leaving
            // the loop, so the remaining cases still run.
            ADD_FAILURE() << "no failure";
        } catch (const Failure& f) {
            // Compares the whole message, not a part of it, so a change in the reader's wording,
            // key path or punctuation has to be made in this table too.
            EXPECT_STREQ(f.what(), c.message);
        }
    }
    try {
        // A procedure may be defined once over all the files, not merely once per file. The error
        // is reported against the later file of the list and names the earlier one, so swapping
        // the two entries would swap the names in the message.
        content::readTopicCatalogue({{"topics/a", R"({"TopicA": {"title": "A", "text": []}})"},
                                     {"topics/b", R"({"TopicA": {"title": "B", "text": []}})"}});
        ADD_FAILURE() << "no failure";
    } catch (const Failure& f) {
        EXPECT_STREQ(f.what(), "content topics/b.json, key TopicA: also in topics/a.json");
    }
}

// Tests the bare calculation, without a window. The flags are tried in the order windowed, wide,
// wider, and a later one that holds overrides the result of an earlier one: windowed with wide
// gives the wide position, and all three give the wider one.
TEST(ContentsPlacement, EachFlagThatHoldsReplacesTheEarlierPosition)
{
    using encyclopedia::PlacementFlags;
    struct Case {
        PlacementFlags flags;
        int left, top;
    } const cases[] = {
        {{false, false, false}, 6100, 0},
        {{true, false, false}, 9329, 1087},  // 15360 / 1.002 - 6000, 11520 * 0.85 / 2 - 8760 / 2.3
        {{false, true, false}, 9329, -45},   // ..., 11520 * 0.98 / 3 - 8760 / 2.3
        {{false, false, true}, 9360, 2366},  // 15360 - 6000, 11520 * 1.135 / 2 - 8760 / 2.1
        {{true, true, false}, 9329, -45},
        {{true, true, true}, 9360, 2366},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.flags.windowed << c.flags.backdropWide << c.flags.backdropWider);
        // The arguments are screen width, screen height, window width and window height, in the
        // window's own units, which other tests convert with px(). Results are rounded to whole
        // units: 15360 / 1.002 - 6000 is 9329.3 and becomes 9329. With no flag the answer is the
        // fixed point (6100, 0), whatever the screen.
        EXPECT_EQ(encyclopedia::contentsPlacement(15360, 11520, 6000, 8760, c.flags), QPoint(c.left, c.top));
    }
}

// Base fixture for the window's tests. It does not open the window itself, so a test can set
// shared variables or the screen first and then let contents() load it.
class ContentsTest : public VitaloraTest {
protected:
    // form<Form5>() loads the window if it is not loaded yet, without showing it, and otherwise
    // gives the one in use. The call runs inside act(), so the pointer carries the result out. A
    // test that needs a second load has to call unloadForm<Form5>() first, since the load is what
    // reads the shared variables.
    Form5& contents()
    {
        Form5* f = nullptr;
        act([&] { f = &form<Form5>(); });
        return *f;
    }
    // Copies all rows of the index box, the blank ones at the top and bottom included, so
    // positions in the result equal row numbers in the list.
    std::vector<QString> indexEntries()
    {
        std::vector<QString> out;
        auto* index = as<ComboBox>("Form5.Combo1");
        for (int i = 0; i < index->listCount(); ++i)
            out.push_back(index->list(i));
        return out;
    }
};

TEST_F(ContentsTest, LoadsAtItsDesignStateWithItsIndexFilled)
{
    // The four values set before the load differ from what the load must leave behind, so the
    // later checks prove that it wrote them: RelatedIndex goes from 4 to 0, HelpCycle from 7 to 3,
    // the flag to an empty text and the mouse pointer from 11 to 0.
    S().ArticleIconDone = "Si";
    S().HelpCycle = 7;
    S().RelatedIndex = 4;
    act([] { screen().setMousePointer(11); });
    Form5& w = contents();
    EXPECT_EQ(caption("Form5"), "Contenuti");
    EXPECT_EQ(w.top(), 0);
    EXPECT_EQ(w.left(), 6100);
    EXPECT_EQ(w.height(), 8760);
    EXPECT_EQ(w.scaleWidth(), 5880);
    EXPECT_FALSE(w.visible());
    EXPECT_EQ(S().ArticleIconDone, "");
    EXPECT_EQ(S().ContentsOpened, "Si");
    EXPECT_EQ(S().HelpCycle, 3);
    EXPECT_EQ(S().RelatedIndex, 0);
    EXPECT_EQ(screen_->mousePointer(), 0);

    // visible() on a control is its own setting and holds even though the window is hidden, as
    // checked a few lines above. That is why frame 1 can be visible here while nothing is on
    // screen.
    for (int n = 1; n <= 9; ++n)
        EXPECT_EQ(w.frame(n)->visible(), n == 1) << n;
    for (const char* hidden :
         {"Combo1", "List1", "Image4", "Image18", "Command24", "Command27", "Command28", "Command29"})
        EXPECT_FALSE(ctl(QStringLiteral("Form5.") + hidden)->visible()) << hidden;
    EXPECT_FALSE(w.Label9->enabled());
    EXPECT_EQ(caption("Form5.Label40"), "");
    // The intervals matter well beyond this test, because other tests advance the clock by exactly
    // these amounts: 400 for Timer1 to enable the page text, 50 for Timer4 to place the newspaper
    // icon, 10 for a step of Timer3, 20 for Timer5 to show the pane again, and 1000 for Timer2.
    // Changing one here means changing those waits too.
    const struct {
        const char* name;
        int interval;
        bool enabled;
    } timers[] = {{"Timer1", 400, true}, {"Timer2", 1000, false}, {"Timer3", 10, false},
                  {"Timer4", 50, true},  {"Timer5", 20, false},   {"Timer6", 50, false}};
    for (const auto& t : timers) {
        EXPECT_EQ(timer(QStringLiteral("Form5.") + t.name)->interval(), t.interval) << t.name;
        EXPECT_EQ(timer(QStringLiteral("Form5.") + t.name)->enabled(), t.enabled) << t.name;
    }

    const std::vector<QString> index = indexEntries();
    // Fatal, so that a short list stops the test before the fixed row numbers below read past its
    // end.
    ASSERT_EQ(index.size(), size_t(Form5::IndexEntries));
    EXPECT_EQ(index[0], "");
    EXPECT_EQ(index[1], "Acqua");
    EXPECT_EQ(index[5], "Alimenti per la mente");
    EXPECT_EQ(index[103], "Gruppo sanguigno di tipo 0");
    EXPECT_EQ(index[232], QString::fromUtf8("Staël"));
    EXPECT_EQ(index[282], "Zenone");
    // The list is filled up behind its last subject: rows 283 to 285 hold a single blank and rows
    // 286 to 296 an empty text. The two kinds are different entries, and a test further down
    // double-clicks one of each.
    for (int i = 283; i <= 285; ++i)
        EXPECT_EQ(index[size_t(i)], " ") << i;
    for (int i = 286; i <= 296; ++i)
        EXPECT_EQ(index[size_t(i)], "") << i;
    auto* related = as<ListBox>("Form5.List1");
    ASSERT_EQ(related->listCount(), 1);
    EXPECT_EQ(related->list(0), "Argomenti correlati:");
}

// Works on the drawn text, after the label has laid it out, because whether a rule of underscores
// fits depends on the font and on the box width rather than on the stored caption.
TEST_F(ContentsTest, ChapterRulesEndAtTheirBoxesEdge)
{
    contents();
    for (const char* name : {"Label137", "Label16", "Label20", "Label24"}) {
        auto* l = as<Label>(QString("Form5.") + name);
        const QString t = l->drawnText();
        // Takes what follows the last blank, which has to be the rule alone. Comparing it with a
        // string of the same length made of underscores also rules out a line break inside the
        // run, so a wrapped rule fails here.
        const QString rule = t.section(' ', -1);
        EXPECT_GE(rule.size(), 40) << name;
        EXPECT_EQ(rule, QString(rule.size(), '_')) << name;
        // The rule has its own line and no underscore runs past the box.
        EXPECT_GT(l->rangeOf(int(t.size()) - 1, 1)->top(), l->rangeOf(0, 1)->top()) << name;
        // Measures the last character of the rule. The half unit of slack absorbs fractions in the
        // font metrics.
        EXPECT_LE(l->rangeOf(int(t.size()) - 1, 1)->right(), l->textArea().right() + 0.5) << name;
    }
}

// The guide pages put headings in one label and their descriptions in another, so only the number
// of line breaks brings a paragraph level with its heading. The first part measures this on the
// drawn labels; the rest pins the captions word for word.
TEST_F(ContentsTest, GuideTextsBreakWhereTheirHeadingsStand)
{
    contents();
    // On the archive-management page each paragraph starts right under its
    // heading's line: below it, and less than a line lower.
    const struct {
        const char* description;
        std::vector<const char*> headings;
    } management[] = {{"Label55", {"Label54", "Label56"}},
                      {"Label59", {"Label58", "Label60"}},
                      {"Label63", {"Label62", "Label64"}},
                      {"Label67", {"Label66", "Label68"}}};
    for (const auto& m : management) {
        auto* d = as<Label>(QStringLiteral("Form5.") + m.description);
        const QString drawn = d->drawnText();
        // Collects where paragraphs begin: position 0, then each character that follows a line
        // break and is not a break itself. In "A", two breaks, "B" that gives 0 and 3. A line of
        // underscores is passed over, since it is a rule without a heading; Label67 has one and
        // still has to yield two starts.
        std::vector<int> starts{0};
        for (int at = 1; at < drawn.size(); ++at)
            if (drawn[at - 1] == '\n' && drawn[at] != '\n' && !drawn.mid(at).startsWith('_'))
                starts.push_back(at);
        // One start for each heading. Without this fatal check the loop below could index past the
        // end of the headings.
        ASSERT_EQ(starts.size(), m.headings.size()) << m.description;
        for (std::size_t i = 0; i < starts.size(); ++i) {
            auto* h = as<Label>(QStringLiteral("Form5.") + m.headings[i]);
            // rangeOf() gives a rectangle relative to its own label, so each label's y() is added
            // before the two are compared. The heading is measured over its full drawn text, the
            // paragraph by its first character only, as just the top of its first line counts.
            const QRectF line = *h->rangeOf(0, int(h->drawnText().size()));
            const QRectF para = *d->rangeOf(starts[i], 1);
            const double headingBottom = h->y() + line.bottom(), paraTop = d->y() + para.top();
            EXPECT_LE(headingBottom, paraTop + 0.5) << m.headings[i];
            EXPECT_LT(paraTop - headingBottom, para.height()) << m.headings[i];
        }
    }
    const QStringList grid = linesOf(caption("Form5.Label46"));
    ASSERT_EQ(grid.size(), 10);
    // Ten lines are three paragraphs and seven empty ones: four before the second paragraph and
    // three before the third. The table below says the same as breaks, 5 and 4, because n breaks
    // in a row leave n - 1 empty lines.
    EXPECT_EQ(shapeOf(grid), (PageShape{3, {2, 2, 2, 2, 3, 3, 3}}));
    // The guide pages' descriptions word for word: their paragraphs and the number of breaks
    // between them, which bring each paragraph level with its heading (Label67: its rule of 48
    // underscores with one empty line before and two after).
    const struct {
        const char* label;
        std::vector<const char*> pieces;
        // breaks[i - 1] is the number of line breaks between pieces i - 1 and i, so this list is
        // one shorter than pieces. A value of 4 leaves three empty lines between two paragraphs.
        std::vector<int> breaks;
    } descriptions[] = {
        {"Label152",
         {"Corrisponde al comando Nuovo, e consente di tornare alle condizioni iniziali del paragrafo (Ctrl+N).",
          "Serve per andare alla parte fondamentale della sezione o alle tabelle (Ctrl+B) e rinnovare i dati."},
         {4}},
        {"Label163",
         {"Consente di visionare i testi del disco (Ctrl+T). Per poter consultare il paragrafo dedicato a musica e "
          "filosofia, basterà utilizzare i tasti Ctrl+F.",
          "Consente di fermare od avviare la musica (Ctrl+S per evitare che ad ogni passaggio di capitolo, il sonoro "
          "riparta automaticamente)."},
         {4}},
        {"Label167",
         {"Visualizza informazioni su programma e versione.",
          "Permette di passare alla sezione sucessiva; oppure Ctrl+R (Corpo), Ctrl+M (Mente), Ctrl+A (Anima), etc."},
         {4}},
        {"Label55",
         {"Toglie la griglia, se presente e riavvia l'archivio.",
          "Consente di caricare una copia del Database (se è stata fatta precedentemente)."},
         {4}},
        {"Label59",
         {"Permette di effettuare una copia di sicurezza dell'archivio (es. su disco).",
          "L'archivio sarà stampato normalmente."},
         {4}},
        {"Label63",
         {"L'archivio sarà stampato in base all'ordine del campo selezionato.",
          "Stampa il video o la griglia (se presente)."},
         {4}},
        {"Label67",
         {"Consente di visualizzare le immagini delle schede.", "________________________________________________",
          "In caso di danneggiamento degli archivi."},
         {2, 3}},
        {"Label38",
         {"Consentono di muoversi all'interno dell'archivio.", "Serve per inserire un nuovo record nel Database."},
         {4}},
        {"Label42",
         {"Permette di eliminare il record presente.", "Consente di memorizzare i dati immessi nell'archivio."},
         {4}},
        {"Label46",
         {"Visualizza la griglia dei records del Database.", "Consente di ordinare l'archivio in base ad un campo.",
          "Permette di ricercare un dato conosciuto nell'archivio."},
         {5, 4}},
        {"Label50",
         {"Visualizza il totale della somma dei prezzi dei records.",
          "Consente di riavviare l'archivio (senza salvare i dati)."},
         {5}},
        {"Label36",
         {"Per uscire, abbandonando l'applicazione (Quit).", "Per i computer meno recenti (menu Opzioni).",
          "Visualizza la tabella di inserimento dati."},
         {4, 4}},
    };
    for (const auto& d : descriptions) {
        // Rebuilds the caption from its pieces, repeating the break as often as the table says,
        // and compares it as a whole; a break too many or a changed letter fails alike.
        QString want = QString::fromUtf8(d.pieces[0]);
        for (size_t i = 1; i < d.pieces.size(); ++i)
            want += QStringLiteral("\r\n").repeated(d.breaks[i - 1]) + QString::fromUtf8(d.pieces[i]);
        EXPECT_EQ(caption(QStringLiteral("Form5.") + d.label), want) << d.label;
    }
    // The purpose text, like them, neither starts nor ends with a break.
    EXPECT_FALSE(caption("Form5.Label1").endsWith('\n') || caption("Form5.Label1").startsWith('\r'));

    const QStringList purpose = linesOf(caption("Form5.Label1"));
    // This text carries its own line breaks, even inside words: the first line ends in "mi-" and
    // the second begins with "gliore". Its lines are therefore counted and limited in length
    // instead of being left to the label's wrapping.
    ASSERT_EQ(purpose.size(), 25);
    EXPECT_EQ(purpose.first(), "Questo  semplice  programma, guida ad  una mi-");
    EXPECT_TRUE(purpose[1].startsWith("gliore"));
    EXPECT_TRUE(purpose.last().endsWith("i paragrafi."));
    for (const QString& line : purpose) {
        EXPECT_FALSE(line.isEmpty());
        EXPECT_LE(line.size(), 63) << qPrintable(line);
    }

    const QString living = text("Form5.Text1");
    EXPECT_TRUE(living.endsWith("!\r\n"));
    QStringList lines = linesOf(living);
    // The text ends with a break, so the split leaves a last empty entry. takeLast() removes it
    // while checking it, which leaves 27 lines; the test of the index command counts the same text
    // without removing it and gets 28.
    ASSERT_EQ(lines.takeLast(), "");
    ASSERT_EQ(lines.size(), 27);
    // Word for word, doubled blanks included; the index command writes the same text again.
    const QStringList want = {
        "Vivere in maniera più sana  significa:", "1) amare  la natura,  l'arte  e  lo sport",
        "2) esercitare corpo, mente  ed anima", "3) dormire  il tempo  necessario a re-",
        "cuperare pienamente le energie", "4) evitare eccessi, stravizi, di fumare",
        "5) bere alcolici  in  misura  moderata", "6) diventare indifferenti al piacere, al", "dolore",
        "7) evitare le superstizioni, i pregiudizi", "8) lavorare  intensamente, ma conce-",
        "dendosi delle gratificazioni", "9) evitare di arrabbiarsi, perdonando",
        "10) amore  per  la vita,  per  il sapere.", "", "Elisir di lunga vita (alimentazione e",
        "stile di vita  tramandatoci da alcuni", "ultracentenari):  yogurt,  pomodori,",
        "riso, pane integrale, frutta, verdura,", "bere tè,  poco vino  e molta acqua,",
        "mangiare lentamente ed in misura", "moderata... e poi sole, movimento,",
        "aria pulita, respirazione profonda,", "dormire bene  ed almeno otto ore,",
        "mantenersi in forma  tutta la vita,", "vivere serenamente le difficoltà,",
        "pensare positivo ed avere fede!"};
    EXPECT_EQ(lines, want);
}

// Runs the same placement through a real load on a larger screen. The values show that results are
// rounded, not cut off: 19200 / 1.002 - 6000 = 13161.7 gives 13162, and 14400 * 1.135 / 2 - 8760 /
// 2.1 = 4000.6 gives 4001.
TEST_F(ContentsTest, PlacesItselfByTheWindowFlags)
{
    setScreen(19200, 14400);
    struct Case {
        bool windowed, wide, wider;
        int left, top;
    } const cases[] = {
        {false, false, false, 6100, 0},
        {true, false, false, 13162, 2311},
        {false, true, false, 13162, 895},
        {true, true, true, 13200, 4001},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.windowed << c.wide << c.wider);
        // The window reads the flags while it loads, so one left over from the previous case would
        // keep its old place. Unload, set the flags, then load is the order needed.
        act([] { unloadForm<Form5>(); });
        S().WindowedMode = c.windowed;
        S().BackdropWide = c.wide;
        S().BackdropWider = c.wider;
        Form5& w = contents();
        EXPECT_EQ(w.left(), c.left);
        EXPECT_EQ(w.top(), c.top);
        EXPECT_EQ(w.height(), 8760);
    }
}

TEST_F(ContentsTest, PresentationTickFollowsTheSpeedUpAndTheParkedBar)
{
    struct Case {
        const char* speedUp;
        // A Variant has an empty state besides true and false, and the table covers all three:
        // only a parked bar, with no speed-up, ticks the menu entry. With the speed-up on, a
        // parked value of true is turned into false by the load.
        Variant parked;
        bool ticked;
        Variant parkedAfter;
    } const cases[] = {
        {"Vz", true, false, false},
        {"", true, true, true},
        {"", Variant(), false, Variant()},
        {"", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.speedUp << " " << c.parked.toText().toStdString());
        // Tick and parked value are settled during the load, so the window is dropped before the
        // two variables are set for the next case.
        act([] { unloadForm<Form5>(); });
        S().SpeedUp = c.speedUp;
        S().TourParked = c.parked;
        contents();
        EXPECT_EQ(menu("Form5.mnuPresen")->checked(), c.ticked);
        EXPECT_TRUE(S().TourParked == c.parkedAfter);
    }
}

TEST_F(ContentsTest, WithoutPicturesTheLoadShowsTheWindow)
{
    S().PicturesOff = "Np";
    EXPECT_TRUE(contents().visible());
    // The shared variable is read at load time only, hence the unload between the two halves; the
    // still loaded window would otherwise stay visible and fail the second check.
    act([] { unloadForm<Form5>(); });
    S().PicturesOff = "";
    EXPECT_FALSE(contents().visible());
}

TEST_F(ContentsTest, EveryOpeningStartsTheWindowAfresh)
{
    // The first round opens a window that is not loaded, the second meets one already there. Index
    // and related list must have the same size both times: an opener that filled the lists without
    // emptying them would double the index and leave two header rows.
    for (int round = 0; round < 2; ++round) {
        S().RelatedIndex = 5;
        S().ArticleIconDone = "Si";
        act(app::OpenContents);
        EXPECT_EQ(indexEntries().size(), size_t(Form5::IndexEntries));
        EXPECT_EQ(as<ListBox>("Form5.List1")->listCount(), 1);
        EXPECT_EQ(S().RelatedIndex, 0);
        EXPECT_EQ(S().ArticleIconDone, "");
        // The opener's Left keeps the window's own size.
        EXPECT_EQ(win("Form5").left(), 6100);
        EXPECT_EQ(win("Form5").height(), 8760);
        EXPECT_EQ(win("Form5").scaleWidth(), 5880);
    }
}

// Goes through pages in an order where leftovers would show: one with years, one without, the same
// page twice, and last a name that is not in the catalogue.
TEST_F(ContentsTest, APageWrittenOverAnotherReplacesTitleTextAndYears)
{
    act(app::OpenContents);
    act(encyclopedia::TopicEuripide);
    EXPECT_EQ(caption("Form5.Label7"), "Euripide");
    EXPECT_EQ(caption("Form5.Label40"), "(480-406 a.C.)");
    EXPECT_TRUE(visible("Form5.Frame9"));

    // A page without years empties the label: no person's years stay under another page.
    act([] { encyclopedia::runTopic("TopicEsci"); });
    EXPECT_EQ(caption("Form5.Label7"), "Esci");
    EXPECT_EQ(caption("Form5.Label40"), "");
    const QString exit = caption("Form5.Label9");
    EXPECT_EQ(exit, pageOf("TopicEsci").page.paragraphs.join("\r\n"));
    EXPECT_FALSE(exit.contains('\n')) << "one paragraph, no break";

    // The same page twice: replaced, not appended to.
    act([] { encyclopedia::runTopic("TopicSalva"); });
    act([] { encyclopedia::runTopic("TopicSalva"); });
    EXPECT_EQ(caption("Form5.Label7"), "Salva");
    EXPECT_EQ(linesOf(caption("Form5.Label9")), pageOf("TopicSalva").page.paragraphs);
    // count() also counts overlapping matches. Three breaks in a row, which are two empty lines,
    // match once; a third empty line would make it two, so the check limits the gap from both
    // sides.
    EXPECT_EQ(caption("Form5.Label9").count("\r\n\r\n\r\n"), 1) << "two empty lines before the last paragraph";

    act(encyclopedia::TopicBenessereDefinizione);
    EXPECT_EQ(caption("Form5.Label40"), "                   Ver.3.0");
    // runTopic() reports by its return value whether the name was found. On an unknown name the
    // pane keeps the title it had, as the next check shows.
    EXPECT_FALSE(encyclopedia::runTopic("TopicNessuna"));
    EXPECT_EQ(caption("Form5.Label7"), "Benessere (definizione)") << "an unknown name writes nothing";
}

// Writing a page loads the window when needed but does not show it. The pane is asked for its own
// setting here, since nothing of a hidden window is on screen.
TEST_F(ContentsTest, APageRunWhileTheWindowIsClosedLoadsItHidden)
{
    act(encyclopedia::TopicSAgostino);
    ASSERT_TRUE(loaded("Form5"));
    EXPECT_FALSE(win("Form5").visible());
    EXPECT_EQ(indexEntries().size(), size_t(Form5::IndexEntries));
    EXPECT_EQ(caption("Form5.Label7"), "S. Agostino");
    EXPECT_EQ(caption("Form5.Label40"), "       (354-430 d.C.)");
    EXPECT_TRUE(as<Frame>("Form5.Frame9")->visible());
}

// How the window was opened decides which of the page's two texts is written. The second half goes
// back through the plain opener to show that the grid choice is not kept once it is made.
TEST_F(ContentsTest, TheArchiveIconPageFollowsTheGridPicture)
{
    act(app::OpenContentsGridHint);
    act([] { encyclopedia::runTopic("TopicIconaDatabase"); });
    EXPECT_EQ(caption("Form5.Label7"), "Icona con la griglia");
    EXPECT_EQ(linesOf(caption("Form5.Label9")), pageOf("TopicIconaDatabase").alternative->paragraphs);
    EXPECT_TRUE(visible("Form5.Frame9"));

    act(app::OpenContents);
    act([] { encyclopedia::runTopic("TopicIconaDatabase"); });
    EXPECT_EQ(caption("Form5.Label7"), "Icona con le schede");
    EXPECT_EQ(linesOf(caption("Form5.Label9")), pageOf("TopicIconaDatabase").page.paragraphs);
}

TEST_F(ContentsTest, EveryPageShowsItsTitleAndFitsThePane)
{
    Form5& w = contents();
    // Uses the fonts and sizes of the real labels, converted to pixels, so the result depends on
    // the fonts available where the test runs. The width is cut by two pixels to stay on the
    // strict side.
    const QFontMetrics text(w.Label9->font().toQFont()), title(w.Label7->font().toQFont());
    const int textWidth = px(w.Label9->width()) - 2, textHeight = px(w.Label9->height());
    for (const auto& [procedure, page] : content::topicCatalogue().pages) {
        SCOPED_TRACE(procedure.toStdString());
        act([&] { EXPECT_TRUE(encyclopedia::runTopic(procedure)); });
        // The window was loaded without the grid picture, so the page with two texts shows its
        // main title here. Its alternative is measured below without being shown.
        EXPECT_EQ(caption("Form5.Label7"), page.page.title);
        std::vector<const content::PageText*> texts{&page.page};
        if (page.alternative)
            texts.push_back(&*page.alternative);
        for (const content::PageText* t : texts) {
            // The rectangle offered is far taller than a page can be, so the height that comes
            // back is that of the wrapped text and can be compared with the label.
            const QRect r =
                text.boundingRect(QRect(0, 0, textWidth, 100000), Qt::TextWordWrap, t->paragraphs.join('\n'));
            EXPECT_LE(r.height(), textHeight) << qPrintable(t->title);
            EXPECT_LE(title.horizontalAdvance(t->title), px(w.Label7->width())) << qPrintable(t->title);
        }
    }
}

TEST_F(ContentsTest, ThePagesStandWhollyInsideTheWindowUnderItsMenuBar)
{
    Form5& w = showForm<Form5>();
    // Delivers the events still queued from showing the window, so that the layout with the menu
    // bar is settled before the client height is read.
    QApplication::sendPostedEvents();
    const int client = w.client()->height();
    for (const char* name : {"Text1", "Frame9"}) {
        Control* c = ctl(QStringLiteral("Form5.") + name);
        // The client area begins under the menu bar, and positions in it count from its own top.
        // The sum of top and height is converted once, so no second rounding creeps in.
        EXPECT_LE(px(c->top() + c->height()), client) << name;
    }
}

namespace {

// The index page, the topic pane and the data search, as the user reaches them.
class ContentsIndexTest : public ContentsTest {
protected:
    // The base set-up has to run first, since it prepares the world in which the window can be
    // opened at all.
    void SetUp() override
    {
        ContentsTest::SetUp();
        act(app::OpenContents);
        shortcut("Form5", "F2"); // the search page shows the index list
    }
    // A page in front covers the index page: the user closes it first.
    void closePage()
    {
        // The close picture belongs to the pane, so it is clicked only while the pane is on
        // screen; calling this with no page open does nothing.
        if (visible("Form5.Frame9"))
            click("Form5.Image14");
    }
    // The entry double-clicked at its row of the open list.
    void pickEntry(const QString& entry)
    {
        // A page still open lies over the index list and would take the double click.
        closePage();
        auto* index = as<ComboBox>("Form5.Combo1");
        int at = -1;
        // Stops at the first row with that text. An empty entry therefore means row 0, and a
        // single blank means row 283, the first of the three blank rows.
        for (int i = 0; i < index->listCount() && at < 0; ++i)
            if (index->list(i) == entry)
                at = i;
        // A fatal check in a helper leaves only the helper. The test itself goes on, so a missing
        // entry is usually followed by a failed title check in the caller.
        ASSERT_GE(at, 0) << qPrintable(entry);
        dblClickEntry("Form5.Combo1", at);
    }
    void typeAndEnter(const QString& typed)
    {
        // Typing adds to what the box already holds. A caller that wants the text to stand alone
        // empties the box first.
        type("Form5.Combo1", typed);
        key("Form5.Combo1", Key::Return);
    }
    void showPage(const char* procedure)
    {
        // Writes the page straight from its procedure, past the index, and so reaches pages that
        // no index entry leads to as well as those that are listed.
        act([procedure] { encyclopedia::runTopic(QString::fromLatin1(procedure)); });
    }
    // A line as a search lists it, then double-clicked at its row.
    void openRelated(const QString& line)
    {
        auto* list = as<ListBox>("Form5.List1");
        // Puts the line into the list directly instead of running a search for it. The list must
        // already be on screen to take the double click, which is why its callers begin with
        // stoppedSearch().
        act([list, line] { list->addItem(line); });
        dblClickEntry("Form5.List1", list->listCount() - 1);
    }
    // A line as a search lists it, chosen in the list.
    void pickRelated(const QString& line)
    {
        auto* list = as<ListBox>("Form5.List1");
        act([list, line] {
            list->addItem(line);
            // Selects the new row without a mouse action, leaving it to the caller to press Enter.
            // That path is tested apart from the double click because the two treat the pane
            // differently.
            list->setListIndex(list->listCount() - 1);
        });
    }
    QStringList related()
    {
        QStringList out;
        auto* list = as<ListBox>("Form5.List1");
        for (int i = 0; i < list->listCount(); ++i)
            out << list->list(i);
        return out;
    }
    // A search from the command label, with the term asked for: the page is
    // shown, the search page (F2) puts the index page and the label in front,
    // the label is clicked. With no page on screen the walk goes over the
    // whole order.
    void searchFrom(const char* procedure, const QString& term)
    {
        showPage(procedure);
        shortcut("Form5", "F2");
        // The answer is queued before the click, because the question opens during the click and
        // has to find its answer waiting.
        answerInput(term);
        click("Form5.Label2");
    }
    // The walk goes on until a page without the term, where the label offers the stop.
    void untilStopOffered()
    {
        // Bounded at 300 steps of 10, one Timer3 tick each, so a walk that never offers the stop
        // ends in the failed check below instead of a loop without end.
        for (int step = 0; step < 300 && caption("Form5.Label2") != "Stop ricerca - Annulla"; ++step)
            advance(10);
        ASSERT_EQ(caption("Form5.Label2"), "Stop ricerca - Annulla");
    }
    // The related list as a search stopped at the first page without the
    // term leaves it: shown, the pane closed, the term kept.
    void stoppedSearch(const char* procedure, const QString& term = QStringLiteral("qwzxq"))
    {
        // The default term stands in no page, as the test of a search without result shows. A
        // search for it lists nothing but its header, which leaves the list free for lines a test
        // adds itself.
        searchFrom(procedure, term);
        untilStopOffered();
        click("Form5.Label2");
    }
    QString title() { return caption("Form5.Label7"); }
    // After a stop, time passes: the page the walk had reached stays gone, its
    // timers disarmed, and the message, the result list and the command label
    // of the index page stand in front for the hand and the eye.
    void expectIndexPageStays(const QString& reached)
    {
        // Far longer than the intervals of the three timers checked next (10, 50 and 20), so one
        // left armed would have fired and brought the pane back.
        advance(1000);
        EXPECT_FALSE(visible("Form5.Frame9")) << "no page comes back over the index page";
        for (const char* t : {"Form5.Timer3", "Form5.Timer4", "Form5.Timer5"})
            EXPECT_FALSE(timer(t)->enabled()) << t;
        // Asks which control a hand would reach at the place of each one. Being visible is not
        // enough: a pane lying over them would be reported instead.
        for (const char* c : {"Form5.Text1", "Form5.List1", "Form5.Label2"})
            EXPECT_EQ(reachedAt(ctl(c)), c);
        EXPECT_EQ(title(), reached) << "the walk stays stopped";
    }
    // The row the result list shows first, read from its widget.
    QString topRelated()
    {
        auto* list = as<ListBox>("Form5.List1")->findChild<QListWidget*>();
        // Looks two pixels inside the widget's corner, which hits the row scrolled to the top.
        // itemAt() gives null when no row is there, hence the empty text for an empty list.
        QListWidgetItem* top = list->itemAt(QPoint(2, 2));
        return top ? top->text() : QString();
    }
};

} // namespace

TEST_F(ContentsIndexTest, ADoubleClickOnAnEntryShowsItsPage)
{
    // Index entries are not page titles. Several differ in case, in first names or in added words,
    // such as "Kant" and "Immanuel Kant", so the double click has to go through a table rather
    // than look for a page of the same name.
    const struct {
        const char* entry;
        const char* title;
    } cases[] = {
        {"Acqua", "Acqua"},
        {"Kant", "Immanuel Kant"},
        {"Zavividazar", "Sören Zavividazar"},
        {"Icona benessere", "Icona Benessere"},
        {"Canzoni", "Canzoni e musica"},
        {"Musica", "Musica"},
        {"Spiegazioni", "Spiegazioni"},
        {"Uso della guida", "Uso della guida (contenuti)"},
        {"Rorode da Varidoro", "S. Rorode da Varidoro"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        pickEntry(QString::fromUtf8(c.entry));
        EXPECT_EQ(title(), QString::fromUtf8(c.title));
        EXPECT_TRUE(visible("Form5.Frame9"));
    }
    // The furniture of the pane comes back at every double click.
    act([] {
        // Puts the pane's pictures and timer into states that a page would not leave by itself, so
        // that the checks after the next double click show them being reset and not merely
        // untouched: the icon has to move from 4000 back to 2760 and be hidden again.
        Form5& w = form<Form5>();
        w.Image10->setVisible(false);
        w.Image18->setVisible(true);
        w.Image18->setLeft(4000);
        w.Timer1->setEnabled(false);
    });
    pickEntry("Felicità");
    EXPECT_EQ(title(), QString::fromUtf8("Felicità"));
    EXPECT_TRUE(as<Image>("Form5.Image10")->visible());
    EXPECT_FALSE(as<Image>("Form5.Image18")->visible());
    EXPECT_EQ(as<Image>("Form5.Image18")->left(), 2760);
    EXPECT_TRUE(timer("Form5.Timer4")->enabled());
    EXPECT_TRUE(visible("Form5.Command24"));
    // The double click hides no button: the next page still shows it.
    pickEntry("Acqua");
    EXPECT_TRUE(visible("Form5.Command24"));
    expectNoBoxes();
}

TEST_F(ContentsIndexTest, TheIndexOpensThePlatoBookAndKeepsThePage)
{
    pickEntry("Leopardi");
    // The page must have years to begin with; otherwise the later check for an empty label would
    // prove nothing.
    ASSERT_FALSE(caption("Form5.Label40").isEmpty());
    pickEntry("Platone");
    EXPECT_TRUE(loaded("Platone"));
    EXPECT_TRUE(win("Platone").visible());
    // This entry opens a window of its own instead of writing a page, so title and text of the
    // page before stay while its years are emptied.
    EXPECT_EQ(title(), "Giacomo Leopardi");
    EXPECT_EQ(caption("Form5.Label40"), "") << "the years of the page before go";
}

TEST_F(ContentsIndexTest, BlankEntriesRunOneStepOnlyWithATerm)
{
    // A blank row must do nothing as long as no search term is set: same page text, no timer
    // started, no row added. Once a term is there, the same double click acts as a single step of
    // a search.
    pickEntry("Acqua");
    const QString page = caption("Form5.Label9");
    pickEntry(" ");
    pickEntry("");
    EXPECT_EQ(caption("Form5.Label9"), page);
    EXPECT_FALSE(timer("Form5.Timer3")->enabled());
    EXPECT_EQ(related(), QStringList{"Argomenti correlati:"});

    // With a term set, the empty entry examines the page on screen once.
    S().SearchTerm = "acqua";
    pickEntry("");
    // The step writes the header for the term and then the page's title, because the page contains
    // the term. It also arms Timer3, which would carry the walk on if time passed.
    EXPECT_EQ(related(), (QStringList{"Argomenti correlati:", "Argomenti correlati a acqua:", "Acqua"}));
    EXPECT_TRUE(timer("Form5.Timer3")->enabled());
    expectNoBoxes();
}

TEST_F(ContentsIndexTest, TypingAndEnterOpenTheSubject)
{
    // The first Enter hands the typed text to the search; the second opens it.
    typeAndEnter("Acqua");
    EXPECT_EQ(S().SearchTerm, "Acqua");
    EXPECT_FALSE(visible("Form5.Frame9"));
    // One tick of Timer3. It sets SearchCaseMode and switches itself off; after that the second
    // Enter opens the subject, so leaving out the wait would change what that Enter does.
    advance(10);
    EXPECT_EQ(S().SearchCaseMode, "Si");
    EXPECT_FALSE(timer("Form5.Timer3")->enabled()) << "no search runs: the tick only stops";
    key("Form5.Combo1", Key::Return);
    EXPECT_EQ(title(), "Acqua");
    EXPECT_TRUE(visible("Form5.Frame9"));
    expectNoBoxes();
}

// "basta digitare le prime lettere; affinché venga visualizzato in cima alla lista, poi bisognerà premere Invio."
TEST_F(ContentsIndexTest, TypedLettersBringTheirSubjectToTheTopOfTheIndex)
{
    // The window itself must have put the keyboard focus into the index box, or the letters typed
    // below would go elsewhere.
    ASSERT_EQ(focused("Form5"), "Form5.Combo1");
    auto* list = as<ComboBox>("Form5.Combo1")->findChild<QListWidget*>();
    const auto top = [list] { return list->itemAt(QPoint(2, 2))->text(); };
    // Returns an empty text unless exactly one row is selected, so a selection of two rows fails
    // the comparison as plainly as none.
    const auto highlighted = [list] {
        const QList<QListWidgetItem*> chosen = list->selectedItems();
        return chosen.size() == 1 ? chosen[0]->text() : QString();
    };
    type("Form5.Combo1", "Mem");
    EXPECT_EQ(highlighted(), "Memoria");
    EXPECT_EQ(top(), "Memoria");
    EXPECT_EQ(text("Form5.Combo1"), "Mem");
    // Typed behind "Mem", this makes "Memoria e", which is enough to tell the longer subject from
    // "Memoria".
    type("Form5.Combo1", "oria e");
    EXPECT_EQ(highlighted(), "Memoria e rilassamento");
    EXPECT_EQ(top(), "Memoria e rilassamento");

    // The first Enter hands the letters typed to the search; the second opens the subject at the top.
    for (int i = 0; i < 6; ++i)
        key("Form5.Combo1", Key::Back);
    // The six Backspaces before this took away "oria e", so the box holds "Mem" again. Enter
    // leaves these letters as they are and does not complete them to the highlighted subject; only
    // the second Enter replaces them with "Memoria".
    key("Form5.Combo1", Key::Return);
    EXPECT_EQ(text("Form5.Combo1"), "Mem");
    EXPECT_EQ(S().SearchTerm, "Mem");
    advance(10);
    key("Form5.Combo1", Key::Return);
    EXPECT_EQ(title(), "Memoria");
    EXPECT_EQ(text("Form5.Combo1"), "Memoria");

    // A double click on the subject at the top opens it too.
    closePage();
    // Emptied by hand because the opened subject is still in the box and new letters would be
    // added to it.
    act([] { form<Form5>().Combo1->setText({}); });
    type("Form5.Combo1", "Stre");
    ASSERT_EQ(top(), "Stress");
    dblClickEntry("Form5.Combo1", list->currentRow());
    EXPECT_EQ(title(), "Stress");
    expectNoBoxes();
}

// Enter reads the letters as typed. With no page shown the first Enter makes
// them the search term and the next opens the subject they brought to the top;
// over a page, Enter searches them.
TEST_F(ContentsIndexTest, EnterTakesTheFirstLettersAsTyped)
{
    const struct {
        const char* page; // shown when the letters are typed over it ("" none)
        const char* typed;
        const char* opened; // by the second Enter with no page shown ("" none)
    } cases[] = {
        {"", "Mem", "Memoria"}, {"", "Stre", "Stress"}, {"", "acq", ""}, // case counts
        {"Acqua", "Ans", ""},   {"Acqua", "Stre", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.page << " " << c.typed);
        // Each case gets a new world, because the first Enter of one case leaves a search term and
        // flags that would turn the next case's first Enter into a second one.
        endWorld();
        startWorld();
        act(app::OpenContents);
        shortcut("Form5", "F2");
        const QString typed = QString::fromUtf8(c.typed), opened = QString::fromUtf8(c.opened);
        // A first character of zero means the text is empty, so this branch is for the cases that
        // type over a page on screen.
        if (*c.page) {
            pickEntry(QString::fromUtf8(c.page));
            ASSERT_EQ(title(), QString::fromUtf8(c.page));
            key("Form5.Combo1", 'A', 2); // Ctrl+A: the typed letters replace the entry
        }
        type("Form5.Combo1", typed);
        key("Form5.Combo1", Key::Return);
        EXPECT_EQ(S().SearchTerm.toText(), typed);
        if (*c.page) {
            // The page text goes, a search for the letters starts on the page
            // shown, and the box is emptied; the stop puts the term back.
            EXPECT_EQ(text("Form5.Combo1"), "");
            EXPECT_EQ(title(), QString::fromUtf8(c.page));
            // The header carries the letters just as typed. Only its presence is checked, since
            // rows may follow it depending on what the page holds.
            EXPECT_TRUE(related().contains("Argomenti correlati a " + typed + ":"));
            ASSERT_EQ(caption("Form5.Label2"), "Stop ricerca - Annulla");
            click("Form5.Label2");
            EXPECT_EQ(text("Form5.Combo1"), typed);
            EXPECT_FALSE(visible("Form5.Frame9"));
            expectNoBoxes();
            continue;
        }
        EXPECT_EQ(text("Form5.Combo1"), typed);
        EXPECT_FALSE(visible("Form5.Frame9"));
        advance(10);
        key("Form5.Combo1", Key::Return);
        if (opened.isEmpty()) {
            // Letters that begin no subject in their exact case, like "acq", open nothing on the
            // second Enter either, and they stay in the box for the user to correct.
            EXPECT_FALSE(visible("Form5.Frame9"));
            EXPECT_EQ(text("Form5.Combo1"), typed);
            EXPECT_EQ(S().RelatedIndex, 0);
        } else {
            EXPECT_TRUE(visible("Form5.Frame9"));
            EXPECT_EQ(title(), opened);
            EXPECT_EQ(text("Form5.Combo1"), opened);
        }
        expectNoBoxes();
    }
}

// The close picture hides the index box that the search page showed; a term
// left in it is still searched from the command label.
TEST_F(ContentsIndexTest, TheSearchLabelShowsTheIndexBoxTheClosePictureHid)
{
    // The term is typed but not confirmed. The label later takes it from the box, so no question
    // is asked, and expectNoBoxes() at the end holds that down.
    type("Form5.Combo1", "mg/l");
    pick("Form5.mnuPremessa");
    ASSERT_TRUE(visible("Form5.Frame9"));
    click("Form5.Image14");
    ASSERT_FALSE(as<Control>("Form5.Combo1")->visible());
    ASSERT_EQ(caption("Form5.Label2"), "Ricerca dati");
    click("Form5.Label2");
    EXPECT_TRUE(visible("Form5.Combo1"));
    EXPECT_EQ(S().SearchTerm, "mg/l");
    // Row 0 is the list's fixed header and is skipped. With no page on screen the walk begins at
    // the first subject, and the click already examines it, so the hit is listed before any time
    // passes.
    EXPECT_EQ(related().mid(1, 2), (QStringList{"Argomenti correlati a mg/l:", "Acqua"}));
    EXPECT_TRUE(timer("Form5.Timer3")->enabled());
    expectNoBoxes();
}

TEST_F(ContentsIndexTest, TypedTextsTheIndexDoesNotShowAndLettersWithoutSubjects)
{
    const struct {
        const char* typed;
        const char* title;
    } cases[] = {{"Depressione", "Depressione ed ansia"}, {"quit", "Esci"}, {"Fumo", "Ansia e vizi"},
                 {"Musica", "Musica"}, {"Zavividazar", "Sören Zavividazar"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        act([] {
            // Returns the window to the state before a first Enter: no page shown, empty box, no
            // case flag and no related index. Anything left from the previous word would make the
            // next Enter continue the old search.
            Form5& w = form<Form5>();
            w.frame(9)->setVisible(false);
            w.Combo1->setText({});
            app::state().SearchCaseMode = Variant();
            app::state().RelatedIndex = 0;
        });
        typeAndEnter(QString::fromUtf8(c.typed));
        advance(10);
        key("Form5.Combo1", Key::Return);
        EXPECT_EQ(title(), QString::fromUtf8(c.title));
    }

    // A letter no subject starts with gets a notice; another letter becomes the term.
    act([] {
        Form5& w = form<Form5>();
        w.frame(9)->setVisible(false);
        w.Combo1->setText({});
        app::state().RelatedIndex = 0;
        app::state().SearchCaseMode = Variant();
    });
    // Queued ahead because a letter that begins no subject brings up a notice, unlike the longer
    // texts above.
    answer(OK);
    typeAndEnter("q");
    EXPECT_EQ(lastBox().text, "Non ho trovato l'argomento che comincia con la lettera digitata nella lista.");
    EXPECT_EQ(lastBox().code, 64);
    EXPECT_EQ(lastBox().title, "Ricerca dati");
    EXPECT_EQ(text("Form5.Combo1"), "q");
    act([] { form<Form5>().Combo1->setText({}); });
    act([] { app::state().RelatedIndex = 0; });
    typeAndEnter("k");
    EXPECT_EQ(S().SearchTerm, "k");
    // Still the one box from "q": the letter "k" has subjects and is taken as the term without a
    // word.
    EXPECT_EQ(boxes().size(), 1u);
}

TEST_F(ContentsIndexTest, ACaseThatDiffersOpensNothing)
{
    // The comparison keeps upper and lower case apart. "Acqua" opens its page by the same steps in
    // an earlier test, while "acqua" leaves the window as it was.
    typeAndEnter("acqua");
    advance(10);
    key("Form5.Combo1", Key::Return);
    EXPECT_FALSE(visible("Form5.Frame9"));
    EXPECT_EQ(S().RelatedIndex, 0);
    expectNoBoxes();
}

TEST_F(ContentsIndexTest, ThePreviousArrowStopsAtTheFirstSubject)
{
    showPage("TopicAerobicoEdAnaerobico");
    click("Form5.Image10");
    EXPECT_EQ(title(), "Acqua");
    EXPECT_EQ(S().SearchActive, "Si");
    EXPECT_EQ(S().SearchFromArrows, "Si");

    // Clears what the first, successful step has set. The second click finds no page before this
    // one, and the checks at the end show that it sets neither the variable nor the timer again.
    S().SearchActive = Variant();
    act([] { form<Form5>().Timer4->setEnabled(false); });
    answer(OK);
    click("Form5.Image10");
    EXPECT_EQ(lastBox().text, "Acqua è il primo termine della lista.");
    EXPECT_EQ(lastBox().code, 64);
    EXPECT_EQ(lastBox().title, "Help");
    EXPECT_EQ(title(), "Acqua");
    EXPECT_TRUE(S().SearchActive.isEmpty());
    EXPECT_FALSE(timer("Form5.Timer4")->enabled());
}

TEST_F(ContentsIndexTest, TheNextArrowStopsAtTheLastSubject)
{
    showPage("TopicVitaloraEMetodo");
    click("Form5.Image11");
    EXPECT_EQ(title(), "Zenone");
    // A button and the search timer are switched on so that the refused step can be seen to leave
    // the button alone and still stop the timer.
    act([] {
        form<Form5>().Command24->setVisible(true);
        form<Form5>().Timer3->setEnabled(true);
    });
    answer(OK);
    click("Form5.Image11");
    EXPECT_EQ(lastBox().text, "Zenone è l'ultimo termine della lista.");
    EXPECT_EQ(lastBox().title, "Help");
    EXPECT_EQ(title(), "Zenone");
    EXPECT_TRUE(visible("Form5.Command24")) << "the last page changes nothing";
    EXPECT_FALSE(timer("Form5.Timer3")->enabled());
}

TEST_F(ContentsIndexTest, TheArrowsWalkByTitlesAndPassThePlatoBook)
{
    // Each walk starts from a page and lists the titles after each click. The order is that of the
    // subjects, not of the titles' letters. The two long walks are not mirror images, as "Analisi
    // posturale" and "Positività" come in the same order both ways, so neither list can be derived
    // from the other. "Nuovo (archivi)" has no place in the order, and both arrows leave it
    // standing.
    const struct {
        const char* procedure;
        const char* arrow;
        std::vector<const char*> titles;
    } walks[] = {
        {"TopicGiuseppeVerdi", "Image11", {"Verità"}},
        {"TopicReneDescartes", "Image10", {"Canzoni e musica"}},
        {"TopicPreghieraEdAnima", "Image10", {"Analisi posturale", "Positività", "Politica", "Zarovevo"}},
        {"TopicZarovevo", "Image11", {"Politica", "Analisi posturale", "Positività", "Preghiera ed anima"}},
        {"TopicIconaConLeNote", "Image11", {"Icona con le schede", "Immagini archivio"}},
        {"TopicNuovoArchivi", "Image11", {"Nuovo (archivi)"}},
        {"TopicNuovoArchivi", "Image10", {"Nuovo (archivi)"}},
    };
    for (const auto& w : walks) {
        SCOPED_TRACE(testing::Message() << w.procedure << " " << w.arrow);
        showPage(w.procedure);
        for (const char* t : w.titles) {
            click(QStringLiteral("Form5.") + w.arrow);
            EXPECT_EQ(title(), QString::fromUtf8(t));
        }
    }
    // The index entry of the same name opens this window; the arrows step past it without loading
    // it.
    EXPECT_FALSE(loaded("Platone"));
    // With the grid picture the archive icon's page has its other title, in the same place.
    act(app::OpenContentsGridHint);
    showPage("TopicIconaConLeNote");
    click("Form5.Image11");
    EXPECT_EQ(title(), "Icona con la griglia");
    click("Form5.Image11");
    EXPECT_EQ(title(), "Immagini archivio");
    expectNoBoxes();
}

TEST_F(ContentsIndexTest, TheArrowsEmptyTheYearsAndHideTheButtons)
{
    showPage("TopicEuripide");
    // The starting page has years and one continuation button is switched on, so both must visibly
    // go when the arrow writes the next page.
    act([] { form<Form5>().Command28->setVisible(true); });
    click("Form5.Image11");
    EXPECT_EQ(title(), "Fatalità e fortuna");
    EXPECT_EQ(caption("Form5.Label40"), "");
    EXPECT_FALSE(visible("Form5.Command28"));
    EXPECT_TRUE(timer("Form5.Timer5")->enabled());
    // Hides the pane behind the window's back. The arrow left Timer5 armed, and its first tick
    // after 20 brings the pane back.
    act([] { form<Form5>().frame(9)->setVisible(false); });
    advance(20);
    EXPECT_TRUE(visible("Form5.Frame9")) << "Timer5 shows the pane again";
}

TEST_F(ContentsIndexTest, TheRelatedListOpensTitlesAndAnswersHeaders)
{
    // Only a way to get the related list on screen with nothing in front of it; the lines opened
    // below are added by the test.
    stoppedSearch("TopicAcqua");
    // Each page opened covers the list; the user closes it to reach the next line.
    for (const char* line : {"Sören Zavividazar", "Icona con la griglia", "Felicità"}) {
        closePage();
        openRelated(QString::fromUtf8(line));
        // A line may name the archive icon's page by its grid title, yet the page is written as
        // the window was opened, here without the grid picture, so the card title appears. The
        // other lines open a page of their own name.
        EXPECT_EQ(title(), QString::fromUtf8(line) == "Icona con la griglia" ? "Icona con le schede"
                                                                               : QString::fromUtf8(line));
    }
    EXPECT_TRUE(visible("Form5.Command24"));
    closePage();
    openRelated("Bisogni veri");
    EXPECT_EQ(title(), "Bisogni veri");
    EXPECT_FALSE(visible("Form5.Command24")) << "the double click hides the button of the page before";

    closePage();
    answer(OK);
    dblClickEntry("Form5.List1", 0);
    EXPECT_EQ(lastBox().text, "Fare doppio click sugli argomenti correlati nella lista per visualizzarli.");
    EXPECT_EQ(lastBox().code, 48);
    EXPECT_EQ(lastBox().title, "Ricerca");
    // Lines that are no title open nothing, without a word.
    for (const char* line : {" ", "Icona benessere", "Nuovo (archivi)", "Argomenti correlati a altro:"}) {
        openRelated(QString::fromUtf8(line));
        EXPECT_EQ(title(), "Bisogni veri") << line;
        EXPECT_FALSE(visible("Form5.Frame9")) << line;
    }
    EXPECT_EQ(boxes().size(), 2u) << "the question and the notice";
}

TEST_F(ContentsIndexTest, EnterInTheRelatedListNamesThePageAndTheTerm)
{
    stoppedSearch("TopicEuripide", "mare");
    // Kept because the messages below name the page on which the walk stopped, not the row that is
    // selected.
    const QString stoppedOn = title();
    answer(OK);
    act([] { form<Form5>().List1->setListIndex(0); });
    tabTo("Form5.List1");
    key("Form5.List1", Key::Return);
    EXPECT_EQ(lastBox().text, stoppedOn + ",  è il primo della lista - (argomento correlato a: \"mare\").");
    EXPECT_EQ(lastBox().code, 64);
    EXPECT_EQ(lastBox().title, "Ricerca");
    answer(OK);
    // A row holding one blank is what a search writes behind its last hit, so Enter on it reports
    // the end of the list, as Enter on row 0 reports the beginning.
    pickRelated(" ");
    key("Form5.List1", Key::Return);
    EXPECT_EQ(lastBox().text, stoppedOn + ",  è l'ultimo della lista - (argomento correlato a: \"mare\").");

    // Enter opens a title over the list without resetting the pane, and the
    // list keeps the keys: Down and Enter open the next title over the first.
    pickRelated("Felicità");
    // Added after "Felicità" was selected, so it lies one row below and the Down key reaches it.
    act([] { form<Form5>().List1->addItem(QStringLiteral("Bisogni veri")); });
    key("Form5.List1", Key::Return);
    EXPECT_EQ(title(), QString::fromUtf8("Felicità"));
    EXPECT_TRUE(visible("Form5.Command24"));
    key("Form5.List1", Key::Down);
    key("Form5.List1", Key::Return);
    EXPECT_EQ(title(), "Bisogni veri");
    // Here the button of the page before stays. A double click on the same line hides it, as the
    // previous test shows, so the two ways of opening must not be merged without care.
    EXPECT_TRUE(visible("Form5.Command24"));
}

TEST_F(ContentsIndexTest, ADataSearchListsThePagesThatHoldTheTerm)
{
    S().ViewMode = "";
    searchFrom("TopicVelocizza", "anima");
    untilStopOffered();
    // The view mode is replaced while a walk runs and put back when it ends. It was set to an
    // empty text at the start, so the later check can tell restored from left alone.
    EXPECT_EQ(S().ViewMode, "Ferma");
    EXPECT_TRUE(visible("Form5.List1"));
    EXPECT_EQ(as<Control>("Form5.Frame9")->height(), 4035);
    advance(5000);

    const QStringList listed = related();
    ASSERT_GE(listed.size(), 3);
    EXPECT_EQ(listed.mid(0, 2), (QStringList{"Argomenti correlati:", "Argomenti correlati a anima:"}));
    EXPECT_EQ(listed.last(), " ");
    // Cuts off the two headers in front and the blank closing row: five rows give mid(2, 2), the
    // two hits. The size check above keeps the length from going negative, and three rows give an
    // empty list.
    const QStringList found = listed.mid(2, listed.size() - 3);
    // Its text has the heading "Nell'anima:".
    EXPECT_TRUE(found.contains("Vitalora e benessere"));
    EXPECT_EQ(title(), "Zenone");
    EXPECT_FALSE(timer("Form5.Timer4")->enabled());
    EXPECT_FALSE(timer("Form5.Timer5")->enabled());
    EXPECT_FALSE(timer("Form5.Timer3")->enabled());
    EXPECT_EQ(caption("Form5.Label2"), "Ricerca dati");
    EXPECT_EQ(text("Form5.Combo1"), "");
    EXPECT_EQ(as<Control>("Form5.Combo1")->height(), 3320);
    EXPECT_EQ(linesOf(text("Form5.Text1"))[1], "cercato: \"anima\" è stato trovato");
    EXPECT_EQ(S().ViewMode, "") << "the search leaves the view mode as it found it";
    EXPECT_FALSE(visible("Form5.Frame9")) << "Timer6 hides the pane after the end";
    EXPECT_TRUE(S().SearchPass.isEmpty());
    EXPECT_EQ(boxes().size(), 1u) << "the question alone";

    // A listed title opens its page.
    dblClickEntry("Form5.List1", 2);
    // Row 2 is the first hit, after the two headers. value(0) gives an empty text instead of
    // failing when nothing was found, so the comparison reports it.
    EXPECT_EQ(title(), found.value(0));

    // Words the work gives in the texts of some pages: the search lists those
    // pages, each once, in the order of the subjects.
    const struct {
        const char* term;
        QStringList pages;
    } quoted[] = {
        {"Premere Ctrl+L per lanciare l'ipertesto", {"La Calzatura", "Libro"}},
        {"Altri dati sono presenti", {"Valori nutritivi", "Vitamine e minerali"}},
    };
    for (const auto& q : quoted) {
        SCOPED_TRACE(q.term);
        // The list is not emptied between searches. Each search appends its header, hits and
        // closing row, so only the rows from this count on belong to the new one.
        const qsizetype before = related().size();
        searchFrom("TopicVelocizza", QString::fromUtf8(q.term));
        advance(5000);
        ASSERT_EQ(title(), "Zenone");
        const QStringList rows = related().mid(before);
        EXPECT_EQ(rows, QStringList{"Argomenti correlati a " + QString::fromUtf8(q.term) + ":"} + q.pages +
                            QStringList{" "});
    }
}

// A walk started on a page the arrow brought (the term typed, then Enter,
// which empties the page's text before the start examines it) goes on from
// the subject after it, in the browsing order, to the last, and examines
// none before it: from row 282, row 283 alone. The archive icon's
// page (row 113), the first after row 112, is listed as it shows, with the
// grid picture or without.
TEST_F(ContentsIndexTest, AWalkGoesFromThePageOnScreenToTheLast)
{
    auto walkFrom = [this](const char* after, const char* term) {
        // Steps: show a page, go one subject back, type the term over it. The walk then begins
        // with the subject after the one on screen, which is the page named in the call, and must
        // end on the last one.
        showPage(after);
        click("Form5.Image10");
        typeAndEnter(term);
        advance(5000);
        // Fatal only for the lambda; the caller's comparison of the list still runs afterwards.
        ASSERT_EQ(title(), "Zenone");
    };
    qsizetype before = related().size();
    walkFrom("TopicZenone", "e");
    EXPECT_EQ(related().mid(before), (QStringList{"Argomenti correlati a e:", "Zenone", " "}));
    for (const bool grid : {true, false}) {
        SCOPED_TRACE(grid ? "grid picture" : "cards");
        act(grid ? app::OpenContentsGridHint : app::OpenContents);
        shortcut("Form5", "F2");
        before = related().size();
        walkFrom("TopicIconaDatabase", "con");
        // Only the header and the first hit are compared. That hit is the archive icon's page,
        // listed under the title it shows at the moment, while the pages found after it do not
        // matter here.
        EXPECT_EQ(related().mid(before, 2),
                  (QStringList{"Argomenti correlati a con:", grid ? "Icona con la griglia" : "Icona con le schede"}));
    }
}

TEST_F(ContentsIndexTest, ADataSearchThatFindsNothingSaysSo)
{
    S().ViewMode = "Vs";
    searchFrom("TopicZarovevo", "qwzxq");
    // Queued while the walk is under way, because the not-found box comes up only when it reaches
    // the end.
    answer(OK);
    advance(3000);
    EXPECT_EQ(lastBox().text, "Non è stato trovato il dato cercato: \"qwzxq\".");
    EXPECT_EQ(lastBox().code, 48);
    EXPECT_EQ(lastBox().title, "Ricerca");
    EXPECT_EQ(related(), (QStringList{"Argomenti correlati:", "Argomenti correlati a qwzxq:", " "}));
    EXPECT_EQ(linesOf(text("Form5.Text1")).first(), "Per cercare un argomento, basta digitare  le");
    EXPECT_FALSE(loaded("Platone")) << "the walk passes over the Plato book";
    // The second value tried for the view mode. Together with the empty text in the test before,
    // it shows that the earlier value is restored and not a fixed one.
    EXPECT_EQ(S().ViewMode, "Vs");
    EXPECT_FALSE(timer("Form5.Timer3")->enabled());

    // A term of 200 letters with no break: the box names all of it (the real
    // box wraps it, see the platform's tests).
    QString term;
    // Adds five letters at a time, so forty rounds make exactly 200. The long term goes through
    // the same question, and the box has to quote it uncut.
    while (term.size() < 200)
        term += QStringLiteral("qwzxq");
    shortcut("Form5", "F2");
    answerInput(term);
    answer(OK);
    click("Form5.Label2");
    advance(5000);
    EXPECT_EQ(lastBox().text, "Non è stato trovato il dato cercato: \"" + term + "\".");
}

TEST_F(ContentsIndexTest, AUserStopsADataSearch)
{
    searchFrom("TopicAcqua", "qwzxq");
    // Long enough for about twenty steps of Timer3, so the walk has left its starting page but is
    // far from the end.
    advance(200);
    ASSERT_TRUE(timer("Form5.Timer3")->enabled());
    const QString reached = title();
    EXPECT_NE(reached, "Acqua");
    click("Form5.Label2");
    EXPECT_FALSE(timer("Form5.Timer3")->enabled());
    EXPECT_EQ(caption("Form5.Label2"), "Ricerca dati");
    // The stop puts the term back into the box, ready for a further search. That is also why the
    // next part empties the box first: a text standing there would be taken as the term, and the
    // queued answer would stay unused.
    EXPECT_EQ(text("Form5.Combo1"), "qwzxq");
    EXPECT_FALSE(visible("Form5.Frame9"));
    EXPECT_EQ(related(), (QStringList{"Argomenti correlati:", "Argomenti correlati a qwzxq:"}))
        << "nothing found: no closing row";
    EXPECT_EQ(S().ViewMode, "");
    EXPECT_EQ(linesOf(text("Form5.Text1")).first(), "Per cercare un argomento, basta digitare  le");
    expectIndexPageStays(reached);
    EXPECT_EQ(boxes().size(), 1u) << "the question alone";

    // Stopped after a find: the result text and a closing row; a click in the list stops it too.
    act([] { form<Form5>().Combo1->setText({}); });
    searchFrom("TopicAcqua", "acqua");
    untilStopOffered();
    // The mark set once a page has held the term. It decides how the stop ends: with a hit the
    // text above the list changes and a blank closing row is added, without one neither happens.
    ASSERT_EQ(S().SearchPass, "T");
    ASSERT_TRUE(timer("Form5.Timer3")->enabled()) << "a page held the term and the walk goes on";
    const QString then = title();
    click("Form5.List1");
    EXPECT_FALSE(timer("Form5.Timer3")->enabled());
    EXPECT_EQ(linesOf(text("Form5.Text1")).first(), "Durante la ricerca il dato: \"acqua\" è stato");
    EXPECT_EQ(related().last(), " ");
    expectIndexPageStays(then);
    EXPECT_EQ(linesOf(text("Form5.Text1")).first(), "Durante la ricerca il dato: \"acqua\" è stato");
}

// Every way that stops a walk leaves the index page in front, and it stays
// there while time passes: no emptied page of the walk comes back over it.
TEST_F(ContentsIndexTest, EveryStopLeavesTheIndexPageInFront)
{
    // Three more ways to stop, besides the command label and the list, which the previous test
    // covers. Each is a function, so all of them run through the same steps and the same checks.
    const struct {
        const char* how;
        std::function<void()> stop;
    } stops[] = {
        {"the message area", [this] { click("Form5.Text1"); }},
        {"Cerca (F2)", [this] { EXPECT_TRUE(shortcut("Form5", "F2")); }},
        {"Ricerca dati (Ctrl+F)", [this] { EXPECT_TRUE(shortcut("Form5", "Ctrl+F")); }},
    };
    for (const auto& s : stops) {
        SCOPED_TRACE(s.how);
        // A stop leaves its term and rows behind, so each way of stopping starts in a new world.
        endWorld();
        startWorld();
        act(app::OpenContents);
        shortcut("Form5", "F2");
        searchFrom("TopicVelocizza", "qwzxq");
        for (int i = 0; i < 8; ++i) // the hand waits while a few pages go by
            advance(10);
        ASSERT_TRUE(timer("Form5.Timer3")->enabled());
        ASSERT_TRUE(visible("Form5.Frame9"));
        const QString reached = title();
        s.stop();
        EXPECT_FALSE(timer("Form5.Timer3")->enabled());
        expectIndexPageStays(reached);
    }
}

// The road a user takes: "Cerca" (F2), then "Ricerca dati", twice in a row.
TEST_F(ContentsIndexTest, SearchesAfterTheSearchCommandListUnderTheirHeader)
{
    showPage("TopicVelocizza");
    shortcut("Form5", "F2");
    EXPECT_EQ(S().SearchFirstHit, "") << "the command leaves the text \"\"";
    answerInput("anima");
    click("Form5.Label2");
    advance(5000);
    ASSERT_EQ(title(), "Zenone");
    const QStringList first = related();
    // The list keeps earlier rows, so the last header for the term is the one that belongs to this
    // search.
    const int at = int(first.lastIndexOf("Argomenti correlati a anima:"));
    ASSERT_GE(at, 0);
    EXPECT_EQ(first.last(), " ");
    // Takes the rows between the header and the blank closing row. With the header at 1 in a list
    // of 6, that is mid(2, 3), rows 2 to 4.
    const QStringList fromStart = first.mid(at + 1, first.size() - at - 2);
    EXPECT_TRUE(fromStart.contains("Vitalora e benessere")) << "its heading \"Nell'anima:\"";

    // A second search, begun where the first ended, walks the whole order;
    // its results come into view under those of the first.
    shortcut("Form5", "F2");
    answerInput("anima");
    click("Form5.Label2");
    auto* list = as<ListBox>("Form5.List1")->findChild<QListWidget*>();
    // The first search left first.size() rows, numbered from 0, so the new header gets exactly
    // that number as its row.
    const QRect header = list->visualItemRect(list->item(first.size()));
    EXPECT_TRUE(list->viewport()->rect().contains(header)) << "the new header is in view at once";
    advance(5000);
    EXPECT_EQ(title(), "Zenone");
    const QStringList second = related().mid(first.size());
    // The second search must list the same pages in the same order as the first, although it was
    // begun where that one ended. A walk that only went on from the last page would find fewer.
    EXPECT_EQ(second, QStringList{"Argomenti correlati a anima:"} + fromStart + QStringList{" "});
    EXPECT_EQ(topRelated(), "Argomenti correlati a anima:");
    // Both headers have the same text, so the check before this one could be met by the old
    // header; the row number settles which of them stands at the top.
    EXPECT_EQ(list->row(list->itemAt(QPoint(2, 2))), first.size()) << "the second header stands first";
    EXPECT_EQ(linesOf(text("Form5.Text1"))[1], "cercato: \"anima\" è stato trovato");
    EXPECT_EQ(boxes().size(), 2u) << "the two questions alone";

}

TEST_F(ContentsIndexTest, ATermWithACapitalSecondLetterIsLowered)
{
    showPage("TopicVitaloraEMetodo");
    shortcut("Form5", "F2");
    answerInput("QWZXQ");
    // Answers the box that shows the lowered term. It is separate from the not-found answer queued
    // further down, because time has to pass between the two.
    answer(OK);
    click("Form5.Label2");
    EXPECT_EQ(boxes().size(), 2u);
    EXPECT_EQ(lastBox().text, "qwzxq");
    EXPECT_EQ(lastBox().code, 0);
    EXPECT_EQ(S().SearchTerm, "qwzxq");
    // Header and search term differ from here on: the list shows what was typed, while the pages
    // are searched for the lowered form.
    EXPECT_EQ(related()[1], "Argomenti correlati a QWZXQ:") << "the header keeps the term as typed";
    answer(OK);
    advance(5000);
    EXPECT_EQ(boxes().size(), 3u) << "the term is lowered once; then the not-found box";
}

// A search from the index page after one stopped on a page that the index
// page now hides: it walks from the first page, as every search begun with
// no page on screen.
TEST_F(ContentsIndexTest, ASearchFromTheIndexPageAfterAStoppedOneWalksTheWholeOrder)
{
    searchFrom("TopicVelocizza", "qwzxq");
    advance(300);
    const QString reached = title();
    click("Form5.Label2");
    ASSERT_FALSE(visible("Form5.Frame9"));
    ASSERT_EQ(text("Form5.Combo1"), "qwzxq");
    // The stop clears the mark that an arrow or a walk leaves. Were it kept, the next search from
    // the index page would go on from the page the walk had reached instead of from the first one.
    EXPECT_TRUE(S().SearchFromArrows.isEmpty()) << "the stop forgets the walk's arrow";
    expectIndexPageStays(reached);
    click("Form5.Text1");
    EXPECT_FALSE(visible("Form5.Frame9")) << "no page of the walk comes back over the index page";
    expectIndexPageStays(reached);

    clickAt("Form5.Combo1", 300, 120); // in its edit line
    // The cursor goes to the end, and five Backspaces then remove the five letters of the old
    // term. With the box empty the label asks for a term, which is what the queued answer is for.
    key("Form5.Combo1", Key::End);
    for (int i = 0; i < 5; ++i)
        key("Form5.Combo1", Key::Back);
    answerInput("mg/l");
    click("Form5.Label2");
    advance(5000);
    EXPECT_EQ(title(), "Zenone");
    const QStringList listed = related();
    const int header = int(listed.indexOf("Argomenti correlati a mg/l:"));
    ASSERT_GE(header, 0);
    // value() gives an empty text when the header is the last row, so a search without a hit fails
    // the comparison instead of reading past the list. "Acqua", the first subject, shows that the
    // walk began at the start.
    EXPECT_EQ(listed.value(header + 1), "Acqua");
    EXPECT_EQ(listed.last(), " ");
    EXPECT_EQ(boxes().size(), 2u) << "the two questions, and no not-found box";
    EXPECT_EQ(linesOf(text("Form5.Text1"))[1], "cercato: \"mg/l\" è stato trovato");

    // The end forgets it too: a click on the message area to read the result leaves the list in front.
    EXPECT_TRUE(S().SearchFromArrows.isEmpty());
    click("Form5.Text1");
    expectIndexPageStays("Zenone");
}

TEST_F(ContentsIndexTest, ASearchOnAPageOutsideTheOrderEnds)
{
    // On a page outside the order the arrow does not move, and a term typed
    // with Enter then searches from that page.
    showPage("TopicNuovoArchivi");
    click("Form5.Image11");
    // Confirms that the arrow found no place to go from here. The search started next therefore
    // has no following subject to move to and has to end by itself.
    ASSERT_EQ(title(), "Nuovo (archivi)");
    answer(OK);
    typeAndEnter("qwzxq");
    // A short wait is enough, because no walk over the subjects takes place: the timer stops after
    // the page on screen and the not-found box follows.
    advance(100);
    EXPECT_FALSE(timer("Form5.Timer3")->enabled());
    EXPECT_EQ(caption("Form5.Label2"), "Ricerca dati");
    EXPECT_EQ(lastBox().text, "Non è stato trovato il dato cercato: \"qwzxq\".");
}

TEST_F(ContentsIndexTest, TheOwnPagesReadAsTheWorkGivesThem)
{
    // Shown first only to put years into the label. The guide page that follows is one of the
    // window's own pages, which leave that label as it is, unlike the catalogue pages that empty
    // it.
    showPage("TopicEuripide");
    showPage("TopicUsoDellaGuida");
    const QString guide = caption("Form5.Label9");
    EXPECT_EQ(guide.count("\r\n\r\n"), 1);
    EXPECT_TRUE(guide.contains(QString::fromUtf8("consentirà di tornare all'Indice.")));
    EXPECT_EQ(caption("Form5.Label40"), "(480-406 a.C.)") << "the own pages leave the years alone";
    showPage("TopicCanzoniEMusica");
    EXPECT_TRUE(caption("Form5.Label9").contains("curativa o religiosa"));
    showPage("TopicLibro");
    EXPECT_EQ(linesOf(caption("Form5.Label9")).size(), 5);
    EXPECT_TRUE(caption("Form5.Label9").endsWith("(Premere Ctrl+L per lanciare l'ipertesto)."));
    S().MusicState = "MP3";
    // The variable changes from the playing state to "stp", which other tests use as the sign that
    // a command stopped the music before opening something else.
    act([] { form<Form5>().StopMusic(); });
    EXPECT_EQ(S().MusicState, "stp");
}

namespace {

// The guide pages, the menus and the newspaper link, from a freshly opened window.
class ContentsGuideTest : public ContentsIndexTest {
protected:
    void SetUp() override
    {
        // Goes past the set-up of ContentsIndexTest on purpose: that one calls the search page,
        // while these tests need the window as it is first opened, with the index list hidden. The
        // base set-up still has to run.
        ContentsTest::SetUp();
        act(app::OpenContents);
    }
    int visibleFrame()
    {
        // Several frames can be visible at once, with a topic page over a guide page over the
        // index page. Counting down from 9 reports the highest number, and 0 means that none is on
        // screen.
        for (int n = 9; n >= 1; --n)
            if (visible(QStringLiteral("Form5.Frame%1").arg(n)))
                return n;
        return 0;
    }
};

} // namespace

TEST_F(ContentsGuideTest, TheBackAndNextButtonsWalkTheRingOfGuidePages)
{
    click("Form5.Command22");
    EXPECT_EQ(visibleFrame(), 7);
    EXPECT_FALSE(visible("Form5.Text1"));
    EXPECT_FALSE(visible("Form5.Label2"));
    EXPECT_FALSE(visible("Form5.Frame1"));
    // Next from each page of the ring, and back again.
    const struct {
        const char* next;
        int to;
    } ring[] = {{"Command6", 8}, {"Command3", 2}, {"Command19", 3}, {"Command16", 4},
                {"Command13", 5}, {"Command10", 6}, {"Command9", 7}};
    for (const auto& r : ring) {
        click(QStringLiteral("Form5.") + r.next);
        EXPECT_EQ(visibleFrame(), r.to) << r.next;
    }
    for (int to : {6, 5, 4, 3, 2, 8, 7}) {
        // Each page has its own back button, so the page now in front decides which one to click;
        // the last alternative is for page 8. The walk starts on 7, where Command4 leads to 6.
        const char* back = visibleFrame() == 7   ? "Command4"
                           : visibleFrame() == 6 ? "Command7"
                           : visibleFrame() == 5 ? "Command12"
                           : visibleFrame() == 4 ? "Command15"
                           : visibleFrame() == 3 ? "Command18"
                           : visibleFrame() == 2 ? "Command21"
                                                 : "Command1";
        click(QStringLiteral("Form5.") + back);
        EXPECT_EQ(visibleFrame(), to) << back;
    }
    click("Form5.Command5");
    EXPECT_EQ(visibleFrame(), 1);
    EXPECT_TRUE(visible("Form5.Text1"));
    EXPECT_TRUE(visible("Form5.Label2"));
    click("Form5.Command23");
    EXPECT_EQ(visibleFrame(), 6);
}

TEST_F(ContentsGuideTest, TheIndexCommandBringsBackThePlainIndexPage)
{
    pick("Form5.mnuCerca");
    EXPECT_EQ(caption("Form5.Label2"), "Ricerca dati");
    EXPECT_EQ(as<CommandButton>("Form5.Command25")->caption(), "Indice");
    EXPECT_EQ(caption("Form5.Label134"), "Cerca");
    EXPECT_TRUE(visible("Form5.Combo1"));
    // Text1 serves both pages: nine lines of search instructions here, and the longer text once
    // the index command has run. The line count, with the part after the final break included,
    // tells which one stands there.
    EXPECT_EQ(linesOf(text("Form5.Text1")).size(), 9);
    // Command25 runs the index command while the list shows, whatever its caption.
    click("Form5.Command25");
    EXPECT_FALSE(visible("Form5.Combo1"));
    EXPECT_EQ(caption("Form5.Label2"), "Vitalora");
    EXPECT_EQ(as<CommandButton>("Form5.Command25")->caption(), "Cerca");
    EXPECT_EQ(caption("Form5.Label134"), "Indice");
    EXPECT_EQ(linesOf(text("Form5.Text1")).size(), 28);
    // The index box has this height on the plain index page; at the end of a data search it has
    // 3320 instead.
    EXPECT_EQ(as<Control>("Form5.Combo1")->height(), 4500);
    click("Form5.Command25");
    EXPECT_TRUE(visible("Form5.Combo1")) << "with the list hidden it is the search command";
}

TEST_F(ContentsGuideTest, TheContinuationButtonsLeadRoundAndToTheBody)
{
    shortcut("Form5", "F2");
    pickEntry("Benessere durevole");
    ASSERT_TRUE(visible("Form5.Command28"));
    // Three pages lead to one another, each with a button of its own. Every click must replace
    // that button with the next page's one and move the newspaper icon to the place listed.
    const struct {
        const char* button;
        const char* title;
        const char* next;
        int iconLeft;
    } circle[] = {{"Command28", "Felicità", "Command24", 2800},
                  {"Command24", "Umorismo e felicità", "Command29", 3600},
                  {"Command29", "Benessere durevole", "Command28", 3600}};
    for (const auto& c : circle) {
        click(QStringLiteral("Form5.") + c.button);
        EXPECT_EQ(title(), QString::fromUtf8(c.title));
        EXPECT_FALSE(visible(QStringLiteral("Form5.") + c.button) && QString(c.button) != c.next);
        EXPECT_TRUE(visible(QStringLiteral("Form5.") + c.next));
        EXPECT_EQ(as<Image>("Form5.Image18")->left(), c.iconLeft);
    }
    // The buttons left the index page as it was first brought up: closing the
    // pane would take the list away, so the user asks for it again.
    shortcut("Form5", "F2");
    pickEntry("Valori nutritivi");
    S().MusicState = "MP3";
    // The same button as in the circle above, but what it does depends on the page shown: from
    // this one it opens a section window and stops the music instead of writing another page.
    click("Form5.Command28");
    EXPECT_TRUE(loaded("Form4"));
    EXPECT_EQ(S().MusicState, "stp");
    EXPECT_EQ(title(), "Valori nutritivi") << "the contents window keeps its page";
}

TEST_F(ContentsGuideTest, AGuideEntryOpensItsPageOverItsOwnPage)
{
    const struct {
        const char* open;   // the index-page entry that shows the guide page
        int page;
        const char* entry;  // an entry or its picture
        const char* title;
    } cases[] = {
        {"Label5", 2, "Label15", "Fitness e corpo (paragrafo)"},
        {"Label6", 3, "Label138", "Velocizza"},
        {"Label8", 4, "Label37", "Pulsanti di spostamento"},
        {"Label53", 5, "Label54", "Nuovo (archivi)"},
        {"Label168", 8, "Image5", "Icona con la freccia obliqua"},
        {"Label168", 8, "Image12", "Icona con il disco"},
        {"Label168", 8, "Label157", "Icona con le schede"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        act(app::OpenContents);
        // Makes the icon visible before each case, so that finding it hidden afterwards proves
        // that the entry did it.
        act([] { form<Form5>().Image18->setVisible(true); });
        click(QStringLiteral("Form5.") + c.open);
        EXPECT_EQ(visibleFrame(), c.page);
        click(QStringLiteral("Form5.") + c.entry);
        EXPECT_EQ(title(), QString::fromUtf8(c.title));
        EXPECT_TRUE(visible(QStringLiteral("Form5.Frame%1").arg(c.page)));
        EXPECT_TRUE(visible("Form5.Frame1"));
        EXPECT_FALSE(as<Image>("Form5.Image18")->visible());
        // The interval of Timer1. The page text is disabled until then, and a test that
        // double-clicks it has to wait as long.
        advance(400);
        EXPECT_TRUE(as<Label>("Form5.Label9")->enabled()) << "Timer1 readies the page";
    }
    // "Gestione archivi" lays its page over the index page; the others hide it.
    act(app::OpenContents);
    click("Form5.Label53");
    // The opening entry decides whether the index page stays underneath; the text box belongs to
    // that page and is still reachable here.
    EXPECT_TRUE(visible("Form5.Text1"));
    // With the grid picture the card-file entry explains the grid.
    act(app::OpenContentsGridHint);
    click("Form5.Label168");
    click("Form5.Image4");
    EXPECT_EQ(title(), "Icona con la griglia");
    // "Testi del disco:" leaves the page for the index page and the songs' page.
    click("Form5.Image14");
    EXPECT_EQ(visibleFrame(), 8) << "closed, the pane shows the page it was opened from";
    click("Form5.Command2");
    click("Form5.Label5");
    click("Form5.Label130");
    EXPECT_EQ(title(), "Canzoni e musica");
    EXPECT_FALSE(visible("Form5.Frame2"));
}

TEST_F(ContentsGuideTest, TheTopicsPageShowsItsSubjectsAndPlacesTheIcon)
{
    click("Form5.Label136");
    const struct {
        const char* label;
        const char* title;
        int iconLeft; // -1: as before
    } cases[] = {{"Label117", "Memorizzazione", 3200}, {"Label79", "Canzoni e musica", 3400},
                 {"Label93", "Gestione dati", -1},     {"Label100", "Libro", 2680},
                 {"Label91", "Aggiungi", 2760}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        act([] {
            // A position that no page uses, so the row with -1 can show that its subject leaves
            // the icon where it was. Timer4 is switched off for a similar reason: each subject has
            // to start it again.
            form<Form5>().Image18->setLeft(1234);
            form<Form5>().Timer4->setEnabled(false);
        });
        click(QStringLiteral("Form5.") + c.label);
        EXPECT_EQ(title(), QString::fromUtf8(c.title));
        EXPECT_EQ(as<Image>("Form5.Image18")->left(), c.iconLeft < 0 ? 1234 : c.iconLeft);
        EXPECT_TRUE(timer("Form5.Timer4")->enabled());
        EXPECT_TRUE(visible("Form5.Frame6")) << "the topics page stays under the pane";
        // The pane covers the subjects: the user closes it to pick the next.
        click("Form5.Image14");
        EXPECT_EQ(visibleFrame(), 6);
    }
    click("Form5.Label124");
    EXPECT_TRUE(visible("Form5.Command29"));
    click("Form5.Image14");
    click("Form5.Label96");
    // This subject behaves unlike the ones in the table: it leaves the topics page, replaces the
    // continuation button with its own and hides the icon.
    EXPECT_EQ(title(), "Apri (Immagini)");
    EXPECT_TRUE(visible("Form5.Command27"));
    EXPECT_FALSE(visible("Form5.Command29"));
    EXPECT_FALSE(visible("Form5.Frame6"));
    EXPECT_FALSE(as<Image>("Form5.Image18")->visible());
}

TEST_F(ContentsGuideTest, TheTopicPaneClosesAndTheWindowWithIt)
{
    click("Form5.Label136");
    click("Form5.Label74");
    click("Form5.Image14");
    EXPECT_FALSE(visible("Form5.Frame9"));
    EXPECT_TRUE(visible("Form5.Frame6")) << "the page it was opened from is in front again";
    click("Form5.Label74");
    // Lets Timer1 enable the text again. Before that the label is disabled and the double click
    // that closes the window would not reach it.
    advance(400);
    dblClick("Form5.Label9");
    EXPECT_FALSE(loaded("Form5"));
}

// The tooltips read the article store, which reads the settings: the world of a test.
class ArticleLinks : public VitaloraTest {};

TEST_F(ArticleLinks, TheTableAsTheWorkGivesIt)
{
    const content::ArticleLinks& links = content::articleLinks();
    ASSERT_EQ(links.byTitle.size(), 186u);
    // Two totals over the whole table. They fail when a link is added, removed or changed in kind,
    // even where no single title is checked below.
    int guarded = 0, opensAnother = 0;
    for (const auto& [title, l] : links.byTitle) {
        guarded += l.guarded;
        // The icon can open another article than the one its tooltip names. Both numbers are kept
        // per link and differ for eight titles; "Musicoterapia", for example, opens 62.
        opensAnother += l.click != l.article;
        EXPECT_TRUE(l.tooltip().startsWith(QStringLiteral("Vedi anche n°%1").arg(l.article))) << qPrintable(title);
        // Every title but the presentation's is the title of a page the window writes.
        EXPECT_GE(encyclopedia::subjectTable().findByTitle(title), 0) << qPrintable(title);
    }
    EXPECT_EQ(guarded, 102);
    EXPECT_EQ(opensAnother, 8);
    // The arrow stands directly behind the number here, while the next tooltip has a blank before
    // it. The wording is compared as it is given, so the two forms must not be made alike.
    EXPECT_EQ(links.find("Destino")->tooltip(), "Vedi anche n°593-> Un modello diverso di Universo");
    EXPECT_EQ(links.find("Acqua")->tooltip(), "Vedi anche n°509 -> Acqua e vegetali sorgenti di vita");
    EXPECT_EQ(links.find("Musicoterapia")->click, 62);
    EXPECT_EQ(*links.find("Gruppo sanguigno tipo AB")->left, 4280);
    ASSERT_NE(links.find(QString::fromUtf8("Santità e vitalora")), nullptr) << "read as the page's own title";
    // The lookup takes a title only as written: another case, a blank at the end or one capital
    // letter in the middle finds nothing, nor does a page that simply has no link.
    for (const char* miss : {"acqua", "Acqua ", "Santità e Vitalora", "Nuovo (archivi)"})
        EXPECT_EQ(links.find(QString::fromUtf8(miss)), nullptr) << miss;
}

TEST_F(ArticleLinks, TheTooltipTakesItsTitleFromTheArticleStore)
{
    // Article 1017 has no title among the work's own records: the tooltip
    // names it by number until an article file gives it one.
    const content::ArticleLink* prayer = content::articleLinks().find("Preghiera ed anima");
    ASSERT_NE(prayer, nullptr);
    ASSERT_EQ(prayer->article, 1017);
    EXPECT_EQ(prayer->tooltip(), QString::fromUtf8("Vedi anche n°1017"));
    // The collection made here covers the article number under test, 1000 to 1020, and supplies a
    // record for it. The title is stored with a blank at its end, which the tooltip must drop.
    std::vector<newspaper::ArticleStore> stores = {{"TimerA", 10, true, 1000, 1020, {}, {}}};
    QHash<QString, newspaper::ArticleRecord> carried;
    newspaper::ArticleRecord r;
    r.title = QString::fromUtf8("La preghiera che guarisce ");
    carried.insert("1017", r);
    const newspaper::ArticleCollection supplied(stores, carried, std::nullopt);
    newspaper::News1::useArticles(&supplied);
    EXPECT_EQ(prayer->tooltip(), QString::fromUtf8("Vedi anche n°1017 -> La preghiera che guarisce"));
    // The collection is a local object known to the newspaper by address only. It has to be taken
    // away before the test ends, or later tests would read through a pointer to an object that no
    // longer exists; from here on the store's own articles answer again.
    newspaper::News1::useArticles(nullptr);
    // The titles the work gives stand in the store itself.
    EXPECT_EQ(content::articleLinks().find("Acqua")->tooltip(),
              QString::fromUtf8("Vedi anche n°509 -> Acqua e vegetali sorgenti di vita"));
}

TEST_F(ContentsGuideTest, TheNewspaperIconFollowsThePageAndOpensItsArticle)
{
    shortcut("Form5", "F2");
    pickEntry("Acqua");
    // One tick of Timer4, which looks up the page's title, places and shows the icon, and then
    // switches itself off.
    advance(50);
    EXPECT_TRUE(as<Image>("Form5.Image18")->visible());
    EXPECT_EQ(as<Image>("Form5.Image18")->left(), 2760);
    EXPECT_EQ(as<Image>("Form5.Image18")->tooltip(), "Vedi anche n°509 -> Acqua e vegetali sorgenti di vita");
    EXPECT_FALSE(timer("Form5.Timer4")->enabled());

    // First refused, then accepted: the question comes at each click, and only the answer Yes
    // opens the newspaper and stores the article number.
    answer(No);
    click("Form5.Image18");
    EXPECT_FALSE(loaded("News1"));
    answer(Yes);
    click("Form5.Image18");
    EXPECT_EQ(lastBox().code, 36);
    EXPECT_EQ(lastBox().title, "Collegamento al giornale tervaldo");
    EXPECT_TRUE(loaded("News1") && win("News1").visible());
    EXPECT_EQ(S().ArticleNumber, 509);
    // No keys are sent to another program, since the print command has not been used yet. The end
    // of this test repeats the click after it.
    EXPECT_TRUE(programs_->keys.empty());

    // A guarded link places the icon once until a title without a link is looked up.
    pickEntry("Aerobico ed anaerobico");
    // This link is guarded, so placing the icon sets the flag to "Si". Going to "Acqua" and back
    // does not clear it, because that title has a link too; on return the icon stays hidden and
    // Timer4 keeps running.
    advance(50);
    EXPECT_EQ(as<Image>("Form5.Image18")->left(), 4060);
    EXPECT_EQ(S().ArticleIconDone, "Si");
    click("Form5.Image10");
    advance(50);
    EXPECT_EQ(title(), "Acqua");
    click("Form5.Image11");
    advance(100);
    EXPECT_FALSE(as<Image>("Form5.Image18")->visible()) << "the flag holds the guarded icon back";
    EXPECT_TRUE(timer("Form5.Timer4")->enabled());

    // A page without a link hides the icon; Enter in the list keeps it where it was.
    pickEntry("Esci");
    // A title without a link does two things at its tick: it hides the icon and empties the flag,
    // after which a guarded link can place it again.
    advance(50);
    EXPECT_FALSE(as<Image>("Form5.Image18")->visible());
    EXPECT_EQ(S().ArticleIconDone, "");

    // After "Stampa" the number is typed into the companion newspaper too.
    pickEntry("Musicoterapia");
    advance(50);
    // Sets the variable that makes the next click on the icon also type the article number. The
    // number typed is the one the click opens, 62, in brackets and followed by Enter.
    pick("Form5.mnuPrint");
    answer(Yes);
    click("Form5.Image18");
    EXPECT_EQ(S().ArticleNumber, 62);
    EXPECT_EQ(programs_->keys, (std::vector<QString>{"(62){Enter}"}));
}

TEST_F(ContentsGuideTest, TheHelpMenuShowsTheWindowsOwnPages)
{
    const struct {
        const char* item;
        const char* title;
        // Whether the command starts the timer that looks for an article. It is switched off
        // before each command, so a running timer can only come from the command itself.
        bool lookup;
    } cases[] = {{"mnuDefin", "Benessere (definizione)", false}, {"mnuPremessa", "Premessa", true},
                 {"mnuSpiegaz", "Spiegazioni", true},            {"mnuMusica", "Canzoni e musica", true},
                 {"mnuLibro", "Libro", true},                   {"mnuGuida", "Uso della guida (contenuti)", false},
                 {"mnuImmagini", "Apri (Immagini)", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        act([] { form<Form5>().Timer4->setEnabled(false); });
        pick(QStringLiteral("Form5.") + c.item);
        EXPECT_EQ(title(), QString::fromUtf8(c.title));
        EXPECT_TRUE(visible("Form5.Combo1"));
        EXPECT_EQ(timer("Form5.Timer4")->enabled(), c.lookup);
    }
    EXPECT_TRUE(visible("Form5.Command27"));
    pick("Form5.mnuLibro");
    EXPECT_EQ(as<Image>("Form5.Image18")->left(), 2680);

    // The page is written whatever the answer is; refusing only keeps the book's own window from
    // being opened.
    answer(No);
    pick("Form5.mnuCalzatura");
    EXPECT_EQ(title(), "La Calzatura");
    EXPECT_EQ(lastBox().title, "Libro");
    EXPECT_FALSE(loaded("Calz"));

    pick("Form5.mnuVersa");
    EXPECT_EQ(title(), "Presentazione");
    EXPECT_TRUE(loaded("Ver") && win("Ver").visible());
    // The version window has several pictures, and coming from this menu it must show the first
    // one and not the fifth.
    EXPECT_TRUE(as<Image>("Ver.Image1")->visible());
    EXPECT_FALSE(as<Image>("Ver.Image5")->visible());
}

TEST_F(ContentsGuideTest, TheFileAndProgramMenusAct)
{
    pick("Form5.mnuPrint");
    EXPECT_EQ(S().SendArticleKeys, "True");
    pick("Form5.mnuRipara");
    EXPECT_TRUE(loaded("News1") && win("News1").visible());
    EXPECT_TRUE(loaded("Form5"));

    // The question is refused and the program goes on, yet EditionSwitch is already 1: the command
    // sets it before, or regardless of, the answer.
    answer(No);
    pick("Form5.MnuInglese");
    EXPECT_EQ(lastBox().title, "English version");
    EXPECT_EQ(S().EditionSwitch, 1);
    answer(No);
    pick("Form5.mnuDisinstalla");
    EXPECT_EQ(title(), "Installazione");
    EXPECT_FALSE(ended());

    answer(No);
    pick("Form5.mnuMail");
    EXPECT_EQ(title(), "Web Internet");
    EXPECT_TRUE(lastBox().text.contains("all'indirizzo  info@vitalora.it  per stabilire"));
    EXPECT_TRUE(browser_->navigated.empty());
    // The address is read when the command is used, not at start, so a setting changed while the
    // program runs takes effect with the next mail. The refusal before this shows that no address
    // is called up without a Yes.
    settings_->values["mail/contact"] = "scrivi@esempio.it";
    answer(Yes);
    pick("Form5.mnuMail");
    ASSERT_EQ(browser_->navigated.size(), 1u);
    EXPECT_EQ(browser_->navigated[0].first, "mailto:scrivi@esempio.it");

    // The web site: its page first, then the site's own question.
    answer(Yes);
    pick("Form5.mnuWeb");
    EXPECT_EQ(title(), "Web Internet");
    EXPECT_EQ(lastBox().title, "Sito Internet");
    EXPECT_FALSE(as<Image>("Form5.Image11")->visible());

    // Closes the contents window alone. It is opened again below because the last entry, which
    // ends the whole program, has to be picked from it.
    pick("Form5.mnuCanc");
    EXPECT_FALSE(loaded("Form5"));
    act(app::OpenContents);
    pick("Form5.mnuEsci");
    EXPECT_TRUE(ended());
}

TEST_F(ContentsGuideTest, InstallingAndTheEnglishEditionEndTheProgram)
{
    // Registers the installer as present, so that the command can start it. The program ends
    // itself once it has been started.
    programs_->available.insert("Setup.exe");
    answer(Yes);
    pick("Form5.mnuDisinstalla");
    EXPECT_EQ(programs_->started.size(), 1u);
    EXPECT_TRUE(ended());

    // The first half has ended the program, so the second needs a new world and a newly opened
    // window.
    endWorld();
    startWorld();
    act(app::OpenContents);
    answer(Yes);
    // The second answer is for the error box: the English program is not registered as present
    // here. The program ends nevertheless.
    answer(OK);
    pick("Form5.MnuInglese");
    EXPECT_EQ(lastBox().text, "Has taken place an error during the loading of the file TrellinEng.exe.");
    EXPECT_EQ(S().EditionSwitch, 1);
    EXPECT_TRUE(ended());
}

TEST_F(ContentsGuideTest, ThePresentationCommandStartsTheTourOrParksItsBar)
{
    // With the speed-up on, the question carries an extra note. The load clears the tick in that
    // state, but the command sets it again, as the checks below show.
    S().SpeedUp = "Vz";
    // No does not mean that nothing happens. It parks the tour's bar: the entry gets its tick, the
    // bar's window is shown, and the contents window stays.
    answer(No);
    pick("Form5.mnuPresen");
    EXPECT_EQ(lastBox().title, "Presentazione");
    EXPECT_EQ(lastBox().code, 35);
    EXPECT_TRUE(lastBox().text.contains("N.B. Con la funzione Velocizza attivata"));
    EXPECT_EQ(title(), "Presentazione");
    EXPECT_FALSE(as<Image>("Form5.Image10")->visible());
    EXPECT_TRUE(menu("Form5.mnuPresen")->checked());
    EXPECT_TRUE(S().TourParked == true);
    EXPECT_TRUE(loaded("MDIForm1") && win("MDIForm1").visible());

    // With the bar parked the question offers to close it.
    answer(No);
    pick("Form5.mnuPresen");
    EXPECT_EQ(lastBox().title, "Presentation");
    EXPECT_FALSE(lastBox().text.contains("N.B."));
    EXPECT_FALSE(menu("Form5.mnuPresen")->checked());
    EXPECT_FALSE(loaded("MDIForm1"));
    EXPECT_TRUE(S().TourParked == false);

    // Cancel changes nothing but the page.
    answer(Cancel);
    pick("Form5.mnuPresen");
    EXPECT_TRUE(loaded("Form5"));

    // Yes closes the sections and the contents window and starts the tour from its first step.
    act([] { form<sections::Form4>().show(); });
    answer(Yes);
    pick("Form5.mnuPresen");
    EXPECT_FALSE(loaded("Form5"));
    EXPECT_FALSE(loaded("Form4"));
    EXPECT_TRUE(loaded("Form1") && win("Form1").visible());
    EXPECT_EQ(S().TourChapter, 0);
    EXPECT_TRUE(Forms::instance<tour::MDIForm1>().Timer3->enabled());
}

TEST_F(ContentsGuideTest, TheMenusDataSearchIsHandedOverByTheTimers)
{
    // An old term is in place so that the search has to ask for a new one and cannot simply run
    // with what it finds.
    S().SearchTerm = "vecchio";
    answerInput("");
    pick("Form5.mnuAvanzata");
    EXPECT_EQ(S().SearchStartPending, "True");
    EXPECT_EQ(caption("Form5.Label2"), "Ricerca dati");
    // The sum of two intervals, 400 for Timer1 and 1000 for Timer2, as the command hands the
    // search from one to the other. Until both have passed, only the pending mark shows that a
    // search is due.
    advance(1400);
    EXPECT_EQ(lastBox().title, "Ricerca dati");
    EXPECT_TRUE(lastBox().input);
    EXPECT_TRUE(S().SearchStartPending.toText().isEmpty());
    EXPECT_FALSE(timer("Form5.Timer2")->enabled());
    EXPECT_EQ(as<Control>("Form5.Combo1")->height(), 4500) << "an empty answer: the layout without the list";
}

TEST_F(ContentsGuideTest, TheRepairPromptRepairsTheNamedArchive)
{
    // Timer2 ticking with no search pending asks for an archive.
    const auto prompt = [this](const QString& name, bool notice = true) {
        // The start window, maximised by every prompt, has its own say when maximised again.
        act([] { unloadForm<app::Form1>(); });
        // The answer for the input box goes into the queue first, then the one for the notice that
        // follows it; the order is that in which the boxes appear.
        answerInput(name);
        if (notice)
            answer(OK);
        // Switches the timer on directly. With no search pending, its tick leads to the archive
        // question instead of the data search, and the wait after it is exactly its interval.
        act([] { form<Form5>().Timer2->setEnabled(true); });
        advance(1000);
    };
    // No notice follows an empty answer, so none is queued; an answer left over would be taken by
    // a box of the next prompt.
    prompt("", false);
    EXPECT_FALSE(loaded("Form2")) << "an empty answer touches nothing";
    EXPECT_FALSE(timer("Form5.Timer2")->enabled());

    prompt("libri");
    EXPECT_EQ(lastBox().text, "Il comando è stato eseguito, prova a verificare se l'archivio è stato riparato.");
    EXPECT_EQ(lastBox().title, "Ripara Database");
    EXPECT_TRUE(loaded("Form1") && win("Form1").visible());
    EXPECT_EQ(win("Form1").windowState(), 2);
    EXPECT_EQ(caption("Form2.Label9"), "Pannello di controllo");
    EXPECT_FALSE(visible("Form2.Text1"));

    // A name with a blank in front, one that is no archive, and a path leading out of the folder.
    // Each ends in the error box.
    for (const char* wrong : {" dati", "Archivio", "../Dati"}) {
        prompt(wrong);
        EXPECT_EQ(lastBox().code, 16) << wrong;
        EXPECT_EQ(lastBox().title, "Ripara database");
    }
    // A file that is no database cannot be repaired, and the box says so.
    {
        // The inner block ends before the prompt, which closes the file and writes its bytes out.
        // The repair then finds 4096 bytes that are no database.
        QFile broken(data::databasePath("Video"));
        ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
        broken.write(QByteArray(4096, 'x'));
    }
    prompt("Video");
    EXPECT_EQ(lastBox().text, "Si è verificato un errore durante l'esecuzione del comando.");
}

TEST_F(ContentsGuideTest, TheHintBoxStopsASearchAndSwitchesPages)
{
    searchFrom("TopicAcqua", "qwzxq");
    advance(100);
    ASSERT_TRUE(timer("Form5.Timer3")->enabled());
    // One click on the text box ends a running walk. The double clicks after it switch between the
    // two pages, and the caption of Label2 decides the direction, so the first leads to the index
    // page and the second back to the search page.
    click("Form5.Text1");
    EXPECT_FALSE(timer("Form5.Timer3")->enabled());
    EXPECT_EQ(caption("Form5.Label2"), "Ricerca dati");
    // Double click: the index page while the label reads anything but the product name, else the search page.
    dblClick("Form5.Text1");
    EXPECT_EQ(caption("Form5.Label2"), "Vitalora");
    dblClick("Form5.Text1");
    EXPECT_EQ(caption("Form5.Label2"), "Ricerca dati");
}
