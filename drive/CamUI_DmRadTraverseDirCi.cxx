/*
 * Offers the path direction of the radial cut as a single choice, which starts from the builder's
 * value and is then bound to the builder. It is shown only if a surface contour operation is found
 * for the parameter object.
 */
#include "drive/CamUI_DmRadTraverseDirCi.hxx"

#include "artisan/ProfileCurveBuilders.hxx"
#include "drive/CamUI_CurveSpiralRadial.hxx"
#include "drive/CamUI_LegacyAction.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_CreationBodies.hxx"
#include "framework/CamUI_DialogItems.hxx"

namespace Velkor::CamUI {

void DmRadTraverseDirCi::InitCreate(Velkor::CamBuilder::DmRadBuilder* builder)
{
    InitCreateOnBuilderParam(this, builder);
}

void DmRadTraverseDirCi::implement_init(Velkor::OM::MethodicObject* data)
{
    Velkor::CamBuilder::DmRadBuilder* builder = RadialBuilder(this);
    if (!data || !builder)
        return;
    // The position in the list is the value exchanged with the builder: 0 follows the boundary, 1
    // reverses it.
    const char* const directions[] = {"Follow Boundary", "Reverse Boundary"};
    set_m_radTraverseDir(Velkor::UICOMP_enumFactory::Create("Path Direction", 2, directions));
    m_radTraverseDir->set_value(builder->GetTraverseDirection());
    m_radTraverseDir->set_parent_builder(builder, "rad_traverse_dir");
    m_radTraverseDir->set_visibility(SurfaceContourOperation(builder->GetParamObject()) != nullptr);
}

void DmRadTraverseDirCi::SetCompSensitivity()
{
    Velkor::CamBuilder::DmRadBuilder* builder = RadialBuilder(this);
    // Only ever hides the choice, when the parameter object is gone; otherwise the visibility set
    // in implement_init stands.
    if (builder && m_radTraverseDir && !builder->GetParamObject())
        m_radTraverseDir->set_visibility(false);
}

int DmRadTraverseDirCi::ask_num_dialog_items() { return OneDialogItem(); }

void DmRadTraverseDirCi::ask_dialog_items(MT_item_s* items) { FillSingleChildItem(items, m_radTraverseDir); }

} // namespace Velkor::CamUI
