#pragma once

#include "platform/amf/Record.h"

#include <QString>

#include <algorithm>
#include <optional>
#include <span>

namespace spincup {

struct EnumerationRow {
    int code;
    const char* label;
    const char* description = "";
};

/// The common form of the enumerations: a code that crosses the wire as `data` and is what equality compares,
/// with a label and a description looked up in `Derived::getList()`. A code that no row has is kept, and
/// reads "N/A".
///
/// `Derived` lists its rows in a plain `enum Row` that converts to it, so `Currency::GOLD` serves both as
/// a value and as a `case` label for `data()`.
template <typename Derived>
class Enumeration {
public:
    /// The value with that code, whether or not a row has it.
    static constexpr Derived fromCode(int code)
    {
        Derived value;
        value.data_ = code;
        return value;
    }

    static std::optional<Derived> getType(int code) { return valueOf(findRow(code)); }

    static std::optional<Derived> getTypeFromLabel(const QString& label)
    {
        return valueOf(findRowIf([&](const EnumerationRow& row) { return label == row.label; }));
    }

    static QString getLabel(int code)
    {
        const EnumerationRow* row = findRow(code);
        return row ? row->label : "N/A";
    }

    static QString getDescription(int code)
    {
        const EnumerationRow* row = findRow(code);
        return row ? row->description : "N/A";
    }

    /// The position of the row with that code, or -1.
    static int getIndex(int code)
    {
        const EnumerationRow* row = findRow(code);
        return row ? static_cast<int>(row - Derived::getList().data()) : -1;
    }

    constexpr int data() const { return data_; }
    QString label() const { return getLabel(data_); }
    QString description() const { return getDescription(data_); }
    QString toString() const { return label(); }

    friend constexpr bool operator==(const Derived& left, const Derived& right)
    {
        return left.data() == right.data();
    }

protected:
    constexpr explicit Enumeration(int code) : data_(code) {}

    static const EnumerationRow* findRow(int code)
    {
        return findRowIf([code](const EnumerationRow& row) { return row.code == code; });
    }

    int data_;

private:
    static const EnumerationRow* findRowIf(auto matches)
    {
        const std::span<const EnumerationRow> rows = Derived::getList();
        const auto row = std::find_if(rows.begin(), rows.end(), matches);
        return row == rows.end() ? nullptr : &*row;
    }

    static std::optional<Derived> valueOf(const EnumerationRow* row)
    {
        return row ? std::optional(fromCode(row->code)) : std::nullopt;
    }
};

} // namespace spincup
