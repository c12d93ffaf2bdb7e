/*
 * Simulates the computer opponents. The constructor invents a fixed population, and each instance
 * draws its field from it, with times to join and to finish. A rival's whole game is played at the
 * first request for standings, and later scores are read off that course by the clock. All draws
 * come from branches keyed by instance and rival, so a field that was dropped from memory is drawn
 * again exactly as it was.
 */
#include "practice/contest/Rivals.h"

#include "practice/players/Names.h"
#include "practice/slots/Game.h"

#include <cmath>

namespace spincup::practice {

namespace {

// Must be no less than the rivals of any format, at present 200, because a field is cut from the
// whole population.
constexpr int POPULATION = 260;
constexpr std::size_t MAX_KEPT_FIELDS = 100;
constexpr double PLAY_ON_CHANCE = 0.3;

Duration share(Duration whole, double fraction)
{
    return std::chrono::duration_cast<Duration>(whole * fraction);
}

// The second registration has a chance of 30 in 100, the third of 9. From 1000 credits, three
// registrations make 3000 and five make 7000; beyond the last tier nothing is added.
AmountVO creditsBought(const SpincupDefinition& definition, Random& random)
{
    AmountVO credits = definition.startAmount;
    for (int registration = 2; random.between(0, 1) < PLAY_ON_CHANCE; ++registration)
        credits.add(definition.getPlayonCredits(registration).value_or(AmountVO()));
    return credits;
}

/// Rivals play by the players' rules, so their scores are on the same scale.
std::vector<AmountVO> playThrough(const Tourney& tourney, Random random)
{
    Seat seat{.balance = creditsBought(*tourney.definition, random)};
    const Bet bet = tourney.machine().openingBet();
    Game game(tourney.machine(), seat, random);
    // The leading zero is the score before the first spin. It also keeps a played course from
    // being empty, which is how `winningsOf` recognises one not yet played.
    std::vector<AmountVO> course{AmountVO()};
    while (game.canSpin(bet))
        course.push_back(game.spinUnattended(bet).winnings);
    return course;
}

} // namespace

Rivals::Rivals(Random dice) : dice_(dice)
{
    QSet<QString> taken;
    while (std::ssize(rivals_) < POPULATION) {
        const QString name = inventNickname(dice);
        if (taken.contains(name))
            continue;
        taken.insert(name);
        const int avatar = 1 + dice.below(AvatarIds::AVATARS);
        // Ids must ascend in this order, since `find` does a binary search. The sixth power keeps
        // most rivals idle: a draw of 0.5 gives a zeal of only 0.114.
        rivals_.push_back({.id = AvatarIds::make(AvatarIds::RIVALS, std::ssize(rivals_), avatar),
                           .name = name,
                           .zeal = 0.1 + 0.9 * std::pow(dice.between(0, 1), 6),
                           .seniority = std::chrono::days(7 + dice.below(90))});
    }
}

// Null for any id that is not a rival's, which is how the leaderboards tell rivals from players.
const Rival* Rivals::find(PlayerId id) const
{
    const auto rival = std::ranges::lower_bound(rivals_, id, {}, &Rival::id);
    return rival != rivals_.end() && rival->id == id ? &*rival : nullptr;
}

bool Rivals::hasName(const QString& name) const
{
    return std::ranges::any_of(
        rivals_, [&](const Rival& rival) { return rival.name.compare(name, Qt::CaseInsensitive) == 0; });
}

std::vector<PlayerId> Rivals::entrants(const Instance& instance, Time time, int room)
{
    std::vector<PlayerId> ids;
    for (const Entrant& entrant : joinedBy(instance, time, room))
        ids.push_back(entrant.rival->id);
    return ids;
}

std::vector<Standing> Rivals::standings(const Instance& instance, Time time, int room)
{
    std::vector<Standing> lines;
    // Taken by reference, so that the course played in `winningsOf` stays with the kept field.
    for (Entrant& entrant : joinedBy(instance, time, room))
        lines.push_back({entrant.rival->id, entrant.rival->name, winningsOf(entrant, instance, time)});
    return lines;
}

// The field is sorted by joining time, so those present form its beginning: with 18 joined and
// room for 15, the first 15 count. The span points into the kept field and must be used before
// another instance is asked for.
std::span<Rivals::Entrant> Rivals::joinedBy(const Instance& instance, Time time, int room)
{
    std::vector<Entrant>& field = fieldOf(instance);
    const auto joined =
        std::ranges::find_if(field, [&](const Entrant& entrant) { return entrant.joins > time; });
    return std::span(field).first(std::min<std::size_t>(joined - field.begin(), std::max(room, 0)));
}

std::vector<Rivals::Entrant>& Rivals::fieldOf(const Instance& instance)
{
    if (const auto kept = fields_.find(instance.id()); kept != fields_.end())
        return kept->second;
    // Drops all fields at once, which costs only the time to draw and play them again.
    if (fields_.size() >= MAX_KEPT_FIELDS)
        fields_.clear();
    return fields_[instance.id()] = drawField(instance);
}

std::vector<Rivals::Entrant> Rivals::drawField(const Instance& instance) const
{
    Random random = dice_.branch(instance.id());
    std::vector<Entrant> field;
    for (const Rival& rival : rivals_)
        field.push_back({.rival = &rival});
    random.shuffle(field);
    // A two-minute run with 22 rivals gets between 17 and 22.
    field.resize(static_cast<std::size_t>(instance.tourney->rivals * random.between(0.8, 1)));
    for (Entrant& entrant : field) {
        // About a third are there from the start, and the last join a little after half time.
        entrant.joins =
            instance.start + share(instance.end() - instance.start, std::max(random.between(-0.3, 0.6), 0.0));
        // At least a tenth of the remaining time is played, so `winningsOf` never divides by zero.
        entrant.finishes = entrant.joins + share(instance.end() - entrant.joins, random.between(0.1, 1));
    }
    std::ranges::stable_sort(field, {}, &Entrant::joins);
    return field;
}

AmountVO Rivals::winningsOf(Entrant& entrant, const Instance& instance, Time time) const
{
    if (entrant.course.empty())
        entrant.course = playThrough(*instance.tourney, dice_.branch(instance.id(), entrant.rival->id));
    const Duration played = std::min(time, entrant.finishes) - entrant.joins;
    // Multiplying first keeps the whole-number division exact enough: 30 s into a game of 60 s and
    // 40 spins gives 30000 * 40 / 60000, the score after spin 20. Once the rival has finished, it
    // is the last entry.
    return entrant.course[played * (std::ssize(entrant.course) - 1) / (entrant.finishes - entrant.joins)];
}

} // namespace spincup::practice
