// The surface-contour dialog's reaction to the user's events: the
// drive-method change, the sub-dialogs, the values that no builder property
// takes, the pictures and rules that follow a change, the access vector and
// the angles from the part axis; then the milling base.
#include <cmath>
#include <initializer_list>

#include "artisan/CutPattern.hxx"
#include "artisan/DmSurfBuilder.hxx"
#include "artisan/PlanarOperationBuilder.hxx"
#include "artisan/Stepover.hxx"
#include "artisan/SurfaceContourBuilder.hxx"
#include "artisan/SurfaceContourCut.hxx"
#include "artisan/ToolAxisBuilders.hxx"
#include "blocks/Directions.hxx"
#include "blocks/EntityQueries.hxx"
#include "blocks/Section.hxx"
#include "contora/BoundaryDrive.hxx"
#include "contora/ContourProfileDrive.hxx"
#include "contora/SurfaceContourCalls.hxx"
#include "cutting/CamUI_CiCornerControlAngles.hxx"
#include "cutting/CamUI_CircularFeedComp.hxx"
#include "cutting/CamUI_CutAngle.hxx"
#include "cutting/CamUI_CutPattern.hxx"
#include "cutting/CamUI_Filleting.hxx"
#include "cutting/CamUI_InOutTolerance.hxx"
#include "cutting/CamUI_Slowdowns.hxx"
#include "cutting/CamUI_Stepover.hxx"
#include "drive/CamUI_LegacyAction.hxx"
#include "framecalc/FloorBox.hxx"
#include "frameset/Uifw.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ErrorReport.hxx"
#include "framework/CamUI_EventTable.hxx"
#include "framework/CamUI_InheritableDouble.hxx"
#include "framework/CamUI_InheritableInt.hxx"
#include "framework/CamUI_InheritableToolDep.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "framework/CamUI_ValidationSkipped.hxx"
#include "kernos/Error.hxx"
#include "machina/ParamValues.hxx"
#include "navis/Navigation.hxx"
#include "operations/CamUI_SurfaceContour.hxx"
#include "operations/CamUI_SurfaceContourJournal.hxx"
#include "register/Undo.hxx"
#include "toolbelt/Messages.hxx"

