/*
 * Builds a panel with one toggle that starts from the builder's collision flag and is tied to the
 * builder's "collision_check" property. An event on the toggle makes update announce the toggle as
 * focused, and the picture key then follows the toggle's value.
 */
#include "noncutting/CamUI_NcmCollisionCheck.hxx"

#include "artisan/NcmBuilders.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "frameset/Widgets.hxx"

namespace Velkor::CamUI {

// A builder that is no non-cutting builder has no flag: the check starts on.
void NcmCollisionCheck::implement_init(Velkor::OM::MethodicObject*)
{
    Velkor::JAX_BASE_BUILDER* builder = GetCompBuilder();
    // The class test has to come first, because static_cast checks nothing at run time.
    const bool initial = IsA(builder, Velkor::CamBuilder::NcmSubopBuilderClassId)
                             ? static_cast<Velkor::CamBuilder::NcmSubopBuilder*>(builder)->GetCollisionCheck()
                             : true;
    set_title("Collision Check");
    set_with_group(true);
    set_m_collisionCheck(Velkor::UICOMP_toggleFactory::Create("Collision Check", initial));
    m_collisionCheck->set_parent_builder(builder, "collision_check");
}

const char* NcmCollisionCheck::AskImageForActiveChild(Velkor::OM::Object* child)
{
    // ToggleKey answers null for a child other than the toggle, which becomes the no-picture key
    // here.
    const char* key = ToggleKey(m_collisionCheck, child, "ncm_collision_check_on", "ncm_collision_check_off");
    return key ? key : NcmNoPicture;
}

Velkor::OM::UpdateResult NcmCollisionCheck::update()
{
    ShowNewPicture(m_collisionCheck);
    return Velkor::OM::UpdateNotHandled;
}

int NcmCollisionCheck::ask_num_dialog_items() { return CountMadeWidgets({m_collisionCheck}); }

void NcmCollisionCheck::ask_dialog_items(MT_item_s* items) { FillMadeWidgetItems(items, {m_collisionCheck}); }

} // namespace Velkor::CamUI
