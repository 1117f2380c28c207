// The contents window's guide pages: paging between them, the index command
// that brings the window back to its index page, the entries that open the
// page explaining them, the topics page's subjects and the topic pane's own
// buttons and pictures.
#include "app/openers.h"
#include "app/shared_state.h"
#include "encyclopedia/contents_texts.h"
#include "encyclopedia/form5.h"
#include "encyclopedia/topics.h"
#include "platform/values.h"

namespace vt::encyclopedia {

namespace {

constexpr quint32 White = 0xFFFFFF;
constexpr quint32 LightYellow = 0xE0FFFF;  // 255, 255, 224
constexpr quint32 SearchBlue = 0xAF1F19;   // 25, 31, 175
constexpr quint32 LightCyan = 0xFFFFC0;    // 192, 255, 255

void run(const char* procedure) { runTopic(QString::fromLatin1(procedure)); }

const QString Hand = QStringLiteral(":/pictures/start/pointer.svg"); // the work's pointing hand

} // namespace

void Form5::startText() { Text1->setText(content::contentsTexts().livingWell.join(CRLF) + CRLF); }

void Form5::wirePages()
{
    // Back and Next: the seven guide pages make a ring; the index page enters it.
    const struct {
        CommandButton* Form5::*button;
        int from, to;
    } steps[] = {
        {&Form5::Command23, 1, 6}, {&Form5::Command22, 1, 7}, {&Form5::Command4, 7, 6},  {&Form5::Command6, 7, 8},
        {&Form5::Command1, 8, 7},  {&Form5::Command3, 8, 2},  {&Form5::Command21, 2, 8}, {&Form5::Command19, 2, 3},
        {&Form5::Command18, 3, 2}, {&Form5::Command16, 3, 4}, {&Form5::Command15, 4, 3}, {&Form5::Command13, 4, 5},
        {&Form5::Command12, 5, 4}, {&Form5::Command10, 5, 6}, {&Form5::Command7, 6, 5},  {&Form5::Command9, 6, 7},
    };
    for (const auto& s : steps) {
        const int from = s.from, to = s.to;
        (this->*s.button)->onClick = [this, from, to] {
            frame(from)->setVisible(false);
            if (from == 1) {
                Text1->setVisible(false);
                Label2->setVisible(false);
            }
            frame(to)->setVisible(true);
        };
    }
    for (CommandButton* b : {Command2, Command5, Command11, Command14, Command17, Command20})
        b->onClick = [this] { indexCommand(); };
    Command8->onClick = [this] { searchPage(); };
    Command25->onClick = [this] { Combo1->visible() ? indexCommand() : searchPage(); };
    for (CommandButton* b : {Command24, Command27, Command28, Command29})
        b->onClick = [this, b] { continuation(b); };

    Image12->onClick = [this] { Label162->onClick(); };
    Image13->onClick = [this] { searchPage(); };
    Image14->onClick = [this] { closePane(); };
    for (int n : {2, 3, 4, 5, 8})
        frame(n)->onMouseMove = [this](int, int, int, int) { Timer1->setEnabled(true); };
    mnuNuovo->onClick = [this] { indexCommand(); };
    wireEntries();
    wireTopicsPage();
}

void Form5::indexCommand()
{
    app::SharedState& s = app::state();
    screen().setMousePointer(11);
    s.RelatedListMode = "";
    Ch();
    for (Label* l : {Label8, Label53, Label136})
        l->setVisible(true);
    frame(9)->setHeight(7935);
    Label135->setHeight(7815);
    Combo1->setHeight(4500);
    Label2->setTooltip(QStringLiteral("Uso della guida"));
    for (Image* i : {Image10, Image11, Image12, Image13})
        i->setVisible(true);
    for (int n = 2; n <= 9; ++n)
        frame(n)->setVisible(false);
    frame(1)->setVisible(true);
    setFocus();
    if (Combo1->visible()) {
        Combo1->setText({});
        Combo1->setVisible(false);
        List1->setVisible(false);
        s.RelatedIndex = 0;
        frame(1)->setBackColor(White);
        Label2->setForeColor(SearchBlue);
        Label2->setBackColor(LightCyan);
        Text1->setBackColor(LightYellow);
        Text1->setForeColor(0);
        Label2->setCaption(QStringLiteral("Vitalora"));
        startText();
        Command25->setCaption(QStringLiteral("Cerca"));
        Label134->setCaption(QStringLiteral("Indice"));
    }
    Text1->setVisible(true);
    Label2->setVisible(true);
    screen().setMousePointer(0);
}

void Form5::ShowIndexPage()
{
    screen().setMousePointer(11);
    Ch();
    for (int n = 2; n <= 9; ++n)
        frame(n)->setVisible(false);
    frame(1)->setVisible(true);
    Text1->setVisible(true);
    Label2->setVisible(true);
    for (Image* i : {Image10, Image11, Image12, Image13})
        i->setVisible(true);
    frame(1)->setBackColor(SysColor::WindowBackground);
    if (Combo1->visible())
        Combo1->giveFocus();
    Timer1->setEnabled(true);
}

void Form5::PreparePageEntry()
{
    Timer1->setEnabled(true);
    screen().setMousePointer(11);
    resetNewspaperIcon();
    frame(1)->setVisible(true);
    frame(1)->setBackColor(LightYellow);
    Combo1->setVisible(true);
}

void Form5::Mcolleg()
{
    Text1->setForeColor(0x000080);
    Text1->setText(QStringList{QStringLiteral("Questo termine ha un collegamento fuori lista."),
                               QStringLiteral("Basterà premere Invio per visualizzarne"),
                               QStringLiteral("il contenuto.")}
                       .join(CRLF));
    app::state().RelatedIndex = 0;
}

void Form5::continuation(CommandButton* clicked)
{
    const QString title = Label7->caption();
    const bool nutrition =
        title == QLatin1String("Valori nutritivi") || title == QLatin1String("Vitamine e minerali");
    if (clicked == Command28 && nutrition) {
        Chp();
        screen().setMousePointer(11);
        StopMusic();
        app::OpenBody();
        return;
    }
    const struct {
        CommandButton* Form5::*button;
        const char* procedure;
        CommandButton* Form5::*then;
        int iconLeft;
    } table[] = {
        {&Form5::Command24, "TopicUmorismoEFelicita", &Form5::Command29, 3600},
        {&Form5::Command27, "TopicImmaginiArchivio", nullptr, -1},
        {&Form5::Command28, "TopicFelicita", &Form5::Command24, 2800},
        {&Form5::Command29, "TopicBenessereDurevole", &Form5::Command28, 3600},
    };
    for (const auto& c : table) {
        if (this->*c.button != clicked)
            continue;
        ShowIndexPage();
        Combo1->setVisible(true);
        clicked->setVisible(false);
        run(c.procedure);
        if (c.then)
            (this->*c.then)->setVisible(true);
        if (c.iconLeft >= 0)
            Image18->setLeft(c.iconLeft);
    }
}

void Form5::closePane()
{
    screen().setMousePointer(11);
    const QString title = Label7->caption();
    if (title == QLatin1String("Presentazione") || title == QLatin1String("Benessere globale"))
        indexCommand();
    Timer1->setEnabled(true);
    if (frame(1)->backColor() == SysColor::WindowBackground) {
        Text1->setBackColor(LightYellow);
        frame(1)->setVisible(true);
        Combo1->setVisible(false);
    }
    app::state().RelatedIndex = 0;
    frame(9)->setVisible(false);
    setFocus();
    screen().setMousePointer(0);
}

void Form5::wireEntries()
{
    // The index page's entries lead to a guide page; "Gestione archivi" lays it over the index.
    const struct {
        Label* Form5::*entry;
        int page;
    } chapters[] = {{&Form5::Label4, 7}, {&Form5::Label168, 8}, {&Form5::Label5, 2},  {&Form5::Label6, 3},
                    {&Form5::Label8, 4}, {&Form5::Label53, 5},  {&Form5::Label136, 6}};
    for (const auto& c : chapters) {
        const int page = c.page;
        (this->*c.entry)->onClick = [this, page] {
            if (page != 5) {
                frame(1)->setVisible(false);
                Text1->setVisible(false);
                Label2->setVisible(false);
            }
            frame(page)->setVisible(true);
        };
    }
    Label134->onClick = [this] { indexCommand(); };

    // A guide page's entry opens the page that explains it, over its own page.
    const struct {
        Label* Form5::*entry;
        int page;
        const char* procedure;
        Image* Form5::*picture;
    } entries[] = {
        {&Form5::Label10, 2, "TopicInizio", nullptr},
        {&Form5::Label12, 2, "TopicIntroduzione", nullptr},
        {&Form5::Label13, 2, "TopicCorpo", nullptr},
        {&Form5::Label15, 2, "TopicFitnessECorpoParagrafo", nullptr},
        {&Form5::Label17, 2, "TopicMente", nullptr},
        {&Form5::Label19, 2, "TopicMenteEsercizio", nullptr},
        {&Form5::Label21, 2, "TopicAnimaParagrafo", nullptr},
        {&Form5::Label23, 2, "TopicAnimaPotenziamento", nullptr},
        {&Form5::Label128, 2, "TopicDisco", nullptr},
        {&Form5::Label25, 3, "TopicNuovo", nullptr},
        {&Form5::Label27, 3, "TopicApriImmagini", nullptr},
        {&Form5::Label29, 3, "TopicSalva", nullptr},
        {&Form5::Label31, 3, "TopicStampa", nullptr},
        {&Form5::Label33, 3, "TopicChiudi", nullptr},
        {&Form5::Label35, 3, "TopicEsci", nullptr},
        {&Form5::Label138, 3, "TopicVelocizza", nullptr},
        {&Form5::Label169, 3, "TopicTabella", nullptr},
        {&Form5::Label37, 4, "TopicPulsantiDiSpostamento", nullptr},
        {&Form5::Label39, 4, "TopicAggiungi", nullptr},
        {&Form5::Label41, 4, "TopicCancella", nullptr},
        {&Form5::Label43, 4, "TopicSalvaArchivi", nullptr},
        {&Form5::Label45, 4, "TopicGriglia", nullptr},
        {&Form5::Label140, 4, "TopicOrdinaArchivi", nullptr},
        {&Form5::Label47, 4, "TopicCercaArchivi", nullptr},
        {&Form5::Label49, 4, "TopicTotale", nullptr},
        {&Form5::Label51, 4, "TopicRinnova", nullptr},
        {&Form5::Label54, 5, "TopicNuovoArchivi", nullptr},
        {&Form5::Label56, 5, "TopicApriArchivi", nullptr},
        {&Form5::Label58, 5, "TopicSalvaCopia", nullptr},
        {&Form5::Label60, 5, "TopicStampaArchivi", nullptr},
        {&Form5::Label62, 5, "TopicStampaPerOrdine", nullptr},
        {&Form5::Label64, 5, "TopicStampaLaGriglia", nullptr},
        {&Form5::Label66, 5, "TopicImmaginiArchivio", nullptr},
        {&Form5::Label68, 5, "TopicRiparaDatabase", nullptr},
        {&Form5::Label151, 8, "TopicIconaConIlFoglio", &Form5::Image3},
        {&Form5::Label153, 8, "TopicIconaConLaFrecciaObliqua", &Form5::Image5},
        {&Form5::Label157, 8, "TopicIconaDatabase", &Form5::Image7},
        {&Form5::Label162, 8, "TopicIconaConIlDisco", nullptr}, // its picture Image12 is wired with the pages
        {&Form5::Label155, 8, "TopicIconaConLeNote", &Form5::Image6},
        {&Form5::Label166, 8, "TopicIconaBenessere", &Form5::Image8},
        {&Form5::Label164, 8, "TopicIconaConFrecciaADestra", &Form5::Image9},
    };
    for (const auto& e : entries) {
        const int page = e.page;
        const char* procedure = e.procedure;
        Label* entry = this->*e.entry;
        entry->onClick = [this, page, procedure] {
            frame(page)->setVisible(false);
            PreparePageEntry();
            frame(page)->setVisible(true);
            run(procedure);
        };
        entry->setForeColor(0x008000);
        entry->setMousePointer(99, Hand);
        if (e.picture) {
            (this->*e.picture)->onClick = [entry] { entry->onClick(); };
            (this->*e.picture)->setMousePointer(99, Hand);
        }
    }
    for (Control* c : std::initializer_list<Control*>{Image4, Image12, Image2, Image18, Command24, Command27,
                                                      Command28, Command29, Label4, Label168, Label5, Label6,
                                                      Label8, Label53, Label136})
        c->setMousePointer(99, Hand);
    Image4->onClick = [this] { Label157->onClick(); };
    Label130->onClick = [this] { mnuMusica->click(); };
    Label7->onClick = [this] { indexCommand(); };
    Image2->onClick = [this] { unload(); };
    Label1->onDblClick = [this] { unload(); };
    Label9->onDblClick = [this] {
        if (!Timer1->enabled())
            unload();
    };
}

void Form5::showImagesPage()
{
    ShowIndexPage();
    Combo1->setVisible(true);
    Combo1->giveFocus();
    app::state().RelatedListMode = "";
    run("TopicApriImmagini");
    Command27->setVisible(true);
    Image18->setVisible(false);
}

void Form5::wireTopicsPage()
{
    constexpr int None = -1;
    enum Extra { Plain, ShowsCommand29, ShowsCommand28 };
    const struct {
        const char* label;
        const char* procedure;
        int iconLeft;
        Extra extra = Plain;
    } subjects[] = {
        {"Label91", "TopicAggiungi", 2760},
        {"Label70", "TopicAlimentiPerLaMente", 3800},
        {"Label71", "TopicAlimentazione", 2760},
        {"Label72", "TopicAllenamento", 2760},
        {"Label73", "TopicAttivitaAdatta", 2760},
        {"Label74", "TopicBenessere", 2760},
        {"Label75", "TopicBisogniFalsi", 2760},
        {"Label76", "TopicBisogniVeri", 2760},
        {"Label77", "TopicBodyBuildingNaturale", 4050},
        {"Label78", "TopicCalcoliENumeri", 2760},
        {"Label81", "TopicCalorie", 2760},
        {"Label79", "TopicCanzoniEMusica", 3400},
        {"Label80", "TopicCreativitaECapacita", 3800},
        {"Label83", "TopicCervello", 2760},
        {"Label82", "TopicColesteroloEAntiossidanti", 4000},
        {"Label88", "TopicConcentrazione", 3200},
        {"Label86", "TopicDestino", 2760},
        {"Label87", "TopicDispendioEnergetico", 3800},
        {"Label84", "TopicFinalita", 2760},
        {"Label89", "TopicFitness", 2760},
        {"Label90", "TopicFortuna", 2760},
        {"Label92", "TopicGenialita", 2760},
        {"Label93", "TopicGestioneDati", None},
        {"Label94", "TopicGiovinezza", 2760},
        {"Label95", "TopicGiustizia", 2760},
        {"Label97", "TopicImmaginiEPace", 3600},
        {"Label98", "TopicIngiustizia", 2760},
        {"Label99", "TopicLibertaEVerita", 3300},
        // The book's own page, placed as the menu's "Libro" places it.
        {"Label100", "TopicLibro", 2680},
        {"Label101", "TopicLinguaggi", 2760},
        {"Label102", "TopicMalattieECervello", 3200},
        {"Label103", "TopicMeditazione", 2760},
        {"Label104", "TopicMemoria", 2760},
        {"Label106", "TopicMetabolismo", 2760},
        {"Label107", "TopicMetodo", 2760},
        {"Label105", "TopicModiDiEsercizio", 3200},
        {"Label108", "TopicModiDiStampa", 2760},
        {"Label109", "TopicFunzioneDellaMusica", 2760},
        {"Label110", "TopicNumeri", 2760},
        {"Label111", "TopicObiettivi", 2760},
        {"Label113", "TopicPaceEdArmonia", 3200},
        {"Label116", "TopicPassivita", 2760},
        {"Label112", "TopicPregiudizi", 2760},
        {"Label115", "TopicPremessa", 2760},
        {"Label117", "TopicMemorizzazione", 3200},
        {"Label119", "TopicScopoDellaVita", 3200},
        {"Label120", "TopicSignificato", 2760},
        {"Label114", "TopicPreghieraEdAnima", 3200},
        {"Label118", "TopicSpiritoOAnima", 3200},
        {"Label122", "TopicStress", 2760},
        {"Label121", "TopicSuoniEMusica", 3200},
        {"Label124", "TopicUmorismoEFelicita", 3200, ShowsCommand29},
        {"Label123", "TopicUtilitaArchivi", 3200},
        {"Label126", "TopicValoriNutritivi", 3200, ShowsCommand28},
        {"Label125", "TopicVirtuEBene", 3200},
        {"Label127", "TopicVitamineEMinerali", None},
    };
    for (const auto& s : subjects) {
        const auto found = subjectLabels.find(QString::fromLatin1(s.label));
        if (found == subjectLabels.end())
            continue;
        found->second->setForeColor(0x008000);
        found->second->setMousePointer(10);
        const char* procedure = s.procedure;
        const int left = s.iconLeft;
        const Extra extra = s.extra;
        found->second->onClick = [this, procedure, left, extra] {
            Chp();
            run(procedure);
            if (extra == ShowsCommand29)
                Command29->setVisible(true);
            if (extra == ShowsCommand28)
                Command28->setVisible(true);
            Timer4->setEnabled(true);
            if (left != None)
                Image18->setLeft(left);
        };
    }
    if (const auto images = subjectLabels.find(QStringLiteral("Label96")); images != subjectLabels.end()) {
        images->second->setForeColor(0x008000);
        images->second->setMousePointer(10);
        images->second->onClick = [this] { showImagesPage(); };
    }
}

} // namespace vt::encyclopedia