namespace Velkor::CamUI {

namespace {

// Turns the events of the surface-contour dialog into builder writes, pictures and item rules.
// update() tests the widgets in a fixed sequence, hands groups of them to the helpers, lets
// MillOperation::update() see the same event, and closes with UpdateDialog() when something was
// handled and refresh still stands. The handled flag becomes the result; refresh is passed by
// reference to several helpers and is cleared where the other items need no update. Values that
// exclude each other are checked once they have been entered, and a refused one is replaced, for
// the surface pattern and the part-axis angles from members holding the last accepted value.
constexpr int EvPartGeometry = 3000;
constexpr int EvMachineCsysReference = 59;
constexpr int EvAngleOutOfRangeCode = 3779232;
constexpr int EvAnglesCrossedCode = 3779231;
// The one error code of the base's update that is shown to the user in a message box; other codes
// travel on to the caller.
constexpr int EvLoadErrorCode = 1990054;
// Used in two directions: it widens the range 0 to 180 at both ends, and it is the least gap by
// which the maximum angle must exceed the minimum.
constexpr double EvAngleTolerance = 1e-10;
// Compared with a squared length, so it stands for a length of 1e-10: a vector 1e-11 long squares
// to 1e-22 and counts as zero.
constexpr double EvZeroVector = 1e-20;
constexpr int EvConeHeadSize = 4;
constexpr int EvScallopStepover = 2;
constexpr int EvNumberStepover = 5;
constexpr int EvFollowPeripheryPattern = 2;
// The surface builder's own pattern code that cannot go with a scallop stepover.
constexpr int EvSurfaceNoScallopPattern = 4;

// The values match what GetAccessVectorMethod() returns, since update() passes that number
// straight to the switch in EditAccessVector(). Renumbering them would pick the wrong branch.
enum EvAccessMethod : int { EvPlusZ = 0, EvMinusZ = 1, EvSpecify = 2 };

double EvSquaredLength(const double v[3]) { return v[0] * v[0] + v[1] * v[1] + v[2] * v[2]; }

// Rounding noise at the ends is let through: 180.00000000005 passes and 180.001 does not. A NaN
// fails both comparisons and is therefore out of range.
bool EvAngleInRange(double angle)
{
    return angle >= -EvAngleTolerance && angle <= 180.0 + EvAngleTolerance;
}

// The first of `widgets` that has the event, or null.
Velkor::UICOMP* EvFiredOf(std::initializer_list<Velkor::UICOMP*> widgets)
{
    // The order of the list decides: when two of the widgets carry the event, only the earlier one
    // is returned and gets its picture.
    for (Velkor::UICOMP* widget : widgets)
        if (WidgetFired(widget))
            return widget;
    return nullptr;
}

} // namespace

// There is no early return after a match, because the base must still see the event and the
// closing refresh must come last. A new branch should set handled when it consumes the event, and
// may clear refresh but not set it again, or it would undo the choice of an earlier branch.
Velkor::OM::UpdateResult SurfaceContour::update()
{
    Velkor::CamBuilder::SurfaceContourBuilder* builder = GetSurfaceContourBuilder();
    Velkor::SCOPR* operation = SurfaceContourOperation(m_paramObject);
    bool handled = false;
    bool refresh = true;
    // A new tolerance asks the part list to be prepared again.
    if (WidgetFired(m_tolInOut)) {
        // The stamp is renewed only when the operation has its part geometry loaded; the event
        // counts as handled either way.
        if (operation && SCOPR_ask_geom_is_loaded(operation, EvPartGeometry))
            CAMGEOM_new_list_time_stamp(SCOPR_ask_part_ptr(operation));
        handled = true;
    }
    // ChangeDriveMethod() reports through this flag that the item list is unchanged, in which case
    // the closing UpdateDialog() is left out.
    bool listStays = false;
    if (ChangeDriveMethod(listStays)) {
        handled = true;
        refresh = refresh && !listStays;
    }
    if (builder && WidgetFired(m_dispDrivePath)) {
        // The drive path is shown from the operation, so the builder is committed first. A refused
        // commit is reported and nothing is drawn, yet the event is still consumed.
        if (AcceptedOrReported(this, CommitWithoutValidation(builder))) {
            ShowDrivePath();
            Velkor::CamBuilder::PostDriveDisplay(builder);
        }
        handled = true;
    }
    if (UpdateImagesAndRules(refresh))
        handled = true;
    // The dialog is refreshed on the spot after the sub-dialog, so refresh is cleared to spare a
    // second pass at the end.
    if (builder && (WidgetFired(m_machParmsCutting) || WidgetFired(m_cutting))) {
        CuttingDialog();
        refresh_dialog();
        handled = true;
        refresh = false;
    }
    if (builder && (WidgetFired(m_nonCutting) || WidgetFired(m_machParmsNoncutting))) {
        OpenNonCuttingMoves();
        handled = true;
    }
    if (builder && WidgetFired(m_cleanup)) {
        OpenCleanupGeometry();
        handled = true;
    }
    if (builder && (WidgetFired(m_accessVectorEnum) || WidgetFired(m_accessVectorButton))) {
        double vector[3];
        // The current vector is read first because EditAccessVector() changes it in place and, for
        // a specified direction, uses it as the starting value of the pick.
        Velkor::CamBuilder::GetAccessVector(builder, vector);
        EditAccessVector(builder->GetAccessVectorMethod(), vector);
        // The rebuilt dialog shows what the builder holds, committed or not.
        AcceptedOrReported(this, CommitWithoutValidation(builder));
        RebuildDialog();
        handled = true;
    }
    if (WidgetFired(m_machCtrl)) {
        MachineControlDialog();
        handled = true;
    }
    if (builder)
        UpdateCleanup(handled);
    if (builder && WidgetFired(m_cleanupOutputType)) {
        Velkor::CamBuilder::CleanupOutput* output = GetMillCutParameters()->GetCleanupOutput();
        // The first function writes through the journal; the second runs when the write did not
        // take and puts the builder's own value back in the field, so the two cannot drift apart.
        WrittenOrShowingHeld(
            this,
            [&] {
                return Journalled(CleanupOutputInterface)
                    ->Call(SetCleanupOutputTypeOperation, {OM_ask_object_tag(output), m_cleanupOutputType->ask_value()});
            },
            [&] { m_cleanupOutputType->set_value(output->GetType()); });
        handled = true;
    }
    if (builder && WidgetFired(m_cutDirection)) {
        // The widget counts from 0 and the builder from 1: entry 0 is written as 1, and entry 1 as
        // 2, the code that LifecycleImage() tests for conventional cutting.
        builder->SetCutDirType(m_cutDirection->ask_value() + 1);
        UpdateImage(m_cutDirection);
        handled = true;
        refresh = false;
    }
    if (WidgetFired(m_checkCollision))
        UpdateImage(m_checkCollision);
    if (CheckSurfaceScallop())
        handled = true;
    // A new area cut pattern changes what the other area-milling items offer.
    if (CheckSurfaceCutPattern()) {
        handled = true;
    } else if (WidgetFired(m_amCutPattern)) {
        SetItemSensitivity(FromCurvesItem);
        SetItemSensitivity(OffsetDirectionItem);
        handled = true;
    } else if (UpdateBoundaryFlow(refresh)) {
        handled = true;
    }
    // Nothing is written here; marking the event handled is enough to let the closing
    // UpdateDialog() bring the dependent items up to date.
    if (EvFiredOf({m_radCutPattern, m_bndCutPattern}))
        handled = true;
    if (builder && WidgetFired(m_amOffsetDirection)) {
        builder->GetDmAmBuilder()->SetOffsetDirType(m_amOffsetDirection->ask_value());
        handled = true;
    }
    if (WidgetFired(m_dmAmStepover)) {
        // The stepover decides in turn which patterns are offered, so the pattern item is set
        // again along with the two that a pattern change touches.
        for (int code : {int(AreaCutPatternItem), int(FromCurvesItem), int(OffsetDirectionItem)})
            SetItemSensitivity(code);
        handled = true;
    }
    if (UpdateDrivePanels(refresh))
        handled = true;
    // The list's settings go again, for the rows it has made since.
    if (WidgetFired(m_amFromCurves)) {
        for (int setting : {13, 1, 4})
            m_amFromCurves->SetSetting(setting);
        handled = true;
        DSS_REFRSH_refresh_display();
    }
    if (UpdateBladePanels(refresh))
        handled = true;
    if (CheckPartAxisAngles())
        handled = true;

    bool baseHandled = false;
    try {
        // The base runs after the branches above, so it meets a builder that already holds their
        // writes.
        baseHandled = MillOperation::update() == Velkor::OM::UpdateHandled;
    } catch (Velkor::Error::Exception& error) {
        // Only the load error ends here, with baseHandled left false so that the event's own
        // result still counts. Another error gets this place added and is thrown on, which skips
        // the closing refresh.
        if (error.askCode() != EvLoadErrorCode) {
            error.AddLocation(__FILE__, __LINE__);
            throw;
        }
        const char* line = ERROR_decode(error.askCode());
        const char buttons[4] = {1, 0, 0, 0};
        mtErrorDialog("Load Error", &line, 1, 0, buttons);
    }
    // One refresh serves all branches, and it waits for the base so that its changes are shown as
    // well.
    if ((handled || baseHandled) && refresh)
        UpdateDialog();
    return handled || baseHandled ? Velkor::OM::UpdateHandled : Velkor::OM::UpdateNotHandled;
}

// The fields whose change shows their picture, some refreshing a rule; most
// need no refresh of the other items.
bool SurfaceContour::UpdateImagesAndRules(bool& refresh)
{
    bool handled = false;
    // Serves the groups in which a change affects nothing but its own picture. It captures handled
    // and refresh by reference, so a hit marks the event as consumed and switches off the closing
    // UpdateDialog() in update().
    auto pictureOnly = [&](std::initializer_list<Velkor::UICOMP*> widgets) {
        if (Velkor::UICOMP* fired = EvFiredOf(widgets)) {
            UpdateImage(fired);
            handled = true;
            refresh = false;
        }
    };
    pictureOnly({m_checkSafeCheck, m_holderClearance, m_shankClearance, m_neckClearance});
    pictureOnly({m_cutStepMax});
    if (Velkor::UICOMP* fired = EvFiredOf({m_multiDepthCutToggle, m_multiDepthCutEnum, m_multiDepthCutIncrement})) {
        // These three fields govern the other multi-depth fields, so the rule of the item is
        // renewed here by itself, which is why the full refresh can be dropped.
        SetItemSensitivity(MultiDepthItem);
        UpdateImage(fired);
        handled = true;
        refresh = false;
    }
    pictureOnly({m_multiDepthCutPass});
    pictureOnly({m_trimIntol, m_trimOutol, m_trimStock, m_blankStock, m_shroudStock, m_bladeStock, m_hubStock,
                 m_blendStock});
    pictureOnly({m_rampAngleUp, m_rampAngleDown, m_rampAngleApply, m_rampAngleExtend});
    if (WidgetFired(m_rampAngleOptimize)) {
        UpdateImage(m_rampAngleOptimize);
        // Switching the optimization changes what the rest of the ramping item offers, so its rule
        // is renewed in place of a full refresh.
        SetItemSensitivity(RampingItem);
        handled = true;
        refresh = false;
    }
    pictureOnly({m_maxAngleChangeExtend, m_maxAngleChangeExtendAngle, m_maxAngleChangeMaxAngle,
                 m_maxAngleChangeMehtod, m_maxAngleChangeLift});
    // Kept apart from pictureOnly because refresh must stay as it is: after a change of these two
    // angles the other items are updated too.
    if (Velkor::UICOMP* fired = EvFiredOf({m_maxAngleChangeLiftAngle, m_maxAngleChangeTiltAngle})) {
        UpdateImage(fired);
        handled = true;
    }
    pictureOnly({m_toolAxisSmoothing, m_fromLeadingEdge, m_fromTrailingEdge, m_removeEdgeTrace, m_toolpathSmoothing});
    pictureOnly({m_checkStock, m_checkGouge});
    pictureOnly({m_bndCutAngle, m_amCutAngle});
    // The casts give the four panel types one common pointer type, which the braced list needs.
    // Each panel refreshes its own fields before its picture is chosen, and refresh is left alone.
    for (Velkor::UICOMP* panel : {static_cast<Velkor::UICOMP*>(m_filleting),
                                  static_cast<Velkor::UICOMP*>(m_circularFeedComp),
                                  static_cast<Velkor::UICOMP*>(m_slowdowns),
                                  static_cast<Velkor::UICOMP*>(m_ciCornerControlAngles)})
        if (WidgetFired(panel)) {
            panel->refresh_dialog();
            UpdateImage(panel);
            handled = true;
        }
    return handled;
}

// The cleanup toggles that no property takes are written here, and the
// cleanup type follows what the settings now hold.
bool SurfaceContour::UpdateCleanup(bool& handled)
{
    Velkor::CamBuilder::MillCutParameters* cut = GetMillCutParameters();
    Velkor::CamBuilder::CleanupSettings* settings = cut ? cut->GetCleanupSettings() : nullptr;
    // Without cut parameters or cleanup settings there is nothing to write, and the later lines
    // can rely on settings being non-null.
    if (!settings)
        return false;
    // Collects whether a cleanup field changed at all; only then is the cleanup type worked out
    // again below.
    bool cleanupEvent = false;
    if (WidgetFired(m_cleanupSettingValleys) || WidgetFired(m_cleanupSettingSteepAreas)) {
        handled = true;
        cleanupEvent = true;
    }
    // A flag the settings did not take, refused or raised, shows what they hold.
    if (WidgetFired(m_cleanupSettingExtraCrossDrive)) {
        WrittenOrShowingHeld(
            this,
            [&] {
                return Journalled(CleanupSettingsInterface)
                    ->Call(SetExtraCrossDriveOperation,
                           {OM_ask_object_tag(settings), m_cleanupSettingExtraCrossDrive->ask_value()});
            },
            [&] { m_cleanupSettingExtraCrossDrive->set_value(settings->GetExtraCrossDrive()); });
        handled = true;
        cleanupEvent = true;
    }
    if (WidgetFired(m_cleanupSettingDirectional)) {
        WrittenOrShowingHeld(
            this,
            [&] {
                return Journalled(CleanupSettingsInterface)
                    ->Call(SetDirectionalOperation,
                           {OM_ask_object_tag(settings), m_cleanupSettingDirectional->ask_value()});
            },
            [&] { m_cleanupSettingDirectional->set_value(settings->GetDirectional() != 0); });
        cleanupEvent = true;
    }
    // Kept in a variable because it is needed twice: as one of the events that renew the cleanup
    // type, and below to start the analysis.
    const bool analyze = WidgetFired(m_cleanupSettingAnalyze);
    cleanupEvent = cleanupEvent || analyze || WidgetFired(m_cleanupSettingSteepAngle);
    if (!cleanupEvent)
        return false;
    Velkor::CamBuilder::SurfaceContourBuilder* builder = GetSurfaceContourBuilder();
    // Comes before the commit below, so the analysis works with the type that belongs to the new
    // settings.
    WriteCleanupType(true);
    if (analyze) {
        // The analysis reads the operation: it runs only on a committed builder.
        Velkor::SCOPR* operation = AcceptedOrReported(this, CommitWithoutValidation(builder))
                                       ? SurfaceContourOperation(m_paramObject)
                                       : nullptr;
        if (operation) {
            // The order matters: the cleanup is prepared on the operation's tool-axis object, the
            // points are created next, and the result is saved last.
            TAXPS_prepare_cleanup(SCOPR_ask_taxps(operation));
            SCOPR__create_scpts(operation);
            SCOPR_save_cleanup(operation);
        }
        // Runs after a refused commit as well, so the dialog shows what the builder holds in both
        // cases.
        RebuildDialog();
    }
    return true;
}

// Guards the stepover side of the scallop rule, as CheckSurfaceCutPattern() guards the pattern
// side: each takes back the field the user has just changed and leaves the other alone. It returns
// true for a stepover event whether or not something was reset.
bool SurfaceContour::CheckSurfaceScallop()
{
    Velkor::CamBuilder::SurfaceContourBuilder* builder = GetSurfaceContourBuilder();
    if (!builder || !WidgetFired(m_dmSurfStepover))
        return false;
    Velkor::CamBuilder::DmSurfBuilder* surface = builder->GetDmSurfBuilder();
    Velkor::CamBuilder::StepoverBuilder* stepover = surface->GetStepoverBuilder();
    // Warns, writes method 5 through the journal, then refreshes the stepover panel so that it
    // shows the builder's value even if the write was refused.
    auto reset = [&](const char* message) {
        UIFW_ask_uifw()->ShowWarning(message);
        AcceptedOrReported(this,
                           Journalled(StepoverInterface)
                               ->Call(SetStepoverMethodOperation, {OM_ask_object_tag(stepover), EvNumberStepover}));
        m_dmSurfStepover->refresh_dialog();
    };
    const int position = surface->GetToolPositionOption();
    if (stepover->GetStepoverType() == EvScallopStepover && (position == 1 || position == 2))
        reset("Tool Position is now ON. Cannot use\nScallop Height as Stepover method.\n"
              "Resetting Stepover method to previous value.");
    // The type is asked again on purpose. With position 1, pattern 4 and stepover 2, the first
    // reset writes 5, so this test fails and the user gets one warning instead of two.
    if (surface->GetCutPattern() == EvSurfaceNoScallopPattern && stepover->GetStepoverType() == EvScallopStepover)
        reset("Follow Periphery Cut Pattern cannot\nuse Scallop Height as Stepover method.\n"
              "Resetting Stepover method to previous value.");
    return true;
}

// True when a refused pattern was put back; an accepted one is remembered.
bool SurfaceContour::CheckSurfaceCutPattern()
{
    Velkor::CamBuilder::SurfaceContourBuilder* builder = GetSurfaceContourBuilder();
    if (!builder || !WidgetFired(m_dmSurfCutPattern))
        return false;
    Velkor::CamBuilder::DmSurfBuilder* surface = builder->GetDmSurfBuilder();
    Velkor::CamBuilder::CutPatternBuilder* patterns = surface->GetCutPatternBuilder();
    // Only scallop stepover together with pattern 2 is refused; the remaining combinations are
    // remembered as the value to fall back on.
    if (surface->GetStepoverBuilder()->GetStepoverType() != EvScallopStepover ||
        patterns->GetCutPattern() != EvFollowPeripheryPattern) {
        m_acceptedSurfacePattern = patterns->GetCutPattern();
        return false;
    }
    UIFW_ask_uifw()->ShowWarning("Follow Periphery Cut Pattern cannot\nuse Scallop Height as Stepover method.\n"
                                 "Resetting Cut Pattern to previous value.");
    // With pattern 1 accepted earlier and 2 chosen under a scallop stepover, 1 is written again.
    // The remembered value is not touched, so a second wrong choice returns to 1 as well.
    AcceptedOrReported(this, SetJournalledCutPattern(patterns, m_acceptedSurfacePattern));
    m_dmSurfCutPattern->refresh_dialog();
    return true;
}

// Works out the vector for the method, draws it, and writes method and vector to the builder; the
// commit is left to update(). The vector array is both input and output. An unknown method leaves
// both the array and the builder as they were.
void SurfaceContour::EditAccessVector(int method, double vector[3])
{
    Velkor::CamBuilder::SurfaceContourBuilder* builder = GetSurfaceContourBuilder();
    if (!m_paramObject || !builder)
        return;
    double matrix[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    double origin[3] = {0.0, 0.0, 0.0};
    double z[3] = {0.0, 0.0, 1.0};
    // Plus and minus Z follow the machine coordinate system when one is set: elements 6 to 8 of
    // its matrix are its Z axis. Without one, z stays at (0, 0, 1) and the origin at zero.
    if (const Velkor::OM::tag_t csys = PARAM_ask_tag(m_paramObject, EvMachineCsysReference)) {
        v6062(csys, matrix, origin);
        for (int i = 0; i < 3; ++i)
            z[i] = matrix[6 + i];
    }
    DSS_REFRSH_refresh_display();
    void* view = DSS_TEMP_get_view_spec_from_arg(0, -3);
    // Show-through is a display state that outlives this call, so each way out from here must
    // switch it off again; the default branch does so itself.
    DSS_TEMP_enable_show_through(true);
    switch (method) {
    case EvPlusZ:
        for (int i = 0; i < 3; ++i)
            vector[i] = z[i];
        break;
    case EvMinusZ:
        for (int i = 0; i < 3; ++i)
            vector[i] = -z[i];
        break;
    case EvSpecify: {
        // A zero vector gives no direction to start from, so the Z axis takes its place. It also
        // becomes the result if the user then cancels the pick.
        if (EvSquaredLength(vector) <= EvZeroVector)
            for (int i = 0; i < 3; ++i)
                vector[i] = z[i];
        const Velkor::OM::tag_t start = DIRR_create_doubles(0, 0, origin, vector);
        Velkor::OM::tag_t chosen = 0;
        // A cancelled or zero pick leaves the vector at its starting value, and the code after the
        // switch still draws and writes that value.
        if (UI_CAM_get_smart_vector(start, &chosen) && chosen) {
            double picked[3];
            DIRR_ask_direction(chosen, picked);
            if (EvSquaredLength(picked) <= EvZeroVector) {
                const char* line = "Access Vector cannot be a zero vector.";
                const char buttons[4] = {1, 0, 0, 0};
                mtErrorDialog("Zero Vector Error", &line, 1, 0, buttons);
            } else {
                for (int i = 0; i < 3; ++i)
                    vector[i] = picked[i];
            }
            // The direction entities serve only this pick. Both are logged for deletion, this one
            // even when its direction was rejected, so that none stays behind in the part.
            UPDATE_log_entity_to_delete(chosen);
        }
        UPDATE_log_entity_to_delete(start);
        break;
    }
    default:
        DSS_TEMP_enable_show_through(false);
        return;
    }
    DSS_REFRSH_refresh_display();
    const double absolute[3] = {0.0, 0.0, 0.0};
    DSS_TEMP_display_simple_conehead(view, absolute, vector, EvConeHeadSize);
    DSS_TEMP_enable_show_through(false);
    Velkor::CamBuilder::SetAccessVectorMethod(builder, method);
    Velkor::CamBuilder::SetAccessVector(builder, vector);
}

// A refused angle is reported and goes back to the last one accepted, in the
// field and in the builder it is bound to.
bool SurfaceContour::CheckPartAxisAngles()
{
    const bool minimumChanged = WidgetFired(m_rotaryMinAngleLimit);
    const bool maximumChanged = WidgetFired(m_rotaryMaxAngleLimit);
    if (!minimumChanged && !maximumChanged)
        return false;
    // The two limits are judged as a pair, so with one field absent there is nothing to compare
    // and the event is simply consumed.
    if (!m_rotaryMinAngleLimit || !m_rotaryMaxAngleLimit)
        return true;
    const double minimum = m_rotaryMinAngleLimit->ask_value();
    const double maximum = m_rotaryMaxAngleLimit->ask_value();
    bool refused = false;
    // Both angles are tested before anything is put back, so two bad angles give two reports.
    for (double angle : {minimum, maximum})
        if (!EvAngleInRange(angle)) {
            ReportOnDialog(this, EvAngleOutOfRangeCode, nullptr, 0);
            refused = true;
        }
    // Equal angles are refused as well: 30 and 30 fail because 30 is less than 30 + 1e-10. Written
    // with a negation so that a NaN is refused too.
    if (!(maximum >= minimum + EvAngleTolerance)) {
        ReportOnDialog(this, EvAnglesCrossedCode, nullptr, 0);
        refused = true;
    }
    if (!refused) {
        m_acceptedMinAngle = minimum;
        m_acceptedMaxAngle = maximum;
        return true;
    }
    // Only the field that changed goes back. With 10 and 90 accepted, a minimum of 120 is crossed
    // and returns to 10, while 90 stays.
    if (minimumChanged)
        m_rotaryMinAngleLimit->set_value(m_acceptedMinAngle);
    if (maximumChanged)
        m_rotaryMaxAngleLimit->set_value(m_acceptedMaxAngle);
    return true;
}

// Sets the values to which CheckPartAxisAngles() falls back. It takes the fields as they stand,
// without the range test, so it belongs where they show values from the builder and not a fresh
// entry. An absent field keeps its remembered angle.
void SurfaceContour::TakeAcceptedAngles()
{
    if (m_rotaryMinAngleLimit)
        m_acceptedMinAngle = m_rotaryMinAngleLimit->ask_value();
    if (m_rotaryMaxAngleLimit)
        m_acceptedMaxAngle = m_rotaryMaxAngleLimit->ask_value();
}

} // namespace Velkor::CamUI
