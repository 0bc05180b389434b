/*
 * Binds the inherited additional-passes count to the area-milling builder and shows it just for
 * the profile cut pattern. Visibility is not set at creation here, but by SetCompSensitivity,
 * which reads the builder's current pattern.
 */
#include "drive/CamUI_DmAmAddPassesCi.hxx"

#include "artisan/SurfaceContourBuilder.hxx"
#include "drive/CamUI_AreaMilling.hxx"
#include "drive/CamUI_LegacyAction.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_CreationBodies.hxx"

namespace Velkor::CamUI {

void DmAmAddPassesCi::InitCreate(Velkor::CamBuilder::DmAmBuilder* builder) { InitCreateWithComponents(this, builder); }

void DmAmAddPassesCi::CreateComponents()
{
    // The base class goes first because the lines below use m_additionalPasses, which this method
    // does not create.
    AdditionalPassesCi::CreateComponents();
    Velkor::CamBuilder::DmAmBuilder* builder = AreaMillingBuilder(this);
    if (!builder)
        return;
    m_additionalPasses->set_value(builder->GetAdditionalPasses());
    m_additionalPasses->set_parent_builder(builder, "am_add_passes");
}

// Shown while the operation has a drive-method object, whatever its code.
void DmAmAddPassesCi::SetCompSensitivity()
{
    // Without a builder or widget the visibility stays unchanged.
    Velkor::CamBuilder::DmAmBuilder* builder = AreaMillingBuilder(this);
    if (!builder || !m_additionalPasses)
        return;
    m_additionalPasses->set_visibility(DriveMethodObject(builder->GetParamObject()) &&
                                       builder->GetCutPattern() == AreaMillingProfilePattern);
}

} // namespace Velkor::CamUI
