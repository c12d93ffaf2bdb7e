#pragma once

namespace spincup {

/// Gives the layers below the error popup and the popups for pushed messages.
void installPopups();

} // namespace spincup
