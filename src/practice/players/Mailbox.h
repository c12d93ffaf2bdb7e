#pragma once

#include "core/values/PlayerMessages.h"
#include "practice/World.h"

namespace spincup::practice {

using Message = std::shared_ptr<PlayerMessageVO>;

/// Keeps a message until the player asks. Whatever money it tells of has been credited before.
void post(World& world, PlayerId player, const Message& message);

/// Takes the messages of one type out of the player's mailbox, the oldest first.
std::vector<Message> takeMessages(World& world, PlayerId player, PlayerMessageVO::Type type);

} // namespace spincup::practice
