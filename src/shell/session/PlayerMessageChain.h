#pragma once

#include "core/values/AccountBalanceVO.h"
#include "platform/runtime/Observable.h"
#include "platform/runtime/Timer.h"

namespace spincup {

/// The player's messages over a run: the first request at the first login, their popups one after another,
/// the step that closes them, and from then on a poll, which a logout does not stop.
class PlayerMessageChain : public QObject {
public:
    static constexpr auto POLL_PERIOD = 30s;

    /// `offerId` goes with the first request. A purchase that is being restored leads to the cashier.
    PlayerMessageChain(double offerId, std::function<bool()> restoreInProgress)
        : offerId_(offerId), restoreInProgress_(std::move(restoreInProgress))
    {}

    /// The next change of this account's balance starts the chain.
    void startOnChangeOf(const AccountBalanceVO& goldAccount);
    void stop();

private:
    void balanceUpdated();
    void watchMessages();
    void playerMessagesUpdated();
    void playerMessagesComplete(int target = -1, bool refresh = false);
    void navigate(int target);
    void fetchMessages();

    double offerId_;
    std::function<bool()> restoreInProgress_;
    /// First on the gold balance, later on the list of messages.
    Watches changeWatcher_;
    Timer messagesUpdateTimer_;
};

} // namespace spincup
