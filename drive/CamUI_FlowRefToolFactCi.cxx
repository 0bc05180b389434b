/*
 * Offers the reference tool diameter as a number bound to the flow builder. Whether it is shown
 * depends on the flow cut type and on a host answer that all panels share through one process-wide
 * value.
 */
#include "drive/CamUI_FlowRefToolFactCi.hxx"

#include <optional>

#include "artisan/BoundaryFlowBuilders.hxx"
#include "contora/FlowCut.hxx"
#include "drive/CamUI_FlowCut.hxx"
#include "drive/CamUI_LegacyAction.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_CreationBodies.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "framework/CamUI_ProcessWide.hxx"

namespace Velkor::CamUI {

namespace {

// Empty means not asked yet, which a plain bool could not tell from the answer false.
ProcessWide<std::optional<bool>> trueReferenceToolAnswer(std::nullopt);

} // namespace

bool FlowCutUsesTrueReferenceTool(Velkor::PARAM* param)
{
    // The parameter object counts only in the call that fills the value; later calls return what
    // is held.
    if (!trueReferenceToolAnswer->has_value())
        *trueReferenceToolAnswer = SCOPR_is_fcut_using_true_ref_tool(SurfaceContourOperation(param));
    return **trueReferenceToolAnswer;
}

void FlowRefToolFactCi::InitCreate(Velkor::CamBuilder::FlowBuilder* builder)
{
    InitCreateOnBuilderParam(this, builder);
}

void FlowRefToolFactCi::implement_init(Velkor::OM::MethodicObject* data)
{
    Velkor::CamBuilder::FlowBuilder* builder = FlowBuilderOf(this);
    if (!data || !builder)
        return;
    set_m_flowRefToolFact(
        Velkor::UICOMP_doubleFactory::Create("Reference Tool Diameter", builder->GetReferenceToolDiameter(), 0));
    m_flowRefToolFact->set_parent_builder(builder, "tl_diameter");
}

void FlowRefToolFactCi::SetCompSensitivity()
{
    Velkor::CamBuilder::FlowBuilder* builder = FlowBuilderOf(this);
    if (!builder || !m_flowRefToolFact)
        return;
    Velkor::PARAM* param = builder->GetParamObject();
    const int type = builder->GetFlowCutType();
    // The host question stands last, so it is asked only with a parameter object and a type that
    // is neither single nor multiple passes. With FlowSinglePass, say, the held answer stays
    // empty.
    m_flowRefToolFact->set_visibility(param && type != FlowSinglePass && type != FlowMultiplePasses &&
                                      !FlowCutUsesTrueReferenceTool(param));
}

int FlowRefToolFactCi::ask_num_dialog_items() { return OneDialogItem(); }

void FlowRefToolFactCi::ask_dialog_items(MT_item_s* items) { FillSingleChildItem(items, m_flowRefToolFact); }

} // namespace Velkor::CamUI
