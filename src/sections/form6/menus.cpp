// The fitness window's menus, its help pages F3 to F9, the offer to change
// the start picture and the Massime item that trades the side maxims for the
// exercise frames.
#include "sections/form6.h"
#include "form6_parts.h"
#include "app/openers.h"
#include "sections/fitness_content.h"
#include "platform/pictures.h"
#include "platform/trap.h"

namespace vt::sections {

using app::state;
using namespace form6;

void Form6::buildMenus()
{
    using namespace ui;
    MenuTable bar = MenuTable::sections();
    // The names are keys used elsewhere: mnuCont must match the menuItem lookup below, and the
    // page names must match those helpPage looks for in the content and in its map of reading
    // buttons.
    bar.replace("mnuFit", {mainPoint("Ta&bella dati")})
        .key("mnuVideo", "Ctrl+J")
        .rename("mnuContenuti", "mnuCont")
        .pages({
            {"mnuFitnessc", "&Corpo e fitness", "F3"},
            rule("mnuTh3"),
            {"mnuBody", "&Potenziamento", "F4"},
            {"mnuAlle", "A&llenamento", "F5"},
            {"mnuFit", "Fitne&ss", "F6"},
            {"mnuModi", "Modi di ese&rcizio", "F7"},
            {"mnuDisp", "&Dispendio energetico", "F8"},
            {"mnuAtt", "&Attività adatta", "F9"},
        });
    buildMenuBar(bar,
                 {
                     {"mnuNew", [this] { ShowFitnessHome(); }},
                     {"mnuApri", [this] { pictureOffer(); }},
                     {"MnuPrint", [this] { printCard(); }},
                     {"mnuExit",
                      [this] {
                          musicIcon();
                          endProgram();
                      }},
                     {"mnuIntro",
                      [this] {
                          go(app::OpenIntroduction);
                          state().LowLedgerLines = Variant(); // the opener's empty result
                      }},
                     {"mnuMente", [this] { Image9->onClick(); }},
                     {"mnuMax", [this] { maximsToggle(); }},
                 },
                 Pictures + "sfondo.svg");
    // The items can be looked up only once the bar is built. Image4, Command9 and messageOk click
    // them through these pointers.
    mnuNew = menuItem("mnuNew"), mnuApri = menuItem("mnuApri"), mnuMax = menuItem("mnuMax");
    mnuCont = menuItem("mnuCont");
}

void Form6::helpPage(const QString& item)
{
    // The further-reading button of the pages that have one.
    const std::map<QString, CommandButton*> reading = {
        {QStringLiteral("mnuFitnessc"), Command13},
        {QStringLiteral("mnuFit"), Command4},
        {QStringLiteral("mnuDisp"), Command2},
        {QStringLiteral("mnuAtt"), Command5},
    };
    // An item without a page in the content runs through the loop and leaves the window unchanged,
    // since the reset comes only after a match.
    for (const content::Fitness::HelpPage& page : content::fitness().help) {
        if (page.item != item)
            continue;
        // Has to come before the lines below, as it would hide the reading button and the link
        // they show.
        ResetMessageFrame();
        Label35->setCaption(joined(page.lines));
        Label34->setCaption(page.title);
        Frame12->setVisible(true);
        // mnuBody, mnuAlle and mnuModi are not in the map, so their pages show no reading button.
        if (auto it = reading.find(item); it != reading.end())
            showReading(it->second);
        Image68->setTooltip(page.link);
        Image68->setLeft(page.linkLeft);
        Image68->setVisible(true);
        focusOn(Command8);
        return;
    }
}

void Form6::pictureOffer()
{
    ResetMessageFrame();
    Label35->setCaption(joined(content::fitness().apri));
    Label34->setCaption(QStringLiteral("Apri"));
    Picture3->setVisible(false);
    // Shown after the reset, which hides all four. Command14 accepts the offer through
    // replaceStartPicture, and Command9 declines it by clicking mnuNew.
    for (Control* c : std::initializer_list<Control*>{Command9, Command14, Picture1, Command10})
        c->setVisible(true);
    Frame12->setVisible(true);
}

void Form6::replaceStartPicture()
{
    // When askStartPicture returns false the offer stays on screen. Otherwise ShowFitnessHome
    // closes the frame and shows Picture2 again, which the offer's reset had hidden.
    if (askStartPicture(Image32))
        ShowFitnessHome();
}

// Flips the tick first and then acts on its new value. If the exercise columns show while the item
// is ticked, the first click clears the tick and hides them, leaving both sides empty; the second
// sets it and brings the maxims.
void Form6::maximsToggle()
{
    mnuMax->setChecked(!mnuMax->checked());
    const bool on = mnuMax->checked();
    if (!on)
        for (Label* m : {Label5, Label6, Label28})
            m->setVisible(false);
    // Frame9 answers for both columns, because showExerciseColumns shows and hides the two
    // together.
    if (Frame9->visible() && !on) {
        Frame9->setVisible(false);
        Frame10->setVisible(false);
        mnuMax->setCaption(QStringLiteral("Mass&ime"));
    } else if (on) {
        for (Label* m : {Label5, Label6, Label28})
            m->setVisible(true);
        Frame9->setVisible(false);
        Frame10->setVisible(false);
    }
}

} // namespace vt::sections
