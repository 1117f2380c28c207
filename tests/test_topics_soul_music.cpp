// The pages on the soul, the virtues and philosophy, and on music and the
// arts: each against the title, years and paragraph layout the work gives it,
// the lines and figures they quote, and each reached by its procedure name.
#include "app/openers.h"
#include "encyclopedia/topic_catalogue.h"
#include "encyclopedia/topics.h"
#include "kit.h"
#include "topic_checks.h"

using namespace vt;
using namespace vt::test;

namespace {

// A page as the work counts it: paragraphs with text, and the paragraphs an
// empty line stands before (one number for each empty line).
struct Counted {
    // The lookup key for pageOf in the page tests and, through fromLatin1, for runTopic in the
    // window test. Latin-1 is enough because every procedure name here is plain ASCII.
    const char* procedure;
    // UTF-8 bytes, since many titles hold accented letters such as "Virtù"; they are compared
    // through fromUtf8.
    const char* title;
    const char* years;
    // Counts the paragraphs that hold text; empty lines are left to emptyBefore. "Destino", with 3
    // and {2}, is three texts with an empty line between the first and the second.
    int paragraphs;
    // Positions count from 1 over the paragraphs with text, so {4} in a page of 4 means an empty
    // line before the last one. Two empty lines in a row would give the same number twice.
    std::vector<int> emptyBefore;
};

// Both table-driven tests run over these rows, so a new row is checked in the catalogue data and
// in the contents window alike.
const Counted pages[] = {
        // The soul, the virtues and philosophy.
        {"TopicArmoniaEBellezza", "Armonia e bellezza", "", 3, {}},
        {"TopicMaleEBene", "Male e bene", "", 4, {}},
        {"TopicBenessereDurevole", "Benessere durevole", "", 3, {}},
        {"TopicBenessereEFelicita", "Benessere e felicità", "", 5, {}},
        {"TopicBene", "Bene", "", 4, {}},
        {"TopicCristianiENeoplatonici", "Cristiani e Neoplatonici", "", 4, {4}},
        {"TopicSantitaEVitalora", "Santità e vitalora", "", 1, {}},
        {"TopicVirtuECreatore", "Virtù e Creatore", "", 6, {}},
        {"TopicSpiritoOAnima", "Spirito o anima", "", 3, {}},
        {"TopicBenessere", "Benessere", "", 5, {}},
        {"TopicBisogniFalsi", "Bisogni falsi", "", 3, {}},
        {"TopicBisogniVeri", "Bisogni veri", "", 4, {}},
        {"TopicCoscienzaDiSe", "Coscienza di sé", "", 3, {}},
        {"TopicVolontaECostanza", "Volontà e costanza", "", 3, {}},
        {"TopicDestino", "Destino", "", 3, {2}},
        {"TopicFatalitaEFortuna", "Fatalità e fortuna", "", 3, {}},
        {"TopicFavolaDelLupoEIlCane", "Favola del lupo e il cane", "", 7, {2}},
        {"TopicFelicita", "Felicità", "", 4, {4}},
        {"TopicFilosofia", "Filosofia", "", 4, {}},
        {"TopicFiduciaEMetodo", "Fiducia e metodo", "", 3, {}},
        {"TopicUmorismoEFelicita", "Umorismo e felicità", "", 3, {}},
        {"TopicFortuna", "Fortuna", "", 3, {3}},
        {"TopicImmaginiEdAnima", "Immagini ed anima", "", 3, {}},
        {"TopicGiovinezza", "Giovinezza", "", 2, {}},
        {"TopicGiustizia", "Giustizia", "", 6, {}},
        {"TopicImmaginiEPace", "Immagini e pace", "", 4, {}},
        {"TopicIngiustizia", "Ingiustizia", "", 3, {}},
        {"TopicLibertaEVerita", "Libertà e verità", "", 6, {4, 6}},
        {"TopicVerita", "Verità", "", 3, {2}},
        {"TopicMeditazioneEFilosofia", "Meditazione e filosofia", "", 3, {}},
        {"TopicMeditazione", "Meditazione", "", 5, {}},
        {"TopicNaturaERespirazione", "Natura e respirazione", "", 2, {}},
        {"TopicOrigineEMeditazione", "Origine e meditazione", "", 3, {}},
        {"TopicProveEFedeSullAnima", "Prove e fede sull'anima", "", 9, {}},
        {"TopicPreghieraEdAnima", "Preghiera ed anima", "", 4, {4}},
        {"TopicViziEPace", "Vizi e pace", "", 4, {}},
        {"TopicPositivita", "Positività", "", 3, {3}},
        {"TopicPaceEdArmonia", "Pace ed armonia", "", 4, {4}},
        {"TopicPassivita", "Passività", "", 3, {}},
        {"TopicPregiudizi", "Pregiudizi", "", 5, {}},
        {"TopicScopoDellaVita", "Scopo della vita", "", 3, {}},
        {"TopicSocietaEVirtu", "Società e virtù", "", 3, {}},
        {"TopicSolitudine", "Solitudine", "", 4, {}},
        {"TopicSorteEDestino", "Sorte e destino", "", 4, {3}},
        {"TopicSignificato", "Significato", "", 4, {}},
        {"TopicSilenzioEPreghiera", "Silenzio e preghiera", "", 4, {4}},
        {"TopicUniversaleEMeditazione", "Universale e meditazione", "", 3, {}},
        {"TopicValoriPositivi", "Valori positivi", "", 3, {}},
        {"TopicPolitica", "Politica", "", 3, {}},
        {"TopicVirtuEBene", "Virtù e Bene", "", 5, {}},
        // Music and the arts.
        {"TopicArteEMusica", "Arte e musica", "", 3, {}},
        {"TopicArtiFigurative", "Arti figurative", "", 3, {}},
        {"TopicCanto", "Canto", "", 4, {}},
        {"TopicMusicistiCelebri", "Musicisti celebri", "", 3, {}},
        {"TopicColori", "Colori", "", 11, {}},
        {"TopicComposizione", "Composizione", "", 5, {}},
        {"TopicDanzaEMusica", "Danza e musica", "", 3, {}},
        {"TopicDurateDelleNote", "Durate delle note", "", 4, {}},
        {"TopicVirtuDelleCanzoni", "Virtù delle canzoni", "", 3, {}},
        {"TopicFunzioneDellaMusica", "Funzione della musica", "", 3, {}},
        {"TopicInterpretazioneECanto", "Interpretazione e canto", "", 3, {}},
        {"TopicValoriMusicali", "Valori musicali", "", 3, {}},
        {"TopicMaestriDellaMusica", "Maestri della musica", "", 4, {}},
        {"TopicMusicaECanzoni", "Musica e Canzoni", "", 3, {}},
        {"TopicMetrica", "Metrica", "", 5, {}},
        {"TopicMusica", "Musica", "", 5, {}},
        {"TopicMusicaEFilosofia", "Musica e filosofia", "", 5, {}},
        {"TopicMusicoterapia", "Musicoterapia", "", 3, {}},
        {"TopicMusicheENatura", "Musiche e Natura", "", 3, {}},
        {"TopicNotazione", "Notazione", "", 3, {}},
        {"TopicNoteEColori", "Note e colori", "", 4, {}},
        {"TopicProverbiEMusica", "Proverbi e musica", "", 13, {}},
        {"TopicStoriaDellaMusica", "Storia della musica", "", 4, {}},
        {"TopicStrutturaDelleCanzoni", "Struttura delle canzoni", "", 3, {}},
        {"TopicSuoniEMusica", "Suoni e musica", "", 4, {}},
        {"TopicTestiDelleCanzoni", "Testi delle canzoni", "", 4, {}},
};


// Returns the list by value, so a caller can keep it or take last() from it at once. The page must
// have at least one paragraph for first() and last() to be valid.
QStringList paragraphsOf(const char* procedure) { return pageOf(procedure).page.paragraphs; }

} // namespace

