/*
 * Offers a button for the host's corner-control menu and an enum for the fillet location, both
 * working on the boundary builder. The enum is bound to its builder property at creation, so
 * update answers only the button. SetCompSensitivity shows the enum only while the builder's
 * fillet setting is above zero.
 */
#include "drive/CamUI_DmBndCornerCtrlCi.hxx"

#include "artisan/BoundaryFlowBuilders.hxx"
#include "drive/CamUI_BoundaryDrive.hxx"
#include "drive/CamUI_LegacyAction.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_CreationBodies.hxx"

namespace Velkor::CamUI {

void DmBndCornerCtrlCi::InitCreate(Velkor::CamBuilder::DmBndBuilder* builder)
{
    InitCreateOnRequiredBuilderParam(this, builder);
}

void DmBndCornerCtrlCi::implement_init(Velkor::OM::MethodicObject*)
{
    Velkor::CamBuilder::DmBndBuilder* builder = BoundaryBuilder(this);
    // Without a builder no widget is created, which is why the other methods test the widgets as
    // well as the builder.
    if (!builder)
        return;
    set_m_bndCornerControl(Velkor::UICOMP_buttonFactory::ActionIcon("Corners", "corner_control"));
    const char* const locations[] = {"Boundary", "Part Surface", "Boundary and Part Surface"};
    set_m_bndCornerControlEnum(Velkor::UICOMP_enumFactory::Create("Add Fillets at", 3, locations));
    m_bndCornerControlEnum->set_value(builder->GetFilletLocation());
    m_bndCornerControlEnum->set_parent_builder(builder, "apply_fillet_at");
}

void DmBndCornerCtrlCi::SetCompSensitivity()
{
    Velkor::CamBuilder::DmBndBuilder* builder = BoundaryBuilder(this);
    if (builder && m_bndCornerControlEnum)
        m_bndCornerControlEnum->set_visibility(builder->GetFilletSetting() > 0);
}

Velkor::OM::UpdateResult DmBndCornerCtrlCi::update()
{
    Velkor::CamBuilder::DmBndBuilder* builder = BoundaryBuilder(this);
    // A change of the fillet enum ends here as not handled, since only the button has work to do.
    if (!builder || !m_bndCornerControl || !m_bndCornerControl->ask_event())
        return Velkor::OM::UpdateNotHandled;
    RunCornerControlMenu(this, builder->GetOperationBuilder(), builder->GetParamObject());
    return Velkor::OM::UpdateHandled;
}

} // namespace Velkor::CamUI
