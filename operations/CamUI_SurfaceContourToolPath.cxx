// The surface-contour dialog's panels of the tool-path drive method (the
// tool paths of the CLSF, item 76, and the motion types by feed rate, 77)
// and its automatic auxiliary floor (4199), which contour profile offers.
#include "artisan/DmTpBuilder.hxx"
#include "artisan/SurfaceContourBuilder.hxx"
#include "drive/CamUI_DmTpMotionTypeCi.hxx"
#include "cutting/CamUI_UICOMP_auto_floor.hxx"
#include "drive/CamUI_DmTpToolpathCi.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_IsOneOf.hxx"
#include "operations/CamUI_SurfaceContour.hxx"

namespace Velkor::CamUI {

namespace {

// A code added here also needs its own branch in ToolPathComponents and
// SetToolPathItemSensitivity. In the first, a code that is neither the floor nor the tool path
// falls through to the motion-type panel.
constexpr int SurfaceContourToolPathItems[] = {
    SurfaceContour::ToolPathItem,
    SurfaceContour::MotionTypeItem,
    SurfaceContour::AutoFloorItem,
};
constexpr int FloorDriveMethod = 120;

} // namespace

// A panel is made when the dialog lists its item, so the members can stay unset. The later methods
// test them for null for that reason.
void SurfaceContour::CreateToolPathPanels(Velkor::CamBuilder::SurfaceContourBuilder* builder)
{
    if (IsItemPresent(ToolPathItem))
        set_m_dmTpToolPath(DmTpToolpathCiFactory::Create(builder->GetDmTpBuilder()));
    if (IsItemPresent(MotionTypeItem))
        set_m_tpMotionType(DmTpMotionTypeCiFactory::Create(builder->GetDmTpBuilder()));
    if (IsItemPresent(AutoFloorItem)) {
        set_m_autoAuxFloorToggle(
            Velkor::UICOMP_toggleFactory::Create("Automatic Auxiliary Floor", builder->GetAutomaticAuxiliaryFloor()));
        m_autoAuxFloorToggle->set_parent_builder(builder, "automatic_auxiliary_floor");
        set_m_autoAuxFloorDistance(Velkor::UICOMP_auto_floorFactory::Create(builder));
    }
}

bool SurfaceContour::IsToolPathItem(int code) { return IsOneOf(code, SurfaceContourToolPathItems); }

LayerComponents SurfaceContour::ToolPathComponents(int code) const
{
    if (code == AutoFloorItem)
        return LayerComponents::Of({m_autoAuxFloorToggle, m_autoAuxFloorDistance});
    // The casts give both arms of the conditional one common type, which pointers to two different
    // classes lack.
    return LayerComponents::Of({code == ToolPathItem ? static_cast<Velkor::UICOMP*>(m_dmTpToolPath)
                                                      : static_cast<Velkor::UICOMP*>(m_tpMotionType)});
}

void SurfaceContour::SetToolPathItemSensitivity(int code)
{
    if (code == ToolPathItem && m_dmTpToolPath)
        m_dmTpToolPath->SetCompSensitivity();
    else if (code == MotionTypeItem && m_tpMotionType)
        m_tpMotionType->SetCompSensitivity();
    else if (code == AutoFloorItem)
        ShowAutoFloor();
}

// Only contour profile offers the floor, shown while its toggle is on.
void SurfaceContour::ShowAutoFloor()
{
    // The drive method is read from the builder at each call, so a change of method takes effect
    // the next time the item's rule runs.
    const bool offered = GetSurfaceContourBuilder()->GetDriveMethodType() == FloorDriveMethod;
    if (m_autoAuxFloorToggle)
        m_autoAuxFloorToggle->set_visibility(offered);
    // The distance needs both conditions: with method 120 and the toggle off, the toggle shows and
    // the distance stays hidden.
    if (m_autoAuxFloorDistance)
        m_autoAuxFloorDistance->set_auto_aux_floor_visibility(offered && m_autoAuxFloorToggle &&
                                                              m_autoAuxFloorToggle->ask_value());
}

void SurfaceContour::deactivate()
{
    MillOperation::deactivate();
    if (IsItemPresent(AutoFloorItem) && m_autoAuxFloorDistance)
        m_autoAuxFloorDistance->deactivate();
}

// Another tool path lists other feed rates: every item is refreshed.
bool SurfaceContour::UpdateToolPathPanels(bool& refresh)
{
    // The panels are asked in turn and the first one with an event ends the search with true. The
    // caller's refresh flag is only ever cleared here, so it must come in already set.
    if (m_dmTpToolPath && m_dmTpToolPath->ask_event()) {
        // Replaying or listing changes no setting, so these two buttons skip the refresh that
        // another choice of tool path needs.
        if (m_dmTpToolPath->GetReplayButton()->ask_event() || m_dmTpToolPath->GetListButton()->ask_event())
            refresh = false;
        return true;
    }
    if (m_tpMotionType && m_tpMotionType->ask_event()) {
        refresh = false;
        return true;
    }
    // The toggle decides whether the distance shows, so the floor's own rule runs at once and
    // refresh keeps the caller's value.
    if (m_autoAuxFloorToggle && m_autoAuxFloorToggle->ask_event()) {
        SetItemSensitivity(AutoFloorItem);
        return true;
    }
    if (m_autoAuxFloorDistance && m_autoAuxFloorDistance->ask_event()) {
        refresh = false;
        return true;
    }
    return false;
}

} // namespace Velkor::CamUI
