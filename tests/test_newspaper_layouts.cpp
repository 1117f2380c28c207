// The newspaper's layouts: the small version and the switch, the watch and
// the size guard, the article zoom, the count box and the banner, the title
// list clearing, the listing of the newest articles, the picture panel and
// the display options.
#include "aim.h"
#include "app/shared_state.h"
#include "ink.h"
#include "kit.h"
#include "newspaper/listing_model.h"
#include "newspaper/news1.h"
#include "sight.h"
#include <algorithm>
#include <vector>

using namespace vt;
using namespace vt::test;
using vt::newspaper::News1;

namespace {

const QString LB = "\r\n";

class NewspaperLayoutTest : public VitaloraTest {
protected:
    News1& n() { return Forms::instance<News1>(); }
    News1& started()
    {
        showForm<News1>();
        advance(1400);
        return n();
    }
    void toSmall()
    {
        answer(Yes);
        pick("News1.mnuChiudi");
        advance(1000);
    }
    QRect place(const QString& path)
    {
        Control* c = ctl(path);
        return {c->left(), c->top(), c->width(), c->height()};
    }
    // Every control's place, visibility and font, and every menu's caption and tick.
    QStringList snapshot()
    {
        QStringList s;
        for (const QString& name : n().controlNames()) {
            auto* c = dynamic_cast<Control*>(n().findControl(name));
            if (!c)
                continue;
            QString row = QString("%1 %2 %3 %4 %5 %6 %7 %8")
                              .arg(name)
                              .arg(c->left())
                              .arg(c->top())
                              .arg(c->width())
                              .arg(c->height())
                              .arg(c->visible())
                              .arg(c->font().name)
                              .arg(c->font().size);
            if (auto* l = dynamic_cast<Line*>(c))
                row += QString(" %1 %2 %3 %4").arg(l->x1()).arg(l->y1()).arg(l->x2()).arg(l->y2());
            s << row;
        }
        for (const char* m : {"mnuChiudi", "mnuFinestra", "mnuGriglia", "mnuGri1", "mnuGri2", "mnuGri3", "mnuElenco"})
            s << menu(QString("News1.") + m)->caption() + QString::number(menu(QString("News1.") + m)->checked());
        s << QString("%1 %2 %3").arg(n().width()).arg(n().height()).arg(n().windowState());
        return s;
    }
};

} // namespace

TEST_F(NewspaperLayoutTest, TheSmallLayoutTwiceIsTheSmallLayoutOnce)
{
    started();
    act([&] {
        n().menuItem("mnuGri3")->setChecked(true);
        n().menuItem("mnuGriglia")->setChecked(true);
        n().Picture3->setVisible(true);
        n().Text5->setVisible(true);
        n().VersPic();
    });
    const QStringList once = snapshot();
    act([&] { n().VersPic(); });
    EXPECT_EQ(snapshot(), once);

    EXPECT_EQ(menu("News1.mnuChiudi")->caption(), "&Versione normale");
    EXPECT_EQ(n().v.SmallLayout, "True");
    EXPECT_FALSE(timer("News1.Timer16")->enabled());
    EXPECT_FALSE(menu("News1.mnuGriglia")->checked());
    EXPECT_TRUE(menu("News1.mnuGri3")->checked());
    EXPECT_FALSE(visible("News1.Picture3"));
    EXPECT_FALSE(visible("News1.Text5"));
    EXPECT_EQ(n().width(), 9600);
    EXPECT_EQ(n().height(), 7200);
    EXPECT_EQ(place("News1.Text10"), QRect(5040, 1920, 4280, 3020));
    EXPECT_EQ(place("News1.Image35"), QRect(270, 120, 3600, 2600));
    EXPECT_EQ(place("News1.Combo1").height(), 1935);
    EXPECT_EQ(place("News1.Combo3").height(), 2325);
    EXPECT_EQ(place("News1.Label23").height(), 2415);
    EXPECT_EQ(place("News1.Label19").height(), 1335);
    EXPECT_EQ(ctl("News1.Label40")->font().name, "Tahoma");
    EXPECT_EQ(ctl("News1.Label40")->font().size, 7);
    EXPECT_TRUE(ctl("News1.Label1")->font().bold);
    EXPECT_EQ(ctl("News1.Label1")->font().size, 8);
    auto* line10 = as<Line>("News1.Line10");
    EXPECT_EQ(QRect(line10->x1(), line10->y1(), line10->x2(), line10->y2()), QRect(0, 6280, 9600, 6280));
    EXPECT_TRUE(visible("News1.Image99"));
    EXPECT_TRUE(visible("News1.Image44"));
    EXPECT_FALSE(visible("News1.Image25"));
}

