// The archive's command panel pages: a page's own button stands over "&OK",
// so the user sees each button of the page once, reached where a hand aims;
// the keys are on the one that shows there, or in the page's list, and by
// keys alone each page does what it says.
#include "aim.h"
#include "app/openers.h"
#include "archive/form11.h"
#include "kit.h"
#include "platform/controls.h"
#include <QDir>
#include <QFile>
#include <functional>

using namespace vt;
using namespace vt::test;
using vt::archive::Form11;

namespace {

class ArchivePromptButtonsTest : public VitaloraTest {
protected:
    void SetUp() override
    {
        VitaloraTest::SetUp();
        S().LineBreak = "\r\n";
        S().WindowedMode = true;
    }
    Form11& a() { return Forms::instance<Form11>(); }
    // The panel's buttons the user sees: shown, and reached where a hand aims at them.
    std::vector<CommandButton*> seenButtons()
    {
        std::vector<CommandButton*> seen;
        for (QWidget* w : a().messageFrame()->findChildren<QWidget*>())
            if (auto* b = dynamic_cast<CommandButton*>(w); b && b->isVisibleTo(a().window()) && aimAt(*b).at)
                seen.push_back(b);
        return seen;
    }
    QString folder(const QString& name)
    {
        const QString f = QDir(files_->programFolder()).filePath(name);
        QDir().mkpath(f);
        return f;
    }
    // A book card given by hand and saved by Enter in its price.
    void addBook(const QString& title, const QString& year, const QString& price)
    {
        click("Form11.Label59");
        typeInto("Form11.Text1", title);
        typeInto("Form11.Text3", year);
        typeInto("Form11.Text12", price);
        key("Form11.Text12", Key::Return);
    }
};

QString plain(QString caption) { return caption.remove('&'); }

} // namespace

// Every page of the panel, from its label, menu item or key: the buttons the
// user sees are the page's own, each once (no two reading "OK"), none over
// another; the page's own button stands at its place over "&OK", which lies
// wholly beneath it; and the keys are where the page puts them, on a control
// that shows.
TEST_F(ArchivePromptButtonsTest, EveryPageShowsItsButtonsOnceWithTheKeysOnOneThatShows)
{
    struct Page {
        const char* name;
        std::function<void()> open;
        QStringList buttons; // as the page shows them
        const char* keys;
    };
    const std::vector<Page> pages = {
        {"help", [&] { EXPECT_TRUE(shortcut("Form11", "F3")); }, {"&OK"}, "Form11.Command14"},
        {"search", [&] { click("Form11.Label19"); }, {"Cerc&a", "C&hiudi", "?"}, "Form11.Combo1"},
        {"sort", [&] { click("Form11.Label50"); }, {"Or&dina", "C&hiudi", "?"}, "Form11.Combo1"},
        {"total", [&] { click("Form11.Label49"); }, {"O&K", "C&hiudi", "?"}, "Form11.Command4"},
        {"print by order", [&] { pick("Form11.mnuOrdin"); }, {"Cont&inua", "C&hiudi", "?"}, "Form11.Combo1"},
        {"print", [&] { pick("Form11.mnuStampa"); }, {"Cont&inua", "&No", "?"}, "Form11.Command19"},
        // "&OK" hidden: "&No" closes the page as it would, and replaces or copies no file.
        {"open a saved copy", [&] { pick("Form11.mnuOpen"); }, {"&Apri..", "&No", "?"}, "Form11.Command21"},
        {"save a copy", [&] { pick("Form11.mnuSave"); }, {"Sal&va..", "&No", "?"}, "Form11.Command21"},
    };
    for (const Page& p : pages) {
        SCOPED_TRACE(p.name);
        endWorld();
        startWorld();
        S().LineBreak = "\r\n";
        S().WindowedMode = true;
        act(app::OpenBookArchive);
        p.open();
        ASSERT_TRUE(visible("Form11.Frame4"));
        QStringList seen, read;
        for (CommandButton* b : seenButtons()) {
            seen << b->caption();
            read << plain(b->caption());
            EXPECT_EQ(reachedAt(b), b->fullName().toStdString());
            for (CommandButton* o : seenButtons())
                if (o != b)
                    EXPECT_FALSE(b->geometry().intersects(o->geometry()))
                        << b->caption().toStdString() << " over " << o->caption().toStdString();
        }
        QStringList expected = p.buttons;
        seen.sort();
        expected.sort();
        EXPECT_EQ(seen.join(" | ").toStdString(), expected.join(" | ").toStdString());
        read.removeDuplicates();
        EXPECT_EQ(read.size(), seen.size()) << "two buttons read the same: " << seen.join(" | ").toStdString();
        for (CommandButton* own : {a().Command4, a().Command15, a().Command18, a().Command19, a().Command20,
                                   a().Command22})
            if (visible(own->fullName())) {
                EXPECT_EQ(std::vector<int>({own->left(), own->top(), own->width(), own->height()}),
                          std::vector<int>({6360, 5400, 1095, 375}));
                if (visible("Form11.Command14"))
                    EXPECT_EQ(aimAt(*a().Command14).by.toStdString(), own->fullName().toStdString());
            }
        if (visible("Form11.Command14")) {
            const CommandButton& ok = *a().Command14;
            EXPECT_EQ(std::vector<int>({ok.left(), ok.top(), ok.width(), ok.height()}),
                      std::vector<int>({6720, 5400, 735, 375}));
        }
        EXPECT_EQ(focused().toStdString(), p.keys);
        EXPECT_EQ(reachedAt(ctl(p.keys)), p.keys) << "the keys are on a control that shows";
    }
}

