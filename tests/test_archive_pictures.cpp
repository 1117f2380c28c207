// The archive window's picture panel, help pages and option items as the
// user works them: a card's picture chosen, stored with its record and shown
// again, the earlier picture given back, the panel moved and hidden, the
// help pages F3 to F9, and the music, picture, animation, speed and
// background items.
#include "app/openers.h"
#include "archive/form11.h"
#include "encyclopedia/form5.h"
#include "aim.h"
#include "kit.h"
#include "platform/pictures.h"
#include <QBuffer>
#include <QDir>
#include <QImage>
#include <set>

using namespace vt;
using namespace vt::test;
using vt::archive::Form11;

namespace {

const QString SaveQuestion = "Vuoi salvare le modifiche apportate alla scheda?";

class ArchivePictureTest : public VitaloraTest {
protected:
    void SetUp() override
    {
        VitaloraTest::SetUp();
        S().LineBreak = "\r\n";
        S().WindowedMode = true;
    }
    Form11& a() { return Forms::instance<Form11>(); }
    // A picture file of a colour in the user's folder; its path.
    QString pictureFile(const QString& name, Qt::GlobalColor colour)
    {
        QImage img(6, 4, QImage::Format_RGB32);
        img.fill(colour);
        QByteArray png;
        QBuffer b(&png);
        b.open(QIODevice::WriteOnly);
        img.save(&b, "PNG");
        files_->addProgramFile(name, png);
        return QDir(files_->programFolder()).filePath(name);
    }
    QByteArray bytesOf(const QString& path)
    {
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }
    // The picture the current record holds in the file.
    QByteArray stored()
    {
        data::RecordSource r("Libri");
        r.setRecordSource("Testi");
        r.refresh();
        r.find("Numero", a().view()->field("Numero"));
        return r.bytes("Immagine");
    }
    // "Apri" on the tools (the upper face of the click area), choosing a file.
    void choose(const QString& path)
    {
        fileDialogs_->script.push_back(path);
        clickAt("Form11.Label53", 300, 200);
    }
    // A press on the tools' click area this far below its top, then the click.
    void pressTools(int y) { clickAt("Form11.Label53", 300, y); }
    // The tools brought up, then their "OK".
    void ok()
    {
        click("Form11.Label51");
        click("Form11.Image33");
    }
    QString shown() { return as<Image>("Form11.Image23")->picture(); }
    void addBook(const QString& title)
    {
        click("Form11.Label59");
        act([&] { a().text(1)->setText(title); });
        click("Form11.Label60");
    }
};

TEST_F(ArchivePictureTest, PictureStoredWithItsRecordIsShownAgain)
{
    act(app::OpenBookArchive);
    const QString path = pictureFile("copertina.png", Qt::red);
    choose(path);
    EXPECT_EQ(fileDialogs_->asked.back(), "Apri");
    EXPECT_EQ(fileDialogs_->pictures.back(), "Apri") << "it opens in the pictures folder";
    EXPECT_EQ(shown(), pictureFromData(bytesOf(path)));
    EXPECT_FALSE(shown().isEmpty());
    EXPECT_TRUE(visible("Form11.Image20")) << "the earlier picture is kept";
    // The card had no picture: the icon is the restore sign, drawn, not an empty frame.
    const QString icon = as<Image>("Form11.Image20")->picture();
    EXPECT_EQ(icon, ":/pictures/archive/icona_ripristina.svg");
    EXPECT_TRUE(QFile::exists(icon));
    EXPECT_EQ(S().ArchivePictureSwap, "True");
    EXPECT_TRUE(stored().isEmpty()) << "nothing is stored before OK";

    ok();
    EXPECT_FALSE(visible("Form11.Image33"));
    EXPECT_EQ(stored(), bytesOf(path)) << "the record holds the picture's own bytes";

    // The file itself is not needed any more.
    QFile::remove(path);
    pick("Form11.mnuInizio");
    EXPECT_FALSE(loaded("Form11"));
    act(app::OpenBookArchive);
    EXPECT_EQ(shown(), pictureFromData(stored()));
    EXPECT_FALSE(shown().isEmpty());
    EXPECT_FALSE(visible("Form11.Image20"));
    expectNoBoxes();
}

TEST_F(ArchivePictureTest, ChosenPictureWaitsForTheCardToBeSaved)
{
    act(app::OpenBookArchive);
    addBook("Secondo");
    click("Form11.Label54"); // "Primo"
    const QString red = pictureFile("rosso.png", Qt::red);

    // Moving on asks; No drops the picture.
    fileDialogs_->script.push_back(red);
    dblClick("Form11.Image23");
    answer(No);
    click("Form11.Label6");
    EXPECT_EQ(lastBox().text, SaveQuestion);
    click("Form11.Label54");
    EXPECT_TRUE(stored().isEmpty());
    EXPECT_TRUE(shown().isEmpty());

    // Enter saves it with the card.
    fileDialogs_->script.push_back(red);
    dblClick("Form11.Image23");
    key("Form11.Text1", Key::Return);
    EXPECT_EQ(stored(), bytesOf(red));

    // A new card takes its picture when it is saved.
    click("Form11.Label59");
    EXPECT_TRUE(shown().isEmpty()) << "a new card starts without a picture";
    act([&] { a().text(1)->setText("Terzo"); });
    choose(pictureFile("blu.png", Qt::blue));
    click("Form11.Label60");
    EXPECT_EQ(a().text(1)->text(), "Terzo");
    EXPECT_EQ(stored(), bytesOf(QDir(files_->programFolder()).filePath("blu.png")));
}

TEST_F(ArchivePictureTest, LeavingWithAChosenPictureAsksFirst)
{
    act(app::OpenBookArchive);
    choose(pictureFile("rosso.png", Qt::red));
    answer(Cancel);
    pick("Form11.mnuCorpo");
    EXPECT_TRUE(loaded("Form11")) << "Cancel keeps the window and its picture";
    EXPECT_FALSE(loaded("Form4"));
    EXPECT_FALSE(shown().isEmpty());
    answer(Yes);
    pick("Form11.mnuCorpo");
    EXPECT_FALSE(loaded("Form11"));
    EXPECT_TRUE(loaded("Form4"));
    act(app::OpenBookArchive);
    EXPECT_FALSE(shown().isEmpty()) << "Yes stored it";
}

TEST_F(ArchivePictureTest, EarlierPictureIsGivenBack)
{
    act(app::OpenBookArchive);
    const QString red = pictureFile("rosso.png", Qt::red), blue = pictureFile("blu.png", Qt::blue);
    choose(red);
    ok();
    choose(blue);
    EXPECT_EQ(as<Image>("Form11.Image20")->picture(), pictureFromData(bytesOf(red)));

    answer(No);
    click("Form11.Image20");
    EXPECT_EQ(lastBox().text, "Vuoi ripristinare la vecchia l'immagine ?");
    EXPECT_EQ(lastBox().code, 36);
    EXPECT_EQ(shown(), pictureFromData(bytesOf(blue)));
    EXPECT_TRUE(visible("Form11.Image20"));

    answer(Yes);
    click("Form11.Image20");
    EXPECT_EQ(shown(), pictureFromData(bytesOf(red)));
    EXPECT_FALSE(visible("Form11.Image20"));
    EXPECT_EQ(S().ArchivePictureSwap, "");
    EXPECT_FALSE(a().picturePending()) << "the stored picture is back";
    // With nothing held there is nothing to give back.
    answer(OK);
    act([&] { a().image(20)->setVisible(true); });
    click("Form11.Image20");
    EXPECT_EQ(lastBox().code, 64);
    EXPECT_EQ(stored(), bytesOf(red));
}

TEST_F(ArchivePictureTest, RestartPutsTheStoredPictureBackAndThePanelRight)
{
    act(app::OpenBookArchive);
    const QString red = pictureFile("rosso.png", Qt::red);
    choose(red);
    ok();
    choose(pictureFile("blu.png", Qt::blue));
    click("Form11.Label51");
    click("Form11.Command2");
    EXPECT_EQ(a().Picture2->left(), 120);
    answer(Yes);
    pick("Form11.mnuRinnova");
    EXPECT_EQ(shown(), pictureFromData(bytesOf(red)));
    EXPECT_EQ(S().ArchivePictureSwap, "");
    EXPECT_FALSE(a().picturePending());
    EXPECT_EQ(a().Picture2->left(), 6120);
}

TEST_F(ArchivePictureTest, CancellaAsksThenRemoves)
{
    act(app::OpenBookArchive);
    choose(pictureFile("rosso.png", Qt::red));
    ok();
    answer(No);
    pressTools(700);
    EXPECT_EQ(lastBox().text, "Vuoi cancellare l'immagine della scheda?");
    EXPECT_FALSE(stored().isEmpty());
    answer(Yes);
    pressTools(700);
    EXPECT_TRUE(shown().isEmpty());
    EXPECT_TRUE(stored().isEmpty());
    EXPECT_FALSE(a().picturePending());
    // Nothing more to delete; the small picture below does nothing.
    pressTools(700);
    pressTools(1500);
    EXPECT_EQ(boxes().size(), 2u);
}

TEST_F(ArchivePictureTest, WhatIsNoPictureIsRefused)
{
    act(app::OpenBookArchive);
    choose(""); // the dialog cancelled
    expectNoBoxes();
    files_->addProgramFile("note.txt", "solo testo, nessuna immagine");
    answer(OK);
    choose(QDir(files_->programFolder()).filePath("note.txt"));
    EXPECT_EQ(lastBox().text, "Non sono riuscito a caricare l'immagine note.txt.");
    answer(OK);
    choose(QDir(files_->programFolder()).filePath("manca.png"));
    EXPECT_EQ(lastBox().text, "Non sono riuscito a caricare l'immagine manca.png.");
    EXPECT_TRUE(shown().isEmpty());
    EXPECT_FALSE(a().picturePending());
    EXPECT_FALSE(visible("Form11.Image20"));
}

TEST_F(ArchivePictureTest, PanelShowsHidesAndMoves)
{
    act(app::OpenBookArchive);
    click("Form11.Command3"); // hidden: nothing
    EXPECT_FALSE(visible("Form11.Command3"));
    click("Form11.Label51");
    for (const char* c : {"Form11.Image33", "Form11.Command1", "Form11.Command2", "Form11.Command3"})
        EXPECT_TRUE(visible(c)) << c;
    click("Form11.Command2");
    click("Form11.Command3");
    EXPECT_EQ(a().Picture2->left(), 6120) << "not back to 6000";
    click("Form11.Label18");
    EXPECT_FALSE(visible("Form11.Picture2"));
    click("Form11.Label18");
    EXPECT_TRUE(visible("Form11.Picture2"));
    EXPECT_EQ(a().Picture2->left(), 6120);
    click("Form11.Label52");
    EXPECT_FALSE(visible("Form11.Picture2"));

    // "?" closes the command panel, then opens the page on pictures.
    click("Form11.Label18");
    pick("Form11.mnuFunzione");
    EXPECT_TRUE(visible("Form11.Frame4"));
    click("Form11.Label18");
    click("Form11.Label51");
    click("Form11.Command1");
    EXPECT_FALSE(a().messageFrame()->visible());
    EXPECT_EQ(caption("Form5.Label7"), "Immagini archivio");
}

TEST_F(ArchivePictureTest, ImagesItemSwitchesThePictureFunction)
{
    act(app::OpenBookArchive);
    EXPECT_TRUE(a().mnuImmagini->checked());
    pick("Form11.mnuImmagini");
    EXPECT_FALSE(a().mnuImmagini->checked());
    EXPECT_FALSE(visible("Form11.Image23"));
    click("Form11.Label18");
    click("Form11.Label18");
    pick("Form11.mnuImmagini");
    EXPECT_TRUE(a().mnuImmagini->checked());
    for (const char* c : {"Form11.Picture2", "Form11.Image23", "Form11.Image33", "Form11.Command1",
                          "Form11.Command2", "Form11.Command3", "Form11.Label23"})
        EXPECT_TRUE(visible(c)) << c;
    EXPECT_FALSE(visible("Form11.Label19"));
    EXPECT_FALSE(visible("Form11.Frame4"));

    // In the disc archive the image beside the title brings the tools and the restore icon.
    act(app::OpenDiscArchive);
    click("Form11.Label52");
    click("Form11.Image26");
    EXPECT_TRUE(visible("Form11.Picture2"));
    EXPECT_TRUE(visible("Form11.Image33"));
    EXPECT_TRUE(visible("Form11.Image20"));
    expectNoBoxes();
}

TEST_F(ArchivePictureTest, HelpPagesPressedTwiceShowTheirTextOnce)
{
    struct Case {
        const char *item, *title, *begins, *ends;
    };
    const Case cases[] = {
        {"mnuFunzione", "Funzione archivi",
         "La funzione degli archivi è di poter catalogare libri, dischi, video (film o documentari), programmi "
         "multimediali, riviste o qualsiasi altra cosa di qualità che consenta lo sviluppo delle capacità della "
         "mente e dell'anima;",
         // the quotation's two paragraphs are absent: empty entries after the empty one
         "titolo del database.\r\n\r\n\r\n"},
        {"mnuComandi", "Comandi archivi", "I comandi principali dei database sono:\r\n",
         " specifico, oppure anche solo la griglia.\r\n\r\n"},
        {"mnuAggiungi", "Aggiungi scheda",
         "Premendo il pulsante Aggiungi, sarà inserita una nuova scheda in fondo all'archivio, la numerazione del "
         "record è automatica (può essere cambiata, ma con questa operazione non varierà il posizionamento come "
         "ultima scheda del database).\r\n",
         " dopo avere acquisito il testo trascinando il puntatore."},
        {"mnuGest", "Gestione dati",
         "Per gestire razionalmente i dati nell'archivio, basterà immettere un numero di record crescente, ogni "
         "volta che se ne salva uno nuovo, operazione che avverrà in modo automatico (questo accorgimento è utile "
         "solo per motivi di chiarezza, e non di funzionalità; infatti è possibile assegnare alle schede lo stesso "
         "numero).\r\n",
         " informazioni basta consultare nell'help Gestione archivi o Comandi degli archivi."},
        {"mnuUtil", "Utilità",
         "Il programma permette di posizionare un segnalibro come promemoria; basterà utilizzare il rispettivo "
         "comando nel menu Opzioni (oppure Shift+Ins), poi premendo Vai al segno (o Ctrl+F1) l'archivio si "
         "riposizionerà nel punto memorizzato.\r\n",
         "griglia.\r\nFacendo click su Prezzo"},
        {"mnuModi", "Modi di stampa",
         "Il programma consente di stampare l'archivio in due modalità diverse, a seconda che la stampa sia "
         "normale, comando Stampa (1), oppure ordinata in base ad un campo selezionato, Stampa per ordine (2).\r\n",
         "maggiori informazioni sulla stampa, basta cliccare sull'icona a sinistra dell'intestazione dell'archivio."},
        {"mnuCalcoli", "Calcoli",
         "E' possibile eseguire semplici calcoli, grazie al pulsante Totale ed ai comandi Cambio valuta, Aggiungi "
         "valuta e Arrotonda (menu Opzioni); in modo da ottenere la somma di tutti i prezzi dei records o solo di "
         "quelli selezionati preventivamente col comando Cerca, ed apportare modifiche alle valute.\r\n",
         " delle operazioni, per ripristinare le condizioni normali basterà premere Rinnova."},
    };
    act(app::OpenBookArchive);
    click("Form11.Label19"); // the search page, which each help page replaces
    for (const Case& c : cases) {
        pick(QString("Form11.") + c.item);
        const QString once = caption("Form11.Label34");
        pick(QString("Form11.") + c.item);
        EXPECT_EQ(caption("Form11.Label34"), once) << c.item;
        EXPECT_EQ(caption("Form11.Label33"), QString::fromUtf8(c.title));
        EXPECT_TRUE(once.startsWith(QString::fromUtf8(c.begins))) << c.item;
        EXPECT_TRUE(once.contains(QString::fromUtf8(c.ends))) << c.item << ": " << once.right(160).toStdString();
        EXPECT_TRUE(visible("Form11.Frame4"));
        EXPECT_TRUE(visible("Form11.Command14"));
        EXPECT_FALSE(visible("Form11.Text13"));
        EXPECT_FALSE(visible("Form11.Picture2"));
    }
    pick("Form11.mnuFunzione");
    EXPECT_TRUE(caption("Form11.Label34").endsWith("database.\r\n\r\n\r\n")) << "the quotation is absent";
    EXPECT_TRUE(shortcut("Form11", "F9"));
    EXPECT_EQ(caption("Form11.Label33"), "Calcoli");
}

TEST_F(ArchivePictureTest, MusicStopAnimationsSpeedAndBackground)
{
    act(app::OpenBookArchive);
    pick("Form11.mnuRelax");
    pick("Form11.mnuVita");
    ASSERT_EQ(sound_->played.size(), 2u);
    EXPECT_EQ(sound_->played[0], "Musica\\Relax.wav");
    EXPECT_EQ(sound_->played[1], "Musica\\Tranquillita.wav");
    EXPECT_TRUE(shortcut("Form11", "Ctrl+H"));
    EXPECT_EQ(sound_->played.back(), "Musica\\Orient.wav");

    pick("Form11.mnuStop");
    EXPECT_EQ(S().MusicState, "stp");
    EXPECT_EQ(sound_->stops, 1);
    pick("Form11.MnuOrient");
    EXPECT_EQ(S().MusicState, "") << "a piece turns the music on again";
    EXPECT_FALSE(menu("Form11.mnuStop")->checked());
    pick("Form11.mnuStop");
    pick("Form11.mnuStop");
    EXPECT_EQ(S().MusicState, "");

    pick("Form11.mnuAnimazioni");
    EXPECT_EQ(S().AnimationsOff, "st");
    EXPECT_FALSE(timer("Form11.Timer1")->enabled());
    EXPECT_TRUE(loaded("Form2"));
    EXPECT_FALSE(timer("Form2.Timer1")->enabled());
    pick("Form11.mnuAnimazioni");
    EXPECT_EQ(S().AnimationsOff, "");
    EXPECT_TRUE(timer("Form11.Timer1")->enabled());
    EXPECT_TRUE(timer("Form2.Timer1")->enabled());

    pick("Form11.mnuVelo");
    EXPECT_EQ(S().SpeedUp, "Vz");
    pick("Form11.mnuVelo");
    EXPECT_EQ(S().SpeedUp, "");

    EXPECT_TRUE(menu("Form11.mnuSfondo")->checked());
    EXPECT_FALSE(win("Form11").picture().isEmpty());
    pick("Form11.mnuSfondo");
    EXPECT_TRUE(win("Form11").picture().isEmpty());
    pick("Form11.mnuSfondo");
    EXPECT_FALSE(win("Form11").picture().isEmpty());
    expectNoBoxes();
}

} // namespace

