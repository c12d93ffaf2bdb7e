#pragma once

namespace spincup {

/// Begins to make the typefaces in the application's folder known, on another thread, so that a program can
/// do other work meanwhile. Needs the application's folder in place. A second call does nothing.
void startLoadingFonts();

/// Makes the typefaces in the application's folder known by their family names, waiting for the loading that
/// `startLoadingFonts` began, if any. A second call does nothing.
void loadFonts();

} // namespace spincup
