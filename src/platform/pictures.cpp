/*
 * Draws pictures from files, resources or held bytes, and remembers sizes, rendered pixmaps and
 * cursors in one cache for the run. Bytes held in memory go by a "data:" name, so the same calls
 * serve them and files alike. paintPicture needs the natural size first, then looks for a pixmap
 * of the exact pixel size. When a widget's picture is not there yet, the job waits in the cache
 * until flush renders it from the event loop and asks for a repaint, which then finds it. The
 * state is shared without locks, so calls belong on the GUI thread.
 */
#include "pictures.h"
#include "module_loader.h"
#include "modules.h"
#include "picture_size.h"
#include "services.h"
#include <QBuffer>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <memory>
#include <algorithm>
#include <vector>

namespace vt {

namespace {

// Pictures held in memory (a record's picture), by the name pictureFromData gave.
const QString DataPrefix = QStringLiteral("data:");
QHash<QString, QByteArray>& held()
{
    static QHash<QString, QByteArray> pictures;
    return pictures;
}
// The held names, oldest first: browsing an archive of photographs must not
// keep every one of them for the run.
QStringList& heldOrder()
{
    static QStringList order;
    return order;
}
constexpr int HeldPictures = 8;

// The picture's bytes to read: the held bytes or the file.
std::unique_ptr<QIODevice> openPicture(const QString& p)
{
    std::unique_ptr<QIODevice> d;
    auto it = p.startsWith(DataPrefix) ? held().constFind(p) : held().constEnd();
    if (it != held().constEnd()) {
        auto* b = new QBuffer;
        // The buffer has its own share of the bytes, so it stays readable if the name is dropped
        // from held() meanwhile.
        b->setData(*it);
        d.reset(b);
    } else {
        // A "data:" name that is no longer held comes here too: no such file opens, and the caller
        // gets null.
        d.reset(new QFile(p));
    }
    if (!d->open(QIODevice::ReadOnly))
        d.reset();
    return d;
}

// The suffix decides without opening anything; otherwise "<svg" must appear in the first 512
// bytes. It opens a device of its own, so a caller's read position does not move.
bool isSvg(const QString& p)
{
    if (p.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive))
        return true;
    const auto f = openPicture(p);
    if (!f)
        return false;
    const QByteArray head = f->read(512);
    return head.contains("<svg");
}

// The held bytes of a picture; null for a file.
const QByteArray* heldBytes(const QString& p)
{
    // The pointer leads into the hash: use it before anything is added to or removed from held().
    auto it = p.startsWith(DataPrefix) ? held().constFind(p) : held().constEnd();
    return it != held().constEnd() ? &*it : nullptr;
}

// SVG pictures are drawn by a module (see modules.h): none is drawn before
// the first frame, and the start need not load the SVG library. Without the
// module an SVG is not drawn (the loader says why on standard error).
void renderSvg(const QString& p, QPainter& painter, const QRectF& target)
{
    // Looked up once, at the first SVG drawn; a null result is kept too, so a missing module is
    // not tried again.
    static const auto f = reinterpret_cast<RenderSvg>(moduleFunction("vitalora_svg", "vitalora_render_svg"));
    if (f)
        f(p, heldBytes(p), painter, target);
}

QSize svgRenderedSize(const QString& p)
{
    static const auto f = reinterpret_cast<SvgDefaultSize>(moduleFunction("vitalora_svg", "vitalora_svg_default_size"));
    return f ? f(p, heldBytes(p)) : QSize();
}

// A built-in picture's size from the table made at build time; empty for
// any other picture, or one the table lacks.
QSize builtInSize(const QString& p)
{
    if (!p.startsWith(QLatin1String(":/pictures/")))
        return {};
    const auto table = builtInPictureSizes();
    const QStringView path(p);
    // The search needs the table in QStringView's own order. It gives the first entry not below
    // the path, which may be another picture, hence the equality test.
    const auto at = std::lower_bound(table.begin(), table.end(), path,
                                     [](const PictureSize& e, QStringView v) { return QStringView(e.path) < v; });
    return at != table.end() && QStringView(at->path) == path ? QSize(at->width, at->height) : QSize();
}

// The size is in device pixels, so one picture shown at two sizes or on screens of different
// density has two entries.
struct Key {
    QString path;
    QSize size;
    bool operator==(const Key& o) const { return path == o.path && size == o.size; }
};
// The factor keeps swapped sides apart: 16 by 32 gives 1049616, 32 by 16 gives 2099184.
size_t qHash(const Key& k, size_t seed = 0) { return ::qHash(k.path, seed) ^ ::qHash(k.size.width() * 65599 + k.size.height()); }

struct Cache {
    QHash<QString, QSize> sizes;
    QHash<Key, QPixmap> rendered;
    QHash<QString, QCursor> cursors;
    struct Pending {
        Key key;
        QPointer<QWidget> widget;
    };
    std::vector<Pending> pending;
    struct Later {
        QPointer<QWidget> owner;
        std::function<void()> job;
    };
    std::vector<Later> later;
    bool flushQueued = false;
};
Cache& cache()
{
    static Cache c;
    return c;
}

// A picture that cannot be read or drawn leaves the pixmap transparent, and callers keep that
// result like any other.
QPixmap render(const Key& k)
{
    QPixmap pm(k.size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (isSvg(k.path)) {
        renderSvg(k.path, p, QRectF(QPointF(0, 0), QSizeF(k.size)));
    } else if (const auto f = openPicture(k.path)) {
        QImageReader reader(f.get());
        reader.setScaledSize(k.size);
        p.drawImage(0, 0, reader.read());
    }
    return pm;
}

void flush()
{
    Cache& c = cache();
    c.flushQueued = false;
    // Both lists are taken out before their loops: work queued by a job goes into the emptied list
    // and, as the flag is already down, gets a flush of its own.
    auto pending = std::move(c.pending);
    c.pending.clear();
    for (auto& job : pending) {
        // Several widgets, or several paints of one, may have queued the same key: it is rendered
        // once, and each widget still alive is updated.
        if (!c.rendered.contains(job.key))
            c.rendered.insert(job.key, render(job.key));
        if (job.widget)
            job.widget->update();
    }
    auto later = std::move(c.later);
    c.later.clear();
    for (auto& l : later)
        if (l.owner)
            l.job();
}

void queueFlush()
{
    Cache& c = cache();
    if (!c.flushQueued) {
        c.flushQueued = true;
        QTimer::singleShot(0, qApp, flush);
    }
}

} // namespace

// The size check also fills the size cache, so the first paint need not read the head again.
QString loadPicture(const QString& name)
{
    if (name.isEmpty())
        return {};
    const QString path = name.startsWith(QLatin1String(":/")) ? name : files().resolve(name);
    if (!QFileInfo::exists(path))
        throw Failure(QStringLiteral("File non trovato: %1").arg(name).toStdString());
    if (pictureSizePx(path).isEmpty())
        throw Failure(QStringLiteral("Immagine non valida: %1").arg(name).toStdString());
    return path;
}

QString pictureFromData(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return {};
    // The name is the hash of the bytes, so equal bytes share one name and are held once.
    const QString name = DataPrefix + QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex());
    if (held().contains(name))
        return name;
    // The bytes must be held before the size is asked, since it is read through the name. If they
    // are no picture, the name, its place in the order and the empty size are taken back.
    holdPictureData(name, bytes);
    if (pictureSizePx(name).isEmpty()) {
        held().remove(name);
        heldOrder().removeAll(name);
        cache().sizes.remove(name);
        return {};
    }
    return name;
}

