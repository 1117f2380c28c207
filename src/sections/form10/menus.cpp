// The soul-empowerment window's menus, its toolbar icons, the picture buttons
// of the opening view, the clickable quotations and the further-reading
// buttons of the message frame, the picture-change message and the options.
#include "sections/form10.h"
#include "form10_parts.h"
#include "app/openers.h"
#include "encyclopedia/form5.h"
#include "sections/soul_empowerment_content.h"
#include "tour/mdiform1.h"

namespace vt::sections {

using app::state;
using namespace form10;

namespace {

// The contents window at a topic page, the calling window staying open.
std::function<void()> topicLink(void (*opener)(), const char* topic)
{
    // The opener and topic are captured by value as two plain pointers. The handler may run long
    // after buildMenus() has returned, so the topic name must live as long as the window; the
    // string literals passed below do.
    return [opener, topic] {
        // The opener comes first because openTopic() writes its page into the contents window,
        // which has to be there to receive it.
        opener();
        openTopic(topic);
    };
}

} // namespace

void Form10::buildMenus()
{
    using namespace ui;
    // The chain edits a copy of the shared sections menu, and its order counts. For example, the
    // old mnuTo2 and mnuTo3 are dropped before separators with the same names are added, which
    // leaves one entry under each name for later lookups.
    MenuTable bar = MenuTable::sections();
    bar.caption("MnuPrint", "Stampa l'archivio &dati")
        .after("MnuPrint", {{"mnuStgri", "Sta&mpa la scheda o la griglia"}})
        .replace("mnuPot", {mainPoint("Ta&bella dati")})
        .rename("mnuMax", "mnumax")
        .drop({"mnuTo2", "mnuTo3", "mnuTa1", "mnuTa2", "mnuTa3", "mnuTd1", "mnuTh1"})
        .after("mnuSfondo",
               {
                   rule("mnuTo2"),
                   {"mnuRinnova", "&Rinnova l'archivio Dati"},
                   {"mnuElimina", "&Elimina la scheda"},
                   {"MnuCerca", "&Cerca un nome o cognome"},
                   {"mnuCorreggi", "Correggi i &dati sulla griglia", "F11"},
                   {"mnuSeleziona", "Sele&ziona la scheda corrente"},
                   {"KeepPanelPhoto", "Mantieni la fo&to del pannello"},
                   rule("mnuTo3"),
                   {"mnuGriglia", "&Griglia", "F12"},
                   {"mnuTipg", "Tip&o Griglia"},
                   {"mnuGriglia1", "Griglia &1", "", 1},
                   {"mnuGriglia2", "Griglia &dati          F11", "", 1},
                   {"mnuTg1", "-", "", 1},
                   {"mnuCaratp", "C&aratteri piccoli", "", 1},
                   {"mnuCaratm", "Caratt&eri medi", "", 1, true},
                   {"mnuCaratg", "Caratteri gra&ndi", "", 1},
                   {"mnuTg2", "-", "", 1},
                   {"mnuLinee", "&Linee griglia", "", 1, true},
                   {"mnuTipo", "&Vai alla scheda", "Ctrl+F12"},
               })
        .caption("mnuCopertina", "&Musica e filosofia")
        .rename("mnuTh2", "mnuTh1")
        // Its pages open through their own handlers (readings).
        .after("mnuTh2", {
                             {"mnuAnimapot", "&Anima (potenziamento)", "F3"},
                             {"mnuMeditaz", "&Meditazione", "F4"},
                             {"mnuFelicità", "&Umorismo e Felicità", "F5"},
                             {"mnuLibertà", "&Libertà e verità", "F6"},
                             {"mnuPace", "&Pace ed armonia", "F7"},
                             {"mnuFortuna", "&Fortuna", "F8"},
                             {"mnuDestino", "&Destino", "F9"},
                             rule("mnuTh2"),
                             {"mnuVirtù", "&Virtù e Bene", "Ctrl+F1"},
                             {"mnuRiposo", "&Considerazioni sull'equilibrio", "Ctrl+F2"},
                             {"mnuAnimaesi", "Prove sull'&esistenza dell'anima", "Ctrl+F3"},
                             {"MnuVangelo", "Vangelo di &S.Giovanni", "Ctrl+F4"},
                             {"mnuPlatone", "Platone - Apolog&ia di Socrate", "Ctrl+F5"},
                             {"mnuFinale", "Fi&nale", "Ctrl+F6"},
                             {"mnuAutore", "L'auto&re", "Ctrl+F7"},
                         });
    // These handlers are attached by item name while the bar is built, before bindMenus() has
    // filled members such as mnumax. That works because the lambdas capture this and read the
    // members at the click, not now.
    buildMenuBar(bar, {
                          {"mnuIntro",
                           [this] {
                               go(app::OpenIntroduction);
                               state().LowLedgerLines = Variant(); // the opener's empty result
                           }},
                          {"mnumax",
                           [this] {
                               // The tick is flipped first, and the code below reads the new
                               // state. A click on an unticked item therefore takes the "on" path.
                               mnumax->setChecked(!mnumax->checked());
                               // This applies just when the item is switched on while Timer2 runs.
                               // Switching it off later hides the four labels but does not restart
                               // the timers or bring the pictures back.
                               if (mnumax->checked() && Timer2->enabled()) {
                                   // The finale's dove and prism give way to the quotations.
                                   Timer2->setEnabled(false);
                                   prismTimer->setEnabled(false);
                                   Command22->setVisible(false);
                                   Image11->setVisible(false);
                                   for (Image* p : Prism)
                                       p->setVisible(false);
                               }
                               // The labels follow the tick in both directions. Code elsewhere
                               // that shows them, such as openEssay() and closeEssay(), sets the
                               // tick as well, so that the next click hides them.
                               for (Label* l : {Label4, Label5, Label33, Label36})
                                   l->setVisible(mnumax->checked());
                           }},
                          {"KeepPanelPhoto", [this] { KeepPanelPhoto->setChecked(!KeepPanelPhoto->checked()); }},
                          {"mnuContenuti",
                           [] {
                               // The tour's window is unloaded before the contents window is
                               // opened.
                               unloadForm<tour::MDIForm1>();
                               app::OpenContentsGridHint();
                           }},
                      });
    // This fills the member pointers from the names in the table, so it must follow buildMenuBar()
    // and precede each use of a member below. buildReadings() uses them too and has to run after
    // this method. The members have plain names, but the strings keep their accents: mnuFelicita
    // is bound to "mnuFelicità", spelled as in the table.
    bindMenus({{&mnuNew, "mnuNew"},           {&mnuApri, "mnuApri"},         {&MnuPrint, "MnuPrint"},
               {&mnuStgri, "mnuStgri"},       {&mnumax, "mnumax"},           {&mnuRinnova, "mnuRinnova"},
               {&mnuElimina, "mnuElimina"},   {&MnuCerca, "MnuCerca"},       {&mnuCorreggi, "mnuCorreggi"},
               {&mnuSeleziona, "mnuSeleziona"}, {&KeepPanelPhoto, "KeepPanelPhoto"}, {&mnuGriglia, "mnuGriglia"},
               {&mnuGriglia1, "mnuGriglia1"}, {&mnuGriglia2, "mnuGriglia2"}, {&mnuCaratp, "mnuCaratp"},
               {&mnuCaratm, "mnuCaratm"},     {&mnuCaratg, "mnuCaratg"},     {&mnuLinee, "mnuLinee"},
               {&mnuTipo, "mnuTipo"},         {&mnuCopertina, "mnuCopertina"}, {&mnuContenuti, "mnuContenuti"},
               {&mnuAnimapot, "mnuAnimapot"}, {&mnuMeditaz, "mnuMeditaz"},   {&mnuFelicita, "mnuFelicità"},
               {&mnuLiberta, "mnuLibertà"},   {&mnuPace, "mnuPace"},         {&mnuFortuna, "mnuFortuna"},
               {&mnuDestino, "mnuDestino"},   {&mnuVirtu, "mnuVirtù"},       {&mnuRiposo, "mnuRiposo"},
               {&mnuAnimaesi, "mnuAnimaesi"}, {&MnuVangelo, "MnuVangelo"},   {&mnuPlatone, "mnuPlatone"},
               {&mnuFinale, "mnuFinale"},     {&mnuAutore, "mnuAutore"}});

    mnuAnimapot->onClick = [this] {
        // The page is laid out before the buttons are placed, since standAfter() looks for its
        // words in the text of Label40. The quoted phrases must therefore match the page's
        // wording. The title matters as well: furtherReading13() sends a caption of "Anima
        // potenziamento" to Cristo(), which offers the Gospel announced by the tooltip of
        // Command13.
        explanationPage(QStringLiteral("Anima potenziamento"), content::soulEmpowerment().sectionPage);
        // Each at the end of the line that names its subject: prayer, the Gospel.
        standAfter(Command14, QStringLiteral("dopo una malattia."));
        Command13->move(5400, 5570);
        Command13->setTooltip(QStringLiteral("Lancia il vangelo di S.Giovanni"));
        standAfter(Command13, QStringLiteral("a rafforzare lo spirito."));
        Image23->setTooltip(QStringLiteral("Vedi anche n°1274 -> Parmenide di Elea e Platone"));
        Image23->setVisible(true);
        focusOn(Command9);
    };

    // Toolbar and views.
    Image9->onClick = [this] { mnuCopertina->click(); };
    Image12->onClick = [this] { go(app::OpenDiscTexts); };
    Image6->onClick = [this] { musicIcon(); };
    // Clicking the menu item runs the handler given to buildMenuBar(), so icon and menu share one
    // piece of code.
    Image4->onClick = [this] { mnuContenuti->click(); };
    Image20->onClick = [this] {
        // The flag is cleared before the table is shown, as in messageOk() and finaleItem(). The
        // Image5 handler below shows the same table but leaves the flag as it stands.
        state().SkipHints = false;
        ShowSynopticTable();
    };
    Image5->onClick = [this] {
        // The grid items are unticked together with hiding the grids, so the menu agrees with what
        // is on screen.
        for (MenuItem* m : {mnuGriglia1, mnuGriglia2, mnuCorreggi, mnuGriglia})
            m->setChecked(false);
        // The list type is spelled out because the pointers have different classes, and a bare
        // braced list would not compile in a range-for.
        for (Control* c : std::initializer_list<Control*>{Image45, Label50, Image35, Image11, Picture8, BaseGrid, DataGrid})
            c->setVisible(false);
        ShowSynopticTable();
    };
    Image19->onClick = [this] {
        // Hiding Image19 has an effect later: messageOk() brings Picture2 back when Image19 is
        // visible, so after this click Picture2 stays hidden when the message is closed.
        for (Control* c : std::initializer_list<Control*>{Picture2, Image19, Image20, Command10, Command11, Command12,
                                                          Picture1, Frame5})
            c->setVisible(false);
        Label2->setVisible(true);
        // Label2 and Picture6 belong together: while Label2 is visible, messageOk() shows Picture6
        // again after a message.
        Picture6->setVisible(true);
    };

    // Quotations and icons that open a page of the contents window.
    using encyclopedia::Form5;
    const auto hint = app::OpenContentsGridHint;
    Label4->onClick = topicLink(hint, "TopicSFrancesco");
    Label5->onClick = topicLink(hint, "TopicFriedrichSchelling");
    Label33->onClick = topicLink(hint, "TopicSTommasoDAquino");
    Label36->onClick = topicLink(hint, "TopicBlaisePascal");
    Label42->onClick = topicLink(hint, "TopicSorenZavividazar");
    Label6->onClick = topicLink(hint, "TopicFriedrichHegel");
    Image8->onClick = topicLink(hint, "TopicBenessereDefinizione");
    Command12->onClick = topicLink(hint, "TopicApriImmagini");
    // Label7 and Label8 show either quotations or the sanctity page, and the text colour of Label7
    // tells which. NeoPlato() sets it to rgb(128, 0, 0), which differs from Teal, so both labels
    // then open the sanctity topic. With Teal each opens its own author. Changing that colour
    // changes where the clicks lead.
    auto byPage = [this](const char* quoted) {
        return [this, quoted] {
            // The colour is read at the click, and before the contents window opens, so the choice
            // reflects the page the user clicked on.
            const bool quotations = Label7->foreColor() == Teal;
            app::OpenContentsGridHint();
            openTopic(quotations ? quoted : "TopicSantitaEVitalora");
        };
    };
    Label7->onClick = byPage("TopicHenrichHeine");
    Label8->onClick = byPage("TopicBuddha");
    Label30->onClick = [] {
        app::OpenContentsGridHint();
        // No topic is run here: the frame is made visible directly, once the contents window has
        // been opened.
        form<Form5>().frame(3)->setVisible(true);
    };
    Image1->onClick = [] {
        app::OpenContentsGridHint();
        form<Form5>().frame(8)->setVisible(true);
    };

    // Further reading of the message frame.
    const auto tour = app::OpenContentsClosingTour;
    // Command13 is missing from this group because its topic depends on the page shown;
    // furtherReading13() chooses it.
    Command4->onClick = topicLink(tour, "TopicFatalitaEFortuna");
    Command5->onClick = topicLink(tour, "TopicSorteEDestino");
    Command7->onClick = topicLink(tour, "TopicSonnoEdEquilibrio");
    Command14->onClick = topicLink(tour, "TopicPreghieraEdAnima");
    Command15->onClick = topicLink(tour, "TopicBene");
    Command16->onClick = topicLink(tour, "TopicViziEPace");
    Command18->onClick = topicLink(tour, "TopicVolontaECostanza");
    Command19->onClick = topicLink(tour, "TopicBenessereDurevole");
    Command6->onClick = [this] {
        // The title is copied before the opener runs, so the choice rests on the page that was
        // showing at the click. The comparisons are exact, trailing spaces included: "Meditazione"
        // leads to the first topic, while "Meditazione  " with two spaces, as set by
        // ShowSecondSoulQuestion(), would fall through to the last.
        const QString title = Label39->caption();
        app::OpenContentsClosingTour();
        if (title == QLatin1String("Meditazione"))
            openTopic("TopicSPioDaPietrelcina");
        else if (title == QLatin1String("Destino"))
            openTopic("TopicSCaterinaDaSiena");
        else if (title == QLatin1String("Visualizzazione grafica"))
            openTopic("TopicSDomenico");
        else
            openTopic("TopicSocietaEVirtu");
    };
}

} // namespace vt::sections
