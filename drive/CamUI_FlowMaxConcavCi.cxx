/*
 * Shows the builder's maximum concavity angle in an inheritable field. The field is made straight
 * on the angle's own builder, so no value is copied or bound here, and no update is needed in this
 * class.
 */
#include "drive/CamUI_FlowMaxConcavCi.hxx"

#include "artisan/BoundaryFlowBuilders.hxx"
#include "drive/CamUI_FlowCut.hxx"
#include "framework/CamUI_CreationBodies.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "framework/CamUI_InheritableDouble.hxx"

namespace Velkor::CamUI {

void FlowMaxConcavCi::InitCreate(Velkor::CamBuilder::FlowBuilder* builder) { InitCreateOnBuilderParam(this, builder); }

void FlowMaxConcavCi::implement_init(Velkor::OM::MethodicObject* data)
{
    Velkor::CamBuilder::FlowBuilder* builder = FlowBuilderOf(this);
    // Without a builder no field is made, so the later methods have to reckon with a null
    // m_flowMaxConcav.
    if (!data || !builder)
        return;
    set_m_flowMaxConcav(
        InheritableDoubleFactory::Create(const_cast<char*>("Max Concavity"), builder->GetMaxConcavityAngleBuilder()));
}

void FlowMaxConcavCi::SetCompSensitivity()
{
    Velkor::CamBuilder::FlowBuilder* builder = FlowBuilderOf(this);
    // Takes the field away once the builder has no parameter object; nothing here shows it again.
    if (builder && m_flowMaxConcav && !builder->GetParamObject())
        m_flowMaxConcav->set_visibility(false);
}

int FlowMaxConcavCi::ask_num_dialog_items() { return OneDialogItem(); }

void FlowMaxConcavCi::ask_dialog_items(MT_item_s* items) { FillSingleChildItem(items, m_flowMaxConcav); }

} // namespace Velkor::CamUI
