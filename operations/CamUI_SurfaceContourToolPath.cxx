// The surface-contour dialog's panels of the tool-path drive method: the
// tool paths of the CLSF (item 76) and the motion types by feed rate (77).
#include "artisan/DmTpBuilder.hxx"
#include "artisan/SurfaceContourBuilder.hxx"
#include "drive/CamUI_DmTpMotionTypeCi.hxx"
#include "drive/CamUI_DmTpToolpathCi.hxx"
#include "framework/CamUI_IsOneOf.hxx"
#include "operations/CamUI_SurfaceContour.hxx"

namespace Velkor::CamUI {

namespace {

constexpr int SurfaceContourToolPathItems[] = {
    SurfaceContour::ToolPathsItem,
    SurfaceContour::MotionTypesItem,
};

} // namespace

void SurfaceContour::CreateToolPathPanels(Velkor::CamBuilder::SurfaceContourBuilder* builder)
{
    if (IsItemPresent(ToolPathsItem))
        set_m_dmTpToolPath(DmTpToolpathCiFactory::Create(builder->GetDmTpBuilder()));
    if (IsItemPresent(MotionTypesItem))
        set_m_tpMotionType(DmTpMotionTypeCiFactory::Create(builder->GetDmTpBuilder()));
}

bool SurfaceContour::IsToolPathItem(int code) { return IsOneOf(code, SurfaceContourToolPathItems); }

LayerComponents SurfaceContour::ToolPathComponents(int code) const
{
    return LayerComponents::Of({code == ToolPathsItem ? static_cast<Velkor::UICOMP*>(m_dmTpToolPath)
                                                      : static_cast<Velkor::UICOMP*>(m_tpMotionType)});
}

void SurfaceContour::SetToolPathItemSensitivity(int code)
{
    if (code == ToolPathsItem && m_dmTpToolPath)
        m_dmTpToolPath->SetCompSensitivity();
    else if (code == MotionTypesItem && m_tpMotionType)
        m_tpMotionType->SetCompSensitivity();
}

// Another tool path lists other feed rates: every item is refreshed.
bool SurfaceContour::UpdateToolPathPanels(bool& refresh)
{
    if (m_dmTpToolPath && m_dmTpToolPath->ask_event()) {
        if (m_dmTpToolPath->GetReplayButton()->ask_event() || m_dmTpToolPath->GetListButton()->ask_event())
            refresh = false;
        return true;
    }
    if (m_tpMotionType && m_tpMotionType->ask_event()) {
        refresh = false;
        return true;
    }
    return false;
}

} // namespace Velkor::CamUI
