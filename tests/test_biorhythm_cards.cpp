// The biorhythm window's card archive: the four card arrows with their end
// count and their questions, the card picture and its command, the wide
// strip, the grid of the cards with its save question, the go-to-card
// command and the card-number box's check on every key.
#include "aim.h"
#include "kit.h"
#include "app/openers.h"
#include "app/user_card.h"
#include "biorhythm/bio1.h"
#include "disc/tastiera.h"
#include "platform/data.h"
#include "platform/sql.h"
#include "platform/pictures.h"
#include "platform/values.h"
#include <algorithm>

using namespace vt;
using namespace vt::test;
using vt::biorhythm::Bio1;

namespace {

const QString Waiting = "L'applicazione è in fase di impostazione premere Salva per rendere effettive le modifiche o "
                        "Rinnova per annullarle (oppure agire sul comando Nuovo nel menu File o Ctrl+N)";
const QString NoMoreCards =
    "Non vi sono altri dati nell'archivio  (è l'ultima scheda, premere eventualmente sulla freccetta opposta).";

const QByteArray Svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"20\" height=\"16\">"
                       "<rect width=\"20\" height=\"16\" fill=\"#3060a0\"/></svg>";

class BiorhythmCardsTest : public VitaloraTest {
protected:
    Bio1& bio() { return Forms::instance<Bio1>(); }

    static void openCards(data::RecordSource& rs)
    {
        rs.setRecordSource(QStringLiteral("Utente"));
        rs.refresh();
    }
    void addCard(qint64 number, const QString& name, const QString& birth = "05/03/1960",
                 const QByteArray& picture = {}, const QString& setting = "505050")
    {
        QVariantMap values{{"Numero", number}, {"Nome utente", name}, {"Nascita", birth}, {"Settaggio", setting}};
        if (!picture.isEmpty())
            values.insert("Immagine", picture);
        data::RecordSource rs;
        openCards(rs);
        rs.addNew(values);
    }
    // The stored value of a card's column.
    QString stored(qint64 number, const QString& column)
    {
        data::RecordSource rs;
        openCards(rs);
        return rs.find("Numero", Variant(number)) ? rs.field(column).toText() : QStringLiteral("<none>");
    }
    void open(const QString& birth = "05/03/1960")
    {
        // The run on card 1, with a birth date of its own handed over.
        if (!app::takeRunsCard(Variant(1)))
            S().UserName = "Anna";
        S().BirthDate = birth;
        act([] { form<Bio1>().show(); });
        advance(1300);
    }
    void arrow(const QString& name)
    {
        click("Bio1.Card" + name);
        advance(1300);
    }
    void waitingSetting()
    {
        pick("Bio1.mnuSettaggio");
        click("Bio1.Command3");
        ASSERT_EQ(caption("Bio1.Label95"), "Salva");
    }
    bool checked(const char* item) { return menu(QStringLiteral("Bio1.") + item)->checked(); }
    void setWidth(int w)
    {
        act([&] { bio().setWidth(w); });
    }
};

} // namespace

TEST_F(BiorhythmCardsTest, TheArrowsCountBothEndsTogetherAndWarnOnTheThirdHit)
{
    addCard(1, "Anna");
    addCard(2, "Bruno");
    addCard(3, "Carla");
    struct Step {
        const char* arrow;
        const char* shown;
        int hits;
        bool warned;
    };
    const std::vector<std::vector<Step>> runs = {
        {{"Previous", "Anna", 1, false}, {"Previous", "Anna", 2, false}, {"Previous", "Anna", 0, true}},
        {{"Last", "Carla", 0, false}, {"Next", "Carla", 1, false}, {"Next", "Carla", 2, false},
         {"Next", "Carla", 0, true}},
        // Moves that reach no end keep the count; First and Last never add to it.
        {{"Previous", "Anna", 1, false}, {"Next", "Bruno", 1, false}, {"Next", "Carla", 1, false},
         {"Next", "Carla", 2, false}, {"First", "Anna", 2, false}, {"Previous", "Anna", 0, true}},
        {{"First", "Anna", 0, false}, {"First", "Anna", 0, false}, {"Last", "Carla", 0, false},
         {"Last", "Carla", 0, false}},
    };
    for (const auto& run : runs) {
        open();
        for (const Step& s : run) {
            SCOPED_TRACE(std::string(s.arrow) + " to " + s.shown);
            const size_t before = boxes().size();
            if (s.warned)
                answer(OK);
            arrow(s.arrow);
            EXPECT_EQ(caption("Bio1.Label38"), s.shown);
            EXPECT_EQ(bio().CardEdgeHits.toNumber(), s.hits);
            ASSERT_EQ(boxes().size(), before + (s.warned ? 1 : 0));
            if (s.warned) {
                EXPECT_EQ(lastBox().title, "Archivio dati");
                EXPECT_EQ(lastBox().text, NoMoreCards);
                EXPECT_EQ(lastBox().code, 48);
            }
        }
        act([] { unloadForm<Bio1>(); });
    }
}

