// The footwear book on the book design: its traits, how it looks (the cover,
// the page pictures and word labels, the index icons) and its own clicks.
#include "books/calz.h"

namespace vt::books {

namespace {

// Page pictures: name, place and file.
struct PagePicture {
    const char* name;
    int left, top, width, height;
    const char* file;
};
// Each row becomes a hidden picture without a member pointer, so it can be reached only by its
// name, through item(). A name added here must also go into clearHides in makeTraits(), or the
// picture would stay on when the page is left. Image73 and Image23, for example, stand there
// singly, and Image14 to Image21 come from a numbered() range.
const PagePicture PagePictures[] = {
    {"Image23", 2400, 3600, 7650, 3885, "sandali.svg"},    {"Image73", 2400, 3360, 7440, 4020, "moda_antica.svg"},
    {"Image14", 2400, 3000, 7065, 5025, "tinture.svg"},    {"Image15", 3000, 4440, 6060, 2685, "lucido.svg"},
    {"Image16", 2520, 2860, 6855, 5025, "tacchi_alti.svg"}, {"Image17", 3120, 3480, 5595, 3885, "ballerine.svg"},
    {"Image18", 3000, 2880, 6150, 5025, "stivali.svg"},    {"Image19", 2400, 3720, 7860, 3870, "due_colori.svg"},
    {"Image20", 2760, 2640, 6900, 4950, "scarpe_oggi.svg"}, {"Image21", 3000, 2760, 6210, 4470, "parti.svg"},
    {"Image31", 2160, 2280, 7890, 5355, "parte_superiore.svg"},
    {"Image32", 2040, 1920, 8085, 5385, "parte_inferiore.svg"},
    {"Image33", 1560, 1200, 8895, 6300, "modelli_diffusi.svg"},
    {"Image34", 1320, 1320, 9600, 6135, "modelli_principali.svg"},
    {"Image36", 1200, 1320, 9600, 6135, "modelli_donna.svg"},
    {"Image37", 1440, 1200, 9600, 6135, "modelli_sport.svg"},
    {"Image38", 1320, 5760, 9000, 1800, "bottega.svg"},    {"Image39", 1200, 5760, 9000, 1800, "fabbrica.svg"},
    {"Image40", 4800, 5880, 2655, 1800, "schizzo.svg"},
    {"Image41", 2880, 1560, 6120, 5670, "stilisti_1.svg"},  {"Image42", 1320, 1320, 9240, 6165, "stilisti_2.svg"},
    {"Image43", 1920, 1080, 8055, 6435, "stilisti_3.svg"},  {"Image44", 4120, 3640, 4200, 3900, "scivolo.svg"},
    {"Image45", 1680, 1200, 9600, 6135, "modelli_moderni.svg"},
    {"Image46", 1200, 1300, 9600, 6135, "modelli_estivi.svg"},
    {"Image47", 1560, 2520, 9000, 5400, "ossa.svg"},        {"Image48", 1400, 3760, 9000, 3810, "misurazione.svg"},
    {"Image49", 2520, 4200, 7050, 3300, "sportive.svg"},    {"Image60", 3720, 4720, 4740, 2745, "dorsay.svg"},
    {"Image61", 2760, 3720, 7200, 3945, "derby.svg"},       {"Image62", 4720, 6300, 2400, 1425, "tacco.svg"},
    {"Image63", 1320, 4800, 9600, 2850, "spettacolo.svg"},  {"Image64", 2280, 3880, 7800, 3990, "abiti.svg"},
    {"Image65", 1700, 5760, 7710, 2265, "abiti_epoche.svg"}, {"Image66", 1440, 6405, 9300, 1620, "accessori.svg"},
    {"Image67", 3840, 6615, 4500, 1380, "cappelli.svg"},    {"Image68", 2760, 1440, 6510, 5925, "tabelle.svg"},
    {"Image69", 1680, 2640, 8745, 4800, "tabella_1.svg"},   {"Image70", 120, 1080, 10980, 6435, "tabella_2.svg"},
    {"Image71", 120, 1200, 11040, 6015, "tabella_3.svg"},   {"Image72", 120, 3440, 11070, 3060, "tabella_4.svg"},
    {"Image74", 120, 1800, 11250, 5085, "tabella_5.svg"},   {"Image75", 120, 1800, 11250, 5100, "tabella_6.svg"},
    {"Image76", 435, 1440, 9780, 6270, "tabella_7.svg"},    {"Image79", 2640, 1680, 6960, 5970, "simboli_europei.svg"},
};

// Word labels: name, caption, design place and kind: a keyword, the word
// that covers its own in the text, on white, or the size tables' caption.
enum class Word { Keyword, OnWhite, Caption };
// One label laid over the page text. Rows that leave out the last value are keywords; just Label19
// and Label38 name another kind.
struct WordLabel {
    const char* name;
    const char* caption;
    int left, top, width, height;
    Word kind = Word::Keyword;
};
// The eleven keyword rows carry the same names as the entries of t.keywords, which say on which
// pages each shows and where it leads. A place here fits one word of one laid-out text, so a
// change to the text, its font or the block's width means moving the label too.
const WordLabel WordLabels[] = {
    {"Label7", "sport", 1740, 2040, 495, 255},        {"Label20", "oxford", 100, 2280, 615, 255},
    {"Label21", "tomaia", 9750, 840, 705, 255},       {"Label23", "materiali", 6540, 4220, 735, 255},
    {"Label28", "innovativi", 6870, 3980, 855, 255},  {"Label29", "misure", 2860, 1800, 600, 255},
    {"Label30", "pelle", 480, 3240, 465, 255},        {"Label33", "crema", 4440, 2520, 555, 255},
    {"Label34", "calli", 3300, 3000, 375, 255},       {"Label35", "parametri", 6870, 840, 825, 255},
    {"Label36", "operazioni", 490, 1560, 915, 255},   {"Label19", "calceus", 4430, 840, 800, 200, Word::OnWhite},
    {"Label38", "Neonato:", 5400, 2300, 975, 255, Word::Caption},
};

// Fills in what differs from the defaults of BookTraits. pageOffset keeps its default of 2, so the
// button numbers below are two higher than the pages they show: button 78 shows page 76.
BookTraits makeTraits()
{
    BookTraits t;
    // The function itself is stored, not its result; book() calls it whenever the page records are
    // asked for.
    t.pages = content::footwearBook;
    t.lastButton = 78;
    t.closeButton = 79;
    t.coverTitle = QStringLiteral("La Calzatura");
    t.coverHeader = QStringLiteral("-  ©  -");
    t.coverItems = {"Image6", "Image2", "Line9", "Label31", "Label32"};
    t.joinRunOn = true;
    // Must hold the cover's items as well as those of the pages, since a jump from the index can
    // leave either behind. All five names of coverItems are in it. The about icon Image3 is left
    // out and so is not hidden by the clearing. The range from 36 to 72 also spans Image50 to
    // Image59, names that the picture table does not have.
    t.clearHides = QStringList{"Image6", "Image2", "Line9", "Image81", "Label4", "Label7", "Label19", "Label20",
                               "Label21", "Label23", "Label28", "Label29", "Label30", "Label31", "Label32",
                               "Label33", "Label34", "Label35", "Label36", "Label38", "Image23", "Image73"} +
                   numbered("Image", 14, 21) + numbered("Image", 31, 34) + numbered("Image", 36, 72) +
                   QStringList{"Image74", "Image75", "Image76", "Image79"};
    // The last value is a button, not a page: Label7 leads to button 21, which is page 19. Label20
    // and Label21 each belong to two pages. The blanks around the title " Curiosità " are part of
    // the text compared, so they must stay as they are.
    t.keywords = {
        {"Label7", {"Primi influssi dall'America"}, 21},
        {"Label20", {"La scarpa", QString::fromUtf8(" Curiosità ")}, 19},
        {"Label21", {"La scarpa", QString::fromUtf8(" Curiosità ")}, 16},
        {"Label23", {"Fabbricazione artigianale"}, 41},
        {"Label28", {"Design ed arte"}, 30},
        {"Label29", {"Definizioni frequenti"}, 39},
        {"Label30", {"Acquisto delle calzature"}, 41},
        {"Label33", {"Manutenzione"}, 44},
        {"Label34", {"Notizie utili"}, 37},
        {"Label35", {"Punti di misurazione"}, 40},
        {"Label36", {"Misurazioni principali"}, 40},
    };
    // The entries stand in two columns, eight at left 5640 and four at left 720, with rows 720
    // apart. The numbers after the captions are buttons, so "Storia della calzatura" opens page 4
    // - 2 = 2. The colour at load and the colour at rest are separate values: Label10 begins with
    // 0x9090FF and rests at 0xB0C0FF.
    t.chapters = {
        {"Label8", "Prefazione", 2, 0xC0FFFF, 0xE0FFFF, 0xC0FFFF, 5640, 960, 3375},
        {"Label9", "Storia della calzatura", 4, 0xC0FFFF, 0xE0FFFF, 0xC0FFFF, 5640, 1680, 3495},
        {"Label10", "Descrizione della scarpa", 14, 0x9090FF, 0xB0D0FF, 0xB0C0FF, 5640, 2400, 3375},
        {"Label11", "I modelli principali", 18, 0x9090FF, 0xB0D0FF, 0xB0C0FF, 5640, 3120, 3495},
        {"Label12", "Calzolai e calzaturifici", 22, 0xFFFFC0, 0xFFFFE0, 0xEEFFD0, 5640, 3840, 3495},
        {"Label13", "Stilisti e design", 26, 0xFFFFC0, 0xFFFFE0, 0xEEFFD0, 5640, 4560, 3495},
        {"Label14", "Malattie del piede", 36, 0xC0FFC0, 0xC0FFE0, 0xC0FFC0, 5640, 5280, 3495},
        {"Label15", "Piede e misurazioni", 38, 0xC0FFC0, 0xC0FFE0, 0xC0FFC0, 5640, 6000, 3495},
        {"Label17", "Pelli, materiali e lucidi", 42, 0x80C0FF, 0xC0E0FF, 0x90C0FF, 720, 3840, 3615},
        {"Label16", "Acquisto e manutenzione", 45, 0xC0C000, 0xFFDD00, 0xD0D000, 720, 4560, 3615},
        {"Label22", "Calzature sportive", 48, 0xE0E0EE, 0xEEE0EE, 0xE0E0E0, 720, 5280, 3615},
        {"Label18", QString::fromUtf8("Aneddoti e curiosità"), 52, 0xEEC0FF, 0xEEC0FF, 0xC0C0FF, 720, 6000, 3615},
    };
    t.goToTitle = QStringLiteral("Vai alla pagina");
    t.goToPrompt = QStringLiteral("Digita il numero della pagina del libro che vuoi visualizzare (da 1 a 76).");
    t.goToErrorTitle = QStringLiteral("Libro");
    t.goToTooHigh = QString::fromUtf8("Errore, l'ultima pagina è la 76!");
    // Equals lastButton - pageOffset, 78 - 2. The prompt and the error text above spell out the
    // same 76, so all of them change together when the book gains or loses a page.
    t.goToLast = 76;
    t.exitTitle = QStringLiteral("Esci");
    t.exitLines = {QStringLiteral("Vuoi uscire dal programma ?"), QString(),
                   QStringLiteral("(Premere No se si desidera solo chiudere il libro)."),
                   QStringLiteral("N.B. Utilizzare il comando OK per ritornare alla lettura del libro.")};
    // Matched by page title, so the blanks around " Scarpe ed artisti " count. A page whose title
    // is not listed has no article.
    t.articles = {{"Prefazione", 1183},
                  {"I lucidi", 526},
                  {"Malattie del piede", 1605},
                  {"Notizie utili", 791},
                  {" Scarpe ed artisti ", 680},
                  {"Calzature da gara", 1162}};
    return t;
}

} // namespace

// The traits are built at the first call and live until the program ends. BookWindow keeps only a
// reference to them, so they have to outlive each window made from them; a temporary would not do.
const BookTraits& footwearTraits()
{
    static const BookTraits t = makeTraits();
    return t;
}

Calz::Calz() : BookWindow(QStringLiteral("Calz"), footwearTraits()) {}

// The design is filled in first, then buildBook() makes the controls and sets the member pointers,
// and the book's own clicks come last. Image2, Image10 and the others are null until buildBook()
// has run, and a click set before it could be replaced by the shared one.
void Calz::build()
{
    BookDesign d;
    d.caption = QStringLiteral("La Calzatura");
    d.rule = {3960, 7320, 8280, 7320};
    d.pictures = {{&Image2, "Image2", {960, 3000, 10500, 3795}, "copertina.svg", "Informazioni", true}};
    // Made without a member, tooltip or hand, and hidden until a page shows them.
    for (const PagePicture& p : PagePictures)
        d.pictures.push_back({nullptr, p.name, {p.left, p.top, p.width, p.height}, p.file, nullptr, false, false});
    // The blocks meet without a gap: Label3 ends at 840 + 3135 = 3975, where Label5 begins. Both
    // reach 80 + 11655 = 11735, which is BookDesign::TextRight.
    d.blocks = {{&Label3, "Label3", {80, 840, 11655, 3135}, true}, {&Label5, "Label5", {80, 3975, 11655, 3720}, false}};
    d.heading = BookDesign::Heading{{4500, 2940, 2880, 300}};
    d.title = {3240, 480, 5295, 300};
    d.titlePicture = {3960, 240, 4020, 555};
    d.titleFile = "titolo.svg";
    d.headerLeft = 5670, d.headerTop = 7995;
    d.author = {{4800, 1800, 2415, 255}, content::footwearBook().author, 0x008000};
    d.subject = {{5280, 1200, 1335, 255}, QStringLiteral("Nozioni base"), 0x000080};
    // Each word starts as a keyword: body font, hand, no paper. The tests below then change what
    // its kind needs. Label19 ends up bold and black on white paper without the hand; Label38 is
    // bold in 0xC00000, without the hand, and stays transparent.
    for (const WordLabel& w : WordLabels) {
        BookDesign::Word word{QString::fromLatin1(w.name), QString::fromUtf8(w.caption),
                              {w.left, w.top, w.width, w.height}, BookDesign::body(), 0xFF6000, std::nullopt, true};
        if (w.kind != Word::Keyword)
            word.font = bold(9.75), word.hand = false;
        if (w.kind == Word::OnWhite)
            word.colour = 0x000000, word.paper = 0xFFFFFF;
        if (w.kind == Word::Caption)
            word.colour = 0xC00000;
        d.words.push_back(word);
    }
    // Needed because the cover picture of this book, Image2, opens the contents page and so is not
    // the about icon.
    d.about = BookDesign::Picture{&Image3, "Image3", {360, 140, 510, 465}, "versione.svg", "Versione - Sito Internet",
                                  true};
    d.indexTip = QStringLiteral("Indice del libro");
    d.icons = {
        {&Image9, "Image9", {135, 270, 4695, 2625}, "inizio.svg", "Inizio", true},
        {&Image35, "Image35", {5720, 120, 3345, 480}, "pagina_iniziale.svg", "Vai alla pagina iniziale", true},
        {&Image78, "Image78", {10080, 2040, 1560, 480}, "versione_tasto.svg"},
        {&Image7, "Image7", {10080, 2880, 1560, 480}, "vai_pagina.svg"},
        {&Image8, "Image8", {10080, 3840, 1560, 480}, "sito.svg"},
        {&Image11, "Image11", {10080, 4800, 1560, 480}, "esci.svg"},
        {&Image10, "Image10", {10080, 5880, 1560, 480}, "simboli.svg"},
        {&Image13, "Image13", {720, 7320, 3600, 480}, "misurazioni.svg"},
        {&Image12, "Image12", {5600, 7320, 3600, 480}, "arte_stile.svg"},
        {&Image77, "Image77", {10080, 7320, 1575, 540}, "torna_pagine.svg"},
    };
    buildBook(d);

    // Button 77 shows page 75. Button 78 is set up after the jump, because the jump rearranges the
    // chain's buttons; it then stands on the right as the forward button to page 76.
    Image10->onClick = [this] {
        JumpToPage(77);
        CommandButton* b = button(78);
        b->setLeft(10320);
        b->setCaption(QStringLiteral("&Avanti >"));
        b->setVisible(true);
    };
    // Both index links name buttons: 58 is page 56 and 66 is page 64.
    Image12->onClick = [this] { JumpToPage(58); };
    Image13->onClick = [this] { JumpToPage(66); };
    Image3->onClick = [this] { aboutBook(); };
    // The cover picture and the two cover labels all lead to the contents page.
    Image2->onClick = [this] { contentsPage(); };
    Label31->onClick = [this] { contentsPage(); };
    Label32->onClick = [this] { contentsPage(); };
}

} // namespace vt::books
