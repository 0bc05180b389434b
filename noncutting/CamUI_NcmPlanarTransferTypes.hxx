// The initial or the final transfer of planar milling: how the tool comes
// to the part before the first cut (context 0) or leaves it after the last
// (context 1), with a safe clearance distance for the types that need one.
#pragma once

#include "CamUI_NcmPlanarComps_SchemaRegistrant.hxx"
#include "noncutting/CamUI_NcmComp.hxx"

namespace Velkor {
class UICOMP_enum;
namespace CamBuilder {
class NcmPlanarBuilder;
}
} // namespace Velkor

namespace Velkor::CamUI {

class NcmPlanarTransferTypes : public NcmComp {
    CAMUI_CLASS(NcmPlanarTransferTypes)
public:
    void InitCreate(Velkor::CamBuilder::NcmPlanarBuilder* builder, const char* label, int context, bool framed,
                    bool expanded);

    void UpdateVisibility() override;
    const char* AskImageForActiveChild(Velkor::OM::Object* child) override;
    Velkor::OM::UpdateResult update() override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;

    int GetContext() const { return m_context; }
    void SetContext(int context) { set_m_context(context); }
    Velkor::UICOMP_enum* GetTransferType() const { return m_transferType; }
    InheritableToolDep* GetSafeDistance() const { return m_safeDistance; }

private:
    bool IsFinal() const;
};

} // namespace Velkor::CamUI
