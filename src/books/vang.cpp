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

const QString Pictures = QStringLiteral(":/pictures/books/");
const QString Hand = Pictures + "mano.svg";
const QString EndTitle = QString::fromUtf8("   Gesù io confido in te");
const QString CoverHeader = QString::fromUtf8("-†-");

QStringList range(const QString& prefix, int first, int last)
{
    QStringList out;
    for (int n = first; n <= last; ++n)
        out << prefix + QString::number(n);
    return out;
}

FontSpec body() { return {QStringLiteral("MS Sans Serif"), 9.75, false}; }

// The text blocks stand a little inside the page's frame, which the
// background draws near the surface's edge, so that a full line (the dense
// pages are full to the edge) never touches it; the strip keeps its own
// narrower place.
constexpr int BlockLeft = 200, BlockWidth = 11535;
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
                   range("Image", 50, 59);
    t.clearTitleTop = 260;
    // One rest and one highlight colour for every entry; left column
    // chapters 1 to 11, right column 12 to 21 and the conclusion.
    struct Entry {
        const char* label;
        const char* caption;
        int button;
    };
    const Entry left[] = {{"Label17", "Prologo", 2},
                          {"Label16", "Le nozze di Cana", 5},
                          {"Label22", "Nicodemo", 6},
                          {"Label18", "La Samaritana", 7},
                          {"Label7", "Controversie con i Giudei", 9},
                          {"Label19", "Gesù pane di vita", 10},
                          {"Label20", "Gesù alla festa delle capanne", 12},
                          {"Label21", "La donna adultera perdonata", 14},
                          {"Label23", "Guarigione del cieco nato", 16},
                          {"Label28", "Gesù \"Buon pastore\"", 18},
                          {"Label29", "Risurrezione di Lazzaro", 20}};
    const Entry right[] = {{"Label40", "Gesù entra in Gerusalemme", 22},
                           {"Label8", "Ultima cena", 24},
                           {"Label9", "Io sono la via", 26},
                           {"Label10", "Gesù la vera vite", 27},
                           {"Label11", "Promessa dello Spirito Santo", 28},
                           {"Label12", "Preghiera di Gesù", 29},
                           {"Label13", "Racconto della Passione", 30},
                           {"Label14", "Ecco l'uomo", 32},
                           {"Label15", "La Risurrezione", 34},
                           {"Label30", "Gesù appare a Tiberiade", 35},
                           {"Label33", "Conclusione", 36}};
    const int leftTops[] = {220, 950, 1680, 2400, 3120, 3840, 4560, 5280, 6000, 6720, 7440};
    const int rightTops[] = {225, 940, 1680, 2400, 3120, 3840, 4560, 5280, 6000, 6720, 7440};
    for (int i = 0; i < 11; ++i) {
        const bool wide = QLatin1String(left[i].label) == QLatin1String("Label20");
        t.chapters.push_back({QString::fromLatin1(left[i].label), QString::fromUtf8(left[i].caption), left[i].button,
                              0xC0FFFF, 0xC0FFE0, 0xC0FFFF, wide ? 640 : 680, leftTops[i], 3760});
    }
    for (int i = 0; i < 11; ++i)
        t.chapters.push_back({QString::fromLatin1(right[i].label), QString::fromUtf8(right[i].caption),
                              right[i].button, 0xC0FFFF, 0xC0FFE0, 0xC0FFFF, 5440, rightTops[i], 3640});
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
    FormDesign d;
    d.caption = QStringLiteral("Vangelo di S.Giovanni");
    d.width = 12000, d.height = 8790;
    d.backColor = 0xFFFFFF;
    setDesign(d);
    setIcon(QStringLiteral(":/icons/vitalora.svg"));

    Picture1 = make<PictureBox>(QStringLiteral("Picture1"), 0, 0, 11880, 8325);
    Picture1->setBackColor(0xFFFFFF);
    Picture1->setBorderStyle(0);
    Picture1->setPicture(Pictures + "indice_sfondo.svg");
    Picture2 = make<PictureBox>(QStringLiteral("Picture2"), 0, 0, 11835, 8295, Picture1);
    Picture2->setBackColor(0xFFFFFF);
    Picture2->setBorderStyle(0);
    buildPageSurface();
    buildIndexSurface();

    Timer1 = makeTimer(QStringLiteral("Timer1"), 20, false);
    Timer2 = makeTimer(QStringLiteral("Timer2"), 100, false);
    Timer19 = makeTimer(QStringLiteral("Timer19"), 20, true);
    Timer6 = makeTimer(QStringLiteral("Timer6"), 50, true);
    Timer11 = makeTimer(QStringLiteral("Timer11"), 100, false);
    Timer3 = makeTimer(QStringLiteral("Timer3"), 20, false);
    Timer4 = makeTimer(QStringLiteral("Timer4"), 20, false);
    Timer5 = makeTimer(QStringLiteral("Timer5"), 10, false);

    std::vector<Image*> prism;
    for (int n = 50; n <= 59; ++n)
        prism.push_back(makePicture(QStringLiteral("Image%1").arg(n), 10560, 480, 705, 705,
                                    QStringLiteral(":/pictures/start/emblem%1.svg").arg(n - 49, 2, 10, QLatin1Char('0')),
                                    Picture1));
    const std::vector<Image*> frames = prism;
    finishBuild(std::move(prism));
    for (Image* i : frames)
        i->setVisible(false); // the prism does not turn in the Gospel book
    Timer6->onTimer = [this] { sizeGuard(); };

    Image1->onClick = [this] { showIndexSurface(); };
    Label24->onClick = [this] { showIndexSurface(); };
    Image2->onClick = [this] { showPage(2); };
    Image3->onClick = [this] { aboutGospel(); };
    Image78->onClick = [this] { aboutGospel(); };
    Image4->onClick = [this] { startSearch(); };
    Label6->onClick = [this] { goToPage(); };
    Label3->onDblClick = [this] { goToPage(); };
    Label5->onDblClick = [this] { goToPage(); };
    Image81->onClick = [this] { gospelArticle(); };
    Image9->onClick = [this] { showCover(); };
    Image35->onClick = [this] { showCover(); };
    Image77->onClick = [this] { showPageSurface(); };
    Image7->onClick = [this] { goToPage(); };
    Image8->onClick = [] { app::ShowWebSite(); };
    Image11->onClick = [this] { exitBook(); };
    Image10->onClick = [this] { easterDate(); };
    Image9->onMouseMove = [this](int, int, int, int) { hoverReset(); };
}

