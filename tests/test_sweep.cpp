// Every window, in its opening view and in the views its menus and commands
// bring up, two clicks deep, looked at as a user sees it: a control with a
// click no hand can reach, a control an action showed, moved or raised that
// lies under another wherever it shows, a picture a hand uses that shows
// nothing, a text covered by another opaque control or cut by its box, a
// control outside the client area, a character no installed font has, a
// tooltip not among the work's (support/tooltips.txt), the tour's keys left
// off its step buttons, a press that changes nothing the user sees or hears;
// and the texts of the pictures,
// character by character. Findings known and not yet mended are listed in
// support/sweep_known.txt: any other fails, and so does a listed one that no
// longer occurs.
#include "aim.h"
#include "app/openers.h"
#include "kit.h"
#include "platform/data.h"
#include "platform/real_services.h"
#include "tour/mdiform1.h"
#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QThread>
#include <QWindow>
#include <QRawFont>
#include <QRegularExpression>
#include <QTextCursor>
#include <QTextEdit>
#include <QXmlStreamReader>
#include <algorithm>
#include <cstdio>
#include <map>
#include <set>

using namespace vt;
using namespace vt::test;

namespace {

const QString CRLF = QStringLiteral("\r\n");

// A finding in stable words: window | control | what | other.
struct Findings {
    std::map<QString, QString> first; // finding -> the view it was first seen in
    void add(const QString& window, const QString& control, const QString& what, const QString& other,
             const QString& view)
    {
        QString k = window + " | " + control + " | " + what;
        if (!other.isEmpty())
            k += " | " + other;
        first.emplace(k, view);
    }
};

// Whether some installed face draws the character (Qt falls back on the
// others when the control's own face lacks it).
bool anyFontHas(char32_t ch)
{
    static std::map<char32_t, bool> known;
    static const QStringList families = QFontDatabase::families();
    if (auto it = known.find(ch); it != known.end())
        return it->second;
    bool has = false;
    for (const QString& fam : families)
        if (QFontMetrics(QFont(fam)).inFontUcs4(ch)) {
            has = true;
            break;
        }
    return known[ch] = has;
}

QString codeOf(char32_t ch) { return QStringLiteral("U+%1").arg(uint(ch), 4, 16, QLatin1Char('0')).toUpper(); }

// Characters of a text that no face draws, as "U+2665".
std::vector<QString> missingGlyphs(const QString& text, const QFont& font)
{
    std::vector<QString> out;
    const QFontMetrics fm(font);
    for (char32_t ch : text.toUcs4()) {
        if (ch < 0x20 || ch == 0x7F)
            continue; // line breaks and tabs are no glyphs
        if (!fm.inFontUcs4(ch) && !anyFontHas(ch))
            out.push_back(codeOf(ch));
    }
    return out;
}

// What a user reads on a control, as drawn.
QString shownText(Control* c)
{
    auto plain = [](QString s) { return s.replace(QLatin1String("&&"), QLatin1String("\x01")).remove('&').replace('\x01', '&'); };
    if (auto* l = dynamic_cast<Label*>(c))
        return l->drawnText();
    if (auto* b = dynamic_cast<CommandButton*>(c))
        return plain(b->caption());
    if (auto* k = dynamic_cast<CheckBox*>(c))
        return plain(k->caption());
    if (auto* o = dynamic_cast<OptionButton*>(c))
        return plain(o->caption());
    if (auto* f = dynamic_cast<Frame*>(c))
        return plain(f->caption());
    if (auto* t = dynamic_cast<TextBox*>(c))
        return t->passwordChar().isEmpty() ? t->text() : QString();
    if (auto* l = dynamic_cast<ListControl*>(c)) {
        QString all = dynamic_cast<ComboBox*>(c) ? static_cast<ComboBox*>(c)->text() : QString();
        for (int i = 0; i < l->listCount(); ++i)
            all += '\n' + l->list(i);
        return all;
    }
    return {};
}

bool shows(const Control* c)
{
    for (const QWidget* w = c; w; w = w->parentWidget())
        if (auto* k = dynamic_cast<const Control*>(w); k && !k->visible())
            return false;
    return true;
}

bool hasMouseHandler(const Control* c)
{
    return c->onClick || c->onDblClick || c->onMouseDown || c->onMouseUp || c->onMouseMove;
}

// Whether a widget hides what lies beneath it: a label without a back, an
// image without a picture, lines, unfilled shapes and the drawing overlay
// do not.
bool opaque(QWidget* w)
{
    if (auto* l = dynamic_cast<Label*>(w))
        return l->backStyle() == 1;
    if (auto* i = dynamic_cast<Image*>(w))
        return !i->picture().isEmpty();
    if (dynamic_cast<Line*>(w))
        return false;
    if (auto* s = dynamic_cast<Shape*>(w))
        return s->backStyle() == 1 || s->fillStyle() == 0;
    if (!dynamic_cast<Control*>(w))
        return !w->testAttribute(Qt::WA_TransparentForMouseEvents) && controlOf(w) != nullptr;
    return true;
}

// The topmost widget at a point that either is, or lies inside, `self`, or
// hides what is beneath it.
QWidget* topAt(QWidget* parent, QPoint p, const Control* self)
{
    const QObjectList& kids = parent->children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        auto* w = qobject_cast<QWidget*>(*it);
        if (!w || w->isWindow() || w->isHidden())
            continue;
        const QPoint q = p - w->geometry().topLeft();
        if (!w->rect().contains(q) || (!w->mask().isEmpty() && !w->mask().contains(q)))
            continue;
        if (QWidget* d = topAt(w, q, self))
            return d;
        if (w == self || opaque(w))
            return w;
    }
    return nullptr;
}

