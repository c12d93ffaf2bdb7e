#pragma once

#include <QByteArray>
#include <QColor>
#include <QRectF>
#include <QString>

#include <limits>
#include <map>
#include <optional>
#include <variant>
#include <vector>

namespace spincup {

/// Where a child stands in its parent. It is scaled, then turned, about its own origin.
struct Pose {
    double x = 0;
    double y = 0;
    double scaleX = 1;
    double scaleY = 1;
    double rotation = 0;
    double alpha = 1;

    bool operator==(const Pose&) const = default;
};

enum class Easing : quint8 { LINEAR, STEP, IN, OUT, IN_OUT, BACK, BOUNCE };

/// A pose on one frame, reached from the key before it with `easing`.
struct Keyframe {
    int frame = 1;
    Pose pose;
    Easing easing = Easing::LINEAR;
};

/// An authored child: an instance of `symbol` that exists from `firstFrame` to `lastFrame`.
struct Placement {
    QString name;
    QString symbol;
    std::vector<Keyframe> keys;
    int firstFrame = 1;
    int lastFrame = std::numeric_limits<int>::max();
    bool visible = true;

    bool spans(int frame) const { return firstFrame <= frame && frame <= lastFrame; }
    Pose poseAt(int frame) const;
};

struct FrameLabel {
    QString name;
    int frame = 1;
};

/// What a clip does on entering `frame`.
struct FrameScript {
    enum class Action : quint8 { STOP, GO_TO_AND_PLAY, GO_TO_AND_STOP, SEND };

    int frame = 1;
    Action action = Action::STOP;
    /// The event to `SEND`, and to whom: 0 is the clip itself, 1 its parent.
    QString event;
    int levelsUp = 0;
    int targetFrame = 1;
};

/// The timeline of a clip. Placements are listed from back to front.
struct ClipSymbol {
    /// The code class in the `ClassRegistry`; empty for a plain clip.
    QString className;
    int frameCount = 1;
    std::vector<FrameLabel> labels;
    std::vector<Placement> placements;
    std::vector<FrameScript> scripts;
    std::optional<QRectF> mask;
    /// Keeps the pointer from whatever lies beneath it, as an overlay does.
    bool solid = false;
    /// Nothing waits for this timeline, so it rests while it cannot be seen.
    bool decorative = false;
};

/// A PNG or JPEG that fills `bounds`.
struct PictureSymbol {
    /// Art is made with this many pixels to the design unit.
    static constexpr double DENSITY = 2;

    QRectF bounds;
    QByteArray encoded;
};

/// One line of text, centred on the height of `box` and made smaller where it would not fit.
struct TextSymbol {
    enum class Align : quint8 { LEFT, CENTER, RIGHT };

    QRectF box{0, 0, 100, 20};
    QString text;
    QString font;
    bool bold = false;
    double size = 16;
    Align align = Align::CENTER;
    QColor color = Qt::white;
    QColor outlineColor = Qt::black;
    double outlineWidth = 0;
};

/// The bytes of a sound file.
struct SoundSymbol {
    QByteArray encoded;
};

using Symbol = std::variant<ClipSymbol, PictureSymbol, TextSymbol, SoundSymbol>;

/// All that a movie holds: data only. What code looks up is filed under its full class name.
struct MovieData {
    /// Begins the name of a symbol that only placements refer to.
    static constexpr QChar UNNAMED = u'#';

    QSizeF size;
    QString root;
    std::map<QString, Symbol> symbols;
};

} // namespace spincup
