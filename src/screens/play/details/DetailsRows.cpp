/*
 * Turns the active tournament into the texts of the details list. The constructor subscribes to
 * the screen model; from there a change of tournament goes through follow(), which writes the
 * fixed terms and prizes and then listens to that tournament's player count. Clock and playon
 * changes come straight from the model. The price of the next playon depends on both sources, so
 * showNextPlayon() is reached from either.
 */
#include "screens/play/details/DetailsRows.h"

#include "core/StaticUtils.h"
#include "screens/play/active/SpincupDetailsScreenPM.h"

namespace spincup {

void DetailsPrize::setPrizes(const SpincupPrizeLimitVO::Prizes& prizes)
{
    // An amount that is not above zero becomes an empty text instead of "0", so 0 cents in gold
    // leaves prizeGold empty.
    const auto textOf = [&](Currency currency) {
        const AmountVO amount = SpincupPrizeLimitVO::getPrizeAmount(prizes, currency);
        return prizeDefined(amount) ? StaticUtils::formatNumberNoDecimals(amount) : QString();
    };
    setPrizeCash(textOf(Currency::CASH));
    setPrizeGold(textOf(Currency::GOLD));
    setPrizePoints(textOf(Currency::POINTS));
}

// Amount and currency are judged separately: a missing amount reads "N/A", a missing currency
// gives an empty label.
void DetailsPrice::setPrice(const std::optional<AmountVO>& amount, const std::optional<Currency>& currency)
{
    setBuyinString(amount ? StaticUtils::formatNumberNoDecimals(*amount) : "N/A");
    setCurrency(currency ? currency->toString() : "");
}

DetailsRows::DetailsRows(const SpincupDetailsScreenPM& pModel) : pModel_(pModel)
{
    using PM = SpincupDetailsScreenPM;
    watch(&pModel, &PM::activeTourneyChanged, this, [this] { follow(pModel_.activeTourney().get()); });
    watch(&pModel, &PM::durationChanged, this, [this] { setDuration(pModel_.duration()); });
    // The countdown is kept in milliseconds and formatSeconds() is given seconds, so 90000 is
    // passed on as 90.
    connect(&pModel, &PM::countdownValueChanged, this,
            [this] { setTimeLeft(StaticUtils::formatSeconds(pModel_.countdownValue() / 1000)); });
    watch(&pModel, &PM::remainingPlayonsChanged, this, [this] {
        setPlayonsLeft(toText(pModel_.remainingPlayons()));
        showNextPlayon();
    });
}

void DetailsRows::follow(const SpincupVO* tourney)
{
    // Must come before the null check: the handler below holds the bare tournament pointer, so it
    // has to go even when no tournament follows.
    tourneyWatches_.clear();
    if (!tourney)
        return;
    showDefinition(tourney->definition());
    showNextPlayon();
    watch(tourney, &SpincupVO::playersRegisteredCountChanged, tourneyWatches_,
          [this, tourney] { showPlayers(*tourney); });
}

void DetailsRows::showDefinition(const SpincupDefinition& definition)
{
    setName(definition.name);
    setDescription(definition.desc);
    setMachine(definition.slotDef.name);
    // The start credits come from the screen model, unlike the other texts here, which come from
    // the definition.
    setStartCredits(StaticUtils::formatNumberNoDecimals(pModel_.startAmount()));
    buyIn_.setPrice(definition.buyIn, definition.currency);
    showPrizes(definition.prizeLimit);
}

void DetailsRows::showPrizes(const SpincupPrizeLimitVO& limits)
{
    // The cut is part of the label: a firstCut of 10 reads "Top 10 prize".
    firstPrize_.setKey(concat("Top ", limits.firstCut, " prize"));
    firstPrize_.setPrizes(limits.firstPrizes);
    secondPrize_.setKey(concat("Top ", limits.secondCut, " prize"));
    secondPrize_.setPrizes(limits.secondPrizes);
    cutOffPrize_.setKey("Tourney Prize");
    cutOffPrize_.setPrizes(limits.cutOffPrizes);
    setCutOff(StaticUtils::formatNumberNoDecimals(limits.cutOff));
}

void DetailsRows::showPlayers(const SpincupVO& tourney)
{
    const int count = tourney.playersRegisteredCount();
    const int seats = tourney.definition().maxEntries;
    // Without a positive limit the count stands alone: 12 players read "12 of 50" with 50 seats,
    // but "12" with 0.
    setPlayers(seats > 0 ? concat(count, " of ", seats) : toText(count));
}

void DetailsRows::showNextPlayon()
{
    // The playon watcher may call this while no tournament is active.
    const TourneyPtr& tourney = pModel_.activeTourney();
    if (!tourney)
        return;
    constexpr int firstPlayon = 2;
    // A registered player sees the playon that comes next for them; anyone else sees number 2. If
    // there is none, the price falls back to "N/A" without a currency.
    const auto next =
        tourney->playerRegistered() ? tourney->getNextPlayon() : tourney->definition().getPlayon(firstPlayon);
    if (next)
        playon_.setPrice(next->cost, next->currency);
    else
        playon_.setPrice(std::nullopt, std::nullopt);
}

} // namespace spincup
