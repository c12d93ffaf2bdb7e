#pragma once

#include "practice/Basics.h"

#include <condition_variable>
#include <memory>
#include <mutex>

namespace spincup::practice {

/// Hands pushed texts to the threads that serve the open streams.
class PushHub {
public:
    static constexpr auto DESTINATION = "global-push-data";

    /// The frames that one subscriber has yet to be sent. The subscription ends with its last owner.
    using Backlog = std::shared_ptr<QByteArray>;

    static bool isSubscription(const QByteArray& packet);

    /// Null when there are too many subscribers already.
    Backlog subscribe(std::size_t limit);
    void broadcast(const QString& text);

    /// Waits for frames, and gives an empty one when `patience` runs out. None once the hub is closed.
    std::optional<QByteArray> take(const Backlog& backlog, Duration patience);
    void close();

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::weak_ptr<QByteArray>> backlogs_;
    bool isClosed_ = false;
};

} // namespace spincup::practice
