#include "turning/CamUI_TurningOperation.hxx"

#include "artisan/TurnAvoidanceBuilders.hxx"
#include "artisan/TurnCornerCutcomBuilders.hxx"
#include "artisan/TurnRoughBuilders.hxx"
#include "cutting/CamUI_Cutcom.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "kernos/Error.hxx"

namespace Velkor::CamUI {

Velkor::CamBuilder::TurningOperationBuilder* TurningOperation::GetTurningOperationBuilder() const
{
    return ObjectAs<Velkor::CamBuilder::TurningOperationBuilder>(GetBuilder(),
                                                                 "Velkor::CamBuilder::TurningOperationBuilder");
}

const char* TurningOperation::PanelImage(const CamCiBaseComp* panel)
{
    return panel->GetActiveImage() ? panel->GetActiveImage() : "";
}

void TurningOperation::implement_init(Velkor::OM::MethodicObject*)
{
    Velkor::CamBuilder::TurningOperationBuilder* builder = GetTurningOperationBuilder();
    if (!builder || !m_paramObject)
        return;
    if (IsItemPresent(CutcomItem))
        set_m_cutcom(CutcomFactory::Create(builder->GetNonCuttingBuilder()->GetCutcomBuilder()));
}

void TurningOperation::SetDialogSensitivity()
{
    Operation::SetDialogSensitivity();
    for (int i = 0; i < ItemCount(); ++i)
        SetItemSensitivity(ItemCode(i));
}

// The operation base places nothing for the cutter compensation item: this
// layer answers its count as well as its panel.
LayerComponents TurningOperation::TurningComponents(int code) const
{
    return code == CutcomItem ? LayerComponents::Of({m_cutcom}) : LayerComponents{};
}

int TurningOperation::GetComponentCount(int code)
{
    const LayerComponents layer = TurningComponents(code);
    return layer.own ? layer.Count() : Operation::GetComponentCount(code);
}

void TurningOperation::GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count)
{
    if (!AnswerLayer(TurningComponents(code), components, count))
        Operation::GetComponents(code, itemIndex, components, count);
}

void TurningOperation::SetItemSensitivity(int code)
{
    if (code != CutcomItem) {
        Operation::SetItemSensitivity(code);
        return;
    }
    if (!IsItemPresent(code) || !m_paramObject)
        return;
    if (!GetBuilder()) {
        if (MACH__checking_level > 0)
            ERROR_note(__FILE__, __LINE__, "SetItemSensitivity:TurningOperation builder does not exist!");
        return;
    }
    if (m_cutcom)
        m_cutcom->SetCompSensitivity();
}

const char* TurningOperation::AskImageForActiveChild(Velkor::OM::Object* child)
{
    if (child && child == m_cutcom)
        return PanelImage(m_cutcom);
    return Operation::AskImageForActiveChild(child);
}

} // namespace Velkor::CamUI
