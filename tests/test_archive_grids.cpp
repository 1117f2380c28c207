// The archive's grids as the user reads and corrects them: every column of
// the grid views under its heading, the data grid's headings, refusals and
// held cells in the card's words, and numbers two cards may share.
#include "app/openers.h"
#include "archive/form11.h"
#include "grid_hand.h"
#include "kit.h"
#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>

using namespace vt;
using namespace vt::test;
using vt::archive::Form11;

namespace {

struct Archive {
    const char* name;
    void (*open)();
    // Each heading of the grid views, by the card box beside the label that
    // names the same field in this archive.
    std::vector<std::pair<const char*, int>> boxOf;
};

const std::vector<std::pair<const char*, int>> Titles = {{"Titolo", 1},      {"Autore", 5}, {"Autore        ", 5},
                                                         {"Sottotitolo", 2}, {"Editore", 7}, {"Anno", 3},
                                                         {"Prezzo", 12},     {"Paese", 4}};
const Archive Archives[] = {
    {"address book", app::OpenAgenda, {{"Nome", 1}, {"Cognome", 5}, {"Via", 2}, {"Cap", 3}, {"Paese", 4}}},
    {"books", app::OpenBookArchive, Titles},
    {"discs", app::OpenDiscArchive, Titles},
    {"videos", app::OpenVideoArchive, Titles},
};

class ArchiveGridsTest : public GridHandTest {
protected:
    void SetUp() override
    {
        GridHandTest::SetUp();
        prepare();
    }
    void prepare()
    {
        S().LineBreak = "\r\n";
        S().WindowedMode = true;
    }
    Form11& a() { return Forms::instance<Form11>(); }
    // The first card filled in every box, as a hand fills and saves it.
    void fillFirstCard()
    {
        if (visible("Form11.Picture2"))
            click("Form11.Label18"); // Foto: the picture panel away from the fields under it
        const std::pair<int, const char*> values[] = {
            {1, "Primo"}, {2, "Secondo"}, {3, "1999"}, {4, "Italia"}, {5, "Quinto"}, {7, "Settimo"}, {12, "12,5"},
        };
        for (const auto& [box, value] : values) {
            const QString path = "Form11.Text" + QString::number(box);
            click(path);
            for (int i = text(path).size(); i > 0; --i)
                key(path, Key::Back);
            type(path, value);
        }
        click("Form11.Label60"); // Salva
    }
    // The first row of the grid view shown: each heading and the value under it.
    std::vector<std::pair<QString, QString>> firstRow()
    {
        const char* headings[] = {"Label26", "Label27", "Label28", "Label29", "Label42"};
        const char* cells[] = {"Label31", "Label32", "Label41", "Label30", "Label46"};
        std::vector<std::pair<QString, QString>> out;
        for (int c = 0; c < 5; ++c)
            out.emplace_back(caption(QString("Form11.") + headings[c]), caption(QString("Form11.") + cells[c]));
        return out;
    }
    int dataColumn(const QString& heading) { return column("Form11.DataGrid1", heading); }
    QStringList headings()
    {
        QStringList out;
        auto* table = as<data::DataGrid>("Form11.DataGrid1")->findChild<QTableWidget*>();
        for (int c = 0; table && c < table->columnCount(); ++c)
            out << table->horizontalHeaderItem(c)->text();
        return out;
    }
};

} // namespace

// In every archive and every grid view, the value under a heading is what the
// card shows beside the label of that name.
TEST_F(ArchiveGridsTest, EveryColumnShowsTheFieldItsHeadingNames)
{
    const struct {
        const char* name;
        std::function<void()> show;
    } views[] = {
        {"grid view 1 (Ctrl+B)", [&] { ASSERT_TRUE(shortcut("Form11", "Ctrl+B")); }},
        {"grid view 2", [&] { pick("Form11.mnuGri2"); }},
        {"grid view 3", [&] { click("Form11.Image16"); }},
    };
    for (const Archive& ar : Archives) {
        SCOPED_TRACE(ar.name);
        endWorld();
        startWorld();
        prepare();
        act(ar.open);
        fillFirstCard();
        expectNoBoxes();
        for (const auto& v : views) {
            SCOPED_TRACE(v.name);
            v.show();
            ASSERT_TRUE(visible("Form11.Picture3"));
            for (const auto& [heading, value] : firstRow()) {
                const auto it = std::find_if(ar.boxOf.begin(), ar.boxOf.end(),
                                             [&](const auto& h) { return heading == QString::fromUtf8(h.first); });
                ASSERT_NE(it, ar.boxOf.end()) << "a heading no card label names: " << heading.toStdString();
                EXPECT_EQ(value.toStdString(), text("Form11.Text" + QString::number(it->second)).toStdString())
                    << "under " << heading.toStdString();
            }
        }
    }
}

