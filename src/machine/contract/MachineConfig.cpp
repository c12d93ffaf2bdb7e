/*
 * Turns a configuration document into a MachineConfig and answers lookups on it. Parsing hands the
 * root element to newFromXML, which sends the sections to their own readers; these copy what they
 * need into plain values, so the result does not depend on the XML document afterwards. The
 * lookups then work on the stored data alone.
 */
#include "machine/contract/MachineConfig.h"

#include "machine/contract/Xml.h"

namespace spincup {
namespace {

CoinSet readCoinSet(pugi::xml_node coins)
{
    const auto readValue = [](pugi::xml_node coin) { return AmountVO::parse(xml::text(coin, "value")); };
    return {xml::text(coins, "currency"), xml::wholeNumber(coins, "min"), xml::wholeNumber(coins, "max"),
            xml::readEach(coins, "coin", readValue)};
}

PaylineConfig readPayline(pugi::xml_node payline)
{
    PaylineConfig line{xml::text(payline, "viewId"), {}};
    // A reel id that occurs twice keeps its last row, since the later assignment overwrites the
    // earlier one.
    for (const pugi::xml_node reel : payline.children("reel"))
        line.rowOfReel[xml::count(reel, "id")] = xml::wholeNumber(reel, "row");
    return line;
}

// Whatever the element leaves out comes from the defaults. A sound with volume 0.5 passes 0.5 on
// to a subSound without a volume of its own.
SoundSettings readSettings(pugi::xml_node sound, const SoundSettings& defaults)
{
    const QString filename = xml::text(sound, "filename");
    return {.filename = filename.isEmpty() ? defaults.filename : filename,
            .volume = xml::number(sound, "volume", defaults.volume),
            .startTime = xml::number(sound, "startTime", defaults.startTime),
            .loops = xml::wholeNumber(sound, "loops", defaults.loops),
            .fadeIn = xml::number(sound, "fadeIn", defaults.fadeIn),
            .fadeOut = xml::number(sound, "fadeOut", defaults.fadeOut)};
}

SoundConfig readSound(pugi::xml_node element)
{
    SoundConfig sound{
        xml::text(element, "id"), readSettings(element, {}), xml::text(element, "randomSubSound"), {}, {}};
    for (const pugi::xml_node ref : element.children("ref"))
        sound.refs.append(xml::text(ref, "id"));
    for (const pugi::xml_node variant : element.children("subSound"))
        sound.subSounds.push_back(readSettings(variant, sound.settings));
    return sound;
}

BonusTimings readBonusTimings(pugi::xml_node bonusGame)
{
    const auto millis = [bonusGame](const char* attribute) -> std::optional<std::chrono::milliseconds> {
        // A written 0 is an override of zero milliseconds, while a missing attribute gives none,
        // so presence is tested before the value is read.
        if (!bonusGame.attribute(attribute))
            return std::nullopt;
        return std::chrono::milliseconds(xml::count(bonusGame, attribute));
    };
    return {millis("introMillis"), millis("outroMillis"), millis("nuclearMillis"), millis("endgameMillis")};
}

} // namespace

int PaylineConfig::row(int reelId) const
{
    const auto found = rowOfReel.find(reelId);
    // The 0 cannot be mistaken for a row, as rows count from 1.
    return found == rowOfReel.end() ? 0 : found->second;
}

MachineConfig MachineConfig::newFromXML(pugi::xml_node root)
{
    return {.visible = xml::wholeNumber(root, "visible"),
            .reels = SlotConfigReelsVO::newFromXML(root.child("reels")),
            .coinSets = xml::readEach(root, "coins", readCoinSet),
            .paylines = xml::readEach(root.child("paylines"), "payline", readPayline),
            .wins = SlotConfigWinsVO::newFromXML(root),
            .soundDir = xml::text(root.child("sounds"), "soundDir"),
            .sounds = xml::readEach(root.child("sounds"), "sound", readSound),
            .bonusGame = readBonusTimings(root.child("bonusGame"))};
}

std::optional<MachineConfig> MachineConfig::parse(const QString& document)
{
    pugi::xml_document parsed;
    if (!parsed.load_string(qUtf8Printable(document)))
        return std::nullopt;
    return newFromXML(parsed.document_element());
}

std::optional<CoinSet> MachineConfig::coinsFor(Currency currency) const
{
    std::optional<CoinSet> chosen;
    for (CoinSet candidate : coinSets) {
        if (candidate.currency != currency.label())
            continue;
        // The candidate is a copy, so filling it leaves coinSets unchanged. If one set has the
        // values 1 and 2 and the next for the same currency has none, the result has the second
        // set's min and max with the first set's values.
        if (chosen && candidate.values.empty())
            candidate.values = chosen->values;
        chosen = std::move(candidate);
    }
    return chosen;
}

} // namespace spincup
