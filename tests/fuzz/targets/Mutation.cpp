#include "fuzz/targets/Mutation.h"

#include "platform/amf/Encoding.h"
#include "platform/amf/Packet.h"
#include "platform/runtime/Numbers.h"

namespace spincup::fuzz {
namespace {

amf::Value awkwardValue(Random& random)
{
    const amf::Value others[] = {
        {}, true, false, "", amf::Array{}, QDateTime::fromMSecsSinceEpoch(8'640'000'000'000'000, Qt::UTC)};
    return random() % 4 == 0 ? anyOf(others, random) : awkwardNumber(random);
}

amf::Value changed(const amf::Value& value, Random& random);

amf::Array changed(amf::Array array, Random& random)
{
    amf::Value& item = anyOf(array.items, random);
    if (random() % 8 == 0)
        array.items.push_back(amf::Value(item));
    else
        item = changed(item, random);
    return array;
}

amf::Object changed(amf::Object object, Random& random)
{
    amf::Value& member = anyOf(object.members, random).second;
    member = changed(member, random);
    return object;
}

amf::Value changed(const amf::Value& value, Random& random)
{
    const bool goesDeeper = random() % 16 != 0;
    if (const auto* array = value.getIf<amf::Array>(); goesDeeper && array && !array->items.empty())
        return changed(*array, random);
    if (const auto* object = value.getIf<amf::Object>(); goesDeeper && object && !object->members.empty())
        return changed(*object, random);
    return awkwardValue(random);
}

} // namespace

double awkwardNumber(Random& random)
{
    constexpr double numbers[] = {
        0,       1,       2,        3,        5,           7,       21,     500,
        -1,      0.5,     1e-300,   0x1p30,   0x1p31 - 1,  -0x1p31, 0x1p53, 0x1p63 - 1024,
        -0x1p63, 1.7e308, -1.7e308, INFINITY, NOT_A_NUMBER};
    return anyOf(numbers, random);
}

QByteArray mutateValue(const QByteArray& input, Random& random)
try {
    return amf::encode(changed(amf::decode(input), random));
} catch (const amf::FormatError&) {
    return {};
}

QByteArray mutatePacket(const QByteArray& input, Random& random)
try {
    std::vector<amf::Message> messages = amf::decodePacket(input);
    for (amf::Message& message : messages)
        message.body = changed(message.body, random);
    return amf::encodePacket(messages);
} catch (const amf::FormatError&) {
    return {};
}

QByteArray mutateQuotedText(const QByteArray& input, Random& random)
{
    QByteArrayList pieces = input.split('"');
    if (pieces.size() < 3)
        return {};
    const auto quoted = static_cast<qsizetype>(random() % (pieces.size() / 2) * 2 + 1);
    pieces[quoted] = QByteArray::number(awkwardNumber(random), 'g', 17);
    return pieces.join('"');
}

} // namespace spincup::fuzz
