// Preloaded into a measured process (LD_PRELOAD): the process ends as soon as
// its first paint is done, so the program itself needs no measuring switch.
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>

#include <cstdio>
#include <unistd.h>

namespace {

class FirstPaint : public QObject {
protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            // Queued behind the paint under way: the whole first frame is drawn.
            QTimer::singleShot(0, qApp, [] {
                std::fflush(nullptr);
                ::_exit(0);
            });
        }
        return false;
    }

private:
    bool seen_ = false;
};

void install()
{
    qApp->installEventFilter(new FirstPaint);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(install)
