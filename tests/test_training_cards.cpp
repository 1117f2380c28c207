// The 160 training cards: the cards known word for word, the grammar every
// card keeps, the counts that run through the catalogue, the Fitness card as
// its Potenziamento twin run as a circuit, and a broken file failing by name.
#include "platform/content.h"
#include "platform/services.h"
#include "sections/training_cards.h"
#include <gtest/gtest.h>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <map>
#include <set>

using namespace vt;
using namespace vt::sections;

namespace {

struct Card {
    QString name;
    FitnessCardKey key;
    QStringList lines;
};

std::vector<Card> everyCard()
{
    std::vector<Card> all;
    for (const FitnessCardKey& k : fitnessCardKeys())
        all.push_back({fitnessCardName(k), k, fitnessCardLines(fitnessCardName(k))});
    return all;
}

QString twinName(const QString& name)
{
    QString t = name;
    return t.startsWith("FitnessCardBody") ? t.replace(11, 4, "Fit") : t.replace(11, 3, "Body");
}

const QRegularExpression Figure(QStringLiteral("(\\d+)x(\\d+)"));

std::vector<QString> figures(const QStringList& lines)
{
    std::vector<QString> out;
    for (const QString& l : lines)
        for (auto it = Figure.globalMatch(l); it.hasNext();)
            out.push_back(it.next().captured(0));
    return out;
}

// The day blocks of a card, split at its empty lines.
std::vector<QStringList> days(const QStringList& lines)
{
    std::vector<QStringList> out(1);
    for (const QString& l : lines)
        if (l.isEmpty())
            out.emplace_back();
        else
            out.back() << l;
    return out;
}

// The words of a card, without figures and circuit phrase.
std::set<QString> words(const QStringList& lines)
{
    static const QRegularExpression circuit(QStringLiteral(", poi circuito \\d volte"));
    static const QRegularExpression nonWord(QStringLiteral("[^\\w°+]+"));
    std::set<QString> out;
    for (QString l : lines)
        for (const QString& w : l.remove(circuit).remove(Figure).split(nonWord, Qt::SkipEmptyParts))
            out.insert(w);
    return out;
}

QString withoutFiguresAndCircuit(QStringList lines)
{
    static const QRegularExpression circuit(QStringLiteral(", poi circuito \\d volte"));
    for (QString& l : lines)
        l.remove(circuit).replace(Figure, QStringLiteral("#"));
    return lines.join('\n');
}

} // namespace

