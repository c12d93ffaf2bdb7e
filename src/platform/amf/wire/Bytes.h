#pragma once

#include "platform/amf/Encoding.h"

#include <QtEndian>

#include <algorithm>
#include <optional>

namespace spincup::amf {

/// Appends `number`, most significant byte first.
template <typename Number>
void appendNumber(QByteArray& bytes, Number number)
{
    char field[sizeof number];
    qToBigEndian(number, field);
    bytes.append(field, sizeof field);
}

/// Untrusted bytes being read, with the limits on what they may stand for. Everything throws `FormatError`.
class Input {
public:
    /// What a value adds up to, with every reference inside it counted as a copy.
    struct Extent {
        qsizetype size = 0;
        int depth = 0;
    };

    explicit Input(QByteArrayView bytes, qsizetype maxSize = MAX_EXPANDED_SIZE)
        : rest_(bytes), maxSize_(maxSize)
    {}

    QByteArrayView take(qsizetype count);
    /// Takes the next byte only if it is `byte`.
    bool skip(quint8 byte);
    QString takeText(qsizetype byteCount);
    QDateTime takeDate();

    template <typename Number>
    Number takeNumber()
    {
        return qFromBigEndian<Number>(take(sizeof(Number)).data());
    }

    /// Counts a value, or a copy of one, against the limits.
    void charge(Extent extent);
    void chargeValue() { charge({sizeof(Members::value_type)}); }

    /// Calls `read`, one level deeper, and gives the extent of what it has read.
    template <typename Read>
    Extent nested(Read read)
    {
        const qsizetype sizeBefore = size_;
        const int deepestBefore = std::exchange(deepest_, ++depth_);
        charge({});
        read();
        const Extent extent{size_ - sizeBefore, deepest_ - --depth_};
        deepest_ = std::max(deepest_, deepestBefore);
        return extent;
    }

private:
    QByteArrayView rest_;
    qsizetype maxSize_;
    qsizetype size_ = 0;
    int depth_ = 0;
    int deepest_ = 0;
};

/// The values that references may point back to, numbered in the order in which they began.
class ReferenceTable {
public:
    explicit ReferenceTable(Input& input) : input_(input) {}

    /// Gives what `read` gives, and remembers it.
    template <typename Read>
    Value add(Read read)
    {
        const std::size_t index = entries_.size();
        entries_.emplace_back();
        Value value;
        const Input::Extent extent = input_.nested([&] {
            input_.charge({SHARED_SIZE});
            value = read();
        });
        entries_[index] = {value, extent};
        return value;
    }

    Value at(std::size_t index);

private:
    struct Entry {
        Value value;
        /// None while the value is still being read.
        std::optional<Input::Extent> extent;
    };
    /// What a value that may be referred to takes besides its items: its entry here, and a container that is
    /// shared, with the counts that share it.
    static constexpr qsizetype SHARED_SIZE = sizeof(Entry) + sizeof(Object) + 2 * sizeof(void*);

    Input& input_;
    std::vector<Entry> entries_;
};

} // namespace spincup::amf
