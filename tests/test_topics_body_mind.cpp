// The encyclopedia's pages on the body, nutrition and fitness, and on the
// mind, memory and stress: each page against the counts the work gives, the
// lines it quotes and its figures, and each reached by its procedure name.
#include "encyclopedia/topic_catalogue.h"
#include "encyclopedia/topics.h"
#include "kit.h"
#include "topic_checks.h"

using namespace vt;
using namespace vt::test;

namespace {

// A page as the work counts it: paragraphs with text, and the paragraphs an
// empty line stands before (one number for each empty line). None of these
// pages has a years label.
struct Counted {
    const char* procedure;
    const char* title;
    int paragraphs;
    std::vector<int> emptyBefore;
};

const Counted pages[] = {
        // Body, nutrition and fitness.
        {"TopicAllenamentoGlobale", "Allenamento globale", 4, {}},
        {"TopicAnoressiaEBulimia", "Anoressia e bulimia", 4, {4}},
        {"TopicMedicineENatura", "Medicine e natura", 2, {}},
        {"TopicAgonismo", "Agonismo", 3, {}},
        {"TopicRespirazione", "Respirazione", 4, {}},
        {"TopicAcqua", "Acqua", 2, {}},
        {"TopicAlimentazione", "Alimentazione", 5, {}},
        {"TopicAlimentiPerLaMente", "Alimenti per la mente", 2, {}},
        {"TopicAllenamento", "Allenamento", 7, {}},
        {"TopicAttivitaAdatta", "Attività adatta", 5, {}},
        {"TopicBenessereGlobale", "Benessere globale", 3, {}},
        {"TopicBodyBuildingNaturale", "Body building (naturale)", 2, {}},
        {"TopicCalorie", "Calorie", 11, {}},
        {"TopicCervelloEFosforo", "Cervello e fosforo", 2, {}},
        {"TopicCervelloEDieta", "Cervello e dieta", 3, {}},
        {"TopicClimaEAlimentazione", "Clima e alimentazione", 3, {}},
        {"TopicAlimentiSalubri", "Alimenti salubri", 3, {3}},
        {"TopicColesteroloEAntiossidanti", "Colesterolo e antiossidanti", 3, {}},
        {"TopicDispendioEnergetico", "Dispendio energetico", 17, {}},
        {"TopicFitness", "Fitness", 6, {}},
        {"TopicGruppoSanguignoTipoB", "Gruppo sanguigno tipo B", 5, {}},
        {"TopicInfartoEdIctus", "Infarto ed ictus", 2, {}},
        {"TopicAlimentiInsalubri", "Alimenti insalubri", 4, {}},
        {"TopicGruppoSanguignoTipoAB", "Gruppo sanguigno tipo AB", 5, {}},
        {"TopicGruppoSanguignoTipoA", "Gruppo sanguigno tipo A", 5, {}},
        {"TopicGruppoSanguignoTipo0", "Gruppo sanguigno tipo 0", 5, {}},
        {"TopicMineraliEVitamine", "Minerali e vitamine", 4, {2}},
        {"TopicDietaDimagrante", "Dieta dimagrante", 3, {}},
        {"TopicDietaRicostituente", "Dieta ricostituente", 7, {}},
        {"TopicMetabolismo", "Metabolismo", 10, {}},
        {"TopicModiDiEsercizio", "Modi di esercizio", 3, {}},
        {"TopicAnalisiPosturale", "Analisi posturale", 2, {}},
        {"TopicRitmiEAllenamento", "Ritmi e allenamento", 3, {3}},
        {"TopicSportEFilosofia", "Sport e filosofia", 3, {}},
        {"TopicTipoDiDieta", "Tipo di dieta", 4, {}},
        {"TopicAerobicoEdAnaerobico", "Aerobico ed anaerobico", 3, {}},
        {"TopicValoriNutritivi", "Valori nutritivi", 23, {}},
        {"TopicVegetariano", "Vegetariano", 3, {}},
        {"TopicVegetarianiCelebri", "Vegetariani celebri", 2, {}},
        {"TopicVeraEta", "Vera età", 3, {}},
        {"TopicVitamineEMinerali", "Vitamine e minerali", 11, {}},
        // Mind, memory and stress.
        {"TopicAssociazioni", "Associazioni", 3, {}},
        {"TopicCalcoliENumeri", "Calcoli e numeri", 4, {}},
        {"TopicCreativitaECapacita", "Creatività e capacità", 4, {}},
        {"TopicCervello", "Cervello", 9, {}},
        {"TopicConcentrazione", "Concentrazione", 2, {}},
        {"TopicRisateEDissociazione", "Risate e dissociazione", 3, {}},
        {"TopicEquilibrioERiposo", "Equilibrio e riposo", 3, {}},
        {"TopicGenio", "Genio", 5, {}},
        {"TopicInsonnia", "Insonnia", 3, {}},
        {"TopicIpnosi", "Ipnosi", 4, {4}},
        {"TopicLetturaVeloce", "Lettura veloce", 3, {}},
        {"TopicGenialita", "Genialità", 3, {}},
        {"TopicLinguaggi", "Linguaggi", 4, {}},
        {"TopicMalattieECervello", "Malattie e cervello", 4, {}},
        {"TopicMemoriaERilassamento", "Memoria e rilassamento", 2, {}},
        {"TopicMnemotecniche", "Mnemotecniche", 3, {}},
        {"TopicMemorizzazione", "Memorizzazione", 3, {}},
        {"TopicMemoria", "Memoria", 6, {}},
        {"TopicNumeri", "Numeri", 4, {}},
        {"TopicRegressioneIpnotica", "Regressione ipnotica", 4, {}},
        {"TopicSensazioniERicordi", "Sensazioni e ricordi", 3, {}},
        {"TopicSaluteEdAutoguarigione", "Salute ed autoguarigione", 4, {}},
        {"TopicRicordi", "Ricordi", 4, {}},
        {"TopicRiposoESonno", "Riposo e sonno", 4, {}},
        {"TopicRipetizioneEMemoria", "Ripetizione e memoria", 4, {}},
        {"TopicSonnoEdEquilibrio", "Sonno ed equilibrio", 4, {4}},
        {"TopicStressElevato", "Stress elevato", 3, {}},
        {"TopicStressIndividuale", "Stress individuale", 4, {}},
        {"TopicStressEStileDiVita", "Stress e stile di vita", 3, {}},
        {"TopicStress", "Stress", 2, {}},
        {"TopicAnsiaEVizi", "Ansia e vizi", 2, {}},
        {"TopicDepressioneEdAnsia", "Depressione ed ansia", 4, {}},
};

QStringList textOf(const char* procedure) { return pageOf(procedure).page.paragraphs; }

} // namespace

