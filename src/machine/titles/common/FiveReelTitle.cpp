/*
 * Turns the data of a five-reel title into a `Title` whose classes can be registered. The
 * registered factory makes a `SlotRoot`, which fills in its reel art from that data and offers a
 * demo. Once the demo's definition has loaded, local test objects take the place of the slot and
 * bonus servers. Package and demo file both follow from `shortName`.
 */
#include "machine/titles/common/FiveReelTitle.h"

#include "machine/engine/bonus/SlotRootBaseBonus.h"
#include "machine/engine/harness/BonusTestBase.h"
#include "machine/engine/harness/SlotTestBase.h"
#include "machine/titles/common/Package.h"

namespace spincup::titles {
namespace {

// "adorella" becomes "r5adorella", and a name that begins with "r5" stays as it is.
QString shortName(const FiveReelTitle& title)
{
    return title.name.startsWith("r5") ? title.name : "r5" + title.name;
}

bool isAlwaysAnimated(const QString& id)
{
    using namespace SymbolId;
    return id == WILDCARD || id == SCATTER || id == BONUS || id == BONUS_SYMBOL;
}

class SlotRoot : public SlotRootBaseBonus5Reel {
public:
    SlotRoot(ClipArt art, FiveReelTitle title)
        : SlotRootBaseBonus5Reel(std::move(art)), title_(std::move(title))
    {
        setReelSymbols();
        allowTest(
            shortName(title_) + ".xml", [this](pugi::xml_node definition) { testXMLLoaded(definition); },
            DEMO_DELAY);
    }

    void spinResult(SpinResultPtr result) override
    {
        SlotRootBaseBonus5Reel::spinResult(std::move(result));
        // Comes after the base class has handled the result, so that symbols it may have left
        // moving are stopped too.
        if (title_.stopsSymbolsOnResult)
            parts().allReels.stopAnimateSymbols();
    }

private:
    void setReelSymbols()
    {
        reelArt.nameSpace = packageOf(shortName(title_));
        reelArt.reelDef = title_.strip;
        // Symbols off the strip need their art as well, though `reelDef` does not list them.
        for (const QString& id : title_.strip + title_.offStrip) {
            if (title_.allAnimated || isAlwaysAnimated(id))
                reelArt.animatedSymbols.append(id);
            else
                reelArt.symbolBitmaps[id] = requirePicture(*this, reelArt.nameSpace + '.' + id);
        }
    }

    // The servers are handed over as plain pointers, so `slotTest_` and `bonusTest_` keep them
    // alive. The definition is parsed before the slot server is set.
    void testXMLLoaded(pugi::xml_node definition)
    {
        Logging::debug("Construct ", title_.logName, " SlotTest");
        if (!title_.demoDecimals)
            setProperty(SlotProperty::DECIMALS, "false");
        slotTest_ = std::make_unique<SlotTestBase>(*this, definition);
        slotTest_->parseXML(definition);
        setSlotServer(slotTest_.get());
        bonusTest_ = std::make_unique<BonusTestBase>(*this);
        setBonusServer(bonusTest_.get());
    }

    FiveReelTitle title_;
    std::unique_ptr<SlotTestBase> slotTest_;
    std::unique_ptr<BonusTestBase> bonusTest_;
};

} // namespace

Title makeTitle(const FiveReelTitle& data)
{
    // Captures a copy, because the factories run after the caller's `data` may be gone.
    return {data.name, true, [data](ClassRegistry& registry) {
                const QString package = packageOf(shortName(data));
                registry.add(package + ".SlotRoot",
                             [data](const ClipArt& art) { return makeOwned<SlotRoot>(art, data); });
                for (const auto& [name, factory] : data.classes)
                    registry.add(package + '.' + name, factory);
            }};
}

} // namespace spincup::titles
