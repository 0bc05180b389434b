/*
 * Makes the probe tracking builder known to the host and ties it to the journal operations that
 * create it, read it and delete its tracking point. Axis and stem top are kept twice, in the
 * builder's members and in the solid data of the held tracking point: the setters write both, and
 * LoadFromTrackpoint copies the point's values back. The creating handler also stores the tool's
 * tag in the builder, and the delete operation later needs that tag to find the list the point
 * must leave. The function at the end builds a complete tracking point on a tool without a
 * builder.
 */
#include "artisan/ProbeTrackingBuilder.hxx"

#include <algorithm>
#include <vector>

#include "kernos/Registry.hxx"
#include "machina/Cutter.hxx"
#include "machina/Param.hxx"
#include "machina/Turning.hxx"
#include "scribe/Journal.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamBuilder {

namespace {

// Runs during static initialisation. The name given here must match the strings passed to
// OM_ask_class_id and host_create further down.
const int probeTrackingRegistered = [] {
    OM::registry::add_host_class_of<ProbeTrackingBuilder>("Velkor::CamBuilder::ProbeTrackingBuilder",
                                                          "Velkor::CamBuilder::SolidTrackingBuilder");
    return 0;
}();

// The tool's tracking points (parameter 1060).
constexpr int ProbeToolTrackpoints = 1060;

// Asks twice: the first call has no room and a null buffer and yields only the count, the second
// fills a vector of that size. A negative answer is raised to 0 before the cast, since -1 as a
// size_t would ask for an enormous vector.
std::vector<OM::tag_t> ProbeToolTrackpointTags(const CUTTER* tool)
{
    std::vector<OM::tag_t> tags(
        static_cast<std::size_t>(std::max(0, PARAM_ask_tag_list(tool, ProbeToolTrackpoints, 0, nullptr))));
    if (!tags.empty())
        PARAM_ask_tag_list(tool, ProbeToolTrackpoints, static_cast<int>(tags.size()), tags.data());
    return tags;
}

void SetProbeToolTrackpointTags(CUTTER* tool, const std::vector<OM::tag_t>& tags)
{
    PARAM_set_tag_list(tool, ProbeToolTrackpoints, static_cast<int>(tags.size()), tags.data());
}

} // namespace

OM::tag_t ProbeTrackingBuilder::GetTPAxisTag() const
{
    standin::record("ProbeTrackingBuilder::GetTPAxisTag", standin::args(this), standin::args(m_axis));
    return m_axis;
}

// With no tracking point held, the value stays in the member alone and GetTPAxisTag still returns
// it.
void ProbeTrackingBuilder::SetTPAxisTag(OM::tag_t axis)
{
    standin::record("ProbeTrackingBuilder::SetTPAxisTag", standin::args(this, axis));
    m_axis = axis;
    if (TRACKPOINT* point = HeldTrackpoint())
        point->solid().axis = axis;
}

OM::tag_t ProbeTrackingBuilder::GetTPStemTopTag() const
{
    standin::record("ProbeTrackingBuilder::GetTPStemTopTag", standin::args(this), standin::args(m_stemTop));
    return m_stemTop;
}

void ProbeTrackingBuilder::SetTPStemTopTag(OM::tag_t face)
{
    standin::record("ProbeTrackingBuilder::SetTPStemTopTag", standin::args(this, face));
    m_stemTop = face;
    if (TRACKPOINT* point = HeldTrackpoint())
        point->solid().stemTop = face;
}

// The base class loads its part first. With no tracking point held, axis and stem top keep their
// earlier values instead of going back to 0.
void ProbeTrackingBuilder::LoadFromTrackpoint()
{
    SolidTrackingBuilder::LoadFromTrackpoint();
    if (const TRACKPOINT* point = HeldTrackpoint()) {
        m_axis = point->solid().axis;
        m_stemTop = point->solid().stemTop;
    }
}

