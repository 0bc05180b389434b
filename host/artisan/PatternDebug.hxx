// The cut-pattern processor's debugging object, as the developers' pattern
// viewer reads and sets it, the pattern topologies it holds, and the host
// factory that makes a root container of such a topology for the viewer.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "kernos/OM.hxx"

namespace Velkor::CamBuilder {
class TPTopolRoot;
}

namespace Velkor::Cam {

// A pattern's topology: named nodes, some of them containers of others.
class PatternTopology {
public:
    struct Node {
        std::string name;
        bool container = false;
        int parent = -1; // index of the containing node, -1: top level
    };
    explicit PatternTopology(std::string name) : m_name(std::move(name)) {}
    const std::string& name() const { return m_name; }
    const std::vector<Node>& nodes() const { return m_nodes; }
#ifdef TESSARO_STANDIN
    // Stand-in set-up: answers the node's index.
    int add_node(const std::string& name, bool container, int parent = -1);
#endif

private:
    std::string m_name;
    std::vector<Node> m_nodes;
};

// A region of the pattern (box, overhang, run-on, ...).
struct PatternRegion {
    std::string name;
};

class PatternDebug : public OM::MethodicObject {
public:
    // The regions drawn by the viewer's buttons 2 to 7.
    enum Region { Box2d, ExpandedBox2d, ToolOverhang, ToolRunOn, ToolRunOff, Trim, RegionCount };
    enum Toggle {
        StopAtComposePattern,
        StopAtPreOutputPass,
        StopAtOutputPass,
        StopAtPostOutputPass,
        RefreshDisplay,
        ShowParentPassRel,
        ShowChildrenPassRel,
        ShowSiblingPassRel,
        ToggleCount
    };

    const char* GetDialogTitle() const;
    // Each may be null.
    PatternTopology* GetRawTopology() const { return m_raw; }
    PatternTopology* GetTrimTopology() const { return m_trim; }
    PatternRegion* GetRegion(Region region) const { return m_regions[region]; }
    bool HasTraversePasses() const { return m_traversePasses; }
    bool GetToggle(Toggle toggle) const { return m_toggles[toggle]; }

    void SetStopAtComposePatternToggle(bool on);
    void SetStopAtPreOutputPassToggle(bool on);
    void SetStopAtOutputPassToggle(bool on);
    void SetStopAtPostOutputPassToggle(bool on);
    void SetRefreshDisplayToggle(bool on);
    void SetShowParentPassRelToggle(bool on);
    void SetShowChildrenPassRelToggle(bool on);
    void SetShowSiblingPassRelToggle(bool on);

    void DrawCutRegion(int colour);
    void DrawBlankContactRegion();
    void DrawRegion(PatternRegion* region, int colour);
    void Draw2dBoxRegion(PatternRegion* region);
    void DrawTopology(PatternTopology* topology, int colour);
    void DrawMotionPath();
    void ListMotionPath();
    void DrawCurrentTopolPass(int colour);
    void DrawCurrentOutputPass(int colour);

#ifdef TESSARO_STANDIN
    // Stand-in set-up; the object owns what it is given.
    void set_title(const std::string& title) { m_title = title; }
    void set_raw_topology(PatternTopology* topology);
    void set_trim_topology(PatternTopology* topology);
    void set_region(Region region, const std::string& name);
    void set_traverse_passes(bool present) { m_traversePasses = present; }
    void set_toggle(Toggle toggle, bool on) { m_toggles[toggle] = on; }
#endif
    // What was drawn or listed, in order ("DrawRegion Trim 148", ...).
    const std::vector<std::string>& drawn() const { return m_drawn; }

    void cascade_destroy() override;

protected:
    using OM::MethodicObject::MethodicObject;
    friend struct OM::detail::RegistryAccess;

private:
    void SetToggle(const char* call, Toggle toggle, bool on);
    void Drawn(const std::string& what);
    std::string m_title;
    PatternTopology* m_raw = nullptr;
    PatternTopology* m_trim = nullptr;
    std::array<PatternRegion*, RegionCount> m_regions{};
    bool m_traversePasses = false;
    std::array<bool, ToggleCount> m_toggles{};
    std::vector<std::string> m_drawn;
};

} // namespace Velkor::Cam

namespace Velkor::CamBuilder {

// A root container of a pattern topology's nodes; whoever asks owns it.
struct TPTopolRootFactory {
    static TPTopolRoot* Create(Velkor::Cam::PatternTopology* topology);
};

} // namespace Velkor::CamBuilder
