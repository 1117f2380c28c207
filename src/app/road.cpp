#include "road.h"
#include "platform/form.h"
#include "platform/text_controls.h"
#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QPointer>
#include <QSocketNotifier>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <unistd.h>

namespace vt::app {

namespace {

constexpr int StepMs = 300;

[[noreturn]] void leaveRoad(const QString& step, const char* why)
{
    std::fprintf(stderr, "vitalora: road step \"%s\": %s\n", qPrintable(step), why);
    std::fflush(nullptr);
    ::_exit(3);
}

// One line on the standard output: line breaks written \r and \n, a backslash doubled.
void say(const QString& what, const QString& text = {})
{
    QString t = text;
    t.replace('\\', QLatin1String("\\\\")).replace('\r', QLatin1String("\\r")).replace('\n', QLatin1String("\\n"));
    std::printf("road: %s%s%s\n", qPrintable(what), text.isNull() ? "" : " = ", qPrintable(t));
    std::fflush(stdout);
}

QString shownText(QObject* c)
{
    if (auto* l = dynamic_cast<Label*>(c))
        return l->caption();
    if (auto* t = dynamic_cast<TextBox*>(c))
        return t->text();
    if (auto* b = dynamic_cast<ComboBox*>(c))
        return b->text();
    return QString();
}

// The control that has the keys, whether it shows (hidden, or covered by
// another control), and what it holds.
void sayFocus()
{
    QWidget* w = QApplication::focusWidget();
    for (; w; w = w->parentWidget())
        if (auto* c = dynamic_cast<Control*>(w))
            return say("focus " + c->fullName() +
                           (!c->isVisible() ? " (hidden)" : keysMayRestOn(c) ? "" : " (covered)"),
                       shownText(c));
    QWidget* active = QApplication::activeWindow();
    for (Form* f : Forms::all())
        if (active && f->loaded() && f->window() == active)
            return say("focus " + f->name());
    say(QStringLiteral("focus none"));
}

// Steps that only tell take no time of their own: the next step follows at once.
bool tell(const QString& step)
{
    const QString verb = step.section(' ', 0, 0), target = step.section(' ', 1).trimmed();
    if (verb == QLatin1String("focus")) {
        sayFocus();
        return true;
    }
    if (verb == QLatin1String("pointer")) {
        // What the whole program shows: the hourglass while it is busy.
        const QCursor* c = QGuiApplication::overrideCursor();
        say(QStringLiteral("pointer"), !c                                  ? QStringLiteral("arrow")
                                       : c->shape() == Qt::WaitCursor ? QStringLiteral("hourglass")
                                                                      : QString::number(int(c->shape())));
        return true;
    }
    if (verb != QLatin1String("print"))
        return false;
    if (!isLoadedNamed(target.section('.', 0, 0)))
        leaveRoad(step, "the window is not loaded");
    QObject* c = control(target);
    if (!dynamic_cast<Label*>(c) && !dynamic_cast<TextBox*>(c) && !dynamic_cast<ComboBox*>(c))
        leaveRoad(step, "no such step or control");
    say(target, shownText(c));
    return true;
}

void take(const QString& step)
{
    const QString verb = step.section(' ', 0, 0), target = step.section(' ', 1).trimmed();
    const QString window = target.section('.', 0, 0);
    // The road names its windows and controls as the test kit does.
    if (!isLoadedNamed(window))
        leaveRoad(step, "the window is not loaded");
    if (verb == QLatin1String("close")) {
        windowNamed(window).window()->close(); // the close box's own way
        return;
    }
    if (verb == QLatin1String("type") || verb == QLatin1String("key")) {
        // The control's name, then the text typed or the key code.
        const QString name = target.section(' ', 0, 0), what = target.section(' ', 1);
        QPointer<Control> box = dynamic_cast<Control*>(control(name));
        bool isCode = true;
        const int code = what.toInt(&isCode);
        if (!box || (verb == QLatin1String("key") && !isCode))
            leaveRoad(step, "no such step or control");
        if (verb == QLatin1String("key"))
            dispatch([box, code] { box->userKey(code); });
        else
            for (QChar ch : what)
                dispatch([box, ch] {
                    // A key may close the box's window: the rest reaches nothing.
                    if (box)
                        box->userType(ch);
                });
        return;
    }
    QObject* c = control(target);
    if (verb == QLatin1String("click") && dynamic_cast<Control*>(c))
        dispatch([c] { static_cast<Control*>(c)->userClick(); });
    else if (verb == QLatin1String("dblclick") && dynamic_cast<Control*>(c))
        dispatch([c] { static_cast<Control*>(c)->userDblClick(); });
    else if (verb == QLatin1String("pick") && dynamic_cast<MenuItem*>(c))
        dispatch([c] { static_cast<MenuItem*>(c)->userPick(); });
    else
        leaveRoad(step, "no such step or control");
}

} // namespace

void followRoad(const QString& road)
{
    QStringList steps;
    for (const QString& s : road.split(';', Qt::SkipEmptyParts))
        if (!s.trimmed().isEmpty())
            steps << s.trimmed();
    if (steps.isEmpty())
        return;
    // One step a tick; the application owns the timer, so it goes with it.
    auto* timer = new Timer(QCoreApplication::instance(), QStringLiteral("Road"), StepMs, true);
    // A wait goes on at the next line on the standard input, or at its end.
    QSocketNotifier* input = nullptr;
    if (steps.contains(QLatin1String("wait"))) {
        input = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, QCoreApplication::instance());
        input->setEnabled(false);
        QObject::connect(input, &QSocketNotifier::activated, input, [input, timer] {
            char line[256];
            [[maybe_unused]] const auto got = ::read(STDIN_FILENO, line, sizeof line);
            input->setEnabled(false);
            timer->setEnabled(true);
        });
    }
    timer->onTimer = [timer, input, steps]() mutable {
        while (!steps.isEmpty()) {
            const QString step = steps.takeFirst();
            if (tell(step))
                continue;
            if (step == QLatin1String("wait")) {
                timer->setEnabled(false);
                input->setEnabled(true);
                say(QStringLiteral("wait"));
                return;
            }
            take(step);
            // "next N": the step after this one comes N ms later.
            int next = StepMs;
            if (!steps.isEmpty() && steps.first().startsWith(QLatin1String("next ")))
                next = std::max(1, steps.takeFirst().section(' ', 1).toInt());
            if (next != timer->interval())
                timer->setInterval(next);
            break;
        }
        if (steps.isEmpty())
            timer->setEnabled(false);
    };
}

} // namespace vt::app
