#include "openers.h"
#include "form1.h"
#include "platform/content.h"
#include "platform/trap.h"
#include "platform/values.h"
#include "shared_state.h"
#include "standins.h"
#include "ver.h"
#include <QJsonArray>
#include <QUrl>

namespace vt::app {

namespace {

constexpr int Normal = 0, Maximised = 2;
int stateFromWindowedMode() { return state().WindowedMode == true ? Normal : Maximised; }

// Steps 2 to 6 of every opener, each under the trap.
template <class W>
void openWindow(Trap& trap, bool resetPointer = true)
{
    // Touching the window loads it first: its load runs before the state applies.
    trap([] { Forms::instance<W>().setWindowState(stateFromWindowedMode()); });
    trap([] { form<W>(); });
    trap([] { form<W>().show(); });
    trap([] { form<W>().setFocus(); });
    if (resetPointer)
        trap([] { screen().setMousePointer(0); });
}

template <class W>
void openSection()
{
    Trap trap([] { state().UserName = "?"; });
    openWindow<W>(trap);
}

template <class W>
void openQuietly()
{
    Trap skip;
    openWindow<W>(skip);
}

} // namespace

void OpenMainWindow()
{
    Trap trap([] {
        Trap inner;
        inner([] { form<Form2>().Timer27->setEnabled(false); });
        state().UserName = "?";
        msgBox(QStringLiteral("Errore, non riesco a caricare il file dell'archivio Dati.mdb, se hai salvato una copia di "
                              "riserva del file, prova a caricarla con l'apposita funzione nel menu Opzioni (oppure esci "
                              "e rilancia il programma eventualmente riavviando il computer, se ancora non dovesse "
                              "funzionare prova ad utilizzare la funzione Ripara Database nell'Help)."),
               48, QStringLiteral("Archivio dati"));
    });
    openWindow<Form2>(trap);
}

void OpenIntroduction() { openSection<Form3>(); }
void OpenBody() { openSection<Form4>(); }
void OpenFitness() { openSection<Form6>(); }
void OpenMind() { openSection<Form7>(); }
void OpenMindExercise() { openSection<Form8>(); }
void OpenSoul() { openSection<Form9>(); }
void OpenSoulEmpowerment() { openSection<Form10>(); }
void OpenDisc() { openQuietly<Form15>(); }
void OpenDiscTexts() { openQuietly<Form14>(); }

void LaunchSmallScreenEdition()
{
    SharedState& s = state();
    const QString text = QStringLiteral("Vuoi lanciare la versione di risoluzione minore (più piccola)?") +
                         s.LineBreak.toText() +
                         QStringLiteral("L'operazione richiederà qualche secondo (si prega di attendere), il programma "
                                        "si posizionerà all'inizio di questo paragrafo e i dati eventualmente inseriti "
                                        "nelle tabelle saranno persi.");
    if (msgBox(text, 52, QStringLiteral("Riduci")) != Yes) {
        s.EditionSwitch = 1;
        return;
    }
    Trap trap([&] {
        screen().setMousePointer(0);
        msgBox(QStringLiteral("Non sono riuscito a caricare il file dell'applicazione Trellin16.exe."), 48,
               QStringLiteral("Riduci"));
        s.EditionSwitch = 1;
    });
    trap([] { screen().setMousePointer(11); });
    trap([&] {
        if (s.SongStop == "Stp")
            CloseSongTexts();
    });
    trap([&] { s.EditionSwitch = 0; });
    // The pointer stays the hourglass: the caller's fit chain ends this edition.
    trap([] { programs().start(QStringLiteral("Trellin16.exe"), 1); });
}

void AskSplitScreen()
{
    SharedState& s = state();
    const QString text = QStringLiteral("E' la dimensione massima, ma è possibile mantenere più finestre aperte sullo "
                                        "schermo.") +
                         s.LineBreak.toText() + s.LineBreak.toText() +
                         QStringLiteral("(Cliccando sull'icona con i quattro rettangolini colorati posto in basso a "
                                        "sinistra nel pannello di controllo dopo aver premuto Si).");
    if (msgBox(text, 36, QStringLiteral("Dividi lo schermo in quattro parti")) != Yes)
        return;
    Forms::instance<Form2>().setWindowState(stateFromWindowedMode());
    Form2& panel = form<Form2>();
    panel.show();
    panel.setFocus();
}

void AskExit()
{
    if (msgBox(QStringLiteral("Vuoi uscire dal programma?"), 36) == Yes)
        endProgram();
}

void CloseSongTexts()
{
    unloadForm<Form14>();
    state().SongStop = "";
}

// --- archive openers ---

namespace {

enum class Archive { Agenda, Discs, Books, Videos };

// The icons that share one place, one per archive kind (agenda, discs, books, videos).
struct IconSet {
    int agenda, discs, books, videos;
};
const IconSet iconSets[] = {
    {31, 20, 11, 27}, // beside the title
    {32, 26, 2, 34},  // field column, upper
    {37, 35, 3, 36},  // field column, middle
    {19, 42, 19, 41}, // right column, upper
    {38, 7, 7, 7},    // right column, lower
};

int pick(const IconSet& set, Archive a)
{
    switch (a) {
    case Archive::Agenda: return set.agenda;
    case Archive::Discs: return set.discs;
    case Archive::Books: return set.books;
    default: return set.videos;
    }
}

// Every caption an archive sets, so that one archive opened after another
// shows its own labels and none of the other's.
struct Captions {
    const char *title, *l1, *l2, *l3, *l5, *l8, *l9, *l12, *l16, *l26, *l27, *l28, *l29, *kind;
};
Captions captionsOf(Archive a)
{
    switch (a) {
    case Archive::Agenda:
        return {"Agenda", "Nome:", "Via:", "Cap.", "Cognome:", "Telefono:", " Web:", "Luogo di nascita:", "Costi:",
                "Nome", "Cognome", "Via", "Cap", "Scheda"};
    case Archive::Discs:
        return {"Archivio Dischi", "Titolo:", "Complesso:", "Anno di pubblicazione:", "Autore:", "Editore:",
                "Commento:", "Genere:", "Prezzo:", "Titolo", "Autore", "Editore", "Anno", "Disco"};
    case Archive::Books:
        return {"Archivio Libri", "Titolo:", "Sottotitolo:", "Anno di pubblicazione:", "Autore:", "Editore:",
                "Commento:", "Luogo di nascita:", "Prezzo:", "Titolo", "Autore", "Editore", "Anno", "Testo"};
    default:
        return {"Archivio Video", "Titolo:", "Regista:", "Anno di pubblicazione:", "Autore:", "Editore:",
                "Commento:", "Genere:", "Prezzo:", "Titolo", "Autore", "Editore", "Anno", "Video"};
    }
}

const char* archiveKey(Archive a)
{
    switch (a) {
    case Archive::Agenda: return "agenda";
    case Archive::Discs: return "discs";
    case Archive::Books: return "books";
    default: return "videos";
    }
}

QString archiveError(Archive a)
{
    const QString file = a == Archive::Books ? "Libri.mdb" : a == Archive::Videos ? "Video.mdb" : "Dischi.mdb";
    const QString press = a == Archive::Books ? "premi" : "premere";
    return QStringLiteral("Si è verificato un errore durante il caricamento del file ") + file +
           QStringLiteral(" (dopo questo messaggio, quando sarà visualizzato l'archivio; premi Rinnova o se hai fatto "
                          "una copia di sicurezza caricala col comando Apri nel menu File. In alternativa ") +
           press + QStringLiteral(" F2, apri il menu Opzioni e prova ad utilizzare la funzione Ripara database).");
}

void openArchive(Archive a)
{
    const QString error = archiveError(a);
    Trap trap([&] { msgBox(error, 48, QStringLiteral("Errore")); });
    trap([] { Forms::instance<Form11>().setWindowState(stateFromWindowedMode()); });
    trap([] { form<Form11>().show(); });
    trap([] { form<Form11>().setFocus(); });

    auto w = [] { return &form<Form11>(); };
    const Captions c = captionsOf(a);
    trap([&] { w()->label(20)->setCaption(QString::fromUtf8(c.title)); });
    trap([&] {
        Form11* f = w();
        for (const IconSet& set : iconSets) {
            for (int n : {set.agenda, set.discs, set.books, set.videos})
                f->image(n)->setVisible(false);
            f->image(pick(set, a))->setVisible(true);
        }
        const bool agenda = a == Archive::Agenda;
        f->Picture2->setVisible(!agenda);
        f->image(23)->setVisible(true);
        f->image(39)->setVisible(agenda);
        f->image(4)->setVisible(!agenda);
        f->image(46)->setVisible(a != Archive::Books);
        // The agenda puts its phone icon where the others have the lower field icon.
        f->image(8)->move(agenda ? 5200 : 11160, agenda ? 3680 : 4590);
        f->image(9)->setTop(agenda ? 4590 : 5580);
    });
    trap([&] {
        Form11* f = w();
        f->label(22)->setVisible(true);
        f->label(22)->setCaption(QString::fromUtf8(c.kind));
        f->label(30)->setVisible(a == Archive::Agenda);
        f->label(31)->setVisible(a != Archive::Agenda);
        f->label(32)->setVisible(a == Archive::Books);
    });

    // The sample record is shown in the boxes, never stored.
    trap([&] {
        const QJsonArray record = content::load(QStringLiteral("archive_samples")).value(archiveKey(a)).toArray();
        static const int order[] = {1, 9, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12};
        Form11* f = w();
        for (int i = 0; i < 12; ++i)
            f->text(order[i])->setText(record.at(i).toString());
        f->label(31)->setCaption(record.at(0).toString());
    });
    if (a == Archive::Books)
        trap([] { screen().setMousePointer(0); });
    trap([&] {
        Form11* f = w();
        f->label(1)->setCaption(QString::fromUtf8(c.l1));
        f->label(2)->setCaption(QString::fromUtf8(c.l2));
        f->label(3)->setCaption(QString::fromUtf8(c.l3));
        f->label(5)->setCaption(QString::fromUtf8(c.l5));
        f->label(8)->setCaption(QString::fromUtf8(c.l8));
        f->label(9)->setCaption(QString::fromUtf8(c.l9));
        f->label(12)->setCaption(QString::fromUtf8(c.l12));
        f->label(16)->setCaption(QString::fromUtf8(c.l16));
        f->label(26)->setCaption(QString::fromUtf8(c.l26));
        f->label(27)->setCaption(QString::fromUtf8(c.l27));
        f->label(28)->setCaption(QString::fromUtf8(c.l28));
        f->label(29)->setCaption(QString::fromUtf8(c.l29));
    });
    if (a != Archive::Books)
        trap([] { screen().setMousePointer(0); });
}

} // namespace

void OpenAgenda() { openArchive(Archive::Agenda); }
void OpenDiscArchive() { openArchive(Archive::Discs); }
void OpenBookArchive() { openArchive(Archive::Books); }
void OpenVideoArchive() { openArchive(Archive::Videos); }

// --- contents openers ---

namespace {

const QString ArchiveHint = QStringLiteral(
    "Permette di accedere all'agenda (Ctrl+G); invece basterà premere Ctrl+L per caricare il database dei libri, "
    "Ctrl+D per quello dei dischi e Ctrl+Y per i video.");
const QString GridHint = QStringLiteral("Permette di visualizzare o togliere rapidamente la griglia, (tornando alla "
                                        "posizione e con le medesime impostazioni in cui è stata lasciata).");

enum class Contents { ClosingTour, Plain, GridHint };

void openContents(Contents kind)
{
    SharedState& s = state();
    // Only the plain opener traps its steps; the others pass failures on.
    Trap notice([] {
        msgBox(QStringLiteral("Errore, non riesco a caricare l'Help personalizzato."), 48,
               QStringLiteral("Help - contenuti"));
    });
    auto step = [&](const std::function<void()>& f) {
        if (kind == Contents::Plain)
            notice(f);
        else
            f();
    };
    step([] { screen().setMousePointer(11); });
    step([&] {
        s.SkipHints = false;
        s.RelatedListMode = "";
    });
    step([] { unloadForm<Form5>(); });
    if (kind != Contents::Plain)
        unloadForm<MDIForm1>();
    step([&] {
        if (s.WindowedMode == false)
            Forms::instance<Form5>().setLeft(6100);
    });
    auto hidePages = [] {
        Form5& c = form<Form5>();
        for (int n = 2; n <= 9; ++n)
            c.frame(n)->setVisible(false);
    };
    if (kind == Contents::GridHint) {
        form<Form5>().show();
        form<Form5>().setFocus();
        form<Form5>().setWindowState(Normal);
        hidePages();
        form<Form5>().Image7->setVisible(false);
        form<Form5>().Image4->setVisible(true);
        form<Form5>().Label157->setCaption(QStringLiteral("Griglia"));
        form<Form5>().Label161->setCaption(GridHint);
    } else {
        step([] { form<Form5>().show(); });
        step([] { form<Form5>().setWindowState(Normal); });
        step(hidePages);
        step([] { form<Form5>().Image4->setVisible(false); });
        step([] {
            form<Form5>().Label157->setCaption(QStringLiteral("Schedario"));
            form<Form5>().Label161->setCaption(ArchiveHint);
        });
    }
    step([] { form<Form5>().setFocus(); });
    step([] { screen().setMousePointer(0); });
}

} // namespace

void OpenContents() { openContents(Contents::Plain); }
void OpenContentsClosingTour() { openContents(Contents::ClosingTour); }
void OpenContentsGridHint() { openContents(Contents::GridHint); }

void ReopenTour()
{
    SharedState& s = state();
    const int top = form<MDIForm1>().top();
    if (top == 5140 || s.TourParked != true)
        return;
    Forms::instance<MDIForm1>().unload();
    MDIForm1& bar = form<MDIForm1>();
    bar.setHeight(50);
    bar.setWidth(3180);
    bar.show();
    bar.setWindowState(Normal);
    bar.setFocus();
    bar.Timer15->setEnabled(true);
    if (s.statics.tourReopened != true) {
        s.statics.tourReopened = true;
        bar.Timer22->setEnabled(true);
        bar.Timer17->setEnabled(true);
    }
}

// --- web site and book ---

QString SitePageAddress(const QString& path)
{
    // Built from parts: the configured scheme and host, or the local copy.
    QString site = settings().value(QStringLiteral("web/site"));
    while (site.endsWith('/'))
        site.chop(1);
    if (!site.isEmpty()) {
        QUrl url(site);
        if (url.isValid() && !url.scheme().isEmpty() && !url.host().isEmpty()) {
            url.setPath(url.path() + path);
            return url.toString();
        }
    }
    // The local copy keeps its pages as plain HTML files.
    QString local = path;
    if (local.endsWith(QLatin1String(".asp")))
        local = local.left(local.size() - 4) + ".htm";
    return QUrl::fromLocalFile(files().programFolder() + "/Sito" + local).toString();
}

void ShowWebSite()
{
    SharedState& s = state();
    const QString lb = s.LineBreak.toText();
    QString shown = settings().value(QStringLiteral("web/site"));
    if (shown.isEmpty())
        shown = content::load(QStringLiteral("version")).value("webAddress").toString();
    const QString text =
        QStringLiteral("Per avere informazioni sull'opera è possibile consultare il sito dimostrativo del programma sul "
                       "Web Internet (") +
        shown + QStringLiteral("  usufruendo, così, degli aggiornamenti e del giornale in linea).") + lb +
        QStringLiteral("[L'applicazione rimarrà disponibile ridotta ad icona in basso].") + lb + lb +
        QStringLiteral("Vuoi lanciare il sito dell'opera su Internet?") + lb +
        QStringLiteral("(Premere No per consultare il giornale tervaldo).") + lb;
    if (msgBox(text, 35, QStringLiteral("Sito Internet")) != No)
        return;
    Trap trap([] { msgBox(QStringLiteral("Si è verificato un errore lanciando il file del sito vitalora.htm."), 0); });
    trap([] { form<Form1>().show(); });
    trap([] { unloadForm<MDIForm1>(); });
    trap([] { unloadForm<Form2>(); });
    trap([] { unloadForm<Form3>(); });
    trap([] { unloadForm<Form4>(); });
    trap([] { unloadForm<Form5>(); });
    trap([] { unloadForm<Form6>(); });
    trap([] { unloadForm<Form7>(); });
    trap([] { unloadForm<Form8>(); });
    trap([] { unloadForm<Form9>(); });
    trap([] { unloadForm<Form10>(); });
    trap([] { unloadForm<Form11>(); });
    trap([] { unloadForm<Form14>(); });
    trap([] { unloadForm<Form15>(); });
    trap([&] {
        QString folder = files().currentFolder();
        if (!folder.endsWith('/'))
            folder += '/';
        s.ProgramFolder = folder;
    });
    trap([] { browser().navigate(SitePageAddress(QStringLiteral("/public/AdDisplay.asp")), true); });
}

void OpenFootwearBook()
{
    const QString lb = state().LineBreak.toText();
    const QStringList intro = content::lines(content::load(QStringLiteral("navigation")), QStringLiteral("footwearBook"));
    if (msgBox(intro.join(lb), 68, QStringLiteral("Libro")) != Yes)
        return;
    Trap trap([] { msgBox(QStringLiteral("Si è verificato un errore lanciando il file del libro"), 0); });
    trap([] { screen().setMousePointer(11); });
    trap([] { form<Calz>(); });
    trap([] { form<Calz>().show(); });
}

void ShowVersionWindow()
{
    Ver& v = form<Ver>();
    v.Command1->setVisible(true);
    v.Text1->setVisible(true);
    v.Label6->setVisible(true);
    v.setCaption(QStringLiteral("  Versione"));
    v.show();
    v.setFocus();
}

} // namespace vt::app
