#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QVariant>

#include <optional>

namespace spincup {

/// A picture file of a kind that servers, social networks and image optimisers hand out, or one broken on the
/// way. Each but the broken ones is two halves of a colour each, transparent or partly so in some.
struct PictureSample {
    QString name;
    QByteArray bytes;
    /// The colours in the middle of the left and the right half. None if it is not to be shown.
    std::optional<std::pair<QColor, QColor>> halves;
};

QList<PictureSample> pictureSamples();

/// A PNG's chunks around rows of `bitDepth` samples, Adam7-interlaced if `interlaced`. Sample `(x, y, k)` is
/// the k-th of a pixel's `channels`.
struct PngLayout {
    int width = 24;
    int height = 16;
    int bitDepth = 8;
    int colourType = 2;
    int channels = 3;
    bool interlaced = false;
    /// Chunks between the header and the data, such as a palette, each with its type in front.
    QByteArrayList extras;
};
QByteArray encodePng(const PngLayout& layout, const std::function<int(int x, int y, int k)>& sample);
QByteArray pngChunk(QByteArrayView type, QByteArrayView data);

/// Shows `source` in a `SmoothImage` of its natural size, or fitted within `within` if that is smaller, and
/// paints that as a window would at `scale` pixels a unit. Null if it shows nothing.
QImage paintShown(const QVariant& source, double scale, QSizeF within = {});

} // namespace spincup
