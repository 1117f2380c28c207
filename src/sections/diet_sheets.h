#pragma once
// diet_sheets.json: the 70 example diet sheets, as the wordings of their six
// groups and the table of quantities of each sheet. A sheet's text is built
// from its group's wording with its own quantities and the few words that
// set it apart.
#include <QString>
#include <QStringList>
#include <map>

namespace vt::content {

struct DietSheets {
    QString heading;
    QString oneSlice, manySlices; // "{n}" stands for the number of slices
    QStringList spoons;           // one spoon, two spoons
    struct Group {
        std::map<QString, QStringList> forms;                   // the pieces of each form
        std::map<QString, std::map<QString, QString>> variants; // slot -> key -> wording
    };
    std::map<QString, Group> groups;
    struct Sheet {
        QString group, form;
        std::map<QString, int> quantities; // kcal, breakfastMilk, ... blanks
        std::map<QString, QString> variants;
    };
    std::map<int, Sheet> sheets; // by number, 1 to 70
};
const DietSheets& dietSheets();

// The pieces of one sheet (before they are joined with the line break);
// Failure names the sheet when its wording or quantities do not fit.
QStringList dietSheetPieces(const DietSheets& d, int number);

} // namespace vt::content
