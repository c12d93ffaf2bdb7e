#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <memory>
#include <utility>
#include <variant>
#include <vector>

namespace spincup::amf {

struct Array;
struct Dictionary;
struct Object;

/// The text of an XML value. A record's text field accepts it.
struct Xml {
    QString text;

    bool operator==(const Xml&) const = default;
};

/// Any AMF value, as it is before it becomes a record. Containers are immutable and shared by copies.
class Value {
public:
    /// Null, which also stands for the format's "undefined".
    Value() = default;
    Value(bool flag) : content_(flag) {}
    Value(int integer) : content_(integer) {}
    Value(double number) : content_(number) {}
    Value(QString text) : content_(std::move(text)) {}
    Value(const char* text) : content_(QString(text)) {}
    Value(QDateTime date) : content_(std::move(date)) {}
    Value(QByteArray bytes) : content_(std::move(bytes)) {}
    Value(Xml xml) : content_(std::move(xml)) {}
    Value(Array array);
    Value(Dictionary dictionary);
    Value(Object object);

    bool isNull() const { return std::holds_alternative<std::monostate>(content_); }

    /// The content if it is a `T`, else null.
    template <typename T>
    const T* getIf() const
    {
        if constexpr (std::same_as<T, Array> || std::same_as<T, Dictionary> || std::same_as<T, Object>) {
            const auto* shared = std::get_if<std::shared_ptr<const T>>(&content_);
            return shared ? shared->get() : nullptr;
        } else {
            return std::get_if<T>(&content_);
        }
    }

    /// Calls `visitor` with the content, null being `std::monostate`.
    template <typename Visitor>
    auto visit(Visitor visitor) const
    {
        const auto unwrapped = [&](const auto& content) {
            if constexpr (requires { content.use_count(); })
                return visitor(*content);
            else
                return visitor(content);
        };
        return std::visit(unwrapped, content_);
    }

    /// Compares contents, however deep.
    bool operator==(const Value& other) const;

    /// For the log: a scalar as itself, anything else by its kind only.
    QString toString() const;

private:
    std::variant<std::monostate, bool, int, double, QString, QDateTime, QByteArray, Xml,
                 std::shared_ptr<const Array>, std::shared_ptr<const Dictionary>,
                 std::shared_ptr<const Object>>
        content_;
};

using Members = std::vector<std::pair<QString, Value>>;

/// An array, or a vector of any kind.
struct Array {
    std::vector<Value> items;
    Members namedItems = {};

    bool operator==(const Array&) const = default;
};

struct Dictionary {
    std::vector<std::pair<Value, Value>> entries;

    bool operator==(const Dictionary&) const = default;
};

struct Object {
    /// Empty for an anonymous object.
    QString typeName;
    Members members;

    /// The member of that name, or null when there is none.
    const Value* find(const QString& name) const;

    bool operator==(const Object&) const = default;
};

} // namespace spincup::amf
