#pragma once

#include "server/push/GenericConsumerDelegate.h"

namespace spincup {

/// Once subscribed, shows each text that the server pushes to a destination in a popup.
class GlobalConsumerDelegate final : public GenericConsumerDelegate {
public:
    static constexpr auto DEFAULT_DESTINATION = "global-push-data";

    explicit GlobalConsumerDelegate(QString destination, QString subTopic = {});

    /// Replaces the consumer by a fresh one, which is subscribed if the old one was.
    void renewConsumer();

private:
    QString destination_;
    QString subTopic_;
};

} // namespace spincup
