/*
 * Offers the cut order of a flow builder as a two-way enum. InitCreate keeps the builder before
 * implement_init runs, which is why FlowBuilderOf can find it there; the enum is then filled from
 * the builder and bound to it.
 */
#include "drive/CamUI_FlowEditCi.hxx"

#include "artisan/BoundaryFlowBuilders.hxx"
#include "drive/CamUI_FlowCut.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_CreationBodies.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "machina/Geometry.hxx"

namespace Velkor::CamUI {

void FlowEditCi::InitCreate(Velkor::CamBuilder::FlowBuilder* builder) { InitCreateOnBuilderParam(this, builder); }

void FlowEditCi::implement_init(Velkor::OM::MethodicObject* data)
{
    Velkor::CamBuilder::FlowBuilder* builder = FlowBuilderOf(this);
    if (!data || !builder)
        return;
    const char* const orders[] = {"Automatic", "User defined"};
    set_m_flowEdit(Velkor::UICOMP_enumFactory::Create("Cut Order", 2, orders));
    // The builder holds a flag and the enum an index: true gives 1, "User defined", and false
    // gives 0, "Automatic".
    m_flowEdit->set_value(builder->GetUserDefinedCutOrder() ? 1 : 0);
    m_flowEdit->set_parent_builder(builder, "flow_edit");
    // SetCompSensitivity only hides, so an enum hidden here is not shown again by this class.
    if (!IsA(data, Velkor::SCOPRClassId))
        m_flowEdit->set_visibility(false);
}

void FlowEditCi::SetCompSensitivity()
{
    Velkor::CamBuilder::FlowBuilder* builder = FlowBuilderOf(this);
    if (builder && m_flowEdit && !builder->GetParamObject())
        m_flowEdit->set_visibility(false);
}

int FlowEditCi::ask_num_dialog_items() { return OneDialogItem(); }

void FlowEditCi::ask_dialog_items(MT_item_s* items) { FillSingleChildItem(items, m_flowEdit); }

} // namespace Velkor::CamUI
