#pragma once

#include "widgets/paint/Drawing.h"
#include "widgets/style/StyledPainting.h"

#include <QFont>

namespace spincup {

/// Lettering with an outline, a gradient and a shadow, centred vertically. Lines break only at "\n".
/// Styles: "fontFamily", "fontWeight", "fontSize", "color" (one or more, from top to bottom), "outlineColor",
/// "labelShadowColor".
class DisplayLabel : public StyledPainting {
    Q_OBJECT
    QML_ELEMENT

public:
    /// What becomes of a text that is wider than the label.
    enum Overflow { Shrink, Elide, Spill };
    Q_ENUM(Overflow)

    SPINCUP_INPUT(QString, text, setText, {})
    /// 0 means the style's.
    SPINCUP_INPUT(double, fontSize, setFontSize, 0)
    SPINCUP_INPUT(int, horizontalAlignment, setHorizontalAlignment, Qt::AlignLeft)
    SPINCUP_INPUT(Overflow, overflow, setOverflow, Shrink)

public:
    explicit DisplayLabel(QQuickItem* parent = nullptr);

private:
    void measure() override;
    QString appearance() const override;
    Painting painting() const override;
    QRectF paintedArea() const override;

    struct Lettering;
    Lettering lettering() const;
    QStringList lines() const { return text_.split('\n'); }
    double emSize() const;
    double outlineWidth() const;
    double naturalWidth(const QString& line) const;
    double shrinkage() const;
    double alignedX(double lineWidth) const;

    QFont font_;
    double textWidth_ = 0;
};

} // namespace spincup
