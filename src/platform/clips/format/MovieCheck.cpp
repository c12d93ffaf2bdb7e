/*
 * Walks a decoded movie and throws `DamagedMovie` at the first rule it breaks, so that later code
 * can rely on its ranges and references. For each symbol, `run` first checks the symbol's own
 * values and then weighs the tree beneath it, which bounds nesting and the number of instances.
 * `subject_` carries the symbol's name into the message, and `weights_` keeps finished weights for
 * the whole run.
 */
#include "platform/clips/format/MovieFile.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace spincup {
namespace {

constexpr int MAX_FRAMES = 100'000;
constexpr int MAX_DEPTH = 32;
constexpr qint64 MAX_INSTANCES = 100'000;
constexpr double MAX_MEASURE = 8192;

bool areSane(std::initializer_list<double> measures)
{
    // The limit itself passes, in either sign. NaN fails every comparison, so it is refused along
    // with infinity.
    return std::ranges::all_of(measures, [](double measure) { return std::abs(measure) <= MAX_MEASURE; });
}

bool isSane(const QRectF& rect)
{
    // `isValid` also refuses a width or height of zero or less.
    return areSane({rect.x(), rect.y(), rect.width(), rect.height()}) && rect.isValid();
}

/// Every jump makes children anew, which may jump too: chains of them could take for ever.
bool hasChainedJumps(const ClipSymbol& clip)
{
    using enum FrameScript::Action;
    std::set<int> departures;
    std::set<int> arrivals;
    for (const FrameScript& script : clip.scripts) {
        // A jump to its own frame does not count. Jumps 5 to 10 and 10 to 1 give departures {5,
        // 10} and arrivals {10, 1}; 10 is in both, so the clip is refused. The jump 10 to 1 alone
        // passes.
        if (script.action != STOP && script.action != SEND && script.targetFrame != script.frame) {
            departures.insert(script.frame);
            arrivals.insert(script.targetFrame);
        }
    }
    return std::ranges::any_of(arrivals, [&](int frame) { return departures.contains(frame); });
}

class Check {
public:
    explicit Check(const MovieData& movie) : movie_(movie) {}

    void run()
    {
        require(areSane({movie_.size.width(), movie_.size.height()}), "has a size out of range");
        require(clipNamed(movie_.root), "has no root clip");
        for (const auto& [name, symbol] : movie_.symbols) {
            subject_ = "the symbol '" + name + "'";
            std::visit([this](const auto& kind) { check(kind); }, symbol);
            weigh(name, 0);
        }
    }

private:
    /// The levels of a symbol's tree, and the instances in it.
    struct Weight {
        int depth = 1;
        qint64 instances = 1;
    };

    void require(bool condition, const QString& fault) const
    {
        if (!condition)
            throw DamagedMovie((subject_ + ' ' + fault).toStdString());
    }

    const ClipSymbol* clipNamed(const QString& name) const
    {
        const auto found = movie_.symbols.find(name);
        return found == movie_.symbols.end() ? nullptr : std::get_if<ClipSymbol>(&found->second);
    }

    void check(const ClipSymbol& clip) const
    {
        // Frames count from 1, so `exists(1)` below refuses a clip without frames.
        const auto exists = [&](int frame) { return 1 <= frame && frame <= clip.frameCount; };
        require(exists(1) && clip.frameCount <= MAX_FRAMES, "has a length out of range");
        require(!clip.mask || isSane(*clip.mask), "has a mask out of range");
        require(std::ranges::all_of(clip.labels, exists, &FrameLabel::frame),
                "has a label beyond its frames");
        for (const FrameScript& script : clip.scripts)
            require(exists(script.frame) && exists(script.targetFrame), "has a script beyond its frames");
        require(!hasChainedJumps(clip), "has a jump that lands on another");
        for (const Placement& placement : clip.placements)
            check(placement);
    }

    void check(const Placement& placement) const
    {
        require(movie_.symbols.contains(placement.symbol),
                "places the missing symbol '" + placement.symbol + "'");
        // `Placement::poseAt` searches the keys by halves, which needs this order. Keys that share
        // a frame pass.
        require(std::ranges::is_sorted(placement.keys, {}, &Keyframe::frame), "has keys out of order");
        for (const auto& [frame, pose, easing] : placement.keys) {
            require(1 <= frame && frame <= MAX_FRAMES &&
                        areSane({pose.x, pose.y, pose.scaleX, pose.scaleY, pose.rotation, pose.alpha}),
                    "has a key out of range");
        }
    }

    void check(const PictureSymbol& picture) const
    {
        require(isSane(picture.bounds), "has bounds out of range");
    }

    void check(const TextSymbol& text) const
    {
        require(isSane(text.box) && areSane({text.size, text.outlineWidth}) && text.size > 0,
                "has a measure out of range");
    }

    void check(const SoundSymbol&) const {}

    Weight weigh(const QString& name, int level)
    {
        const ClipSymbol* clip = clipNamed(name);
        // Pictures, texts and sounds get the default weight of one level and one instance. A clip
        // already weighed is not walked again, however often it is placed.
        if (!clip || weights_.contains(name))
            return weights_[name];
        // A clip's weight is stored only once its children are done, so a circle finds none and
        // descends until this stops it.
        require(level < MAX_DEPTH, "lies inside itself");

        Weight weight;
        for (const Placement& placement : clip->placements) {
            const Weight child = weigh(placement.symbol, level + 1);
            // Instances add up per placement, while depth follows the deepest child. A clip of
            // three pictures weighs depth 2 and 4 instances; a clip that places it twice weighs
            // depth 3 and 1 + 4 + 4 = 9.
            weight = {std::max(weight.depth, child.depth + 1), weight.instances + child.instances};
        }
        // Depth is tested here too, because a child with a stored weight ends the descent before
        // `level` can count its levels.
        require(weight.depth <= MAX_DEPTH && weight.instances <= MAX_INSTANCES, "holds too much");
        return weights_[name] = weight;
    }

    const MovieData& movie_;
    QString subject_ = "the movie";
    std::map<QString, Weight> weights_;
};

} // namespace

void checkMovie(const MovieData& movie)
{
    Check(movie).run();
}

} // namespace spincup