TEST(TrainingCards, CardsGivenWholeComeOutLineForLine)
{
    const std::map<QString, QStringList> given = {
        {"FitnessCardBodyAmatM2ManBil",
         {"1° giorno:", "10 min. riscaldamento-", "dorsali 3x8 trazioni aggrappandosi ad un mobile,",
          "pulley 3x12 con manubri-", "braccia, bicipiti 4x8 con bilanciere, 4x8 con manubri",
          "tricipiti 4x8 distesi con bilanciere,", "3x12 flettendo il braccio dietro la testa con manubrio-", "",
          "2° giorno:", "10 min. riscaldamento-", "pettorali, 3x12 distensioni con bilanciere,",
          "croci 3x10 con manubri-", "spalle, 4x10 lento dietro con manubri,", "alzate laterali 3x10 con manubri-",
          "gambe, 4x20 affondi con bilanciere, 4x10 squat con bilanciere-",
          "3x12 lombari- addominali alti 3x40 crunch,", "bassi 3x20 distesi portando le ginocchia al petto."}},
        {"FitnessCardFitAmatM2ManBil",
         {"1° giorno:", "10 min. riscaldamento, poi circuito 3 volte-",
          "dorsali 1x8 trazioni aggrappandosi ad un mobile,", "pulley 1x12 con manubri-",
          "braccia, bicipiti 1x12 con bilanciere, 1x12 con manubri", "tricipiti 1x12 distesi con bilanciere,",
          "1x12 flettendo il braccio dietro la testa con manubrio-", "", "2° giorno:",
          "10 min. riscaldamento, poi circuito 3 volte-", "pettorali, 1x12 distensioni con bilanciere,",
          "croci 1x12 con manubri-", "spalle, 1x12 lento dietro con manubri,", "alzate laterali 1x12 con manubri-",
          "gambe, 1x12 affondi con bilanciere, 1x12 squat con bilanciere-",
          "1x12 lombari- addominali alti 1x40 crunch,", "bassi 1x20 distesi portando le ginocchia al petto."}},
        {"FitnessCardBodyExpM4Bilancere",
         {"1° giorno: 10 min. riscaldamento-", "dorsali 4x10 trazioni aggrappandosi ad un mobile,",
          "pulley 4x10 con tanica piena d'acqua-", "braccia, bicipiti 4x10 in piedi con bilanciere,",
          "seduti 4x10 con tanica piena d'acqua.", "", "2° giorno: 10 min. riscaldamento-",
          "pettorali 4x10 distensioni bilanciere, 4x10 croci con recipienti-",
          "spalle, 4x10 lento dietro con bilanciere, 4x10 alzate laterali con recipienti pieni d'acqua- tricipiti "
          "4x10 distesi con bilanciere,",
          "4x10 flettendo il braccio dietro la testa con recipiente.", "", "3° giorno: 10 min. riscaldamento-",
          "gambe, 4x20 affondi con bilanciere, 4x10 squat- lombari 4x10-",
          "addominali 3x60 crunch, 3x40 portando le ginocchia al petto.", "",
          "4° giorno: cardiofitness, corsa 60 min."}},
        {"FitnessCardFitExpM4Bilancere",
         {"1° giorno: 10 min. riscaldamento, poi circuito 4 volte-",
          "dorsali 1x10 trazioni aggrappandosi ad un mobile,", "pulley 1x15 con tanica piena d'acqua-",
          "braccia, bicipiti 1x15 in piedi con bilanciere,", "seduti 1x15 con tanica piena d'acqua.", "",
          "2° giorno: 10 min. riscaldamento, poi circuito 4 volte-",
          "pettorali 1x15 distensioni bilanciere, 1x15 croci con recipienti-",
          "spalle, 1x15 lento dietro con bilanciere, 1x15 alzate laterali con recipienti pieni d'acqua- tricipiti "
          "1x15 distesi con bilanciere,",
          "1x15 flettendo il braccio dietro la testa con recipiente.", "",
          "3° giorno: 10 min. riscaldamento, poi circuito 4 volte-",
          "gambe, 1x15 affondi con bilanciere, 1x15 squat- lombari 1x15-",
          "addominali 1x60 crunch, 1x40 portando le ginocchia al petto.", "",
          "4° giorno: cardiofitness, corsa 60 min."}},
        {"FitnessCardBodyExpM2Manubri",
         {"1° giorno:", "10 min. riscaldamento-", "dorsali 4x10 trazioni aggrappandosi ad un mobile,",
          "pulley 4x10 con manubrio-", "braccia, bicipiti 4x10 in piedi con manubri, 4x10 seduti-",
          "tricipiti 4x10 flessioni fra due sedie,", "4x10 flettendo il braccio dietro la testa con manubri-",
          "lombari 4x10- addominali alti 3x60 crunch,", "bassi 3x40 distesi portando le ginocchia al petto.", "",
          "2° giorno:", "10 min. riscaldamento-", "pettorali, 5x20 flessioni a terra, 4x10 croci con manubri-",
          "spalle, 4x10 lento dietro con manubri,", "4x10 alzate laterali con manubri-", "gambe, 5x30 affondi,",
          "squat 4x20 senza pesi."}},
        {"FitnessCardFitExpM2Manubri",
         {"1° giorno:", "10 min. riscaldamento, poi circuito 4 volte-",
          "dorsali 1x10 trazioni aggrappandosi ad un mobile,", "pulley 1x15 con manubrio-",
          "braccia, bicipiti 1x15 in piedi con manubri, 1x15 seduti-", "tricipiti 1x15 flessioni fra due sedie,",
          "1x15 flettendo il braccio dietro la testa con manubri-", "lombari 1x15- addominali alti 1x60 crunch,",
          "bassi 1x40 distesi portando le ginocchia al petto.", "", "2° giorno:",
          "10 min. riscaldamento, poi circuito 4 volte-",
          "pettorali, 1x30 flessioni a terra, 1x15 croci con manubri-", "spalle, 1x15 lento dietro con manubri,",
          "1x15 alzate laterali con manubri-", "gambe, 1x20 affondi,", "squat 1x20 senza pesi."}},
        {"FitnessCardBodyAmatM4Nessuno",
         {"1° giorno: 10 min. riscaldamento-", "dorsali 3x8 trazioni aggrappandosi ad un mobile,",
          "pulley 4x8 con tanica d'acqua-", "braccia, bicipiti 4x8 in piedi con taniche,",
          "4x8 seduti con recipiente pieno d'acqua.", "", "2° giorno: 10 min. riscaldamento-",
          "pettorali 4x20 flessioni a terra, 4x8 croci con recipenti-",
          "spalle, 4x10 lento dietro con recipienti, 4x8 alzate laterali-", "tricipiti 4x10 flessioni tra due sedie,",
          "4x8 flettendo il braccio dietro la testa con recipiente.", "", "3° giorno: 10 min. riscaldamento-",
          "gambe, 4x30 affondi, squat 4x20 senza pesi- lombari 3x12",
          "addominali 3x40 crunch, 3x20 portando le ginocchia al petto.", "",
          "4° giorno: cardiofitness, corsa 40 min."}},
        {"FitnessCardFitAmatM4Nessuno",
         {"1° giorno: 10 min. riscaldamento, poi circuito 3 volte-",
          "dorsali 1x8 trazioni aggrappandosi ad un mobile,", "pulley 1x12 con tanica d'acqua-",
          "braccia, bicipiti 1x12 in piedi con taniche,", "1x12 seduti con recipiente pieno d'acqua.", "",
          "2° giorno: 10 min. riscaldamento, poi circuito 3 volte-",
          "pettorali 1x20 flessioni a terra, 1x12 croci con recipenti-",
          "spalle, 1x12 lento dietro con recipienti, 1x12 alzate laterali-", "tricipiti 1x12 flessioni tra due sedie,",
          "1x12 flettendo il braccio dietro la testa con recipiente.", "",
          "3° giorno: 10 min. riscaldamento, poi circuito 3 volte-",
          "gambe, 1x15 affondi, squat 1x15 senza pesi- lombari 1x12",
          "addominali 1x40 crunch, 1x20 portando le ginocchia al petto.", "",
          "4° giorno: cardiofitness, corsa 40 min."}},
        {"FitnessCardBodyAmatM4Palestra",
         {"1° giorno:", "10 min. riscaldamento-", "dorsali 3x8 trazioni alla sbarra, 4x10 pulley con manubri-",
          "braccia, bicipiti 4x10 con bilanciere, 4x8 seduti con manubrio.", "", "2° giorno: 10 min. riscaldamento-",
          "pettorali, 4x10 distensioni con bilanciere su panca piana,", "4x8 croci con manubri-",
          "spalle, 4x10 lento dietro con manubri, 4x8 alzate laterali-",
          "tricipiti 4x10 con bilanciere panca piana, 4x8 ai cavi.", "", "3° giorno, 10 min. riscaldamento-",
          "gambe, 3x12 squat, 3x12 affondi, 3x12 leg extension,", "3x12 leg curl, 3x12 calf machine-",
          "3x12 lombari- addominali 3x50 crunch e 3x20 alle parallele.", "",
          "4° giorno: cardiofitness, cyclette 60 min."}},
        {"FitnessCardFitAmatM4Palestra",
         {"1° giorno:", "10 min. riscaldamento, poi circuito 3 volte-",
          "dorsali 1x10 trazioni alla sbarra, 1x12 pulley con manubri-",
          "braccia, bicipiti 1x12 con bilanciere, 1x12 seduti con manubrio.", "",
          "2° giorno: 10 min. riscaldamento, poi circuito 3 volte-",
          "pettorali, 1x12 distensioni con bilanciere su panca piana,", "1x12 croci con manubri-",
          "spalle, 1x12 lento dietro con manubri, 1x12 alzate laterali-",
          "tricipiti 1x12 con bilanciere panca piana, 1x12 ai cavi.", "",
          "3° giorno, 10 min. riscaldamento, poi circuito 3 volte-",
          "gambe, 1x12 squat, 1x12 affondi, 1x12 leg extension,", "1x12 leg curl, 1x12 calf machine-",
          "1x12 lombari- addominali 1x40 crunch e 1x15 alle parallele.", "",
          "4° giorno: cardiofitness, cyclette 60 min."}},
        {"FitnessCardFitExpM2Palestra",
         {"1° giorno:", "10 min. riscaldamento, poi circuito 4 volte-", "dorsali 1x10 trazioni alla sbarra,",
          "pulley 1x15 con manubri-", "braccia, superset bicipiti + tricipiti 1x15 con bilanciere,",
          "gambe, 1x15 squat, 1x15 affondi, 1x15 leg extension,", "1x15 leg curl, 1x15 calf machine-",
          "addominali alti 1x50 crunch,", "1x30 bassi alle parallele.", "", "2° giorno:",
          "10 min. riscaldamento, poi circuito 4 volte-",
          "pettorali, 1x15 distensioni con bilanciere su panca piana,",
          "croci 1x15 con manubri- spalle, 1x15 lento dietro,", "alzate 1x15 laterali con manubri-",
          "bicipiti 1x15 manubri panca inclinata, tricipiti 1x15 ai cavi-", "1x15 lombari."}},
    };
    for (const auto& [name, lines] : given)
        EXPECT_EQ(fitnessCardLines(name), lines) << name.toStdString();
}

