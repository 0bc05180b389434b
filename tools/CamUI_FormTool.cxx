/*
 * Sets up the form tool dialog on its builder, with the list of nose segments, a thickness field
 * and the facing diameter limits. The number of nose segments also sets how many radius ids may be
 * chosen: implement_init gives that limit to the tracking builder, and update refreshes it after
 * an event in the list. Visibility and events go on to TurningTool once the form tool's part is
 * done.
 */
#include "tools/CamUI_FormTool.hxx"

#include <algorithm>

#include "artisan/FormToolBuilders.hxx"
#include "artisan/TrackingBuilder.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_InheritableDouble.hxx"
#include "geometry/CamUI_GroupBuilders.hxx"
#include "tools/CamUI_FormEdgesList.hxx"

namespace Velkor::CamUI {

namespace {

// The item ids of the form tool.
namespace FormItems {
constexpr int MinFacingDiameter = 8066;
constexpr int MaxFacingDiameter = 8067;
constexpr int Thickness = 8068;
constexpr int FormEdges = 8085;
} // namespace FormItems

constexpr int FormToolBuilderOperation = 51;
constexpr const char* FormToolPicture = "form_tool_sketch";

using FormBuilder = Velkor::CamBuilder::FormToolBuilder;

} // namespace

Velkor::CamBuilder::FormToolBuilder* FormTool::GetFormToolBuilder() const
{
    return ObjectAs<FormBuilder>(GetBuilder(), Velkor::CamBuilder::FormToolBuilderClassId);
}

bool FormTool::CreateBuilder()
{
    return CreateBuilderFromGroupCollection(*this, FormToolBuilderOperation,
                                            Velkor::CamBuilder::FormToolBuilderClassId);
}

void FormTool::implement_init(Velkor::OM::MethodicObject*)
{
    FormBuilder* builder = GetFormToolBuilder();
    // Without the form tool's builder or m_insertPosition nothing is made, and the dialog is not
    // marked as initialized here.
    if (!builder || !m_insertPosition)
        return;
    set_m_formEdges(FormEdgesListFactory::Create(builder->GetFormEdgesBuilder()));
    if (GetPixmap())
        GetPixmap()->set_image(FormToolPicture);
    set_m_thickness(MakeField("Thickness", builder->GetThicknessBuilder()));
    builder->GetTrackingBuilder()->SetMaximumRadiusIDNumber(OfferedRadiusIds());
    SetInitialized(true);
}

// Without a builder the answer is 0, the same as for a profile with no segments.
int FormTool::DetermineMaximumRadiusIDNumber()
{
    FormBuilder* builder = GetFormToolBuilder();
    return builder ? builder->GetFormEdgesBuilder()->GetNumberOfNoseSegments() : 0;
}

// At least one id is always offered: no segments give max(1, 0) = 1, while three segments give 3.
int FormTool::OfferedRadiusIds() { return std::max(1, DetermineMaximumRadiusIDNumber()); }

void FormTool::SetVisibilities()
{
    // Each diameter field is shown only while its toggle is on; a pair with either widget missing
    // is left alone.
    if (m_minFacingDiameterToggle && m_minFacingDiameter)
        m_minFacingDiameter->set_visibility(m_minFacingDiameterToggle->ask_value());
    if (m_maxFacingDiameterToggle && m_maxFacingDiameter)
        m_maxFacingDiameter->set_visibility(m_maxFacingDiameterToggle->ask_value());
    TurningTool::SetVisibilities();
}

// ---- items ------------------------------------------------------------------------

LayerComponents FormTool::DialogComponents(int code)
{
    switch (code) {
    case FormItems::MinFacingDiameter:
        // The toggle and its field share one item, so the host gets both widgets for code 8066.
        return LayerComponents::Of({m_minFacingDiameterToggle, m_minFacingDiameter});
    case FormItems::MaxFacingDiameter:
        return LayerComponents::Of({m_maxFacingDiameterToggle, m_maxFacingDiameter});
    case FormItems::Thickness:
        return LayerComponents::Of({m_thickness});
    case FormItems::FormEdges:
        return LayerComponents::Of({m_formEdges});
    default:
        return {};
    }
}

// ---- events -------------------------------------------------------------------------

Velkor::OM::UpdateResult FormTool::update()
{
    // An event in the list may mean that a segment was added or deleted, so the limit is worked
    // out afresh from the builder before TurningTool handles the event.
    if (m_formEdges && m_formEdges->ask_event())
        LimitRadiusIds(OfferedRadiusIds());
    return TurningTool::update();
}

} // namespace Velkor::CamUI
