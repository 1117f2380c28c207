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

void Form9::buildMenus()
{
    auto item = [this](const char* name, const char* caption, MenuItem* parent, const char* key = "",
                       std::function<void()> action = {}) {
        MenuItem* m = makeMenu(QString::fromLatin1(name), QString::fromUtf8(caption), parent, QString::fromLatin1(key));
        if (action)
            m->onClick = std::move(action);
        return m;
    };
    auto nav = [this](void (*opener)()) { return [this, opener] { go(opener); }; };

    const FileMenu fileMenu = buildFileMenu(
        {[this] { ResetToOpeningView(); },
         [this] { pictureOffer(); },
         {},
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
    mnuMente = item("mnuMente", "&Mente", vai, "Ctrl+M", nav(app::OpenMind));
    mnuEse = item("mnuEse", "E&sercizio", vai, "Ctrl+E", nav(app::OpenMindExercise));
    item("mnuTv3", "-", vai);
    mnuTabella = item("mnuTabella", "Ta&bella dati", vai, "Ctrl+B", [this] { GoToMainPoint(); });
    mnuAnima = item("mnuAnima", "Anima Poten&ziamento", vai, "Ctrl+A", nav(app::OpenSoulEmpowerment));
    item("mnuTv4", "-", vai);
    mnuRegressione = item("mnuRegressione", "&Esercizio di dinamica mentale", vai, "F11", [this] { exerciseItem(); });

    OptionActions optionActions;
    optionActions.onStop = [this] { stopItem(); };
    optionActions.onMaxims = [this] { maximsItem(); };
    optionActions.onAnimations = [this] { animationsItem(); };
    const OptionsMenu optionsMenu = buildOptionsMenu(optionActions);
    mnuPlay = optionsMenu.play, mnuRelax = optionsMenu.relax, mnuOrient = optionsMenu.orient, mnuVita = optionsMenu.vita;
    mnuStop = optionsMenu.stop, mnuMax = optionsMenu.maxims, mnuAnimazioni = optionsMenu.animations;
    mnuSfondo = optionsMenu.background;

    const ArchiveDiscMenus shared = buildArchiveDiscMenus([this](void (*opener)()) { go(opener); });
    mnuAgenda = shared.agenda, mnuLibri = shared.books, mnuDischi = shared.discs, mnuVideo = shared.video;
    mnuCopertina = shared.cover, mnuTesti = shared.texts;

    const HelpMenu helpMenu = buildHelpMenu(
        "mnuCont", [this] { contentsItem(); },
        {
            {&mnuAnimac, "mnuAnimac", "&Anima", "F3"},
            {&mnuSpir, "mnuSpir", "S&pirito o anima", "F4"},
            {&mnuSilenzio, "mnuSilenzio", "Silen&zio e preghiera", "F5"},
            {&mnuSuoni, "mnuSuoni", "&Suoni e musica", "F6"},
            {&mnuImmagini, "mnuImmagini", "&Immagini e pace", "F7"},
            {&mnuGiovin, "mnuGiovin", "Giovi&nezza", "F8"},
            {&mnuMissione, "mnuMissione", "Scopo della &vita", "F9"},
        },
        false, [this](const QString& page) { helpPage(page); });
    MnuF1 = helpMenu.guide, mnuCont = helpMenu.contents;
}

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

void Form9::helpPage(const QString& item)
{
    for (const content::Soul::HelpPage& page : content::soul().help) {
        if (page.item != item)
            continue;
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
    for (Control* c : std::initializer_list<Control*>{Command8, Command9, Command10, Picture1})
        c->setVisible(true);
    Frame9->setVisible(true);
}

void Form9::replaceOpeningPicture()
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
    ResetToOpeningView();
}

} // namespace vt::sections
