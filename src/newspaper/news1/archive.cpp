// The newspaper window's archive work: the record source over the table
// Articoli, the New command, the query by condition, the renumbering and the
// printed article page.
#include "newspaper/news1.h"
#include "newspaper/news_archive.h"
#include "app/shared_state.h"
#include "platform/data.h"
#include "platform/sql.h"
#include "platform/trap.h"
#include <QFileInfo>
#include <QFont>
#include <cmath>

namespace vt::newspaper {

namespace {
const QString Table = QStringLiteral("Articoli");

// The serial counts days, so the part after the point is the time of day: 0.75 gives 64800 seconds
// and the text "18:00:00". Subtracting the floor keeps that part between 0 and 1 for a negative
// serial as well.
QString timeOfDay(Date d)
{
    // Rounding can reach a full day: a fraction of 0.999999 is 86399.91 seconds and rounds to
    // 86400. The remainder turns that into 0, shown as 00:00:00, where the hours would otherwise
    // read 24.
    const int seconds = int(std::lround((d.serial - std::floor(d.serial)) * 86400)) % 86400;
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600, 2, 10, QLatin1Char('0'))
        .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}
} // namespace

// Needs the items that buildMenus puts into menus_: the lambda below uses menuItem's result
// directly, and menuItem gives null for a name it does not hold. An assignment to onClick replaces
// the handler set before, so for mnuRinnova, which buildMenus wires too, the one assigned last is
// the one that runs.
void News1::wireArchive()
{
    auto on = [this](const char* name, std::function<void()> f) { menuItem(QString::fromUtf8(name))->onClick = std::move(f); };
    on("mnuNuovo", [this] { NewCommand(); });
    on("mnuSql", [this] { QueryByCondition(); });
    on("mnuRinumera", [this] { Renumber(); });
    on("MnuStamparticolo", [this] { PrintArticlePage(); });
    Image18->onClick = [this] { NewCommand(); };
    on("mnuApri", [this] { OpenFilePrompt(false); });
    on("mnuSalva", [this] { OpenFilePrompt(true); });
    Command20->onClick = [this] { OpenArchiveCopy(); };
    Command22->onClick = [this] { SaveArchiveCopy(); };
    // Renew also ends a query selection, as the query prompt promises.
    on("mnuRinnova", [this] {
        // With no source made yet there is nothing to reset, as ArticleSource starts a new one on
        // the whole table. The Trap swallows a failure, so that the restart below still comes.
        if (articleSource_) {
            Trap ignored;
            ignored([this] {
                ArticleSource().setRecordSource(Table);
                ArticleSource().refresh();
            });
        }
        wholeArchive();
        RestartNewspaper();
    });
    on("mnuStampa", [this] { OpenPrintPrompt(false); });
    on("mnuStord", [this] { OpenPrintPrompt(true); });
    Command19->onClick = [this] { PrintArchive(); };
    Command18->onClick = [this] { SortArchive(); };
    Image4->onClick = [this] {
        const QString lb = app::state().LineBreak.toText();
        const Date now = clock().now();
        msgBox(QStringLiteral("Campo: \"Data\", massimo 30 caratteri (10 caratteri standard).") + lb + lb +
                   QStringLiteral("Per modificare il campo di aggiornamento, basterà fare doppio click sulla data a "
                                  "sinista.") +
                   lb + lb + QStringLiteral("(La data e l'ora sono quelle di sistema:  ") +
                   Variant(Date{std::floor(now.serial)}).toText() + QStringLiteral(" - ") + timeOfDay(now) +
                   QStringLiteral(")."),
               64, QStringLiteral("Archivio"));
    };
    Image8->onClick = [] {
        msgBox(QStringLiteral("Campo: \"Email\", massimo 50 caratteri (per la pulizia di stampa sono consigliati max. "
                              "26 caratteri)."),
               64, QStringLiteral("Archivio"));
    };
}