namespace {

// Rows of a control's own drawing that hold dark pixels (text, rules), in
// its window's client pixels.
std::set<int> inkRows(Control& c)
{
    const QImage img = c.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    const int top = c.mapTo(c.window(), QPoint(0, 0)).y();
    std::set<int> rows;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QColor p = img.pixelColor(x, y);
            if (p.alpha() > 128 && p.lightness() < 140) {
                rows.insert(top + y);
                break;
            }
        }
    return rows;
}

// What the user sees of a control: the window's client area as drawn, cut to
// the part of the control that shows.
QImage seen(Form& f, Control& c)
{
    const QImage all = f.client()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    return all.copy(visiblePart(c));
}

} // namespace

// On the help page on managing archives each description's paragraphs stand
// level with their headings, each under its own heading and clear of the
// next: no heading is written over a line of text.
TEST_F(ArchivePictureTest, ManagementHelpPageKeepsHeadingsClearOfTheirTexts)
{
    act(app::OpenBookArchive);
    click("Form11.Image11");
    ASSERT_TRUE(reachable(ctl("Form5.Label64")));
    const struct {
        const char* text;
        std::vector<const char*> headings;
    } pages[] = {
        {"Form5.Label55", {"Form5.Label54", "Form5.Label56"}},
        {"Form5.Label59", {"Form5.Label58", "Form5.Label60"}},
        {"Form5.Label63", {"Form5.Label62", "Form5.Label64"}},
        {"Form5.Label67", {"Form5.Label66", "Form5.Label68"}},
    };
    for (const auto& p : pages) {
        const std::set<int> text = inkRows(*ctl(p.text));
        ASSERT_FALSE(text.empty()) << p.text;
        for (const char* h : p.headings) {
            const std::set<int> heading = inkRows(*ctl(h));
            ASSERT_FALSE(heading.empty()) << h;
            const int top = *heading.begin() - 2, bottom = *heading.rbegin() + 2;
            EXPECT_EQ(std::distance(text.lower_bound(top), text.upper_bound(bottom)), 0) << p.text << " is written over " << h;
            // Its paragraph starts within a line's height under the heading.
            const auto next = text.upper_bound(bottom);
            ASSERT_NE(next, text.end()) << p.text << " has nothing under " << h;
            EXPECT_LE(*next - bottom, 12) << p.text << " stands far below " << h;
        }
    }
}

