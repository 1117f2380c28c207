// The archive window as the user works it: the four archives on their own
// files, saving and moving through the cards, search, sort, total, the
// pending-edits guard and the restart.
#include "app/openers.h"
#include "archive/form11.h"
#include "aim.h"
#include "kit.h"

using namespace vt;
using namespace vt::test;
using vt::archive::Form11;

namespace {

// Both ends of the strip give this same box: stepping back from the first card and stepping on
// from the last.
const QString NoMore = "Non vi sono altri dati nell'archivio.";

// The fixture drives the window by control name, as the hand would, and goes to the objects behind
// it through a() inside act() where a test needs a program write or a look at the records. Replies
// to boxes are queued before the step that raises them, because the box opens and closes within
// that step.
class ArchiveTest : public VitaloraTest {
protected:
    void SetUp() override
    {
        VitaloraTest::SetUp();
        prepare();
    }
    // Kept apart from SetUp() because a test that ends the world and starts a new one has to apply
    // these settings again before it opens the archive.
    void prepare()
    {
        // Expected box texts below spell their paragraph breaks as "\r\n\r\n", so the program must
        // build its boxes with this line break.
        S().LineBreak = "\r\n";
        S().WindowedMode = true;
    }
    // Looked up afresh at each call: tests unload Form11 and open it again, so a reference kept in
    // the fixture could outlive the window it was taken from.
    Form11& a() { return Forms::instance<Form11>(); }
    void openBooks() { act(app::OpenBookArchive); }
    // Adds and saves a book card with a title, a number and a price.
    void addBook(const QString& title, const QString& price, const QString& year = "2000")
    {
        // Label59 starts an empty card and Label60 saves it. Label59 asks about pending edits
        // first, so call this with a clean card or with a reply already queued. The number is left
        // to the archive, which gives the next one after the highest: 2 for the first card added
        // beside the sample.
        click("Form11.Label59");
        act([&] {
            a().text(1)->setText(title);
            // The price goes in as text in the user's own form, so a decimal comma ("2,5") and an
            // empty price can both be given.
            a().text(12)->setText(price);
            a().text(3)->setText(year);
        });
        click("Form11.Label60");
    }
    // Reads what the view holds at the moment, in its order: after a search just the hits, after a
    // sort the sorted sequence. That makes it the check for both.
    QStringList titles()
    {
        QStringList out;
        auto* v = a().view();
        // The walk ends past the last record, so the place is marked first and put back
        // afterwards; otherwise the next step of the test would start from another card.
        const Variant mark = v->bookmark();
        for (v->moveFirst(); !v->eof(); v->moveNext())
            out << v->field("Titolo").toText();
        v->setBookmark(mark);
        return out;
    }
    // Leaves the search applied, with its mark in Label40. The field is chosen by its name on
    // screen. The value is written by the program, not typed, so the boxes that come up during
    // typing are not met here; SearchValueBoxes covers those. If the search itself will raise a
    // box, queue the reply before the call.
    void search(const QString& field, const QString& value)
    {
        click("Form11.Label19");
        act([&] { a().Combo1->setText(field); });
        act([&] { a().text(13)->setText(value); });
        click("Form11.Command15");
    }
};

TEST_F(ArchiveTest, EachArchiveStartsOnItsOwnFileWithItsSample)
{
    struct Case {
        void (*opener)();
        const char *file, *title, *kind, *first;
    };
    const Case cases[] = {
        {app::OpenAgenda, "Dischi", "Agenda", "Scheda", "Giulia"},
        {app::OpenBookArchive, "Libri", "Archivio Libri", "Testo", "La Calzatura"},
        {app::OpenDiscArchive, "Dischi", "Archivio Dischi", "Disco", "Tranquillità"},
        {app::OpenVideoArchive, "Video", "Archivio Video", "Video", "Vitalora"},
    };
    // The window is not unloaded between cases, so each opener must turn the same Form11 over to
    // its own archive. No card is edited on the way, which is why no box may appear at the end.
    for (const Case& c : cases) {
        act(c.opener);
        EXPECT_EQ(caption("Form11.Label20"), c.title);
        EXPECT_EQ(caption("Form11.Label22"), c.kind);
        EXPECT_EQ(text("Form11.Text1"), QString::fromUtf8(c.first));
        EXPECT_EQ(text("Form11.Text9"), "1");
        EXPECT_EQ(a().view()->recordCount(), 1);
        EXPECT_TRUE(QFile::exists(data::databasePath(c.file)));
    }
    // The agenda and the discs share a file but not a table.
    act(app::OpenAgenda);
    // The last archive shown was the videos. If agenda and discs shared a table too,
    // "Tranquillità" could turn up here instead.
    EXPECT_EQ(text("Form11.Text1"), "Giulia");
    expectNoBoxes();
}

TEST_F(ArchiveTest, EnterSavesTheCardAndProgramWritesSaveNothing)
{
    openBooks();
    act([&] { a().text(2)->setText("Scritto dal programma"); });
    // Opening the archive again asks for what the card holds before it shows a record.
    answer(No);
    act(app::OpenBookArchive);
    EXPECT_EQ(lastBox().text, "Vuoi salvare le modifiche apportate alla scheda?");
    EXPECT_EQ(text("Form11.Text2"), "Nozioni base") << "a program write never reached the record";

    // Typing adds to what the field holds: "Nozioni base" and "!" give "Nozioni base!". Return in
    // the field saves the card.
    typeInto("Form11.Text2", "!");
    key("Form11.Text2", Key::Return);
    // The question about the program's write has already been counted. Comparing with this count
    // after the reopening shows that neither the unloading nor the opening asked anything more.
    const std::size_t asked = boxes().size();
    // Unloading makes the next text come from the file and not from a box that merely kept it.
    unloadForm<Form11>();
    openBooks();
    EXPECT_EQ(text("Form11.Text2"), "Nozioni base!");
    EXPECT_EQ(boxes().size(), asked) << "a saved card leaves nothing to ask about";
}

TEST_F(ArchiveTest, PriceFieldBoxesAndAids)
{
    openBooks();
    answer(OK);
    typeInto("Form11.Text12", "5.5");
    EXPECT_EQ(boxes().size(), 1u);
    EXPECT_EQ(lastBox().text, "Bisogna utilizzare la virgola per i decimali (il punto sarà ignorato).");
    // The typed "5.5" follows the "0" already in the field. The box only warns: the dot stays in
    // the text.
    EXPECT_EQ(text("Form11.Text12"), "05.5");
    answer(OK);
    click("Form11.Image10");
    EXPECT_EQ(lastBox().text, "Campo: \"Numero\" (numerico, massimo 4 caratteri).");
}

TEST_F(ArchiveTest, StripEndsAddAndDelete)
{
    openBooks();
    answer(OK);
    click("Form11.Label17");
    EXPECT_EQ(lastBox().text, NoMore);
    addBook("Secondo", "10");
    EXPECT_EQ(text("Form11.Text9"), "2") << "the new card is numbered after the highest";
    addBook("Terzo", "2,5");
    EXPECT_EQ(titles(), (QStringList{"La Calzatura", "Secondo", "Terzo"}));
    answer(OK);
    click("Form11.Label6");
    EXPECT_EQ(lastBox().text, NoMore);
    click("Form11.Label54");
    EXPECT_EQ(text("Form11.Text1"), "La Calzatura");
    // With three cards a jump of ten would overrun the end, so it stops at the last one.
    click("Form11.Label56");
    EXPECT_EQ(text("Form11.Text1"), "Terzo") << "\">>\" goes up to ten records on";
    answer(No);
    click("Form11.Label58");
    EXPECT_EQ(titles().size(), 3);
    // The deleted card is the last, "Terzo", so there is no next one to show and the card falls
    // back to the one before it.
    answer(Yes);
    click("Form11.Label58");
    EXPECT_EQ(titles(), (QStringList{"La Calzatura", "Secondo"}));
    EXPECT_EQ(text("Form11.Text1"), "Secondo");
}

// The command panel reaches into the card's right column and over the strip:
// what it would cut goes under it whole, and comes back when it closes.
TEST_F(ArchiveTest, TheCommandPanelTakesWhatItWouldCutUnderItWhole)
{
    openBooks();
    addBook("Secondo", "10");
    click("Form11.Label54");
    const char* const cut[] = {"Form11.Text5", "Form11.Text10", "Form11.Text7", "Form11.Text6", "Form11.Text8"};
    // A control on top at a point of the window, in twips.
    auto onTopAt = [&](int x, int y) { return controlOf(widgetAt(a(), QPoint(px(x), px(y)))); };
    // Each page with the button that puts it away. The help page closes with a button of its own,
    // the others share Command16.
    const struct {
        const char *open, *close;
    } pages[] = {
        {"Form11.Label19", "Form11.Command16"}, // search, "Chiudi"
        {"Form11.Label49", "Form11.Command16"}, // total
        {"Form11.Label50", "Form11.Command16"}, // sort
        {"Form11.mnuAggiungi", "Form11.Command14"}, // a help page, "OK"
        {"Form11.mnuOrdin", "Form11.Command16"}, // print by order
    };
    for (const auto& p : pages) {
        SCOPED_TRACE(p.open);
        // Menu items have to be picked and the strip's areas clicked; the control's name tells
        // which.
        if (QString::fromLatin1(p.open).contains("mnu"))
            pick(p.open);
        else
            click(p.open);
        ASSERT_TRUE(visible("Form11.Frame4"));
        for (const char* name : cut) {
            Control* box = ctl(name);
            // Both checks are needed: the first that the box is hidden as a whole, the second that
            // no part of it shows beside the panel at the height of its middle.
            EXPECT_FALSE(visible(name)) << name;
            // Right of the panel's edge, where the box would show cut.
            EXPECT_NE(onTopAt(10500, box->top() + box->height() / 2), box) << name;
        }
        // Of the strip only its ends show beside the panel: "Primo" and "Ultimo" take the click.
        EXPECT_FALSE(visible("Form11.Label17"));
        EXPECT_FALSE(visible("Form11.Label6"));
        EXPECT_EQ(onTopAt(1200, 6900), ctl("Form11.Label54"));
        EXPECT_EQ(onTopAt(10600, 6900), ctl("Form11.Label57"));
        click(p.close);
        ASSERT_FALSE(visible("Form11.Frame4"));
        for (const char* name : cut) {
            Control* box = ctl(name);
            EXPECT_EQ(onTopAt(10500, box->top() + box->height() / 2), box) << name;
        }
    }
    // The current card was the first before the loop, so one step on must reach "Secondo". This
    // also shows that opening and closing the pages did not move the record.
    click("Form11.Label6");
    EXPECT_EQ(text("Form11.Text1"), "Secondo") << "the stepping areas are back";
    click("Form11.Label17");
    EXPECT_EQ(text("Form11.Text1"), "La Calzatura");

    // What was hidden before the panel opened stays hidden after it.
    act([&] { a().text(8)->setVisible(false); });
    click("Form11.Label19");
    click("Form11.Command16");
    // Text5 was in sight when the panel opened and returns; Text8 was hidden beforehand and must
    // not. The panel may bring back only what it hid itself, not the whole column.
    EXPECT_TRUE(visible("Form11.Text5"));
    EXPECT_FALSE(visible("Form11.Text8"));
}

TEST_F(ArchiveTest, PendingEditsAreAskedBeforeMoving)
{
    openBooks();
    addBook("Secondo", "10");
    click("Form11.Label54");
    typeInto("Form11.Text2", "x");
    answer(Cancel);
    click("Form11.Label6");
    EXPECT_EQ(lastBox().text, "Vuoi salvare le modifiche apportate alla scheda?");
    EXPECT_EQ(lastBox().code, 35);
    EXPECT_EQ(text("Form11.Text1"), "La Calzatura") << "Cancel stays";
    answer(No);
    click("Form11.Label6");
    EXPECT_EQ(text("Form11.Text1"), "Secondo") << "No drops the edits and moves";
    click("Form11.Label54");
    // Going back to the card reads the record again: the "x" given up with No must not have been
    // stored.
    EXPECT_EQ(text("Form11.Text2"), "Nozioni base");
    typeInto("Form11.Text2", "y");
    answer(Yes);
    click("Form11.Label6");
    EXPECT_EQ(text("Form11.Text1"), "Secondo");
    click("Form11.Label54");
    // Just the "y" is added. An "x" here would mean that the dropped edit had lingered and was
    // saved with the next one.
    EXPECT_EQ(text("Form11.Text2"), "Nozioni basey");
}

TEST_F(ArchiveTest, SearchBindsTheValue)
{
    openBooks();
    addBook("Calze di lana", "10");
    addBook("L'arte del passo", "2,5");
    // The sample is number 1 and the added cards are 2 and 3, so "3" picks the second card added.
    search("Numero", "3");
    EXPECT_EQ(titles(), QStringList{"L'arte del passo"});
    EXPECT_EQ(caption("Form11.Label40"), "Ricerca");
    EXPECT_TRUE(visible("Form11.Label40"));
    // A click on the mark lifts the selection, so the next search runs over the whole table and
    // not within the last hits.
    click("Form11.Label40");
    EXPECT_FALSE(visible("Form11.Label40"));
    search("Titolo", "calz");
    // The match ignores case and may start anywhere in the title: "calz" is found inside "La
    // Calzatura" and at the start of "Calze di lana".
    EXPECT_EQ(titles(), (QStringList{"La Calzatura", "Calze di lana"}));
    click("Form11.Label40");
    // A doubled apostrophe finds the title written with a single one.
    search("Titolo", "l''arte");
    EXPECT_EQ(titles(), QStringList{"L'arte del passo"});
    click("Form11.Label40");
    answer(OK);
    // The value is looked for as plain text, quotes and all, so no title holds it. Three titles
    // would also be listed if it had been read as a condition true for each card; the box and the
    // missing mark are what tell the two apart.
    search("Titolo", "x' or '1'='1");
    EXPECT_EQ(lastBox().text, "Nessuna scheda contiene il dato cercato: l'archivio resta completo.");
    EXPECT_EQ(titles().size(), 3) << "nothing found keeps the whole table";
    EXPECT_FALSE(visible("Form11.Label40"));
}

TEST_F(ArchiveTest, SearchValueBoxes)
{
    openBooks();
    click("Form11.Label19");
    act([&] { a().Combo1->setText("Numero"); });
    answer(OK);
    // A number field refuses the decimal comma with a box, but what was typed stays in place.
    typeInto("Form11.Text13", "1,");
    EXPECT_EQ(lastBox().title, "Errore");
    EXPECT_EQ(text("Form11.Text13"), "1,");
    act([&] { a().Combo1->setText("Titolo"); });
    // No reply is queued: in a text field the comma is ordinary and must raise no box. The count
    // of two at the end, one for the number and one for the apostrophe, confirms it.
    typeInto("Form11.Text13", ",");
    answer(OK);
    typeInto("Form11.Text13", "''");
    EXPECT_EQ(lastBox().title, "Ricerca");
    EXPECT_EQ(lastBox().code, 16);
    EXPECT_EQ(boxes().size(), 2u) << "the apostrophe advice comes once";
}

TEST_F(ArchiveTest, SortByCheckedNames)
{
    openBooks();
    addBook("Zeta", "1", "1990");
    addBook("Alfa", "1", "2010");
    click("Form11.Label50");
    act([&] { a().Combo1->setText("Anno di pubblicazione"); });
    click("Form11.Command18");
    // Only the year gives this order. By number the sample would come first, and by title "Alfa"
    // would lead.
    EXPECT_EQ(titles(), (QStringList{"Zeta", "Alfa", "La Calzatura"}));
    EXPECT_EQ(caption("Form11.Label40"), "Ordinato");
    // The name chosen on screen is turned into the column's name before it is used for sorting.
    EXPECT_EQ(S().ArchiveFieldName, "ANNO");
    // An empty choice and a name that is not in the list are both refused with an error box, and
    // the command is marked as given up.
    for (const char* bad : {"", "Prova"}) {
        answer(OK);
        act([&] { a().Combo1->setText(bad); });
        click("Form11.Command18");
        EXPECT_EQ(lastBox().title, "Errore");
        EXPECT_EQ(S().AbortAction, "Esci");
    }
    click("Form11.Command16"); // "Chiudi" puts the page away, uncovering the bar
    act(app::OpenAgenda);
    click("Form11.Label50");
    // The books' field names were in the list just before. Without the emptying, the agenda's
    // would be added after them and the count would exceed 13.
    EXPECT_EQ(a().Combo1->listCount(), 13) << "the list is emptied before it is filled";
    act([&] { a().Combo1->setText("Nome"); });
    click("Form11.Command18");
    EXPECT_EQ(caption("Form11.Label40"), "Ordinato");
}

TEST_F(ArchiveTest, TotalOverAllAndOverASelection)
{
    openBooks();
    addBook("Calze", "1234,5");
    addBook("Passo", "2,25");
    click("Form11.Label49");
    click("Form11.Command4");
    // The sample adds nothing: 1234,5 + 2,25 = 1236,75, shown with a dot for the thousands and a
    // comma for the decimals.
    EXPECT_EQ(caption("Form11.Label38"), "Spesa totale = 1.236,75");
    search("Titolo", "calz");
    click("Form11.Label49");
    click("Form11.Command4");
    // The total follows the selection. "calz" leaves the sample and "Calze", so 1234,5 remains and
    // is filled out to two decimals.
    EXPECT_EQ(caption("Form11.Label38"), "Spesa totale = 1.234,50");
}

TEST_F(ArchiveTest, RestartAsksAndShowsTheStoredArchive)
{
    openBooks();
    addBook("Secondo", "1");
    search("Titolo", "second");
    typeInto("Form11.Text2", "x");
    answer(No);
    click("Form11.Label25");
    EXPECT_TRUE(lastBox().text.endsWith("\r\n\r\n(I dati non salvati saranno persi)."));
    EXPECT_EQ(lastBox().code, 52);
    EXPECT_EQ(text("Form11.Text2"), "x") << "No changes nothing";
    EXPECT_TRUE(visible("Form11.Label40"));
    // The tick sets a bookmark, so the next question has to mention that it will be lost, and
    // after Sì the tick must be gone.
    pick("Form11.mnuSegna");
    // One reply is enough although an edit is pending: the restart's own question already says
    // that unsaved data will be lost.
    answer(Yes);
    click("Form11.Label25");
    EXPECT_TRUE(lastBox().text.contains("il segnalibro, sarà cancellato)."));
    EXPECT_FALSE(a().mnuSegna->checked());
    EXPECT_EQ(text("Form11.Text1"), "La Calzatura") << "the whole table from its first record";
    // The search had left one card in the view; two titles show that the restart lifted the
    // selection.
    EXPECT_EQ(titles().size(), 2);
    EXPECT_FALSE(visible("Form11.Label40"));
    EXPECT_EQ(S().ArchiveFieldName, "Numero");

    // With a grid shown the restart only closes it: the whole grid covers the
    // command bar, so the hand takes the toolbar's "Rinnova"; the small grid
    // leaves the bar's own in sight.
    for (const char* grid : {"Form11.mnuGri", "Form11.mnuGri3"}) {
        SCOPED_TRACE(grid);
        pick(grid);
        ASSERT_TRUE(a().Picture3->visible());
        click(grid == QString("Form11.mnuGri") ? "Form11.Image18" : "Form11.Label25");
        EXPECT_FALSE(a().mnuGri->checked());
        EXPECT_FALSE(a().Picture3->visible());
    }
}

TEST_F(ArchiveTest, RinnovaIsTheNewCommandAndAsksForGridEditsFirst)
{
    openBooks();
    pick("Form11.mnuSeleziona");
    // Row 0, column 1 is the title of the first record, and the change is still pending in the
    // grid when the command comes.
    act([&] { a().DataGrid1->userEdit(0, 1, "Corretto"); });
    answer(No);
    click("Form11.Label25");
    // A single box: with a grid shown the command asks about the grid's edits and closes it,
    // without the restart's own question after it.
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(lastBox().text, "Vuoi salvare le modifiche apportate alla griglia?");
    EXPECT_EQ(lastBox().title, "Griglia Archivio");
    EXPECT_FALSE(a().DataGrid1->visible());
    EXPECT_EQ(text("Form11.Text1"), "La Calzatura") << "the edit given up";
}

// Each field takes no more than its column holds, typed on the card or in the grid.
TEST_F(ArchiveTest, FieldsKeepTheirLimitsAtEntry)
{
    const struct {
        void (*opener)();
        const char* box;
        int limit;
    } cases[] = {
        {app::OpenBookArchive, "Form11.Text1", 60},  {app::OpenBookArchive, "Form11.Text2", 90},
        {app::OpenBookArchive, "Form11.Text8", 200}, {app::OpenBookArchive, "Form11.Text12", 10},
        {app::OpenBookArchive, "Form11.Text9", 4},   {app::OpenBookArchive, "Form11.Text3", 4},
        {app::OpenAgenda, "Form11.Text2", 60},       {app::OpenAgenda, "Form11.Text8", 60},
        {app::OpenDiscArchive, "Form11.Text2", 60},  {app::OpenVideoArchive, "Form11.Text6", 90},
    };
    for (const auto& c : cases) {
        act(c.opener);
        // Kept so that the field can be put back. The next opener would otherwise find the emptied
        // or filled box pending and ask about it.
        const QString shown = text(c.box);
        act([&] { as<TextBox>(c.box)->setText({}); });
        // A box the picture panel lies over takes no keys at all: none reach it to pass its limit.
        if (!aimAt(*ctl(c.box)).at) {
            act([&] { as<TextBox>(c.box)->setText(shown); });
            continue;
        }
        click(c.box);
        // Five more than the limit, so a field for 60 gets 65 keys and must keep 60. Digits are
        // used because some of the boxes take only numbers.
        type(c.box, QString(c.limit + 5, '7'));
        EXPECT_EQ(text(c.box).size(), c.limit) << c.box;
        act([&] { as<TextBox>(c.box)->setText(shown); }); // nothing left pending
    }

    openBooks();
    act([&] { a().text(1)->setText({}); });
    typeInto("Form11.Text1", QString(500, 'a'));
    key("Form11.Text1", Key::Return);
    // Reading the record again checks what was stored, not what the box shows: of 500 letters
    // typed, 60 reach the file.
    act([&] { a().view()->refresh(); });
    EXPECT_EQ(a().view()->field("Titolo").toText(), QString(60, 'a'));

    pick("Form11.mnuSeleziona");
    // The same column entered through the grid meets the same limit, so a long text cannot get
    // round the card's check.
    act([&] { a().DataGrid1->userEdit(0, 1, QString(500, 'b')); });
    EXPECT_EQ(a().DataGrid1->cell(0, 1), QString(60, 'b'));
}

TEST_F(ArchiveTest, TheAgendasPostcodeKeepsItsDigitsAndNonNumbersAreRefused)
{
    act(app::OpenAgenda);
    EXPECT_EQ(text("Form11.Text3"), "40125");
    act([&] { a().text(3)->setText({}); });
    // The leading zeros are the point: a postcode handled as a number would come back as "100".
    typeInto("Form11.Text3", "00100");
    key("Form11.Text3", Key::Return);
    unloadForm<Form11>();
    act(app::OpenAgenda);
    EXPECT_EQ(text("Form11.Text3"), "00100");
    search("Cap", "00100");
    EXPECT_TRUE(visible("Form11.Label40")) << "found by its digits";

    // A postcode or a year that is no number gets the refusal a number gets.
    const struct {
        void (*opener)();
        int box;
        const char* field;
    } refused[] = {{app::OpenAgenda, 3, "Cap"}, {app::OpenBookArchive, 3, "Anno di pubblicazione"}, {app::OpenBookArchive, 9, "Numero"}};
    for (const auto& r : refused) {
        act(r.opener);
        // The agenda keeps its postcode in the column the books use for the year, so box 3 reads
        // "Anno" in both archives; only box 9 reads "Numero".
        const QString before = a().view()->field(r.box == 9 ? "Numero" : "Anno").toText();
        const QString box = "Form11.Text" + QString::number(r.box);
        act([&] { a().text(r.box)->setText({}); });
        typeInto(box, "abc");
        answer(OK);
        key(box, Key::Return);
        EXPECT_EQ(lastBox().text,
                  QString("Il campo \"%1\" accetta solo numeri: la scheda non è stata salvata.").arg(r.field));
        // Drops whatever the view held and reads the record anew, so the comparison is with the
        // stored value.
        act([&] { a().view()->refresh(); });
        EXPECT_EQ(a().view()->field(r.box == 9 ? "Numero" : "Anno").toText(), before) << r.field;
        EXPECT_EQ(text(box), "abc") << "the refused text stays to be mended";
        EXPECT_EQ(focused("Form11"), box);
        answer(No); // unloading asks too: the refused text is given up
        unloadForm<Form11>();
    }
}

// A save refused at the question of a command stops the command: the window
// stays on the card with what was typed, the focus in the refused field, and
// the file holds the record as it was.
TEST_F(ArchiveTest, ARefusedSaveStopsEveryCommandThatAskedForIt)
{
    struct Case {
        const char* command;
        std::function<void()> run;
        std::function<void()> before = {}; // the command's own boxes, answered first
    };
    const Case cases[] = {
        {"Ctrl+A", [&] { EXPECT_TRUE(shortcut("Form11", "Ctrl+A")); }},
        {"Chiudi", [&] { pick("Form11.mnuChiudi"); }},
        {"the panel icon", [&] { click("Form11.Image12"); }},
        {"Avanti>", [&] { click("Form11.Label6"); }},
        {"Ultimo", [&] { click("Form11.Label57"); }},
        {"Aggiungi", [&] { click("Form11.Label59"); }},
        {"Cerca", [&] { click("Form11.Label19"); }},
        {"Griglia 2", [&] { pick("Form11.mnuGri2"); }},
        {"Griglia 3", [&] { pick("Form11.mnuGri3"); }},
        {"Rinumera", [&] { pick("Form11.mnuRinumera"); }, [&] { answer(Yes); }},
        {"Cambio valuta", [&] { pick("Form11.mnuValuta"); }, [&] { answerInput("2"); }},
        // The gate comes first: the number is never asked for.
        {"Vai al numero", [&] { pick("Form11.MnuNumero"); }},
        {"Arrotonda", [&] { pick("Form11.mnuArrotonda"); }},
        {"Salva...", [&] { pick("Form11.mnuSave"); }},
        // The print pages come up before their gate: the field asked for shows once the box is answered.
        {"Stampa", [&] { pick("Form11.mnuStampa"); }},
        {"Stampa per ordine", [&] { pick("Form11.mnuOrdin"); }},
        {"Stampa over the total page", [&] {
             click("Form11.Label49");
             pick("Form11.mnuStampa");
         }},
        {"Esci", [&] { pick("Form11.mnuEsci"); }},
    };
    openBooks();
    addBook("Secondo", "10");
    // Reads the table through a record source of its own, so that it sees the file and not the
    // edits the window still holds. Title and year are the two fields each case changes.
    auto stored = [] {
        data::RecordSource file(archive::archiveDatabase(archive::ArchiveKind::Books));
        file.setRecordSource(archive::archiveTable(archive::ArchiveKind::Books));
        file.refresh();
        QStringList out;
        for (; !file.eof(); file.moveNext())
            out << file.field("Titolo").toText() + " " + file.field("Anno").toText();
        return out;
    };
    // Taken once for all the cases: no command may change the file, so the same two records must
    // be found after each of them.
    const QStringList before = stored();
    ASSERT_EQ(before.size(), 2);
    for (const Case& c : cases) {
        // Compares addresses to leave out the first case, which has no edit left over from an
        // earlier one. A No queued there would find no question and be spent on a later box.
        if (&c != cases)
            answer(No); // the last case's refused edit, given up as the window goes
        unloadForm<Form11>();
        openBooks();
        ASSERT_EQ(text("Form11.Text1"), "La Calzatura");
        // One good edit beside the bad year: the save must refuse the card as a whole, so " nuova"
        // may not reach the file on its own.
        typeInto("Form11.Text1", " nuova");
        click("Form11.Text3");
        // The length is read once, before the first key, so each character gets one Back and the
        // field is empty when "abc" is typed.
        for (int i = text("Form11.Text3").size(); i > 0; --i)
            key("Form11.Text3", Key::Back);
        type("Form11.Text3", "abc");
        const size_t shown = boxes().size();
        // Replies are used up in the order they are queued, so those for the command's own box
        // must come before the Sì to the question and the OK to the refusal.
        if (c.before)
            c.before();
        answer(Yes);
        answer(OK);
        c.run();
        // At least two, not exactly two, since "Rinumera" and "Cambio valuta" have a box of their
        // own as well. The next two checks fix the order: question, then refusal, and nothing
        // after it.
        ASSERT_GE(boxes().size(), shown + 2) << c.command;
        EXPECT_EQ(boxes()[boxes().size() - 2].text, "Vuoi salvare le modifiche apportate alla scheda?") << c.command;
        EXPECT_EQ(lastBox().text, "Il campo \"Anno di pubblicazione\" accetta solo numeri: la scheda non è stata salvata.")
            << c.command;
        EXPECT_FALSE(ended()) << c.command;
        ASSERT_TRUE(loaded("Form11")) << c.command;
        EXPECT_TRUE(win("Form11").visible()) << c.command;
        // Windows that the stopped commands might have gone on to open.
        for (const char* other : {"Form2", "Form9"})
            EXPECT_FALSE(loaded(other)) << c.command << " opened " << other;
        EXPECT_EQ(text("Form11.Text1"), "La Calzatura nuova") << c.command;
        EXPECT_EQ(text("Form11.Text3"), "abc") << c.command;
        EXPECT_EQ(text("Form11.Text9"), "1") << c.command;
        EXPECT_EQ(focused("Form11"), "Form11.Text3") << c.command;
        // Being visible is not enough: the page of a print or total command could still cover the
        // field the user is sent back to.
        EXPECT_EQ(reachedAt(ctl("Form11.Text3")), "Form11.Text3") << c.command << ": the field asked for shows";
        EXPECT_FALSE(a().mnuGri2->checked() || a().mnuGri3->checked()) << c.command << ": no grid shown";
        EXPECT_FALSE(visible("Form11.Text13")) << c.command << ": no page opened";
        EXPECT_EQ(screen_->mousePointer(), 0) << c.command;
        EXPECT_EQ(stored(), before) << c.command;
    }
}

TEST_F(ArchiveTest, HelpIconCycle)
{
    openBooks();
    S().HelpCycle = 8;
    click("Form11.Label49");
    click("Form11.Image22");
    EXPECT_EQ(caption("Form11.Label33"), "Calcoli");
    click("Form11.Image22");
    EXPECT_EQ(caption("Form11.Label33"), "Funzione archivi");
    // Two clicks from 8 end at 3 and not at 10: the cycle starts over on the way.
    EXPECT_EQ(S().HelpCycle, 3);
}

TEST_F(ArchiveTest, FieldHelpTexts)
{
    act(app::OpenAgenda);
    answer(OK);
    click("Form11.Image8");
    EXPECT_EQ(lastBox().text, "Campo: \"Indirizzo\", (massimo 90 caratteri).");
    answer(OK);
    click("Form11.Image28");
    EXPECT_TRUE(lastBox().text.startsWith("Campo: \"Prezzo\", numerico - massimo 10 caratteri"));
    EXPECT_TRUE(lastBox().text.contains("\r\n\r\nPer cambiare"));
}

TEST_F(ArchiveTest, RenumberUnderASelection)
{
    openBooks();
    for (const char* t : {"Calze 1", "Altro", "Calze 2", "Calze 3"})
        addBook(t, "1");
    // Numbers with gaps: 5, 9, 12 on the three selected cards.
    act([&] {
        a().text(9)->setText("12");
    });
    // Adding leaves the last card current, so this saves 12 on "Calze 3". The steps below then put
    // 5 on "Calze 1", pass over "Altro" and put 9 on "Calze 2".
    click("Form11.Label60");
    click("Form11.Label54");
    click("Form11.Label6");
    act([&] { a().text(9)->setText("5"); });
    click("Form11.Label60");
    click("Form11.Label6");
    click("Form11.Label6");
    act([&] { a().text(9)->setText("9"); });
    click("Form11.Label60");
    search("Titolo", "calze");
    answer(Yes);
    pick("Form11.mnuRinumera");
    QStringList numbers;
    for (a().view()->moveFirst(); !a().view()->eof(); a().view()->moveNext())
        numbers << a().view()->field("Numero").toText();
    // Numbering starts from 1 within the selection and closes the gaps: 5, 9, 12 become 1, 2, 3.
    // "La Calzatura" is not among them, since it does not contain "calze".
    EXPECT_EQ(numbers, (QStringList{"1", "2", "3"}));
    EXPECT_EQ(a().view()->recordCount(), 3) << "the selection stays";
}

TEST_F(ArchiveTest, GoToNumberWithinTheSelection)
{
    openBooks();
    // The sample has number 1, so counting from 2 makes each title agree with the number its card
    // is given.
    for (int i = 2; i <= 8; ++i)
        addBook(QString("Libro %1").arg(i), "1");
    answerInput("7");
    pick("Form11.MnuNumero");
    EXPECT_EQ(text("Form11.Text1"), "Libro 7");
    answerInput("abc");
    answer(OK);
    pick("Form11.MnuNumero");
    EXPECT_EQ(lastBox().code, 64);
    EXPECT_EQ(text("Form11.Text1"), "Libro 7");
    search("Titolo", "Libro 3");
    // Number 7 exists in the table, but the selection holds only "Libro 3"; a box says so and the
    // card stays.
    answerInput("7");
    answer(OK);
    pick("Form11.MnuNumero");
    EXPECT_EQ(text("Form11.Text1"), "Libro 3") << "a number outside the selection is not reached";
}

// "Vai al numero" and "Arrotonda" pass the pending-changes question before
// their own box: Sì saves and goes on to it, No gives the edit up and ends
// the command.
TEST_F(ArchiveTest, GoToNumberAndRoundAskForTheCardBeforeTheirOwnBox)
{
    const QString question = "Vuoi salvare le modifiche apportate alla scheda?";
    struct Case {
        const char* item;
        int reply;
        std::function<void()> own; // the command's own box, answered
        const char* ownTitle;      // "" when the command ends at the question
        const char* title;         // the card afterwards
    };
    const Case cases[] = {
        {"Form11.MnuNumero", Yes, [&] { answerInput("1"); }, "Vai al numero", "La Calzatura"},
        {"Form11.MnuNumero", No, {}, "", "Secondo"},
        {"Form11.mnuArrotonda", Yes, [&] { answer(Cancel); }, "Arrotonda", "Secondo nuova"},
        {"Form11.mnuArrotonda", No, {}, "", "Secondo"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.item) + (c.reply == Yes ? " Sì" : " No"));
        // Each case needs a fresh program with the sample alone; otherwise the cards and edits of
        // the last case would still be there and the last record would be a different one.
        endWorld();
        startWorld();
        prepare();
        openBooks();
        addBook("Secondo", "10");
        ASSERT_EQ(text("Form11.Text1"), "Secondo");
        typeInto("Form11.Text1", " nuova");
        const size_t before = boxes().size();
        answer(c.reply);
        if (c.own)
            c.own();
        pick(c.item);
        // After No there must be one box only: the command ends there and its own box never opens.
        ASSERT_EQ(boxes().size(), before + (c.own ? 2 : 1));
        EXPECT_EQ(boxes()[before].text, question) << "the card is asked for first";
        if (c.own)
            EXPECT_EQ(lastBox().title, c.ownTitle);
        EXPECT_EQ(text("Form11.Text1").toStdString(), c.title);
        act([&] { a().view()->refresh(); });
        // "Secondo" is the last of the two records. Going to it after the refresh reads what was
        // stored, even where the command has moved the card to "La Calzatura".
        act([&] { a().view()->moveLast(); });
        EXPECT_EQ(a().view()->field("Titolo").toText(), c.reply == Yes ? "Secondo nuova" : "Secondo");
    }
}