// Points of a control's text, in client pixels: each drawn character of a
// label (a few hundred at most), else a grid over the control.
std::vector<QPoint> textPoints(Control* c)
{
    std::vector<QPoint> pts;
    QWidget* client = c->form().client();
    if (auto* l = dynamic_cast<Label*>(c)) {
        const QString t = l->drawnText();
        const int step = std::max<int>(1, int(t.size()) / 300);
        for (int i = 0; i < t.size(); i += step) {
            if (t[i].isSpace())
                continue;
            if (auto r = l->rangeOf(i, 1))
                pts.push_back(l->mapTo(client, r->center().toPoint()));
        }
        return pts;
    }
    // A box of many lines with text in it: where its characters stand (its
    // empty corners are no text a control could cover).
    if (auto* edit = c->findChild<QTextEdit*>(); edit && !edit->toPlainText().trimmed().isEmpty()) {
        const QString t = edit->toPlainText();
        const int step = std::max<int>(1, int(t.size()) / 300);
        QTextCursor cur(edit->document());
        for (int i = 0; i < t.size(); i += step) {
            if (t[i].isSpace())
                continue;
            cur.setPosition(i);
            const QRect at = edit->cursorRect(cur);
            const QPoint p = at.center() + QPoint(QFontMetrics(edit->font()).horizontalAdvance(t[i]) / 2, 0);
            if (edit->viewport()->rect().contains(p))
                pts.push_back(edit->viewport()->mapTo(client, p));
        }
        return pts;
    }
    QRect r = c->rect().adjusted(2, 2, -2, -2);
    if (auto* f = dynamic_cast<Frame*>(c)) // its caption, on its top edge
        r = QRect(8, 0, QFontMetrics(f->font().toQFont()).horizontalAdvance(shownText(c)),
                  QFontMetrics(f->font().toQFont()).height()) & c->rect();
    if (r.isEmpty())
        return pts;
    for (int i = 0; i <= 4; ++i)
        for (int j = 0; j <= 4; ++j)
            pts.push_back(c->mapTo(client, QPoint(r.left() + r.width() * i / 4, r.top() + r.height() * j / 4)));
    return pts;
}

// A label laid over another's word showing that very word (a link standing
// on its word in the text) leaves the text as it reads.
bool laidOnItsWord(QWidget* top, Control* c)
{
    auto* over = dynamic_cast<Label*>(top);
    auto* under = dynamic_cast<Label*>(c);
    if (!over || !under)
        return false;
    const QString word = over->drawnText();
    const auto first = over->rangeOf(0, 1);
    if (word.trimmed().isEmpty() || word.contains('\n') || !first)
        return false;
    QWidget* client = under->form().client();
    if (!client->isAncestorOf(over))
        return false;
    const QPoint q = under->mapFrom(client, over->mapTo(client, first->center().toPoint()));
    const QString t = under->drawnText();
    for (int i = 0; i < t.size(); ++i)
        if (auto r = under->rangeOf(i, 1); r && r->contains(q))
            return t.mid(i, word.size()) == word;
    return false;
}

// "Label(*)" for any element of the array "Label".
QString arrayName(const QString& n)
{
    const int k = n.indexOf('(');
    return k < 0 ? n : n.left(k) + "(*)";
}

// A widget's name within its window: "Frame3", "Label(*)", "(its surface)".
QString shortName(Form& f, QWidget* w)
{
    const QString n = nameOf(f, w);
    return arrayName(n.mid(f.name().size() + 1)); // past "Form5." or "Form5 "
}

// For a control no click reaches: the control that takes the clicks where it
// shows (drawn on top, yet something the eye does not see lies over it);
// "" when nothing of it shows.
// The name the most points went to.
QString mostOf(const std::map<QString, int>& by)
{
    QString name;
    int most = 0;
    for (const auto& [n, k] : by)
        if (k > most)
            most = k, name = n;
    return name;
}

QString seenButTaken(Control& c)
{
    Form& f = c.form();
    QWidget* client = f.client();
    const QRect vis = visiblePart(c);
    if (vis.isEmpty())
        return {};
    std::map<QString, int> by;
    for (int i = 0; i <= 8; ++i)
        for (int j = 0; j <= 8; ++j) {
            const QPoint p(vis.left() + (vis.width() - 1) * i / 8, vis.top() + (vis.height() - 1) * j / 8);
            QWidget* top = topAt(client, p, &c);
            if (controlOf(top) == &c)
                ++by[shortName(f, widgetAt(f, p))];
        }
    return mostOf(by);
}

// A picture of what the screen shows in every view, one PNG a view named
// after it, when VITALORA_SWEEP_SHOTS names a folder. On a real display it is
// the whole screen, frames as the window manager draws them; offscreen, the
// shown windows laid on a screen of the kit's size.
class Shots {
public:
    Shots() : dir_(qEnvironmentVariable("VITALORA_SWEEP_SHOTS"))
    {
        if (dir_.isEmpty())
            return;
        QDir().mkpath(dir_);
        QApplication::setCursorFlashTime(0); // a caret that stays, so that the same view gives the same picture
        // The pointer in a corner, out of the way of the windows' hover looks.
        if (real())
            QCursor::setPos(QGuiApplication::primaryScreen(), QGuiApplication::primaryScreen()->geometry().bottomRight());
    }
    bool on() const { return !dir_.isEmpty(); }

    void take(const QString& view)
    {
        if (!on())
            return;
        QImage shot = real() ? fromScreen() : laidOut();
        QString name = fileName(view);
        for (int k = 2; taken_.count(name); ++k)
            name = fileName(view) + '-' + QString::number(k);
        taken_.insert(name);
        shot.save(QDir(dir_).filePath(name + ".png"));
    }

    // "Form2, menu mnuX" -> "Form2_menu_mnuX".
    static QString fileName(const QString& view)
    {
        QString out;
        for (QChar ch : view) {
            const bool keep = (ch.unicode() < 128 && ch.isLetterOrNumber()) || ch == '-' || ch == '.';
            if (keep)
                out += ch;
            else if (!out.endsWith('_'))
                out += '_';
        }
        while (out.endsWith('_'))
            out.chop(1);
        return out.isEmpty() ? QStringLiteral("view") : out;
    }

private:
    static bool real() { return QGuiApplication::platformName() != QLatin1String("offscreen"); }

