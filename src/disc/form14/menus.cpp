// The disc-texts window's menus.
#include "disc/form14.h"
#include "app/openers.h"
#include "platform/trap.h"

namespace vt::disc {

using app::state;

void Form14::buildMenus()
{
    auto item = [this](const char* name, const char* caption, MenuItem* parent, const char* key = "",
                       std::function<void()> action = {}) {
        MenuItem* m = makeMenu(QString::fromUtf8(name), QString::fromUtf8(caption), parent, QString::fromLatin1(key));
        if (action)
            m->onClick = std::move(action);
        return m;
    };

    auto nav = [this](void (*opener)()) { return [this, opener] { go(opener); }; };

    MenuItem* file = item("mnuFile", "&File", nullptr);
    mnuNuovo = item("mnuNuovo", "&Nuovo", file, "Ctrl+N", [this] { nuovo(); });
    item("mnuTf1", "-", file);
    mnuStampa = item("mnuStampa", "Sta&mpa", file, "Ctrl+P");
    item("mnuTf2", "-", file);
    mnuChiudi = item("mnuChiudi", "&Chiudi", file, "Shift+Del", [this] { mnuCoper->click(); });
    item("mnuTf3", "-", file);
    mnuEsci = item("mnuEsci", "&Esci", file, "Ctrl+Q", [this] {
        stop();
        endProgram();
    });

    MenuItem* vai = item("mnuVai", "&Vai a..", nullptr);
    mnuInizio = item("mnuInizio", "&Inizio", vai, "Ctrl+I", nav(app::OpenMainWindow));
    mnuIntro = item("mnuIntro", "Intro&duzione", vai, "Ctrl+U", nav(app::OpenIntroduction));
    item("mnuTv1", "-", vai);
    mnuCorpo = item("mnuCorpo", "Co&rpo", vai, "Ctrl+R", nav(app::OpenBody));
    mnuFitness = item("mnuFitness", "&Fitness", vai, "Ctrl+J", nav(app::OpenFitness));
    item("mnuTv2", "-", vai);
    mnuMente = item("mnuMente", "&Mente", vai, "Ctrl+M", nav(app::OpenMind));
    mnuEsercizio = item("mnuEsercizio", "E&sercizio", vai, "Ctrl+E", nav(app::OpenMindExercise));
    item("mnuTv3", "-", vai);
    mnuAnima = item("mnuAnima", "&Anima", vai, "Ctrl+A", nav(app::OpenSoul));
    mnuPot = item("mnuPot", "Poten&ziamento", vai, "Ctrl+O", nav(app::OpenSoulEmpowerment));

    mnuTesti = item("mnuTesti", "&Testi", nullptr);
    struct Song {
        const char *name, *caption;
    };
    static const Song songs[18] = {
        {"mnuBenessere", "&Ballata del benessere"}, {"mnuVia", "&Va' via"},
        {"mnuVita", "Bella &è la vita"},            {"mnuLiberi", "Se&mpre liberi"},
        {"mnuTruffa", "&E' tutto una truffa"},      {"mnuPerla", "&Una perla della natura"},
        {"MnuLet", "C&ambiamo le nostre menti"},    {"mnuLui", "L&ui è meglio di te"},
        {"MnuSveglia", "Svegl&ia pigrone"},         {"MnuDov", "&Dov'è a me la patria"},
        {"mnuAnni", "Come &passanno gli anni"},     {"MnuCome", "&Su dai tendi la mano"},
        {"mnuSogno", "Sogno &folle"},               {"mnuLascia", "&Non mi lasciare solo così"},
        {"mnuStella", "&Tu sei la mia stella"},     {"mnuCanto", "&Canto di Natale"},
        {"mnuBotte", "Semp&re botte"},              {"mnuBallo", "S&olo ballare"},
    };
    for (int t = 1; t <= 18; ++t) {
        if (t == 15)
            item("mnuTt1", "-", mnuTesti);
        if (t == 18) {
            item("mnuTt2", "-", mnuTesti);
            item("mnuTt3", "-", mnuTesti);
        }
        SongItems[size_t(t - 1)] = item(songs[t - 1].name, songs[t - 1].caption, mnuTesti, "", [this, t] { SongPage(t); });
    }

    MenuItem* options = item("mnuOpzioni", "&Opzioni", nullptr);
    mnuMusica = item("mnuMusica", "&Musica", options);
    mnuRelax = item("mnuRelax", "Rela&x", mnuMusica, "Ctrl+H");
    mnuOrient = item("mnuOrient", "Or&ient", mnuMusica, "Ctrl+K");
    mnuVita2 = item("mnuVita2", "&Tranquillità", mnuMusica, "Ctrl+W");
    MenuItem* music = item("mnuStop", "Sto&p", options, "Ctrl+S", [this] { stopMusicItem(); });
    item("mnuTo1", "-", options);
    mnuCD = item("mnuCD", "Riproduzione &CD audio", options, "", [this] { cdItem(); });
    mnuCD->setChecked(true);
    mnuDVD = item("mnuDVD", "Riproduzione &DVD wave", options, "", [this] { dvdItem(); });
    mnuMidi = item("mnuMidi", "Riproduzione Mi&di", options, "F11", [this] { midiItem(); });
    MnuMp3 = item("MnuMp3", "Riproduzione MP&3", options, "", [this] { mp3Item(); });
    item("mnuTo2", "-", options);
    mnuMultimedia = item("mnuMultimedia", "Letto&re Multimediale", options, "F12", [this] { multimediaItem(); });
    item("mnuTo3", "-", options);
    mnuAnimazioni = item("mnuAnimazioni", "&Animazioni", options, "", [this] { animazioniItem(); });
    mnuAnimazioni->setChecked(true);
    item("mnuTo4", "-", options);
    MnuSfondo = item("MnuSfondo", "&Sfondo", options);
    MnuSfondo->setChecked(true);
    mnuStop = music;

    MenuItem* archive = item("mnuArchivio", "&Archivio", nullptr);
    mnuAgenda = item("mnuAgenda", "&Agenda", archive, "Ctrl+G", nav(app::OpenAgenda));
    item("mnuTa1", "-", archive);
    mnuLibri = item("mnuLibri", "&Libri", archive, "Ctrl+L", nav(app::OpenBookArchive));
    item("mnuTa2", "-", archive);
    mnuDischi = item("mnuDischi", "&Dischi", archive, "Ctrl+D", nav(app::OpenDiscArchive));
    item("mnuTa3", "-", archive);
    mnuVideo = item("mnuVideo", "&Video", archive, "Ctrl+Y", [] {
        app::CloseSongTexts();
        app::OpenVideoArchive();
    });
    // The article link's table: the help pages' titles.
    articleRows.clear();
    for (const auto& [title, article] : std::initializer_list<std::pair<const char*, int>>{
             {"Virtù delle canzoni", 1444}, {"Canto", 1590}, {"Composizione", 1006}, {"Parte letteraria", 858},
             {"Canzoni", 3343}, {"Musicisti celebri", 1513}, {"Interpretazione", 1212}})
        articleRows.push_back({{QString::fromUtf8(title)}, article});

    MenuItem* disc = item("mnuDisco", "&Disco", nullptr);
    mnuCoper = item("mnuCoper", "&Rodado d ezadidada", disc, "Ctrl+F", nav(app::OpenDisc));
    item("mnuTd1", "-", disc);
    mnuTes = item("mnuTes", "&Testi", disc, "Ctrl+T", [this] { SongPage(1); });

    MenuItem* help = item("mnuHelp", "&Help", nullptr);
    MnuF1 = item("MnuF1", "? - &Guida      F1", help, "", [] { app::ShowWebSite(); });
    item("mnuTh1", "-", help);
    mnuContenuti = item("mnuContenuti", "C&ontenuti", help, "F2", [this] { contentsItem(); });
    item("mnuTh2", "-", help);
    mnuCanzoni = item("mnuCanzoni", "&Canzoni", help, "F3");
    item("mnuTh3", "-", help);
    mnuFunzmusica = item("mnuFunzmusica", "&Virtù delle canzoni", help, "F4");
    mnuCelebrita = item("mnuCelebrità", "&Musicisti celebri", help, "F5");
    mnuCompo = item("mnuCompo", "Com&posizione", help, "F6");
    mnuAutori = item("mnuAutori", "Parte &letteraria", help, "F7");
    mnuCantare = item("mnuCantare", "Can&to", help, "F8");
    mnuInterprete = item("mnuInterprete", "&Interpretazione", help, "F9");
    int cycle = 3; // the browse icon's counter value that opens each page
    for (MenuItem* m : {mnuCanzoni, mnuFunzmusica, mnuCelebrita, mnuCompo, mnuAutori, mnuCantare, mnuInterprete}) {
        const QString name = m->name();
        m->onClick = [this, name] {
            for (const content::DiscHelpPage& p : content::discTexts().help)
                if (p.item == name)
                    helpPage(p);
        };
        helpItems[cycle++] = m;
    }
}

void Form14::go(void (*opener)())
{
    CloseSection();
    opener();
}

void Form14::articleLinkDeclined()
{
    const QString title = Label9->caption();
    for (const ui::ArticleRow& row : articleRows)
        if (row.titles.contains(title)) {
            browser().navigate(app::ArticlePageAddress(row.article), false);
            return;
        }
}

void Form14::verseSearch()
{
    stop();
    const QString lb = state().LineBreak.toText();
    const QString wanted = inputBox(QStringLiteral("Digita la parola o il verso da cercare nel testo:") + lb + lb +
                                        QStringLiteral("(La riproduzione musicale deve essere fermata durante la "
                                                       "ricerca)."),
                                    QStringLiteral("Ricerca un verso"), QString());
    if (wanted.isEmpty())
        return;
    const qsizetype at = Text1->text().indexOf(wanted, 0, Qt::CaseSensitive);
    if (at < 0) {
        msgBox(QStringLiteral("Parola non trovata."), 48, QStringLiteral("Ricerca"));
        return;
    }
    Trap ignored;
    ignored([this] { Text1->giveFocus(); });
    Text1->setSelStart(int(at));
    Text1->setSelLength(int(wanted.size()));
}

} // namespace vt::disc
