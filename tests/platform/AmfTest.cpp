/*
 * Pins the AMF codec to exact bytes, from single values through packets of messages to a stream of
 * frames. Samples are written in a short hexadecimal notation that bytes() turns into raw data;
 * WRITTEN_FORMS are checked in both directions, OTHER_FORMS just when reading. The remaining tests
 * feed cut, damaged, deeply nested or swelling input and expect a FormatError.
 */
#include "platform/amf/Packet.h"
#include "platform/amf/Record.h"

#include <gmock/gmock.h>

#include <random>

namespace spincup::amf {

// GoogleTest finds this by argument-dependent lookup, which does not see into the unnamed
// namespace, so it has to stay outside. A failed comparison then prints the encoded bytes of a
// value.
void PrintTo(const Value& value, std::ostream* out)
{
    *out << encode(value).toHex(' ').toStdString();
}

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

/// Hexadecimal bytes, with texts between single quotes.
QByteArray bytes(const QByteArray& notation)
{
    QByteArray result;
    bool isText = false;
    // Splitting at the quotes yields pieces that alternate between hexadecimal and text, beginning
    // with hexadecimal, which may be empty. std::exchange hands out the current kind and flips it
    // for the next piece. fromHex() skips the spaces. A text cannot contain a single quote itself.
    for (const QByteArray& piece : notation.split('\''))
        result += std::exchange(isText, !isText) ? piece : QByteArray::fromHex(piece);
    return result;
}

struct Sample {
    QByteArray notation;
    Value value;
};

// The sample tables copy these two, and globals in one file are initialised in the order of their
// definition, so both must stay above the tables.
const Value POINT = Object{"P", {{"x", 1}}};
const Value DATE = QDateTime::fromMSecsSinceEpoch(1000, Qt::UTC);

// All bytes are worked out by hand from the public description of the format.

const std::vector<Sample> WRITTEN_FORMS{
    {"01", {}},
    {"02", false},
    {"03", true},
    {"04 00", 0},
    {"04 7f", 127},
    {"04 81 00", 128},
    {"04 ff 7f", 16383},
    {"04 81 80 00", 16384},
    {"04 ff ff 7f", 2097151},
    {"04 80 c0 80 00", 2097152},
    {"04 bf ff ff ff", 268435455},
    {"04 ff ff ff ff", -1},
    {"04 c0 80 80 00", -268435456},
    {"05 3ff8000000000000", 1.5},
    {"06 01", ""},
    {"06 09 'a' e282ac", "a€"},
    {"08 01 408f400000000000", DATE},
    {"0b 09 '<a/>'", Xml{"<a/>"}},
    {"0c 05 00 ff", QByteArray("\0\xff", 2)},
    {"09 03 03 'k' 03 01 04 07", Array{{7}, {{"k", true}}}},
    {"09 09 01 0601 0603'a' 0603'b' 0602", Array{{"", "a", "b", "b"}}},
    {"0a 0b 01 03 'k' 06 00 01", Object{"", {{"k", "k"}}}},
    {"09 07 01  0a13 03'P' 03'x' 0401  0a13 00 03'y' 0402  0a01 0401",
     Array{{POINT, Object{"P", {{"y", 2}}}, POINT}}},
    {"11 03 00 04 01 06 03 'v'", Dictionary{{{1, "v"}}}},
};

// Valid input that encode() would write differently, so it is not compared in that direction. The
// same four bytes fffffffe read as -2 in the signed vector 0d and as 4294967294 in the unsigned
// one, 0e.
const std::vector<Sample> OTHER_FORMS{
    {"00", {}},
    {"07 09 '<a/>'", Xml{"<a/>"}},
    {"0a 1b 03'P' 03'x' 0401 03'y' 0402 01", Object{"P", {{"x", 1}, {"y", 2}}}},
    {"0d 05 01 00000002 fffffffe", Array{{2, -2}}},
    {"0e 03 00 fffffffe", Array{{4294967294.0}}},
    {"0f 03 00 3ff8000000000000", Array{{1.5}}},
    {"10 03 00 03'P' 0a13 00 03'x' 0401", Array{{POINT}}},
    // The outer array is object 0, the date 1, the point 2, the bytes 3 and the XML 4, whose text is no
    // string.
    {"09 15 01  0801 408f400000000000  0a13 03'P' 03'x' 0401  0c03'z'  0b03'q'  0603's'  0802 0a04 0c06 0b08 0604",
     Array{{DATE, POINT, QByteArray("z"), Xml{"q"}, "s", DATE, POINT, QByteArray("z"), Xml{"q"}, "s"}}},
};

TEST(AmfEncoding, WritesAndReadsEveryKindOfValue)
{
    for (const auto& [notation, value] : WRITTEN_FORMS) {
        // Repeats are written as references, a table index shifted left by one with the low bit
        // clear. In the sample with "", a, b, b the last text is 06 02, index 1, because the empty
        // text takes no place in the table.
        EXPECT_EQ(encode(value).toHex().toStdString(), bytes(notation).toHex().toStdString());
        EXPECT_EQ(decode(bytes(notation)), value) << notation.data();
    }
    // An integer has 29 bits with its sign, so it ends at 268435455 and -268435456. One step
    // beyond either end is written as a double with the marker 05.
    EXPECT_EQ(encode(268435456), bytes("05 41b0000000000000"));
    EXPECT_EQ(encode(-268435457), bytes("05 c1b0000001000000"));
}

TEST(AmfEncoding, ReadsWhatOnlyOthersWrite)
{
    for (const auto& [notation, value] : OTHER_FORMS)
        EXPECT_EQ(decode(bytes(notation)), value) << notation.data();
    EXPECT_EQ(fromValue<QString>(Xml{"<a/>"}), "<a/>");
    // The time is infinity, which has no count of milliseconds, so the date comes out invalid
    // instead of failing the read.
    EXPECT_FALSE(decode(bytes("08 01 7ff0000000000000")).getIf<QDateTime>()->isValid());
}

/// An array of arrays, each of which holds `width` references to the one before it.
QByteArray chainOfReferences(int length, int width)
{
    // encode() puts the marker 04 before an integer; dropping it leaves the bare number in its
    // variable length.
    const auto u29 = [](int number) { return encode(number).sliced(1); };
    // An odd number means that the array follows in place, with the count in the upper bits. The
    // outer array is object 0 and the empty one object 1, so link n becomes object n + 1 and
    // refers to object n.
    QByteArray chain = bytes("09") + u29(2 * (length + 1) + 1) + bytes("01 09 01 01");
    for (int link = 1; link <= length; ++link)
        chain +=
            bytes("09") + u29(2 * width + 1) + bytes("01") + (bytes("09") + u29(2 * link)).repeated(width);
    return chain;
}

TEST(AmfEncoding, RefusesMalformedAndExcessiveInput)
{
    const QByteArray longText = encode(QString(1 << 20, 'x'));
    // The huge counts must end as input that is too short. The chain of 40 links takes under 300
    // bytes, but each link doubles the one before, which makes some 2^40 values when unfolded. In
    // the last case a hundred short references each stand for a text of a million characters.
    const std::vector<std::pair<QByteArray, const char*>> cases{
        {bytes("12"), "Unknown AMF 3 marker"},
        {bytes("06 00"), "string reference"},
        {bytes("0a 00"), "object reference"},
        {bytes("0a 01"), "traits reference"},
        {bytes("09 03 01 09 00"), "contains itself"},
        {bytes("0a 07 07 'a.B'"), "externalizable type a.B"},
        {bytes("06 ffffffff"), "ends too early"},
        {bytes("09 ffffffff 01"), "ends too early"},
        {bytes("0d ffffffff 00"), "ends too early"},
        {bytes("0a fffffff3 01"), "ends too early"},
        {bytes("09 03 01").repeated(100'000), "nested too deeply"},
        {chainOfReferences(MAX_DEPTH - 1, 1), "nested too deeply"},
        {chainOfReferences(40, 2), "too large"},
        {bytes("09 ff7f 01") + longText + bytes("06 00").repeated(100), "too large"},
    };
    for (const auto& sample : cases)
        EXPECT_THAT([&] { decode(sample.first); }, ThrowsMessage<FormatError>(HasSubstr(sample.second)));
    // The outer array and the empty one add two levels to the links, so this chain just reaches
    // MAX_DEPTH and one more link exceeds it. Depth is counted through references, as the bytes
    // themselves are hardly nested.
    EXPECT_NO_THROW(decode(chainOfReferences(MAX_DEPTH - 2, 1)));
}

TEST(AmfEncoding, RefusesEveryTruncationAndSurvivesDamage)
{
    // A fixed seed gives the same damage in each run, so a failure can be repeated.
    std::mt19937 random(1);
    for (const auto* samples : {&WRITTEN_FORMS, &OTHER_FORMS}) {
        for (const Sample& sample : *samples) {
            const QByteArray whole = bytes(sample.notation);
            for (qsizetype at = 0; at < whole.size(); ++at) {
                EXPECT_THROW(decode(whole.first(at)), FormatError) << sample.notation.data();
                QByteArray damaged = whole;
                damaged[at] = static_cast<char>(random());
                // Damaged bytes may still form a valid value, which encode() must then cope with.
                // A FormatError is fine as well; any other exception fails the test.
                try {
                    encode(decode(damaged));
                } catch (const FormatError&) {
                }
            }
        }
    }
}

TEST(AmfPacket, CarriesACallAndItsResult)
{
    const Message call = Message::call("d.op", 1, {"a", "a"});
    // Both arguments share one table of strings, so the second a is just the reference 06 00 after
    // its own marker 11. The length 0c counts the 5 bytes of the array's head, 4 for the first
    // argument and 3 for the second.
    const QByteArray request =
        bytes("0003 0000 0001 0004'd.op' 0002'/1' 0000000c 0a00000002 11 0603'a' 11 0600");
    EXPECT_EQ(encodePacket({call}), request);
    EXPECT_EQ(decodePacket(request), std::vector{call});

    const Message answer = call.answerWithResult(Array{{5}});
    EXPECT_EQ(encodePacket({answer}), bytes("0003 0000 0001 000b'/1/onResult' 0000 00000006 11 090301 0405"));
    EXPECT_TRUE(answer.isResultOf(call));
    // An answer belongs to a call by its number alone here: the operation is the same, but 2 is
    // not 1.
    EXPECT_FALSE(answer.isResultOf(Message::call("d.op", 2, {})));
    EXPECT_FALSE(answer.statusOf(call));
    for (qsizetype size = 0; size < request.size(); ++size)
        EXPECT_THROW(decodePacket(request.first(size)), FormatError);

    // The depth limit has to hold for the older encoding too, whose arrays start with 0a and a
    // count of four bytes.
    const QByteArray deepOlderBody = bytes("0003 0000 0001 0001'a' 0001'b' 00000000") +
                                     bytes("0a 00000001").repeated(100'000) + bytes("05");
    EXPECT_THAT([&] { decodePacket(deepOlderBody); },
                ThrowsMessage<FormatError>(HasSubstr("nested too deeply")));
}

TEST(AmfPacket, CountsWhatManySmallValuesTakeAgainstTheReadersLimit)
{
    // Each object takes four bytes: its marker, traits of its own, no type name and no members.
    const QByteArray packet = bytes("0003 0000 0001 0001'a' 0002'/1' 00000000 0a00000001 11 09 98b501 01") +
                              bytes("0a 0b 01 01").repeated(200'000);
    // The count 98b501 is 400001, which is 200'000 shifted left by one with the low bit set for an
    // array in place.
    EXPECT_EQ(decodePacket(packet).at(0).body.getIf<Array>()->items.at(0).getIf<Array>()->items.size(),
              200'000);
    // The packet has about 800'000 bytes and would fit the limit of 1048576, so it is the size of
    // the decoded values that gets it refused.
    EXPECT_THAT([&] { decodePacket(packet, 1 << 20); }, ThrowsMessage<FormatError>(HasSubstr("too large")));
}

TEST(AmfPacket, ReadsHeadersUnknownLengthsAndTheOlderEncoding)
{
    // Some lengths are ffffffff and some 0, yet a body follows each, so the reader has to go by
    // the values themselves.
    const auto messages = decodePacket(bytes(
        "0000 0001 0001'h' 00 ffffffff 11 0603'h' 0004"
        "000b'/1/onStatus' 0004'null' ffffffff 03 0004'code' 020001'C' 000b'description' 0c00000001'D' 000009"
        "000b'/2/onResult' 0000 00000000 0a00000008 003ff8000000000000 0101 05 06 0b408f4000000000000000"
        "    10 0001'P' 0001'x' 110401 000009  070001  08 00000000 0001'k' 0f00000001'q' 000009"
        "000b'/3/onResult' 0000 00000000 11 090501 0603't' 0600"
        "000b'/4/onResult' 0000 00000000 03 0000 020001'v' 0001'k' 03 0000 0101 000009 000009"));

    ASSERT_EQ(messages.size(), 4);
    const auto status = messages[0].statusOf(Message::call("d.op", 1, {}));
    ASSERT_TRUE(status);
    EXPECT_EQ(status->code + status->description + status->details, "CD");
    // In the older body the reference 07 0001 means the point: the array is object 0 and the date
    // takes no number.
    EXPECT_EQ(messages[1].body,
              Value(Array{{1.5, true, {}, {}, DATE, POINT, POINT, Array{{}, {{"k", Xml{"q"}}}}}}));
    // The reference 06 00 finds t and not the h of the packet's header, so each body starts with
    // an empty table of strings.
    EXPECT_EQ(messages[2].body, Value(Array{{"t", "t"}}));
    // A member may have the empty name: only the end marker ends an object.
    EXPECT_EQ(messages[3].body, Value(Object{"", {{"", "v"}, {"k", Object{"", {{"", true}}}}}}));
}

TEST(AmfFrames, AreReadFromPiecesOfAnySize)
{
    const QByteArray stream = bytes("00000000 00000003 0603'a' 00000000 00000002 0407");
    EXPECT_EQ(encodeEmptyFrame() + encodeFrame("a") + encodeEmptyFrame() + encodeFrame(7), stream);
    // Steps from one byte up to the whole stream also cut through the length fields, so the reader
    // must keep an unfinished rest for the next piece.
    for (qsizetype step = 1; step <= stream.size(); ++step) {
        FrameReader reader;
        std::vector<Value> bodies;
        for (qsizetype at = 0; at < stream.size(); at += step) {
            reader.append(stream.mid(at, step));
            // One piece can complete several frames, so the reader is drained after each. An empty
            // frame yields no body and must not end this loop, or the value behind it would be
            // left waiting.
            while (const auto body = reader.next())
                bodies.push_back(*body);
        }
        EXPECT_EQ(bodies, (std::vector<Value>{"a", 7}));
    }
}

} // namespace
} // namespace spincup::amf