TEST_F(BiorhythmCardsTest, AnArchiveOfOneCardHitsAnEndOnEveryPress)
{
    addCard(1, "Anna");
    open();
    arrow("Previous");
    arrow("Next");
    EXPECT_EQ(bio().CardEdgeHits.toNumber(), 2);
    answer(OK);
    arrow("Previous");
    EXPECT_EQ(lastBox().text, NoMoreCards);
    EXPECT_EQ(caption("Bio1.Label38"), "Anna");
    EXPECT_EQ(caption("Bio1.Label86"), "1");
}

TEST_F(BiorhythmCardsTest, AMoveShowsTheCardAndDrawsItsChartForToday)
{
    addCard(1, "Anna", "05/03/1960");
    addCard(2, "Bruno", "10/10/1970");
    open();
    click("Bio1.Image24"); // a month ahead
    advance(300);
    arrow("Next");
    EXPECT_EQ(caption("Bio1.Label38"), "Bruno");
    EXPECT_EQ(caption("Bio1.Label86"), "2");
    EXPECT_EQ(S().BirthDate.toText(), "10/10/1970");
    EXPECT_EQ(text("Bio1.Text5"), "10/10/1970") << "the start timer took the card's birth date";
    EXPECT_EQ(caption("Bio1.Label37"), "16/12/2026");
    EXPECT_EQ(screen_->mousePointer(), 0);
    expectNoBoxes();
}

// The caption tells whether the card shown has a phase setting of its own:
// a card with no birth date holds no shifts, whichever road brings the chart to it.
TEST_F(BiorhythmCardsTest, TheCaptionTellsTheSettingOfTheCardShown)
{
    const QString plain = "Bioritmi  Vitalora", personal = "Bioritmi  Vitalora (personalizzato)";
    addCard(1, "Anna", "05/03/1960", {}, "535050");
    addCard(2, "Bruno", "");
    addCard(3, "Carla", "", {}, ""); // no setting stored at all
    struct Road {
        const char* name;
        std::function<void()> go;
        bool cardStays; // the card with the setting is still there to go back to
    };
    const Road roads[] = {
        {"the next card's arrow", [&] { arrow("Next"); }, true},
        {"the last card's arrow, to a card with no setting", [&] { arrow("Last"); }, true},
        {"the card the panel goes to, followed",
         [&] {
             act(app::OpenMainWindow);
             answerInput("2");
             pick("Form2.mnuScheda");
             ASSERT_EQ(S().CardNumber, "2");
             advance(1300);
         },
         true},
        {"the panel deletes the run's card: no card followed",
         [&] {
             act(app::OpenMainWindow);
             answer(Yes);
             pick("Form2.mnuSeleziona");
             ASSERT_TRUE(S().CardNumber.isEmpty());
             advance(1300);
         },
         false},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        open();
        ASSERT_EQ(caption("Bio1").toStdString(), personal.toStdString());
        road.go();
        EXPECT_EQ(caption("Bio1.Label90"), "Immettere la data") << "no birth date";
        EXPECT_EQ(caption("Bio1").toStdString(), plain.toStdString());
        EXPECT_EQ(bio().PhysicalShift, 0);
        if (road.cardStays) {
            click("Bio1.CardFirst");
            advance(1300);
            EXPECT_EQ(caption("Bio1").toStdString(), personal.toStdString()) << "back on the card with a setting";
        }
        act([] { unloadForm<Bio1>(); });
    }
}

TEST_F(BiorhythmCardsTest, WhileASettingWaitsEveryArrowRefusesWithItsText)
{
    addCard(1, "Anna");
    addCard(2, "Bruno");
    open();
    waitingSetting();
    for (const auto& [name, stop] : std::vector<std::pair<QString, bool>>{
             {"Previous", false}, {"Last", false}, {"Next", true}, {"First", true}}) {
        SCOPED_TRACE(name.toStdString());
        answer(OK);
        arrow(name);
        EXPECT_EQ(lastBox().text, stop ? Waiting + "." : Waiting);
        EXPECT_EQ(lastBox().title, "Archivio");
        EXPECT_EQ(lastBox().code, 48);
        EXPECT_EQ(caption("Bio1.Label95"), "Salva") << "the setting still waits";
        EXPECT_EQ(screen_->mousePointer(), 0);
    }
    EXPECT_EQ(bio().Adodc1->field("Numero"), 1) << "the card never moved";
    EXPECT_EQ(bio().CardEdgeHits.toNumber(), 0);
}

