#pragma once

#include "practice/Random.h"

#include <QString>

namespace spincup::practice {

/// A nickname such as people choose. There are 9,640 of them.
QString inventNickname(Random& random);

/// A first name and a number from 100 up, for when most nicknames are taken. There are ten times as many
/// numbers as `players` (and at least ten thousand), so that each such name is taken with a chance under one
/// in 600.
QString inventNumberedNickname(Random& random, qint64 players);

/// A first name and a family name.
QString inventFullName(Random& random);

} // namespace spincup::practice
