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

void Form8::buildMenus()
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
        {[this] { ShowExerciseStartPage(); },
         [this] { pictureQuestion(); },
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
    mnuTabella = item("mnuTabella", "Ta&bella dati", vai, "Ctrl+B", [this] { GoToMainPoint(); });
    item("mnuTv3", "-", vai);
    mnuAnima = item("mnuAnima", "&Anima", vai, "Ctrl+A", [this] { Image9->onClick(); });
    mnuPot = item("mnuPot", "Poten&ziamento", vai, "Ctrl+O", nav(app::OpenSoulEmpowerment));

    OptionActions optionActions;
    optionActions.onStop = [this] { stopItem(); };
    optionActions.onMaxims = [this] { maximsItem(); };
    optionActions.onAnimations = [this] { animationsItem(); };
    optionActions.background = BodyPictures + "sfondo.svg";
    const OptionsMenu optionsMenu = buildOptionsMenu(optionActions);
    mnuPlay = optionsMenu.play, mnuRelax = optionsMenu.relax, mnuOrient = optionsMenu.orient, mnuVita = optionsMenu.vita;
    mnuStop = optionsMenu.stop, mnuMax = optionsMenu.maxims, mnuAnimazioni = optionsMenu.animations;
    mnuSfondo = optionsMenu.background;
    mnuMassime = mnuMax;

    const ArchiveDiscMenus shared = buildArchiveDiscMenus([this](void (*opener)()) { go(opener); });
    mnuAgenda = shared.agenda, mnuLibri = shared.books, mnuDischi = shared.discs, mnuVideo = shared.video;
    mnuCopertina = shared.cover, mnuTesti = shared.texts;

    const HelpMenu helpMenu = buildHelpMenu(
        "mnuCont", [this] { contentsItem(); },
        {
            {&mnuMentes, "mnuMentes", "&Mente (esercizio)", "F3"},
            {&mnuMemo, "mnuMemo", "M&emoria", "F4"},
            {&mnuRicordi, "mnuRicordi", "&Ricordi", "F5"},
            {&mnuNumeri, "mnuNumeri", "&Numeri", "F6"},
            {&mnuLingue, "mnuLingue", "&Linguaggi", "F7"},
            {&mnuAlimenti, "mnuAlimenti", "&Alimenti", "F8"},
            {&mnuMalattie, "mnuMalattie", "&Malattie", "F9"},
        },
        true, [this](const QString& page) { helpPage(page); });
    MnuF1 = helpMenu.guide, mnuCont = helpMenu.contents;
}

void Form8::helpPage(const QString& item)
{
    for (const content::MindExercise::HelpPage& page : content::mindExercise().help) {
        if (page.item != item)
            continue;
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
        placeReadings();
        focusOn(Command10);
        return;
    }
}

void Form8::pictureQuestion()
{
    ResetMessageFrame();
    Label20->setCaption(joined(content::mindExercise().apri));
    Label19->setCaption(QStringLiteral("Apri"));
    for (Control* c : std::initializer_list<Control*>{Command11, Command12, Command13, Picture1})
        c->setVisible(true);
    Frame12->setVisible(true);
}

void Form8::replaceStartPicture()
{
    // The user's own picture in place of the room, for this visit of the window.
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
    ShowExerciseStartPage();
}

} // namespace vt::sections
