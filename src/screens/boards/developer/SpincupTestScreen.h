#pragma once

#include "screens/base/Screen.h"

#include <functional>

namespace spincup {

/// A page for developers, whose buttons open every popup with sample data. Only test mode leads here.
class SpincupTestScreen final : public Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    /// What it needs of other pages.
    struct Shortcuts {
        std::function<void(const QString& nickname)> logIn;
        std::function<void()> restorePurchase;
    };

    explicit SpincupTestScreen(Shortcuts shortcuts);

    /// Columns and rows count from 1.
    Q_INVOKABLE QString label(int column, int row) const { return button(column, row).label; }
    Q_INVOKABLE void press(int column, int row) const { button(column, row).action(); }

private:
    struct TestButton {
        QString label;
        std::function<void()> action;
    };
    using Column = std::vector<TestButton>;

    Column miscColumn() const;
    static Column messageColumn();
    static Column noticeColumn();
    Column purchaseColumn();
    Column shortcutColumn() const;
    const TestButton& button(int column, int row) const;
    void showAutoRebuy();
    void recoverInCashier() const;

    Shortcuts shortcuts_;
    std::vector<Column> columns_;
};

} // namespace spincup
