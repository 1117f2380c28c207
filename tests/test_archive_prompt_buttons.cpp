// The archive's command panel pages: the buttons a page shows lie side by
// side where a hand reaches each, the keys are on one of them or in the
// page's list, and Enter does what the button holding them says.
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
    std::vector<CommandButton*> panelButtons()
    {
        std::vector<CommandButton*> shown;
        for (QWidget* w : a().messageFrame()->findChildren<QWidget*>())
            if (auto* b = dynamic_cast<CommandButton*>(w); b && b->isVisibleTo(a().window()))
                shown.push_back(b);
        return shown;
    }
    QString folder(const QString& name)
    {
        const QString f = QDir(files_->programFolder()).filePath(name);
        QDir().mkpath(f);
        return f;
    }
};

} // namespace

// Every page of the panel, from its menu item, label or key: each button that
// shows is reached where a hand aims and lies over no other, "&OK" stands at
// its own place wherever it shows, and the keys are where the page puts them.
// "&OK" and "&No" by Enter close the page, having saved, opened and printed nothing.
TEST_F(ArchivePromptButtonsTest, EveryButtonOfAPageShowsAndEnterDoesWhatTheOneHoldingTheKeysSays)
{
    struct Page {
        const char* name;
        std::function<void()> open;
        const char* keys;
    };
    const std::vector<Page> pages = {
        {"help", [&] { EXPECT_TRUE(shortcut("Form11", "F3")); }, "Form11.Command14"},
        {"search", [&] { click("Form11.Label19"); }, "Form11.Combo1"},
        {"sort", [&] { click("Form11.Label50"); }, "Form11.Combo1"},
        {"total", [&] { click("Form11.Label49"); }, "Form11.Command14"},
        {"print", [&] { pick("Form11.mnuStampa"); }, "Form11.Command14"},
        {"print by order", [&] { pick("Form11.mnuOrdin"); }, "Form11.Combo1"},
        // "&OK" does not show: the keys go to "&No", which also only closes the page.
        {"open a saved copy", [&] { pick("Form11.mnuOpen"); }, "Form11.Command21"},
        {"save a copy", [&] { pick("Form11.mnuSave"); }, "Form11.Command21"},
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
        const std::vector<CommandButton*> shown = panelButtons();
        EXPECT_FALSE(shown.empty());
        for (CommandButton* b : shown) {
            EXPECT_EQ(reachedAt(b), b->fullName().toStdString()) << b->caption().toStdString();
            for (CommandButton* o : shown)
                if (o != b)
                    EXPECT_FALSE(b->geometry().intersects(o->geometry()))
                        << b->caption().toStdString() << " over " << o->caption().toStdString();
        }
        if (visible("Form11.Command14")) {
            const CommandButton& ok = *a().Command14;
            EXPECT_EQ(std::vector<int>({ok.left(), ok.top(), ok.width(), ok.height()}),
                      std::vector<int>({6720, 5400, 735, 375}));
        }
        const QString keys = QString::fromLatin1(p.keys);
        EXPECT_EQ(focused().toStdString(), keys.toStdString());
        if (focused() != keys || !keys.contains("Command"))
            continue;
        const QString says = caption(keys);
        key(keys, Key::Return);
        EXPECT_TRUE(says == "&OK" || says == "&No") << says.toStdString();
        EXPECT_FALSE(visible("Form11.Frame4"));
        EXPECT_TRUE(fileDialogs_->asked.empty());
        EXPECT_EQ(printer_->dialogs, 0);
        EXPECT_TRUE(printer_->printed.empty());
    }
}

// A page's own button, reached by Tab and pressed by Enter, does its page's
// command: the copy is saved, opened back, the archive printed, the total made.
TEST_F(ArchivePromptButtonsTest, EnterOnAPagesOwnButtonCarriesOutItsCommand)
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
    click("Form11.Label59");
    act([&] { a().text(1)->setText("Secondo"); });
    click("Form11.Label60");
    ASSERT_EQ(a().view()->recordCount(), 2);
    pick("Form11.mnuOpen");
    tabTo("Form11.Command20");
    fileDialogs_->script = {QDir(there).filePath("Libri.sqlite")};
    key("Form11.Command20", Key::Return);
    EXPECT_EQ(fileDialogs_->asked.back(), "Apri");
    EXPECT_EQ(a().view()->recordCount(), 1);
    EXPECT_EQ(text("Form11.Text1"), "La Calzatura");
    EXPECT_FALSE(visible("Form11.Frame4"));

    pick("Form11.mnuStampa");
    tabTo("Form11.Command19");
    key("Form11.Command19", Key::Return);
    EXPECT_EQ(printer_->dialogs, 1);
    ASSERT_EQ(printer_->printed.size(), 1u);
    EXPECT_TRUE(printer_->printed[0].startsWith("La Calzatura"));

    click("Form11.Label49");
    tabTo("Form11.Command4");
    key("Form11.Command4", Key::Return);
    EXPECT_TRUE(caption("Form11.Label38").startsWith("Spesa totale =")) << caption("Form11.Label38").toStdString();
    EXPECT_NE(caption("Form11.Label38"), "Spesa totale =") << "the total is written after the words";
    EXPECT_TRUE(visible("Form11.Frame4"));
}
