/*
 * Shows the largest spiral radius as one field, made directly on the builder's radius sub-builder.
 */
#include "drive/CamUI_DmSpiralLimitCi.hxx"

#include "artisan/ProfileCurveBuilders.hxx"
#include "drive/CamUI_CurveSpiralRadial.hxx"
#include "framework/CamUI_CreationBodies.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "framework/CamUI_InheritableDouble.hxx"

namespace Velkor::CamUI {

void DmSpiralLimitCi::InitCreate(Velkor::CamBuilder::DmSpiralBuilder* builder)
{
    InitCreateOnCompBuilder(this, builder);
}

void DmSpiralLimitCi::implement_init(Velkor::OM::MethodicObject*)
{
    // The data argument is not needed, as the builder comes from the panel itself. With no spiral
    // builder the field is never made.
    if (Velkor::CamBuilder::DmSpiralBuilder* builder = SpiralBuilder(this))
        set_m_dmSpiralLimit(InheritableDoubleFactory::Create(const_cast<char*>("Max Spiral Radius"),
                                                             builder->GetSpiralRadiusBuilder()));
}

int DmSpiralLimitCi::ask_num_dialog_items() { return OneDialogItem(); }

// The field is the panel's one item, in step with OneDialogItem above.
void DmSpiralLimitCi::ask_dialog_items(MT_item_s* items) { FillSingleChildItem(items, m_dmSpiralLimit); }

} // namespace Velkor::CamUI
