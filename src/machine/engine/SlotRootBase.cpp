/*
 * Runs a machine from its host's calls: it sets up the parts, passes answers on and takes
 * everything down again. The host sets a server and calls init(), which fills the shared parts and
 * makes the clip visible; later results go to the spin cycle or, in nuclear mode, to batch play.
 * The model's released flag marks the end of life: destroy() sets it once, and init(), results and
 * jackpot amounts are ignored afterwards.
 */
#include "machine/engine/SlotRootBase.h"

#include "machine/engine/spin/ResultCheck.h"

namespace spincup {
namespace {

/// Decorations and animations would otherwise keep their timelines running until the movie is gone.
void stopTimelines(Clip& clip)
{
    // Works down through nested clips; children that are not clips are passed over.
    clip.stop();
    for (DisplayObject* child : clip.displayList()) {
        if (auto* inner = qobject_cast<Clip*>(child))
            stopTimelines(*inner);
    }
}

} // namespace

SlotRootBase::SlotRootBase(ClipArt art, MachineLayout layout)
    : Clip(std::move(art)), parts_(*this, std::move(layout))
{
    setVisible(false);
    if (Clip* reelPanel = parts_.art.required("reelpanel"))
        reelPanel->setMouseChildren(false);
    // The pay table is looked up in init() and may be absent from the art, so the handler tests
    // for it at each change.
    connect(&parts_.model, &MachineModel::payTableOpenChanged, this, [this] {
        if (payTable_)
            payTable_->setVisible(parts_.model.payTableOpen());
    });
}

void SlotRootBase::setSlotServer(ISlotServer* slotServer)
{
    // A released machine takes no new server, which keeps the pointer null after destroy().
    parts_.slotServer = parts_.model.released() ? nullptr : slotServer;
}

void SlotRootBase::init(const MachineConfig& definition, Currency currency, SlotOptions options)
{
    MachineModel& model = parts_.model;
    if (model.released())
        return;
    standAloneLoader_.cancel();
    // Stored before the steps below, because initPayTable() reads the configuration from the parts
    // and not from the argument.
    parts_.config = definition;
    parts_.options = options;
    model.setCredits({});
    model.setTurboSpin(false);
    model.setFreeSpins(std::max(options.freeSpins, 0));
    model.setAutoSpinOffered(options.enableAutospin);

    defaultReelsInit();
    initPayTable();
    parts_.bet.init(definition, currency);
    parts_.winLoop.init();
    controls_.init();
    setVisible(true);
    slotSound().init(definition);
    slotSound().play("ambient");
}

void SlotRootBase::destroy()
{
    if (parts_.model.released())
        return;
    // Set before anything else, so a call that leads back into destroy() returns at the test above
    // instead of tearing down twice.
    parts_.model.setReleased(true);
    // Runs while the server is still set; the pointer is cleared right after it.
    spinCycle_.settle();
    parts_.slotServer = nullptr;

    standAloneLoader_.cancel();
    autoSpins_.destroy();
    progressive_.endProgressive();
    parts_.winLoop.stopWinLoop();
    parts_.allReels.kill();
    parts_.allReels.destroy();
    controls_.destroy();
    if (payTable_)
        payTable_->destroy();
    slotSound().destroy();
    stopTimelines(*this);
}

void SlotRootBase::spinResult(SpinResultPtr result)
{
    Logging::debug("SlotRootBase.spinResult(): ", result);
    // An unusable result is turned away before it can touch the reels or the model, and the spin
    // cycle is told so that it does not go on waiting.
    if (const OptionalText problem = findProblem(result.get(), parts_.config, parts_.layout.reels)) {
        Logging::error("SlotRootBase.spinResult(): Unusable result: ", *problem);
        return spinCycle_.rejectResult();
    }
    spinCycle_.settle();
    // Tested after settle(), so a machine released before or during that call takes no result.
    if (parts_.model.released())
        return;
    if (!parts_.model.nuclearMode())
        return spinCycle_.takeResult(std::move(result));
    // In nuclear mode the spin cycle gives up its spin, and the result goes straight to the reels
    // and then to batch play.
    spinCycle_.abandon();
    nuclearModeSpinResult(result);
}

void SlotRootBase::spinError(const QString& message)
{
    Logging::debug("SlotRootBase.spinError(): ", message);
    spinCycle_.fail();
}

void SlotRootBase::moneyToSlotResult(AmountVO amount)
{
    // Adds to the credits, where setting the credits property replaces them.
    parts_.model.setCredits(getCredits() + amount);
}

void SlotRootBase::setProgressive(AmountVO newAmount)
{
    // A late amount could otherwise restart the timer that destroy() has stopped.
    if (!parts_.model.released())
        progressive_.setProgressive(newAmount);
}

bool SlotRootBase::setProperty(const QString& name, const QString& value)
{
    return properties_.setProperty(name, value);
}

void SlotRootBase::allowTest(const QString& testXmlFile, StandAloneLoader::Loaded onTestLoaded,
                             Milliseconds delay)
{
    standAloneLoader_.start(testXmlFile, std::move(onTestLoaded), delay);
}

void SlotRootBase::btnClosePressed()
{
    if (parts_.slotServer)
        parts_.slotServer->leaveSlot();
    // Leaving may already have destroyed the machine; this second call then returns at once.
    // Without a server it is the one that ends the machine.
    destroy();
}

void SlotRootBase::nuclearModeSpinResult(const SpinResultPtr& result)
{
    parts_.allReels.nuclear(result->reels);
    batchPlay_.finishNuclearModeSpinResult(result);
}

void SlotRootBase::defaultReelsInit()
{
    // One set of strips is shared by all reels, so the blurred strip is prepared once, after the
    // loop.
    const auto strips = std::make_shared<ReelStrips>(movie(), parts_.layout.reels, reelArt);
    for (int index = 0; index < parts_.layout.reels.numberOfReels; ++index) {
        // The art counts reels from 1 and the collection from 0: index 0 is "reelpanel.reel1". A
        // reel that the art lacks is logged and left out.
        if (auto* reel = parts_.art.required<ReelMc>(concat("reelpanel.reel", index + 1)))
            parts_.allReels.addInitReel(index, *reel, strips);
    }
    strips->prepareBlurredStrip();
}

void SlotRootBase::initPayTable()
{
    payTable_ = parts_.art.required<PayTableBase>("toppanel.payTable");
    if (payTable_)
        payTable_->init(parts_.config, paytableBitmaps);
}

} // namespace spincup
