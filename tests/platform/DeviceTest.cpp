/*
 * Checks that openLink accepts web and store addresses and turns down a file, a bare path, a
 * script and an empty text.
 */
#include "support/RecordingSystemServices.h"
#include "support/ScopedTest.h"

namespace spincup {
namespace {

using DeviceTest = ScopedTest;

TEST_F(DeviceTest, OnlyWebAndStoreLinksAreOpened)
{
    const auto& system = RecordingSystemServices::install();
    const QStringList links{"https://example.com/a", "market://details?id=a.b&referrer=c%3Dd%26e"};
    for (const QString& link : links + QStringList{"file:///bin/sh", "/bin/sh", "javascript:a()", ""})
        EXPECT_EQ(SystemServices::getInstance().openLink(link), links.contains(link));
    // Refused links must not reach the recorder, and accepted ones arrive in order with their
    // percent escapes unchanged.
    EXPECT_EQ(system.links, links);
}

} // namespace
} // namespace spincup
