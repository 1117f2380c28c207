// Preloaded into a measured process (LD_PRELOAD): the process ends as soon as
// its first frame is painted, so the program itself needs no measuring
// switch. With BENCH_UNTIL=pictures it ends after the second frame instead:
// the frame that draws the pictures a first frame leaves for later.
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace {

class FramesThenExit : public QObject {
public:
    explicit FramesThenExit(int frames) : frames_(frames) {}

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() != QEvent::Paint || inFrame_)
            return false;
        // The widgets of a window paint one after the other; what is queued
        // now runs once the whole frame is drawn.
        inFrame_ = true;
        QTimer::singleShot(0, this, [this] {
            inFrame_ = false;
            if (--frames_ == 0) {
                std::fflush(nullptr);
                ::_exit(0);
            }
        });
        return false;
    }

private:
    int frames_;
    bool inFrame_ = false;
};

void install()
{
    const char* until = std::getenv("BENCH_UNTIL");
    const bool pictures = until && std::strcmp(until, "pictures") == 0;
    qApp->installEventFilter(new FramesThenExit(pictures ? 2 : 1));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(install)
