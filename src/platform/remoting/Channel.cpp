#include "platform/remoting/Channel.h"

#include "platform/runtime/ProcessScope.h"

namespace spincup {

QString Channel::endpoint() const
{
    QString address = url.value_or(QString());
    if (secure && address.startsWith("http:", Qt::CaseInsensitive))
        address.insert(4, 's');
    return address;
}

HttpRequest Channel::requestFor(const amf::Message& call) const
{
    return {.url = endpoint(), .body = amf::encodePacket({call}), .contentType = amf::CONTENT_TYPE};
}

ChannelDefinitions& ChannelDefinitions::getInstance()
{
    return ProcessScope::instance<ChannelDefinitions>();
}

Channel& ChannelDefinitions::define(const QString& id, Channel::Kind kind)
{
    return channels_.try_emplace(id, Channel{id, kind}).first->second;
}

Channel* ChannelDefinitions::find(const QString& id)
{
    const auto entry = channels_.find(id);
    return entry == channels_.end() ? nullptr : &entry->second;
}

} // namespace spincup
