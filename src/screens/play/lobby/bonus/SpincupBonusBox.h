#pragma once

#include "core/values/AmountVO.h"
#include "platform/clips/MovieLoader.h"
#include "screens/base/Screen.h"

namespace spincup {

class BonusController;
class ClipBonusBox;

/// Ties the interval bonus to the lobby that it stands on, and turns its changes into the states of a clip.
class SpincupBonusBox : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(spincup::Screen* lobby MEMBER lobby_ REQUIRED)
    /// Whether the clip stands on show: from the controller's first countdown end until a logout unbinds it.
    SPINCUP_PROPERTY(bool, showsBonus, setShowsBonus, false)

public:
    static constexpr auto BONUS_COUNTDOWN = "SpincupBonusCountdown";

    explicit SpincupBonusBox(QQuickItem* parent = nullptr);

private:
    void componentComplete() override;
    void initHandler();
    void loadClip();
    void adoptClip(Owned<Clip> root);
    void bonusShowHandler();
    /// Shows or hides the clip, and tells the page.
    void showBonus(bool shown);
    void bonusStateHandler();
    void bonusCountdownHandler();
    void clickHandler();
    void collectEnded(AmountVO credited);
    void showAvailability(const char* handler);

    Screen* lobby_ = nullptr;
    BonusController& bonusController_;
    MovieLoader loader_;
    ClipBonusBox* bonusBox_ = nullptr;
    bool bonusRequested_ = false;
};

} // namespace spincup