// Reads the pages straight from the catalogue without opening a window, so a failure here points
// to the page data and not to the way it is shown.
TEST(SoulAndMusicPages, EachPageHasItsTitleYearsAndParagraphs)
{
    for (const Counted& c : pages) {
        SCOPED_TRACE(c.procedure);
        const content::TopicPage& page = pageOf(c.procedure);
        EXPECT_EQ(page.page.title, QString::fromUtf8(c.title));
        EXPECT_EQ(page.page.years, QString::fromUtf8(c.years));
        // The extra parentheses keep the comma inside the braces from being read as a macro
        // argument separator.
        EXPECT_EQ(shapeOf(page.page.paragraphs), (PageShape{c.paragraphs, c.emptyBefore}));
        // The work's texts run from about 200 to about 1,300 characters.
        const qsizetype length = page.page.paragraphs.join(QStringLiteral("\r\n")).size();
        // The length is in QString units, not UTF-8 bytes, and each paragraph break adds two for
        // CR and LF. A page of three paragraphs without empty lines therefore counts four more
        // than its text.
        EXPECT_GE(length, 200);
        EXPECT_LE(length, 1300);
        EXPECT_FALSE(page.alternative);
    }
}

// Checks wording at fixed places, which the counts of paragraphs above cannot see: a page with
// swapped paragraphs would keep its shape but fail here.
TEST(SoulAndMusicPages, QuotedLinesStandWhereTheWorkPutsThem)
{
    EXPECT_EQ(paragraphsOf("TopicFelicita").last(), QString::fromUtf8("[Vedi anche Umorismo e felicità]."));
    // A full stop follows the bracket, so this closing reference would not pass the bracket test
    // of the loop below and is compared whole.
    EXPECT_EQ(paragraphsOf("TopicSignificato").last(), "(Giovanni 3,6-3,8).");
    const QString wellBeing = paragraphsOf("TopicBenessere").last();
    EXPECT_TRUE(wellBeing.startsWith('[') && wellBeing.endsWith(']')) << qPrintable(wellBeing);
    // The attributions that stand as paragraphs of their own.
    for (const char* attributed : {"TopicBisogniFalsi", "TopicBisogniVeri", "TopicVerita", "TopicViziEPace",
                                   "TopicPregiudizi", "TopicSorteEDestino"}) {
        const QString last = paragraphsOf(attributed).last();
        EXPECT_TRUE(last.startsWith('(') && last.endsWith(')')) << attributed << ": " << qPrintable(last);
    }
    // Colours: the introduction ends in its example, then one line a colour.
    const QStringList colours = paragraphsOf("TopicColori");
    // Fatal, because the loop below reads up to colours[10] and a shorter list would be indexed
    // past its end.
    ASSERT_EQ(colours.size(), 11);
    EXPECT_TRUE(colours.first().endsWith("Esempio:"));
    // In the order of the page: entry 0 must open paragraph 1, with "Rosso:", and entry 9
    // paragraph 10, with "Bianco:". The colon makes sure the name is the heading and not merely
    // the start of a sentence.
    const char* const names[] = {"Rosso", "Arancione", "Rosa", "Marrone", "Giallo",
                                 "Verde", "Azzurro", "Viola", "Blu", "Bianco"};
    for (int i = 0; i < 10; ++i)
        EXPECT_TRUE(colours[i + 1].startsWith(QString::fromLatin1(names[i]) + ':')) << qPrintable(colours[i + 1]);

    // Phrases and figures the pages quote word for word.
    struct Quoted {
        const char* procedure;
        const char* phrase;
    } const quoted[] = {
        {"TopicBenessereDurevole", "\"Rilassamento, Ricompensa, Riso\""},
        {"TopicBenessereDurevole", "\"Felicità\""},
        {"TopicBenessereEFelicita", "Organizzazione Mondiale della Sanità"},
        {"TopicBisogniVeri", "\"Bisogni falsi\""},
        {"TopicArteEMusica", "1:2, 1:4 e 1:8"},
        {"TopicArtiFigurative", "sezione \"Disco\""},
        {"TopicArtiFigurative", "sezione \"Inizio\""},
        {"TopicDurateDelleNote", "(#)"},
        {"TopicDurateDelleNote", "4/4"},
        {"TopicDurateDelleNote", "1/8"},
        {"TopicFunzioneDellaMusica", "(sezione \"Testi\")"},
        {"TopicValoriMusicali", "1260"},
        {"TopicMusica", "menu \"Disco\""},
        {"TopicMusica", "\"Testi\" (\"Ctrl+T\")"},
        {"TopicMusica", "\"Musica e filosofia\" (\"Ctrl+F\")"},
        {"TopicMusica", "\"Canzoni\""},
        {"TopicMusica", "\"F7\""},
        {"TopicNoteEColori", "FA"},
        {"TopicSuoniEMusica", "4 o 5 colpi al secondo"},
    };
    // The paragraphs are joined with a line feed before the search, so a phrase has to lie within
    // one paragraph but may stand anywhere on the page. A page can have several rows, as
    // "TopicMusica" has.
    for (const Quoted& q : quoted)
        EXPECT_TRUE(paragraphsOf(q.procedure).join('\n').contains(QString::fromUtf8(q.phrase)))
            << q.procedure << ": " << q.phrase;
}

