#pragma once

#include "screens/base/Screen.h"
#include "screens/play/lobby/RowPool.h"
#include "screens/play/lobby/tournaments/SpincupLobbyRow.h"
#include "screens/play/lobby/tournaments/SpincupPlayLobbyScreenPM.h"

namespace spincup {

/// The tournament lobby: five tabs over the running tournaments, each of which leads to its details.
class SpincupPlayLobbyScreen final : public Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QAbstractItemModel* rows READ rows CONSTANT)
    SPINCUP_PROPERTY(int, selectedTabId, setSelectedTabId, 0)
    /// What stands in place of a list without rows.
    SPINCUP_PROPERTY(QString, emptyText, setEmptyText, {})

public:
    explicit SpincupPlayLobbyScreen(SpincupPlayLobbyScreenPM& pModel);

    QAbstractItemModel* rows() { return &rows_; }

    Q_INVOKABLE void selectTab(int id) { pModel_.setSelectedTabId(id); }

private:
    void showHandler() override;
    void hideHandler() override;
    void initHandler() override { pModel_.handleShow(); }
    void showTab();
    std::unique_ptr<SpincupLobbyRow> makeRow();

    SpincupPlayLobbyScreenPM& pModel_;
    RowPool<SpincupLobbyRow> rows_{[this] { return makeRow(); }};
};

} // namespace spincup
