#pragma once

#include "platform/amf/Packet.h"
#include "platform/http/HttpTransport.h"
#include "server/protocol/TaskEnvelopes.h"
#include "simulation/AccountWatch.h"
#include "simulation/Books.h"
#include "simulation/Diary.h"
#include "simulation/Dice.h"

#include <QPointer>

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
    /// Whether a reply was changed so that it may still be read, and believed, and the client may still show
    /// what it said: until a login answered after it, and then a list of the statuses, have reached the
    /// client as sent. The definitions and the instances are kept until a list that replaces them all.
    bool hasLied() const;
    /// Whether the server has carried out a play or a registration after the client had given up on it, and
    /// may have asked how things stand before that, and no list of the statuses asked for since has reached
    /// the client.
    bool hasServedUnheard() const { return isBeforeNextList(servedUnheard_); }
    /// Whether the server has sold a power-up whose answer the client never read, and no list asked for since
    /// has reached the client. Nothing asks how things stand after that: the client offers a reload, and
    /// sells it again without charge.
    bool hasSoldUnheard() const { return isBeforeNextList(soldUnheard_); }
    /// Whether a list of the player's statuses has not reached the client, and none has since. The client
    /// asks for them again only after an answer of its own is lost, and at a login.
    bool hasLostStatusList() const { return latestStatusListLost_ > latestStatusListReached_; }
    /// Something has changed a status on show besides a list, so that a list asked for before it may be kept
    /// out of it.
    void noteStatusChanged() { ++statusChanges_; }
    /// Whether nothing is on its way: no request to the server, and no answer to a client that still waits.
    bool isQuiet();
    /// Whether the client has heard of all that has changed that account on the server.
    bool hasHeardAccount(practice::PlayerId player, Currency currency)
    {
        return accounts_.isHeard(player, currency);
    }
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
        /// A list of the definitions or of the instances that takes the place of all that the client holds.
        bool replacesAll = false;
        AccountWatch::Served accounts;
        /// That of the request, if it names one.
        std::optional<double> session;
        /// Its place among the lists of the statuses in the order asked for, or 0.
        int list = 0;
        /// The changes to statuses that had reached the client when it was asked for.
        int changesBefore = 0;
        /// The registration that a play names, or 0.
        int registration = 0;
    };

    bool goesWrong() { return !isHealed_ && dice_.chance(faultRate_); }
    bool isServerAway() const { return !isHealed_ && scheduler().elapsed() < awayUntil_; }
    static bool isCatchUpTask(const QString& task);
    static bool isLost(Fate fate);
    static bool isLie(Fate fate) { return fate == Fate::BIT_FLIPPED || fate == Fate::FIELD_LOST; }
    /// Whether an excuse noted when that many lists had been asked for still stands: only a list that nothing
    /// else changed a status while it was out is shown whole.
    bool isBeforeNextList(std::optional<int> listsAsked) const
    {
        return listsAsked && latestStatusListShownWhole_ <= *listsAsked;
    }
    void noteUnheard(std::optional<int>& excuse) { excuse = statusListsAsked_; }
    void noteTruth(const Order& order, Fate fate);
    /// Of the lists of the player's statuses, by the order in which they were asked for; 0 is none.
    void noteStatusList(int list, bool hasReached, bool isShownWhole = false);
    void noteReadLost(const practice::WebRequest& request);
    void mayGoAwayAfter(const Order& order, Fate fate);
    void notePlayLost(const Order& order);
    Fate drawFate(const practice::WebRequest& request);
    Milliseconds drawDelay();
    Milliseconds drawHoldBack(const QString& task);
    Order noteServed(const std::optional<TaskResponse>& response);
    void answerLater(HttpExchange& exchange, const Order& order, const practice::WebReply& reply, Fate fate);
    void noteAnswered(const Order& order, Fate fate);
    void noteLost(const Order& order);
    bool isHeard(const Order& order, Fate fate) const;
    void noteDelivered(const Order& order, Fate fate);
    /// `read` is the place of a read of an account among those asked for, or 0.
    practice::WebReply serve(const practice::WebRequest& request, Order& order, int read);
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
    /// Since a lie that no login has followed.
    bool isLieStanding_ = false;
    bool hasLiedOfDefinitions_ = false;
    bool hasLiedOfInstances_ = false;
    /// The lists of the statuses asked for by then, for each excuse that lasts until the next.
    std::optional<int> lieUntilList_;
    std::optional<int> servedUnheard_;
    std::optional<int> soldUnheard_;
    int statusListsAsked_ = 0;
    int readsAsked_ = 0;
    int latestStatusListLost_ = 0;
    int latestStatusListReached_ = 0;
    int latestStatusListShownWhole_ = 0;
    int statusChanges_ = 0;
    int registrationsServed_ = 0;
    /// The latest registration, in the order served, whose answer has reached the client.
    int registrationsDelivered_ = 0;
    Milliseconds awayUntil_{0};
    int unserved_ = 0;
    /// The exchanges that still wait for their answers.
    QList<QPointer<HttpExchange>> waiting_;
    AccountWatch accounts_;
    std::set<QString> secrets_;
    std::set<int> playsLost_;
};

} // namespace spincup
