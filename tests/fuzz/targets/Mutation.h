#pragma once

#include "fuzz/targets/FuzzTarget.h"

namespace spincup::fuzz {

auto& anyOf(auto& items, Random& random)
{
    return items[random() % std::size(items)];
}

/// A small number, or one at the edge of some type.
double awkwardNumber(Random& random);

// Each puts an awkward value in the place of one inside `input`, and leaves the rest well-formed.
// An input that is not well-formed to begin with gives nothing.

QByteArray mutateValue(const QByteArray& input, Random& random);
QByteArray mutatePacket(const QByteArray& input, Random& random);
/// For the quoted values of XML and JSON.
QByteArray mutateQuotedText(const QByteArray& input, Random& random);

} // namespace spincup::fuzz
