#pragma once

#include "platform/clips/Movie.h"

namespace spincup {

/// Loads one movie at a time. Hold it as a member: its end cancels the load.
class MovieLoader {
public:
    using Loaded = std::function<void(Owned<Clip> root)>;
    using Failed = std::function<void(const QString& reason)>;

    /// Loads from an "app:", "file:", "http:" or "https:" address, in place of any load under way.
    /// One of the two handlers is called, on a later turn of the loop, unless the load is cancelled.
    void load(const QUrl& address, Loaded onLoaded, Failed onFailed);
    void cancel() { load_.reset(); }
    bool isLoading() const { return load_ != nullptr; }

private:
    /// The owner of the callbacks of the load under way.
    std::unique_ptr<QObject> load_;
};

} // namespace spincup
