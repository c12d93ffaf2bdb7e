#pragma once

#include "platform/amf/Packet.h"
#include "platform/http/HttpTransport.h"
#include "server/protocol/TaskEnvelopes.h"
#include "simulation/Books.h"
#include "simulation/Diary.h"
#include "simulation/Dice.h"

#include <set>

namespace spincup {

/// The way to a practice back end in bad weather. It delays requests and replies, so that they overtake each
/// other, holds some back well past later ones, loses them, and garbles replies. After it has lost the answer
/// to a play or a registration, the server may be away for a few seconds, so that asking how things stand
/// fails too. It also sees all that passes, before any damage.
class FaultyNetwork final : public QObject, public HttpTransport {
public:
    FaultyNetwork(practice::Backend& backend, Books& books, Reach& reach, Dice dice);

    void start(HttpExchange& exchange) override;

    /// What is under way keeps its fate.
    void setHealed(bool isHealed) { isHealed_ = isHealed; }
    /// Whether a reply was changed so that it may still be read, and believed.
    bool hasLied() const { return hasLied_; }
    /// Whether the server has carried out a play or a registration after the client had given up on it, and
    /// may have asked how things stand before that.
    bool hasServedUnheard() const { return hasServedUnheard_; }
    /// Whether the server has sold a power-up whose answer the client never read. Nothing asks how things
    /// stand after that: the client offers a reload, and sells it again without charge.
    bool hasSoldUnheard() const { return hasSoldUnheard_; }
    /// Whether a list of the player's statuses has not reached the client, and none has since. The client
    /// asks for them again only after an answer of its own is lost, and at a login.
    bool hasLostStatusList() const { return latestStatusListLost_ > latestStatusListReached_; }
    /// Whether the server has carried out a play of that registration whose answer the client never read. Its
    /// figures may then stay behind the server's until the instance ends, as only a list catches them up.
    bool hasLostAPlayOf(int tourneyPlayerID) const { return playsLost_.contains(tourneyPlayerID); }
    /// The session ids, tokens and signed records that have passed.
    const std::set<QString>& secrets() const { return secrets_; }

private:
    enum class Fate {
        SOUND,
        REFUSED,
        BROKEN,
        SILENT,
        SERVER_ERROR,
        FOREIGN_PAGE,
        CUT_SHORT,
        BIT_FLIPPED,
        FIELD_LOST
    };

    /// Where an answer stands among those of the tasks that the client's picture of its registrations rests
    /// on.
    struct Order {
        QString task;
        /// Registrations that the server had answered before it built this answer.
        int registrationsBefore = 0;
        bool isSale = false;
    };

    /// Of one request.
    struct Progress {
        bool isServed = false;
        bool isRead = false;
    };

    bool goesWrong() { return !isHealed_ && dice_.chance(faultRate_); }
    bool isServerAway() const { return !isHealed_ && scheduler().elapsed() < awayUntil_; }
    static bool isCatchUpTask(const QString& task);
    static bool isLost(Fate fate);
    /// Of the lists of the player's statuses, by the order in which they were asked for; 0 is none.
    void noteStatusList(int list, bool hasReached);
    void mayGoAwayAfter(const Order& order, Fate fate);
    void notePlayLost(const practice::WebRequest& request);
    Fate drawFate(const practice::WebRequest& request);
    Milliseconds drawDelay();
    Milliseconds drawHoldBack(const QString& task);
    Order noteServed(const std::optional<TaskResponse>& response);
    void noteDelivered(const Order& order, Fate fate);
    practice::WebReply serve(const practice::WebRequest& request);
    QString inspectTask(const QByteArray& reply);
    void expectSeatsAsListed(const practice::WebRequest& request, const QByteArray& reply);
    void inspectPost(const QByteArray& request, const QByteArray& reply);
    void deliver(HttpExchange& exchange, practice::WebReply reply, Fate fate);
    QByteArray withBitFlipped(QByteArray packet);
    QByteArray withFieldLost(const QByteArray& packet);
    amf::Value withPartLost(const amf::Value& value);

    practice::Backend& backend_;
    Books& books_;
    Reach& reach_;
    Dice dice_;
    const double faultRate_;
    const bool mayLie_;
    bool isHealed_ = false;
    bool hasLied_ = false;
    bool hasServedUnheard_ = false;
    bool hasSoldUnheard_ = false;
    int statusListsAsked_ = 0;
    int latestStatusListLost_ = 0;
    int latestStatusListReached_ = 0;
    int registrationsServed_ = 0;
    /// The latest registration, in the order served, whose answer has reached the client.
    int registrationsDelivered_ = 0;
    Milliseconds awayUntil_{0};
    std::set<QString> secrets_;
    std::set<int> playsLost_;
};

} // namespace spincup
