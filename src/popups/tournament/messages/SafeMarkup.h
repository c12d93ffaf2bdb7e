#pragma once

#include <QString>

namespace spincup {

/// What is harmless in `html`, as Qt Quick's styled text: the words, line breaks, emphasis and web links.
/// Neither reading the one nor showing the other fetches anything.
QString safeMarkup(const QString& html);

} // namespace spincup
