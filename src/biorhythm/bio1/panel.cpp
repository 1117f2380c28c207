// The side panel: its help pages and their cycle, the two date wizards with
// their buttons and scroll bar, the setting page and its Set step, the extra
// button's boxes, the fourth-cycle question, the Easter calculator and the
// newspaper links.
#include "app/shared_state.h"
#include "bio1_parts.h"
#include "biorhythm/bio1.h"
#include "biorhythm/biorhythm_content.h"
#include "biorhythm/easter.h"
#include "newspaper/news1.h"
#include "platform/trap.h"
#include "platform/values.h"
#include <cmath>

namespace vt::biorhythm {

using app::state;
using namespace bio1;

namespace {

const QString BirthTitle = QStringLiteral("Data di nascita");
const QString ExploreTitle = QStringLiteral("Data bioritmi");
const QString SettingsTitle = QStringLiteral("Impostazioni");
const QString Back = QStringLiteral("<&Indietro"), Close = QStringLiteral("&Chiudi"),
              Forward = QStringLiteral("&Avanti>");

void focusOn(Control* c)
{
    Trap ignored;
    ignored([c] { c->giveFocus(); });
}

// The page's place in the cycle, -1 when the title is none of the pages.
int pageIndex(const QString& title)
{
    const auto& pages = content::biorhythmHelp();
    for (std::size_t i = 0; i < pages.size(); ++i)
        if (pages[i].title == title)
            return int(i);
    return -1;
}

// The callout stands on the line its place falls on, centred on it like a
// picture set in the line, and the words flow round it; one placed below the
// text's end, beside no word, follows the end instead: after the last word,
// or at the start of the next line when the last has no room for it.
void placeCallout(Label& text, Control& callout, int left, int top)
{
    text.setKeptClear({});
    const QString drawn = text.drawnText();
    int first = 0, last = int(drawn.size()) - 1;
    while (first < drawn.size() && drawn[first].isSpace())
        ++first;
    while (last >= 0 && drawn[last].isSpace())
        --last;
    const std::optional<QRectF> start = first <= last ? text.lineOf(first) : std::nullopt;
    const std::optional<QRectF> end = first <= last ? text.rangeOf(last, 1) : std::nullopt;
    bool follows = false;
    if (start && end && start->height() > 0) {
        const double row = start->height(), high = px(callout.height());
        int line = int(std::floor((px(top - text.top()) + high / 2 - start->top()) / row));
        if (const int lastLine = int(std::lround((end->top() - start->top()) / row)); line > lastLine) {
            line = lastLine;
            follows = true;
            const double blank = QFontMetricsF(text.font().toQFont()).horizontalAdvance(QLatin1Char(' '));
            left = text.left() + twips(int(std::ceil(end->right() + blank)));
            if (left + callout.width() > text.left() + text.width()) {
                left = text.left();
                ++line;
            }
        }
        top = text.top() + twips(int(std::floor(start->top() + (line + 0.5) * row - high / 2)));
    }
    callout.move(left, top, callout.width(), callout.height());
    // After the end no word is left to flow round it.
    if (!follows)
        text.setKeptClear(QRect(left - text.left(), top - text.top(), callout.width(), callout.height()));
}

} // namespace

void Bio1::ClearIconBorders()
{
    for (Image* i : {Image1, Image5, Image6, Image14, Image15})
        i->setBorderStyle(0);
}

void Bio1::ShowToday()
{
    Image13->setVisible(false);
    Label37->setForeColor(Navy);
    Image15->setVisible(false);
    Image14->setVisible(true);
    Label37->setCaption(formatDate(clock().today()));
    const QString d = Label37->caption();
    ExploreDay = vt::left(d, 2);
    ExploreYear = right(d, 4);
    ExploreMonth = mid(d, 4, 2);
    Text2->setText(ExploreMonth);
    Text3->setText(ExploreYear);
    Timer4->setEnabled(true);
    ComputeBiorhythms();
}

void Bio1::redrawIfNotKept()
{
    if (!persistentDrawing()) {
        ComputeBiorhythms();
        Timer4->setEnabled(true);
    }
}

void Bio1::OpenSidePanel()
{
    Image43->setVisible(false);
    Picture6->setVisible(false);
    mnuGriglia->setChecked(false);
    Label79->setCaption(QStringLiteral("0"));
    HScroll1->setVisible(false);
    HScroll1->setEnabled(false);
    Command2->setCaption(Back);
    Command4->setCaption(Forward);
    if (Label96->caption() == BirthTitle && Frame3->visible()) {
        Timer7->setEnabled(false);
        Timer9->setEnabled(false);
        Label90->setCaption(DateHelpA);
        Label79->setCaption(DateHelpC);
        Frame3->setVisible(false);
    }
    if (Label96->caption() == ExploreTitle && Frame3->visible()) {
        Timer7->setEnabled(false);
        Timer9->setEnabled(false);
        Label78->setCaption(DateHelpB);
        Label79->setCaption(DateHelpC);
    }
    Frame3->setLeft(width() > 12200 ? 2840 : 840);
    if (mnuCorreggi->checked())
        mnuCorreggi->setChecked(false);
    for (Label* l : {Label150, Label160, Label170})
        l->setVisible(true);
    Image4->setLeft(2470);
    Image3->setLeft(5220);
    Label97->setLeft(1720);
    Label100->setLeft(4460);
    Label96->setForeColor(0xCF1F19);
    Text10->setHeight(480);
    Command3->setVisible(true);
    Command2->setEnabled(true);
    Command4->setEnabled(true);
    Command3->setCaption(Close);
    Command4->setCaption(Forward);
    Command2->setCaption(Back);
    Command1->setVisible(false);
    Label94->setKeptClear({});
    Frame3->setVisible(true);
}

void Bio1::openHelpPage(int index)
{
    const auto& pages = content::biorhythmHelp();
    if (index < 0 || std::size_t(index) >= pages.size())
        return;
    const content::BiorhythmHelpPage& page = pages[std::size_t(index)];
    if (page.title == SettingsTitle) {
        openSettings();
        return;
    }
    Timer9->setEnabled(false);
    OpenSidePanel();
    Frame3->setVisible(true);
    Label96->setCaption(page.title);
    Label94->setCaption(page.paragraphs.join(lineBreak()));
    if (!page.actionTooltip.isEmpty()) {
        Command1->setVisible(true);
        placeCallout(*Label94, *Command1, page.actionLeft, page.actionTop);
        Command1->setTooltip(page.actionTooltip);
    }
    if (!page.link.isEmpty()) {
        Image43->setVisible(true);
        Image43->setTooltip(page.link);
    }
    if (page.title == QLatin1String("Programma")) {
        Command2->setCaption(Close);
        Command3->setCaption(QStringLiteral("&Vitalora"));
    }
    if (page.title == QLatin1String("I bioritmi"))
        focusOn(Command4);
}

void Bio1::openHelpPage(const QString& title) { openHelpPage(pageIndex(title)); }

void Bio1::openSettings()
{
    if (HScroll1->enabled())
        panelClose();
    if (Label95->caption() == QLatin1String("Salva")) {
        msgBox(QStringLiteral("L'applicazione è già in fase di settaggio (modificare i cicli con i relativi "
                              "pulsanti, ed alla fine delle operazioni cliccare su Salva)."),
               48, SettingsTitle);
        return;
    }
    const auto& pages = content::biorhythmHelp();
    const content::BiorhythmHelpPage& page = pages[std::size_t(pageIndex(SettingsTitle))];
    Timer9->setEnabled(false);
    OpenSidePanel();
    Frame3->setVisible(true);
    Label96->setCaption(page.title);
    Label94->setCaption(page.paragraphs.join(lineBreak()));
    Command1->setVisible(true);
    placeCallout(*Label94, *Command1, page.actionLeft, page.actionTop);
    Command1->setTooltip(page.actionTooltip);
    Image43->setVisible(true);
    Image43->setTooltip(page.link);
    Command3->setCaption(QStringLiteral("&Set"));
    Command3->setVisible(true);
    Command3->setEnabled(true);
    Command4->setCaption(Close);
    Command4->setEnabled(true);
    Command2->setEnabled(true);
    Label96->setForeColor(0x008000);
    focusOn(Command4);
}

void Bio1::openWizard(bool birth)
{
    if (birth) {
        DateHelpA = Label90->caption();
        DateHelpC = Label79->caption();
    } else {
        DateHelpB = Label78->caption();
        DateHelpC = Label79->caption();
        if (Label96->caption() == BirthTitle && Frame3->visible()) {
            Timer7->setEnabled(false);
            Label90->setCaption(DateHelpA);
            Frame3->setVisible(false);
        }
    }
    Timer9->setEnabled(false);
    OpenSidePanel();
    Label96->setCaption(birth ? BirthTitle : ExploreTitle);
    const QString lb = lineBreak();
    if (birth)
        Label94->setCaption(
            QStringList{QStringLiteral("Immettere la data di nascita utilizzando gli appositi comandi passo-passo: "
                                       "scegliere il numero con la barra di scorrimento e confermarlo con il "
                                       "pulsante a sinistra; i passi compaiono nel riquadro della data di nascita e "
                                       "poi nel quadro impostazioni in basso. La data si può anche digitare, con un "
                                       "doppio clic sul riquadro o cliccando sul richiamo."),
                        QStringLiteral("Per procedere immettere prima il giorno e confermare, poi il mese, l'anno e "
                                       "quindi confermare."),
                        QStringLiteral("Nel caso controllando nel quadro impostazioni alla fine delle operazioni la "
                                       "data non sia quella desiderata ripetere l'operazione premendo Rinnova.")}
                .join(lb));
    else
        Label94->setCaption(
            QStringList{QStringLiteral("Immettere la data di esplorazione utilizzando gli appositi comandi passo-passo: "
                                       "scegliere il numero con la barra di scorrimento e confermarlo con il "
                                       "pulsante a sinistra; i passi compaiono nel riquadro \"Data bioritmi\" e "
                                       "poi nel quadro impostazioni in basso. La data si può anche digitare, con "
                                       "un doppio clic sul riquadro o cliccando sul richiamo."),
                        QStringLiteral("Per procedere immettere prima il giorno e confermare, poi il mese, l'anno e "
                                       "quindi confermare."),
                        QStringLiteral("Nel caso controllando nel quadro impostazioni alla fine delle operazioni la "
                                       "data non sia quella desiderata ripetere l'operazione premendo Rinnova.")}
                .join(lb));
    Frame3->setVisible(true);
    HScroll1->setVisible(true);
    Command2->setCaption(QStringLiteral("Giorno"));
    Command4->setCaption(QStringLiteral("OK"));
    placeCallout(*Label94, *Command1, birth ? 5000 : 5320, 1880);
    Command1->setTooltip(birth ? BirthTitle : QStringLiteral("Data di esplorazione"));
    HScroll1->setRange(1, 31);
    HScroll1->setEnabled(true);
    for (CommandButton* c : {Command1, Command2, Command3, Command4})
        c->setVisible(true);
    Label79->setCaption(QStringLiteral("0"));
}

void Bio1::endDateWizard()
{
    // As New ends it: the kept captions come back and the bar stops, so that
    // no later page mistakes the typed date for a wizard left open.
    const QString title = Label96->caption();
    if ((title != BirthTitle && title != ExploreTitle) || (!Frame3->visible() && !HScroll1->enabled()))
        return;
    Timer7->setEnabled(false);
    if (title == BirthTitle)
        Label90->setCaption(DateHelpA);
    else
        Label78->setCaption(DateHelpB);
    Label79->setCaption(DateHelpC);
    HScroll1->setVisible(false);
    HScroll1->setEnabled(false);
    Frame3->setVisible(false);
}

void Bio1::wizardStep()
{
    const bool birth = Label96->caption() == BirthTitle;
    Label* shown = birth ? Label90 : Label78;
    auto soFar = [&]() -> QString { return birth ? Label79->caption() : DraftDateText; };
    auto setSoFar = [&](const QString& t) {
        if (birth)
            Label79->setCaption(t);
        else
            DraftDateText = t;
    };
    const QString step = Command2->caption();
    if (step == QLatin1String("Rinnova")) {
        Command2->setCaption(QStringLiteral("Giorno"));
        shown->setCaption({});
        Label79->setCaption({});
        DraftDateText.clear();
        HScroll1->setRange(1, 31);
        HScroll1->setEnabled(true);
    } else if (step == QLatin1String("Giorno")) {
        shown->setCaption(shown->caption() + QStringLiteral("/"));
        setSoFar(shown->caption());
        shown->setCaption({});
        HScroll1->setRange(1, 12);
        Label79->setCaption(soFar());
        Command2->setCaption(QStringLiteral("Mese"));
    } else if (step == QLatin1String("Mese")) {
        setSoFar(soFar() + shown->caption() + QStringLiteral("/"));
        HScroll1->setRange(1900, 2100);
        shown->setCaption({});
        Label79->setCaption(soFar());
        Command2->setCaption(QStringLiteral("Anno"));
    } else if (step == QLatin1String("Anno")) {
        setSoFar(soFar() + shown->caption());
        shown->setCaption(soFar());
        Timer7->setEnabled(false);
        Label79->setCaption(birth ? soFar() : QStringLiteral("0"));
        Command2->setCaption(QStringLiteral("Rinnova"));
        HScroll1->setEnabled(false);
    }
}

void Bio1::finishExploreDate()
{
    const int year = whole(Label78->caption());
    if (year > 1900 && year <= 2014 && Command2->caption() == QLatin1String("Anno"))
        wizardStep();
    // A date still too short leaves the draft as it was, so the wizard goes on from it.
    if (Label78->caption().size() < 8) {
        msgBox(QStringLiteral("Completare l'immissione della data (visualizzata nel quadro impostazioni in basso a "
                              "destra)."),
               48, ExploreTitle);
        return;
    }
    DraftDateText = Label78->caption();
    // A mistyped date is refused before a waiting setting is asked about: the wizard stays on its draft.
    const std::optional<Date> d = parseDate(DraftDateText);
    if (!d && settingWaits()) {
        msgBox(QStringLiteral("La data immessa non è valida."), 16, QStringLiteral("Errore"));
        return;
    }
    if (!endSettingForDate())
        return;
    if (d)
        takeExploreDate(*d);
    else {
        msgBox(QStringLiteral("La data immessa non è valida."), 16, QStringLiteral("Errore"));
        Label37->setCaption(ExploreDateText);
    }
    cutExploreDate();
    markOtherDay();
    if (const std::optional<Date> shown = parseDate(ExploreDateText))
        Label78->setCaption(formatDate(*shown, QStringLiteral("dddd d - mmmm - yyyy")));
    Timer4->setEnabled(true);
    ComputeBiorhythms();
    Timer6->setEnabled(true);
    Frame3->setVisible(false);
    Label79->setCaption(QStringLiteral("0"));
}

void Bio1::finishBirthDate()
{
    const int year = whole(Label90->caption());
    if (year > 1900 && year <= 2014 && Command2->caption() == QLatin1String("Anno"))
        wizardStep();
    Label90->setCaption(Label79->caption());
    const QString t = Label79->caption();
    if (t.size() < 8) {
        msgBox(QStringLiteral("Completare l'immissione della data (visualizzata nel quadro impostazioni in basso a "
                              "destra)."),
               48, BirthTitle);
        return;
    }
    if (!parseDate(t) && settingWaits()) {
        takeBirthDate(t); // its refusals; the wizard stays on its draft
        return;
    }
    if (!endSettingForDate())
        return;
    if (!takeBirthDate(t) && !DateHelpA.isEmpty())
        Label90->setCaption(DateHelpA); // the box keeps the date it showed
    clearPhaseSetting();
    ShowToday();
    Timer4->setEnabled(true);
    ComputeBiorhythms();
    Frame3->setVisible(false);
}

void Bio1::panelBack()
{
    const QString title = Label96->caption();
    if (title == BirthTitle || title == ExploreTitle) {
        wizardStep();
        return;
    }
    if (Command2->caption() == Close) {
        Frame3->setVisible(false);
        redrawIfNotKept();
        return;
    }
    const int i = pageIndex(title);
    if (i > 0) {
        openHelpPage(i - 1);
        if (i == 1)
            focusOn(Command3);
    }
}

void Bio1::panelForward()
{
    const QString title = Label96->caption();
    if (title == ExploreTitle) {
        finishExploreDate();
        return;
    }
    if (title == BirthTitle) {
        finishBirthDate();
        return;
    }
    if (Command4->caption() == Close) {
        Frame3->setVisible(false);
        redrawIfNotKept();
        return;
    }
    const int i = pageIndex(title);
    if (i >= 0 && title != SettingsTitle)
        openHelpPage(i + 1);
}

void Bio1::panelClose()
{
    HScroll1->setVisible(false);
    HScroll1->setEnabled(false);
    const QString title = Label96->caption();
    if (title == BirthTitle) {
        Timer7->setEnabled(false);
        Timer9->setEnabled(false);
        Label90->setCaption(DateHelpA);
        Label79->setCaption(DateHelpC);
    }
    if (title == ExploreTitle) {
        Timer7->setEnabled(false);
        Timer9->setEnabled(false);
        Label78->setCaption(DateHelpB);
        Label79->setCaption(DateHelpC);
    }
    Frame3->setVisible(false);
    redrawIfNotKept();
    Trap failed([] {
        msgBox(QStringLiteral("Si verificato un errore durante il lancio del file Vitalora.exe relativo "
                              "all'applicazione Vitalora."),
               48, QStringLiteral("Bioritmi"));
    });
    if (Command3->caption() == QLatin1String("&Vitalora")) {
        failed([this] { offerMainWindow(); });
        return;
    }
    if (title == SettingsTitle && Command3->caption() == QLatin1String("&Set"))
        failed([this] { setStep(); });
    failed([this] { Text2->giveFocus(); });
}

void Bio1::setStep()
{
    // A setting starts on the card as taken: a start tick still to come
    // would put the days-lived box back over the setting's "Salva".
    if (Timer5->enabled())
        startTick();
    if (Label90->caption() == NoBirthDatePrompt) {
        msgBox(QStringLiteral("Impossibile procedere ad una nuova impostazione personalizzata, i dati "
                              "dell'archivio non sono disponibili."),
               16, QStringLiteral("Errore"));
        return;
    }
    if (Label37->foreColor() == DarkRed) {
        Label37->setForeColor(Navy);
        Image15->setVisible(false);
        Image14->setVisible(true);
        Label37->setCaption(formatDate(clock().today()));
        const QString d = Label37->caption();
        ExploreDay = vt::left(d, 2);
        ExploreYear = right(d, 4);
        ExploreMonth = mid(d, 4, 2);
        Text2->setText(ExploreMonth);
        Text3->setText(ExploreYear);
        Timer4->setEnabled(true);
        ComputeBiorhythms();
        Timer6->setEnabled(true);
    }
    Frame3->setVisible(false);
    Image14->setVisible(false);
    Image15->setVisible(true);
    Label95->setTop(60);
    Label95->setWidth(1420);
    Label95->setHeight(270);
    Label95->setForeColor(DarkRed);
    Label95->setBackColor(0xE0E0E0);
    Label95->setBorderStyle(1);
    Label95->setLeft(80);
    Label95->setCaption(QStringLiteral("Salva"));
    Label95->setFontSize(10);
    Label95->setTooltip(QStringLiteral("Salva le nuove impostazioni"));
    showShiftButtons(true);
}

void Bio1::panelAction()
{
    const QString title = Label96->caption();
    const QString lb = lineBreak();
    auto info = [&](const QString& boxTitle, const QStringList& paragraphs) {
        msgBox(paragraphs.join(lb), 64, boxTitle);
    };
    if (title == BirthTitle)
        typeBirthDate();
    else if (title == ExploreTitle)
        typeExploreDate();
    else if (title == QLatin1String("Programma"))
        info(QStringLiteral("Comandi e utilità"),
             {QStringLiteral("Per ingrandire o ridurre le dimensioni della finestra del commento, basterà cliccare "
                             "una sola volta sul testo del commento; invece, per effettuare la ricerca di un Santo o "
                             "una festa aprire il menu Opzioni."),
              QStringLiteral("Cliccando sul numero di giorni vissuti sarà calcolata l'età completa in anni, mesi, "
                             "giorni."),
              QStringLiteral("Per disegnare una sinusoide o un segno sul tracciato dei bioritmi, basterà tenere "
                             "premuto il pulsante sinistro del mouse mentre lo si trascina lentamente, poi si potrà "
                             "procedere alla stampa per conservare le note o il tracciato oppure cliccare sull'icona "
                             "con i bioritmi per cancellare. Monitorarndo i massimali di forza, concentrazione, "
                             "emotività e confrontando le stampe ad intervalli di tempo regolari con il grafico, sarà "
                             "possibile verificare i bioritmi e se necessario modificare il tracciato procedendo "
                             "all'impostazione personalizzata (Ctrl+Ins)."),
              QStringLiteral("Per visualizzare i bioritmi di una data (Ctrl+D) o velocizzare i calcoli utilizzare i "
                             "comandi nel menu Opzioni.")});
    else if (title == QLatin1String("Validità scientifica"))
        info(QStringLiteral("Scienza e bioritmi"),
             {QStringLiteral("Per alcuni scienziati i bioritmi sono considerati una pseudoscienza o una specie di "
                             "oroscopo, dal momento che il loro principio d'azione sull'organismo si basa in parte "
                             "sull'influenza del moto del Sole (ciclo fisico), di Mercurio-Marte (mentale) e della "
                             "Luna (emotivo); senza considerare ad esempio che quest'ultimo coincide con il ciclo "
                             "ovarico."),
              QStringLiteral("In realtà, i cicli vitali sono parte del codice genetico e se sicuramente il loro ritmi "
                             "sono sincronizzati su quelli dell'universo e delle stagioni è anche vero che il loro "
                             "andamento può essere indipendente da fattori esterni (come luce, calore, vento) oppure "
                             "il meccanismo può essere sfasato (per questo nel programma è prevista la possibilità di "
                             "personalizzare i cicli); comunque, l'importante è che la lettura dei bioritmi possa "
                             "dare un piccolo contributo a migliorare la qualità della vita ed evitare incidenti di "
                             "qualsiasi tipo, cautelandosi nelle giornate meno favorevoli (..e poi piuttosto che "
                             "leggere l'oroscopo del giorno)!")});
    else if (title == QLatin1String("Altri ritmi"))
        info(QStringLiteral("Ritmi circadiani"),
             {QStringLiteral("La scienza che studia la struttura temporale dell'organismo si chiama cronobiologia; "
                             "infatti, tutti i ritmi fisiologici, metabolici, ormonali ed enzimatici sono collegati "
                             "nell'individuo a dei tempi che seguono un costante ritmo ciclico."),
              QStringLiteral("Nella medicina moderna si pratica ormai la cronoterapia, che tiene conto dei ritmi "
                             "circadiani dell'organismo per somministrare cure e farmaci (secondo i seguenti fattori: "
                             "endogenicità - ubiquitorietà - geni specifici - orologio centrale), dal momento che i "
                             "cicli cellulari, da quello neuronale a quello ovarico, il numero dei globuli rossi e "
                             "bianchi, i valori pressori e della temperatura corporea sono soggetti a delle "
                             "fluttuazioni periodiche fra il giorno e la notte. Ad esempio dopo il riposo serale, al "
                             "momento del risveglio si può verificare il cosiddetto stress fisiologico del mattino, "
                             "una spinta che serve a preparare l'organismo ad affrontare la nuova giornata; ma può "
                             "provocare in soggetti predisposti pericolosi infarti ed ictus.")});
    else if (title == QLatin1String("Lettura del tracciato"))
        info(QStringLiteral("Verifica"),
             {QStringLiteral("Sono molti i fattori da tenere in considerazione quando si legge un tracciato; "
                             "innanzitutto bisogna ricordare che le variazioni nei cicli fra un massimo positivo ed "
                             "uno negativo, si riperquotono sull'individuo in maniera soggettiva ed in certi casi è "
                             "difficile accorgersi delle differenze di rendimento psicofisico."),
              QStringLiteral("In pratica se si vuole realmente verificare l'esattezza del grafico di bioritmi, si "
                             "dovrà procedere con delle verifiche; ad esempio per il fisico si potrà facilmente "
                             "misurare i vari massimali (numero di flessioni, trazioni etc.), agire sul comando Vista "
                             "complessiva, tracciare la sinusoide o un segno tenendo premuto il pulsante sinistro del "
                             "mouse e stampare."),
              QStringLiteral("Per quanto riguarda l'intelletto basterà monitorare quanti minuti si riesce a mantenere "
                             "la concentrazione in attività mentali impegnative, ed allo stesso modo con il ciclo "
                             "emozionale si potrà verificare il numero e l'intensità delle piccole crisi emotive che "
                             "contraddistinguono una giornata normale.")});
    else if (title == SettingsTitle)
        info(QStringLiteral("Fasatura dei bioritmi"),
             {QStringLiteral("Prima di procedere ad un'impostazione personalizzata del grafico di bioritmi è "
                             "consigliabile cercare di riportare alla normalità, per quanto è possibile, i cicli "
                             "vitali naturali; infatti, deve essere l'uomo ad adattarsi ai ritmi della natura, e una "
                             "vita sregolata, l'alimentazione scorretta senza esercizi psicofisici e spirituali, il "
                             "riposo di qualità scadente, l'abuso di alcolici, fumo, farmaci, stress, superlavoro, "
                             "sovrallenamento, dispiaceri e malattie, sono tutti fattori che possono \"sfasare\" i "
                             "bioritmi."),
              QStringLiteral("Rimettere in fase i cicli vitali basti sui bioritmi naturali, richiede un notevole "
                             "impegno ed un lungo periodo di tempo; quindi è consigliabile farsi aiutare da uno "
                             "specialista (ad esempio in certi casi per poter ristabilire un corretto ritmo "
                             "sonno-veglia si ricorre allo stratagemma di saltare una notte di sonno, oppure dopo un "
                             "periodo di grande stress e superlavoro si consiglia un sonno molto prolungato o "
                             "acquaterapia, terapia del sorriso e musicoterapia)!")});
    else if (title == QLatin1String("Notizie storiche"))
        fourthCycleQuestion();
    else if (title == QLatin1String("Fasi lunari"))
        easterCalculator();
}

void Bio1::fourthCycleQuestion()
{
    const QString lb = lineBreak();
    const bool on = FourthCycleOn == QLatin1String("Si");
    const QString text =
        QStringList{QStringLiteral("Alcuni scienziati hanno provato a studiare l'influenza di numerosi fattori sui "
                                   "processi vitali sia esterni all'individuo, che interni, dal momento che anche le "
                                   "cellule sono soggette a ritmi ciclici (molti meccanismi che governano i cicli "
                                   "sono ancora sconosciuti ed è difficile spiegare perché esistano ad esempio i "
                                   "cosiddetti tipi mattutini, serali, solari..)."),
                    QStringLiteral("La bioritmica è un fenomeno provocato dalla necessità di tutte le creature "
                                   "viventi di doversi adattare all'ambiente circostante per poter sopravvivere."),
                    QStringLiteral("La ricerca nel campo dei bioritmi è in continua evoluzione e molti studi sono "
                                   "stati fatti sul nostro orologio biologico, il cosiddetto ritmo circadiano (dal "
                                   "latino \"circa\" = intorno e \"dies\" = giorno), ed alcuni ricercatori hanno "
                                   "ipotizzato la presenza anche di un quarto ciclo di bioritmi, generalmente poco "
                                   "utilizzato, della ricettività intuitiva e creatività istintiva della durata di "
                                   "38 giorni (nel grafico è collegato al ciclo emozionale).")}
            .join(lb) +
        lb + lb +
        (on ? QStringLiteral("Vuoi mantenere la visualizzazione del quarto ciclo?")
            : QStringLiteral("Vuoi visualizzare il quarto ciclo azzurro della creatività?"));
    const int answer = msgBox(text, 36, QStringLiteral("Ritmo della ricettività intuitiva"));
    if (answer != Yes && !on)
        return;
    // New follows: a waiting setting is settled before anything changes.
    if (!endWaitingSetting())
        return;
    screen().setMousePointer(11);
    FourthCycleOn = answer == Yes ? QStringLiteral("Si") : QString();
    panelClose();
    newChart();
}

void Bio1::easterCalculator()
{
    const QString lb = lineBreak();
    const QString typed = inputBox(
        QStringLiteral("Digita la data dell'anno per calcolare il giorno della Pasqua di Risurrezione") + lb + lb +
            QStringLiteral("(Valido per qualsiasi anno dell'era cristiana fino al 2599 d.C.  Calcolo stabilito dal "
                           "Concilio di Nicea del 322 d.C.)"),
        QStringLiteral("Calcolo della data della Pasqua"), {});
    if (typed.isEmpty())
        return;
    const QString era = QStringLiteral("Immettere un anno dell'era cristiana fino al 2599 d.C.");
    if (typed == QLatin1String("0")) {
        msgBox(era, 48, QStringLiteral("Errore"));
        return;
    }
    const QString invalid = QStringLiteral("La data immessa non è valida.");
    if (!isNumeric(typed)) {
        msgBox(invalid, 16, QStringLiteral("Errore"));
        return;
    }
    const double y = Variant(typed).toNumber();
    if (y < 1) {
        msgBox(era, 48, QStringLiteral("Errore"));
        return;
    }
    if (y > 2599) {
        msgBox(QStringLiteral("Il calcolo della data della Pasqua vale solo fino al 2599 d.C."), 48,
               QStringLiteral("Info calcolo della data della Pasqua"));
        return;
    }
    // The computation has century pairs from 1583 on only, and whole years only.
    const std::optional<int> d = y == std::floor(y) ? EasterDate(int(y)) : std::nullopt;
    if (!d) {
        msgBox(invalid, 16, QStringLiteral("Errore"));
        return;
    }
    const QString when = *d >= 1 ? QString::number(*d) + QStringLiteral(" Aprile.    ")
                                 : QString::number(31 + *d) + QStringLiteral(" Marzo.    ");
    msgBox(QStringLiteral("La data del giorno di Pasqua di Risurrezione dell'anno ") + typed +
               QStringLiteral(" è il:  ") + when,
           64, QStringLiteral("Calcolo della data della Pasqua"));
}

void Bio1::articleLink()
{
    const QString lb = lineBreak();
    const QString text = QStringLiteral("Vuoi attivare il collegamento ad articoli del giornale tervaldo ?   ") + lb +
                         QStringLiteral("                 (Le news non sono in linea su Internet)..") + lb + lb;
    if (msgBox(text, 36, QStringLiteral("Collegamento al giornale tervaldo")) != Yes)
        return;
    screen().setMousePointer(11);
    const QString title = Label96->caption();
    using newspaper::News1;
    unloadForm<News1>();
    form<News1>();
    form<News1>().show();
    for (const content::BiorhythmHelpPage& page : content::biorhythmHelp())
        if (page.article != 0 && page.title == title)
            state().ArticleNumber = page.article;
}

} // namespace vt::biorhythm
