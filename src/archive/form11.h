#pragma once
// The archive window: agenda, books, discs and videos on one design; the
// archive openers configure it. Designed as the book archive.
//
// The card's boxes are not bound to the table: what the program writes into
// them stays in the boxes, and only SaveCard and the record commands write a
// record. The card shows the record the view stands on; the view is the
// whole table, a search selection or a sort order.
#include "archive_model.h"
#include "platform/data.h"
#include "ui/section_window.h"
#include <QPointer>
#include <array>
#include <memory>
#include <vector>

namespace vt::archive {

class Form11 : public ui::SectionWindow {
public:
    Form11() : SectionWindow(QStringLiteral("Form11")) {}
    // Label1 .. Label60, Text1 .. Text13 and the icons Image1 .. Image49 of the
    // design; Failure when the window lacks one.
    Label* label(int n) { return at(labels_, n, "Label"); }
    TextBox* text(int n) { return at(texts_, n, "Text"); }
    Image* image(int n) { return at(images_, n, "Image"); }
    PictureBox *Picture1 = nullptr, *Picture2 = nullptr, *Picture3 = nullptr;
    ComboBox* Combo1 = nullptr;
    Timer* Timer4 = nullptr;
    CommandButton *Command1 = nullptr, *Command2 = nullptr, *Command3 = nullptr, *Command4 = nullptr,
                  *Command14 = nullptr, *Command15 = nullptr, *Command16 = nullptr, *Command17 = nullptr,
                  *Command18 = nullptr, *Command19 = nullptr, *Command20 = nullptr, *Command21 = nullptr,
                  *Command22 = nullptr;
    MenuItem *mnuSfondo = nullptr, *mnuSegna = nullptr, *mnuGri = nullptr, *mnuGri1 = nullptr, *mnuGri2 = nullptr,
             *mnuGri3 = nullptr, *mnuCaratp = nullptr, *mnuCaratm = nullptr, *mnuCaratg = nullptr;

    // The one place that makes the window show an archive, every view of it
    // at once. What showed the archive before goes first: the data grid and
    // the grid views close (their ticks cleared), the selection, the chosen
    // field, the bookmark and the earlier picture are dropped, and the
    // command panel's page closes when it was another archive's. Then the
    // card is bound to the archive's table: a missing table is made with the
    // sample (in the card's order Text1, Text9, Text2 ... Text12) as its
    // first record, and the card shows the first record. The caller has
    // asked for what the card and the data grid held (settleOrStop). Throws
    // Failure when the file cannot be read; the card then shows no record.
    void bindArchive(ArchiveKind kind, const QStringList& sample);
    std::optional<ArchiveKind> kind() const { return kind_; }

    // The record commands and the dialogs, as the strip, the bar and the menus run them.
    // False when nothing was written: a field refused (the focus is in it) or the file failed.
    bool SaveCard();
    void MoveRecord(int step);   // -1 previous, +1 next; ±10 the faces "<<" and ">>"
    void MoveToEnd(bool last);   // "Primo" and "Ultimo"
    void AddCard();
    void DeleteCard();
    void CheckPendingEdits();
    void CloseArchive();
    // Every way out (the close box, Alt+F4, an unload from elsewhere, the
    // program's end) asks for the card and the data grid as the commands do.
    bool onSettleUnsavedInput() override;
    void OpenSearchPage();
    void Search();
    void OpenSortPage();
    void Sort();
    void OpenTotalPage();
    void Total();
    void EndSelection();
    void ClearRecordSelection();
    void ResetArchivePanel();
    void CheckFieldName();
    void RestartArchive();
    void CloseGridIfShown();
    // Segnalibro keeps the card's record; Vai al Segno shows it again.
    void SetBookmark();
    void GoToBookmark();
    // The bookmark belongs to the records it was set among: a new table, a search or a restart drops it.
    void dropBookmark();
    void OpenDiscTextsFromArchive();
    // The grid views and the grid's lettering (8, 10 or 12 points).
    void ShowGridView1();
    void ShowGridView1ByMenu();
    void ShowGridView2();
    void ShowGridView3();
    void SetGridLettering(int points);
    void CycleGridLettering();
    // The data commands of the Opzioni menu.
    void SqlQuery();
    void Renumber();
    void GoToNumber();
    void ChangeCurrency();
    void AddCurrency();
    void RoundPrices();
    // The records of the view in its order, as the grids and prints read them.
    data::RecordSource* view() { return view_.get(); }
    // The picture panel: each card's picture is held in its record; a
    // chosen one waits, shown, until "OK" or the card's saving stores it.
    void ShowPictureTools();
    void OpenPicture();           // "Apri" and the double click on the picture
    void DeletePicture();         // "Cancella"
    void StorePicture();          // "OK"
    void RestoreEarlierPicture(); // Image20
    bool picturePending() const { return pendingPicture_.has_value(); }
    // The option items of the picture function, the music and the display.
    void ImagesItem();
    void PlayPiece(const QString& piece);
    MenuItem *mnuMusica = nullptr, *mnuRelax = nullptr, *MnuOrient = nullptr, *mnuVita = nullptr,
             *mnuImmagini = nullptr;
    // The icons under the hotspots Label51 (tools) and Label52 (close).
    Image *Image61 = nullptr, *Image62 = nullptr;

    // The File commands: New, the saved copy, the backup copy, the prints, Exit.
    void New();
    void OpenCopyPage();
    void OpenSavedCopy();
    void SaveCopyPage();
    void SaveBackupCopy();
    void PrintPage();
    void PrintByOrderPage();
    void PrintArchive();
    void PrintByOrder();
    void PrintCardOrGrid();
    void ExitArchive();
    MenuItem *mnuOpen = nullptr, *mnuSave = nullptr, *mnuStampa = nullptr, *mnuOrdin = nullptr, *mnuStgri = nullptr;