// Changes no file: it lays out the panel, and the button it shows, Command20 for opening or
// Command22 for saving, does the copying. OpenCommandPanel hides the controls of an earlier
// prompt, so this prompt's own are shown after it.
void News1::OpenFilePrompt(bool save)
{
    if (save) {
        // The request is emptied first, so that a value left by an earlier command is not read as
        // the answer to this one. "Esci" or "End" standing there after CloseCommandPanel ends the
        // command before the prompt opens.
        v.NewsExitRequest.clear();
        CloseCommandPanel();
        if (v.NewsExitRequest == QLatin1String("Esci") || v.NewsExitRequest == QLatin1String("End"))
            return;
    }
    OpenCommandPanel();
    // With the grid ticked this runs RestartNewspaper, which hides Frame4. That is why Frame4 is
    // shown again further down although OpenCommandPanel has just shown it.
    LeaveGridView();
    if (!save)
        Command14->setVisible(false);
    if (height() == 7200 && width() == 9600) {
        Command17->move(6000, 2080);
        Command14->setVisible(false);
    }
    const QString lb = app::state().LineBreak.toText();
    if (!save) {
        Label33->setCaption(QStringLiteral("Apri"));
        Label34->setCaption(
            QStringLiteral("Vuoi sostituire l'archivio del giornale con una copia scaricata da Internet o salvata in "
                           "precedenza?") +
            lb + lb + QStringLiteral("(Prima di procedere con questa operazione") + lb +
            QStringLiteral("assicurati di disporre di una copia di sicurezza") + lb +
            QStringLiteral("dell'archivio; perché, il file sarà sostituito ed") + lb +
            QStringLiteral("in pratica cancellato)."));
    } else {
        Label33->setCaption(QStringLiteral("Salva"));
        Label34->setCaption(
            QStringLiteral("Vuoi fare una copia di sicurezza dell'archivio del giornale?") + lb + lb +
            QStringLiteral("Ad esempio su disco; il file se è già presente sarà aggiornato, poi il database ripartirà. "
                           "Bisognerà prestare attenzione, utilizzando questo comando; perché aggiornando un file "
                           "esistente sarà sostituito ed in pratica cancellato.") +
            lb + QStringLiteral("(Per salvare una nuovo articolo premere il pulsante") + lb +
            QStringLiteral("Salva presente fra i comandi del giornale)."));
    }
    Frame4->setVisible(true);
    for (Control* c : std::initializer_list<Control*>{Command17, Command21, save ? Command22 : Command20})
        c->setVisible(true);
    Picture1->setLeft(1440);
    Picture1->setVisible(true);
    keysToPromptButton();
}

// "&OK" took the keys when the panel opened. Hidden, it left them to whatever came next: they go
// to "&No", which closes the prompt as "&OK" does. Beneath the prompt's own button, they go to
// that button, the one the user sees there.
void News1::keysToPromptButton()
{
    passKeysOfCovered(Command14, Command21, {Command4, Command15, Command18, Command19, Command20, Command22});
}

namespace {

const QString ArchiveFilter = QStringLiteral("Archivio del giornale (*.sqlite);;Tutti i file (*)");

// Whether a file is a database holding the table Articoli; read only, nothing written.
bool isNewsArchive(const QString& path)
{
    if (!files().fileExists(path))
        return false;
    const auto head = files().readFile(path, 1LL << 40);
    // SQLite takes a file of zero length for an empty database, so opening alone would prove
    // little. The header text that begins a SQLite 3 database turns away such a file, and other
    // formats, first.
    if (!head || !head->startsWith("SQLite format 3"))
        return false;
    const auto db = openSqlDatabase(QStringLiteral("vt-news-candidate"), path, SqlOpen::ReadOnly);
    // exec tells whether the statement could run, not whether a row came back: an archive with an
    // empty Articoli passes, a database without that table does not.
    return db->isOpen() &&
           db->query()->exec(QStringLiteral("SELECT \"Numero\", \"Titolo\", \"Articolo\" FROM Articoli LIMIT 1"));
}

} // namespace

