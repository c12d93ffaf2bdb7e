/*
 * Shows a content by filling a model that belongs to the window. The first call also builds the
 * view; later ones only refill the model.
 */
#include "popups/tournament/content/PopupContent.h"

#include "popups/frame/windows/PopupWindowFB.h"
#include "popups/tournament/content/PopupContentModel.h"

namespace spincup {

void PopupContent::showIn(PopupWindowFB& window) const
{
    if (auto* shown = window.findChild<PopupContentModel*>({}, Qt::FindDirectChildrenOnly))
        return shown->setContent(*this);
    auto* model = new PopupContentModel(&window);
    // Filled before the view is built, so that the view starts with its values.
    model->setContent(*this);
    window.setEmblem({});
    window.buildContent("Spincup.Popups.Tournament/PopupContentView", model);
}

QString popupPicture(const QString& name)
{
    return concat("ui/popups/", name, ".png");
}

QString currencySymbol(std::optional<Currency> currency)
{
    // An absent currency equals neither, so it is not dereferenced.
    return currency == Currency::CASH || currency == Currency::GOLD ? *currency->icon() : QString();
}

} // namespace spincup