TEST_F(ArchiveTest, RoundingAndQuery)
{
    openBooks();
    addBook("A", "12,75");
    addBook("B", "");
    addBook("C", "3");
    addBook("D", "4840,675");
    answer(No);
    pick("Form11.mnuArrotonda");
    // No to this box cuts the decimals off: 4840,675 becomes 4840 and 12,75 becomes 12, where
    // rounding to the nearest would give 4841 and 13.
    EXPECT_EQ(text("Form11.Text12"), "4840") << "the card shows the record that was current";
    click("Form11.Label54");
    click("Form11.Label6");
    EXPECT_EQ(text("Form11.Text12"), "12");
    click("Form11.Label6");
    EXPECT_EQ(text("Form11.Text12"), "") << "a record without a price is passed over";
    click("Form11.Label6");
    EXPECT_EQ(text("Form11.Text12"), "3");

    answerInput("[Prezzo] > 3.5 order by [Titolo]");
    pick("Form11.mnuSql");
    // The rounded prices count: A has 12, C has 3 and D has 4840, so only A and D exceed 3.5.
    // Unlike the fields, the condition takes a dot for the decimals.
    EXPECT_EQ(titles(), (QStringList{"A", "D"}));
    answerInput("1=1; drop table Testi");
    answer(OK);
    pick("Form11.mnuSql");
    EXPECT_EQ(lastBox().title, "Errore");
    // The refused condition leaves the earlier selection as it was.
    EXPECT_EQ(titles(), (QStringList{"A", "D"}));
}

