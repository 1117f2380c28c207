// The Gospel book's design and its own handlers: the end of the chain, the
// page kept for the search's return, the about box, the Easter calculator,
// the newspaper link and the size guard.
#include "books/vang.h"
#include "app/openers.h"
#include "app/shared_state.h"
#include "books/gospel_easter.h"
#include "newspaper/news1.h"
#include "platform/services.h"
#include "platform/trap.h"
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace vt::books {

namespace {

const QString EndTitle = QString::fromUtf8("   Gesù io confido in te");
const QString CoverHeader = QString::fromUtf8("-†-");

constexpr int LowerTop = 3900, StripTop = 7260;

// Whether the lower block goes on with a sentence the upper one left open:
// the upper text ends without closing its sentence, or the lower one opens
// (after the blanks that place its words) in lower case. A lower block that
// opens on an empty line starts a paragraph of its own.
bool runsOn(const QString& upper, const QString& lower)
{
    const QString u = upper.trimmed();
    qsizetype i = 0;
    while (i < lower.size() && lower[i] == ' ')
        ++i;
    if (u.isEmpty() || i == lower.size() || lower[i] == '\n')
        return false;
    if (lower[i].isLower())
        return true;
    static const QString closing = QString::fromUtf8(".!?»\")…");
    return !closing.contains(u.back());
}
BookTraits makeTraits()
{
    BookTraits t;
    t.pages = content::gospelBook;
    t.lastButton = 40;
    t.closeButton = 79;
    t.coverTitle = QStringLiteral("Vangelo secondo S.Giovanni");
    t.coverHeader = CoverHeader;
    t.coverTooltip = QStringLiteral("Vai a pag.");
    t.coverItems = {"Image6", "Image2", "Line9", "Label31", "Label32"};
    t.coverReturnTop = 240;
    t.coverIconTop = 420;
    t.sizedBlocks = {"Label3", "Label5", "Label4"};
    t.joinRunOn = true;
    t.clearHides = QStringList{"Image6", "Line9", "Image2", "Image81", "Label4", "Label31", "Label32", "Image17"} +
                   numbered("Image", 50, 59);
    t.clearTitleTop = 260;
    // One rest and one highlight colour for every entry; left column
    // chapters 1 to 11, right column 12 to 21 and the conclusion.
    struct Entry {
        const char* label;
        const char* caption;
        int button;
        const char* tip;
    };
    const Entry left[] = {
        {"Label17", "Prologo", 2,
         "1 - Gesù luce e vita del mondo  -  Dio è carità - Divinità del Verbo - Missione e testimonianza di Giovanni il Battista e i discepoli di Gesù"},
        {"Label16", "Le nozze di Cana", 5,
         "2 - L'inizio dei \"segni\" alle nozze di Cana - Gesù a Gerusalemme scaccia i venditori dal tempio"},
        {"Label22", "Nicodemo", 6,
         "3 - Dialogo di Gesù con Nicodemo - Nuova testimonianza di Giovanni Battista"},
        {"Label18", "La Samaritana", 7,
         "4 - Dialogo di Gesù con la Samaritana - Gesù datore di Vita in Galilea - Guarigione di un bambino \"secondo segno\""},
        {"Label7", "Controversie con i Giudei", 9,
         "5 - Prime controversie di Gesù con i Giudei - Guarigione di un paralitico"},
        {"Label19", "Gesù pane di vita", 10,
         "6 - Discorso di Gesù, pane di vita - Moltiplicazione dei pani - Gesù cammina sulle acque - Il pane del cielo - Scandalo e abbandono di molti discepoli"},
        {"Label20", "Gesù alla festa delle capanne", 12,
         "7 - Gesù alla festa delle Capanne - Gesù proclama la sua missione divina - Diverse opinioni sulle origini e sull'identità di Cristo"},
        {"Label21", "La donna adultera perdonata", 14,
         "8 - Gesù e la donna adultera perdonata - La missione di Gesù - Gesù ribatte all'alterigia dei Giudei"},
        {"Label23", "Guarigione del cieco nato", 16,
         "9 - La guarigione dell'uomo cieco dalla nascita"},
        {"Label28", "Gesù \"Buon pastore\"", 18,
         "10 - Gesù \"Buon Pastore\" - Gesù alla festa della Dedicazione"},
        {"Label29", "Risurrezione di Lazzaro", 20,
         "11 - Risurrezione di Lazzaro - Il Sinedrio decide la morte di Gesù"},
    };
    const Entry right[] = {
        {"Label40", "Gesù entra in Gerusalemme", 22,
         "12 - Gesù entra in Gerusalemme - La cena di Betania - Ingresso in Gerusalemme - L'omaggio dei Gentili - Incredulità dei Giudei"},
        {"Label8", "Ultima cena", 24,
         "13 - Ultima cena - La lavanda dei piedi - Il traditore svelato - Il nuovo comandamento - Gesù predice il rinnegamento di Pietro"},
        {"Label9", "Io sono la via", 26,
         "14 - Io sono la via, la verità e la vita - Gesù conforta i discepoli - Gesù promette l'assistenza dello Spirito Santo"},
        {"Label10", "Gesù la vera vite", 27,
         "15 - Gesù è la vera vita - La vite ed i tralci - L'amore cristiano - L'odio del mondo - Preannunzia il Consolatore"},
        {"Label11", "Promessa dello Spirito Santo", 28,
         "16 - Promessa del dono dello Spirito Santo e della sua opera - Persecuzioni - La promessa dello Spirito Consolatore - Il ritorno di Gesù - L'addio"},
        {"Label12", "Preghiera di Gesù", 29,
         "17 - Preghiera di Gesù - Invocazione al Padre prima della Passione"},
        {"Label13", "Racconto della Passione", 30,
         "18 - Racconto della Passione - Gesù arrestato - Negazione di Pietro - Davanti a Pilato"},
        {"Label14", "Ecco l'uomo", 32,
         "19 - Ecco l'uomo - Crocifissione e morte di Gesù - Gesù nel sepolcro"},
        {"Label15", "La Risurrezione", 34,
         "20 - Trionfo di Gesù - Risurrezione - Gesù appare alla Maddalena - Due apparizioni agli apostoli"},
        {"Label30", "Gesù appare a Tiberiade", 35,
         "21 - I discepoli e Pietro dopo la risurrezione - Gesù appare sul lago di Tiberiade - Il primato di Pietro - Avvenire di Giovanni"},
        {"Label33", "Conclusione", 36,
         "Conclusione del Vangelo - Preghiere"},
    };
    const int leftTops[] = {220, 950, 1680, 2400, 3120, 3840, 4560, 5280, 6000, 6720, 7440};
    const int rightTops[] = {225, 940, 1680, 2400, 3120, 3840, 4560, 5280, 6000, 6720, 7440};
    for (int i = 0; i < 11; ++i) {
        const bool wide = QLatin1String(left[i].label) == QLatin1String("Label20");
        t.chapters.push_back({QString::fromLatin1(left[i].label), QString::fromUtf8(left[i].caption), left[i].button,
                              0xC0FFFF, 0xC0FFE0, 0xC0FFFF, wide ? 640 : 680, leftTops[i], 3760,
                              QString::fromUtf8(left[i].tip)});
    }
    for (int i = 0; i < 11; ++i)
        t.chapters.push_back({QString::fromLatin1(right[i].label), QString::fromUtf8(right[i].caption),
                              right[i].button, 0xC0FFFF, 0xC0FFE0, 0xC0FFFF, 5440, rightTops[i], 3640,
                              QString::fromUtf8(right[i].tip)});
    t.goToTitle = QStringLiteral("Vai alla pagina");
    t.goToPrompt = QStringLiteral("Digita il numero della pagina del vangelo che vuoi visualizzare da 1 a 36 "
                                  "(posizionare il mouse sull'apposito indicatore per visualizzare la pagina).");
    t.goToErrorTitle = QStringLiteral("Vangelo");
    t.goToTooHigh = QString::fromUtf8("Errore, l'ultima pagina è la 36!");
    t.goToLast = 36;
    t.exitTitle = QStringLiteral("Esci");
    t.exitLines = {QStringLiteral("Vuoi uscire dal programma ?"), QString(),
                   QStringLiteral("(Premere No se si desidera solo chiudere il Vangelo)."),
                   QStringLiteral("N.B. Utilizzare il comando OK per ritornare alla lettura del Vangelo.")};
    t.articles = {{QString::fromUtf8("Divinità del Verbo"), 745},
                  {QString::fromUtf8("Dialogo di Gesù con Nicodemo"), 586},
                  {QString::fromUtf8("Gesù alla festa delle Capanne"), 1017},
                  {QString::fromUtf8("Gesù e la donna adultera perdonata"), 266},
                  {QString::fromUtf8("Gesù è la vera vita - La vite ed i tralci"), 1372},
                  {QString::fromUtf8("Risurrezione di Lazzaro"), 438},
                  {QString::fromUtf8("Io sono la via, la verità e la vita - Gesù conforta i discepoli"), 614},
                  {QString::fromUtf8("Ultima cena - La lavanda dei piedi"), 143},
                  {QString::fromUtf8("Promessa del dono dello Spirito Santo e della sua opera - Persecuzioni"), 2201},
                  {QString::fromUtf8(".. ecco l'Uomo !"), 607},
                  {QString::fromUtf8("Coroncina della Divina Misericordia"), 131},
                  {QString::fromUtf8(".. preghiere"), 672}};
    t.searched = {{QStringLiteral("Label2"), &app::SharedState::SearchHitPage},
                  {QStringLiteral("Label3"), &app::SharedState::SearchHit},
                  {QStringLiteral("Label5"), &app::SharedState::SearchHitCapital},
                  {QStringLiteral("Label4"), &app::SharedState::SearchHitExtra}};
    t.searchPrompt = QStringLiteral("Digita il termine da cercare nel Vangelo:");
    t.notFound = QStringLiteral(" non trovato nel Vangelo.");
    t.noMoreFound = QStringLiteral(" non trovati nel Vangelo.");
    t.searchEndsOnFirstPage = true;
    t.notFoundOnLastPageCode = 64;
    return t;
}

} // namespace

const BookTraits& gospelTraits()
{
    static const BookTraits t = makeTraits();
    return t;
}

Vang::Vang() : BookWindow(QStringLiteral("Vang"), gospelTraits()) {}

void Vang::build()
{
    BookDesign d;
    d.caption = QStringLiteral("Vangelo di S.Giovanni");
    d.rule = {4680, 1800, 7200, 1800};
    d.pictures = {{&Image2, "Image2", {1920, 2040, 8100, 5715}, "vangelo_copertina.svg", nullptr, true},
                  {&Image17, "Image17", {4800, 3000, 2460, 4050}, "vangelo_croce.svg", nullptr, false, false}};
    d.blocks = {{&Label3, "Label3", {80, 760, 11655, 3135}, true},
                {&Label5, "Label5", {80, LowerTop, 11655, 3720}, false},
                {&Label4, "Label4", {480, StripTop, 11100, 780}, false}};
    d.title = {1080, 400, 9255, 300};
    d.titlePicture = {3720, 240, 4410, 555};
    d.titleFile = "vangelo_titolo.svg";
    d.headerLeft = 5790, d.headerTop = 8040;
    d.author = {{3720, 1320, 4455, 255}, QString::fromUtf8("Gesù luce e vita del mondo  -  Dio è carità"), 0x008000};
    d.subject = {{5240, 960, 1455, 255}, QStringLiteral("Nuovo Testamento"), 0x000080};
    d.coverLabelsLinked = false;
    d.about = BookDesign::Picture{&Image3, "Image3", {360, 140, 510, 400}, "versione.svg", "Info", true};
    d.indexTip = QStringLiteral("Indice del Vangelo");
    d.returnLeft = 3120;
    d.icons = {
        {&Image9, "Image9", {9840, 200, 1935, 1185}, "vangelo_inizio.svg", "Inizio", true},
        {&Image35, "Image35", {840, 120, 3345, 480}, "pagina_iniziale.svg", "Vai alla pagina iniziale", true, false},
        {&Image78, "Image78", {10080, 2040, 1560, 480}, "versione_tasto.svg", nullptr, true},
        {&Image7, "Image7", {10080, 2880, 1560, 480}, "vai_pagina.svg", nullptr, true},
        {&Image8, "Image8", {10080, 3840, 1560, 480}, "sito.svg", nullptr, true},
        {&Image11, "Image11", {10080, 4800, 1560, 480}, "esci.svg", nullptr, true},
        {&Image10, "Image10", {10080, 5880, 1560, 480}, "pasqua.svg", "Calcolo della data della Pasqua", true},
        {&Image77, "Image77", {10080, 7320, 1575, 540}, "torna_pagine.svg", nullptr, true},
    };
    d.timers = {{&Timer6, "Timer6", 50, true, "Timer19"}};
    d.prism = BookDesign::Prism::Still; // the prism does not turn in the Gospel book
    buildBook(d);

    Timer6->onTimer = [this] { sizeGuard(); };
    Image2->onClick = [this] { showPage(2); };
    Image3->onClick = [this] { aboutGospel(); };
    Image78->onClick = [this] { aboutGospel(); };
    Image81->onClick = [this] { gospelArticle(); };
    Image10->onClick = [this] { easterDate(); };
    Image9->onMouseMove = [this](int, int, int, int) { hoverReset(); };
}

void Vang::joinRunOn()
{
    // A sentence running on from one block into the next reads on from the
    // next line: the lower block then starts where the upper one's text ends.
    auto follow = [](Label* upper, Label* lower, int designTop) {
        lower->setTop(designTop);
        if (!runsOn(upper->drawnText(), lower->drawnText()))
            return;
        if (const std::optional<QRectF> last = upper->lineOf(int(upper->drawnText().size()) - 1))
            lower->setTop(std::min(designTop, upper->top() + int(std::lround(last->bottom())) * TwipsPerPixel));
    };
    follow(Label3, Label5, LowerTop);
    Label4->setTop(StripTop);
    if (Label4->visible())
        follow(Label5, Label4, StripTop);
}

void Vang::showPage(int k)
{
    if (k == 39) { // the end page: steps of its own, no refresh
        fillPage(37);
        return;
    }
    if (k == 37 || k == 38)
        button(79)->setVisible(false);
    BookWindow::showPage(k);
}

void Vang::rememberPage()
{
    // The Gospel header holds the chapter; the page number is its tooltip.
    if (Label2->caption() == EndTitle)
        returnPage_ = 37;
    else if (Label6->caption() == CoverHeader)
        returnPage_ = -1;
    else {
        static const QRegularExpression number(QStringLiteral("^Pag\\. (\\d+)$"));
        const QRegularExpressionMatch m = number.match(Label6->tooltip());
        returnPage_ = m.hasMatch() ? m.captured(1).toInt() : -1;
    }
}

void Vang::ShowRememberedPage()
{
    if (returnPage_ < 0) {
        showCover();
        Label2->setTop(traits().coverReturnTop);
        return;
    }
    JumpToPage(std::min(returnPage_, 36) + 2);
    if (returnPage_ == 37) {
        Timer1->setEnabled(false);
        showPage(39);
    }
}

void Vang::aboutGospel()
{
    msgBox(book().aboutBox.join(lineBreak()) + lineBreak() + lineBreak(), 64,
           QStringLiteral("Vangelo di S.Giovanni"));
}

void Vang::easterDate()
{
    const QString lb = lineBreak();
    const QString typed = inputBox(
        QStringLiteral("Digita la data dell'anno per calcolare il giorno della Pasqua di Risurrezione") + lb + lb +
            QStringLiteral("(Valido per qualsiasi anno dell'era cristiana fino al 2599 d.C.  Calcolo stabilito dal "
                           "Concilio di Nicea del 322 d.C.)"),
        QStringLiteral("Calcolo della data della Pasqua"), QString());
    if (const std::optional<EasterBox> box = easterBox(typed))
        msgBox(box->text, box->code, box->title);
}

void Vang::gospelArticle()
{
    Trap trap([] {
        msgBox(QStringLiteral("Non sono riuscito a caricare il file dell'applicazione NuvreloDemo."), 16,
               QStringLiteral("Collegamento"));
    });
    const QString lb = lineBreak();
    const QString prompt = QStringLiteral("Vuoi attivare il collegamento ad articoli del giornale tervaldo ?   ") + lb +
                           QStringLiteral("                 (Le news non sono in linea su Internet)..") + lb + lb;
    int answer = 0;
    trap([&] { answer = msgBox(prompt, 36, QStringLiteral("Collegamento al giornale tervaldo")); });
    if (answer != Yes)
        return;
    using newspaper::News1;
    trap([] { screen().setMousePointer(11); });
    trap([] { unloadForm<News1>(); });
    trap([] { form<News1>(); });
    trap([] { form<News1>().show(); });
    const QString title = Label2->caption();
    for (const BookTraits::Article& a : traits().articles)
        trap([&] {
            if (a.title == title)
                app::state().ArticleNumber = a.number;
        });
}

void Vang::sizeGuard()
{
    if (height() <= 9825)
        return;
    setWindowState(0);
    setHeight(8800);
    setWidth(12100);
    app::AskSplitScreen();
    setWindowState(0);
}

} // namespace vt::books