// The choice is checked while the current source is still open, then the source is dropped, then
// the file is replaced. A cancelled dialog or a refused file therefore leaves a running sort or
// query as it was. After the replacement ArticleSource makes a new source, which starts on the
// whole table.
void News1::OpenArchiveCopy()
{
    QString path;
    try {
        path = fileDialogs().openFile(QStringLiteral("Apri"), ArchiveFilter);
    } catch (const Failure&) {
        return;
    }
    if (path.isEmpty())
        return;
    if (!isNewsArchive(path)) {
        msgBox(QStringLiteral("Il file scelto non è un archivio del giornale (manca la tabella Articoli)."), 48,
               QStringLiteral("Errore"));
        return;
    }
    articleSource_.reset(); // the file in use is closed before it is replaced
    // The first path is read, the second is replaced. On a failure articleSource_ stays empty, and
    // the next call to ArticleSource opens the archive again, without the sort or query that was
    // running.
    if (!replaceByCopy(path, data::databasePath(QString::fromLatin1(NewsArchive::Database)))) {
        msgBox(QStringLiteral("Non è stato possibile sostituire l'archivio del giornale: quello in uso è rimasto."),
               48, QStringLiteral("Errore"));
        return;
    }
    Frame4->setVisible(false);
    // The file has been replaced by now, so a failure to read it back is swallowed and the command
    // still ends with its notice.
    Trap ignored;
    ignored([this] {
        ArticleSource().refresh();
        showCurrentRecord();
    });
    Label40->setCaption(QStringLiteral("Attendere"));
    Label40->setVisible(true);
    Timer4->setEnabled(true);
}

void News1::SaveArchiveCopy()
{
    QString path;
    try {
        // Inside the same try as the dialog, so a Failure thrown here ends the command as quietly
        // as a cancelled dialog.
        NewsArchive::ensure();
        path = fileDialogs().saveFile(QStringLiteral("Salva"), QStringLiteral("Nuvrelo.sqlite"), ArchiveFilter);
    } catch (const Failure&) {
        return;
    }
    if (path.isEmpty())
        return;
    const QString archive = data::databasePath(QString::fromLatin1(NewsArchive::Database));
    if (QFileInfo(path).absoluteFilePath() == QFileInfo(archive).absoluteFilePath())
        return; // the archive itself: nothing to copy
    // The copy leaves the archive in use in its place: edits waiting in the grid stay edits of it.
    const bool gridOnArchive = gridSource_ && gridSource_ == articleSource_;
    // Only this reference is dropped. If the grid shares the object, gridSource_ keeps it alive
    // with its pending edits, and the same object is taken back below. Otherwise the next
    // ArticleSource call opens the archive anew on the whole table.
    articleSource_.reset();
    const bool copied = replaceByCopy(archive, path);
    // Done before the result is looked at, so that the grid and the reader share one source again
    // after a failed copy as well.
    if (gridOnArchive)
        articleSource_ = gridSource_;
    if (!copied) {
        msgBox(QStringLiteral("Non è stato possibile salvare la copia dell'archivio del giornale."), 48,
               QStringLiteral("Errore"));
        return;
    }
    Frame4->setVisible(false);
    Label40->setCaption(QStringLiteral("Attendere"));
    Label40->setVisible(true);
    Timer4->setEnabled(true);
}

// The plain prompt closes with Command21; the ordered one adds Combo1 and closes with Command16,
// which also ends a selection. Command19 starts the print in both, and PrintArchive works out from
// the panel's title which one it was.
void News1::OpenPrintPrompt(bool byOrder)
{
    screen().setMousePointer(11);
    v.NewsExitRequest.clear();
    CloseCommandPanel();
    if (v.NewsExitRequest == QLatin1String("Esci") || v.NewsExitRequest == QLatin1String("End"))
        return;
    OpenCommandPanel();
    if (height() == 7200 && width() == 9600) {
        Command17->move(6000, 2080);
        Command14->setVisible(false);
    }
    const QString lb = app::state().LineBreak.toText();
    const QString note = QStringLiteral("(Nel prossimo  quadro") + lb + QStringLiteral("appariranno le opzioni") + lb +
                         QStringLiteral("di stampa).");
    if (!byOrder) {
        Label33->setCaption(QStringLiteral("Stampa"));
        Label34->setCaption(QStringLiteral("Vuoi stampare l'archivio del giornale ?") + lb +
                            QStringLiteral("Gli articoli saranno stampati a ciclo continuo riga per riga senza "
                                           "formattazione.") +
                            lb +
                            QStringLiteral("(Utilizzare il pulsante categoria per stampare solo gli articoli relativi "
                                           "ad una determinata categoria)."));
        Label39->setCaption(note);
        Label39->setVisible(true);
        Picture1->setLeft(600);
        Picture1->setVisible(true);
        Frame4->setVisible(true);
        for (Control* c : std::initializer_list<Control*>{Command17, Command21, Command19})
            c->setVisible(true);
        keysToPromptButton();
    } else {
        // PrintArchive compares Label33 with this exact text to choose the ordered print, so the
        // wording is a key as well as a title and must be changed in both places.
        Label33->setCaption(QStringLiteral("Stampa per ordine"));
        Label34->setCaption(lb + QStringLiteral("Immetti il campo in base al quale ordinare la stampa, cliccando sul "
                                                "nome desiderato nella lista oppure digitandolo (per conoscere i nomi "
                                                "dei campi basta cliccare sulla rispettiva icona del giornale)."));
        Frame4->setVisible(true);
        Combo1->setVisible(true);
        Trap ignored;
        ignored([this] { Combo1->giveFocus(); });
        Label37->setVisible(true);
        Label39->setCaption(note);
        Label39->setVisible(true);
        for (Control* c : std::initializer_list<Control*>{Command17, Command16, Command19})
            c->setVisible(true);
    }
    screen().setMousePointer(0);
}

