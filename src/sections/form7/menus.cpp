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

void Form7::buildMenus()
{
    auto item = [this](const char* name, const char* caption, MenuItem* parent, const char* key = "",
                       std::function<void()> action = {}) {
        MenuItem* m = makeMenu(QString::fromUtf8(name), QString::fromUtf8(caption), parent, QString::fromLatin1(key));
        if (action)
            m->onClick = std::move(action);
        return m;
    };
    auto nav = [this](void (*opener)()) { return [this, opener] { go(opener); }; };

    const FileMenu fileMenu = buildFileMenu(
        {[this] { ResetMindPage(); },
         [this] { pictureQuestion(); },
         [this] { printTable(); },
         [this] { exitItem(); }},
        [this](void (*opener)()) { go(opener); });
    mnuNew = fileMenu.newItem, mnuApri = fileMenu.open, mnuSalva = fileMenu.save, MnuPrint = fileMenu.print;
    mnuChiudi = fileMenu.close, mnuExit = fileMenu.exit;

    MenuItem* vai = item("mnuVai", "&Vai a..", nullptr);
    mnuIni = item("mnuIni", "&Inizio", vai, "Ctrl+I", nav(app::OpenMainWindow));
    mnuIntro = item("mnuIntro", "Intro&duzione", vai, "Ctrl+U", nav(app::OpenIntroduction));
    item("mnuTv1", "-", vai);
    mnuCorpo = item("mnuCorpo", "&Corpo", vai, "Ctrl+R", nav(app::OpenBody));
    mnuFit = item("mnuFit", "&Fitness", vai, "Ctrl+J", nav(app::OpenFitness));
    item("mnuTv2", "-", vai);
    mnuTabella = item("mnuTabella", "Ta&bella dati", vai, "Ctrl+B", [this] { GoToMainPoint(); });
    mnuMente = item("mnuMente", "Mente E&sercizio", vai, "Ctrl+E", [this] { Image9->onClick(); });
    item("mnuTv3", "-", vai);
    mnuAnima = item("mnuAnima", "&Anima", vai, "Ctrl+A", nav(app::OpenSoul));
    mnuPot = item("mnuPot", "Poten&ziamento", vai, "Ctrl+O", nav(app::OpenSoulEmpowerment));

    OptionActions optionActions;
    optionActions.onStop = [this] { stopItem(); };
    optionActions.onMaxims = [this] { maximsItem(); };
    optionActions.onAnimations = [this] { animationsItem(); };
    optionActions.background = Pictures + "sfondo.svg";
    const OptionsMenu optionsMenu = buildOptionsMenu(optionActions);
    mnuPlay = optionsMenu.play, mnuRelax = optionsMenu.relax, mnuOrient = optionsMenu.orient, mnuVita = optionsMenu.vita;
    mnuStop = optionsMenu.stop, mnuMax = optionsMenu.maxims, mnuAnimazioni = optionsMenu.animations;
    mnuSfondo = optionsMenu.background;
    mnuMassime = mnuMax;

    const ArchiveDiscMenus shared = buildArchiveDiscMenus([this](void (*opener)()) { go(opener); });
    mnuAgenda = shared.agenda, mnuLibri = shared.books, mnuDischi = shared.discs, mnuVideo = shared.video;
    mnuCopertina = shared.cover, mnuTesti = shared.texts;

    const HelpMenu helpMenu = buildHelpMenu(
        "mnuContenuti", [this] { contentsItem(); },
        {
            {&mnuMentec, "mnuMentec", "&Mente", "F3"},
            {&mnuStress, "mnuStress", "Str&ess", "F4"},
            {&mnuCervello, "mnuCervello", "Cerve&llo", "F5"},
            {&mnuGenio, "mnuGenio", "Geni&alità", "F6"},
            {&mnuConcentra, "mnuConcentra", "Concent&razione", "F7"},
            {&mnuPregiudizi, "mnuPregiudizi", "&Pregiudizi", "F8"},
            {&mnuCapacita, "mnuCapacità", "&Creatività e capacità", "F9"},
        },
        true, [this](const QString& page) { helpPage(page); });
    MnuF1 = helpMenu.guide, mnuContenuti = helpMenu.contents;
}

void Form7::helpPage(const QString& item)
{
    for (const content::Mind::HelpPage& page : content::mind().help) {
        if (page.item != item)
            continue;
        ResetMessageFrame();
        Label18->setCaption(joined(page.lines));
        Label17->setCaption(page.title);
        Frame12->setVisible(true);
        if (item == QLatin1String("mnuStress"))
            showReading(Command4);
        if (item == QLatin1String("mnuCervello"))
            showReading(Command12);
        if (item == QLatin1String("mnuGenio"))
            showReading(Command2);
        Image18->setTooltip(page.link);
        Image18->setLeft(4280);
        Image18->setVisible(true);
        focusOn(Command7);
        return;
    }
}

void Form7::pictureQuestion()
{
    ResetMessageFrame();
    Label18->setCaption(joined(content::mind().apri));
    Label17->setCaption(QStringLiteral("Apri"));
    for (Control* c : std::initializer_list<Control*>{Command8, Command9, Command10, Picture1})
        c->setVisible(true);
    Frame12->setVisible(true);
}

void Form7::replaceStartPicture()
{
    const QString file =
        inputBox(QStringLiteral("Scrivi il nome del file dell'immagine (una scansione o una foto in formato bmp) da "
                                "visualizzare all'inizio del paragrafo:"),
                 QStringLiteral("Apri"), QString());
    if (file.isEmpty())
        return;
    QString loaded;
    Trap notFound([&] {
        msgBox(QStringLiteral("Non sono riuscito a caricare l'immagine ") + file + QStringLiteral("."), 48,
               QStringLiteral("Apri"));
    });
    if (!notFound([&] { loaded = loadPicture(file); }))
        return;
    Image11->setPicture(loaded);
    ResetMindPage();
}

} // namespace vt::sections
