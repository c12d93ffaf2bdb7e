/*
 * Fills a window with an advertisement: the text is cleaned once, in the constructor, and the
 * movie or picture is loaded after the view exists. A movie is placed straight into an item of the
 * view, while a picture reaches the view through a property.
 */
#include "popups/tournament/messages/MarketingContent.h"

#include "platform/device/Device.h"
#include "platform/http/Http.h"
#include "platform/http/Loading.h"
#include "popups/frame/windows/PopupWindowFB.h"
#include "popups/tournament/messages/SafeMarkup.h"

namespace spincup {
namespace {

/// Centres the movie in `place`, as large as fits.
void fitInto(QQuickItem& place, Owned<Clip> root)
{
    const QSizeF natural = root->movie()->size();
    // A movie without a size cannot be scaled and is dropped.
    if (natural.isEmpty())
        return;
    const QSizeF fitted = natural.scaled(place.size(), Qt::KeepAspectRatio);
    root->setMask(QRectF({}, natural));
    root->setTransformOrigin(QQuickItem::TopLeft);
    // A movie of 400 by 200 in a place of 200 by 200 becomes 200 by 100: scale 0.5, position (0,
    // 50). The position holds only because scaling starts at the top left, not at the default
    // centre.
    root->setScale(fitted.width() / natural.width());
    root->setPosition({(place.width() - fitted.width()) / 2, (place.height() - fitted.height()) / 2});
    root->setParentItem(&place);
    root.release()->setParent(&place);
}

} // namespace

MarketingContent::MarketingContent(const QString& html, QObject* parent)
    : QObject(parent), marketingText_(safeMarkup(html))
{}

void MarketingContent::showIn(PopupWindowFB& window, const PlayerMarketingMessageVO& message)
{
    auto* content = new MarketingContent(message.text.value_or(""), &window);
    window.setEmblem("ui/icons/megaphone.png");
    const QQuickItem* view =
        window.addContent("Spincup.Popups.Tournament/PlayerMarketingPopupContentFB", content);
    // The view was made at once, not in slices, so its movie item can be looked up here.
    if (const OptionalText address = message.movieAddress())
        content->load(*address, *view->findChild<QQuickItem*>("marketingMovie"));
}

void MarketingContent::load(const QString& address, QQuickItem& place)
{
    // Only the path is tested, so a query after the file name does not matter.
    if (QUrl(address).path().endsWith(".rkm")) {
        const auto show = [&place](Owned<Clip> root) { fitInto(place, std::move(root)); };
        loader_.load(address, guarded(&place, show), [](const QString&) {});
    } else {
        loadPicture(address, this,
                    [this](const LoadedPicture& loaded) { setMarketingPicture(loaded.image); });
    }
}

void MarketingContent::openLink(const QString& address) const
{
    if (Http::isWebAddress(address))
        SystemServices::getInstance().openLink(address);
}

} // namespace spincup
