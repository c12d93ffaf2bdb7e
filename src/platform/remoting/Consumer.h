#pragma once

#include "platform/amf/Packet.h"
#include "platform/remoting/Channel.h"
#include "platform/remoting/Fault.h"

#include <QObject>

#include <memory>

namespace spincup {

/// Receives what the server pushes to one destination and subtopic, over a streaming connection of its own.
/// Its handlers may unsubscribe or destroy it.
class Consumer : public QObject {
    Q_OBJECT

public:
    Consumer(std::shared_ptr<ChannelSet> channelSet, QString destination, QString subtopic);

    const QString& destination() const { return destination_; }
    const QString& subtopic() const { return subtopic_; }

    /// True from `subscribe` until `unsubscribe` or a fault.
    bool subscribed() const { return connection_ != nullptr; }

    void subscribe();

    /// Also closes the connection.
    void unsubscribe();

    QString toString() const;

Q_SIGNALS:
    void message(const spincup::amf::Value& body);
    /// The subscription has ended.
    void fault(const spincup::Fault& fault);

private:
    void receive(const QByteArray& bytes);
    std::optional<amf::Value> nextBody();
    void endWith(const Fault& reason);

    std::shared_ptr<ChannelSet> channelSet_;
    QString destination_;
    QString subtopic_;
    std::unique_ptr<QObject> connection_;
    amf::FrameReader frames_;
};

} // namespace spincup
