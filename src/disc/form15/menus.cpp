// The disc window's menus.
#include "disc/form15.h"
#include "form15_parts.h"
#include "app/openers.h"

namespace vt::disc {

using app::state;
using namespace form15;

void Form15::buildMenus()
{
    using namespace ui;
    MenuTable bar = MenuTable::sections();
    bar.drop({"mnuApri", "mnuSalva", "mnuTf2"})
        .rename({{"mnuNew", "mnuNuovo"}, {"MnuPrint", "mnuStampa"}, {"mnuExit", "mnuEsci"}, {"mnuTf3", "mnuTf2"},
                 {"mnuTf4", "mnuTf3"}, {"mnuFit", "mnuFitness"}, {"mnuEse", "mnuEsercizio"}, {"mnuOpz", "mnuOpzioni"},
                 {"mnuPlay", "mnuMusica"}, {"mnuOrient", "MnuOryent"}, {"mnuMax", "MnuMax"}})
        .caption("mnuChiudi", "&Chiudi")
        .caption("mnuPlay", "&Musica")
        .key("mnuRelax", "Ctrl+K")
        .key("mnuOrient", "Ctrl+H")
        .replace("mnuCopertina", {mainPoint("Ta&bella")})
        .pages({
            {"mnuCanzoni", "&Disco", "F3"},
            rule("mnuTh3"),
            {"mnuFunzmusica", "&Funzione della musica", "F4"},
            {"mnuMterapia", "&Musicoterapia", "F5"},
            {"mnuStoria", "&Storia della musica", "F6"},
            {"mnuMusici", "Gra&ndi Maestri", "F7"},
            {"MnuMusfilos", "M&usiche e filosofia", "F8"},
            {"mnuArte", "&Arte e musica", "F9"},
            rule("mnuTh4"),
            {"mnuPittura", "Alt&re arti", "F11"},
            {"mnuProverbi", "&Proverbi", "F12"},
        })
        .after("mnuProverbi", {{"MnuRitratti", "&Disegno e meditazione", "Ctrl+F1"}});
    buildMenuBar(bar, {
                          {"mnuNuovo", [this] { mnuNuovoClick(); }},
                          // It ends the program at once; the song texts are never marked open here.
                          {"mnuEsci",
                           [this] {
                               musicIcon();
                               endProgram();
                           }},
                          {"mnuTabella", [this] { Image13Click(); }},
                          {"MnuRitratti", [this] { MnuRitrattiClick(); }},
                      });
    bindMenus({{&MnuMax, "MnuMax"}, {&mnuMusici, "mnuMusici"}, {&mnuProverbi, "mnuProverbi"},
               {&MnuRitratti, "MnuRitratti"}});
}

} // namespace vt::disc