TEST_F(ArchiveTest, GridViewsTicksAndHeadings)
{
    openBooks();
    addBook("Secondo", "7,5");
    struct Step {
        const char* action; // "Image14", "Image16" or a menu item
        bool shown;
        const char *view, *heading27, *heading29;
        bool gri, gri1, gri2, gri3;
    };
    // The steps build on each other, so their order matters. Image14 opens view G and then closes
    // it; from view 3 the first mnuGri1 only closes the grid and the second opens view 1. Headings
    // keep their last words while the grid is closed, which is why they are given for hidden steps
    // too.
    const Step steps[] = {
        {"Image14", true, "G", "Autore", "Anno", true, false, false, false},
        {"Image14", false, "", "Autore", "Anno", false, false, false, false},
        {"mnuGri2", true, "2", "Sottotitolo", "Prezzo", false, false, true, false},
        {"Image16", true, "3", "Autore        ", "Prezzo", true, false, false, true},
        {"mnuGri1", false, "", "Autore        ", "Prezzo", false, false, false, false},
        {"mnuGri1", true, "1", "Autore", "Anno", true, true, false, false},
    };
    for (const Step& st : steps) {
        const QString a1 = st.action;
        if (a1.startsWith("Image"))
            click("Form11." + a1);
        else
            pick("Form11." + a1);
        SCOPED_TRACE(st.action);
        EXPECT_EQ(visible("Form11.Picture3"), st.shown);
        if (st.shown)
            EXPECT_EQ(caption("Form11.Label24"), st.view);
        EXPECT_EQ(caption("Form11.Label27"), st.heading27);
        EXPECT_EQ(caption("Form11.Label29"), st.heading29);
        EXPECT_EQ(a().mnuGri->checked(), st.gri);
        EXPECT_EQ(a().mnuGri1->checked(), st.gri1);
        EXPECT_EQ(a().mnuGri2->checked(), st.gri2);
        EXPECT_EQ(a().mnuGri3->checked(), st.gri3);
        EXPECT_EQ(caption("Form11.Label11"), st.shown ? "Griglia" : "Archivi");
    }
    // View 1 is still open from the last step: one card to a row, the first title in Label31, the
    // second in Label47 with its number in Label45.
    EXPECT_EQ(caption("Form11.Label31"), "La Calzatura");
    EXPECT_EQ(caption("Form11.Label47"), "Secondo");
    EXPECT_EQ(caption("Form11.Label45"), "2");

    // The lettering cycle: large, small, medium.
    for (int points : {12, 8, 10}) {
        click("Form11.Image49");
        EXPECT_EQ(a().label(26)->font().size, points);
    }
    EXPECT_TRUE(a().mnuCaratm->checked());

    // Other archives keep their headings in views 2 and 3.
    unloadForm<Form11>();
    act(app::OpenAgenda);
    pick("Form11.mnuGri2");
    EXPECT_EQ(caption("Form11.Label27"), "Cognome");
    EXPECT_EQ(caption("Form11.Label29"), "Cap");
}

