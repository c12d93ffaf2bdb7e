/*
 * Appends Values as AMF 3 bytes. write() picks the writeContent() overload for the content, which
 * puts down a marker and then the body, and containers call write() for what they hold. The tables
 * strings_ and traits_ carry over from one value to the next, and their indexes have to agree with
 * those Amf3Reader arrives at. Everything one writer appends must therefore be read in the same
 * order by one reader. A FormatError can leave part of a value behind in the bytes.
 */
#include "platform/amf/wire/Amf3.h"

#include "platform/runtime/Numbers.h"

namespace spincup::amf {
namespace {

constexpr qint64 MAX_U29 = (1 << 29) - 1;

/// An anonymous object is dynamic, unless it has the empty name that would end its members.
Traits traitsOf(const Object& object)
{
    Traits traits{object.typeName, {}, object.typeName.isEmpty() && !object.find({})};
    if (!traits.isDynamic) {
        traits.sealedNames.reserve(std::ssize(object.members));
        // Sealed names are counted, not ended by an empty one, so an empty name does no harm here.
        // Two objects of one type whose members differ in name or order get separate traits.
        for (const auto& [name, value] : object.members)
            traits.sealedNames.append(name);
    }
    return traits;
}

} // namespace

void Amf3Writer::write(const Value& value)
{
    value.visit([this](const auto& content) { writeContent(content); });
}

void Amf3Writer::writeContent(std::monostate)
{
    writeMarker(Marker::NULL_VALUE);
}

void Amf3Writer::writeContent(bool flag)
{
    writeMarker(flag ? Marker::TRUE_VALUE : Marker::FALSE_VALUE);
}

void Amf3Writer::writeContent(int integer)
{
    // Beyond 29 bits an integer travels as a double and is also read back as one: 268435456
    // returns as 268435456.0.
    if (integer < MIN_INTEGER || integer > MAX_INTEGER)
        return writeContent(static_cast<double>(integer));
    writeMarker(Marker::INTEGER);
    // The mask keeps the low 29 bits of a negative number: -1 is sent as 0x1FFFFFFF, which the
    // reader extends to -1 again.
    writeU29(integer & MAX_U29);
}

void Amf3Writer::writeContent(double number)
{
    writeMarker(Marker::DOUBLE);
    appendNumber(bytes_, number);
}

void Amf3Writer::writeContent(const QString& text)
{
    writeMarker(Marker::STRING);
    writeString(text);
}

void Amf3Writer::writeContent(const QDateTime& date)
{
    writeMarker(Marker::DATE);
    writeU29(INLINE_VALUE);
    // Only the moment is sent, not the time zone. Not-a-number stands for an invalid date, and
    // Input::takeDate() turns it back into one.
    appendNumber(bytes_, date.isValid() ? static_cast<double>(date.toMSecsSinceEpoch()) : NOT_A_NUMBER);
}

void Amf3Writer::writeContent(const QByteArray& bytes)
{
    writeMarker(Marker::BYTE_ARRAY);
    writeBytes(bytes);
}

void Amf3Writer::writeContent(const Xml& xml)
{
    writeMarker(Marker::XML);
    writeBytes(xml.text.toUtf8());
}

void Amf3Writer::writeContent(const Array& array)
{
    // Vectors become an Array when read, so they are written back as plain arrays.
    writeMarker(Marker::ARRAY);
    writeCount(std::ssize(array.items));
    writeNamedValues(array.namedItems);
    for (const Value& item : array.items)
        write(item);
}

void Amf3Writer::writeContent(const Dictionary& dictionary)
{
    writeMarker(Marker::DICTIONARY);
    writeCount(std::ssize(dictionary.entries));
    bytes_.append('\0'); // its keys are not weak
    for (const auto& [key, value] : dictionary.entries) {
        write(key);
        write(value);
    }
}

void Amf3Writer::writeContent(const Object& object)
{
    Traits traits = traitsOf(object);
    const bool isDynamic = traits.isDynamic;
    writeMarker(Marker::OBJECT);
    writeTraits(std::move(traits));
    if (isDynamic)
        return writeNamedValues(object.members);
    // The values go without names, in the order in which the traits list them.
    for (const auto& [name, value] : object.members)
        write(value);
}

void Amf3Writer::writeMarker(Marker marker)
{
    bytes_.append(static_cast<char>(marker));
}

void Amf3Writer::writeU29(qint64 number)
{
    // The flags share these 29 bits, so a length or item count, shifted by one, can reach
    // 268435455 at most.
    if (number > MAX_U29)
        throw FormatError("The value is too large");
    const bool needsFourBytes = number >= 1 << 21;
    const int lastBits = needsFourBytes ? 8 : 7;
    // Below 1 << 21, leading groups of zero are left out: 128 becomes 0x81 0x00. With four bytes
    // none may be, since the reader takes eight bits only from the fourth: 1 << 21 becomes 0x80
    // 0xC0 0x80 0x00.
    for (int shift = lastBits + 14; shift >= lastBits; shift -= 7) {
        if (needsFourBytes || number >> shift)
            bytes_.append(static_cast<char>(number >> shift | 0x80));
    }
    bytes_.append(static_cast<char>(number & ((1 << lastBits) - 1)));
}

void Amf3Writer::writeCount(qsizetype count)
{
    writeU29(count << 1 | INLINE_VALUE);
}

void Amf3Writer::writeBytes(const QByteArray& bytes)
{
    writeCount(bytes.size());
    bytes_.append(bytes);
}

void Amf3Writer::writeString(const QString& text)
{
    if (const auto known = strings_.constFind(text); known != strings_.cend())
        return writeU29(*known << 1);
    // The empty text is left out of the table, as in Amf3Reader::readString(). The new index is
    // the table's size before the insertion, so the first text gets 0.
    if (!text.isEmpty())
        strings_.insert(text, strings_.size());
    writeBytes(text.toUtf8());
}

void Amf3Writer::writeTraits(Traits traits)
{
    // Traits match only if type name, member names, their order and the dynamic flag are all
    // equal. Index 1 is sent as 1 << 2 | 1 = 5.
    if (const auto known = std::ranges::find(traits_, traits); known != traits_.end())
        return writeU29((known - traits_.begin()) << 2 | INLINE_VALUE);
    writeU29(traits.sealedNames.size() << 4 | (traits.isDynamic ? DYNAMIC : 0) | INLINE_TRAITS |
             INLINE_VALUE);
    writeString(traits.typeName);
    for (const QString& name : std::as_const(traits.sealedNames))
        writeString(name);
    traits_.push_back(std::move(traits));
}

void Amf3Writer::writeNamedValues(const Members& members)
{
    for (const auto& [name, value] : members) {
        writeString(name);
        write(value);
    }
    writeString({});
}

} // namespace spincup::amf
