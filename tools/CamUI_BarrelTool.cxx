/*
 * Adds a barrel radius and a Y center field to the milling tool dialog, both on the barrel tool
 * builder. CreateBuilder requests that builder, implement_init makes the fields on it, and the
 * component methods place them, leaving other codes to MillingTool.
 */
#include "tools/CamUI_BarrelTool.hxx"

#include "artisan/Inheritable.hxx"
#include "artisan/MillToolBuilders.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_InheritableDouble.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/System.hxx"

namespace Velkor::CamUI {

namespace {
constexpr int BarrelToolBuilderOperation = 50;
}

bool BarrelTool::CreateBuilder() { return CreateToolBuilder(BarrelToolBuilderOperation); }

void BarrelTool::implement_init(Velkor::OM::MethodicObject*)
{
    Velkor::JAX_BUILDER* made = GetBuilder();
    // The cast below is valid only after this check. With another kind of builder neither field is
    // made and the dialog is not marked initialized.
    if (!IsA(made, Velkor::CamBuilder::BarrelToolBuilderClassId))
        return;
    auto* builder = static_cast<Velkor::CamBuilder::BarrelToolBuilder*>(made);
    if (GetPixmap())
        GetPixmap()->set_image("barrelcutter_dims");
    set_m_tlBarrelRad(InheritableDoubleFactory::Create(const_cast<char*>(nat110("(R) Barrel Radius")),
                                                       builder->GetTLBarrelRadBuilder()));
    set_m_tlYcenBarrel(InheritableDoubleFactory::Create(const_cast<char*>(nat110("(Y) Y Center")),
                                                        builder->GetTLYcenBarrelBuilder()));
    SetInitialized(true);
}

// Both component methods read this one table, so the count and the components answered for 8019
// and 8020 agree.
std::vector<MillingTool::ItemPlacement> BarrelTool::OwnPlacements() const
{
    return {{8019, m_tlYcenBarrel}, {8020, m_tlBarrelRad}};
}

int BarrelTool::GetComponentCount(int code)
{
    const LayerComponents layer = Placed(OwnPlacements(), code);
    return layer.own ? layer.Count() : MillingTool::GetComponentCount(code);
}

void BarrelTool::GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count)
{
    if (!AnswerLayer(Placed(OwnPlacements(), code), components, count))
        MillingTool::GetComponents(code, itemIndex, components, count);
}

} // namespace Velkor::CamUI
