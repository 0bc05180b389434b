// One row of the turning avoidance path-point list: the point, the motion to
// it, its feed rate, whether the tool moves to it, and the events output
// before and after it. A row is new until its point reached the builder.
#pragma once

struct CMEM_pool_s;

#include "CamUI_TurnAvoidancePathPoints_SchemaRegistrant.hxx"
#include "framework/CamUI_CamCiBaseComp.hxx"

namespace Velkor::CamBuilder {
struct TurnAvoidancePathPoint;
class TurnAvoidancePathPointsBuilder;
} // namespace Velkor::CamBuilder

namespace Velkor::CamUI {

// The journalled interface of the path-point list builder (builder tag first).
constexpr const char* TurnAvoidancePathPointsInterface = "CAM.TurnAvoidancePathPointsBuilder";

class TurnAvoidancePathPoints : public CamCiBaseComp {
    CAMUI_CLASS(TurnAvoidancePathPoints)
public:
    // Which widget changed last.
    enum AvoidanceEvent {
        ListByEvent,
        MotionEvent,
        PointEvent,
        FeedrateEvent,
        CustomValueEvent,
        UnitEvent,
        MoveToPointEvent,
        StartEventsEvent,
        EndEventsEvent,
    };
    static constexpr int CustomFeedrate = 4;

    void InitCreate(Velkor::CamBuilder::TurnAvoidancePathPointsBuilder* builder);

    virtual void SetValues(const Velkor::CamBuilder::TurnAvoidancePathPoint& values);
    virtual void GetValues(Velkor::CamBuilder::TurnAvoidancePathPoint* values);
    virtual void UpdateFromBuilder();
    virtual void FocusPoint();
    virtual void UpdateImage(Velkor::UICOMP* widget);
    virtual void UpdateDisplay();

    Velkor::OM::UpdateResult update() override;

    Velkor::CamBuilder::TurnAvoidancePathPointsBuilder* GetPathPointsBuilder() const;
    bool IsNewItem() const { return m_newItem; }
    void SetNewItem(bool isNew) { set_m_newItem(isNew); }
    int GetAvoidanceEvent() const { return m_avoidanceEvent; }
    bool HasPoint() const;
    // The row's values with no point and no events: what a row keeps when
    // the builder's last point went.
    void ClearPointAndEvents();

    Velkor::UICOMP_enum* GetCsMode() const { return m_csMode; }
    Velkor::UICOMP_enum* GetMotionType() const { return m_motionType; }
    PointVisual* GetPoint() const { return m_specifyPoint; }
    Velkor::UICOMP_enum* GetFeedrateMode() const { return m_feedrateMode; }
    Velkor::UICOMP_double* GetCustomFeedrateValue() const { return m_customFeedrateValue; }
    Velkor::UICOMP_enum* GetCustomFeedrateUnit() const { return m_customFeedrateUnit; }
    Velkor::UICOMP_enum* GetPointStatus() const { return m_pointStatus; }
    PostEventsCi* GetStartPathEvents() const { return m_startPathEvents; }
    PostEventsCi* GetEndPathEvents() const { return m_endPathEvents; }

private:
    void ShowCustomFeedrate();
    bool IsDeparture() const;
};

} // namespace Velkor::CamUI
