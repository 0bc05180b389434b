#include "cutting/CamUI_CuttingTestDialog.hxx"

#include "artisan/CutPattern.hxx"
#include "artisan/PlanarOperationBuilder.hxx"
#include "cutting/CamUI_CutAngle.hxx"
#include "cutting/CamUI_CutPattern.hxx"
#include "cutting/CamUI_Stepover.hxx"

namespace Velkor::CamUI {

Velkor::CamBuilder::PlanarOperationBuilder* CuttingTestDialog::PlanarBuilder() const
{
    return dynamic_cast<Velkor::CamBuilder::PlanarOperationBuilder*>(GetOperationBuilder());
}

void CuttingTestDialog::implement_init(Velkor::OM::MethodicObject*)
{
    Velkor::CamBuilder::PlanarOperationBuilder* builder = PlanarBuilder();
    if (!builder)
        return;
    if (IsItemPresent(CutPatternItem))
        set_m_cutPattern(CutPatternFactory::Create(builder->GetCutPatternBuilder()));
    if (IsItemPresent(StepoverItem)) {
        set_m_stepover(StepoverFactory::Create(builder->GetBndStepoverBuilder()));
        m_stepover->SetStepoverTypes(StepoverMethods);
        m_stepover->SetTypeLabel(0x200, "Passes");
        const char* passes[] = {"Number of Passes"};
        m_stepover->SetTypeFieldLabels(0x200, passes, 1);
        m_stepover->UpdateSensitivity();
    }
    if (IsItemPresent(CutAngleItem)) {
        set_m_cutAngle(CutAngleFactory::Create(builder->GetMillCutParameters()->GetCutAngle(), "Cut Angle"));
        m_cutAngle->SetOptionVisibility(true, true, true, true, true);
    }
}

Velkor::UICOMP* CuttingTestDialog::PanelOf(int code) const
{
    switch (code) {
    case CutPatternItem: return m_cutPattern;
    case StepoverItem: return m_stepover;
    case CutAngleItem: return m_cutAngle;
    default: return nullptr;
    }
}

int CuttingTestDialog::GetComponentCount(int code)
{
    if (code != CutPatternItem && code != StepoverItem && code != CutAngleItem)
        return Operation::GetComponentCount(code);
    return PanelOf(code) ? 1 : 0;
}

void CuttingTestDialog::GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count)
{
    if (code != CutPatternItem && code != StepoverItem && code != CutAngleItem) {
        Operation::GetComponents(code, itemIndex, components, count);
        return;
    }
    Velkor::UICOMP* found[] = {PanelOf(code)};
    AnswerComponents(found, 1, components, count);
}

// The cut angle offers its two-way vector while the cut pattern passes the
// builder's pattern test.
void CuttingTestDialog::OfferTwoWayVector()
{
    Velkor::CamBuilder::PlanarOperationBuilder* builder = PlanarBuilder();
    if (!m_cutAngle || !builder)
        return;
    m_cutAngle->SetTwoWayVectorAvailable(builder->TakesRunOnRunOff(builder->GetCutPatternBuilder()->GetCutPattern()));
    SetItemSensitivity(CutAngleItem);
}

void CuttingTestDialog::SetItemSensitivity(int code)
{
    if (code == CutAngleItem && m_cutAngle && IsItemPresent(code)) {
        m_cutAngle->set_visibility(true);
        return;
    }
    Operation::SetItemSensitivity(code);
}

Velkor::OM::UpdateResult CuttingTestDialog::update()
{
    if (m_cutPattern && m_cutPattern->ask_event())
        OfferTwoWayVector();
    return Operation::update();
}

void CuttingTestDialog::dialog_post_constructor(DLG_cb_data_s* shown)
{
    OfferTwoWayVector();
    Operation::dialog_post_constructor(shown);
}

} // namespace Velkor::CamUI
