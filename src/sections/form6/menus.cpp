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
    auto item = [this](const char* name, const char* caption, MenuItem* parent, const char* key = "",
                       std::function<void()> action = {}) {
        MenuItem* m = makeMenu(QString::fromLatin1(name), QString::fromUtf8(caption), parent, QString::fromLatin1(key));
        if (action)
            m->onClick = std::move(action);
        return m;
    };
    auto nav = [this](void (*opener)()) { return [this, opener] { go(opener); }; };

    const FileMenu fileMenu = buildFileMenu(
        {[this] { ShowFitnessHome(); },
         [this] { pictureOffer(); },
         [this] { printCard(); },
         [this] {
             musicIcon();
             endProgram();
         }},
        [this](void (*opener)()) { go(opener); });
    mnuNew = fileMenu.newItem, mnuApri = fileMenu.open, mnuSalva = fileMenu.save, MnuPrint = fileMenu.print;
    mnuChiudi = fileMenu.close, mnuExit = fileMenu.exit;

    MenuItem* vai = item("mnuVai", "&Vai a..", nullptr);
    mnuIni = item("mnuIni", "&Inizio", vai, "Ctrl+I", nav(app::OpenMainWindow));
    mnuIntro = item("mnuIntro", "Intro&duzione", vai, "Ctrl+U", [this] {
        go(app::OpenIntroduction);
        state().LowLedgerLines = Variant(); // the opener's empty result
    });
    item("mnuTv1", "-", vai);
    mnuCorpo = item("mnuCorpo", "&Corpo", vai, "Ctrl+R", nav(app::OpenBody));
    mnuTabella = item("mnuTabella", "Ta&bella dati", vai, "Ctrl+B", [this] { RestoreTrainingTable(); });
    item("mnuTv2", "-", vai);
    mnuMente = item("mnuMente", "&Mente", vai, "Ctrl+M", [this] { Image9->onClick(); });
    mnuEse = item("mnuEse", "E&sercizio", vai, "Ctrl+E", nav(app::OpenMindExercise));
    item("mnuTv3", "-", vai);
    mnuAnima = item("mnuAnima", "&Anima", vai, "Ctrl+A", nav(app::OpenSoul));
    mnuPot = item("mnuPot", "Poten&ziamento", vai, "Ctrl+O", nav(app::OpenSoulEmpowerment));

    OptionActions optionActions;
    optionActions.onStop = [this] { stopItem(); };
    optionActions.onMaxims = [this] { maximsToggle(); };
    optionActions.onAnimations = [this] { animationsItem(); };
    optionActions.background = Pictures + "sfondo.svg";
    const OptionsMenu optionsMenu = buildOptionsMenu(optionActions);
    mnuPlay = optionsMenu.play, mnuRelax = optionsMenu.relax, mnuOrient = optionsMenu.orient, mnuVita = optionsMenu.vita;
    mnuStop = optionsMenu.stop, mnuMax = optionsMenu.maxims, mnuAnimazioni = optionsMenu.animations;
    mnuSfondo = optionsMenu.background;

    const ArchiveDiscMenus shared = buildArchiveDiscMenus([this](void (*opener)()) { go(opener); }, QStringLiteral("Ctrl+J"));
    mnuAgenda = shared.agenda, mnuLibri = shared.books, mnuDischi = shared.discs, mnuVideo = shared.video;
    mnuCopertina = shared.cover, mnuTesti = shared.texts;

    const HelpMenu helpMenu = buildHelpMenu(
        "mnuCont", [this] { contentsItem(); },
        {
            {&mnuFitnessc, "mnuFitnessc", "&Corpo e fitness", "F3"},
            {&mnuBody, "mnuBody", "&Potenziamento", "F4"},
            {&mnuAlle, "mnuAlle", "A&llenamento", "F5"},
            {&mnuFit, "mnuFit", "Fitne&ss", "F6"},
            {&mnuModi, "mnuModi", "Modi di ese&rcizio", "F7"},
            {&mnuDisp, "mnuDisp", "&Dispendio energetico", "F8"},
            {&mnuAtt, "mnuAtt", "&Attività adatta", "F9"},
        },
        true, [this](const QString& page) { helpPage(page); });
    MnuF1 = helpMenu.guide, mnuCont = helpMenu.contents;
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
    for (const content::Fitness::HelpPage& page : content::fitness().help) {
        if (page.item != item)
            continue;
        ResetMessageFrame();
        Label35->setCaption(joined(page.lines));
        Label34->setCaption(page.title);
        Frame12->setVisible(true);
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
    for (Control* c : std::initializer_list<Control*>{Command9, Command14, Picture1, Command10})
        c->setVisible(true);
    Frame12->setVisible(true);
}

void Form6::replaceStartPicture()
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
    Image32->setPicture(loaded);
    ShowFitnessHome();
}

void Form6::maximsToggle()
{
    mnuMax->setChecked(!mnuMax->checked());
    const bool on = mnuMax->checked();
    if (!on)
        for (Label* m : {Label5, Label6, Label28})
            m->setVisible(false);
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