TEST_F(BiorhythmCardsTest, AChangedBirthDateIsStoredInTheCardLeftOnYesOnly)
{
    addCard(1, "Anna", "05/03/1960");
    addCard(2, "Bruno", "10/10/1970");
    open();
    arrow("Next");
    expectNoBoxes(); // the birth date in force is the card's

    answerInput("1/2/1971");
    dblClick("Bio1.Label90");
    advance(300);
    answer(Yes);
    arrow("Previous");
    EXPECT_EQ(lastBox().text, "La data di nascita è stata cambiata. Vuoi salvare la nuova data?");
    EXPECT_EQ(lastBox().code, 36);
    EXPECT_EQ(lastBox().title, "Vitalora") << "no title of its own";
    EXPECT_EQ(stored(2, "Nascita"), "01/02/1971");
    EXPECT_EQ(stored(2, "Nome utente"), "Bruno") << "only the birth date is written";
    EXPECT_EQ(caption("Bio1.Label38"), "Anna");
    EXPECT_EQ(text("Bio1.Text5"), "05/03/1960") << "the chart is the shown card's";

    answerInput("3/4/1965");
    dblClick("Bio1.Label90");
    advance(300);
    answer(No);
    arrow("Next");
    EXPECT_EQ(stored(1, "Nascita"), "05/03/1960");
    EXPECT_EQ(caption("Bio1.Label38"), "Bruno");

    // No while a setting waits: the date in force comes back and the card stays.
    waitingSetting();
    act([this] { bio().Label93->setCaption("07/07/1977"); });
    answer(No);
    answer(OK);
    arrow("First");
    EXPECT_EQ(caption("Bio1.Label93"), caption("Bio1.Label91"));
    EXPECT_EQ(caption("Bio1.Label38"), "Bruno");
    EXPECT_EQ(stored(2, "Nascita"), "01/02/1971");
}

TEST_F(BiorhythmCardsTest, WithNoCardShownNoStoreIsOfferedAndTheCommandGoesOn)
{
    // No card at all: the typed birth date has nowhere to go, so no question offers to store it.
    open("05/03/1960");
    arrow("Previous");
    expectNoBoxes();
    EXPECT_EQ(bio().CardEdgeHits.toNumber(), 1);
    EXPECT_EQ(caption("Bio1.Label37"), "16/12/2026") << "New and today still ran";
    EXPECT_EQ(S().BirthDate.toText(), "05/03/1960") << "no card, no birth date taken from one";
}

TEST_F(BiorhythmCardsTest, TheCardPictureFollowsTheCard)
{
    addCard(1, "Anna", "05/03/1960", Svg);
    addCard(2, "Bruno");
    open();
    EXPECT_EQ(heldPictureData(bio().Image8->picture()), Svg);
    arrow("Next");
    EXPECT_TRUE(heldPictureData(bio().Image8->picture()).isEmpty());
    arrow("First");
    EXPECT_EQ(heldPictureData(bio().Image8->picture()), Svg);
    EXPECT_EQ(std::vector<int>({as<Image>("Bio1.Image8")->left(), as<Image>("Bio1.Image8")->top(),
                                as<Image>("Bio1.Image8")->width(), as<Image>("Bio1.Image8")->height()}),
              std::vector<int>({240, 240, 1215, 945}));
}

TEST_F(BiorhythmCardsTest, ThePictureCommandTogglesTheBoxInANarrowWindowAndThePictureInAWideOne)
{
    addCard(1, "Anna", "05/03/1960", Svg); // a picture for the box to show
    open();
    setWidth(18200);
    for (bool on : {true, false}) {
        shortcut("Bio1", "Ctrl+M");
        EXPECT_EQ(visible("Bio1.Picture2"), on);
        EXPECT_EQ(checked("MnuImmagine"), on);
        EXPECT_EQ(as<Control>("Bio1.Picture2")->top(), 6640);
        EXPECT_TRUE(visible("Bio1.Image8"));
    }
    act([] { unloadForm<Bio1>(); });
    open();
    setWidth(18201);
    for (bool on : {false, true}) {
        shortcut("Bio1", "Ctrl+M");
        EXPECT_EQ(as<Control>("Bio1.Image8")->visible(), on);
        EXPECT_EQ(checked("MnuImmagine"), on);
        EXPECT_FALSE(visible("Bio1.Picture2")) << "the box is not touched";
        EXPECT_EQ(as<Control>("Bio1.Picture2")->top(), 6650);
    }
}