    // The data grid over the archive's table, in which the records are
    // corrected; its edits wait for New's question.
    data::DataGrid* DataGrid1 = nullptr;
    HScrollBar* VScroll1 = nullptr; // scrolls the rows of the grid views
    MenuItem *mnuSeleziona = nullptr, *mnuDati = nullptr, *MnuCorreggi = nullptr, *mnuLinee = nullptr;
    void GriAdodc() {}
    void ShowDataGridWindow();
    void ShowDataGrid();
    void CorrectOnGrid();
    void SwitchGridLines();
    // A cell of the grid views' rows: column 0 the number, 1 to 5 the values;
    // null past the rows.
    Label* gridCell(int row, int col);
    int gridRowsShown() const;
    // A field of the table as this archive's card names it beside its box
    // ("Costi" for Prezzo in the address book).
    QString cardName(const QString& column);

protected:
    void build() override;
    void onLoad() override;
    void onUnload(int& cancel) override;

private:
    void buildDesign();
    void buildCard();
    void buildPanel();
    // While the command panel shows, what it would cut in part goes under it
    // whole; what was showing comes back when it closes.
    void panelShownOrHidden(bool shown);
    std::vector<QPointer<Control>> underPanel_;
    void buildStrip();
    void slideGridLine(int left); // Label21 to `left`, cut at the window's right edge
    void buildMenus();
    void buildFileMenu(MenuItem* file);
    void buildCorrectItem(MenuItem* options);
    void buildGridTypeItems(MenuItem* type);
    void buildDataGrid();
    void wireFile();
    // The pending-changes gate: false when it stops the command.
    bool passGate();
    // "&OK" took the keys at the reset: they go to the page's own button, which lies over it.
    void keysToPageButton();
    // The data grid's corrections, asked as New asks them: false keeps them
    // and the window (a write the file refused).
    bool settleGrid();
    bool hideDataGrid(); // true when it was shown
    // The views of the archive shown so far, let go before another is bound.
    void releaseArchiveViews(bool sameArchive);
    bool releaseDataGrid(); // true when it was shown
    void closeGridViews();  // as the restart closes them
    void openArchiveTable(ArchiveKind k, const QStringList& sample);
    void openGridSource();
    // The records as stored now on the card and the grid views, after another
    // window stored the data grid's corrections or gave them up.
    void showStoredRecords();
    void scrollGrid();
    void wireCard();
    void showRecord();
    void setView(const QString& sql, const QVariantList& params, const QString& marker);
    QString viewSql(const QString& where = {}, const QString& order = {}) const;
    QStringList cardTexts();
    bool cardChanged();
    void fillFieldList();
    void fillGridRows(int view);
    void placeGrid(bool small);
    // Writes each record of the view in one transaction; the card then
    // shows the record that was current.
    // A price the command would leave outside its field refuses the whole
    // command before anything is written, in a box with the command's title.
    void writeView(const std::function<std::optional<QVariantMap>(data::RecordSource&)>& change,
                   const QString& title = QStringLiteral("Archivio"));
    // The record's price changed; none for a record without a price. Throws
    // past writeView's walk when the price is, or would be, out of its field.
    std::optional<QVariantMap> changedPrice(data::RecordSource& v,
                                            const std::function<std::optional<double>(double)>& change);
    void helpPage(const QString& title, const QString& text);
    void archiveHelp();
    void panelHelp();
    void nextHelpIcon();
    void keyOfSearchValue(int& key);
    void buildPictures();
    void buildHelp();
    void buildOptionItems();
    void showRecordPicture();
    void showNewCardPicture();
    void dropEarlierPicture();
    void addPictureTo(QVariantMap& values) const;
    void showPicture(const QByteArray& bytes);
    void animationsSwitched(bool on) override;
    template <class C, size_t N>
    C* at(const std::array<QPointer<C>, N>& a, int n, const char* kind)
    {
        C* c = n >= 0 && size_t(n) < N ? a[size_t(n)].data() : nullptr;
        if (!c)
            throw Failure(QStringLiteral("no control Form11.%1%2").arg(QLatin1String(kind)).arg(n).toStdString());
        return c;
    }
    std::array<QPointer<Label>, 61> labels_{};
    std::array<QPointer<TextBox>, 14> texts_{};
    std::array<QPointer<Image>, 50> images_{};

    std::optional<ArchiveKind> kind_;
    std::unique_ptr<data::RecordSource> store_, view_;
    QStringList shown_;       // the card's texts as the record gave them
    bool newCard_ = false;    // "Aggiungi" made a card that is not saved yet
    bool apostropheWarned_ = false;
    std::unique_ptr<data::RecordSource> gridSource_; // the data grid's records
    ControlArray<Label> gridCells_;                  // the rows' cells beyond the design's
    int gridView_ = 0, gridTop_ = 0;                 // the view the rows show, its first row's record
    bool gridFilling_ = false;
    // The record's picture as stored, the one shown when it differs (none:
    // nothing waits to be stored), the earlier one Image20 holds and the
    // record it belongs to, and where the tools were last pressed.
    QByteArray storedPicture_, shownPicture_;
    std::optional<QByteArray> pendingPicture_, earlierPicture_;
    qint64 earlierOf_ = -1;
    int toolsPressedAt_ = 0;
};

} // namespace vt::archive
