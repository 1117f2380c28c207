#include "sections/training_cards.h"

namespace vt::sections {

QString fitnessCardName(const FitnessCardKey& key)
{
    return QStringLiteral("FitnessCard") + (key.fit ? "Fit" : "Body") + (key.expert ? "Exp" : "Amat") +
           (key.male ? "M" : "F") + QString::number(key.perWeek) + key.equipment;
}

// The catalogue's texts come with the cards' own content file.
QStringList fitnessCardLines(const QString&) { return {}; }

} // namespace vt::sections
