#include "grid_edits.h"
#include "shared_state.h"
#include "platform/data.h"
#include "platform/form.h"
#include "platform/services.h"
#include <QPointer>
#include <vector>

namespace vt::app {

namespace {

struct EditGrid {
    QPointer<data::DataGrid> grid;
    std::function<QString()> windowName;
    std::function<void()> reread;
    std::function<void(const Failure&)> storeFailed;
    bool othersAsk = true;
};

std::vector<EditGrid>& editGrids()
{
    static std::vector<EditGrid> grids;
    return grids;
}

// The grids alive now: a window's unload takes its grid with it.
std::vector<EditGrid*> liveGrids()
{
    auto& grids = editGrids();
    std::erase_if(grids, [](const EditGrid& g) { return g.grid.isNull(); });
    std::vector<EditGrid*> live;
    for (EditGrid& g : grids)
        if (g.grid->form().loaded())
            live.push_back(&g);
    return live;
}

const EditGrid* entryOf(const data::DataGrid& grid)
{
    for (const EditGrid* g : liveGrids())
        if (g->grid == &grid)
            return g;
    return nullptr;
}

QString nameOf(const EditGrid& g)
{
    const QString name = g.windowName ? g.windowName() : QString();
    return name.isEmpty() ? g.grid->form().caption().trimmed() : name;
}

QString namedQuestion(const EditGrid& g, const QString& question)
{
    const QString lb = state().LineBreak.toText();
    return question + lb + lb + QStringLiteral("(Griglia della finestra ") + nameOf(g) + QStringLiteral(")");
}

void enter(data::DataGrid& grid, EditGrid entry)
{
    auto& grids = editGrids();
    std::erase_if(grids, [&grid](const EditGrid& g) { return g.grid.isNull() || g.grid == &grid; });
    grids.push_back(std::move(entry));
}

// The grid's window shows the records as they are stored now: what it holds
// of them would otherwise go back into the archive with its next save.
void showAsStored(const EditGrid& g)
{
    if (g.grid.isNull() || !g.grid->form().loaded() || !g.reread)
        return;
    try {
        g.reread();
    } catch (const Failure&) {
        // The archive cannot be read now: the window reads it again at its next command.
    }
}

} // namespace

void asksAboutEdits(data::DataGrid& grid, std::function<QString()> windowName, std::function<void()> reread,
                    std::function<void(const Failure&)> storeFailed)
{
    enter(grid, {&grid, std::move(windowName), std::move(reread), std::move(storeFailed), true});
}

void namesItsWindow(data::DataGrid& grid, std::function<QString()> windowName)
{
    enter(grid, {&grid, std::move(windowName), {}, {}, false});
}

bool gridEditsWait()
{
    for (EditGrid* g : liveGrids())
        if (g->othersAsk && g->grid->dirty())
            return true;
    return false;
}

bool settleGridEditsBeyond(const Form& asker)
{
    return settleGridEdits([&asker](const data::DataGrid& grid) { return &grid.form() != &asker; });
}

bool settleGridEdits(const std::function<bool(const data::DataGrid&)>& which)
{
    // A question's answer may reload a window, and its grid with it: the grids are taken as they stand now.
    std::vector<EditGrid> asked;
    for (const EditGrid* g : liveGrids())
        if (g->othersAsk && which(*g->grid))
            asked.push_back(*g);
    for (const EditGrid& g : asked) {
        if (g.grid.isNull() || !g.grid->form().loaded())
            continue;
        // A cell that holds a value its field refused is put right first, in its window.
        if (g.grid->holdsRefusedCell())
            data::keepHeldCellsInSight(g.grid->form());
        if (!g.grid->dirty())
            continue;
        const int answer =
            msgBox(namedQuestion(g, QStringLiteral("Vuoi salvare le modifiche apportate alla griglia?")), 35,
                   QStringLiteral("Griglia Archivio"));
        if (answer != Yes && answer != No)
            return false;
        if (g.grid.isNull())
            continue;
        if (answer == No) {
            try {
                g.grid->discard();
            } catch (const Failure&) {
                // Nothing waits any more, whatever the grid shows.
            }
            showAsStored(g);
            continue;
        }
        try {
            g.grid->confirm();
        } catch (const Failure& e) {
            // The edits stay on their grid, to be stored or given up there.
            if (g.storeFailed)
                g.storeFailed(e);
            return false;
        }
        showAsStored(g);
    }
    return true;
}

QString gridEditsQuestion(const data::DataGrid& grid, const QString& question)
{
    const std::vector<Form*>& running = Form::running();
    const EditGrid* g = entryOf(grid);
    if (!g || running.empty() || running.front() == &grid.form())
        return question;
    return namedQuestion(*g, question);
}

} // namespace vt::app
