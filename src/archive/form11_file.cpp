// The archive's File menu: New with the grid's save question, a saved copy
// put in place of the archive, a backup copy, the three prints, Close and Exit.
#include "archive_file.h"
#include "form11.h"
#include "app/grid_edits.h"
#include "app/openers.h"
#include "app/shared_state.h"
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QImage>

namespace vt::archive {

using app::state;

namespace {

QString lineBreak() { return state().LineBreak.toText(); }

const QString CopyFilter = QStringLiteral("Archivio (*.sqlite);;Tutti i file (*)");

void dataFailure(const Failure& e)
{
    msgBox(QStringLiteral("Si è verificato un errore nell'archivio: ") + QString::fromStdString(e.what()), 48,
           QStringLiteral("Errore"));
}

// The opener that makes the window each archive.
void (*openerOf(ArchiveKind k))()
{
    switch (k) {
    case ArchiveKind::Agenda: return app::OpenAgenda;
    case ArchiveKind::Discs: return app::OpenDiscArchive;
    case ArchiveKind::Videos: return app::OpenVideoArchive;
    case ArchiveKind::Books: break;
    }
    return app::OpenBookArchive;
}

// The printed fields and the widths the field help recommends for a clean print.
struct PrintColumn {
    const char* column;
    int width;
};
const std::vector<PrintColumn> PrintFields = {
    {"Titolo", 24}, {"Autore", 23}, {"Editore", 16}, {"Anno", 4}, {"Paese", 10}};
const std::vector<PrintColumn> OrderFields = {
    {"Titolo", 24}, {"Autore", 23}, {"Sottotitolo", 23}, {"Anno", 4}, {"Prezzo", 8}};

// The records of a source from its first, one line each; the source stays where it stood.
QStringList printLines(data::RecordSource& from, const std::vector<PrintColumn>& fields)
{
    std::vector<int> widths;
    for (const PrintColumn& f : fields)
        widths.push_back(f.width);
    QStringList lines;
    const Variant mark = from.bookmark();
    for (from.moveFirst(); !from.eof(); from.moveNext()) {
        QStringList values;
        for (const PrintColumn& f : fields) {
            const Variant v = from.field(QString::fromLatin1(f.column));
            values << (v.isNumber() ? cardNumber(v.toNumber()) : v.toText());
        }
        lines << printLine(values, widths);
    }
    from.setBookmark(mark);
    return lines;
}

// The print dialog, then one job; Cancel prints nothing and leaves the panel.
void printLinesAsked(const QStringList& lines, Frame* panel)
{
    if (lines.isEmpty()) {
        msgBox(QStringLiteral("Non vi sono schede da stampare."), 64, QStringLiteral("Stampa"));
        return;
    }
    if (!printer().printDialog())
        return;
    if (panel)
        panel->setVisible(false);
    screen().setMousePointer(11);
    const bool printed = printer().printText(lines.join('\n'), QFont(QStringLiteral("Courier New"), 9));
    screen().setMousePointer(0);
    if (!printed)
        msgBox(QStringLiteral("Non è stato possibile stampare l'archivio: controlla la stampante."), 48,
               QStringLiteral("Stampa"));
}

} // namespace

void Form11::buildFileMenu(MenuItem* file)
{
    auto item = [this, file](const char* name, const char* caption, const char* key, std::function<void()> act) {
        MenuItem* m = makeMenu(QString::fromLatin1(name), QString::fromUtf8(caption), file, QString::fromLatin1(key));
        m->onClick = std::move(act);
        return m;
    };
    item("mnuNuovo", "&Nuovo", "Ctrl+N", [this] { New(); });
    item("mnuTratn", "-", "", {});
    mnuOpen = item("mnuOpen", "&Apri", "", [this] { OpenCopyPage(); });
    mnuSave = item("mnuSave", "&Salva...", "", [this] { SaveCopyPage(); });
    item("mnutk", "-", "", {});
    mnuStampa = item("mnuStampa", "Sta&mpa", "Ctrl+P", [this] { PrintPage(); });
    mnuOrdin = item("mnuOrdin", "Stam&pa per ordine", "", [this] { PrintByOrderPage(); });
    mnuStgri = item("mnuStgri", "S&tampa la scheda o la griglia", "", [this] { PrintCardOrGrid(); });
    item("mnuTra", "-", "", {});
    // "Chiudi" is the "Inizio" item: the archive is left for the control panel.
    item("mnuChiudi", "C&hiudi", "Shift+Del", [this] {
        state().AbortAction = "Ext";
        CloseArchive();
        if (state().AbortAction != "Esci")
            app::OpenMainWindow();
    });
    item("mnutraoi", "-", "", {});
    item("mnuEsci", "&Esci", "Ctrl+Q", [this] { ExitArchive(); });
}

void Form11::wireFile()
{
    image(18)->onClick = [this] { New(); };
    Command20->onClick = [this] { OpenSavedCopy(); };
    Command22->onClick = [this] { SaveBackupCopy(); };
    Command19->onClick = [this] {
        if (messageTitle()->caption() == "Stampa per Ordine")
            PrintByOrder();
        else
            PrintArchive();
    };
}

bool Form11::passGate()
{
    state().AbortAction = "";
    CheckPendingEdits();
    return state().AbortAction != "Esci" && state().AbortAction != "End";
}

void Form11::New()
{
    app::SharedState& s = state();
    // The edits waiting on the grids of other windows are asked about first, each grid by its window.
    if (!app::settleGridEditsBeyond(*this))
        return;
    if (!DataGrid1->dirty()) {
        if (!Picture3->visible())
            s.NewsGridShown = false;
        RestartArchive();
        return;
    }
    const int answer = msgBox(
        app::gridEditsQuestion(*DataGrid1, QStringLiteral("Vuoi salvare le modifiche apportate alla griglia?")), 36,
        QStringLiteral("Griglia Archivio"));
    if (answer == 6) {
        // The card's own changes are asked for first: reopening drops what the card holds.
        state().AbortAction = "";
        CheckPendingEdits();
        if (state().AbortAction == "Esci")
            return;
        try {
            DataGrid1->confirm();
        } catch (const Failure& e) {
            dataFailure(e);
            return;
        }
        // The window comes back from its design, in its own archive.
        const std::optional<ArchiveKind> k = kind_;
        unload();
        if (k) {
            openerOf(*k)();
        } else {
            form<Form11>().show();
        }
        try {
            Form11& f = form<Form11>();
            for (MenuItem* m : {f.MnuCorreggi, f.mnuDati, f.mnuGri, f.mnuGri1, f.mnuGri2, f.mnuGri3})
                m->setChecked(false);
            for (Control* c : std::initializer_list<Control*>{f.image(45), f.label(21), f.label(24), f.image(49)})
                c->setVisible(false);
            f.ClearRecordSelection();
        } catch (const Failure&) {
            // The opener has already told a window that did not load.
        }
        return;
    }
    // No: the grid's changes are given up; the card stays as it is.
    for (MenuItem* m : {MnuCorreggi, mnuDati, mnuGri, mnuGri1, mnuGri2, mnuGri3})
        m->setChecked(false);
    for (Control* c : std::initializer_list<Control*>{image(45), label(21), label(24), Picture3, image(49)})
        c->setVisible(false);
    DataGrid1->setVisible(false);
    try {
        DataGrid1->discard();
    } catch (const Failure&) {
    }
}

// --- the saved copy and the backup copy ---

void Form11::OpenCopyPage()
{
    CloseGridIfShown();
    ResetArchivePanel();
    Command14->setVisible(false);
    const QString lb = lineBreak();
    messageTitle()->setCaption(QStringLiteral("Apri"));
    messageText()->setCaption(
        QStringLiteral("Vuoi sostituire l'archivio Libri con una copia salvata in precedenza?") + lb + lb +
        QStringLiteral("(Prima di procedere con questa operazione") + lb +
        QStringLiteral("assicurati di disporre di una copia di sicurezza") + lb +
        QStringLiteral("dell'archivio; perché, il file sarà sostituito ed") + lb +
        QStringLiteral("in pratica cancellato)."));
    messageFrame()->setVisible(true);
    for (Control* c : std::initializer_list<Control*>{Command17, Command20, Command21})
        c->setVisible(true);
    Picture1->setLeft(1440);
    Picture1->setVisible(true);
    keysToPageButton();
}

void Form11::OpenSavedCopy()
{
    if (!kind_)
        return;
    QString path;
    try {
        path = fileDialogs().openFile(QStringLiteral("Apri"), CopyFilter);
    } catch (const Failure&) {
        return;
    }
    if (path.isEmpty())
        return;
    const ArchiveKind k = *kind_;
    const QString inUse = data::databasePath(archiveDatabase(k));
    if (QFileInfo(path).absoluteFilePath() == QFileInfo(inUse).absoluteFilePath()) {
        msgBox(QStringLiteral("Il file scelto è l'archivio in uso: scegli una copia salvata in precedenza."), 64,
               QStringLiteral("Apri"));
        return;
    }
    if (!archiveTableRecords(path, archiveTable(k))) {
        msgBox(QStringLiteral("Il file scelto non è una copia di questo archivio (manca la tabella %1 con i suoi "
                              "campi): l'archivio in uso è rimasto.")
                   .arg(archiveTable(k)),
               48, QStringLiteral("Errore"));
        return;
    }
    // The agenda and the discs share a file: a copy that lacks the other
    // archive would take its records away.
    for (ArchiveKind other : {ArchiveKind::Agenda, ArchiveKind::Books, ArchiveKind::Discs, ArchiveKind::Videos}) {
        if (other == k || archiveDatabase(other) != archiveDatabase(k))
            continue;
        const std::optional<long long> held = archiveTableRecords(inUse, archiveTable(other));
        if (held && *held > 0 && !archiveTableRecords(path, archiveTable(other))) {
            msgBox(QStringLiteral("Il file scelto non contiene l'archivio %1, che è nello stesso file di questo: "
                                  "sostituendolo andrebbe perso. L'archivio in uso è rimasto.")
                       .arg(archiveTable(other)),
                   48, QStringLiteral("Errore"));
            return;
        }
    }
    // Every handle on the file in use is closed before it is replaced; the
    // grid's corrections went with the file.
    releaseArchiveViews(true);
    const bool replaced = replaceByCopy(path, inUse);
    if (!replaced)
        msgBox(QStringLiteral("Non è stato possibile sostituire l'archivio con la copia: quello in uso è rimasto."),
               48, QStringLiteral("Errore"));
    try {
        bindArchive(k, {});
    } catch (const Failure& e) {
        dataFailure(e);
    }
    if (replaced)
        messageFrame()->setVisible(false);
}

void Form11::SaveCopyPage()
{
    CloseGridIfShown();
    if (!passGate())
        return;
    ResetArchivePanel();
    Command14->setVisible(false);
    const QString lb = lineBreak();
    messageTitle()->setCaption(QStringLiteral("Salva"));
    messageText()->setCaption(
        QStringLiteral("Vuoi fare una copia di sicurezza dell'archivio Libri?") + lb + lb +
        QStringLiteral("Ad esempio su disco; il file se è già presente sarà aggiornato, poi il database ripartirà. "
                       "Bisognerà prestare attenzione, utilizzando questo comando; perché aggiornando un file "
                       "esistente sarà sostituito ed in pratica cancellato."));
    messageFrame()->setVisible(true);
    for (Control* c : std::initializer_list<Control*>{Command17, Command21, Command22})
        c->setVisible(true);
    Picture1->setLeft(1440);
    Picture1->setVisible(true);
    keysToPageButton();
}

void Form11::SaveBackupCopy()
{
    if (!kind_)
        return;
    QString folder;
    try {
        folder = fileDialogs().chooseFolder(QStringLiteral("Salva"));
    } catch (const Failure&) {
        return;
    }
    if (folder.isEmpty())
        return;
    const QString inUse = data::databasePath(archiveDatabase(*kind_));
    const QString copy = QDir(folder).filePath(QFileInfo(inUse).fileName());
    if (QFileInfo(copy).absoluteFilePath() == QFileInfo(inUse).absoluteFilePath()) {
        msgBox(QStringLiteral("La cartella scelta è quella dell'archivio in uso: scegline un'altra per la copia."), 64,
               QStringLiteral("Salva"));
        return;
    }
    if (!QFileInfo(folder).isDir() || !replaceByCopy(inUse, copy)) {
        msgBox(QStringLiteral("Non è stato possibile salvare la copia dell'archivio nella cartella scelta."), 48,
               QStringLiteral("Errore"));
        return;
    }
    // The archive starts again over all its records.
    messageFrame()->setVisible(false);
    label(40)->setVisible(false);
    label(40)->setCaption({});
    ClearRecordSelection();
}

// --- prints ---

void Form11::PrintPage()
{
    screen().setMousePointer(11);
    ResetArchivePanel();
    if (!passGate()) {
        screen().setMousePointer(0);
        return;
    }
    ResetArchivePanel();
    const QString lb = lineBreak();
    messageTitle()->setCaption(QStringLiteral("Stampa"));
    messageText()->setCaption(
        QStringLiteral("Vuoi stampare l'archivio ?") + lb +
        QStringLiteral("Saranno stampati solo i campi: Titolo, Autore, Editore, Anno ,Paese.") + lb +
        QStringLiteral("Nel caso in cui si desideri che i dati di un record siano stampati su di un'unica riga, "
                       "bisognerà rispettare il numero di caratteri che risultano indicati cliccando sull'icona "
                       "relativa ai campi nella scheda (questa operazione è utile solo ai fini della pulizia di "
                       "stampa)."));
    label(39)->setCaption(QStringLiteral("(Nel prossimo  quadro") + lb + QStringLiteral("appariranno le opzioni") + lb +
                          QStringLiteral("di stampa)."));
    label(39)->setVisible(true);
    Picture1->setLeft(600);
    Picture1->setVisible(true);
    messageFrame()->setVisible(true);
    for (Control* c : std::initializer_list<Control*>{Command17, Command21, Command19})
        c->setVisible(true);
    keysToPageButton();
    screen().setMousePointer(0);
}

void Form11::PrintByOrderPage()
{
    screen().setMousePointer(11);
    ResetArchivePanel();
    if (!passGate()) {
        screen().setMousePointer(0);
        return;
    }
    ResetArchivePanel();
    const QString lb = lineBreak();
    messageTitle()->setCaption(QStringLiteral("Stampa per Ordine"));
    messageText()->setCaption(
        lb +
        QStringLiteral("Immetti il campo in base al quale ordinare la stampa, cliccando sul nome desiderato nella "
                       "lista oppure digitandolo (per conoscere i nomi dei campi basta cliccare sulla rispettiva "
                       "icona dell'archivio).") +
        lb + QStringLiteral("Saranno stampati solo i campi: Titolo, Autore, Sottotitolo, Anno, Prezzo."));
    messageFrame()->setVisible(true);
    Combo1->setVisible(true);
    Combo1->setFocus();
    label(37)->setVisible(true);
    label(39)->setCaption(QStringLiteral("(Nel prossimo  quadro") + lb + QStringLiteral("appariranno le opzioni") + lb +
                          QStringLiteral("di stampa)."));
    label(39)->setVisible(true);
    for (Control* c : std::initializer_list<Control*>{Command17, Command16, Command19})
        c->setVisible(true);
    screen().setMousePointer(0);
}

// The records as the view holds them: a selection and its order stay.
void Form11::PrintArchive()
{
    if (!view_)
        return;
    QStringList lines;
    try {
        lines = printLines(*view_, PrintFields);
    } catch (const Failure& e) {
        dataFailure(e);
        return;
    }
    printLinesAsked(lines, messageFrame());
}

// Every record, sorted by the field of the list or typed there.
void Form11::PrintByOrder()
{
    if (!kind_)
        return;
    // The field is checked as the sort checks it: an empty name has its own message.
    app::SharedState& s = state();
    s.AbortAction = "";
    s.ArchiveFieldName = columnOfDisplayName(Combo1->text().trimmed()).toUpper();
    CheckFieldName();
    if (s.AbortAction == "Esci")
        return;
    const std::optional<QString> field = checkedFieldName(s.ArchiveFieldName.toText());
    if (!field)
        return;
    QStringList lines;
    try {
        data::RecordSource sorted(archiveDatabase(*kind_));
        sorted.setRecordSource(viewSql({}, '"' + *field + '"'));
        sorted.refresh();
        lines = printLines(sorted, OrderFields);
    } catch (const Failure& e) {
        dataFailure(e);
        return;
    }
    printLinesAsked(lines, messageFrame());
}

// The data grid, when it is shown, as its lines; otherwise the window as it stands.
void Form11::PrintCardOrGrid()
{
    messageFrame()->setVisible(false);
    if (DataGrid1->visible()) {
        QStringList lines;
        for (int r = 0; r < DataGrid1->rows(); ++r) {
            QStringList cells;
            for (int c = 0; c < int(archiveFields().size()); ++c)
                cells << DataGrid1->cell(r, c);
            lines << printLine(cells, {});
        }
        printLinesAsked(lines, nullptr);
        return;
    }
    QImage page;
    if (QWidget* area = client())
        page = area->grab().toImage();
    if (!printer().printDialog())
        return;
    if (!printer().printPicture(page))
        msgBox(QStringLiteral("Non è stato possibile stampare la scheda: controlla la stampante."), 48,
               QStringLiteral("Stampa"));
}

void Form11::ExitArchive()
{
    app::SharedState& s = state();
    s.EditionSwitch = 3;
    s.AbortAction = "Ext";
    CheckPendingEdits();
    if (s.AbortAction == "Esci")
        return;
    if (!settleGrid()) {
        s.AbortAction = "Esci";
        return;
    }
    if (s.AbortAction == "End") {
        try {
            if (view_)
                view_->refresh();
        } catch (const Failure&) {
        }
    }
    try {
        musicIcon();
    } catch (const Failure&) {
    }
    endProgram();
}

} // namespace vt::archive
