/*
 * Builds the "##02Cut Step" choice with its five value fields and shows those that the current
 * choice needs. implement_init loads the choice and the three counts from the builder and binds
 * them to it by name, so update() writes no values and only renews the visibility. All six widgets
 * stay among the dialog items whatever is chosen.
 */
#include "drive/CamUI_DmSurfCutStepCi.hxx"

#include "drive/CamUI_SurfaceArea.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_CreationBodies.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "framework/CamUI_InheritableDouble.hxx"
#include "machina/Param.hxx"

namespace Velkor::CamUI {

namespace {
// The one cut pattern that counts three numbers of cuts.
constexpr int ThreeCountPattern = 4;
} // namespace

void DmSurfCutStepCi::InitCreate(Velkor::PARAM* param, Velkor::CamBuilder::DmSurfBuilder* builder)
{
    InitCreateOnParam(this, param, builder);
}

void DmSurfCutStepCi::implement_init(Velkor::OM::MethodicObject* data)
{
    Velkor::CamBuilder::DmSurfBuilder* builder = SurfaceAreaBuilder(this);
    if (!IsA(data, Velkor::PARAMClassId) || !builder)
        return;
    // The label positions must match SurfaceCutStep, because the switch in SetCompSensitivity
    // reads the value as that enum.
    const char* const steps[] = {"Tolerances", "##43Number"};
    set_m_dmSurfCutStep(Velkor::UICOMP_enumFactory::Create("##02Cut Step", 2, steps));
    m_dmSurfCutStep->set_value(builder->GetCutStepOption());
    m_dmSurfCutStep->set_parent_builder(builder, "dm_surf_cut_step");
    // Each tolerance is created on an inheritable builder of its own, so it needs no binding by
    // name. The cast is there because Create takes a plain char*.
    set_m_dmSurfCutStepIntol(
        InheritableDoubleFactory::Create(const_cast<char*>("Intol"), builder->GetStepIntolBuilder()));
    set_m_dmSurfCutStepOutol(
        InheritableDoubleFactory::Create(const_cast<char*>("Outol"), builder->GetStepOuttolBuilder()));
    set_m_dmSurfCutStepFirstCut(Velkor::UICOMP_integerFactory::Create("First Cut", builder->GetFirstCutCount()));
    m_dmSurfCutStepFirstCut->set_parent_builder(builder, "dm_surf_cut_step_first_cut");
    set_m_dmSurfCutStepSecondCut(Velkor::UICOMP_integerFactory::Create("Second Cut", builder->GetSecondCutCount()));
    m_dmSurfCutStepSecondCut->set_parent_builder(builder, "dm_surf_cut_step_second_cut");
    set_m_dmSurfCutStepThirdCut(Velkor::UICOMP_integerFactory::Create("Third Cut", builder->GetThirdCutCount()));
    m_dmSurfCutStepThirdCut->set_parent_builder(builder, "dm_surf_cut_step_third_cut");
}

void DmSurfCutStepCi::SetCompSensitivity()
{
    Velkor::CamBuilder::DmSurfBuilder* builder = SurfaceAreaBuilder(this);
    if (!builder || !m_dmSurfCutStep)
        return;
    // implement_init creates all six widgets in one run, so the test of the choice above stands
    // for these five too.
    Velkor::UICOMP* const values[] = {m_dmSurfCutStepIntol, m_dmSurfCutStepOutol, m_dmSurfCutStepFirstCut,
                                      m_dmSurfCutStepSecondCut, m_dmSurfCutStepThirdCut};
    // Hiding everything first lets each case name only what it shows; a value outside the two
    // cases leaves all five hidden.
    for (Velkor::UICOMP* value : values)
        value->set_visibility(false);
    switch (m_dmSurfCutStep->ask_value()) {
    case CutStepTolerances:
        m_dmSurfCutStepIntol->set_visibility(true);
        m_dmSurfCutStepOutol->set_visibility(true);
        break;
    case CutStepNumber: {
        m_dmSurfCutStepFirstCut->set_visibility(true);
        m_dmSurfCutStepSecondCut->set_visibility(true);
        // The second count is the last but for the one pattern with three.
        const bool three =
            SurfaceProcessor(builder->GetParamObject()) && builder->GetCutPattern() == ThreeCountPattern;
        // Pattern 4 gives "First Cut", "Second Cut" and "Third Cut"; any other pattern, or no
        // processor, gives "First Cut" and "Last Cut".
        m_dmSurfCutStepThirdCut->set_visibility(three);
        // The label is set both ways, since the same widget serves both layouts and would
        // otherwise keep the earlier text.
        m_dmSurfCutStepSecondCut->set_label(three ? "Second Cut" : "Last Cut");
        break;
    }
    default:
        break;
    }
}

Velkor::OM::UpdateResult DmSurfCutStepCi::update()
{
    if (!m_dmSurfCutStep || m_dmSurfCutStep->ask_event() != Velkor::UIFW_EVENT_CHANGED)
        return Velkor::OM::UpdateNotHandled;
    SetCompSensitivity();
    return Velkor::OM::UpdateHandled;
}

// Must agree with the six entries that ask_dialog_items fills; a widget added there needs this
// count raised as well.
int DmSurfCutStepCi::ask_num_dialog_items() { return 6; }

void DmSurfCutStepCi::ask_dialog_items(MT_item_s* items)
{
    Velkor::UICOMP* const widgets[] = {m_dmSurfCutStep,         m_dmSurfCutStepIntol,     m_dmSurfCutStepOutol,
                                       m_dmSurfCutStepFirstCut, m_dmSurfCutStepSecondCut, m_dmSurfCutStepThirdCut};
    FillChildItems(items, widgets, 6);
}

} // namespace Velkor::CamUI
