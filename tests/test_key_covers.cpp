// Keys never reach what the user cannot see: Tab and Shift+Tab stop only on
// controls that show, and a view coming over the box that holds the keys
// takes them, so nothing under it changes.
#include "app/openers.h"
#include "archive/form11.h"
#include "encyclopedia/topics.h"
#include "kit.h"
#include "newspaper/news1.h"
#include "platform/controls.h"
#include <functional>

using namespace vt;
using namespace vt::test;

namespace {

class KeyCoverTest : public VitaloraTest {
protected:
    // Every text box and option of a window, as it stands.
    std::map<std::string, std::string> boxes(const QString& window)
    {
        std::map<std::string, std::string> out;
        Form& f = windowNamed(window);
        for (const QString& name : f.controlNames()) {
            QObject* o = f.findControl(name);
            if (auto* t = dynamic_cast<TextBox*>(o))
                out[name.toStdString()] = t->text().toStdString();
            else if (auto* b = dynamic_cast<OptionButton*>(o))
                out[name.toStdString()] = std::to_string(b->value());
            else if (auto* c = dynamic_cast<CheckBox*>(o))
                out[name.toStdString()] = std::to_string(c->value());
        }
        return out;
    }
};

struct View {
    const char* name;
    std::function<void()> open;
};

} // namespace

TEST_F(KeyCoverTest, TabAndShiftTabStopOnlyOnControlsThatShow)
{
    const View views[] = {
        {"the fitness window's first view, the start picture over the level question",
         [&] {
             act(app::OpenFitness);
             advance(1000);
         }},
        {"a topic page over the contents window's index page",
         [&] {
             act(app::OpenContents);
             act(encyclopedia::TopicSAgostino);
             advance(100);
         }},
        {"the newspaper's reading view",
         [&] {
             showForm<newspaper::News1>();
             advance(1400);
         }},
        {"the newspaper's save prompt",
         [&] {
             showForm<newspaper::News1>();
             advance(1400);
             pick("News1.mnuSalva");
         }},
        {"the newspaper's print prompt",
         [&] {
             showForm<newspaper::News1>();
             advance(1400);
             pick("News1.mnuStampa");
         }},
        {"the newspaper's open prompt",
         [&] {
             showForm<newspaper::News1>();
             advance(1400);
             pick("News1.mnuApri");
         }},
        {"the book archive's grid view",
         [&] {
             act(app::OpenBookArchive);
             ASSERT_TRUE(shortcut("Form11", "Ctrl+B"));
         }},
        {"the address book's card",
         [&] { act(app::OpenAgenda); }},
    };
    for (const View& v : views) {
        SCOPED_TRACE(v.name);
        endWorld();
        startWorld();
        v.open();
        const QStringList hidden = hiddenTabStops();
        EXPECT_TRUE(hidden.isEmpty()) << hidden.join("; ").toStdString();
    }
}

// The fitness window opens on its start picture; the level question's
// answers lie under it. Tab and Space there choose nothing.
TEST_F(KeyCoverTest, KeysOverTheFitnessStartPictureChooseNoAnswer)
{
    act(app::OpenFitness);
    advance(1000);
    const auto before = boxes("Form6");
    pressAtFocus(Qt::Key_Tab);
    pressAtFocus(Qt::Key_Space);
    pressAtFocus(Qt::Key_Tab);
    pressAtFocus(Qt::Key_Space);
    EXPECT_EQ(boxes("Form6"), before);
}

// A grid view over the card: letters typed at once go to no box under it, in
// every archive. (The third view leaves the title box in sight, and its keys.)
TEST_F(KeyCoverTest, AGridViewOverTheCardTakesTheKeys)
{
    const View archives[] = {{"books", app::OpenBookArchive},
                             {"discs", app::OpenDiscArchive},
                             {"videos", app::OpenVideoArchive},
                             {"addresses", app::OpenAgenda}};
    const View views[] = {{"grid view 1 (Ctrl+B)", [&] { ASSERT_TRUE(shortcut("Form11", "Ctrl+B")); }},
                          {"grid view 2", [&] { pick("Form11.mnuGri2"); }}};
    for (const View& a : archives) {
        for (const View& v : views) {
            SCOPED_TRACE(std::string(a.name) + ", " + v.name);
            endWorld();
            startWorld();
            act(a.open);
            const auto before = boxes("Form11");
            v.open();
            advance(1000); // the view has slid in
            typeAtFocus("zz");
            EXPECT_EQ(boxes("Form11"), before);
        }
    }
}
