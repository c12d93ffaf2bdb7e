/*
 * Puts a movie with two buttons, "a" and "b", on a stage and checks how they and their collection
 * answer the pointer. The fixture adds both to `buttons` with a handler that appends the button's
 * id to `clicks`. The tests then move and click at stage coordinates and compare frame labels,
 * playing sounds and the order of ids in `clicks`.
 */
#include "widgets/clips/ClipButton.h"

#include "platform/clips/Graphics.h"
#include "platform/clips/Movie.h"
#include "support/ScopedTest.h"
#include "support/stage/Stage.h"

namespace spincup {
namespace {

using testing::ElementsAre;

/// Buttons "a" and "b", whose label field is made anew from the third frame on.
MovieData twoButtons()
{
    // The text set on the field of frames 1 and 2 has to be carried over to the field of frames 3
    // and 4, or the symbol's own "?" would show there.
    const ClipSymbol button{
        .className = ClipButton::CLASS_NAME,
        .frameCount = 4,
        .labels = {{"up", 1}, {"over", 2}, {"down", 3}, {"inactive", 4}},
        .placements = {{"buttonLabel", "label", {{}}, 1, 2}, {"buttonLabel", "label", {{3}}, 3}}};
    const ClipSymbol root{
        .placements = {{"a", "button", {{1, {.y = 50}}}}, {"b", "button", {{1, {.y = 100}}}}}};
    return {.root = "root",
            .symbols = {{"root", root}, {"button", button}, {"label", TextSymbol{.text = "?"}}}};
}

class ClipButtonTest : public ScopedTest {
protected:
    ClipButtonTest()
    {
        ClipButton::registerClass();
        root = Movie::create(twoButtons())->createRoot();
        root->setParentItem(stage.root());
        for (const QString id : {"a", "b"}) {
            root->child<ClipButton>(id)->setButtonText("Buy");
            buttons.addInit(
                root->child<ClipButton>(id), id, [this](ClipButton& button) { clicks.append(button.id()); },
                Sound::fromFile("ui/sounds/popup_open.ogg"));
        }
    }

    void clickBoth()
    {
        stage.clickAt({50, 60});
        stage.clickAt({50, 110});
    }

    Stage stage;
    // Declared after the stage, so it is destroyed first, while the stage that holds its parent
    // still exists.
    Owned<Clip> root;
    ClipButtonCollection buttons;
    QStringList clicks;
};

TEST_F(ClipButtonTest, ItShowsThePointersStateAndKeepsItsLabel)
{
    ClipButton& a = *buttons.find("a");
    stage.moveTo({50, 60});
    EXPECT_EQ(a.currentLabel(), "over");
    a.disable();
    stage.clickAt({50, 60});
    EXPECT_EQ(a.currentLabel(), "inactive");
    EXPECT_EQ(a.child<TextField>("buttonLabel")->text(), "Buy");
    EXPECT_TRUE(SoundChannel::playing().empty());

    // The pointer has not moved, so the button goes back to "over" rather than "up".
    a.enable();
    EXPECT_EQ(a.currentLabel(), "over");
    stage.clickAt({50, 60});
    stage.moveTo({500, 500});
    EXPECT_EQ(a.currentLabel(), "up");
    EXPECT_EQ(SoundChannel::playing().size(), 1u);
    EXPECT_THAT(clicks, ElementsAre("a"));
}

TEST_F(ClipButtonTest, ACollectionEnablesByIdAndEndsWhatItRemoves)
{
    buttons.disableAll();
    buttons.enableAllExcept({"a", "unknown"});
    clickBoth();
    buttons.enable({"a", "unknown"});
    buttons.disable({"b"});
    clickBoth();
    EXPECT_THAT(clicks, ElementsAre("b", "a"));

    buttons.enableAll();
    buttons.remove("a");
    // The first call takes "a" out; this one finds nothing and logs the one error counted below.
    buttons.remove("a");
    buttons.addInit(root->child<ClipButton>("a"), "a",
                    [](ClipButton&) { ADD_FAILURE() << "it was destroyed"; });
    clickBoth();
    EXPECT_THAT(clicks, ElementsAre("b", "a", "b"));
    EXPECT_EQ(log.count("ERROR ClipButtonCollection.remove(): Button not found in buttons2: a"), 1);
}

} // namespace
} // namespace spincup
