#pragma once

#include "platform/amf/Encoding.h"
#include "practice/Basics.h"

#include <map>
#include <memory>
#include <string_view>
#include <tuple>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace spincup::practice {

/// An SQLite database with bound parameters and typed rows. Every failure throws `std::runtime_error`.
/// SQL texts must be literals: their prepared statements are kept. For one thread at a time.
class Database {
public:
    /// Opens or creates the file and its tables. Without a path the database lives in memory.
    explicit Database(const QString& path);

    /// Runs `work` so that all or nothing of it is stored, on disk before this returns.
    template <typename Work>
    void transaction(Work work)
    {
        run("BEGIN IMMEDIATE");
        try {
            work();
            run("COMMIT");
        } catch (...) {
            rollBack();
            throw;
        }
    }

    /// Gives the number of rows changed.
    int run(std::string_view sql, const auto&... parameters)
    {
        execute(sql, {toCell(parameters)...});
        return changes();
    }

    /// Each row as a tuple of `Columns`, or as its value when there is one column.
    template <typename... Columns>
    auto all(std::string_view sql, const auto&... parameters)
    {
        std::vector<decltype(convert<Columns...>({}))> converted;
        for (const Row& row : execute(sql, {toCell(parameters)...}))
            converted.push_back(convert<Columns...>(row));
        return converted;
    }

    template <typename... Columns>
    auto first(std::string_view sql, const auto&... parameters)
    {
        auto rows = all<Columns...>(sql, parameters...);
        return rows.empty() ? std::nullopt : std::optional(std::move(rows.front()));
    }

    /// The number that a query gives; 0 for none.
    qint64 number(std::string_view sql, const auto&... parameters)
    {
        return first<qint64>(sql, parameters...).value_or(0);
    }

private:
    /// Null reads as 0.
    using Cell = std::variant<qint64, QString, QByteArray>;
    using Row = std::vector<Cell>;

    struct Close {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };

    template <typename T>
    static Cell toCell(const T& value)
    {
        if constexpr (std::same_as<T, Time>)
            return toMsecs(value);
        else if constexpr (std::same_as<T, AmountVO>)
            return toInteger<qint64>(value.cents);
        else if constexpr (std::derived_from<T, Enumeration<T>>)
            return qint64{value.data()};
        else if constexpr (std::integral<T>)
            return static_cast<qint64>(value);
        else
            return value;
    }

    template <typename T>
    static T fromCell(const Cell& cell)
    {
        if constexpr (std::same_as<T, Time>)
            return Time(Duration(fromCell<qint64>(cell)));
        else if constexpr (std::same_as<T, AmountVO>)
            return AmountVO(static_cast<double>(fromCell<qint64>(cell)));
        else if constexpr (std::derived_from<T, Enumeration<T>>)
            return T::fromCode(fromCell<int>(cell));
        else if constexpr (std::integral<T>)
            return static_cast<T>(std::get<qint64>(cell));
        else
            return std::get<T>(cell);
    }

    template <typename... Columns>
    static auto convert(const Row& row)
    {
        auto cell = row.begin();
        std::tuple<Columns...> values{fromCell<Columns>(*cell++)...};
        if constexpr (sizeof...(Columns) == 1)
            return std::get<0>(values);
        else
            return values;
    }

    std::vector<Row> execute(std::string_view sql, const Row& parameters);
    sqlite3_stmt* prepared(std::string_view sql);
    static int bind(sqlite3_stmt* statement, int index, const Cell& cell);
    static Row readRow(sqlite3_stmt* statement);
    int changes() const;
    void rollBack();
    void check(bool succeeded) const;

    std::unique_ptr<sqlite3, Close> connection_;
    std::map<std::string_view, std::unique_ptr<sqlite3_stmt, Close>> statements_;
};

/// A record as it is kept in a column.
template <typename T>
QByteArray toBlob(const T& record)
{
    return amf::encode(amf::toValue(record));
}

template <typename T>
T fromBlob(const QByteArray& blob)
{
    if (std::optional<T> record = amf::fromValue<T>(amf::decode(blob)))
        return *std::move(record);
    throw std::runtime_error("a stored record is damaged");
}

} // namespace spincup::practice
