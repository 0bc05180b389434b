// The avoidance builders of a turning operation's non-cutting moves: one
// sub-builder a kind of avoidance point, the approach and departure path
// builders and their lists of path points, and the clearance limits. The
// point panels write the sub-builders' properties through bound widgets
// ("start_point_motion_type", "radial_plane_mode", ...).
//
// A path-points list holds rows of ten values. Journalled, with the
// builder's tag first, each answering 0 or a code:
//   "CAM.TurnAvoidancePathPointsBuilder" 2 (builder, mode): the list-by mode;
//     7 (builder, index, ten values): a point inserted after index (-1: first);
//     9 (builder, index, ten values): the point of index changed;
//     10 (builder, index): the point of index deleted;
//     11 (builder, index): the point above index moves down to it;
//     12 (builder, index): the point below index moves up to it.
#pragma once

#include <deque>
#include <map>
#include <vector>

#include "artisan/Builder.hxx"
#include "artisan/BuilderParts.hxx"
#include "artisan/PostEvents.hxx"

namespace Velkor::CamBuilder {

// A new events-row builder of the parameter object, owned by whoever asked.
struct PostEventsCiBuilderFactory {
    static PostEventsCiBuilder* Create(PARAM* param, int flag);
};

// The ten values of one path point, in the builder's order.
struct TurnAvoidancePathPoint {
    OM::tag_t point = 0;
    int motionType = 1;
    int feedrateMode = 0;
    double customFeedrate = 0.0;
    int unit = 0;
    int status = 1;
    int startEventsStatus = 0;
    OM::tag_t startEvents = 0;
    int endEventsStatus = 0;
    OM::tag_t endEvents = 0;
};

class TurnAvoidancePathPointsBuilder : public CamBuilder {
public:
    static constexpr const char* Interface = "CAM.TurnAvoidancePathPointsBuilder";

