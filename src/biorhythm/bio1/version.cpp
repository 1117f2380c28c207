// The "&?" menu of the biorhythm window: the version text in the shared
// version window, and the offline copy of the work's site kept in the
// program folder, opened as a file address in the browser.
#include "biorhythm/bio1.h"
#include "app/openers.h"
#include "app/shared_state.h"
#include "app/ver.h"
#include "biorhythm/biorhythm_content.h"
#include "platform/trap.h"
#include "platform/values.h"
#include <QDir>
#include <QUrl>

namespace vt::biorhythm {

using app::state;

namespace {

const QString OfflineTitle = QStringLiteral("Vitalora ©");

QString offlineQuestion()
{
    return QStringLiteral("Vuoi lanciare il file relativo al sito Internet non in linea dell'applicazione "
                          "\"Vitalora\" ?");
}

// A page of the program folder's "Sito" as a file address; the folder may end
// with its separator or not, and blanks or signs in it are escaped.
QString offlinePage(const QString& folder, const QString& page)
{
    return QUrl::fromLocalFile(QDir::cleanPath(folder + QStringLiteral("/Sito/") + page)).toString();
}

} // namespace

void Bio1::showVersion()
{
    app::Ver& v = form<app::Ver>();
    for (Image* i : {v.Image1, v.Image2, v.Image4, v.Image5})
        i->setVisible(false);
    v.Image3->setVisible(true);
    const content::BiorhythmAbout& a = content::biorhythmAbout();
    v.Text1->setText(QStringList{a.presentation, QString(), a.millennium, a.advice, a.protection, QString(),
                                 a.moreInformation, QString(), QString(47, QLatin1Char('_'))}
                         .join(lineBreak()));
    app::ShowVersionWindow();
}

void Bio1::OpenOfflineSite()
{
    app::SharedState& s = state();
    const QString folder = files().currentFolder();
    s.ProgramFolder = folder;
    s.ProgramDrive = vt::left(folder, 2);
    setPersistentDrawing(true);
    if (msgBox(offlineQuestion() + CRLF + CRLF + QStringLiteral("(L'operazione richiederà qualche secondo.)"), 36,
               OfflineTitle) != Yes)
        return;
    Trap failed([] { msgBox(QStringLiteral("Si è verificato un errore lanciando il file del sito vitalora.htm."), 0, {}); });
    failed([&] { browser().navigate(offlinePage(folder, QStringLiteral("vitalora.htm")), true); });
}

void Bio1::OpenOfflinePages()
{
    app::SharedState& s = state();
    QString folder = files().currentFolder();
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    s.ProgramFolder = folder;
    setPersistentDrawing(true);
    // Cancel is the default button, so an Enter meant for the window opens nothing.
    const QString lb = lineBreak();
    const int answer =
        msgBox(offlineQuestion() + CRLF + CRLF + CRLF +
                   QStringLiteral("(Premere No se si desidera visualizzare la pagina del sito offline degli accessori "
                                  "dell'opera).") +
                   lb + lb,
               35 + 512, OfflineTitle);
    if (answer != Yes && answer != No)
        return;
    Trap failed([] {
        msgBox(QStringLiteral("Si è verificato un errore lanciando il browser Internet."), 48, QStringLiteral("Errore"));
    });
    const QString page = answer == Yes ? QStringLiteral("vitalora.htm") : QStringLiteral("Vitalorautil.htm");
    failed([&] { browser().navigate(offlinePage(folder, page), true); });
}

} // namespace vt::biorhythm
