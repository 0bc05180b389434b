#include "turning/CamUI_RoughFinishTurning.hxx"

#include "artisan/TurnCornerCutcomBuilders.hxx"
#include "artisan/TurnFeatureBuilders.hxx"
#include "artisan/TurnLocalReturnBuilder.hxx"
#include "artisan/TurnRoughBuilders.hxx"
#include "artisan/TurnRoughFinishNcmBuilders.hxx"
#include "artisan/TurnTestCutBuilders.hxx"
#include "cutting/CamUI_InitialProfilePlunge.hxx"
#include "cutting/CamUI_TurnConcaveCornerControl.hxx"
#include "cutting/CamUI_TurnCornerControl.hxx"
#include "cutting/CamUI_TurnRoughFinishCutMethod.hxx"
#include "cutting/CamUI_TurnRoughFinishDirection.hxx"
#include "cutting/CamUI_TurnRoughFinishDwell.hxx"
#include "cutting/CamUI_TurnRoughFinishLocalReturn.hxx"
#include "cutting/CamUI_TurnRoughFinishMachiningSequence.hxx"
#include "cutting/CamUI_TurnRoughFinishSpringPasses.hxx"
#include "cutting/CamUI_TurnRoughFinishStopAt.hxx"
#include "cutting/CamUI_TurnRoughFinishTestCut.hxx"
#include "cutting/CamUI_TurnTrimPlane.hxx"
#include "cutting/CamUI_TurnTrimPoint.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_IsOneOf.hxx"
#include "kernos/Error.hxx"

