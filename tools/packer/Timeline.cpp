/*
 * Reads the timeline attributes of XML elements into clips, placements and frame scripts.
 * readTimeline has to come first, because the other two look up frame names in the labels and the
 * length of the clip it returns. Frames are counted from 1, and wherever one is named, a label can
 * stand in for the number. A property or an easing that is not in the tables throws an ArtError.
 */
#include "packer/Timeline.h"

#include "packer/Attributes.h"
#include "packer/Expression.h"
#include "packer/Folders.h"

namespace spincup::packer {
namespace {

// "scale" comes before the two axes because readPlacement applies the properties in this order. So
// scale="2" with scaleX="3" gives 3 by 2; the other way round, the scale would overwrite the axis.
constexpr std::array POSE_PROPERTIES{"x", "y", "scale", "scaleX", "scaleY", "rotate", "alpha"};

template <typename Value>
Value lookUp(const std::map<QString, Value>& table, const QString& name, const char* kind)
{
    const auto found = table.find(name);
    if (found == table.end())
        throw ArtError(QString("there is no %1 '%2'").arg(kind, name));
    return found->second;
}

// "scale" is no member of its own but sets both axes, so it is handled outside the table. Within a
// key, the words apply as written, and the later one wins.
void setProperty(Pose& pose, const QString& name, double value)
{
    static const std::map<QString, double Pose::*> MEMBERS{{"x", &Pose::x},
                                                           {"y", &Pose::y},
                                                           {"scaleX", &Pose::scaleX},
                                                           {"scaleY", &Pose::scaleY},
                                                           {"rotate", &Pose::rotation},
                                                           {"alpha", &Pose::alpha}};
    if (name == "scale")
        pose.scaleX = pose.scaleY = value;
    else
        pose.*lookUp(MEMBERS, name, "property") = value;
}

Easing easingNamed(const QString& name)
{
    static const std::map<QString, Easing> EASINGS{
        {"linear", Easing::LINEAR}, {"step", Easing::STEP}, {"in", Easing::IN},        {"out", Easing::OUT},
        {"inOut", Easing::IN_OUT},  {"back", Easing::BACK}, {"bounce", Easing::BOUNCE}};
    return lookUp(EASINGS, name, "easing");
}

/// From a number or a label.
int frameNamed(const QString& name, const ClipSymbol& clip)
{
    // Labels go first, so a label that looks like a number hides the frame of that number.
    const auto label = std::ranges::find(clip.labels, name, &FrameLabel::name);
    return label != clip.labels.end() ? label->frame : qRound(toNumber(name));
}

/// From "5", "5-9", "5-" or a label, which reaches up to the next one.
std::pair<int, int> spanNamed(const QString& name, const ClipSymbol& clip)
{
    // With the labels up=1, over=5 and down=9 in a clip of 12 frames, "over" gives 5 to 8, "down"
    // gives 9 to 12 and "up-over" gives 1 to 8, as the second end stands for the last frame of its
    // own span. The hyphen always separates, so a label that contains one cannot be used here.
    const QStringList ends = name.split('-');
    const int first = frameNamed(ends.front(), clip);
    if (ends.size() > 1)
        return {first, ends[1].isEmpty() ? clip.frameCount : spanNamed(ends[1], clip).second};
    if (name.front().isDigit())
        return {first, first};
    // The binary search relies on the order that readLabels gives the labels. It finds the first
    // one on a later frame, so labels that share a frame also share their span.
    const auto next = std::ranges::upper_bound(clip.labels, first, {}, &FrameLabel::frame);
    return {first, next != clip.labels.end() ? next->frame - 1 : clip.frameCount};
}

/// From "12: x=40 alpha=0 out". What it does not name stays as in `pose`.
Keyframe readKey(const QString& text, const Pose& pose, const ClipSymbol& clip)
{
    // Starts from the pose handed in, which readPlacement takes from the key before. That is how a
    // value carries on until a later key changes it.
    Keyframe key{frameNamed(text.section(':', 0, 0).trimmed(), clip), pose};
    for (const QString& word : words(text.section(':', 1))) {
        if (word.contains('='))
            setProperty(key.pose, word.section('=', 0, 0), toNumber(word.section('=', 1)));
        else
            key.easing = easingNamed(word);
    }
    return key;
}

/// From "up over down" or "logo=1 win=2": a label without a frame follows the one before it.
std::vector<FrameLabel> readLabels(const QString& text)
{
    std::vector<FrameLabel> labels;
    for (const QString& word : words(text)) {
        // "up=1 over down=10 hit" gives the frames 1, 2, 10 and 11.
        const int next = labels.empty() ? 1 : labels.back().frame + 1;
        labels.push_back(
            {word.section('=', 0, 0), word.contains('=') ? qRound(toNumber(word.section('=', 1))) : next});
    }
    // Sorting waits until all labels have their frames, since the numbering follows the written
    // order. spanNamed and the default length in readTimeline depend on the sorted result.
    std::ranges::stable_sort(labels, {}, &FrameLabel::frame);
    return labels;
}

} // namespace

ClipSymbol readTimeline(pugi::xml_node element)
{
    const Attributes attributes(element);
    ClipSymbol clip{.className = attributes.text("class"),
                    .labels = readLabels(attributes.text("labels")),
                    .mask = attributes.rect("mask"),
                    .solid = attributes.flag("solid"),
                    .decorative = attributes.flag("decorative")};
    // Needs the labels already sorted: without a "frames" attribute, the clip ends at its last
    // label, or has one frame if there are no labels.
    clip.frameCount = qRound(attributes.number("frames", clip.labels.empty() ? 1 : clip.labels.back().frame));
    return clip;
}

Placement readPlacement(pugi::xml_node element, const QString& symbol, const ClipSymbol& clip)
{
    const Attributes attributes(element);
    Placement placement{
        .name = attributes.text("name"), .symbol = symbol, .visible = attributes.flag("visible", true)};
    if (attributes.has("during"))
        std::tie(placement.firstFrame, placement.lastFrame) = spanNamed(attributes.text("during"), clip);

    // The element's own attributes make up the first key, so `keys` is never empty and `back()`
    // below is valid.
    Keyframe first{placement.firstFrame};
    for (const char* property : POSE_PROPERTIES) {
        if (attributes.has(property))
            setProperty(first.pose, property, attributes.number(property));
    }
    placement.keys = {first};
    for (const QString& text : attributes.text("keys").simplified().split(';', Qt::SkipEmptyParts)) {
        const Keyframe key = readKey(text, placement.keys.back().pose, clip);
        // A key on the same frame as the one before replaces it but has already taken over its
        // pose. For during="1-9" x="10" keys="1: alpha=0; 5: x=40", frame 1 ends up with x 10 and
        // alpha 0, and frame 5 with x 40 and alpha 0.
        if (key.frame == placement.keys.back().frame)
            placement.keys.pop_back();
        placement.keys.push_back(key);
    }
    return placement;
}

std::vector<FrameScript> readScripts(pugi::xml_node element, const ClipSymbol& clip)
{
    using enum FrameScript::Action;
    const Attributes attributes(element);
    // An element that is neither `<send>` nor `<goto>` keeps the default action.
    FrameScript script;
    if (const QString name = element.name(); name == "send") {
        script = {
            .action = SEND, .event = attributes.text("event"), .levelsUp = qRound(attributes.number("up"))};
    } else if (name == "goto") {
        script = {.action = attributes.flag("stop") ? GO_TO_AND_STOP : GO_TO_AND_PLAY,
                  .targetFrame = frameNamed(attributes.text("to"), clip)};
    }

    std::vector<FrameScript> scripts;
    // Without "at", the script runs on the last frame. With several names, the scripts differ only
    // in their frame.
    for (const QString& frame : words(attributes.text("at", QString::number(clip.frameCount)))) {
        script.frame = frameNamed(frame, clip);
        scripts.push_back(script);
    }
    return scripts;
}

} // namespace spincup::packer
