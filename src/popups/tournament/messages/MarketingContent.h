#pragma once

#include "core/values/PlayerMessages.h"
#include "platform/clips/MovieLoader.h"

#include <QQmlEngine>

namespace spincup {

class PopupWindowFB;

/// An advertisement: a text with links, over a movie or a picture. One that cannot be loaded is left out.
class MarketingContent : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString marketingText MEMBER marketingText_ CONSTANT)
    SPINCUP_PROPERTY(QVariant, marketingPicture, setMarketingPicture, {})

public:
    static void showIn(PopupWindowFB& window, const PlayerMarketingMessageVO& message);

    /// Only a web address opens.
    Q_INVOKABLE void openLink(const QString& address) const;

private:
    MarketingContent(const QString& html, QObject* parent);

    void load(const QString& address, QQuickItem& place);

    QString marketingText_;
    MovieLoader loader_;
};

} // namespace spincup
