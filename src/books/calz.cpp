// The footwear book's design: the index surface with its chapter entries and
// icons, the page surface with the cover, the page controls, the page
// pictures and word labels, and the chain of page buttons.
#include "books/calz.h"
#include "app/openers.h"
#include "platform/services.h"

namespace vt::books {

namespace {

const QString Pictures = QStringLiteral(":/pictures/books/");
const QString Emblems = QStringLiteral(":/pictures/start/");
const QString Hand = Pictures + "mano.svg";

QStringList range(const QString& prefix, int first, int last)
{
    QStringList out;
    for (int n = first; n <= last; ++n)
        out << prefix + QString::number(n);
    return out;
}

FontSpec body() { return {QStringLiteral("MS Sans Serif"), 9.75, false}; }
// Page pictures: name, place and file.
struct PagePicture {
    const char* name;
    int left, top, width, height;
    const char* file;
};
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

// Word labels: name, caption, design place, link.
struct WordLabel {
    const char* name;
    const char* caption;
    int left, top, width, height;
    bool link;
};
const WordLabel WordLabels[] = {
    {"Label7", "sport", 1740, 2040, 495, 255, true},        {"Label20", "oxford", 100, 2280, 615, 255, true},
    {"Label21", "tomaia", 9750, 840, 705, 255, true},       {"Label23", "materiali", 6540, 4220, 735, 255, true},
    {"Label28", "innovativi", 6870, 3980, 855, 255, true},  {"Label29", "misure", 2860, 1800, 600, 255, true},
    {"Label30", "pelle", 480, 3240, 465, 255, true},        {"Label33", "crema", 4440, 2520, 555, 255, true},
    {"Label34", "calli", 3300, 3000, 375, 255, true},       {"Label35", "parametri", 6870, 840, 825, 255, true},
    {"Label36", "operazioni", 490, 1560, 915, 255, true},   {"Label19", "calceus", 4430, 840, 800, 200, false},
    {"Label38", "Neonato:", 5400, 2300, 975, 255, false},
};

BookTraits makeTraits()
{
    BookTraits t;
    t.pages = content::footwearBook;
    t.lastButton = 78;
    t.closeButton = 79;
    t.coverTitle = QStringLiteral("La Calzatura");
    t.coverHeader = QStringLiteral("-  ©  -");
    t.coverItems = {"Image6", "Image2", "Line9", "Label31", "Label32"};
    t.joinRunOn = true;
    t.clearHides = QStringList{"Image6", "Image2", "Line9", "Image81", "Label4", "Label7", "Label19", "Label20",
                               "Label21", "Label23", "Label28", "Label29", "Label30", "Label31", "Label32",
                               "Label33", "Label34", "Label35", "Label36", "Label38", "Image23", "Image73"} +
                   range("Image", 14, 21) + range("Image", 31, 34) + range("Image", 36, 72) +
                   QStringList{"Image74", "Image75", "Image76", "Image79"};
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
    t.goToLast = 76;
    t.exitTitle = QStringLiteral("Esci");
    t.exitLines = {QStringLiteral("Vuoi uscire dal programma ?"), QString(),
                   QStringLiteral("(Premere No se si desidera solo chiudere il libro)."),
                   QStringLiteral("N.B. Utilizzare il comando OK per ritornare alla lettura del libro.")};
    t.articles = {{"Prefazione", 1183},
                  {"I lucidi", 526},
                  {"Malattie del piede", 1605},
                  {"Notizie utili", 791},
                  {" Scarpe ed artisti ", 680},
                  {"Calzature da gara", 1162}};
    return t;
}

} // namespace

const BookTraits& footwearTraits()
{
    static const BookTraits t = makeTraits();
    return t;
}

Calz::Calz() : BookWindow(QStringLiteral("Calz"), footwearTraits()) {}

void Calz::build()
{
    FormDesign d;
    d.caption = QStringLiteral("La Calzatura");
    d.width = 12000, d.height = 8790; // a client area of 11880 x 8325
    d.backColor = 0xFFFFFF;
    setDesign(d);
    setIcon(QStringLiteral(":/icons/vitalora.svg"));

    Picture1 = make<PictureBox>(QStringLiteral("Picture1"), 0, 0, 11880, 8325);
    Picture1->setBackColor(0xFFFFFF);
    Picture1->setBorderStyle(0);
    Picture1->setPicture(Pictures + "indice_sfondo.svg");
    // Made first, so that it lies over the index surface's own controls.
    Picture2 = make<PictureBox>(QStringLiteral("Picture2"), 0, 0, 11835, 8295, Picture1);
    Picture2->setBackColor(0xFFFFFF);
    Picture2->setBorderStyle(0);
    buildPageSurface();
    buildIndexSurface();

    Timer1 = makeTimer(QStringLiteral("Timer1"), 20, false);
    Timer2 = makeTimer(QStringLiteral("Timer2"), 100, false);
    Timer19 = makeTimer(QStringLiteral("Timer19"), 20, true);
    Timer11 = makeTimer(QStringLiteral("Timer11"), 100, true);
    Timer3 = makeTimer(QStringLiteral("Timer3"), 20, false);
    Timer4 = makeTimer(QStringLiteral("Timer4"), 20, false);
    Timer5 = makeTimer(QStringLiteral("Timer5"), 10, false);

    std::vector<Image*> prism;
    for (int n = 50; n <= 59; ++n) {
        Image* i = makePicture(QStringLiteral("Image%1").arg(n), 10560, 480, 705, 705,
                               Emblems + QStringLiteral("emblem%1.svg").arg(n - 49, 2, 10, QLatin1Char('0')), Picture1);
        prism.push_back(i);
    }
    finishBuild(std::move(prism));

    Image1->onClick = [this] { showIndexSurface(); };
    Label24->onClick = [this] { showIndexSurface(); };
    Image77->onClick = [this] { showPageSurface(); };
    Image35->onClick = [this] { showCover(); };
    Image9->onClick = [this] { showCover(); };
    Image10->onClick = [this] {
        JumpToPage(77);
        CommandButton* b = button(78);
        b->setLeft(10320);
        b->setCaption(QStringLiteral("&Avanti >"));
        b->setVisible(true);
    };
    Image12->onClick = [this] { JumpToPage(58); };
    Image13->onClick = [this] { JumpToPage(66); };
    Image11->onClick = [this] { exitBook(); };
    Image3->onClick = [this] { aboutBook(); };
    Image78->onClick = [this] { aboutBook(); };
    Image2->onClick = [this] { contentsPage(); };
    Label31->onClick = [this] { contentsPage(); };
    Label32->onClick = [this] { contentsPage(); };
    Image8->onClick = [] { app::ShowWebSite(); };
    Image7->onClick = [this] { goToPage(); };
    Image4->onClick = [this] { startSearch(); };
    Image81->onClick = [this] { articleLink(); };
    Label6->onClick = [this] { goToPage(); };
    Label3->onDblClick = [this] { goToPage(); };
    Label5->onDblClick = [this] { goToPage(); };
}

void Calz::buildIndexSurface()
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
    auto icon = [this](const char* name, int l, int t, int w, int h, const char* file, const char* tip = nullptr) {
        Image* i = makePicture(QString::fromLatin1(name), l, t, w, h, Pictures + QString::fromLatin1(file), Picture1);
        if (tip)
            i->setTooltip(QString::fromUtf8(tip));
        return i;
    };
    Image9 = icon("Image9", 135, 270, 4695, 2625, "inizio.svg", "Inizio");
    Image9->setMousePointer(99, Hand);
    Image35 = icon("Image35", 5720, 120, 3345, 480, "pagina_iniziale.svg", "Vai alla pagina iniziale");
    Image35->setMousePointer(99, Hand);
    Image78 = icon("Image78", 10080, 2040, 1560, 480, "versione_tasto.svg");
    Image7 = icon("Image7", 10080, 2880, 1560, 480, "vai_pagina.svg");
    Image8 = icon("Image8", 10080, 3840, 1560, 480, "sito.svg");
    Image11 = icon("Image11", 10080, 4800, 1560, 480, "esci.svg");
    Image10 = icon("Image10", 10080, 5880, 1560, 480, "simboli.svg");
    Image13 = icon("Image13", 720, 7320, 3600, 480, "misurazioni.svg");
    Image12 = icon("Image12", 5600, 7320, 3600, 480, "arte_stile.svg");
    Image77 = icon("Image77", 10080, 7320, 1575, 540, "torna_pagine.svg");
}

