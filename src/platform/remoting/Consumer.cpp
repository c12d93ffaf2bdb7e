#include "platform/remoting/Consumer.h"

#include <QPointer>

namespace spincup {
namespace {

Fault faultAtEnd(const HttpReply& reply)
{
    return reply.ok() ? Fault{Fault::STREAM_CLOSED, "The server closed the stream"}
                      : Fault::ofFailedRequest(reply);
}

} // namespace

Consumer::Consumer(std::shared_ptr<ChannelSet> channelSet, QString destination, QString subtopic)
    : channelSet_(std::move(channelSet)), destination_(std::move(destination)), subtopic_(std::move(subtopic))
{}

void Consumer::subscribe()
{
    if (subscribed())
        return;
    connection_ = std::make_unique<QObject>();
    frames_ = {};
    const auto call =
        amf::Message::call(destination_ + ".subscribe", channelSet_->nextCallNumber(), {subtopic_});
    Http::stream(
        channelSet_->channel().requestFor(call), connection_.get(),
        [this](const QByteArray& bytes) { receive(bytes); },
        [this](const HttpReply& reply) { endWith(faultAtEnd(reply)); });
}

void Consumer::unsubscribe()
{
    connection_.reset();
}

QString Consumer::toString() const
{
    return concat("Consumer: destination=", destination_, " subtopic=", subtopic_);
}

void Consumer::receive(const QByteArray& bytes)
{
    frames_.append(bytes);
    for (const QPointer connection = connection_.get(); connection;) {
        const auto body = nextBody();
        if (!body)
            return;
        Q_EMIT message(*body);
    }
}

std::optional<amf::Value> Consumer::nextBody()
{
    try {
        return frames_.next();
    } catch (const amf::FormatError& error) {
        endWith(Fault::ofBadReply(error.what()));
        return std::nullopt;
    }
}

void Consumer::endWith(const Fault& reason)
{
    unsubscribe();
    Q_EMIT fault(reason);
}

} // namespace spincup
