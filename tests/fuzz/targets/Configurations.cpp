#include "fuzz/targets/Mutation.h"
#include "machine/contract/MachineConfig.h"
#include "platform/runtime/Scheduler.h"
#include "practice/Backend.h"

#include <QFile>

namespace spincup::fuzz {
namespace {

constexpr int ROWS = 3;

QByteArray configurationOf(const char* title)
{
    QFile file(concat(practice::installedApplicationFolder(), "/practice/titles/", title, ".xml"));
    return file.open(QIODevice::ReadOnly) ? file.readAll().simplified() : QByteArray();
}

void drawEveryWin(const MachineConfig& config)
{
    for (const SlotConfigWinVO& win : config.wins.table) {
        const ReelColumns spin =
            win.createWinSpin(config.reels, ROWS, 1, [] { return scheduler().random(); });
        config.wins.isSpinAWin(spin, config.reels, 1);
    }
}

void writeBack(const MachineConfig& config)
{
    pugi::xml_document document;
    const pugi::xml_node root = document.append_child("machine");
    config.reels.getXML(root);
    config.wins.getXML(root);
    expect(MachineConfig::newFromXML(root).reels.getNumberOfReels() == config.reels.getNumberOfReels(),
           "written reels read back");
}

/// The configuration document that a server sends with each machine.
class Configurations final : public FuzzTarget {
public:
    QByteArrayList seeds() override
    {
        return {configurationOf("orchava"), configurationOf("peakora"), configurationOf("vinetrot")};
    }

    QByteArray mutate(const QByteArray& input, Random& random) const override
    {
        return mutateQuotedText(input, random);
    }

private:
    bool feed(const QByteArray& input) override
    {
        const std::optional<MachineConfig> config = MachineConfig::parse(input);
        if (!config)
            return false;
        drawEveryWin(*config);
        writeBack(*config);
        concat(config->reels.strips, config->coinsFor(Currency::FUNMON).value_or(CoinSet()).values);
        return true;
    }
};

} // namespace

std::unique_ptr<FuzzTarget> configurationTarget()
{
    return std::make_unique<Configurations>();
}

} // namespace spincup::fuzz