void Calz::buildPageSurface()
{
    Image22 = makePicture(QStringLiteral("Image22"), 0, 0, 12000, 8320, Pictures + "sfondo.svg", Picture2);
    Line9 = makeLine(QStringLiteral("Line9"), 3960, 7320, 8280, 7320, 0xE0E0E0, Picture2);
    Image2 = makePicture(QStringLiteral("Image2"), 960, 3000, 10500, 3795, Pictures + "copertina.svg", Picture2);
    Image2->setTooltip(QStringLiteral("Informazioni"));
    Image2->setMousePointer(99, Hand);

    buildPageItems();

    Label3 = make<Label>(QStringLiteral("Label3"), 80, 840, 11655, 3135, Picture2);
    Label5 = make<Label>(QStringLiteral("Label5"), 80, 3975, 11655, 3720, Picture2);
    for (Label* l : {Label3, Label5}) {
        l->setFont(body());
        l->setAlignment(2);
        l->setForeColor(0x303030);
        l->setBackStyle(0);
    }
    Label5->setVisible(false);
    Label4 = make<Label>(QStringLiteral("Label4"), 4500, 2940, 2880, 300, Picture2);
    Label4->setFont(bold(12));
    Label4->setForeColor(0xC00000);
    Label4->setBackStyle(0);
    Label4->setAlignment(2);
    Label4->setVisible(false);
    Label2 = make<Label>(QStringLiteral("Label2"), 3240, 480, 5295, 300, Picture2);
    Label2->setCaption(QStringLiteral("La Calzatura"));
    Label2->setFont(bold(12));
    Label2->setForeColor(0xC00000);
    Label2->setBackStyle(0);
    Label2->setAlignment(2);
    // The cover's title picture lies over the title label.
    Image6 = makePicture(QStringLiteral("Image6"), 3960, 240, 4020, 555, Pictures + "titolo.svg", Picture2);
    Label6 = make<Label>(QStringLiteral("Label6"), 5670, 7995, 600, 255, Picture2);
    Label6->setCaption(QStringLiteral("-  ©  -"));
    Label6->setForeColor(0x808080);
    Label6->setBackStyle(0);
    Label6->setAlignment(2);
    Label6->setWordWrap(false);
    Label6->setAutoSize(true);
    Label6->setTooltip(QStringLiteral("Vai a pagina.."));
    Label6->setMousePointer(99, Hand);

    Label31 = make<Label>(QStringLiteral("Label31"), 4800, 1800, 2415, 255, Picture2);
    Label31->setCaption(content::footwearBook().author);
    Label31->setFont(bold(8.25));
    Label31->setForeColor(0x008000);
    Label31->setBackStyle(0);
    Label31->setAlignment(2);
    Label31->setTooltip(QStringLiteral("Info"));
    Label31->setMousePointer(99, Hand);
    Label32 = make<Label>(QStringLiteral("Label32"), 5280, 1200, 1335, 255, Picture2);
    Label32->setCaption(QStringLiteral("Nozioni base"));
    Label32->setForeColor(0x000080);
    Label32->setBackStyle(0);
    Label32->setAlignment(2);
    Label32->setTooltip(QStringLiteral("Info"));
    Label32->setMousePointer(99, Hand);

    // Word labels after the text blocks, so that each lies over its word.
    for (const WordLabel& w : WordLabels) {
        Label* l = make<Label>(QString::fromLatin1(w.name), w.left, w.top, w.width, w.height, Picture2);
        l->setCaption(QString::fromUtf8(w.caption));
        l->setWordWrap(false);
        l->setVisible(false);
        if (w.link) {
            l->setFont(body());
            l->setForeColor(0xFF6000);
            l->setBackStyle(0);
            l->setMousePointer(99, Hand);
        } else if (l->name() == QLatin1String("Label19")) {
            // Covers its word in the text, on white.
            l->setFont({QStringLiteral("MS Sans Serif"), 9.75, true});
            l->setForeColor(0x000000);
            l->setBackColor(0xFFFFFF);
            l->setBackStyle(1);
        } else { // the size tables' caption
            l->setFont({QStringLiteral("MS Sans Serif"), 9.75, true});
            l->setForeColor(0xC00000);
            l->setBackStyle(0);
        }
    }

    Image3 = makePicture(QStringLiteral("Image3"), 360, 140, 510, 465, Pictures + "versione.svg", Picture2);
    Image3->setTooltip(QStringLiteral("Versione - Sito Internet"));
    Image3->setMousePointer(99, Hand);
    buildToolbar({QStringLiteral("Indice del libro"), 0x004000, 3240, false}, Picture2);

    buildButtons(7800, Picture2);
}

void Calz::buildPageItems()
{
    for (const PagePicture& p : PagePictures) {
        Image* i = makePicture(QString::fromLatin1(p.name), p.left, p.top, p.width, p.height,
                               Pictures + QString::fromLatin1(p.file), Picture2);
        i->setVisible(false);
    }
}

} // namespace vt::books
