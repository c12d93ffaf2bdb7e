#include "practice/players/Players.h"

#include "practice/Refusal.h"
#include "practice/Secrets.h"
#include "practice/players/Accounts.h"
#include "practice/players/Mailbox.h"
#include "practice/players/Names.h"
#include "practice/players/SocialNetwork.h"

#include <QRandomGenerator>

namespace spincup::practice {

namespace {

constexpr Money STARTING_FUNDS[] = {cash(5000), gold(50)};
constexpr qsizetype MAX_NICKNAME_LENGTH = 16;
/// So many nicknames are tried for a new player, and then so many numbered ones. Once most nicknames are
/// taken, few of the first draws find one free; all the numbered ones are taken practically never.
constexpr int NICKNAME_DRAWS = 8;
constexpr int NUMBERED_DRAWS = 32;

bool isTaken(World& world, const QString& name, PlayerId claimant)
{
    return world.rivals.hasName(name) ||
           world.database.number("SELECT count(*) FROM players WHERE name = ? AND id <> ?", name, claimant) >
               0;
}

/// A name that no one else has, found in a few lookups however many players there are.
QString freeNickname(World& world, PlayerId player, qint64 players)
{
    Random random = world.dice.branch(World::NICKNAMES, player);
    for (int draw = 0; draw < NICKNAME_DRAWS + NUMBERED_DRAWS; ++draw) {
        const QString name =
            draw < NICKNAME_DRAWS ? inventNickname(random) : inventNumberedNickname(random, players);
        if (!isTaken(world, name, player))
            return name;
    }
    throw std::runtime_error("no free nickname was found");
}

void rename(World& world, PlayerId player, const QString& nickname)
{
    const QString name = nickname.simplified();
    const bool isPrintable =
        std::ranges::all_of(name.toUcs4(), [](char32_t code) { return QChar::isPrint(code); });
    require(!name.isEmpty() && name.size() <= MAX_NICKNAME_LENGTH && isPrintable &&
                !isTaken(world, name, player),
            TaskResult::NICKNAME_UNAVAILABLE);
    world.database.run("UPDATE players SET name = ? WHERE id = ?", name, player);
}

void welcome(World& world, PlayerId player, const QString& name)
{
    world.database.run(
        "INSERT INTO players (id, name, interval_bonus_due, daily_bonus_due) VALUES (?, ?, ?, ?)", player,
        name, world.now, DAYS.endAt(world.now));
    for (const Money money : STARTING_FUNDS)
        credit(world, player, money);
    post(world, player, std::make_shared<PlayerWelcomeMessageVO>());
}

PlayerId welcomeDevice(World& world, const QByteArray& device, int avatar)
{
    const qint64 serial = world.database.number("SELECT count(*) + 1 FROM players");
    const PlayerId player =
        AvatarIds::make(AvatarIds::DEVICE_PLAYERS, serial, std::clamp(avatar, 1, AvatarIds::AVATARS));
    welcome(world, player, freeNickname(world, player, serial - 1));
    world.database.run("UPDATE players SET device = ? WHERE id = ?", device, player);
    return player;
}

QByteArray sessionDigest(double sessionId)
{
    return digestOf(toText(sessionId).toLatin1());
}

} // namespace

PlayerId admitDevice(World& world, const QString& deviceId, const OptionalText& nickname, int avatar)
{
    require(!deviceId.isEmpty(), TaskResult::PARAMETERS_MISSING);
    const QByteArray device = digestOf(deviceId.toUtf8());
    const auto known = world.database.first<PlayerId>("SELECT id FROM players WHERE device = ?", device);
    const PlayerId player = known ? *known : welcomeDevice(world, device, avatar);
    if (nickname && !nickname->isEmpty())
        rename(world, player, *nickname);
    return player;
}

PlayerId admitSocial(World& world, const QString& socialId, const QString& accessToken)
{
    const std::optional<SocialProfile> profile = profileOfToken(world, accessToken);
    require(profile && toText(profile->id) == socialId, TaskResult::WRONG_USERNAME_PASSW);
    if (!isPlayer(world, profile->id))
        welcome(world, profile->id, profile->name);
    return profile->id;
}

bool isPlayer(World& world, PlayerId id)
{
    return world.database.number("SELECT count(*) FROM players WHERE id = ?", id) > 0;
}

QString nameOf(World& world, PlayerId player)
{
    return world.database.first<QString>("SELECT name FROM players WHERE id = ?", player).value();
}

double openSession(World& world, PlayerId player)
{
    // Every bit that a double can carry, with the highest set so that no id is 0.
    const auto sessionId = static_cast<double>(QRandomGenerator::system()->generate64() >> 12 | 1ULL << 52);
    world.database.run("INSERT INTO sessions VALUES (?, ?)", sessionDigest(sessionId), player);
    return sessionId;
}

PlayerId playerOf(World& world, double sessionId)
{
    const auto player = world.database.first<PlayerId>("SELECT player FROM sessions WHERE digest = ?",
                                                       sessionDigest(sessionId));
    require(player.has_value(), TaskResult::SESSION_NOT_FOUND);
    return *player;
}

bool greetOnce(World& world, double sessionId)
{
    const QByteArray digest = sessionDigest(sessionId);
    return world.database.run("INSERT OR IGNORE INTO greeted_sessions VALUES (?)", digest) > 0;
}

} // namespace spincup::practice
