#pragma once

#include "platform/clips/format/MovieData.h"

#include <pugixml.hpp>

namespace spincup::packer {

/// A clip with the length, labels and settings that its element gives it, and nothing in it yet.
ClipSymbol readTimeline(pugi::xml_node element);

/// Where, when and how `element` stands in `clip`.
Placement readPlacement(pugi::xml_node element, const QString& symbol, const ClipSymbol& clip);

/// The scripts of a `<stop>`, `<goto>` or `<send>`: one for each frame that it names.
std::vector<FrameScript> readScripts(pugi::xml_node element, const ClipSymbol& clip);

} // namespace spincup::packer
