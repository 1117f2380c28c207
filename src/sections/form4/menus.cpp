// The body window's menus, its help pages F3 to F9 and the offer to change
// the start picture.
#include "sections/form4.h"
#include "form4_parts.h"
#include "app/openers.h"
#include "sections/body_content.h"
#include "platform/trap.h"

namespace vt::sections {

using app::state;
using namespace form4;

void Form4::buildMenus()
{
    using namespace ui;
    MenuTable bar = MenuTable::sections();
    // The item names are keys and count to the letter, capitals included: helpPage compares its
    // item with "mnuAli", "mnuValo", "mnuVit" and "mnuCole" as written here.
    bar.replace("mnuCorpo", {mainPoint("Ta&bella dati")})
        .after("mnuAnimazioni", {speedUp()})
        .pages({
            {"mnuCorpoc", "&Corpo", "F3"},
            rule("mnuTh3"),
            {"mnuAli", "A&limentazione", "F4"},
            {"MnuCal", "Calori&e", "F5"},
            {"mnuValo", "&Valori nutritivi", "F6"},
            {"mnuVit", "Vita&mine e minerali", "F7"},
            {"MnuMeta", "Meta&bolismo", "F8"},
            {"mnuCole", "Cole&sterolo ed antiossidanti", "F9"},
        });
    // The handlers capture this, so the menu must not be used after the window is gone. Image9's
    // onClick is looked up when the item is chosen, not while the menu is built.
    buildMenuBar(bar,
                 {
                     {"mnuNew", [this] { ResetDataTable(); }},
                     {"mnuApri", [this] { pictureOffer(); }},
                     {"MnuPrint", [this] { printTable(); }},
                     {"mnuFit", [this] { Image9->onClick(); }},
                 },
                 Pictures + "sfondo.svg");
    // The items can be fetched by name only after buildMenuBar. ResetDataTable reads mnuMax, so
    // this must have run before the first reset.
    mnuNew = menuItem("mnuNew"), mnuApri = menuItem("mnuApri"), mnuMax = menuItem("mnuMax");
    mnuContenuti = menuItem("mnuContenuti");
}

// Takes the first page whose item matches and stops there. An item without a page leaves the frame
// as it was, since the reset comes after the match.
void Form4::helpPage(const QString& item)
{
    for (const content::Body::HelpPage& page : content::body().help) {
        if (page.item != item)
            continue;
        ResetMessageFrame();
        Label21->setCaption(joined(page.lines));
        Label20->setCaption(page.title);
        if (item == QLatin1String("mnuAli"))
            showReading(Command14);
        // Each further-reading button at the end of the line that names its
        // subject (readingPlaces); the design's tops where the text lacks it.
        if (item == QLatin1String("mnuValo")) {
            // Command3 serves two pages, so each sets its own top, 5560 here and 5320 for mnuVit,
            // before showReading places the button.
            Command3->setTop(5560);
            showReading(Command3);
        }
        if (item == QLatin1String("mnuVit")) {
            showReading(Command12);
            Command3->setTop(5320);
            showReading(Command3);
        }
        if (item == QLatin1String("mnuCole"))
            showReading(Command15);
        Frame9->setVisible(true);
        Image16->setTooltip(page.link);
        if (item == QLatin1String("mnuCole"))
            Image16->setLeft(5000);
        Image16->setVisible(true);
        focusOn(Command7);
        return;
    }
}

// Picture1 and the three buttons take the place of Picture2; ResetDataTable swaps them back.
void Form4::pictureOffer()
{
    ResetMessageFrame();
    Label21->setCaption(joined(content::body().apri));
    Label20->setCaption(QStringLiteral("Apri"));
    Picture2->setVisible(false);
    for (Control* c : std::initializer_list<Control*>{Command8, Command9, Command10, Picture1})
        c->setVisible(true);
    Frame9->setVisible(true);
}

// When askStartPicture returns false the offer stays open, because only the reset closes it here.
void Form4::replaceStartPicture()
{
    if (askStartPicture(Image11))
        ResetDataTable();
}

} // namespace vt::sections