TEST(BodyAndMindPages, EachPageHasItsTitleAndParagraphsAndNoYears)
{
    for (const Counted& c : pages) {
        SCOPED_TRACE(c.procedure);
        const content::TopicPage& page = pageOf(c.procedure);
        EXPECT_EQ(page.page.title, QString::fromUtf8(c.title));
        EXPECT_EQ(page.page.years, "");
        EXPECT_EQ(shapeOf(page.page.paragraphs), (PageShape{c.paragraphs, c.emptyBefore}));
        // The work's texts run from about 200 to about 1,300 characters.
        const qsizetype length = page.page.paragraphs.join(QStringLiteral("\r\n")).size();
        EXPECT_GE(length, 200);
        EXPECT_LE(length, 1300);
        EXPECT_FALSE(page.alternative);
    }
}

TEST(BodyAndMindPages, EachBloodGroupPageStandsOnItsOwn)
{
    // A page may be opened alone, from the index or a search: none opens by
    // pointing back to another page, and each names the theory it reports.
    for (const char* procedure : {"TopicGruppoSanguignoTipoA", "TopicGruppoSanguignoTipoB", "TopicGruppoSanguignoTipoAB",
                                  "TopicGruppoSanguignoTipo0"}) {
        SCOPED_TRACE(procedure);
        const QString first = textOf(procedure).first();
        EXPECT_FALSE(first.contains(QString::fromUtf8("stessa teoria")));
        EXPECT_TRUE(first.contains("gruppo sanguigno") || first.contains("gruppo B")) << qPrintable(first);
    }
}