    // Waits (on the wall clock: only while shots are taken) until every shown
    // window is exposed and drawn, and the window manager has framed it.
    static void settle()
    {
        QElapsedTimer t;
        t.start();
        auto exposed = [] {
            for (Form* f : Forms::all())
                if (onScreen(*f) && f->window()->windowHandle() && !f->window()->windowHandle()->isExposed())
                    return false;
            return true;
        };
        while (!exposed() && t.elapsed() < 2000) {
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            QThread::msleep(5);
        }
        const qint64 framed = t.elapsed() + 80;
        while (t.elapsed() < framed) {
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            QThread::msleep(5);
        }
    }

    static QImage fromScreen()
    {
        settle();
        return QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    }

    static QImage laidOut()
    {
        QImage img(1024, 768, QImage::Format_RGB32);
        img.fill(QColor(0x30, 0x30, 0x30));
        QPainter p(&img);
        Form* active = nullptr;
        auto paint = [&p](Form* f) { p.drawPixmap(f->window()->geometry().topLeft(), f->window()->grab()); };
        for (Form* f : Forms::all())
            if (onScreen(*f)) {
                if (f->window()->isActiveWindow())
                    active = f;
                else
                    paint(f);
            }
        if (active)
            paint(active);
        return img;
    }

    QString dir_;
    std::set<QString> taken_;
};

bool knownTooltip(const QString& tip);

// Presses the work lets do nothing where the sweep makes them, each with why.
const std::map<QString, QString> idlePresses = {
    // "Musica Stop/Play" closes the song texts only while the run's song
    // state says they play, and nothing in the work sets it so.
    {"Form2.Image6", "closes the song texts only while they play"},
    {"Form3.Image6", "closes the song texts only while they play"},
    {"Form4.Image6", "closes the song texts only while they play"},
    {"Form6.Image6", "closes the song texts only while they play"},
    {"Form7.Image6", "closes the song texts only while they play"},
    {"Form8.Image6", "closes the song texts only while they play"},
    {"Form9.Image6", "closes the song texts only while they play"},
    {"Form10.Image6", "closes the song texts only while they play"},
    // The help browser adds one to the shared help counter and opens the page
    // it names: in a world where no window has set the counter the first two
    // clicks open nothing.
    {"Form3.Image13", "the help counter not set yet: the first clicks open nothing"},
    {"Form4.Image13", "the help counter not set yet: the first clicks open nothing"},
    {"Form6.Image33", "the help counter not set yet: the first clicks open nothing"},
    {"Form7.Image13", "the help counter not set yet: the first clicks open nothing"},
    {"Form8.Image13", "the help counter not set yet: the first clicks open nothing"},
    {"Form9.Image13", "the help counter not set yet: the first clicks open nothing"},
    {"Form10.Image14", "the help counter not set yet: the first clicks open nothing"},
    // A click on the backdrop's pictures and labels only stops the chain that
    // would ask to end the program.
    {"Form18.Image1", "cancels the exit question to come"},
    {"Form18.Image2", "cancels the exit question to come"},
    {"Form18.Image3", "cancels the exit question to come"},
    {"Form18.Label2", "cancels the exit question to come"},
    // The version window's addresses take a click and do nothing with it.
    {"Ver.Label2", "the web address: its click does nothing"},
    {"Ver.Label3", "the e-mail address: its click does nothing"},
    // The hint's still picture stops a blink that is not running.
    {"Form8.Image14", "stops the hint blink, which is not running"},
    {"Form8.Image15", "stops the hint blink, which is not running"},
    // The chart's picture draws the balance again, as it stands.
    {"Form10.Image34", "draws the chart again, unchanged"},
    // The results panel's steps belong to the chart view: under an open grid
    // they would lay the quotation page over the grid and leave its Continua
    // beneath it, so its foot waits till the grid is closed.
    {"Form10.Image32", "the results panel behind the grid: its steps wait for the chart view"},
    // The converter's lire equals with no operation pending, and its rounding
    // key on an empty input box, which it only gives the focus.
    {"Euro1.Label33", "equals, with no operation pending"},
    {"Euro1.Label35", "rounds nothing on an empty input box"},
    // The disc windows' help icon steps the shared help counter, not set yet.
    {"Form14.Image25", "the help counter not set yet: the first clicks open nothing"},
    {"Form15.Image25", "the help counter not set yet: the first clicks open nothing"},
    // The disc window's "Musica Stop/Play" as the section windows' own.
    {"Form15.Image11", "closes the song texts only while they play"},
    // The contents window's page title runs the index command: on the index
    // page as it opens, it stands as the command leaves it.
    {"Form5.Label134", "the index command on the index page as it opens"},
    // The newspaper: the browse icon, on the page that comes next in its cycle,
    // shows that page again; a double click on the title list below its lines
    // picks none.
    {"News1.Image22", "the next page of the cycle is the one on show"},
    {"News1.List1", "a double click below the list's lines picks no line"},
    // The panel's help browser, its counter drawn at the panel's load, comes
    // round to the page on show.
    {"Form2.Image25", "the next page of the cycle is the one on show"},
    // The soul exercise's guidance shows the note, which the exercise shows already.
    {"Form9.Label7", "shows the note, on show already"},
    // The disc texts' pause marks a track that plays; none plays in the sweep.
    {"Form14.Label7", "pause, with no track playing"},
    // The newspaper's repeat repeats the last step through the articles: none yet.
    {"News1.Image12", "repeat, with no step to repeat"},
    // The newspaper's music icon changes nothing of the reader.
    {"News1.Image28", "the music icon changes nothing of the reader"},
    // The contents window's hint box acts only after a search from the arrows.
    {"Form5.Text1", "acts only after a search from the arrows"},
    // The converter's clear key on a converter as it opens, clear already.
    {"Euro1.Label1", "clears what is clear already"},

    // The archive's help icon on a counter no window has set: its first clicks open nothing.
    {"Form11.Image22", "the help counter not set yet: the first clicks open nothing"},
    // "Musica Stop/Play" closes the song texts only while they play.
    {"Form11.Image30", "closes the song texts only while they play"},
    // The picture tools' "Cancella" on a card that has no picture.
    {"Form11.Label53", "no picture on the card to delete; the small picture does nothing"},
    // "Salva" writes the card into its record: the card reads as before.
    {"Form11.Label60", "saves the card, which reads as before"},
};
bool idlePress(const QString& control) { return idlePresses.count(control) > 0; }

