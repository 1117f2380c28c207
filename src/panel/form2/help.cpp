#include "panel/form2/shared.h"

namespace vt::panel {

// --- help pages and maxims ---

void Form2::helpPage(const QString& title, const QStringList& page, Control* furtherReading,
                     const QString& linkTooltip)
{
    // A page without an article leaves the link hidden and its tooltip as it was.
    showHelpPage(title, page.join(lineBreak()), furtherReading,
                 linkTooltip.isEmpty() ? Image44->tooltip() : linkTooltip);
    if (linkTooltip.isEmpty())
        Image44->setVisible(false);
}

void Form2::FillSideMaxims()
{
    for (Label* l : {Label2, Label3}) {
        l->setBackColor(SysColor::WindowBackground);
        l->setEnabled(true);
    }
    // Back from the mood answer's height.
    if (Label2->height() == 2240) {
        Label2->setHeight(6360);
        Label3->setHeight(6300);
    }
    fillMaxims();
}

} // namespace vt::panel
