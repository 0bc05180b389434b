/*
 * Adds a bell angle and a bell diameter field to the drill dialog. Init makes them after the
 * common drill setup, and both component methods pass the same item table to the drill's shared
 * placement.
 */
#include "tools/CamUI_DrillCenterBellTool.hxx"

#include "artisan/DrillToolBuilders.hxx"
#include "framework/CamUI_InheritableDouble.hxx"

namespace Velkor::CamUI {

void DrillCenterBellTool::implement_init(Velkor::OM::MethodicObject*)
{
    // The kind's builder is asked for only after the common setup succeeds. If either step fails,
    // neither field is made and the dialog is not marked initialized.
    auto* builder = InitDrillKind() ? GetKindBuilder<Velkor::CamBuilder::DrillCenterBellToolBuilder>(
                                          Velkor::CamBuilder::DrillCenterBellToolBuilderClassId)
                                    : nullptr;
    if (!builder)
        return;
    set_m_tlBellAng(KindField("(BA) Bell Angle", builder->GetTLBellAngBuilder()));
    set_m_tlBellDiameter(KindField("(BD)Bell Diameter", builder->GetTLBellDiameterBuilder()));
    SetInitialized(true);
}

std::vector<DrillTool::ItemPlacement> DrillCenterBellTool::OwnItems() const
{
    return {{8040, m_tlBellAng}, {8041, m_tlBellDiameter}};
}

int DrillCenterBellTool::GetComponentCount(int code) { return KindComponentCount(code, OwnItems()); }

void DrillCenterBellTool::GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count)
{
    KindComponents(code, itemIndex, components, count, OwnItems());
}

} // namespace Velkor::CamUI