class SweepTest : public VitaloraTest {
protected:
    Findings found;
    Shots shots;

    void sweepShown(const QString& view)
    {
        shots.take(view);
        for (Form* f : Forms::all())
            if (f->loaded() && onScreen(*f) && swept.insert(signatureOf(*f, true)).second)
                sweepWindow(*f, view);
    }
    std::set<size_t> swept; // windows looked at, as they stood

    void sweepWindow(Form& f, const QString& view)
    {
        QWidget* client = f.client();
        const QRect inside = client->rect();
        const QString w = f.name();
        for (const QString& n : f.controlNames()) {
            auto* c = dynamic_cast<Control*>(f.findControl(n));
            if (!c || !shows(c))
                continue;
            // Elements of a control array are one finding.
            const QString name = arrayName(c->fullName().section('.', 1));
            // Inside the client area, as far as its frames let it show. A line's
            // box has a pixel of room before its ink.
            QRect r = clippedByContainers(*c);
            if (auto* l = dynamic_cast<Line*>(c)) {
                const int pad = std::max(1, l->borderWidth());
                r.adjust(pad, pad, 0, 0);
            }
            if (!r.isEmpty() && !inside.contains(r))
                found.add(w, name, "lies outside the client area", {}, view);
            // Seen, it takes a click somewhere. One wholly beneath an opaque
            // control shows nothing: a page behind another.
            if (hasMouseHandler(c) && reachable(c) && !aimAt(*c).at)
                if (const QString thief = seenButTaken(*c); !thief.isEmpty())
                    found.add(w, name, "seen, yet its clicks go to", thief, view);
            checkPicture(*c, view);
            if (const QString tip = c->tooltip(); !tip.isEmpty() && !knownTooltip(tip))
                found.add(w, name, "a tooltip not among the work's: \"" + tip + "\"", {}, view);
            const QString text = shownText(c);
            if (text.trimmed().isEmpty() && !dynamic_cast<TextBox*>(c))
                continue;
            // No opaque control over part of its text (all of it beneath one
            // is a page behind another).
            std::set<QString> over;
            bool seen = false;
            for (const QPoint& p : textPoints(c)) {
                if (!inside.contains(p))
                    continue;
                QWidget* top = topAt(client, p, c);
                Control* owner = controlOf(top);
                if (top && owner != c && !(owner && c->isAncestorOf(owner)) && !laidOnItsWord(top, c))
                    over.insert(shortName(f, top));
                else
                    seen = true;
            }
            if (seen)
                for (const QString& o : over)
                    found.add(w, name, "text partly covered by", o, view);
            // A caption broken by hand stays in its box.
            if (auto* l = dynamic_cast<Label*>(c); l && l->caption().contains(CRLF)) {
                const QString t = l->drawnText().trimmed();
                const QRect area = l->textArea();
                if (auto last = l->rangeOf(int(t.size()) - 1, 1); last && last->bottom() > area.bottom() + 1.5)
                    found.add(w, name, "text cut at the bottom of its box", {}, view);
            }
            // Every character has a face that draws it.
            for (const QString& g : missingGlyphs(text, c->font().toQFont()))
                found.add(w, name, "no font draws " + g, c->font().toQFont().family(), view);
        }
    }

    // A fresh world with the window open.
    bool open(const QString& window)
    {
        endWorld();
        startWorld();
        answerAtRandom(1);
        lifecycle_->failOnUnhandled = false; // the monkey's part; here only what shows
        S().LineBreak = CRLF; // as the start window sets it at every start of the program
        // The tour's bar comes forward as on a desktop, so that the application's focus is its own.
        setWindowSystemEvents(window == QLatin1String("MDIForm1"));
        // The archive window comes up only through an archive's opener, which binds its card to
        // the archive's table: shown bare it would be an archive of no records no user sees.
        act([window] {
            if (window == QLatin1String("Form11"))
                app::OpenBookArchive();
            else
                formNamed(window).show();
        });
        return !ended() && loaded(window);
    }

    // What shows of every control of the windows on the screen, and the
    // order its container stacks them in.
    struct Scene {
        std::map<QString, std::pair<bool, QRect>> placed; // control -> shows, what shows of it in the client area
        std::map<QString, std::vector<QString>> stacks;   // container -> its controls, bottom first
        std::set<QString> windows;
    };
    static Scene sceneNow()
    {
        Scene s;
        for (Form* f : Forms::all()) {
            if (!f->loaded() || !onScreen(*f))
                continue;
            s.windows.insert(f->name());
            std::set<QWidget*> containers;
            for (const QString& n : f->controlNames())
                if (auto* c = dynamic_cast<Control*>(f->findControl(n))) {
                    s.placed[c->fullName()] = {shows(c), visiblePart(*c)};
                    containers.insert(c->parentWidget());
                }
            for (QWidget* in : containers) {
                auto& stack = s.stacks[nameOf(*f, in)];
                for (QObject* o : in->children())
                    if (auto* c = dynamic_cast<Control*>(o))
                        stack.push_back(c->fullName());
            }
        }
        return s;
    }

    // The controls an action showed, moved or raised: shown now, and hidden
    // before, or elsewhere, or above one that lay over it before.
    static std::vector<Control*> changedSince(const Scene& before)
    {
        const Scene now = sceneNow();
        std::set<QString> raised;
        for (const auto& [in, after] : now.stacks) {
            auto it = before.stacks.find(in);
            if (it == before.stacks.end())
                continue;
            auto common = [](const std::vector<QString>& a, const std::vector<QString>& b) {
                const std::set<QString> other(b.begin(), b.end());
                std::map<QString, int> rank;
                for (const QString& n : a)
                    if (other.count(n))
                        rank.emplace(n, int(rank.size()));
                return rank;
            };
            const auto was = common(it->second, after), is = common(after, it->second);
            for (const auto& [n, k] : is)
                if (k > was.at(n))
                    raised.insert(n);
        }
        std::vector<Control*> out;
        for (const auto& [n, p] : now.placed) {
            const auto it = before.placed.find(n);
            const QString window = n.section('.', 0, 0);
            // A window the action brought onto the screen is an opening view of its own.
            if (!p.first || !before.windows.count(window))
                continue;
            if (it == before.placed.end() || !it->second.first || it->second.second != p.second || raised.count(n))
                if (auto* c = dynamic_cast<Control*>(control(n)))
                    out.push_back(c);
        }
        return out;
    }

