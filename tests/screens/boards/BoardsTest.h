#pragma once

#include "server/model/MainModel.h"
#include "support/ScopedTest.h"
#include "support/application/Career.h"
#include "support/application/RunningApplication.h"

namespace spincup {

/// The whole application, with a new player in the main lobby.
class BoardsTest : public ScopedTest {
protected:
    explicit BoardsTest(const ApplicationSetup& setup = {}) : app(setup)
    {
        app.logIn();
        app.advance(2s); // the sounds of the login's popups ring out
    }

    /// Comes to `page` from the main lobby, and tells how often `task` was asked for on the way.
    qsizetype visit(RunningApplication::Page page, const QString& task = {})
    {
        app.navigateTo(SpincupModel::SPINCUP_MAIN_LOBBY_SCREEN);
        const qsizetype before = app.server.requests().count(task);
        app.navigateTo(page);
        return app.server.requests().count(task) - before;
    }

    /// The texts of all shown items of that name, from top to bottom.
    QStringList column(const QString& name)
    {
        QStringList texts;
        for (const QQuickItem* cell : cells(name))
            texts.append(cell->property("text").toString());
        return texts;
    }

    void clickDetails(int row)
    {
        app.stage.click(cells("detailsButton").at(row));
        app.advance();
    }

    bool isEnabled(const QString& name) { return app.stage.property(name, "enabled").toBool(); }

    /// Every shown item of that name, from top to bottom.
    QList<QQuickItem*> cells(const QString& name)
    {
        QList<QQuickItem*> found = app.stage.findAll(name);
        std::ranges::sort(found, {}, [](const QQuickItem* item) { return item->mapToScene({}).y(); });
        return found;
    }

    RunningApplication app;
};

} // namespace spincup
