#pragma once

#include <QColor>
#include <QList>
#include <QVariantMap>

namespace spincup {

using Colors = QList<QColor>;
using Numbers = QList<double>;

/// The values of a style, by type. Each getter answers its fallback for what is not set or not of its type,
/// and a single value counts as a list of one.
class Style {
public:
    Style(QVariantMap values = {}) : values_(std::move(values)) {}

    bool has(const QString& key) const { return values_.contains(key); }
    QString text(const QString& key) const { return values_.value(key).toString(); }
    bool reads(const QString& key, const QString& word) const;
    double number(const QString& key, double fallback = 0) const;
    /// Cut toward zero.
    int whole(const QString& key, int fallback = 0) const;
    QColor color(const QString& key, const QColor& fallback = Qt::black) const;
    Numbers numbers(const QString& key, const Numbers& fallback = {}) const;
    /// At least two, if it is set: one colour counts twice.
    Colors colors(const QString& key, const Colors& fallback = {}) const;

private:
    QVariantList list(const QString& key) const;

    QVariantMap values_;
};

} // namespace spincup