TEST(TrainingCards, LinesTheCardsQuoteStandAsQuoted)
{
    const std::vector<std::pair<const char*, QString>> quoted = {
        // barbell and dumbbells
        {"FitnessCardBodyAmatF2ManBil", "braccia, bicipiti 4x10 in piedi con bilanciere,-"},
        {"FitnessCardFitAmatF2ManBil", "braccia, bicipiti 1x12 in piedi con bilanciere,-"},
        {"FitnessCardBodyExpF2ManBil", " 10 min. riscaldamento-"},
        {"FitnessCardFitExpF2ManBil", " 10 min. riscaldamento, poi circuito 4 volte-"},
        {"FitnessCardBodyExpF2ManBil", "braccia, 4x10 bicipiti con bilanciere,"},
        {"FitnessCardFitExpF3ManBil", "braccia, bicipiti 1x15 con bilanciere, 1x15 seduti con manubrio,"},
        {"FitnessCardFitExpF3ManBil", "gambe, 1x15 affondi con bilanciere,"},
        {"FitnessCardFitExpF3ManBil", "squat 1x15 con bilanciere-"},
        {"FitnessCardFitExpF4ManBil", "cosce, 1x12 abduzioni gambe lateralmente a 90°,"},
        {"FitnessCardBodyAmatM4ManBil", "manubri 4x8 seduti con manubrio,"},
        {"FitnessCardBodyExpM3ManBil", "3° giorno: 10 min. riscaldamento,"},
        {"FitnessCardFitExpM3ManBil", "3° giorno: 10 min. riscaldamento, poi circuito 4 volte-"},
        {"FitnessCardBodyExpM3ManBil", "lombari 4x10- addominali alti 3x60 crunch,"},
        {"FitnessCardFitExpM3ManBil", "lombari 1x15- addominali alti 1x50 crunch,"},
        {"FitnessCardBodyExpM5ManBil", "addominali 3x40 distesi portando le ginocchia al petto."},
        // barbell
        {"FitnessCardBodyAmatF3Bilancere", "3° giorno:  10 min riscaldamento-"},
        {"FitnessCardFitAmatF3Bilancere", "3° giorno:  10 min riscaldamento, poi circuito 3 volte-"},
        {"FitnessCardBodyExpF4Bilancere",
         "2° giorno: 10 min. riscaldamento- pettorali 4x10 distensioni bilanciere, 4x8 croci con recipienti-"},
        {"FitnessCardFitExpF4Bilancere", "2° giorno: 10 min. riscaldamento, poi circuito 4 volte- pettorali 1x15 "
                                         "distensioni bilanciere, 1x15 croci con recipienti-"},
        {"FitnessCardBodyExpF4Bilancere", "addominali 3x30 crunch, 3x50 portando le ginocchia al petto."},
        {"FitnessCardFitExpF4Bilancere", "addominali 1x50 crunch, 1x30 portando le ginocchia al petto."},
        {"FitnessCardBodyAmatF2Bilancere", "4x10 abduzioni internamente reggendosi ad un tavolo-"},
        {"FitnessCardFitAmatF2Bilancere", "1x12 abduzioni internamente reggendosi ad un tavolo-"},
        {"FitnessCardBodyAmatM4Bilancere", "braccia, bicipiti 4x10 con bilanciere, 4x8 seduti con tanica-"},
        {"FitnessCardFitAmatM4Bilancere", "braccia, bicipiti 1x12 con bilanciere, 1x12 seduti con tanica-"},
        {"FitnessCardBodyExpF3Bilancere", "seduti 4x8 con con recipienti pieni d'acqua-"},
        {"FitnessCardFitExpF3Bilancere", "seduti 1x15 con con recipienti pieni d'acqua-"},
        {"FitnessCardBodyAmatF5Bilancere", "gambe, 3x12 squat con bilanciere, 3x20 affondi- lombari 3x12-"},
        {"FitnessCardBodyExpM5Bilancere", "gambe, 4x10 squat con bilanciere, 5x20 affondi- lombari 4x10"},
        // dumbbells
        {"FitnessCardBodyAmatF3Manubri", "10 min. riscaldamento- gambe, 4x20 affondi, 4x20 squat-"},
        {"FitnessCardFitAmatF3Manubri", "3° giorno: 10 min. riscaldamento, poi circuito 3 volte-"},
        {"FitnessCardFitAmatF3Manubri", "gambe, 1x12 affondi, 1x12 squat-"},
        {"FitnessCardBodyAmatF2Manubri", "lombari 3x10-"},
        // without equipment
        {"FitnessCardBodyAmatF5Nessuno", "4x10 abduzioni internamente reggendosi ad un tavolo-."},
        {"FitnessCardBodyAmatF2Nessuno", "cosce, 4x10 abduzioni delle gambe lateralmente a 90°"},
        {"FitnessCardBodyExpF4Nessuno", "2° giorno: riscaldamento-"},
        {"FitnessCardFitExpF5Nessuno", "2° giorno: riscaldamento, poi circuito 4 volte-"},
        {"FitnessCardBodyExpF2Nessuno", "10 min. riscaldamento"},
        {"FitnessCardFitExpF2Nessuno", "10 min. riscaldamento, poi circuito 4 volte"},
        {"FitnessCardBodyExpM2Nessuno", "10 min. riscaldamento"},
        {"FitnessCardFitExpM2Nessuno", "10 min. riscaldamento, poi circuito 4 volte-"},
        {"FitnessCardBodyExpM2Nessuno", "4x10 in piedi flettendo il braccio dietro la testa con recipiente."},
        {"FitnessCardBodyExpM3Nessuno", "10 min. riscaldamento- pettorali, 5x20 flessioni a terra,"},
        {"FitnessCardFitExpM3Nessuno", "pettorali, 1x30 flessioni a terra, 1x15 croci con recipienti-"},
        {"FitnessCardFitExpF5Nessuno", "1x12 lombari, addominali 1x50 crunch,"},
        {"FitnessCardBodyExpM4Nessuno", "addominali 3x60 crunch, 3x40 portando le ginocchia al petto."},
        // gym
        {"FitnessCardBodyAmatF2Palestra", "10 min. riscaldamento"},
        {"FitnessCardFitAmatF2Palestra", "10 min. riscaldamento, poi circuito 3 volte"},
        {"FitnessCardBodyExpM5Palestra", " 4x10 alzate laterali con manubri."},
        {"FitnessCardFitExpM5Palestra", " 1x15 alzate laterali con manubri."},
        {"FitnessCardBodyExpM3Palestra", "4x10 leg curl, calf 4x10 machine- lombari 4x10- "},
        {"FitnessCardFitExpM3Palestra", "1x15 leg curl, calf 1x15 machine- lombari 1x15- "},
        {"FitnessCardBodyExpF2Palestra", "4x10 lombari- addominali alti 3x50 crunch,"},
        {"FitnessCardBodyExpF4Palestra", "lombari 4x10- addominali 3x50 crunch, 3x20 alle parallele."},
        {"FitnessCardBodyAmatF3Palestra", "3° giorno,"},
        {"FitnessCardBodyAmatM5Palestra", "3° giorno 10 min. riscaldamento-"},
        {"FitnessCardFitExpF2Palestra", "10 min. riscaldamento, poi circuito 3 volte-"},
    };
    for (const auto& [name, line] : quoted)
        EXPECT_TRUE(fitnessCardLines(name).contains(line)) << name << ": \"" << line.toStdString() << '"';
}

