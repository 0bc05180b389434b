// A None/Specify switch; bound to a logical builder property it edits the builder.
#pragma once

#include "CamUI_OptionalInput_SchemaRegistrant.hxx"
#include "frameset/Widget.hxx"

namespace Velkor::CamUI {

class OptionalInput : public Velkor::UICOMP_widget {
    CAMUI_CLASS(OptionalInput)
public:
    void InitCreate(char* label, bool initial);

    virtual void SetValue(bool on);
    virtual bool GetValue();

    Velkor::OM::UpdateResult update() override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;
    void set_parent_builder(Velkor::JAX_BASE_BUILDER* builder, const char* property) override;

private:
    void ShowValue(bool on);
};

} // namespace Velkor::CamUI
