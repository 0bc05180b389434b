/*
 * Builds cutting panels on the parts of an operation builder and serves them by item code. Each of
 * the three creation steps checks its own item and, where it needs one, the builder type, so a
 * step that does not apply leaves its panel unmade without stopping the others. Both component
 * queries go through PanelComponents, which takes the listed codes and leaves the rest to
 * Operation.
 */
#include "testsupport/CamUI_CuttingTestDialog.hxx"

#include "artisan/MillingPanelBuilders.hxx"
#include "artisan/PlanarOperationBuilder.hxx"
#include "cutting/CamUI_FeatureResequencingGroupCi.hxx"
#include "cutting/CamUI_Stepover.hxx"
#include "cutting/CamUI_VerticalPosition.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_IsOneOf.hxx"
#include "kernos/Registry.hxx"

namespace Velkor::CamUI {

namespace {

// Keep this list in step with the switch in PanelOf. A code missing here goes to the base even if
// PanelOf knows it, and a code missing there is answered with a null panel.
constexpr int CuttingTestDialogItems[] = {
    CuttingTestDialog::StepoverItem,
    CuttingTestDialog::TopOffsetItem,
    CuttingTestDialog::BottomOffsetItem,
    CuttingTestDialog::FeatureResequencingItem,
};

} // namespace

void CuttingTestDialog::implement_init(Velkor::OM::MethodicObject*)
{
    CreateStepover();
    CreateOffsets();
    CreateFeatureResequencing();
}

void CuttingTestDialog::CreateStepover()
{
    // The dynamic_cast also yields null when there is no operation builder, so one test covers
    // both a missing builder and one of another kind.
    auto* builder = dynamic_cast<Velkor::CamBuilder::PlanarOperationBuilder*>(GetOperationBuilder());
    if (!builder || !IsItemPresent(StepoverItem))
        return;
    set_m_stepover(StepoverFactory::Create(builder->GetBndStepoverBuilder()));
    m_stepover->SetStepoverTypes(StepoverMethods);
    // 0x200 is one of the bits in StepoverMethods (0x220226A & 0x200 is 0x200), so the method
    // renamed here is among those just offered. The last argument of SetTypeFieldLabels matches
    // the single entry in passes.
    m_stepover->SetTypeLabel(0x200, "Passes");
    const char* passes[] = {"Number of Passes"};
    m_stepover->SetTypeFieldLabels(0x200, passes, 1);
    m_stepover->UpdateSensitivity();
}

// The offsets of cylinder and thread milling, each bound as a whole to its
// property of the cut parameters.
void CuttingTestDialog::CreateOffsets()
{
    Velkor::JAX_BUILDER* builder = GetBuilder();
    // The class checks here and on the cut parameters guard the static_casts that follow them,
    // which verify nothing themselves.
    if (!IsA(builder, Velkor::CamBuilder::ParamBuilderClassId))
        return;
    Velkor::CamBuilder::CutParameters* cut =
        static_cast<Velkor::CamBuilder::ParamBuilder*>(builder)->GetCutParameters();
    if (!Velkor::OM::registry::is_a(cut, "Velkor::CamBuilder::OffsetCutParameters"))
        return;
    auto* offsets = static_cast<Velkor::CamBuilder::OffsetCutParameters*>(cut);
    // Decides for both offsets whether the number of teeth is disabled; other offset cut
    // parameters, such as those of thread milling, keep it.
    const bool cylinder = IsA(cut, Velkor::CamBuilder::CylinderMillingCutParametersClassId);
    if (IsItemPresent(TopOffsetItem)) {
        set_m_topOffset(VerticalPositionFactory::Create("Top Offset", offsets->GetTopOffset()));
        if (cylinder)
            m_topOffset->DisableNumberOfTeeth();
        // The panel is made on the offset object but bound to its owner, the cut parameters, so
        // the property name must be the one that holds this same offset.
        m_topOffset->set_parent_builder(cut, "top_offset");
    }
    if (IsItemPresent(BottomOffsetItem)) {
        set_m_bottomOffset(VerticalPositionFactory::Create("Bottom Offset", offsets->GetBottomOffset()));
        if (cylinder)
            m_bottomOffset->DisableNumberOfTeeth();
        m_bottomOffset->set_parent_builder(cut, "bottom_offset");
    }
}

void CuttingTestDialog::CreateFeatureResequencing()
{
    if (!IsItemPresent(FeatureResequencingItem))
        return;
    auto* group = static_cast<FeatureResequencingGroupCi*>(
        Velkor::OM::ObjectFactory::CreateObject(FeatureResequencingGroupCiClassId, 1, nullptr));
    // A failed creation skips InitCreate and stores null, so PanelOf returns null for this item.
    if (group)
        group->InitCreate(m_paramObject);
    set_m_featureResequencing(group);
}

bool CuttingTestDialog::IsPanelItem(int code) { return IsOneOf(code, CuttingTestDialogItems); }

Velkor::UICOMP* CuttingTestDialog::PanelOf(int code) const
{
    switch (code) {
    case StepoverItem: return m_stepover;
    case TopOffsetItem: return m_topOffset;
    case BottomOffsetItem: return m_bottomOffset;
    case FeatureResequencingItem: return m_featureResequencing;
    default: return nullptr;
    }
}

LayerComponents CuttingTestDialog::PanelComponents(int code) const
{
    // Membership is decided by the code and not by the panel: item 4 still counts as this dialog's
    // own when m_topOffset was never made, and is not passed to Operation as an unknown code.
    return IsPanelItem(code) ? LayerComponents::Of({PanelOf(code)}) : LayerComponents{};
}

int CuttingTestDialog::GetComponentCount(int code)
{
    const LayerComponents layer = PanelComponents(code);
    return layer.own ? layer.Count() : Operation::GetComponentCount(code);
}

void CuttingTestDialog::GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count)
{
    if (!AnswerLayer(PanelComponents(code), components, count))
        Operation::GetComponents(code, itemIndex, components, count);
}

} // namespace Velkor::CamUI
