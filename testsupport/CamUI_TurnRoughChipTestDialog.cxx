/*
 * Places a relief cut panel and a variable increment list, on builders handed in through
 * UseBuilders or, if neither was, taken from the rough turning operation. ChipComponents maps the
 * two item codes to these panels for both component queries. The relief cut panel also supplies
 * the active picture, and the increment list is refreshed when on_hijack runs.
 */
#include "testsupport/CamUI_TurnRoughChipTestDialog.hxx"

#include "artisan/TurnRoughBuilders.hxx"
#include "artisan/TurnRoughChipBuilders.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "turning/CamUI_ReliefCut.hxx"
#include "turning/CamUI_TurnRoughVariableIncrementList.hxx"

namespace Velkor::CamUI {

namespace {

Velkor::CamBuilder::ReliefCutBuilder* chipTestReliefCut = nullptr;
Velkor::CamBuilder::TurnRoughVariableIncrementBuilder* chipTestIncrements = nullptr;

} // namespace

void TurnRoughChipTestDialog::UseBuilders(Velkor::CamBuilder::ReliefCutBuilder* reliefCut,
                                          Velkor::CamBuilder::TurnRoughVariableIncrementBuilder* increments)
{
    // Both are replaced together, so passing null for one drops the builder set earlier.
    chipTestReliefCut = reliefCut;
    chipTestIncrements = increments;
}

void TurnRoughChipTestDialog::implement_init(Velkor::OM::MethodicObject*)
{
    Velkor::CamBuilder::ReliefCutBuilder* reliefCut = chipTestReliefCut;
    Velkor::CamBuilder::TurnRoughVariableIncrementBuilder* increments = chipTestIncrements;
    // Opened by the host program: the builders of the rough turning operation.
    if (!reliefCut && !increments && IsA(GetBuilder(), Velkor::CamBuilder::RoughTurningBuilderClassId)) {
        // One handed-in builder is enough to skip this branch: with a relief cut and null
        // increments, increments stays null and no list is made below.
        auto* rough = static_cast<Velkor::CamBuilder::RoughTurningBuilder*>(GetBuilder());
        increments = rough->GetChipControl()->GetVariableIncrementBuilder();
        // The relief cut is reached through the turning kind of cut parameters, so the class is
        // checked before the cast; with another kind reliefCut stays null and its panel isn't
        // made.
        if (IsA(rough->GetCutParameters(), Velkor::CamBuilder::TurnCutParametersClassId))
            reliefCut = static_cast<Velkor::CamBuilder::TurnCutParameters*>(rough->GetCutParameters())->GetReliefCut();
    }
    if (IsItemPresent(ReliefCutItem) && reliefCut)
        set_m_reliefCutPanel(ReliefCutFactory::Create(reliefCut));
    if (IsItemPresent(VariableIncrementItem) && increments) {
        set_m_variableIncrements(TurnRoughVariableIncrementListFactory::Create());
        // The list factory takes no builder, so the list gets it here, right after it is made.
        m_variableIncrements->SetIncrementBuilder(increments);
    }
}

LayerComponents TurnRoughChipTestDialog::ChipComponents(int code) const
{
    if (code == ReliefCutItem)
        return LayerComponents::Of({m_reliefCutPanel});
    if (code == VariableIncrementItem)
        return LayerComponents::Of({m_variableIncrements});
    return LayerComponents{};
}

int TurnRoughChipTestDialog::GetComponentCount(int code)
{
    const LayerComponents layer = ChipComponents(code);
    return layer.own ? layer.Count() : Operation::GetComponentCount(code);
}

void TurnRoughChipTestDialog::GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count)
{
    if (!AnswerLayer(ChipComponents(code), components, count))
        Operation::GetComponents(code, itemIndex, components, count);
}

const char* TurnRoughChipTestDialog::AskImageForActiveChild(Velkor::OM::Object* child)
{
    // A null child must not match a relief cut panel that was never made.
    if (child && child == m_reliefCutPanel)
        return m_reliefCutPanel->GetActiveImage();
    return Operation::AskImageForActiveChild(child);
}

void TurnRoughChipTestDialog::on_hijack()
{
    Operation::on_hijack();
    if (m_variableIncrements)
        m_variableIncrements->RefreshItems();
}

} // namespace Velkor::CamUI
