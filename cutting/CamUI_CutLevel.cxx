/*
 * Runs the dialog in which the ranges and cut levels of a CutLevel builder are edited and
 * previewed in the graphics window. implement_init takes the builder, prepares its display origin
 * and temporary view, creates the panels and binds them. After that, user events arrive in
 * update(), which passes each to one handler; the handler writes to the builder where needed, and
 * the widgets are filled from the builder again. The builder is the shared state: the range type,
 * the ranges and the display origin are read back from it, because an edit in one panel can change
 * what another shows. Drawn levels share one display label, so that a redraw or the closing of the
 * dialog can erase them together.
 */
#include "cutting/CamUI_CutLevel.hxx"

#include <utility>

#include "artisan/CutLevel.hxx"
#include "artisan/Inheritable.hxx"
#include "cutting/CamUI_CutLevelJournal.hxx"
#include "cutting/CamUI_CutLevelManip.hxx"
#include "cutting/CamUI_RangeList.hxx"
#include "cutting/CamUI_RangeTop.hxx"
#include "cutting/CamUI_Stepover.hxx"
#include "framework/CamUI_ApplyErrors.hxx"
#include "framework/CamUI_BoundField.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_ErrorReport.hxx"
#include "framework/CamUI_InheritableJournal.hxx"
#include "framework/CamUI_InheritableToolDep.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "framework/CamUI_ListingWindow.hxx"
#include "framework/CamUI_PreviewBlock.hxx"
#include "frameset/GraphicsDisplay.hxx"
#include "frameset/Uifw.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/Error.hxx"
#include "machina/CutLevelData.hxx"
#include "machina/Geometry.hxx"
#include "numera/Matrix.hxx"
#include "numera/Tolerance.hxx"
#include "toolbelt/Messages.hxx"

