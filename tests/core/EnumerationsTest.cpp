/*
 * Checks the enumeration classes whose codes and labels pass between client and server: lookup by
 * label or code, what becomes of codes without a row, and the durations derived from a schedule
 * type.
 */
#include "core/values/ExternalMessageType.h"
#include "core/values/PopupType.h"
#include "core/values/SpincupScheduleType.h"
#include "core/values/TaskResult.h"
#include "core/values/TopMenuAction.h"
#include "support/ScopedTest.h"

namespace spincup {
namespace {

using EnumerationsTest = ScopedTest;

TEST_F(EnumerationsTest, LabelsAreNotRowNamesAndGapsHaveNoRow)
{
    EXPECT_EQ(PopupType::getTypeFromLabel("QRB CHANGE NICK"), PopupType(PopupType::QRB_CHANGE_NICK_POPUP));
    // Lookup goes by label alone, and no message type has this text as its label.
    EXPECT_FALSE(ExternalMessageType::getTypeFromLabel("APP_EXIT"));
    EXPECT_EQ(ExternalMessageType::getLabel(101), "BUYIN");
    EXPECT_EQ(PopupType::getLabel(7), "N/A");
}

TEST_F(EnumerationsTest, AResultCodeThatTheClientDoesNotKnowIsKeptAndReadsAsItsDigits)
{
    // Builds the result as it arrives from the server, so codes can be tried that have no constant
    // here.
    const auto decoded = [](int code) {
        return amf::fromValue<TaskResult>(amf::Object{"spincup.TaskResult", {{"data", code}}}).value();
    };
    EXPECT_EQ(decoded(801), TaskResult::TOURNEY_CLOSED);
    EXPECT_EQ(decoded(801).toString(), "Tourney closed");
    // 804 has no row: the decoded object keeps the code and prints it, while the lookup by code
    // finds nothing.
    EXPECT_EQ(decoded(804).toString(), "804");
    EXPECT_FALSE(TaskResult::getTaskResult(804));
    // A result that was never set must not pass for a success.
    EXPECT_NE(TaskResult(), TaskResult::OK);
}

TEST_F(EnumerationsTest, AMonthInMillisecondsDoesNotOverflow)
{
    // 30 days of 86,400,000 ms make 2,592,000,000, more than the 2,147,483,647 that a signed
    // 32-bit integer can hold.
    EXPECT_EQ(SpincupScheduleType(SpincupScheduleType::MONTHLY).getDurationInMsecs(), 2'592'000'000);
    EXPECT_EQ(SpincupScheduleType(SpincupScheduleType::MIN20).getDuration(), 1200);
    EXPECT_EQ(SpincupScheduleType::fromCode(12).getDurationInMsecs(), 0);
}

TEST_F(EnumerationsTest, AMenuActionIsFoundByItsCodeAndAnUnknownOneIsLogged)
{
    EXPECT_EQ(toText(TopMenuAction::getAction(206)), "206, Exit Application, Exit Application");
    EXPECT_FALSE(TopMenuAction::getAction(999));
    // Exactly one, so the successful lookup of 206 logs no such line.
    EXPECT_EQ(log.count("No valid action found: "), 1);
    EXPECT_EQ(TopMenuAction().toString(), "-1, , ");
}

} // namespace
} // namespace spincup
