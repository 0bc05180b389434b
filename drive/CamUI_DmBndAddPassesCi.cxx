/*
 * Adapts the general additional-passes panel to the boundary drive method: the base class makes
 * the widget, and this class fills it from the boundary builder, binds it and sets its visibility.
 */
#include "drive/CamUI_DmBndAddPassesCi.hxx"

#include "artisan/BoundaryFlowBuilders.hxx"
#include "drive/CamUI_BoundaryDrive.hxx"
#include "drive/CamUI_LegacyAction.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_CreationBodies.hxx"

namespace Velkor::CamUI {

void DmBndAddPassesCi::InitCreate(Velkor::CamBuilder::DmBndBuilder* builder)
{
    InitCreateWithComponents(this, builder);
}

void DmBndAddPassesCi::CreateComponents()
{
    // The base call creates the widget used below, so it has to stay first.
    AdditionalPassesCi::CreateComponents();
    Velkor::CamBuilder::DmBndBuilder* builder = BoundaryBuilder(this);
    if (!builder)
        return;
    m_additionalPasses->set_value(builder->GetAdditionalPasses());
    m_additionalPasses->set_parent_builder(builder, "bnd_add_passes");
}

// Shown while the operation has a drive-method object, whatever its code.
void DmBndAddPassesCi::SetCompSensitivity()
{
    Velkor::CamBuilder::DmBndBuilder* builder = BoundaryBuilder(this);
    if (!builder || !m_additionalPasses)
        return;
    const int pattern = builder->GetCutPattern();
    // Only patterns 5 and 6 show the widget; pattern 4, for example, hides it even with a
    // drive-method object.
    m_additionalPasses->set_visibility(DriveMethodObject(builder->GetParamObject()) && (pattern == 5 || pattern == 6));
}

} // namespace Velkor::CamUI
