/*
 * Adapts the solid tool dialog to a probe by answering two dialog item codes itself and leaving
 * the others to SolidTool. ProbeComponents makes that choice for both the count and the component
 * query, so the two cannot disagree. The tracking point list it hands out is made in
 * implement_init, which needs the builder to exist already.
 */
#include "pathedit/CamUI_ProbeTool.hxx"

#include "artisan/SolidToolBuilders.hxx"
#include "framework/CamUI_CamList.hxx"
#include "geometry/CamUI_GroupBuilders.hxx"
#include "pathedit/CamUI_ProbeTrackpointList.hxx"
#include "simulo/Simulation.hxx"

namespace Velkor::CamUI {

namespace {

namespace ProbeItems {
constexpr int AllOtherParameters = 1014;
constexpr int Trackpoints = 8118;
} // namespace ProbeItems

constexpr int ProbeToolMachiningOperation = 65;
constexpr int ProbeToolInspectionOperation = 7;

} // namespace

// The application decides both the collection and the operation number; the two belong together,
// as 7 and 65 are numbers of different interfaces.
bool ProbeTool::CreateBuilder()
{
    if (Velkor::Cam::InspectionApplication::IsInspectionApplication())
        return CreateBuilderFromCollection(*this, "CAM.InspectionGroupCollection", ProbeToolInspectionOperation,
                                           Velkor::CamBuilder::SolidToolBuilderClassId);
    return CreateBuilderFromCollection(*this, "CAM.NCGroupCollection", ProbeToolMachiningOperation,
                                       Velkor::CamBuilder::SolidToolBuilderClassId);
}

void ProbeTool::implement_init(Velkor::OM::MethodicObject*)
{
    if (!GetBuilder())
        return;
    // Made once: the list owns the rows the user edits.
    if (!GetTrackpointList())
        SetTrackpointList(ProbeTrackpointListFactory::Create(m_paramObject));
    SetInitialized(true);
}

// Without a builder there is no list, and the item places nothing.
LayerComponents ProbeTool::ProbeComponents(int code)
{
    // An empty answer and no answer differ: 1014 is claimed with zero components, which suppresses
    // the solid tool's item, while the default leaves `own` false and passes the code on to
    // SolidTool.
    switch (code) {
    case ProbeItems::AllOtherParameters:
        return LayerComponents::None();
    case ProbeItems::Trackpoints:
        return LayerComponents::Of({GetTrackpointList()});
    default:
        return {};
    }
}

int ProbeTool::GetComponentCount(int code)
{
    const LayerComponents layer = ProbeComponents(code);
    return layer.own ? layer.Count() : SolidTool::GetComponentCount(code);
}

void ProbeTool::GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count)
{
    if (!AnswerLayer(ProbeComponents(code), components, count))
        SolidTool::GetComponents(code, itemIndex, components, count);
}

} // namespace Velkor::CamUI
