/*
 * Turns the server's player messages into objects and back, describes them as text, and takes
 * shown messages off their list. Encoding and decoding of a message pointer both go through
 * MessageCodec, so one list of kinds serves both directions. The settings of an upgrade message
 * have a codec of their own, because they form an open map without fixed fields. A message stays
 * at the front of its list until deleteMessage removes it, so a caller that shows messages in turn
 * has to delete each one before it asks for the next.
 */
#include "core/values/PlayerMessages.h"

#include "platform/http/Http.h"
#include "platform/storage/Folders.h"

namespace spincup {
namespace {

using MessageCodec =
    amf::FamilyCodec<PlayerMessageVO, PlayerLottoMessageVO, PlayerMarketingMessageVO, PlayerWelcomeMessageVO,
                     SpincupLBWinMessageVO, PlayerIntervalBonusMessageVO, PlayerSpecialBonusMessageVO,
                     PlayerInfoMessageVO, PlayerSpecialOfferMessageVO, TourneyRankMessageVO,
                     PlayerUpgradeMessageVO>;

// Tries text first, then a flag, then a number, and gives no text for whatever fits none of these.
OptionalText settingText(const amf::Value& value)
{
    if (const auto* text = value.getIf<QString>())
        return *text;
    if (const auto* flag = value.getIf<bool>())
        return toText(*flag);
    const auto number = amf::fromValue<double>(value);
    // The null check stands apart from the conversion, so a null gives no text even if it converts
    // to a number.
    return number && !value.isNull() ? OptionalText(toText(*number)) : std::nullopt;
}

} // namespace

amf::Value amf::Codec<PushedProperties>::encode(const PushedProperties& source)
{
    Object object;
    // The map is sorted by key, so the members go out in key order and not in the order they were
    // received. Settings that arrived as numbers or flags leave as text, since text is all the map
    // keeps.
    for (const auto& [key, value] : source)
        object.members.emplace_back(key, toValue(value));
    return object;
}

bool amf::Codec<PushedProperties>::decode(const Value& value, PushedProperties& target)
{
    // Anything but an anonymous object is refused before the target is touched.
    const auto* object = value.getIf<Object>();
    if (!object)
        return false;
    // Entries already in the target stay unless the object names their key, and the last of two
    // members with the same key wins. A member without a usable text still gets its key, with an
    // empty optional, so finding a key does not prove that it has a value.
    for (const auto& [key, member] : object->members)
        target.insert_or_assign(key, settingText(member));
    return true;
}

amf::Value
amf::Codec<std::shared_ptr<PlayerMessageVO>>::encode(const std::shared_ptr<PlayerMessageVO>& source)
{
    return MessageCodec::encode(source);
}

bool amf::Codec<std::shared_ptr<PlayerMessageVO>>::decode(const Value& value,
                                                          std::shared_ptr<PlayerMessageVO>& target)
{
    return MessageCodec::decode(value, target);
}

QString PlayerMessageVO::toString() const
{
    return concat("PlayerMessageVO: ", type);
}

QString PlayerLottoMessageVO::toString() const
{
    return concat("PlayerLottoMessageVO: ", amount, " ", currency);
}

OptionalText PlayerMarketingMessageVO::movieAddress() const
{
    // A missing url is handled like an empty one.
    const QString address = url.value_or("");
    if (Http::isWebAddress(address))
        return address;
    // Drops one leading slash so that the rest counts from the application's folder: "/ads/a.swf"
    // is looked up as "ads/a.swf". The result is empty when resolveInside gives no address, so
    // check it before loading.
    return resolveInside(Folders::APPLICATION_ROOT, address.startsWith('/') ? address.mid(1) : address);
}

QString PlayerMarketingMessageVO::toString() const
{
    return concat("MarketingMessageVO: ", text, ", url = ", url);
}

QString PlayerWelcomeMessageVO::toString() const
{
    return "PlayerWelcomeMessageVO: ";
}

QString SpincupLBWinMessageVO::toString() const
{
    return concat("SpincupLBWinMessageVO: type=", type, " leaderboard_name=", leaderboard_name,
                  " final_rank=", final_rank);
}

QString PlayerIntervalBonusMessageVO::toString() const
{
    return concat("PlayerIntervalBonusMessageVO: millis=", millis);
}

QString PlayerSpecialBonusMessageVO::toString() const
{
    return concat("PlayerSpecialBonusMessageVO: type = ", type, ", Bonus = ", bonusAmount, " ", bonusCurrency,
                  ". \nMsg = ", headerText, " - ", bodyText);
}

QString PlayerInfoMessageVO::toString() const
{
    return concat("PlayerInfoMessageVO: type = ", type, ", Msg = ", headerText, " - ", bodyText, " - ",
                  bottomText, ", Icon = ", iconId);
}

QString PlayerSpecialOfferMessageVO::toString() const
{
    // An offer can come without a product, so the title is read only when the pointer is set.
    return concat("PlayerSpecialOfferMessageVO: type = ", type,
                  ", product = ", product ? product->titel : std::nullopt);
}

QString TourneyRankMessageVO::toString() const
{
    return concat("TourneyRankMessageVO: trophy=", trophy, " ,rank=", rank, " ,tourneyID=", tourneyID,
                  " ,winmsg=", winmsg);
}

QString PlayerUpgradeMessageVO::toString() const
{
    return concat("PlayerUpgradeMessageVO: requiredClientVersion:", requiredClientVersion,
                  " currentServerVersion:", currentServerVersion);
}

bool PlayerMessageListVO::deleteMessage(const std::shared_ptr<PlayerMessageVO>& message)
{
    // Shared pointers compare by address, so a second object with equal fields is not found. Only
    // the first match is erased; the later messages move up, and getNextMessage then returns the
    // one that followed a deleted front message.
    const auto listed = std::ranges::find(array, message);
    if (listed == array.end())
        return false;
    array.erase(listed);
    return true;
}

} // namespace spincup
