#pragma once

#include "packer/Noto.h"

#include <pugixml.hpp>

#include <span>

namespace spincup::packer {

/// Plain SVG content for `elements`, with our shorthands written out: illustrations, letters, gradients,
/// filters.
QByteArray plainSvg(std::span<const pugi::xml_node> elements, Noto& noto);

} // namespace spincup::packer
