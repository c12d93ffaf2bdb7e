/*
 * Declares the objects that QML binds to for the details list: one main object with plain texts,
 * and nested ones for three prizes and two prices. The main object owns the nested ones by value
 * and hands out pointers to them, so their addresses stay fixed while the texts inside change and
 * notify. Data runs one way, from the screen model into these properties; nothing here writes back
 * to the model.
 */
#pragma once

#include "platform/runtime/Observable.h"
#include "tournament/records/SpincupDefinition.h"

#include <QQmlEngine>

namespace spincup {

/// What one prize pays, as texts. A currency in which it pays nothing has the empty text.
class DetailsPrize : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    SPINCUP_PROPERTY(QString, key, setKey, {})
    SPINCUP_PROPERTY(QString, prizeCash, setPrizeCash, {})
    SPINCUP_PROPERTY(QString, prizeGold, setPrizeGold, {})
    SPINCUP_PROPERTY(QString, prizePoints, setPrizePoints, {})

public:
    // The test is on cents, so an amount of 1 cent already counts as a prize, while zero and
    // negative amounts do not.
    static bool prizeDefined(AmountVO amount) { return amount.cents > 0; }

    // Rewrites the three currency texts together, so none is left over from an earlier tournament.
    // The key is set separately.
    void setPrizes(const SpincupPrizeLimitVO::Prizes& prizes);
};

/// What a registration costs.
class DetailsPrice : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    SPINCUP_PROPERTY(QString, buyinString, setBuyinString, {})
    /// The currency's label, by which it is pictured.
    SPINCUP_PROPERTY(QString, currency, setCurrency, {})

public:
    // Either argument may be empty; the text properties are set in both cases.
    void setPrice(const std::optional<AmountVO>& amount, const std::optional<Currency>& currency);
};

class SpincupDetailsScreenPM;
class SpincupVO;

/// What the rows of the details list say about the active tournament.
class DetailsRows : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    SPINCUP_PROPERTY(QString, name, setName, {})
    SPINCUP_PROPERTY(QString, description, setDescription, {})
    SPINCUP_PROPERTY(QString, machine, setMachine, {})
    SPINCUP_PROPERTY(QString, timeLeft, setTimeLeft, {})
    SPINCUP_PROPERTY(QString, duration, setDuration, {})
    SPINCUP_PROPERTY(QString, players, setPlayers, {})
    SPINCUP_PROPERTY(QString, startCredits, setStartCredits, {})
    SPINCUP_PROPERTY(QString, playonsLeft, setPlayonsLeft, {})
    SPINCUP_PROPERTY(QString, cutOff, setCutOff, {})
    Q_PROPERTY(spincup::DetailsPrize* firstPrize READ firstPrize CONSTANT)
    Q_PROPERTY(spincup::DetailsPrize* secondPrize READ secondPrize CONSTANT)
    Q_PROPERTY(spincup::DetailsPrize* cutOffPrize READ cutOffPrize CONSTANT)
    Q_PROPERTY(spincup::DetailsPrice* buyIn READ buyIn CONSTANT)
    Q_PROPERTY(spincup::DetailsPrice* playon READ playon CONSTANT)

public:
    // Keeps a reference to the model, which therefore has to outlive this object.
    explicit DetailsRows(const SpincupDetailsScreenPM& pModel);

    // The pointers lead to members of this object and are valid as long as it lives; callers must
    // not delete them.
    DetailsPrize* firstPrize() { return &firstPrize_; }
    DetailsPrize* secondPrize() { return &secondPrize_; }
    DetailsPrize* cutOffPrize() { return &cutOffPrize_; }
    DetailsPrice* buyIn() { return &buyIn_; }
    DetailsPrice* playon() { return &playon_; }

private:
    // Null is accepted and ends the watching of the former tournament.
    void follow(const SpincupVO* tourney);
    void showDefinition(const SpincupDefinition& definition);
    void showPrizes(const SpincupPrizeLimitVO& limits);
    void showPlayers(const SpincupVO& tourney);
    // Reads the active tournament from the model itself, which lets both the tournament and the
    // playon handlers call it without arguments.
    void showNextPlayon();

    const SpincupDetailsScreenPM& pModel_;
    DetailsPrize firstPrize_;
    DetailsPrize secondPrize_;
    DetailsPrize cutOffPrize_;
    DetailsPrice buyIn_;
    DetailsPrice playon_;
    // Holds what is tied to one tournament, apart from the model's watches, which last as long as
    // this object. Being the last member, it is destroyed before the prices and prizes.
    Watches tourneyWatches_;
};

} // namespace spincup