TEST(TrainingCards, EveryKeyHasItsOwnCardAndNoOtherNameHasOne)
{
    std::set<QString> names;
    for (const Card& c : everyCard()) {
        EXPECT_FALSE(c.lines.isEmpty()) << c.name.toStdString();
        names.insert(c.name);
    }
    EXPECT_EQ(names.size(), 160u);
    EXPECT_EQ(names.count("FitnessCardBodyAmatF2ManBil"), 1u);
    EXPECT_EQ(names.count("FitnessCardFitExpM5Palestra"), 1u);
    EXPECT_EQ(content::trainingCards().cards.size(), 160u);
    for (const char* none : {"", "FitnessCardBodyAmatF6ManBil", "FitnessCardFitExpX2Palestra", "Nessuno"})
        EXPECT_TRUE(fitnessCardLines(none).isEmpty()) << none;
}

TEST(TrainingCards, EveryCardKeepsTheDayGrammar)
{
    // The only lines with a blank at an edge are the ones the cards quote so.
    const std::set<QString> edgeBlanks = {
        " 10 min. riscaldamento-", " 10 min. riscaldamento, poi circuito 4 volte-",
        "4x10 leg curl, calf 4x10 machine- lombari 4x10- ", "1x15 leg curl, calf 1x15 machine- lombari 1x15- ",
        " 4x10 alzate laterali con manubri.", " 1x15 alzate laterali con manubri."};
    for (const Card& c : everyCard()) {
        SCOPED_TRACE(c.name.toStdString());
        const QStringList& l = c.lines;
        ASSERT_FALSE(l.isEmpty());
        EXPECT_TRUE(l.first().startsWith("1° giorno:"));
        EXPECT_TRUE(l.last().endsWith('.'));
        const std::vector<QStringList> blocks = days(l);
        // A five-day card shares its last block between days 4 and 5; no block is empty (never two empty lines).
        ASSERT_EQ(blocks.size(), std::size_t(std::min(c.key.perWeek, 4)));
        for (std::size_t d = 0; d < blocks.size(); ++d) {
            ASSERT_FALSE(blocks[d].isEmpty());
            EXPECT_TRUE(blocks[d].first().startsWith(QString::number(d + 1) + "° giorno"));
        }
        for (const QString& line : l)
            if (line != line.trimmed())
                EXPECT_TRUE(edgeBlanks.count(line)) << '"' << line.toStdString() << '"';
        // Every training day opens with the warm-up, on the header's line or the next.
        const std::size_t trainingDays = c.key.perWeek == 2 ? 2 : 3;
        for (std::size_t d = 0; d < trainingDays; ++d) {
            const QStringList& b = blocks[d];
            EXPECT_TRUE(b.first().contains("riscaldamento") || (b.size() > 1 && b[1].contains("riscaldamento")));
        }
        const QString last = l.last();
        if (c.key.perWeek == 4) {
            const QString run = c.key.equipment == "Palestra"
                                    ? (c.key.expert ? "cardiofitness, tapis roulant 60 min." : "cardiofitness, cyclette 60 min.")
                                    : (c.key.expert ? "cardiofitness, corsa 60 min." : "cardiofitness, corsa 40 min.");
            EXPECT_EQ(blocks[3], QStringList{"4° giorno: " + run});
        }
        if (c.key.perWeek == 5) {
            EXPECT_TRUE(blocks[3].first().startsWith("4° giorno: come il 1°."));
            EXPECT_TRUE(last.startsWith("5° giorno: come il 2°") || last.contains(QRegularExpression(
                                                                         "^4° giorno: come il 1°\\. {3,6}5° giorno: come il 2°")));
        }
        if (c.key.perWeek < 4)
            for (const QString& line : l)
                EXPECT_FALSE(line.contains("cardiofitness") || line.contains("come il"));
    }
}

