#include "pictures.h"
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
#include <QSvgRenderer>
#include <QTimer>
#include <QWidget>
#include <QXmlStreamReader>
#include <memory>
#include <optional>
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
        b->setData(*it);
        d.reset(b);
    } else {
        d.reset(new QFile(p));
    }
    if (!d->open(QIODevice::ReadOnly))
        d.reset();
    return d;
}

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

// An SVG renderer over a file or over held bytes.
std::unique_ptr<QSvgRenderer> svgRenderer(const QString& p)
{
    auto it = p.startsWith(DataPrefix) ? held().constFind(p) : held().constEnd();
    return it != held().constEnd() ? std::make_unique<QSvgRenderer>(*it) : std::make_unique<QSvgRenderer>(p);
}

double svgLength(QString t)
{
    t.remove(QLatin1String("px"));
    return t.toDouble();
}

// The size from the root's width, height and view box.
QSize svgSizeFrom(const QString& width, const QString& height, const QString& viewBox)
{
    double w = svgLength(width), h = svgLength(height);
    if ((w <= 0 || h <= 0) && !viewBox.isNull()) {
        const auto parts = viewBox.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (parts.size() == 4)
            w = parts[2].toDouble(), h = parts[3].toDouble();
    }
    return w > 0 && h > 0 ? QSize(int(w + 0.5), int(h + 0.5)) : QSize();
}

// The common head, read by hand: blanks, then an <svg> tag whose attributes
// are plain names with quoted values of plain characters. Anything else
// (a declaration, a comment, a prefix, an entity, a tag the head does not
// hold) is left to the XML reader, which reads it alike at many times the cost.
std::optional<QSize> plainSvgSize(const QByteArray& head)
{
    const char* c = head.constData();
    const qsizetype n = head.size();
    auto blank = [](char ch) { return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r'; };
    auto nameChar = [](char ch) {
        return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '_' ||
               ch == '-' || ch == '.';
    };
    qsizetype i = 0;
    while (i < n && blank(c[i]))
        ++i;
    if (!head.mid(i, 4).startsWith("<svg") || i + 4 >= n || !blank(c[i + 4]))
        return std::nullopt;
    i += 4;
    QList<QByteArray> names;
    QString width, height, viewBox;
    for (;;) {
        const qsizetype before = i;
        while (i < n && blank(c[i]))
            ++i;
        if (i >= n)
            return std::nullopt;
        if (c[i] == '>' || (c[i] == '/' && i + 1 < n && c[i + 1] == '>'))
            break;
        if (i == before)
            return std::nullopt; // attributes stand apart
        const qsizetype start = i;
        if (!nameChar(c[i]) || (c[i] >= '0' && c[i] <= '9') || c[i] == '-' || c[i] == '.')
            return std::nullopt;
        while (i < n && nameChar(c[i]))
            ++i;
        const QByteArray name = head.mid(start, i - start);
        if (name.isEmpty() || names.contains(name))
            return std::nullopt;
        names.append(name);
        while (i < n && blank(c[i]))
            ++i;
        if (i >= n || c[i] != '=')
            return std::nullopt;
        ++i;
        while (i < n && blank(c[i]))
            ++i;
        if (i >= n || (c[i] != '"' && c[i] != '\''))
            return std::nullopt;
        const char quote = c[i++];
        const qsizetype from = i;
        while (i < n && c[i] != quote) {
            const auto u = static_cast<unsigned char>(c[i]);
            if (c[i] == '<' || c[i] == '&' || u >= 0x80 || (u < 0x20 && !blank(c[i])))
                return std::nullopt;
            ++i;
        }
        if (i >= n)
            return std::nullopt;
        QString value = QString::fromLatin1(c + from, i - from);
        ++i;
        for (QChar& ch : value)
            if (ch == '\t' || ch == '\n' || ch == '\r')
                ch = ' '; // as the XML reader gives a value
        if (name == "width")
            width = value;
        else if (name == "height")
            height = value;
        else if (name == "viewBox")
            viewBox = value;
    }
    return svgSizeFrom(width, height, viewBox);
}

// The size an SVG file declares, read from its root element without
// building the whole document.
QSize svgDeclaredSize(const QString& path)
{
    const auto f = openPicture(path);
    if (!f)
        return {};
    if (const std::optional<QSize> plain = plainSvgSize(f->peek(4096)))
        return *plain;
    QXmlStreamReader xml(f.get());
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() != QLatin1String("svg"))
            return {};
        const auto a = xml.attributes();
        const auto viewBox = QLatin1String("viewBox");
        return svgSizeFrom(a.value(QLatin1String("width")).toString(), a.value(QLatin1String("height")).toString(),
                           a.hasAttribute(viewBox) ? a.value(viewBox).toString() : QString());
    }
    return {};
}

struct Key {
    QString path;
    QSize size;
    bool operator==(const Key& o) const { return path == o.path && size == o.size; }
};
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

QPixmap render(const Key& k)
{
    QPixmap pm(k.size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (isSvg(k.path)) {
        svgRenderer(k.path)->render(&p, QRectF(QPointF(0, 0), QSizeF(k.size)));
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
    auto pending = std::move(c.pending);
    c.pending.clear();
    for (auto& job : pending) {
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
    const QString name = DataPrefix + QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex());
    if (held().contains(name))
        return name;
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
    while (heldOrder().size() > HeldPictures) {
        const QString gone = heldOrder().takeFirst();
        held().remove(gone);
        Cache& c = cache();
        c.sizes.remove(gone);
        for (auto it = c.rendered.begin(); it != c.rendered.end();)
            it = it.key().path == gone ? c.rendered.erase(it) : std::next(it);
    }
}

QSize pictureSizePx(const QString& picture)
{
    if (picture.isEmpty())
        return {};
    Cache& c = cache();
    auto it = c.sizes.find(picture);
    if (it != c.sizes.end())
        return *it;
    QSize s;
    if (isSvg(picture)) {
        s = svgDeclaredSize(picture);
        if (s.isEmpty()) {
            const auto r = svgRenderer(picture);
            s = r->isValid() ? r->defaultSize() : QSize();
        }
    } else if (const auto f = openPicture(picture)) {
        s = QImageReader(f.get()).size();
    }
    c.sizes.insert(picture, s);
    return s;
}

void paintPicture(QPainter& p, const QString& picture, const QRect& r, bool stretch, QWidget* widget)
{
    if (picture.isEmpty() || r.isEmpty())
        return;
    const QSize natural = pictureSizePx(picture);
    if (natural.isEmpty())
        return;
    const QRect target = stretch ? r : QRect(r.topLeft(), natural);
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
