// The soul window's menus, its help pages F3 to F9 and the offer to change
// the opening picture.
#include "sections/form9.h"
#include "form9_parts.h"
#include "app/openers.h"
#include "sections/soul_content.h"
#include "platform/pictures.h"
#include "platform/trap.h"

namespace vt::sections {

using app::state;
using namespace form9;

// Adapts the common section table to this window, then builds the bar from it. The page names
// serve as keys: helpPage() compares them with the items of the help texts, so both sides must
// change together.
void Form9::buildMenus()
{
    using namespace ui;
    MenuTable bar = MenuTable::sections();
    bar.replace("mnuAnima", {mainPoint("Ta&bella dati")})
        .rename("mnuPot", "mnuAnima")
        .caption("mnuPot", "Anima Poten&ziamento")
        .key("mnuPot", "Ctrl+A")
        .after("mnuPot", {rule("mnuTv4"), {"mnuRegressione", "&Esercizio di dinamica mentale", "F11"}})
        .rename("mnuContenuti", "mnuCont")
        .pages({
            {"mnuAnimac", "&Anima", "F3"},
            {"mnuSpir", "S&pirito o anima", "F4"},
            {"mnuSilenzio", "Silen&zio e preghiera", "F5"},
            {"mnuSuoni", "&Suoni e musica", "F6"},
            {"mnuImmagini", "&Immagini e pace", "F7"},
            {"mnuGiovin", "Giovi&nezza", "F8"},
            {"mnuMissione", "Scopo della &vita", "F9"},
        });
    buildMenuBar(bar, {
                          {"mnuNew", [this] { ResetToOpeningView(); }},
                          {"mnuApri", [this] { pictureOffer(); }},
                          {"mnuRegressione", [this] { exerciseItem(); }},
                          {"mnuMax", [this] { maximsItem(); }},
                      });
    // Kept for later use: tableOk(), RenewGrowthTable() and exerciseItem() change the caption of
    // mnuMax, and its check mark decides whether the maxims show.
    mnuApri = menuItem("mnuApri"), mnuMax = menuItem("mnuMax");
}

// Flips the check mark first and then follows it. Hiding covers all four labels; showing brings
// the lower two only at a Label4 height of 4400, so after an answer, at 5895, just the tall panels
// appear.
void Form9::maximsItem()
{
    mnuMax->setChecked(!mnuMax->checked());
    const bool on = mnuMax->checked();
    Label4->setVisible(on);
    Label5->setVisible(on);
    // The lower two only beside panels of their reset height.
    if (!on || Label4->height() == Label4Reset) {
        Label9->setVisible(on);
        Label13->setVisible(on);
    }
}

// Shows the first page whose item matches and does nothing for an unknown name.
void Form9::helpPage(const QString& item)
{
    for (const content::Soul::HelpPage& page : content::soul().help) {
        if (page.item != item)
            continue;
        // Four pages have a reading button of their own; the others, such as mnuSuoni, pass a null
        // pointer.
        CommandButton* reading = item == QLatin1String("mnuSilenzio")   ? Command2
                                 : item == QLatin1String("mnuImmagini") ? Command4
                                 : item == QLatin1String("mnuGiovin")   ? Command5
                                 : item == QLatin1String("mnuMissione") ? Command14
                                                                        : nullptr;
        showHelpPage(page.title, joined(page.lines), reading, page.link);
        return;
    }
}

void Form9::pictureOffer()
{
    ResetMessageFrame();
    Label18->setCaption(joined(content::soul().apri));
    Label17->setCaption(QStringLiteral("Apri"));
    // Shown only for this offer, on top of what the other messages use.
    for (Control* c : std::initializer_list<Control*>{Command8, Command9, Command10, Picture1})
        c->setVisible(true);
    Frame9->setVisible(true);
}

// The window returns to its opening view only if askStartPicture() reports true; otherwise it
// stays as it is.
void Form9::replaceOpeningPicture()
{
    if (askStartPicture(Image11))
        ResetToOpeningView();
}

} // namespace vt::sections
