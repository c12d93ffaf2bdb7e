#pragma once

#include "core/values/ExternalMessageType.h"
#include "core/values/TopMenuAction.h"

#include <QQuickItem>
#include <QVariantMap>

#include <memory>

namespace spincup {

class SpincupMainContainer;
class SpincupMainPM;

/// The main container with the popup layer above it, in layout units.
class SpincupMobileMainView final : public QQuickItem {
public:
    explicit SpincupMobileMainView(QQuickItem* parent);
    ~SpincupMobileMainView() override;

    /// The steps of start-up, in their order. The settings come first, since the device bridge reads them.
    void preInit();
    void tourneyContainerInitialize(double offerId);
    void initWindow();

    /// Null until `tourneyContainerInitialize`.
    SpincupMainContainer* tourneyContainer() const { return tourneyContainer_.get(); }

    /// Scales the view to the design size and stretches it in the direction that has room to spare.
    void fitTo(QSizeF screenSize);

    /// For the messages of a page that hosts the application.
    void externalMsgHandler(ExternalMessageType type, const QVariantMap& details);
    void exitApplicationHandler();
    /// Fits the main container's `externalCallback`. There is no action that a host has to be told of.
    static void externalMsgDispatcher(TopMenuAction) {}

private:
    std::unique_ptr<SpincupMainPM> tourneyMainPM_;
    std::unique_ptr<SpincupMainContainer> tourneyContainer_;
    QQuickItem popupContainer_;
};

} // namespace spincup