    // What lies over a control wherever it shows ("" where a hand reaches it,
    // or nothing of it shows): the control that covers most of it, of those
    // the action left where they stood (one the action put over it too is a
    // page laid over another). A picture no hand uses is reached where it is
    // seen: under a label without a back, such as a border drawn round it.
    QString coverOf(Control& c)
    {
        Form& f = c.form();
        const QRect vis = visiblePart(c);
        if (vis.isEmpty())
            return {};
        const bool onlySeen = dynamic_cast<Image*>(&c) && !hasMouseHandler(&c) && c.tooltip().isEmpty();
        std::map<QString, int> by;
        for (int i = 0; i <= 16; ++i)
            for (int j = 0; j <= 16; ++j) {
                const QPoint p(vis.left() + (vis.width() - 1) * i / 16, vis.top() + (vis.height() - 1) * j / 16);
                QWidget* top = widgetAt(f, p);
                Control* owner = controlOf(top);
                if (owner == &c || (owner && c.isAncestorOf(owner)))
                    return {};
                if (auto* l = dynamic_cast<Label*>(owner); onlySeen && l && !opaque(l))
                    return {};
                bool laidOver = false;
                for (Control* k = owner; k && !laidOver; k = controlOf(k->parentWidget()))
                    laidOver = changed.count(k->fullName()) > 0;
                if (!laidOver)
                    ++by[shortName(f, top)];
            }
        return mostOf(by);
    }

    // After an action: every control it showed, moved or raised is within a
    // hand's reach somewhere (lines and shapes let the mouse through).
    std::set<QString> changed; // by the last action: the controls it showed, moved or raised, and the windows it brought up
    void checkShown(const Scene& before, const QString& action, const QString& view)
    {
        changed.clear();
        for (Form* f : Forms::all())
            if (f->loaded() && onScreen(*f) && !before.windows.count(f->name()))
                changed.insert(f->name());
        std::vector<Control*> moved = changedSince(before);
        auto depth = [](const Control* c) {
            int d = 0;
            for (const QWidget* w = c; w; w = w->parentWidget())
                ++d;
            return d;
        };
        std::stable_sort(moved.begin(), moved.end(), [&](const Control* a, const Control* b) { return depth(a) < depth(b); });
        for (Control* c : moved)
            changed.insert(c->fullName());
        std::set<const Control*> covered;
        for (Control* c : moved) { // containers before what they hold
            if (dynamic_cast<Line*>(c) || dynamic_cast<Shape*>(c) || !onScreen(c->form()))
                continue;
            // A picture no hand uses that a timer shows is a frame of an
            // animation, there for a moment.
            if (action == "its timers" && dynamic_cast<Image*>(c) && !hasMouseHandler(c) && c->tooltip().isEmpty())
                continue;
            bool within = false; // a panel under another is one finding, not one for each control in it
            for (Control* k = controlOf(c->parentWidget()); k && !within; k = controlOf(k->parentWidget()))
                within = covered.count(k) > 0;
            if (within)
                continue;
            if (const QString by = coverOf(*c); !by.isEmpty() && covered.insert(c).second)
                found.add(c->form().name(), arrayName(c->fullName().section('.', 1)), "shown, yet lies under", by,
                          view + " (shown by " + action + ")");
        }
    }

    // A picture a hand uses (it takes clicks or shows a tooltip) shows
    // something where it lies: its own picture, or what it lies over (a
    // hotspot over the picture of its backdrop). Once a control and place.
    std::map<QString, bool> drawnAt;
    void checkPicture(Control& c, const QString& view)
    {
        if (!dynamic_cast<Image*>(&c) && !dynamic_cast<PictureBox*>(&c))
            return;
        if (!hasMouseHandler(&c) && c.tooltip().isEmpty())
            return;
        const QRect vis = visiblePart(c);
        if (vis.isEmpty() || !aimAt(c).at)
            return;
        QString key = c.fullName();
        QDebug(&key) << vis;
        auto it = drawnAt.find(key);
        if (it == drawnAt.end()) {
            const QImage img = c.form().client()->grab(vis).toImage();
            bool drawn = false;
            const QRgb first = img.isNull() ? 0 : img.pixel(0, 0);
            for (int y = 0; y < img.height() && !drawn; ++y)
                for (int x = 0; x < img.width() && !drawn; ++x)
                    drawn = img.pixel(x, y) != first;
            it = drawnAt.emplace(key, drawn).first;
        }
        if (!it->second)
            found.add(c.form().name(), arrayName(c.fullName().section('.', 1)), "a hand uses it, yet it shows no picture",
                      {}, view);
    }

    // The tour's keys stay on its walk: after a step and after a chapter
    // jump (whose forward button takes the focus a second later) the focus is
    // on a step button.
    void checkTourFocus(const QString& clicked, const QString& view)
    {
        auto* bar = dynamic_cast<tour::MDIForm1*>(Forms::byName(QStringLiteral("MDIForm1")));
        if (!bar || !bar->loaded() || ended())
            return;
        bool step = false;
        for (int n = 1; n <= 60; ++n)
            step = step || (bar->Command[n] && bar->Command[n]->fullName() == clicked);
        for (Label* l : bar->chapters)
            step = step || l->fullName() == clicked;
        if (!step)
            return;
        advance(1500);
        Control* on = controlOf(QApplication::focusWidget());
        for (int n = 1; n <= 60; ++n)
            if (on && on == bar->Command[n])
                return;
        found.add(bar->name(), arrayName(clicked.section('.', 1)), "leaves the keys on",
                  on ? on->fullName() : QStringLiteral("nothing"), view);
    }

