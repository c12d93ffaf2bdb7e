#pragma once

#include "platform/runtime/Numbers.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <concepts>
#include <optional>
#include <ranges>

namespace spincup {

/// A text that may be none. None and the empty text are different things.
using OptionalText = std::optional<QString>;

/// The text form of any value: numbers in plain decimals, none as "null", lists joined by commas,
/// records by their own `toString`.
template <typename T>
QString toText(const T& value)
{
    if constexpr (std::is_convertible_v<T, QString>) {
        return value;
    } else if constexpr (std::same_as<T, bool>) {
        return value ? "true" : "false";
    } else if constexpr (std::integral<T>) {
        return QString::number(value);
    } else if constexpr (std::floating_point<T>) {
        return plainDecimal(value);
    } else if constexpr (std::same_as<T, QDateTime>) {
        return value.isValid() ? value.toString(Qt::ISODateWithMs) : "null";
    } else if constexpr (requires { value.toString(); }) {
        return value.toString();
    } else if constexpr (std::ranges::range<T>) {
        QStringList items;
        for (const auto& item : value)
            items.append(toText(item));
        return items.join(',');
    } else {
        static_assert(
            requires { *value; }, "this type has no text form");
        return value ? toText(*value) : "null";
    }
}

/// The text forms of `pieces`, one after the other.
template <typename... Pieces>
QString concat(const Pieces&... pieces)
{
    QString text;
    (text.append(toText(pieces)), ...);
    return text;
}

} // namespace spincup