// The twelve keys over the small version's strip of drawn buttons.
constexpr const char* StripKeys[] = {"Label8",  "Label9",  "Label12", "Label18", "Label19", "Label20",
                                     "Label23", "Label28", "Label29", "Label30", "Label31", "Label32"};

// The small version's strip shows its twelve buttons, each under the key
// that takes its clicks, and the e-mail caption stands whole beside its box.
TEST_F(NewspaperLayoutTest, TheSmallStripShowsTheButtonsUnderTheirKeys)
{
    started();
    toSmall();
    click("News1.Label32"); // "Foto": the picture panel goes, the article fields show
    ASSERT_FALSE(visible("News1.Picture2"));
    QCoreApplication::processEvents();
    const QImage shot = n().client()->grab().toImage();
    const QRect strip = boxInClient(*ctl("News1.Image44"));
    for (const char* key : StripKeys) {
        SCOPED_TRACE(key);
        Control& k = *ctl(QString("News1.") + key);
        // The key's row: its top 375 twips, inside the strip.
        QRect row = boxInClient(k);
        row.setHeight(375 / 15);
        ASSERT_TRUE(strip.contains(row));
        EXPECT_EQ(onTopAt(k, QPoint(k.rect().center().x(), 12)), k.fullName());
        int face = 0, ink = 0;
        for (int y = row.top(); y <= row.bottom(); ++y)
            for (int x = row.left(); x <= row.right(); ++x) {
                const QColor c = shot.pixelColor(x, y);
                face += c.red() >= 250 && c.green() >= 250 && c.blue() >= 250;
                ink += c.lightness() < 110;
            }
        EXPECT_GT(face, row.width() * row.height() / 3) << "a button's face";
        EXPECT_GT(ink, 10) << "its word";
    }
    Label& mail = *as<Label>("News1.Label3");
    EXPECT_EQ(inkAround(*ctl("News1.Text2"), mail).under, 0) << "no part of \"Indirizzo e-mail:\" lies beneath its box";
    const QImage caption = mail.grab().toImage();
    int ink = 0;
    for (int y = 0; y < caption.height(); ++y)
        for (int x = 0; x < caption.width(); ++x)
            ink += caption.pixelColor(x, y).alpha() > 128 && caption.pixelColor(x, y).lightness() < 140;
    EXPECT_GT(ink, 60) << "the caption shows";
}

// The count box moves the small strip and its keys in the small version;
// in each of its places a hand pressing a drawn button reaches that button's key.
TEST_F(NewspaperLayoutTest, TheSmallStripKeysStayUnderTheirButtonsThroughTheCountBox)
{
    started();
    toSmall();
    click("News1.Label32"); // the picture panel away
    struct Layout {
        const char* name;
        int strip, first, second;
    };
    const Layout layouts[] = {{"small standard", 5155, 5160, 5740},
                              {"small enlarged", 5220, 5220, 5740},
                              {"small reduced", 5155, 5155, 5670}};
    const char* firstRow[] = {"Label8", "Label9", "Label12", "Label19", "Label20"};
    const char* secondRow[] = {"Label23", "Label28", "Label29", "Label30", "Label31", "Label32"};
    for (const Layout& l : layouts) {
        SCOPED_TRACE(l.name);
        if (l.strip != 5155 || l.second != 5740) {
            answer(Yes);
            click("News1.Label21");
        }
        EXPECT_EQ(place("News1.Image44").top(), l.strip);
        for (const char* k : firstRow)
            EXPECT_EQ(place(QString("News1.") + k).top(), l.first) << k;
        for (const char* k : secondRow)
            EXPECT_EQ(place(QString("News1.") + k).top(), l.second) << k;

        QCoreApplication::processEvents();
        const QImage shot = n().client()->grab().toImage();
        const QRect strip = boxInClient(*ctl("News1.Image44"));
        for (const char* key : StripKeys) {
            SCOPED_TRACE(key);
            Control& k = *ctl(QString("News1.") + key);
            const QRect box = boxInClient(k);
            // The rows of the strip where a button's white face lies at both ends
            // of the key, beside its word.
            const int left = box.left() + 3, right = box.right() - 3;
            std::vector<std::pair<int, int>> faces; // first and last row of each face
            for (int y = strip.top(); y <= strip.bottom(); ++y) {
                int white = 0;
                for (int x : {left, left + 1, left + 2, left + 3, right - 3, right - 2, right - 1, right}) {
                    const QColor c = shot.pixelColor(x, y);
                    white += c.red() >= 250 && c.green() >= 250 && c.blue() >= 250;
                }
                if (white < 6)
                    continue;
                if (!faces.empty() && faces.back().second == y - 1)
                    faces.back().second = y;
                else
                    faces.push_back({y, y});
            }
            ASSERT_FALSE(faces.empty()) << "a drawn button under the key";
            // The button drawn level with the key's row (its top 375 twips).
            const int rowMiddle = box.top() + 375 / 15 / 2;
            auto nearest = std::min_element(faces.begin(), faces.end(), [&](auto a, auto b) {
                return std::abs((a.first + a.second) / 2 - rowMiddle) < std::abs((b.first + b.second) / 2 - rowMiddle);
            });
            EXPECT_GE(nearest->second - nearest->first, 15) << "a whole button";
            const QPoint press((left + right) / 2, (nearest->first + nearest->second) / 2);
            EXPECT_EQ(onTopAt(k, press - box.topLeft()), k.fullName()) << "pressed at " << press.y();
        }
    }
}

