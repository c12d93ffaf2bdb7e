#pragma once

#include "machine/contract/MachineConfig.h"
#include "machine/contract/MachineContract.h"
#include "machine/engine/bonus/BonusField.h"

#include <deque>

namespace spincup {

class MachineModel;

/// The clip "bonusResults" on a bonus game's last frame.
class BonusResults : public Clip {
public:
    using Clip::Clip;

    void showTotal(const QString& total);
};

/// The pick-a-field game: intro, picks that the host answers, and the total. It decides nothing itself.
///
/// Its art plays the intro from frame 1 and then sends "animationHasFinished". The frame "gameFrame" holds
/// the buttons "clickField0" and onwards, made anew for every game, and the frame "results" the total.
class BonusGame : public Clip, public IServerBonus {
    Q_OBJECT

public:
    static constexpr int ALLOWED_CLICK_COUNT = 3;

    explicit BonusGame(ClipArt art);

    /// The machine does this first.
    void attach(SlotSoundCollection& slotSound, const MachineModel& model);
    void setTimings(const BonusTimings& timings);

    void setBonusServer(IBonusServer* bonusServer) final { bonusServer_ = bonusServer; }
    void playAndInit() final;
    void initBonusGame(const std::optional<SlotBonusClickResultVO>& state = std::nullopt) final;
    void clickResult(const SlotBonusClickResultVO& result) final;
    void clickError(const QString& message) final;
    void nuclearResult(AmountVO result) final;
    void destroy() final;

    /// What the player may still pick, less the picks that wait for their answers.
    int picksLeft() const { return picksLeft_; }
    const BonusFieldCollection& fields() const { return fields_; }

Q_SIGNALS:
    /// The game has left, and the host has been told.
    void finished(spincup::AmountVO total);

protected:
    /// What a title sets in its constructor.
    struct Settings {
        int fieldCount = 32;
        QString winClipClass = "com.korvane.reelkit.r5vinetrot.vinetrot_bonuswinMC";
        /// The picked field's win clip plays before its value shows.
        bool playWinAmimation = true;
        bool removeFieldsWhenClicked = true;
        Milliseconds removeDelay{0};
        /// No field can be picked while an answer is awaited.
        bool locksFields = true;
        /// The pause after the last answer, for a game that ignores the configured one.
        std::optional<Milliseconds> endgameMillis;
    };

    // The hooks, in the order of a game. An override calls the one it overrides, unless it replaces it.

    virtual void endBonusIntroSound();
    /// Goes to "gameFrame" and builds the fields.
    virtual void initPlayField();
    virtual Owned<Clip> getBonusWinObject(int index);
    virtual McButton* getBonusButtonObject(int index);
    virtual std::unique_ptr<BonusField> createField(McButton& button, Clip* winHolder);
    /// The fields are locked and the click has sounded; the pick is sent when this returns.
    virtual void startPick(int /*fieldId*/) {}
    /// An answer or a saved state has come. By default it is revealed at once.
    virtual void answerArrived(const SlotBonusClickResultVO& result) { reveal(result); }
    /// "bonusHit", `showValues` and `continueGame`.
    virtual void reveal(const SlotBonusClickResultVO& result);
    /// The pick has been given back and the closed fields are live again.
    virtual void pickRefused(int /*fieldId*/) {}
    /// The results show.
    virtual void finishGame();
    /// Whenever the play field goes: at every start and end, in batch play, and in `destroy`.
    /// A title ends its timers, tickers and sounds here; its children may be gone, or never have come.
    virtual void clearPlayField();

    // The steps that the hooks are made of.

    /// Once for each game, from the buttons of the current frame. They start enabled.
    void buildFields();
    void showValues(const SlotBonusClickResultVO& result);
    /// Enables the fields for the next pick, or starts the pause before the results.
    void continueGame(const SlotBonusClickResultVO& result);
    /// Puts `child` on top until the play field goes.
    template <typename T>
    T* addToPlayField(Owned<T> child)
    {
        playFieldChildren_.emplace_back(child.get());
        return addChild(std::move(child));
    }

    static bool isZeroWin(const SlotBonusClickResultVO& result)
    {
        return !result.winAmount || result.winAmount->cents <= 0;
    }
    SlotSoundCollection& slotSound() const { return *slotSound_; }
    bool fieldsInitialized() const { return fieldsInitialized_; }
    /// The last answer that has come in this game, revealed or not.
    const std::optional<SlotBonusClickResultVO>& lastAnswer() const { return clickResult_; }

    Settings settings;

private:
    enum class State { HIDDEN, INTRO, PLAYING, ENDING, RESULTS, DESTROYED };

    bool begin();
    void openPlayField();
    void fieldClick(int fieldId);
    void showResults(Milliseconds duration);
    void leave();

    SlotSoundCollection* slotSound_ = nullptr;
    const MachineModel* model_ = nullptr;
    IBonusServer* bonusServer_ = nullptr;
    Milliseconds endgameMillis_ = 2000ms;
    Milliseconds outroMillis_ = 3000ms;
    Milliseconds nuclearMillis_ = 300ms;

    State state_ = State::HIDDEN;
    BonusFieldCollection fields_;
    std::vector<QPointer<DisplayObject>> playFieldChildren_;
    bool fieldsInitialized_ = false;
    int picksLeft_ = ALLOWED_CLICK_COUNT;
    /// The fields whose picks have been sent and not yet answered, oldest first.
    std::deque<int> openPicks_;
    std::optional<SlotBonusClickResultVO> clickResult_;
    AmountVO winTotalBonusGame_;
    Timer finishTimer_;
};

} // namespace spincup
