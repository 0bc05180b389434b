/*
 * Puts up one integer field that starts at 0 and is the panel's single dialog item; InitCreate
 * leaves the making of it to CreateComponents, which a derived panel can override.
 */
#include "cutting/CamUI_AdditionalPassesCi.hxx"

#include "frameset/Widgets.hxx"
#include "framework/CamUI_CreationBodies.hxx"
#include "framework/CamUI_DialogItems.hxx"

namespace Velkor::CamUI {

void AdditionalPassesCi::InitCreate(Velkor::JAX_BASE_BUILDER* builder) { InitCreateWithComponents(this, builder); }

void AdditionalPassesCi::CreateComponents()
{
    set_m_additionalPasses(Velkor::UICOMP_integerFactory::Create("Additional Passes", 0));
}

int AdditionalPassesCi::ask_num_dialog_items() { return OneDialogItem(); }

void AdditionalPassesCi::ask_dialog_items(MT_item_s* items) { FillSingleChildItem(items, m_additionalPasses); }

} // namespace Velkor::CamUI
