#pragma once
// The 160 weekly training cards of the fitness section, keyed by the five
// choices of the training table.
#include <QString>
#include <QStringList>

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

} // namespace vt::sections
