// Host builders of the surface-contour non-cutting moves beside the
// operation's own: one engage or retract move, and one transfer (a move
// away from the part, a traverse and a move back). Values that bound widgets
// write live in properties of the names the widgets are bound to; types,
// planes, points and event sets change through the journalled operations.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "artisan/NcmBuilders.hxx"

namespace Velkor::CamBuilder {

class UdeSet;

// One engage or retract move of surface contouring. Type codes: 0 same as
// the open area, 1 same as engage, 2 linear, 3 along a vector, 4 normal to
// the part, 5 to 8 the arcs, 9 and 10 helical, 11 plunge or lift, 12 none,
// 13 by points.
class NcmScEngRetBuilder : public NcmBuilder {
public:
    int GetType() const { return m_type; }
    void SetType(int type);
    OM::tag_t GetVector() const;
    // 0 a distance, 1 a plane.
    int GetMeasureFrom() const;
    // The points, in an array the caller frees with SM_free (null when none).
    void GetPoints(int* count, OM::tag_t** points) const;
    void SetPoints(std::vector<OM::tag_t> points);
    double GetArcAngle() const;
    double GetSwingAngle() const;
    double GetRampAngle() const;
    bool GetUseEffectDist() const;
    InheritableToolDepBuilder* GetLengthBuilder();
    InheritableToolDepBuilder* GetHeightBuilder();
    InheritableToolDepBuilder* GetRadiusBuilder();
    InheritableToolDepBuilder* GetDiameterBuilder();
    InheritableToolDepBuilder* GetLinearExtensionBuilder();
    InheritableToolDepBuilder* GetEffectDistBuilder();
    InheritableDoubleBuilder* GetHelicalRampAngleBuilder();
    CamPlane* GetPlaneBuilder();
    OM::tag_t GetPlane() const { return m_plane; }
    void SetPlane(OM::tag_t plane);

protected:
    using NcmBuilder::NcmBuilder;
    friend struct OM::detail::RegistryAccess;

private:
    InheritableToolDepBuilder* Distance(int slot);
    int m_type = 2;
    OM::tag_t m_plane = 0;
    std::vector<OM::tag_t> m_points;
};
extern int NcmScEngRetBuilderClassId;

// One transfer. Approach and departure methods: 0 same as between regions,
// 1 none, 2 along the tool axis, 3 along a vector, 4 to 7 from or to the
// clearance (tool axis, shortest distance, vector, tangent). Traverse types:
// 0 same as between regions, 1 clearance, 2 lowest safe Z, 3 direct, 4 smooth.
class NcmTransferBuilder : public NcmBuilder {
public:
    // The moves, by place: 0 approach, 1 departure, 2 traverse.
    enum Move { Approach, Departure, Traverse };

    // Which parts the transfer has, and what it allows (data of the builder).
    bool HasApproach() const { return m_has[Approach]; }
    bool HasDeparture() const { return m_has[Departure]; }
    bool HasTraverse() const { return m_has[Traverse]; }
    bool AllowSame() const { return m_allowSame; }
    bool AllowToolAxis() const { return m_allowToolAxis; }

    int GetApproachMethod() const;
    int GetDepartureMethod() const;
    int GetTraverseType() const;
    int GetApproachToolAxisOption() const;
    int GetDepartureToolAxisOption() const;
    OM::tag_t GetApproachVector() const;
    OM::tag_t GetDepartureVector() const;
    OM::tag_t GetApproachToolAxis() const;
    OM::tag_t GetDepartureToolAxis() const;
    NcmClearanceBuilder* GetApproachClearanceBuilder();
    NcmClearanceBuilder* GetDepartureClearanceBuilder();
    NcmClearanceBuilder* GetTraverseClearanceBuilder();
    InheritableToolDepBuilder* GetApproachHeightBuilder();
    InheritableToolDepBuilder* GetApproachLengthBuilder();
    InheritableToolDepBuilder* GetDepartureHeightBuilder();
    InheritableToolDepBuilder* GetDepartureLengthBuilder();
    InheritableToolDepBuilder* GetTraverseDistanceBuilder();
    // The tag of a move's event set (its path object), 0 when none.
    OM::tag_t GetApproachPostCommands() const { return m_postCommands[Approach]; }
    void SetApproachPostCommands(OM::tag_t events);
    OM::tag_t GetDeparturePostCommands() const { return m_postCommands[Departure]; }
    void SetDeparturePostCommands(OM::tag_t events);
    OM::tag_t GetTraversePostCommands() const { return m_postCommands[Traverse]; }
    void SetTraversePostCommands(OM::tag_t events);
#ifdef TESSARO_STANDIN
    // The event-set builder of a move ("CAM.NcmTransferBuilder" 34 to 36),
    // made with the events that may be added the first time.
    UdeSet* EventSetBuilder(Move move);

    // Stand-in set-up.
    void SetParts(bool approach, bool departure, bool traverse);
#endif
    void SetAllowSame(bool allow) { m_allowSame = allow; }
    void SetAllowToolAxis(bool allow) { m_allowToolAxis = allow; }
#ifdef TESSARO_STANDIN
    // The code operation 34, 35 or 36 answers for `move` (0: the set).
    void RefuseEventSet(Move move, int code) { m_eventSetRefusal[move] = code; }
    int EventSetRefusal(Move move) const { return m_eventSetRefusal[move]; }
    // The events a new event set offers: name and label.
    void SetAvailableEvents(std::vector<std::pair<std::string, std::string>> events) { m_available = std::move(events); }
#endif

protected:
    using NcmBuilder::NcmBuilder;
    friend struct OM::detail::RegistryAccess;

private:
    void SetPostCommands(Move move, OM::tag_t events);
    bool m_has[3] = {true, true, true};
    bool m_allowSame = false;
    bool m_allowToolAxis = false;
    OM::tag_t m_postCommands[3] = {0, 0, 0};
    int m_eventSetRefusal[3] = {0, 0, 0};
    std::vector<std::pair<std::string, std::string>> m_available;
};
extern int NcmTransferBuilderClassId;

} // namespace Velkor::CamBuilder
