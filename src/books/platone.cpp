// The Plato book's design and its own handlers: the cover and the closing
// page, the full and short jump resets, the article and Gospel links, the
// "^" jump to Socrates' mission and the return.
#include "books/platone.h"
#include "app/openers.h"
#include "app/shared_state.h"
#include "platform/services.h"
#include "platform/trap.h"
#include <QRegularExpression>

namespace vt::books {

namespace {

// These captions also serve as state: closeOrCover() reads the caption of button 1 to tell leaving
// the program from going back to the cover. Compare and set them through these constants only.
const QString Back = QStringLiteral("< &Indietro");
const QString Forward = QStringLiteral("&Avanti >");
const QString Exit = QStringLiteral("&Esci");
// Its last four characters, "©  -", begin with "© ". That pair in ReturnPage is how the return
// recognises the cover.
const QString CoverHeader = QString::fromUtf8("-  ©  -");
const QString ClosingTitle = QStringLiteral("Aristocle chi era costui ?");

// Pages that share a heading are told apart by trailing blanks: "Difesa", "Difesa " and "Difesa  "
// are three pages. Trimming a title anywhere would make them one and send links, articles and the
// search to the wrong page.
QString blanks(const char* word, int n) { return QString::fromLatin1(word) + QString(n, QLatin1Char(' ')); }

// Keyword labels: name, caption, design place, page title, article (0 for
// the Gospel, -1 for the "^" jump).
struct Keyword {
    const char* name;
    const char* caption;
    int left, top, width, height;
    QString title;
    int article;
};
// The one table behind the keywords in the traits, the labels in the design and the clicks set in
// build(). Since all three read it, a new row needs no other entry except its name in clearHides.
const std::vector<Keyword>& keywordLabels()
{
    static const std::vector<Keyword> k = {
        {"Label19", "vero", 2480, 1320, 435, 195, blanks("Difesa", 0), 1900},
        {"Label29", "sbagliano", 8510, 2520, 930, 255, blanks("Difesa", 1), 1160},
        {"Label35", "compenso", 5880, 3240, 945, 255, blanks("Difesa", 2), 2000},
        {"Label21", "migliori", 6690, 1560, 650, 255, blanks("Ragioni", 1), 1735},
        {"Label28", "sapere", 5600, 3720, 680, 255, blanks("Ragioni", 5), 1111},
        {"Label20", "morire", 6240, 3975, 615, 255, blanks("Ragioni", 6), 1234},
        {"Label34", "mandarvi un altro", 10120, 1800, 1575, 255, blanks("Missione", 0), 0},
        {"Label23", "voce", 4780, 3480, 465, 255, blanks("Condanna", 1), 2222},
        {"Label33", "speranza", 4515, 5660, 885, 255, blanks("Condanna", 2), 1140},
        {"Label38", "Museo", 5040, 2760, 615, 255, blanks("Condanna", 2), 1212},
        {"Label30", "religione", 5700, 3980, 800, 255, blanks("Conclusioni", 0), 0},
        {"Label36", "^", 11460, 3720, 195, 255, blanks("Conclusioni", 0), -1},
    };
    return k;
}

BookTraits makeTraits()
{
    BookTraits t;
    t.pages = content::platoBook;
    // Button K shows page K - 1 in this book, so button 2 is page 1 and button 24 is page 23, the
    // closing page.
    t.pageOffset = 1;
    t.lastButton = 78;
    t.closeButton = 79;
    t.coverTitle = QStringLiteral("Apologia di Socrate");
    t.coverHeader = CoverHeader;
    t.coverReturnTop = 240;
    t.coverIconTop = 420;
    t.sizedBlocks = {"Label3", "Label5"};
    // Image3 is in the list because it is the cover picture here. Line10 is not: placeNoteRule()
    // decides after each page whether it shows.
    t.clearHides = {"Image6", "Line9", "Image3", "Image81", "Label19", "Label20", "Label21", "Label23", "Label28",
                    "Label29", "Label30", "Label31", "Label32", "Label33", "Label34", "Label35", "Label36", "Label38"};
    t.clearTitleTop = 260;
    // The target stays 0 because build() gives each of these labels a click of its own.
    for (const Keyword& k : keywordLabels())
        t.keywords.push_back({QString::fromLatin1(k.name), {k.title}, 0});
    struct Entry {
        const char* label;
        const char* caption;
        const char* tip;
        int button;
        quint32 atLoad, highlight, rest;
        int left, top, width;
    };
    // The numbers after the tips are buttons: "Missione divina" opens button 14, which is page 13.
    // An Entry keeps its tip beside the caption, while Chapter takes it last, so the loop below
    // changes the order.
    const Entry entries[] = {
        {"Label8", "Difesa iniziale", "Difesa iniziale di Socrate", 2, 0xC0FFFF, 0xE0FFFF, 0xC0FFFF, 720, 1410, 3375},
        {"Label9", "Difesa", "Socrate è obbligato a difendersi", 3, 0xC0FFFF, 0xE0FFFF, 0xC0FFFF, 720, 2250, 3375},
        {"Label10", "  Motivazioni delle accuse", "Socrate descrive le motivazioni delle calunnie", 5, 0x9090FF,
         0xB0D0FF, 0xB0C0FF, 720, 3040, 3495},
        {"Label11", "  Ragioni delle accuse", "Socrate spiega quali siano le ragioni delle accuse", 7, 0x9090FF,
         0xB0D0FF, 0xB0C0FF, 720, 3870, 3495},
        {"Label12", "Ragioni - Le leggi", "Socrate sostiene che le leggi non lo accusano", 8, 0xFFFFC0, 0xFFFFE0,
         0xEEFFD0, 720, 4710, 3495},
        {"Label13", "Ragioni", "Socrate discute sulle ragioni delle accuse", 12, 0xFFFFC0, 0xFFFFE0, 0xEEFFD0, 960,
         5520, 3255},
        {"Label14", "Missione divina", "Missione imposta dalla divinità", 14, 0xC0FFC0, 0xC0FFE0, 0xC0FFC0, 5640, 1450,
         3495},
        {"Label15", "Missione rischiosa", "Socrate è disposto a morire", 15, 0xC0FFC0, 0xC0FFE0, 0xC0FFC0, 5640, 2280,
         3495},
        {"Label17", "Missione", "Socrate discute riguardo la sua missione", 16, 0x80C0FF, 0xC0E0FF, 0x90C0FF, 5760,
         3070, 3255},
        {"Label22", "Pena", "Socrate discute la pena", 18, 0xE0E0EE, 0xEEE0EE, 0xE0E0E0, 5760, 3890, 3255},
        {"Label18", "Condanna", "Socrate è condannato a morte", 20, 0xEEC0FF, 0xEEC0FF, 0xC0C0FF, 5760, 4710, 3255},
        {"Label16", "  Conclusione", "Ultime raccomandazioni di Socrate", 23, 0xC0C000, 0xFFDD00, 0xD0D000, 5520, 5510,
         3495},
    };
    for (const Entry& e : entries)
        t.chapters.push_back({QString::fromLatin1(e.label), QString::fromUtf8(e.caption), e.button, e.atLoad,
                              e.highlight, e.rest, e.left, e.top, e.width, QString::fromUtf8(e.tip)});
    t.goToTitle = QStringLiteral("Vai alla pagina");
    t.goToPrompt = QStringLiteral("Digita il numero della pagina del libro che vuoi visualizzare (da 1 a 22).");
    t.goToErrorTitle = QStringLiteral("Libro");
    t.goToTooHigh = QString::fromUtf8("Errore, l'ultima pagina è la 22!");
    // The closing page, 23, cannot be reached by number. The prompt and the error text above name
    // the same 22.
    t.goToLast = 22;
    t.exitTitle = QStringLiteral("Esci");
    t.exitLines = {QStringLiteral("Vuoi uscire dal programma ?"), QString(),
                   QStringLiteral("(Premere No se si desidera solo chiudere il libro)."),
                   QStringLiteral("N.B. Utilizzare il comando OK per ritornare alla lettura del libro.")};
    // One article for each of the 22 numbered pages and one for the closing page. The middle
    // number is the count of trailing blanks that picks the page among those with the same word.
    const struct {
        const char* word;
        int blanks, article;
    } articles[] = {{"Difesa", 0, 523},      {"Difesa", 1, 1900},    {"Difesa", 2, 2406},   {"Motivazioni", 0, 1345},
                    {"Motivazioni", 1, 1321}, {"Ragioni", 0, 3653},   {"Ragioni", 1, 1307},  {"Ragioni", 2, 1453},
                    {"Ragioni", 3, 736},     {"Ragioni", 4, 1438},    {"Ragioni", 5, 2080},  {"Ragioni", 6, 748},
                    {"Missione", 0, 1693},   {"Missione", 1, 3257},   {"Missione", 2, 1000}, {"Missione", 3, 1400},
                    {"Pena", 0, 1162},       {"Pena", 1, 2100},       {"Condanna", 0, 1564}, {"Condanna", 1, 1888},
                    {"Condanna", 2, 1753},   {"Conclusioni", 0, 3000}, {"Aristocle chi era costui ?", 0, 553}};
    for (const auto& a : articles)
        t.articles.push_back({blanks(a.word, a.blanks), a.article});
    // Adds the third text block, Label7, to the three labels of the default. testPage() looks
    // through the same four.
    t.searched = {{QStringLiteral("Label2"), &app::SharedState::SearchHitPage},
                  {QStringLiteral("Label3"), &app::SharedState::SearchHit},
                  {QStringLiteral("Label5"), &app::SharedState::SearchHitCapital},
                  {QStringLiteral("Label7"), &app::SharedState::SearchHitExtra}};
    return t;
}

} // namespace

// Built once and kept until the program ends, as the window holds only a reference to it.
const BookTraits& platoTraits()
{
    static const BookTraits t = makeTraits();
    return t;
}

Platone::Platone() : BookWindow(QStringLiteral("Platone"), platoTraits()) {}

// Clears the state of the search and the return, describes the design, lets buildBook() make the
// controls and then puts the book's own handlers in place of shared ones. The handlers must follow
// buildBook(), which creates the controls and wires them itself.
void Platone::build()
{
    ReturnHeaderTail = ReturnPage = KeywordReturn = TypedTerm = BookSearchActive = QString();
    TitleHit = Text1Hit = Text2Hit = Text3Hit = 0;

    BookDesign d;
    d.caption = QStringLiteral("Platone");
    d.rule = {3960, 7680, 8280, 7680};
    // A callback, because the line needs Picture2 as its parent and buildBook() has to make that
    // surface first. The line stays hidden until placeNoteRule() finds a note.
    d.afterRule = [this] {
        Line10 = makeLine(QStringLiteral("Line10"), 4500, 0, 7500, 0, 0x808080, Picture2);
        Line10->setVisible(false);
    };
    d.pictures = {
        {&Image3, "Image3", {3720, 2160, 4755, 5325}, "platone_copertina.svg", "Versione - Sito Internet", true}};
    d.blocks = {{&Label3, "Label3", {80, 840, 11655, 3135}, true},
                {&Label5, "Label5", {75, 3735, 11655, 3960}, false},
                {&Label7, "Label7", {75, 5880, 11535, 2175}, false}};
    d.heading = BookDesign::Heading{{0, 0, 15, 15}, false}; // no page of this book has a second heading
    d.title = {3240, 480, 5295, 300};
    d.titlePicture = {3960, 240, 4020, 555};
    d.titleFile = "platone_titolo.svg";
    d.headerLeft = 5670, d.headerTop = 7995;
    d.headerPaper = 0xE0FFFF;
    d.author = {{4800, 1740, 2415, 255}, QString::fromUtf8("Accademìa platonica"), 0x008000};
    d.subject = {{5280, 1160, 1335, 255}, QStringLiteral("Platone"), 0x800000};
    // All keyword labels have white paper, which covers the word beneath. Only the "^" sign, with
    // article -1, is bold at 12 points; the tooltip follows the same three cases as the click set
    // further down.
    for (const Keyword& k : keywordLabels())
        d.words.push_back({QString::fromLatin1(k.name), QString::fromUtf8(k.caption),
                           {k.left, k.top, k.width, k.height}, k.article < 0 ? bold(12) : BookDesign::body(), 0xFF6000,
                           0xFFFFFF, true,
                           k.article > 0    ? QStringLiteral("Collegamento al giornale tervaldo")
                           : k.article == 0 ? QStringLiteral("Collegamento al vangelo di S.Giovanni")
                                            : QStringLiteral("Collegamento alla missione di Socrate")});
    d.indexTip = QStringLiteral("Indice del libro");
    d.indexColour = 0xFF6000;
    d.newsHand = true;
    // Button 1 must start as Exit: the window opens on the cover, and closeOrCover() takes that
    // caption to mean leaving the program.
    d.buttonCaptions = {{1, Exit}, {79, Exit}, {26, QStringLiteral("I&nizio")}};
    d.chapterHeight = 435;
    d.icons = {
        {&Image35, "Image35", {900, 110, 3345, 520}, "pagina_iniziale.svg", "Vai alla pagina iniziale", true},
        {&Image9, "Image9", {9855, 120, 1920, 2145}, "platone_inizio.svg", "Inizio", true},
        {&Image13, "Image13", {5520, 240, 3600, 480}, "platone_aristocle.svg", nullptr, true},
        {&Image12, "Image12", {840, 7200, 3600, 480}, "platone_aristocle.svg", nullptr, true},
        {&Image10, "Image10", {5160, 7320, 4320, 315}, "platone_aristocle.svg", nullptr, true},
        {&Image78, "Image78", {10080, 2880, 1560, 480}, "versione_tasto.svg", nullptr, true},
        {&Image7, "Image7", {10080, 3840, 1560, 480}, "vai_pagina.svg", nullptr, true},
        {&Image8, "Image8", {10080, 4800, 1560, 480}, "sito.svg", nullptr, true},
        {&Image11, "Image11", {10080, 5880, 1560, 480}, "esci.svg", nullptr, true},
        {&Image77, "Image77", {10080, 7320, 1575, 540}, "torna_pagine.svg", nullptr, true},
        {&Image80, "Image80", {12240, 360, 3030, 7095}, "platone_inizio.svg", nullptr, true},
    };
    d.timers = {{&Timer36, "Timer36", 100, false, "Timer5"}};
    d.prism = BookDesign::Prism::None;
    buildBook(d);

    // The search of this book replaces the shared one in Timer3 and Timer4. Timer5 is not
    // reassigned here.
    Timer3->onTimer = [this] { searchStepTick(); };
    Timer4->onTimer = [this] { searchTestTick(); };
    Timer36->onTimer = [this] { searchReturnTick(); };
    for (const Keyword& k : keywordLabels()) {
        // The labels are found again by the names under which the design made them. The article
        // number is copied into the click, so the handler does not depend on the loop variable.
        Label* l = dynamic_cast<Label*>(item(QString::fromLatin1(k.name)));
        if (k.article > 0) {
            const int n = k.article;
            l->onClick = [this, n] { offerArticle(n); };
        } else if (k.article == 0) {
            l->onClick = [this] { gospelLink(); };
        } else {
            l->onClick = [this] { missionJump(); };
        }
    }
    Image5->onClick = [this] { returnFromMission(); };
    // The closing page's exit closes only this window, while buttons 1 and 79 end the program. It
    // does nothing while BookSearchActive is "True", so the window is not unloaded in the middle
    // of a search.
    button(25)->onClick = [this] {
        if (BookSearchActive != "True")
            unload();
    };
    button(26)->onClick = [this] { JumpToPage(2); };
    button(79)->onClick = [] { endProgram(); };

    for (Image* i : {Image13, Image10, Image12})
        i->onClick = [this] { JumpToPage(24); };
    for (Image* i : {Image3, Image78, Image80})
        i->onClick = [this] { aboutPlato(); };
    Label31->onClick = [this] { aboutPlato(); };
    Label32->onClick = [this] { aboutPlato(); };
    Image8->onClick = [this] { webSite(); };
    Image81->onClick = [this] { pageArticle(); };
    Image4->onClick = [this] { searchPrompt(); };
}

// --- the chain's ends ---

void Platone::closeOrCover()
{
    // Button 1 has two roles, told apart by its caption. With Exit it ends the program; with Back
    // it rebuilds the cover. Callers that want the cover, such as ShowRememberedPage(), therefore
    // set the caption to Back first.
    CommandButton* c1 = button(1);
    if (c1->caption() == Exit)
        endProgram();
    Label2->setTop(240);
    Label2->setCaption(traits().coverTitle);
    Image3->setVisible(true);
    Image6->setVisible(true);
    Label7->setVisible(false);
    Line9->setVisible(true);
    Line10->setVisible(false);
    Label31->setVisible(true);
    Label32->setVisible(true);
    // The keyword of page 1, the page from which the back button leads here.
    item(QStringLiteral("Label19"))->setVisible(false);
    Image81->setVisible(false);
    Label6->setCaption(CoverHeader);
    Label3->setCaption(QString());
    Label5->setCaption(QString());
    // On the cover only button 2 leads on, to page 1. Button 3 gets the same place and caption but
    // stays hidden until it is needed.
    button(2)->setVisible(true);
    button(3)->setVisible(false);
    for (int k : {2, 3}) {
        button(k)->setLeft(10320);
        button(k)->setCaption(Forward);
    }
    button(4)->setVisible(false);
    // Changed last, so that the next click on the button ends the program.
    c1->setCaption(Exit);
}

// Button 24 is handled here because the closing page has exit and restart buttons in place of a
// forward one. On both paths the note's rule is placed last, since it depends on the text just set
// in Label5.
void Platone::showPage(int k)
{
    if (k == 24) {
        showClosingPage();
        placeNoteRule();
        return;
    }
    BookWindow::showPage(k);
    placeNoteRule();
}

// Draws Line10 above the "Nota" heading in Label5 or hides it when the page has none. It works on
// the text as drawn, so the line follows the heading when the wrapping or the font size changes.
void Platone::placeNoteRule()
{
    // The note stands under its own heading, on a line of its own after Plato's last words.
    static const QString Heading = QStringLiteral("\nNota\n");
    const QString t = Label5->drawnText();
    const int at = int(t.indexOf(Heading));
    // The match begins with the line break, so the heading starts one character later and is four
    // letters long. With no match indexOf() gives -1, and the test for a position above 0 also
    // rules out a heading with no text before it.
    const std::optional<QRectF> heading = at > 0 ? Label5->rangeOf(at + 1, 4) : std::nullopt;
    if (!heading || !Label5->visible()) {
        Line10->setVisible(false);
        return;
    }
    // In the middle of the empty line above the heading, centred on it.
    const int y = Label5->top() + int(std::lround((heading->top() - heading->height() / 2) * TwipsPerPixel));
    // The rectangle is in pixels and relative to the label, so it is converted to twips and added
    // to the label's place. With a heading at 100 pixels and 16 high, the rule lies at 92 pixels.
    // It runs 1500 twips to either side of the heading's middle.
    const int middle = Label5->left() + int(std::lround(heading->center().x() * TwipsPerPixel));
    Line10->setPoints(middle - 1500, y, middle + 1500, y);
    Line10->setVisible(true);
}

// Leaves button 23 as the way back to page 22 and shows restart (26) beside exit (25). Button 24
// is made a back button but hidden, as its own page is the one shown. fillPage() takes the page
// number, 23, not the button's.
void Platone::showClosingPage()
{
    button(23)->setVisible(true);
    button(24)->setLeft(240);
    button(24)->setCaption(Back);
    button(22)->setVisible(false);
    button(24)->setVisible(false);
    button(26)->setVisible(true);
    button(26)->setLeft(8800);
    button(25)->setVisible(true);
    button(25)->setLeft(10320);
    button(25)->setCaption(Exit);
    fillPage(23);
    Timer1->setEnabled(true);
    button(26)->setCaption(QStringLiteral("I&nizio"));
}

// The resets come first, so that nothing of the page being left remains. The two lower blocks are
// shown before showPage(), which leaves the last word to the page's own settings.
void Platone::JumpToPage(int k)
{
    // The full form: the second and third blocks shown again.
    ResetButtonsForward();
    MarkButtonsBack();
    ClearPageItems();
    showPageSurface();
    Label5->setVisible(true);
    Label7->setVisible(true);
    showPage(k);
}

// The same steps as JumpToPage() without showing Label5 and Label7 first. The search and the jump
// to the mission use it.
void Platone::shortJump(int k)
{
    ResetButtonsForward();
    MarkButtonsBack();
    ClearPageItems();
    showPageSurface();
    showPage(k);
}

// --- the return by the page key ---

void Platone::rememberPage()
{
    // A header ending in "12 -" gives "12", one ending in " 5 -" gives " 5" with its blank. The
    // cover header gives "© ".
    ReturnHeaderTail = Label6->caption().right(4);
    ReturnPage = ReturnHeaderTail.left(2);
}

// Clears the chain and the page items, then picks one of three ways: the cover, a numbered page,
// or the closing page for anything else.
void Platone::ShowRememberedPage()
{
    ResetButtonsForward();
    MarkButtonsBack();
    ClearPageItems();
    showPageSurface();
    // Allows for the single blank that a one-digit page number leaves in front.
    static const QRegularExpression whole(QStringLiteral("^ ?\\d+$"));
    if (ReturnPage == CoverHeader.right(4).left(2)) {
        // closeOrCover() would end the program if the button still read Exit.
        button(1)->setCaption(Back);
        closeOrCover();
        button(1)->setVisible(true);
    } else if (whole.match(ReturnPage).hasMatch() && ReturnPage.trimmed().toInt() >= 1 &&
               ReturnPage.trimmed().toInt() <= 22) {
        // From page to button: "12" becomes button 13.
        showPage(ReturnPage.trimmed().toInt() + 1);
    } else {
        showPage(24); // the closing page gives no number
    }
}

void Platone::missionJump()
{
    // The page has to be noted before the jump, which replaces the header it is read from. Button
    // 14 is page 13, the first of the "Missione" pages.
    rememberPage();
    shortJump(14);
    item(QStringLiteral("Label36"))->setVisible(false);
    Image5->setVisible(true);
    KeywordReturn = QStringLiteral("True");
    app::state().KeywordJumped = "True"; // the page refresh leaves the return icon once
}

void Platone::returnFromMission()
{
    // Hidden first, as the return has been used; the page noted by missionJump() is then shown
    // again.
    Image5->setVisible(false);
    ShowRememberedPage();
}

// --- the term search ---

bool Platone::testPage()
{
    // Places count from 1, so 0 means not found and can be tested as false. All four are worked
    // out before the result is formed, so no place from an earlier page remains. The comparison
    // respects upper and lower case.
    auto at = [this](Label* l) { return int(l->caption().indexOf(TypedTerm)) + 1; };
    TitleHit = at(Label2);
    Text1Hit = at(Label3);
    Text2Hit = at(Label5);
    Text3Hit = at(Label7);
    return TitleHit || Text1Hit || Text2Hit || Text3Hit;
}

// The hit box; Yes goes on, No ends the search on this page.
bool Platone::askAtHit()
{
    const QString q = QStringLiteral("Termine \"") + TypedTerm +
                      QStringLiteral("\" trovato in questa pagina.  Vuoi continuare con la ricerca ?");
    // Any answer but Yes ends the search and leaves the reader on this page. The result tells
    // searchPrompt() whether to start the walk.
    if (msgBox(q, 36, QStringLiteral("Ricerca")) != Yes) {
        Timer4->setEnabled(false);
        BookSearchActive = QString(); // the search is over: the closing page's exit works again
        return false;
    }
    Timer5->setEnabled(true);
    Timer4->setEnabled(false);
    // Records that a hit was already shown. The end message then speaks of further terms, and the
    // closing page's exit is held back.
    BookSearchActive = QStringLiteral("True");
    return true;
}

// Stops a running search, asks for the term and tests the page being read before the walk through
// the book begins. An empty entry leaves everything as it is after the stop.
void Platone::searchPrompt()
{
    // A new search replaces one that is running.
    for (Timer* t : {Timer3, Timer4, Timer5, Timer36})
        t->setEnabled(false);
    BookSearchActive = QString();
    // Noted before the walk turns pages, so that the search can bring the reader back to this one.
    rememberPage();
    const QString lb = lineBreak();
    TypedTerm = inputBox(QStringLiteral("Digita il termine da cercare nel libro:") + lb + lb +
                             QString::fromUtf8("(La ricerca richiederà qualche secondo..)."),
                         QStringLiteral("Ricerca di un termine"), QString());
    if (TypedTerm.isEmpty())
        return;
    // A hit here that is answered with No stays on this page. Otherwise the walk is set to page 1
    // and Timer3 takes over.
    if (testPage() && !askAtHit())
        return;
    shortJump(2);
    Timer3->setEnabled(true);
}

// One half of the walk: this tick turns the page and hands over to Timer4, whose tick tests it and
// hands back. Each enables the other and disables itself, so a page is shown before it is
// searched.
void Platone::searchStepTick()
{
    const QString quoted = '"' + TypedTerm + '"';
    if (Label2->caption() == ClosingTitle) {
        // After a Yes the other hits were shown already.
        if (BookSearchActive == "True")
            msgBox(QStringLiteral("Altri termini ") + quoted + QStringLiteral(" non trovati nel libro."), 64,
                   QStringLiteral("Ricerca"));
        else
            msgBox(QStringLiteral("Termine ") + quoted + QStringLiteral(" non trovato nel libro."), 64,
                   QStringLiteral("Ricerca"));
        Timer3->setEnabled(false);
        // The return to the remembered page is left to Timer36, after the message has been
        // answered.
        Timer36->setEnabled(true);
        BookSearchActive = QString();
        return;
    }
    button(25)->setVisible(false);
    button(26)->setVisible(false);
    // The page is known by its exact title, trailing blanks included. From page 5, showPage(7)
    // shows page 6; from page 22, showPage(24) shows the closing page, whose title ends the walk
    // at the next step. For a title that is not found, pageOfTitle() gives -1 and no page is
    // turned.
    const int page = pageOfTitle(Label2->caption());
    if (Label6->caption() == CoverHeader)
        showPage(2);
    else if (page >= 1 && page <= 22)
        showPage(page + 2);
    Timer4->setEnabled(true);
    Timer3->setEnabled(false);
}

// The other half of the walk. After a hit askAtHit() sets the timers according to the answer, so
// this returns at once. Without one, Timer3 is to turn the next page.
void Platone::searchTestTick()
{
    if (testPage()) {
        askAtHit();
        return;
    }
    // Page 1 alone has the title without trailing blanks; page 2 is "Difesa " and goes on.
    if (Label2->caption() != QLatin1String("Difesa")) {
        Timer3->setEnabled(true);
        Timer4->setEnabled(false);
        return;
    }
    // The reader went back to page 1: the search ends there.
    const QString quoted = '"' + TypedTerm + '"';
    returnToKept();
    // The flag chooses the message, so it may be cleared only afterwards.
    if (BookSearchActive == "True")
        msgBox(QStringLiteral("Altri termini ") + quoted + QStringLiteral(" non trovati nel libro."), 64,
               QStringLiteral("Ricerca"));
    else
        msgBox(QStringLiteral("Termine ") + quoted + QStringLiteral(" non trovato nel libro."), 48,
               QStringLiteral("Ricerca"));
    Timer5->setEnabled(false);
    BookSearchActive = QString();
    Timer4->setEnabled(false);
}

// Hides all 79 buttons of the chain, so a caller must bring back those it needs.
// searchReturnTick() does so through returnToKept().
void Platone::HidePageButtons()
{
    if (Label6->visible())
        showPage(2);
    for (int k = 1; k <= 79; ++k)
        button(k)->setVisible(false);
}

// Runs once for each finished walk: it clears away the buttons, restores the remembered page and
// switches its own timer off.
void Platone::searchReturnTick()
{
    HidePageButtons();
    returnToKept();
    Timer36->setEnabled(false);
}

// Like ShowRememberedPage(), but a remembered text that fits none of the cases shows no page at
// all, where that method falls back to the closing page.
void Platone::returnToKept()
{
    // The short reset first, so that the page comes back with its buttons in their places.
    ResetButtonsForward();
    MarkButtonsBack();
    ClearPageItems();
    showPageSurface();
    static const QRegularExpression whole(QStringLiteral("^ ?\\d+$"));
    if (ReturnPage == CoverHeader.right(4).left(2)) {
        button(1)->setCaption(Back);
        closeOrCover();
        button(1)->setVisible(true);
    } else if (whole.match(ReturnPage).hasMatch() && ReturnPage.trimmed().toInt() >= 1 &&
               ReturnPage.trimmed().toInt() <= 22) {
        showPage(ReturnPage.trimmed().toInt() + 1);
    } else if (ReturnPage == QLatin1String("ne")) {
        // Button 23 is run first, so that the chain stands as it does when a reader pages forward
        // to the end.
        showPage(23);
        showPage(24); // the closing page, with its own buttons
    }
}

// --- links ---

void Platone::offerArticle(int number)
{
    const QString lb = lineBreak();
    // Shared by each guarded step below, so a failing box, program start, key input or page call
    // ends in the same message.
    auto failed = [] {
        msgBox(QStringLiteral("Non sono riuscito a caricare il file dell'applicazione Giornale tervaldo."), 16,
               QStringLiteral("Collegamento"));
    };
    Trap trap(failed);
    const QString question =
        QStringLiteral("Vuoi attivare il collegamento ad articoli del giornale tervaldo su Internet ?   ") + lb +
        QString::fromUtf8("                   * L'operazione richiederà qualche secondo..") + lb + lb +
        QStringLiteral("   (Premere No per lanciare il collegamento al giornale non in linea).") + lb + lb;
    // Stays 0 if the box itself fails, and then neither branch runs.
    int answer = 0;
    trap([&] { answer = msgBox(question, 35, QStringLiteral("Collegamento ad Internet")); });
    if (answer == No) {
        app::state().EditionSwitch = 0;
        // Set only after start() has come back, so a failed start leaves it false and no keys are
        // sent.
        bool started = false;
        trap([&] {
            programs().start(QStringLiteral("Nuvrelo.exe"), 1);
            started = true;
        });
        app::state().ArticleNumber = number;
        // The number goes only to the program just started, never to another window.
        if (started)
            trap([&] {
                // For article 1900 the keys are "(1900){Enter}". Keys that are not delivered raise
                // a failure, so that the reader gets the message here too.
                if (!programs().sendKeys(QStringLiteral("(%1){Enter}").arg(number)))
                    throw Failure("keys not delivered");
            });
    } else if (answer == Yes) {
        trap([&] { browser().navigate(app::ArticlePageAddress(number), true); });
    }
}

// Looks up the article by the exact page title, so "Difesa" gives 523 and "Difesa " gives 1900.
// The first match ends the search; a title without an article does nothing.
void Platone::pageArticle()
{
    const QString title = Label2->caption();
    for (const BookTraits::Article& a : traits().articles)
        if (a.title == title) {
            offerArticle(a.number);
            return;
        }
}

// The same two ways as offerArticle(), offline for No and the browser for Yes, but the program is
// started without a number being sent to it.
void Platone::gospelLink()
{
    const QString lb = lineBreak();
    Trap trap([] {
        msgBox(QStringLiteral("Non sono riuscito a caricare il file dell'applicazione del Vangelo."), 16,
               QStringLiteral("Collegamento"));
    });
    const QString question = QStringLiteral("Vuoi visualizzare il vangelo di S.Giovanni ?") + lb + lb +
                             QStringLiteral("   (Premere No per lanciare il collegamento al vangelo non in linea).") +
                             lb + lb;
    int answer = 0;
    trap([&] { answer = msgBox(question, 35, QStringLiteral("Collegamento ad Internet")); });
    if (answer == No) {
        app::state().EditionSwitch = 0;
        trap([] { programs().start(QStringLiteral("Sermelo.exe"), 1); });
    } else if (answer == Yes) {
        trap([] { browser().navigate(app::SitePageAddress(QStringLiteral("/SGiovanni.htm")), true); });
    }
}

// Asks first; only the call to the browser is guarded, so the error box speaks for that step
// alone.
void Platone::webSite()
{
    if (msgBox(QStringLiteral("Vuoi consultare il sito tervaldo su Internet ?"), 36, QStringLiteral("Sito tervaldo")) != Yes)
        return;
    Trap trap([] {
        msgBox(QStringLiteral("Non sono riuscito ad aprire il sito tervaldo."), 16, QStringLiteral("Sito tervaldo"));
    });
    trap([] { browser().navigate(app::SitePageAddress(QString()), true); });
}

// The text comes from the book's content record and is joined with the window's own line break.
void Platone::aboutPlato()
{
    msgBox(book().aboutBox.join(lineBreak()) + lineBreak() + lineBreak(), 64,
           QStringLiteral("Platone - Apologia di Socrate"));
}

} // namespace vt::books
