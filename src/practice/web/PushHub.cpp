/*
 * Keeps a buffer of encoded frames for each subscriber, which `broadcast` appends to and `take`
 * empties, under one mutex. The hub holds the buffers weakly: one that its subscriber has dropped
 * gets no more frames, and its entry is swept out by the next `subscribe`, before the limit is
 * checked. `close` wakes the threads that wait in `take`.
 */
#include "practice/web/PushHub.h"

#include "platform/amf/Packet.h"
#include "practice/web/Services.h"

namespace spincup::practice {

bool PushHub::isSubscription(const QByteArray& packet)
{
    try {
        const std::vector<amf::Message> calls = amf::decodePacket(packet, MAX_DECODED_SIZE);
        return calls.size() == 1 && calls.front().target == concat(DESTINATION, ".subscribe");
    } catch (const amf::FormatError&) {
        return false;
    }
}

PushHub::Backlog PushHub::subscribe(std::size_t limit)
{
    const std::scoped_lock lock(mutex_);
    std::erase_if(backlogs_, [](const auto& backlog) { return backlog.expired(); });
    if (backlogs_.size() >= limit)
        return nullptr;
    // Starts with an empty frame, so the first `take` returns at once.
    Backlog backlog = std::make_shared<QByteArray>(amf::encodeEmptyFrame());
    backlogs_.push_back(backlog);
    return backlog;
}

void PushHub::broadcast(const QString& text)
{
    const std::scoped_lock lock(mutex_);
    for (const auto& subscription : backlogs_) {
        if (const Backlog backlog = subscription.lock())
            backlog->append(amf::encodeFrame(text));
    }
    changed_.notify_all();
}

std::optional<QByteArray> PushHub::take(const Backlog& backlog, Duration patience)
{
    std::unique_lock lock(mutex_);
    changed_.wait_for(lock, patience, [&] { return isClosed_ || !backlog->isEmpty(); });
    // Comes before the look at `isClosed_`, so frames still held at closing are handed out first.
    if (!backlog->isEmpty())
        return std::exchange(*backlog, {});
    return isClosed_ ? std::nullopt : std::optional(amf::encodeEmptyFrame());
}

void PushHub::close()
{
    const std::scoped_lock lock(mutex_);
    isClosed_ = true;
    changed_.notify_all();
}

} // namespace spincup::practice
