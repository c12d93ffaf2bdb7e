#include "fuzz/targets/FuzzTarget.h"

#include "platform/runtime/ProcessScope.h"
#include "platform/runtime/Scheduler.h"

#include <QMap>

#include <stdexcept>

namespace spincup::fuzz {
namespace {

const QMap<QString, std::unique_ptr<FuzzTarget> (*)()> FACTORIES{
    {"replies", replyTarget},     {"requests", requestTarget},
    {"signed", signedTextTarget}, {"configurations", configurationTarget},
    {"movies", movieTarget},      {"stores", storeTarget},
    {"pictures", pictureTarget},
};

} // namespace

QStringList FuzzTarget::names()
{
    return FACTORIES.keys();
}

std::unique_ptr<FuzzTarget> FuzzTarget::create(const QString& name)
{
    const auto factory = FACTORIES.value(name);
    return factory ? factory() : nullptr;
}

bool FuzzTarget::run(const QByteArray& input)
{
    const ProcessScope scope(std::make_unique<SteppedScheduler>());
    return feed(input);
}

void expect(bool holds, const char* promise)
{
    if (!holds)
        throw std::logic_error(promise);
}

} // namespace spincup::fuzz