TEST_F(BiorhythmCardsTest, TheWideStripTakesThePicturesPlaceOnlyInAWideWindow)
{
    addCard(1, "Anna", "05/03/1960", Svg); // a picture for the box to show
    open();
    setWidth(18200);
    shortcut("Bio1", "F12"); // the card picture box shows
    const QString ticks = caption("Bio1.Label108");
    dblClick("Bio1.Picture2");
    EXPECT_TRUE(visible("Bio1.Image8"));
    EXPECT_EQ(caption("Bio1.Label108"), ticks);
    EXPECT_EQ(as<Line>("Bio1.Line3")->x1(), 12100);

    setWidth(18201);
    dblClick("Bio1.Picture2");
    EXPECT_FALSE(as<Control>("Bio1.Image8")->visible());
    EXPECT_FALSE(as<Control>("Bio1.Label148")->visible());
    EXPECT_EQ(as<Control>("Bio1.Image9")->left(), 13590);
    EXPECT_EQ(as<Control>("Bio1.Image7")->left(), 13590);
    for (const char* l : {"Label135", "Label122", "Label136", "Label142", "Label137", "Label143", "Label138",
                          "Label144"})
        EXPECT_TRUE(as<Control>(QStringLiteral("Bio1.") + l)->visible()) << l;
    const Line* line = as<Line>("Bio1.Line3");
    EXPECT_TRUE(line->visible());
    EXPECT_EQ(std::vector<int>({line->x1(), line->y1(), line->x2(), line->y2()}),
              std::vector<int>({9520, 5800, 14000, 5800}));
    // The toolbar, the zero line and all four rows of day ticks run on across the wider window.
    const int right = bio().scaleWidth();
    EXPECT_EQ(as<Control>("Bio1.Picture5")->width(), 18000);
    EXPECT_EQ(as<Line>("Bio1.Line2")->x2(), 14760);
    for (const char* r : {"Label105", "Label106", "Label107", "Label108"}) {
        const auto* ticks = as<Control>(QStringLiteral("Bio1.") + r);
        EXPECT_TRUE(ticks->visible()) << r;
        EXPECT_EQ(ticks->left() + ticks->width(), right) << r;
    }
    const QString row = caption("Bio1.Label108");
    EXPECT_EQ(row.size(), 303);
    EXPECT_EQ(row.count('I'), 28);
    EXPECT_TRUE(row.startsWith("      I          I"));
    const QStringList gaps = row.trimmed().split('I', Qt::SkipEmptyParts);
    ASSERT_EQ(gaps.size(), 27);
    for (int i = 0; i < 27; ++i)
        EXPECT_EQ(gaps[i].size(), i == 20 ? 9 : 10) << "between marks " << i + 1 << " and " << i + 2;
}

// In a window made wide by hand the card picture box is the road to the
// wide strip for a card without a picture too: it shows there until the
// strip is wide, and then leaves the card's labels in sight again.
TEST_F(BiorhythmCardsTest, ACardWithoutAPictureHasTheRoadToTheWideStripToo)
{
    addCard(1, "Anna"); // no picture
    open();
    shortcut("Bio1", "F12"); // the card picture box asked for
    EXPECT_FALSE(visible("Bio1.Picture2")) << "a narrow window: no empty box";
    const std::vector<QString> labels{"Bio1.Label77", "Bio1.Label102", "Bio1.Label40"};
    userResize("Bio1", 18810, 9200);
    ASSERT_GT(bio().width(), 18200);
    EXPECT_TRUE(visible("Bio1.Picture2")) << "the road, in a wide window";
    userResize("Bio1", 12000, 9200);
    EXPECT_FALSE(visible("Bio1.Picture2"));
    userResize("Bio1", 18810, 9200);
    ASSERT_TRUE(visible("Bio1.Picture2"));
    dblClick("Bio1.Picture2");
    // The strip as wide as a card with a picture gets it.
    for (const char* l : {"Label135", "Label122", "Label136", "Label142", "Label137", "Label143", "Label138",
                          "Label144"})
        EXPECT_TRUE(as<Control>(QStringLiteral("Bio1.") + l)->visible()) << l;
    EXPECT_EQ(caption("Bio1.Label108").count('I'), 28);
    const Line* line = as<Line>("Bio1.Line3");
    EXPECT_TRUE(line->visible());
    EXPECT_EQ(std::vector<int>({line->x1(), line->y1(), line->x2(), line->y2()}),
              std::vector<int>({9520, 5800, 14000, 5800}));
    EXPECT_EQ(as<Control>("Bio1.Image9")->left(), 13590);
    EXPECT_FALSE(visible("Bio1.Picture2")) << "the road taken, the box goes";
    for (const QString& l : labels)
        EXPECT_EQ(reachedAt(ctl(l)), l.toStdString());
}

TEST_F(BiorhythmCardsTest, TheGridShowsTheCardsAndF12ClosesItOrPreparesItsView)
{
    addCard(1, "Anna", "05/03/1960", Svg); // a picture for the box to show
    addCard(2, "Bruno");
    open();
    shortcut("Bio1", "Ctrl+G");
    EXPECT_TRUE(visible("Bio1.Picture6"));
    EXPECT_TRUE(checked("mnuGriglia"));
    ASSERT_EQ(bio().DataGrid1->rows(), 2);
    EXPECT_EQ(bio().DataGrid1->cell(1, int(bio().Adodc1->columns().indexOf("Nome utente"))), "Bruno");
    click("Bio1.Image5");
    EXPECT_FALSE(visible("Bio1.Picture6"));
    EXPECT_FALSE(checked("mnuGriglia"));

    // Hidden grid: its view and the card picture box show, the panel stays hidden.
    shortcut("Bio1", "F12");
    EXPECT_FALSE(visible("Bio1.Picture6"));
    EXPECT_TRUE(visible("Bio1.Picture2"));
    for (Control* c : bio().gridView())
        EXPECT_TRUE(c->visible());
    EXPECT_EQ(std::make_pair(bio().Picture6->top(), bio().Picture6->height()), std::make_pair(390, 5860));

    // Shown grid: closed, with the card picture box.
    act([this] { bio().Picture2->setVisible(false); });
    shortcut("Bio1", "Ctrl+G");
    shortcut("Bio1", "F12");
    EXPECT_FALSE(visible("Bio1.Picture6"));
    EXPECT_FALSE(checked("mnuGriglia"));
    EXPECT_FALSE(checked("mnuCorreggi"));
    EXPECT_TRUE(visible("Bio1.Picture2"));
    expectNoBoxes();
}

