// The builders of tracking points picked on a tool's solid, the list
// builder of a tool's tracking points, and the solid entities a tracking
// point is picked on (points, arcs, faces with their forms and edges).
//
// "CAM.SolidTrackingBuilder" reads (1, 3, 5: tag, out value) and writes
// (2, 4, 6: tag, value) the X, Y and Z offsets and reads the picked entity
// (7: tag, out tag). "CAM.Tool" 2 (tool tag, tracking-point tag or 0 for a
// new one, out builder tag) makes the builder of a generic tool's tracking
// point.
#pragma once

#include <functional>
#include <vector>

#include "artisan/ToolBuilders.hxx"
#include "scribe/Journal.hxx"

namespace Velkor {
class CUTTER;
class PARAM;
} // namespace Velkor

namespace Velkor::CamBuilder {

class SolidTrackingBuilder : public TrackpointBuilder {
public:
    // The entity the point is picked on (0: none), written directly.
    OM::tag_t GetTPLocationTag() const;
    void SetTPLocationTag(OM::tag_t entity);

    void LoadFromTrackpoint() override;

#ifdef TESSARO_STANDIN
    // Stand-in state, as the journal writes and reads it (axis 0 X, 1 Y, 2 Z).
    double GetOffset(int axis) const;
    void SetOffset(int axis, double value);
    double GetXOffset() const { return GetOffset(0); }
    double GetYOffset() const { return GetOffset(1); }
    double GetZOffset() const { return GetOffset(2); }
#endif

protected:
    using TrackpointBuilder::TrackpointBuilder;
    friend struct OM::detail::RegistryAccess;

private:
    OM::tag_t m_location = 0;
    double m_offsets[3] = {0.0, 0.0, 0.0};
};
extern int SolidTrackingBuilderClassId;

// A tracking point of a generic tool (a tool defined by a solid).
class GenericTrackingBuilder : public SolidTrackingBuilder {
public:
#ifdef TESSARO_STANDIN
    OM::tag_t GetToolTag() const { return m_tool; }
    void SetToolTag(OM::tag_t tool) { m_tool = tool; }
#endif

protected:
    using SolidTrackingBuilder::SolidTrackingBuilder;
    friend struct OM::detail::RegistryAccess;

private:
    OM::tag_t m_tool = 0;
};
extern int GenericTrackingBuilderClassId;

#ifdef TESSARO_STANDIN
// The stand-in's answer to the journalled operations that make a tracking
// point's row builder (tool tag, tracking-point tag or 0 for a new point,
// out builder tag): `make` gives the builder for the tool, which then takes
// the tracking point; the host owns it until the reset. 1 for arguments that
// are no tool or no tracking point.
int AnswerTrackingBuilder(std::vector<JAM::Argument>& arguments,
                          const std::function<SolidTrackingBuilder*(CUTTER* tool)>& make);
#endif

struct CamListBuilderFactory {
    // The list builder of an object's rows (a tool's tracking points).
    static CamListBuilder* Create(PARAM* object);
};

} // namespace Velkor::CamBuilder

// Entity types and forms a tracking point of a solid tool is picked on.
constexpr int OBJ_POINT_TYPE = 2;
constexpr int OBJ_ARC_TYPE = 5;
// Forms of entities of OBJ_SOLID_BODY_TYPE.
constexpr int SOLID_FORM_SPHERE = 3;
constexpr int SOLID_FORM_PLANE = 21;
constexpr int SOLID_FORM_TORUS = 24;
// The edge type of a circular edge.
constexpr int EDGE_TYPE_CIRCLE = 3002;

// The form of a solid entity (0: none or not solid); a scripted answer
// ("OBJ_ask_solid_form") comes first.
int OBJ_ask_solid_form(Velkor::OM::tag_t entity);
// The type of an edge (0: none).
int PX_edge_ask_type(Velkor::OM::tag_t edge);

namespace artisan {
#ifdef TESSARO_STANDIN
// Stand-in, until the next reset: a point entity, and a face of a solid
// body of a form, with the edge types of its edges (one edge each).
Velkor::OM::tag_t make_tracking_point_entity(const std::string& name);
Velkor::OM::tag_t make_tracking_face(const std::string& name, int form, const std::vector<int>& edgeTypes);
// The form of any solid entity and the type of an edge.
void set_solid_form(Velkor::OM::tag_t entity, int form);
void set_edge_type(Velkor::OM::tag_t edge, int type);
#endif
} // namespace artisan
