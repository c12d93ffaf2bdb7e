/*
 * Merges the named style with the overrides and has the subclass measure itself by the result.
 * Changes before the component is complete are passed over, and `componentComplete` makes up for
 * them with one `restyle`.
 */
#include "widgets/style/StyledPainting.h"

#include "widgets/style/StyleSheet.h"

#include <QJsonDocument>

namespace spincup {

StyledPainting::StyledPainting(const QString& styleName, QQuickItem* parent)
    : CachedPainting(parent), styleName_(styleName)
{
    onChange(this, &StyledPainting::restyle, &StyledPainting::styleNameChanged,
             &StyledPainting::overridesChanged);
}

void StyledPainting::refresh()
{
    if (isComponentComplete()) {
        measure();
        polish();
    }
}

void StyledPainting::componentComplete()
{
    CachedPainting::componentComplete();
    restyle();
}

void StyledPainting::restyle()
{
    if (!isComponentComplete())
        return;
    QVariantMap values = StyleSheet::getInstance().values(styleName_);
    // Overrides go in last, so that they win over the sheet.
    values.insert(overrides_);
    style_ = values;
    // A QVariantMap is sorted by key, so equal overrides give equal text, whatever order they were
    // set in: `displayWhite{"fontSize":30}`.
    styleKey_ = styleName_ + QJsonDocument::fromVariant(overrides_).toJson(QJsonDocument::Compact);
    refresh();
}

} // namespace spincup
