/*
 * Turns the data of a ThreeReelTitle into a playable machine and a demo server for it. makeTitle
 * registers a factory, the factory builds SlotRoot, and its constructor loads the sounds, reel
 * pictures and pay table pictures before it allows the demo. Once the demo's XML arrives, SlotTest
 * becomes the slot server and answers spins from the title's canned cycle.
 */
#include "machine/titles/common/ThreeReelTitle.h"

#include "machine/engine/SlotRootBase.h"
#include "machine/engine/harness/SlotTestBase.h"
#include "machine/titles/common/Package.h"
#include "platform/runtime/SideBySide.h"

namespace spincup::titles {
namespace {

// Turns rows into reels, since the result holds its symbols by column: "gun badge boot", "pick
// pick pick", "skull hat free" gives gun, pick, skull for the first reel. A row with fewer than
// three ids yields an empty text for the missing reel.
ReelColumns columnsOf(const QStringList& rows)
{
    ReelColumns columns(3);
    for (const QString& row : rows) {
        for (std::size_t reel = 0; reel < columns.size(); ++reel)
            columns[reel].append(row.split(' ', Qt::SkipEmptyParts).value(static_cast<qsizetype>(reel)));
    }
    return columns;
}

/// Answers with the title's cycle, paid by the bet on one line.
class SlotTest : public SlotTestBase {
public:
    SlotTest(IServerSlot& slot, pugi::xml_node definition, const ThreeReelTitle& title)
        : SlotTestBase(slot, definition), name_(title.name), cycle_(title.demoCycle)
    {}

private:
    SpinResultPtr resultFor(std::size_t counter, const SlotBet& bet) const override
    {
        Logging::debug(name_, " SlotTest.timedFunction(", counter, ")");
        if (cycle_.empty())
            return nullptr;
        // The counter wraps round the cycle: with five answers, counter 7 takes index 2.
        const CannedResult& canned = cycle_[counter % cycle_.size()];
        // Works in cents: with 2 coins of 25 cents the spend is 50, and a win of factor 10 makes
        // 20 credits, worth 500.
        const auto worth = [&bet](int coins) { return AmountVO(coins * bet.coinSize.cents); };
        SlotSpinResultVO result{.spend = worth(bet.coins),
                                .reels = columnsOf(canned.rows),
                                .freeSpins = canned.freeSpins,
                                .balance = DEF_BALANCE};
        for (const CannedWin& win : canned.wins) {
            const int credits = win.factor * bet.coins;
            result.wins.push_back(
                {.name = win.name, .credits = credits, .payout = worth(credits), .payline = win.payline});
            result.credits += credits;
        }
        result.payout = worth(result.credits);
        return std::make_shared<SlotSpinResultVO>(std::move(result));
    }

    QString name_;
    std::vector<CannedResult> cycle_;
};

std::map<QString, QString> soundClasses(const ThreeReelTitle& title)
{
    std::map<QString, QString> classes = title.sounds;
    // insert leaves ids that are already there alone, so the title's own classes, and its empty
    // texts, win over these defaults.
    classes.insert({{"changeCoin", "ChangeCoinSound"},
                    {"rebuyAuto", "RebuyAutoSound"},
                    {"spinButton", title.name + "SpinButton"},
                    {"reelLoop", title.name + "ReelLoop"},
                    {"reelStop", title.name + "ReelStop"},
                    {"shake", title.name + "ReelStop"},
                    {"bigWin", "WinBigSound"},
                    {"smallWin", "WinSmallSound"},
                    {"freeSpin", "FreeSpinSound"},
                    {"payoutLoop", title.name + "PayoutLoop"},
                    {"payoutStop", title.name + "PayoutStop"},
                    {"nuclearAlarm", "EmergencyAlarm"}});
    if (title.multiLine)
        classes.emplace("linesButton", classes["rebuyAuto"]);
    return classes;
}

class SlotRoot : public SlotRootBase {
public:
    // The base is built before title_, so the layout is chosen while title still holds its data.
    SlotRoot(ClipArt art, ThreeReelTitle title)
        : SlotRootBase(std::move(art),
                       title.multiLine ? MachineLayout::multiLine() : MachineLayout::singleLine()),
          title_(std::move(title))
    {
        setSounds();
        setReelSymbols();
        setPaytableSymbols();
        allowTest(
            title_.name + ".xml", [this](pugi::xml_node definition) { testXMLLoaded(definition); },
            DEMO_DELAY);
    }

private:
    QString className(const QString& name) const
    {
        return name.contains('.') ? name : packageOf(title_.name) + '.' + name;
    }

    void setSounds()
    {
        std::vector<std::pair<QString, QString>> classes; // id and class
        for (const auto& [id, name] : soundClasses(title_)) {
            if (!name.isEmpty())
                classes.emplace_back(id, className(name));
        }
        // Opening the sounds is most of what making the machine costs, and each stands alone.
        std::vector<Sound> sounds(classes.size());
        // The calls write to separate elements of a vector sized beforehand, so they need no lock
        // for it. The sounds are added to the collection afterwards, one by one.
        runSideBySide(static_cast<int>(classes.size()), [&](int index) {
            const auto& [id, name] = classes[static_cast<std::size_t>(index)];
            sounds[static_cast<std::size_t>(index)] = Sound::fromBytes(movie()->sound(name), id);
        });
        for (std::size_t index = 0; index < classes.size(); ++index) {
            const auto& [id, name] = classes[index];
            const bool loops = id.endsWith("Loop") || id == "nuclearAlarm";
            if (sounds[index].isValid())
                slotSound().addSound(id, sounds[index], {.loops = loops ? title_.loops : 0});
            else
                Logging::error("Class not found: ", name);
        }
    }

    void setReelSymbols()
    {
        reelArt.reelDef = title_.strip;
        for (const QString& id : title_.strip)
            reelArt.symbolBitmaps[id] = requirePicture(*this, className(concat(title_.name, "_", id)));
    }

    void setPaytableSymbols()
    {
        for (const QString& id : title_.strip) {
            // wildKey takes the place of the wildcard's id in both the map key and the class name:
            // with "wild", glitzora gets "PT_glitzora_wild", while its reel picture stays
            // "glitzora_wc".
            const QString key = id == SymbolId::WILDCARD ? title_.wildKey : id;
            paytableBitmaps[key] = requirePicture(*this, className(concat("PT_", title_.name, "_", key)));
        }
    }

    void testXMLLoaded(pugi::xml_node definition)
    {
        Logging::debug("Construct ", title_.name, " SlotTest");
        slotTest_ = std::make_unique<SlotTest>(*this, definition, title_);
        // The server is handed over as a plain pointer and stays owned by slotTest_.
        setSlotServer(slotTest_.get());
    }

    ThreeReelTitle title_;
    std::unique_ptr<SlotTest> slotTest_;
};

} // namespace

Title makeTitle(const ThreeReelTitle& data)
{
    // Both lambdas copy the data, as the caller's object may be gone by the time they run.
    return {data.name, false, [data](ClassRegistry& registry) {
                registry.add(packageOf(data.name) + ".SlotRoot",
                             [data](const ClipArt& art) { return makeOwned<SlotRoot>(art, data); });
            }};
}

} // namespace spincup::titles
