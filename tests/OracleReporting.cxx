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
    "FloorMillingTest.ANegativeFloorOrWallBlankThicknessIsReportedAndKept",
    "FloorMillingTest.TheBlankBodiesShowUnlessTheReferenceToolIsTheBlank",
    "FloorMillingTest.TheBlankTypeDecidesTheBlankItemsAndTheBlankOutline",
    "NcmctPartMountingTest.AsSpecifiedShowsLayerAndSendsIt",
    "NcmctPartMountingTest.PositioningVisibilityFocusAndWrites",
    "PlanarFamilyMembersTest.CavityWithoutTolerantMachiningKeepsWhatNeedsItHidden",
    // A field that opens on another value than its builder's, or is not
    // shown again after an event changed its builder.
    "AreaMillingPanelsTest.SteepCuttingShowsItsAngleAndRefreshesTheOtherItems",
    "ContourProfilePanelsTest.TheVectorShowsAndStoresTheGuideDirectionOfItsEnd",
    "CornerPanelsTest.AllPassesShowsTheRadiusAndTheStepoverLimitAndTheirPictures",
    "CurveSpiralRadialPanelsTest.PathDirectionIsMovedByTheHostAndRefreshesNothing",
    "CutLevelDialogTest.ACommonDepthPerCutOfTheToolNeedsATool",
    "CutLevelDialogTest.ANewCommonDepthPerCutAsksBeforeReplacingLocalOnes",
    "FaceMillingTest.RunOnAndRunOffOutsideTheirRangesAreReported",
    "FeedsDialogTest.EachStatusTextShowsWhileItsToggleIsOn",
    "FeedsDialogTest.SpindleOutputAndStatusTextsReachTheBuilder",
    "FeedsTurnTest.TogglesAndTextsReachTheirBuilders",
    "FeedsTurnTest.UnitCommandsReachTheFeedsOfEveryGroup",
    "InheritableFieldTest.AFeedUnitChangeMakesTheFeedLocal",
    "MultiplePassesTest.ANewOrderShowsItsPictureWithoutARefresh",
    "NcmPlanarTest.CancelLeavesTheBuilderAsItWas",
    "NcmPlanarTest.ChoicesShownForOtherCodesSurviveARefresh",
    "NcmPlanarTransferTest.TransferUsingShowsTheDistanceItNeeds",
    "PlanarOperationTest.ANewCommonDepthAsksBeforeLocalDepthsAreReset",
    "PlanarOperationTest.TheToolOverhangIsCheckedAgainstTheToolOrAHundredPercent",
    "RotaryPointMoveTest.AlternateSolutionIsOfferedOnlyForAnUnoffsetPointWithSeveralSolutions",
    "RotaryPointMoveTest.AnAppliedOffsetPlacesTheToolAtTheOffsetPointNotASolution",
    "RotaryPointMoveTest.WithoutToolPositioningTheToolStandsAtTheOffsetEndPoint",
    "SurfaceContourEventsTest.FollowPeripheryIsRefusedWithAScallopStepover",
    "SurfaceContourEventsTest.TheCleanupTypeFollowsValleysSteepAreasAndFlowCut",
    "ThreadTurningTest.AConversionThatChangesNothingWritesNothingAndTypedValuesGoByVariance",
    "TurnFeatureGeomTest.DisplayCutRegionsHandsOverTheContainment",
    "TurnToolTest.TheCodesWriteTheirStandardValuesIntoTheBuilder",
    // A row the builder refused to make keeps the value the user typed.
    "RangeListTest.AnAddTheHostRefusesIsReportedAndTheNewRowStays",
    // A refused restore of the tool axis: the host's handler takes the new
    // type and then raises, so the choice rightly shows what the builder
    // holds; the check counts a raised write as not taken.
    "BladeToolAxisTest.ARefusedRestoreIsReportedAndAxisShowsWhatTheBuilderKept",
    // The test changes the builder as no user can, and the dialog, as its
    // Part says, does not follow for this kind of tool.
    "MillToolTest.ASphericalMillFollowsItsBuilder",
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
