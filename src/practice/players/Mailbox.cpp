#include "practice/players/Mailbox.h"

namespace spincup::practice {

void post(World& world, PlayerId player, const Message& message)
{
    world.database.run("INSERT INTO messages (player, type, record) VALUES (?, ?, ?)", player, message->type,
                       toBlob(message));
}

std::vector<Message> takeMessages(World& world, PlayerId player, PlayerMessageVO::Type type)
{
    const int code = type;
    std::vector<Message> messages;
    for (const QByteArray& record : world.database.all<QByteArray>(
             "SELECT record FROM messages WHERE player = ? AND type = ? ORDER BY id", player, code))
        messages.push_back(fromBlob<Message>(record));
    world.database.run("DELETE FROM messages WHERE player = ? AND type = ?", player, code);
    return messages;
}

} // namespace spincup::practice