TEST_F(NewspaperLayoutTest, TheStartUpChoosesTheSmallVersionOnlyBelowBothSizes)
{
    const std::tuple<int, int, bool> cases[] = {{9599, 7399, true}, {9800, 7000, false}, {9000, 7400, false}};
    for (const auto& [w, h, small] : cases) {
        SCOPED_TRACE(QString("%1 x %2").arg(w).arg(h).toStdString());
        endWorld();
        startWorld();
        setScreen(w, h);
        showForm<News1>();
        userResize("News1", w, h);
        advance(1400);
        EXPECT_EQ(n().v.SmallLayout, small ? "True" : "");
        EXPECT_EQ(menu("News1.mnuChiudi")->caption(), small ? "&Versione normale" : "&Versione piccola");
        EXPECT_EQ(n().windowState(), small ? 2 : 0);
        EXPECT_EQ(n().v.AutoSmallVersion, small ? "True" : "");
        EXPECT_EQ(timer("News1.Timer13")->enabled(), small);
        EXPECT_EQ(timer("News1.Timer16")->enabled(), !small);
        EXPECT_EQ(text("News1.Text9"), "3653");
        expectNoBoxes();
    }
}

TEST_F(NewspaperLayoutTest, TheSwitchGoesBothWays)
{
    started();
    answer(No);
    pick("News1.mnuChiudi");
    EXPECT_EQ(lastBox().text, "Vuoi passare alla versione del giornale ridotta e più piccola ?" + LB + LB +
                                  "(eventualmente da affiancare al programma vitalora in bassa risoluzione).");
    EXPECT_EQ(lastBox().code, 36);
    EXPECT_EQ(n().width(), 12100);
    EXPECT_EQ(n().v.SmallLayout, "");

    toSmall();
    EXPECT_EQ(n().width(), 9600);
    EXPECT_EQ(n().height(), 7200);
    EXPECT_EQ(n().v.SmallLayout, "True");
    EXPECT_TRUE(timer("News1.Timer13")->enabled());
    EXPECT_EQ(text("News1.Text9"), "3653"); // the start-up ran again
    EXPECT_EQ(place("News1.Picture2").top(), 2240);

    answer(Yes);
    pick("News1.mnuChiudi");
    EXPECT_EQ(lastBox().text, "Vuoi ripristinare la versione normale del giornale ?" + LB);
    EXPECT_EQ(menu("News1.mnuChiudi")->caption(), "&Versione piccola");
    EXPECT_EQ(n().v.SmallLayout, "");
    EXPECT_EQ(n().windowState(), 0);
    EXPECT_EQ(n().width(), 12100);
    EXPECT_EQ(n().height(), 9220);
    EXPECT_FALSE(timer("News1.Timer16")->enabled());
    EXPECT_FALSE(timer("News1.Timer13")->enabled());
    EXPECT_EQ(place("News1.Text10"), QRect(6120, 2160, 5544, 4340));
    EXPECT_TRUE(visible("News1.Image25"));
}

TEST_F(NewspaperLayoutTest, AfterASmallStartTheWayBackMaximisesOnce)
{
    setScreen(9599, 7399);
    showForm<News1>();
    userResize("News1", 9599, 7399);
    advance(1400);
    ASSERT_EQ(n().v.SmallLayout, "True");
    answer(Yes);
    click("News1.Image7");
    EXPECT_EQ(n().windowState(), 2);
    EXPECT_EQ(n().v.AutoSmallVersion, "");
    advance(1000);
    toSmall();
    answer(Yes);
    pick("News1.mnuChiudi");
    EXPECT_EQ(n().windowState(), 0);
    EXPECT_EQ(n().width(), 12100);
    EXPECT_EQ(n().height(), 9220);
}

