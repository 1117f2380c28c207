// The archive's records: binding the card to its table, saving, moving,
// adding and deleting; the search, sort and total pages; the pending-edits
// guard, the restart and leaving the window.
#include "form11.h"
#include "app/grid_edits.h"
#include "app/openers.h"
#include "app/shared_state.h"
#include "encyclopedia/topics.h"
#include "euro_numbers.h"
#include "platform/trap.h"
#include <QRegularExpression>
#include <cmath>

namespace vt::archive {

using app::state;

namespace {

QString lineBreak() { return state().LineBreak.toText(); }
// Rid is the alias that viewSql gives to rowid, so the source passed here must have been opened
// with that query and must stand on a record.
Variant rid(data::RecordSource& v) { return v.field(QStringLiteral("Rid")); }

// The greatest total the panel writes to the cent.
constexpr double MaxTotal = 1e13;

// A failure of the data file, told as the window tells it.
void reportDataFailure(const Failure& f)
{
    msgBox(QStringLiteral("Si è verificato un errore nell'archivio: ") + QString::fromStdString(f.what()), 48,
           QStringLiteral("Errore"));
}

// Runs a record command; a failure of the file is shown, never thrown on.
template <class F>
void guarded(F&& f)
{
    // Only Failure is caught; any other exception passes through. A plain return inside the passed
    // lambda ends the command without a message, so a caller that needs the outcome keeps its own
    // flag, as SaveCard does.
    try {
        f();
    } catch (const Failure& e) {
        // The command may have set a busy pointer before it failed, so the pointer goes back to
        // normal before the message box opens.
        screen().setMousePointer(0);
        reportDataFailure(e);
    }
}

} // namespace

// Builds the one query shape the card reads through. Both arguments go into the SQL as they stand:
// column names must come already quoted, and searched values must be left as placeholders for the
// caller to bind. An order of "Anno" in quotes gives ORDER BY "Anno", rowid.
QString Form11::viewSql(const QString& where, const QString& order) const
{
    // kind_ is dereferenced without a test, so an archive must have been chosen before this is
    // called.
    QString sql = "SELECT rowid AS Rid, * FROM \"" + archiveTable(*kind_) + '"';
    if (!where.isEmpty())
        sql += " WHERE " + where;
    // Ending on rowid gives cards with equal sort values a fixed order. MoveRecord and DeleteCard
    // count positions, so the order must be the same after each refresh.
    sql += " ORDER BY " + (order.isEmpty() ? QStringLiteral("rowid") : order + ", rowid");
    return sql;
}

// Switches the window to another archive, or reopens the same one: lets go of the old views, opens
// the table, sets the box limits, then shows the first record. A failed opening leaves the card
// blank and is thrown on to the caller.
void Form11::bindArchive(ArchiveKind k, const QStringList& sample)
{
    // Compared before kind_ is overwritten on the next line; afterwards the two would be equal in
    // every case.
    const bool sameArchive = kind_ == k;
    kind_ = k;
    // A control the design lacks is told at the end: the archive is bound all the same.
    std::optional<Failure> missing;
    try {
        releaseArchiveViews(sameArchive);
    } catch (const Failure& e) {
        // Kept for later instead of thrown at once, so that the new table is still opened. If
        // showRecord below throws too, that failure is the one the caller gets.
        missing = e;
    }
    try {
        openArchiveTable(k, sample);
    } catch (const Failure&) {
        // No record of the archive shown before stays on the card.
        view_.reset();
        store_.reset();
        try {
            // With view_ gone, showRecord writes empty text into each box. Its own failure is
            // swallowed because the failure to open the table is the one to report.
            showRecord();
        } catch (const Failure&) {
        }
        // The inner handler has ended by now, so this rethrows the failure of openArchiveTable and
        // not one from showRecord.
        throw;
    }
    // Each box takes no more than its field holds; a missing box is told by showRecord.
    for (const ArchiveField& f : archiveFields())
        try {
            // Done before showRecord fills the boxes. The try sits inside the loop, so a missing
            // box does not keep the others from getting their limit.
            text(f.box)->setMaxLength(fieldLimit(k, QString::fromLatin1(f.column)));
        } catch (const Failure&) {
        }
    showRecord();
    if (missing)
        throw *missing;
}

// Opens two sources on the same table: store_ takes the writes, view_ runs the viewSql query that
// the card reads. They hold separate positions, so a write first moves store_ to the row whose Rid
// view_ stands on.
void Form11::openArchiveTable(ArchiveKind k, const QStringList& sample)
{
    store_ = std::make_unique<data::RecordSource>(archiveDatabase(k));
    store_->setRecordSource(archiveTable(k));
    store_->refresh();
    if (store_->recordCount() == 0) {
        // A new file starts with the opener's sample, in the card's order.
        static const int order[] = {1, 9, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12};
        QStringList boxes(12);
        // The sample comes in the opener's order and order[] names the box for each entry:
        // sample[1] goes to box 9, which is boxes[8], and sample[2] to box 2, which is boxes[1]. A
        // short sample leaves the remaining boxes empty, and entries past the twelfth are ignored.
        for (int i = 0; i < 12 && i < sample.size(); ++i)
            boxes[order[i] - 1] = sample[i];
        QVariantMap values;
        for (const ArchiveField& f : archiveFields()) {
            const QString t = boxes[f.box - 1];
            // Postcodes count as text here although their field is marked numeric, since a number
            // would lose its leading zeros.
            const bool number = f.numeric && !isPostcode(k, QString::fromLatin1(f.column));
            auto n = number ? readCardNumber(t) : std::nullopt;
            // A numeric field whose sample text cannot be read as a number is stored as that text;
            // the sample is not refused.
            values[QString::fromLatin1(f.column)] = n ? QVariant(*n) : QVariant(t);
        }
        store_->addNew(values);
    }
    // Opened after the sample is added, so that a new file already shows its first card.
    view_ = std::make_unique<data::RecordSource>(archiveDatabase(k));
    view_->setRecordSource(viewSql());
    view_->refresh();
}

// Whatever showed the records of the archive left is closed or emptied, so
// that nothing on the screen shows them under the new archive's name and
// nothing typed next reaches their table.
void Form11::releaseArchiveViews(bool sameArchive)
{
    // Dropped before anything else: with view_ null, cardChanged answers false and the record
    // commands return at once, so nothing can act on the old table while the rest is cleared.
    view_.reset();
    store_.reset();
    // The selection's field, the kept positions and the bookmark were the table's.
    app::SharedState& s = state();
    s.ArchiveFieldName = "Numero";
    s.IdealNumber = "";
    s.ArchiveMark = "";
    dropBookmark();
    const bool dataGrid = releaseDataGrid();
    // The state of the grid is gathered before anything is closed. Picture3 being visible or one
    // of the four menu ticks is enough to count as an open grid view.
    bool gridView = Picture3->visible();
    for (MenuItem* m : {mnuGri, mnuGri1, mnuGri2, mnuGri3})
        gridView = gridView || m->checked();
    if (dataGrid || gridView)
        closeGridViews();
    label(40)->setVisible(false);
    label(40)->setCaption({});
    // A page of the panel lists another archive's field names.
    if (!sameArchive) {
        messageFrame()->setVisible(false);
        Combo1->clear();
        text(13)->setText({});
    }
    // An empty caption is left empty; otherwise the amount is cut off, because it was the sum of
    // the old table.
    if (!label(38)->caption().isEmpty())
        label(38)->setCaption(QStringLiteral("Spesa totale ="));
    if (earlierPicture_)
        dropEarlierPicture();
    // dropEarlierPicture clears this flag too, but it is skipped when no earlier picture is held,
    // so the flag is cleared here for both cases.
    s.ArchivePictureSwap = "";
}

// Gives the twelve box texts with box n at index n - 1. A missing box counts as empty, so the list
// keeps its length and can be compared with shown_.
QStringList Form11::cardTexts()
{
    QStringList t;
    for (int n = 1; n <= 12; ++n)
        t << (texts_[size_t(n)] ? texts_[size_t(n)]->text() : QString());
    return t;
}

// A new card counts as changed even if nothing was typed. For a saved card the texts are compared
// with those last shown, so typing something and then putting the old text back is no change.
bool Form11::cardChanged() { return view_ && (newCard_ || cardTexts() != shown_ || picturePending()); }

void Form11::showRecord()
{
    // Every box that is there gets its field; a missing one is told once at the end.
    std::optional<Failure> missing;
    for (const ArchiveField& f : archiveFields()) {
        // Without a view, or with no current record, each field becomes an empty Variant and its
        // box is emptied. This is how an empty archive or a failed opening blanks the card.
        const Variant v = view_ && !view_->eof() && !view_->bof() ? view_->field(QString::fromLatin1(f.column))
                                                                   : Variant();
        try {
            // Numbers go through cardNumber, which gives the written form that the card uses;
            // other values are shown as text.
            text(f.box)->setText(v.isNumber() ? cardNumber(v.toNumber()) : v.toText());
        } catch (const Failure& e) {
            missing = e;
        }
    }
    // Read back from the boxes and not taken from the record, so that formatting, or a box
    // altering what it was given, is not mistaken later for an edit by the user.
    shown_ = cardTexts();
    newCard_ = false;
    showRecordPicture();
    if (missing)
        throw *missing;
}

// Puts another selection or order on the card. The marker names it on the card, and an empty
// marker hides the label. view_ must exist, and failures are thrown to the caller, which has to
// catch them. showRecord then replaces the texts on the card.
void Form11::setView(const QString& sql, const QVariantList& params, const QString& marker)
{
    view_->setRecordSource(sql, params);
    view_->refresh();
    label(40)->setCaption(marker);
    label(40)->setVisible(!marker.isEmpty());
    showRecord();
    // A grid view left open (the sort reached from the menu over it) shows the new order.
    if (Picture3->visible() && gridView_)
        fillGridRows(gridView_);
}

// Checks the fields one by one, and writes only when all of them pass, so a refused card leaves
// the table untouched. The result is true once the write has gone through, and false for a
// refusal, a failed write or no current record.
bool Form11::SaveCard()
{
    if (!view_)
        return false;
    bool saved = false;
    guarded([&] {
        QVariantMap values;
        for (const ArchiveField& f : archiveFields()) {
            const QString column = QString::fromLatin1(f.column);
            TextBox* box = text(f.box);
            const QString t = box->text();
            const QString trimmed = t.trimmed();
            // Text fields are stored exactly as typed, outer spaces included; the trimmed copy
            // serves the numeric and postcode checks.
            QVariant v = t;
            // The card stays as typed; the focus goes where the fault is.
            const auto refuse = [&](const QString& name, int limit = 0) {
                msgBox(limit > 0 ? QStringLiteral("Il numero del campo \"%1\" è troppo grande (al massimo %2 cifre "
                                                  "prima della virgola): la scheda non è stata salvata.")
                                       .arg(name)
                                       .arg(limit)
                                 : QStringLiteral("Il campo \"%1\" accetta solo numeri: la scheda non è stata salvata.")
                                       .arg(name),
                       48, QStringLiteral("Errore"));
                // The user corrects the field the box names: a page laid over it goes first.
                const auto twips = [](const Control* c) { return QRect(c->left(), c->top(), c->width(), c->height()); };
                // The left, top, width and height of both controls are compared, so the page is
                // closed only if it covers the box at fault.
                if (messageFrame()->visible() && twips(box).intersects(twips(messageFrame())))
                    messageFrame()->setVisible(false);
                box->setFocus();
            };
            if (isPostcode(*kind_, column)) {
                // A postcode keeps its digits as typed, leading zeros too.
                static const QRegularExpression digits(QStringLiteral("^[0-9]*$"));
                // Returning the void call of refuse leaves the whole lambda, so saved stays false
                // and no field is written.
                if (!digits.match(trimmed).hasMatch())
                    return refuse(cardName(column));
                // The pattern also matches empty text, so a blank postcode gets this far and is
                // stored as null.
                v = trimmed.isEmpty() ? QVariant() : QVariant(trimmed);
            } else if (f.numeric && !trimmed.isEmpty()) {
                const auto n = readCardNumber(t);
                if (!n)
                    return refuse(cardName(column));
                // The text is a readable number but too large for its column. Passing the limit
                // makes refuse choose the message that names the greatest number of digits.
                if (!fitsField(*kind_, column, *n))
                    return refuse(cardName(column), fieldLimit(*kind_, column));
                v = *n;
            } else if (f.numeric) {
                // A blank numeric box is stored as null, which keeps "not given" apart from zero.
                v = QVariant();
            }
            values[column] = v;
        }
        // Adds the picture column only while a changed picture is waiting to be stored, so an
        // ordinary text edit does not send the picture again.
        addPictureTo(values);
        qint64 rid = 0;
        if (newCard_) {
            store_->addNew(values);
            // After addNew the bookmark of store_ is the rowid of the new record, the same value
            // that view_ knows as Rid.
            rid = store_->bookmark().toLong();
            // The new record is the table's last: the view goes back to the whole table.
            view_->setRecordSource(viewSql());
            label(40)->setVisible(false);
            label(40)->setCaption({});
        } else {
            // There is no record to update, for example in an empty archive; saved stays false,
            // and CheckPendingEdits then stops the command that asked.
            if (view_->eof() || view_->bof())
                return;
            rid = view_->field(QStringLiteral("Rid")).toLong();
            // store_ keeps its own position, so it must be moved to the card's row before update,
            // or another record would be overwritten.
            store_->refresh();
            store_->setBookmark(Variant(static_cast<long long>(rid)));
            store_->update(values);
        }
        // Set straight after the write: should the refresh or the display below fail, the failure
        // is shown but the card still counts as saved.
        saved = true;
        view_->refresh();
        // The edit may have moved the card within the current order, so it is found again by its
        // row and not by its old position.
        view_->find(QStringLiteral("Rid"), Variant(static_cast<long long>(rid)));
        showRecord();
    });
    return saved;
}

// Asks about unsaved input and answers through AbortAction: "Esci" means the calling command must
// stop, "End" means the edits were dropped. When nothing is pending, or the save succeeds,
// AbortAction is left alone, so the caller sets it beforehand.
void Form11::CheckPendingEdits()
{
    if (!cardChanged())
        return;
    const int answer = msgBox(QStringLiteral("Vuoi salvare le modifiche apportate alla scheda?"), 35,
                              QStringLiteral("Archivio"));
    if (answer == 6) {
        // A save refused or failed stops the command that asked: the card keeps what was typed.
        if (!SaveCard())
            state().AbortAction = "Esci";
    } else if (answer == 7) {
        // Reloads the record that view_ still stands on. For a new card this drops the unsaved
        // entry and brings back the card shown before it.
        guarded([&] { showRecord(); });
        state().AbortAction = "End";
    } else {
        // Any answer other than 6 or 7 leaves the card as typed and stops the command.
        state().AbortAction = "Esci";
    }
}

// Moves by step records, negative for backwards, after settling unsaved input. "End" does not stop
// the move; only "Esci" does.
void Form11::MoveRecord(int step)
{
    if (!view_)
        return;
    state().AbortAction = "";
    CheckPendingEdits();
    if (state().AbortAction == "Esci")
        return;
    // Read after CheckPendingEdits, because a save refreshes the view and may change both the
    // position and the count.
    const int at = view_->position(), count = view_->recordCount();
    // With 10 records at position 8, a step of 5 gives 13 and is held at 9. The inner max keeps
    // the upper bound at 0 for an empty view, since clamp needs a high bound that is not below the
    // low one.
    const int to = std::clamp(at + step, 0, std::max(0, count - 1));
    if (count == 0 || to == at) {
        msgBox(QStringLiteral("Non vi sono altri dati nell'archivio."), 64, QStringLiteral("Archivio"));
        return;
    }
    view_->moveFirst();
    for (int i = 0; i < to; ++i)
        view_->moveNext();
    guarded([&] { showRecord(); });
}

void Form11::MoveToEnd(bool last)
{
    if (!view_)
        return;
    MoveRecord(last ? view_->recordCount() : -view_->recordCount());
}

// Prepares an empty card on the screen without writing a record. newCard_ makes SaveCard add
// instead of update, and view_ stays where it was, so dropping the card can return there.
void Form11::AddCard()
{
    if (!view_)
        return;
    state().AbortAction = "";
    CheckPendingEdits();
    if (state().AbortAction == "Esci")
        return;
    guarded([&] {
        store_->refresh();
        long long highest = 0;
        // Runs through store_, the whole table, because view_ may hold just the cards of a search
        // and give a number already in use. In an empty table highest stays 0 and the first card
        // gets number 1.
        for (store_->moveFirst(); !store_->eof(); store_->moveNext())
            highest = std::max(highest, static_cast<long long>(store_->field(QStringLiteral("Numero")).toLong()));
        // Box 9 holds the card number, as DeleteCard's question also shows; the other boxes are
        // emptied.
        for (int n = 1; n <= 12; ++n)
            text(n)->setText(n == 9 ? QString::number(highest + 1) : QString());
        shown_ = cardTexts();
        newCard_ = true;
        showNewCardPicture();
        text(1)->setFocus();
    });
}

void Form11::DeleteCard()
{
    if (!view_ || newCard_ || view_->eof() || view_->bof())
        return;
    if (msgBox(QStringLiteral("Vuoi cancellare la scheda numero %1 dall'archivio?").arg(text(9)->text()), 36,
               QStringLiteral("Archivio")) != 6)
        return;
    guarded([&] {
        // Both are read before the deletion: the row tells store_ what to delete, the position
        // tells the card which neighbour to show afterwards.
        const int at = view_->position();
        const qint64 rid = view_->field(QStringLiteral("Rid")).toLong();
        store_->refresh();
        store_->setBookmark(Variant(static_cast<long long>(rid)));
        store_->deleteCurrent();
        view_->refresh();
        view_->moveFirst();
        // The card that followed moves into the freed place. Deleting position 4 of five cards
        // leaves four, so min(4, 3) shows the new last one. When none is left the bound is -1, the
        // loop does not run and showRecord blanks the card.
        for (int i = 0; i < std::min(at, view_->recordCount() - 1); ++i)
            view_->moveNext();
        showRecord();
    });
}

// --- the panel ---

void Form11::ResetArchivePanel()
{
    // Clears the panel for a new page: the controls that belong to particular pages are hidden,
    // then the frame and Command14 are shown. A page opener calls this first and then shows its
    // own controls, which this would otherwise hide again.
    Picture2->setVisible(false);
    image(45)->setVisible(false);
    label(21)->setVisible(false);
    label(24)->setVisible(false);
    mnuGri->setChecked(false);
    for (Control* c : std::initializer_list<Control*>{text(13), Combo1, Command4, Command16, label(36), label(37),
                                                      label(38), label(39), Command18, Command19, Command15,
                                                      Command17, Command20, Command21, Command22, Picture1})
        c->setVisible(false);
    Command14->setVisible(true);
    messageFrame()->setVisible(true);
    Command14->setFocus();
}

void Form11::keysToPageButton()
{
    // Hidden (the open and save pages), "&OK" goes to "&No", which closes the page as "&OK" does, not
    // to a card box beside the panel nor to the page's own button, which replaces or copies a file.
    passKeysOfCovered(Command14, Command21, {Command4, Command15, Command18, Command19, Command20, Command22});
}

void Form11::fillFieldList()
{
    Combo1->clear();
    if (kind_)
        for (const QString& n : displayNames(*kind_))
            Combo1->addItem(n);
}

void Form11::OpenSearchPage()
{
    screen().setMousePointer(11);
    state().AbortAction = "";
    CheckPendingEdits();
    // "End" stops here too, unlike in MoveRecord: after the edits are dropped the search page
    // stays closed.
    if (state().AbortAction == "End" || state().AbortAction == "Esci") {
        screen().setMousePointer(0);
        return;
    }
    ResetArchivePanel();
    fillFieldList();
    messageTitle()->setCaption(QStringLiteral("Funzione di Ricerca"));
    messageText()->setCaption(
        QStringLiteral("Seleziona il campo in cui cercare nella lista; poi scrivi correttamente il dato che ti "
                       "interessa trovare.") +
        lineBreak() +
        QStringLiteral("Sarà selezionato un libro o tutti i libri contenenti quel dato, puoi vederli con la funzione "
                       "Griglia o fare il Totale dei prezzi; poi premi Rinnova per ritornare alla visione completa "
                       "dell'archivio.") +
        lineBreak() + QStringLiteral("(Se il segnalibro è memorizzato, sarà cancellato)."));
    text(13)->setVisible(true);
    text(13)->setText({});
    Combo1->setVisible(true);
    Combo1->setFocus();
    label(36)->setVisible(true);
    label(37)->setVisible(true);
    Command15->setVisible(true);
    Command16->setVisible(true);
    Command17->setVisible(true);
    Picture3->setVisible(false);
    screen().setMousePointer(0);
}

void Form11::keyOfSearchValue(int& key)
{
    const QString field = Combo1->text();
    // Compared with the names shown in the list, not with the column names of the table.
    if (key == ',' && (field == "Prezzo" || field == "Numero" || field == "Anno")) {
        msgBox(QStringLiteral("Puoi utilizzare solo caratteri numerici; se devi cercare un prezzo, puoi utilizzare il "
                              "punto al posto della virgola."),
               48, QStringLiteral("Errore"));
    } else if (key == '\'' && !apostropheWarned_) {
        msgBox(QStringLiteral("Bisognerebbe sempre mettere due apici; affinché il comando di ricerca, possa essere "
                              "effettuato correttamente."),
               16, QStringLiteral("Ricerca"));
        // From now on an apostrophe is typed without this message.
        apostropheWarned_ = true;
    } else if (key == 13) {
        Search();
    }
}

// Turns the chosen display name into a column and the typed text into a criterion, tries it on a
// separate source, and changes the card's selection only if something was found. A wrong field or
// value puts the focus on the control to correct.
void Form11::Search()
{
    if (!view_)
        return;
    const QString column = columnOfDisplayName(Combo1->text());
    const std::optional<QString> checked = checkedFieldName(column.toUpper());
    if (!checked) {
        msgBox(QStringLiteral("Controlla se hai digitato il campo correttamente."), 48, QStringLiteral("Errore"));
        Combo1->setFocus();
        return;
    }
    const std::optional<Criterion> c = searchCriterion(*checked, text(13)->text(), isPostcode(*kind_, *checked));
    if (!c) {
        msgBox(fieldByColumn(*checked)->numeric
                   ? QStringLiteral("Per questo campo bisogna immettere un numero (con il punto per i decimali).")
                   : QStringLiteral("Bisogna immettere il dato da cercare."),
               64, QStringLiteral("Archivio"));
        text(13)->setFocus();
        return;
    }
    guarded([&] {
        // Cleared before the trial query, so a search that finds nothing removes the bookmark as
        // well.
        dropBookmark();
        // A second source runs the query first, so view_ keeps its records and its position when
        // there is no match.
        data::RecordSource probe(archiveDatabase(*kind_));
        // The searched value is bound as a parameter and is not written into the SQL text.
        probe.setRecordSource(viewSql(c->where), {c->value});
        probe.refresh();
        if (probe.recordCount() == 0) {
            msgBox(QStringLiteral("Nessuna scheda contiene il dato cercato: l'archivio resta completo."), 64,
                   QStringLiteral("Archivio"));
            return;
        }
        setView(viewSql(c->where), {c->value}, QStringLiteral("Ricerca"));
        messageFrame()->setVisible(false);
    });
}

void Form11::OpenSortPage()
{
    ResetArchivePanel();
    messageTitle()->setCaption(QStringLiteral("Funzione di riordino"));
    messageText()->setCaption(
        QStringLiteral("Immetti il campo in base al quale ordinare l'archivio, cliccando sul campo desiderato nella "
                       "lista oppure digitandolo per esteso (per conoscere i nomi dei campi basta cliccare sulla "
                       "rispettiva icona del database).") +
        lineBreak() +
        QStringLiteral("Per tornare alle condizioni normali basterà premere Rinnova o Nuovo (icona con il foglio)."));
    messageFrame()->setVisible(true);
    Combo1->setVisible(true);
    Combo1->setFocus();
    label(37)->setVisible(true);
    label(39)->setCaption(QStringLiteral(
        "(Dopo aver effettuato il riordino dell'archivio, si potranno anche utilizzare i comandi Griglia o Stampa)."));
    label(39)->setVisible(true);
    Command17->setVisible(true);
    Command16->setVisible(true);
    Command18->setVisible(true);
    fillFieldList();
    screen().setMousePointer(0);
}

// Checks the name held in ArchiveFieldName. A known name is put back in upper case and AbortAction
// stays as it was; an empty or unknown one gives a message, returns the focus to the list and sets
// "Esci". The caller must therefore clear AbortAction first.
void Form11::CheckFieldName()
{
    app::SharedState& s = state();
    const QString name = s.ArchiveFieldName.toText();
    if (name.isEmpty()) {
        screen().setMousePointer(0);
        msgBox(QStringLiteral("Bisogna selezionare un campo cliccando sui nomi nella lista, oppure digitandolo "
                              "correttamente."),
               48, QStringLiteral("Errore"));
    } else if (std::optional<QString> field = checkedFieldName(name)) {
        s.ArchiveFieldName = field->toUpper();
        return;
    } else {
        screen().setMousePointer(0);
        messageFrame()->setVisible(true);
        msgBox(QStringLiteral("Controlla se hai digitato il campo correttamente."), 48, QStringLiteral("Errore"));
    }
    Combo1->setFocus();
    s.AbortAction = "Esci";
}

void Form11::Sort()
{
    if (!view_)
        return;
    app::SharedState& s = state();
    s.AbortAction = "";
    s.ArchiveFieldName = columnOfDisplayName(Combo1->text()).toUpper();
    CheckFieldName();
    if (s.AbortAction == "Esci")
        return;
    // CheckFieldName has just accepted this name, so the result can be dereferenced below without
    // another test.
    const std::optional<QString> field = checkedFieldName(s.ArchiveFieldName.toText());
    // The empty condition means that sorting shows the whole table: an earlier search ends and its
    // marker is replaced by "Ordinato". The quotes keep the field name a column name in the SQL.
    guarded([&] { setView(viewSql({}, '"' + *field + '"'), {}, QStringLiteral("Ordinato")); });
}

void Form11::OpenTotalPage()
{
    ResetArchivePanel();
    messageText()->setCaption(
        QStringLiteral("Premi Ok, se vuoi ottenere il totale dei prezzi.") + lineBreak() +
        QStringLiteral("(E' possibile anche fare la somma dei records selezionati in precedenza col comando cerca; "
                       "poi sarà necessario premere Rinnova).") +
        lineBreak() +
        QStringLiteral("Per cambiare, aggiungere o arrotondare la valuta basterà utilizzare gli appositi comandi nel "
                       "menu Opzioni. Cliccando nel campo sottostante sarà anche possibile disporre della "
                       "calcolatrice."));
    messageTitle()->setCaption(QStringLiteral("Funzione Totale"));
    Command4->setVisible(true);
    Command16->setVisible(true);
    Command17->setVisible(true);
    label(38)->setCaption(QStringLiteral("Spesa totale ="));
    label(38)->setVisible(true);
    messageFrame()->setVisible(true);
    keysToPageButton();
}

// Adds up the prices of the records in view_, so after a search the total covers the cards found
// and not the whole archive.
void Form11::Total()
{
    if (!view_)
        return;
    guarded([&] {
        double sum = 0;
        QString faulty; // the number of the first card whose price is no price
        // The loop leaves view_ past its last record, so the position is kept here and restored
        // before any message or early return.
        const Variant mark = view_->bookmark();
        for (view_->moveFirst(); !view_->eof(); view_->moveNext()) {
            const Variant p = view_->field(QStringLiteral("Prezzo"));
            // Only the first card at fault is remembered. The loop still runs to its end, and the
            // total is refused afterwards.
            if (p.isNumber() && !fitsField(*kind_, QStringLiteral("Prezzo"), p.toNumber()) && faulty.isEmpty())
                faulty = view_->field(QStringLiteral("Numero")).toText();
            sum += p.toNumber();
        }
        view_->setBookmark(mark);
        // Written before the checks, so that a refused total does not leave an older amount on the
        // page.
        label(38)->setCaption(QStringLiteral("Spesa totale ="));
        if (!faulty.isEmpty()) {
            msgBox(QStringLiteral("Il prezzo della scheda numero %1 non è un numero valido: correggilo prima di fare "
                                  "il totale.")
                       .arg(faulty),
                   48, QStringLiteral("Errore"));
            return;
        }
        // Beyond this the total would lose its cents.
        if (!std::isfinite(sum) || std::fabs(sum) >= MaxTotal) {
            msgBox(QStringLiteral("Il totale dei prezzi è troppo grande per essere calcolato con esattezza."), 48,
                   QStringLiteral("Errore"));
            return;
        }
        label(38)->setCaption(QStringLiteral("Spesa totale = ") + euro::money(sum));
    });
}

void Form11::ClearRecordSelection()
{
    if (!view_)
        return;
    // No condition, order or marker: the full table in rowid order, with the label hidden. The
    // bookmark is kept, since it names a row and not a position.
    guarded([&] { setView(viewSql(), {}, {}); });
}

void Form11::EndSelection()
{
    messageFrame()->setVisible(false);
    label(40)->setVisible(false);
    label(40)->setCaption({});
    text(1)->setFocus();
    ClearRecordSelection();
}

void Form11::panelHelp()
{
    screen().setMousePointer(11);
    app::OpenContentsGridHint();
    // The print page is recognised by its title and ends here. The other pages are told by a
    // control they show, which works because ResetArchivePanel hides those controls before a page
    // opens.
    if (messageTitle()->caption() == "Stampa") {
        encyclopedia::runTopic(QStringLiteral("TopicStampaArchivi"));
        return;
    }
    if (text(13)->visible())
        encyclopedia::runTopic(QStringLiteral("TopicCercaArchivi"));
    if (label(38)->visible())
        encyclopedia::runTopic(QStringLiteral("TopicTotale"));
    if (Command18->visible())
        encyclopedia::runTopic(QStringLiteral("TopicOrdinaArchivi"));
    if (Command20->visible())
        encyclopedia::runTopic(QStringLiteral("TopicApriArchivi"));
    if (Command22->visible())
        encyclopedia::runTopic(QStringLiteral("TopicSalvaCopia"));
    if (Command19->visible())
        encyclopedia::runTopic(QStringLiteral("TopicStampaPerOrdine"));
}

void Form11::CloseGridIfShown()
{
    // With the tick set, RestartArchive takes its grid branch, which closes the grid and returns
    // without asking anything.
    if (mnuGri->checked())
        RestartArchive();
}

// Rinnova: in a grid view it closes the grid; on the card, answered Yes, it
// drops the unsaved changes and shows the archive anew from its first record.
void Form11::RestartArchive()
{
    app::SharedState& s = state();
    screen().setMousePointer(11);
    messageFrame()->setVisible(false);
    // Leaves before the question, so closing a grid does not touch the sort, the search or the
    // bookmark through the resets below.
    if (mnuGri->checked()) {
        closeGridViews();
        screen().setMousePointer(0);
        return;
    }
    screen().setMousePointer(0);
    const QString lb = lineBreak();
    // The warning about the bookmark is added only when one is set.
    const QString question =
        QStringLiteral("Vuoi far ripartire l'archivio ?") + QString(10, ' ') + lb +
        (mnuSegna->checked() ? QStringLiteral("(I dati non salvati saranno persi,") + lb +
                                   QStringLiteral("il segnalibro, sarà cancellato).")
                             : lb + QStringLiteral("(I dati non salvati saranno persi)."));
    if (msgBox(question, 52, QStringLiteral("Archivio")) == 7)
        return;
    if (s.ArchivePictureSwap == "True") {
        // Changes the control alone, not the picture bytes held for the card; setView below
        // reloads the record's own picture through showRecord.
        image(23)->setPicture(image(20)->picture());
        s.ArchivePictureSwap = "";
    }
    s.ArchiveFieldName = "Numero";
    s.IdealNumber = "";
    s.ArchiveMark = "";
    dropBookmark();
    label(40)->setVisible(false);
    label(40)->setCaption({});
    if (view_) {
        // Has its own handler instead of guarded because this message tells the user how to
        // recover the data file.
        try {
            setView(viewSql(), {}, {});
        } catch (const Failure&) {
            msgBox(QStringLiteral("Si è verificato un errore nel ripristino del file Libri.mdb (se hai fatto una "
                                  "copia di sicurezza caricala col comando Apri nel menu File. In alternativa premi "
                                  "F2, apri il menu Opzioni e prova ad utilizzare la funzione Ripara database)."),
                   48, QStringLiteral("Errore"));
        }
    }
    // Runs the button's own click action, which puts the picture panel back at its right-hand
    // place.
    if (Command3->onClick)
        Command3->onClick();
    text(1)->setFocus();
    screen().setMousePointer(0);
}

void Form11::SetBookmark()
{
    if (!view_)
        return;
    // A new card has no row yet, and view_ still stands on the card shown before it, so a bookmark
    // set now would mark that other card.
    if (newCard_) {
        msgBox(QStringLiteral("Prima di memorizzare il segnalibro bisogna salvare la nuova scheda."), 64,
               QStringLiteral("Archivio"));
        return;
    }
    if (view_->eof() || view_->bof()) {
        msgBox(QStringLiteral("Non vi è alcuna scheda in cui mettere il segnalibro."), 64, QStringLiteral("Archivio"));
        return;
    }
    // The record itself, by its row, so that a sort or a renumbering keeps it.
    state().ArchiveBookmark = rid(*view_);
    mnuSegna->setChecked(true);
}

// The stored row and the menu tick are cleared together; GoToBookmark needs both to be set.
void Form11::dropBookmark()
{
    state().ArchiveBookmark = "";
    mnuSegna->setChecked(false);
}

void Form11::GoToBookmark()
{
    if (!view_)
        return;
    app::SharedState& s = state();
    if (!mnuSegna->checked() || s.ArchiveBookmark.isEmpty()) {
        msgBox(QStringLiteral("Non è stato memorizzato alcun segnalibro: per memorizzarlo, utilizza il comando "
                              "Segnalibro nel menu Opzioni (oppure Shift+Ins)."),
               64, QStringLiteral("Archivio"));
        return;
    }
    s.AbortAction = "";
    CheckPendingEdits();
    if (s.AbortAction == "Esci")
        return;
    guarded([&] {
        // The position is kept because a search that finds nothing may move view_; it is restored
        // below so that the card and the view still agree.
        const Variant mark = view_->bookmark();
        if (view_->find(QStringLiteral("Rid"), s.ArchiveBookmark)) {
            showRecord();
            return;
        }
        view_->setBookmark(mark);
        // Looks the row up in the whole table, apart from the current selection, to tell a card
        // hidden by a search from one that was deleted.
        data::RecordSource whole(archiveDatabase(*kind_));
        whole.setRecordSource(viewSql(QStringLiteral("rowid = ?")), {QVariant(qint64(s.ArchiveBookmark.toLong()))});
        whole.refresh();
        msgBox(whole.recordCount() > 0
                   ? QStringLiteral("La scheda del segnalibro non è fra quelle selezionate: per ritrovarla, premi "
                                    "Rinnova e torna all'archivio completo.")
                   : QStringLiteral("La scheda del segnalibro non è più nell'archivio: è stata cancellata."),
               64, QStringLiteral("Archivio"));
    });
}

// Settles the card, then the grid, then unloads the window. On return AbortAction is "Esci" if the
// window stays open. It is not cleared at the start, so an "Esci" left in it by the caller would
// stop the closing.
void Form11::CloseArchive()
{
    app::SharedState& s = state();
    screen().setMousePointer(11);
    s.EditionSwitch = 3;
    CheckPendingEdits();
    // The grid's corrections are asked for here too, so that a kept grid
    // stops the leaving command as a kept card does.
    if (s.AbortAction == "Esci" || !settleGrid()) {
        s.AbortAction = "Esci";
        screen().setMousePointer(0);
        return;
    }
    s.EditionSwitch = 0;
    s.NewsGridShown = false;
    unload();
    // The window may still be loaded after unload; that is reported as "Esci", so the caller does
    // not go on as if it had closed.
    if (loaded()) {
        s.AbortAction = "Esci";
        screen().setMousePointer(0);
    }
}

// Answers whether the calling command may go on. With nothing pending it does so without asking;
// any answer other than 6 drops the corrections. The one case that gives false is a failed write,
// which keeps the grid open for the user.
bool Form11::settleGrid()
{
    if (!DataGrid1 || !DataGrid1->dirty())
        return true;
    if (msgBox(app::gridEditsQuestion(*DataGrid1, QStringLiteral("Vuoi salvare le modifiche apportate alla griglia?")),
               36, QStringLiteral("Griglia Archivio")) == 6) {
        try {
            DataGrid1->confirm();
        } catch (const Failure& e) {
            reportDataFailure(e);
            return false;
        }
    } else {
        try {
            DataGrid1->discard();
        } catch (const Failure&) {
            // Nothing is pending any more, whatever the grid shows.
        }
    }
    return true;
}

bool Form11::onSettleUnsavedInput()
{
    app::SharedState& s = state();
    // Another window's command may be the one ending: what it set stays for it.
    const Variant abort = s.AbortAction;
    // Emptied so that the test below sees only the outcome of this check and not an "Esci" from
    // the command already running.
    s.AbortAction = "";
    CheckPendingEdits();
    const bool kept = s.AbortAction == "Esci";
    s.AbortAction = abort;
    // The grid is asked about only if the card was settled, so a user who keeps the card gets no
    // second question.
    return !kept && settleGrid();
}

void Form11::OpenDiscTextsFromArchive()
{
    // Replaces any earlier "Esci", which would make CloseArchive stop at once. Afterwards any
    // value other than "Esci" means that the window has closed and the disc texts can open.
    state().AbortAction = "Ext";
    CloseArchive();
    if (state().AbortAction != "Esci")
        app::OpenDiscTexts();
}

} // namespace vt::archive
