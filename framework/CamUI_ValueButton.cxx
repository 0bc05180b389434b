/*
 * Keeps a button's title in step with its label and value: each setter stores its text, then
 * ShowTitle rebuilds the title through FormatLabel.
 */
#include "framework/CamUI_ValueButton.hxx"

#include <cstdio>

#include "framework/CamUI_DialogItems.hxx"
#include "framework/CamUI_FittedText.hxx"
#include "frameset/Widgets.hxx"

namespace Velkor::CamUI {

const char* ValueButton::FormatLabel()
{
    char text[MaxFormattedLength + 1];
    // A null part counts as empty, so label "Feed" without a value gives "Feed: ". The cut at 132
    // bytes can split a multibyte character, hence the next call.
    std::snprintf(text, sizeof(text), "%s: %s", m_label ? m_label : "", m_value ? m_value : "");
    EndAtWholeCharacter(text);
    set_m_formattedLabel(text);
    return m_formattedLabel;
}

void ValueButton::ShowTitle()
{
    if (m_button)
        m_button->set_title(FormatLabel());
}

void ValueButton::SetValue(const char* value)
{
    set_m_value(value);
    ShowTitle();
}

void ValueButton::SetLabel(const char* label)
{
    set_m_label(label);
    ShowTitle();
}

void ValueButton::SetIcon(const char* icon)
{
    set_m_icon(icon);
    if (m_button)
        m_button->set_icon(icon);
}

int ValueButton::ask_num_dialog_items() { return m_button ? OneDialogItem() : 0; }

void ValueButton::ask_dialog_items(MT_item_s* items)
{
    if (m_button)
        FillSingleChildItem(items, m_button);
}

} // namespace Velkor::CamUI