TEST_F(BiorhythmCardsTest, CorrectionsOnTheGridAreSavedOnYesAndDroppedOnNo)
{
    addCard(1, "Anna", "05/03/1960", Svg); // a picture for the box to show
    addCard(2, "Bruno");
    open();
    const int name = int(bio().Adodc1->columns().indexOf("Nome utente"));
    auto correct = [&](const QString& to) {
        shortcut("Bio1", "Ctrl+G");
        act([&] { bio().DataGrid1->userEdit(1, name, to); });
        EXPECT_FALSE(as<data::DataGrid>("Bio1.DataGrid1")->pendingEdits().empty());
    };
    correct("Bruna");
    answer(No);
    shortcut("Bio1", "F12");
    EXPECT_TRUE(as<data::DataGrid>("Bio1.DataGrid1")->pendingEdits().empty());
    EXPECT_EQ(stored(2, "Nome utente"), "Bruno");
    EXPECT_FALSE(visible("Bio1.Picture6")) << "then as without corrections";
    EXPECT_TRUE(lifecycle_->unloaded.empty());

    correct("Brunella");
    answer(Yes);
    shortcut("Bio1", "F12");
    EXPECT_EQ(lastBox().title, "Griglia Archivio");
    EXPECT_EQ(lastBox().code, 36);
    EXPECT_EQ(lastBox().text,
              "Vuoi salvare le modifiche apportate alla griglia?\r\n\r\n(N.B. L'archivio sarà resettato e si "
              "posizionerà sulla prima scheda).\r\n\r\n[Basterà premere F12 per visualizzare la scheda "
              "desiderata].\r\n");
    EXPECT_EQ(stored(2, "Nome utente"), "Brunella") << "the grid confirmed its own corrections";
    EXPECT_TRUE(programs_->keys.empty()) << "no keystroke to the window in front";
    EXPECT_EQ(lifecycle_->unloaded, std::vector<QString>({"Bio1"}));
    EXPECT_TRUE(visible("Bio1"));
    EXPECT_TRUE(as<data::DataGrid>("Bio1.DataGrid1")->pendingEdits().empty());
    EXPECT_FALSE(visible("Bio1.Picture6"));
    EXPECT_FALSE(checked("mnuGriglia"));
    EXPECT_TRUE(visible("Bio1.Picture2"));
    advance(1300);
    EXPECT_EQ(text("Bio1.Text5"), "05/03/1960") << "the window started anew";
}

TEST_F(BiorhythmCardsTest, GoToCardNumber)
{
    addCard(1, "Anna");
    addCard(2, "Bruno");
    open();
    struct Case {
        const char* typed;
        const char* box; // the box after the input box, if any
        const char* shown;
        bool recomputed;
    };
    const Case cases[] = {
        {"", nullptr, "Anna", false},
        {"abc", "Errore, devi digitare un valore numerico!", "Anna", false},
        {" 1", nullptr, "Anna", false}, // the number shown, written otherwise
        {"1", nullptr, "Anna", true},
        {"2", nullptr, "Bruno", true},
        {"9", "Nell'archivio non esiste la scheda numero 9.", "Bruno", false}, // the card shown stays
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const size_t before = boxes().size();
        answerInput(c.typed);
        if (c.box)
            answer(OK);
        shortcut("Bio1", "Ctrl+A");
        ASSERT_EQ(boxes().size(), before + (c.box ? 2 : 1));
        EXPECT_EQ(boxes()[before].title, "Vai al numero");
        if (c.box) {
            EXPECT_EQ(lastBox().text, c.box);
            EXPECT_EQ(lastBox().title, "Archivio");
            EXPECT_EQ(lastBox().code, 48);
        }
        EXPECT_EQ(caption("Bio1.Label38"), c.shown);
        EXPECT_EQ(timer("Bio1.Timer5")->enabled(), c.recomputed);
        EXPECT_FALSE(visible("Bio1.Frame3"));
        advance(1300);
    }
    EXPECT_EQ(boxes()[0].text, "Digitare il numero della scheda dell'utente di cui si vuole visualizzare il grafico "
                               "di bioritmi.\r\n\r\n(Per individuarlo, basterà utilizzare la Griglia).");
    EXPECT_EQ(boxes()[0].def, "");
}