TEST_F(NewspaperLayoutTest, TheWatchOffersTheNormalSizeWhenTheSmallWindowGrows)
{
    started();
    toSmall();
    const size_t shown = boxes().size();
    userResize("News1", 9900, 7400);
    advance(100);
    EXPECT_EQ(boxes().size(), shown);

    userResize("News1", 9901, 7200);
    answer(No);
    advance(20);
    EXPECT_EQ(lastBox().text, "Vuoi ripristinare le dimensioni normali?" + LB + LB +
                                  "[Premere No per consultare (usando la funzione Zoom) gli articoli su Internet].");
    EXPECT_EQ(lastBox().code, 35);
    EXPECT_EQ(n().width(), 9600);
    EXPECT_EQ(n().height(), 7200);
    EXPECT_EQ(n().v.SmallLayout, "True");
    EXPECT_TRUE(timer("News1.Timer13")->enabled());

    userResize("News1", 9600, 7401);
    answer(Yes);
    advance(20);
    EXPECT_EQ(n().v.SmallLayout, "");
    EXPECT_EQ(n().width(), 12100);
    EXPECT_EQ(n().height(), 9220);
    EXPECT_EQ(menu("News1.mnuChiudi")->caption(), "&Versione piccola");
    EXPECT_TRUE(timer("News1.Timer16")->enabled());
    EXPECT_FALSE(timer("News1.Timer13")->enabled());
}

TEST_F(NewspaperLayoutTest, TheSizeGuardKeepsTheNormalWindowLow)
{
    started();
    userResize("News1", 12100, 9825);
    advance(100);
    expectNoBoxes();
    EXPECT_EQ(n().height(), 9825);
    userResize("News1", 12100, 9826);
    answer(No);
    advance(20);
    EXPECT_EQ(lastBox().title, "Dividi lo schermo in quattro parti");
    EXPECT_EQ(n().height(), 8800);
    EXPECT_EQ(n().width(), 12100);
    EXPECT_EQ(n().windowState(), 0);
    EXPECT_TRUE(timer("News1.Timer16")->enabled());
}

TEST_F(NewspaperLayoutTest, ZoomAndCountBoxFollowTheirStateTable)
{
    started();
    const QString widen = "Vuoi allargare la finestra dell'articolo ?";
    const QString shrink = "Vuoi ridurre le dimensioni della finestra dell'articolo ?";
    struct Row {
        const char* step; // "menu" or "box"
        QString question;
        QRect text10; // left, top, width, height
        bool mark;
    };
    const Row rows[] = {
        {"menu", "", {6120, 2160, 5593, 4340}, false}, // the opening width 5544 gives the standard
        {"menu", "", {5940, 2160, 6000, 4440}, true},  // zoomed
        {"box", shrink, {6240, 2160, 5430, 4000}, false},
        {"box", widen, {5940, 2160, 6000, 4660}, true}, // enlarged
        {"menu", "", {6120, 2160, 5593, 4340}, false},
        {"box", widen, {5940, 2160, 6000, 4660}, true},
        {"box", shrink, {6240, 2160, 5430, 4000}, false},
        {"menu", "", {6120, 2160, 5593, 4340}, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.step);
        if (QString(r.step) == "menu") {
            shortcut("News1", "Ctrl+F");
        } else {
            answer(Yes);
            click("News1.Label21");
            EXPECT_TRUE(lastBox().text.startsWith(
                "Casella con l'indicazione del numero di articoli in prima pagina, ricercati o selezionati." + LB + LB +
                "Utilizzando la funzione Prima pagina"));
            EXPECT_TRUE(lastBox().text.endsWith(LB + LB + r.question));
            EXPECT_EQ(lastBox().code, 36);
        }
        EXPECT_EQ(place("News1.Text10"), r.text10);
        EXPECT_EQ(menu("News1.mnuFinestra")->checked(), r.mark);
    }
    // The zoomed menu layout: the tall list, the panel hidden, its watcher stopped.
    shortcut("News1", "Ctrl+F");
    EXPECT_EQ(place("News1.List1"), QRect(260, 2720, 5500, 3180));
    EXPECT_FALSE(visible("News1.Picture2"));
    EXPECT_FALSE(timer("News1.Timer15")->enabled());
    // Reduced from there: the list back on its line, the panel still hidden.
    answer(Yes);
    click("News1.Label21");
    EXPECT_EQ(place("News1.List1"), QRect(2160, 1440, 4400, 645));
    advance(100);
    EXPECT_FALSE(visible("News1.Picture2"));
    EXPECT_TRUE(as<CheckBox>("News1.Check1")->enabled());
    // No changes nothing.
    const QStringList before = snapshot();
    answer(No);
    click("News1.Label21");
    EXPECT_EQ(snapshot(), before);
}