TEST(TrainingCards, LineCountsAndDayHeadersFollowTheCatalogue)
{
    std::map<qsizetype, int> byLength;
    std::map<int, int> headerAlone; // first days whose warm-up stands on the next line, by workouts a week
    int thirdDayWithoutColon = 0;
    for (const Card& c : everyCard()) {
        ++byLength[c.lines.size()];
        if (c.lines.first() == "1° giorno:")
            ++headerAlone[c.key.perWeek];
        if (c.key.perWeek >= 3) {
            const QString third = days(c.lines)[2].first();
            if (!third.startsWith("3° giorno:")) {
                ++thirdDayWithoutColon;
                EXPECT_EQ(c.key.equipment, "Palestra") << c.name.toStdString();
            }
        }
    }
    EXPECT_EQ(byLength, (std::map<qsizetype, int>{{15, 2}, {16, 14}, {17, 144}}));
    EXPECT_EQ(headerAlone, (std::map<int, int>{{2, 38}, {3, 22}, {4, 6}}));
    EXPECT_EQ(thirdDayWithoutColon, 16);
    // The lengths the cards give: 16 lines for the women's "Amatore" two-day pairs with dumbbells and at the gym.
    for (const char* name : {"FitnessCardBodyAmatF2Manubri", "FitnessCardFitAmatF2Manubri", "FitnessCardBodyAmatF2Palestra",
                             "FitnessCardFitAmatF2Palestra"})
        EXPECT_EQ(fitnessCardLines(name).size(), 16) << name;
}

