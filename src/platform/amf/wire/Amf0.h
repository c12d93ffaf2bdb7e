#pragma once

#include "platform/amf/wire/Amf3.h"

// A packet's bodies begin in the older AMF 0, which has a marker that switches to AMF 3 for one value.

namespace spincup::amf {

enum class Amf0Marker : quint8 {
    NUMBER = 0x00,
    BOOLEAN = 0x01,
    STRING = 0x02,
    OBJECT = 0x03,
    NULL_VALUE = 0x05,
    UNDEFINED = 0x06,
    REFERENCE = 0x07,
    ASSOCIATIVE_ARRAY = 0x08,
    OBJECT_END = 0x09,
    STRICT_ARRAY = 0x0A,
    DATE = 0x0B,
    LONG_STRING = 0x0C,
    XML_DOCUMENT = 0x0F,
    TYPED_OBJECT = 0x10,
    AMF3 = 0x11,
};

/// Reads the body of one header or message. Peers send statuses, and some their results, without switching.
class Amf0Reader {
public:
    explicit Amf0Reader(Input& input) : input_(input), objects_(input), amf3_(input) {}

    Value read();
    QString readString();

private:
    Value readContainer(Amf0Marker marker);
    Array readStrictArray();
    Members readMembers();
    QDateTime readDate();

    Input& input_;
    ReferenceTable objects_;
    Amf3Reader amf3_;
};

} // namespace spincup::amf
