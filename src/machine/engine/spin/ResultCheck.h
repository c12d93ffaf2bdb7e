#pragma once

#include "machine/contract/MachineConfig.h"

namespace spincup {

struct ReelSettings;

/// Why a machine with these reels cannot show `result`; none if it can.
OptionalText findProblem(const SlotSpinResultVO* result, const MachineConfig& config,
                         const ReelSettings& reels);

} // namespace spincup