TEST(TrainingCards, FiguresCountAsTheCatalogueSays)
{
    std::map<QString, int> body, fit; // by level, then "sets n" or the Fit figure
    std::vector<std::pair<QString, QString>> manySets;
    for (const Card& c : everyCard()) {
        const QString level = c.key.expert ? "Exp" : "Amat";
        for (const QString& f : figures(c.lines)) {
            const QStringList parts = f.split('x');
            if (c.key.fit) {
                ++fit[level + " all"];
                ++fit[level + " " + f];
                if (parts[0] != "1")
                    manySets.emplace_back(c.name, f);
            } else {
                ++body[level + " all"];
                ++body[level + " sets " + parts[0]];
            }
        }
    }
    EXPECT_EQ(body["Amat all"], 577);
    EXPECT_EQ(body["Amat sets 3"], 257);
    EXPECT_EQ(body["Amat sets 4"], 320);
    EXPECT_EQ(body["Exp all"], 620);
    EXPECT_EQ(body["Exp sets 4"], 500);
    EXPECT_EQ(body["Exp sets 5"], 38);
    EXPECT_EQ(body["Exp sets 3"], 82);
    EXPECT_EQ(fit["Amat all"], 577);
    EXPECT_EQ(fit["Amat 1x12"], 443);
    EXPECT_EQ(fit["Exp all"], 620);
    EXPECT_EQ(fit["Exp 1x15"], 467);
    EXPECT_EQ(manySets, (std::vector<std::pair<QString, QString>>{{"FitnessCardFitAmatF4Manubri", "2x12"}}));
}

