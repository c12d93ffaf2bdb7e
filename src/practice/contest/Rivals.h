#pragma once

#include "practice/catalogue/Catalogue.h"

#include <climits>

namespace spincup::practice {

/// Device players and rivals have ids in [2e14, 3e14) that end in the number of their avatar.
struct AvatarIds {
    static constexpr int AVATARS = 20;
    static constexpr PlayerId RIVALS = 200'000'000'000'000;
    static constexpr PlayerId DEVICE_PLAYERS = 250'000'000'000'000;

    static PlayerId make(PlayerId range, qint64 serial, int avatar) { return range + serial * 100 + avatar; }
};

/// A player who is played by the server.
struct Rival {
    PlayerId id = 0;
    QString name;
    /// How much of the busiest rival's trophies this one wins, from 0 to 1.
    double zeal = 0;
    /// How long it had been playing when the server first started.
    Duration seniority{0};
};

/// One line of a ranking.
struct Standing {
    PlayerId id = 0;
    QString name;
    AmountVO score;
};

/// The rivals and their play. All of it follows from the seed, so none of it is stored.
class Rivals {
public:
    explicit Rivals(Random dice);
    Q_DISABLE_COPY_MOVE(Rivals)

    const std::vector<Rival>& all() const { return rivals_; }
    /// Null for anyone else.
    const Rival* find(PlayerId id) const;
    bool hasName(const QString& name) const;

    /// Those who have joined the instance by then, in the order in which they came, and no more than `room`.
    std::vector<PlayerId> entrants(const Instance& instance, Time time, int room = INT_MAX);
    /// The same, with their winnings by then.
    std::vector<Standing> standings(const Instance& instance, Time time, int room = INT_MAX);

private:
    struct Entrant {
        const Rival* rival;
        Time joins;
        Time finishes;
        /// The winnings after each of its spins, worked out when they are first asked for.
        std::vector<AmountVO> course;
    };

    std::vector<Entrant>& fieldOf(const Instance& instance);
    /// Of the field, in the order in which they join.
    std::span<Entrant> joinedBy(const Instance& instance, Time time, int room);
    std::vector<Entrant> drawField(const Instance& instance) const;
    AmountVO winningsOf(Entrant& entrant, const Instance& instance, Time time) const;

    Random dice_;
    std::vector<Rival> rivals_;
    std::map<qint64, std::vector<Entrant>> fields_;
};

} // namespace spincup::practice
