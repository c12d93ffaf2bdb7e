#pragma once

#include "practice/Backend.h"
#include "practice/contest/Rivals.h"
#include "practice/store/Database.h"

namespace spincup::practice {

/// What the rules work on. One request at a time has it, inside one transaction.
struct World {
    /// The purposes for which the world's seed is branched.
    enum Draw { RIVALS, SPINS, LEADERBOARDS, NICKNAMES, DAILY_BONUSES, SOCIAL_PROFILES };

    /// When the request in hand arrived.
    Time now;
    const Catalogue catalogue;
    Database database;
    /// When the database was made.
    const Time founded;
    const Random dice;
    /// When the tournaments on offer last changed.
    const Time catalogueDate;
    Rivals rivals;
    /// Shared with the clients, who sign their purchase records with it.
    const QString signingSecret;

    explicit World(const BackendOptions& options);

private:
    Time found(std::optional<std::uint64_t> seed);
    Time dateCatalogue();
};

} // namespace spincup::practice
