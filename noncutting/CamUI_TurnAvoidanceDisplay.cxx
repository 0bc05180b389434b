/*
 * Draws the avoidance paths and point labels in the graphics window, and adjusts menus and the
 * preview block for the dialogs that use them. The paths come from the panels' widgets, while the
 * point labels come from builder properties whose names are put together from a word such as
 * "gohome". Points that coincide by option share one label. Only the path drawing refreshes the
 * display; the label drawing adds to what is there.
 */
#include "noncutting/CamUI_TurnAvoidanceDisplay.hxx"

#include <string>

#include "artisan/PropertyReads.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_PreviewBlock.hxx"
#include "lathedlg/AvoidanceDisplay.hxx"
#include "machina/Param.hxx"
#include "machina/Turning.hxx"
#include "navis/Navigation.hxx"
#include "noncutting/CamUI_TurnAvoidanceApproach.hxx"
#include "noncutting/CamUI_TurnAvoidanceDeparture.hxx"
#include "noncutting/CamUI_TurnAvoidanceGohome.hxx"
#include "noncutting/CamUI_TurnAvoidancePathPointsList.hxx"

namespace Velkor::CamUI {

namespace {

// These values are positions in the departure panel's option list and must move with it.
constexpr int DepartureSameAsApproach = 2;
constexpr int DepartureSameAsApproachBeforeToolChange = 4;
constexpr int ReturnSameAsStart = 4;

// A missing builder reads as 0, which the callers below take as no motion, so its point is not
// labelled.
int TurnAvoidanceIntOf(const Velkor::JAX_BASE_BUILDER* builder, const char* property)
{
    return builder ? Velkor::CamBuilder::IntProperty(*builder, property, 0) : 0;
}

Velkor::OM::tag_t TurnAvoidanceTagOf(const Velkor::JAX_BASE_BUILDER* builder, const char* property)
{
    return builder ? Velkor::CamBuilder::TagProperty(*builder, property) : 0;
}

// A point the option uses: moved to (motion type not "None") at a picked point.
Velkor::OM::tag_t TurnAvoidancePickedPoint(const Velkor::JAX_BASE_BUILDER* builder, const char* word)
{
    // The word is completed to a property name: "start" gives "start_point_motion_type",
    // "start_point_mode" and "start_point". Each temporary string lives until its call has
    // returned, so passing c_str() is enough.
    const std::string prefix = word;
    if (TurnAvoidanceIntOf(builder, (prefix + "_point_motion_type").c_str()) == 0 ||
        TurnAvoidanceIntOf(builder, (prefix + "_point_mode").c_str()) != 0)
        return 0;
    return TurnAvoidanceTagOf(builder, (prefix + "_point").c_str());
}

bool TurnAvoidanceMovesTo(const Velkor::JAX_BASE_BUILDER* builder, const char* word, int mode)
{
    // Tells whether the point is both moved to and set to the given mode. A matching mode alone is
    // not enough, because with motion type 0 the point is not used.
    const std::string prefix = word;
    return TurnAvoidanceIntOf(builder, (prefix + "_point_motion_type").c_str()) != 0 &&
           TurnAvoidanceIntOf(builder, (prefix + "_point_mode").c_str()) == mode;
}

} // namespace

void DisplayAvoidancePaths(const TurnAvoidanceApproach* approach, const TurnAvoidanceDeparture* departure)
{
    if (!approach || !departure)
        return;
    // The refresh comes before the labels, so that they are drawn on the refreshed display.
    DSS_REFRSH_refresh_display();
    const Velkor::UICOMP_enum* departureMode = departure->GetPathMode();
    // Without an option widget the departure counts as 0, and the approach points are labelled
    // unpaired.
    const int option = departureMode ? departureMode->ask_value() : 0;
    if (TurnAvoidancePathPointsList* approachList = approach->GetPathPointsList())
        approachList->DisplayPathPoints(option == DepartureSameAsApproach ||
                                        option == DepartureSameAsApproachBeforeToolChange);
    if (TurnAvoidancePathPointsList* departureList = departure->GetPathPointsList())
        departureList->DisplayPathPoints(false);
}

void DisplayAvoidancePointLabels(const TurnAvoidancePointBuilders& builders)
{
    // The from point has no motion type: mode 1, "Specify", decides alone, and a zero tag means
    // that nothing has been picked.
    if (TurnAvoidanceIntOf(builders.from, "from_point_mode") == 1)
        if (const Velkor::OM::tag_t from = TurnAvoidanceTagOf(builders.from, "from_point"))
            UI_TOPR__display_smart_point(
                from,
                TurnAvoidanceMovesTo(builders.gohome, "gohome", TurnAvoidanceGohome::SameAsFrom) ? " FR=GH" : " FR");
    if (const Velkor::OM::tag_t gohome = TurnAvoidancePickedPoint(builders.gohome, "gohome"))
        UI_TOPR__display_smart_point(gohome, " GH");
    // A return in mode 4 joins this label as " ST=RT". It gets no " RT" below, since
    // TurnAvoidancePickedPoint accepts only mode 0.
    if (const Velkor::OM::tag_t start = TurnAvoidancePickedPoint(builders.start, "start"))
        UI_TOPR__display_smart_point(start, TurnAvoidanceMovesTo(builders.ret, "return", ReturnSameAsStart) ? " ST=RT"
                                                                                                            : " ST");
    if (const Velkor::OM::tag_t ret = TurnAvoidancePickedPoint(builders.ret, "return"))
        UI_TOPR__display_smart_point(ret, " RT");
}

void OfferAvoidanceChoice(Velkor::UICOMP_enum* menu, int choice, bool offered)
{
    if (menu)
        menu->set_option_visibility(choice, offered);
}

bool OffersAutomaticAvoidance(const Velkor::PARAM* param)
{
    // One matching class is enough; an object of none of the three gets no automatic motions.
    return IsA(param, Velkor::TROPRClassId) || IsA(param, Velkor::TFOPRClassId) || IsA(param, Velkor::TTMOPRClassId);
}

void ShowAvoidancePreviewBlock(PreviewBlock* preview)
{
    if (!preview)
        return;
    preview->set_visibility(true);
    preview->SetDynamicVisibility(true);
    preview->SetExpanded(true);
}

} // namespace Velkor::CamUI
