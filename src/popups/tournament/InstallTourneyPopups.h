#pragma once

namespace spincup {

/// Gives the tournament model the popups that registering opens.
void installTourneyPopups();

} // namespace spincup
