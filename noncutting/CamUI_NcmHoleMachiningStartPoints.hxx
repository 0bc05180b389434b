// The overlap of the start of a hole-machining cut: measured in axial
// threads, as a distance along the cut or as an angle.
#pragma once

#include "CamUI_NcmHoleMachiningComps_SchemaRegistrant.hxx"
#include "noncutting/CamUI_NcmComp.hxx"

namespace Velkor {
class UICOMP_double;
class UICOMP_enum;
class UICOMP_group;
} // namespace Velkor

namespace Velkor::CamUI {

class NcmHoleMachiningStartPoints : public NcmComp {
    CAMUI_CLASS(NcmHoleMachiningStartPoints)
public:
    void UpdateVisibility() override;
    const char* AskImageForActiveChild(Velkor::OM::Object* child) override;
    Velkor::OM::UpdateResult update() override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;

    Velkor::UICOMP_enum* GetOverlapType() const { return m_overlapType; }
    Velkor::UICOMP_double* GetNumberOfThreads() const { return m_numberOfThreads; }
    Velkor::UICOMP_double* GetDistance() const { return m_distance; }
    Velkor::UICOMP_double* GetAngle() const { return m_angle; }
};

} // namespace Velkor::CamUI