TEST_F(BiorhythmCardsTest, EveryKeyInTheNumberBoxChecksThatACardIsShown)
{
    addCard(1, "Anna");
    open();
    typeInto("Bio1.Text6", "5");
    expectNoBoxes();
    act([this] {
        for (Label* l : {bio().Label86, bio().Label38, bio().Label39})
            l->setCaption({});
    });
    answer(OK);
    typeInto("Bio1.Text6", "7");
    EXPECT_EQ(lastBox().text, "Si è verificato un errore aprendo l'archivio dei dati (la scheda n° 1  non esiste).");
    EXPECT_EQ(lastBox().code, 48);
    EXPECT_EQ(caption("Bio1.Label38"), "Anna") << "the reloaded archive shows its card";
    EXPECT_EQ(caption("Bio1.Label86"), "1");
}

TEST_F(BiorhythmCardsTest, HoverFramesStayUntilTheMouseReachesTheBackgroundOrTheGrid)
{
    open();
    mouseMove("Bio1.Image1");
    mouseMove("Bio1.Image5");
    EXPECT_EQ(as<Control>("Bio1.Image1")->borderStyle(), 1);
    EXPECT_EQ(as<Control>("Bio1.Image5")->borderStyle(), 1);
    shortcut("Bio1", "Ctrl+G");
    mouseMove("Bio1.Picture6");
    EXPECT_EQ(as<Control>("Bio1.Image1")->borderStyle(), 0);
    EXPECT_EQ(as<Control>("Bio1.Image5")->borderStyle(), 0);
}

// --- What the window holds unsaved at every way out ---

namespace {

const QString GridQuestion = "Vuoi salvare le modifiche apportate alla griglia?";
const QString ThreeUp = "Fisico 53 - Intellettivo 50 - Emozionale 50";
const QString SettingQuestion = "Le nuove impostazioni dei bioritmi (" + ThreeUp +
                                ") non sono state salvate.\r\n\r\nVuoi salvarle?\r\n\r\n(N.B. Scegliendo No, la nuova "
                                "fasatura dei cicli sarà annullata).";
const QString SaveFailed = "Si è verificato un errore durante il salvataggio dei dati.";

class BiorhythmWayOutTest : public BiorhythmCardsTest {
protected:
    // From here on the archive refuses every change of a card, as a locked or full disc would.
    void refuseWrites()
    {
        auto db = openSqlDatabase("vt-test-refuse", data::databasePath("Dati"));
        ASSERT_TRUE(db->isOpen());
        bool made = false;
        {
            auto q = db->query();
            made = q->exec("CREATE TRIGGER refuse BEFORE UPDATE ON Utente BEGIN SELECT RAISE(ABORT, 'rifiutato'); END");
        }
        ASSERT_TRUE(made);
    }
    int nameColumn() { return int(bio().Adodc1->columns().indexOf("Nome utente")); }
    void editGrid(const QString& name = "Bruna")
    {
        shortcut("Bio1", "Ctrl+G");
        act([&] { bio().DataGrid1->userEdit(1, nameColumn(), name); });
    }
    void shiftSetting()
    {
        waitingSetting();
        for (int i = 0; i < 3; ++i)
            click("Bio1.PhysicalPlus");
        advance(300);
        ASSERT_EQ(caption("Bio1.Label79"), ThreeUp);
    }
    int asked(const QString& text)
    {
        return int(std::count_if(boxes().begin(), boxes().end(), [&](const Box& b) { return b.text == text; }));
    }
};

} // namespace

