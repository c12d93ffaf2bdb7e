/*
 * Pictures the cashier from the product list through confirmation, payment, failure and recovery,
 * and again with the products for iOS. The scenes steer a practice store and a practice server:
 * they make a request fail or the store stall just before the click that depends on it, then step
 * the clock to the moment to be pictured.
 */
#include "Gallery.h"

#include "platform/device/DesktopDevice.h"
#include "support/application/RunningApplication.h"

namespace spincup {
namespace {

void enterCashier(RunningApplication& app)
{
    app.click("cashButton");
    app.finishZoom();
}

void drawPurchase(Gallery& gallery)
{
    RunningApplication app;
    app.logIn();
    enterCashier(app);
    gallery.saveInEveryShape(app.stage, "cashier/products");
    app.click("productButton4");
    gallery.saveInEveryShape(app.stage, "cashier/confirm");
    app.click("confirmSpecialButton");
    gallery.save("cashier/processing", app.stage.grab());
    app.advance(practice::PracticeStore::PAYMENT_TIME + 1s);
    // One sale on record and nothing left among the owned products: both must hold for a finished
    // purchase.
    gallery.expect(app.store.sales().size() == 1 && app.store.owned().empty(), "a finished purchase");
    gallery.save("cashier/success", app.stage.grab());
}

void drawRecovery(Gallery& gallery)
{
    RunningApplication app({.size = {1280, 800}});
    app.logIn();
    enterCashier(app);
    app.click("productButton10");
    gallery.save("cashier/confirm-gold", app.stage.grab());
    app.server.failNext("/purchase.json");
    app.click("confirmButton");
    gallery.save("cashier/failure", app.stage.grab());

    // After these seconds the cash button must be in reach again, for enterCashier clicks it anew.
    app.advance(6s);
    enterCashier(app);
    // This time the later request fails, so the purchase is left half done and the next visit to
    // the cashier shows the recover frame.
    app.server.failNext("/tourneyconsume.json");
    app.click("productButton9");
    app.click("confirmButton");
    app.advance(7s);
    enterCashier(app);
    gallery.expect(app.stage.isShown("recoverBtn"), "the recover frame");
    gallery.save("cashier/recover", app.stage.grab());
    app.stage.resize({2400, 1080});
    gallery.save("cashier/recover-2400x1080", app.stage.grab());
}

/// The page while the store is slow to list its products, and the list that iOS offers.
void drawWaitingAndIos(Gallery& gallery)
{
    // Has to be in the scope before the application is made, which then finds it there from the
    // start.
    ProcessScope::provide<ApplicationInfo>(std::make_unique<IosStandInApplicationInfo>());
    RunningApplication app;
    app.logIn();
    app.store.arrange(practice::PracticeStore::Step::PRODUCTS, practice::PracticeStore::Mishap::STALL);
    app.click("cashButton");
    app.advance(1s);
    gallery.expect(app.stage.isShown("busy"), "the wait for the products");
    gallery.save("cashier/waiting", app.stage.grab());
    app.store.resume();
    app.advance();
    app.finishZoom();
    // Finding button 4 alone would prove little, since drawPurchase clicks it in the usual list
    // too.
    gallery.expect(app.stage.isShown("productButton4") && !app.stage.isShown("productButton5"),
                   "the products that iOS offers");
    gallery.save("cashier/products-ios", app.stage.grab());
    app.click("productButton4");
    gallery.save("cashier/confirm-ios", app.stage.grab());
}

const Gallery::Entry waiting("cashier-waiting", drawWaitingAndIos);
const Gallery::Entry purchase("cashier-purchase", drawPurchase);
const Gallery::Entry recovery("cashier-recovery", drawRecovery);

} // namespace
} // namespace spincup
