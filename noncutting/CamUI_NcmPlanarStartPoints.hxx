// The whole "Start/Drill Points" page of planar non-cutting moves: the
// overlap distance, how regions start by default, the user's region start
// points and pre-drill points, each with an optional effective distance,
// and the output of pre-drill points (kept hidden).
#pragma once

#include "CamUI_NcmPlanarComps_SchemaRegistrant.hxx"
#include "noncutting/CamUI_NcmComp.hxx"

namespace Velkor {
class UICOMP_enum;
class UICOMP_group;
} // namespace Velkor

namespace Velkor::CamUI {

class NcmPlanarStartPoints : public NcmComp {
    CAMUI_CLASS(NcmPlanarStartPoints)
public:
    const char* AskImageForActiveChild(Velkor::OM::Object* child) override;
    Velkor::OM::UpdateResult update() override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;

    Velkor::UICOMP_group* GetGroup() const { return m_group; }
    InheritableToolDep* GetOverlapDistance() const { return m_overlapDistance; }
    Velkor::UICOMP_enum* GetDefaultRegionStartType() const { return m_defaultRegionStartType; }
    Velkor::UICOMP_group* GetRegionStartPointsGroup() const { return m_regionStartPointsGroup; }
    PointSet* GetRegionStartPoints() const { return m_regionStartPoints; }
    OptionalInput* GetStartPointsUseEffectDist() const { return m_startPointsUseEffectDist; }
    InheritableToolDep* GetStartPointsEffectDist() const { return m_startPointsEffectDist; }
    Velkor::UICOMP_group* GetPredrillPointsGroup() const { return m_predrillPointsGroup; }
    PointSet* GetPredrillPoints() const { return m_predrillPoints; }
    OptionalInput* GetPredrillPointsUseEffectDist() const { return m_predrillPointsUseEffectDist; }
    InheritableToolDep* GetPredrillPointsEffectDist() const { return m_predrillPointsEffectDist; }
    Velkor::UICOMP_group* GetPredrillPointsOutputGroup() const { return m_predrillPointsOutputGroup; }
    Velkor::UICOMP_enum* GetPredrillPointsOutput() const { return m_predrillPointsOutput; }
};

} // namespace Velkor::CamUI