// Each input the window can hold unsaved, by each way out, with each answer:
// Sì stores it and the window goes, No drops it and the window goes, Annulla
// or a refused store keeps the window open with the input.
TEST_F(BiorhythmWayOutTest, EveryWayOutAsksAboutWhatIsUnsavedAndStoresOrKeepsIt)
{
    struct Input {
        const char* what;
        std::function<void()> make;
        QString question, title, refusal;
        int refusalCode;
        qint64 card;
        const char *column, *before, *saved;
        std::function<bool()> stillThere;
    };
    const Input inputs[] = {
        {"the grid's corrections", [this] { editGrid(); }, GridQuestion, "Griglia Archivio", SaveFailed, 48, 2,
         "Nome utente", "Bruno", "Bruna",
         [this] { return bio().DataGrid1->dirty() && bio().DataGrid1->cell(1, nameColumn()) == "Bruna"; }},
        {"a shifted setting", [this] { shiftSetting(); }, SettingQuestion, "Archivio", SaveFailed, 48, 1, "Settaggio",
         "505050", "535050",
         [this] { return caption("Bio1.Label95") == "Salva" && caption("Bio1.Label79") == ThreeUp; }},
    };
    struct Way {
        const char* how;
        std::function<void()> out;
        bool endsTheProgram;
    };
    const Way ways[] = {
        {"the close box", [this] { closeBox("Bio1"); }, false},
        {"Alt+F4", [this] { altF4("Bio1"); }, false},
        {"Chiudi", [this] { pick("Bio1.mnuTrch"); }, false},
        {"an unload from another window's code", [this] { act([] { unloadForm<Bio1>(); }); }, false},
        {"Esci", [this] { pick("Bio1.mnuEsci"); }, true},
        {"another window's Esci",
         [this] {
             act([] { form<disc::Tastiera>().show(); });
             pick("Tastiera.mnuEsci");
         },
         true},
    };
    enum Reply { Save, Drop, Keep, Refused };
    for (const Input& in : inputs)
        for (const Way& w : ways)
            for (const Reply r : {Save, Drop, Keep, Refused}) {
                SCOPED_TRACE(std::string(in.what) + ", " + w.how + ", " +
                             (r == Save ? "Sì" : r == Drop ? "No" : r == Keep ? "Annulla" : "a refused store"));
                endWorld();
                startWorld();
                addCard(1, "Anna");
                addCard(2, "Bruno");
                open();
                in.make();
                if (r == Refused)
                    refuseWrites();
                answer(r == Save || r == Refused ? Yes : r == Drop ? No : Cancel);
                if (r == Refused)
                    answer(OK);
                const std::size_t before = boxes().size();
                w.out();
                ASSERT_GT(boxes().size(), before);
                const Box& q = boxes()[before];
                // Asked from another window, a question about the grid names the grid's.
                const QString question = in.question == GridQuestion && QString(w.how) == "another window's Esci"
                                             ? GridQuestion + "\r\n\r\n(Griglia della finestra Bioritmi  Vitalora)"
                                             : in.question;
                EXPECT_EQ(q.text, question);
                EXPECT_EQ(q.title, in.title);
                EXPECT_EQ(q.code, 35);
                EXPECT_EQ(asked(question), 1);
                if (r == Refused) {
                    EXPECT_EQ(lastBox().text, in.refusal);
                    EXPECT_EQ(lastBox().code, in.refusalCode);
                }
                const bool kept = r == Keep || r == Refused;
                EXPECT_EQ(stored(in.card, in.column), r == Save ? in.saved : in.before);
                if (kept) {
                    EXPECT_TRUE(loaded("Bio1"));
                    EXPECT_TRUE(visible("Bio1"));
                    EXPECT_FALSE(ended());
                    EXPECT_TRUE(in.stillThere()) << "the input stays to be saved";
                } else if (w.endsTheProgram) {
                    EXPECT_TRUE(ended());
                } else {
                    EXPECT_FALSE(loaded("Bio1"));
                }
            }
}

TEST_F(BiorhythmWayOutTest, WithNothingUnsavedEveryWayOutGoesWithoutAQuestion)
{
    addCard(1, "Anna");
    addCard(2, "Bruno");
    open();
    // A setting without a shift, a grid looked at, a birth date typed (it stays the run's).
    waitingSetting();
    shortcut("Bio1", "Ctrl+G");
    answerInput("1/2/1971");
    dblClick("Bio1.Label90");
    const std::size_t before = boxes().size();
    closeBox("Bio1");
    EXPECT_FALSE(loaded("Bio1"));
    EXPECT_EQ(boxes().size(), before);
    open();
    pick("Bio1.mnuEsci");
    EXPECT_TRUE(ended());
    EXPECT_EQ(boxes().size(), before);
}

TEST_F(BiorhythmWayOutTest, TwoUnsavedInputsAskInTurnAndAnnullaAtTheSecondKeepsTheWindow)
{
    addCard(1, "Anna");
    addCard(2, "Bruno");
    open();
    shiftSetting();
    editGrid();
    answer(Yes);
    answer(Cancel);
    closeBox("Bio1");
    EXPECT_EQ(boxes()[boxes().size() - 2].text, GridQuestion);
    EXPECT_EQ(lastBox().text, SettingQuestion);
    EXPECT_TRUE(loaded("Bio1"));
    EXPECT_EQ(stored(2, "Nome utente"), "Bruna") << "the first answer stands";
    EXPECT_EQ(caption("Bio1.Label95"), "Salva");

    // Nothing is asked twice: only the setting is left.
    answer(No);
    altF4("Bio1");
    EXPECT_EQ(lastBox().text, SettingQuestion);
    EXPECT_EQ(asked(GridQuestion), 1);
    EXPECT_FALSE(loaded("Bio1"));
    EXPECT_EQ(stored(1, "Settaggio"), "505050");
}

