#pragma once
// The user's card as the run holds it and as the archive keeps it: which
// variable of the run holds each column, writing what a section computed into
// the current card's record, and reading a card back into the run's variables
// with each value of the kind the sections give it.
#include "app/shared_state.h"
#include <QStringList>
#include <vector>

namespace vt::data {
class RecordSource;
}

namespace vt::app {

// Texts are kept as they were typed or shown; numbers are read back as numbers.
enum class CardKind { Text, Number };

struct CardField {
    QString column;
    Variant SharedState::*variable;
    CardKind kind;
};

// Every column of the card but its number and its update date, in column order.
const std::vector<CardField>& cardFields();

// The columns a section writes at once.
namespace card {
inline const QStringList Body = {"Sesso", "Altezza", "Corporatura", "Peso", "Peso ideale", "Bmi", "Vegetariano"};
inline const QStringList Fitness = {"Allenamento", "Sedute", "Cardiofitness", "Pulsazioni", "Nascita"};
inline const QStringList Stress = {"Stress"};
inline const QStringList Memory = {"Memoria"};
inline const QStringList Growth = {"Crescita"};
inline const QStringList Balance = {"Corpo", "Mente", "Anima", "Riposo"};
} // namespace card

// The text a variable is stored as: what the windows show for it.
QString storedText(const Variant& v);
// A stored text back as the run holds it.
Variant fromStored(const Variant& stored, CardKind kind);

// Writes the run's values of these columns, with today's update date, into the
// current card's record in one transaction. No current card: nothing is
// written. False when the archive refused the write (the run keeps its values).
bool storeCardFields(const QStringList& columns);

// Every value of the record the source stands on into the run's variables.
void takeCard(const data::RecordSource& source);

// The values a new card starts with: whatever the run computed so far.
QVariantMap cardValuesOfTheRun();

} // namespace vt::app