// The contents window stays open through the loop, so each page after the first has to replace the
// title and text of the one before it.
TEST_F(VitaloraTest, SoulAndMusicPagesAreReachedByTheirProcedureNames)
{
    act(app::OpenContents);
    for (const Counted& c : pages) {
        SCOPED_TRACE(c.procedure);
        act([&] { EXPECT_TRUE(encyclopedia::runTopic(QString::fromLatin1(c.procedure))); });
        EXPECT_EQ(caption("Form5.Label7"), QString::fromUtf8(c.title));
        // The window shows one caption, so the paragraphs are joined with CR LF here, empty ones
        // included, just as the text is measured in the catalogue test.
        EXPECT_EQ(caption("Form5.Label9"), paragraphsOf(c.procedure).join(QStringLiteral("\r\n")));
        EXPECT_EQ(caption("Form5.Label40"), "");
        EXPECT_TRUE(visible("Form5.Frame9"));
    }
}

TEST_F(VitaloraTest, PassivityGivesThePointerBackAndOtherPagesLeaveIt)
{
    act(app::OpenContents);
    // A pointer other than 0 is needed first, or a page that resets it could not be told from one
    // that leaves it alone.
    act([] { screen().setMousePointer(11); });
    // This page comes before "Passività" on purpose: once that one has put the pointer back to 0,
    // a page that leaves it unchanged would prove nothing.
    act([] { encyclopedia::runTopic("TopicPolitica"); });
    EXPECT_EQ(screen_->mousePointer(), 11);
    act([] { encyclopedia::runTopic("TopicPassivita"); });
    EXPECT_EQ(caption("Form5.Label7"), QString::fromUtf8("Passività"));
    EXPECT_TRUE(visible("Form5.Frame9"));
    // The title and frame checked above show that the page did open, so the reset comes along with
    // the page and not in place of it.
    EXPECT_EQ(screen_->mousePointer(), 0);
}
