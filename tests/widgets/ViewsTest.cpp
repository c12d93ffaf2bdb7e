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
    stage.click("area");
    stage.type("Zoë");
    EXPECT_EQ(stage.texts(), QStringList{"Zoë"});
    EXPECT_EQ(stage.find("area")->mapToScene({}), QPointF(0, 48));
}

} // namespace
} // namespace spincup
