#pragma once

#include "widgets/paint/Drawing.h"
#include "widgets/style/Style.h"

#include <optional>

namespace spincup {

/// What a skin draws: one state of a host with these styles and this size.
struct SkinHost {
    const Style& style;
    QString state;
    QRectF bounds;
    bool emphasized = false;
};

/// One of the drawing rules that a style can name as its "skin".
struct SkinClass {
    const char* name;
    QSizeF measuredSize;
    void (*draw)(QPainter&, const SkinHost&);
    std::optional<DropShadow> (*shadow)(const SkinHost&) = nullptr;

    /// Null for an unknown name.
    static const SkinClass* named(const QString& name);
};

/// "borderColors", or else "borderColor" running into a darker shade of itself.
Colors borderColorsOf(const Style& style);

/// The shadow that the styles ask for, if they do.
std::optional<DropShadow> dropShadowOf(const Style& style, double alpha);

void drawEnhancedButtonSkin(QPainter& painter, const SkinHost& host);
std::optional<DropShadow> enhancedButtonShadow(const SkinHost& host);

} // namespace spincup
