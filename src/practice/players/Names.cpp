#include "practice/players/Names.h"

#include "platform/runtime/Text.h"

namespace spincup::practice {

namespace {

// clang-format off
constexpr const char* FIRST_NAMES[] = {
    "Ada", "Aiko", "Alba", "Amir", "Anya", "Arlo", "Bea", "Bruno", "Carla", "Chen", "Cleo", "Dario", "Dev",
    "Dolly", "Edda", "Eli", "Emre", "Faye", "Finn", "Gina", "Gus", "Hana", "Hugo", "Ines", "Ivan", "Jade",
    "Jonas", "Kai", "Kira", "Lars", "Lena", "Lola", "Luca", "Mabel", "Marco", "Maya", "Milo", "Nadia", "Nico",
    "Nora", "Omar", "Otto", "Pia", "Priya", "Quinn", "Rafa", "Rosa", "Ruby", "Sami", "Sven", "Tess", "Theo",
    "Uma", "Vera", "Vik", "Wren", "Yara", "Yuki", "Zane", "Zoe"};

constexpr const char* FAMILY_NAMES[] = {
    "Alder", "Berg", "Costa", "Dale", "Ekman", "Frost", "Grove", "Holm", "Ito", "Juhl", "Keane", "Lind",
    "Moreau", "Novak", "Okafor", "Park", "Reyes", "Stone", "Tran", "Vance", "Weiss"};

constexpr const char* ADJECTIVES[] = {
    "Big", "Bold", "Cool", "Cosmic", "Crazy", "Dizzy", "Fancy", "Foxy", "Golden", "Happy", "Jolly", "Lucky",
    "Mega", "Mighty", "Neon", "Royal", "Sly", "Sunny", "Turbo", "Wild"};

constexpr const char* NOUNS[] = {
    "Ace", "Bandit", "Bee", "Cherry", "Clover", "Comet", "Duke", "Fox", "Joker", "Koala", "Lemon", "Mango",
    "Otter", "Panda", "Penny", "Reels", "Seven", "Spins", "Star", "Tiger"};
// clang-format on

} // namespace

QString inventNickname(Random& random)
{
    const QString name = random.pick(FIRST_NAMES);
    const QString adjective = random.pick(ADJECTIVES);
    const QString noun = random.pick(NOUNS);
    const QChar initial = QString(random.pick(FAMILY_NAMES)).front();
    const int number = 7 + random.below(93);
    const QStringList styles{adjective + name, adjective + noun, concat(name, number),
                             name + ' ' + initial + '.', concat(name, "_", noun).toLower()};
    return random.pick(styles);
}

QString inventNumberedNickname(Random& random, qint64 players)
{
    const QString name = random.pick(FIRST_NAMES);
    const auto numbers = static_cast<std::uint64_t>(10 * std::max<qint64>(players, 1000));
    return concat(name, 100 + random.next() % numbers);
}

QString inventFullName(Random& random)
{
    const QString name = random.pick(FIRST_NAMES);
    return concat(name, " ", random.pick(FAMILY_NAMES));
}

} // namespace spincup::practice
