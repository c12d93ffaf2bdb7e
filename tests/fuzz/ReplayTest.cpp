/*
 * Runs the fuzz targets as ordinary tests, without a fuzzer: once for each target name, with its
 * seeds, one mutation of each seed, and the inputs kept from earlier findings.
 */
#include "fuzz/targets/FuzzTarget.h"
#include "support/ScopedTest.h"

#include <QDir>

namespace spincup::fuzz {
namespace {

class FuzzReplayTest : public testing::TestWithParam<QString> {
protected:
    CapturedLog log;
    // Declared below the log, so the target is created and destroyed while the log is being
    // captured.
    const std::unique_ptr<FuzzTarget> target = FuzzTarget::create(GetParam());
};

TEST_P(FuzzReplayTest, SeedsAreAcceptedAndNeitherTheirMutationsNorOldFindingsDoHarm)
{
    Random random;
    const QByteArrayList seeds = target->seeds();
    ASSERT_FALSE(seeds.isEmpty());
    for (const QByteArray& seed : seeds) {
        EXPECT_TRUE(target->run(seed)) << "seed " << seeds.indexOf(seed);
        // The result is ignored on purpose: a mutated input may be refused, it just must not crash
        // or throw.
        target->run(target->mutate(seed, random));
    }

    // The findings are compiled in as resources, in a folder named after the target. Without such
    // a folder the list is empty and the loop does nothing.
    for (const QFileInfo& finding : QDir(":/findings/" + GetParam()).entryInfoList(QDir::Files)) {
        QFile file(finding.filePath());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_NO_THROW(target->run(file.readAll())) << qPrintable(finding.fileName());
    }
}

// The target's name becomes part of the test's name, so it must be unique and consist of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(, FuzzReplayTest, testing::ValuesIn(FuzzTarget::names()),
                         [](const auto& test) { return test.param.toStdString(); });

} // namespace
} // namespace spincup::fuzz
