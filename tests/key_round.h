#pragma once
// A hand's keys over views that cover others: Tab round a window, and keys
// typed at once to whatever holds them.
#include "aim.h"
#include "kit.h"
#include <QApplication>
#include <QPointer>
#include <QStringList>
#include <QTest>

namespace vt::test {

template <class Base>
class KeyRound : public Base {
protected:
    // One key as a keyboard sends it: to the widget that has the focus.
    void press(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier, char ch = 0)
    {
        QPointer<QWidget> w = QApplication::focusWidget();
        if (!w)
            w = QApplication::activeWindow();
        ASSERT_TRUE(w) << "no window has the keys";
        this->act([&] {
            if (ch)
                QTest::keyClick(w.data(), ch, mods);
            else
                QTest::keyClick(w.data(), k, mods);
        });
    }
    void typeAtOnce(const char* text)
    {
        for (const char* c = text; *c; ++c)
            press(Qt::Key_unknown, Qt::NoModifier, *c);
    }
    // Tab, then Shift+Tab, round the window's whole chain and more: the stops
    // a hand could not reach (covered, outside), each with what stands in the way.
    QStringList hiddenStops(int presses = 60)
    {
        QStringList hidden;
        for (const bool back : {false, true})
            for (int i = 0; i < presses; ++i) {
                press(Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
                Control* c = controlOf(QApplication::focusWidget());
                if (!c)
                    continue;
                const Aim aim = aimAt(*c);
                const QString found = c->fullName() + ": " + aim.fault;
                if (!aim.at && !hidden.contains(found))
                    hidden << found;
            }
        return hidden;
    }
};

} // namespace vt::test
