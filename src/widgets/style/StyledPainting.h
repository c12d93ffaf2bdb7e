#pragma once

#include "widgets/paint/CachedPainting.h"
#include "widgets/style/Style.h"

namespace spincup {

/// A painting that takes its look from a named style, and from `overrides` of single values.
class StyledPainting : public CachedPainting {
    Q_OBJECT
    QML_ANONYMOUS
    SPINCUP_INPUT(QString, styleName, setStyleName, {})
    SPINCUP_INPUT(QVariantMap, overrides, setOverrides, {})

protected:
    StyledPainting(const QString& styleName, QQuickItem* parent);

    const Style& style() const { return style_; }
    /// Tells this style from all others.
    const QString& styleKey() const { return styleKey_; }
    /// Sets the implicit size. Runs whenever the look has changed.
    virtual void measure() = 0;
    void refresh();

    void componentComplete() override;

private:
    void restyle();

    Style style_;
    QString styleKey_;
};

} // namespace spincup
