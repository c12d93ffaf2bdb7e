#pragma once

#include "machine/contract/MachineConfig.h"
#include "machine/contract/MachineContract.h"
#include "platform/clips/MovieLoader.h"
#include "tournament/lobby/SpincupVO.h"

#include <QQmlEngine>

namespace spincup {

class TourneyWinnings;

/// Loads the machine of one tournament at a time, starts it when the play screen shows, fits it into its
/// place, and takes it down again.
class MachineHost : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    SPINCUP_PROPERTY(bool, slotInitialized, setSlotInitialized, false)
    SPINCUP_PROPERTY(bool, loadFailed, setLoadFailed, false)
    /// How far the machine reaches below its container.
    SPINCUP_PROPERTY(int, overhang, setOverhang, 0)
    Q_PROPERTY(double aspectRatio READ aspectRatio CONSTANT)

public:
    static constexpr int SLOT_DEF_WIDTH = 755;
    static constexpr int SLOT_DEF_HEIGHT = 723;

    explicit MachineHost(TourneyWinnings& winbox) : winbox_(winbox) {}
    ~MachineHost() override { unload(); }

    static double aspectRatio() { return double{SLOT_DEF_WIDTH} / SLOT_DEF_HEIGHT; }

    Q_INVOKABLE void setSlotMovieContainer(QQuickItem* container);

    /// Takes the former machine down. Null loads nothing.
    void load(TourneyPtr tourney, const OptionalText& address);
    /// Starts the machine, once: when it has arrived, the player is registered and the play screen shows.
    void initSlot();

private:
    void unload();
    void resetSlot();
    void arrived(Owned<Clip> movie);
    void failed(const QString& reason);

    void start(IServerSlot& machine, const SpincupPlayerStatusVO& status);
    void initBonusGame(IServerSlotBonus& machine, const SpincupPlayerStatusVO& status);
    void initPowerUps(IServerSlot& machine, const PowerUpList& owned);
    void prepareMachineArt();
    void placeSlot();
    void fit();

    TourneyWinnings& winbox_;
    QPointer<QQuickItem> slotMovieContainer_;
    TourneyPtr tourney_;
    QString address_;
    std::optional<MachineConfig> config_;
    MovieLoader machineMovieLoader_;
    Owned<Clip> movie_;
    /// Owns the calls that are put off for the running machine.
    std::unique_ptr<QObject> delayedCalls_;
};

} // namespace spincup
