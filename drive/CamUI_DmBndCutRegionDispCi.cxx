/*
 * Shows a label and four toggles for what is drawn with the cut regions. Each toggle starts from
 * the builder's flag and is bound to the matching property, so the class needs no update method of
 * its own. When the cut region options dialog changes those flags, DmBndCutRegionParmsCi refreshes
 * this panel.
 */
#include "drive/CamUI_DmBndCutRegionDispCi.hxx"

#include "artisan/BoundaryFlowBuilders.hxx"
#include "drive/CamUI_BoundaryDrive.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_CreationBodies.hxx"
#include "framework/CamUI_DialogItems.hxx"

namespace Velkor::CamUI {

void DmBndCutRegionDispCi::InitCreate(Velkor::CamBuilder::DmBndBuilder* builder)
{
    InitCreateOnRequiredBuilderParam(this, builder);
}

void DmBndCutRegionDispCi::implement_init(Velkor::OM::MethodicObject*)
{
    Velkor::CamBuilder::DmBndBuilder* builder = BoundaryBuilder(this);
    // Without a builder there are no flags to show, so the panel creates nothing.
    if (!builder)
        return;
    set_m_bndCutRegionDisplayLabel(Velkor::UICOMP_labelFactory::Create("Cut Region Display Options", nullptr));
    // Every toggle is set up in two steps: the getter supplies the first state, and the property
    // name ties later changes to the builder. Getter and name must refer to the same flag.
    set_m_bndCutRegionDisplayToolEnd(Velkor::UICOMP_toggleFactory::Create("Tool End", builder->GetDispToolEnd()));
    m_bndCutRegionDisplayToolEnd->set_parent_builder(builder, "disp_tool_end");
    set_m_bndCutRegionDisplayContactPoint(
        Velkor::UICOMP_toggleFactory::Create("Contact Point", builder->GetDispContact()));
    m_bndCutRegionDisplayContactPoint->set_parent_builder(builder, "disp_contact");
    set_m_bndCutRegionDisplayContactNormal(
        Velkor::UICOMP_toggleFactory::Create("Contact Normal", builder->GetDispContactNormal()));
    m_bndCutRegionDisplayContactNormal->set_parent_builder(builder, "disp_contact_normal");
    set_m_bndCutRegionDisplayToolProjection(
        Velkor::UICOMP_toggleFactory::Create("Tool End on Projection", builder->GetDispToolEndProj()));
    m_bndCutRegionDisplayToolProjection->set_parent_builder(builder, "dis_tool_end_proj");
}

// One label plus four toggles; this must equal the length of the array in ask_dialog_items, which
// fills that many entries of the caller's array.
int DmBndCutRegionDispCi::ask_num_dialog_items() { return 5; }

void DmBndCutRegionDispCi::ask_dialog_items(MT_item_s* items)
{
    Velkor::UICOMP* widgets[] = {m_bndCutRegionDisplayLabel, m_bndCutRegionDisplayToolEnd,
                                 m_bndCutRegionDisplayContactPoint, m_bndCutRegionDisplayContactNormal,
                                 m_bndCutRegionDisplayToolProjection};
    FillChildItems(items, widgets, 5);
}

} // namespace Velkor::CamUI
