/*
 * Builds a title's movie and demo configuration, drives the machine frame by frame and clicks it
 * through the window. Construction loads the art and puts the root into the stage; start then
 * connects the host and the credits, and has to come before any spin. loss makes a plain result
 * from the reel strips, and win and bonusTrigger alter such a result. play clicks spin, hands a
 * result over and steps the clock until the host's done list has caught up with its requests.
 */
#include "support/machine/HostedMachine.h"

#include "machine/contract/Find.h"
#include "platform/clips/Fonts.h"
#include "platform/clips/format/MovieFile.h"
#include "platform/storage/Folders.h"

#include <QFile>
#include <QFileInfo>

namespace spincup {
namespace {

constexpr int PATIENCE_FRAMES = 120 * Scheduler::FRAMES_PER_SECOND;

QByteArray readInstalled(const QString& path)
{
    QFile file(Folders::getInstance().applicationFolder() + '/' + path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(("The art has not been built: " + path).toStdString());
    return file.readAll();
}

// Runs as an argument of the delegating constructor, so fonts and titles are registered before any
// member is built.
std::shared_ptr<const Movie> loadMovie(const QString& title)
{
    loadFonts();
    titles::registerTitles();
    return Movie::create(decodeMovie(readInstalled(HostedMachine::titleNamed(title).moviePath())));
}

} // namespace

HostedMachine::HostedMachine(const QString& title, QSize windowSize)
    : HostedMachine(title, loadMovie(title), windowSize)
{}

// Members are built in the order host, config, stage, root_, so the root can rely on the window
// and the host being there. A default QSize is invalid and selects the movie's own size.
HostedMachine::HostedMachine(const QString& title, std::shared_ptr<const Movie> movie, QSize windowSize)
    : config(configOf(titleNamed(title))), stage(windowSize.isValid() ? windowSize : movie->size().toSize()),
      root_(&dynamic_cast<SlotRootBase&>(*movie->createRoot().release()))
{
    root_->setParentItem(stage.window().contentItem());
}

HostedMachine::~HostedMachine()
{
    // Silences the test's callback first, so a call made during teardown can't reach it. The root
    // goes here rather than with the members, so deferred deletions run while the stage and host
    // still exist.
    host.onCall = nullptr;
    root_.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

HostedMachine& HostedMachine::start(SlotOptions options)
{
    slot().setSlotServer(&host);
    slot().setProperty(SlotProperty::DECIMALS, "false");
    slot().init(config, Currency::DEFAULT, options);
    slot().moneyToSlotResult(START_CREDITS);
    host.bonusMachine = dynamic_cast<IServerSlotBonus*>(&slot());
    if (host.bonusMachine)
        host.bonusMachine->setBonusServer(&host);
    return *this;
}

titles::Title HostedMachine::titleNamed(const QString& name)
{
    const std::vector<titles::Title> all = titles::allTitles();
    // Returns a copy, because the list it searches ends with the call.
    if (const titles::Title* title = findFirst(all, &titles::Title::name, name))
        return *title;
    throw std::invalid_argument(("There is no title " + name).toStdString());
}

MachineConfig HostedMachine::configOf(const titles::Title& title)
{
    // A bonus title named corsavel reads r5corsavel.xml, while r5noirvale already has the prefix
    // and keeps its name.
    const QString prefix = title.hasBonusGame && !title.name.startsWith("r5") ? "r5" : "";
    const QString demoFile =
        concat(QFileInfo(title.moviePath()).path(), "/demo/", prefix, title.name, ".xml");
    return MachineConfig::parse(QString::fromUtf8(readInstalled(demoFile))).value();
}

bool HostedMachine::isShown(const QString& path) const
{
    const auto* object = find<DisplayObject>(path);
    return object && object->isVisible();
}

QString HostedMachine::text(const QString& path) const
{
    const auto* field = find<TextField>(path);
    return field ? field->text() : "no field " + path;
}

ReelColumns HostedMachine::shownSymbols() const
{
    ReelColumns columns;
    for (int number = 1; number <= config.reels.getNumberOfReels(); ++number) {
        // The column is added even for a reel without a stopped strip, which leaves it empty and
        // keeps the indexes aligned.
        QStringList& column = columns.emplace_back();
        if (const SymbolStrip* strip = find<ReelMc>(concat("reelpanel.reel", number))->stoppedReel()) {
            for (const SymbolStrip::Row& row : strip->rows)
                column.append(row.symbolId);
        }
    }
    return columns;
}

void HostedMachine::click(const DisplayObject* target)
{
    if (!target)
        return qWarning("There is nothing to click");
    stage.clickAt(target->mapToScene(target->bounds().center()).toPoint());
}

void HostedMachine::pickField(int fieldId)
{
    const BonusField* field = bonusGame().fields().find(fieldId);
    click(field ? field->button() : nullptr);
}

SlotSpinResultVO HostedMachine::loss() const
{
    SlotSpinResultVO result{.payout = AmountVO(), .balance = slot().getCredits()};
    for (const SlotConfigReelVO& strip : config.reels.strips) {
        QStringList& column = result.reels.emplace_back();
        // The size already counts the new column, so reel 1 takes symbols 3, 4 and 5. On a strip
        // of ten, reel 3 takes 9, 0 and 1.
        for (std::size_t row = 0; row < 3; ++row)
            column.append(strip.symbols[(3 * result.reels.size() + row) % strip.symbols.size()].id);
    }
    return result;
}

SlotSpinResultVO HostedMachine::win(const QString& winId, std::optional<int> credits) const
{
    const SlotConfigWinVO* configured = config.wins.getWinFromId(winId);
    if (!configured)
        throw std::invalid_argument(("There is no win " + winId).toStdString());
    SlotSpinResultVO result = loss();
    for (const SlotConfigWinReelVO& reel : configured->reels) {
        const QString symbol = reel.symbolId == "wild" ? SymbolId::WILDCARD : reel.symbolId;
        // Reel ids and payline rows count from 1: reel 2 on row 3 is reels[1][2].
        result.reels.at(static_cast<std::size_t>(reel.id - 1))[config.paylines.front().row(reel.id) - 1] =
            symbol;
    }
    result.credits = credits.value_or(configured->payoutFactor);
    // 50 credits at a coin of 20 cents pay 1000 cents.
    result.payout =
        AmountVO(result.credits * AmountVO::parse(*slot().getProperty(SlotProperty::COIN_SIZE)).cents);
    result.balance->add(*result.payout);
    result.freeSpins = configured->freeSpins;
    result.wins = {{.name = configured->name,
                    .credits = result.credits,
                    .payout = result.payout,
                    .freeSpins = result.freeSpins,
                    .payline = configured->isScatter ? 0 : 1}};
    return result;
}

SlotSpinResultVO HostedMachine::bonusTrigger() const
{
    SlotSpinResultVO result = loss();
    // Strips name the bonus symbol in one of two ways; the first strip decides which id the middle
    // row gets.
    const bool isSpeltOut = config.reels.strips.front().getSymbolFromId(SymbolId::BONUS_SYMBOL) != nullptr;
    result.reels.front()[1] = isSpeltOut ? SymbolId::BONUS_SYMBOL : SymbolId::BONUS;
    result.bonusSymbolsWon = 1;
    result.startBonusGame = true;
    return result;
}

SpinResultPtr HostedMachine::answer(SlotSpinResultVO result)
{
    const auto record = std::make_shared<const SlotSpinResultVO>(std::move(result));
    slot().spinResult(record);
    return record;
}

int HostedMachine::runUntil(const std::function<bool()>& condition)
{
    // The condition is tested before each step, so one that already holds gives 0 frames.
    int frames = 0;
    for (; !condition() && frames < PATIENCE_FRAMES; ++frames)
        static_cast<SteppedScheduler&>(scheduler()).advanceFrames(1);
    if (frames == PATIENCE_FRAMES)
        qWarning("The machine never got there");
    return frames;
}

int HostedMachine::runUntilDone()
{
    // Spins and nudges both add a request, and spinDone alone adds to done.
    return runUntil([this] { return host.done.size() >= host.requests.size(); });
}

void HostedMachine::play(SlotSpinResultVO result)
{
    pressSpin();
    answer(std::move(result));
    runUntilDone();
}

void HostedMachine::enterBonusGame()
{
    play(bonusTrigger());
    // Visibility alone may come while the intro still plays.
    runUntil([this] { return bonusGame().isVisible() && !bonusGame().isPlaying(); });
}

} // namespace spincup
