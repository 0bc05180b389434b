// A button whose title shows a label and a value joined by a colon.
#pragma once

#include "CamUI_ValueButton_SchemaRegistrant.hxx"
#include "frameset/UICOMP.hxx"

namespace Velkor::CamUI {

class ValueButton : public Velkor::UICOMP {
    CAMUI_CLASS(ValueButton)
public:
    // Longest title the button shows; a longer one is cut.
    static constexpr int MaxFormattedLength = 132;

    virtual void SetValue(const char* value);
    virtual void SetLabel(const char* label);
    virtual void SetIcon(const char* icon);
    virtual const char* FormatLabel();

    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;

    const char* GetLabel() const { return m_label; }
    const char* GetValue() const { return m_value; }
    const char* GetIcon() const { return m_icon; }
    const char* GetFormattedLabel() const { return m_formattedLabel; }

private:
    void ShowTitle();
};

} // namespace Velkor::CamUI
