#pragma once

#include "platform/runtime/Observable.h"
#include "tournament/records/SpincupPowerUpRpcVO.h"

#include <QQmlEngine>
#include <QQuickItem>

namespace spincup {

/// One item of the power-up strip. A press opens its tooltip, from which it is bought.
class SpincupPowerUp2Renderer : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    /// An entry of the catalogue; with anything else the item shows nothing.
    Q_PROPERTY(QVariant entry READ entry WRITE setEntry NOTIFY entryChanged)
    SPINCUP_PROPERTY(QString, textName, setTextName, {})
    SPINCUP_PROPERTY(QString, imageSource, setImageSource, {})
    SPINCUP_PROPERTY(bool, isOwned, setOwned, false)

public:
    explicit SpincupPowerUp2Renderer(QQuickItem* parent = nullptr);

    QVariant entry() const { return QVariant::fromValue(powerUp_); }
    void setEntry(const QVariant& entry);

    Q_INVOKABLE void onMouseDown();
    /// Closes the tooltip first, whatever follows, so that nothing is bought from it twice.
    void buyPower();

Q_SIGNALS:
    void entryChanged();

private:
    void applyEntry();
    void showPicture(int status);
    bool hasToolTip() const;

    std::shared_ptr<SpincupPowerUpRpcVO> powerUp_;
};

} // namespace spincup
