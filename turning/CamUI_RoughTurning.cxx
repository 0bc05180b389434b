#include "turning/CamUI_RoughTurning.hxx"

#include "artisan/PropertyReads.hxx"
#include "artisan/PostEvents.hxx"
#include "artisan/TurnLocalReturnBuilder.hxx"
#include "artisan/TurnRoughBuilders.hxx"
#include "artisan/TurnRoughFinishNcmBuilders.hxx"
#include "artisan/Ude.hxx"
#include "cutting/CamUI_InitialProfilePlunge.hxx"
#include "cutting/CamUI_TurnRoughCutMethod.hxx"
#include "cutting/CamUI_TurnRoughFinishDirection.hxx"
#include "cutting/CamUI_TurnRoughFinishDwell.hxx"
#include "cutting/CamUI_TurnRoughFinishLocalReturn.hxx"
#include "cutting/CamUI_TurnRoughFinishMachiningSequence.hxx"
#include "cutting/CamUI_TurnRoughFinishSpringPasses.hxx"
#include "cutting/CamUI_TurnRoughFinishStopAt.hxx"
#include "cutting/CamUI_TurnRoughFirstPlunge.hxx"
#include "cutting/CamUI_TurnRoughRampingMode.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_IsOneOf.hxx"
#include "framework/CamUI_PointVisual.hxx"
#include "kernos/Error.hxx"