void Vang::buildPageSurface()
{
    Image22 = makePicture(QStringLiteral("Image22"), 0, 0, 12000, 8320, Pictures + "sfondo.svg", Picture2);
    Line9 = makeLine(QStringLiteral("Line9"), 4680, 1800, 7200, 1800, 0xE0E0E0, Picture2);
    Image2 = makePicture(QStringLiteral("Image2"), 1920, 2040, 8100, 5715, Pictures + "vangelo_copertina.svg", Picture2);
    Image2->setMousePointer(99, Hand);
    Image17 = makePicture(QStringLiteral("Image17"), 4800, 3000, 2460, 4050, Pictures + "vangelo_croce.svg", Picture2);
    Image17->setVisible(false);

    Label3 = make<Label>(QStringLiteral("Label3"), BlockLeft, 760, BlockWidth, 3135, Picture2);
    Label5 = make<Label>(QStringLiteral("Label5"), BlockLeft, LowerTop, BlockWidth, 3720, Picture2);
    Label4 = make<Label>(QStringLiteral("Label4"), 480, StripTop, 11100, 780, Picture2);
    for (Label* l : {Label3, Label5, Label4}) {
        l->setFont(body());
        l->setAlignment(2);
        l->setForeColor(0x303030);
        l->setBackStyle(0);
    }
    Label5->setVisible(false);
    Label4->setVisible(false);
    Label2 = make<Label>(QStringLiteral("Label2"), 1080, 400, 9255, 300, Picture2);
    Label2->setCaption(QStringLiteral("Vangelo secondo S.Giovanni"));
    Label2->setFont(bold(12));
    Label2->setForeColor(0xC00000);
    Label2->setBackStyle(0);
    Label2->setAlignment(2);
    Image6 = makePicture(QStringLiteral("Image6"), 3720, 240, 4410, 555, Pictures + "vangelo_titolo.svg", Picture2);
    Label6 = make<Label>(QStringLiteral("Label6"), 5790, 8040, 600, 255, Picture2);
    Label6->setCaption(CoverHeader);
    Label6->setForeColor(0x808080);
    Label6->setBackStyle(0);
    Label6->setAlignment(2);
    Label6->setWordWrap(false);
    Label6->setAutoSize(true);
    Label6->setTooltip(QStringLiteral("Vai a pagina.."));
    Label6->setMousePointer(99, Hand);

    Label31 = make<Label>(QStringLiteral("Label31"), 3720, 1320, 4455, 255, Picture2);
    Label31->setCaption(QString::fromUtf8("Gesù luce e vita del mondo  -  Dio è carità"));
    Label31->setFont(bold(8.25));
    Label31->setForeColor(0x008000);
    Label31->setBackStyle(0);
    Label31->setAlignment(2);
    Label32 = make<Label>(QStringLiteral("Label32"), 5240, 960, 1455, 255, Picture2);
    Label32->setCaption(QStringLiteral("Nuovo Testamento"));
    Label32->setForeColor(0x000080);
    Label32->setBackStyle(0);
    Label32->setAlignment(2);

    Image3 = makePicture(QStringLiteral("Image3"), 360, 140, 510, 400, Pictures + "versione.svg", Picture2);
    Image3->setTooltip(QStringLiteral("Info"));
    Image3->setMousePointer(99, Hand);
    buildToolbar({QStringLiteral("Indice del Vangelo"), 0x004000, 3120, false}, Picture2);

    buildButtons(7800, Picture2);
    button(40)->setVisible(false);
}

