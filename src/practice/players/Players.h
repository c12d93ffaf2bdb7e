#pragma once

#include "practice/World.h"

namespace spincup::practice {

/// Daily bonuses and gifts are counted in these.
inline constexpr Recurrence DAYS{24h};

/// The player of that device, who is new if the device is. A nickname renames; the avatar, being part of the
/// id, is chosen once.
PlayerId admitDevice(World& world, const QString& deviceId, const OptionalText& nickname, int avatar);

/// The player of that social profile, if the token is the profile's own.
PlayerId admitSocial(World& world, const QString& socialId, const QString& accessToken);

bool isPlayer(World& world, PlayerId id);
QString nameOf(World& world, PlayerId player);

/// A new session id: unguessable, and good for ever.
double openSession(World& world, PlayerId player);

/// Refuses an unknown session.
PlayerId playerOf(World& world, double sessionId);

/// Notes that the session's player has been greeted: true the first time only.
bool greetOnce(World& world, double sessionId);

} // namespace spincup::practice
