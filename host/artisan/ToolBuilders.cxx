/*
 * Implements the tool builders: the tool-as-part data, the tracking point link, the general tool
 * settings and the milling dimensions. Sub-builders are fetched from a parts store by key, and
 * those that work on the cutter are handed the current tool each time they are requested. Milling
 * dimensions stay in their sub-builders until OnCommit writes four of them to the cutter, whereas
 * the material is written straight to the parameter object. Journal handlers installed at load
 * change the same members as the direct methods.
 */
#include "artisan/ToolBuilders.hxx"

#include <algorithm>
#include <variant>

#include "artisan/HolderSectionBuilder.hxx"
#include "artisan/Inheritable.hxx"
#include "kernos/Memory.hxx"
#include "kernos/Registry.hxx"
#include "machina/Cutter.hxx"
#include "machina/ParamValues.hxx"
#include "scribe/Journal.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamBuilder {

namespace {

// Parameter index under which SetMaterialValue stores the material tag on the tool.
constexpr int MaterialParam = 4001;

// Nothing reads this constant; its initialiser runs at load to register the classes. ToolBuilder
// comes before MillingToolBuilder, which names it as parent.
const int toolBuilderClasses [[maybe_unused]] = [] {
    OM::registry::add_host_class_of<ManageToolPartBuilder>("Velkor::CamBuilder::ManageToolPartBuilder",
                                                           "Velkor::CamBuilder::CamBuilder");
    OM::registry::add_host_class_of<CamListBuilder>("Velkor::CamBuilder::CamListBuilder",
                                                    "Velkor::CamBuilder::CamBuilder");
    OM::registry::add_host_class_of<TrackpointBuilder>("Velkor::CamBuilder::TrackpointBuilder",
                                                       "Velkor::CamBuilder::CamBuilder");
    OM::registry::add_host_class_of<ToolBuilder>("Velkor::CamBuilder::ToolBuilder",
                                                 "Velkor::CamBuilder::ParamBuilder");
    OM::registry::add_host_class_of<MillingToolBuilder>("Velkor::CamBuilder::MillingToolBuilder",
                                                        "Velkor::CamBuilder::ToolBuilder");
    return 0;
}();

} // namespace

// ---- tool as part -----------------------------------------------------------------

void ManageToolPartBuilder::GetCuttingGeometries(int* count, OM::tag_t** objects) const
{
    *count = static_cast<int>(m_cutting.size());
    *objects = nullptr;
    // The caller receives its own SM_alloc array, so later changes to m_cutting do not reach it.
    // An empty list gives a count of 0 and a null pointer.
    if (!m_cutting.empty()) {
        *objects = static_cast<OM::tag_t*>(SM_alloc(m_cutting.size() * sizeof(OM::tag_t)));
        std::copy(m_cutting.begin(), m_cutting.end(), *objects);
    }
    standin::record("ManageToolPartBuilder::GetCuttingGeometries", standin::args(this), standin::args(*count));
}

bool ManageToolPartBuilder::ComputeTrackPointOffsetsFromJunctions(double* x, double* y) const
{
    // Both junctions must be set. The answer is then the pair last given to SetTrackPointOffsets,
    // not a measurement: with offsets 2.5 and 1.0 but no tool tip, the result is false with 0.0
    // and 0.0.
    const bool computed = m_mounting != 0 && m_toolTip != 0;
    *x = computed ? m_offsets[0] : 0.0;
    *y = computed ? m_offsets[1] : 0.0;
    standin::record("ManageToolPartBuilder::ComputeTrackPointOffsetsFromJunctions", standin::args(this),
                    standin::args(computed, *x, *y));
    return computed;
}

void ManageToolPartBuilder::SetJunctionDisplay(int setting)
{
    standin::record("ManageToolPartBuilder::SetJunctionDisplay", standin::args(this, setting));
    m_junctionDisplay = setting;
}

void ManageToolPartBuilder::SetJunctions(OM::tag_t mounting, OM::tag_t toolTip)
{
    // Either tag may be 0, which marks that junction as unset and makes the offset computation
    // answer false. The tool tip kind is left alone here; journal operation 6 sets it.
    m_mounting = mounting;
    m_toolTip = toolTip;
}

void ManageToolPartBuilder::SetTrackPointOffsets(double x, double y)
{
    m_offsets[0] = x;
    m_offsets[1] = y;
}

