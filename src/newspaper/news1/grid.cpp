// The newspaper window's grid views: the full-size and the small view of the
// grid panel, the three grid types with their ticks and the type label, the
// grid icon, and the data grid over the records of the archive, whose edits
// wait in the grid until the New command's question settles them.
#include "newspaper/news1.h"
#include "app/grid_edits.h"
#include "platform/data.h"
#include "platform/trap.h"
#include <map>

namespace vt::newspaper {

namespace {
const QString Table = QStringLiteral("Articoli");
} // namespace

void News1::buildArticleGrid()
{
    ArticleGrid = make<data::DataGrid>(QStringLiteral("ArticleGrid"), 0, 0, 11985, 7335, Picture3);
    ArticleGrid->setFontSize(8);
    // The grid covers its panel: the mouse over it is the mouse over the panel.
    ArticleGrid->onMouseMove = Picture3->onMouseMove;
    ArticleGrid->onDirty = [this] { v.GridChanged = QStringLiteral("Si"); };
    // Its edits are the newspaper's own business; a question another window's road asks names it.
    app::namesItsWindow(*ArticleGrid, [] { return QStringLiteral("Giornale"); });
    // The archive record's fields and their lengths, as the field information tells them.
    data::holdToRecord(
        *ArticleGrid,
        [](const QString& column) {
            using R = data::FieldRule;
            static const std::map<QString, R> rules = {
                {QStringLiteral("Numero"), {R::WholeNumber, 8}},   {QStringLiteral("Titolo"), {R::Text, 100}},
                {QStringLiteral("Articolo"), {R::Text, 2000}},     {QStringLiteral("Data"), {R::Text, 30}},
                {QStringLiteral("Categoria"), {R::WholeNumber, 0}}, {QStringLiteral("Email"), {R::Text, 50}},
                {QStringLiteral("Telefono"), {R::Text, 30}},       {QStringLiteral("Collegamento"), {R::WholeNumber, 0}},
            };
            const auto it = rules.find(column);
            return it == rules.end() ? R{} : it->second;
        },
        QStringLiteral("Archivio"),
        [this](const QString& column, const QString& typed) { return heldNumber(column, typed); });
}

// An article's number is its key: no two articles hold one. The editable grid
// shows every article, with the edits not yet saved, and the edited row shows
// the typed number already: another row showing it is another article.
QString News1::heldNumber(const QString& column, const QString& typed)
{
    const QString t = typed.trimmed();
    if (column != QLatin1String("Numero") || t.isEmpty() || !gridSource_)
        return {};
    bool ok = false;
    const qlonglong n = t.toLongLong(&ok);
    const int col = int(gridSource_->columns().indexOf(column));
    if (!ok || col < 0)
        return {};
    int showing = 0;
    for (int r = 0; r < ArticleGrid->rows(); ++r) {
        bool number = false;
        if (ArticleGrid->cell(r, col).trimmed().toLongLong(&number) == n && number)
            ++showing;
    }
    if (showing < 2)
        return {};
    return QStringLiteral("Il campo \"Numero\" accetta solo un numero che nessun altro articolo ha già (l'articolo "
                          "n° %1 è già nell'archivio): la modifica non è stata salvata.")
        .arg(n);
}

void News1::wireGrid()
{
    auto on = [this](const char* name, std::function<void()> f) { menuItem(QString::fromLatin1(name))->onClick = std::move(f); };
    on("mnuGriglia", [this] { gridCommand(); });
    on("mnuGri1", [this] { grid1(); });
    on("mnuGri2", [this] { grid2(); });
    on("mnuGri3", [this] { grid3(); });
    on("mnuCaratpic", [this] { gridFont("mnuCaratpic", 8); });
    on("mnuCaratMed", [this] { gridFont("mnuCaratMed", 10); });
    on("mnuCaratGra", [this] { gridFont("mnuCaratGra", 12); });
    on("mnuLinee", [this] {
        MenuItem* m = menuItem(QStringLiteral("mnuLinee"));
        m->setChecked(!m->checked());
        ArticleGrid->setBorderStyle(m->checked() ? 1 : 0);
    });
    ArticleGrid->setBorderStyle(menuItem(QStringLiteral("mnuLinee"))->checked() ? 1 : 0);
    Image14->onClick = [this] { gridIcon(); };
    Label24->onClick = [this] { gridIcon(); };
    Image16->onClick = [this] { smallGrid(); };
    Image16->onDblClick = [this] {
        if (Picture3->visible())
            gridIcon();
    };
    Label30->onClick = [this] {
        pressed(Label30);
        gridCommand();
    };
}

void News1::gridFont(const char* item, double size)
{
    for (const char* m : {"mnuCaratpic", "mnuCaratMed", "mnuCaratGra"})
        menuItem(QString::fromLatin1(m))->setChecked(qstrcmp(m, item) == 0);
    ArticleGrid->setFontSize(size);
}

// The grid shows the records of the article source as they stand; edits not
// yet settled stay on their records. A selection is shown read-only: its rows
// are places in a query, not records that an edit could be written back to.
void News1::showArticleGrid()
{
    // Over the panel's picture of a grid; in the small view over its picture edges too, since the
    // grid brings scroll bars of its own.
    const bool edges = Image47->visible() || Image48->visible();
    ArticleGrid->move(0, 0, Picture3->width() - (edges ? 0 : 30), Picture3->height() - (edges ? 0 : 45));
    Trap unreadable; // an archive that cannot be read leaves the grid empty
    unreadable([this] {
        data::RecordSource& rs = ArticleSource();
        if (!rs.isOpen())
            rs.refresh();
        gridSource_ = articleSource_;
        ArticleGrid->bind(gridSource_.get());
        ArticleGrid->setReadOnly(rs.recordSource() != Table);
        ArticleGrid->reload();
        // Every opening starts where a fresh grid does, whatever view showed it last.
        ArticleGrid->toFirstRecord(QStringLiteral("Numero"));
    });
}

// Yes of the New command's question writes the grid's edits, each into its
// record, all or none; No drops them. A refused write is told and leaves the
// edits in the grid. Edits made on an archive since replaced are dropped.
bool News1::settleGridEdits(bool keep)
{
    if (!ArticleGrid->dirty())
        return true;
    if (keep && gridSource_ && gridSource_ == articleSource_) {
        Trap failed([] {
            msgBox(QStringLiteral("Non è stato possibile salvare le modifiche della griglia nell'archivio del "
                                  "giornale."),
                   48, QStringLiteral("Errore"));
        });
        if (!failed([this] { ArticleGrid->confirm(); }))
            return false;
    }
    ArticleGrid->discard();
    return true;
}

// Edits that can still be written: made in the grid on the archive in use.
bool News1::gridEditsPending() const
{
    return loaded() && ArticleGrid && ArticleGrid->dirty() && gridSource_ && gridSource_ == articleSource_;
}

bool News1::onSettleUnsavedInput()
{
    if (!gridEditsPending())
        return true;
    const QString question = QStringLiteral("Vuoi salvare le modifiche apportate alla griglia?");
    const bool keep =
        msgBox(app::gridEditsQuestion(*ArticleGrid, question), 36, QStringLiteral("Griglia Archivio")) == Yes;
    if (!settleGridEdits(keep)) {
        // Kept with its edits: whatever was on its way (a link's hourglass) ends here.
        screen().setMousePointer(0);
        return false;
    }
    v.GridChanged.clear();
    return true;
}

void News1::gridCommand()
{
    MenuItem* grid = menuItem(QStringLiteral("mnuGriglia"));
    if (menuItem(QStringLiteral("mnuGri1"))->checked()) {
        gridIcon();
        return;
    }
    screen().setMousePointer(11);
    if (grid->checked()) {
        RestartNewspaper();
        grid->setChecked(false);
        menuItem(QStringLiteral("mnuGri3"))->setChecked(false);
        return;
    }
    Image47->setVisible(false);
    Image48->setVisible(false);
    Picture3->move(0, 520, 11980, 7380); // the window's width
    grid->setChecked(true);
    Picture3->setVisible(true);
    Image11->setVisible(true);
    Timer25->setEnabled(true);
    showArticleGrid();
    screen().setMousePointer(0);
}

void News1::gridIcon()
{
    Frame4->setVisible(false);
    Text5->setVisible(false);
    menuItem(QStringLiteral("mnuElenco"))->setChecked(false);
    if (Picture3->visible()) {
        // The type's tick and the type label stay, so the icon can bring the same type back.
        Picture3->setVisible(false);
        menuItem(QStringLiteral("mnuGriglia"))->setChecked(false);
        Image11->setVisible(false);
        Label2->setVisible(false);
        return;
    }
    CloseCommandPanel();
    bool typed = false;
    for (const char* m : {"mnuGri1", "mnuGri2", "mnuGri3"})
        typed = typed || menuItem(QString::fromLatin1(m))->checked();
    if (!typed) {
        gridCommand();
        return;
    }
    const QString type = Label24->caption();
    if (type == QLatin1String("1"))
        grid1();
    else if (type == QLatin1String("2"))
        grid2();
    else if (type == QLatin1String("3"))
        grid3();
    else
        gridCommand();
}

void News1::smallGrid()
{
    Picture3->setVisible(true);
    menuItem(QStringLiteral("mnuGriglia"))->setChecked(true);
    menuItem(QStringLiteral("mnuGri3"))->setChecked(true);
    Image47->setVisible(true);
    Image48->setVisible(true);
    Picture3->move(40, 2580, 6000, 4000);
    Label2->setVisible(false);
    Image11->setVisible(false);
    showArticleGrid();
}

void News1::grid1()
{
    MenuItem* one = menuItem(QStringLiteral("mnuGri1"));
    if (Picture3->visible()) {
        NewCommand();
        if (loaded())
            Label30->onClick();
        return;
    }
    // The panel is hidden here: the other types' ticks go. Running the grid
    // icon instead would bring that other type back, or grid 1 over again.
    menuItem(QStringLiteral("mnuGri2"))->setChecked(false);
    menuItem(QStringLiteral("mnuGri3"))->setChecked(false);
    LeaveGridView();
    // Unticked while the full-size view opens, which hands a ticked grid 1 to the grid icon.
    one->setChecked(false);
    gridCommand();
    one->setChecked(true);
    Label24->setCaption(QStringLiteral("1"));
    Label24->setVisible(true);
}

void News1::grid2()
{
    MenuItem* two = menuItem(QStringLiteral("mnuGri2"));
    if (two->checked()) {
        NewCommand();
        if (loaded())
            Label30->onClick();
        return;
    }
    if (menuItem(QStringLiteral("mnuGri1"))->checked() || menuItem(QStringLiteral("mnuGri3"))->checked()) {
        if (Picture3->visible()) {
            gridIcon();
        } else {
            // As in grid 1: hidden, the other type is only unticked, not brought back.
            menuItem(QStringLiteral("mnuGri1"))->setChecked(false);
            menuItem(QStringLiteral("mnuGri3"))->setChecked(false);
        }
    }
    if (Picture3->visible()) {
        NewCommand();
        return;
    }
    Picture3->move(0, Picture3->top(), 11980, Picture3->height());
    if (two->checked()) {
        gridIcon();
        return;
    }
    screen().setMousePointer(11);
    Frame4->setVisible(false);
    LeaveGridView();
    v.NewsExitRequest.clear();
    CloseCommandPanel();
    if (v.NewsExitRequest == QLatin1String("Esci") || v.NewsExitRequest == QLatin1String("End"))
        return;
    if (height() == 7200 && width() == 9600) {
        Label11->setCaption(QStringLiteral("Griglia"));
        Picture3->move(0, Picture3->top(), 9495, Picture3->height());
    } else {
        Label11->setCaption(QStringLiteral("Griglia giornale"));
    }
    Image11->setVisible(true);
    Label2->setVisible(true);
    {
        Trap unreadable;
        unreadable([this] {
            data::RecordSource& rs = ArticleSource();
            if (!rs.isOpen())
                rs.refresh();
            rs.moveLast();
            rs.moveFirst();
            showCurrentRecord();
        });
    }
    menuItem(QStringLiteral("mnuGriglia"))->setChecked(true);
    Trap skip;
    skip([this] { Picture3->setVisible(true); });
    skip([this, two] {
        two->setChecked(true);
        menuItem(QStringLiteral("mnuGri1"))->setChecked(false);
        menuItem(QStringLiteral("mnuGri3"))->setChecked(false);
    });
    skip([this] {
        Label24->setCaption(QStringLiteral("2"));
        Label24->setVisible(true);
    });
    skip([this] { Picture12->setVisible(true); });
    skip([this] { showArticleGrid(); });
    screen().setMousePointer(0);
    two->setChecked(Picture3->visible());
    if (Picture3->visible())
        Label24->setCaption(QStringLiteral("2"));
    Label24->setVisible(Picture3->visible());
    Label2->setLeft(100);
    screen().setMousePointer(0);
}

void News1::grid3()
{
    MenuItem* three = menuItem(QStringLiteral("mnuGri3"));
    three->setChecked(!three->checked());
    if (Picture3->visible())
        NewCommand();
    else
        smallGrid();
}

} // namespace vt::newspaper
