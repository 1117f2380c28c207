#pragma once
// The user's card as the run holds it and as the archive keeps it: which
// variable of the run holds each column, writing what a section computed into
// the current card's record, and reading a card back into the run's variables
// with each value of the kind the sections give it.
#include "app/shared_state.h"
#include "platform/form.h"
#include <QStringList>
#include <functional>
#include <optional>
#include <set>
#include <vector>

namespace vt::data {
class RecordSource;
class DataGrid;
struct FieldRule;
}

namespace vt::app {

// The card's own rules, stated once: every box and grid that edits a card
// holds to them. A first name of at most 12 characters, a surname of at most
// 30, and a number that is a whole number no other card holds, so that no
// card hides behind another.
inline constexpr int MaxNameLength = 12;    // "Nome utente"
inline constexpr int MaxSurnameLength = 30; // "Cognome"

// A card number has at most 15 digits: the largest is 999999999999999.
inline constexpr int CardNumberDigits = 15;
inline constexpr qint64 LargestCardNumber = 999'999'999'999'999;

// A card number as typed: digits alone (blanks around allowed), at most 15 of them.
bool isCardNumber(const QString& text);
// The number a stored or typed card number stands for; none when it is no whole number.
std::optional<qint64> cardNumberOf(const Variant& v);

// What each field of the card takes: the names' lengths, a whole number of at
// most 15 digits, a birth date that is a real day written dd/mm/yyyy.
data::FieldRule cardRule(const QString& column);

// Why a card does not take `typed` in `column`, naming the field and its
// limit; empty when it takes it. `heldElsewhere` answers whether another
// card holds a number (unset: no one is asked).
QString cardRefusal(const QString& column, const QString& typed,
                    const std::function<bool(qint64)>& heldElsewhere = {});
// Whether a stored card holds the number, as the archive holds it now; the
// second: a card other than the records of those row ids.
bool storedCardHolds(qint64 n);
bool storedCardHolds(qint64 n, const std::set<qint64>& besidesRecords);
// The refusal told as the archive tells it (title "Archivio dati", code 48).
void tellCardRefusal(const QString& refusal);

// Holds a grid over the card table to the card's rules: an edit is judged as
// it is made, a refused one is told and puts its cell back, and a number is
// written as a number. A number is judged against every card stored at the
// moment of the edit and again at the save, the cards the grid does not show
// (filtered out, or made by another window meanwhile) too. The grid shows the
// card's columns (cardGridColumns), and while it is in sight, the cards as
// stored once each event is over. Every confirm of it, whoever calls it,
// carries what it corrected in the run's own card into the run: the card stays
// the run's under a number the grid gave it, and the run takes the fields the
// grid changed in it (keeping the rest as it holds them). One set-up for every
// grid over the cards.
void holdToCardRules(data::DataGrid& grid);


// The card's picture lives in its own record, as the picture file's bytes,
// so that it goes with the card wherever the card goes (a new number, a
// deletion, a copy of the archive). No grid shows it: no hand types it.
inline const QString CardPictureColumn = QStringLiteral("Immagine");
inline constexpr qint64 LargestCardPicture = 16 * 1024 * 1024;
// The columns a grid of the cards shows, in order: the card's own, then its
// phase setting.
QStringList cardGridColumns();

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

// --- The run's card ---
// The run holds at most one card, the one its results are written into. A
// card is made the run's whole (its number and every field) by
// takeRunsCard, and the run is left without one whole by dropRunsCard; no
// other code sets CardNumber, CardNumberText or a field of the card. The card
// is held by its record, so a new number given to it on any grid keeps it.

// Whether the run has a card of its own.
bool runHasCard();
// How a card comes to the run: one stored before (found, chosen, or the one it
// holds again); one just made of what the run worked out with no card, whose
// answers go on in it; or the card it holds, emptied for another user (the
// only card deleted), whose user's answers go with the rest.
enum class CardTaken { Stored, MadeOfTheRun, Emptied };
// The record the source (over the card table) stands on becomes the run's
// card. False, and nothing changes, when it stands on none.
bool takeRunsCard(const data::RecordSource& source, CardTaken how = CardTaken::Stored);
// The card of that number, as stored now, becomes the run's. False, and
// nothing changes, when the archive holds no such card or cannot be read.
bool takeRunsCard(const Variant& number);
// The run has no card from now on: its number and every field are empty.
void dropRunsCard();
// The card file was replaced (a copy loaded, a repair): the run takes the
// card of its number from the file now in place, whole, or holds none.
void retakeRunsCard();
// Whether the source stands on the run's card.
bool isRunsCard(const data::RecordSource& source);
// Whether a grid over the cards holds edits not yet stored of the card of
// that record (a source's bookmark): a deletion asks about them first.
bool gridEditsCard(const data::DataGrid& grid, const Variant& record);
// The source (over the card table) put on the run's card; false, and the
// source left where it stood, when the run has none or the source lacks it.
bool standOnRunsCard(data::RecordSource& source);

// The run follows its card as stored now, after any window wrote the card
// table: it takes the number and every field the archive changed since the
// run last read or wrote them, and keeps its own value of the rest (a birth
// date typed in the biorhythm and not stored). The card gone, the run has
// none. True when something of the run's card changed. It also runs at the
// end of every event, so no road can leave the run behind its card.
bool followRunsCard();
// A window that shows the run's card: it is asked to show it again at the
// end of every event in which the run's card changed.
void showsRunsCard(std::function<void()> show);
// The same for a window type, while it is loaded: its showRunsCard().
template <class W>
bool showsRunsCardIn()
{
    showsRunsCard([] {
        if (isLoaded<W>())
            form<W>().showRunsCard();
    });
    return true;
}
// A count of the changes of the run's card (taken, dropped, followed), for a
// window to tell whether what it shows is still the run's card.
quint64 runsCardChanges();

// What a window keeps of its user beyond one showing (a table's ticks, a game
// under way, the age group chosen) belongs to the run's card: `forget` runs the
// moment the run turns to another card or to none (New, a deletion, a card
// taken), before anything else reads it. Not when the card it holds is
// corrected or renumbered, nor taken again, nor when a name gives what the run
// worked out with no card a card of its own.
bool forgetsWithRunsCard(std::function<void()> forget);
// A count of those turns, for a window to tell whether what it holds was given
// for the card the run holds now.
quint64 runsCardTurns();

// Writes the run's values of these columns, with today's update date, into the
// run's card in one transaction. No card: nothing is written. False when the
// archive refused the write (the run keeps its values).
bool storeCardFields(const QStringList& columns);

// The values a new card starts with: whatever the run computed so far.
QVariantMap cardValuesOfTheRun();

} // namespace vt::app
