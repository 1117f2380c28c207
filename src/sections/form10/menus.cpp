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
    return [opener, topic] {
        opener();
        openTopic(topic);
    };
}

} // namespace

void Form10::buildMenus()
{
    auto item = [this](const char* name, const char* caption, MenuItem* parent, const char* key = "",
                       std::function<void()> action = {}) {
        MenuItem* m = makeMenu(QString::fromUtf8(name), QString::fromUtf8(caption), parent, QString::fromLatin1(key));
        if (action)
            m->onClick = std::move(action);
        return m;
    };
    auto nav = [this](void (*opener)()) { return [this, opener] { go(opener); }; };

    mnuFile = item("mnuFile", "&File", nullptr);
    mnuNew = item("mnuNew", "&Nuovo", mnuFile, "Ctrl+N");
    item("mnuTf1", "-", mnuFile);
    mnuApri = item("mnuApri", "&Apri", mnuFile);
    mnuSalva = item("mnuSalva", "&Salva", mnuFile);
    item("mnuTf2", "-", mnuFile);
    MnuPrint = item("MnuPrint", "Stampa l'archivio &dati", mnuFile, "Ctrl+P");
    mnuStgri = item("mnuStgri", "Sta&mpa la scheda o la griglia", mnuFile);
    item("mnuTf3", "-", mnuFile);
    mnuChiudi = item("mnuChiudi", "C&hiudi", mnuFile, "Shift+Del", nav(app::OpenMainWindow));
    item("mnuTf4", "-", mnuFile);
    mnuExit = item("mnuExit", "&Esci", mnuFile, "Ctrl+Q", [this] { exitItem(); });

    mnuVai = item("mnuVai", "&Vai a..", nullptr);
    mnuIni = item("mnuIni", "&Inizio", mnuVai, "Ctrl+I", nav(app::OpenMainWindow));
    mnuIntro = item("mnuIntro", "Intro&duzione", mnuVai, "Ctrl+U", [this] {
        go(app::OpenIntroduction);
        state().LowLedgerLines = Variant(); // the opener's empty result
    });
    item("mnuTv1", "-", mnuVai);
    mnuCorpo = item("mnuCorpo", "&Corpo", mnuVai, "Ctrl+R", nav(app::OpenBody));
    mnuFit = item("mnuFit", "&Fitness", mnuVai, "Ctrl+J", nav(app::OpenFitness));
    item("mnuTv2", "-", mnuVai);
    mnuMente = item("mnuMente", "&Mente", mnuVai, "Ctrl+M", nav(app::OpenMind));
    mnuEse = item("mnuEse", "E&sercizio", mnuVai, "Ctrl+E", nav(app::OpenMindExercise));
    item("mnuTv3", "-", mnuVai);
    mnuAnima = item("mnuAnima", "&Anima", mnuVai, "Ctrl+A", nav(app::OpenSoul));
    mnuTabella = item("mnuTabella", "Ta&bella dati", mnuVai, "Ctrl+B", [this] { GoToMainPoint(); });

    mnuOpz = item("mnuOpz", "&Opzioni", nullptr);
    mnuPlay = item("mnuPlay", "M&usica", mnuOpz);
    mnuRelax = item("mnuRelax", "Rela&x", mnuPlay, "Ctrl+H");
    mnuOrient = item("mnuOrient", "Or&ient", mnuPlay, "Ctrl+K");
    mnuVita = item("mnuVita", "&Tranquillità", mnuPlay, "Ctrl+W");
    mnuStop = item("mnuStop", "Sto&p", mnuOpz, "Ctrl+S", [this] { stopItem(); });
    item("mnuTo1", "-", mnuOpz);
    mnumax = item("mnumax", "Mass&ime", mnuOpz, "", [this] {
        mnumax->setChecked(!mnumax->checked());
        if (mnumax->checked() && Timer2->enabled()) {
            // The finale's dove and prism give way to the quotations.
            Timer2->setEnabled(false);
            prismTimer->setEnabled(false);
            Command22->setVisible(false);
            Image11->setVisible(false);
            for (Image* p : Prism)
                p->setVisible(false);
        }
        for (Label* l : {Label4, Label5, Label33, Label36})
            l->setVisible(mnumax->checked());
    });
    mnumax->setChecked(true);
    mnuMassime = mnumax;
    mnuAnimazioni = item("mnuAnimazioni", "&Animazioni", mnuOpz, "", [this] { animationsItem(); });
    mnuAnimazioni->setChecked(true);
    mnuSfondo = item("mnuSfondo", "S&fondo", mnuOpz);
    mnuSfondo->setChecked(true);
    item("mnuTo2", "-", mnuOpz);
    mnuRinnova = item("mnuRinnova", "&Rinnova l'archivio Dati", mnuOpz);
    mnuElimina = item("mnuElimina", "&Elimina la scheda", mnuOpz);
    MnuCerca = item("MnuCerca", "&Cerca un nome o cognome", mnuOpz);
    mnuCorreggi = item("mnuCorreggi", "Correggi i &dati sulla griglia", mnuOpz, "F11");
    mnuSeleziona = item("mnuSeleziona", "Sele&ziona la scheda corrente", mnuOpz);
    KeepPanelPhoto = item("KeepPanelPhoto", "Mantieni la fo&to del pannello", mnuOpz);
    KeepPanelPhoto->onClick = [this] { KeepPanelPhoto->setChecked(!KeepPanelPhoto->checked()); };
    item("mnuTo3", "-", mnuOpz);
    mnuGriglia = item("mnuGriglia", "&Griglia", mnuOpz, "F12");
    mnuTipg = item("mnuTipg", "Tip&o Griglia", mnuOpz);
    mnuGriglia1 = item("mnuGriglia1", "Griglia &1", mnuTipg);
    mnuGriglia2 = item("mnuGriglia2", "Griglia &dati          F11", mnuTipg);
    item("mnuTg1", "-", mnuTipg);
    mnuCaratp = item("mnuCaratp", "C&aratteri piccoli", mnuTipg);
    mnuCaratm = item("mnuCaratm", "Caratt&eri medi", mnuTipg);
    mnuCaratm->setChecked(true);
    mnuCaratg = item("mnuCaratg", "Caratteri gra&ndi", mnuTipg);
    item("mnuTg2", "-", mnuTipg);
    mnuLinee = item("mnuLinee", "&Linee griglia", mnuTipg);
    mnuLinee->setChecked(true);
    mnuTipo = item("mnuTipo", "&Vai alla scheda", mnuOpz, "Ctrl+F12");

    mnuArchivio = item("mnuArchivio", "&Archivio", nullptr);
    mnuAgenda = item("mnuAgenda", "&Agenda", mnuArchivio, "Ctrl+G", nav(app::OpenAgenda));
    mnuLibri = item("mnuLibri", "&Libri", mnuArchivio, "Ctrl+L", nav(app::OpenBookArchive));
    mnuDischi = item("mnuDischi", "&Dischi", mnuArchivio, "Ctrl+D", nav(app::OpenDiscArchive));
    mnuVideo = item("mnuVideo", "&Video", mnuArchivio, "Ctrl+Y", nav(app::OpenVideoArchive));

    mnuDisco = item("mnuDisco", "&Disco", nullptr);
    mnuCopertina = item("mnuCopertina", "&Musica e filosofia", mnuDisco, "Ctrl+F", nav(app::OpenDisc));
    mnuTesti = item("mnuTesti", "&Testi", mnuDisco, "Ctrl+T", nav(app::OpenDiscTexts));

    mnuHelp = item("mnuHelp", "&Help", nullptr);
    MnuF1 = item("MnuF1", "? - &Guida      F1", mnuHelp, "", [] { app::ShowWebSite(); });
    mnuContenuti = item("mnuContenuti", "C&ontenuti", mnuHelp, "F2", [] {
        unloadForm<tour::MDIForm1>();
        app::OpenContentsGridHint();
    });
    item("mnuTh1", "-", mnuHelp);
    mnuAnimapot = item("mnuAnimapot", "&Anima (potenziamento)", mnuHelp, "F3");
    mnuMeditaz = item("mnuMeditaz", "&Meditazione", mnuHelp, "F4");
    mnuFelicita = item("mnuFelicità", "&Umorismo e Felicità", mnuHelp, "F5");
    mnuLiberta = item("mnuLibertà", "&Libertà e verità", mnuHelp, "F6");
    mnuPace = item("mnuPace", "&Pace ed armonia", mnuHelp, "F7");
    mnuFortuna = item("mnuFortuna", "&Fortuna", mnuHelp, "F8");
    mnuDestino = item("mnuDestino", "&Destino", mnuHelp, "F9");
    item("mnuTh2", "-", mnuHelp);
    mnuVirtu = item("mnuVirtù", "&Virtù e Bene", mnuHelp, "Ctrl+F1");
    mnuRiposo = item("mnuRiposo", "&Considerazioni sull'equilibrio", mnuHelp, "Ctrl+F2");
    mnuAnimaesi = item("mnuAnimaesi", "Prove sull'&esistenza dell'anima", mnuHelp, "Ctrl+F3");
    MnuVangelo = item("MnuVangelo", "Vangelo di &S.Giovanni", mnuHelp, "Ctrl+F4");
    mnuPlatone = item("mnuPlatone", "Platone - Apolog&ia di Socrate", mnuHelp, "Ctrl+F5");
    mnuFinale = item("mnuFinale", "Fi&nale", mnuHelp, "Ctrl+F6");
    mnuAutore = item("mnuAutore", "L'auto&re", mnuHelp, "Ctrl+F7");

    mnuAnimapot->onClick = [this] {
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
    Image4->onClick = [this] { mnuContenuti->click(); };
    Image20->onClick = [this] {
        state().SkipHints = false;
        ShowSynopticTable();
    };
    Image5->onClick = [this] {
        for (MenuItem* m : {mnuGriglia1, mnuGriglia2, mnuCorreggi, mnuGriglia})
            m->setChecked(false);
        for (Control* c : std::initializer_list<Control*>{Image45, Label50, Image35, Image11, Picture8, BaseGrid, DataGrid})
            c->setVisible(false);
        ShowSynopticTable();
    };
    Image19->onClick = [this] {
        for (Control* c : std::initializer_list<Control*>{Picture2, Image19, Image20, Command10, Command11, Command12,
                                                          Picture1, Frame5})
            c->setVisible(false);
        Label2->setVisible(true);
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
    auto byPage = [this](const char* quoted) {
        return [this, quoted] {
            const bool quotations = Label7->foreColor() == Teal;
            app::OpenContentsGridHint();
            openTopic(quotations ? quoted : "TopicSantitaEVitalora");
        };
    };
    Label7->onClick = byPage("TopicHenrichHeine");
    Label8->onClick = byPage("TopicBuddha");
    Label30->onClick = [] {
        app::OpenContentsGridHint();
        form<Form5>().frame(3)->setVisible(true);
    };
    Image1->onClick = [] {
        app::OpenContentsGridHint();
        form<Form5>().frame(8)->setVisible(true);
    };

    // Further reading of the message frame.
    const auto tour = app::OpenContentsClosingTour;
    Command4->onClick = topicLink(tour, "TopicFatalitaEFortuna");
    Command5->onClick = topicLink(tour, "TopicSorteEDestino");
    Command7->onClick = topicLink(tour, "TopicSonnoEdEquilibrio");
    Command14->onClick = topicLink(tour, "TopicPreghieraEdAnima");
    Command15->onClick = topicLink(tour, "TopicBene");
    Command16->onClick = topicLink(tour, "TopicViziEPace");
    Command18->onClick = topicLink(tour, "TopicVolontaECostanza");
    Command19->onClick = topicLink(tour, "TopicBenessereDurevole");
    Command6->onClick = [this] {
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
