#include "panel/form2/shared.h"
#include "app/user_card.h"
#include "platform/trap.h"

namespace vt::panel {

// Another window's question stored the data grid's corrections or gave them
// up: the panel greets the run's card as stored, and the card grid shows it so.
void Form2::showStoredCards()
{
    app::followRunsCard();
    showRunsCard();
    if (!CardGrid->visible())
        return;
    Trap quiet;
    quiet([this] {
        freshCards();
        writeCardRow();
    });
}

void Form2::writeCardRow()
{
    CardGrid->setRow(1);
    const QStringList& columns = data::userCardColumns();
    for (int c = 0; c < int(columns.size()); ++c) {
        CardGrid->setCol(c);
        CardGrid->setText(Data1->field(columns[c]).toText());
    }
}

} // namespace vt::panel