// By keys alone, from where each page leaves them: the search page takes a
// field and a value and Enter selects the books; the total page's Enter adds
// up their prices; the sort page takes a field, its Enter only confirms it,
// and Enter on "Or&dina" sorts; the print pages print on Enter; the open and
// save pages close on Enter, having touched no file.
TEST_F(ArchivePromptButtonsTest, ByKeysAloneEachPageDoesWhatItSays)
{
    act(app::OpenBookArchive);
    addBook("Primo", "1999", "10");
    addBook("Secondo", "1999", "2,5");
    ASSERT_TRUE(boxes().empty()) << lastBox().text.toStdString();

    click("Form11.Label19");
    ASSERT_EQ(focused().toStdString(), "Form11.Combo1");
    typeAtFocus("Anno");
    pressAtFocus(Qt::Key_Return);
    ASSERT_EQ(focused().toStdString(), "Form11.Text13") << "Enter in the list goes on to the value";
    typeAtFocus("1999");
    pressAtFocus(Qt::Key_Return);
    EXPECT_TRUE(boxes().empty()) << lastBox().text.toStdString();
    EXPECT_EQ(caption("Form11.Label40"), "Ricerca");
    EXPECT_TRUE(visible("Form11.Label40"));
    EXPECT_EQ(text("Form11.Text3"), "1999");

    // The two books selected: their prices alone make the total.
    click("Form11.Label49");
    ASSERT_EQ(focused().toStdString(), "Form11.Command4");
    pressAtFocus(Qt::Key_Return);
    EXPECT_EQ(caption("Form11.Label38").toStdString(), "Spesa totale = 12,50");
    EXPECT_TRUE(visible("Form11.Frame4")) << "the total is read on its page";

    click("Form11.Label40"); // the selection ends
    click("Form11.Label50");
    ASSERT_EQ(focused().toStdString(), "Form11.Combo1");
    typeAtFocus("Titolo");
    pressAtFocus(Qt::Key_Return);
    EXPECT_FALSE(visible("Form11.Label40")) << "Enter in the sort page's list only confirms the field";
    tabTo("Form11.Command18");
    pressAtFocus(Qt::Key_Return);
    EXPECT_EQ(caption("Form11.Label40"), "Ordinato");
    EXPECT_TRUE(visible("Form11.Label40"));

    pick("Form11.mnuStampa");
    ASSERT_EQ(focused().toStdString(), "Form11.Command19");
    pressAtFocus(Qt::Key_Return);
    EXPECT_EQ(printer_->dialogs, 1);
    ASSERT_EQ(printer_->printed.size(), 1u);
    EXPECT_TRUE(printer_->printed[0].contains("Primo") && printer_->printed[0].contains("Secondo"));

    pick("Form11.mnuOrdin");
    ASSERT_EQ(focused().toStdString(), "Form11.Combo1");
    // Over what the list's line still holds.
    pressAtFocus(Qt::Key_End);
    pressAtFocus(Qt::Key_Home, Qt::ShiftModifier);
    typeAtFocus("Titolo");
    pressAtFocus(Qt::Key_Return);
    EXPECT_EQ(printer_->dialogs, 2);
    ASSERT_EQ(printer_->printed.size(), 2u);
    EXPECT_LT(printer_->printed[1].indexOf("Primo"), printer_->printed[1].indexOf("Secondo"));

    for (const char* item : {"Form11.mnuOpen", "Form11.mnuSave"}) {
        SCOPED_TRACE(item);
        pick(item);
        ASSERT_EQ(focused().toStdString(), "Form11.Command21");
        pressAtFocus(Qt::Key_Return);
        EXPECT_FALSE(visible("Form11.Frame4"));
        EXPECT_TRUE(fileDialogs_->asked.empty());
    }
    EXPECT_EQ(printer_->printed.size(), 2u);
}

// A page's own button on the open and save pages, reached by Tab from "&No"
// and pressed by Enter, does its page's command: the copy is saved, then
// opened back.
TEST_F(ArchivePromptButtonsTest, EnterOnTheCopyPagesOwnButtonsSavesAndOpens)
{
    act(app::OpenBookArchive);
    pick("Form11.mnuSave");
    tabTo("Form11.Command22");
    const QString there = folder("Chiavetta");
    fileDialogs_->script = {there};
    key("Form11.Command22", Key::Return);
    EXPECT_EQ(fileDialogs_->asked, std::vector<QString>{"Salva"});
    EXPECT_TRUE(QFile::exists(QDir(there).filePath("Libri.sqlite")));
    EXPECT_FALSE(visible("Form11.Frame4"));

    // A card added after the copy goes with the copy opened back.
    addBook("Secondo", "2001", "3");
    ASSERT_EQ(a().view()->recordCount(), 2);
    pick("Form11.mnuOpen");
    tabTo("Form11.Command20");
    fileDialogs_->script = {QDir(there).filePath("Libri.sqlite")};
    key("Form11.Command20", Key::Return);
    EXPECT_EQ(fileDialogs_->asked.back(), "Apri");
    EXPECT_EQ(a().view()->recordCount(), 1);
    EXPECT_NE(text("Form11.Text1"), "Secondo");
    EXPECT_FALSE(visible("Form11.Frame4"));
}
