// The mind-exercise window's menus, its help pages F3 to F9 and the offer to
// change the start picture.
#include "sections/form8.h"
#include "form8_parts.h"
#include "app/openers.h"
#include "sections/mind_exercise_content.h"
#include "platform/trap.h"

namespace vt::sections {

using app::state;
using namespace form8;

// The bar starts from the shared sections table, and only what differs here is replaced, renamed
// or given pages.
void Form8::buildMenus()
{
    using namespace ui;
    MenuTable bar = MenuTable::sections();
    bar.replace("mnuEse", {mainPoint("Ta&bella dati")})
        .rename("mnuContenuti", "mnuCont")
        .pages({
            {"mnuMentes", "&Mente (esercizio)", "F3"},
            rule("mnuTh3"),
            {"mnuMemo", "M&emoria", "F4"},
            {"mnuRicordi", "&Ricordi", "F5"},
            {"mnuNumeri", "&Numeri", "F6"},
            {"mnuLingue", "&Linguaggi", "F7"},
            {"mnuAlimenti", "&Alimenti", "F8"},
            {"mnuMalattie", "&Malattie", "F9"},
        });
    // Image9's handler is read when the item is clicked, so the menu follows whatever that image
    // does at the time.
    buildMenuBar(bar,
                 {
                     {"mnuNew", [this] { ShowExerciseStartPage(); }},
                     {"mnuApri", [this] { pictureQuestion(); }},
                     {"mnuAnima", [this] { Image9->onClick(); }},
                 },
                 BodyPictures + "sfondo.svg");
    // Looked up only once the bar exists. messageOk clicks mnuNew to get back to the start page.
    mnuNew = menuItem("mnuNew"), mnuApri = menuItem("mnuApri"), mnuMax = menuItem("mnuMax");
    mnuCont = menuItem("mnuCont");
}

// Searches the help pages for the item's name; a name without a page leaves the window untouched.
void Form8::helpPage(const QString& item)
{
    for (const content::MindExercise::HelpPage& page : content::mindExercise().help) {
        if (page.item != item)
            continue;
        // The resets come before anything is shown, because ResetMessageFrame also hides the
        // reading buttons and the link image used below.
        ResetMemoryTableIfShown();
        ResetMessageFrame();
        Label20->setCaption(joined(page.lines));
        Label19->setCaption(page.title);
        if (item == QLatin1String("mnuRicordi"))
            Command3->setVisible(true);
        if (item == QLatin1String("mnuNumeri"))
            Command2->setVisible(true);
        if (item == QLatin1String("mnuMalattie"))
            Command6->setVisible(true);
        Frame12->setVisible(true);
        Image19->setTooltip(page.link);
        Image19->setVisible(true);
        Image19->setLeft(4160);
        // Must follow the button's setVisible, since placeReadings passes over hidden buttons.
        placeReadings();
        focusOn(Command10);
        return;
    }
}

void Form8::pictureQuestion()
{
    // This reset hides the same four controls that the question then shows, so it cannot come
    // later.
    ResetMessageFrame();
    Label20->setCaption(joined(content::mindExercise().apri));
    Label19->setCaption(QStringLiteral("Apri"));
    for (Control* c : std::initializer_list<Control*>{Command11, Command12, Command13, Picture1})
        c->setVisible(true);
    Frame12->setVisible(true);
}

void Form8::replaceStartPicture()
{
    // Unless a picture was really chosen, the question stays on screen as it is.
    if (askStartPicture(Image11))
        ShowExerciseStartPage();
}

} // namespace vt::sections
