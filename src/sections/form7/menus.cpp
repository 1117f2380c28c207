// The mind window's menus, its help pages F3 to F9 and the offer to change
// the opening picture.
#include "sections/form7.h"
#include "form7_parts.h"
#include "app/openers.h"
#include "sections/mind_content.h"
#include "platform/pictures.h"
#include "platform/trap.h"

namespace vt::sections {

using app::state;
using namespace form7;

// The handlers are given by item name, so a name here must match one in the table; the pages call
// carries the F3 to F9 items, which helpPage then looks up by the same names.
void Form7::buildMenus()
{
    using namespace ui;
    MenuTable bar = MenuTable::sections();
    bar.replace("mnuMente", {mainPoint("Ta&bella dati")})
        .rename("mnuEse", "mnuMente")
        .caption("mnuEse", "Mente E&sercizio")
        .pages({
            {"mnuMentec", "&Mente", "F3"},
            rule("mnuTh3"),
            {"mnuStress", "Str&ess", "F4"},
            {"mnuCervello", "Cerve&llo", "F5"},
            {"mnuGenio", "Geni&alità", "F6"},
            {"mnuConcentra", "Concent&razione", "F7"},
            {"mnuPregiudizi", "&Pregiudizi", "F8"},
            {"mnuCapacità", "&Creatività e capacità", "F9"},
        });
    // The handler for mnuMente forwards to the click of Image9, so both do the same thing. It
    // reads onClick only when the item is chosen, so Image9 must have its handler by then, not yet
    // here.
    buildMenuBar(bar,
                 {
                     {"mnuNew", [this] { ResetMindPage(); }},
                     {"mnuApri", [this] { pictureQuestion(); }},
                     {"MnuPrint", [this] { printTable(); }},
                     {"mnuMente", [this] { Image9->onClick(); }},
                 },
                 Pictures + "sfondo.svg");
    // Kept because other methods use them later: ResetMindPage asks mnuMax whether it is checked,
    // so the menus must be built before the first reset.
    mnuApri = menuItem("mnuApri"), mnuMax = menuItem("mnuMax"), mnuSfondo = menuItem("mnuSfondo");
    mnuContenuti = menuItem("mnuContenuti");
}

// The first page whose item matches is written and ends the search. The reset of the message frame
// sits inside the match, so an item without a page leaves the window as it was.
void Form7::helpPage(const QString& item)
{
    for (const content::Mind::HelpPage& page : content::mind().help) {
        if (page.item != item)
            continue;
        ResetMessageFrame();
        Label18->setCaption(joined(page.lines));
        Label17->setCaption(page.title);
        // Shown before the showReading calls, since a reading button finds its place from the text
        // as the frame lays it out.
        Frame12->setVisible(true);
        if (item == QLatin1String("mnuStress"))
            showReading(Command4);
        if (item == QLatin1String("mnuCervello"))
            showReading(Command12);
        if (item == QLatin1String("mnuGenio"))
            showReading(Command2);
        Image18->setTooltip(page.link);
        // Image18 serves several messages and tableInformation moves it to 5200, so the place is
        // set again here.
        Image18->setLeft(4280);
        Image18->setVisible(true);
        focusOn(Command7);
        return;
    }
}

// The three buttons and Picture1 belong to this question alone; ResetMindPage hides them again.
void Form7::pictureQuestion()
{
    ResetMessageFrame();
    Label18->setCaption(joined(content::mind().apri));
    Label17->setCaption(QStringLiteral("Apri"));
    for (Control* c : std::initializer_list<Control*>{Command8, Command9, Command10, Picture1})
        c->setVisible(true);
    Frame12->setVisible(true);
}

// The window is reset only when askStartPicture reports true; otherwise it stays as it is.
void Form7::replaceStartPicture()
{
    if (askStartPicture(Image11))
        ResetMindPage();
}

} // namespace vt::sections
