// "Engage and Retract Containment" of planar milling: whether engage and
// retract moves stay within the cut region; one toggle on the operation's
// non-cutting builder, where the operation offers it.
#pragma once

#include "CamUI_NcmPlanarComps_SchemaRegistrant.hxx"
#include "noncutting/CamUI_NcmComp.hxx"

namespace Velkor {
class UICOMP_toggle;
namespace CamBuilder {
class NcmPlanarBuilder;
}
} // namespace Velkor

namespace Velkor::CamUI {

class NcmPlanarEngRetContainment : public NcmComp {
    CAMUI_CLASS(NcmPlanarEngRetContainment)
public:
    void InitCreate(Velkor::CamBuilder::NcmPlanarBuilder* builder);

    const char* AskImageForActiveChild(Velkor::OM::Object* child) override;
    Velkor::OM::UpdateResult update() override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;

    Velkor::UICOMP_toggle* GetLimitEngRetToCutRegion() const { return m_limitEngRetToCutRegion; }
};

} // namespace Velkor::CamUI
