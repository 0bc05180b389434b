/*
 * Shows a label and two toggles for the cleanup output of flow cut, both toggles filled from the
 * flow builder and bound to it. The type of the operation decides the toggles' first visibility;
 * after that SetCompSensitivity sets label and toggles together, by whether the host can make a UI
 * object for the operation.
 */
#include "drive/CamUI_FlowOutputTypeCi.hxx"

#include "artisan/BoundaryFlowBuilders.hxx"
#include "drive/CamUI_FlowCut.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_CreationBodies.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "framework/CamUI_ScopedPool.hxx"
#include "machina/Geometry.hxx"
#include "navis/Wizard.hxx"

namespace Velkor::CamUI {

void FlowOutputTypeCi::InitCreate(Velkor::CamBuilder::FlowBuilder* builder) { InitCreateOnBuilderParam(this, builder); }

void FlowOutputTypeCi::implement_init(Velkor::OM::MethodicObject* data)
{
    Velkor::CamBuilder::FlowBuilder* builder = FlowBuilderOf(this);
    if (!data || !builder)
        return;
    // Decides only how the toggles start out: both are made and bound for other operations too,
    // but hidden.
    const bool surfaceContour = IsA(data, Velkor::SCOPRClassId);
    set_m_flowOutputTypeLabel(Velkor::UICOMP_labelFactory::Create("Cleanup Output", nullptr));
    set_m_flowOutputTypeContactBoundary(
        Velkor::UICOMP_toggleFactory::Create("Contact Boundary", builder->GetContactBoundary()));
    m_flowOutputTypeContactBoundary->set_parent_builder(builder, "contact_bnd");
    if (!surfaceContour)
        m_flowOutputTypeContactBoundary->set_visibility(false);
    set_m_flowOutputTypeToolEndBoundary(
        Velkor::UICOMP_toggleFactory::Create("Tool End Boundary", builder->GetToolEndBoundary()));
    m_flowOutputTypeToolEndBoundary->set_parent_builder(builder, "center_curve");
    if (!surfaceContour)
        m_flowOutputTypeToolEndBoundary->set_visibility(false);
}

// Shown while the host can make a legacy UI object of the operation; the
// one made to find out lives in a pool of its own and goes with it.
void FlowOutputTypeCi::SetCompSensitivity()
{
    Velkor::CamBuilder::FlowBuilder* builder = FlowBuilderOf(this);
    // The label stands for all three widgets: implement_init makes them in one go, so the toggles
    // are used unchecked below.
    if (!builder || !m_flowOutputTypeLabel)
        return;
    Velkor::PARAM* param = builder->GetParamObject();
    bool shown = false;
    // Without a parameter object the host is not asked and everything is hidden.
    if (param) {
        ScopedPool pool(8, "FlowOutputTypeCi - legacy UI object");
        // Only the yes or no leaves this block; the object must not be kept, as its pool ends with
        // the block.
        shown = UI_CAM_create_ui_obj(param, pool.get()) != nullptr;
    }
    m_flowOutputTypeLabel->set_visibility(shown);
    m_flowOutputTypeContactBoundary->set_visibility(shown);
    m_flowOutputTypeToolEndBoundary->set_visibility(shown);
}

// Must match the number of widgets that ask_dialog_items fills in.
int FlowOutputTypeCi::ask_num_dialog_items() { return 3; }

void FlowOutputTypeCi::ask_dialog_items(MT_item_s* items)
{
    Velkor::UICOMP* widgets[] = {m_flowOutputTypeLabel, m_flowOutputTypeContactBoundary,
                                 m_flowOutputTypeToolEndBoundary};
    FillChildItems(items, widgets, 3);
}

} // namespace Velkor::CamUI
