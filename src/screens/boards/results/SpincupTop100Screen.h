#pragma once

#include "screens/base/Screen.h"
#include "screens/boards/grid/PagedGridPM.h"

namespace spincup {

struct SpincupRankV21VO;

/// The best players of the tournament that was chosen among the results.
class SpincupResultsTop100ScreenPM final : public PagedGridPM {
    Q_OBJECT

public:
    SpincupResultsTop100ScreenPM();

private:
    void handleFirstShow() override;

    ObservableList<std::shared_ptr<SpincupRankV21VO>> resultTop100List_;
};

/// The page of a tournament's top 100.
class SpincupTop100Screen : public Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(spincup::PagedGridPM* pModel READ pModel CONSTANT)
    SPINCUP_PROPERTY(QString, heading, setHeading, {})

public:
    SpincupTop100Screen() : Screen("Spincup.Screens.Boards/SpincupTop100View") {}

    PagedGridPM* pModel() { return &pModel_; }

private:
    void showHandler() override;
    void initHandler() override { pModel_.handleShow(); }

    SpincupResultsTop100ScreenPM pModel_;
};

} // namespace spincup