TEST_F(ArchiveTest, LeavingItemStoppedByCancel)
{
    openBooks();
    typeInto("Form11.Text1", "x");
    answer(Cancel);
    pick("Form11.mnuCorpo");
    EXPECT_TRUE(loaded("Form11")) << "Cancel keeps the window open";
    EXPECT_FALSE(loaded("Form4"));
    EXPECT_EQ(screen_->mousePointer(), 0);
    answer(No);
    // Same item, other reply: No lets the window go and Form4 open.
    pick("Form11.mnuCorpo");
    EXPECT_FALSE(loaded("Form11"));
    EXPECT_TRUE(loaded("Form4"));
    // Dropped, not saved.
    act(app::OpenBookArchive);
    EXPECT_EQ(text("Form11.Text1"), "La Calzatura");
}

TEST_F(ArchiveTest, HoverResetKeepsTheSearchMark)
{
    openBooks();
    search("Titolo", "calz");
    // The window's own surface, between the title and the card.
    mouseMove("Form11", 6000, 1500);
    advance(6000);
    EXPECT_TRUE(visible("Form11.Label40"));
    // Only the caption changes, and now the same movement and wait clear the mark. The reset
    // therefore goes by what the label says, not by whether it shows.
    act([&] { a().label(40)->setCaption("Auto On"); });
    mouseMove("Form11", 6000, 1500);
    advance(6000);
    EXPECT_FALSE(visible("Form11.Label40"));
    EXPECT_EQ(caption("Form11.Label40"), "");
}

} // namespace

