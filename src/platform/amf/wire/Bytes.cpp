/*
 * Hands out the input from front to back and keeps account of what reading it costs. take() and
 * skip() shorten rest_, while charge() adds up the size, tracks the greatest depth and throws once
 * either passes its limit. A reference is charged the full extent of the value it repeats, as if
 * that had been sent again.
 */
#include "platform/amf/wire/Bytes.h"

#include <cmath>

namespace spincup::amf {

QByteArrayView Input::take(qsizetype count)
{
    if (count > rest_.size())
        throw FormatError("The data ends too early");
    // The result is a view of the input, not a copy.
    return std::exchange(rest_, rest_.sliced(count)).first(count);
}

bool Input::skip(quint8 byte)
{
    if (rest_.isEmpty() || static_cast<quint8>(rest_.front()) != byte)
        return false;
    rest_ = rest_.sliced(1);
    return true;
}

QString Input::takeText(qsizetype byteCount)
{
    const QByteArrayView bytes = take(byteCount);
    charge({byteCount});
    return QString::fromUtf8(bytes);
}

QDateTime Input::takeDate()
{
    constexpr double farthestMsecs = 8.64e15; // a hundred million days either way
    const auto msecs = takeNumber<double>();
    // Not-a-number fails this comparison too, and so gives the invalid date.
    if (std::abs(msecs) <= farthestMsecs)
        return QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(msecs), Qt::UTC);
    return {};
}

void Input::charge(Extent extent)
{
    size_ += extent.size;
    deepest_ = std::max(deepest_, depth_ + extent.depth);
    if (size_ > maxSize_)
        throw FormatError("The data is too large");
    if (deepest_ > MAX_DEPTH)
        throw FormatError("The data is nested too deeply");
}

Value ReferenceTable::at(std::size_t index)
{
    if (index >= entries_.size())
        throw FormatError("Invalid object reference");
    const Entry& entry = entries_[index];
    if (!entry.extent)
        throw FormatError("A value contains itself");
    input_.charge(*entry.extent);
    return entry.value;
}

} // namespace spincup::amf
