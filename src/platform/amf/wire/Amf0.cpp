#include "platform/amf/wire/Amf0.h"

namespace spincup::amf {

Value Amf0Reader::read()
{
    input_.chargeValue();
    switch (const auto marker = Amf0Marker{input_.takeNumber<quint8>()}) {
    case Amf0Marker::AMF3: return amf3_.read();
    case Amf0Marker::NULL_VALUE:
    case Amf0Marker::UNDEFINED: return {};
    case Amf0Marker::NUMBER: return input_.takeNumber<double>();
    case Amf0Marker::BOOLEAN: return input_.takeNumber<quint8>() != 0;
    case Amf0Marker::STRING: return readString();
    case Amf0Marker::LONG_STRING: return input_.takeText(input_.takeNumber<quint32>());
    case Amf0Marker::XML_DOCUMENT: return Xml{input_.takeText(input_.takeNumber<quint32>())};
    case Amf0Marker::DATE: return readDate();
    case Amf0Marker::REFERENCE: return objects_.at(input_.takeNumber<quint16>());
    default: return objects_.add([&] { return readContainer(marker); });
    }
}

QString Amf0Reader::readString()
{
    return input_.takeText(input_.takeNumber<quint16>());
}

Value Amf0Reader::readContainer(Amf0Marker marker)
{
    switch (marker) {
    case Amf0Marker::OBJECT: return Object{{}, readMembers()};
    case Amf0Marker::TYPED_OBJECT: return Object{readString(), readMembers()};
    case Amf0Marker::STRICT_ARRAY: return readStrictArray();
    case Amf0Marker::ASSOCIATIVE_ARRAY:
        input_.take(4); // a count, which peers do not keep to
        return Array{{}, readMembers()};
    default: throw FormatError("Unknown AMF 0 marker");
    }
}

Array Amf0Reader::readStrictArray()
{
    Array array;
    for (const auto count = input_.takeNumber<quint32>(); array.items.size() < count;)
        array.items.push_back(read());
    return array;
}

Members Amf0Reader::readMembers()
{
    // Only the empty name followed by the end marker ends an object: the empty name is a name like any other.
    Members members;
    for (QString name = readString();; name = readString()) {
        if (name.isEmpty() && input_.skip(static_cast<quint8>(Amf0Marker::OBJECT_END)))
            return members;
        members.emplace_back(name, read());
    }
}

QDateTime Amf0Reader::readDate()
{
    const QDateTime date = input_.takeDate();
    input_.take(2); // a time zone, which the format says to ignore
    return date;
}

} // namespace spincup::amf