// Handlers for the journalled edits of a tool part. They write the builder's members directly and
// answer 1 on refusal, before anything has been changed, or 0 on success.
struct ManageToolPartJournal {
    static ManageToolPartBuilder* Of(std::vector<JAM::Argument>& arguments)
    {
        static const int manageToolPartClass = OM_ask_class_id("Velkor::CamBuilder::ManageToolPartBuilder");
        return scribe::object_argument<ManageToolPartBuilder>(arguments, manageToolPartClass);
    }

    static OM::tag_t TagAt(std::vector<JAM::Argument>& arguments, std::size_t at)
    {
        // An absent tag reads as 0, so operations 4 and 6 clear their junction when no tag is
        // given instead of refusing.
        const OM::tag_t* tag = scribe::argument<OM::tag_t>(arguments, at);
        return tag ? *tag : 0;
    }

    static void Install()
    {
        scribe::set_default_handler("CAM.ManageToolPartBuilder", 2, [](std::vector<JAM::Argument>& arguments) {
            ManageToolPartBuilder* builder = Of(arguments);
            // The test below is on the pointer, so a journalled false is accepted as a value and
            // only a missing one is refused.
            const bool* on = scribe::argument<bool>(arguments, 1);
            if (!builder || !on)
                return 1;
            builder->m_export = *on;
            return 0;
        });
        scribe::set_default_handler("CAM.ManageToolPartBuilder", 4, [](std::vector<JAM::Argument>& arguments) {
            ManageToolPartBuilder* builder = Of(arguments);
            if (!builder)
                return 1;
            builder->m_mounting = TagAt(arguments, 1);
            return 0;
        });
        scribe::set_default_handler("CAM.ManageToolPartBuilder", 6, [](std::vector<JAM::Argument>& arguments) {
            ManageToolPartBuilder* builder = Of(arguments);
            // The kind is optional and becomes 0 when left out. A new tool tip therefore never
            // keeps the kind of the previous one.
            const int* kind = scribe::argument<int>(arguments, 2);
            if (!builder)
                return 1;
            builder->m_toolTip = TagAt(arguments, 1);
            builder->m_toolTipKind = kind ? *kind : 0;
            return 0;
        });
        scribe::set_default_handler("CAM.ManageToolPartBuilder", 7, [](std::vector<JAM::Argument>& arguments) {
            ManageToolPartBuilder* builder = Of(arguments);
            const int* count = scribe::argument<int>(arguments, 1);
            OM::tag_t* const* objects = scribe::argument<OM::tag_t*>(arguments, 2);
            // A count of 0 is valid without an array and clears the list. A count of 3 with a null
            // array, or any negative count, is refused and the old list stays.
            if (!builder || !count || *count < 0 || (*count > 0 && (!objects || !*objects)))
                return 1;
            // The tags are copied, so the journal's array need not outlive the call.
            builder->m_cutting.assign(*count > 0 ? *objects : nullptr, *count > 0 ? *objects + *count : nullptr);
            return 0;
        });
    }
};

namespace {
// Runs Install once at load; the value itself carries no meaning.
const bool manageToolPartJournal = [] {
    ManageToolPartJournal::Install();
    return true;
}();
} // namespace

// ---- tracking points -------------------------------------------------------------

TRACKPOINT* TrackpointBuilder::GetTrackpoint() const
{
    // The point is kept as a tag and resolved on each call. An unset tag, or one whose object is
    // not a TRACKPOINT, yields null instead of a wrongly typed pointer.
    OM::Object* object = m_point ? OM_ask_object_of_tag(m_point) : nullptr;
    auto* point = OM::registry::is_a(object, "Velkor::TRACKPOINT") ? static_cast<TRACKPOINT*>(object) : nullptr;
    standin::record("TrackpointBuilder::GetTrackpoint", standin::args(this), standin::args(point));
    return point;
}

void TrackpointBuilder::SetTrackpoint(TRACKPOINT* point) { m_point = point ? OM_ask_object_tag(point) : 0; }

// ---- tools ------------------------------------------------------------------------

CUTTER* ToolBuilder::GetTool() const
{
    // A tool builder may have no parameter object, or one that is not a cutter. Both give null, so
    // callers must check the result as OnCommit does.
    PARAM* param = GetParamObject();
    return OM::registry::is_a(param, "Velkor::CUTTER") ? static_cast<CUTTER*>(param) : nullptr;
}

InheritableIntBuilder* ToolBuilder::GetTLNumberBuilder()
{
    return m_parts.Get<InheritableIntBuilder>(NumberPart, "Velkor::CamBuilder::InheritableIntBuilder");
}

