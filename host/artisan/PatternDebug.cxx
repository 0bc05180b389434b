#include "artisan/PatternDebug.hxx"

#include "artisan/TPTopol.hxx"
#include "kernos/Registry.hxx"
#include "standin/Standin.hxx"

namespace Velkor::Cam {

namespace {

const int patternDebugClass =
    OM::registry::add_host_class_of<PatternDebug>("Velkor::Cam::PatternDebug", "Velkor::OM::MethodicObject");

// Indexed by PatternDebug::Region, so the order must follow that enum: Trim is 5 and finds the
// sixth name.
const char* const patternRegionNames[] = {"Box2d", "ExpandedBox2d", "ToolOverhang", "ToolRunOn", "ToolRunOff", "Trim"};

} // namespace

// The returned index is what children pass as their parent: a first container gets 0, and a node
// added with parent 0 then gets 1. Add a container before its contents, because Create looks a
// parent up among the nodes it has already made.
int PatternTopology::add_node(const std::string& name, bool container, int parent)
{
    m_nodes.push_back({name, container, parent});
    return static_cast<int>(m_nodes.size()) - 1;
}

// The text belongs to m_title, so the pointer holds until the title is next set or the object
// goes.
const char* PatternDebug::GetDialogTitle() const
{
    standin::record("PatternDebug::GetDialogTitle", {}, standin::args(m_title));
    return m_title.c_str();
}

// The name in `call` goes into the record as it stands, so it must match the public setter. The
// set-up method set_toggle writes the same array without a record.
void PatternDebug::SetToggle(const char* call, Toggle toggle, bool on)
{
    standin::record(call, standin::args(on));
    m_toggles[toggle] = on;
}

void PatternDebug::SetStopAtComposePatternToggle(bool on)
{
    SetToggle("PatternDebug::SetStopAtComposePatternToggle", StopAtComposePattern, on);
}
void PatternDebug::SetStopAtPreOutputPassToggle(bool on)
{
    SetToggle("PatternDebug::SetStopAtPreOutputPassToggle", StopAtPreOutputPass, on);
}
void PatternDebug::SetStopAtOutputPassToggle(bool on)
{
    SetToggle("PatternDebug::SetStopAtOutputPassToggle", StopAtOutputPass, on);
}
void PatternDebug::SetStopAtPostOutputPassToggle(bool on)
{
    SetToggle("PatternDebug::SetStopAtPostOutputPassToggle", StopAtPostOutputPass, on);
}
void PatternDebug::SetRefreshDisplayToggle(bool on)
{
    SetToggle("PatternDebug::SetRefreshDisplayToggle", RefreshDisplay, on);
}
void PatternDebug::SetShowParentPassRelToggle(bool on)
{
    SetToggle("PatternDebug::SetShowParentPassRelToggle", ShowParentPassRel, on);
}
void PatternDebug::SetShowChildrenPassRelToggle(bool on)
{
    SetToggle("PatternDebug::SetShowChildrenPassRelToggle", ShowChildrenPassRel, on);
}
void PatternDebug::SetShowSiblingPassRelToggle(bool on)
{
    SetToggle("PatternDebug::SetShowSiblingPassRelToggle", ShowSiblingPassRel, on);
}

void PatternDebug::Drawn(const std::string& what)
{
    // The first space parts the call from its arguments: "DrawRegion Trim 148" is recorded as
    // PatternDebug::DrawRegion with "Trim 148". Without a space, as in "DrawMotionPath", find
    // gives npos, substr takes the whole text and the arguments are empty.
    const std::size_t space = what.find(' ');
    standin::record("PatternDebug::" + what.substr(0, space), space == std::string::npos ? "" : what.substr(space + 1));
    m_drawn.push_back(what);
}

void PatternDebug::DrawCutRegion(int colour) { Drawn("DrawCutRegion " + std::to_string(colour)); }
void PatternDebug::DrawBlankContactRegion() { Drawn("DrawBlankContactRegion"); }
void PatternDebug::DrawRegion(PatternRegion* region, int colour)
{
    Drawn("DrawRegion " + (region ? region->name : std::string("null")) + " " + std::to_string(colour));
}
void PatternDebug::Draw2dBoxRegion(PatternRegion* region)
{
    Drawn("Draw2dBoxRegion " + (region ? region->name : std::string("null")));
}
void PatternDebug::DrawTopology(PatternTopology* topology, int colour)
{
    Drawn("DrawTopology " + (topology ? topology->name() : std::string("null")) + " " + std::to_string(colour));
}
void PatternDebug::DrawMotionPath() { Drawn("DrawMotionPath"); }
void PatternDebug::ListMotionPath() { Drawn("ListMotionPath"); }
void PatternDebug::DrawCurrentTopolPass(int colour) { Drawn("DrawCurrentTopolPass " + std::to_string(colour)); }
void PatternDebug::DrawCurrentOutputPass(int colour) { Drawn("DrawCurrentOutputPass " + std::to_string(colour)); }

// Takes ownership and deletes the topology held before, so a pointer got earlier from
// GetRawTopology ends here. Null just clears the slot.
void PatternDebug::set_raw_topology(PatternTopology* topology)
{
    delete m_raw;
    m_raw = topology;
}

void PatternDebug::set_trim_topology(PatternTopology* topology)
{
    delete m_trim;
    m_trim = topology;
}

// Replaces the region's object, ending pointers from GetRegion. An empty name falls back to the
// table above; RegionCount itself is no valid region.
void PatternDebug::set_region(Region region, const std::string& name)
{
    delete m_regions[region];
    m_regions[region] = new PatternRegion{name.empty() ? patternRegionNames[region] : name};
}

void PatternDebug::cascade_destroy()
{
    set_raw_topology(nullptr);
    set_trim_topology(nullptr);
    // Taken by reference so that the array slot itself is nulled and a second destroy finds
    // nothing to delete.
    for (PatternRegion*& region : m_regions) {
        delete region;
        region = nullptr;
    }
    OM::MethodicObject::cascade_destroy();
}

} // namespace Velkor::Cam

namespace Velkor::CamBuilder {

TPTopolRoot* TPTopolRootFactory::Create(Velkor::Cam::PatternTopology* topology)
{
    auto* root = host_create<TPTopolRoot>("Velkor::CamBuilder::TPTopolRoot");
    // Runs parallel to the topology's nodes: entry i is the container node made for node i, so a
    // stored parent index finds its counterpart directly. With parent -1 the node goes in at top
    // level.
    std::vector<TPTopolNode*> made;
    if (topology)
        for (const Velkor::Cam::PatternTopology::Node& node : topology->nodes())
            made.push_back(root->AddTopologyNode(node.name.c_str(), node.container,
                                                 node.parent >= 0 ? made[static_cast<std::size_t>(node.parent)] : nullptr));
    // A null topology still gives a root, just an empty one, recorded under the name "null".
    standin::record("TPTopolRootFactory::Create", standin::args(topology ? topology->name() : std::string("null")),
                    standin::describe(root));
    return root;
}

} // namespace Velkor::CamBuilder
