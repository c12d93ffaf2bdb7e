#pragma once

namespace spincup {

class ClassRegistry;

/// The package of the engine's clip classes and shared sounds.
inline constexpr auto ENGINE_PACKAGE = "com.korvane.reelkit.slotcommon";

/// Registers the clip classes that the art of every machine uses.
void registerEngineClasses(ClassRegistry& registry);

} // namespace spincup