TEST_F(NewspaperLayoutTest, ZoomAndCountBoxInTheSmallVersion)
{
    started();
    toSmall();
    answer(Yes);
    click("News1.Label21");
    EXPECT_TRUE(lastBox().text.endsWith("Vuoi allargare la finestra dell'articolo ?"));
    EXPECT_EQ(place("News1.Text10"), QRect(4900, 1920, 4550, 3160));
    EXPECT_EQ(place("News1.Label8").top(), 5220);
    EXPECT_EQ(place("News1.Label28").top(), 5740);
    EXPECT_TRUE(menu("News1.mnuFinestra")->checked());
    // Either command undoes the other's enlarged layout.
    shortcut("News1", "Ctrl+F");
    EXPECT_EQ(place("News1.Text10"), QRect(5040, 1920, 4280, 3020));
    EXPECT_FALSE(menu("News1.mnuFinestra")->checked());
    shortcut("News1", "Ctrl+F");
    EXPECT_EQ(place("News1.Text10"), QRect(4900, 1920, 4550, 3060));
    EXPECT_EQ(place("News1.List1"), QRect(160, 2400, 4500, 2100));
    answer(Yes);
    click("News1.Label21");
    EXPECT_TRUE(lastBox().text.endsWith("Vuoi ridurre le dimensioni della finestra dell'articolo ?"));
    EXPECT_EQ(place("News1.Text10"), QRect(5040, 1920, 4230, 3020));
    EXPECT_EQ(place("News1.Label28").top(), 5670);
}

TEST_F(NewspaperLayoutTest, TheBannerZoomsOnceThenAsksTheCountBox)
{
    started();
    act([&] { n().List1->setHeight(3180); });
    dblClick("News1.Image29");
    EXPECT_TRUE(menu("News1.mnuFinestra")->checked());
    EXPECT_EQ(place("News1.Text10"), QRect(5940, 2160, 6000, 4660));
    EXPECT_EQ(place("News1.Text9").top(), 6460);
    EXPECT_EQ(place("News1.Label20").top(), 6940);
    EXPECT_EQ(place("News1.List1").height(), 3600);
    EXPECT_FALSE(visible("News1.Label17"));
    EXPECT_FALSE(as<CheckBox>("News1.Check1")->enabled());
    EXPECT_EQ(ctl("News1.Text7")->font().name, "Arial");
    const QStringList zoomed = snapshot();
    answer(No);
    dblClick("News1.Image29");
    EXPECT_TRUE(lastBox().text.endsWith("Vuoi ridurre le dimensioni della finestra dell'articolo ?"));
    EXPECT_EQ(snapshot(), zoomed);

    // Any other list height stays; the small layout gets the same places.
    endWorld();
    startWorld();
    started();
    toSmall();
    dblClick("News1.Image29");
    EXPECT_EQ(place("News1.Text10"), QRect(5940, 1920, 6000, 4660));
    EXPECT_EQ(place("News1.List1").height(), 450);
    EXPECT_EQ(place("News1.Text12").top(), 6460);
}

TEST_F(NewspaperLayoutTest, TheBottomStripEmptiesTheTitleList)
{
    started();
    act([&] {
        for (int i = 0; i < 497; ++i)
            n().List1->addItem(QString::number(i));
    });
    dblClick("News1.Image3");
    EXPECT_EQ(n().List1->listCount(), 0);
    EXPECT_EQ(screen_->mousePointer(), 0);
    dblClick("News1.Image3");
    EXPECT_EQ(n().List1->listCount(), 0);
    expectNoBoxes();
}

TEST_F(NewspaperLayoutTest, TheListingTextLineByLine)
{
    const std::vector<newspaper::ListingEntry> one{{"12", "Titolo", "Riga" + LB + "altra", "01/02/2003", "", "300", ""}};
    const QString rule(97, '_');
    EXPECT_EQ(newspaper::listingText(one, false, LB),
              QString(82, ' ') + "Giornale tervaldo" + LB + LB + "     N° " + QString(16, ' ') + "Titolo" +
                  QString(120, ' ') + "Articoli.." + LB + rule + LB + LB + "   12   Titolo" + LB + LB + "Riga" + LB +
                  "altra" + LB + LB + "   Data:  01/02/2003  -  Telefono:    -  Categoria:  300   -  e-mail:  " + LB +
                  LB + rule + LB + rule);
    const QString small = newspaper::listingText(one, true, LB);
    EXPECT_TRUE(small.startsWith(QString(65, ' ') + "Giornale"));
    EXPECT_TRUE(small.contains(QString(88, ' ') + "Articoli.." + LB + QString(87, '_') + LB));
    EXPECT_FALSE(small.contains(QString(88, '_')));
    EXPECT_TRUE(small.endsWith(QString(87, '_') + LB + QString(87, '_')));
}