TEST(TrainingCards, AFitCardIsItsBodyTwinRunAsACircuit)
{
    // Cards whose lines differ from the twin beyond figures and circuit: line breaks or one mark, or groups moved.
    const std::set<QString> departing = {"FitnessCardFitExpF3ManBil",  "FitnessCardFitExpM3ManBil",
                                         "FitnessCardFitAmatF3Manubri", "FitnessCardFitExpM3Nessuno",
                                         "FitnessCardFitAmatM2Nessuno", "FitnessCardFitExpM2Nessuno",
                                         "FitnessCardFitExpM2Palestra"};
    int alike = 0;
    for (const Card& c : everyCard()) {
        if (!c.key.fit)
            continue;
        SCOPED_TRACE(c.name.toStdString());
        const QStringList body = fitnessCardLines(twinName(c.name));
        if (withoutFiguresAndCircuit(c.lines) == withoutFiguresAndCircuit(body))
            ++alike;
        else
            EXPECT_TRUE(departing.count(c.name));
        // The same exercises, as many figures, the same run and repeated days.
        EXPECT_EQ(words(c.lines), words(body));
        EXPECT_EQ(figures(c.lines).size(), figures(body).size());
        if (c.key.perWeek >= 4)
            EXPECT_EQ(days(c.lines)[3], days(body)[3]);
        // Each warm-up carries the circuit, three times through at "Amatore" and four at "Esperto".
        const int times = c.name == "FitnessCardFitExpF2Palestra" ? 3 : c.key.expert ? 4 : 3;
        const QString circuit = QStringLiteral("riscaldamento, poi circuito %1 volte").arg(times);
        int warmUps = 0;
        for (const QString& line : c.lines)
            if (line.contains("riscaldamento")) {
                ++warmUps;
                EXPECT_TRUE(line.contains(circuit)) << line.toStdString();
            }
        EXPECT_EQ(warmUps, c.key.perWeek == 2 ? 2 : 3);
        for (const QString& line : body)
            EXPECT_FALSE(line.contains("circuito"));
    }
    EXPECT_EQ(alike, 73);
}

TEST(TrainingCards, SexAndEquipmentShapeTheExercises)
{
    const auto has = [](const QStringList& lines, const QString& word) {
        return lines.join('\n').contains(QRegularExpression("\\b" + word + "\\b"));
    };
    for (const Card& c : everyCard()) {
        SCOPED_TRACE(c.name.toStdString());
        const QStringList& l = c.lines;
        EXPECT_EQ(has(l, "trazioni"), c.key.male);
        const bool noThighs = !c.key.male && c.key.expert && c.key.perWeek == 3 && c.key.equipment == "ManBil";
        EXPECT_EQ(has(l, "cosce"), !c.key.male && !noThighs);
        if (c.key.equipment == "Bilancere" || c.key.equipment == "Nessuno")
            EXPECT_FALSE(has(l, "manubri") || has(l, "manubrio"));
        if (c.key.equipment == "Manubri" || c.key.equipment == "Nessuno")
            EXPECT_FALSE(has(l, "bilanciere") || has(l, "panca"));
        if (c.key.equipment != "Palestra")
            EXPECT_FALSE(has(l, "machine") || has(l, "sbarra") || has(l, "parallele"));
    }
}

