// One transfer of the surface-contour non-cutting moves: a container of the
// approach, departure and traverse panels that its builder has, each on the
// same transfer builder.
#pragma once

#include "CamUI_NcmComp_SchemaRegistrant.hxx"
#include "noncutting/CamUI_NcmComp.hxx"

namespace Velkor::CamBuilder {
class NcmTransferBuilder;
}

namespace Velkor::CamUI {

class NcmTransfer : public NcmComp {
    CAMUI_CLASS(NcmTransfer)
public:
    void InitCreate(Velkor::CamBuilder::NcmTransferBuilder* builder);

    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;

    bool GetAllowToolAxis() const { return m_allowToolAxis; }
    void SetAllowToolAxis(bool allow) { set_m_allowToolAxis(allow); }
    NcmApproach* GetApproach() const { return m_approach; }
    NcmDeparture* GetDeparture() const { return m_departure; }
    NcmTraverse* GetTraverse() const { return m_traverse; }
};

} // namespace Velkor::CamUI