    // A chapter of the tour's index: its jump is walked whenever the index shows, so
    // that the focus is looked at after each one.
    static bool tourChapter(const QString& path)
    {
        auto* bar = dynamic_cast<tour::MDIForm1*>(Forms::byName(QStringLiteral("MDIForm1")));
        if (!bar || !bar->loaded())
            return false;
        for (Label* l : bar->chapters)
            if (l->fullName() == path)
                return true;
        return false;
    }

    // The controls of the windows on the screen a hand can click (or, `twice`,
    // double-click): those with a handler for it, and every button, which
    // is there to be pressed.
    static std::vector<QString> clickable(bool twice = false)
    {
        std::vector<QString> out;
        for (Form* f : Forms::all()) {
            if (!f->loaded() || !onScreen(*f))
                continue;
            for (const QString& n : f->controlNames())
                if (auto* c = dynamic_cast<Control*>(f->findControl(n));
                    c && reachable(c) &&
                    (twice ? bool(c->onDblClick) : c->onClick || dynamic_cast<CommandButton*>(c)) && aimAt(*c).at)
                    out.push_back(c->fullName());
        }
        return out;
    }

    // A window as it stands, for telling views apart: what shows of it, and where.
    // With `texts`, what they read too (a window that reads the same shows the same).
    static size_t signatureOf(Form& f, bool texts = false)
    {
        QString sig = f.name();
        for (const QString& n : f.controlNames())
            if (auto* c = dynamic_cast<Control*>(f.findControl(n)); c && shows(c)) {
                const QRect r = clippedByContainers(*c);
                sig += QStringLiteral("|%1 %2 %3 %4 %5 %6").arg(n).arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).arg(c->enabled());
                if (texts) {
                    auto* l = dynamic_cast<Label*>(c);
                    sig += '\x01' + (l ? l->caption() : shownText(c)) + '\x01' + QString::number(c->font().toQFont().pointSizeF());
                    if (auto* i = dynamic_cast<Image*>(c))
                        sig += i->picture();
                    if (auto* p = dynamic_cast<PictureBox*>(c))
                        sig += p->picture();
                }
            }
        return qHash(sig);
    }
    static size_t viewSignature()
    {
        size_t h = 0;
        for (Form* f : Forms::all())
            if (f->loaded() && onScreen(*f))
                h = h * 1000003u ^ signatureOf(*f);
        return h;
    }

    // A click by hand on a control where it still can be reached; false when it cannot.
    bool handClick(const QString& path)
    {
        auto* k = dynamic_cast<Control*>(control(path));
        if (!k || !reachable(k) || !aimAt(*k).at)
            return false;
        click(path);
        return true;
    }

    // What the user sees and hears, in words to compare before and after a
    // press: the windows on the screen (order, the active one, caption, state,
    // place), what shows of each control (place, enabled, text, value, colours,
    // font, picture, pointer, drawing, grid cells), the menus' ticks and
    // captions, the screen's pointer, and the sounds, boxes, programs, pages,
    // prints and charts so far. The focus is left out: every press moves it.
    QString seenAndHeard()
    {
        QString s;
        QTextStream out(&s);
        for (const QString& w : stacking())
            out << w << ' ';
        if (QWidget* a = QApplication::activeWindow())
            for (Form* f : Forms::all())
                if (f->loaded() && f->window() == a)
                    out << "active " << f->name();
        out << '\n' << ended() << ' ' << screen_->mousePointer() << ' ' << sound_->played.size() << ' '
            << sound_->beeps << ' ' << sound_->stops << ' ' << boxes().size() << ' ' << programs_->started.size() << ' '
            << programs_->failed.size() << ' ' << programs_->keys.size() << ' ' << browser_->navigated.size() << ' '
            << printer_->printed.size() << ' ' << printer_->pictures.size() << ' ' << printer_->dialogs << ' '
            << audio_->started.size() << ' ' << audio_->stops << ' ' << fileDialogs_->asked.size() << ' '
            << clock_->systemDatesSet.size();
        for (const auto& [chart, a] : charts_->assigned)
            out << ' ' << chart << a.size();
        if (ended())
            return s;
        for (Form* f : Forms::all()) {
            if (!f->loaded() || !onScreen(*f))
                continue;
            const QRect geo = f->window()->geometry();
            out << '\n' << f->name() << ' ' << f->caption() << ' ' << f->windowState() << ' ' << geo.x() << ' ' << geo.y()
                << ' ' << geo.width() << ' ' << geo.height() << ' ' << f->canvas().ops().size() << ' ' << f->canvas().resets();
            for (const QString& n : f->controlNames()) {
                QObject* o = f->findControl(n);
                if (auto* m = dynamic_cast<MenuItem*>(o)) {
                    out << '\n' << n << ' ' << m->caption() << m->checked() << m->enabled() << m->visible();
                    continue;
                }
                auto* c = dynamic_cast<Control*>(o);
                if (!c || !shows(c))
                    continue;
                const QRect r = clippedByContainers(*c);
                const FontSpec& ft = c->font();
                out << '\n' << n << ' ' << r.x() << ' ' << r.y() << ' ' << r.width() << ' ' << r.height() << ' '
                    << c->enabled() << ' ' << c->foreColor() << ' ' << c->backColor() << ' ' << c->mousePointer() << ' '
                    << c->borderStyle() << ' ' << ft.toQFont().toString() << ' ' << c->tooltip() << '\x01'
                    << (dynamic_cast<Label*>(c) ? static_cast<Label*>(c)->caption() : shownText(c));
                if (auto* i = dynamic_cast<Image*>(c))
                    out << ' ' << i->picture();
                if (auto* p = dynamic_cast<PictureBox*>(c))
                    out << ' ' << p->picture() << ' ' << p->canvas().ops().size() << ' ' << p->canvas().resets();
                if (auto* b = dynamic_cast<CommandButton*>(c))
                    out << ' ' << b->picture();
                if (auto* k = dynamic_cast<CheckBox*>(c))
                    out << " v" << k->value();
                if (auto* k = dynamic_cast<OptionButton*>(c))
                    out << " v" << k->value();
                if (auto* k = dynamic_cast<HScrollBar*>(c))
                    out << " v" << k->value();
                if (auto* l = dynamic_cast<ListControl*>(c))
                    out << " i" << l->listIndex();
                if (auto* g = dynamic_cast<data::CardGrid*>(c))
                    for (int i = 0; i < g->rows(); ++i)
                        for (int j = 0; j < g->cols(); ++j)
                            out << '|' << g->cell(i, j);
                if (auto* g = dynamic_cast<data::DataGrid*>(c))
                    for (int i = 0; i < g->rows(); ++i)
                        for (int j = 0; j < 12; ++j)
                            out << '|' << g->cell(i, j);
            }
        }
        return s;
    }
    // The timers as they stand: a press that starts one shows its effect later.
    static std::map<const Timer*, std::tuple<bool, int, std::uint64_t>> timersNow()
    {
        std::map<const Timer*, std::tuple<bool, int, std::uint64_t>> t;
        for (Form* f : Forms::all())
            if (f->loaded())
                for (const QString& n : f->controlNames())
                    if (auto* k = dynamic_cast<Timer*>(f->findControl(n)))
                        t[k] = {k->enabled(), k->interval(), k->startedIn()};
        return t;
    }

    // A press by hand (a click, or a double click) on a control with a handler
    // for it, or on a button; a finding when nothing the user sees or hears changed,
    // even once the timers it started have had their time, unless the work
    // says the press does nothing there.
    bool press(const QString& path, bool twice, const QString& what, const QString& view)
    {
        auto* k = dynamic_cast<Control*>(control(path));
        if (!k || !reachable(k) || !aimAt(*k).at)
            return false;
        // A click on the option already chosen chooses it again.
        const auto* option = dynamic_cast<OptionButton*>(k);
        const bool chosen = option && option->value() && !twice;
        const QString seen = seenAndHeard();
        const auto timers = timersNow();
        twice ? dblClick(path) : click(path);
        if (ended() || chosen || seenAndHeard() != seen)
            return true;
        if (const auto now = timersNow(); now != timers) {
            // A press that stops a running timer stops what it moves.
            for (const auto& [t, was] : timers)
                if (std::get<0>(was) && (!now.count(t) || !std::get<0>(now.at(t))))
                    return true;
            advance(3000);
            if (ended() || seenAndHeard() != seen)
                return true;
        }
        const QString name = arrayName(path.section('.', 1));
        if (!idlePress(path.section('.', 0, 0) + '.' + name))
            found.add(path.section('.', 0, 0), name, twice ? "a double click changes nothing" : "a click changes nothing",
                      {}, view + " (" + what + ")");
        return true;
    }

    // One action and what it brings up: the controls it showed, and the view.
    bool step(const std::function<bool()>& action, const QString& what, const QString& view)
    {
        const Scene before = sceneNow();
        if (!action())
            return false;
        if (ended())
            return true;
        checkShown(before, what, view);
        sweepShown(view);
        return true;
    }
};