    int GetNumberOfPoints() const { return static_cast<int>(m_points.size()); }
    const std::vector<TurnAvoidancePathPoint>& GetAllPoints() const { return m_points; }
    OM::tag_t GetPoint(int index) const;
    int GetSelectedIndex() const { return m_selected; }
    void SetSelectedAvoidancePathPoint(int index);
    // The values of the selected point; false when none is selected.
    bool GetSelectedAvoidancePathPoint(TurnAvoidancePathPoint* values) const;
    int GetIsDeparture() const { return m_departure ? 1 : 0; }
    int GetListByMode() const { return m_listBy; }
    OM::tag_t GetMcsTag() const { return m_mcs; }
    // MCS coordinates shown as X and Z rather than X and Y.
    bool GetPlaneSwitch() const { return m_planeSwitch; }
    bool IsPointActive(int index) const;
    PARAM* GetParamObject() const { return m_param; }

#ifdef TESSARO_STANDIN
    // What the journalled operations do; each answers 0 or its code.
    [[nodiscard]] int SetListByMode(int mode);
    [[nodiscard]] int InsertPoint(int after, const TurnAvoidancePathPoint& values);
    [[nodiscard]] int ChangePoint(int index, const TurnAvoidancePathPoint& values);
    [[nodiscard]] int DeletePoint(int index);
    [[nodiscard]] int MovePoint(int operation, int index);
#endif

#ifdef TESSARO_STANDIN
    // Stand-in set-up.
    void SetParamObject(PARAM* param) { m_param = param; }
    void SetIsDeparture(bool departure) { m_departure = departure; }
    void SetMcs(OM::tag_t mcs) { m_mcs = mcs; }
    void SetPlaneSwitch(bool on) { m_planeSwitch = on; }
#endif
    void SetPoints(std::vector<TurnAvoidancePathPoint> points) { m_points = std::move(points); }
#ifdef TESSARO_STANDIN
    // The next call of `operation` answers `code` and changes nothing.
    void RefuseNext(int operation, int code) { m_refusals[operation].push_back(code); }
#endif

protected:
    using CamBuilder::CamBuilder;
    friend struct OM::detail::RegistryAccess;

private:
    int Refusal(int operation);
    std::vector<TurnAvoidancePathPoint> m_points;
    std::map<int, std::deque<int>> m_refusals;
    PARAM* m_param = nullptr;
    OM::tag_t m_mcs = 0;
    int m_selected = -1;
    int m_listBy = 0;
    bool m_departure = false;
    bool m_planeSwitch = false;
};
extern int TurnAvoidancePathPointsBuilderClassId;

// A sub-builder of one avoidance setting, on the operation's parameter object.
class TurnAvoidancePartBuilder : public CamBuilder {
public:
    PARAM* GetParamObject() const { return m_param; }
    void SetParamObject(PARAM* param) { m_param = param; }

protected:
    using CamBuilder::CamBuilder;
    friend struct OM::detail::RegistryAccess;

private:
    PARAM* m_param = nullptr;
};
extern int TurnAvoidancePartBuilderClassId;

// The approach or the departure path: "approach_path_mode" or
// "departure_path_mode" and its list of path points, made on first use.
class TurnAvoidancePathBuilder : public TurnAvoidancePartBuilder {
public:
    TurnAvoidancePathPointsBuilder* GetPathPointsBuilder();
    void cascade_destroy() override;

protected:
    using TurnAvoidancePartBuilder::TurnAvoidancePartBuilder;
    friend struct OM::detail::RegistryAccess;

private:
    BuilderParts m_parts;
};

class TurnAvoidanceApproachBuilder : public TurnAvoidancePathBuilder {
public:
    TurnAvoidancePathPointsBuilder* GetApproachPathPointsBuilder() { return GetPathPointsBuilder(); }

protected:
    using TurnAvoidancePathBuilder::TurnAvoidancePathBuilder;
    friend struct OM::detail::RegistryAccess;
};
extern int TurnAvoidanceApproachBuilderClassId;

class TurnAvoidanceDepartureBuilder : public TurnAvoidancePathBuilder {
public:
    TurnAvoidancePathPointsBuilder* GetDeparturePathPointsBuilder() { return GetPathPointsBuilder(); }

protected:
    using TurnAvoidancePathBuilder::TurnAvoidancePathBuilder;
    friend struct OM::detail::RegistryAccess;
};
extern int TurnAvoidanceDepartureBuilderClassId;

class Cutcom;

// The non-cutting moves of a turning operation: its avoidance sub-builders,
// each made on first use on the builder's parameter object.
class NcmTurningBuilder : public CamBuilder {
public:
    TurnAvoidancePartBuilder* GetAvoidanceFromBuilder();
    TurnAvoidancePartBuilder* GetAvoidanceStartBuilder();
    TurnAvoidanceApproachBuilder* GetAvoidanceApproachBuilder();
    TurnAvoidancePartBuilder* GetAvoidanceStartOfEngageBuilder();
    TurnAvoidanceDepartureBuilder* GetAvoidanceDepartureBuilder();
    TurnAvoidancePartBuilder* GetAvoidanceReturnBuilder();
    TurnAvoidancePartBuilder* GetAvoidanceGohomeBuilder();
    TurnAvoidancePartBuilder* GetAvoidanceClearanceBuilder();
    // The cutter compensation of the operation.
    Cutcom* GetCutcomBuilder();
    // The toggles of direct motion the bound widgets write:
    // "avoidance_to_start_of_engage", "avoidance_between_regions" and
    // "avoidance_after_last_retract".
    bool GetAvoidanceToStartOfEngage() const;
    bool GetAvoidanceBetweenRegions() const;
    bool GetAvoidanceAfterLastRetract() const;
    PARAM* GetParamObject() const { return m_param; }

    void SetParamObject(PARAM* param) { m_param = param; }
    void cascade_destroy() override;

protected:
    using CamBuilder::CamBuilder;
    friend struct OM::detail::RegistryAccess;

private:
    template <class T>
    T* Part(int role, const char* className);
    BuilderParts m_parts;
    PARAM* m_param = nullptr;
};
extern int NcmTurningBuilderClassId;

} // namespace Velkor::CamBuilder

#include "artisan/TurnRoughBuilders.hxx"

namespace Velkor::CamBuilder {

// Stand-in: a turning operation builder whose non-cutting moves are turning
// avoidance, made on first use on the operation's parameter object.
class TurningNcmOperationBuilder : public TurningOperationBuilder {
protected:
    using TurningOperationBuilder::TurningOperationBuilder;
    friend struct OM::detail::RegistryAccess;
};

} // namespace Velkor::CamBuilder
