/*
 * Lets the user choose how the curve cut step is given and shows the one value field that fits.
 * implement_init makes the choice and both fields, and SetCompSensitivity decides which field is
 * visible; update calls it when the choice reports an event.
 */
#include "drive/CamUI_DmCurveCutStepCi.hxx"

#include "artisan/ProfileCurveBuilders.hxx"
#include "drive/CamUI_CurveSpiralRadial.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_CreationBodies.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "framework/CamUI_InheritableDouble.hxx"
#include "framework/CamUI_InheritableInt.hxx"

namespace Velkor::CamUI {

void DmCurveCutStepCi::InitCreate(Velkor::CamBuilder::DmCurveBuilder* builder)
{
    InitCreateOnBuilderParam(this, builder);
}

void DmCurveCutStepCi::implement_init(Velkor::OM::MethodicObject* data)
{
    Velkor::CamBuilder::DmCurveBuilder* builder = CurveBuilder(this);
    if (!data || !builder)
        return;
    // The position in this list is the stored step type, so the order must match StepType: 0 is
    // tolerance, 1 is number.
    const char* const steps[] = {"Tolerance", "##42Number"};
    set_m_curveCutStepOption(Velkor::UICOMP_enumFactory::Create("##01Cut Step", 2, steps));
    m_curveCutStepOption->set_value(builder->GetStepType());
    m_curveCutStepOption->set_parent_builder(builder, "dpmcv_step_type");
    set_m_curveCutStepNotPoints(
        InheritableDoubleFactory::Create(const_cast<char*>("Tolerance"), builder->GetDpmcvStepTolBuilder()));
    set_m_curveCutStepPoints(
        InheritableIntFactory::Create(const_cast<char*>("##42Number"), builder->GetDpmcvNumSegsBuilder()));
}

void DmCurveCutStepCi::SetCompSensitivity()
{
    Velkor::CamBuilder::DmCurveBuilder* builder = CurveBuilder(this);
    if (!builder || !m_curveCutStepOption)
        return;
    // The step type comes from the builder, not from the widget. With 1 the number field shows and
    // the tolerance hides; with any other value it is the other way round.
    const bool byNumber = builder->GetStepType() == ByNumber;
    m_curveCutStepPoints->set_visibility(byNumber);
    m_curveCutStepNotPoints->set_visibility(!byNumber);
}

Velkor::OM::UpdateResult DmCurveCutStepCi::update()
{
    if (!m_curveCutStepOption || !m_curveCutStepOption->ask_event())
        return Velkor::OM::UpdateNotHandled;
    SetCompSensitivity();
    return Velkor::OM::UpdateHandled;
}

int DmCurveCutStepCi::ask_num_dialog_items() { return 3; }

void DmCurveCutStepCi::ask_dialog_items(MT_item_s* items)
{
    // Both value fields are listed, though SetCompSensitivity leaves just one of them visible, so
    // the count stays 3.
    Velkor::UICOMP* widgets[] = {m_curveCutStepOption, m_curveCutStepPoints, m_curveCutStepNotPoints};
    FillChildItems(items, widgets, 3);
}

} // namespace Velkor::CamUI
