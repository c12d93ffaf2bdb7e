#pragma once

#include "platform/amf/Value.h"

#include <QStringList>

#include <memory>
#include <optional>
#include <typeinfo>
#include <vector>

/// Makes a class a record: names its wire fields, in wire order, for encoding, decoding and storing alike.
/// A field travels under its own name, less a trailing underscore; the type as "spincup." and its name.
/// A record may have `afterDecoding()`, to work out what follows from its fields; `REQUIRED_FIELDS`, the
/// names of those that it is of no use without; and an `OldForm`, a record that is accepted in its place and
/// turned into it by `fetchV21()`.
#define SPINCUP_RECORD(Name, ...) SPINCUP_DERIVED_RECORD(Name, ::spincup::amf::NoBase, __VA_ARGS__)

/// A record whose fields follow those of the record `Base`.
#define SPINCUP_DERIVED_RECORD(Name, Base, ...)                                                              \
    static QString wireTypeName()                                                                            \
    {                                                                                                        \
        return QStringLiteral("spincup." #Name);                                                             \
    }                                                                                                        \
    template <typename Visitor>                                                                              \
    void visitFields(Visitor& visitor) const                                                                 \
    {                                                                                                        \
        static const QStringList names = ::spincup::amf::splitFieldNames(#__VA_ARGS__);                      \
        ::spincup::amf::visitBase<Base>(*this, visitor);                                                     \
        visitor(names __VA_OPT__(, ) __VA_ARGS__);                                                           \
    }

namespace spincup::amf {

/// How a `T` becomes a `Value` and back. `decode` leaves a usable `T` and says whether `value` fitted.
template <typename T>
struct Codec;

template <typename T>
Value toValue(const T& source)
{
    return Codec<T>::encode(source);
}

/// `value` as a `T`; none when it, or any field inside it, is of another type.
/// Fields that `value` lacks keep their defaults, and members that `T` lacks are skipped.
template <typename T>
std::optional<T> fromValue(const Value& value)
{
    std::optional<T> target(std::in_place);
    if (!Codec<T>::decode(value, *target))
        target.reset();
    return target;
}

struct NoBase {};

QStringList splitFieldNames(const char* list);

template <typename Base, typename Derived, typename Visitor>
void visitBase(const Derived& record, Visitor& visitor)
{
    if constexpr (!std::same_as<Base, NoBase>)
        static_cast<const Base&>(record).visitFields(visitor);
}

template <typename T>
concept Record = requires
{
    T::wireTypeName();
};

/// Null reads as false, 0, not-a-number, the empty text or an invalid date, which is also written as null.
/// Use `std::optional` where none has to stay none.
template <typename T>
struct ScalarCodec {
    static Value encode(const T& source);
    static bool decode(const Value& value, T& target);
};

// clang-format off
template <> struct Codec<bool> : ScalarCodec<bool> {};
template <> struct Codec<int> : ScalarCodec<int> {};
template <> struct Codec<double> : ScalarCodec<double> {};
template <> struct Codec<QString> : ScalarCodec<QString> {};
template <> struct Codec<QDateTime> : ScalarCodec<QDateTime> {};
template <> struct Codec<QByteArray> : ScalarCodec<QByteArray> {};
template <> struct Codec<Value> : ScalarCodec<Value> {};
// clang-format on

template <typename T>
struct Codec<std::optional<T>> {
    static Value encode(const std::optional<T>& source) { return source ? toValue(*source) : Value(); }

    static bool decode(const Value& value, std::optional<T>& target)
    {
        target.reset();
        return value.isNull() || Codec<T>::decode(value, target.emplace());
    }
};

template <typename T>
struct Codec<std::shared_ptr<T>> {
    static Value encode(const std::shared_ptr<T>& source) { return source ? toValue(*source) : Value(); }

    static bool decode(const Value& value, std::shared_ptr<T>& target)
    {
        target = value.isNull() ? nullptr : std::make_shared<T>();
        return !target || Codec<T>::decode(value, *target);
    }
};

/// Null reads as the empty list. A list of shared records never holds null: such items are skipped.
template <typename List>
struct ListCodec {
    using Item = typename List::value_type;

    static Value encode(const List& source)
    {
        Array array;
        array.items.reserve(static_cast<std::size_t>(source.size()));
        for (const Item& item : source)
            array.items.push_back(toValue(item));
        return array;
    }

    static bool decode(const Value& value, List& target)
    {
        target.clear();
        const auto* array = value.getIf<Array>();
        if (!array)
            return value.isNull();
        for (const Value& element : array->items) {
            Item item{};
            if (!Codec<Item>::decode(element, item))
                return false;
            if constexpr (requires { item.get(); }) {
                if (!item)
                    continue;
            }
            target.push_back(std::move(item));
        }
        return true;
    }
};

// clang-format off
template <typename T> struct Codec<std::vector<T>> : ListCodec<std::vector<T>> {};
template <> struct Codec<QStringList> : ListCodec<QStringList> {};
// clang-format on

struct FieldWriter {
    Members& members;

    void operator()(const QStringList& names, const auto&... fields)
    {
        [[maybe_unused]] auto name = names.begin();
        (members.emplace_back(*name++, toValue(fields)), ...);
    }
};

struct FieldReader {
    const Object& object;
    bool fits = true;

    void operator()(const QStringList& names, const auto&... fields)
    {
        [[maybe_unused]] auto name = names.begin();
        (read(*name++, fields), ...);
    }

    template <typename T>
    void read(const QString& name, const T& field)
    {
        // One field list serves both directions, so it is const; the record being decoded is not.
        if (const Value* member = object.find(name); member && fits)
            fits = Codec<T>::decode(*member, const_cast<T&>(field));
    }
};

/// A record is never null: a field that may be none is a `std::optional` or a `std::shared_ptr`.
template <Record T>
struct Codec<T> {
    static Value encode(const T& record)
    {
        Object object{T::wireTypeName(), {}};
        FieldWriter writer{object.members};
        record.visitFields(writer);
        return object;
    }

    static bool decode(const Value& value, T& record)
    {
        const auto* object = value.getIf<Object>();
        if (!object || object->typeName != T::wireTypeName())
            return decodeOldForm(value, record);
        FieldReader reader{*object, hasRequiredFields(*object)};
        record.visitFields(reader);
        if constexpr (requires { record.afterDecoding(); }) {
            if (reader.fits)
                record.afterDecoding();
        }
        return reader.fits;
    }

private:
    static bool hasRequiredFields(const Object& object)
    {
        if constexpr (requires { T::REQUIRED_FIELDS; }) {
            for (const char* name : T::REQUIRED_FIELDS) {
                if (const Value* member = object.find(name); !member || member->isNull())
                    return false;
            }
        }
        return true;
    }

    static bool decodeOldForm(const Value& value, T& record)
    {
        if constexpr (requires { typename T::OldForm; }) {
            if (const auto old = fromValue<typename T::OldForm>(value)) {
                record = old->fetchV21();
                return true;
            }
        }
        return false;
    }
};

/// For a pointer to a polymorphic record that may be a `Base` or one of `Kinds`; any other type reads as
/// null. Use: `template <> struct amf::Codec<std::shared_ptr<Base>> : amf::FamilyCodec<Base, Kinds...> {};`
template <typename Base, typename... Kinds>
struct FamilyCodec {
    static Value encode(const std::shared_ptr<Base>& source)
    {
        Value value;
        if (source && !(encodeAs<Kinds>(*source, value) || ...))
            value = toValue(*source);
        return value;
    }

    static bool decode(const Value& value, std::shared_ptr<Base>& target)
    {
        target = nullptr;
        const auto* object = value.getIf<Object>();
        if (!object)
            return value.isNull();
        return (decodeAs<Base>(value, object->typeName, target) && ... &&
                decodeAs<Kinds>(value, object->typeName, target));
    }

private:
    template <typename Kind>
    static bool encodeAs(const Base& source, Value& value)
    {
        if (typeid(source) != typeid(Kind))
            return false;
        value = toValue(static_cast<const Kind&>(source));
        return true;
    }

    template <typename Kind>
    static bool decodeAs(const Value& value, const QString& typeName, std::shared_ptr<Base>& target)
    {
        if (typeName != Kind::wireTypeName())
            return true;
        const auto record = std::make_shared<Kind>();
        target = record;
        return Codec<Kind>::decode(value, *record);
    }
};

} // namespace spincup::amf
