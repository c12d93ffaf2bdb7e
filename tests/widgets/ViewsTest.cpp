/*
 * Clicks and types into QML shown on a stage, and makes the same view twice right after its type
 * has been prepared.
 */
#include "widgets/view/Views.h"

#include "support/ScopedTest.h"
#include "support/stage/Stage.h"

namespace spincup {
namespace {

using ViewsTest = ScopedTest;

TEST_F(ViewsTest, InputReachesAViewThatIsLaidOutInAScaledWindow)
{
    Stage stage({2048, 1536});
    stage.showQml(R"(Column {
        Item { width: 10; height: 2 * Theme.margin }
        MouseArea { objectName: "area"; width: 20; height: 20; onClicked: input.forceActiveFocus() }
        TextInput { id: input; objectName: "input" }
    })");
    // Only the area's handler gives the input focus, so the typed text arrives there only if this
    // click lands on the area first.
    stage.click("area");
    stage.type("Zoë");
    EXPECT_EQ(stage.texts(), QStringList{"Zoë"});
    EXPECT_EQ(stage.find("area")->mapToScene({}), QPointF(0, 48));
}

// Made at once, the type is still compiling on the engine's thread: making it waits for that compilation.
TEST_F(ViewsTest, AViewWhoseTypeIsPreparedIsMadeWholeWhetherOrNotItHasCompiled)
{
    QQuickItem parent;
    prepareViews({"Spincup.Widgets/SpincupBgSkin", "Spincup.Shell/SpincupTopMenuView"});
    const std::unique_ptr<QQuickItem> first(createView("Spincup.Widgets/SpincupBgSkin", &parent));
    const std::unique_ptr<QQuickItem> second(createView("Spincup.Widgets/SpincupBgSkin", &parent));
    // Stops the test here on a null view, because the checks below dereference the first one.
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->objectName(), "CustomBgSkin");
    EXPECT_NE(first->findChild<QQuickItem*>("contentGroup"), nullptr);
    EXPECT_EQ(first->parentItem(), &parent);
}

} // namespace
} // namespace spincup