TEST_F(NewspaperLayoutTest, TheListingShowsFiftyArticlesAndToggles)
{
    started();
    answerInput(""); // cancelled: from the shown article
    pick("News1.mnuElenco");
    EXPECT_EQ(lastBox().title, "Elenco dal numero");
    ASSERT_TRUE(visible("News1.Text5"));
    EXPECT_TRUE(menu("News1.mnuElenco")->checked());
    EXPECT_TRUE(visible("News1.Picture12"));
    EXPECT_TRUE(visible("News1.Image11"));
    EXPECT_EQ(place("News1.Label2").left(), 100);
    EXPECT_FALSE(visible("News1.Picture2"));
    EXPECT_FALSE(menu("News1.mnuImmagini")->checked());
    EXPECT_EQ(ctl("News1.Text5")->font().size, 10);
    const QStringList lines = text("News1.Text5").split(LB);
    EXPECT_EQ(lines[0], QString(82, ' ') + "Giornale tervaldo");
    EXPECT_EQ(lines[3], QString(97, '_'));
    EXPECT_TRUE(lines[5].startsWith("   3653   "));
    EXPECT_EQ(text("News1.Text5").count("   Data:  "), 50);
    EXPECT_FALSE(text("News1.Text5").endsWith(LB));

    pick("News1.mnuElenco"); // hides at once, without a prompt
    EXPECT_FALSE(visible("News1.Text5"));
    EXPECT_FALSE(visible("News1.Picture12"));
    EXPECT_FALSE(menu("News1.mnuElenco")->checked());

    answerInput("60"); // from the typed number down
    pick("News1.mnuElenco");
    const QStringList typed = text("News1.Text5").split(LB);
    EXPECT_TRUE(typed[5].startsWith("   60   "));
    EXPECT_TRUE(text("News1.Text5").contains("\r\n   11   "));
    EXPECT_FALSE(text("News1.Text5").contains("\r\n   10   "));
}

TEST_F(NewspaperLayoutTest, TheListingInTheSmallVersion)
{
    started();
    toSmall();
    answerInput("");
    pick("News1.mnuElenco");
    EXPECT_TRUE(text("News1.Text5").startsWith(QString(65, ' ') + "Giornale tervaldo"));
    EXPECT_TRUE(text("News1.Text5").endsWith(LB + QString(87, '_')));
    EXPECT_EQ(ctl("News1.Text5")->font().size, 8);
    EXPECT_FALSE(visible("News1.Picture12"));
    // The font picture is not reachable here; in the normal layout it steps the size.
}

TEST_F(NewspaperLayoutTest, TheFontPictureStepsTheListingSize)
{
    started();
    answerInput("");
    pick("News1.mnuElenco");
    click("News1.Picture12");
    EXPECT_EQ(ctl("News1.Text5")->font().size, 8);
    click("News1.Picture12");
    EXPECT_EQ(ctl("News1.Text5")->font().size, 10);
}

TEST_F(NewspaperLayoutTest, ThePanelMovesInBothLayouts)
{
    started();
    click("News1.Label41");
    ASSERT_TRUE(visible("News1.Picture4"));
    click("News1.Command3");
    EXPECT_EQ(place("News1.Picture2"), QRect(6120, 2180, 5680, 4020));
    EXPECT_EQ(place("News1.Text10").height(), 4020);
    click("News1.Command2");
    EXPECT_EQ(place("News1.Picture2"), QRect(120, 2580, 5680, 3920));
    EXPECT_EQ(place("News1.Text10").height(), 4020);
    EXPECT_TRUE(visible("News1.Picture4")); // the moves keep the strip
    click("News1.Label43");
    EXPECT_FALSE(visible("News1.Picture4"));

    toSmall();
    act([&] { n().Command3->onClick(); });
    EXPECT_EQ(place("News1.Picture2"), QRect(4875, 1880, 4860, 2920));
    act([&] { n().Command2->onClick(); });
    EXPECT_EQ(place("News1.Picture2"), QRect(120, 2240, 4860, 2700));
}

