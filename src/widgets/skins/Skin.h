#pragma once

#include "widgets/skins/Skins.h"
#include "widgets/style/StyledPainting.h"

namespace spincup {

/// Draws the skin that its style names as "skin", in the state `stateName`.
class Skin : public StyledPainting {
    Q_OBJECT
    QML_ELEMENT
    SPINCUP_INPUT(QString, stateName, setStateName, "upSkin")
    SPINCUP_INPUT(bool, emphasized, setEmphasized, false)

public:
    explicit Skin(QQuickItem* parent = nullptr);

private:
    void measure() override;
    QString appearance() const override;
    Painting painting() const override;
    QRectF paintedArea() const override;

    SkinHost host() const { return {style(), stateName_, boundingRect(), emphasized_}; }
    std::optional<DropShadow> shadow() const;

    const SkinClass* skinClass_ = nullptr;
};

} // namespace spincup
