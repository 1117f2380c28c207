#pragma once
// The control panel's calculations: what counts as no name, the headings and
// status lines built from a name, the checks of a committed name, the draw of
// the help cycle, the step of the window-icon animation and the key of a mood
// combination. Values in, values out; nothing here knows a window.
#include "app/user_card.h"
#include "platform/variant.h"
#include <QString>

namespace vt::panel {

// The card's limits are the card's own.
using app::MaxNameLength;
using app::MaxSurnameLength;

// Which texts mean "no name": some tests take only the empty text and "?",
// the others one blank as well.
enum class NoName { EmptyOrUnknown, AlsoBlank };
bool isNoName(const QString& name, NoName kind = NoName::AlsoBlank);

// The panel's one heading for a card: "Per  " and its name and surname,
// leaving out a part the card lacks; the plain heading when it has neither.
QString cardHeading(const QString& name, const QString& surname);

// The questionnaire's status lines: "Bene " + name + "!" ("Bene !" for the
// empty text, "?" and "Esempio"), "Male " + name ("Male !" for "" and "?").
QString goodStatus(const QString& name);
QString badStatus(const QString& name);

// Enter in a name box: whether the welcome line replaces the prompt. The
// surname box always welcomes; the name box only a name.
bool welcomeAfterEnter(bool inSurnameBox, const QString& first);

// Committing the typed name.
enum class Commit {
    QuietClose,      // both boxes empty after the name was copied back: the prompt just closes
    NameTooLong,     // more than 12 characters
    SurnameTooLong,  // more than 30 characters
    NoName,          // the welcome without a name
    WelcomeTervaldo, // a card opened by number before the name was given
    Welcome,         // the welcome by name
};
struct CommitResult {
    QString userName, surname; // stored whatever the outcome; empty or one blank become "?"
    Commit outcome;
};
CommitResult commitName(const QString& first, const QString& surname, bool nameCopied, const Variant& cardNumber);

// The help cycle drawn at each load from a random fraction in [0, 1):
// the integer part of fraction * 9 + 1, with 1 and 2 raised to 3.
int helpCycleDraw(double fraction);

// The window-icon animation's next step: 1 to 12, 13 wraps to 1.
int nextIconStep(int step);

// The mood answer's table key for the boxes ticked ("a", "bc", "abc" ...); empty for none.
QString moodKey(bool a, bool b, bool c);

} // namespace vt::panel