void Vang::buildIndexSurface()
{
    for (const BookTraits::Chapter& c : traits().chapters) {
        Label* l = make<Label>(c.label, c.left, c.top, c.width, 360, Picture1);
        l->setCaption(c.caption);
        l->setBackColor(c.atLoad);
        l->setForeColor(0x004000);
        l->setFont(bold(12));
        l->setAlignment(2);
        l->setMousePointer(99, Hand);
    }
    const QStringList tips = {
        QString::fromUtf8("1 - Gesù luce e vita del mondo  -  Dio è carità - Divinità del Verbo - Missione e testimonianza di Giovanni il Battista e i discepoli di Gesù"),
        QString::fromUtf8("2 - L'inizio dei \"segni\" alle nozze di Cana - Gesù a Gerusalemme scaccia i venditori dal tempio"),
        QString::fromUtf8("3 - Dialogo di Gesù con Nicodemo - Nuova testimonianza di Giovanni Battista"),
        QString::fromUtf8("4 - Dialogo di Gesù con la Samaritana - Gesù datore di Vita in Galilea - Guarigione di un bambino \"secondo segno\""),
        QString::fromUtf8("5 - Prime controversie di Gesù con i Giudei - Guarigione di un paralitico"),
        QString::fromUtf8("6 - Discorso di Gesù, pane di vita - Moltiplicazione dei pani - Gesù cammina sulle acque - Il pane del cielo - Scandalo e abbandono di molti discepoli"),
        QString::fromUtf8("7 - Gesù alla festa delle Capanne - Gesù proclama la sua missione divina - Diverse opinioni sulle origini e sull'identità di Cristo"),
        QString::fromUtf8("8 - Gesù e la donna adultera perdonata - La missione di Gesù - Gesù ribatte all'alterigia dei Giudei"),
        QString::fromUtf8("9 - La guarigione dell'uomo cieco dalla nascita"),
        QString::fromUtf8("10 - Gesù \"Buon Pastore\" - Gesù alla festa della Dedicazione"),
        QString::fromUtf8("11 - Risurrezione di Lazzaro - Il Sinedrio decide la morte di Gesù"),
        QString::fromUtf8("12 - Gesù entra in Gerusalemme - La cena di Betania - Ingresso in Gerusalemme - L'omaggio dei Gentili - Incredulità dei Giudei"),
        QString::fromUtf8("13 - Ultima cena - La lavanda dei piedi - Il traditore svelato - Il nuovo comandamento - Gesù predice il rinnegamento di Pietro"),
        QString::fromUtf8("14 - Io sono la via, la verità e la vita - Gesù conforta i discepoli - Gesù promette l'assistenza dello Spirito Santo"),
        QString::fromUtf8("15 - Gesù è la vera vita - La vite ed i tralci - L'amore cristiano - L'odio del mondo - Preannunzia il Consolatore"),
        QString::fromUtf8("16 - Promessa del dono dello Spirito Santo e della sua opera - Persecuzioni - La promessa dello Spirito Consolatore - Il ritorno di Gesù - L'addio"),
        QString::fromUtf8("17 - Preghiera di Gesù - Invocazione al Padre prima della Passione"),
        QString::fromUtf8("18 - Racconto della Passione - Gesù arrestato - Negazione di Pietro - Davanti a Pilato"),
        QString::fromUtf8("19 - Ecco l'uomo - Crocifissione e morte di Gesù - Gesù nel sepolcro"),
        QString::fromUtf8("20 - Trionfo di Gesù - Risurrezione - Gesù appare alla Maddalena - Due apparizioni agli apostoli"),
        QString::fromUtf8("21 - I discepoli e Pietro dopo la risurrezione - Gesù appare sul lago di Tiberiade - Il primato di Pietro - Avvenire di Giovanni"),
        QStringLiteral("Conclusione del Vangelo - Preghiere")};
    for (std::size_t i = 0; i < traits().chapters.size() && i < std::size_t(tips.size()); ++i)
        if (Control* l = item(traits().chapters[i].label))
            l->setTooltip(tips[qsizetype(i)]);

    auto icon = [this](const char* name, int l, int t, int w, int h, const char* file, const char* tip = nullptr) {
        Image* i = makePicture(QString::fromLatin1(name), l, t, w, h, Pictures + QString::fromLatin1(file), Picture1);
        if (tip)
            i->setTooltip(QString::fromUtf8(tip));
        i->setMousePointer(99, Hand);
        return i;
    };
    Image9 = icon("Image9", 9840, 200, 1935, 1185, "vangelo_inizio.svg", "Inizio");
    Image35 = icon("Image35", 840, 120, 3345, 480, "pagina_iniziale.svg", "Vai alla pagina iniziale");
    Image35->setVisible(false);
    Image78 = icon("Image78", 10080, 2040, 1560, 480, "versione_tasto.svg");
    Image7 = icon("Image7", 10080, 2880, 1560, 480, "vai_pagina.svg");
    Image8 = icon("Image8", 10080, 3840, 1560, 480, "sito.svg");
    Image11 = icon("Image11", 10080, 4800, 1560, 480, "esci.svg");
    Image10 = icon("Image10", 10080, 5880, 1560, 480, "pasqua.svg", "Calcolo della data della Pasqua");
    Image77 = icon("Image77", 10080, 7320, 1575, 540, "torna_pagine.svg");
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
