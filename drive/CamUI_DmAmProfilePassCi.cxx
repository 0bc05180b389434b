/*
 * Offers a toggle that starts with the builder's finish-pass value and is bound to the builder's
 * property. The panel defines no event handling here; what it adds is the rule for when the toggle
 * shows, taken from the drive-method type and the cut pattern.
 */
#include "drive/CamUI_DmAmProfilePassCi.hxx"

#include "artisan/SurfaceContourBuilder.hxx"
#include "drive/CamUI_AreaMilling.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_CreationBodies.hxx"
#include "framework/CamUI_DialogItems.hxx"

namespace Velkor::CamUI {

namespace {
constexpr int AreaMillingProfileWithRegionsPattern = 6;
}

void DmAmProfilePassCi::InitCreate(Velkor::CamBuilder::DmAmBuilder* builder) { InitCreateOnCompBuilder(this, builder); }

void DmAmProfilePassCi::implement_init(Velkor::OM::MethodicObject*)
{
    Velkor::CamBuilder::DmAmBuilder* builder = AreaMillingBuilder(this);
    if (!builder)
        return;
    set_m_amProfilePass(Velkor::UICOMP_toggleFactory::Create("Finish Pass", builder->GetProfilePass()));
    m_amProfilePass->set_parent_builder(builder, "profile_pass");
}

// Read from the builder's code alone, with or without a drive-method object.
void DmAmProfilePassCi::SetCompSensitivity()
{
    Velkor::CamBuilder::DmAmBuilder* builder = AreaMillingBuilder(this);
    if (!builder || !m_amProfilePass)
        return;
    const int pattern = builder->GetCutPattern();
    // All three conditions must hold: area milling with pattern 4 shows the toggle, with pattern 6
    // it hides it. Only the visibility changes here, so the builder keeps its finish-pass value
    // while the toggle is hidden.
    m_amProfilePass->set_visibility(builder->GetDriveMethodType() == AreaMillingDriveMethod &&
                                    pattern != AreaMillingProfilePattern &&
                                    pattern != AreaMillingProfileWithRegionsPattern);
}

int DmAmProfilePassCi::ask_num_dialog_items() { return OneDialogItem(); }

void DmAmProfilePassCi::ask_dialog_items(MT_item_s* items) { FillSingleChildItem(items, m_amProfilePass); }

} // namespace Velkor::CamUI