// "Continua": the record set, a block a record with the fields the print help names, as one job;
// by the field of the list when the print goes by order.
void News1::PrintArchive()
{
    const bool byOrder = Label33->caption() == QLatin1String("Stampa per ordine");
    std::optional<QString> ordered;
    if (byOrder) {
        // No value means that no order could be made from the text in the list. This is settled
        // before the panel is closed, so the user can correct the field and try again.
        ordered = articlesOrderedBy(Combo1->text());
        if (!ordered) {
            msgBox(QStringLiteral("Controlla se hai digitato il campo correttamente."), 48, QStringLiteral("Errore"));
            return;
        }
    }
    screen().setMousePointer(11);
    // The text is gathered in full before the printer sees it, so a read that fails half way
    // prints nothing.
    QString out;
    try {
        data::RecordSource& rs = ArticleSource();
        // The ordered print reads through a source of its own, which leaves the reader's record
        // set alone. It has to live as long as set, which may point to it; without an order it
        // stays without a statement.
        data::RecordSource sorted{QString::fromLatin1(NewsArchive::Database)};
        data::RecordSource* set = &rs;
        // The reader stays on the record it stood on, and its boxes keep the article they show.
        const Variant mark = rs.bookmark();
        // Without an order the reader's own source is walked, so a query or a sort in force
        // decides what is printed and in what sequence. The mark is taken before the refresh and
        // the walk, which move the current record.
        if (byOrder) {
            sorted.setRecordSource(*ordered);
            sorted.refresh();
            set = &sorted;
        } else {
            rs.refresh();
        }
        for (set->moveFirst(); !set->eof(); set->moveNext()) {
            auto f = [set](const char* name) { return set->field(QString::fromLatin1(name)).toText(); };
            out += QStringLiteral("Numero: ") + f("Numero") + QStringLiteral("   Titolo: ") + f("Titolo") + '\n';
            out += QStringLiteral("e-mail: ") + f("Email") + QStringLiteral("   Telefono: ") + f("Telefono") +
                   QStringLiteral("   Data: ") + f("Data") + QStringLiteral("   Categoria: ") + f("Categoria") + '\n';
            out += f("Articolo") + QStringLiteral("\n\n");
        }
        if (!byOrder) {
            rs.moveFirst(); // where the refresh left it, when it stood on no record
            rs.setBookmark(mark);
        }
    } catch (const Failure&) {
        screen().setMousePointer(0);
        msgBox(QStringLiteral("Si è verificato un errore durante la lettura dell'archivio del giornale."), 48,
               QStringLiteral("Errore"));
        return;
    }
    Frame4->setVisible(false);
    const bool printed = printer().printText(out, QFont());
    screen().setMousePointer(0);
    if (!printed)
        msgBox(QStringLiteral("Non è stato possibile stampare l'archivio: controlla la stampante."), 48,
               QStringLiteral("Stampa"));
}