// The converter opened from the price field: the keypad's panel shows whole,
// its lower edge inside the window and not cut off under the last row of keys.
TEST_F(ArchivePictureTest, EuroKeypadShowsItsLowerEdge)
{
    act(app::OpenBookArchive);
    click("Form11.Label16");
    ASSERT_TRUE(loaded("Euro1"));
    Control& pad = *ctl("Euro1.Picture5");
    const QImage img = seen(win("Euro1"), pad);
    ASSERT_GE(img.height(), pad.height() / 15 - 1) << "the keypad shows at its full height";
    // Along the bottom rows the panel's edge is drawn, darker than its face,
    // across the keys' width (not only where a key's own edge reaches down).
    const int from = 6, to = std::min(img.width(), 440) - 6;
    int edged = 0;
    for (int x = from; x < to; ++x) {
        bool dark = false;
        for (int y = img.height() - 3; y < img.height(); ++y)
            dark = dark || QColor(img.pixel(x, y)).lightness() < 225;
        edged += dark;
    }
    EXPECT_GE(edged, (to - from) * 95 / 100);
}

// The open, save and print pages show their drawing of the filing cabinet and
// of the sheet, on top and not an empty box.
TEST_F(ArchivePictureTest, FilePagesShowTheirDrawing)
{
    act(app::OpenBookArchive);
    for (const char* item : {"Form11.mnuOpen", "Form11.mnuSave", "Form11.mnuStampa"}) {
        pick(item);
        Control& box = *ctl("Form11.Picture1");
        ASSERT_TRUE(visible("Form11.Picture1")) << item;
        const QRect part = visiblePart(box);
        EXPECT_EQ(controlOf(widgetAt(a(), part.center())), &box) << item << ": the drawing is covered";
        const QImage img = seen(a(), box);
        int dark = 0;
        for (int y = 1; y < img.height() - 1; ++y)
            for (int x = 1; x < img.width() - 1; ++x)
                dark += QColor(img.pixel(x, y)).lightness() < 120;
        EXPECT_GT(dark, 200) << item << ": an empty box";
        click("Form11.Command21");
    }
}
