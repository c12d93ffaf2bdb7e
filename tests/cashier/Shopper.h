#pragma once

#include "cashier/window/SpincupCashierPopupFB.h"
#include "platform/clips/Graphics.h"
#include "platform/storage/Folders.h"
#include "practice/players/Accounts.h"
#include "server/model/MainModel.h"
#include "support/ScopedTest.h"
#include "support/application/RunningApplication.h"

#include <QTemporaryDir>

namespace spincup {

using practice::PracticeStore;
using Step = PracticeStore::Step;
using Mishap = PracticeStore::Mishap;

inline constexpr auto INTENT_POST = "/purchase.json";
inline constexpr auto CONSUME_POST = "/tourneyconsume.json";
inline constexpr auto FAILURE_POST = "/purchasefail.json";

/// Sits between the client and the practice server: keeps what is posted, and can answer in the server's
/// place.
class Wiretap final : public HttpTransport {
public:
    explicit Wiretap(HttpTransport& server) : server_(server) {}

    void start(HttpExchange& exchange) override
    {
        const QString path = QUrl(exchange.request().url).path();
        posted[path] = exchange.request().body.value_or(QByteArray());
        if (const auto forged = forgedReplies.extract(path))
            exchange.finish(forged.mapped().first, forged.mapped().second.toUtf8());
        else
            server_.start(exchange);
    }

    /// The last body for each path.
    std::map<QString, QString> posted;
    /// Status and body, used once.
    std::map<QString, std::pair<int, QString>> forgedReplies;

private:
    HttpTransport& server_;
};

/// A logged-in player at the real window, whose device, store and server all outlast a restart.
class Shopper {
public:
    /// `prepare` installs stand-ins before each start.
    explicit Shopper(std::function<void()> prepare = [] {}) : prepare_(std::move(prepare)) { restart(); }

    /// Ends the process without any farewell, starts it again and logs in.
    void restart()
    {
        if (app)
            earlierSales_ = sales();
        app.reset();
        scope_.reset();
        scope_.emplace(std::make_unique<SteppedScheduler>());
        Folders::getInstance().setDataFolder(folder_.filePath("client"));
        prepare_();
        ApplicationSetup setup;
        setup.backend.dataFolder = folder_.filePath("practice");
        app.emplace(setup);
        wire = &ProcessScope::provide<HttpTransport>(std::make_unique<Wiretap>(app->server));
        app->logIn();
    }

    SpincupCashierScreenPM& cashier() { return app->mainPM().tourneyCashierScreenPM; }
    bool isInCashier() { return app->page() == SpincupModel::SPINCUP_CASHIER_SCREEN; }
    bool sees(const QString& part) { return app->stage.isShown(part); }

    /// What a field of the cashier's clip says; empty if it is not there.
    QString reads(const QString& field)
    {
        const Clip* clip = cashier().popup() ? cashier().popup()->mcContent() : nullptr;
        const auto* text = clip ? clip->child<TextField>(field) : nullptr;
        return text ? text->text() : QString();
    }
    QString status() { return reads("processingText"); }

    void enter()
    {
        if (!isInCashier())
            app->click("cashButton");
        app->finishZoom();
    }
    void leave() { app->key(Qt::Key_Escape); }
    void choose(int number) { app->click(concat("productButton", number)); }
    /// Up to the confirmation, and whatever follows on it at once.
    void order(int number, const QString& confirmation = "confirmButton")
    {
        choose(number);
        app->click(confirmation);
    }
    void awaitPayment() { app->advance(PracticeStore::PAYMENT_TIME); }
    void buy(int number, const QString& confirmation = "confirmButton")
    {
        enter();
        order(number, confirmation);
        awaitPayment();
    }

    /// In whole units.
    double shownBalance(Currency currency)
    {
        return mainModel().accounts()->getAccount(currency)->balance().numberValue();
    }
    double serverBalance(Currency currency)
    {
        AmountVO balance;
        app->server.backend().transact([&](practice::World& world) {
            balance = balanceOf(world, mainModel().playerID().toLongLong(), currency);
        });
        return balance.numberValue();
    }
    /// All that the store has been paid for, in every run.
    QStringList sales() const { return earlierSales_ + app->store.sales(); }

private:
    QTemporaryDir folder_;
    std::function<void()> prepare_;
    QStringList earlierSales_;
    std::optional<ProcessScope> scope_;

public:
    std::optional<RunningApplication> app;
    Wiretap* wire = nullptr;
};

} // namespace spincup