// The window's own commands ask once, as before: their questions leave
// nothing for the way out to ask again.
TEST_F(BiorhythmWayOutTest, TheWindowsOwnCommandsAskOnce)
{
    addCard(1, "Anna");
    addCard(2, "Bruno");
    open();
    // F12's Yes starts the window anew: a shifted setting that waits is asked about first.
    shiftSetting();
    editGrid();
    answer(Yes);
    answer(Cancel);
    shortcut("Bio1", "F12");
    EXPECT_EQ(boxes()[boxes().size() - 2].text.left(GridQuestion.size()), GridQuestion);
    EXPECT_EQ(boxes()[boxes().size() - 2].code, 36);
    EXPECT_EQ(lastBox().text, SettingQuestion);
    EXPECT_TRUE(lifecycle_->unloaded.empty()) << "Annulla: not started anew";
    EXPECT_FALSE(visible("Bio1.Picture6")) << "the grid closed on what it saved";
    EXPECT_EQ(stored(2, "Nome utente"), "Bruna");
    EXPECT_EQ(caption("Bio1.Label95"), "Salva");

    // "Salva" with corrections on the grid: New's grid question, and the setting is not asked about.
    editGrid("Brunella");
    shortcut("Bio1", "Ctrl+G"); // the grid put away, its corrections still pending
    answer(Yes);
    click("Bio1.Label95");
    EXPECT_EQ(lastBox().title, "Griglia Archivio");
    EXPECT_EQ(asked(SettingQuestion), 1);
    EXPECT_EQ(lifecycle_->unloaded, std::vector<QString>({"Bio1"}));
    EXPECT_EQ(stored(1, "Settaggio"), "535050");
    EXPECT_EQ(stored(2, "Nome utente"), "Brunella");

    // F12's No leaves nothing to ask about when the window goes.
    advance(1300);
    editGrid();
    answer(No);
    shortcut("Bio1", "F12");
    const std::size_t before = boxes().size();
    pick("Bio1.mnuTrch");
    EXPECT_EQ(boxes().size(), before);
    EXPECT_FALSE(loaded("Bio1"));
    EXPECT_EQ(stored(2, "Nome utente"), "Brunella");
}

TEST_F(BiorhythmWayOutTest, ARefusedSaveOfTheGridKeepsItsCorrections)
{
    addCard(1, "Anna");
    addCard(2, "Bruno");
    open();
    editGrid();
    refuseWrites();
    answer(Yes);
    answer(OK);
    shortcut("Bio1", "F12");
    EXPECT_EQ(lastBox().text, SaveFailed);
    EXPECT_TRUE(lifecycle_->unloaded.empty()) << "not started anew over the corrections";
    EXPECT_TRUE(visible("Bio1.Picture6"));
    EXPECT_EQ(bio().DataGrid1->cell(1, nameColumn()), "Bruna");
    EXPECT_FALSE(as<data::DataGrid>("Bio1.DataGrid1")->pendingEdits().empty());
    EXPECT_EQ(stored(2, "Nome utente"), "Bruno");
}

// --- The card as stored when the window starts ---

TEST_F(BiorhythmCardsTest, TheLoadShowsTheRunsCardAsStoredNow)
{
    addCard(1, "Anna", "05/03/1960");
    addCard(2, "Bruno", "10/10/1970");
    open();
    pick("Bio1.mnuTrch");
    // Another window writes the card while the run's copy stays as it was read.
    {
        data::RecordSource rs;
        openCards(rs);
        ASSERT_TRUE(rs.find("Numero", Variant(1)));
        rs.update({{"Nome utente", "Annamaria"}, {"Cognome", "Rossi"}, {"Peso", "58"}, {"Nascita", "20/07/1972"},
                   {"Settaggio", "524850"}});
    }
    S().Weight = 62;
    S().BirthDate = Variant();
    act([] { form<Bio1>().show(); });
    EXPECT_EQ(caption("Bio1.Label38"), "Annamaria");
    EXPECT_EQ(caption("Bio1.Label39"), "Rossi");
    EXPECT_EQ(caption("Bio1.Label103"), "58");
    EXPECT_EQ(caption("Bio1.Label86"), "1");
    advance(1300);
    EXPECT_EQ(text("Bio1.Text5"), "20/07/1972") << "the chart is drawn for the stored birth date";
    EXPECT_EQ(caption("Bio1.Label90"), "giovedì 20, luglio, 1972");
    EXPECT_EQ(bio().PhysicalShift, 2);
    EXPECT_EQ(bio().IntellectualShift, -2);
    expectNoBoxes();

    // A birth date the run holds and has not stored yet (as the fitness
    // section hands one over) is the one drawn; moving off the card asks to keep it.
    pick("Bio1.mnuTrch");
    S().BirthDate = "1/2/1971";
    act([] { form<Bio1>().show(); });
    advance(1300);
    EXPECT_EQ(caption("Bio1.Label38"), "Annamaria");
    EXPECT_EQ(text("Bio1.Text5"), "01/02/1971");
    answer(No);
    arrow("Next");
    EXPECT_EQ(lastBox().text, "La data di nascita è stata cambiata. Vuoi salvare la nuova data?");
    EXPECT_EQ(caption("Bio1.Label38"), "Bruno");
    EXPECT_EQ(stored(1, "Nascita"), "20/07/1972");
}