// In the small version the picture panel stands whole beside the article
// text: nothing lies over any of it, and the text box begins past its edge.
TEST_F(NewspaperLayoutTest, TheSmallPicturePanelShowsWholeBesideTheText)
{
    started();
    toSmall();
    ASSERT_TRUE(visible("News1.Picture2"));
    EXPECT_EQ(place("News1.Picture2"), QRect(120, 2240, 4860, 2700));
    EXPECT_EQ(place("News1.Text10"), QRect(5040, 1920, 4280, 3020));
    Control& panel = *ctl("News1.Picture2");
    const QRect seen = visiblePart(panel);
    EXPECT_EQ(seen, boxInClient(panel)) << "the panel shows whole in the window";
    auto inPanel = [&](QWidget* w) {
        for (; w; w = w->parentWidget())
            if (w == &panel)
                return true;
        return false;
    };
    // Its right edge, where the text box stands beside it, and its bottom edge.
    for (int y = seen.top(); y <= seen.bottom(); y += 4)
        EXPECT_TRUE(inPanel(widgetAt(n(), QPoint(seen.right(), y))))
            << "at " << y << ": " << qPrintable(nameOf(n(), widgetAt(n(), QPoint(seen.right(), y))));
    for (int x = seen.left(); x <= seen.right(); x += 4)
        EXPECT_TRUE(inPanel(widgetAt(n(), QPoint(x, seen.bottom()))))
            << "at " << x << ": " << qPrintable(nameOf(n(), widgetAt(n(), QPoint(x, seen.bottom()))));
    Control& text = *ctl("News1.Text10");
    EXPECT_EQ(visiblePart(text), boxInClient(text)) << "the article box shows whole too";
    // A hand at the panel's right edge reaches the panel, and a click there closes it.
    clickAt("News1.Image6", 4860 - 30, 1350); // the panel's face
    EXPECT_FALSE(visible("News1.Picture2"));
    EXPECT_FALSE(menu("News1.mnuImmagini")->checked());
}

TEST_F(NewspaperLayoutTest, ThePanelPicturesAndTheRestoreQuestion)
{
    started();
    act([&] { n().Image26->setVisible(true); });
    click("News1.Image26");
    EXPECT_TRUE(visible("News1.Image20"));
    EXPECT_FALSE(visible("News1.Image26"));
    EXPECT_FALSE(visible("News1.Image27"));
    EXPECT_FALSE(visible("News1.Label19"));
    EXPECT_TRUE(visible("News1.Command1"));
    EXPECT_EQ(place("News1.Image23").height(), 3255);

    const QString before = n().Image23->picture();
    answer(No);
    click("News1.Image20");
    EXPECT_EQ(lastBox().text, "Vuoi ripristinare la vecchia l'immagine ?");
    EXPECT_EQ(lastBox().code, 36);
    EXPECT_EQ(n().Image23->picture(), before);
    EXPECT_TRUE(visible("News1.Image20"));
    answer(Yes);
    click("News1.Image20");
    EXPECT_EQ(n().Image23->picture(), n().Image20->picture());
    EXPECT_FALSE(visible("News1.Image20"));
}

TEST_F(NewspaperLayoutTest, ThePictureWatcherFollowsTheTickAndThePanels)
{
    started();
    advance(20);
    EXPECT_TRUE(visible("News1.Picture2"));
    EXPECT_TRUE(menu("News1.mnuImmagini")->checked());
    EXPECT_EQ(S().NewsGridShown, Variant(true));
    act([&] { n().Frame4->setVisible(true); });
    advance(20);
    EXPECT_FALSE(visible("News1.Picture2"));
    EXPECT_TRUE(menu("News1.mnuImmagini")->checked());
    act([&] { n().Frame4->setVisible(false); });
    advance(20);
    EXPECT_TRUE(visible("News1.Picture2"));
    click("News1.Check1");
    advance(20);
    EXPECT_FALSE(visible("News1.Picture2"));
    EXPECT_FALSE(menu("News1.mnuImmagini")->checked());
    EXPECT_TRUE(timer("News1.Timer15")->enabled());

    pick("News1.mnuImmagini"); // shows the panel and stops the watcher
    EXPECT_TRUE(visible("News1.Picture2"));
    EXPECT_FALSE(timer("News1.Timer15")->enabled());
    EXPECT_FALSE(visible("News1.Label19"));
    EXPECT_TRUE(visible("News1.Label23"));
    pick("News1.mnuImmagini");
    EXPECT_FALSE(visible("News1.Picture2"));
    act([&] { n().Check1->setValue(1); });
    advance(100);
    EXPECT_FALSE(visible("News1.Picture2"));

    pick("News1.mnuImmagini");
    click("News1.Image6"); // the panel's face, over all of it, closes it
    EXPECT_FALSE(visible("News1.Picture2"));
    EXPECT_FALSE(menu("News1.mnuImmagini")->checked());
}

TEST_F(NewspaperLayoutTest, PicturesWhileTheListingIsShownHideTheListingFirst)
{
    started();
    answerInput("");
    pick("News1.mnuElenco");
    ASSERT_TRUE(visible("News1.Text5"));
    pick("News1.mnuImmagini");
    EXPECT_FALSE(visible("News1.Text5"));
    EXPECT_FALSE(menu("News1.mnuElenco")->checked());
    EXPECT_TRUE(visible("News1.Picture2"));
    EXPECT_TRUE(menu("News1.mnuImmagini")->checked());
}

