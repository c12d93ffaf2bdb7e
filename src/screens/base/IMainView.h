#pragma once

namespace spincup {

/// What screens may ask of the application around them. Fetched with `ProcessScope::find`.
class IMainView {
public:
    virtual ~IMainView() = default;

    /// Changes the factor from layout units to the window's pixels, and leaves the unscaled size as it is.
    virtual void addToScale(double step) = 0;

    /// Clears the login screen's busy flag and makes its avatar list visible.
    virtual void resetLoginScreen() = 0;
    virtual void openExitPopup() = 0;
    virtual void openExitOfferPopup() = 0;
};

} // namespace spincup
