#include "platform/clips/MovieLoader.h"

#include "platform/clips/format/MovieFile.h"
#include "platform/http/Loading.h"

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
        // The handlers may start another load or end this loader.
        const Owned<QObject> finished(load_.release());
        auto outcome = movieIn(file);
        if (const auto* reason = std::get_if<QString>(&outcome))
            return onFailed(*reason);
        onLoaded(Movie::create(std::get<MovieData>(std::move(outcome)), address)->createRoot());
    });
}

} // namespace spincup
