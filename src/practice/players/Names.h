#pragma once

#include "practice/Random.h"

#include <QString>

namespace spincup::practice {

/// A nickname such as people choose.
QString inventNickname(Random& random);

/// A first name and a family name.
QString inventFullName(Random& random);

} // namespace spincup::practice
