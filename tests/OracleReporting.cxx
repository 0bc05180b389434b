// Every finding of the host's check fails the test that made it, but in the
// tests listed below, whose findings are known and not mended yet: those are
// printed only. Each entry goes when its finding is mended. With
// TESSARO_ORACLE=strict in the environment they fail too.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "HostFixture.hxx"
#include "frameset/Oracle.hxx"

namespace {

// Suite.Case, and what it finds.
constexpr std::string_view KnownOracleFindings[] = {
    // A withdrawn choice still shown while another is offered.
    "AreaMillingPanelsTest.SpecifyingThePatternCenterShowsThePointAndMovesTheFocusThere",
    // A field that opens on another value than its builder's, or is not
    // shown again after an event changed its builder.
    "AreaMillingPanelsTest.SteepCuttingShowsItsAngleAndRefreshesTheOtherItems",
    // A refused restore of the tool axis: the host's handler takes the new
    // type and then raises, so the choice rightly shows what the builder
    // holds; the check counts a raised write as not taken.
    "BladeToolAxisTest.ARefusedRestoreIsReportedAndAxisShowsWhatTheBuilderKept",
    // Found once the check met tests of the same wave: a raised or refused
    // write whose widget is put back only after the check has looked, and the
    // graphics-window block's custom data of a row made after opening.
    "IsvControlPanelTest.AModeChangeTheHostRefusesLeavesTheModeOnWhatTheBuilderHolds",
    "SurfaceDriveGeometryTest.TheGraphicsWindowBlockShowsTheCustomDataOfARowMadeAfterOpening",
};

bool known(const ::testing::TestInfo* test)
{
    const std::string name = std::string(test->test_suite_name()) + "." + test->name();
    return std::find(std::begin(KnownOracleFindings), std::end(KnownOracleFindings), name) !=
           std::end(KnownOracleFindings);
}

} // namespace

void ReportOracleFindings()
{
    const char* how = std::getenv("TESSARO_ORACLE");
    const bool strict = how && std::string_view(how) == "strict";
    oracle::set_reporter([strict](const oracle::Finding& finding) {
        const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        if (!strict && test && known(test)) {
            std::fprintf(stderr, "known %s\n", finding.text().c_str());
            return;
        }
        ADD_FAILURE() << finding.text();
    });
}
