#pragma once
// soul_empowerment.json: the texts of the soul-empowerment window, read once.
// Lines are joined with the run's line break where they are shown.
#include <QString>
#include <QStringList>
#include <map>

namespace vt::content {

struct SoulEmpowerment {
    // The exercise text with its first question, written at load.
    QStringList exercise;
    // The side quotations and the reading frame's quotation page, by label.
    std::map<QString, QStringList> maxims, quotationPage;
    // The explanation pages of the synoptic table, of the section (F3) and of the chart.
    QStringList tablePage, sectionPage, chartPage;
};
const SoulEmpowerment& soulEmpowerment();

} // namespace vt::content