TEST(TrainingCards, QuirksOfTheQuotedCardsStayInThem)
{
    const std::map<QString, std::set<QString>> only = {
        {"recipenti", {"FitnessCardBodyAmatM4Nessuno", "FitnessCardFitAmatM4Nessuno"}},
        {"con con", {"FitnessCardBodyExpF3Bilancere", "FitnessCardFitExpF3Bilancere"}},
        {"lataterali", {"FitnessCardBodyAmatM3Palestra", "FitnessCardFitAmatM3Palestra"}},
        {",-", {"FitnessCardBodyAmatF2ManBil", "FitnessCardFitAmatF2ManBil"}},
        {"-.", {"FitnessCardBodyAmatF5Nessuno", "FitnessCardFitAmatF5Nessuno"}},
        {"con poco peso", {"FitnessCardBodyAmatF2ManBil", "FitnessCardFitAmatF2ManBil"}},
    };
    for (const auto& [quirk, cards] : only) {
        std::set<QString> found;
        for (const Card& c : everyCard())
            if (c.lines.join('\n').contains(quirk))
                found.insert(c.name);
        EXPECT_EQ(found, cards) << quirk.toStdString();
    }
}

namespace {

QJsonObject realFile()
{
    QFile f(":/content/training_cards.json");
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return QJsonDocument::fromJson(f.readAll()).object();
}

std::string failureOf(const QJsonObject& file)
{
    try {
        content::readTrainingCards(content::Value::parse("training_cards", QJsonDocument(file).toJson()));
    } catch (const Failure& f) {
        return f.what();
    }
    return "no failure";
}

QJsonObject withFitCard(QJsonObject file, const QString& name, const QJsonObject& exception)
{
    QJsonObject fit = file["fit"].toObject();
    QJsonObject cards = fit["cards"].toObject();
    cards[name] = exception;
    fit["cards"] = cards;
    file["fit"] = fit;
    return file;
}

} // namespace

TEST(TrainingCards, ABrokenFileFailsNamingTheCard)
{
    const QJsonObject real = realFile();
    EXPECT_EQ(content::readTrainingCards(content::Value::parse("training_cards", QJsonDocument(real).toJson())).cards,
              content::trainingCards().cards);

    QJsonObject missing = real;
    QJsonObject body = missing["body"].toObject();
    body.remove("FitnessCardBodyExpM5Palestra");
    missing["body"] = body;
    EXPECT_EQ(failureOf(missing), "content training_cards.json, key body/FitnessCardBodyExpM5Palestra: missing");

    QJsonObject stray = real;
    body = stray["body"].toObject();
    body["FitnessCardBodyExpM6Palestra"] = QJsonArray{"1° giorno:"};
    stray["body"] = body;
    EXPECT_EQ(failureOf(stray), "content training_cards.json, key body/FitnessCardBodyExpM6Palestra: no such card");

    EXPECT_EQ(failureOf(withFitCard(real, "FitnessCardFitExpM2Bilancere", {{"figures", QJsonObject{{"2.2", "1x9"}}}})),
              "content training_cards.json, key fit/cards/FitnessCardFitExpM2Bilancere/figures/2.2: no such figure in "
              "the twin");
    EXPECT_EQ(failureOf(withFitCard(real, "FitnessCardFitExpM2Bilancere", {{"replace", QJsonObject{{"40", "x"}}}})),
              "content training_cards.json, key fit/cards/FitnessCardFitExpM2Bilancere/replace/40: no such line in "
              "the twin");
    EXPECT_EQ(failureOf(withFitCard(real, "FitnessCardBodyExpM2Bilancere", {})),
              "content training_cards.json, key fit/cards/FitnessCardBodyExpM2Bilancere: no such card");
    EXPECT_EQ(failureOf(withFitCard(real, "FitnessCardFitExpM2Bilancere", {{"figure", QJsonObject{}}})),
              "content training_cards.json, key fit/cards/FitnessCardFitExpM2Bilancere/figure: not a card exception");
}