// The tooltips the work gives (support/tooltips.txt): texts, and patterns
// for those built from a value.
bool knownTooltip(const QString& tip)
{
    static const auto known = [] {
        std::pair<std::set<QString>, std::vector<QRegularExpression>> k;
        QFile f(QStringLiteral(VITALORA_TOOLTIPS));
        if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
            ADD_FAILURE() << "no " << VITALORA_TOOLTIPS;
        for (const QString& l : QString::fromUtf8(f.readAll()).split('\n')) {
            if (l.startsWith(QLatin1String("~ ")))
                k.second.emplace_back(QRegularExpression::anchoredPattern(l.mid(2)));
            else if (!l.isEmpty() && !l.startsWith('#'))
                k.first.insert(l);
        }
        return k;
    }();
    return known.first.count(tip) ||
           std::any_of(known.second.begin(), known.second.end(), [&](const auto& p) { return p.match(tip).hasMatch(); });
}

std::set<QString> knownFindings()
{
    std::set<QString> known;
    QFile f(QStringLiteral(VITALORA_SWEEP_KNOWN));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return known;
    for (const QString& line : QString::fromUtf8(f.readAll()).split('\n')) {
        const QString l = line.trimmed();
        if (!l.isEmpty() && !l.startsWith('#'))
            known.insert(l);
    }
    return known;
}

// The pictures' own texts: every character in a face that draws it.
void sweepPictures(Findings& found)
{
    QDirIterator it(QStringLiteral(VITALORA_PICTURES), {QStringLiteral("*.svg")}, QDir::Files,
                    QDirIterator::Subdirectories);
    const QString root = QStringLiteral(VITALORA_PICTURES) + '/';
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        QXmlStreamReader xml(&file);
        std::vector<QString> families{QStringLiteral("sans-serif")};
        std::vector<bool> inText{false};
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement()) {
                QString fam = xml.attributes().value(QLatin1String("font-family")).toString();
                const QString style = xml.attributes().value(QLatin1String("style")).toString();
                if (const int k = style.indexOf(QLatin1String("font-family:")); k >= 0)
                    fam = style.mid(k + 12).section(';', 0, 0).trimmed();
                families.push_back(fam.isEmpty() ? families.back() : fam.section(',', 0, 0).remove('\'').trimmed());
                inText.push_back(inText.back() || xml.name() == QLatin1String("text"));
            } else if (xml.isEndElement()) {
                families.pop_back();
                inText.pop_back();
            } else if (xml.isCharacters() && inText.back()) {
                for (const QString& g : missingGlyphs(xml.text().toString(), QFont(families.back())))
                    found.add(root.isEmpty() ? path : path.mid(root.size()), "<text>", "no font draws " + g,
                              families.back(), QStringLiteral("picture"));
            }
        }
    }
}

