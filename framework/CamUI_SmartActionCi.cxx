/*
 * Offers a label and three buttons to the host as dialog items, leaving out those that do not
 * exist. Widgets gathers the existing ones, and both the item count and the filling of items use
 * it, so the two agree. An event of a button is reported as handled, for the owner to act on.
 */
#include "framework/CamUI_SmartActionCi.hxx"

#include "forma/DialogItem.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "frameset/Widgets.hxx"

namespace Velkor::CamUI {

void SmartActionCi::SetAttachments()
{
    if (m_labelText)
        m_labelText->ask_dialog_layout().center();
    if (m_displayButton)
        m_displayButton->ask_dialog_layout().set_left_attachment(nullptr);
    if (m_specifyButton) {
        Velkor::UIFW_dialog_layout& layout = m_specifyButton->ask_dialog_layout();
        // Only the attachment to the label depends on the label; the button gets the rest of its
        // layout without it.
        if (m_labelText)
            layout.set_top_attachment(m_labelText);
        layout.center();
    }
    if (m_infoButton) {
        Velkor::UIFW_dialog_layout& layout = m_infoButton->ask_dialog_layout();
        if (m_labelText)
            layout.set_top_attachment(m_labelText);
        layout.set_right_attachment(nullptr);
    }
}

Velkor::OM::UpdateResult SmartActionCi::update()
{
    for (Velkor::UICOMP* button : {static_cast<Velkor::UICOMP*>(m_displayButton),
                                   static_cast<Velkor::UICOMP*>(m_specifyButton),
                                   static_cast<Velkor::UICOMP*>(m_infoButton)})
        if (button && button->ask_event())
            return Velkor::OM::UpdateHandled;
    // With no button event the base class decides the result.
    return UICOMP::update();
}

int SmartActionCi::Widgets(Velkor::UICOMP* (&widgets)[4]) const
{
    int count = 0;
    // A missing widget leaves no gap: with only the label and the information button, they take
    // places 0 and 1 and the count is 2. Places from the count onwards stay unset and must not be
    // read.
    for (Velkor::UICOMP* widget : {static_cast<Velkor::UICOMP*>(m_labelText),
                                   static_cast<Velkor::UICOMP*>(m_displayButton),
                                   static_cast<Velkor::UICOMP*>(m_specifyButton),
                                   static_cast<Velkor::UICOMP*>(m_infoButton)})
        if (widget)
            widgets[count++] = widget;
    return count;
}

int SmartActionCi::ask_num_dialog_items()
{
    Velkor::UICOMP* widgets[4];
    return Widgets(widgets);
}

void SmartActionCi::ask_dialog_items(MT_item_s* items)
{
    if (!items)
        return;
    Velkor::UICOMP* widgets[4];
    const int count = Widgets(widgets);
    for (int i = 0; i < count; ++i)
        FillSingleChildItem(&items[i], widgets[i]);
    SetAttachments();
}

} // namespace Velkor::CamUI
