#pragma once

#include "platform/clips/format/MovieData.h"

#include <QDir>

#include <vector>

namespace spincup::packer {

/// Plain SVG content and how it is to be rendered.
struct Sketch {
    /// `SMALLEST` is JPEG for a large picture without transparency, else PNG.
    enum class Format { PNG, JPEG, SMALLEST };

    QByteArray svg;
    /// The area to render. Without one, the picture is cut to what is drawn.
    std::optional<QRectF> box;
    Format format = Format::SMALLEST;
    /// Pixels to the design unit.
    double density = PictureSymbol::DENSITY;

    bool operator==(const Sketch&) const = default;
};

/// Renders the sketches side by side, or takes them from `cache`. The pictures are in the same order.
std::vector<PictureSymbol> rasterize(const std::vector<Sketch>& sketches, const QDir& cache);

} // namespace spincup::packer
