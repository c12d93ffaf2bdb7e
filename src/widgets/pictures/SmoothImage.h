#pragma once

#include "widgets/style/StyledPainting.h"

#include <QPainterPath>

namespace spincup {

/// A picture, resampled smoothly to the size that it is shown in. Its `source` is a path in the application's
/// folder, an http or https address, or a `QImage`; anything else shows nothing.
class SmoothImage : public StyledPainting {
    Q_OBJECT
    QML_ELEMENT
    SPINCUP_INPUT(bool, scaleContent, setScaleContent, true)
    SPINCUP_INPUT(bool, maintainAspectRatio, setMaintainAspectRatio, true)
    /// With the aspect ratio kept: cover the whole item and cut off the rest, instead of fitting inside it.
    SPINCUP_INPUT(bool, crop, setCrop, false)
    SPINCUP_PROPERTY(bool, hasPicture, setHasPicture, false)
    Q_PROPERTY(QVariant source READ source WRITE setSource RESET resetSource NOTIFY sourceChanged)

public:
    explicit SmoothImage(QQuickItem* parent = nullptr);

    const QVariant& source() const { return source_; }
    void setSource(const QVariant& source);
    void resetSource() { setSource({}); }

Q_SIGNALS:
    void sourceChanged();

protected:
    QString appearance() const override;
    Painting painting() const override;
    /// Fills `outline`, or else the whole of `area`, with the picture laid out in `area`.
    Painting paintingIn(const QRectF& area, const QPainterPath& outline = {}) const;

private:
    void measure() override;
    void load(const QString& address);
    void show(const QImage& picture);
    void showArt(const QString& name);
    void setNaturalSize(QSizeF size);
    QRectF placedIn(const QRectF& area) const;

    QVariant source_;
    /// Art is held by its name alone: its pixels are needed only to paint it.
    QString artName_;
    QImage picture_;
    QSizeF naturalSize_{0, 0};
    std::unique_ptr<QObject> download_;
};

/// Pictures of the application's folder, named as a `SmoothImage`'s source, that begin to decode at once
/// because they are soon to be shown. Each is held until an image shows it, or until this ends.
class PreparedArt {
public:
    explicit PreparedArt(const QStringList& names);
    ~PreparedArt();
    PreparedArt(const PreparedArt&) = delete;
    PreparedArt& operator=(const PreparedArt&) = delete;

private:
    QStringList names_;
};

/// A picture cut to a rounded rectangle inside a gradient border.
/// Styles: "cornerRadius", "borderThickness", "borderColors" or "borderColor", "borderAlpha".
class RoundBorderImage : public SmoothImage {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit RoundBorderImage(QQuickItem* parent = nullptr);

private:
    QString appearance() const override;
    Painting painting() const override;
};

} // namespace spincup
