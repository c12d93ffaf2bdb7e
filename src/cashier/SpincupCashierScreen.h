#pragma once

#include "screens/base/Screen.h"

namespace spincup {

class SpincupCashierScreenPM;

/// The page over which the cashier's window opens. The billing service runs for as long as it shows.
class SpincupCashierScreen final : public Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    SPINCUP_PROPERTY(bool, busy, setBusy, false)
    /// What the store has to say about itself.
    Q_PROPERTY(QString notice READ notice CONSTANT)

public:
    explicit SpincupCashierScreen(SpincupCashierScreenPM& pModel);

    static QString notice();

private:
    void showHandler() override;
    void hideHandler() override;

    SpincupCashierScreenPM& pModel_;
};

} // namespace spincup