namespace Velkor::CamUI {

namespace {

// "CAM.OperationCollection" operation that hands out a rough turning builder.
constexpr int RoughTurningBuilderOperation = 22;

constexpr int OwnRoughTurningItems[] = {
    RoughTurning::RoughStrategyItem, RoughTurning::FirstPlungeItem, RoughTurning::RampingModeItem,
    RoughFinishTurning::MachiningSequenceItem, RoughFinishTurning::InitialProfilePlungeItem,
    RoughTurning::RoughLocalReturnItem,        RoughFinishTurning::SpringPassesItem,
    RoughFinishTurning::FinishDwellItem,       RoughFinishTurning::StopAtItem,
};

// Plunge zig, plunge alternate and plunge castling start with a first plunge.
bool HasFirstPlunge(int strategy) { return strategy == 6 || strategy == 8 || strategy == 9; }
bool RampingStrategy(int strategy) { return strategy == 2 || strategy == 3; }
// The finish strategies with a second kind of cut to sequence, and those whose profile plunges first.
bool SequencedFinish(int finish) { return finish == 2 || finish == 3; }
bool PlungingFinish(int finish) { return finish == 6 || finish == 7; }

Velkor::CamBuilder::NcmTurnRoughBuilder* RoughTurningNcm(Velkor::CamBuilder::RoughTurningBuilder* builder)
{
    return builder ? ObjectAs<Velkor::CamBuilder::NcmTurnRoughBuilder>(builder->GetNonCuttingBuilder(),
                                                                       "Velkor::CamBuilder::NcmTurnRoughBuilder")
                   : nullptr;
}

// The target's events become a copy of the source's, with its status.
void RoughTurningCopyPathEvents(Velkor::CamBuilder::PostEventsCiBuilder* source,
                                Velkor::CamBuilder::PostEventsCiBuilder* target)
{
    const Velkor::OM::tag_t held = target->GetUdeEvents();
    if (held != 0 && held != source->GetUdeEvents()) {
        if (Velkor::OM::Object* old = OM_ask_object_of_tag(held))
            OM_delete_object(old);
        target->SetUdeEvents(0);
    }
    if (auto* events = static_cast<Velkor::CamBuilder::UdePath*>(OM_ask_object_of_tag(source->GetUdeEvents()))) {
        auto* copy = host_create<Velkor::CamBuilder::UdePath>("Velkor::CamBuilder::UdePath");
        copy->SetEvents(events->GetEvents());
        target->SetUdeEvents(OM_ask_object_tag(copy));
        if (Velkor::CamBuilder::UdeSet* set = target->GetUdeSet())
            set->SyncBuiderToPath(OM_ask_object_tag(copy));
    }
    target->SetUdeEventsStatus(source->GetUdeEventsStatus());
}

} // namespace

Velkor::CamBuilder::RoughTurningBuilder* RoughTurning::GetRoughTurningBuilder() const
{
    return ObjectAs<Velkor::CamBuilder::RoughTurningBuilder>(GetBuilder(), "Velkor::CamBuilder::RoughTurningBuilder");
}

bool RoughTurning::CreateBuilder() { return CreateBuilderFromCollection(RoughTurningBuilderOperation); }

void RoughTurning::implement_init(Velkor::OM::MethodicObject*)
{
    Velkor::CamBuilder::RoughTurningBuilder* builder = GetRoughTurningBuilder();
    if (!builder || !m_paramObject)
        return;
    Velkor::CamBuilder::TurnCutParameters* cut = GetTurnCutParameters();
    if (IsItemPresent(RoughStrategyItem))
        set_m_roughCutMethod(TurnRoughCutMethodFactory::Create(builder->GetRoughCutMethodBuilder()));
    if (IsItemPresent(RoughDirectionItem))
        set_m_roughDirection(TurnRoughFinishDirectionFactory::Create(builder->GetRoughDirectionBuilder()));
    if (cut && IsItemPresent(RampingModeItem))
        set_m_rampingMode(TurnRoughRampingModeFactory::Create(cut->GetRampingMode()));
    if (IsItemPresent(FirstPlungeItem))
        set_m_firstPlunge(TurnRoughFirstPlungeFactory::Create(builder->GetFirstPlungeBuilder()));
    if (cut && IsItemPresent(AdditionalProfilingItem)) {
        set_m_additionalProfiling(Velkor::UICOMP_toggleFactory::Create(
            "Additional Profiling", Velkor::CamBuilder::FlagProperty(*cut, "additional_profiling", false)));
        m_additionalProfiling->set_parent_builder(cut, "additional_profiling");
    }
    if (Velkor::CamBuilder::NcmTurnRoughBuilder* ncm = RoughTurningNcm(builder); ncm && IsItemPresent(RoughLocalReturnItem))
        set_m_roughLocalReturn(TurnRoughFinishLocalReturnFactory::Create(ncm->GetRoughLocalReturnBuilder()));
    SetInitialized(true);
}

LayerComponents RoughTurning::RoughComponents(int code) const
{
    switch (code) {
    case RoughStrategyItem: return LayerComponents::Of({m_roughCutMethod});
    case FirstPlungeItem: return LayerComponents::Of({m_firstPlunge});
    case RoughDirectionItem: return LayerComponents::Of({m_roughDirection});
    case AdditionalProfilingItem: return LayerComponents::Of({m_additionalProfiling});
    case RampingModeItem: return LayerComponents::Of({m_rampingMode});
    case RoughLocalReturnItem: return LayerComponents::Of({m_roughLocalReturn});
    default: return {};
    }
}

int RoughTurning::GetComponentCount(int code)
{
    const LayerComponents layer = RoughComponents(code);
    return layer.own ? layer.Count() : RoughFinishTurning::GetComponentCount(code);
}

void RoughTurning::GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count)
{
    if (!AnswerLayer(RoughComponents(code), components, count))
        RoughFinishTurning::GetComponents(code, itemIndex, components, count);
}

int RoughTurning::RoughStrategy() const
{
    Velkor::CamBuilder::RoughTurningBuilder* builder = GetRoughTurningBuilder();
    return builder ? builder->GetRoughCutMethodBuilder()->GetValue() : -1;
}

bool RoughTurning::ProfilingOn() const { return m_additionalProfiling && m_additionalProfiling->ask_value(); }

