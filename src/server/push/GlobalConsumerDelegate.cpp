/*
 * Gets a consumer for one destination and subtopic from the configuration and hands each non-empty
 * text it receives to the popups of the process. The constructor leaves subscribing to the caller.
 */
#include "server/push/GlobalConsumerDelegate.h"

#include "platform/runtime/Logging.h"
#include "platform/runtime/ProcessScope.h"
#include "server/push/IMessagePopups.h"

namespace spincup {
namespace {

void messageHandler(const amf::Value& body)
{
    // Null when the body is no text.
    const auto* text = body.getIf<QString>();
    if (!text || text->isEmpty()) {
        Logging::error("GlobalConsumerDelegate.messageHandler(): Invalid message=",
                       text ? "empty" : "no text");
        return;
    }
    Logging::debug("GlobalConsumerDelegate.messageHandler message.body=", *text);
    if (auto* popups = ProcessScope::find<IMessagePopups>())
        popups->showMessage(*text);
}

} // namespace

GlobalConsumerDelegate::GlobalConsumerDelegate(QString destination, QString subTopic)
    : destination_(std::move(destination)), subTopic_(std::move(subTopic))
{
    Logging::debug("GlobalConsumerDelegate Constructor");
    // Without a configuration there is no consumer, and subscribe() and unsubscribe() then do
    // nothing.
    if (config_)
        consumer_ = config_->getConsumer(destination_, subTopic_, messageHandler);
}

void GlobalConsumerDelegate::renewConsumer()
{
    Logging::debug("GlobalConsumerDelegate.replaceConsumer()");
    if (!config_ || !consumer_) {
        Logging::error("GlobalConsumerDelegate.replaceConsumer(): ",
                       config_ ? "No consumer to renew!" : "No config defined!");
        return;
    }
    // Read first, while `consumer_` is still the old one; the replacement below does not carry the
    // state over.
    const bool wasSubscribed = consumer_->subscribed();
    config_->deleteConsumer(consumer_);
    consumer_ = config_->getConsumer(destination_, subTopic_, messageHandler);
    if (wasSubscribed)
        subscribe();
}

} // namespace spincup