namespace {

ProbeTrackingBuilder* ProbeTrackingJournalBuilder(std::vector<JAM::Argument>& arguments)
{
    // Looked up once, on the first journal call, and kept for later ones. Callers must check the
    // returned builder for null.
    static const int builderClass = OM_ask_class_id("Velkor::CamBuilder::ProbeTrackingBuilder");
    return scribe::object_argument<ProbeTrackingBuilder>(arguments, builderClass);
}

// A builder on the tool's tracking point of the tag, or on a new one the
// tool takes when the tool dialog commits its rows.
int MakeProbeTrackingBuilder(std::vector<JAM::Argument>& arguments)
{
    return AnswerTrackingBuilder(arguments, [](CUTTER* tool) {
        auto* builder = host_create<ProbeTrackingBuilder>("Velkor::CamBuilder::ProbeTrackingBuilder");
        // Without this tag operation 5 would find no tool and would leave the point's tag in the
        // tool's list.
        builder->SetToolTag(OM_ask_object_tag(tool));
        return builder;
    });
}

const bool probeTrackingJournal = [] {
    scribe::set_default_handler("CAM.Tool", 3, MakeProbeTrackingBuilder);
    scribe::set_default_handler("CAM.InspectionTool", 1, MakeProbeTrackingBuilder);
    struct Read {
        int operation;
        OM::tag_t (ProbeTrackingBuilder::*get)() const;
    };
    // One handler body serves both reads: operation 1 runs GetTPAxisTag and operation 3 runs
    // GetTPStemTopTag through the member pointer. The handler captures the entry by value because
    // it is called long after this loop and its list are gone.
    for (const Read& read :
         {Read{1, &ProbeTrackingBuilder::GetTPAxisTag}, Read{3, &ProbeTrackingBuilder::GetTPStemTopTag}})
        scribe::set_default_handler("CAM.ProbeTrackingBuilder", read.operation,
                                    [read](std::vector<JAM::Argument>& arguments) {
                                        ProbeTrackingBuilder* builder = ProbeTrackingJournalBuilder(arguments);
                                        OM::tag_t* const* out = scribe::argument<OM::tag_t*>(arguments, 1);
                                        if (!builder || !out || !*out)
                                            return 1;
                                        **out = (builder->*read.get)();
                                        return 0;
                                    });
    // The row builder's delete: its tracking point leaves the tool.
    scribe::set_default_handler("CAM.ProbeTrackingBuilder", 5, [](std::vector<JAM::Argument>& arguments) {
        ProbeTrackingBuilder* builder = ProbeTrackingJournalBuilder(arguments);
        if (!builder)
            return 1;
        // A tool tag of 0 skips the lookup and leaves the object null.
        OM::Object* object = builder->GetToolTag() ? OM_ask_object_of_tag(builder->GetToolTag()) : nullptr;
        if (TRACKPOINT* point = builder->GetTrackpoint(); point && OM::registry::is_a(object, "Velkor::CUTTER")) {
            auto* tool = static_cast<CUTTER*>(object);
            std::vector<OM::tag_t> tags = ProbeToolTrackpointTags(tool);
            // The point is asked for its tag here, so this has to come before DiscardTrackpoint.
            // With tags 7, 9, 12 and a point tagged 9, the tool is left with 7, 12.
            std::erase(tags, OM_ask_object_tag(point));
            SetProbeToolTrackpointTags(tool, tags);
        }
        // Reached even when there was no point or no tool to update, and the operation still
        // answers 0.
        builder->DiscardTrackpoint();
        return 0;
    });
    return true;
}();

} // namespace

} // namespace Velkor::CamBuilder

namespace artisan {

Velkor::OM::tag_t add_probe_trackpoint(Velkor::OM::tag_t tool, const std::string& name, int adjust,
                                       Velkor::OM::tag_t location, Velkor::OM::tag_t axis, Velkor::OM::tag_t stemTop)
{
    // The tag is checked before the point is made, so a tag that names no tool returns 0 and
    // creates nothing.
    Velkor::OM::Object* object = tool ? OM_ask_object_of_tag(tool) : nullptr;
    if (!Velkor::OM::registry::is_a(object, "Velkor::CUTTER"))
        return 0;
    auto* cutter = static_cast<Velkor::CUTTER*>(object);
    Velkor::TRACKPOINT* point = machina::make_trackpoint(name.c_str(), 0.0, 0.0);
    point->solid().adjust = adjust;
    point->solid().entity = location;
    point->solid().axis = axis;
    point->solid().stemTop = stemTop;
    // The list is read, extended and written back as a whole: 7, 9 and a new point 12 become 7, 9,
    // 12.
    std::vector<Velkor::OM::tag_t> tags = Velkor::CamBuilder::ProbeToolTrackpointTags(cutter);
    tags.push_back(OM_ask_object_tag(point));
    Velkor::CamBuilder::SetProbeToolTrackpointTags(cutter, tags);
    return OM_ask_object_tag(point);
}

} // namespace artisan
