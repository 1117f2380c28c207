// The body window's menus, its help pages F3 to F9 and the offer to change
// the start picture.
#include "sections/form4.h"
#include "form4_parts.h"
#include "app/openers.h"
#include "sections/body_content.h"
#include "platform/trap.h"

namespace vt::sections {

using app::state;
using namespace form4;

void Form4::buildMenus()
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
        {[this] { ResetDataTable(); },
         [this] { pictureOffer(); },
         [this] { printTable(); },
         [this] { exitItem(); }},
        [this](void (*opener)()) { go(opener); });
    mnuNew = fileMenu.newItem, mnuApri = fileMenu.open, mnuSalva = fileMenu.save, MnuPrint = fileMenu.print;
    mnuChiudi = fileMenu.close, mnuExit = fileMenu.exit;

    MenuItem* vai = item("mnuVai", "&Vai a..", nullptr);
    mnuIni = item("mnuIni", "&Inizio", vai, "Ctrl+I", nav(app::OpenMainWindow));
    mnuIntro = item("mnuIntro", "Intro&duzione", vai, "Ctrl+U", nav(app::OpenIntroduction));
    item("mnuTv1", "-", vai);
    mnuTabella = item("mnuTabella", "Ta&bella dati", vai, "Ctrl+B", [this] { GoToMainPoint(); });
    mnuFit = item("mnuFit", "&Fitness", vai, "Ctrl+J", [this] { Image9->onClick(); });
    item("mnuTv2", "-", vai);
    mnuMente = item("mnuMente", "&Mente", vai, "Ctrl+M", nav(app::OpenMind));
    mnuEse = item("mnuEse", "E&sercizio", vai, "Ctrl+E", nav(app::OpenMindExercise));
    item("mnuTv3", "-", vai);
    mnuAnima = item("mnuAnima", "&Anima", vai, "Ctrl+A", nav(app::OpenSoul));
    mnuPot = item("mnuPot", "Poten&ziamento", vai, "Ctrl+O", nav(app::OpenSoulEmpowerment));

    OptionActions optionActions;
    optionActions.onStop = [this] { stopItem(); };
    optionActions.onMaxims = [this] { maximsItem(); };
    optionActions.onAnimations = [this] { animationsItem(); };
    optionActions.speedUp = true;
    optionActions.background = Pictures + "sfondo.svg";
    const OptionsMenu optionsMenu = buildOptionsMenu(optionActions);
    mnuPlay = optionsMenu.play, mnuRelax = optionsMenu.relax, mnuOrient = optionsMenu.orient, mnuVita = optionsMenu.vita;
    mnuStop = optionsMenu.stop, mnuMax = optionsMenu.maxims, mnuAnimazioni = optionsMenu.animations;
    mnuSfondo = optionsMenu.background;
    mnuVelo = optionsMenu.speedUp;
    mnuMassime = mnuMax;

    const ArchiveDiscMenus shared = buildArchiveDiscMenus([this](void (*opener)()) { go(opener); });
    mnuAgenda = shared.agenda, mnuLibri = shared.books, mnuDischi = shared.discs, mnuVideo = shared.video;
    mnuCopertina = shared.cover, mnuTesti = shared.texts;

    const HelpMenu helpMenu = buildHelpMenu(
        "mnuContenuti", [this] { contentsItem(); },
        {
            {&mnuCorpoc, "mnuCorpoc", "&Corpo", "F3"},
            {&mnuAli, "mnuAli", "A&limentazione", "F4"},
            {&MnuCal, "MnuCal", "Calori&e", "F5"},
            {&mnuValo, "mnuValo", "&Valori nutritivi", "F6"},
            {&mnuVit, "mnuVit", "Vita&mine e minerali", "F7"},
            {&MnuMeta, "MnuMeta", "Meta&bolismo", "F8"},
            {&mnuCole, "mnuCole", "Cole&sterolo ed antiossidanti", "F9"},
        },
        true, [this](const QString& page) { helpPage(page); });
    MnuF1 = helpMenu.guide, mnuContenuti = helpMenu.contents;
}

void Form4::helpPage(const QString& item)
{
    for (const content::Body::HelpPage& page : content::body().help) {
        if (page.item != item)
            continue;
        ResetMessageFrame();
        Label21->setCaption(joined(page.lines));
        Label20->setCaption(page.title);
        if (item == QLatin1String("mnuAli"))
            showReading(Command14);
        // Each further-reading button at the end of the line that names its
        // subject (readingPlaces); the design's tops where the text lacks it.
        if (item == QLatin1String("mnuValo")) {
            Command3->setTop(5560);
            showReading(Command3);
        }
        if (item == QLatin1String("mnuVit")) {
            showReading(Command12);
            Command3->setTop(5320);
            showReading(Command3);
        }
        if (item == QLatin1String("mnuCole"))
            showReading(Command15);
        Frame9->setVisible(true);
        Image16->setTooltip(page.link);
        if (item == QLatin1String("mnuCole"))
            Image16->setLeft(5000);
        Image16->setVisible(true);
        focusOn(Command7);
        return;
    }
}

void Form4::pictureOffer()
{
    ResetMessageFrame();
    Label21->setCaption(joined(content::body().apri));
    Label20->setCaption(QStringLiteral("Apri"));
    Picture2->setVisible(false);
    for (Control* c : std::initializer_list<Control*>{Command8, Command9, Command10, Picture1})
        c->setVisible(true);
    Frame9->setVisible(true);
}

void Form4::replaceStartPicture()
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
    ResetDataTable();
}

} // namespace vt::sections
