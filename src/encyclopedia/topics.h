#pragma once
// The topic procedures: each writes one encyclopedia page into the contents
// window's topic pane (text into Label9, title into Label7, years into
// Label40) and shows the pane. A procedure run while the window is not
// loaded loads it and leaves it hidden; the callers open it first.
#include <QString>
#include <QStringList>

namespace vt::content {
struct PageText;
}

namespace vt::encyclopedia {

// Writes a page. The years label always takes the page's years, empty on a
// page without them, so that no person's years stay under another page;
// the contents window's own pages leave it alone (`years` false).
void writePage(const content::PageText& page, bool years = true);

// Runs the procedure of that name ("TopicCalorie"), its own effects
// included; false when no page has the name.
bool runTopic(const QString& procedure);

// The procedures the windows call in code; the content test checks that each has a page.
#define VITALORA_CALLED_TOPICS(X)                                                                                      \
    X(TopicSAgostino)                                                                                                  \
    X(TopicAlbertRadevevo)                                                                                             \
    X(TopicGeorgeSand)                                                                                                 \
    X(TopicMohandasGandhi)                                                                                             \
    X(TopicEuripide)                                                                                                   \
    X(TopicIsaacNewton)                                                                                                \
    X(TopicAristotele)                                                                                                 \
    X(TopicConfucio)                                                                                                   \
    X(TopicGiuseppeParini)                                                                                             \
    X(TopicAllenamentoGlobale)                                                                                         \
    X(TopicAerobicoEdAnaerobico)                                                                                       \
    X(TopicAnalisiPosturale)                                                                                           \
    X(TopicSportEFilosofia)                                                                                            \
    X(TopicAgonismo)                                                                                                   \
    X(TopicRitmiEAllenamento)                                                                                          \
    X(TopicZenone)                                                                                                     \
    X(TopicLeonardoDaVinci)                                                                                            \
    X(TopicSFrancesco)                                                                                                 \
    X(TopicBenessereDefinizione)                                                                                       \
    X(TopicBenessereGlobale)                                                                                           \
    X(TopicValoriPositivi)                                                                                             \
    X(TopicCriteriDellOpera)                                                                                           \
    X(TopicVerita)                                                                                                     \
    X(TopicFiduciaEMetodo)                                                                                             \
    X(TopicFinalita)                                                                                                   \
    X(TopicArmoniaEBellezza)                                                                                           \
    X(TopicPolitica)                                                                                                   \
    X(TopicRespirazione)                                                                                               \
    X(TopicApriImmagini)                                                                                               \
    X(TopicApriArchivi)                                                                                                \
    X(TopicSalvaCopia)                                                                                                 \
    X(TopicValoriNutritivi)                                                                                            \
    X(TopicVitamineEMinerali)                                                                                          \
    X(TopicMineraliEVitamine)                                                                                          \
    X(TopicClimaEAlimentazione)                                                                                        \
    X(TopicInfartoEdIctus)                                                                                             \
    X(TopicVegetarianiCelebri)                                                                                         \
    X(TopicAlimentiSalubri)                                                                                            \
    X(TopicAlimentiInsalubri)                                                                                          \
    X(TopicCervelloEDieta)                                                                                             \
    X(TopicDietaDimagrante)                                                                                            \
    X(TopicTipoDiDieta)                                                                                                \
    X(TopicMarieHenriStendhal)                                                                                         \
    X(TopicBenedettoCroce)

#define VITALORA_DECLARE_TOPIC(name) void name();
VITALORA_CALLED_TOPICS(VITALORA_DECLARE_TOPIC)
#undef VITALORA_DECLARE_TOPIC

QStringList calledTopicNames();

} // namespace vt::encyclopedia
