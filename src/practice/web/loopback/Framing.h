#pragma once

#include "practice/web/loopback/Connections.h"

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

namespace spincup::practice {

/// A request as it has arrived, judged on its bytes as they came before anything in it is decoded.
struct Arrival {
    /// The head that the library is given, with a length in place of chunked framing. Empty when it is
    /// refused.
    std::string head;
    std::string body;
    /// The status that it is refused with; 0 when it is closed unanswered instead.
    int refusal = 0;
    /// How many bytes of body were read, whether or not it is refused.
    std::size_t bodySize = 0;

    /// The request line's target.
    std::string_view target() const;
};

/// Whether more bytes have come from the client before the deadline, as `waitFor` tells.
using AwaitBytes = std::function<bool(Clock::time_point deadline)>;
/// Whether the server may hold one more large body, once it may before the deadline.
using AwaitLargeBody = std::function<bool(Clock::time_point deadline)>;

/// Reads a request of a body of no more than `maxBodySize` from `socket`, waiting for each of its bytes with
/// `awaitBytes`, and before its body grows large with `awaitLargeBody`.
Arrival readRequest(int socket, std::size_t maxBodySize, const AwaitBytes& awaitBytes,
                    const AwaitLargeBody& awaitLargeBody);

/// Answers a request that is refused before the library has seen it.
void refuse(int socket, int status);

} // namespace spincup::practice
