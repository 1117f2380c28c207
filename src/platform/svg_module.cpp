// The SVG module (see modules.h).
#include "modules.h"
#include <QByteArray>
#include <QPainter>
#include <QRectF>
#include <QSize>
#include <QSvgRenderer>
#include <memory>

namespace {

std::unique_ptr<QSvgRenderer> renderer(const QString& path, const QByteArray* bytes)
{
    return bytes ? std::make_unique<QSvgRenderer>(*bytes) : std::make_unique<QSvgRenderer>(path);
}

} // namespace

extern "C" {

void vitalora_render_svg(const QString& path, const QByteArray* bytes, QPainter& painter, const QRectF& target)
{
    renderer(path, bytes)->render(&painter, target);
}

QSize vitalora_svg_default_size(const QString& path, const QByteArray* bytes)
{
    const auto r = renderer(path, bytes);
    return r->isValid() ? r->defaultSize() : QSize();
}

} // extern "C"