TEST_F(NewspaperLayoutTest, AnimationsStopAndStartThePrism)
{
    started();
    pick("News1.mnuAnimazioni");
    EXPECT_FALSE(menu("News1.mnuAnimazioni")->checked());
    EXPECT_FALSE(timer("News1.Timer1")->enabled());
    EXPECT_EQ(S().AnimationsOff.toText(), "st");
    EXPECT_EQ(ctl("News1.Image4")->tooltip(), "Info campo");
    pick("News1.mnuAnimazioni");
    EXPECT_TRUE(menu("News1.mnuAnimazioni")->checked());
    EXPECT_TRUE(timer("News1.Timer1")->enabled());
    EXPECT_EQ(S().AnimationsOff.toText(), "");
}

TEST_F(NewspaperLayoutTest, TheContentsViewAlternatesItsTwoBranches)
{
    started();
    answer(OK); // no background file
    answer(No); // the restart's question
    act([&] { n().ToggleContentsView(); });
    ASSERT_EQ(boxes().size(), 2u);
    EXPECT_EQ(boxes()[0].text, "Si è verificato un errore durante l'esecuzione del programma (gestione archivi).");
    EXPECT_EQ(boxes()[0].code, 48);
    EXPECT_EQ(boxes()[1].text.left(26), "Vuoi far ripartire il gior");
    EXPECT_TRUE(visible("News1.Label7"));
    EXPECT_EQ(caption("News1"), "Giornale tervaldo");
    EXPECT_EQ(caption("News1.Label5"), "Info:");
    EXPECT_EQ(caption("News1.Label16"), "Numero:");

    act([&] { n().ToggleContentsView(); });
    EXPECT_FALSE(visible("News1.Label7"));
    EXPECT_EQ(caption("News1.Label5"), "Articolo:");
    EXPECT_EQ(caption("News1.Label16"), "N° articolo:");
    EXPECT_EQ(caption("News1"), "Contenuti del programma");
    EXPECT_EQ(n().width(), 12100);
    EXPECT_FALSE(timer("News1.Timer16")->enabled());

    files_->addProgramFile("Sfondo3.bmp", bitmapFile());
    answer(No);
    act([&] { n().ToggleContentsView(); });
    EXPECT_TRUE(n().picture().endsWith("Sfondo3.bmp"));
    EXPECT_EQ(boxes().size(), 3u); // only the restart's question
}

TEST_F(NewspaperLayoutTest, TheCommandPanelTakesTheFieldsItLiesOverUnderItWhole)
{
    started();
    const QStringList fields{"News1.Text1", "News1.Text2", "News1.Text3", "News1.Text9", "News1.Text10", "News1.Combo2"};
    const QString title = text("News1.Text1");
    struct Use {
        const char* opener;
        const char* closer;
    };
    for (const Use& u : {Use{"News1.mnuAggscheda", "News1.Command14"}, Use{"News1.mnuCerca", "News1.Command16"}}) {
        pick(u.opener);
        ASSERT_TRUE(visible("News1.Frame4")) << u.opener;
        for (const QString& f : fields)
            EXPECT_FALSE(visible(f)) << qPrintable(f) << " beside the panel of " << u.opener;
        click(u.closer);
        EXPECT_FALSE(visible("News1.Frame4")) << u.closer;
        for (const QString& f : fields)
            EXPECT_TRUE(visible(f)) << qPrintable(f) << " after " << u.closer;
    }
    EXPECT_EQ(text("News1.Text1"), title);
    // A field the grid put away stays away when the panel closes.
    act([&] { n().GriAdodc(); });
    pick("News1.mnuAggscheda");
    click("News1.Command14");
    EXPECT_FALSE(visible("News1.Combo2"));
    EXPECT_TRUE(visible("News1.Text1"));
}

// The block of the article on show copies its boxes as they stand, the
// placeholders the closed command panel left in them too.
TEST_F(NewspaperLayoutTest, TheListingCopiesTheShownArticlesBoxes)
{
    started();
    ASSERT_EQ(text("News1.Text9"), "3653");
    answerInput("");
    pick("News1.mnuElenco");
    // As the view shows them: the telephone and the e-mail boxes hold their placeholders.
    EXPECT_EQ(text("News1.Text3"), "0");
    EXPECT_EQ(text("News1.Text2"), " ");
    const QStringList lines = text("News1.Text5").split(LB);
    ASSERT_GT(lines.size(), 9);
    EXPECT_EQ(lines[5], "   " + text("News1.Text9") + "   " + text("News1.Text1"));
    EXPECT_EQ(lines[7], text("News1.Text10"));
    EXPECT_EQ(lines[9].toStdString(), ("   Data:  " + text("News1.Text11") + "  -  Telefono:  0  -  Categoria:  " +
                                       text("News1.Text12") + "   -  e-mail:   ")
                                          .toStdString());
}
