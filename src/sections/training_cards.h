#pragma once
// The 160 weekly training cards of the fitness section, keyed by the five
// choices of the training table.
//
// training_cards.json holds the 80 "Potenziamento" (Body) cards as their lines.
// A "Fitness" (Fit) card runs its Body twin as a circuit: every warm-up gains
// ", poi circuito N volte" and every figure becomes one set, with repetitions
// from the file's rule table; the few Fit cards that read otherwise are
// listed there with their overrides.
#include <QString>
#include <QStringList>
#include <map>
#include <vector>

namespace vt::sections {

struct FitnessCardKey {
    bool fit = false;    // programme "Fitness" (else "Potenziamento")
    bool expert = false; // level "Esperto" (else "Amatore")
    bool male = false;
    int perWeek = 2;     // 2 to 5
    QString equipment;   // "ManBil", "Bilancere", "Manubri", "Nessuno" or "Palestra"
};

// The card's name, "FitnessCard" and the five name parts: FitnessCardBodyAmatF2ManBil.
QString fitnessCardName(const FitnessCardKey& key);

// The card's lines (an empty line between days); empty for a name that is no card.
QStringList fitnessCardLines(const QString& name);

// Every key of the catalogue, Body before Fit, 160 in all.
std::vector<FitnessCardKey> fitnessCardKeys();

} // namespace vt::sections

namespace vt::content {

class Value;

struct TrainingCards {
    std::map<QString, QStringList> cards; // every card by its name, the Fit cards built at load
};
// Failure names the card, the line or the rule that does not fit.
const TrainingCards& trainingCards();
TrainingCards readTrainingCards(const Value& file);

} // namespace vt::content
