#pragma once

namespace spincup {

/// Gives the lower layers all that they reach through interfaces: the device bridge, the social login and the
/// popups. A social login that has been provided already stays.
void installServices();

} // namespace spincup
