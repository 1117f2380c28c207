// The section windows' menus and controls as the user meets them at load,
// item by item and control by control, against the recorded tables in
// section_designs/: a change to the shared design shows here first. With
// VITALORA_RECORD_DESIGNS set the tables are written anew instead.
#include "kit.h"
#include "platform/controls.h"
#include "platform/scheduler.h"
#include <QDir>
#include <QFile>

using namespace vt;
using namespace vt::test;

namespace {

const char* const Windows[] = {"Form3", "Form4", "Form6", "Form7", "Form8", "Form9", "Form10", "Form14", "Form15",
                               // the book windows, which share a design of their own
                               "Calz", "Vang", "Platone"};

QString flags(bool checked, bool enabled, bool visible)
{
    return QStringLiteral("%1%2%3").arg(checked ? "v" : "-", enabled ? "e" : "-", visible ? "s" : "-");
}

void menuLines(const MenuItem* m, int depth, QStringList& out)
{
    out << QStringLiteral("%1%2 | %3 | %4 | %5 | %6")
               .arg(QString(depth * 2, QLatin1Char(' ')), m->name(), m->caption(), m->shortcut(),
                    flags(m->checked(), m->enabled(), m->visible()), m->onClick ? "action" : "");
    for (const MenuItem* c : m->items())
        menuLines(c, depth + 1, out);
}

// The items in the order they were made: the window's menu bar, then each menu's own order.
QStringList menuTable(Form& f)
{
    QStringList out;
    (void)f.caption(); // touching the window loads it
    QObject* owner = nullptr;
    for (const QString& n : f.controlNames())
        if (auto* m = dynamic_cast<MenuItem*>(f.findControl(n))) {
            owner = m->parent();
            break;
        }
    if (!owner)
        return out;
    for (QObject* o : owner->children())
        if (auto* m = dynamic_cast<MenuItem*>(o); m && !m->parentItem())
            menuLines(m, 0, out);
    return out;
}

QString containerOf(const Control* c)
{
    for (QWidget* w = c->parentWidget(); w; w = w->parentWidget())
        if (auto* p = dynamic_cast<const Control*>(w))
            return p->name();
    return QStringLiteral("-");
}

// Its place in the stack of its container's controls (0 lies lowest).
int stackPlace(const Control* c)
{
    int at = 0;
    for (QObject* o : c->parentWidget()->children()) {
        if (o == c)
            return at;
        if (dynamic_cast<Control*>(o))
            ++at;
    }
    return -1;
}

const char* kind(const Control* c)
{
    if (dynamic_cast<const Label*>(c))
        return "Label";
    if (dynamic_cast<const TextBox*>(c))
        return "TextBox";
    if (dynamic_cast<const CommandButton*>(c))
        return "CommandButton";
    if (dynamic_cast<const Frame*>(c))
        return "Frame";
    if (dynamic_cast<const PictureBox*>(c))
        return "PictureBox";
    if (dynamic_cast<const Image*>(c))
        return "Image";
    if (dynamic_cast<const Line*>(c))
        return "Line";
    if (dynamic_cast<const Shape*>(c))
        return "Shape";
    if (dynamic_cast<const CheckBox*>(c))
        return "CheckBox";
    if (dynamic_cast<const OptionButton*>(c))
        return "OptionButton";
    if (dynamic_cast<const ListControl*>(c))
        return "List";
    if (dynamic_cast<const HScrollBar*>(c))
        return "HScrollBar";
    return "Control";
}

QString font(const FontSpec& s) { return QStringLiteral("%1 %2%3").arg(s.name).arg(s.size).arg(s.bold ? " b" : ""); }

QString controlLine(const QString& name, QObject* o)
{
    if (auto* t = dynamic_cast<Timer*>(o))
        return QStringLiteral("%1 | timer %2 %3").arg(name).arg(t->interval()).arg(t->enabled() ? "on" : "off");
    auto* c = dynamic_cast<Control*>(o);
    if (!c)
        return {};
    QString own;
    if (auto* l = dynamic_cast<Label*>(c))
        own = QStringLiteral("caption \"%1\" align %2 backstyle %3").arg(l->caption()).arg(l->alignment()).arg(l->backStyle());
    else if (auto* b = dynamic_cast<CommandButton*>(c))
        own = QStringLiteral("caption \"%1\" picture %2").arg(b->caption(), b->picture());
    else if (auto* fr = dynamic_cast<Frame*>(c))
        own = QStringLiteral("caption \"%1\"").arg(fr->caption());
    else if (auto* i = dynamic_cast<Image*>(c))
        own = QStringLiteral("picture %1 stretch %2").arg(i->picture()).arg(i->stretch());
    else if (auto* p = dynamic_cast<PictureBox*>(c))
        own = QStringLiteral("picture %1").arg(p->picture());
    else if (auto* ln = dynamic_cast<Line*>(c))
        own = QStringLiteral("line %1,%2 %3,%4 colour %5").arg(ln->x1()).arg(ln->y1()).arg(ln->x2()).arg(ln->y2()).arg(ln->borderColor(), 6, 16, QLatin1Char('0'));
    else if (auto* x = dynamic_cast<CheckBox*>(c))
        own = QStringLiteral("caption \"%1\"").arg(x->caption());
    else if (auto* x = dynamic_cast<OptionButton*>(c))
        own = QStringLiteral("caption \"%1\"").arg(x->caption());
    return QStringLiteral("%1 | %2 in %3 #%4 | %5 %6 %7x%8 | %9 | tip \"%10\" | fore %11 back %12 | %13 | border %14 pointer %15 | %16")
        .arg(name, QString::fromLatin1(kind(c)), containerOf(c))
        .arg(stackPlace(c))
        .arg(c->left()).arg(c->top()).arg(c->width()).arg(c->height())
        .arg(flags(false, c->enabled(), c->visible()), c->tooltip())
        .arg(c->foreColor(), 6, 16, QLatin1Char('0')).arg(c->backColor(), 6, 16, QLatin1Char('0'))
        .arg(font(c->font()))
        .arg(c->borderStyle()).arg(c->mousePointer())
        .arg(own);
}

QStringList controlTable(Form& f)
{
    QStringList out;
    out << QStringLiteral("window | \"%1\" %2x%3 | %4").arg(f.caption()).arg(f.width()).arg(f.height()).arg(f.picture());
    for (const QString& n : f.controlNames())
        if (QObject* o = f.findControl(n); o && !dynamic_cast<MenuItem*>(o))
            out << controlLine(n, o);
    return out;
}

QString recordPath(const QString& window, const char* what)
{
    return QStringLiteral(VITALORA_SECTION_DESIGNS "/%1.%2.txt").arg(window, QString::fromLatin1(what));
}

void compareWithRecord(const QString& window, const char* what, const QStringList& now)
{
    const QString path = recordPath(window, what);
    if (qEnvironmentVariableIsSet("VITALORA_RECORD_DESIGNS")) {
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        if (!now.isEmpty()) // a window without menus has an empty table
            f.write((now.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
        return;
    }
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << "no record " << path.toStdString();
    QStringList was = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    if (!was.isEmpty() && was.back().isEmpty())
        was.removeLast();
    // Line by line, so that a difference names the item or control.
    for (qsizetype i = 0; i < std::max(was.size(), now.size()); ++i) {
        const QString a = i < was.size() ? was[i] : QStringLiteral("(nothing)");
        const QString b = i < now.size() ? now[i] : QStringLiteral("(nothing)");
        if (a != b) {
            ADD_FAILURE() << window.toStdString() << " " << what << " line " << i + 1 << "\n  recorded: "
                          << a.toStdString() << "\n  now:      " << b.toStdString();
            return;
        }
    }
}

class SectionDesignsTest : public VitaloraTest, public ::testing::WithParamInterface<const char*> {};

} // namespace

TEST_P(SectionDesignsTest, MenusAsRecorded)
{
    const QString window = QString::fromLatin1(GetParam());
    compareWithRecord(window, "menus", menuTable(win(window)));
}

TEST_P(SectionDesignsTest, ControlsAsRecorded)
{
    const QString window = QString::fromLatin1(GetParam());
    compareWithRecord(window, "controls", controlTable(win(window)));
}

INSTANTIATE_TEST_SUITE_P(Windows, SectionDesignsTest, ::testing::ValuesIn(Windows),
                         [](const auto& info) { return std::string(info.param); });

// The tool strip runs from the left edge as far as the design has it, cut at
// the client area's right edge: edge to edge in the fitted window, which is a
// little wider than the design, and on a narrow screen; the design's length on
// a wide one.
TEST_F(VitaloraTest, ToolStripReachesTheRightEdgeAsFarAsTheDesignGoes)
{
    const std::pair<const char*, const char*> strips[] = {
        {"Form3", "Image23"}, {"Form4", "Image15"}, {"Form6", "Image67"},  {"Form7", "Image16"},
        {"Form8", "Image18"}, {"Form9", "Image23"}, {"Form10", "Image21"}, {"Form15", "Image37"},
    };
    enum View { Fitted, WideScreen, NarrowScreen };
    for (const auto& [window, strip] : strips)
        for (View view : {Fitted, WideScreen, NarrowScreen}) {
            SCOPED_TRACE(std::string(window) + " view " + std::to_string(view));
            TearDown();
            SetUp();
            answerAtRandom(1); // whatever a load may ask
            if (view == WideScreen)
                setScreen(19200, 15360); // 1280 x 1024 pixels, maximised until the fit's first tick
            if (view == NarrowScreen)
                setScreen(9600, 7200); // 640 x 480: maximised and never fitted
            S().WindowedMode = view == Fitted;
            Form& f = win(window);
            act([&] {
                f.setWindowState(view == Fitted ? 0 : 2);
                f.show();
            });
            if (view == Fitted)
                advance(20);
            ASSERT_EQ(f.windowState(), view == Fitted ? 0 : 2);
            const int client = f.scaleWidth();
            EXPECT_EQ(ctl(QString::fromLatin1(window) + "." + strip)->width(),
                      view == WideScreen ? 12000 : client)
                << "client area " << client;
        }
}
