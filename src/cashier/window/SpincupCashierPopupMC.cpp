/*
 * Builds the cashier clip from its movie file and leads the player through its frames. The movie
 * is a shared future held for the whole process: prepare() fills it ahead of time, and create()
 * takes it from there or reads the file itself. A click on a product goes through onClickLocal()
 * and select() to the confirmation, and a click there through answer() to the processing frame and
 * the callback. Recovery has its own two buttons, which call their actions directly. Each view
 * moves to its frame before it fills in that frame's parts.
 */
#include "cashier/window/SpincupCashierPopupMC.h"

#include "platform/clips/Graphics.h"
#include "platform/clips/Movie.h"
#include "platform/clips/format/MovieFile.h"
#include "platform/runtime/Logging.h"
#include "platform/runtime/ProcessScope.h"
#include "platform/storage/Folders.h"

#include <QFile>
#include <QThreadPool>

#include <future>

namespace spincup {
namespace {

constexpr auto MOVIE = "/ui/cashier.rkm";
constexpr auto CLASS_NAME = "com.korvane.client.spincup.cashier.CashierClip";

// Compared with currentFrame(), hence a number; the other frames are only gone to, by text.
constexpr int LIST_FRAME = 1;
constexpr auto CONFIRM_FRAME = "2";
constexpr auto PROCESSING_FRAME = "3";
constexpr auto RECOVER_FRAME = "4";
// How many numbered slots init() fills or clears.
constexpr int PRODUCT_BUTTONS = 10;

bool isWithdrawnOnIOS(const QString& id)
{
    return id == "60k_cash_i" || id == "900_gold_i";
}

// An id that is not listed here keeps its up-sale.
bool hasUpsaleOnIOS(const QString& id)
{
    return id != "30k_cash_i" && id != "420_gold_i";
}

QString wholeUnits(double cents)
{
    return AmountVO(cents).toString(false, true);
}

using LoadedMovie = std::shared_future<std::shared_ptr<const Movie>>;

/// The installed movie, while it is held for the next visit.
struct CashierMovie {
    // Shared, so that several visits can each get() the same movie. A default future is not valid,
    // which stands for nothing held.
    LoadedMovie movie;
};

std::shared_ptr<const Movie> readMovie(const QString& path, std::optional<Picture::Detail> ahead)
{
    QFile file(path);
    // A file that cannot be opened is decoded as empty data, so decodeMovie() judges a missing
    // movie as it does a damaged one.
    const auto movie = Movie::create(decodeMovie(file.open(QIODevice::ReadOnly) ? file.readAll() : ""));
    if (ahead)
        movie->prepareRootArt(LIST_FRAME, *ahead);
    return movie;
}

/// Reads the movie, on another thread if `ahead`, where a damaged one becomes the future's exception.
LoadedMovie startReading(std::optional<Picture::Detail> ahead)
{
    const QString path = Folders::getInstance().applicationFolder() + MOVIE;
    // A std::promise cannot be copied, but a std::function needs a callable that can be, so the
    // promise is shared. This also keeps it alive until the worker has answered.
    auto promise = std::make_shared<std::promise<std::shared_ptr<const Movie>>>();
    const auto read = [promise, path, ahead] {
        try {
            promise->set_value(readMovie(path, ahead));
        } catch (const DamagedMovie&) {
            promise->set_exception(std::current_exception());
        }
    };
    LoadedMovie loaded = promise->get_future().share();
    // Without `ahead` the read runs right here, and the future is ready on return.
    if (ahead)
        QThreadPool::globalInstance()->start(read);
    else
        read();
    return loaded;
}

} // namespace

void SpincupCashierPopupMC::prepare(double pixelsPerUnit)
{
    // While a movie is held a further call changes nothing, even for another scale: after
    // prepare(1.0), prepare(2.0) keeps the pictures made for 1.0.
    LoadedMovie& held = ProcessScope::instance<CashierMovie>().movie;
    if (!held.valid())
        held = startReading(detailFor(pixelsPerUnit));
}

void SpincupCashierPopupMC::release()
{
    // Does not wait for a read that is under way, as the future of a promise does not block when
    // it is let go.
    ProcessScope::instance<CashierMovie>().movie = {};
}

bool SpincupCashierPopupMC::isPrepared()
{
    // True as soon as reading has begun, and also when it has ended in an exception.
    return ProcessScope::instance<CashierMovie>().movie.valid();
}

Owned<SpincupCashierPopupMC> SpincupCashierPopupMC::create()
{
    ClipButton::registerClass();
    // Has to be registered before createRoot(), whose root is accepted below only if it is of this
    // class.
    ClassRegistry::getInstance().add<SpincupCashierPopupMC>(CLASS_NAME);
    const LoadedMovie& held = ProcessScope::instance<CashierMovie>().movie;
    // A movie read here serves this one clip and is not held for later visits.
    const LoadedMovie movie = held.valid() ? held : startReading(std::nullopt);
    try {
        // Here get() waits for a read that is still running, and rethrows the DamagedMovie that it
        // met.
        if (Owned<Clip> root = movie.get()->createRoot(); qobject_cast<SpincupCashierPopupMC*>(root.get()))
            return Owned<SpincupCashierPopupMC>(static_cast<SpincupCashierPopupMC*>(root.release()));
    } catch (const DamagedMovie& damage) {
        Logging::error("SpincupCashierPopupMC.create(): ", damage.what());
    }
    return makeOwned<SpincupCashierPopupMC>();
}

void SpincupCashierPopupMC::init(ResultHandler callBack, PaymentProducts products)
{
    callBack_ = std::move(callBack);
    productData_ = std::move(products);
    // The data is kept in any case, but a processing text or a recovery that is already showing is
    // left alone.
    if (currentFrame() != LIST_FRAME)
        return;
    int number = 0;
    for (const MobilePaymentProductVO& product : productData_)
        addProduct(++number, product);
    // With 7 products, slots 1 to 7 are filled and 8 to 10 are cleared.
    while (number < PRODUCT_BUTTONS)
        removeProduct(++number);
    addButton(CLOSE_BUTTON_ID);
}

void SpincupCashierPopupMC::addProduct(int number, const MobilePaymentProductVO& product)
{
    addButton(concat(BUTTON_PREFIX, number), product.titel);
    setFrame(concat(BUTTON_PREFIX, number, ".card"), product.id);
    setText(concat(TEXT_PREFIX, number), product.priceAmount);
}

void SpincupCashierPopupMC::removeProduct(int number)
{
    hide(concat(BUTTON_PREFIX, number));
    setText(concat(TEXT_PREFIX, number), {});
}

// Works on the products that init() stored, so it has to come after it.
void SpincupCashierPopupMC::disableOnIOS()
{
    // Kept for select(), which withdraws the up-sale only when a product's confirmation is shown.
    isIOS_ = true;
    for (int number = 1; const MobilePaymentProductVO& product : productData_) {
        if (isWithdrawnOnIOS(product.id))
            removeProduct(number);
        // Counts withdrawn products too. They also stay in productData_, so button numbers keep
        // matching their entries.
        ++number;
    }
}

void SpincupCashierPopupMC::addButton(const QString& name, const OptionalText& label)
{
    auto* button = child<ClipButton>(name);
    if (!button)
        return Logging::error("SpincupCashierPopupMC.addButton(", name, "): Button not found");
    Logging::debug("SpincupCashierPopupMC.addButton(id=", name, ", label=", label, ")");
    button->setButtonText(label.value_or(QString()));
    // All buttons share one handler, which tells them apart by id.
    buttons_.addInit(button, name, [this](const ClipButton& clicked) { onClickLocal(clicked); });
}

void SpincupCashierPopupMC::onClickLocal(const ClipButton& button)
{
    const QString id = button.id();
    // Buttons count from 1 and products from 0: "productButton3" leaves "3", which selects entry
    // 2.
    if (id.startsWith(BUTTON_PREFIX))
        select(productData_.at(id.sliced(qstrlen(BUTTON_PREFIX)).toUInt() - 1));
    else if (id == CLOSE_BUTTON_ID)
        answer(CANCEL_PURCHASE);
    else if (id == CONFIRM_BUTTON_ID)
        answer(BUY_REGULAR_PRODUCT, selectedProduct_.id);
    else if (id == CONFIRM_SPECIAL_BUTTON_ID)
        answer(BUY_SPECIAL_PRODUCT, selectedProduct_.idUpsale);
}

void SpincupCashierPopupMC::select(const MobilePaymentProductVO& product)
{
    selectedProduct_ = product;
    gotoAndStop(CONFIRM_FRAME);
    initConfirmView();
    // Comes after initConfirmView(), which would otherwise fill in again the texts that this
    // clears.
    if (isIOS_ && !hasUpsaleOnIOS(product.id))
        withdrawUpsale();
}

void SpincupCashierPopupMC::initConfirmView()
{
    const MobilePaymentProductVO& product = selectedProduct_;
    const double amount = parseNumber(product.virtualAmount);
    const double upsaleAmount = parseNumber(product.virtualUpsaleAmount);
    addButton(CONFIRM_BUTTON_ID);
    addButton(CONFIRM_SPECIAL_BUTTON_ID);
    setFrame("offers", product.id);
    setText("productText", concat(wholeUnits(amount), " ", product.virtualCurrency));
    setText("productPriceText", product.priceAmount);
    // The extra that the up-sale gives: 3000000 and 4500000 cents differ by 1500000, which is
    // 15000 whole units.
    setText("upsaleProductAddonText", wholeUnits(upsaleAmount - amount));
    setText("upsaleProductText", concat(wholeUnits(upsaleAmount), " ", product.virtualCurrency));
    setText("upsaleProductPriceText", product.priceUpsaleAmount);
}

void SpincupCashierPopupMC::withdrawUpsale()
{
    setText("upsaleProductAddonText", "Not Available");
    setText("upsaleProductText", {});
    setText("upsaleProductPriceText", {});
    hide(CONFIRM_SPECIAL_BUTTON_ID);
    hide("upsaleCaption");
}

void SpincupCashierPopupMC::answer(Result result, const QString& productId)
{
    // Shown before the handler runs, since the handler may put another text in its place or close
    // the window.
    setMcProcessingText("Processing...", Mood::WAITING);
    if (const ResultHandler handler = callBack_) // a copy, as it may destroy this clip
        handler(result, productId);
}

QString SpincupCashierPopupMC::mcProcessingText() const
{
    const auto* field = child<TextField>("processingText");
    return field ? field->text() : QString();
}

void SpincupCashierPopupMC::setMcProcessingText(const QString& text, Mood mood)
{
    // The text field and the mood clip are looked up on the frame that is showing, so the move
    // comes first.
    gotoAndStop(PROCESSING_FRAME);
    setText("processingText", text);
    setFrame("mood", mood == Mood::WAITING ? "waiting" : mood == Mood::SUCCESS ? "success" : "notice");
}

void SpincupCashierPopupMC::setRecoveringText(Action recover, Action close, const StorePurchase& purchase)
{
    const ItemValue value = getAmountFromItemId(purchase.productId);
    gotoAndStop(RECOVER_FRAME);
    setText("recoveringText", "Reason failed:\n" + purchase.error);
    setText("recoverBtn.buttonLabel", value.amount.toString(false));
    // The art holds both symbols, and the one that does not fit the currency is hidden.
    hide(value.currency() == Currency::CASH ? "recoverBtn.recoverGoldSymbol"
                                            : "recoverBtn.recoverCashSymbol");
    onFirstClick("recoverBtn", std::move(recover));
    onFirstClick("recoverClose", std::move(close));
}

void SpincupCashierPopupMC::onFirstClick(const QString& name, Action action)
{
    Clip* button = child(name);
    if (!button)
        return;
    button->setMouseEnabled(true);
    button->setButtonMode(true);
    // Removes the action of an earlier recovery, which would otherwise run along with the new one.
    disconnect(button, &Clip::clicked, this, nullptr);
    const auto spend = [button, action = std::move(action)] {
        button->setButtonMode(false);
        button->gotoAndStop(ClipButton::INACTIVE_STATE);
        // Runs last, when the button already looks spent, so nothing here touches the button after
        // it.
        action();
    };
    // The first click ends the connection, and so does the end of this clip.
    connect(button, &Clip::clicked, this, spend, Qt::SingleShotConnection);
}

void SpincupCashierPopupMC::destroy()
{
    buttons_.destroy();
    // From now on answer() finds no handler and calls nothing.
    callBack_ = {};
}

void SpincupCashierPopupMC::setText(const QString& path, const QString& text)
{
    if (auto* field = child<TextField>(path))
        field->setText(text);
}

void SpincupCashierPopupMC::setFrame(const QString& path, const QString& label)
{
    if (Clip* clip = child(path))
        clip->gotoAndStop(label);
}

void SpincupCashierPopupMC::hide(const QString& path)
{
    // Looks for any display object and not just clips, so that a caption can be hidden as well as
    // a button.
    if (auto* part = child<DisplayObject>(path))
        part->setVisible(false);
}

} // namespace spincup
