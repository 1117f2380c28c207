// The disc window's menus.
#include "disc/form15.h"
#include "form15_parts.h"
#include "app/openers.h"

namespace vt::disc {

using app::state;
using namespace form15;

void Form15::buildMenus()
{
    auto item = [this](const char* name, const char* caption, MenuItem* parent, const char* key = "",
                       std::function<void()> action = {}) {
        MenuItem* m = makeMenu(QString::fromLatin1(name), QString::fromUtf8(caption), parent, QString::fromLatin1(key));
        if (action)
            m->onClick = std::move(action);
        return m;
    };
    auto nav = [this](void (*opener)()) { return [this, opener] { go(opener); }; };

    MenuItem* file = item("mnuFile", "&File", nullptr);
    mnuNuovo = item("mnuNuovo", "&Nuovo", file, "Ctrl+N", [this] { mnuNuovoClick(); });
    item("mnuTf1", "-", file);
    mnuStampa = item("mnuStampa", "Sta&mpa", file, "Ctrl+P");
    item("mnuTf2", "-", file);
    mnuChiudi = item("mnuChiudi", "&Chiudi", file, "Shift+Del", nav(app::OpenMainWindow));
    item("mnuTf3", "-", file);
    // "&Esci" ends the program at once; the song texts are never marked open here.
    mnuEsci = item("mnuEsci", "&Esci", file, "Ctrl+Q", [this] {
        musicIcon();
        endProgram();
    });

    MenuItem* vai = item("mnuVai", "&Vai a..", nullptr);
    mnuIni = item("mnuIni", "&Inizio", vai, "Ctrl+I", nav(app::OpenMainWindow));
    mnuIntro = item("mnuIntro", "Intro&duzione", vai, "Ctrl+U", nav(app::OpenIntroduction));
    item("mnuTv1", "-", vai);
    mnuCorpo = item("mnuCorpo", "&Corpo", vai, "Ctrl+R", nav(app::OpenBody));
    mnuFitness = item("mnuFitness", "&Fitness", vai, "Ctrl+J", nav(app::OpenFitness));
    item("mnuTv2", "-", vai);
    mnuMente = item("mnuMente", "&Mente", vai, "Ctrl+M", nav(app::OpenMind));
    mnuEsercizio = item("mnuEsercizio", "E&sercizio", vai, "Ctrl+E", nav(app::OpenMindExercise));
    item("mnuTv3", "-", vai);
    mnuAnima = item("mnuAnima", "&Anima", vai, "Ctrl+A", nav(app::OpenSoul));
    mnuPot = item("mnuPot", "Poten&ziamento", vai, "Ctrl+O", nav(app::OpenSoulEmpowerment));

    MenuItem* options = item("mnuOpzioni", "&Opzioni", nullptr);
    mnuMusica = item("mnuMusica", "&Musica", options);
    mnuRelax = item("mnuRelax", "Rela&x", mnuMusica, "Ctrl+K");
    MnuOryent = item("MnuOryent", "Or&ient", mnuMusica, "Ctrl+H");
    mnuVita = item("mnuVita", "&Tranquillità", mnuMusica, "Ctrl+W");
    mnuStop = item("mnuStop", "Sto&p", options, "Ctrl+S", [this] { stopItem(); });
    item("mnuTo1", "-", options);
    MnuMax = item("MnuMax", "Mass&ime", options, "", [this] { maximsItem(); });
    MnuMax->setChecked(true);
    mnuMassime = MnuMax;
    item("mnuTo2", "-", options);
    mnuAnimazioni = item("mnuAnimazioni", "&Animazioni", options, "", [this] { animationsItem(); });
    mnuAnimazioni->setChecked(true);
    item("mnuTo3", "-", options);
    mnuSfondo = item("mnuSfondo", "S&fondo", options);
    mnuSfondo->setChecked(true);

    MenuItem* archive = item("mnuArchivio", "&Archivio", nullptr);
    mnuAgenda = item("mnuAgenda", "&Agenda", archive, "Ctrl+G", nav(app::OpenAgenda));
    item("mnuTa1", "-", archive);
    mnuLibri = item("mnuLibri", "&Libri", archive, "Ctrl+L", nav(app::OpenBookArchive));
    item("mnuTa2", "-", archive);
    mnuDischi = item("mnuDischi", "&Dischi", archive, "Ctrl+D", nav(app::OpenDiscArchive));
    item("mnuTa3", "-", archive);
    mnuVideo = item("mnuVideo", "&Video", archive, "Ctrl+Y", nav(app::OpenVideoArchive));

    MenuItem* disc = item("mnuDisco", "&Disco", nullptr);
    mnuTabella = item("mnuTabella", "Ta&bella", disc, "Ctrl+B", [this] { Image13Click(); });
    item("mnuTd1", "-", disc);
    mnuTesti = item("mnuTesti", "&Testi", disc, "Ctrl+T", nav(app::OpenDiscTexts));

    MenuItem* help = item("mnuHelp", "&Help", nullptr);
    MnuF1 = item("MnuF1", "? - &Guida      F1", help, "", [] { app::ShowWebSite(); });
    item("mnuTh1", "-", help);
    mnuContenuti = item("mnuContenuti", "C&ontenuti", help, "F2", [this] { contentsItem(); });
    item("mnuTh2", "-", help);
    mnuCanzoni = item("mnuCanzoni", "&Disco", help, "F3");
    item("mnuTh3", "-", help);
    mnuFunzmusica = item("mnuFunzmusica", "&Funzione della musica", help, "F4");
    mnuMterapia = item("mnuMterapia", "&Musicoterapia", help, "F5");
    mnuStoria = item("mnuStoria", "&Storia della musica", help, "F6");
    mnuMusici = item("mnuMusici", "Gra&ndi Maestri", help, "F7");
    MnuMusfilos = item("MnuMusfilos", "M&usiche e filosofia", help, "F8");
    mnuArte = item("mnuArte", "&Arte e musica", help, "F9");
    item("mnuTh4", "-", help);
    mnuPittura = item("mnuPittura", "Alt&re arti", help, "F11");
    mnuProverbi = item("mnuProverbi", "&Proverbi", help, "F12");
    MnuRitratti = item("MnuRitratti", "&Disegno e meditazione", help, "Ctrl+F1", [this] { MnuRitrattiClick(); });
    for (MenuItem* m : {mnuCanzoni, mnuFunzmusica, mnuMterapia, mnuStoria, mnuMusici, MnuMusfilos, mnuArte, mnuPittura,
                        mnuProverbi}) {
        const QString name = m->name();
        m->onClick = [this, name] { helpPage(name); };
    }
    int cycle = 3;
    for (MenuItem* m : {mnuCanzoni, mnuFunzmusica, mnuMterapia, mnuStoria, mnuMusici, MnuMusfilos, mnuArte, mnuPittura,
                        mnuProverbi})
        helpItems[cycle++] = m;
}

} // namespace vt::disc