QByteArray heldPictureData(const QString& name) { return name.startsWith(DataPrefix) ? held().value(name) : QByteArray(); }

void holdPictureData(const QString& name, const QByteArray& bytes)
{
    if (held().contains(name) || bytes.isEmpty())
        return;
    held().insert(name, bytes);
    heldOrder().append(name);
    // With eight held, a ninth makes the list nine long and the oldest goes, along with its size
    // and its pixmaps at whatever size.
    while (heldOrder().size() > HeldPictures) {
        const QString gone = heldOrder().takeFirst();
        held().remove(gone);
        Cache& c = cache();
        c.sizes.remove(gone);
        for (auto it = c.rendered.begin(); it != c.rendered.end();)
            it = it.key().path == gone ? c.rendered.erase(it) : std::next(it);
    }
}

QSize readPictureSize(const QString& picture)
{
    const auto f = openPicture(picture);
    if (!f)
        return {};
    if (!isSvg(picture))
        return QImageReader(f.get()).size();
    // The declared size comes first because it spares loading the SVG module, which is asked only
    // when the root element gives none.
    const QSize s = svgDeclaredSize(*f);
    return s.isEmpty() ? svgRenderedSize(picture) : s;
}

QSize pictureSizePx(const QString& picture)
{
    if (picture.isEmpty())
        return {};
    if (const QSize s = builtInSize(picture); !s.isEmpty())
        return s;
    Cache& c = cache();
    auto it = c.sizes.find(picture);
    if (it != c.sizes.end())
        return *it;
    // An empty size is kept as well, so a picture that could not be read is not opened again at
    // each paint.
    return *c.sizes.insert(picture, readPictureSize(picture));
}

