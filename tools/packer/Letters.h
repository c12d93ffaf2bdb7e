#pragma once

#include "packer/Attributes.h"

namespace spincup::packer {

/// The SVG path data of a `<letters>` element.
QString lettersPath(const Attributes& letters);

} // namespace spincup::packer