TEST(BodyAndMindPages, QuotedLinesStandWhereTheWorkPutsThem)
{
    const struct {
        const char* procedure;
        int paragraph;
        const char* text;
    } lines[] = {
        {"TopicAllenamento", 1, "Gli esercizi più complessi sono:"},
        {"TopicCalorie", 1, "I principali fabbisogni calorici medi sono:"},
        {"TopicValoriNutritivi", 1,
         "Latte (p. screm) - Proteine o Protidi  3,5- Grassi o Lipidi 1,8 - Carboidrati o Glucidi 5 - Cal 49"},
        {"TopicValoriNutritivi", 6, "Pane - Prot. 9 - Gras. 0,7 - Carb. 56,3 - Cal 273"},
        {"TopicValoriNutritivi", 19, "Olio di oliva -Prot. 0 -Gras. 99 - Carb. 0 -Cal 900"},
        {"TopicValoriNutritivi", 22, "(Altri dati sono presenti al paragrafo Corpo)."},
        {"TopicVitamineEMinerali", 1, "Alcuni complessi vitaminici sono:"},
        {"TopicVitamineEMinerali", 10, "(Altri dati sono presenti alla sezione Corpo)."},
    };
    for (const auto& l : lines) {
        const QStringList text = textOf(l.procedure);
        ASSERT_GT(text.size(), l.paragraph) << l.procedure;
        EXPECT_EQ(text[l.paragraph], QString::fromUtf8(l.text)) << l.procedure;
    }

    const struct {
        const char* procedure;
        const char* phrase;
    } phrases[] = {
        {"TopicAlimentiSalubri", "\"Educazione, Esercizio, Equilibrio\""},
        {"TopicSensazioniERicordi", "Do-rosso-ciliegia"},
        {"TopicEquilibrioERiposo", "(\"Anima potenziamento\")"},
        {"TopicCalorie", "\"Cal\""},
        {"TopicNumeri", "0=c, 1=l, 2=n, 3=m, 4=r, 5=s, 6=b, 7=t, 8=g, 9=q-p"},
    };
    for (const auto& p : phrases)
        EXPECT_TRUE(textOf(p.procedure).join('\n').contains(QString::fromUtf8(p.phrase))) << p.procedure;

    EXPECT_TRUE(textOf("TopicCervello").first().endsWith("Le parti principali del cervello sono:"));
    const QString famous = textOf("TopicVegetarianiCelebri").last();
    ASSERT_TRUE(famous.startsWith("Vegetariani celebri: "));
    EXPECT_EQ(famous.mid(21).split(QStringLiteral(", ")).size(), 36);

    // Closing notes in brackets, and quotations closed by their author.
    for (const char* noted : {"TopicAnoressiaEBulimia", "TopicAlimentiSalubri", "TopicRitmiEAllenamento",
                              "TopicGruppoSanguignoTipoB", "TopicGruppoSanguignoTipoAB", "TopicIpnosi",
                              "TopicSaluteEdAutoguarigione", "TopicSonnoEdEquilibrio"}) {
        const QString last = textOf(noted).last();
        EXPECT_TRUE(QStringLiteral("([").contains(last.front()) && QStringLiteral(")]").contains(last.back()))
            << noted;
    }
    // The blood-group pages close on one and the same note.
    for (const char* group : {"TopicGruppoSanguignoTipoB", "TopicGruppoSanguignoTipoA", "TopicGruppoSanguignoTipo0"})
        EXPECT_EQ(textOf(group).last(), textOf("TopicGruppoSanguignoTipoAB").last()) << group;
    for (const char* quoted : {"TopicCreativitaECapacita", "TopicMalattieECervello"}) {
        const QString last = textOf(quoted).last();
        EXPECT_TRUE(last.startsWith('"') && last.contains(QStringLiteral("\" (")) && last.endsWith(')')) << quoted;
    }
}

