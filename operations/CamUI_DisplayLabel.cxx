/*
 * Builds a temporary dialog item, creates the graphics-window dialog from it, then runs the same
 * placing and titling step that later changes use, so a new label also starts hidden.
 */
#include "operations/CamUI_DisplayLabel.hxx"

#include "forma/DialogItem.hxx"
#include "frameset/Handles.hxx"
#include "framework/CamUI_FloatingLabel.hxx"
#include "kernos/Memory.hxx"
#include "kernos/System.hxx"

namespace Velkor::CamUI {

void DisplayLabel::InitCreate(const char* text, double x, double y, double z)
{
    // The graphics-window dialog keeps its own copy of the item.
    auto* item = static_cast<MT_item_s*>(SM_alloc(sizeof(MT_item_s)));
    MT_initialize_item(item);
    item->type = MT_ITEM_LABEL;
    item->text = nat110(text ? text : "");
    set_m_label(Velkor::UIFW_gwif_dialogFactory::Create(0, item, nullptr, 1));
    SM_free(item);
    const double point[3] = {x, y, z};
    // Needs m_label set first, since SetText returns at once without it.
    SetText(text, point);
    post_init();
}

void DisplayLabel::SetText(const char* text, const double* point)
{
    // A null point leaves the old position, text and visibility untouched.
    if (!m_label || !point)
        return;
    const Velkor::Point3 position{point[0], point[1], point[2]};
    m_label->SetPosition(&position);
    m_label->set_visibility(false);
    SetFloatingLabelText(m_label, nat110(text ? text : ""));
}

} // namespace Velkor::CamUI
