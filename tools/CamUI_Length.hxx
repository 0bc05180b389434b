// The length of a milling tool: one inheritable field bound to the builder property
// "tl_height_builder", shown as one dialog item.
#pragma once

namespace Velkor::CamBuilder {
class InheritableDoubleBuilder;
class MillingToolBuilder;
} // namespace Velkor::CamBuilder

#include "CamUI_Length_SchemaRegistrant.hxx"
#include "frameset/UICOMP.hxx"

namespace Velkor::CamUI {

class Length : public Velkor::UICOMP {
    CAMUI_CLASS(Length)
public:
    // Nothing is made without a builder.
    void InitCreate(Velkor::CamBuilder::MillingToolBuilder* builder, Velkor::CamBuilder::InheritableDoubleBuilder* inheritable);

    Velkor::OM::UpdateResult update() override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;

    InheritableDouble* GetField() const { return m_tlHeight; }
};

} // namespace Velkor::CamUI
