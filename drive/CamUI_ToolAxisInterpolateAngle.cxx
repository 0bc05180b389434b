/*
 * Edits the angles of a variable tool axis in one of two lists, chosen by the axis type when the
 * dialog is built. The list works on a separate angle builder, which the variable axis hands out
 * by tag. Later calls find the list by asking the axis builder for its type again, so that type
 * and the list created have to agree. Applying commits the axis builder once the base class has
 * accepted, and a failed commit reverts the angle builder.
 */
#include "drive/CamUI_ToolAxisInterpolateAngle.hxx"

#include "artisan/InterpolateBuilders.hxx"
#include "artisan/ToolAxisBuilders.hxx"
#include "drive/CamUI_InterpolateAngleList.hxx"
#include "framework/CamUI_ApplyErrors.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "frameset/Framework.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/Help.hxx"
#include "kernos/System.hxx"
#include "kernos/Tag.hxx"

namespace Velkor::CamUI {

namespace {

namespace CB = Velkor::CamBuilder;

constexpr int AngleToPart = 11;
constexpr int AngleToDrive = 12;
// Unjournalled "CAM.ToolAxisVariable" (builder tag, out builder tag): the
// interpolate-angle-to-part and -to-drive builders of a variable tool axis.
constexpr int AskAngleToPartBuilderOperation = 11;
// These numbers equal the axis codes above but select a call of the interface, so the two pairs
// are not interchangeable.
constexpr int AskAngleToDriveBuilderOperation = 12;

// The angle builder the variable tool axis hands out for `operation`, by its tag.
CB::InterpolateAngle* AngleBuilderOf(CB::ToolAxisVariable* axis, int operation)
{
    Velkor::OM::tag_t tag = 0;
    Velkor::JAM::Interface* variable = Velkor::JAM::ClassInitializer::GetUnjournalledInterface("CAM.ToolAxisVariable");
    // The tag starts at 0 so that a call which succeeds without filling it is still noticed. The
    // null then goes on to the list factory, which is why on_apply tests the list's builder before
    // using it.
    if (variable->Call(operation, {OM_ask_object_tag(axis), &tag}) != 0 || !tag)
        return nullptr;
    return ObjectAs<CB::InterpolateAngle>(TAG_ask_pointer_of_tag(tag), Velkor::CamBuilder::InterpolateAngleClassId);
}

} // namespace

void ToolAxisInterpolateAngle::implement_init(Velkor::OM::MethodicObject* data)
{
    auto* builder = ObjectAs<CB::ToolAxisVariable>(data, Velkor::CamBuilder::ToolAxisVariableClassId);
    if (!builder || !builder->GetParamObject())
        return;
    SetCompBuilder(builder);
    InterpolateAngleList* list = nullptr;
    // Just one list is created: type 11 fills the part member, type 12 the drive member, and the
    // other is not set.
    switch (builder->GetAxisType()) {
    case AngleToPart:
        set_m_interpolationAngleToPart(
            InterpolateAngleListFactory::Create(AngleBuilderOf(builder, AskAngleToPartBuilderOperation)));
        list = m_interpolationAngleToPart;
        set_title(nat110("Interpolate Angle to Part"));
        break;
    case AngleToDrive:
        set_m_interpolationAngleToDrive(
            InterpolateAngleListFactory::Create(AngleBuilderOf(builder, AskAngleToDriveBuilderOperation)));
        list = m_interpolationAngleToDrive;
        set_title(nat110("Interpolate Angle to Drive"));
        break;
    default:
        break;
    }
    // For another type the single entry is null and the count 0, which makes an empty group.
    Velkor::UICOMP* members[] = {list};
    set_m_group(Velkor::UICOMP_groupFactory::Create(nat110("Tool Axis"), list ? 1 : 0, members));
    m_group->set_expanded(true);
    ShowActiveList();
    if (Velkor::UIFW_options* options = ask_ui_options())
        options->SetFavoriteMenuDisabled(true);
    HELP_push_context("UI_CAM_INTERPOLATE");
}

Velkor::CamBuilder::ToolAxisVariable* ToolAxisInterpolateAngle::GetToolAxisBuilder() const
{
    return ObjectAs<CB::ToolAxisVariable>(m_compBuilder, Velkor::CamBuilder::ToolAxisVariableClassId);
}

InterpolateAngleList* ToolAxisInterpolateAngle::GetActiveList() const
{
    CB::ToolAxisVariable* builder = GetToolAxisBuilder();
    // A missing builder counts as type 0, which matches neither list. Had the type gone from 11 to
    // 12 since the dialog was built, the answer would be the drive member that implement_init did
    // not fill, so callers test for null.
    const int code = builder ? builder->GetAxisType() : 0;
    return code == AngleToPart ? m_interpolationAngleToPart : code == AngleToDrive ? m_interpolationAngleToDrive : nullptr;
}

void ToolAxisInterpolateAngle::ShowActiveList()
{
    InterpolateAngleList* list = GetActiveList();
    if (!list)
        return;
    list->set_visibility(true);
    list->SetCompSensitivity();
}

// A revert sets back every edit of the dialog: it follows only a commit that failed.
int ToolAxisInterpolateAngle::on_apply()
{
    const int answer = CamCiBaseComp::on_apply();
    CB::ToolAxisVariable* builder = GetToolAxisBuilder();
    // When the base class refuses, its answer is passed on with neither a commit nor a revert
    // here.
    if (answer != 0 || !builder)
        return answer;
    const int refused = ApplyReportingInputValidation(__FILE__, __LINE__, [builder] { builder->Commit(); });
    InterpolateAngleList* list = GetActiveList();
    if (refused && list && list->GetInterpolateBuilder()) {
        list->GetInterpolateBuilder()->Revert();
        // Follows the revert so that the list can start from the restored values.
        list->ResetList();
    }
    // Stays nonzero after the revert, so the caller still learns that the apply failed.
    return refused;
}

} // namespace Velkor::CamUI
