/*
 * Checks end notices in two rounds of polling, begun when the details screen signals that an
 * instance has ended. read() looks through the texts of the newest end popup until exactly one of
 * the two phrases is there, and compare() then reads the player's row in the server's database
 * until it has a rank. Only then is the notice set against the trophy. What the network knows of
 * lies and lost plays decides which notices are left uncompared.
 */
#include "simulation/PrizeNotices.h"

#include "popups/frame/windows/PopupWindow.h"
#include "practice/World.h"
#include "practice/slots/Seat.h"
#include "server/model/MainModel.h"

namespace spincup {

using namespace practice;

namespace {

constexpr auto PRIZE_WON = "In a few minutes, you will be alerted";
constexpr auto NO_PRIZE_WON = "You did not win any prizes this time.";
/// The client counts the time by its estimate of the server's clock, which may be a little ahead.
constexpr int TRIES = 60;

/// Shown or covered.
void collectTexts(const QQuickItem& item, QStringList& texts)
{
    if (item.inherits("QQuickText"))
        texts.append(item.property("text").toString());
    for (const QQuickItem* child : item.childItems())
        collectTexts(*child, texts);
}

/// The end notice that has opened last.
QPointer<SpincupEndPopupFB> latestEndNotice()
{
    const auto notices =
        KVNPopupManager::getInstance().findChildren<SpincupEndPopupFB*>(Qt::FindDirectChildrenOnly);
    return notices.isEmpty() ? nullptr : notices.back();
}

} // namespace

PrizeNotices::PrizeNotices(RunningApplication& app, const FaultyNetwork& network, Reach& reach)
    : app_(app), network_(network), reach_(reach)
{
    connect(&app_.mainPM().tourneyDetailsScreenPM, &SpincupDetailsScreenPM::spincupInstanceEnd, this,
            [this](const TourneyPtr& tourney) {
                read(latestEndNotice(),
                     {.player = mainModel().playerID().toLongLong(),
                      .tourneyId = tourney->tourneyID(),
                      .score = app_.mainPM().tourneyDetailsScreenPM.winbox().amount()},
                     TRIES);
            });
}

/// Its content is made on a later turn of the loop.
void PrizeNotices::read(const QPointer<SpincupEndPopupFB>& popup, Notice notice, int triesLeft)
{
    QStringList shown;
    if (const auto* window = popup ? popup->findChild<PopupWindow*>() : nullptr)
        collectTexts(*window, shown);
    // Equal answers mean that neither phrase is there yet, or that both are, so nothing can be
    // told. The match is with a whole text, not a part of one.
    if (shown.contains(PRIZE_WON) == shown.contains(NO_PRIZE_WON)) {
        // A popup that has been deleted ends the tries at once. Otherwise 60 more looks, 100ms
        // apart, give it six seconds.
        if (popup && triesLeft > 0)
            return scheduler().after(100ms, this, [=, this] { read(popup, notice, triesLeft - 1); });
        ++reach_["ends whose notice is not on show"];
        return;
    }
    notice.tellsOfPrize = shown.contains(PRIZE_WON);
    compare(notice, TRIES);
}

void PrizeNotices::compare(const Notice& notice, int triesLeft)
{
    // A lie about the time may end a tournament on show before the server does.
    if (network_.hasLied()) {
        ++reach_["end notices left uncompared after a lost answer or a lie"];
        return;
    }
    std::optional<std::tuple<int, int, TrophyType, QByteArray>> entry;
    app_.server.backend().transact([&](World& world) {
        entry = world.database.first<int, int, TrophyType, QByteArray>(
            "SELECT id, rank, trophy, seat FROM entries WHERE player = ? AND tourney = ?", notice.player,
            toInteger<qint64>(notice.tourneyId));
    });
    // Without a row the rank becomes -1, not 0, so that the check does not wait, and the undefined
    // trophy counts as none paid.
    const auto& [id, rank, trophy, seat] =
        entry.value_or(std::tuple(0, -1, TrophyType::UNDEFINED, QByteArray()));
    // Rank 0 stands for an entry not settled yet. From 60 tries left, the row is read 61 times, a
    // second apart, before the test fails. A lie noted meanwhile still ends the check, as every
    // try begins by asking for one.
    if (rank == 0) {
        if (triesLeft == 0)
            ADD_FAILURE() << "An entry whose end the client has told of is not settled";
        else
            scheduler().after(1s, this, [=, this] { compare(notice, triesLeft - 1); });
        return;
    }
    if (network_.hasLostAPlayOf(id)) {
        ++reach_["end notices left uncompared after a lost answer or a lie"];
        return;
    }
    const Seat held = entry ? fromBlob<Seat>(seat) : Seat();
    // An open bonus game is no excuse by itself: where both sides hold the same winnings, the
    // notice is still compared.
    if (held.bonus && held.winnings != notice.score) {
        ++reach_["end notices left uncompared, the server having finished a bonus game left open"];
        return;
    }
    const bool isPaid = trophy != TrophyType::UNDEFINED;
    ++reach_[notice.tellsOfPrize ? "end notices of a prize, with the trophy paid"
                                 : "end notices of no prize, with the trophy paid"];
    EXPECT_EQ(notice.tellsOfPrize, isPaid)
        << "the end notice of " << qPrintable(toText(notice.tourneyId)) << " tells of "
        << (notice.tellsOfPrize ? "a prize" : "no prize") << ", and the server paid trophy " << trophy.data()
        << " for winnings of " << qPrintable(held.winnings.toString());
}

} // namespace spincup
