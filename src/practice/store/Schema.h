#pragma once

namespace spincup::practice {

/// Times are milliseconds since the Unix epoch, amounts are cents, and credentials are kept as digests.
inline constexpr auto SCHEMA = R"sql(
PRAGMA journal_mode = WAL;
PRAGMA synchronous = FULL;
PRAGMA foreign_keys = ON;
BEGIN IMMEDIATE;

CREATE TABLE IF NOT EXISTS world (
    id INTEGER PRIMARY KEY CHECK (id = 1),
    seed INTEGER NOT NULL,
    founded INTEGER NOT NULL,
    catalogue_digest BLOB,
    catalogue_date INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE IF NOT EXISTS players (
    id INTEGER PRIMARY KEY,
    device BLOB UNIQUE,
    name TEXT NOT NULL COLLATE NOCASE,
    interval_bonus_due INTEGER NOT NULL,
    daily_bonus_due INTEGER NOT NULL
);
-- A name is looked up whenever a player is named. Like everything here, it is made in a data folder that lacks it
-- when the folder is opened.
CREATE INDEX IF NOT EXISTS players_by_name ON players (name);

CREATE TABLE IF NOT EXISTS sessions (
    digest BLOB PRIMARY KEY,
    player INTEGER NOT NULL REFERENCES players
);

-- The sessions that have asked for their player's messages.
CREATE TABLE IF NOT EXISTS greeted_sessions (
    digest BLOB PRIMARY KEY REFERENCES sessions
);

CREATE TABLE IF NOT EXISTS accounts (
    player INTEGER NOT NULL REFERENCES players,
    currency INTEGER NOT NULL,
    balance INTEGER NOT NULL CHECK (balance >= 0),
    PRIMARY KEY (player, currency)
);

CREATE TABLE IF NOT EXISTS messages (
    id INTEGER PRIMARY KEY,
    player INTEGER NOT NULL REFERENCES players,
    type INTEGER NOT NULL,
    record BLOB NOT NULL
);

CREATE TABLE IF NOT EXISTS gifts (
    recipient INTEGER NOT NULL REFERENCES players,
    sender INTEGER NOT NULL REFERENCES players,
    day INTEGER NOT NULL,
    collected INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (recipient, sender, day)
);

-- An entry is settled once its rank is above 0.
CREATE TABLE IF NOT EXISTS entries (
    id INTEGER PRIMARY KEY,
    player INTEGER NOT NULL REFERENCES players,
    tourney INTEGER NOT NULL,
    ends INTEGER NOT NULL,
    seat BLOB NOT NULL,
    rank INTEGER NOT NULL DEFAULT 0,
    trophy INTEGER NOT NULL DEFAULT 0,
    cash INTEGER NOT NULL DEFAULT 0,
    gold INTEGER NOT NULL DEFAULT 0,
    UNIQUE (tourney, player)
);
CREATE INDEX IF NOT EXISTS entries_by_player ON entries (player, ends);
CREATE INDEX IF NOT EXISTS entries_to_settle ON entries (ends) WHERE rank = 0;

-- The trophies of one metal that a player has won in one leaderboard period, settled as entries are.
CREATE TABLE IF NOT EXISTS trophies (
    player INTEGER NOT NULL REFERENCES players,
    metal INTEGER NOT NULL,
    period_end INTEGER NOT NULL,
    count INTEGER NOT NULL,
    rank INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (player, metal, period_end)
);
CREATE INDEX IF NOT EXISTS trophies_to_settle ON trophies (period_end) WHERE rank = 0;

CREATE TABLE IF NOT EXISTS achievement_bonuses (
    player INTEGER NOT NULL REFERENCES players,
    metal INTEGER NOT NULL,
    collected INTEGER NOT NULL,
    PRIMARY KEY (player, metal)
);

-- What a player has set out to buy. `failure` is the store's error code, if the client has reported one.
CREATE TABLE IF NOT EXISTS purchases (
    id TEXT PRIMARY KEY,
    player INTEGER NOT NULL REFERENCES players,
    item TEXT NOT NULL,
    failure TEXT
);

-- The store's orders that have been credited.
CREATE TABLE IF NOT EXISTS orders (
    id TEXT PRIMARY KEY,
    purchase TEXT NOT NULL REFERENCES purchases
);

CREATE TABLE IF NOT EXISTS social_profiles (
    id INTEGER PRIMARY KEY,
    device BLOB NOT NULL UNIQUE,
    name TEXT NOT NULL
);

CREATE TABLE IF NOT EXISTS social_tokens (
    digest BLOB PRIMARY KEY,
    profile INTEGER NOT NULL REFERENCES social_profiles
);

COMMIT;
)sql";

} // namespace spincup::practice
