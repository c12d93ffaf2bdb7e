#pragma once

#include "screens/base/Screen.h"
#include "screens/play/details/DetailsRows.h"
#include "screens/play/details/SpincupRegisterPlayPanel.h"
#include "screens/play/details/SpincupTopRankView.h"

namespace spincup {

/// The page that presents the active tournament: how to get in, its terms and prizes, and who leads it.
class SpincupDetailsScreen final : public Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(spincup::SpincupRegisterPlayPanel* panel READ panel CONSTANT)
    Q_PROPERTY(spincup::DetailsRows* rows READ rows CONSTANT)
    Q_PROPERTY(spincup::SpincupTopRankView* top10 READ top10 CONSTANT)

public:
    explicit SpincupDetailsScreen(SpincupDetailsScreenPM& pModel);

    SpincupRegisterPlayPanel* panel() { return &panel_; }
    DetailsRows* rows() { return &rows_; }
    SpincupTopRankView* top10() { return &top10_; }

private:
    void initHandler() override;
    void showHandler() override;
    void hideHandler() override;

    SpincupDetailsScreenPM& pModel_;
    SpincupRegisterPlayPanel panel_{pModel_};
    DetailsRows rows_{pModel_};
    SpincupTopRankView top10_{10};
};

} // namespace spincup