// It stands after the unnamed namespace, but the fixture is still in reach, as its names are
// visible in the rest of this file.
TEST_F(ArchiveTest, EachPanelPageHasItsOwnButtonOnTopWhereTheHandGoes)
{
    openBooks();
    const std::pair<const char*, const char*> pages[] = {
        {"Form11.Label19", "Form11.Command15"}, // Cerca
        {"Form11.Label49", "Form11.Command4"},  // Totale
        {"Form11.Label50", "Form11.Command18"}, // Ordina
    };
    for (const auto& [opener, button] : pages) {
        // The page shown before would cover the next opener: set it aside.
        act([&] { ctl("Form11.Frame4")->setVisible(false); });
        click(opener);
        ASSERT_TRUE(visible("Form11.Frame4")) << opener;
        // Asks which control the hand would meet at the button's place, so another page's button
        // lying over it would be caught.
        EXPECT_EQ(reachedAt(ctl(button)), button) << opener;
    }
    act([&] { a().ResetArchivePanel(); });
    EXPECT_EQ(reachedAt(a().Command14), "Form11.Command14") << "a help page's OK";
    // The leafing icon beside the title is drawn where it is clicked.
    EXPECT_FALSE(as<Image>("Form11.Image22")->picture().isEmpty());
    EXPECT_EQ(as<Image>("Form11.Image22")->tooltip(), "Sfoglia");

    // The search page as the guided tour lays it out, over the design's buttons: Cerca is what the hand finds.
    closeBox("Form11");
    openBooks();
    // Shows the panel and the button directly, without the opener that would first clear away the
    // other pages' buttons.
    act([&] {
        ctl("Form11.Frame4")->setVisible(true);
        a().Command15->setVisible(true);
    });
    // Makes sure that the other button is really in sight. If it were hidden, the check below
    // would pass without proving which of them lies on top.
    ASSERT_TRUE(visible("Form11.Command4"));
    EXPECT_EQ(reachedAt(a().Command15), "Form11.Command15");
}
