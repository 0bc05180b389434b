/*
 * Builds the form around one interpolate-vector builder and keeps a set of preview tools in step
 * with it. The drive method picks the kind of list at creation. Updates, display refreshes and
 * direct preview calls that draw go through ShowInterpolatedTools, where the processor calls back
 * into a functor that fills and reuses the tool array held here. Deleting the preview only hides
 * those tools. Apply commits the builder after a validity check, cancel reverts it if its flag
 * says so, and destruction takes the refresh callback off.
 */
#include "drive/CamUI_ToolAxisInterpolateVector.hxx"

#include "artisan/InterpolateBuilders.hxx"
#include "contora/DriveMethod.hxx"
#include "drive/CamUI_InterpolateAdvancedList.hxx"
#include "drive/CamUI_InterpolateVariableList.hxx"
#include "drive/CamUI_ToolAxisInterpolateDisplayFtor.hxx"
#include "frameset/Framework.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ApplyErrors.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "framework/CamUI_IsOneOf.hxx"
#include "framework/CamUI_PreviewBlock.hxx"
#include "framework/CamUI_ToolDrawing.hxx"
#include "kernos/Error.hxx"
#include "kernos/Help.hxx"
#include "kernos/System.hxx"
#include "machina/Geometry.hxx"
#include "navis/DisplayRefresh.hxx"
#include "navis/Navigation.hxx"
#include "pathcalc/InterpolationDisplay.hxx"
#include "toolbelt/Messages.hxx"

