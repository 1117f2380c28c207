// The archive window's design: toolbar, card, field help, picture panel,
// grid picture, navigation strip, command bar, command panel and menus.
#include "form11.h"
#include <algorithm>
#include "app/openers.h"
#include "app/shared_state.h"
#include "encyclopedia/form5.h"
#include "encyclopedia/topics.h"
#include "platform/data.h"
#include "platform/trap.h"
#include "platform/values.h"

namespace vt::archive {

using app::state;

namespace {
// The prefix ends with a slash, so a bare file name can be added to it directly. Pictures shared
// with other windows are written with their full resource path instead.
const QString Pictures = QStringLiteral(":/pictures/archive/");

// The archive-help icons show their archive's emblem, the field help the
// information sign.
QString archiveIcon(int n)
{
    // Only the four emblem numbers have a case. Any other number falls to the information sign, so
    // a new field-help row in buildCard needs no change here, while a new archive emblem does.
    switch (n) {
    case 11: return QStringLiteral(":/pictures/panel/books.svg");
    case 27: return QStringLiteral(":/pictures/panel/video.svg");
    case 31: return QStringLiteral(":/pictures/panel/agenda.svg");
    case 20: return Pictures + "icona_schedario.svg";
    default: return QStringLiteral(":/pictures/news/info.svg");
    }
}

} // namespace

// The order matters. buildDesign, handed over as a callback, makes the card, the strips and the
// pictures, and wireCard then looks those controls up by number and hangs the clicks and keys on
// them. A control that wireCard names must therefore exist before it runs.
void Form11::build()
{
    buildPlain(QStringLiteral("Archivio"), [this] { buildDesign(); });
    buildPanel();
    wireCard();
    buildPictures();
    buildHelp();
    buildOptionItems();
    // The hover reset also clears an automatic mark of the marker; the marks
    // of a search or a sort stay.
    if (hoverTimer) {
        // The handler already set is copied before it is replaced, and the new one calls the copy
        // first. Without the copy the inherited hover reset would be lost, and calling through the
        // member instead would make the handler call itself.
        auto reset = hoverTimer->onTimer;
        hoverTimer->onTimer = [this, reset] {
            if (reset)
                reset();
            // The marker is recognised by its caption alone, so these two texts must match exactly
            // what is written into the label elsewhere. With any other caption it is left as it
            // stands.
            const QString mark = label(40)->caption();
            if (mark == "Auto On" || mark == "Auto Off") {
                label(40)->setVisible(false);
                // The caption is emptied as well as hidden, so the next tick no longer takes the
                // marker for an automatic one.
                label(40)->setCaption({});
            }
        };
    }
    // The grid bar's line jumps once across the bar.
    Timer4 = makeTimer(QStringLiteral("Timer4"), 400, true);
    // One tick does the whole move: the line goes to 100 and the timer switches itself off. It
    // stays off until something enables it again.
    Timer4->onTimer = [this] {
        slideGridLine(100);
        // Without this the timer would keep firing and put the line back to 100 on each tick.
        Timer4->setEnabled(false);
    };
    buildDataGrid();
    wireFile();
}

// The grid bar's line keeps only the part left of the window's right edge.
void Form11::slideGridLine(int left)
{
    label(21)->setLeft(left);
    // With an inner width of 11880 and left 100, 11780 remain and the clamp gives 11760, the
    // design width. With left 300 the width is 11580. A left beyond the window's edge gives 0,
    // never a negative width.
    label(21)->setWidth(std::clamp(scaleWidth() - left, 0, 11760));
}

// Makes the window's controls at their design positions and files them in labels_, images_ and
// texts_ under the number in their name. The three arrays are numbered separately: Label49 is a
// strip command and Image49 a toolbar icon. Most clicks are set later, in wireCard; only the
// strip's areas and the number label get theirs while being made.
void Form11::buildDesign()
{
    toolbarStrip = make<Image>(QStringLiteral("Image29"), 0, 0, 11880, 555); // the client area's width
    toolbarStrip->setStretch(true);
    toolbarStrip->setPicture(Pictures + "barra.svg");
    struct Tool {
        // The number n builds the control's name and is also its index in images_, so it must be
        // unique among the images and fit the array.
        int n, l, t, w, h;
        const char* tip;
        // Folder and name only: the loop adds the resource root in front and the extension behind,
        // so "news/help" becomes ":/pictures/news/help.svg".
        const char* picture; // the newspaper's toolbar shares most of them
    };
    static const Tool tools[] = {
        {18, 280, 90, 315, 315, "Rinnova", "news/renew"},
        {16, 1200, 90, 330, 300, "Visualizza la finestra della griglia", "news/grid_window"},
        {14, 2240, 100, 500, 300, "Visualizza/togli la griglia", "news/grid_toggle"},
        {17, 3495, 75, 375, 330, "Help", "news/help"},
        {21, 8080, 90, 330, 330, "Testi del disco", "disc/nota"},
        {30, 9120, 120, 405, 285, "Musica Stop/Play", "news/music"},
        {13, 10200, 120, 405, 300, "Informazioni sul programma", "news/about"},
        {12, 11265, 100, 420, 315, "Avanti", "panel/avanti"},
        {49, 11235, 75, 450, 360, "Zoom griglia", "news/zoom"},
    };
    for (const Tool& t : tools) {
        Image* i = make<Image>(QStringLiteral("Image%1").arg(t.n), t.l, t.t, t.w, t.h);
        i->setTooltip(QString::fromUtf8(t.tip));
        i->setStretch(true); // before the picture: an unstretched image takes the picture's own size
        i->setPicture(QStringLiteral(":/pictures/%1.svg").arg(QLatin1String(t.picture)));
        images_[size_t(t.n)] = i;
        // The icons are also collected in table order, so reordering the rows changes the order of
        // this list.
        toolbarIcons.push_back(i);
    }
    // The zoom icon lies on practically the same spot as "Avanti" (left 11235 against 11265, both
    // ending at 11685), so only one of the two can be shown at a time. "Avanti" is the one shown
    // at the start.
    images_[49]->setVisible(false);
    // This local helper hides the member function label() for the rest of the method, which is why
    // labels already made are reached through labels_ below. It returns the new label so that one
    // more setting can be chained to the call. Without a container the label lies on the window
    // itself.
    auto label = [this](int n, int l, int t, int w, int h, const QString& caption = {}, Container* in = nullptr) {
        Label* x = make<Label>(QStringLiteral("Label%1").arg(n), l, t, w, h, in);
        x->setCaption(caption);
        x->setBackStyle(0);
        labels_[size_t(n)] = x;
        return x;
    };
    label(24, 2280, 200, 195, 225, QStringLiteral("G"))->setVisible(false);
    labels_[24]->setTooltip(QStringLiteral("Visualizza/togli la griglia"));
    label(11, 4920, 100, 2055, 375, QStringLiteral("Archivi"))->setTooltip(QStringLiteral("Comandi archivi"));
    labels_[11]->setFontSize(12);
    labels_[11]->setAlignment(2);

    images_[25] = make<Image>(QStringLiteral("Image25"), 3480, 600, 4905, 630);
    images_[25]->setStretch(true);
    images_[25]->setPicture(Pictures + "titolo.svg");
    label(20, 4440, 720, 3015, 375, QStringLiteral("Archivio Libri"))->setFontSize(13.5);
    labels_[20]->setAlignment(2);
    label(14, 240, 645, 615, 255, QStringLiteral("Data:"));
    // Made without a caption: onLoad writes the current date into it, so the date follows the day
    // of loading and not that of building.
    label(13, 240, 920, 1095, 255);

    buildCard();

    // Picture panel over the right column, with the record's picture.
    Picture2 = make<PictureBox>(QStringLiteral("Picture2"), 6000, 2400, 5720, 4000);
    // The picture is slightly smaller than its panel, 5680 by 3955 in 5720 by 4000. It starts
    // hidden, as do the small images and buttons on the panel, until there is something to show.
    images_[23] = make<Image>(QStringLiteral("Image23"), 0, 0, 5680, 3955, Picture2);
    images_[23]->setStretch(true);
    images_[23]->setVisible(false);
    images_[46] = make<Image>(QStringLiteral("Image46"), 4900, 3300, 600, 500, Picture2);
    images_[46]->setVisible(false);
    images_[33] = make<Image>(QStringLiteral("Image33"), 120, 3300, 600, 500, Picture2);
    images_[33]->setVisible(false);
    label(22, 4425, 600, 735, 255, QStringLiteral("Video"), Picture2)->setVisible(false);
    // Three transparent labels divide the picture into click zones that together span its width:
    // 1900 + 1900 + 1880 = 5680. If the picture's width changes, these have to change with it.
    label(51, 0, 0, 1900, 3955, {}, Picture2)->setTooltip(QStringLiteral("Immagine"));
    // The middle zone closes the panel. The label takes the click in place of the panel behind it,
    // so wireCard gives it a handler of its own beside the panel's.
    label(52, 1900, 0, 1900, 3955, {}, Picture2)->setTooltip(QStringLiteral("Chiudi"));
    label(53, 3800, 0, 1880, 3955, {}, Picture2);
    Command2 = make<CommandButton>(QStringLiteral("Command2"), 1800, 3480, 495, 375, Picture2);
    Command2->setCaption(QStringLiteral("<"));
    Command1 = make<CommandButton>(QStringLiteral("Command1"), 2400, 3480, 495, 375, Picture2);
    Command1->setCaption(QStringLiteral("?"));
    Command3 = make<CommandButton>(QStringLiteral("Command3"), 3000, 3480, 495, 375, Picture2);
    Command3->setCaption(QStringLiteral(">"));
    for (Control* c : std::initializer_list<Control*>{Command1, Command2, Command3})
        c->setVisible(false);

    // Grid picture: headings and the two rows the openers and the grid views fill.
    Picture3 = make<PictureBox>(QStringLiteral("Picture3"), 0, 520, 11980, 7335);
    Picture3->setVisible(false);
    label(43, 40, 30, 800, 220, QStringLiteral("N°"), Picture3);
    // The two lists run in step with the captions below: entry i belongs to label 26 + i. For i =
    // 2 this gives Label28, "Editore", at left 6920 with width 1935.
    const int headLefts[] = {940, 4040, 6920, 8940}, headWidths[] = {3000, 2780, 1935, 960};
    const char* heads[] = {"Titolo", "Autore", "Editore", "Anno"};
    for (int i = 0; i < 4; ++i)
        label(26 + i, headLefts[i], 30, headWidths[i], 220, QString::fromLatin1(heads[i]), Picture3);
    label(42, 10020, 30, 1600, 220, QStringLiteral("Paese"), Picture3);
    // The two rows lie at tops 330 and 630. Their cells reuse the lefts of the headings only
    // roughly, so moving a column means changing its heading and its cells in both rows.
    label(44, 40, 330, 800, 220, QStringLiteral("1"), Picture3);
    label(45, 40, 630, 800, 220, QStringLiteral("2"), Picture3);
    label(31, 960, 330, 2940, 220, QStringLiteral("La Calzatura"), Picture3)->setVisible(false);
    label(32, 4035, 330, 2775, 220, QStringLiteral("Marco Rossetti"), Picture3)->setVisible(false);
    label(41, 6915, 330, 1935, 220, {}, Picture3);
    label(30, 8895, 330, 1000, 220, {}, Picture3)->setVisible(false);
    label(46, 10005, 330, 1695, 220, {}, Picture3);
    label(47, 960, 630, 2940, 220, {}, Picture3);
    label(48, 8895, 630, 1000, 220, {}, Picture3);
    images_[47] = make<Image>(QStringLiteral("Image47"), 0, 3760, 6000, 260, Picture3);
    images_[48] = make<Image>(QStringLiteral("Image48"), 5740, 0, 255, 4020, Picture3);
    images_[47]->setVisible(false);
    images_[48]->setVisible(false);
    // This image and the line after it belong to the window and not to the grid picture, so hiding
    // Picture3 does not hide them.
    images_[45] = make<Image>(QStringLiteral("Image45"), 0, 7820, 11880, 180);
    images_[45]->setVisible(false);
    // The line that slideGridLine moves. The position given here only holds until the first call,
    // and 11760 is the same upper limit that the clamp there uses.
    label(21, 0, 7890, 11760, 75)->setVisible(false);

    buildStrip();

    label(40, 1700, 760, 855, 255)->setVisible(false);
    labels_[40]->setTooltip(QStringLiteral("Fine ricerca"));
    labels_[40]->setBorderStyle(1);
    labels_[40]->setAlignment(2);
    // The helper made the label transparent. It must be made opaque again, or the background
    // colour set next would not be seen.
    labels_[40]->setBackStyle(1);
    labels_[40]->setBackColor(0xE0FFFF);
    labels_[40]->setForeColor(0x0000B0);

    buildMenus();
}

// Builds the card from two tables: the boxes with their labels, then the help icons. The rows
// carry the control numbers that wireCard, the panel code and the record commands use, so a row
// may be moved on the screen freely but not renumbered alone.
void Form11::buildCard()
{
    struct Field {
        // The number of a box and that of its label are independent: box 9 goes with label 10 and
        // box 12 with label 16. The last two numbers are the label's own left and top.
        int box, l, t, w, h, label, ll, lt;
        const char* caption;
    };
    static const Field fields[] = {
        {1, 1800, 1800, 3135, 375, 1, 240, 1800, "Titolo:"},
        {2, 1800, 2760, 3135, 375, 2, 240, 2760, "Sottotitolo:"},
        {3, 1800, 3720, 3135, 375, 3, 240, 3640, "Anno di pubblicazione:"},
        {4, 1800, 4680, 3135, 375, 4, 240, 4680, "Paese:"},
        {9, 840, 5640, 735, 375, 10, 240, 5640, "N."},
        {12, 3720, 5640, 1215, 375, 16, 2760, 5640, "Prezzo:"},
        {5, 7680, 1800, 3135, 375, 5, 6360, 1800, "Autore:"},
        {10, 7680, 2760, 3135, 375, 12, 6360, 2720, "Luogo di nascita:"},
        {7, 7680, 3720, 3135, 375, 8, 6360, 3720, "Editore:"},
        {6, 7680, 4680, 3135, 375, 7, 6360, 4680, "Indirizzo:"},
        {8, 7680, 5640, 3135, 375, 9, 6360, 5640, "Commento:"},
        {11, 10200, 900, 1455, 360, 15, 10200, 620, "Aggiornato il:"},
    };
    // The Tab key follows the order of the rows, not the box numbers: down the left column (1, 2,
    // 3, 4), then the number and the price (9, 12), down the right column (5, 10, 7, 6, 8) and
    // last the date (11).
    int tab = 0;
    for (const Field& f : fields) {
        // The exceptions are chosen by label number. Labels 10 and 16 are 900 wide instead of 1500
        // because their boxes stand close to them; labels 3 and 12 are 600 high so that their long
        // captions can wrap onto a second line.
        Label* l = make<Label>(QStringLiteral("Label%1").arg(f.label), f.ll, f.lt,
                               f.label == 10 || f.label == 16 ? 900 : 1500, f.label == 3 || f.label == 12 ? 600 : 375);
        l->setCaption(QString::fromUtf8(f.caption));
        l->setBackStyle(0);
        l->setForeColor(0x800000);
        l->setWordWrap(true);
        labels_[size_t(f.label)] = l;
        TextBox* t = make<TextBox>(QStringLiteral("Text%1").arg(f.box), f.l, f.t, f.w, f.h);
        t->setForeColor(0x303030);
        t->setTabIndex(tab++);
        texts_[size_t(f.box)] = t;
    }
    labels_[10]->setTooltip(QStringLiteral("Vai al numero.."));
    labels_[10]->setMousePointer(10);
    labels_[10]->onClick = [this] { GoToNumber(); };
    labels_[16]->setTooltip(QStringLiteral("Convertitore Euro"));
    labels_[16]->setMousePointer(99);

    // Field help: the images at their design places and their boxes' texts.
    struct Help {
        int n, l, t, w, h;
        // Several icons share nearly one place, such as 2, 32 and 34 beside the first field,
        // because the field has another meaning in another kind of archive. Only one of each group
        // may be shown, and this flag gives the starting choice.
        bool shown;
        // Null and empty differ here. Null means that the icon gets no click or tooltip in the
        // loop; an empty text means that it does get them and shows the long price message.
        const char* text;
    };
    static const Help help[] = {
        {11, 2760, 660, 480, 480, true, nullptr},
        {27, 2760, 680, 480, 480, false, nullptr},
        {31, 2760, 640, 450, 465, false, nullptr},
        {20, 2760, 720, 495, 405, false, nullptr},
        {2, 5220, 1785, 390, 360, true, "Campo: \"Titolo\", massimo 60 caratteri (per la pulizia di stampa, sono consigliati max. 24 caratteri)."},
        {32, 5150, 1720, 495, 435, false, "Campo: \"Nome\", massimo 60 caratteri (per pulizia di stampa sono consigliati max. 16 caratteri)."},
        {34, 5150, 1800, 405, 390, false, "Campo: \"Titolo film\", massimo 60 caratteri (per pulizia di stampa sono consigliati max. 16 caratteri)."},
        {26, 5160, 1800, 495, 285, false, nullptr},
        {3, 5160, 2735, 555, 345, true, "Campo: \"Sottotitolo\", massimo 90 caratteri (per pulizia di stampa sono consigliati max. 23 caratteri)."},
        {37, 5160, 2640, 480, 480, false, "Campo: \"Via\", massimo 60 caratteri (per pulizia di stampa sono consigliati max. 16 caratteri)."},
        {35, 5160, 2640, 480, 465, false, "Campo: \"Complesso\", massimo 60 caratteri (per pulizia di stampa sono consigliati max. 16 caratteri)."},
        {36, 5210, 2780, 360, 330, false, "Campo: \"Regista\", massimo 60 caratteri (per pulizia di stampa sono consigliati max. 16 caratteri)."},
        {4, 5200, 3680, 420, 420, true, "Campo: \"Anno\" (numerico, massimo 4 caratteri)."},
        {5, 5205, 4620, 450, 450, true, "Campo: \"Paese\", massimo 90 caratteri (per la pulizia di stampa sono consigliati max. 10 caratteri)."},
        {10, 1800, 5520, 480, 480, true, "Campo: \"Numero\" (numerico, massimo 4 caratteri)."},
        {28, 5160, 5640, 450, 360, true, ""},
        {24, 5160, 5640, 450, 360, false, ""},
        {6, 11160, 1720, 420, 420, true, "Campo: \"Autore\", massimo 60 caratteri (per la pulizia di stampa sono consigliati max. 23 caratteri)."},
        {19, 11160, 2660, 480, 480, true, "Campo: \"Data\" (massimo 60 caratteri)."},
        {41, 11220, 2680, 480, 420, false, "Campo: \"Genere\" (massimo 60 caratteri)."},
        {42, 11280, 2680, 300, 480, false, "Campo: \"Genere\" (massimo 60 caratteri)."},
        {7, 11160, 3640, 480, 450, true, "Campo: \"Editore\", massimo 60 caratteri (per pulizia di stampa sono consigliati max. 16 caratteri)."},
        {38, 11240, 3645, 360, 480, false, "Campo: \"Telefono\", massimo 60 caratteri (per pulizia di stampa sono consigliati max. 16 caratteri)."},
        {8, 11160, 4590, 465, 450, true, "Campo: \"Indirizzo\", (massimo 90 caratteri)."},
        {9, 11160, 5580, 480, 450, true, "Campo: \"Commento\", (massimo 200 caratteri)."},
        {39, 11180, 5520, 480, 480, false, "Campo: \"Web Internet\", massimo 60 caratteri (per pulizia di stampa sono consigliati max. 16 caratteri)."},
    };
    for (const Help& h : help) {
        Image* i = make<Image>(QStringLiteral("Image%1").arg(h.n), h.l, h.t, h.w, h.h);
        i->setStretch(true);
        i->setPicture(archiveIcon(h.n));
        i->setVisible(h.shown);
        images_[size_t(h.n)] = i;
        if (!h.text)
            continue;
        i->setTooltip(QStringLiteral("Info campo"));
        i->setMousePointer(99);
        // The text is turned into a string that the handler keeps as its own copy, so the click
        // does not depend on the loop's variables, which are gone by then.
        QString text = QString::fromUtf8(h.text);
        i->onClick = [text] {
            // The line break is read from the shared state at the click and not while building, so
            // a value set in between is the one used.
            const QString lb = state().LineBreak.toText();
            msgBox(text.isEmpty()
                       ? QStringLiteral("Campo: \"Prezzo\", numerico - massimo 10 caratteri (per la pulizia di stampa "
                                        "sono consigliati max. 8 caratteri).") +
                             lb + lb +
                             QStringLiteral("Per cambiare, aggiungere, arrotondare la valuta utilizzare gli appositi "
                                            "comandi nel menu Opzioni, per usufruire dell'utility convertitore Euro "
                                            "fare click su Prezzo; infine per disporre della calcolatrice di Windows® "
                                            "basterà fare un doppio click all'interno del campo prezzo.")
                       : text,
                   64, QStringLiteral("Archivio"));
        };
    }
    // This icon's row has a null text, so the loop skipped it and its tooltip has to be set by
    // hand. It gets no click here.
    images_[26]->setTooltip(QStringLiteral("Info campo"));
    // The four archive emblems were skipped for the same reason and get a tooltip about the
    // archives instead of the field one.
    for (int n : {11, 20, 27, 31})
        images_[size_t(n)]->setTooltip(QStringLiteral("Gestione archivi"));
}

// Each strip is drawn as a picture, and the commands on it are transparent labels laid over the
// drawn faces. The positions here must therefore match the drawing: shifting a picture without its
// labels would make clicks hit the wrong command.
void Form11::buildStrip()
{
    auto strip = [this](int n, int l, int t, int w, int h, const char* picture) {
        images_[size_t(n)] = make<Image>(QStringLiteral("Image%1").arg(n), l, t, w, h);
        images_[size_t(n)]->setStretch(true);
        images_[size_t(n)]->setPicture(Pictures + QLatin1String(picture));
    };
    strip(1, 340, 6720, 11220, 420, "barra_navigazione.svg");
    strip(40, 600, 6720, 10695, 420, "navigazione.svg");
    // Makes one click area and gives it its command. The action is moved into the label, so each
    // area owns its handler.
    auto area = [this](int n, int l, int t, int w, int h, std::function<void()> act) {
        Label* x = make<Label>(QStringLiteral("Label%1").arg(n), l, t, w, h);
        x->setBackStyle(0);
        x->onClick = std::move(act);
        labels_[size_t(n)] = x;
    };
    // The two design areas act as "<Indietro" and "Avanti>"; the other faces
    // lie in front of them, each where its face is drawn.
    area(17, 600, 6720, 3135, 375, [this] { MoveRecord(-1); });
    // This area runs from 8280 to 11295, but the +10 area begins at 9480 and the last-record area
    // at 9960. A single step forward is thus left with 8280 to 9480. On the other side 2400 to
    // 3735 is left for a single step back.
    area(6, 8280, 6720, 3015, 375, [this] { MoveRecord(1); });
    area(54, 600, 6720, 1320, 375, [this] { MoveToEnd(false); });
    area(55, 1920, 6720, 480, 375, [this] { MoveRecord(-10); });
    area(56, 9480, 6720, 480, 375, [this] { MoveRecord(10); });
    area(57, 9960, 6720, 1335, 375, [this] { MoveToEnd(true); });
    // The three record commands adjoin without a gap, each 1320 wide: 3960, 5280, 6600, ending at
    // 7920. Widening one makes it overlap its neighbour.
    area(58, 3960, 6720, 1320, 375, [this] { DeleteCard(); });
    area(59, 5280, 6720, 1320, 375, [this] { AddCard(); });
    area(60, 6600, 6720, 1320, 375, [this] { SaveCard(); });
    labels_[58]->setTooltip(QStringLiteral("Cancella"));
    labels_[59]->setTooltip(QStringLiteral("Aggiungi"));
    labels_[60]->setTooltip(QStringLiteral("Salva"));

    strip(15, 1320, 7395, 9150, 420, "barra_comandi.svg");
    strip(43, 1560, 7400, 8655, 420, "comandi.svg");
    area(19, 1560, 7400, 1280, 375, [this] { OpenSearchPage(); });
    area(49, 2940, 7400, 1195, 375, [this] { OpenTotalPage(); });
    // "Rinnova" is the New command: pending grid edits are asked for first.
    area(25, 4515, 7400, 1335, 375, [this] {
        // Borrows the handler of the toolbar's renew icon and looks it up at the click, so it may
        // be set or replaced after this strip is built. The test is needed because calling an
        // empty std::function throws.
        if (image(18)->onClick)
            image(18)->onClick();
    });
    // The handler is empty only for now: wireCard, which runs later, puts the grid command on this
    // label.
    area(23, 5880, 7400, 1455, 495, [] {});
    area(50, 7560, 7400, 1260, 375, [this] { OpenSortPage(); });
    area(18, 8880, 7400, 1335, 375, [this] { Picture2->setVisible(!Picture2->visible()); });
}

// Lays out the message panel that the help, search, sort and total pages share. All their controls
// are made once, nearly all hidden, and a page shows those it needs. The frame, its title and its
// text already exist and are only moved and coloured here.
void Form11::buildPanel()
{
    Frame* f = messageFrame();
    f->move(1800, 1440, 8175, 6375);
    f->setBackColor(0xE0FFFF);
    messageTitle()->move(600, 240, 4935, 495);
    messageTitle()->setFontSize(13.5);
    messageTitle()->setFontBold(true);
    messageTitle()->setForeColor(0xCF1F19);
    messageTitle()->setBackColor(0xE0FFFF);
    messageText()->move(480, 1080, 7335, 4535);
    messageText()->setForeColor(0x303030);
    messageText()->setBackColor(0xE0FFFF);
    messageText()->setWordWrap(true);
    // Hiding the frame by any route runs the handler set at the end of this method, which brings
    // back the card's controls. No closing handler has to do that itself.
    messageText()->onDblClick = [f] { f->setVisible(false); };
    makeLine(QStringLiteral("Line15"), 120, 720, 8160, 720, 0, f);
    // The cast gives null both when no control has this name and when it is no image. In either
    // case the icon is simply left out.
    if (auto* icon = dynamic_cast<Image*>(findControl(QStringLiteral("Image22")))) {
        icon->setTooltip(QStringLiteral("Sfoglia"));
        icon->setStretch(true);
        icon->setPicture(QStringLiteral(":/pictures/intro/sfoglia.svg"));
    }
    // Unlike the helper in buildDesign, this one puts the label on the panel, gives it the panel's
    // colour and hides it, so a page must show the labels it wants.
    auto label = [this, f](int n, int l, int t, int w, int h, const QString& caption) {
        Label* x = make<Label>(QStringLiteral("Label%1").arg(n), l, t, w, h, f);
        x->setCaption(caption);
        x->setBackColor(0xE0FFFF);
        x->setVisible(false);
        labels_[size_t(n)] = x;
        return x;
    };
    label(37, 720, 3240, 2295, 255, QStringLiteral("Seleziona il Campo:"))->setForeColor(0xBF3000);
    label(36, 3600, 3840, 3135, 375, QStringLiteral("Immetti il dato da cercare:"))->setForeColor(0xBF3000);
    label(39, 4560, 3600, 2295, 975, {})->setWordWrap(true);
    labels_[39]->setForeColor(0x303030);
    label(38, 1200, 3960, 5055, 495, {})->setBorderStyle(1);
    labels_[38]->setFontSize(12);
    labels_[38]->setFontBold(true);
    // Overrides the panel colour that the helper gave, so that the result field stands out like an
    // input box.
    labels_[38]->setBackColor(SysColor::WindowBackground);
    labels_[38]->setMousePointer(10);
    labels_[38]->onClick = [] { app::LaunchCalculator(); };
    Combo1 = make<ComboBox>(QStringLiteral("Combo1"), 600, 3600, 2535, 2100, f, 1);
    Combo1->setVisible(false);
    texts_[13] = make<TextBox>(QStringLiteral("Text13"), 3600, 4200, 3855, 360, f);
    texts_[13]->setVisible(false);
    Picture1 = make<PictureBox>(QStringLiteral("Picture1"), 1440, 3360, 3735, 975, f);
    Picture1->setPicture(Pictures + "schedario_foglio.svg");
    Picture1->setVisible(false);
    // The buttons share one row (top 5400, height 375), and only the left and the width vary. They
    // start hidden; those that the design shows are made visible one by one below.
    auto button = [this, f](const char* name, int l, int w, const char* caption, std::function<void()> act) {
        CommandButton* b = make<CommandButton>(QString::fromLatin1(name), l, 5400, w, 375, f);
        b->setCaption(QString::fromUtf8(caption));
        b->setVisible(false);
        b->onClick = std::move(act);
        return b;
    };
    Command17 = button("Command17", 7200, 375, "?", [this] { panelHelp(); });
    // The helper can only place a button in the common row, so the help button is moved up beside
    // the field list afterwards.
    Command17->move(7200, 3240, 375, 255);
    Command21 = button("Command21", 840, 1095, "&No", [this] {
        // Command19 is made further down, but the handler reads the member only when clicked, and
        // by then it is set. Its being visible tells that the page in use may have a grid open,
        // which is closed before the panel goes.
        if (Command19->visible())
            CloseGridIfShown();
        messageFrame()->setVisible(false);
    });
    Command16 = button("Command16", 3600, 1095, "C&hiudi", [this] {
        if (Command19->visible())
            CloseGridIfShown();
        messageFrame()->setVisible(false);
        // Only this button empties the search value; after "No" the text stays in the box.
        text(13)->setText({});
    });
    // Made first, lying on top: a page's own button over the total's "O&K", which the design
    // shows, and all of them over "&OK", so that a page shows one button there. The page gives
    // the keys to the one that shows (keysToPageButton).
    Command15 = button("Command15", 6360, 1095, "Cerc&a", [this] { Search(); });
    Command18 = button("Command18", 6360, 1095, "Or&dina", [this] { Sort(); });
    Command19 = button("Command19", 6360, 1095, "Cont&inua", [] {});
    Command20 = button("Command20", 6360, 1095, "&Apri..", [] {});
    Command22 = button("Command22", 6360, 1095, "Sal&va..", [] {});
    Command4 = button("Command4", 6360, 1095, "O&K", [this] { Total(); });
    Command4->setVisible(true);
    Command14 = button("Command14", 6720, 735, "&OK", [this] {
        // The explicit this-> is needed: inside this method the bare name label means the local
        // helper, which the handler does not capture.
        this->label(38)->setVisible(false);
        messageFrame()->setVisible(false);
    });
    Command14->setVisible(true);
    okButton = Command14;

    Combo1->onDblClick = [this] {
        // A double click acts as the page's button only while the value box is hidden. When a
        // value must still be typed, choosing a field is not enough to go on.
        if (Command18->visible() && !text(13)->visible())
            if (Command18->onClick) Command18->onClick();
        if (Command19->visible() && !text(13)->visible())
            if (Command19->onClick) Command19->onClick();
    };
    Combo1->onKeyPress = [this](int& key) {
        // Keys other than Enter pass through untouched.
        if (key != 13)
            return;
        if (Combo1->text().isEmpty()) {
            msgBox(QStringLiteral("Per procedere bisogna selezionare un campo nella lista."), 64,
                   QStringLiteral("Archivio"));
            return;
        }
        if (Command19->visible())
            if (Command19->onClick) Command19->onClick();
        // Tested after the button's handler has run, so a value box that the handler has just
        // shown gets the focus too.
        if (text(13)->visible())
            text(13)->setFocus();
    };
    texts_[13]->onKeyPress = [this](int& key) { keyOfSearchValue(key); };
    // Emptied before the handler below is connected, so that the first hiding of the panel cannot
    // show controls noted earlier.
    underPanel_.clear();
    f->onVisibleChanged = [this, f] { panelShownOrHidden(f->visible()); };
}

// Works as a pair: showing the panel hides the covered controls and notes them, hiding it shows
// the noted ones. The panel ends at 1800 + 8175 = 9975, while the right column's boxes run from
// 7680 to 10815. The date box (11) is not in the list because it ends at 1260, above the panel's
// top of 1440.
void Form11::panelShownOrHidden(bool shown)
{
    if (!shown) {
        for (Control* c : underPanel_)
            if (c)
                c->setVisible(true);
        // Without this a second hiding would show controls that had been hidden for another reason
        // in the meantime.
        underPanel_.clear();
        return;
    }
    // The panel reaches into the card's right column and over the middle of
    // the navigation strip: the right column's boxes would show cut at its
    // edge, and of the two stepping areas only the ends show, where "Primo"
    // and "Ultimo" take the click.
    for (Control* c : std::initializer_list<Control*>{text(5), text(10), text(7), text(6), text(8), label(17),
                                                      label(6)})
        if (c->visible()) {
            // Only controls that are visible now are hidden and noted. One that was already hidden
            // is not noted and so does not appear when the panel closes. For the same reason, a
            // second showing in a row adds no duplicates.
            c->setVisible(false);
            underPanel_.push_back(c);
        }
}

// Builds the menu bar from left to right, and the order of the calls is the order on the screen.
// Items that other code must tick, fill or enable are kept in members; the rest are reached only
// through the menu.
void Form11::buildMenus()
{
    // Returns the new item so that it can serve as parent for the next ones; a null parent makes a
    // top-level menu. The caption "-" stands for a separator, whose name still has to be given.
    auto item = [this](const char* name, const char* caption, MenuItem* parent, const char* key = "",
                       std::function<void()> action = {}) {
        MenuItem* m = makeMenu(QString::fromLatin1(name), QString::fromUtf8(caption), parent, QString::fromLatin1(key));
        // The handler is set only when an action was passed, so items without one keep what
        // makeMenu gave them.
        if (action)
            m->onClick = std::move(action);
        return m;
    };
    buildFileMenu(item("mnuFile", "&File", nullptr));
    // Leaving items: the pending-edits guard may keep the window open.
    auto leave = [this](void (*opener)()) {
        // Takes an opener and returns the handler for the menu item. The function pointer is
        // captured by value because the parameter is gone by the time of the click.
        return [this, opener] {
            // Set before each attempt, so that an "Esci" left over from an earlier refused closing
            // does not block this one.
            state().AbortAction = "Ext";
            CloseArchive();
            // "Esci" after the call means that the closing was stopped, and the other window is
            // then not opened. Any other value lets it open.
            if (state().AbortAction != "Esci")
                opener();
        };
    };
    MenuItem* vai = item("mnuVai", "&Vai a..", nullptr);
    item("mnuInizio", "&Inizio", vai, "Ctrl+I", leave(app::OpenMainWindow));
    item("mnuIntro", "Intro&duzione", vai, "Ctrl+U", leave(app::OpenIntroduction));
    item("mnuTrat", "-", vai);
    item("mnuCorpo", "&Corpo", vai, "Ctrl+R", leave(app::OpenBody));
    item("mnuFit", "&Fitness", vai, "Ctrl+J", leave(app::OpenFitness));
    item("mnuTrati", "-", vai);
    item("mnuMente", "&Mente", vai, "Ctrl+M", leave(app::OpenMind));
    item("mnuEsercizio", "E&sercizio", vai, "Ctrl+E", leave(app::OpenMindExercise));
    item("mnuTratnio", "-", vai);
    item("mnuAnima", "&Anima", vai, "Ctrl+A", leave(app::OpenSoul));
    item("mnuPot", "Poten&ziamento", vai, "Ctrl+O", leave(app::OpenSoulEmpowerment));
    // Opzioni in its order: the restart, the music, the pictures, the grids,
    // the bookmark, the commands, the numbers, the currency, the display.
    MenuItem* opt = item("mnuOptioni", "&Opzioni", nullptr);
    item("mnuRinnova", "&Rinnova", opt, "", [this] { RestartArchive(); });
    item("mnuOt1", "-", opt);
    mnuMusica = item("mnuMusica", "&Musica", opt);
    mnuRelax = item("mnuRelax", "Rela&x", mnuMusica, "Ctrl+K");
    MnuOrient = item("MnuOrient", "Or&ient", mnuMusica, "Ctrl+H");
    mnuVita = item("mnuVita", "&Tranquillità", mnuMusica, "Ctrl+W");
    mnuStop = item("mnuStop", "Sto&p", opt, "Ctrl+S", [this] { stopItem(); });
    item("mnuOt2", "-", opt);
    mnuImmagini = item("mnuImmagini", "&Immagini", opt);
    item("mnuOt3", "-", opt);
    mnuGri = item("mnuGri", "&Griglia", opt, "Ctrl+B", [this] { ShowGridView1(); });
    buildCorrectItem(opt);
    MenuItem* tipo = item("mnuTipo", "Tip&o griglia", opt);
    // The shortcut is only caption text here. The key itself was given to mnuGri above, which also
    // runs a different method.
    mnuGri1 = item("mnuGri1", "Griglia &1          (Ctrl+B)", tipo, "", [this] { ShowGridView1ByMenu(); });
    mnuGri2 = item("mnuGri2", "Griglia &2", tipo, "Ctrl+Ins", [this] { ShowGridView2(); });
    mnuGri3 = item("mnuGri3", "Griglia &3", tipo, "F12", [this] { ShowGridView3(); });
    item("mnuTg1", "-", tipo);
    // The three sizes are 8, 10 and 12, and the medium one is ticked below to match the starting
    // state. Changing the default size means moving that tick too.
    mnuCaratp = item("mnuCaratp", "C&aratteri piccoli", tipo, "", [this] { SetGridLettering(8); });
    mnuCaratm = item("mnuCaratm", "Caratt&eri medi", tipo, "", [this] { SetGridLettering(10); });
    mnuCaratg = item("mnuCaratg", "Caratteri gra&ndi", tipo, "", [this] { SetGridLettering(12); });
    mnuCaratm->setChecked(true);
    buildGridTypeItems(tipo);
    item("mnuOt4", "-", opt);
    mnuSegna = item("mnuSegna", "Segnalib&ro", opt, "Shift+Ins", [this] { SetBookmark(); });
    item("mnuTrsegno", "Vai al &Segno", opt, "Ctrl+F1", [this] { GoToBookmark(); });
    item("mnuOt5", "-", opt);
    // The commands of the bar, for when a grid view covers it.
    MenuItem* com = item("mnuCom", "&Comandi", opt);
    item("mnuSql", "Query &SQL", com, "", [this] { SqlQuery(); });
    item("mnuComCerca", "C&erca ", com, "F11", [this] { OpenSearchPage(); });
    // As with the first grid item, the key in brackets is only part of the caption: no shortcut is
    // passed for this item or for the total.
    item("mnuOrdina", "&Ordina       (Alt+N)", com, "", [this] { OpenSortPage(); });
    item("mnuComTotale", "&Totale       (Alt+L)", com, "", [this] { OpenTotalPage(); });
    item("mnuOt6", "-", opt);
    item("mnuRinumera", "Rinum&era", opt, "", [this] { Renumber(); });
    item("MnuNumero", "Vai al &numero   ", opt, "Ctrl+F12", [this] { GoToNumber(); });
    item("mnuOt7", "-", opt);
    MenuItem* valuta = item("mnuValu", "Valu&ta", opt);
    item("mnuValuta", "Cam&bio valuta", valuta, "", [this] { ChangeCurrency(); });
    item("MnuAggval", "Aggi&ungi valuta", valuta, "", [this] { AddCurrency(); });
    item("mnuArrotonda", "Arroton&da", valuta, "", [this] { RoundPrices(); });
    item("mnuOt8", "-", opt);
    mnuAnimazioni = item("mnuAnimazioni", "&Animazioni", opt, "", [this] { animationsItem(); });
    mnuAnimazioni->setChecked(true);
    mnuVelo = item("mnuVelo", "&Velocizza", opt);
    item("mnuOt9", "-", opt);
    mnuSfondo = item("mnuSfondo", "S&fondo", opt);

    MenuItem* arc = item("mnuArchivio", "&Archivio", nullptr);
    item("mnuAgenda", "&Agenda", arc, "Ctrl+G", leave(app::OpenAgenda));
    item("mnuTah", "-", arc);
    item("mnuDischi", "&Dischi", arc, "Ctrl+D", leave(app::OpenMainWindow));
    item("mnuto", "-", arc);
    item("mnuGenerico", "&Video", arc, "Ctrl+Y", leave(app::OpenVideoArchive));
    MenuItem* disco = item("mnuDisco", "&Disco", nullptr);
    item("mnuCopertina", "&Rodado d ezadidada", disco, "Ctrl+F", leave(app::OpenDisc));
    item("mnuTb", "-", disco);
    item("mnuTesti", "&Testi", disco, "Ctrl+T", [this] { OpenDiscTextsFromArchive(); });
    MenuItem* help = item("mnuHelp", "&Help", nullptr);
    item("MnuF1", "? - &Guida      F1", help);
    item("mnuTi", "-", help);
    item("mnuContenuti", "C&ontenuti", help, "F2", [this] { contentsItem(); });
    item("mnuTa", "-", help);
    struct Page {
        // The page's index in helpItems, which also equals its function key: page 3 is on F3, page
        // 9 on F9. A value of -1 marks a separator.
        int cycle;
        const char *name, *caption, *key, *title, *text;
    };
    static const Page pages[] = {
        {3, "mnuFunzione", "&Funzione archivi", "F3", "Funzione archivi",
         "La funzione degli archivi è di poter catalogare libri, dischi, video (film o documentari), programmi "
         "multimediali, riviste o qualsiasi altra cosa di qualità che consenta lo sviluppo delle capacità della "
         "mente e dell'anima;"},
        {-1, "mnutq", "-", "", "", ""},
        {4, "mnuComandi", "Coman&di archivi", "F4", "Comandi archivi", "I comandi principali dei database sono:"},
        {5, "mnuAggiungi", "&Aggiungi scheda", "F5", "Aggiungi scheda",
         "Premendo il pulsante Aggiungi, sarà inserita una nuova scheda in fondo all'archivio, la numerazione del "
         "record è automatica (può essere cambiata, ma con questa operazione non varierà il posizionamento come "
         "ultima scheda del database)."},
        {6, "mnuGest", "Ge&stione dati", "F6", "Gestione dati",
         "Per gestire razionalmente i dati nell'archivio, basterà immettere un numero di record crescente, ogni "
         "volta che se ne salva uno nuovo, operazione che avverrà in modo automatico (questo accorgimento è utile "
         "solo per motivi di chiarezza, e non di funzionalità; infatti è possibile assegnare alle schede lo stesso "
         "numero)."},
        {7, "mnuUtil", "&Utilità", "F7", "Utilità",
         "Il programma permette di posizionare un segnalibro come promemoria; basterà utilizzare il rispettivo "
         "comando nel menu Opzioni (oppure Shift+Ins), poi premendo Vai al segno (o Ctrl+F1) l'archivio si "
         "riposizionerà nel punto memorizzato."},
        {8, "mnuModi", "&Modi di stampa", "F8", "Modi di stampa",
         "Il programma consente di stampare l'archivio in due modalità diverse, a seconda che la stampa sia "
         "normale, comando Stampa (1), oppure ordinata in base ad un campo selezionato, Stampa per ordine (2)."},
        {9, "mnuCalcoli", "&Calcoli", "F9", "Calcoli",
         "E' possibile eseguire semplici calcoli, grazie al pulsante Totale ed ai comandi Cambio valuta, Aggiungi "
         "valuta e Arrotonda (menu Opzioni); in modo da ottenere la somma di tutti i prezzi dei records o solo di "
         "quelli selezionati preventivamente col comando Cerca, ed apportare modifiche alle valute."},
    };
    for (const Page& p : pages) {
        // Separators must leave the loop here: their index of -1 would otherwise be used on
        // helpItems below.
        if (p.cycle < 0) {
            item(p.name, p.caption, help);
            continue;
        }
        const QString title = QString::fromUtf8(p.title), body = QString::fromUtf8(p.text);
        // The handler keeps its own copies of title and text, since both strings end with this
        // turn of the loop.
        helpItems[p.cycle] = item(p.name, p.caption, help, p.key, [this, title, body] { helpPage(title, body); });
    }
}

// The panel is reset before the texts are written, so what the previous page left there is dealt
// with first and the reset cannot touch the new texts.
void Form11::helpPage(const QString& title, const QString& text)
{
    ResetArchivePanel();
    messageText()->setCaption(text);
    messageTitle()->setCaption(title);
}

// Connects the finished controls with their commands. Setting a handler replaces the one before,
// so what is assigned here wins over what the build methods put on the same control.
void Form11::wireCard()
{
    // Covers the twelve card boxes only. Box 13, the search value on the panel, has its own key
    // handler from buildPanel, because Enter must not save the card there.
    for (int n = 1; n <= 12; ++n) {
        TextBox* t = text(n);
        // The number is captured by value, so each box's handler knows its own field after the
        // loop has ended.
        t->onKeyPress = [this, n](int& key) {
            if (key == 13) {
                SaveCard();
                // Leaves at once after saving, so the check of the price field below sees only
                // other keys.
                return;
            }
            if (n == 12 && key == '.')
                msgBox(QStringLiteral("Bisogna utilizzare la virgola per i decimali (il punto sarà ignorato)."), 64,
                       QStringLiteral("Archivio"));
        };
    }
    text(12)->onDblClick = [] { app::LaunchCalculator(); };
    label(16)->onClick = [] { app::OpenEuroConverter(); };
    // One handler serves both the caption "Data:" and the label above the update field, so the two
    // show the same hint.
    auto dateHint = [] {
        msgBox(QStringLiteral("Per modificare il campo di aggiornamento, basterà fare doppio click sulla data."), 64,
               QStringLiteral("Archivio"));
    };
    label(14)->onClick = dateHint;
    label(15)->onClick = dateHint;
    label(40)->onClick = [this] { EndSelection(); };
    Picture2->onClick = [this] { Picture2->setVisible(false); };
    label(52)->onClick = [this] { Picture2->setVisible(false); };
    // A click on this image puts away the three buttons together with the image itself.
    image(33)->onClick = [this] {
        for (Control* c : std::initializer_list<Control*>{image(33), Command1, Command2, Command3})
            c->setVisible(false);
    };
    // The contents window is opened first, and then its frame is shown. The three archive emblems
    // share this handler, as only one of them belongs to the archive in use.
    auto guide = [] {
        app::OpenContentsGridHint();
        form<encyclopedia::Form5>().frame(5)->setVisible(true);
    };
    for (int n : {11, 27, 31})
        image(n)->onClick = guide;
    label(11)->onClick = [] {
        app::OpenContentsGridHint();
        form<encyclopedia::Form5>().frame(4)->setVisible(true);
    };
    image(13)->onClick = [] {
        app::OpenContentsGridHint();
        encyclopedia::TopicBenessereDefinizione();
    };
    image(14)->onClick = [this] { ShowGridView1(); };
    label(24)->onClick = [this] { ShowGridView1(); };
    // A click on the free surface of the grid picture runs the same command as the toolbar icon,
    // the "G" label and the strip area.
    Picture3->onClick = [this] { ShowGridView1(); };
    label(23)->onClick = [this] { ShowGridView1(); };
    image(16)->onClick = [this] { ShowGridView3(); };
    image(49)->onClick = [this] { CycleGridLettering(); };
    image(17)->onClick = [this] { contentsItem(); };
    // Follows the same steps as the menu's leaving items: the state is set, the closing is tried,
    // and the main window opens only if it was not refused.
    image(12)->onClick = [this] {
        state().AbortAction = "Ext";
        CloseArchive();
        if (state().AbortAction != "Esci")
            app::OpenMainWindow();
    };
    image(21)->onClick = [this] { OpenDiscTextsFromArchive(); };
    image(30)->onClick = [this] { musicIcon(); };
}

// Runs the base class's loading first and then sets the archive's starting values in the state
// shared with other windows. What an earlier visit left in these fields does not carry over.
void Form11::onLoad()
{
    SectionWindow::onLoad();
    app::SharedState& s = state();
    if (s.ViewMode == "")
        mnuSfondo->setChecked(true);
    s.ArchiveFieldName = "Numero";
    s.IdealNumber = "";
    // Grid editing starts switched off, whatever the last window to use the shared flag left
    // there.
    s.GridEditMode = false;
    label(13)->setCaption(vt::formatDate(clock().today()));
    // The flag is cleared at each load, so the apostrophe warning can appear again once the window
    // is reopened.
    apostropheWarned_ = false;
}

// Lets go of the data in a fixed order: first the grid's binding, then the source, the view, the
// store and the kind. The argument is unnamed and stays as it came.
void Form11::onUnload(int&)
{
    // The grid lets go of its records before they go: nothing it still hears of reaches them.
    if (DataGrid1)
        DataGrid1->bind(nullptr);
    // Follows the unbinding and must stay after it, since the grid could otherwise still point to
    // a source that has been destroyed. Resetting a pointer that is already empty does nothing, so
    // a window whose data were never opened unloads the same way.
    gridSource_.reset();
    view_.reset();
    store_.reset();
    kind_.reset();
}

} // namespace vt::archive
