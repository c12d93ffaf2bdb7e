#pragma once

#include "cashier/purchase/Items.h"
#include "platform/device/StoreRecords.h"
#include "widgets/clips/ClipButton.h"

namespace spincup {

/// The cashier's clip: product list, confirmation with its up-sale, processing and recovery, a frame each.
/// A part that the art lacks is passed over.
class SpincupCashierPopupMC final : public Clip {
    Q_OBJECT

public:
    enum Result { NO_SELECTION, BUY_REGULAR_PRODUCT, BUY_SPECIAL_PRODUCT, CANCEL_PURCHASE };
    /// How the processing frame illustrates its text.
    enum class Mood { WAITING, NOTICE, SUCCESS };

    using ResultHandler = std::function<void(Result, const QString& productId)>;
    using Action = std::function<void()>;

    static constexpr auto BUTTON_PREFIX = "productButton";
    static constexpr auto TEXT_PREFIX = "productText";
    static constexpr auto CLOSE_BUTTON_ID = "closeButton";
    static constexpr auto CONFIRM_BUTTON_ID = "confirmButton";
    static constexpr auto CONFIRM_SPECIAL_BUTTON_ID = "confirmSpecialButton";

    /// From the installed movie; without that, a clip that has no parts.
    static Owned<SpincupCashierPopupMC> create();
    /// Begins to read the movie and to decode the pictures of its product list on other threads, for a
    /// window in which a design unit is `pixelsPerUnit` pixels, so that a visit waits for neither. The movie
    /// is then held for the visits that follow, until `release`.
    static void prepare(double pixelsPerUnit);
    /// Lets go of the movie that is held; a window that is open keeps its own.
    static void release();
    static bool isPrepared();

    explicit SpincupCashierPopupMC(ClipArt art = {}) : Clip(std::move(art)) {}

    /// Stays on the frame that it is on.
    void init(ResultHandler callBack, PaymentProducts products);
    /// Withdraws what costs more than that store allows.
    void disableOnIOS();

    /// Empty on any other frame.
    QString mcProcessingText() const;
    void setMcProcessingText(const QString& text, Mood mood);
    /// Each action is called at most once.
    void setRecoveringText(Action recover, Action close, const StorePurchase& purchase);

    void destroy();

private:
    void addButton(const QString& name, const OptionalText& label = {});
    void addProduct(int number, const MobilePaymentProductVO& product);
    void removeProduct(int number);
    void onClickLocal(const ClipButton& button);
    void select(const MobilePaymentProductVO& product);
    void initConfirmView();
    void withdrawUpsale();
    void answer(Result result, const QString& productId = {});
    void onFirstClick(const QString& name, Action action);

    void setText(const QString& path, const QString& text);
    void setFrame(const QString& path, const QString& label);
    void hide(const QString& path);

    ResultHandler callBack_;
    PaymentProducts productData_;
    MobilePaymentProductVO selectedProduct_;
    bool isIOS_ = false;
    ClipButtonCollection buttons_;
};

} // namespace spincup