void paintPicture(QPainter& p, const QString& picture, const QRect& r, bool stretch, QWidget* widget)
{
    if (picture.isEmpty() || r.isEmpty())
        return;
    const QSize natural = pictureSizePx(picture);
    if (natural.isEmpty())
        return;
    // Without stretching, r gives only the corner: a picture larger than r is drawn past its
    // edges.
    const QRect target = stretch ? r : QRect(r.topLeft(), natural);
    // At a pixel ratio of 1.5, a 100 by 50 target is rendered at 150 by 75 and drawn back into 100
    // by 50, which keeps it sharp.
    const Key key{picture, target.size() * (widget ? widget->devicePixelRatioF() : 1.0)};
    Cache& c = cache();
    auto it = c.rendered.find(key);
    if (it != c.rendered.end()) {
        p.drawPixmap(target, *it);
        return;
    }
    if (!widget) {
        p.drawPixmap(target, *c.rendered.insert(key, render(key)));
        return;
    }
    // Nothing is drawn this time; the update from flush brings the widget back here with the
    // pixmap ready.
    c.pending.push_back({key, widget});
    queueFlush();
}

QCursor pictureCursor(const QString& picture)
{
    Cache& c = cache();
    auto it = c.cursors.find(picture);
    if (it != c.cursors.end())
        return *it;
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    // No widget is passed, so the picture is rendered at once: a cursor has no later repaint to
    // complete it.
    paintPicture(p, picture, pm.rect(), true);
    p.end();
    return *c.cursors.insert(picture, QCursor(pm, 4, 1));
}

bool pictureCursorReady(const QString& picture) { return cache().cursors.contains(picture); }

namespace {
// While work waits for a frame: the next paint of any widget queues it
// behind what that frame queues itself, to follow once the frame is drawn.
class FrameWatch : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        // The filter runs before the widget paints. If that paint queues a flush, queueFlush finds
        // it queued and the jobs go with it; otherwise queueFlush starts one, a turn later.
        if (e->type() == QEvent::Paint) {
            qApp->removeEventFilter(this);
            QTimer::singleShot(0, qApp, queueFlush);
        }
        return false;
    }
};
} // namespace

void afterFrame(QWidget* owner, std::function<void()> job)
{
    // The owner must not be null. The job is listed before visibility is checked, so a flush
    // already queued for another window may run it sooner.
    cache().later.push_back({owner, std::move(job)});
    if (owner->window()->isVisible()) {
        queueFlush();
        return;
    }
    static QPointer<FrameWatch> watch;
    if (!watch)
        watch = new FrameWatch(qApp);
    qApp->installEventFilter(watch); // once: installing again moves it to the front
}

} // namespace vt
