// Rapid or feed mode of a parameter object, local or inherited.
#pragma once

#include "framework/CamUI_InheritableComp.hxx"

namespace Velkor {
class UICOMP_enum;
}

namespace Velkor::CamBuilder {
class InheritableFeedModeBuilder;
}

namespace Velkor::CamUI {

class CAMUI_EXPORT InheritableFeedMode : public InheritableComp {
    CAMUI_CLASS(InheritableFeedMode)
public:
    // Without a builder the field stays empty.
    void InitCreate(const char* label, Velkor::CamBuilder::InheritableFeedModeBuilder* builder);

    virtual void SetLabel(const char* label);
    // A changed mode is written and made local.
    virtual void SetValue(int mode);
    virtual void SetTitles(int count, const char* const* titles);
    virtual void CreateComponents();
    virtual void SetAttachments();

    Velkor::OM::UpdateResult update() override;
    void on_hijack() override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;
    const char* AskBlockName() override;

    Velkor::UICOMP_enum* GetEnum() const { return m_enum; }
    void SetEnum(Velkor::UICOMP_enum* widget) { set_m_enum(widget); }

private:
    void ShowHeldValue() override;
    Velkor::CamBuilder::InheritableFeedModeBuilder* Builder() const;
    bool WriteMode(int mode);
};

} // namespace Velkor::CamUI
