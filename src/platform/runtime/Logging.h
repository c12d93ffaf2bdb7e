#pragma once

#include "platform/runtime/Text.h"

#include <functional>

namespace spincup {

/// The one logger. A line is the text forms of its pieces, and begins with "Class.operation(): ".
/// Session ids, device ids, e-mail and MAC addresses, tokens, receipts and secrets are never passed:
/// write `Logging::WITHHELD` in their place. May be called from any thread.
class Logging {
public:
    enum class Level { ALL, DEBUG, INFO, WARN, ERROR, FATAL };
    using Output = std::function<void(Level, const QString& message)>;

    static constexpr auto WITHHELD = "<withheld>";

    Logging() = delete;

    static void debug(const auto&... pieces) { write(Level::DEBUG, concat(pieces...)); }
    static void info(const auto&... pieces) { write(Level::INFO, concat(pieces...)); }
    static void error(const auto&... pieces) { write(Level::ERROR, concat(pieces...)); }

    /// Starts the log afresh on `output`; an empty one means the console.
    static void redirect(Output output);
    /// Keeps the console to this log's own lines: from now on the messages of Qt, its plug-ins and the
    /// libraries under them are dropped.
    static void keepConsoleToOwnLines();

    static QString levelName(Level level);

private:
    static void write(Level level, const QString& message);
};

} // namespace spincup