TEST_F(SweepTest, EveryWindowInItsViews)
{
    // Views already walked on from, and clicks already made on a control of
    // a window standing just so: a second step goes only where none went.
    std::set<size_t> viewsWalked;
    std::set<std::pair<size_t, QString>> clicked;
    auto windowOf = [](const QString& path) -> Form& { return dynamic_cast<Control*>(control(path))->form(); };
    // VITALORA_SWEEP_ONLY=Form5,Form10 sweeps those windows alone (while mending them).
    const QStringList only = qEnvironmentVariable("VITALORA_SWEEP_ONLY").split(',', Qt::SkipEmptyParts);
    for (const QString& window : Forms::registeredNames()) {
        if (!only.isEmpty() && !only.contains(window))
            continue;
        QElapsedTimer took;
        took.start();
        int views = 0, deeper = 0;
        if (!open(window))
            continue;
        sweepShown(window + ", opening view");
        // Clicks, then double clicks ("*" marks one) on the window's own controls.
        std::vector<QString> commands = clickable();
        for (const QString& d : clickable(true))
            commands.push_back(d + '*');
        std::erase_if(commands, [&](const QString& c) { return c.section('.', 0, 0) != window; });
        for (const QString& c : commands)
            clicked.emplace(signatureOf(windowOf(c.chopped(c.endsWith('*')))), c);
        viewsWalked.insert(viewSignature());
        step([&] { advance(5000); return true; }, "its timers", window + ", after 5 seconds"); // what its timers bring up
        // The views its menus and its commands bring up, one in a fresh world each.
        std::vector<QString> menus;
        Form& f = win(window);
        for (const QString& n : f.controlNames()) {
            auto* m = dynamic_cast<MenuItem*>(f.findControl(n));
            if (m && m->items().empty() && m->pickable())
                menus.push_back(window + '.' + n);
        }
        // The controls a menu item showed (a page's further-reading buttons among
        // them) are pressed once each, for what they do: once for all the pages
        // that show them, as the pages of a window share their frame.
        std::set<QString> onPages;
        for (const QString& m : menus) {
            if (!open(window))
                break;
            step([&] {
                if (const QString fault = pickByHand(m); !fault.isEmpty())
                    found.add(window, m.section('.', 1), "no hand picks it: " + fault, {}, window + ", menu " + m.section('.', 1));
                return true;
            }, "menu " + m.section('.', 1), window + ", menu " + m.section('.', 1));
            if (ended())
                continue;
            std::vector<QString> there = clickable();
            for (const QString& d : clickable(true))
                there.push_back(d + '*');
            std::vector<QString> shownHere;
            for (const QString& d : there)
                if (changed.count(d.chopped(d.endsWith('*'))) && onPages.insert(d).second)
                    shownHere.push_back(d);
            // The first where the menu left it; each other in a world of its own.
            for (size_t i = 0; i < shownHere.size(); ++i) {
                const QString& d = shownHere[i];
                if (i > 0 && (!open(window) || !pickByHand(m).isEmpty() || ended()))
                    break;
                const QString what = "menu " + m.section('.', 1) + ", then " +
                                     (d.endsWith('*') ? "a double click on " : "a click on ") + d.chopped(d.endsWith('*'));
                press(d.chopped(d.endsWith('*')), d.endsWith('*'), what, window + ", menu " + m.section('.', 1));
                if (ended())
                    break;
            }
        }
        // A press by hand: "Form2.Label28*" is a double click.
        auto pressed = [](const QString& c) { return c.chopped(c.endsWith('*')); };
        auto how = [&](const QString& c) { return (c.endsWith('*') ? "a double click on " : "a click on ") + pressed(c); };
        // A press, and whether the sweep looks at the view it leads to. A double
        // click is looked at for what it does alone: most repeat what their click
        // does, and the views they lead to would cost the sweep dear.
        auto pressStep = [&](const QString& c, const QString& what, const QString& view) -> bool {
            if (!c.endsWith('*'))
                return step([&] { return press(c, false, what, view); }, what, view);
            press(pressed(c), true, what, view);
            return false;
        };
        auto reach = [&](const QString& c) {
            return c.endsWith('*') ? press(pressed(c), true, {}, {}) : handClick(c);
        };
        for (const QString& c : commands) {
            if (!open(window))
                break;
            const QString first = how(c);
            const QString view = window + ", after " + first.section(' ', 0, -2) + ' ' + pressed(c).section('.', 1);
            if (!pressStep(c, first, view) || ended())
                continue;
            // Then each control the press showed, moved or raised (a window it brought up
            // is swept from its own opening view), where no press went before.
            std::vector<QString> next;
            if (viewsWalked.insert(viewSignature()).second) {
                std::vector<QString> there = clickable();
                for (const QString& d : clickable(true))
                    there.push_back(d + '*');
                for (const QString& d : there)
                    if ((changed.count(pressed(d)) || tourChapter(d)) &&
                        clicked.emplace(signatureOf(windowOf(pressed(d))), d).second)
                        next.push_back(d);
            }
            checkTourFocus(pressed(c), view);
            for (const QString& d : next) {
                if (!open(window) || !reach(c) || ended())
                    break;
                const QString then = view + ", then " + (d.endsWith('*') ? "twice on " : "on ") + pressed(d);
                if (pressStep(d, first + ", then " + how(d), then))
                    checkTourFocus(pressed(d), then);
                ++deeper;
            }
            ++views;
        }
        std::fprintf(stderr, "sweep: %s: %zu menus, %d clicks, %d second clicks, %.1f s\n", qPrintable(window),
                     menus.size(), views, deeper, took.elapsed() / 1000.0);
    }
    if (only.isEmpty())
        sweepPictures(found);

    const std::set<QString> known = knownFindings();
    std::map<QString, std::vector<QString>> byWindow;
    for (const auto& [k, view] : found.first)
        byWindow[k.section(" | ", 0, 0)].push_back(k + "    (" + view + ")");
    for (const auto& [w, lines] : byWindow) {
        std::printf("sweep: %s\n", qPrintable(w));
        for (const QString& l : lines)
            std::printf("  %s\n", qPrintable(l));
    }
    std::printf("sweep: %zu findings\n", found.first.size());
    for (const auto& [k, view] : found.first)
        EXPECT_TRUE(known.count(k)) << "new finding: " << k.toStdString() << "  (" << view.toStdString() << ")";
    for (const QString& k : known)
        EXPECT_TRUE(!only.isEmpty() || found.first.count(k)) << "listed but no longer found (take it off sweep_known.txt): "
                                          << k.toStdString();
}

} // namespace