void RoughTurning::SetItemSensitivity(int code)
{
    if (!IsOneOf(code, OwnRoughTurningItems)) {
        RoughFinishTurning::SetItemSensitivity(code);
        return;
    }
    if (!IsItemPresent(code) || !m_paramObject)
        return;
    if (!GetRoughTurningBuilder()) {
        if (MACH__checking_level > 0)
            ERROR_note(__FILE__, __LINE__, "SetItemSensitivity:RoughTurning builder does not exist!");
        return;
    }
    switch (code) {
    case FirstPlungeItem:
        if (m_firstPlunge)
            m_firstPlunge->set_visibility(HasFirstPlunge(RoughStrategy()));
        break;
    case RampingModeItem:
        if (m_rampingMode)
            m_rampingMode->set_visibility(RampingStrategy(RoughStrategy()));
        break;
    case MachiningSequenceItem:
        if (m_machiningSequence) {
            const int finish = FinishStrategy(2);
            m_machiningSequence->set_visibility(ProfilingOn() && SequencedFinish(finish));
            m_machiningSequence->SetSequenceLabels(finish);
        }
        break;
    case InitialProfilePlungeItem:
        if (m_initialProfilePlunge)
            m_initialProfilePlunge->set_visibility(ProfilingOn() && PlungingFinish(FinishStrategy(2)));
        break;
    case RoughLocalReturnItem:
        if (m_roughLocalReturn)
            m_roughLocalReturn->SetCompSensitivity();
        break;
    case SpringPassesItem:
        RoughFinishTurning::SetItemSensitivity(code);
        if (m_springPasses)
            m_springPasses->set_visibility(ProfilingOn());
        break;
    case FinishDwellItem:
        RoughFinishTurning::SetItemSensitivity(code);
        if (m_finishDwell)
            m_finishDwell->set_visibility(ProfilingOn());
        break;
    case StopAtItem:
        // The finish strategy's rule, and nothing of the profile without profiling.
        RoughFinishTurning::SetItemSensitivity(code);
        if (m_stopAt && !ProfilingOn())
            m_stopAt->set_visibility(false);
        break;
    default:
        // The rough strategy shows itself whatever it holds.
        break;
    }
}

// The focused rough panels name their own pictures; "Additional Profiling" its state.
const char* RoughTurning::AskImageForActiveChild(Velkor::OM::Object* child)
{
    if (child) {
        if (child == m_rampingMode)
            return PanelImage(m_rampingMode);
        if (child == m_roughCutMethod)
            return PanelImage(m_roughCutMethod);
        if (child == m_roughDirection)
            return PanelImage(m_roughDirection);
        if (child == m_roughLocalReturn)
            return PanelImage(m_roughLocalReturn);
        if (child == m_additionalProfiling)
            return m_additionalProfiling->ask_value() ? "turn_additional_profiling_on" : "turn_additional_profiling_off";
    }
    return RoughFinishTurning::AskImageForActiveChild(child);
}

void RoughTurning::CutMethodChanged() {}

// Any handled change may change what the strategies show: every item is refreshed.
Velkor::OM::UpdateResult RoughTurning::update()
{
    bool handled = false;
    if (m_roughCutMethod && m_roughCutMethod->ask_event()) {
        CutMethodChanged();
        handled = true;
    }
    if (m_rampingMode && m_rampingMode->ask_event()) {
        UpdateImage(m_rampingMode);
        handled = true;
    }
    if (m_additionalProfiling && m_additionalProfiling->ask_event()) {
        UpdateImage(m_additionalProfiling);
        handled = true;
    }
    if (m_roughLocalReturn && m_roughLocalReturn->ask_event())
        handled = true;
    if (ResetProfileLocalReturn())
        handled = true;
    return FinishSubclassUpdate(handled);
}

