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
struct Object;

/// Any AMF value, as it is before it becomes a record. Arrays and objects are immutable and shared by copies.
class Value {
public:
    /// Null.
    Value() = default;
    Value(bool flag) : content_(flag) {}
    Value(int integer) : content_(integer) {}
    Value(double number) : content_(number) {}
    Value(QString text) : content_(std::move(text)) {}
    Value(const char* text) : content_(QString(text)) {}
    Value(QDateTime date) : content_(std::move(date)) {}
    Value(QByteArray bytes) : content_(std::move(bytes)) {}
    Value(Array array);
    Value(Object object);

    bool isNull() const { return std::holds_alternative<std::monostate>(content_); }

    /// The content if it is a `T`, else null.
    template <typename T>
    const T* getIf() const
    {
        if constexpr (std::same_as<T, Array> || std::same_as<T, Object>) {
            const auto* shared = std::get_if<std::shared_ptr<const T>>(&content_);
            return shared ? shared->get() : nullptr;
        } else {
            return std::get_if<T>(&content_);
        }
    }

private:
    std::variant<std::monostate, bool, int, double, QString, QDateTime, QByteArray,
                 std::shared_ptr<const Array>, std::shared_ptr<const Object>>
        content_;
};

using Members = std::vector<std::pair<QString, Value>>;

struct Array {
    std::vector<Value> items;
};

struct Object {
    /// Empty for an anonymous object.
    QString typeName;
    Members members;

    /// The member of that name, or null when there is none.
    const Value* find(const QString& name) const;
};

} // namespace spincup::amf
