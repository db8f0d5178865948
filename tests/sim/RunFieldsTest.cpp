// The keys and figures of a sweep's run row.

#include "experiment/RunFields.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace junction::sim {
namespace {

// The parse result is dereferenced unchecked, so a name passed here has to be one that
// ParseDetectorPlace accepts.
measure::TDetectorPlace Place(const char* name) { return *measure::ParseDetectorPlace(name); }

TEST(RunFieldsTest, DetectorStemsAreThePlacesInAKeySafeForm)
{
    // Spellings of one number share a stem, because the stem is built from the parsed place and
    // not from the typed text. A point becomes "p" and a minus sign "minus", so -0.25 gives
    // minus0p25, while -0 loses its sign and gives 0.
    const std::pair<const char*, const char*> cases[] = {
        {"main:400", "detector_main_400"},
        {"main:+400", "detector_main_400"},
        {"main:4e2", "detector_main_400"},
        {"main:400.0", "detector_main_400"},
        {"branch:262.5", "detector_branch_262p5"},
        {"main:-4", "detector_main_minus4"},
        {"main:-0.25", "detector_main_minus0p25"},
        {"main:-0", "detector_main_0"},
        // Fixed notation, where the detector's name would be 1e-05.
        {"main:0.00001", "detector_main_0p00001"},
        {"branch:0.1", "detector_branch_0p1"},
    };
    for (const auto& [name, stem] : cases) {
        EXPECT_EQ(DetectorKeyStem(Place(name)), stem) << name;
        // Every key reads back to the place and the figure.
        for (const char* figure : {"passages", "flow_per_hour", "mean_speed_kmh"}) {
            // The key for "main:-0" carries no sign, so the place read back from it still has to
            // compare equal to the one parsed from the name.
            const auto key = experiment::ParseDetectorKey(std::string(stem) + "_" + figure);
            ASSERT_TRUE(key) << stem << "_" << figure;
            EXPECT_EQ(key->Place, Place(name)) << stem;
            EXPECT_EQ(key->Figure, figure) << stem;
        }
    }
    // Places a hair apart have keys of their own.
    EXPECT_NE(DetectorKeyStem(Place("main:0.1")), DetectorKeyStem(Place("main:0.10000000000000002")));
    // The road is part of the stem, so the same position on two roads does not collide.
    EXPECT_NE(DetectorKeyStem(Place("main:4")), DetectorKeyStem(Place("branch:4")));

    // Parsing takes just the spelling that DetectorKeyStem writes. A leading zero (0400), an idle
    // fraction (400p0), a bare point (4p), an exponent (4e2) or a signed zero (minus0) is refused,
    // as is a key with an unknown road, an unknown figure or no figure.
    for (const char* other :
         {"flow_per_hour", "detector_main_400", "detector_main_400_speed", "detector_side_4_passages",
          "detector_main__passages", "detector_main_0400_passages", "detector_main_400p0_passages",
          "detector_main_4p_passages", "detector_main_minus_passages", "detector_main_4e2_passages",
          "detector_main_minus0_passages", "detector_branch_1p2p3_flow_per_hour"})
        EXPECT_FALSE(experiment::ParseDetectorKey(other)) << other;
}

TEST(RunFieldsTest, DetectorFiguresFollowTheSummarysInOrder)
{
    experiment::TSummary summary;
    summary.Ticks = 1200;
    // The first name is deliberately not in its shortest form: its keys must still say 400. The
    // second detector has no mean speed.
    summary.Detectors = {{"main:4e2", 7, 420.0, 55.5}, {"branch:300", 0, 0.0, std::nullopt}};
    const std::vector<experiment::TRunField> fields =
        experiment::RunFields(summary, {Place("main:4e2"), Place("branch:300")});
    const std::vector<experiment::TSummaryField> plain = experiment::SummaryFields(summary);
    // Two detectors with three figures each make the 6. The assertion stops the test here on a
    // wrong size, since the loops below index into fields by position.
    ASSERT_EQ(fields.size(), plain.size() + 6);
    for (std::size_t i = 0; i < plain.size(); ++i) {
        EXPECT_EQ(fields[i].Key, plain[i].Key);
        EXPECT_EQ(fields[i].Value, plain[i].Value);
    }
    // A missing mean speed keeps its key and holds null, so the number of fields does not depend
    // on whether cars passed.
    const std::pair<const char*, QJsonValue> detectors[] = {
        {"detector_main_400_passages", 7},
        {"detector_main_400_flow_per_hour", 420.0},
        {"detector_main_400_mean_speed_kmh", 55.5},
        {"detector_branch_300_passages", 0},
        {"detector_branch_300_flow_per_hour", 0.0},
        {"detector_branch_300_mean_speed_kmh", QJsonValue(QJsonValue::Null)},
    };
    for (std::size_t i = 0; i < std::size(detectors); ++i) {
        EXPECT_EQ(fields[plain.size() + i].Key, detectors[i].first);
        EXPECT_EQ(fields[plain.size() + i].Value, detectors[i].second) << detectors[i].first;
    }
}

}  // namespace
}  // namespace junction::sim