InheritableIntBuilder* ToolBuilder::GetTLHolderNumberBuilder()
{
    return m_parts.Get<InheritableIntBuilder>(HolderNumberPart, "Velkor::CamBuilder::InheritableIntBuilder");
}

ManageToolPartBuilder* ToolBuilder::GetManageToolPartBuilder()
{
    auto* part = m_parts.Get<ManageToolPartBuilder>(ManageToolPartPart, "Velkor::CamBuilder::ManageToolPartBuilder");
    // Refreshed on each request, so the part follows the builder's current tool; it receives null
    // when GetTool finds no cutter.
    part->SetTool(GetTool());
    return part;
}

bool ToolBuilder::Flag(const char* property) const
{
    const PropertyValue value = GetProperty(property);
    // Only a stored bool counts. A property that is missing or holds another type, even the
    // integer 1, reads as false.
    const bool* flag = std::get_if<bool>(&value);
    return flag && *flag;
}

// The text lives in the property map; the answer is a copy the builder keeps.
const char* ToolBuilder::Text(const char* property) const
{
    const PropertyValue value = GetProperty(property);
    const std::string* text = std::get_if<std::string>(&value);
    // The copy is needed because value dies with this call. One buffer serves every property, so a
    // returned pointer holds only until the next Text call on this builder; copy the first text
    // before asking for a second.
    m_text = text ? *text : "";
    return m_text.c_str();
}

void ToolBuilder::SetTLLibref(const char* libref)
{
    standin::record("ToolBuilder::SetTLLibref", standin::args(this, libref));
    // Wrapped in std::string so the property holds the type Text looks for. A null libref is
    // stored as empty text.
    SetProperty("tl_libref", std::string(libref ? libref : ""));
}

const char* ToolBuilder::GetChannelNames(int index) const
{
    // Any index outside 0 to count - 1 gives an empty string, never null. A known name points into
    // m_channels and is good only until SetChannels replaces the list.
    const bool known = index >= 0 && index < GetChannelCount();
    return known ? m_channels[static_cast<std::size_t>(index)].c_str() : "";
}

void ToolBuilder::SetMaterialValue(OM::tag_t material)
{
    standin::record("ToolBuilder::SetMaterialValue", standin::args(this, material));
    // Takes effect at once, without waiting for a commit. With no parameter object the call is
    // recorded but nothing is stored.
    if (PARAM* tool = GetParamObject())
        PARAM_set_tag(tool, MaterialParam, material);
}

void ToolBuilder::SetUnloadOnDestroy(bool unload)
{
    standin::record("ToolBuilder::SetUnloadOnDestroy", standin::args(this, unload));
    m_unloadOnDestroy = unload;
}

void ToolBuilder::SetChannels(std::vector<std::string> names, int current)
{
    m_channels = std::move(names);
    // The index is stored as given, without a check against the new list, so the caller must pass
    // one that fits the names.
    m_currentChannel = current;
}

void ToolBuilder::ChooseChannel(const char* name)
{
    // The first match wins: with channels A, B, B, choosing B selects index 1. A null name is
    // searched for as empty text.
    auto found = std::find(m_channels.begin(), m_channels.end(), std::string(name ? name : ""));
    // An unknown name leaves the current channel as it was, and the caller is not told.
    if (found != m_channels.end())
        m_currentChannel = static_cast<int>(found - m_channels.begin());
}

void ToolBuilder::cascade_destroy()
{
    // The sub-builders are deleted before the base class takes this builder down, as they belong
    // to it.
    m_parts.DeleteAll();
    ParamBuilder::cascade_destroy();
}

InheritableDoubleBuilder* MillingToolBuilder::Dimension(int part)
{
    // Dimension, ToolDependent and Count draw on the same store, so a part key must stay with one
    // of the three; asking for it through another would request a different type under the same
    // key.
    return Parts().Get<InheritableDoubleBuilder>(part, "Velkor::CamBuilder::InheritableDoubleBuilder");
}

InheritableToolDepBuilder* MillingToolBuilder::ToolDependent(int part)
{
    return Parts().Get<InheritableToolDepBuilder>(part, "Velkor::CamBuilder::InheritableToolDepBuilder");
}

InheritableIntBuilder* MillingToolBuilder::Count(int part)
{
    return Parts().Get<InheritableIntBuilder>(part, "Velkor::CamBuilder::InheritableIntBuilder");
}

