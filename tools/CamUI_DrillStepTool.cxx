/*
 * Adds a shoulder distance field and a list of steps to the drill dialog, each made on its own
 * part of the step drill builder. Both component methods pass the same item table to the drill's
 * shared placement.
 */
#include "tools/CamUI_DrillStepTool.hxx"

#include "artisan/DrillToolBuilders.hxx"
#include "framework/CamUI_InheritableDouble.hxx"
#include "tools/CamUI_StepParamsList.hxx"

namespace Velkor::CamUI {

void DrillStepTool::implement_init(Velkor::OM::MethodicObject*)
{
    auto* builder =
        InitDrillKind()
            ? GetKindBuilder<Velkor::CamBuilder::DrillStepToolBuilder>(Velkor::CamBuilder::DrillStepToolBuilderClassId)
            : nullptr;
    // Reached with null when the common setup fails or the builder is of another kind; the dialog
    // is then not marked initialized.
    if (!builder)
        return;
    set_m_tlShoulderDist(KindField("(SD) Shoulder Distance", builder->GetTlShoulderDistBuilder()));
    set_m_stepParamsList(StepParamsListFactory::Create(builder->GetStepParamsBuilder()));
    SetInitialized(true);
}

std::vector<DrillTool::ItemPlacement> DrillStepTool::OwnItems() const
{
    return {{8053, m_tlShoulderDist}, {8052, m_stepParamsList}};
}

int DrillStepTool::GetComponentCount(int code) { return KindComponentCount(code, OwnItems()); }

void DrillStepTool::GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count)
{
    KindComponents(code, itemIndex, components, count, OwnItems());
}

} // namespace Velkor::CamUI
