/*
 * Builds the tool's builder, then makes the tracking-point list on the same parameter object and
 * hands it out under one dialog item id. Every other id goes on to the solid tool, so the two
 * component methods must recognise the same id.
 */
#include "tools/CamUI_GenericTool.hxx"

#include "artisan/SolidToolBuilders.hxx"
#include "framework/CamUI_CamList.hxx"
#include "geometry/CamUI_GroupBuilders.hxx"
#include "tools/CamUI_GenericTrackpointList.hxx"

namespace Velkor::CamUI {

namespace {

namespace GenericItems {
constexpr int Trackpoints = 8119;
} // namespace GenericItems

constexpr int GenericToolBuilderOperation = 66;

} // namespace

bool GenericTool::CreateBuilder()
{
    return CreateBuilderFromGroupCollection(*this, GenericToolBuilderOperation,
                                            Velkor::CamBuilder::SolidToolBuilderClassId);
}

void GenericTool::implement_init(Velkor::OM::MethodicObject*)
{
    // Without a builder the dialog stays uninitialized and gets no list.
    if (!GetBuilder())
        return;
    // Made once: the list owns the rows the user edits.
    if (!GetTrackpointList())
        SetTrackpointList(GenericTrackpointListFactory::Create(m_paramObject));
    SetInitialized(true);
}

int GenericTool::GetComponentCount(int code)
{
    if (code == GenericItems::Trackpoints)
        return LayerComponents::Of({GetTrackpointList()}).Count();
    return SolidTool::GetComponentCount(code);
}

void GenericTool::GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count)
{
    // The solid tool also answers when AnswerLayer returns false for the tracking-point id, so the
    // call is not dropped.
    if (code != GenericItems::Trackpoints || !AnswerLayer(LayerComponents::Of({GetTrackpointList()}), components, count))
        SolidTool::GetComponents(code, itemIndex, components, count);
}

} // namespace Velkor::CamUI
