#pragma once

namespace spincup {

/// What a login asks the cashier about a purchase that was never finished. Fetched with `ProcessScope::find`.
class IPurchaseCheck {
public:
    virtual ~IPurchaseCheck() = default;

    virtual bool hasOutstandingConsumes() const = 0;
    virtual bool restoreInProgress() const = 0;
    virtual void setRestoreInProgress(bool inProgress) = 0;
};

} // namespace spincup
