#include "fuzz/targets/Mutation.h"
#include "fuzz/targets/Visit.h"
#include "platform/amf/Encoding.h"
#include "platform/amf/Packet.h"
#include "practice/tasks/Tasks.h"

namespace spincup::fuzz {
namespace {

/// Works out what the client works out as soon as it has the reply.
void use(const auto& reply)
{
    if constexpr (requires { reply.toString(); })
        reply.toString();
}

void use(const SpincupDefinitionListResponseVO& reply)
{
    for (const auto& definition : reply.list.value_or(SpincupDefinitionListVO()).definitions) {
        definition->getPlayonCost(definition->getNumberOfPlayons());
        concat(definition->buyIn, definition->type, definition->availablePowerUps,
               definition->slotDef.moduleAddress());
    }
}

void use(SpincupStatusDetailsResponseVO reply)
{
    reply.details.setRank();
    reply.details.toString();
}

void use(const SpincupSpinResponseVO& reply)
{
    concat(reply.result, reply.list);
}

void use(const SpincupGetPlayerResultsResponseVO& reply)
{
    concat(reply.results);
}

template <typename Reply>
bool useAs(const amf::Value& record)
{
    const std::optional<Reply> reply = amf::fromValue<Reply>(record);
    if (reply)
        use(*reply);
    return reply.has_value();
}

template <typename... Requests>
bool useAsReplyTo(const amf::Value& record)
{
    return record.isNull() || (useAs<typename Requests::Reply>(record) || ...);
}

bool readAnswer(const amf::Message& answer)
{
    answer.statusOf(amf::Message::call({}, 1, {}));
    const auto response = amf::fromValue<TaskResponse>(answer.body);
    if (!response || response->handleCommonError())
        return false;
    response->toString();
    return useAsReplyTo<
        GetAccountRequest, GetMessagesRequest, GetGiftsRequest, GetOnlinePlayersRequest,
        GetIntervalBonusRequest, GetProductsRequest, SpincupLoginRequest, SpincupDefinitionListRequest,
        SpincupGetCurrentTourneysRequest, SpincupGetMyTourneysRequest, SpincupRegisterRequest,
        SpincupStatusDetailsRequest, SpincupGetWinboxDataRequest, SpincupGetPlayerResultsRequest,
        SpincupSpinRequest, SpincupBonusClickRequest, SpincupGetAvailableLeaderboardsRequest,
        SpincupGetLeaderboardRequest, SpincupGetAchievementsRequest, SpincupGetAchievementBonusRequest>(
        response->transferObject);
}

bool readPacket(const QByteArray& input)
try {
    return std::ranges::count_if(amf::decodePacket(input), readAnswer) > 0;
} catch (const amf::FormatError&) {
    return false;
}

bool readPushStream(const QByteArray& input)
try {
    constexpr qsizetype pieceSize = 7;
    amf::FrameReader reader;
    bool hasMessage = false;
    for (qsizetype start = 0; start < input.size(); start += pieceSize) {
        reader.append(input.mid(start, pieceSize));
        while (reader.next())
            hasMessage = true;
    }
    return hasMessage;
} catch (const amf::FormatError&) {
    return false;
}

/// What a game server sends: a packet, read through to its typed reply, or a push stream.
class Replies final : public FuzzTarget {
public:
    QByteArrayList seeds() override
    {
        Visit visit;
        visit.playThrough();
        return visit.replies << amf::encodeEmptyFrame() + amf::encodeFrame("Hello");
    }

    QByteArray mutate(const QByteArray& input, Random& random) const override
    {
        return mutatePacket(input, random);
    }

private:
    bool feed(const QByteArray& input) override { return readPacket(input) || readPushStream(input); }
};

} // namespace

std::unique_ptr<FuzzTarget> replyTarget()
{
    return std::make_unique<Replies>();
}

} // namespace spincup::fuzz
