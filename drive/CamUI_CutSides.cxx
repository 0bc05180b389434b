/*
 * Makes the single "Sides to Cut" choice of a blade or blend panel, starting from the builder's
 * side and tied to its "side" entry. InitCreate has to run first, since update and the dialog-item
 * methods all hand on the widget it creates.
 */
#include "drive/CamUI_CutSides.hxx"

#include "artisan/BladeBuilders.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "machina/Param.hxx"

namespace Velkor::CamUI {

void CutSides::InitCreate(Velkor::CamBuilder::CutSides* builder)
{
    if (!builder || !builder->GetParamObject())
        return;
    SetCompBuilder(builder);
    const char* const sides[] = {"All Sides",     "Left Side",
                                 "Right Side",    "Left and Right Side",
                                 "Opposing Side", "Left, Right, Leading Edge",
                                 "Leading Edge",  "Trailing Edge"};
    set_m_sidesToCut(Velkor::UICOMP_enumFactory::Create("Sides to Cut", 8, sides));
    m_sidesToCut->set_value(builder->GetSide());
    m_sidesToCut->set_parent_builder(builder, "side");
    // Hidden instead of left out of the list, so the later options keep their index: "Left, Right,
    // Leading Edge" stays 5 although 4 is hidden.
    for (int hidden : {4, 6, 7})
        m_sidesToCut->set_option_visibility(hidden, false);
    init(builder->GetParamObject());
    post_init();
}

Velkor::OM::UpdateResult CutSides::update() { return UpdateOnFirstWidget(m_sidesToCut); }

int CutSides::ask_num_dialog_items() { return OneDialogItem(); }

void CutSides::ask_dialog_items(MT_item_s* items) { FillSingleChildItem(items, m_sidesToCut); }

} // namespace Velkor::CamUI
