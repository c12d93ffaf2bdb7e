#pragma once

#include "core/values/TrophyType.h"
#include "platform/runtime/Observable.h"
#include "platform/runtime/Scheduler.h"
#include "server/model/AbstractPM.h"

#include <QQmlEngine>

namespace spincup {

struct SpincupAchievementsV21VO;

/// The player's trophies of one metal, and the way to its next bonus.
class MetalAchievements final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString metal READ metal CONSTANT)
    Q_PROPERTY(QString trophy READ trophy NOTIFY trophyCountChanged)
    Q_PROPERTY(double winsWidth READ winsWidth NOTIFY trophyCountChanged)
    Q_PROPERTY(int bonusCount READ bonusCount NOTIFY trophyCountChanged)
    Q_PROPERTY(double bonusWidth READ bonusWidth NOTIFY trophyCountChanged)
    SPINCUP_PROPERTY(int, trophyCount, setTrophyCount, 0)
    SPINCUP_PROPERTY(bool, bonusAvailable, setBonusAvailable, false)

public:
    static constexpr int BONUS_RELEASE_COUNT = 10;
    /// With a border of two units on either side.
    static constexpr int BONUS_BAR_WIDTH = 250;

    explicit MetalAchievements(TrophyType type) : type_(type) {}

    QString metal() const { return type_.label(); }
    /// The picture of the strip of trophies, and how much of that strip shows.
    QString trophy() const;
    double winsWidth() const;
    int bonusCount() const { return trophyCount() % BONUS_RELEASE_COUNT; }
    double bonusWidth() const { return bonusCount() * (BONUS_BAR_WIDTH - 4.0) / BONUS_RELEASE_COUNT; }

    /// Collects the bonus.
    Q_INVOKABLE void clickHandler() const;

private:
    TrophyType type_;
};

/// Follows the player's achievements, whoever asks for them. A show asks once in each slot of server time.
class SpincupAchievementsScreenPM final : public AbstractPM {
    Q_OBJECT

public:
    static constexpr auto DEFAULT_DATA_UPDATE_INTERVAL_SECS = 300s;
    static constexpr auto DEFAULT_DATA_UPDATE_OFFSET_SECS = 240s;
    static constexpr auto DATA_UPDATE_TIMEOUT_SECS = 60s;

    SpincupAchievementsScreenPM();

    MetalAchievements gold{TrophyType::GOLD};
    MetalAchievements silver{TrophyType::SILVER};
    MetalAchievements bronze{TrophyType::BRONZE};

    void handleDestroy() override;

private:
    void handleFirstShow() override;
    void handleSubsequentShows() override { requestDataIfNecessary(); }
    void initHandler();
    void requestDataIfNecessary();
    bool isRequestDue() const;
    double slotOf(const QDateTime& moment) const;
    void requestData();
    void setPlayerAchievements(const SpincupAchievementsV21VO& record);
    void setPlayerAchBonusRequestStatus(bool requested);
    void bonusPaid(TrophyType type);
    void offerBonuses(const SpincupAchievementsV21VO& record);

    QDateTime dataRequestTimestamp_;
    /// From a request until the record next changes.
    bool dataRequestPending_ = false;
    Milliseconds dataRequestInterval_ = DEFAULT_DATA_UPDATE_INTERVAL_SECS;
    Milliseconds dataRequestOffset_ = DEFAULT_DATA_UPDATE_OFFSET_SECS;
    Watches watches_;
};

} // namespace spincup
