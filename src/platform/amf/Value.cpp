#include "platform/amf/Value.h"

#include <algorithm>

namespace spincup::amf {

Value::Value(Array array) : content_(std::make_shared<const Array>(std::move(array))) {}

Value::Value(Object object) : content_(std::make_shared<const Object>(std::move(object))) {}

const Value* Object::find(const QString& name) const
{
    const auto member = std::ranges::find(members, name, &Members::value_type::first);
    return member == members.end() ? nullptr : &member->second;
}

} // namespace spincup::amf
