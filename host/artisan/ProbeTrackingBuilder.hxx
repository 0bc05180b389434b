// The builder of a probe's tracking point: the solid tracking point
// (location, offsets) with the stylus axis and the top face of the stem.
//
// "CAM.Tool" 3 and, in the inspection application, "CAM.InspectionTool" 1
// (tool tag, tracking-point tag or 0 for a new one, out builder tag) make it.
// "CAM.ProbeTrackingBuilder" reads the axis (1: tag, out axis tag) and the
// stem top (3: tag, out face tag) and deletes the row's tracking point from
// its tool (5: tag), the row builder's delete operation.
#pragma once

#include <string>
#include <vector>

#include "artisan/TrackingBuilders.hxx"

namespace Velkor::CamBuilder {

class ProbeTrackingBuilder : public SolidTrackingBuilder {
public:
    // The stylus axis, a smart direction (0: none), written directly.
    OM::tag_t GetTPAxisTag() const;
    void SetTPAxisTag(OM::tag_t axis);
    // The top face of the stem (0: none), written directly.
    OM::tag_t GetTPStemTopTag() const;
    void SetTPStemTopTag(OM::tag_t face);

#ifdef TESSARO_STANDIN
    OM::tag_t GetToolTag() const { return m_tool; }
    void SetToolTag(OM::tag_t tool) { m_tool = tool; }
#endif
    void LoadFromTrackpoint() override;

protected:
    using SolidTrackingBuilder::SolidTrackingBuilder;
    friend struct OM::detail::RegistryAccess;

private:
    OM::tag_t m_tool = 0;
    OM::tag_t m_axis = 0;
    OM::tag_t m_stemTop = 0;
};
extern int ProbeTrackingBuilderClassId;

} // namespace Velkor::CamBuilder

namespace artisan {
#ifdef TESSARO_STANDIN
// Stand-in, until the next reset: a probe's tracking point with its
// location, axis (a smart direction) and stem top, added to the tool's
// tracking points (0 when `tool` is no tool).
Velkor::OM::tag_t add_probe_trackpoint(Velkor::OM::tag_t tool, const std::string& name, int adjust,
                                       Velkor::OM::tag_t location, Velkor::OM::tag_t axis, Velkor::OM::tag_t stemTop);
#endif
} // namespace artisan