// The grid and the print go by the order the archive is sorted in; the
// reader stays on the article it shows, and its numbers lead it as before.
void News1::SortArchive()
{
    auto backToList = [this] {
        Trap ignored;
        ignored([this] { Combo1->giveFocus(); });
    };
    if (Combo1->text().trimmed().isEmpty()) {
        msgBox(QStringLiteral("Per procedere bisogna selezionare un campo nella lista."), 64,
               QStringLiteral("Archivio"));
        backToList();
        return;
    }
    const std::optional<QString> ordered = articlesOrderedBy(Combo1->text());
    if (!ordered) {
        msgBox(QStringLiteral("Controlla se hai digitato il campo correttamente."), 48, QStringLiteral("Errore"));
        backToList();
        return;
    }
    screen().setMousePointer(11);
    try {
        // The shared source itself gets the ordered statement. showCurrentRecord is not called,
        // which is how the boxes keep their article. The order lasts until the source is set to
        // the table or to a query.
        ArticleSource().setRecordSource(*ordered);
        ArticleSource().refresh();
    } catch (const Failure&) {
        wholeArchive();
        screen().setMousePointer(0);
        msgBox(QStringLiteral("Si è verificato un errore durante la lettura dell'archivio del giornale."), 48,
               QStringLiteral("Errore"));
        return;
    }
    CloseCommandPanel();
    // This caption doubles as a state: wholeArchive recognises the sort's marker by it, and
    // GoToNumber lets a number through while it stands, though it refuses under other visible
    // notices.
    Label40->setCaption(QStringLiteral("Ordinato"));
    Label40->setVisible(true);
    screen().setMousePointer(0);
}

// Every record in stored order again: a sort or a query ends, and the sort's marker with it.
void News1::wholeArchive()
{
    if (Label40->caption() == QLatin1String("Ordinato")) {
        Label40->setVisible(false);
        Label40->setCaption(QString());
    }
    // A source not made yet will start on the table, so the archive is not opened for nothing. One
    // already on the table is left without a refresh, and the reader keeps its record.
    if (!articleSource_ || articleSource_->isTable())
        return;
    Trap unreadable;
    unreadable([this] {
        ArticleSource().setRecordSource(Table);
        ArticleSource().refresh();
    });
}

// Made on first use and kept, in a shared pointer because the grid can hold the same source. The
// reference returned is good only while that source exists: OpenArchiveCopy and SaveArchiveCopy
// reset articleSource_, so fetch it again after them. A new source has its table set but is not
// refreshed here.
data::RecordSource& News1::ArticleSource()
{
    if (!articleSource_) {
        NewsArchive::ensure();
        articleSource_ = std::make_shared<data::RecordSource>(QString::fromLatin1(NewsArchive::Database));
        articleSource_->setRecordSource(Table);
    }
    return *articleSource_;
}

// The boxes show the current record; the program's own writes into them stay in the boxes.
void News1::showCurrentRecord()
{
    data::RecordSource& rs = ArticleSource();
    // With no record to show, the boxes are emptied rather than left as they were;
    // QueryByCondition reads those empty boxes as "nothing found".
    const bool none = rs.recordCount() == 0 || rs.eof();
    const std::pair<TextBox*, const char*> bound[] = {
        {Text9, "Numero"},     {Text1, "Titolo"}, {Text10, "Articolo"}, {Text11, "Data"},
        {Text12, "Categoria"}, {Text2, "Email"},  {Text3, "Telefono"},  {Text7, "Collegamento"},
    };
    for (const auto& [box, field] : bound)
        box->setText(none ? QString() : rs.field(QString::fromLatin1(field)).toText());
    // The link tick says whether the record shown has a related article, and the date label follows it.
    Check2->setValue(Text7->text().isEmpty() ? 0 : 1);
    Timer7->setEnabled(true);
}

