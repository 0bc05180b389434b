// The cutter compensation of a hole-machining operation.
#pragma once

#include "CamUI_NcmHoleMachiningComps_SchemaRegistrant.hxx"
#include "noncutting/CamUI_NcmComp.hxx"

namespace Velkor {
class UICOMP_double;
class UICOMP_enum;
class UICOMP_group;
class UICOMP_toggle;
} // namespace Velkor

namespace Velkor::CamUI {

// The widgets are made in implement_init, and only for a hole-machining builder, so these getters
// can return null. The chosen location decides which of the other group fields show.
class NcmHoleMachiningCutcom : public NcmComp {
    CAMUI_CLASS(NcmHoleMachiningCutcom)
public:
    void UpdateVisibility() override;
    const char* AskImageForActiveChild(Velkor::OM::Object* child) override;
    Velkor::OM::UpdateResult update() override;
    // Counts the one group rather than the widgets inside it. It must stay in step with
    // ask_dialog_items, which fills an item for that same group.
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;

    Velkor::UICOMP_enum* GetCutcomType() const { return m_cutcomType; }
    InheritableToolDep* GetMinimumMove() const { return m_minimumMove; }
    Velkor::UICOMP_double* GetMinimumAngle() const { return m_minimumAngle; }
    Velkor::UICOMP_toggle* GetOutputPlane() const { return m_outputPlane; }
    Velkor::UICOMP_toggle* GetOutputContactPoint() const { return m_outputContactPoint; }
    Velkor::UICOMP_toggle* GetSuppressCutcom() const { return m_suppressCutcom; }
};

} // namespace Velkor::CamUI
