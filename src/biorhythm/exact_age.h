#pragma once
// The exact age in whole years, months and days between the birth date and
// the exploration date, and the box that tells it.
#include "biorhythm_model.h"
#include <QString>

namespace vt::biorhythm {

struct Age {
    int years = 0, months = 0, days = 0;
    // The day numbers are equal: a whole number of months, no day count.
    bool wholeMonths = false;
    // Days of the month before the exploration month.
    int monthBeforeLength = 0;
};

// From the day, month and year numbers of the two dates, the exploration date
// not before the birth date. A birth day beyond the month before the
// exploration month counts as that month's last day.
Age ageBetween(const BirthParts& birth, int exploreDay, int exploreMonth, int exploreYear);

struct AgeMessage {
    int code = 0; // the box's icon: 64 information, 48 warning
    QString title, text;
};

// The box of the exact age: the age in words for the exploration date shown
// in label37, or a warning while no birth date is known (label90 shows the
// prompt or the take-over note) or when the exploration date is before birth.
AgeMessage exactAgeMessage(const BirthParts& birth, int exploreDay, int exploreMonth, int exploreYear,
                           const QString& label37, const QString& label90);

} // namespace vt::biorhythm
