/*
 * Copies a content into the properties that the view is bound to. Every field is set, even an
 * empty one, so that a reused model keeps nothing from the content before.
 */
#include "popups/tournament/content/PopupContentModel.h"

namespace spincup {
namespace {

/// Empty lines take no room.
QVariantList rowsOf(const std::vector<PopupLine>& lines)
{
    QVariantList rows;
    for (const auto& [text, icon, accent] : lines) {
        // An icon alone does not keep a row.
        if (!text.isEmpty() || !accent.isEmpty())
            rows.append(QVariantMap{{"text", text}, {"icon", icon}, {"accent", accent}});
    }
    return rows;
}

} // namespace

void PopupContentModel::setContent(const PopupContent& content)
{
    setCategorySymbol(content.categorySymbol);
    setBody(content.body);
    setLines(rowsOf(content.lines));
    setClosing(rowsOf(content.closing));
    setFestive(content.festive);
    prizeLine_->setData(content.prizes);
    prizeLine_->setPrizesType(content.trophy);
}

} // namespace spincup
