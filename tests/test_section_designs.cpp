// The section windows' menus and controls as the user meets them at load,
// item by item and control by control, against the tables in section_designs/.
// The tables are the design's places, captions, tooltips, fonts, colours and
// states, each row checked against the design, not merely what the program
// once did: a change to the shared design shows here.
// A line beginning with "#" tells why the row after it differs from the
// drawing on purpose. With VITALORA_RECORD_DESIGNS set the tables are written
// anew from the program, keeping those notes; check a new record against the
// design before it is committed.
#include "kit.h"
#include "platform/controls.h"
#include "platform/scheduler.h"
#include <QCollator>
#include <QDir>
#include <QFile>
#include <QHash>
#include <algorithm>
#include <utility>

using namespace vt;
using namespace vt::test;

namespace {

const char* const Windows[] = {"Form3", "Form4", "Form6", "Form7", "Form8", "Form9", "Form10", "Form14", "Form15",
                               // the book windows, which share a design of their own: recorded as they stood
                               // before that design was stated once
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

// The controls of its container that it covers where they overlap: what a
// hand meets where two lie on one place.
QString covers(const Control* c)
{
    QStringList under;
    const QRect own(c->left(), c->top(), c->width(), c->height());
    for (QObject* o : c->parentWidget()->children()) {
        if (o == c)
            break;
        if (auto* s = dynamic_cast<Control*>(o); s && own.intersects(QRect(s->left(), s->top(), s->width(), s->height())))
            under << s->name();
    }
    QCollator natural;
    natural.setNumericMode(true);
    std::sort(under.begin(), under.end(), natural);
    return under.isEmpty() ? QStringLiteral("-") : under.join(QLatin1Char(' '));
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
    return QStringLiteral("%1 | %2 in %3 | %5 %6 %7x%8 | %9 | tip \"%10\" | fore %11 back %12 | %13 | border %14 pointer %15 | %16 | over %4")
        .arg(name, QString::fromLatin1(kind(c)), containerOf(c))
        .arg(covers(c))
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
    // The client area, as the design gives it: the frame and the menu bar lie outside.
    out << QStringLiteral("window | \"%1\" client %2x%3 | %4").arg(f.caption()).arg(f.scaleWidth()).arg(f.scaleHeight()).arg(f.picture());
    for (const QString& n : f.controlNames())
        if (QObject* o = f.findControl(n); o && !dynamic_cast<MenuItem*>(o))
            out << controlLine(n, o);
    return out;
}

QString recordPath(const QString& window, const char* what)
{
    return QStringLiteral(VITALORA_SECTION_DESIGNS "/%1.%2.txt").arg(window, QString::fromLatin1(what));
}

QString rowKey(const QString& line) { return line.section(QStringLiteral(" | "), 0, 0); }

void compareWithRecord(const QString& window, const char* what, const QStringList& now)
{
    const QString path = recordPath(window, what);
    QStringList was;
    bool recorded = false;
    if (QFile f(path); f.open(QIODevice::ReadOnly)) {
        recorded = true;
        was = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
        if (!was.isEmpty() && was.back().isEmpty())
            was.removeLast();
    }
    if (qEnvironmentVariableIsSet("VITALORA_RECORD_DESIGNS")) {
        // The notes on purposeful differences stay with their rows.
        QHash<QString, QStringList> notes;
        QStringList pending;
        for (const QString& l : was) {
            if (l.startsWith(QLatin1Char('#')))
                pending << l;
            else if (!pending.isEmpty())
                notes[rowKey(l)] = std::exchange(pending, {});
        }
        QStringList out;
        for (const QString& l : now)
            out << notes.value(rowKey(l)) << l;
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        if (!out.isEmpty()) // a window without menus has an empty table
            f.write((out.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
        return;
    }
    ASSERT_TRUE(recorded) << "no table " << path.toStdString();
    // Line by line, so that a difference names the item or control.
    QList<std::pair<int, QString>> rows;
    for (int i = 0; i < was.size(); ++i)
        if (!was[i].startsWith(QLatin1Char('#')))
            rows.push_back({i + 1, was[i]});
    for (qsizetype i = 0; i < std::max(rows.size(), now.size()); ++i) {
        const QString a = i < rows.size() ? rows[i].second : QStringLiteral("(nothing)");
        const QString b = i < now.size() ? now[i] : QStringLiteral("(nothing)");
        if (a != b) {
            ADD_FAILURE() << window.toStdString() << " " << what << " line "
                          << (i < rows.size() ? rows[i].first : int(was.size()) + 1) << "\n  design: " << a.toStdString()
                          << "\n  now:    " << b.toStdString();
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
