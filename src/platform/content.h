#pragma once
// Reading the work's texts and tables, the JSON files compiled in under
// ":/content/". Each file has a small loader beside the window that shows it,
// which reads the file once into a plain record; these helpers do the reading.
// A missing file, a missing key or a value of the wrong kind throws Failure
// naming the file and the key, so that a broken file fails at load, not at a click.
#include "services.h"
#include <QJsonValue>
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace vt::content {

class Value {
public:
    // The top object of ":/content/<name>.json".
    static Value file(const QString& name);
    // The same from bytes, with the name the messages give.
    static Value parse(const QString& name, const QByteArray& json);

    // The value of a key of an object.
    Value operator[](const QString& key) const;
    // The keys of an object, in sorted order.
    QStringList keys() const;
    // The elements of an array.
    std::vector<Value> items() const;

    QString text() const;
    int number() const;
    // Any number, fractions included.
    double real() const;
    // An array of texts.
    QStringList lines() const;
    // An array of exactly N texts.
    template <std::size_t N>
    std::array<QString, N> lines() const
    {
        const QStringList all = lines();
        if (all.size() != qsizetype(N))
            fail(QStringLiteral("not %1 texts").arg(N));
        std::array<QString, N> out;
        for (std::size_t i = 0; i < N; ++i)
            out[i] = all[qsizetype(i)];
        return out;
    }

    [[noreturn]] void fail(const QString& what) const;

private:
    Value(QString file, QString key, QJsonValue v);
    QString file_, key_;
    QJsonValue v_;
};

} // namespace vt::content