namespace Velkor::CamUI {

namespace {

namespace CB = Velkor::CamBuilder;

// The position in this list is the range type itself: the widget's value goes to the builder and
// the builder's value to the widget without translation. A reordering here must follow the
// builder's values, and the pictures below run in the same order.
constexpr const char* RangeTypeChoices[] = {"Automatic", "User Defined", "Single"};
constexpr const char* RangeTypePictures[] = {"levels_auto", "levels_user", "levels_none"};
// The widget's value is compared with CutLevelsOnlyAtRangeBottom and CutLevelsOptimized, so the
// order of these titles matters as much as their text.
constexpr const char* CutLevelChoices[] = {"##19Constant", "Optimized", "Only at Range Bottom"};
constexpr int CutLevelChoiceCount = 3;
// The common depth per cut offers "##26Constant" and "Scallop".
constexpr int CommonDepthPerCutMethods = 10;
// Levels are drawn under this label and erased by it; DisplayCutLevels and DeletePreview must use
// the same one.
constexpr int LevelDisplayLabel = 23;
constexpr int TemporaryDisplayOption = -3;
constexpr int NegativeDistanceBelow = 3776536;
// The two answers of the warning dialog that are told apart. CommonDepthPerCutChanged treats an
// answer that is neither of them as a third case.
constexpr int WarningAccepted = -2;
constexpr int WarningDeclined = -3;
constexpr int CurrentRangeColour = 0;
// Stands for the level colour unless the levels are optimized; then DisplayCutLevels asks for the
// colour of optimized levels.
constexpr int HostLevelColour = -2;
constexpr int OptimizedLevelMode = 2;
constexpr const char TwoButtons[4] = {1, 1, 0, 0};

// The builder's commit of a sub-builder; the listing goes on with what it
// holds. A refusal is shown on the dialog of `panel`.
void CommitSubBuilder(const Velkor::UICOMP* panel, Velkor::JAX_BASE_BUILDER* builder)
{
    if (!builder)
        return;
    // A nonzero answer is an error number. It is reported but not passed on, so the caller
    // continues after a refusal.
    if (const int refused = CommitBuilder(builder))
        ReportOnDialog(panel, refused);
}

} // namespace

// Null when no builder was set or it is of another class, as after an early return of
// implement_init; the handlers test for this.
CB::CutLevel* CutLevel::Builder() const { return dynamic_cast<CB::CutLevel*>(GetBuilder()); }

void CutLevel::implement_init(Velkor::OM::MethodicObject* data)
{
    // The class is checked before the static_cast below, which would not notice a wrong object. On
    // a mismatch the dialog is left without a builder.
    if (!IsA(data, Velkor::CamBuilder::CutLevelClassId)) {
        ERROR_note(__FILE__, __LINE__, "Cut Level class received no builder object.");
        return;
    }
    auto* builder = static_cast<CB::CutLevel*>(data);
    // The builder is the opening dialog's; this dialog only edits it.
    set_delete_builder_on_destroy(false);
    // Must come before CreateManipulator and the other methods that reach the builder through
    // Builder().
    SetBuilder(builder);
    CLV_data_s* levels = builder->GetCutLevelData();
    double origin[3];
    // The origin is computed from the part geometry and the level axis and stored in the builder
    // first, since CreateManipulator reads it from there to place the handle.
    UI_CLV_calc_display_origin(FLAT_LEVELS__ask_geom_list(levels), CLV__ask_axis(levels), origin);
    builder->SetDisplayOrigin(Velkor::Point3{origin[0], origin[1], origin[2]});
    // Fills the builder's own view specification; DisplayCutLevels and DeletePreview use that view
    // only once it is marked as prepared.
    DSS_TEMP_get_view_spec_from_opt(TemporaryDisplayOption, builder->GetTempDisplayView());
    set_m_rangeList(RangeListFactory::Create(builder));
    set_m_rangeTop(RangeTopFactory::Create(builder));
    CreateManipulator();
    // The choice lists come with their choices, so that the choices the
    // builder does not offer can be hidden before the dialog is configured.
    set_m_rangeType(Velkor::UICOMP_enumFactory::Create("Range Type", 3, RangeTypeChoices));
    set_m_cutLevelType(Velkor::UICOMP_enumFactory::Create("Cut Levels", CutLevelChoiceCount, CutLevelChoices));
    create_tree(nullptr, true);
    SetCutLevelBuilder(builder);
    UpdateSensitivity();
}

const char* CutLevel::DialogTitle() const
{
    CB::CutLevel* builder = Builder();
    return builder && PMOP_is_plunge_milling(builder->GetParamObject()) ? "Plunge Levels" : "Cut Levels";
}

void CutLevel::set_default_configuration()
{
    UICOMP::set_default_configuration();
    // A plunge milling operation keeps the title its builder gave the dialog.
    set_title(DialogTitle());
    set_cue("Specify Depth per Cut and Range Depth");
    if (m_typeGroup) {
        m_typeGroup->set_label("Ranges");
        Velkor::UICOMP* members[] = {m_rangeType, m_cutLevelType, m_depthPerCut, m_topOffCriticalDepths};
        m_typeGroup->set_members(4, members);
    }
    if (m_rangeType) {
        m_rangeType->set_label("Range Type");
        // The same titles as at creation in implement_init; both places take them from one array
        // so that they cannot differ.
        Velkor::UI::FW::SetStringsProperty(m_rangeType, "Titles_1", 3, RangeTypeChoices);
        m_rangeType->set_bitmaps(3, RangeTypePictures);
    }
    if (m_cutLevelType) {
        m_cutLevelType->set_label("Cut Levels");
        Velkor::UI::FW::SetStringsProperty(m_cutLevelType, "Titles_1", CutLevelChoiceCount, CutLevelChoices);
    }
    if (m_depthPerCut) {
        m_depthPerCut->SetStepoverTypes(CommonDepthPerCutMethods);
        m_depthPerCut->SetLabel("Common Depth per Cut");
    }
    if (m_topOffCriticalDepths)
        m_topOffCriticalDepths->set_label("Top Off Critical Depths");
    // These two panels bring their own group frame, unlike the fields above, which are gathered as
    // members of a group.
    const std::pair<Velkor::UICOMP*, const char*> blocks[] = {{m_rangeTop, "Top of Range 1"},
                                                               {m_rangeList, "Range Definition"}};
    for (const auto& [block, title] : blocks)
        if (block) {
            block->set_label(title);
            block->set_with_group(true);
        }
    if (m_bottomGroup) {
        m_bottomGroup->set_label("Cut Below Last Range");
        Velkor::UICOMP* members[] = {m_distanceBelow};
        m_bottomGroup->set_members(1, members);
        m_bottomGroup->set_expanded(false);
    }
    if (m_distanceBelow)
        m_distanceBelow->SetLabel("Distance");
    if (m_info) {
        m_info->set_label("Information");
        m_info->set_icon("information");
        m_info->set_with_group(true);
        m_info->set_group_expanded_state(false);
    }
    if (m_camPreviewBlock)
        m_camPreviewBlock->set_visibility(true);
}

void CutLevel::SetCutLevelBuilder(CB::CutLevel* builder)
{
    if (!builder)
        return;
    // The range type is set by value and not bound to a property, because a change may first need
    // the user's consent; RangeTypeChanged writes it. The cut level type and the top off switch
    // are bound instead.
    if (m_rangeType)
        m_rangeType->set_value(builder->GetRangeType());
    if (m_cutLevelType)
        BindShowingHeld(m_cutLevelType, builder, "cut_level_type");
    if (m_depthPerCut)
        m_depthPerCut->SetStepoverBuilder(builder->GetDepthPerCutBuilder());
    if (m_topOffCriticalDepths)
        BindShowingHeld(m_topOffCriticalDepths, builder, "top_off_critical_depths");
    if (m_distanceBelow) {
        m_distanceBelow->SetInheritBuilder(builder->GetDistBelow());
        // The starting value for RefuseNegativeDistanceBelow, so that even the first refused entry
        // has a distance to go back to.
        m_acceptedDistanceBelow = builder->GetDistBelow()->GetValue();
    }
    if (PMOP_is_plunge_milling(builder->GetParamObject()))
        set_title("Plunge Levels");
    if (m_cutLevelType)
        m_cutLevelType->set_option_visibility(CutLevelsOptimized, builder->AllowsOptimizedLevels());
}

void CutLevel::UpdateSensitivity()
{
    CB::CutLevel* builder = Builder();
    if (!builder || !builder->IsRestricted()) {
        // These two methods suffice for an unrestricted builder: the first also updates the range
        // list, which the restricted branch has to do itself at the end.
        UpdateDepthPerCutVisibility();
        UpdateTopOffVisibility();
        return;
    }
    // A restricted builder takes a single range only.
    if (m_rangeType) {
        m_rangeType->set_option_visibility(RangeTypeAutomatic, false);
        m_rangeType->set_option_visibility(RangeTypeUserDefined, false);
    }
    for (Velkor::UICOMP* hidden : {static_cast<Velkor::UICOMP*>(m_cutLevelType), static_cast<Velkor::UICOMP*>(m_depthPerCut),
                                   static_cast<Velkor::UICOMP*>(m_topOffCriticalDepths),
                                   static_cast<Velkor::UICOMP*>(m_bottomGroup)})
        if (hidden)
            hidden->set_visibility(false);
    if (m_rangeList)
        m_rangeList->UpdateSensitivity();
}

void CutLevel::UpdateTopOffVisibility()
{
    // Relies on the order of the choices: of Automatic, User Defined and Single, only Single lies
    // past User Defined and shows the switch.
    if (m_topOffCriticalDepths && m_rangeType)
        m_topOffCriticalDepths->set_visibility(m_rangeType->ask_value() > RangeTypeUserDefined);
}

void CutLevel::UpdateDepthPerCutVisibility()
{
    // Cutting only at the range bottom needs no depth per cut. Without a cut level widget the
    // depth field counts as visible.
    const bool visible = !m_cutLevelType || m_cutLevelType->ask_value() != CutLevelsOnlyAtRangeBottom;
    // The visibility is set only when it differs, and the field's own sensitivity is brought up to
    // date only when it reappears.
    if (m_depthPerCut && m_depthPerCut->ask_visibility() != visible) {
        m_depthPerCut->set_visibility(visible);
        if (visible)
            m_depthPerCut->UpdateSensitivity();
    }
    if (m_rangeList)
        m_rangeList->UpdateSensitivity();
}

void CutLevel::CreateManipulator()
{
    // The default axes and origin serve when there is no builder, so the manipulator is created in
    // either case.
    double origin[3] = {0.0, 0.0, 0.0};
    double x[3] = {1.0, 0.0, 0.0};
    double y[3] = {0.0, 1.0, 0.0};
    if (CB::CutLevel* builder = Builder()) {
        const Velkor::Point3 display = builder->GetDisplayOrigin();
        origin[0] = display.x;
        origin[1] = display.y;
        origin[2] = display.z;
        double orientation[9];
        builder->GetOrientation(orientation);
        // Elements 0 to 2 of the orientation are the X axis and 3 to 5 the Y axis; MTX3_init
        // builds the full matrix from these two.
        for (int i = 0; i < 3; ++i) {
            x[i] = orientation[i];
            y[i] = orientation[3 + i];
        }
    }
    double matrix[9];
    MTX3_init(x, y, matrix);
    set_m_manipulator(CutLevelManipFactory::Create(origin, matrix, x, y));
}

void CutLevel::SetDisplayOrigin(const double* point)
{
    if (CB::CutLevel* builder = Builder(); builder && point)
        builder->SetDisplayOrigin(Velkor::Point3{point[0], point[1], point[2]});
}

// The manipulator stands beside the bottom level.
void CutLevel::UpdateManipulatorOrigin()
{
    CB::CutLevel* builder = Builder();
    CLV_data_s* levels = builder ? builder->GetCutLevelData() : nullptr;
    const CLV_level_s* bottom = levels ? CLV__ask_bottom_level(levels) : nullptr;
    double point[3];
    double display[3];
    double rectangle[12];
    // The tests run in this order because each step fills the input of the next: the level gives
    // the point, and the point gives the display position. If one fails, the manipulator stays
    // where it was.
    if (!bottom || !m_manipulator || !CLV__ask_level_point(levels, bottom, point) ||
        !builder->AskDisplayPosition(point, display, rectangle))
        return;
    m_manipulator->SetOrigin(display);
}

// Moves the handles and refreshes the top panel but draws no levels; those are drawn by
// DisplayCutLevels.
void CutLevel::RefreshDisplay()
{
    UpdateManipulatorOrigin();
    if (m_rangeTop)
        m_rangeTop->RefreshDisplay();
    if (m_rangeList)
        m_rangeList->UpdateRangeHandles();
}

void CutLevel::DisplayCutLevels()
{
    CB::CutLevel* builder = Builder();
    CLV_data_s* levels = builder ? builder->GetCutLevelData() : nullptr;
    if (!levels)
        return;
    UI_CLV_context_s* context = UI_CLV_create(levels, builder->GetMemoryPool());
    const Velkor::Point3 origin = builder->GetDisplayOrigin();
    context->origin[0] = origin.x;
    context->origin[1] = origin.y;
    context->origin[2] = origin.z;
    DSS_view_spec_s* view = builder->GetTempDisplayView();
    if (view && view->prepared)
        context->view = view;
    // Turns the zero-based index into the range number used by the loop below. With three ranges
    // and index 1 the current range is 2, so ranges 1 and 3 are drawn first and 2 last.
    context->currentRange = builder->IndexOfRange(builder->GetCurrentRange()) + 1;
    const int levelMode = context->levelMode;
    int levelColour = HostLevelColour;
    if (levelMode == OptimizedLevelMode) {
        // The mode is set to 0 only while drawing, with the colour marking the levels as
        // optimized; the saved mode is put back before the context is freed.
        context->levelMode = 0;
        levelColour = CP_ask_optimized_cut_level_color();
    }
    const int ranges = context->rangeCounts[context->listSelector == 2 ? 1 : 0];
    // The earlier drawing is erased first, or old levels would remain under the new ones. What is
    // drawn from here to DSS_TEMP_end_label belongs to the label.
    DSS_TEMP_delete_by_label(context->view, LevelDisplayLabel, 1);
    DSS_TEMP_set_predefined_label(LevelDisplayLabel);
    const int rangeColour = CP_ask_part_geom_color();
    for (int range = 1; range <= ranges; ++range)
        if (range != context->currentRange)
            UI_CLV_display_range(context, range, rangeColour, levelColour);
    // The current range last, in a colour of its own.
    if (context->currentRange > 0 && context->currentRange <= ranges)
        UI_CLV_display_range(context, context->currentRange, CurrentRangeColour, levelColour);
    DSS_TEMP_end_label();
    context->levelMode = levelMode;
    UI_CLV_free(context);
}

void CutLevel::DisplayPreview() { DisplayCutLevels(); }

void CutLevel::DeletePreview()
{
    CB::CutLevel* builder = Builder();
    DSS_view_spec_s* view = builder ? builder->GetTempDisplayView() : nullptr;
    // An unprepared view is left alone; without a builder there is nothing to erase.
    if (view && view->prepared)
        DSS_TEMP_delete_by_label(view, LevelDisplayLabel, 1);
}

// The levels are temporary graphics and not part of the dialog, so they are erased when it goes.
void CutLevel::implement_destroy() { DeletePreview(); }

void CutLevel::dialog_post_constructor(DLG_cb_data_s* shown)
{
    UICOMP::dialog_post_constructor(shown);
    if (m_depthPerCut)
        m_depthPerCut->UpdateSensitivity();
    UpdateSensitivity();
    DisplayCutLevels();
    if (m_manipulator)
        m_manipulator->set_visibility(true);
    if (m_rangeList)
        m_rangeList->SelectRow(nullptr);
    RefreshDisplay();
}

Velkor::UICOMP* CutLevel::ask_default_focus() { return m_rangeList ? m_rangeList->AskFocusWidget() : nullptr; }

const char* CutLevel::ask_help_context() { return "UI_CAM_CLV"; }

void CutLevel::on_hijack()
{
    // The range type is read again here because it is not bound to the builder and would otherwise
    // keep its old value.
    UICOMP::on_hijack();
    if (CB::CutLevel* builder = Builder(); builder && m_rangeType)
        m_rangeType->set_value(builder->GetRangeType());
}

int CutLevel::on_apply()
{
    CB::CutLevel* builder = Builder();
    if (!builder)
        return 0;
    // Errors raised by the builder's validation are turned into the return value of the apply.
    return ApplyReportingInputValidation(__FILE__, __LINE__, [builder] { builder->validate(); });
}

// Leaving "User Defined", or choosing "Single" again, drops the ranges the
// user edited: the user is asked first.
void CutLevel::RangeTypeChanged()
{
    CB::CutLevel* builder = Builder();
    if (!builder)
        return;
    const int before = builder->GetRangeType();
    const int chosen = m_rangeType->ask_value();
    // The first test holds whatever was chosen, including User Defined again. Going from Automatic
    // to another type never asks, and going from Single to another type does not either.
    const bool dropsEdits = before == RangeTypeUserDefined || (before == RangeTypeSingle && chosen == RangeTypeSingle);
    if (dropsEdits && builder->RangesChangedByUser()) {
        const char* line = "Existing ranges will be removed\n and reset to cavity top and bottom.";
        if (mtWarningDialog("Cut Levels", &line, 1, 0, TwoButtons) != WarningAccepted) {
            // The builder has not been written yet, so putting the widget back is enough to
            // cancel.
            m_rangeType->set_value(before);
            return;
        }
    }
    // Refused or raised, the ranges stay those of the type the builder kept.
    if (!WrittenOrShowingHeld(
            this, [&] { return JournalCutLevel(builder, CB::CutLevelSetRangeType, {chosen}); },
            [&] { m_rangeType->set_value(builder->GetRangeType()); }))
        return;
    // The builder now holds other ranges, so the list and the top panel are filled again before
    // sensitivity and handles are derived from them.
    if (m_rangeList)
        m_rangeList->PopulateList(false);
    if (m_rangeTop)
        m_rangeTop->refresh_dialog();
    UpdateSensitivity();
    RefreshDisplay();
}

void CutLevel::TopBlockChanged()
{
    CB::CutLevel* builder = Builder();
    // Read once and kept, since it decides both the refresh and the focus; it is reset at the end
    // so that the next event does not act on it again.
    const int updateType = m_rangeTop->GetUpdateType();
    if (updateType == TopChanged || updateType == TopObjectSelected) {
        m_rangeTop->refresh_dialog();
        if (m_rangeList)
            m_rangeList->PopulateList(false);
        if (builder && m_rangeType)
            m_rangeType->set_value(builder->GetRangeType());
        UpdateSensitivity();
    }
    // After an object is picked for the top, the focus moves on to the range list.
    if (updateType == TopObjectSelected && m_rangeList)
        UIFW_ask_uifw()->SetFocus(m_rangeList->AskFocusWidget());
    m_rangeTop->ResetUpdateType();
    RefreshDisplay();
}

void CutLevel::RangeListChanged()
{
    CB::CutLevel* builder = Builder();
    if (m_rangeList->GetUpdateType() == ListRangeEdited && m_rangeTop)
        m_rangeTop->refresh_dialog();
    // A range edit can make automatic ranges the user's own.
    if (builder && m_rangeType)
        m_rangeType->set_value(builder->GetRangeType());
    UpdateSensitivity();
    if (m_depthPerCut)
        m_depthPerCut->refresh_dialog();
    m_rangeList->ResetUpdateType();
    RefreshDisplay();
}

void CutLevel::CommonDepthPerCutChanged()
{
    CB::CutLevel* builder = Builder();
    CB::DepthPerCut* common = builder ? builder->GetDepthPerCutBuilder() : nullptr;
    if (!common)
        return;
    // Counts as accepted when the ranges already use the common depth, since no local depth is
    // lost and no question is needed.
    int answer = WarningAccepted;
    if (!builder->UsesCommonDepthPerCut()) {
        const char* lines[] = {"Existing local depths per cut will be", "reset to this new global value"};
        answer = mtWarningDialog("Warning", lines, 2, 0, TwoButtons);
    }
    if (answer == WarningDeclined) {
        // Restore brings back the builder's earlier depth; the panel is then bound anew, as it
        // still shows the entry the user gave up.
        common->Restore();
        m_depthPerCut->refresh_dialog();
        // The panel's fields show the builder's values again.
        m_depthPerCut->SetStepoverBuilder(common);
        m_depthPerCut->UpdateSensitivity();
        return;
    }
    // An answer other than accept or decline ends here: the depth is not applied to the ranges,
    // and the entry is not restored.
    if (answer != WarningAccepted)
        return;
    if (const int refused = JournalCutLevel(builder, CB::CutLevelApplyDepthPerCut)) {
        ReportOnDialog(this, refused);
        return;
    }
    if (m_rangeList) {
        m_rangeList->RefreshRows();
        m_rangeList->UpdateSensitivity();
    }
    double value = 0.0;
    // The depth may depend on the tool, so it can be applied and still have no value; the user is
    // told why no levels appear.
    if (!common->Evaluate(&value))
        UIFW_ask_uifw()->ShowWarning("Cut levels cannot be displayed until tool is specified.");
}

void CutLevel::ListCutLevels()
{
    CB::CutLevel* builder = Builder();
    CLV_data_s* levels = builder ? builder->GetCutLevelData() : nullptr;
    if (!levels)
        return;
    const int status = BASE_LISTWIN_open_device();
    if (status != ListingWindowOpen)
        return;
    g513(status);
    // Both sub-builders are committed before the dump so that the listing reflects the values now
    // in the dialog.
    CommitSubBuilder(this, builder->GetDepthPerCutBuilder());
    CommitSubBuilder(this, builder->GetDistBelow());
    CLV_dumpInfo(levels, builder->GetParamObject());
    CloseListingWindow();
}

// A negative distance below the last range is refused: the message of its
// error, and the builder takes back the distance it held before.
bool CutLevel::RefuseNegativeDistanceBelow()
{
    CB::CutLevel* builder = Builder();
    CB::InheritableToolDepBuilder* below = builder ? builder->GetDistBelow() : nullptr;
    if (!below)
        return false;
    // Values just below zero pass as rounding. With a tolerance of 0.001, -0.0005 is accepted and
    // remembered, while -0.5 is refused and the last accepted distance, say 3.0, is written back.
    if (below->GetValue() >= -EQ_ask_length_tolerance()) {
        m_acceptedDistanceBelow = below->GetValue();
        return false;
    }
    UIFW_ask_uifw()->ShowError(ERROR_ask_fail_message(NegativeDistanceBelow));
    // Refused, the field shows the distance the builder kept, told why.
    if (const int refused = Journalled(InheritableDoubleInterface)
                                ->Call(WriteInheritableValueOperation, {OM_ask_object_tag(below), m_acceptedDistanceBelow}))
        ReportOnDialog(this, refused);
    // Binding the field again makes it show the restored distance in place of the refused entry.
    m_distanceBelow->SetInheritBuilder(below);
    return true;
}

void CutLevel::ShowPreview()
{
    if (m_camPreviewBlock && m_camPreviewBlock->AskDynamicValue())
        DisplayPreview();
    else
        DeletePreview();
}

// Handles one event per call, in the order of the chain. Cut level type and top off are bound to
// the builder, so their branches only refresh what is shown. The preview is then redrawn or erased
// for the new state.
Velkor::OM::UpdateResult CutLevel::update()
{
    if (m_rangeType && m_rangeType->ask_event())
        RangeTypeChanged();
    else if (m_cutLevelType && m_cutLevelType->ask_event()) {
        UpdateSensitivity();
        RefreshDisplay();
    } else if (m_rangeTop && m_rangeTop->ask_event())
        TopBlockChanged();
    else if (m_rangeList && m_rangeList->ask_event())
        RangeListChanged();
    else if (m_depthPerCut && m_depthPerCut->ask_event())
        CommonDepthPerCutChanged();
    else if (m_topOffCriticalDepths && m_topOffCriticalDepths->ask_event())
        DisplayCutLevels();
    else if (m_info && m_info->ask_event())
        ListCutLevels();
    else if (m_manipulator && m_manipulator->ask_event()) {
        SetDisplayOrigin(m_manipulator->AskDisplayOrigin());
        RefreshDisplay();
    } else if (m_distanceBelow && m_distanceBelow->ask_event() && RefuseNegativeDistanceBelow())
        return Velkor::OM::UpdateNotHandled;
    ShowPreview();
    return Velkor::OM::UpdateHandled;
}

} // namespace Velkor::CamUI
