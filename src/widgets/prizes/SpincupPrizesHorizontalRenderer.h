#pragma once

#include "core/values/TrophyType.h"
#include "platform/runtime/Observable.h"
#include "tournament/records/SpincupDefinition.h"

#include <QQmlEngine>

namespace spincup {

/// What a tournament pays for one kind of trophy, for a PrizeLine to show. Its inputs may come in either
/// order.
class SpincupPrizesHorizontalRenderer : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    SPINCUP_PROPERTY(QString, trophyClass, setTrophyClass, {})
    SPINCUP_PROPERTY(QString, trophyTextString, setTrophyTextString, {})
    // Each is empty unless the amount is above zero.
    SPINCUP_PROPERTY(QString, prizeCash, setPrizeCash, {})
    SPINCUP_PROPERTY(QString, prizeGold, setPrizeGold, {})
    SPINCUP_PROPERTY(QString, prizePoints, setPrizePoints, {})

public:
    using QObject::QObject;

    /// None counts as limits without prizes.
    void setData(const std::optional<SpincupPrizeLimitVO>& prizes);
    void setPrizesType(std::optional<TrophyType> type);

private:
    void recompute();
    void show(const QString& trophy, const QString& text, const SpincupPrizeLimitVO::Prizes& prizes);

    std::optional<SpincupPrizeLimitVO> prizes_;
    std::optional<TrophyType> prizesType_;
};

} // namespace spincup