bool RoughTurning::ResetProfileLocalReturn()
{
    if (!m_localReturn || !m_localReturn->ask_event())
        return false;
    auto* profile = ObjectAs<Velkor::CamBuilder::TurnRoughFinishLocalReturnBuilder>(
        m_localReturn->GetCompBuilder(), "Velkor::CamBuilder::TurnRoughFinishLocalReturnBuilder");
    if (profile && profile->GetIsResetFromRoughingButtonEvent()) {
        CopyRoughLocalReturn();
        profile->SetIsResetFromRoughingButtonEvent(false);
        // The panel shows what its builder now holds, the unbound limit units too.
        m_localReturn->refresh_dialog();
        ShowLimitModes(m_localReturn);
        m_localReturn->SetCompSensitivity();
        if (m_localReturn->GetPointField())
            m_localReturn->GetPointField()->set_point_tag(profile->GetLocalRtnPt());
        m_localReturn->UpdateResequenceList();
    }
    return true;
}

// Every setting of the rough local return, in the profile's terms: the
// profile counts passes only, so cuts and levels become passes.
void RoughTurning::CopyRoughLocalReturn()
{
    Velkor::CamBuilder::NcmTurnRoughBuilder* ncm = RoughTurningNcm(GetRoughTurningBuilder());
    if (!ncm)
        return;
    Velkor::CamBuilder::TurnRoughFinishLocalReturnBuilder* rough = ncm->GetRoughLocalReturnBuilder();
    Velkor::CamBuilder::TurnRoughFinishLocalReturnBuilder* profile = ncm->GetLocalReturnBuilder();
    const int mode = rough->GetLocalRtnMode();
    profile->SetLocalRtnMode(mode == 4 || mode == 5 ? 3 : mode);
    profile->SetLocalDistance(rough->GetLocalDistance());
    profile->SetLocalTime(rough->GetLocalTime());
    profile->SetNumberOfPasses(rough->GetLocalCount());
    profile->SetAdjustmentMode(rough->GetAdjustmentMode());
    profile->SetLowerLimitMode(rough->GetLowerLimitMode());
    profile->SetLowerLimit(rough->GetLowerLimitMode(), rough->GetLowerLimit());
    profile->SetUpperLimitMode(rough->GetUpperLimitMode());
    profile->SetUpperLimit(rough->GetUpperLimitMode(), rough->GetUpperLimit());
    profile->SetLocalRtnPt(rough->GetLocalRtnPt());
    profile->SetReturnMoveMode(rough->GetReturnMoveMode());
    profile->SetFrequency(rough->GetFrequency());
    profile->SetOutputStop(rough->GetOutputStop());
    profile->SetOutputOpstop(rough->GetOutputOpstop());
    profile->SetOutputOpskip(rough->GetOutputOpskip());
    profile->SetOutputOperatorMsg(rough->GetOutputOperatorMsg());
    profile->SetLocalOperatorMsg(rough->GetLocalOperatorMsg());
    profile->SetDwellUnit(rough->GetDwellUnit());
    profile->SetDwell(rough->GetDwell());
    const std::vector<int>& order = rough->GetLocalRtnOrder();
    for (int position = 0; position < static_cast<int>(order.size()); ++position)
        profile->SetLocalRtnOrderElement(position, order[position]);
    RoughTurningCopyPathEvents(rough->GetStartOfPathBuilder(), profile->GetStartOfPathBuilder());
    RoughTurningCopyPathEvents(rough->GetEndOfPathBuilder(), profile->GetEndOfPathBuilder());
}

// The ramping mode and the rough local return's limit units are not bound:
// they show what the builders hold now.
void RoughTurning::on_hijack()
{
    RoughFinishTurning::on_hijack();
    if (!GetRoughTurningBuilder())
        return;
    ShowLimitModes(m_roughLocalReturn);
    if (!m_rampingMode || !m_rampingMode->GetRampingModeComp())
        return;
    if (Velkor::CamBuilder::TurnCutParameters* cut = GetTurnCutParameters())
        m_rampingMode->GetRampingModeComp()->set_value(cut->GetRampingMode()->GetValue());
}

} // namespace Velkor::CamUI
