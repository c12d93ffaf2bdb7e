/*
 * Turns AMF 3 bytes into Values. read() deals with the scalars and passes the other markers to
 * readReferable(), which either looks up an earlier value or has readInline() build a new one;
 * containers call read() again for what they hold. Strings, objects and traits each have a table
 * that later bytes refer to by index, so whatever belongs in a table has to be read in its turn,
 * even when the result is dropped. What is read is charged to input_, which throws when the data
 * grows too large or too deep.
 */
#include "platform/amf/wire/Amf3.h"

namespace spincup::amf {
namespace {

int signExtended(quint32 u29)
{
    // Moves bit 28, the sign, up to bit 31 and back, which copies it into the top three bits:
    // 0x1FFFFFFF becomes -1, while 0x0FFFFFFF stays 268435455.
    return static_cast<int>(u29 << 3) >> 3;
}

} // namespace

Value Amf3Reader::read()
{
    input_.chargeValue();
    switch (const auto marker = Marker{input_.takeNumber<quint8>()}) {
    case Marker::UNDEFINED:
    case Marker::NULL_VALUE: return {};
    case Marker::FALSE_VALUE: return false;
    case Marker::TRUE_VALUE: return true;
    case Marker::INTEGER: return signExtended(readU29());
    case Marker::DOUBLE: return input_.takeNumber<double>();
    case Marker::STRING: return readString();
    default: return readReferable(marker);
    }
}

/// Up to three bytes give seven bits each and say whether another follows; a fourth gives all eight.
quint32 Amf3Reader::readU29()
{
    quint32 number = 0;
    for (int count = 0; count < 3; ++count) {
        const auto byte = input_.takeNumber<quint8>();
        // The high groups come first: the bytes 0x81 0x00 give 1, then 1 << 7 | 0 = 128.
        number = number << 7 | (byte & 0x7F);
        if (byte < 0x80)
            return number;
    }
    return number << 8 | input_.takeNumber<quint8>();
}

QString Amf3Reader::readString()
{
    const quint32 header = readU29();
    const qsizetype number = header >> 1;
    // The empty text never enters the table. Adding it would shift the index of each later string
    // away from the one the sender counts.
    if (header & INLINE_VALUE)
        return number == 0 ? QString() : strings_.emplace_back(input_.takeText(number));
    if (number >= strings_.size())
        throw FormatError("Invalid string reference");
    // A reference costs its text's length again, since a few bytes can repeat a long text many
    // times.
    input_.charge({strings_.at(number).size()});
    return strings_.at(number);
}

Value Amf3Reader::readReferable(Marker marker)
{
    // Has to come before readInline(), whose default case takes any marker it does not list for a
    // vector.
    if (marker > Marker::DICTIONARY)
        throw FormatError("Unknown AMF 3 marker");
    const quint32 header = readU29();
    if (header & INLINE_VALUE)
        return objects_.add([&] { return readInline(marker, header); });
    return objects_.at(header >> 1);
}

Value Amf3Reader::readInline(Marker marker, quint32 header)
{
    const quint32 count = header >> 1;
    switch (marker) {
    case Marker::XML_DOCUMENT:
    case Marker::XML: return Xml{input_.takeText(count)};
    case Marker::DATE: return input_.takeDate();
    case Marker::ARRAY: return readArray(count);
    // An object gets the whole header, because its low bits hold further flags before the count
    // begins.
    case Marker::OBJECT: return readObject(header);
    case Marker::BYTE_ARRAY: return readBytes(count);
    case Marker::DICTIONARY: return readDictionary(count);
    default: return readVector(marker, count);
    }
}

QByteArray Amf3Reader::readBytes(quint32 count)
{
    // Charged before the copy is made, so that data over the limit fails without it.
    input_.charge({count});
    return input_.take(count).toByteArray();
}

// No container reserves room by its count, which is only a claim until the items have been read.

Array Amf3Reader::readArray(quint32 count)
{
    Array array;
    // The named items come before the numbered ones and end with an empty name, which is there
    // even if no item has a name.
    readNamedValues(array.namedItems);
    while (array.items.size() < count)
        array.items.push_back(read());
    return array;
}

Array Amf3Reader::readVector(Marker marker, quint32 count)
{
    input_.take(1); // whether its length is fixed
    // The name is dropped but must go through readString(), as it may enter the string table and
    // later references count on that.
    if (marker == Marker::OBJECT_VECTOR)
        readString(); // the type of its items
    Array array;
    while (array.items.size() < count)
        array.items.push_back(readVectorItem(marker));
    return array;
}

Value Amf3Reader::readVectorItem(Marker marker)
{
    // These items are complete values with their own markers, and read() charges for them. Items
    // of the number vectors are bare numbers, so they are charged here.
    if (marker == Marker::OBJECT_VECTOR)
        return read();
    input_.chargeValue();
    switch (marker) {
    case Marker::INT_VECTOR: return input_.takeNumber<qint32>();
    // A double, because the upper half of the unsigned range does not fit an int.
    case Marker::UINT_VECTOR: return static_cast<double>(input_.takeNumber<quint32>());
    default: return input_.takeNumber<double>();
    }
}

Dictionary Amf3Reader::readDictionary(quint32 count)
{
    input_.take(1); // whether its keys are weak
    Dictionary dictionary;
    while (dictionary.entries.size() < count) {
        // Read in a statement of its own: as two arguments of one call, key and value could be
        // read in either order.
        Value key = read();
        dictionary.entries.emplace_back(std::move(key), read());
    }
    return dictionary;
}

Object Amf3Reader::readObject(quint32 header)
{
    const Traits& traits = readTraits(header);
    Object object{traits.typeName, {}};
    input_.charge({traits.typeName.size()});
    for (const QString& name : traits.sealedNames) {
        // The names are sent once but copied into every object, so each object pays for them.
        input_.charge({name.size()});
        object.members.emplace_back(name, read());
    }
    // Dynamic members follow the sealed ones, so Object::find() prefers a sealed member to a
    // dynamic one of the same name.
    if (traits.isDynamic)
        readNamedValues(object.members);
    return object;
}

const Traits& Amf3Reader::readTraits(quint32 header)
{
    // This test comes first because in a reference the bits from the third on are the index:
    // header 5 is traits 1, not an externalizable type. Inline, header 35 (binary 100011)
    // announces two sealed names and no dynamic members.
    if (!(header & INLINE_TRAITS)) {
        if (header >> 2 >= traits_.size())
            throw FormatError("Invalid traits reference");
        return traits_[header >> 2];
    }
    if (header & EXTERNALIZABLE)
        throw FormatError("Unknown externalizable type " + readString().left(100).toStdString());
    input_.charge({sizeof(Traits)});
    Traits traits{readString(), {}, (header & DYNAMIC) != 0};
    while (traits.sealedNames.size() < header >> 4) {
        input_.chargeValue();
        traits.sealedNames.append(readString());
    }
    return traits_.emplace_back(std::move(traits));
}

void Amf3Reader::readNamedValues(Members& members)
{
    for (QString name = readString(); !name.isEmpty(); name = readString())
        members.emplace_back(name, read());
}

} // namespace spincup::amf
