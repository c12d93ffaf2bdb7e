/*
 * Defines the parts of Value and Object that need the container types complete. Each container is
 * moved into a shared constant, so copying a Value copies only a pointer, and no copy can change
 * what another sees. Comparing and describing both go through visit(), which hands over the
 * container itself instead of the pointer to it.
 */
#include "platform/amf/Value.h"

#include "platform/runtime/Text.h"

#include <algorithm>

namespace spincup::amf {
namespace {

struct Describer {
    QString operator()(std::monostate) const { return "null"; }
    QString operator()(const QByteArray& bytes) const { return concat("[", bytes.size(), " bytes]"); }
    QString operator()(const Xml& xml) const { return xml.text; }
    QString operator()(const Array& array) const { return concat("[", array.items.size(), " items]"); }
    QString operator()(const Dictionary&) const { return "[dictionary]"; }
    QString operator()(const Object& object) const { return concat("[object ", object.typeName, "]"); }
    QString operator()(const auto& scalar) const { return toText(scalar); }
};

} // namespace

Value::Value(Array array) : content_(std::make_shared<const Array>(std::move(array))) {}

Value::Value(Object object) : content_(std::make_shared<const Object>(std::move(object))) {}

Value::Value(Dictionary dictionary) : content_(std::make_shared<const Dictionary>(std::move(dictionary))) {}

bool Value::operator==(const Value& other) const
{
    return visit([&]<typename T>(const T& content) {
        // The types have to match as well: the int 1 differs from the double 1.0. A not-a-number
        // differs even from itself.
        const T* otherContent = other.getIf<T>();
        return otherContent && content == *otherContent;
    });
}

QString Value::toString() const
{
    return visit(Describer{});
}

const Value* Object::find(const QString& name) const
{
    // Searches from the front, so the first of several members with the same name wins.
    const auto member = std::ranges::find(members, name, &Members::value_type::first);
    return member == members.end() ? nullptr : &member->second;
}

} // namespace spincup::amf
