#pragma once

#include "platform/clips/Clip.h"
#include "platform/clips/Picture.h"

#include <QUrl>

namespace spincup {

/// The compiled-in clip classes, by the full class names that movies know them by.
class ClassRegistry {
public:
    using Factory = std::function<Owned<Clip>(const ClipArt&)>;

    static ClassRegistry& getInstance();

    template <std::derived_from<Clip> T>
    void add(const QString& className)
    {
        add(className, [](const ClipArt& art) { return makeOwned<T>(art); });
    }
    void add(const QString& className, Factory factory);

    /// A class that is not registered is logged and gives a plain clip.
    Owned<Clip> create(const ClipArt& art) const;

private:
    std::map<QString, Factory> factories_;
};

/// A movie in memory: makes clips, pictures and sounds from their full class names.
/// It lives as long as any clip made from it.
class Movie : public std::enable_shared_from_this<Movie> {
public:
    /// `data` has passed `checkMovie`.
    static std::shared_ptr<const Movie> create(MovieData data, QUrl url = {});

    /// The address that it was loaded from.
    const QUrl& url() const { return url_; }
    QSizeF size() const { return data_.size; }
    const MovieData& data() const { return data_; }

    Owned<Clip> createRoot() const { return createClip(data_.root); }

    // A name that the movie lacks, or that is of another kind, gives null and logs nothing.

    Owned<Clip> createClip(const QString& name) const;
    Owned<DisplayObject> createInstance(const QString& name) const;
    Picture picture(const QString& name) const;
    QByteArray sound(const QString& name) const;
    /// Every picture that `clip` shows on `frame`, with all that its children show on any of theirs.
    std::vector<Picture> artOf(const ClipSymbol& clip, int frame) const;
    /// The same for the root clip.
    std::vector<Picture> rootArt(int frame) const;
    /// Begins to make, on other threads, the pixels of every picture that `clip` shows on `frame`, with all
    /// that its children show on any of theirs.
    void prepareArtOf(const ClipSymbol& clip, int frame, Picture::Detail detail) const;
    /// The same for the root clip, ahead of its making.
    void prepareRootArt(int frame, Picture::Detail detail) const;

private:
    Movie(MovieData data, QUrl url);

    template <typename Kind>
    const Kind* find(const QString& name) const;

    MovieData data_;
    QUrl url_;
    std::map<QString, Picture> pictures_;
};

} // namespace spincup
