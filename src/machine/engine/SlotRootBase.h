#pragma once

#include "machine/engine/MachineParts.h"
#include "machine/engine/PropertyChannel.h"
#include "machine/engine/controls/MachineControls.h"
#include "machine/engine/harness/StandAloneLoader.h"
#include "machine/engine/paytable/PayTable.h"
#include "machine/engine/spin/AutoSpins.h"
#include "machine/engine/spin/BatchPlay.h"
#include "machine/engine/spin/SpinCycle.h"

namespace spincup {

/// The root of every machine movie: puts the machine together, and is what its host talks to.
/// It stays hidden until `init`. A title's constructor adds the art and the sounds.
class SlotRootBase : public Clip, public IServerSlot {
public:
    SlotRootBase(ClipArt art, MachineLayout layout);

    void setSlotServer(ISlotServer* slotServer) override;
    void init(const MachineConfig& definition, Currency currency, SlotOptions options = {}) override;
    void destroy() override;

    void spinResult(SpinResultPtr result) override;
    void spinError(const QString& message) override;
    void moneyToSlotResult(AmountVO amount) override;
    void autoSpinResult(int numberOfSpins) override { autoSpins_.grant(numberOfSpins); }
    void setProgressive(AmountVO newAmount) override;
    AmountVO getCredits() const override { return parts_.model.credits(); }

    bool setProperty(const QString& name, const QString& value) override;
    OptionalText getProperty(const QString& name) const override { return properties_.getProperty(name); }

    SlotSoundCollection& slotSound() { return parts_.slotSound; }
    /// What the machine is doing, for whoever watches it.
    const MachineModel& model() const { return parts_.model; }

protected:
    /// When the movie has been opened by itself, loads `testXmlFile` after `delay`, unless `init` comes
    /// first.
    void allowTest(const QString& testXmlFile, StandAloneLoader::Loaded onTestLoaded, Milliseconds delay);
    /// For a layout with a close button.
    void btnClosePressed();

    /// Shows one result of batch play.
    virtual void nuclearModeSpinResult(const SpinResultPtr& result);

    MachineParts& parts() { return parts_; }
    SpinCycle& spinCycle() { return spinCycle_; }
    AutoSpins& autoSpins() { return autoSpins_; }

    ReelArt reelArt;
    PayTableBitmaps paytableBitmaps;

private:
    void defaultReelsInit();
    void initPayTable();

    MachineParts parts_;
    SpinCycle spinCycle_{parts_};
    AutoSpins autoSpins_{parts_, spinCycle_};
    BatchPlay batchPlay_{parts_};
    MachineControls controls_{parts_, spinCycle_, autoSpins_};
    PropertyChannel properties_{parts_, controls_};
    ProgressiveDisplay progressive_{parts_.art};
    StandAloneLoader standAloneLoader_;
    QPointer<PayTableBase> payTable_;
};

} // namespace spincup
