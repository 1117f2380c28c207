// The grid of the card archive over the chart: shown and hidden, and the
// corrections made on it, saved or dropped when it closes.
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
    if (s.GridDirty.toText() == QLatin1String("Si")) {
        const QString lb = lineBreak();
        const QString question = QStringLiteral("Vuoi salvare le modifiche apportate alla griglia?") + lb + lb +
                                 QStringLiteral("(N.B. L'archivio sarà resettato e si posizionerà sulla prima "
                                                "scheda).") +
                                 lb + lb + QStringLiteral("[Basterà premere F12 per visualizzare la scheda desiderata].") +
                                 lb;
        if (msgBox(question, 36, QStringLiteral("Griglia Archivio")) == Yes) {
            // The grid's pending corrections are written here, by the grid itself.
            Trap failed([] {
                msgBox(QStringLiteral("Si è verificato un errore durante il salvataggio dei dati."), 48,
                       QStringLiteral("Archivio"));
            });
            failed([this] { DataGrid1->confirm(); });
            if (Adodc1)
                Adodc1->close();
            // The window starts anew on the archive as it now stands.
            unload();
            show();
            mnuCorreggi->setChecked(false);
            Picture2->setVisible(true);
            if (s.KeepGrid.isEmpty()) {
                Picture6->setVisible(false);
                mnuGriglia->setChecked(false);
            }
            s.GridDirty = QString();
            ComputeBiorhythms();
            Timer4->setEnabled(true);
            return;
        }
        s.GridDirty = QString();
        DataGrid1->discard();
    }
    if (Picture6->visible()) {
        mnuCorreggi->setChecked(false);
        Picture2->setVisible(true);
        Picture6->setVisible(false);
        mnuGriglia->setChecked(false);
        ComputeBiorhythms();
        Timer4->setEnabled(true);
        return;
    }
    mnuCorreggi->setChecked(false);
    Picture2->setVisible(true);
    for (Control* c : gridView())
        c->setVisible(true);
    Picture6->move(Picture6->left(), 390, Picture6->width(), 5860);
    ComputeBiorhythms();
    Timer4->setEnabled(true);
}

} // namespace vt::biorhythm