namespace Velkor::CamUI {

namespace {

namespace CB = Velkor::CamBuilder;

// The multi-blade drive methods and the further one after them.
constexpr int AdvancedDriveMethods[] = {130, 140, 150, 160, 170};
// What on_apply answers when the interpolation is not valid: the dialog stays open.
constexpr int InvalidInterpolation = 1;

} // namespace

void ToolAxisInterpolateVector::implement_init(Velkor::OM::MethodicObject* data)
{
    auto* builder = ObjectAs<CB::InterpolateVector>(data, Velkor::CamBuilder::InterpolateVectorClassId);
    if (!builder)
        return;
    // A builder without a parameter object ends the set-up before it is kept, so no list, group or
    // refresh callback is made.
    if (!builder->GetParamObject()) {
        if (MACH__checking_level > 0)
            ERROR_assertion_failed(__FILE__, __LINE__, "paramObject != NULL");
        return;
    }
    // Kept before the next line, because IsAdvancedDrive reaches the operation through the kept
    // builder.
    SetCompBuilder(builder);
    const bool advanced = IsAdvancedDrive();
    if (advanced)
        set_m_interpolationVector(InterpolateAdvancedListFactory::Create(builder));
    else
        set_m_interpolationVector(InterpolateVariableListFactory::Create(builder));
    // The list must exist by now: the group takes this pointer as its only member.
    Velkor::UICOMP* members[] = {m_interpolationVector};
    set_m_group(Velkor::UICOMP_groupFactory::Create(nat110("Tool Axis"), 1, members));
    m_group->set_expanded(true);
    create_tree(data, true);
    if (m_previewBlock)
        m_previewBlock->set_visibility(advanced);
    if (advanced) {
        // The callback gets a bare pointer to this dialog, so the flag set next must stay true
        // until implement_destroy has taken it off.
        DSS_REFRSH_register_callback(&ToolAxisInterpolateVector::RefreshPreviewCallback, this);
        set_m_registerRefreshCB(true);
    }
    set_title(nat110("Interpolate Vector"));
    if (Velkor::UIFW_options* options = ask_ui_options())
        options->SetFavoriteMenuDisabled(true);
    HELP_push_context("UI_CAM_INTERPOLATE");
}

Velkor::CamBuilder::InterpolateVector* ToolAxisInterpolateVector::GetInterpolateBuilder() const
{
    return ObjectAs<CB::InterpolateVector>(m_compBuilder, Velkor::CamBuilder::InterpolateVectorClassId);
}

Velkor::PARAM* ToolAxisInterpolateVector::GetParamObject()
{
    CB::InterpolateVector* builder = GetInterpolateBuilder();
    return builder ? builder->GetParamObject() : nullptr;
}

bool ToolAxisInterpolateVector::IsAdvancedDrive()
{
    // A parameter object that is null or not a surface contour operation counts as not advanced,
    // which leads to the variable list and a hidden preview block.
    auto* operation = ObjectAs<Velkor::SCOPR>(GetParamObject(), Velkor::SCOPRClassId);
    return operation && IsOneOf(SCOPR_ask_dpm_type(operation), AdvancedDriveMethods);
}

void ToolAxisInterpolateVector::set_default_configuration()
{
    CamCiBaseComp::set_default_configuration();
    // The dynamic preview starts switched off, so no tools are drawn until it is switched on.
    if (m_previewBlock)
        m_previewBlock->SetDynamicValue(false);
}

int ToolAxisInterpolateVector::ask_num_dialog_items() { return 2; }

void ToolAxisInterpolateVector::ask_dialog_items(MT_item_s* items)
{
    // Two places, matching the count ask_num_dialog_items answers; change them together.
    Velkor::UICOMP* shown[] = {m_group, m_previewBlock};
    FillChildItems(items, shown, 2);
}

bool ToolAxisInterpolateVector::IsPreviewOn() const { return m_previewBlock && m_previewBlock->AskDynamicValue(); }

void ToolAxisInterpolateVector::dialog_post_constructor(DLG_cb_data_s* shown)
{
    CamCiBaseComp::dialog_post_constructor(shown);
    if (IsPreviewOn())
        DisplayPreview();
}

Velkor::OM::UpdateResult ToolAxisInterpolateVector::update()
{
    if (IsPreviewOn()) {
        // StaticPreview leaves this flag: its tools are hidden once before the dynamic preview
        // draws, and then the flag is dropped.
        if (m_needDeletePreview) {
            DeletePreview();
            set_m_needDeletePreview(false);
        }
        DisplayPreview();
    } else {
        DeletePreview();
    }
    return Velkor::OM::UpdateNotHandled;
}

void ToolAxisInterpolateVector::RefreshPreviewCallback(void* dialog)
{
    auto* self = static_cast<ToolAxisInterpolateVector*>(dialog);
    if (!self)
        return;
    // Hidden first, so that tools of a rail no longer selected, or beyond the end of a shortened
    // list, do not stay on screen.
    self->DeletePreview();
    if (self->IsPreviewOn())
        self->DisplayPreview();
}

void ToolAxisInterpolateVector::ShowInterpolatedTools(bool dynamic)
{
    CB::InterpolateVector* builder = GetInterpolateBuilder();
    CB::ToolAxisInterpolateProcessor* processor = builder ? builder->GetProcessor() : nullptr;
    if (!processor)
        return;
    // The functor lives only for this call, so its address must not be used once DisplayCurveAxes
    // has returned.
    ToolAxisInterpolateDisplayFtor functor(this, ToolAxisInterpolateDisplayFtor::DialogPreview);
    processor->DisplayCurveAxes(&functor, dynamic);
}

void ToolAxisInterpolateVector::DisplayPreview() { ShowInterpolatedTools(true); }

void ToolAxisInterpolateVector::StaticPreview()
{
    ShowInterpolatedTools(false);
    set_m_needDeletePreview(true);
}

// The tools stay for the next preview; only the screen is cleared.
void ToolAxisInterpolateVector::DeletePreview()
{
    // Places that GrowPreviewTools added and no tool has filled hold null and are passed over.
    for (int index = 0; index < m_toolDisplay.length; ++index)
        if (MillToolDisplay* display = m_toolDisplay.data[index])
            display->Undisplay();
}

MillToolDisplay* ToolAxisInterpolateVector::GetPreviewTool(int index) const
{
    // An index outside the array answers null just like an empty place; the display functor takes
    // null as "no tool yet" and makes one.
    return index >= 0 && index < m_toolDisplay.length ? m_toolDisplay.data[index] : nullptr;
}

void ToolAxisInterpolateVector::SetPreviewTool(int index, MillToolDisplay* display)
{
    set_m_toolDisplay(index, display);
}

void ToolAxisInterpolateVector::GrowPreviewTools(int count)
{
    // Each pass stores null at the current end, which lengthens the array by one: from 3 places to
    // a count of 5 it fills places 3 and 4. A smaller count changes nothing, so tools made for a
    // longer list remain for reuse.
    while (m_toolDisplay.length < count)
        set_m_toolDisplay(m_toolDisplay.length, nullptr);
}

int ToolAxisInterpolateVector::on_apply()
{
    // The base class applies first; a nonzero answer from it, or a missing builder, goes back to
    // the caller with nothing committed here.
    const int answer = CamCiBaseComp::on_apply();
    CB::InterpolateVector* builder = GetInterpolateBuilder();
    if (answer != 0 || !builder)
        return answer;
    // An invalid interpolation is refused before anything is committed: the
    // builder and the rows keep the user's edits for the user to mend.
    if (CB::ToolAxisInterpolateProcessor* processor = builder->GetProcessor(); processor && !processor->IsValid()) {
        const char* line = "The interpolated tool axis is not valid.\nChange the data points, or Cancel.";
        mtErrorDialog(nat110("Interpolate Vector"), &line, 1, 0, nullptr);
        return InvalidInterpolation;
    }
    return ApplyReportingInputValidation(__FILE__, __LINE__, [builder] { builder->Commit(); });
}

void ToolAxisInterpolateVector::on_cancel()
{
    CamCiBaseComp::on_cancel();
    CB::InterpolateVector* builder = GetInterpolateBuilder();
    if (!builder)
        return;
    // The edits are reverted only when the builder's flag asks for it; the operation's geometry is
    // unloaded in either case.
    if (builder->GetRevertFlag())
        builder->Revert();
    if (auto* operation = ObjectAs<Velkor::SCOPR>(builder->GetParamObject(), Velkor::SCOPRClassId))
        SCOPR_unload_Geometry_OnCancel(operation);
}

void ToolAxisInterpolateVector::implement_destroy()
{
    if (!m_registerRefreshCB)
        return;
    // Taken off before the refresh below, so that this refresh cannot call back into a dialog that
    // is being destroyed.
    DSS_REFRSH_unregister_callback(&ToolAxisInterpolateVector::RefreshPreviewCallback, this);
    set_m_registerRefreshCB(false);
    DSS_REFRSH_refresh_display();
}

} // namespace Velkor::CamUI