// Tried in this order: a visible listing is only hidden; changed grid data is settled and the grid
// closed; otherwise the newspaper restarts and the title list goes back to its first line. The
// first two return without a restart.
void News1::NewCommand()
{
    Label11->setCaption(QStringLiteral("Archivio"));
    v.NewsLastDirection.clear();
    if (Text5->visible()) {
        hideListing();
        return;
    }
    auto closeGrid = [this] {
        for (Control* c : std::initializer_list<Control*>{Combo2, Text7, Check2})
            c->setVisible(true);
        for (Control* c : std::initializer_list<Control*>{Picture3, Image11, Label2, Label24, Picture12})
            c->setVisible(false);
        for (const char* m : {"mnuGriglia", "mnuGri1", "mnuGri2", "mnuGri3"})
            menuItem(QString::fromLatin1(m))->setChecked(false);
    };
    // Either answer closes the grid, except when a Yes is followed by a refused write. Only the
    // Yes reloads the window; a No passes false to settleGridEdits and leaves the window in place.
    if (v.GridChanged == QLatin1String("Si")) {
        if (msgBox(QStringLiteral("Vuoi salvare le modifiche apportate alla griglia?"), 36,
                   QStringLiteral("Griglia Archivio")) == Yes) {
            // Before the reload, which makes the grid anew; a refused write keeps the grid and its edits.
            if (!settleGridEdits(true))
                return;
            reloadAt(0, 9220, 12100);
            Label40->setCaption(QStringLiteral("Attendere"));
            Label40->setTooltip(QStringLiteral("Fine ricerca"));
            Label40->setVisible(true);
            Timer4->setEnabled(true);
            Timer16->setEnabled(false);
            v.GridChanged.clear();
            closeGrid();
        } else {
            settleGridEdits(false);
            closeGrid();
            v.GridChanged.clear();
        }
        return;
    }
    if (!Picture3->visible())
        app::state().NewsGridShown = Variant(false);
    // The restart hands back no answer, so the steps below follow a No to its question too. The
    // window may have been unloaded meanwhile, hence the test before its controls are touched.
    RestartNewspaper();
    if (!loaded())
        return;
    wholeArchive(); // the start-up's notice takes the marker's place: what it marked ends too
    if (menuItem(QStringLiteral("mnuFinestra"))->checked())
        zoomArticle();
    if (v.SmallLayout.isEmpty()) {
        List1->move(2400, 1530, 4100, 450);
    } else {
        List1->move(2160, List1->top(), 3200, List1->height());
        Label1->setLeft(640);
        Label5->setLeft(5640);
        Image9->setLeft(6480);
    }
    Timer4->setEnabled(true);
    Label40->move(1500, 760, Label40->width(), 255);
    Label40->setCaption(QStringLiteral("Attendere"));
    Label40->setVisible(true);
    List1->clear();
    List1->addItem(QString(24, ' ') + QStringLiteral("Prima pagina"));
    List1->setVisible(true);
    screen().setMousePointer(0);
}

// The grid is left and the panel closed before the condition is asked for. The prompt's example,
// [Categoria] = 600 order by [Titolo], selects category 600 sorted by title. What reaches the
// source is query->sql() with its value beside it, not the text as typed.
void News1::QueryByCondition()
{
    Frame4->setVisible(false);
    for (Control* c : std::initializer_list<Control*>{Combo2, Text7, Check2})
        c->setVisible(true);
    for (Control* c : std::initializer_list<Control*>{Picture3, Image11, Label2, Label24, Picture12})
        c->setVisible(false);
    for (const char* m : {"mnuGriglia", "mnuGri1", "mnuGri2", "mnuGri3"})
        menuItem(QString::fromLatin1(m))->setChecked(false);
    v.NewsExitRequest.clear();
    // This writes placeholders into empty boxes. The query's showCurrentRecord writes over each of
    // them, so they cannot hide an empty result from the test at the end.
    CloseCommandPanel();
    if (v.NewsExitRequest == QLatin1String("Esci") || v.NewsExitRequest == QLatin1String("End"))
        return;
    const QString lb = app::state().LineBreak.toText();
    const QString condition =
        inputBox(QStringLiteral("Digita il comando che vuoi utilizzare.") + lb +
                     QStringLiteral("(Es. [Categoria] = 600 order by [Titolo].") + lb +
                     QStringLiteral("Con questa query saranno selezionati tutti gli articoli sulla natura ordinati in "
                                    "base al titolo).") +
                     lb + QStringLiteral("Per uscire dalla ricerca basterà premere Rinnova."),
                 QStringLiteral("Comandi SQL"));
    if (condition.isEmpty())
        return;
    auto wholeTable = [this] {
        Trap ignored;
        ignored([this] {
            ArticleSource().setRecordSource(Table);
            ArticleSource().refresh();
            showCurrentRecord();
        });
        menuItem(QStringLiteral("mnuSegno"))->setChecked(false);
        ignored([this] { Text1->giveFocus(); });
    };
    // Stays up after a successful query and marks the selection: GoToNumber refuses while it
    // shows, and a click on Label40 runs EndSelection.
    Label40->setCaption(QStringLiteral("Ricerca"));
    Label40->setVisible(true);
    try {
        const auto query = parseArticleQuery(condition);
        // A refused condition is thrown, so it gets the same message and the same way back to the
        // table as a statement that fails in the database.
        if (!query)
            throw Failure("condition refused");
        ArticleSource().setRecordSource(query->sql(), {query->value});
        ArticleSource().refresh();
        showCurrentRecord();
    } catch (const Failure&) {
        msgBox(QStringLiteral("Controlla se hai digitato correttamente il comando SQL:") + lb + condition + lb +
                   QStringLiteral("Si è verificato un errore durante l'esecuzione dell'istruzione.") + lb +
                   QStringLiteral("(Per maggiori informazioni basterà cercare questo comando nell'Help del "
                                  "programma principale Vitalora)."),
               48, QStringLiteral("Errore"));
        // The method goes on below after this. As the boxes then show the whole table again, the
        // "nothing found" message follows only if they are still empty.
        wholeTable();
        Label40->setVisible(false);
        Label40->setCaption(QString());
    }
    menuItem(QStringLiteral("mnuSegno"))->setChecked(false);
    // The result is judged by the boxes, not by a record count: a record found normally fills at
    // least its number in Text9.
    bool none = true;
    for (TextBox* b : {Text1, Text2, Text3, Text9, Text10, Text11, Text12})
        none = none && b->text().isEmpty();
    if (none) {
        screen().setMousePointer(0);
        msgBox(QStringLiteral("Nessun articolo del giornale contiene i dati selezionati."), 64,
               QStringLiteral("Archivio"));
        wholeTable();
    }
}

