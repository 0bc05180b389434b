// The initial approach or final departure transfer of a hole-machining
// operation: its type, whose builder code differs from its place in the
// list, and the safe clearance distance of the plane types.
#pragma once

#include "CamUI_NcmHoleMachiningComps_SchemaRegistrant.hxx"
#include "noncutting/CamUI_NcmComp.hxx"

namespace Velkor {
class UICOMP_enum;
namespace CamBuilder {
class NcmHoleMachining;
}
} // namespace Velkor

namespace Velkor::CamUI {

// Contexts: 0 initial, 1 final.
class NcmHoleMachiningTransferTypes : public NcmComp {
    CAMUI_CLASS(NcmHoleMachiningTransferTypes)
public:
    void InitCreate(Velkor::CamBuilder::NcmHoleMachining* builder, const char* label, int context, bool withGroup,
                    bool expanded);

    void UpdateVisibility() override;
    const char* AskImageForActiveChild(Velkor::OM::Object* child) override;
    Velkor::OM::UpdateResult update() override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;

    int GetContext() const { return m_context; }
    Velkor::UICOMP_enum* GetTransferType() const { return m_transferType; }
    InheritableToolDep* GetSafeDistance() const { return m_safeDistance; }

    // The choice a builder code shows, and the code a choice writes, of the
    // initial (context 0) or final transfer.
    static int ChoiceOfCode(int context, int code);
    static int CodeOfChoice(int context, int choice);
};

} // namespace Velkor::CamUI
