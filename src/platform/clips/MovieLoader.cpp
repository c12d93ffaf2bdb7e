#include "platform/clips/MovieLoader.h"

#include "platform/clips/format/MovieFile.h"
#include "platform/http/Loading.h"
#include "platform/runtime/Scheduler.h"

namespace spincup {
namespace {

/// The movie, or why there is none.
std::variant<MovieData, QString> movieIn(const LoadedData& file)
{
    try {
        if (file.ok())
            return decodeMovie(file.bytes);
        return file.errorText;
    } catch (const DamagedMovie& damage) {
        return QString(damage.what());
    }
}

} // namespace

void MovieLoader::load(const QUrl& address, Loaded onLoaded, Failed onFailed)
{
    load_ = std::make_unique<QObject>();
    loadData(address.toString(), load_.get(), [=, this](const LoadedData& file) {
        auto outcome = movieIn(file);
        if (const auto* reason = std::get_if<QString>(&outcome)) {
            // The handlers may start another load or end this loader.
            const Owned<QObject> finished(load_.release());
            return onFailed(*reason);
        }
        // Reading a large movie and making its clips each take a good part of a frame, so they take a turn
        // each.
        const auto movie = Movie::create(std::get<MovieData>(std::move(outcome)), address);
        scheduler().post(load_.get(), [=, this] {
            const Owned<QObject> finished(load_.release());
            onLoaded(movie->createRoot());
        });
    });
}

} // namespace spincup
