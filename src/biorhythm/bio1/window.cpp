// The window-level commands of the biorhythm window: what it holds unsaved
// when it goes, reduce and restore, the offer of the main application, the
// size guard, the side panel's date echo and printing.
#include "biorhythm/bio1.h"
#include "app/openers.h"
#include "app/shared_state.h"
#include "bio1_parts.h"
#include "panel/form2.h"
#include "platform/trap.h"

namespace vt::biorhythm {

using app::state;
using namespace bio1;

bool Bio1::onSettleUnsavedInput()
{
    // The grid's corrections, then a setting that waits: each asks once
    // (the setting only when shifted), and a kept one keeps the window open.
    return settleGrid() && endWaitingSetting();
}

void Bio1::reduceOrRestore()
{
    if (width() >= 13000)
        return;
    const bool normal = width() != 9630 && height() != 7140;
    const QString question =
        normal ? QStringLiteral("Vuoi ridurre la finestra eliminando la visualizzazione dei dati personali ?")
               : QStringLiteral("Vuoi ripristinare la finestra normale con la visualizzazione dei dati personali ?");
    if (msgBox(question, 36) != Yes)
        return;
    if (width() == 9630 || height() == 7140) {
        setHeight(9200);
        setWidth(12000);
        setLeft(0);
    } else {
        setHeight(7140);
        setWidth(9630);
    }
}

void Bio1::offerMainWindow()
{
    if (LaunchedFromMain) {
        msgBox(QStringLiteral("Il programma Bioritmi è stato lanciato dall'applicazione Vitalora (la schermata "
                              "d'avvio è ridotta ad icona in basso)."),
               48, QStringLiteral("Vitalora"));
        return;
    }
    Trap failed([] {
        msgBox(QStringLiteral("Si verificato un errore durante il lancio del file relativo all'applicazione Vitalora."),
               48, QStringLiteral("Bioritmi"));
    });
    int answer = No;
    failed([&] { answer = msgBox(QStringLiteral("Vuoi visualizzare l'applicazione sul Vitalora, Vitalora ?") + lineBreak(), 36); });
    if (answer != Yes)
        return;
    failed([] { form<panel::Form2>(); });
    failed([] { form<panel::Form2>().show(); });
    failed([] { form<panel::Form2>().setFocus(); });
}

void Bio1::sizeGuard()
{
    if (height() <= 9825)
        return;
    setWindowState(0);
    setHeight(9200);
    setWidth(12000);
    app::AskSplitScreen();
    setWindowState(0);
}

void Bio1::dateEcho()
{
    const QString value = QString::number(HScroll1->value());
    if (Label96->caption() == QLatin1String("Data di nascita"))
        Label90->setCaption(value);
    if (Label96->caption() == QLatin1String("Data bioritmi"))
        Label78->setCaption(value);
}

void Bio1::printChart()
{
    // The window's picture: the chart with its waves, the notes drawn on it and the commentary.
    QImage page;
    if (QWidget* area = client())
        page = area->grab().toImage();
    if (!printer().printPicture(page))
        msgBox(QStringLiteral("Non è stato possibile stampare il grafico."), 48, QStringLiteral("Stampa"));
}

} // namespace vt::biorhythm
