// The "Cutter Compensation" group of planar milling: where cutter
// compensation is output, the minimums below which it is suppressed, and
// what is output with it (the plane, contact or tracking data).
#pragma once

#include "CamUI_NcmPlanarComps_SchemaRegistrant.hxx"
#include "noncutting/CamUI_NcmComp.hxx"

namespace Velkor {
class UICOMP_double;
class UICOMP_enum;
class UICOMP_group;
class UICOMP_toggle;
namespace CamBuilder {
class NcmPlanarBuilder;
}
} // namespace Velkor

namespace Velkor::CamUI {

class NcmPlanarCutcom : public NcmComp {
    CAMUI_CLASS(NcmPlanarCutcom)
public:
    void InitCreate(Velkor::CamBuilder::NcmPlanarBuilder* builder);

    void UpdateVisibility() override;
    const char* AskImageForActiveChild(Velkor::OM::Object* child) override;
    Velkor::OM::UpdateResult update() override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;

    bool GetCanOutputTracking() const { return m_canOutputTracking; }
    bool GetCanSwitchTracking() const { return m_canSwitchTracking; }
    Velkor::UICOMP_group* GetGroup() const { return m_group; }
    Velkor::UICOMP_enum* GetCutcomType() const { return m_cutcomType; }
    InheritableToolDep* GetMinimumMove() const { return m_minimumMove; }
    Velkor::UICOMP_double* GetMinimumAngle() const { return m_minimumAngle; }
    Velkor::UICOMP_toggle* GetOutputPlane() const { return m_outputPlane; }
    Velkor::UICOMP_toggle* GetOutputContactPoint() const { return m_outputContactPoint; }
    Velkor::UICOMP_enum* GetTrackingPointType() const { return m_trackingPointType; }
    Velkor::UICOMP_toggle* GetSuppressCutcom() const { return m_suppressCutcom; }

private:
    // The tracking data is chosen only while contact/tracking data is output.
    void ShowTrackingChoice();
};

} // namespace Velkor::CamUI
