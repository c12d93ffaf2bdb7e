#pragma once

namespace spincup {

/// Makes the typefaces in the application's folder known by their family names. A second call does nothing.
void loadFonts();

} // namespace spincup
