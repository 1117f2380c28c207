// The grid of the card archive over the chart: shown and hidden, what lies
// beneath it meanwhile, and the corrections made on it, saved or dropped when
// it closes or the window goes.
#include "app/grid_edits.h"
#include "app/shared_state.h"
#include "bio1_parts.h"
#include "biorhythm/bio1.h"
#include "platform/data.h"
#include "platform/trap.h"

namespace vt::biorhythm {

using app::state;
using namespace bio1;

void Bio1::gridCommand()
{
    const bool on = !mnuGriglia->checked();
    mnuGriglia->setChecked(on);
    Picture6->setVisible(on);
    // Showing the cards anew would drop corrections not saved yet.
    if (on && !DataGrid1->dirty()) {
        Trap quiet;
        quiet([this] { DataGrid1->reload(); });
    }
}

void Bio1::correctOnGrid()
{
    app::SharedState& s = state();
    Frame3->setVisible(false);
    // The edits waiting on the grids of other windows are asked about first, each grid by its window.
    if (!app::settleGridEditsBeyond(*this))
        return;
    if (DataGrid1->dirty()) {
        const QString lb = lineBreak();
        const QString question = QStringLiteral("Vuoi salvare le modifiche apportate alla griglia?") + lb + lb +
                                 QStringLiteral("(N.B. L'archivio sarà resettato e si posizionerà sulla prima "
                                                "scheda).") +
                                 lb + lb + QStringLiteral("[Basterà premere F12 per visualizzare la scheda desiderata].") +
                                 lb;
        if (msgBox(app::gridEditsQuestion(*DataGrid1, question), 36, QStringLiteral("Griglia Archivio")) == Yes) {
            // The corrections are the card's: the run takes those of its own card.
            Trap failed([] {
                msgBox(SaveFailed, 48, QStringLiteral("Archivio"));
            });
            // A refused save keeps the corrections on the grid, to be saved or dropped again.
            if (!failed([this] { DataGrid1->confirm(); }))
                return;
            // Before the archive closes: a shifted setting that waits is kept
            // or dropped first; one kept keeps the window as it stands, the
            // grid closed on the saved corrections.
            if (settleUnsavedInput()) {
                if (Adodc1)
                    Adodc1->close();
                // The window starts anew on the archive as it now stands.
                unload();
                show();
            }
            mnuCorreggi->setChecked(false);
            showCardPicture(true);
            if (s.KeepGrid.isEmpty()) {
                Picture6->setVisible(false);
                mnuGriglia->setChecked(false);
            }
            ComputeBiorhythms();
            Timer4->setEnabled(true);
            return;
        }
        DataGrid1->discard();
    }
    if (Picture6->visible()) {
        mnuCorreggi->setChecked(false);
        showCardPicture(true);
        Picture6->setVisible(false);
        mnuGriglia->setChecked(false);
        ComputeBiorhythms();
        Timer4->setEnabled(true);
        return;
    }
    mnuCorreggi->setChecked(false);
    showCardPicture(true);
    for (Control* c : gridView())
        c->setVisible(true);
    Picture6->move(Picture6->left(), 390, Picture6->width(), 5860);
    ComputeBiorhythms();
    Timer4->setEnabled(true);
}

bool Bio1::underGrid(Control* c)
{
    QWidget* area = client();
    const QRect panel(Picture6->mapTo(area, QPoint()), Picture6->size());
    return QRect(c->mapTo(area, QPoint()), c->size()).intersects(panel);
}

void Bio1::followGrid()
{
    const bool up = Picture6->visible();
    if (up == GridUp)
        return;
    GridUp = up;
    // The number box keeps its own showing: only one the panel hid comes back.
    if (up) {
        NumberBoxCovered = Text6->visible() && underGrid(Text6);
        if (NumberBoxCovered)
            Text6->setVisible(false);
    } else if (NumberBoxCovered) {
        NumberBoxCovered = false;
        Text6->setVisible(true);
    }
    showShiftButtons(ShiftsShown);
    showCardPicture(PictureShown);
}

void Bio1::showCardPicture(bool on)
{
    PictureShown = on;
    // Without a picture the box would only hide the card's labels beneath
    // it, but in a wide window its double click widens the strip, for every
    // card: there it shows until the strip is wide. Empty, it stands beside
    // the card panels, over none of the card, and all of it takes the double
    // click: the empty picture and its frame let the mouse through.
    const bool picture = !Image8->picture().isEmpty();
    const bool road = width() > 18200 && !WideLayout;
    Picture2->setLeft(picture ? PictureBoxLeft : ClientWidth + 240);
    for (QWidget* inside : {static_cast<QWidget*>(Image8), static_cast<QWidget*>(Label104)})
        inside->setAttribute(Qt::WA_TransparentForMouseEvents, !picture);
    Picture2->setVisible(on && (picture || road) && !(GridUp && underGrid(Picture2)));
}

bool Bio1::settleGrid()
{
    if (!DataGrid1 || !DataGrid1->dirty())
        return true;
    const int answer = msgBox(
        app::gridEditsQuestion(*DataGrid1, QStringLiteral("Vuoi salvare le modifiche apportate alla griglia?")), 35,
        QStringLiteral("Griglia Archivio"));
    if (answer == Yes) {
        Trap failed([] {
            msgBox(SaveFailed, 48, QStringLiteral("Archivio"));
        });
        // A refused save keeps the window open with the corrections.
        if (!failed([this] { DataGrid1->confirm(); }))
            return false;
    } else if (answer == No) {
        Trap quiet;
        quiet([this] { DataGrid1->discard(); });
    } else {
        return false;
    }
    return true;
}

} // namespace vt::biorhythm
