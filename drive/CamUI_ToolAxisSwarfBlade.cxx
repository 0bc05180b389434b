/*
 * Sets up a dialog with one angle for the blade tool axis and passes OK and Cancel on to
 * blade-axis helpers. Creation keeps the builder and makes the widgets; the default configuration
 * then labels them and fills the group.
 */
#include "drive/CamUI_ToolAxisSwarfBlade.hxx"

#include "artisan/BladeToolAxisBuilders.hxx"
#include "drive/CamUI_ToolAxisAdvanced.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_PreviewBlock.hxx"

namespace Velkor::CamUI {

void ToolAxisSwarfBlade::implement_init(Velkor::OM::MethodicObject* data)
{
    // Null data or data of another class gives a null builder, and the tree is then created with
    // false as its second argument.
    auto* builder = dynamic_cast<Velkor::JAX_BASE_BUILDER*>(data);
    SetCompBuilder(builder);
    create_tree(builder, builder != nullptr);
    // The host makes no component that only its factory makes.
    if (!m_previewBlock)
        set_m_previewBlock(PreviewBlockFactory::Create());
}

void ToolAxisSwarfBlade::set_default_configuration()
{
    CamCiBaseComp::set_default_configuration();
    set_title("Swarf Blade");
    if (m_tiltAngle)
        m_tiltAngle->set_label("Tilt Clearance Angle");
    if (m_group) {
        m_group->set_label("Tool Axis");
        Velkor::UICOMP* members[] = {m_tiltAngle};
        m_group->set_members(1, members);
    }
    if (m_previewBlock) {
        m_previewBlock->SetExpanded(true);
        m_previewBlock->set_visibility(true);
        m_previewBlock->SetDynamicVisibility(false);
    }
}

int ToolAxisSwarfBlade::on_apply() { return ApplyBladeAxisDialog(GetCompBuilder()); }

void ToolAxisSwarfBlade::on_cancel()
{
    CamCiBaseComp::on_cancel();
    // Without a builder of this class the unload is still called, with null.
    auto* builder = dynamic_cast<Velkor::CamBuilder::ToolAxisBase*>(GetCompBuilder());
    UnloadBladeAxisGeometry(builder ? builder->GetParamObject() : nullptr);
}

} // namespace Velkor::CamUI
