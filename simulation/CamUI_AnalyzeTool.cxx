/*
 * Keeps the widgets of the analysis dialog and its AnalyzeToolBuilder in step. implement_init
 * stores the builder, builds the widget tree and registers a callback for display refreshes, which
 * implement_destroy takes off again. In between, update() carries widget events into the builder,
 * and RefreshVisibility reads the builder back to decide what shows in each of two modes. A change
 * of feature or level ends in ShowLevelMessage, which puts the level the builder settled on back
 * into its field. Some debug choices also set switches outside the builder, so these have to be
 * reset when the dialog goes.
 */
#include "simulation/CamUI_AnalyzeTool.hxx"

#include <cstdio>
#include <exception>
#include <iterator>
#include <string>

#include "framework/CamUI_ListingWindow.hxx"
#include "framework/CamUI_NestedDialog.hxx"
#include "frameset/Uifw.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/Error.hxx"
#include "kernos/Memory.hxx"
#include "kernos/System.hxx"
#include "machina/Operation.hxx"
#include "machina/PlanarDebug.hxx"
#include "machina/PlanarQueries.hxx"
#include "navis/DisplayRefresh.hxx"

namespace Velkor::CamUI {

namespace {

// Values of the builder's GetMode(). RefreshVisibility and AnalyzeDisplayRefreshed act on these
// two and do nothing for any other value.
constexpr int AnalyzeCutShapesMode = 1;
constexpr int CycleLevelsMode = 2;
// These are positions in the choice arrays below, because widget values go to the builder
// unchanged: 0 is "Region" and 1 is "##01Level", while 0 and 2 of the cycle choices are "All" and
// "Segment". Reordering an array changes what the number selects.
constexpr int ByRegion = 0;
constexpr int ByLevel = 1;
constexpr int CycleAll = 0;
constexpr int CycleSegment = 2;
// The answer from EditNamedDialog that update() takes as acceptance; on any other answer the
// edited display options are not committed.
constexpr int AnalyzeDialogAccepted = -2;
constexpr int AnalyzeGougePoolSizeClass = 8;
// Characters kept of the level message. The buffer in ShowLevelMessage is one larger, for the
// terminating null.
constexpr int AnalyzeLevelMessageSize = 133;

const char* const AnalyzeLevelOrRegionChoices[] = {"Region", "##01Level"};
const char* const AnalyzeCycleChoices[] = {"All", "Shape", "Segment"};
const char* const AnalyzePmrpDebugChoices[] = {"Off",      "Build",      "After Build", "Trim Pattern",
                                               "Traverse", "After Trav", "All",         "Pmrp_output"};
const char* const AnalyzeMfDebugChoices[] = {"Off", "On"};
const char* const AnalyzeRegionKeyChoices[] = {"None (No display)", "All (Display all)", "APP_DATA_key_exclude_region",
                                               "APP_DATA_key_fail_min_ramp_length", "APP_DATA_key_ignore_small_area"};
// The region key each "Display Regions with APP_DATA_key_t" choice draws by.
constexpr int AnalyzeRegionKeys[] = {0, -1, 109, 155, 242};

// A text's position is the display type handed to the builder, so the order has to follow the
// builder's own option numbers. Too few texts would still compile and leave null pointers at the
// end, because the array size comes from DisplayOptionCount. Position 21 is "Cut Regions";
// position 25, "Implied Safe Regions", is the first that needs debug mode.
const char* const AnalyzeDisplayChoices[AnalyzeTool::DisplayOptionCount] = {
    "Blank Shape", "Blank Shape Source Trace", "Blank Shape Trace From Part", "Blank Shape Trace From Blank",
    "Blank Cut Shape", "Blank Safe Shape", "Blank Uncuttable Shape", "Trim Shape", "Trim Safe Shape",
    "Theoretical IPW Shape", "Cut Area Containment Shape", "Part Shape", "Part Shape Source Trace",
    "Part Shape Trace", "Part Cut Shape", "Part Safe Shape", "Check Shape", "Check Shape Source Trace",
    "Check Shape Trace", "Check Cut Shape", "Check Safe Shape", "Cut Regions", "Uncut Regions", "Safe Regions",
    "Holder Collision Regions", "Implied Safe Regions", "Part & Check Cut Shape", "Trochoidal Full Filleted Shapes",
    "Wall Traced Shapes", "Wall Cut Shapes", "Rough Part Cut Shapes", "Rough Part Safe Shapes",
    "Rough Wall Cut Shapes", "Part Avoid Shapes", "Arc Roll Cut Shapes", "Blank Contact Regions",
    "Blank Local Uncuttable Shapes", "Wall Uncuttable Shapes", "Part Boundary Safe Shapes"};

// After every refresh of the display: the builder shows its shapes again.
void AnalyzeDisplayRefreshed(void* clientData)
{
    // A cast back from void* is right only for the exact pointer type that went in. implement_init
    // registers an AnalyzeToolBuilder*; passing a pointer to one of its bases instead could give a
    // wrong address here.
    auto* builder = static_cast<Velkor::CamBuilder::AnalyzeToolBuilder*>(clientData);
    // A refresh that arrives while redisplay is suspended is dropped, not queued, so whoever
    // suspends it has to redraw afterwards if the shapes should show.
    if (!builder || builder->IsRedisplaySuspended())
        return;
    const int mode = builder->GetMode();
    if (mode == AnalyzeCutShapesMode)
        builder->RedisplayAnalyze(0);
    else if (mode == CycleLevelsMode)
        builder->RedisplayCycle();
}

// Joins a title and a number for a label, for example "Number of Levels :" and 7 into "Number of
// Levels : 7" when nat110 leaves the title as it is. The text is cut at 255 characters rather than
// overrunning the buffer.
std::string AnalyzeCountText(const char* title, int count)
{
    char text[256];
    std::snprintf(text, sizeof text, "%s %d", nat110(title), count);
    return text;
}

// Side and type count together: side -1 needs type 1, and side 1 needs type 3. Side 1 with type 1
// is therefore not an island. ListCurrentRegion uses this for the main shape and the sub-shapes
// alike.
bool IsIslandShape(const PMP_shape_s& shape)
{
    return (shape.side == -1 && shape.type == 1) || (shape.side == 1 && shape.type == 3);
}

// Matches the value exactly rather than testing bits, so a combined value such as 6 (2 and 4)
// gives "Not classified". The results are string literals, which the caller may keep and must not
// free.
const char* RegionTypeText(int type)
{
    switch (type) {
    case 0:
        return "Velkor::Cam::IRegDefPlanar::REG_TYPE_UNDEF";
    case 1:
        return "PMP_region_type_facing";
    case 2:
        return "Velkor::Cam::IRegDefPlanar::REG_TYPE_CORE";
    case 4:
        return "Velkor::Cam::IRegDefPlanar::REG_TYPE_CAVITY";
    case 8:
        return "Velkor::Cam::IRegDefPlanar::REG_TYPE_MIXED";
    default:
        return "Not classified";
    }
}

void SetAnalyzeButton(Velkor::UICOMP_button* button, const char* label, const char* icon)
{
    // The label is set even when no icon is given; a null icon leaves the button's icon as it was,
    // which the action buttons in the debug group rely on.
    button->set_label(label);
    if (icon)
        button->set_icon(icon);
}

// A pair of stepping buttons on the row of `count`, at the dialog's right edge.
void PlaceSteppingButtons(Velkor::UICOMP_button* previous, Velkor::UICOMP_button* next, Velkor::UICOMP* count)
{
    previous->set_label("");
    previous->set_icon("previous");
    previous->SetTooltipText("##05Previous");
    next->set_label("");
    next->set_icon("next");
    next->SetTooltipText("##05Next");
    // The row is laid out from the right: "next" goes to the dialog edge and "previous" is
    // attached to "next". Both take `count` as their top attachment, which keeps them on one line.
    Velkor::UIFW_dialog_layout& nextLayout = next->ask_dialog_layout();
    nextLayout.set_top_attachment(count);
    nextLayout.set_right_attachment(nullptr);
    Velkor::UIFW_dialog_layout& previousLayout = previous->ask_dialog_layout();
    previousLayout.set_top_attachment(count);
    previousLayout.set_right_attachment(next);
    previous->set_visibility(true);
    next->set_visibility(true);
}

} // namespace

// Looks the builder up on each call and gives null when none is stored or the stored object has
// another type. Most entry points test for that; ShowLevelMessage and the debug actions don't,
// because update() has already done so before it calls them.
Velkor::CamBuilder::AnalyzeToolBuilder* AnalyzeTool::AnalyzeBuilder() const
{
    return dynamic_cast<Velkor::CamBuilder::AnalyzeToolBuilder*>(m_analyzeBuilder);
}

void AnalyzeTool::implement_init(Velkor::OM::MethodicObject* data)
{
    auto* builder = dynamic_cast<Velkor::CamBuilder::AnalyzeToolBuilder*>(data);
    // An object of the wrong type is an error here, unlike in the later methods, which just
    // return. The lines below use the builder without another test.
    if (!builder)
        ERROR_raise(__FILE__, __LINE__, -1, "AnalyzeTool got invalide builder object");
    builder->SetEngageRetractDebugStatus(UI_PMRP_ask_debug_engret_status());
    // Stored before the tree is built, because set_default_configuration and RefreshVisibility
    // find the builder through this field and do nothing while it is null.
    set_m_analyzeBuilder(builder);
    create_tree(nullptr, true);
    // The display choices below already compare with the last chosen one.
    set_m_displayTypeCount(DisplayOptionCount);
    set_m_lastDisplayType(builder->GetDisplayType());
    RefreshVisibility();
    DSS_REFRSH_register_callback(&AnalyzeDisplayRefreshed, builder);
}

void AnalyzeTool::implement_destroy()
{
    Velkor::CamBuilder::AnalyzeToolBuilder* builder = AnalyzeBuilder();
    if (!builder)
        return;
    // Function and client data are the same pair that was registered. If the entry stayed behind,
    // a later refresh would still call into this builder on behalf of a dialog that no longer
    // exists.
    DSS_REFRSH_unregister_callback(&AnalyzeDisplayRefreshed, builder);
    // These three switches live outside the builder and would otherwise outlast the dialog.
    // Outside debug mode the debug group is hidden, so the dialog leaves them as it found them.
    if (builder->IsDebugMode()) {
        MF_set_debug_status(0);
        PMRP_set_pmrp_debug_status(0);
        UI_PMRP_set_debug_engret_status(0);
    }
}

void AnalyzeTool::set_default_configuration()
{
    UICOMP::set_default_configuration();
    Velkor::CamBuilder::AnalyzeToolBuilder* builder = AnalyzeBuilder();
    // The feature group stands in for the whole tree: if it is null, the widgets are taken as not
    // yet built and nothing below may touch them.
    if (!builder || !m_featureToDisplayGroup)
        return;
    set_title("Analyze Tool");
    const int mode = builder->GetMode();
    set_cue(mode == AnalyzeCutShapesMode ? "Analyze Cut Shapes" : "Cycle through or enter level to show cutting");

    m_featureToDisplayGroup->set_label("Features to Display");
    Velkor::UICOMP* features[] = {m_numberOfFeatures, m_selectFeature, m_selectPreviousFeature, m_selectNextFeature,
                                  m_currentFeature};
    // The member count is written by hand next to the array, here and for the groups below. Adding
    // a widget means changing both, since a count that is too large reads past the array.
    m_featureToDisplayGroup->set_members(5, features);
    m_numberOfFeatures->set_label(AnalyzeCountText("Number of Features :", builder->GetNumberOfFeatures()).c_str());
    m_selectFeature->set_label("Select Feature");
    m_selectFeature->ask_dialog_layout().set_top_attachment_offset(m_numberOfFeatures, 10);
    PlaceSteppingButtons(m_selectPreviousFeature, m_selectNextFeature, m_numberOfFeatures);
    m_currentFeature->set_label("Current Feature");
    m_currentFeature->set_value(builder->GetCurrentFeature());

    m_shapseToDisplayGroup->set_label("Shapes to Display");
    Velkor::UICOMP* shapes[] = {m_levelOrRegion, m_displayFilterType, m_cycleType,      m_numberOfLevels,
                                m_selectRegion,  m_selectPrevious,    m_selectNext,     m_currentLevel,
                                m_omitCuttingRegion, m_refreshDisplay, m_saveAsBoundary};
    m_shapseToDisplayGroup->set_members(11, shapes);
    m_levelOrRegion->set_label("Display By");
    m_levelOrRegion->set_choices(2, AnalyzeLevelOrRegionChoices);
    m_levelOrRegion->set_value(builder->GetLevelOrRegion());
    m_displayFilterType->set_label("Display");
    m_displayFilterType->set_choices(DisplayOptionCount, AnalyzeDisplayChoices);
    m_displayFilterType->set_value(builder->GetDisplayType());
    set_m_displayTypeCount(DisplayOptionCount);
    // UpdateDisplayChoices runs at the end of this method and pulls the selector towards the last
    // chosen type. Starting from the builder's own type keeps the two in agreement as long as that
    // type has shapes to show.
    set_m_lastDisplayType(builder->GetDisplayType());
    m_cycleType->set_label("Cycle");
    m_cycleType->set_choices(3, AnalyzeCycleChoices);
    m_cycleType->set_value(builder->GetCycleType());
    m_numberOfLevels->set_label(AnalyzeCountText("Number of Levels :", builder->GetNumberOfLevels()).c_str());
    m_selectRegion->set_label("Select Region or Level");
    m_selectRegion->ask_dialog_layout().set_top_attachment_offset(m_numberOfLevels, 10);
    PlaceSteppingButtons(m_selectPrevious, m_selectNext, m_numberOfLevels);
    m_currentLevel->set_label("Current Level");
    m_currentLevel->set_value(builder->GetCurrentLevel());
    m_omitCuttingRegion->set_label("Omit Cutting of Region");
    m_omitCuttingRegion->set_value(builder->GetOmitCuttingRegion());
    m_refreshDisplay->set_label("Refresh Shapes Display");
    m_refreshDisplay->set_value(builder->GetRefreshDisplay());
    SetAnalyzeButton(m_saveAsBoundary, "Save As Boundary", "mill_bnd");

    m_currentLevelRegionGroup->set_label("Current Level/Region");
    Velkor::UICOMP* level[] = {m_alwaysShowCut, m_showCut, m_editDisplay};
    m_currentLevelRegionGroup->set_members(3, level);
    m_alwaysShowCut->set_label("Always Show Cut");
    Velkor::UIFW_dialog_layout& always = m_alwaysShowCut->ask_dialog_layout();
    always.set_top_attachment_offset(nullptr, 4);
    always.set_left_attachment(nullptr);
    SetAnalyzeButton(m_showCut, "Show Cut", "flashlight");
    Velkor::UIFW_dialog_layout& show = m_showCut->ask_dialog_layout();
    show.set_top_attachment_offset(nullptr, 4);
    show.set_right_attachment(nullptr);
    SetAnalyzeButton(m_editDisplay, "Edit Display", "path_editdisplay");

    m_debugGroup->set_label("Debug");
    Velkor::UI::FW::SetIntegerProperty(m_debugGroup, "Column", 1);
    Velkor::UICOMP* debug[] = {m_pmrpDebug, m_pmrpEngageRetractDebug, m_mfDebug, m_displayRegionWithKey,
                               m_includeInfoListing, m_actionGroup};
    m_debugGroup->set_members(6, debug);
    m_pmrpDebug->set_label("PMRP Debug");
    m_pmrpDebug->set_choices(8, AnalyzePmrpDebugChoices);
    m_pmrpEngageRetractDebug->set_label("PMRP Engage Retract Debug");
    m_mfDebug->set_label("MF Debug");
    m_mfDebug->set_choices(2, AnalyzeMfDebugChoices);
    m_displayRegionWithKey->set_label("Display Regions with APP_DATA_key_t");
    m_displayRegionWithKey->set_choices(5, AnalyzeRegionKeyChoices);
    m_includeInfoListing->set_label("Include Info Listing");
    m_includeInfoListing->set_value(builder->GetIncludeInfoListing());

    m_actionGroup->set_label("");
    Velkor::UI::FW::SetLogicalProperty(m_actionGroup, "Group", false);
    Velkor::UI::FW::SetIntegerProperty(m_actionGroup, "Column", 2);
    Velkor::UIFW_dialog_layout& actions = m_actionGroup->ask_dialog_layout();
    actions.set_left_attachment(nullptr);
    actions.set_right_attachment(nullptr);
    // `buttons` and `titles` are parallel arrays: the title at position 3, "Path Gouge Checking",
    // belongs to the button at position 3. A new button needs an entry in both, and the three 9s
    // below have to follow.
    Velkor::UICOMP_button* buttons[] = {m_chain,           m_cutRegion,       m_parameters,
                                        m_pathGougeChecking, m_scanTreeByLayer, m_scanTreeByDepth,
                                        m_treeBranchDebug, m_infoCurrRegion,  m_debug2Dialog};
    const char* const titles[] = {"Chain",           "Cut Region",         "Parameters",
                                  "Path Gouge Checking", "Scan Tree By Layer", "Scan Tree By Depth",
                                  "Tree Branch Debug", "Info Curr Region",   "Debug 2 dialog"};
    Velkor::UICOMP* members[9];
    for (int at = 0; at < 9; ++at) {
        SetAnalyzeButton(buttons[at], titles[at], nullptr);
        members[at] = buttons[at];
    }
    m_actionGroup->set_members(9, members);
    // The choices exist only now: what the builder offers decides what shows.
    RefreshVisibility();
}

// The single way into the visibility rules: it picks the rule set by the builder's mode and leaves
// the widgets as they are for an unknown mode. It reads mostly builder state, so callers have to
// store a new value in the builder before they call it.
void AnalyzeTool::RefreshVisibility()
{
    Velkor::CamBuilder::AnalyzeToolBuilder* builder = AnalyzeBuilder();
    if (!builder)
        return;
    const int mode = builder->GetMode();
    if (mode == AnalyzeCutShapesMode)
        UpdateAnalyzeVisibility();
    else if (mode == CycleLevelsMode)
        ApplyCycleModeVisibility();
}

// Works out visibility from the cycle type, the level or region choice, the machining features and
// the current level. With machining features present, the feature group takes the place of the
// "Display By" choice.
void AnalyzeTool::UpdateAnalyzeVisibility()
{
    Velkor::CamBuilder::AnalyzeToolBuilder* builder = AnalyzeBuilder();
    if (!builder)
        return;
    const int cycle = builder->GetCycleType();
    const int levelOrRegion = builder->GetLevelOrRegion();
    const bool features = builder->HasMachiningFeatures();
    m_featureToDisplayGroup->set_visibility(features);
    m_levelOrRegion->set_visibility(!features);
    UpdateDisplayChoices();
    const bool allShapes = cycle == CycleAll;
    m_currentLevel->set_visibility(levelOrRegion == ByLevel && allShapes);
    Velkor::PARAM* operation = builder->GetOperation();
    // Without an operation this is false, so the omit toggle can still show. It then depends just
    // on the region display and the "All" cycle.
    const bool faceMilling = operation && PMOP_is_face_milling(operation);
    m_omitCuttingRegion->set_visibility(!faceMilling && levelOrRegion == ByRegion && allShapes);
    m_refreshDisplay->set_visibility(allShapes);
    m_saveAsBoundary->set_visibility(cycle != CycleSegment);
    const int current = builder->GetCurrentLevel();
    // Levels count from 1. With 5 levels, 1 to 5 show the two buttons while 0 and 6 hide them;
    // with no levels at all the range is empty and they stay hidden.
    const bool atLevel = current >= 1 && current <= builder->GetNumberOfLevels();
    m_showCut->set_visibility(atLevel);
    m_editDisplay->set_visibility(atLevel);
    // Leaves early because the rest concerns the contents of the debug group, which is hidden as a
    // whole here.
    if (!builder->IsDebugMode()) {
        m_debugGroup->set_visibility(false);
        return;
    }
    m_debugGroup->set_visibility(true);
    // The debug selectors vanish outside the region display with cycle "All", whereas the two
    // buttons are greyed out, so the button grid keeps its shape.
    const bool regionShapes = levelOrRegion == ByRegion && allShapes;
    m_mfDebug->set_visibility(regionShapes);
    m_pmrpDebug->set_visibility(regionShapes);
    m_pmrpEngageRetractDebug->set_visibility(regionShapes);
    m_cutRegion->set_sensitivity(regionShapes);
    m_infoCurrRegion->set_sensitivity(regionShapes);
}

// Hides what has no use when stepping through levels. The level count, the stepping buttons and
// the level field are not in the list and keep their state.
void AnalyzeTool::ApplyCycleModeVisibility()
{
    Velkor::UICOMP* hidden[] = {m_levelOrRegion, m_displayFilterType, m_cycleType,  m_omitCuttingRegion,
                                m_saveAsBoundary, m_showCut,          m_alwaysShowCut, m_debugGroup,
                                m_featureToDisplayGroup};
    for (Velkor::UICOMP* widget : hidden)
        widget->set_visibility(false);
}

// Offers just the display types that have shapes and settles which one is selected. The user's
// last choice wins while it is available; failing that, an available current choice stays, and
// otherwise the first available one is taken. Say 21 was chosen but is empty, and 4 and 14 have
// shapes: the selector moves to 4. Once 21 has shapes again, it returns to 21.
void AnalyzeTool::UpdateDisplayChoices()
{
    Velkor::CamBuilder::AnalyzeToolBuilder* builder = AnalyzeBuilder();
    if (!builder)
        return;
    const bool debug = builder->IsDebugMode();
    bool available[DisplayOptionCount];
    int first = -1;
    for (int option = 0; option < DisplayOptionCount; ++option) {
        // Debug mode is tested first, so the builder is not asked about a debug-only list when
        // that mode is off.
        available[option] = (option < FirstDebugDisplayOption || debug) && !builder->IsShapeListEmpty(option);
        m_displayFilterType->set_option_visibility(option, available[option]);
        if (available[option] && first < 0)
            first = option;
    }
    const int shown = m_displayFilterType->ask_value();
    // The fallback below does not overwrite this value. That is how a choice which is empty for
    // one level can come back at the next.
    const int last = m_lastDisplayType;
    // The range test has to come before the array access, because the widget's value is not known
    // to lie within the options.
    const bool shownAvailable = shown >= 0 && shown < DisplayOptionCount && available[shown];
    if (last >= 0 && last < DisplayOptionCount && available[last] && shown != last) {
        // Widget and builder are set as a pair; setting just the widget would leave the builder
        // drawing the old type.
        m_displayFilterType->set_value(last);
        builder->SetDisplayType(last);
    } else if (!shownAvailable && first >= 0) {
        m_displayFilterType->set_value(first);
        builder->SetDisplayType(first);
    }
    // With nothing to offer, or in the region display, the selector is hidden, although the choice
    // made above still stands in the builder.
    m_displayFilterType->set_visibility(builder->GetLevelOrRegion() == ByLevel && first >= 0);
}

// Handles widget events in a fixed order with separate tests, so one pass can serve several of
// them. Each branch stores the value in the builder first; changes of feature or level are just
// noted and finished at the end, after the other branches have run.
Velkor::OM::UpdateResult AnalyzeTool::update()
{
    Velkor::CamBuilder::AnalyzeToolBuilder* builder = AnalyzeBuilder();
    if (!builder)
        return UICOMP::update();
    bool featureChanged = false;
    bool levelChanged = false;

    if (m_selectPreviousFeature->ask_event()) {
        builder->PreviousFeature();
        featureChanged = true;
    }
    if (m_selectNextFeature->ask_event()) {
        builder->NextFeature();
        featureChanged = true;
    }
    if (m_currentFeature->ask_event()) {
        builder->SetCurrentFeature(m_currentFeature->ask_value());
        featureChanged = true;
    }

    if (m_levelOrRegion->ask_event()) {
        builder->SetLevelOrRegion(m_levelOrRegion->ask_value());
        RefreshVisibility();
    }
    if (m_displayFilterType->ask_event()) {
        builder->SetDisplayType(m_displayFilterType->ask_value());
        // Has to be recorded before RefreshVisibility. Otherwise UpdateDisplayChoices would still
        // see the earlier choice as the last one and, if that has shapes, switch the selector
        // straight back to it.
        set_m_lastDisplayType(m_displayFilterType->ask_value());
        RefreshVisibility();
    }
    if (m_cycleType->ask_event()) {
        builder->SetCycleType(m_cycleType->ask_value());
        RefreshVisibility();
    }

    // Both buttons share the follow-up work, so the event of "previous" is asked twice: once to
    // enter and once to choose the direction. If both were raised, "previous" would win.
    if (m_selectPrevious->ask_event() || m_selectNext->ask_event()) {
        if (m_selectPrevious->ask_event())
            builder->PreviousLevelOrRegion();
        else
            builder->NextLevelOrRegion();
        // The step may have reached a region with a different omit setting. Without this the
        // toggle would go on showing the value of the region just left.
        m_omitCuttingRegion->set_value(builder->GetOmitCuttingRegion());
        levelChanged = true;
    }
    if (m_currentLevel->ask_event()) {
        builder->SetCurrentLevel(m_currentLevel->ask_value());
        levelChanged = true;
    }

    if (m_omitCuttingRegion->ask_event())
        builder->SetOmitCutting(m_omitCuttingRegion->ask_value());
    if (m_refreshDisplay->ask_event())
        builder->SetRefreshDisplay(m_refreshDisplay->ask_value());
    if (m_saveAsBoundary->ask_event())
        builder->SaveAsBoundary();
    if (m_alwaysShowCut->ask_event())
        builder->SetAlwaysShowCut(m_alwaysShowCut->ask_value());
    if (m_showCut->ask_event())
        builder->ShowCut();

    if (m_editDisplay->ask_event()) {
        // The options are edited in the builder's own display object and committed by the accept
        // call, which needs both the accepting answer and an object to work on.
        Velkor::CamBuilder::DisplayOptionBuilder* display = builder->GetDisplayOptionsBuilder();
        const int answer = EditNamedDialog(this, "Velkor::CamUI::OperationDisplayOptions", display);
        if (answer == AnalyzeDialogAccepted && display)
            DisplayOptionBuilder_AcceptEdit(display);
    }

    // The value goes to two places: the builder keeps it as dialog state, and the PMRP function
    // sets the switch itself. The next two branches do the same for theirs, and implement_destroy
    // resets these outside switches in debug mode.
    if (m_pmrpDebug->ask_event()) {
        const int value = m_pmrpDebug->ask_value();
        builder->SetPmrpDebug(value);
        PMRP_set_pmrp_debug_status(value);
    }
    if (m_pmrpEngageRetractDebug->ask_event()) {
        const bool on = m_pmrpEngageRetractDebug->ask_value();
        builder->SetPmrpEngageRetractDebug(on);
        UI_PMRP_set_debug_engret_status(on ? 1 : 0);
    }
    if (m_mfDebug->ask_event()) {
        const int value = m_mfDebug->ask_value();
        builder->SetMfDebug(value != 0);
        MF_set_debug_status(value);
    }
    if (m_displayRegionWithKey->ask_event()) {
        const int value = m_displayRegionWithKey->ask_value();
        builder->SetDisplayRegionWithKey(value);
        // Choice 0 draws nothing. Choice 1 looks up -1, which goes with "All (Display all)", and
        // choice 4 looks up 242. The upper bound follows the table, so a choice added without a
        // key is ignored instead of read out of range.
        if (value > 0 && value < static_cast<int>(std::size(AnalyzeRegionKeys)))
            UI_PMP_debug_draw_regions_tree(builder->GetRegionTree(), AnalyzeRegionKeys[value],
                                           builder->GetIncludeInfoListing());
    }
    if (m_includeInfoListing->ask_event())
        builder->SetIncludeInfoListing(m_includeInfoListing->ask_value());

    // With cycle "All" there is no single shape in focus, so the whole current list is passed;
    // with "Shape" or "Segment" it is the current shape.
    if (m_chain->ask_event())
        CHAIN_debug(builder->GetCycleType() != CycleAll ? builder->GetCurrentShape() : builder->GetCurrentListOfShapes());
    if (m_cutRegion->ask_event())
        builder->CutRegion();
    if (m_parameters->ask_event())
        UI_PMOP_debug_cut_param_dialog(builder->GetOperation());
    if (m_pathGougeChecking->ask_event())
        RunPathGougeCheck();
    // The two scans differ just in the second argument, 0 by layer and 1 by depth. Both follow the
    // info listing setting held by the builder.
    if (m_scanTreeByLayer->ask_event())
        UI_PMP_debug_scan_region_tree(builder->GetProcessor(), 0, builder->GetIncludeInfoListing());
    if (m_scanTreeByDepth->ask_event())
        UI_PMP_debug_scan_region_tree(builder->GetProcessor(), 1, builder->GetIncludeInfoListing());
    if (m_treeBranchDebug->ask_event()) {
        Velkor::PARAM* operation = builder->GetOperation();
        const bool zLevel = operation && PMOP_is_zlevel_milling(operation);
        // The node that comes back is kept in the builder, so it outlives this event. With no
        // operation the tree is handled as not z-level.
        builder->SetSavedRegionTreeNode(UI_PMP_debug_tree_branches(zLevel, builder->GetProcessor()));
    }
    if (m_infoCurrRegion->ask_event())
        ListCurrentRegion();
    if (m_debug2Dialog->ask_event())
        RunDebugDialog2();

    // A new feature restarts the view at level 1 with cycle "All". The cycle type is set in both
    // widget and builder because RefreshVisibility reads the builder, not the widget.
    // SetCurrentLevel(1) has to come before ShowLevelMessage, which shows the level it finds
    // there.
    if (featureChanged) {
        m_currentFeature->set_value(builder->GetCurrentFeature());
        m_cycleType->set_value(CycleAll);
        builder->SetCycleType(CycleAll);
        RefreshVisibility();
        builder->SetCurrentLevel(1);
    }
    if (featureChanged || levelChanged)
        ShowLevelMessage();
    // Runs after the branches above whether or not one of them handled an event, so the base class
    // gets its turn in each pass.
    return UICOMP::update();
}

// Turns the builder's message state into a warning and then brings the dialog up to date. update()
// calls it after a change of feature or level, once the builder holds the new level.
void AnalyzeTool::ShowLevelMessage()
{
    Velkor::CamBuilder::AnalyzeToolBuilder* builder = AnalyzeBuilder();
    switch (builder->GetLevelMessageState()) {
    case 1:
        UIFW_ask_uifw()->ShowWarning("Level number is too small.  Using first level as current.");
        break;
    case 2:
        UIFW_ask_uifw()->ShowWarning("Level number is too big.  Using lowest level as current.");
        break;
    case 3: {
        // The text is formatted here because it carries the level number; a long translation is
        // cut to fit the buffer.
        char text[AnalyzeLevelMessageSize + 1];
        std::snprintf(text, sizeof text, nat110("There are no analysis shapes at level #%d"),
                      builder->GetCurrentLevel());
        UIFW_ask_uifw()->ShowWarning(text);
        break;
    }
    default:
        break;
    }
    // Done in the quiet case too. The field takes the builder's level, which after a warning may
    // differ from the number the user typed, and the level-dependent buttons are then judged by
    // that same number.
    m_currentLevel->set_value(builder->GetCurrentLevel());
    RefreshVisibility();
}

void AnalyzeTool::RunPathGougeCheck()
{
    Velkor::CamBuilder::AnalyzeToolBuilder* builder = AnalyzeBuilder();
    Velkor::PARAM* operation = builder->GetOperation();
    // Starts as null so that the cleanup at the end can tell whether the pool was ever created.
    CMEM_pool_s* pool = nullptr;
    try {
        pool = CMEM_private_create_pool(AnalyzeGougePoolSizeClass, "UI_PMOP-__act_debug_button-path gouge checking",
                                        __LINE__, __FILE__);
        // Markers from an earlier check go first, so that old and new results don't mix in the
        // display.
        UI_SETUP_remove_gouged_markers(operation);
        UI_SETUP_gouge_check_operation(operation, pool, &UI_SETUP_tp_gouge_dialog);
        if (OpenListingWindow()) {
            UI_SETUP_output_opr_gouge_motions(operation);
            CloseListingWindow();
        }
    } catch (const std::exception& raised) {
        // An exception ends here as a logged note, so that a failed check does not take the dialog
        // down and the cleanup below still runs.
        Velkor::Error::Exception error = Velkor::Error::Severe::Convert(raised);
        error.AddLocation(__FILE__, __LINE__);
        ERROR_note(__FILE__, __LINE__, "%s", error.what());
    }
    // Reached after success and after a caught failure alike. If creating the pool itself failed,
    // there is nothing to close or delete.
    if (pool) {
        NCHSC_close();
        CMEM_private_delete_pool(pool);
    }
}

void AnalyzeTool::ListCurrentRegion()
{
    Velkor::CamBuilder::AnalyzeToolBuilder* builder = AnalyzeBuilder();
    // The checks for debug mode and a current region come before the listing window is opened, so
    // that no empty listing appears.
    if (!builder->IsDebugMode())
        return;
    const PMP_region_def_s* region = builder->GetCurrentRegion();
    if (!region)
        return;
    if (!OpenListingWindow())
        return;
    base_ListWin_OutputPrintf("Information of current MAJOR_REGION\n");
    base_ListWin_OutputPrintf("==================================\n");
    const PMP_shape_s& outer = region->mainShape;
    // The island test comes first, then a shape counts as "Peripheral" if it is closed and not
    // marked open. A closed shape that is marked open is therefore listed as "Open".
    const char* kind = IsIslandShape(outer) ? "Island" : (outer.closed && !outer.markedOpen ? "Peripheral" : "Open");
    base_ListWin_OutputPrintf("mainShape %s\n", kind);
    int islands = 0;
    int holes = 0;
    int openShapes = 0;
    // Each sub-shape falls into at most one count, tested in the order open, hole, island. A shape
    // that passes as both hole and island counts as a hole, and a closed one that is neither is
    // not counted, so the three numbers can add up to less than the number of sub-shapes.
    for (const PMP_shape_s& shape : region->subShapes) {
        if (!shape.closed)
            ++openShapes;
        else if (MCHN_shape_is_hole(&shape))
            ++holes;
        else if (IsIslandShape(shape))
            ++islands;
    }
    base_ListWin_OutputPrintf("islandShapes\n");
    base_ListWin_OutputPrintf("    Islands Count %d\n", islands);
    base_ListWin_OutputPrintf("    Holes Count %d\n", holes);
    base_ListWin_OutputPrintf("    Open Count %d\n", openShapes);
    base_ListWin_OutputPrintf("Region Type %s\n", RegionTypeText(region->type));
    Velkor::PARAM* operation = builder->GetOperation();
    // The processor comes from the operation; without one, null is passed on and the question is
    // still asked.
    const bool skinny = PM_region_is_skinny_one_sided(operation ? PMOP_ask_processor(operation) : nullptr, region);
    base_ListWin_OutputPrintf("Is skinny region? %s\n", skinny ? "Yes" : "No");
    CloseListingWindow();
}

// The host's second debug dialog edits the analysis state in its own record;
// what it leaves there goes back into the builder.
void AnalyzeTool::RunDebugDialog2()
{
    Velkor::CamBuilder::AnalyzeToolBuilder* builder = AnalyzeBuilder();
    PMOP_debug_record_s record;
    // The record is declared without initial values, so it must be filled from the builder before
    // the dialog reads it.
    builder->AskDebugRecord(&record);
    UI_PMOP_debug_display_dialog_2(&record);
    // The dialog's result is not looked at: whatever the record holds is written back, field by
    // field. A field added to the record needs a line here as well, or an edit made to it in the
    // dialog is lost.
    builder->SetCurrentLevel(record.currentLevel);
    builder->SetCurrentCutLevelNode(record.cutLevelNode);
    builder->SetCurrentRegion(record.region);
    builder->SetCurrentListOfShapes(record.listOfShapes);
    builder->SetCurrentShape(record.shape);
    builder->SetCurrentShapeNode(record.shapeNode);
    builder->SetCurrentSegment(record.segment);
    builder->SetCutLevels(record.cutLevels);
    builder->SetCutLevelTree(record.cutLevelTree);
    builder->SetCurrentListOfRegions(record.listOfRegions);
    builder->SetCurrentRegionNode(record.regionNode);
    builder->SetOmitCuttingRegion(record.omitCuttingRegion);
    builder->SetNumberOfLevels(record.numberOfLevels);
    builder->SetLevelOrRegion(record.levelOrRegion);
    builder->SetDisplayType(record.displayType);
    builder->SetCycleType(record.cycleType);
    builder->SetRefreshDisplay(record.refreshDisplay);
    builder->SetMfDebug(record.mfDebug);
    builder->SetPmrpDebug(record.pmrpDebug);
    builder->SetPmrpEngageRetractDebug(record.pmrpEngageRetractDebug);
    builder->SetDisplayRegionWithKey(record.displayRegionWithKey);
    builder->SetIncludeInfoListing(record.includeInfoListing);
    builder->SetDebugDispInRegion(record.debugDispInRegion);
    builder->SetDebugDisplayThOption(record.debugDisplayThOption);
}

} // namespace Velkor::CamUI
