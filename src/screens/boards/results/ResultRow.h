#pragma once

#include "platform/runtime/Observable.h"

#include <QQmlEngine>

namespace spincup {

struct SpincupResultRpcVO;

/// How one of the player's tournaments went.
class ResultRow : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    SPINCUP_PROPERTY(QString, name, setName, {})
    SPINCUP_PROPERTY(QString, timeSpan, setTimeSpan, {})
    // Each of these is empty unless it applies.
    SPINCUP_PROPERTY(QString, trophy, setTrophy, {})
    SPINCUP_PROPERTY(QString, runningText, setRunningText, {})
    SPINCUP_PROPERTY(QString, cashText, setCashText, {})
    SPINCUP_PROPERTY(QString, goldText, setGoldText, {})

public:
    using QObject::QObject;

    void setData(const SpincupResultRpcVO& result);

    /// Opens the tournament's top 100.
    Q_INVOKABLE void clickHandler() const;

private:
    double tourneyID_ = 0;
};

} // namespace spincup
