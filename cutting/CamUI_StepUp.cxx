/*
 * Shows one inheritable distance field on the step-up builder and reports its events through the
 * shared single-widget update.
 */
#include "cutting/CamUI_StepUp.hxx"

#include "artisan/MillingPanelBuilders.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_CreationBodies.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "framework/CamUI_InheritableToolDep.hxx"

namespace Velkor::CamUI {

void StepUp::InitCreate(Velkor::CamBuilder::StepUpBuilder* builder, int, int)
{
    InitCreateOnRequiredBuilder(this, builder);
}

// Data of another class is left alone, so m_stepUpDistance is not set; otherwise the builder is
// stored before the field is made on its distance builder.
void StepUp::implement_init(Velkor::OM::MethodicObject* data)
{
    auto* builder = ObjectAs<Velkor::CamBuilder::StepUpBuilder>(data, Velkor::CamBuilder::StepUpBuilderClassId);
    if (!builder)
        return;
    SetCompBuilder(builder);
    set_m_stepUpDistance(
        InheritableToolDepFactory::Create(const_cast<char*>("Step Up"), builder->GetStepUpDistanceBuilder()));
}

Velkor::OM::UpdateResult StepUp::update() { return UpdateOnFirstWidget(m_stepUpDistance); }

} // namespace Velkor::CamUI
