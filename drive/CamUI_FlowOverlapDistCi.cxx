/*
 * Shows the overlap distance of flow cut in an inheritable field made on the distance's own
 * builder. The field is offered for one flow cut type only, so SetCompSensitivity has to run again
 * after the type changes.
 */
#include "drive/CamUI_FlowOverlapDistCi.hxx"

#include "artisan/BoundaryFlowBuilders.hxx"
#include "drive/CamUI_FlowCut.hxx"
#include "framework/CamUI_CreationBodies.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "framework/CamUI_InheritableDouble.hxx"

namespace Velkor::CamUI {

void FlowOverlapDistCi::InitCreate(Velkor::CamBuilder::FlowBuilder* builder)
{
    InitCreateOnBuilderParam(this, builder);
}

void FlowOverlapDistCi::implement_init(Velkor::OM::MethodicObject* data)
{
    Velkor::CamBuilder::FlowBuilder* builder = FlowBuilderOf(this);
    if (!data || !builder)
        return;
    set_m_flowOverlapDist(
        InheritableDoubleFactory::Create(const_cast<char*>("Overlap Distance"), builder->GetFlowOverlapDistBuilder()));
}

void FlowOverlapDistCi::SetCompSensitivity()
{
    Velkor::CamBuilder::FlowBuilder* builder = FlowBuilderOf(this);
    // Sets the visibility both ways: with a parameter object FlowReferenceToolOffsets shows the
    // field and FlowMultiplePasses hides it; without one it is hidden for every type.
    if (builder && m_flowOverlapDist)
        m_flowOverlapDist->set_visibility(builder->GetParamObject() &&
                                          builder->GetFlowCutType() == FlowReferenceToolOffsets);
}

int FlowOverlapDistCi::ask_num_dialog_items() { return OneDialogItem(); }

void FlowOverlapDistCi::ask_dialog_items(MT_item_s* items) { FillSingleChildItem(items, m_flowOverlapDist); }

} // namespace Velkor::CamUI
