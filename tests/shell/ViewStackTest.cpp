#include "shell/navigation/CBViewStack.h"

#include "support/ScopedTest.h"

namespace spincup {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ViewStackTest : public ScopedTest {
protected:
    void giveContent()
    {
        std::vector<Screen*> content;
        for (Screen& screen : screens) {
            const auto note = [this, index = content.size()](const char* what) {
                return [=, this] { events.append(concat(what, " ", index)); };
            };
            QObject::connect(&screen, &Screen::shown, note("show"));
            QObject::connect(&screen, &Screen::hidden, note("hide"));
            QObject::connect(&screen, &Screen::creationComplete, note("complete"));
            content.push_back(&screen);
        }
        stack.setContent(content);
    }

    QStringList eventsAfter(std::initializer_list<int> requests)
    {
        for (const int index : requests)
            stack.setSelectedIndex(index);
        clock.advance(0ms);
        return std::exchange(events, {});
    }

    QStringList events;
    CBViewStack stack;
    std::array<Screen, 4> screens;
};

TEST_F(ViewStackTest, AScreenIsShownBeforeItsCreationCompletesAndCompletesOnce)
{
    giveContent();
    EXPECT_THAT(events, IsEmpty());
    EXPECT_THAT(eventsAfter({}), ElementsAre("show 0", "complete 0"));
    EXPECT_THAT(eventsAfter({1}), ElementsAre("hide 0", "show 1", "complete 1"));
    EXPECT_THAT(eventsAfter({0}), ElementsAre("hide 1", "show 0"));
    EXPECT_THAT(stack.childItems(), ElementsAre(&screens[0]));
}

TEST_F(ViewStackTest, OnlyTheLastRequestOfATurnCounts)
{
    EXPECT_THAT(eventsAfter({3}), IsEmpty()) << "it waits for the content";
    giveContent();
    EXPECT_THAT(eventsAfter({}), ElementsAre("show 3", "complete 3"));
    EXPECT_THAT(eventsAfter({1, 2}), ElementsAre("hide 3", "show 2", "complete 2"));

    for (const int last : {2, CBViewStack::NONE, 4}) {
        EXPECT_THAT(eventsAfter({1, last}), IsEmpty()) << last;
        EXPECT_EQ(stack.selectedIndex(), 2);
    }
}

TEST_F(ViewStackTest, AScreenMayAskForAnotherWhileItIsBeingShown)
{
    giveContent();
    QObject::connect(&screens[0], &Screen::shown, [this] { stack.setSelectedChild(&screens[2]); });
    EXPECT_THAT(eventsAfter({}), ElementsAre("show 0", "complete 0", "hide 0", "show 2", "complete 2"));
}

} // namespace
} // namespace spincup
