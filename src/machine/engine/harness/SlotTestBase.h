#pragma once

#include "machine/contract/MachineContract.h"

#include <QObject>

#include <pugixml.hpp>

namespace spincup {

/// Stands in for the host of a machine that runs by itself, and answers its spins with a cycle of results.
class SlotTestBase : public QObject, public ISlotServer {
public:
    /// Initialises `slot` from the demo file, in its first currency, and gives it 90.00.
    SlotTestBase(IServerSlot& slot, pugi::xml_node definition);

    /// Adds the results that the demo file's "test" elements script.
    void parseXML(pugi::xml_node definition);

    void spin(const SlotBet& bet, const std::vector<int>& hold, bool useFreeSpin) override;
    void nudge(const SlotBet& bet, int nudgeReel) override;
    void spinDone(SpinResultPtr slotSpinResult) override;
    void spinFailure(SpinFailureCode reasonCode) override;
    void countUpProgress(AmountVO) override {}
    void leaveSlot() override;
    void moneyToSlot() override;
    void autoSpin() override;

protected:
    /// The balance in every answer.
    static constexpr AmountVO DEF_BALANCE{100'000};

    /// The answer to the spin of that number, from 0; null if there is none.
    virtual SpinResultPtr resultFor(std::size_t counter, const SlotBet& bet) const;

private:
    void timedFunction(const SlotBet& bet);

    IServerSlot& slot_;
    std::vector<SpinResultPtr> results_;
    std::size_t counter_ = 0;
};

} // namespace spincup
