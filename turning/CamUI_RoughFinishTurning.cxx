#include "turning/CamUI_RoughFinishTurning.hxx"

#include "artisan/TurnRoughBuilders.hxx"
#include "cutting/CamUI_InitialProfilePlunge.hxx"
#include "cutting/CamUI_TurnRoughFinishCutMethod.hxx"
#include "cutting/CamUI_TurnRoughFinishDirection.hxx"
#include "cutting/CamUI_TurnRoughFinishMachiningSequence.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_IsOneOf.hxx"
#include "kernos/Error.hxx"

namespace Velkor::CamUI {

namespace {

constexpr int OwnRoughFinishItems[] = {
    RoughFinishTurning::FinishStrategyItem,
    RoughFinishTurning::FinishDirectionItem,
    RoughFinishTurning::MachiningSequenceItem,
    RoughFinishTurning::InitialProfilePlungeItem,
};

// The finish strategies whose profile passes plunge first: down only, finish all.
bool PlungingFinishStrategy(int strategy) { return strategy == 6 || strategy == 7; }

} // namespace

Velkor::CamBuilder::RoughFinishTurningBuilder* RoughFinishTurning::GetRoughFinishTurningBuilder() const
{
    return ObjectAs<Velkor::CamBuilder::RoughFinishTurningBuilder>(GetBuilder(),
                                                                   "Velkor::CamBuilder::RoughFinishTurningBuilder");
}

Velkor::CamBuilder::TurnCutParameters* RoughFinishTurning::GetTurnCutParameters() const
{
    Velkor::CamBuilder::RoughFinishTurningBuilder* builder = GetRoughFinishTurningBuilder();
    return builder ? ObjectAs<Velkor::CamBuilder::TurnCutParameters>(builder->GetCutParameters(),
                                                                     "Velkor::CamBuilder::TurnCutParameters")
                   : nullptr;
}

const char* RoughFinishTurning::PanelImage(const CamCiBaseComp* panel)
{
    return panel->GetActiveImage() ? panel->GetActiveImage() : "";
}

int RoughFinishTurning::FinishStrategy(int otherwise) const
{
    Velkor::CamBuilder::TurnCutParameters* cut = GetTurnCutParameters();
    return cut ? cut->GetTrfoperCutMethodBuilder()->GetValue() : otherwise;
}

void RoughFinishTurning::implement_init(Velkor::OM::MethodicObject*)
{
    Velkor::CamBuilder::TurnCutParameters* cut = GetTurnCutParameters();
    if (!m_paramObject || !cut)
        return;
    if (IsItemPresent(FinishStrategyItem))
        set_m_cutMethod(TurnRoughFinishCutMethodFactory::Create(cut->GetTrfoperCutMethodBuilder()));
    if (IsItemPresent(FinishDirectionItem))
        set_m_direction(TurnRoughFinishDirectionFactory::Create(cut->GetTrfoprDirectionBuilder()));
    if (IsItemPresent(MachiningSequenceItem))
        set_m_machiningSequence(
            TurnRoughFinishMachiningSequenceFactory::Create(cut->GetTurnRoughFinishMachiningSequenceBuilder()));
    if (IsItemPresent(InitialProfilePlungeItem))
        set_m_initialProfilePlunge(InitialProfilePlungeFactory::Create(cut));
    SetInitialized(true);
}

LayerComponents RoughFinishTurning::FinishComponents(int code) const
{
    switch (code) {
    case FinishStrategyItem: return LayerComponents::Of({m_cutMethod});
    case FinishDirectionItem: return LayerComponents::Of({m_direction});
    case MachiningSequenceItem: return LayerComponents::Of({m_machiningSequence});
    case InitialProfilePlungeItem: return LayerComponents::Of({m_initialProfilePlunge});
    default: return {};
    }
}

int RoughFinishTurning::GetComponentCount(int code)
{
    const LayerComponents layer = FinishComponents(code);
    return layer.own ? layer.Count() : TurningOperation::GetComponentCount(code);
}

void RoughFinishTurning::GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count)
{
    if (!AnswerLayer(FinishComponents(code), components, count))
        TurningOperation::GetComponents(code, itemIndex, components, count);
}

void RoughFinishTurning::SetItemSensitivity(int code)
{
    if (!IsOneOf(code, OwnRoughFinishItems)) {
        TurningOperation::SetItemSensitivity(code);
        return;
    }
    if (!IsItemPresent(code) || !m_paramObject)
        return;
    if (!GetRoughFinishTurningBuilder()) {
        if (MACH__checking_level > 0)
            ERROR_note(__FILE__, __LINE__, "SetItemSensitivity:RoughFinishTurning builder does not exist!");
        return;
    }
    if (code == InitialProfilePlungeItem && m_initialProfilePlunge)
        m_initialProfilePlunge->set_visibility(PlungingFinishStrategy(FinishStrategy(-1)));
}

// The focused strategy or direction panel names its own picture.
const char* RoughFinishTurning::AskImageForActiveChild(Velkor::OM::Object* child)
{
    if (child) {
        if (child == m_cutMethod)
            return PanelImage(m_cutMethod);
        if (child == m_direction)
            return PanelImage(m_direction);
    }
    return TurningOperation::AskImageForActiveChild(child);
}

// A new finish strategy decides whether the profile plunge stops short.
Velkor::OM::UpdateResult RoughFinishTurning::update()
{
    bool handled = false;
    if (m_cutMethod && m_cutMethod->ask_event()) {
        if (m_initialProfilePlunge)
            m_initialProfilePlunge->SetCompSensitivity();
        handled = true;
    }
    if (TurningOperation::update() == Velkor::OM::UpdateHandled)
        handled = true;
    return handled ? Velkor::OM::UpdateHandled : Velkor::OM::UpdateNotHandled;
}

} // namespace Velkor::CamUI