HolderSectionBuilder* MillingToolBuilder::GetHolderSectionBuilder()
{
    auto* sections = Parts().Get<HolderSectionBuilder>(HolderSectionPart, "Velkor::CamBuilder::HolderSectionBuilder");
    // As with the tool part, the current cutter is passed on at each request, so the sections do
    // not keep an earlier one.
    sections->SetTool(GetTool());
    return sections;
}

CamBuilder* MillingToolBuilder::GetMillingTrackpointBuilder()
{
    const char* trackpointClass = "Velkor::CamBuilder::MillingTrackpointBuilder";
    // The class is chosen by what is registered at the time of the call: the milling one if
    // present, else the general tool list. The return type is CamBuilder because it has to cover
    // both.
    if (!OM::registry::find(trackpointClass))
        trackpointClass = "Velkor::CamBuilder::ToolListBuilder";
    auto* points = Parts().Get<CamBuilder>(TrackpointListPart, trackpointClass);
    // Checked on the object and not on the chosen name, so the tool is passed on to whatever is a
    // ToolListBuilder, and an unrelated class is never cast to one.
    if (OM::registry::is_a(points, "Velkor::CamBuilder::ToolListBuilder"))
        static_cast<ToolListBuilder*>(points)->SetTool(GetTool());
    return points;
}

void MillingToolBuilder::OnCommit()
{
    // Without a cutter there is nothing to write to, so the commit ends quietly and the
    // sub-builders keep their values.
    CUTTER* tool = GetTool();
    if (!tool)
        return;
    struct Named {
        const char* name;
        MillingPart part;
    };
    // Pairs each cutter dimension name with the part that supplies it. Only these four are written
    // here; a further dimension needs its own row to reach the cutter through this commit.
    static constexpr Named dimensions[] = {
        {"D", DiameterPart}, {"L", HeightPart}, {"FL", FluteLengthPart}, {"R1", LowerRadiusPart}};
    // Dimension is used instead of the public getters, so the commit does not pass through
    // standin::answered. A diameter part holding 12.0 is written to the cutter as D = 12.0.
    for (const Named& named : dimensions)
        machina::set_tool_dimension(tool, named.name, Dimension(named.part)->GetValue());
}

namespace {

// "CAM.ToolBuilder" 14 chooses a channel by name; "CAM.Tool" 4 updates the
// tool from the library (answered by "tool update", 0 by default).
const bool toolJournal = [] {
    scribe::set_default_handler("CAM.ToolBuilder", 14, [](std::vector<JAM::Argument>& arguments) {
        static const int toolBuilderClass = OM_ask_class_id("Velkor::CamBuilder::ToolBuilder");
        ToolBuilder* builder = scribe::object_argument<ToolBuilder>(arguments, toolBuilderClass);
        const char* name = scribe::text_argument(arguments, 1);
        // Only a missing builder or name is refused. A name that matches no channel still answers
        // 0, with the channel unchanged.
        if (!builder || !name)
            return 1;
        builder->ChooseChannel(name);
        return 0;
    });
    scribe::set_default_handler("CAM.Tool", 4, [](std::vector<JAM::Argument>& arguments) {
        static const int toolClass = OM_ask_class_id("Velkor::CUTTER");
        // The first argument is the cutter itself, not its builder. The handler checks it but does
        // not alter it; the result comes from the prepared answer.
        if (!scribe::object_argument<CUTTER>(arguments, toolClass))
            return 1;
        return standin::next_answer("tool update", 0);
    });
    return true;
}();

} // namespace

bool ToolBuilder::GetTLManualToolChange() const
{
    return standin::answered("ToolBuilder::GetTLManualToolChange", this, Flag("tl_manual_tool_change"));
}

InheritableDoubleBuilder* MillingToolBuilder::GetTLDiameterBuilder()
{
    // The part is fetched before standin::answered is called, since it is an argument, and the
    // same pattern holds for the getters below. This is the part OnCommit writes as D.
    return standin::answered("MillingToolBuilder::GetTLDiameterBuilder", this, Dimension(DiameterPart));
}

InheritableDoubleBuilder* MillingToolBuilder::GetTLHeightBuilder()
{
    // Feeds L in OnCommit, so the height set here becomes the cutter's L dimension.
    return standin::answered("MillingToolBuilder::GetTLHeightBuilder", this, Dimension(HeightPart));
}

