// The index boxes as the window system delivers what the user does there:
// keys typed into the edit line, clicks and double clicks on the open list.
#include "app/openers.h"
#include "encyclopedia/form5.h"
#include "encyclopedia/topics.h"
#include "kit.h"
#include "newspaper/news1.h"
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

using namespace vt;
using namespace vt::test;

namespace {

class IndexBoxTest : public VitaloraTest {
protected:
    struct Parts {
        QLineEdit* edit = nullptr;
        QListWidget* list = nullptr;
    };
    // The box's edit line and list, its window active; the edit line must be
    // what lies on top at its own middle, seen from the window.
    Parts parts(const QString& path)
    {
        auto* box = as<ComboBox>(path);
        Parts p{box->findChild<QLineEdit*>(), box->findChild<QListWidget*>()};
        EXPECT_TRUE(p.edit && p.list);
        if (!p.edit || !p.list)
            return p;
        box->window()->activateWindow();
        QApplication::processEvents();
        const QPoint mid = p.edit->mapTo(box->window(), p.edit->rect().center());
        EXPECT_EQ(box->window()->childAt(mid), p.edit) << "the edit line is in sight";
        p.edit->setFocus();
        return p;
    }
    static int row(QListWidget* list, const QString& entry)
    {
        for (int i = 0; i < list->count(); ++i)
            if (list->item(i)->text() == entry)
                return i;
        return -1;
    }
    void typeAndEnter(QLineEdit* edit, const QString& s)
    {
        QTest::keyClicks(edit, s);
        QTest::keyClick(edit, Qt::Key_Return);
        act([] {});
    }
};

} // namespace

TEST_F(IndexBoxTest, TheContentsIndexTakesTypedSubjectsAndTheEntryDoubleClicked)
{
    act(app::OpenContents);
    shortcut("Form5", "F2"); // the search page shows the index list
    const Parts p = parts("Form5.Combo1");
    ASSERT_TRUE(p.edit && p.list);

    // The first Enter hands the term to the data search, the second opens the subject.
    typeAndEnter(p.edit, "Calorie");
    advance(20);
    QTest::keyClick(p.edit, Qt::Key_Return);
    act([] {});
    EXPECT_EQ(caption("Form5.Label7"), "Calorie");
    EXPECT_TRUE(visible("Form5.Frame9"));

    // An entry picked, then the text cleared: a double click on that same,
    // still highlighted entry opens it. The page shown covers the list, so
    // the user closes it first each time.
    const int acqua = row(p.list, "Acqua");
    ASSERT_GE(acqua, 0);
    click("Form5.Image14");
    dblClickEntry("Form5.Combo1", acqua);
    EXPECT_EQ(caption("Form5.Label7"), "Acqua");
    act([] { form<encyclopedia::Form5>().Combo1->setText({}); });
    act([] { encyclopedia::runTopic(QStringLiteral("TopicCalorie")); });
    click("Form5.Image14");
    dblClickEntry("Form5.Combo1", acqua);
    EXPECT_EQ(text("Form5.Combo1"), "Acqua");
    EXPECT_EQ(caption("Form5.Label7"), "Acqua");
    expectNoBoxes();
}

TEST_F(IndexBoxTest, TheNewspapersCategoryBoxTakesATypedName)
{
    showForm<newspaper::News1>();
    advance(1400);
    click("News1.Label28");
    const Parts p = parts("News1.Combo3");
    ASSERT_TRUE(p.edit && p.list);
    // Another entry highlighted first: Enter takes what was typed, not the highlight.
    const int first = 0;
    p.list->setCurrentRow(first);
    act([] {});
    p.edit->selectAll();
    typeAndEnter(p.edit, "Alimentazione");
    EXPECT_EQ(caption("News1.Label40"), "Alimentazione");
    EXPECT_FALSE(visible("News1.Frame4"));
    expectNoBoxes();
}
