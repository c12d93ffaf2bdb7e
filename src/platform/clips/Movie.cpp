/*
 * Turns decoded movie data into live clips, bitmaps and text. The constructor wraps each encoded
 * picture once in `pictures_`; later lookups by name go through that map or through `find`, which
 * also checks the kind. `createClip` picks between the registered factories and a plain clip by
 * the movie's address. The art walks gather the pictures under a clip so that their pixels can be
 * made ahead.
 */
#include "platform/clips/Movie.h"

#include "platform/clips/Graphics.h"
#include "platform/http/Http.h"
#include "platform/runtime/Logging.h"
#include "platform/runtime/ProcessScope.h"

#include <set>

namespace spincup {

ClassRegistry& ClassRegistry::getInstance()
{
    return ProcessScope::instance<ClassRegistry>();
}

void ClassRegistry::add(const QString& className, Factory factory)
{
    // A second factory for the same name replaces the first.
    factories_[className] = std::move(factory);
}

Owned<Clip> ClassRegistry::create(const ClipArt& art) const
{
    const QString& className = art.symbol->className;
    if (const auto found = factories_.find(className); found != factories_.end())
        return found->second(art);
    // An empty name is the ordinary case of a clip without code, so it gives a plain clip and no
    // log entry.
    if (!className.isEmpty())
        Logging::error("ClassRegistry.create(): Class not found: ", className);
    return makeOwned<Clip>(art);
}

std::shared_ptr<const Movie> Movie::create(MovieData data, QUrl url)
{
    // `make_shared` cannot reach the private constructor. The shared owner must exist before
    // `createClip` runs, since that calls `shared_from_this`.
    return std::shared_ptr<const Movie>(new Movie(std::move(data), std::move(url)));
}

Movie::Movie(MovieData data, QUrl url) : data_(std::move(data)), url_(std::move(url))
{
    for (const auto& [name, symbol] : data_.symbols) {
        // Nothing is decoded yet: the copies handed out later share one `Picture`, which decodes
        // on first need.
        if (const auto* picture = std::get_if<PictureSymbol>(&symbol))
            pictures_[name] = Picture(picture->encoded, picture->bounds.size());
    }
}

template <typename Kind>
const Kind* Movie::find(const QString& name) const
{
    const auto found = data_.symbols.find(name);
    return found == data_.symbols.end() ? nullptr : std::get_if<Kind>(&found->second);
}

Owned<Clip> Movie::createClip(const QString& name) const
{
    const auto* clip = find<ClipSymbol>(name);
    if (!clip)
        return nullptr;
    const ClipArt art{shared_from_this(), clip};
    // Our classes trust their art, so a movie from the web may not ask for them.
    return Http::isWebAddress(url_.toString()) ? makeOwned<Clip>(art)
                                               : ClassRegistry::getInstance().create(art);
}

Owned<DisplayObject> Movie::createInstance(const QString& name) const
{
    if (const auto* bitmap = find<PictureSymbol>(name))
        return makeOwned<Bitmap>(picture(name), bitmap->bounds.topLeft());
    if (const auto* text = find<TextSymbol>(name))
        return makeOwned<TextField>(*text);
    return createClip(name);
}

Picture Movie::picture(const QString& name) const
{
    const auto found = pictures_.find(name);
    return found == pictures_.end() ? Picture() : found->second;
}

std::vector<Picture> Movie::artOf(const ClipSymbol& clip, int frame) const
{
    std::vector<Picture> art;
    // Each clip symbol is walked once, so shared or circular nesting cannot repeat the work.
    std::set<const ClipSymbol*> seen{&clip};
    std::vector<const ClipSymbol*> unvisited{&clip};
    while (!unvisited.empty()) {
        const ClipSymbol* next = unvisited.back();
        unvisited.pop_back();
        for (const Placement& placement : next->placements) {
            // Only the outermost clip is on a known frame. With `frame` 4, its placement on frames
            // 5 to 10 is skipped, while one with that span inside a child is kept.
            if (next == &clip && !placement.spans(frame))
                continue;
            // A picture placed twice is listed twice; `prepare` returns at once for the second.
            if (const auto found = pictures_.find(placement.symbol); found != pictures_.end())
                art.push_back(found->second);
            else if (const auto* inner = find<ClipSymbol>(placement.symbol);
                     inner && seen.insert(inner).second)
                unvisited.push_back(inner);
        }
    }
    return art;
}

std::vector<Picture> Movie::rootArt(int frame) const
{
    const auto* root = find<ClipSymbol>(data_.root);
    return root ? artOf(*root, frame) : std::vector<Picture>();
}

void Movie::prepareArtOf(const ClipSymbol& clip, int frame, Picture::Detail detail) const
{
    for (const Picture& picture : artOf(clip, frame))
        picture.prepare(detail);
}

void Movie::prepareRootArt(int frame, Picture::Detail detail) const
{
    for (const Picture& picture : rootArt(frame))
        picture.prepare(detail);
}

QByteArray Movie::sound(const QString& name) const
{
    const auto* sound = find<SoundSymbol>(name);
    return sound ? sound->encoded : QByteArray();
}

} // namespace spincup