namespace Velkor::CamUI {

namespace {

constexpr int OwnRoughFinishItems[] = {
    RoughFinishTurning::FinishStrategyItem,   RoughFinishTurning::FinishDirectionItem,
    RoughFinishTurning::MachiningSequenceItem, RoughFinishTurning::InitialProfilePlungeItem,
    RoughFinishTurning::AxialTrimPlane1Item,  RoughFinishTurning::AxialTrimPlane2Item,
    RoughFinishTurning::RadialTrimPlane1Item, RoughFinishTurning::RadialTrimPlane2Item,
    RoughFinishTurning::TrimPoint1Item,       RoughFinishTurning::TrimPoint2Item,
    RoughFinishTurning::CornerNormalItem,     RoughFinishTurning::CornerShallowItem,
    RoughFinishTurning::CornerConcaveItem,    RoughFinishTurning::LocalReturnItem,
    RoughFinishTurning::SpringPassesItem,     RoughFinishTurning::StopAtItem,
    RoughFinishTurning::FinishDwellItem,      RoughFinishTurning::TestCutItem,
    RoughFinishTurning::SecondaryTestCutItem,
};

// The finish strategies whose profile passes plunge first: down only, finish all.
bool PlungingFinishStrategy(int strategy) { return strategy == 6 || strategy == 7; }
// The finish strategies with a second kind of cut to sequence.
bool SequencedFinishStrategy(int strategy) { return strategy == 2 || strategy == 3; }
// Away from corner and finish all stop nowhere short.
bool StoppingFinishStrategy(int strategy)
{
    return strategy != RoughFinishTurning::AwayFromCorner && strategy != RoughFinishTurning::FinishAll;
}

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

int RoughFinishTurning::FinishStrategy(int otherwise) const
{
    Velkor::CamBuilder::TurnCutParameters* cut = GetTurnCutParameters();
    return cut ? cut->GetTrfoperCutMethodBuilder()->GetValue() : otherwise;
}

TurnTrimPlane* RoughFinishTurning::GetTrimPlane(int code) const
{
    switch (code) {
    case RadialTrimPlane1Item: return m_radialTrimPlane1;
    case RadialTrimPlane2Item: return m_radialTrimPlane2;
    case AxialTrimPlane1Item: return m_axialTrimPlane1;
    case AxialTrimPlane2Item: return m_axialTrimPlane2;
    default: return nullptr;
    }
}

TurnTrimPoint* RoughFinishTurning::GetTrimPoint(int code) const
{
    return code == TrimPoint1Item ? m_trimPoint1 : code == TrimPoint2Item ? m_trimPoint2 : nullptr;
}

void RoughFinishTurning::implement_init(Velkor::OM::MethodicObject*)
{
    Velkor::CamBuilder::RoughFinishTurningBuilder* builder = GetRoughFinishTurningBuilder();
    Velkor::CamBuilder::TurnCutParameters* cut = GetTurnCutParameters();
    if (!m_paramObject || !builder || !cut)
        return;
    if (IsItemPresent(FinishStrategyItem))
        set_m_cutMethod(TurnRoughFinishCutMethodFactory::Create(cut->GetTrfoperCutMethodBuilder()));
    if (IsItemPresent(FinishDirectionItem))
        set_m_direction(TurnRoughFinishDirectionFactory::Create(cut->GetTrfoprDirectionBuilder()));
    if (IsItemPresent(MachiningSequenceItem))
        set_m_machiningSequence(
            TurnRoughFinishMachiningSequenceFactory::Create(cut->GetTurnRoughFinishMachiningSequenceBuilder()));
    if (IsItemPresent(SpringPassesItem))
        set_m_springPasses(TurnRoughFinishSpringPassesFactory::Create(cut->GetTurnRoughFinishSpringPassesBuilder()));
    if (IsItemPresent(StopAtItem))
        set_m_stopAt(TurnRoughFinishStopAtFactory::Create(cut->GetTurnRoughFinishStopAtBuilder()));
    if (IsItemPresent(FinishDwellItem))
        set_m_finishDwell(TurnRoughFinishDwellFactory::Create(cut->GetTurnRoughFinishDwellBuilder()));
    CreateTurningPanels(builder, cut);
    if (IsItemPresent(InitialProfilePlungeItem))
        set_m_initialProfilePlunge(InitialProfilePlungeFactory::Create(cut));
    SetInitialized(true);
}

// The panels of the trim geometry, the corners and the local return, in item order.
void RoughFinishTurning::CreateTurningPanels(Velkor::CamBuilder::RoughFinishTurningBuilder* builder,
                                             Velkor::CamBuilder::TurnCutParameters* cut)
{
    const struct {
        int code;
        void (RoughFinishTurning::*store)(TurnTrimPlane*);
        Velkor::CamBuilder::TurnTrimPlaneBuilder* (Velkor::CamBuilder::RoughFinishTurningBuilder::*get)();
    } planes[] = {
        {RadialTrimPlane1Item, &RoughFinishTurning::set_m_radialTrimPlane1,
         &Velkor::CamBuilder::RoughFinishTurningBuilder::GetRadialTrimPlane1Builder},
        {RadialTrimPlane2Item, &RoughFinishTurning::set_m_radialTrimPlane2,
         &Velkor::CamBuilder::RoughFinishTurningBuilder::GetRadialTrimPlane2Builder},
        {AxialTrimPlane1Item, &RoughFinishTurning::set_m_axialTrimPlane1,
         &Velkor::CamBuilder::RoughFinishTurningBuilder::GetAxialTrimPlane1Builder},
        {AxialTrimPlane2Item, &RoughFinishTurning::set_m_axialTrimPlane2,
         &Velkor::CamBuilder::RoughFinishTurningBuilder::GetAxialTrimPlane2Builder},
    };
    for (const auto& plane : planes)
        if (IsItemPresent(plane.code))
            (this->*plane.store)(TurnTrimPlaneFactory::Create((builder->*plane.get)()));
    if (IsItemPresent(TrimPoint1Item))
        set_m_trimPoint1(TurnTrimPointFactory::Create(builder->GetTrimPoint1Builder()));
    if (IsItemPresent(TrimPoint2Item))
        set_m_trimPoint2(TurnTrimPointFactory::Create(builder->GetTrimPoint2Builder()));
    if (IsItemPresent(TestCutItem))
        set_m_testCut(TurnRoughFinishTestCutFactory::Create(cut->GetTestCut(), cut, false));
    if (IsItemPresent(SecondaryTestCutItem))
        set_m_secondaryTestCut(TurnRoughFinishTestCutFactory::Create(cut->GetSecondaryTestCut(), cut, true));
    if (IsItemPresent(CornerNormalItem))
        set_m_cornerNormal(TurnCornerControlFactory::Create(cut->GetCornerNormal()));
    if (IsItemPresent(CornerShallowItem))
        set_m_cornerShallow(TurnCornerControlFactory::Create(cut->GetCornerShallow()));
    if (IsItemPresent(CornerConcaveItem))
        set_m_cornerConcave(TurnConcaveCornerControlFactory::Create(cut->GetCornerConcave()));
    if (IsItemPresent(LocalReturnItem))
        if (auto* ncm = ObjectAs<Velkor::CamBuilder::NcmTurnRoughFinishBuilder>(
                builder->GetNonCuttingBuilder(), "Velkor::CamBuilder::NcmTurnRoughFinishBuilder"))
            set_m_localReturn(TurnRoughFinishLocalReturnFactory::Create(ncm->GetLocalReturnBuilder()));
}

LayerComponents RoughFinishTurning::FinishComponents(int code) const
{
    switch (code) {
    case FinishStrategyItem: return LayerComponents::Of({m_cutMethod});
    case FinishDirectionItem: return LayerComponents::Of({m_direction});
    case MachiningSequenceItem: return LayerComponents::Of({m_machiningSequence});
    case InitialProfilePlungeItem: return LayerComponents::Of({m_initialProfilePlunge});
    case AxialTrimPlane1Item:
    case AxialTrimPlane2Item:
    case RadialTrimPlane1Item:
    case RadialTrimPlane2Item: return LayerComponents::Of({GetTrimPlane(code)});
    case TrimPoint1Item:
    case TrimPoint2Item: return LayerComponents::Of({GetTrimPoint(code)});
    case CornerNormalItem: return LayerComponents::Of({m_cornerNormal});
    case CornerShallowItem: return LayerComponents::Of({m_cornerShallow});
    case CornerConcaveItem: return LayerComponents::Of({m_cornerConcave});
    case LocalReturnItem: return LayerComponents::Of({m_localReturn});
    case SpringPassesItem: return LayerComponents::Of({m_springPasses});
    case StopAtItem: return LayerComponents::Of({m_stopAt});
    case FinishDwellItem: return LayerComponents::Of({m_finishDwell});
    case TestCutItem: return LayerComponents::Of({m_testCut});
    case SecondaryTestCutItem: return LayerComponents::Of({m_secondaryTestCut});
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
    // The dwell's title names the passes it follows in this dialog.
    if (code == FinishDwellItem && m_finishDwell)
        m_finishDwell->SetDwellLabel(DwellAfterProfile());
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
    switch (code) {
    case InitialProfilePlungeItem:
        if (m_initialProfilePlunge)
            m_initialProfilePlunge->set_visibility(PlungingFinishStrategy(FinishStrategy(-1)));
        break;
    case MachiningSequenceItem:
        if (m_machiningSequence) {
            const int finish = FinishStrategy(2);
            m_machiningSequence->set_visibility(SequencedFinishStrategy(finish));
            m_machiningSequence->SetSequenceLabels(finish);
        }
        break;
    case AxialTrimPlane1Item:
    case AxialTrimPlane2Item:
    case RadialTrimPlane1Item:
    case RadialTrimPlane2Item:
        if (TurnTrimPlane* plane = GetTrimPlane(code))
            plane->SetCompSensitivity();
        break;
    case TrimPoint1Item:
    case TrimPoint2Item:
        if (TurnTrimPoint* point = GetTrimPoint(code))
            point->SetCompSensitivity();
        break;
    case CornerNormalItem:
    case CornerShallowItem:
        if (TurnCornerControl* corner = code == CornerNormalItem ? m_cornerNormal : m_cornerShallow)
            corner->SetCompSensitivity();
        break;
    case CornerConcaveItem:
        if (m_cornerConcave)
            m_cornerConcave->SetCompSensitivity();
        break;
    case LocalReturnItem:
        if (m_localReturn)
            m_localReturn->SetCompSensitivity();
        break;
    case SpringPassesItem:
        if (m_springPasses)
            m_springPasses->SetCompSensitivity();
        break;
    case FinishDwellItem:
        if (m_finishDwell)
            m_finishDwell->SetCompSensitivity();
        break;
    case TestCutItem:
    case SecondaryTestCutItem:
        if (TurnRoughFinishTestCut* testCut = code == TestCutItem ? m_testCut : m_secondaryTestCut)
            testCut->SetCompSensitivity();
        break;
    case StopAtItem:
        if (m_stopAt) {
            m_stopAt->SetCompSensitivity();
            m_stopAt->set_visibility(StoppingFinishStrategy(FinishStrategy(-1)));
        }
        break;
    default:
        // The strategy and the direction show themselves whatever they hold.
        break;
    }
}

bool RoughFinishTurning::IsTurningPanel(const Velkor::OM::Object* child) const
{
    for (const CamCiBaseComp* panel :
         {static_cast<const CamCiBaseComp*>(m_cutMethod), static_cast<const CamCiBaseComp*>(m_direction),
          static_cast<const CamCiBaseComp*>(m_cornerNormal), static_cast<const CamCiBaseComp*>(m_cornerShallow),
          static_cast<const CamCiBaseComp*>(m_cornerConcave), static_cast<const CamCiBaseComp*>(m_localReturn),
          static_cast<const CamCiBaseComp*>(m_testCut), static_cast<const CamCiBaseComp*>(m_secondaryTestCut),
          static_cast<const CamCiBaseComp*>(m_stopAt), static_cast<const CamCiBaseComp*>(m_finishDwell),
          static_cast<const CamCiBaseComp*>(m_springPasses)})
        if (panel && child == panel)
            return true;
    return false;
}

// A focused turning panel names its own picture.
const char* RoughFinishTurning::AskImageForActiveChild(Velkor::OM::Object* child)
{
    if (child && IsTurningPanel(child))
        return PanelImage(static_cast<CamCiBaseComp*>(child));
    return TurningOperation::AskImageForActiveChild(child);
}

// A new finish strategy decides whether the profile plunge stops short, and
// which of the stop position, the sequence and the plunge show.
Velkor::OM::UpdateResult RoughFinishTurning::update()
{
    bool handled = false;
    if (m_cutMethod && m_cutMethod->ask_event()) {
        if (m_initialProfilePlunge)
            m_initialProfilePlunge->SetCompSensitivity();
        for (int code : {StopAtItem, MachiningSequenceItem, InitialProfilePlungeItem})
            SetItemSensitivity(code);
        handled = true;
    }
    for (Velkor::UICOMP* panel : {static_cast<Velkor::UICOMP*>(m_testCut),
                                  static_cast<Velkor::UICOMP*>(m_secondaryTestCut),
                                  static_cast<Velkor::UICOMP*>(m_localReturn)})
        if (panel && panel->ask_event())
            handled = true;
    if (m_springPasses && m_springPasses->ask_event()) {
        UpdateImage(m_springPasses);
        handled = true;
    }
    if (TurningOperation::update() == Velkor::OM::UpdateHandled)
        handled = true;
    return handled ? Velkor::OM::UpdateHandled : Velkor::OM::UpdateNotHandled;
}

int RoughFinishTurning::CutRegionsDialog() { return 0; }

void RoughFinishTurning::UpdateAvoidancePanels() { TurningOperation::UpdateAvoidancePanels(); }

void RoughFinishTurning::DisplayPreview() {}

void RoughFinishTurning::ShowLimitModes(TurnRoughFinishLocalReturn* panel)
{
    auto* builder = panel ? ObjectAs<Velkor::CamBuilder::TurnRoughFinishLocalReturnBuilder>(
                                panel->GetCompBuilder(), "Velkor::CamBuilder::TurnRoughFinishLocalReturnBuilder")
                          : nullptr;
    if (!builder)
        return;
    if (panel->GetLowerUnitEnum())
        panel->GetLowerUnitEnum()->set_value(builder->GetLowerLimitMode());
    if (panel->GetUpperUnitEnum())
        panel->GetUpperUnitEnum()->set_value(builder->GetUpperLimitMode());
}

void RoughFinishTurning::on_hijack()
{
    TurningOperation::on_hijack();
    if (GetRoughFinishTurningBuilder())
        ShowLimitModes(m_localReturn);
}

} // namespace Velkor::CamUI