void News1::Renumber()
{
    Frame4->setVisible(false);
    v.NewsExitRequest.clear();
    CloseCommandPanel();
    if (v.NewsExitRequest == QLatin1String("Esci") || v.NewsExitRequest == QLatin1String("End"))
        return;
    const QString lb = app::state().LineBreak.toText();
    if (msgBox(QStringLiteral("Vuoi rinumerare il giornale ?") + lb + lb +
                   QStringLiteral("Nel caso sia stata cancellato qualche articolo dal giornale, con questa funzione "
                                  "sarà possibile riordinare in senso progressivo la numerazione dell'archivio, che "
                                  "poi ripartirà, il segno sarà cancellato e le modifiche dei numeri degli articoli "
                                  "memorizzate automaticamente; quindi si consiglia di fare una copia del giornale "
                                  "prima di procedere con questa funzione (Salva.. nel menu File)."),
               52, QStringLiteral("Rinumera")) != Yes)
        return;
    // One handler for separate steps: a failed renumbering is reported, and the next step still
    // reads the source again. renumber tells of failure by its result, so the first step throws to
    // bring it to this handler.
    Trap step([] {
        msgBox(QStringLiteral("Si è verificato un errore, durante l'esecuzione del comando."), 48,
               QStringLiteral("Archivio"));
    });
    // The whole table is numbered, in one transaction: a selection is reset first.
    step([this] {
        if (!NewsArchive::renumber())
            throw Failure("renumbering failed");
    });
    // A query or sort in force ends here, and the refresh is what brings the new numbers into the
    // boxes.
    step([this] {
        ArticleSource().setRecordSource(Table);
        ArticleSource().refresh();
        showCurrentRecord();
    });
    menuItem(QStringLiteral("mnuSegno"))->setChecked(false);
    Label40->setCaption(QStringLiteral("Attendere"));
    Label40->setVisible(true);
    if (Label7->visible()) {
        Command2->onClick();
        Label40->setVisible(false);
        List1->setVisible(false);
    }
    Timer4->setEnabled(true);
}

void News1::PrintArticlePage()
{
    // The text comes from the box, not from the record, so changes typed but not saved are printed
    // as they stand.
    if (!printer().printLines(articlePage(Text10->text()), QFont()))
        msgBox(QStringLiteral("Non è stato possibile stampare l'articolo: controlla la stampante."), 48,
               QStringLiteral("Stampa"));
}

} // namespace vt::newspaper