InheritableDoubleBuilder* MillingToolBuilder::GetTLFluteLNBuilder()
{
    return standin::answered("MillingToolBuilder::GetTLFluteLNBuilder", this, Dimension(FluteLengthPart));
}

InheritableDoubleBuilder* MillingToolBuilder::GetTLCor1RadBuilder()
{
    // Uses LowerRadiusPart, the one OnCommit writes as R1. It is not the part behind
    // GetTLLowCorRadBuilder, despite the similar names.
    return standin::answered("MillingToolBuilder::GetTLCor1RadBuilder", this, Dimension(LowerRadiusPart));
}

InheritableDoubleBuilder* MillingToolBuilder::GetTLZMountBuilder()
{
    return standin::answered("MillingToolBuilder::GetTLZMountBuilder", this, Dimension(ZMountPart));
}

InheritableDoubleBuilder* MillingToolBuilder::GetTLZOffsetBuilder()
{
    return standin::answered("MillingToolBuilder::GetTLZOffsetBuilder", this, Dimension(ZOffsetPart));
}

InheritableDoubleBuilder* MillingToolBuilder::GetTLTaperAngBuilder()
{
    return standin::answered("MillingToolBuilder::GetTLTaperAngBuilder", this, Dimension(TaperAnglePart));
}

InheritableDoubleBuilder* MillingToolBuilder::GetTLShankDiaBuilder()
{
    // Backed by NeckDiameterPart. ShankDiameterPart belongs to GetTaperedShankDiameterBuilder, so
    // the two diameters are separate values.
    return standin::answered("MillingToolBuilder::GetTLShankDiaBuilder", this, Dimension(NeckDiameterPart));
}

InheritableDoubleBuilder* MillingToolBuilder::GetTLLowCorRadBuilder()
{
    // A part of its own, absent from the OnCommit table; editing it does not change R1.
    return standin::answered("MillingToolBuilder::GetTLLowCorRadBuilder", this, Dimension(LowCornerRadiusPart));
}

InheritableDoubleBuilder* MillingToolBuilder::GetTLUpCorRadBuilder()
{
    return standin::answered("MillingToolBuilder::GetTLUpCorRadBuilder", this, Dimension(UpCornerRadiusPart));
}

InheritableDoubleBuilder* MillingToolBuilder::GetTaperedShankDiameterBuilder()
{
    return standin::answered("MillingToolBuilder::GetTaperedShankDiameterBuilder", this, Dimension(ShankDiameterPart));
}

InheritableDoubleBuilder* MillingToolBuilder::GetTaperedShankLengthBuilder()
{
    return standin::answered("MillingToolBuilder::GetTaperedShankLengthBuilder", this, Dimension(ShankLengthPart));
}

InheritableDoubleBuilder* MillingToolBuilder::GetTaperedShankTaperLengthBuilder()
{
    return standin::answered("MillingToolBuilder::GetTaperedShankTaperLengthBuilder", this,
                             Dimension(ShankTaperLengthPart));
}

InheritableDoubleBuilder* MillingToolBuilder::GetHelicalRampAngleBuilder()
{
    return standin::answered("MillingToolBuilder::GetHelicalRampAngleBuilder", this, Dimension(RampAnglePart));
}

InheritableToolDepBuilder* MillingToolBuilder::GetMinRampLengthBuilder()
{
    // This and the next two go through ToolDependent, so they hand out InheritableToolDepBuilder
    // objects, unlike the plain dimensions above.
    return standin::answered("MillingToolBuilder::GetMinRampLengthBuilder", this, ToolDependent(MinRampLengthPart));
}

InheritableToolDepBuilder* MillingToolBuilder::GetHelicalDiameterBuilder()
{
    return standin::answered("MillingToolBuilder::GetHelicalDiameterBuilder", this, ToolDependent(HelicalDiameterPart));
}

InheritableToolDepBuilder* MillingToolBuilder::GetMaxCutWidthBuilder()
{
    return standin::answered("MillingToolBuilder::GetMaxCutWidthBuilder", this, ToolDependent(MaxCutWidthPart));
}

bool MillingToolBuilder::GetCoolantThrough() const
{
    // Read from the property map on each call; false until a bool is stored under this name.
    return standin::answered("MillingToolBuilder::GetCoolantThrough", this, Flag("coolant_through"));
}

bool MillingToolBuilder::GetUseTaperedShank() const
{
    return standin::answered("MillingToolBuilder::GetUseTaperedShank", this, Flag("use_tapered_shank"));
}

} // namespace Velkor::CamBuilder
