#include "services.h"
#include "keys.h"
#include "scheduler.h"
#include "values.h"
#include <QDir>
#include <QFile>
#include <algorithm>
#include <vector>

namespace vt {

std::optional<QByteArray> FileSystem::readFile(const QString& path, qint64 limit)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly) || f.size() > limit)
        return std::nullopt;
    QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

bool replaceByCopy(const QString& from, const QString& to)
{
    const QString fresh = to + QStringLiteral(".new"), old = to + QStringLiteral(".old");
    files().removeFile(fresh);
    if (!files().copyFile(from, fresh))
        return false;
    files().removeFile(old);
    const bool hadOne = files().fileExists(to);
    if (hadOne && !files().renameFile(to, old)) {
        files().removeFile(fresh);
        return false;
    }
    if (!files().renameFile(fresh, to)) {
        if (hadOne)
            files().renameFile(old, to);
        files().removeFile(fresh);
        return false;
    }
    files().removeFile(old);
    return true;
}

QStringList recordingFiles(const QString& folder, const QString& source, int track)
{
    static const std::vector<std::pair<QString, QStringList>> kinds = {
        {QStringLiteral("CD"), {QStringLiteral("wav"), QStringLiteral("flac"), QStringLiteral("ogg")}},
        {QStringLiteral("DVD"), {QStringLiteral("wav")}},
        {QStringLiteral("MIDI"), {QStringLiteral("mid")}},
        {QStringLiteral("MP3"), {QStringLiteral("mp3")}},
    };
    QStringList out;
    if (track < 1 || track > 18 || folder.isEmpty())
        return out;
    for (const auto& [name, extensions] : kinds) {
        if (name != source)
            continue;
        for (const QString& e : extensions)
            out << QStringLiteral("%1/%2/%3.%4").arg(folder, name).arg(track, 2, 10, QLatin1Char('0')).arg(e);
    }
    return out;
}

QString recordingsFolder()
{
    const QString set = settings().value(QStringLiteral("disc/audio"));
    return set.isEmpty() ? files().dataFolder() + QStringLiteral("/Disco") : set;
}

namespace {
Services& installed()
{
    static Services s;
    return s;
}
bool ended = false;
} // namespace

Services& sys() { return installed(); }
void install(Services s) { installed() = std::move(s); }

Date Clock::today()
{
    const Date d = now();
    return Date{double(std::int64_t(d.serial >= 0 ? d.serial : d.serial - 0.999999))};
}

void Clock::setSystemDate(Date d, std::function<void(DateChange)> done)
{
    // A question that changes the machine has No for its default button (256): Enter keeps the clock.
    if (changing_ ||
        msgBox(QStringLiteral("Impostare la data di sistema di questo computer al ") + formatDate(d) + QStringLiteral("?"),
               36 + 256, QStringLiteral("Data di sistema")) != Yes) {
        done(DateChange::Declined);
        return;
    }
    changing_ = true;
    changeSystemDate(d, [this, done = std::move(done)](bool set) {
        changing_ = false;
        done(set ? DateChange::Set : DateChange::Refused);
    });
}

QString FileSystem::resolve(const QString& name)
{
    QString n = name;
    n.replace('\\', '/');
    if (QDir::isAbsolutePath(n) || n.startsWith(QLatin1String(":/")))
        return n;
    QString base = currentFolder();
    if (!base.endsWith('/'))
        base += '/';
    return base + n;
}

namespace {
int depth = 0;
struct Depth {
    Depth() { ++depth; }
    ~Depth() { --depth; }
};
} // namespace

int handlerDepth() { return depth; }

bool programHasEnded() { return ended; }
void setProgramEnded(bool e) { ended = e; }

namespace {

std::vector<std::function<void()>>& eventHooks()
{
    static std::vector<std::function<void()>> hooks;
    return hooks;
}

void guarded(const std::function<void()>& run)
{
    try {
        run();
    } catch (const ProgramEnded&) {
        ended = true;
    } catch (const CommandStopped&) {
        // The user kept a window open: the command that was leaving it stops here.
    } catch (const std::exception& e) {
        if (sys().lifecycle)
            sys().lifecycle->unhandledFailure(QString::fromStdString(e.what()));
    } catch (...) {
        // Nothing may leave a handler into the event loop, whatever was thrown.
        if (sys().lifecycle)
            sys().lifecycle->unhandledFailure(QStringLiteral("errore sconosciuto"));
    }
}

} // namespace

void afterEveryEvent(std::function<void()> hook) { eventHooks().push_back(std::move(hook)); }

void settleAfterEvent()
{
    static bool settling = false;
    if (settling || ended)
        return;
    settling = true;
    for (const auto& hook : eventHooks()) {
        Depth running;
        guarded(hook);
    }
    // Last, once every window shows what the event left it showing.
    {
        Depth running;
        guarded(keysToWhatShows);
    }
    settling = false;
}

void dispatch(const std::function<void()>& handler)
{
    if (ended || !handler)
        return;
    if (depth == 0) {
        userEventBegins();
        eventBegins();
    }
    {
        Depth running;
        guarded(handler);
    }
    // The event is over once its outermost handler has returned.
    if (depth == 0)
        settleAfterEvent();
}

namespace {
std::vector<const void*> runningHandlers;
std::function<void(const QString&)> reentryHook;
} // namespace

void setReentryHook(std::function<void(const QString&)> hook) { reentryHook = std::move(hook); }

HandlerRun::HandlerRun(const void* handler, const std::function<QString()>& who) : handler_(handler)
{
    if (reentryHook && std::find(runningHandlers.begin(), runningHandlers.end(), handler) != runningHandlers.end())
        reentryHook(who());
    runningHandlers.push_back(handler);
}

HandlerRun::~HandlerRun()
{
    // The innermost run of this handler ends (runs nest, so it is the last one).
    auto it = std::find(runningHandlers.rbegin(), runningHandlers.rend(), handler_);
    if (it != runningHandlers.rend())
        runningHandlers.erase(std::next(it).base());
}

} // namespace vt