TEST(BodyAndMindPages, TablesCarryTheWorksFigures)
{
    // Daily needs: eight groups, one a line, in the work's order.
    const QStringList needs = textOf("TopicCalorie");
    const char* groups[][2] = {{"Ragazzi 14-15", "2600"}, {"Ragazzi 16-17", "2900"}, {"Ragazze 14-15", "2400"},
                               {"Ragazze 16-17", "2300"}, {"Uomini 18-40", "2800"},  {"Uomini 41-65", "2600"},
                               {"Donne 18-40", "2300"},   {"Donne 41-65", "2200"}};
    for (int i = 0; i < 8; ++i) {
        const QString& line = needs[i + 2];
        EXPECT_TRUE(line.startsWith(groups[i][0]) && line.endsWith(QString(groups[i][1]) + " kcal"))
            << qPrintable(line);
    }
    for (const char* fact : {"300 kcal", "500-600", "1 kg", "6000 kcal"})
        EXPECT_TRUE(needs.last().contains(fact)) << fact;

    // Fourteen sports by the hour, from football down to walking.
    const QStringList sports = textOf("TopicDispendioEnergetico");
    EXPECT_EQ(sports[2], "Calcio: 1400 - 1700 kcal");
    EXPECT_EQ(sports[15], "Camminata: 200 - 300 kcal");
    for (int i = 2; i <= 15; ++i)
        EXPECT_TRUE(sports[i].endsWith(" kcal")) << qPrintable(sports[i]);

    const QStringList work = textOf("TopicMetabolismo");
    EXPECT_TRUE(work[3].endsWith("2000 kcal"));
    EXPECT_TRUE(work[8].endsWith("5000 kcal"));
    EXPECT_TRUE(work.last().contains("tra 20 e 25"));

    // Nutritional values: chicken breast and cod in square brackets, carrots
    // and mushrooms marked with a tilde, every row with its calories.
    const QStringList foods = textOf("TopicValoriNutritivi");
    for (int row = 1; row <= 21; ++row) {
        const QString& line = foods[row];
        const bool bracketed = row == 3 || row == 4, marked = row == 10 || row == 11;
        EXPECT_EQ(line.startsWith('[') && line.endsWith(']'), bracketed) << qPrintable(line);
        EXPECT_EQ(line.endsWith(" ~"), marked) << qPrintable(line);
        EXPECT_TRUE(line.contains("Cal ")) << qPrintable(line);
    }
}

TEST_F(VitaloraTest, EveryBodyAndMindPageIsReachedByItsProcedureName)
{
    for (const Counted& c : pages) {
        SCOPED_TRACE(c.procedure);
        act([&] { EXPECT_TRUE(encyclopedia::runTopic(QString::fromLatin1(c.procedure))); });
        EXPECT_EQ(caption("Form5.Label7"), QString::fromUtf8(c.title));
        EXPECT_EQ(caption("Form5.Label9"), textOf(c.procedure).join(QStringLiteral("\r\n")));
        EXPECT_TRUE(visible("Form5.Frame9"));
    }
}

TEST_F(VitaloraTest, TheMemoriesPageGivesBackTheDefaultPointer)
{
    // The window's load sets the default pointer itself: load it first.
    act([] { encyclopedia::runTopic("TopicMemoria"); });
    act([] { screen().setMousePointer(11); });
    act([] { encyclopedia::runTopic("TopicMemoria"); });
    EXPECT_EQ(screen_->mousePointer(), 11);
    act([] { encyclopedia::runTopic("TopicRicordi"); });
    EXPECT_EQ(caption("Form5.Label7"), "Ricordi");
    EXPECT_EQ(screen_->mousePointer(), 0);
}
