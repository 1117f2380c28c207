// The disc-texts window's menus.
#include "disc/form14.h"
#include "app/openers.h"
#include "platform/trap.h"

namespace vt::disc {

using app::state;

// Sets up what the other methods rely on: the menu bar, the item pointers and the article table.
// In songs, track t sits at index t - 1, and that one order serves the rows, the page actions and
// SongItems, so moving an entry also changes its track number.
void Form14::buildMenus()
{
    using namespace ui;
    // The songs' own menu, its pages by track.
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
    std::vector<MenuRow> texts = {{"mnuTesti", "&Testi"}};
    MenuActions own = {
        {"mnuNuovo", [this] { nuovo(); }},
        {"mnuChiudi", [this] { mnuCoper->click(); }},
        {"mnuEsci",
         [this] {
             stop();
             endProgram();
         }},
        {"mnuStop", [this] { stopMusicItem(); }},
        {"mnuCD", [this] { cdItem(); }},
        {"mnuDVD", [this] { dvdItem(); }},
        {"mnuMidi", [this] { midiItem(); }},
        {"MnuMp3", [this] { mp3Item(); }},
        {"mnuMultimedia", [this] { multimediaItem(); }},
        {"mnuAnimazioni", [this] { animazioniItem(); }},
        {"mnuVideo",
         [] {
             app::CloseSongTexts();
             app::OpenVideoArchive();
         }},
        {"mnuTes", [this] { SongPage(1); }},
    };
    for (int t = 1; t <= 18; ++t) {
        // One rule goes before track 15 and two before track 18, so 18 songs and 3 rules make 21
        // rows after mnuTesti.
        if (t == 15)
            texts.push_back({"mnuTt1", "-", "", 1});
        if (t == 18) {
            texts.push_back({"mnuTt2", "-", "", 1});
            texts.push_back({"mnuTt3", "-", "", 1});
        }
        texts.push_back({songs[t - 1].name, songs[t - 1].caption, "", 1});
        // t is captured by value because the action runs after the loop has ended; a reference
        // would dangle. The seventh entry, MnuLet, thus keeps opening page 7.
        own[QString::fromUtf8(songs[t - 1].name)] = [this, t] { SongPage(t); };
    }

    MenuTable bar = MenuTable::sections();
    // Some renames free a name for another row: mnuVita and mnuTesti give way to the song and the
    // heading in texts, the dropped mnuTf2 leaves its name to mnuTf3, and mnuTo3 gives its own to
    // the rule added further down.
    bar.drop({"mnuApri", "mnuSalva", "mnuTf2"})
        .rename({{"mnuNew", "mnuNuovo"}, {"MnuPrint", "mnuStampa"}, {"mnuExit", "mnuEsci"}, {"mnuTf3", "mnuTf2"},
                 {"mnuTf4", "mnuTf3"}, {"mnuIni", "mnuInizio"}, {"mnuFit", "mnuFitness"}, {"mnuEse", "mnuEsercizio"},
                 {"mnuOpz", "mnuOpzioni"}, {"mnuPlay", "mnuMusica"}, {"mnuVita", "mnuVita2"}, {"mnuTo3", "mnuTo4"},
                 {"mnuSfondo", "MnuSfondo"}, {"mnuCopertina", "mnuCoper"}, {"mnuTesti", "mnuTes"}})
        .caption("mnuChiudi", "&Chiudi")
        .caption("mnuCorpo", "Co&rpo")
        .before("mnuOpz", texts)
        .caption("mnuPlay", "&Musica")
        // The players in place of the maxims.
        .replace("mnuMax", {ticked({"mnuCD", "Riproduzione &CD audio"}),
                            {"mnuDVD", "Riproduzione &DVD wave"},
                            {"mnuMidi", "Riproduzione Mi&di", "F11"},
                            {"MnuMp3", "Riproduzione MP&3"}})
        .after("mnuTo2", {{"mnuMultimedia", "Letto&re Multimediale", "F12"}, rule("mnuTo3")})
        .caption("mnuSfondo", "&Sfondo")
        .pages({
            {"mnuCanzoni", "&Canzoni", "F3"},
            rule("mnuTh3"),
            {"mnuFunzmusica", "&Virtù delle canzoni", "F4"},
            {"mnuCelebrità", "&Musicisti celebri", "F5"},
            {"mnuCompo", "Com&posizione", "F6"},
            {"mnuAutori", "Parte &letteraria", "F7"},
            {"mnuCantare", "Can&to", "F8"},
            {"mnuInterprete", "&Interpretazione", "F9"},
        });
    buildMenuBar(bar, own);
    // Comes after buildMenuBar(), which makes the items these names refer to. checkSource() uses
    // four of the pointers without a null test.
    bindMenus({{&mnuCD, "mnuCD"}, {&mnuDVD, "mnuDVD"}, {&mnuMidi, "mnuMidi"}, {&MnuMp3, "MnuMp3"},
               {&MnuSfondo, "MnuSfondo"}, {&mnuLibri, "mnuLibri"}, {&mnuCoper, "mnuCoper"}});
    for (int t = 1; t <= 18; ++t)
        SongItems[size_t(t - 1)] = menuItem(QString::fromUtf8(songs[t - 1].name));

    // The article link's table: the help pages' titles.
    articleRows.clear();
    // Each title has to match what helpPage() puts in Label9, because articleLinkDeclined() finds
    // the article by that caption: "Canto" leads to 1590.
    for (const auto& [title, article] : std::initializer_list<std::pair<const char*, int>>{
             {"Virtù delle canzoni", 1444}, {"Canto", 1590}, {"Composizione", 1006}, {"Parte letteraria", 858},
             {"Canzoni", 3343}, {"Musicisti celebri", 1513}, {"Interpretazione", 1212}})
        articleRows.push_back({{QString::fromUtf8(title)}, article});
}

// An item without a help page leaves the panel as it is. The loop doesn't stop at a match, so of
// two pages with the same item the later one would stay on show.
void Form14::helpPage(const QString& item)
{
    for (const content::DiscHelpPage& p : content::discTexts().help)
        if (p.item == item)
            helpPage(p);
}

void Form14::go(void (*opener)())
{
    CloseSection();
    opener();
}

// The panel's heading is the lookup key, so the result depends on which page was shown last. The
// first matching row wins; a heading outside the table, such as "Lettore Multimediale", opens
// nothing.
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
    // Playback stops before the question is asked, so it stays stopped even when the box is
    // cancelled or left empty.
    stop();
    const QString lb = state().LineBreak.toText();
    const QString wanted = inputBox(QStringLiteral("Digita la parola o il verso da cercare nel testo:") + lb + lb +
                                        QStringLiteral("(La riproduzione musicale deve essere fermata durante la "
                                                       "ricerca)."),
                                    QStringLiteral("Ricerca un verso"), QString());
    if (wanted.isEmpty())
        return;
    // Finds the first occurrence from the start of the text, with case respected: "amore" doesn't
    // find "Amore". Position 0 is a valid hit, hence the test for below zero.
    const qsizetype at = Text1->text().indexOf(wanted, 0, Qt::CaseSensitive);
    if (at < 0) {
        msgBox(QStringLiteral("Parola non trovata."), 48, QStringLiteral("Ricerca"));
        return;
    }
    // Only the focus call is trapped, so if it fails the verse is still selected.
    Trap ignored;
    ignored([this] { Text1->giveFocus(); });
    Text1->setSelStart(int(at));
    Text1->setSelLength(int(wanted.size()));
}

} // namespace vt::disc
