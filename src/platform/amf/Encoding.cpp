/*
 * Wraps the AMF 3 writer and reader in two calls that each handle a single value.
 */
#include "platform/amf/Encoding.h"

#include "platform/amf/wire/Amf3.h"

namespace spincup::amf {

QByteArray encode(const Value& value)
{
    QByteArray bytes;
    Amf3Writer(bytes).write(value);
    return bytes;
}

Value decode(QByteArrayView bytes)
{
    Input input(bytes);
    return Amf3Reader(input).read();
}

} // namespace spincup::amf
