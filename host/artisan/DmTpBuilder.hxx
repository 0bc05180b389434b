// The tool-path drive method's builder: the CLSF the operation drives along,
// its list of tool paths (the operation's own among them when the file holds
// it), the selected position, the path whose feed rates are listed and the
// feed rates chosen to drive the cut. "CAM.DmTpBuilder" operation 1
// (builder tag, file name) loads a file, operation 2 (builder tag, tool-path
// name) chooses the tool path.
#pragma once

#include <string>
#include <vector>

#include "artisan/SurfaceContourBuilder.hxx"
#include "pathcalc/Clsf.hxx"

struct CMEM_pool_s;

namespace Velkor::CamBuilder {

class DmTpBuilder : public DriveMethodBuilder {
public:
    static constexpr const char* Interface = "CAM.DmTpBuilder";
    enum Operation : int { LoadFileOperation = 1, ChooseToolPathOperation = 2 };

    CLSF_t* GetClsf() { return &m_clsf; }
    RING_header_s* GetToolPathList() { return &m_clsf.toolPaths; }
    int GetSelPosition() const { return m_selPosition; }
    void SetSelPosition(int position);
    // The path whose feed rates are listed, or null.
    CLSF_TP_t* GetPath() const { return m_path; }
    // Gathers the feed rates of the path (once per path).
    void GatherFeeds();
    int GetNumFeeds() const { return static_cast<int>(m_feeds.size()); }
    const float* GetFeeds() const { return m_feeds.data(); }
    CMEM_pool_s* GetMemoryPool();
    // Entry `index` of the selected-feed table: 1 to n the chosen feeds, 0 their count n.
    void SetSelectedFeed(int index, float feed);
    bool IsFeedSelected(float feed) const;
    void ClearSelectedFeeds();
    // Brings the builder up to date from the selected-feed table.
    void Refresh();
#ifdef TESSARO_STANDIN
    // The chosen feeds, as the last refresh took them.
    const std::vector<float>& ChosenFeeds() const { return m_chosen; }
    const std::vector<float>& SelectedFeedTable() const { return m_table; }

    // What the journal's operations do.
    void LoadFile(const std::string& file);
    bool ChooseToolPath(const std::string& name);

    // Stand-in set-up: a tool path of the file, with the feed rates of its motions.
    void AddToolPath(const std::string& name, const std::vector<float>& feeds);
    void ChooseFeeds(const std::vector<float>& feeds);
#endif

    void cascade_destroy() override;

protected:
    using DriveMethodBuilder::DriveMethodBuilder;
    friend struct OM::detail::RegistryAccess;

private:
    struct Path {
        CLSF_TP_t path;
        CLSF_TP_entry_s entry;
        SLIST_node_s node;
    };
    std::vector<Path*> m_paths;
    CLSF_t m_clsf;
    int m_selPosition = -1;
    CLSF_TP_t* m_path = nullptr;
    CLSF_TP_t* m_gathered = nullptr;
    std::vector<float> m_feeds;
    std::vector<float> m_table;
    std::vector<float> m_chosen;
    CMEM_pool_s* m_pool = nullptr;
};
extern int DmTpBuilderClassId;

} // namespace Velkor::CamBuilder

namespace artisan {

enum ToolPathDrivePart : int { ScToolPathDrivePart = 3901 };

} // namespace artisan