// The data grid heads each field as the archive's card names it, and its
// refusal and the held-cell box say the same name.
TEST_F(ArchiveGridsTest, TheDataGridSpeaksTheCardsWords)
{
    const struct {
        const char* name;
        void (*open)();
        QStringList shown, notShown;
    } cases[] = {
        {"address book", app::OpenAgenda, {"Nome", "Via", "Cap", "Cognome", "Telefono", "Costi", "Luogo di nascita"},
         {"Titolo", "Sottotitolo", "Anno", "Autore", "Editore", "Prezzo"}},
        {"books",
         app::OpenBookArchive,
         {"Titolo", "Sottotitolo", "Anno di pubblicazione", "Autore", "Editore", "Prezzo"},
         {"Anno"}},
        {"discs", app::OpenDiscArchive, {"Titolo", "Complesso", "Genere", "Prezzo"}, {"Sottotitolo", "Data"}},
        {"videos", app::OpenVideoArchive, {"Titolo", "Regista", "Genere", "Prezzo"}, {"Sottotitolo", "Data"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        act(c.open);
        pick("Form11.mnuSeleziona");
        const QStringList seen = headings();
        for (const QString& h : c.shown)
            EXPECT_TRUE(seen.contains(h)) << h.toStdString() << " in " << seen.join(", ").toStdString();
        for (const QString& h : c.notShown)
            EXPECT_FALSE(seen.contains(h)) << h.toStdString() << " in " << seen.join(", ").toStdString();
        // Each heading shows whole, the long ones too.
        const QHeaderView* top = as<data::DataGrid>("Form11.DataGrid1")->findChild<QTableWidget*>()->horizontalHeader();
        for (int i = 0; i < int(seen.size()); ++i)
            EXPECT_GE(top->sectionSize(i), top->sectionSizeHint(i)) << seen[i].toStdString();
        unloadForm<Form11>();
    }

    act(app::OpenAgenda);
    pick("Form11.mnuSeleziona");
    answer(OK);
    editCell("Form11.DataGrid1", 0, dataColumn("Costi"), "dieci");
    EXPECT_EQ(lastBox().text, "Il campo \"Costi\" accetta solo numeri: la modifica non è stata salvata.");
    answer(OK);
    closeBox("Form11");
    ASSERT_TRUE(loaded("Form11"));
    EXPECT_EQ(lastBox().text, "La cella \"Costi\" contiene un valore che il campo non accetta: correggilo, oppure "
                              "premi Esc per rinunciare alla modifica, poi riprova.");
    key("Form11.DataGrid1", Key::Escape);
    // The postcode likewise, under its own heading.
    answer(OK);
    editCell("Form11.DataGrid1", 0, dataColumn("Cap"), "4O125");
    EXPECT_EQ(lastBox().text, "Il campo \"Cap\" accetta solo numeri: la modifica non è stata salvata.");
    key("Form11.DataGrid1", Key::Escape);
}

// In these archives the number is no key: a number another card has is
// stored on the edited card alone, with no refusal and no exchange.
TEST_F(ArchiveGridsTest, TwoCardsMayShareANumber)
{
    for (void (*open)() : {app::OpenBookArchive, app::OpenAgenda}) {
        act(open);
        const QString first = text("Form11.Text1");
        click("Form11.Label59"); // Aggiungi: the second card, numbered 2
        typeInto("Form11.Text1", "Seconda");
        click("Form11.Label60");
        ASSERT_EQ(a().view()->recordCount(), 2);
        pick("Form11.mnuSeleziona");
        ASSERT_EQ(cardRow("Form11.DataGrid1", "1"), 0);
        editCell("Form11.DataGrid1", 0, dataColumn("Numero"), "2");
        expectNoBoxes();
        answer(Yes); // New asks for the grid's corrections
        click("Form11.Image18");
        unloadForm<Form11>();
        act(open);
        QStringList cards;
        auto* v = a().view();
        for (v->moveFirst(); !v->eof(); v->moveNext())
            cards << v->field("Numero").toText() + " " + v->field("Titolo").toText();
        EXPECT_EQ(cards, (QStringList{"2 " + first, "2 Seconda"}));
        unloadForm<Form11>();
        dialogs_->shown.clear();
    }
}
