/*
 * Keeps a list of tool paths to drive a cut along and the feed rates picked for it. Choosing a
 * path sets m_path, and GatherFeeds then lists its distinct feeds. A caller writes its picks into
 * a table with SetSelectedFeed, and Refresh copies them into m_chosen, which IsFeedSelected
 * searches. The path records and the memory pool belong to the builder until cascade_destroy.
 */
#include "artisan/DmTpBuilder.hxx"

#include <algorithm>

#include "artisan/DriveGeometryBuilders.hxx"
#include "kernos/Memory.hxx"
#include "kernos/Registry.hxx"
#include "scribe/Journal.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamBuilder {

namespace {

constexpr const char* DmTpBuilderClass = "Velkor::CamBuilder::DmTpBuilder";

const int dmTpBuilderClass = [] {
    OM::registry::add_host_class_of<DmTpBuilder>(DmTpBuilderClass, "Velkor::CamBuilder::DriveMethodBuilder");
    return 0;
}();

DmTpBuilder* tool_path_builder_argument(std::vector<JAM::Argument>& arguments)
{
    // Looked up on the first call and kept, not at load time, when the class may not be registered
    // yet.
    static const int toolPathClass = OM_ask_class_id(DmTpBuilderClass);
    return scribe::object_argument<DmTpBuilder>(arguments, toolPathClass);
}

const int dmTpJournal = [] {
    scribe::set_default_handler(DmTpBuilder::Interface, DmTpBuilder::LoadFileOperation,
                                [](std::vector<JAM::Argument>& arguments) {
                                    DmTpBuilder* builder = tool_path_builder_argument(arguments);
                                    const char* file = scribe::text_argument(arguments, 1);
                                    if (!builder || !file)
                                        return 1;
                                    builder->LoadFile(file);
                                    return 0;
                                });
    scribe::set_default_handler(DmTpBuilder::Interface, DmTpBuilder::ChooseToolPathOperation,
                                [](std::vector<JAM::Argument>& arguments) {
                                    DmTpBuilder* builder = tool_path_builder_argument(arguments);
                                    const char* name = scribe::text_argument(arguments, 1);
                                    return builder && name && builder->ChooseToolPath(name) ? 0 : 1;
                                });
    return 0;
}();

} // namespace

void DmTpBuilder::SetSelPosition(int position)
{
    standin::record("DmTpBuilder::SetSelPosition", standin::args(this, position));
    m_selPosition = position;
}

void DmTpBuilder::GatherFeeds()
{
    standin::record("DmTpBuilder::GatherFeeds", standin::args(this));
    // m_gathered remembers which path m_feeds came from, null included, so a repeated call does no
    // work. Feeds added to the same path later are therefore not picked up, and a pointer from
    // GetFeeds holds only until another path is gathered.
    if (m_path == m_gathered)
        return;
    m_gathered = m_path;
    m_feeds.clear();
    if (!m_path)
        return;
    // Keeps the order of first appearance and compares exactly: 250, 100, 250 gives 250, 100.
    for (float feed : m_path->feeds)
        if (std::find(m_feeds.begin(), m_feeds.end(), feed) == m_feeds.end())
            m_feeds.push_back(feed);
}

CMEM_pool_s* DmTpBuilder::GetMemoryPool()
{
    if (!m_pool)
        m_pool = CMEM_private_create_pool(1, "DmTpBuilder", __LINE__, __FILE__);
    return m_pool;
}

void DmTpBuilder::SetSelectedFeed(int index, float feed)
{
    standin::record("DmTpBuilder::SetSelectedFeed", standin::args(this, index, feed));
    if (index < 0 || index > 1000)
        return;
    // Entries may arrive in any order, since growth fills gaps with zero: index 3 on an empty
    // table makes four entries, the first three 0.
    if (m_table.size() <= static_cast<std::size_t>(index))
        m_table.resize(static_cast<std::size_t>(index) + 1, 0.0f);
    m_table[static_cast<std::size_t>(index)] = feed;
}

bool DmTpBuilder::IsFeedSelected(float feed) const
{
    return std::find(m_chosen.begin(), m_chosen.end(), feed) != m_chosen.end();
}

void DmTpBuilder::ClearSelectedFeeds()
{
    standin::record("DmTpBuilder::ClearSelectedFeeds", standin::args(this));
    m_table.assign(1, 0.0f);
    m_chosen.clear();
}

void DmTpBuilder::Refresh()
{
    m_chosen.clear();
    // Entry 0 says how many follow: {2, 100, 250, 400} chooses 100 and 250 and leaves 400 out. A
    // count larger than the table stops at its last entry.
    const int count = m_table.empty() ? 0 : static_cast<int>(m_table[0]);
    for (int i = 1; i <= count && static_cast<std::size_t>(i) < m_table.size(); ++i)
        m_chosen.push_back(m_table[static_cast<std::size_t>(i)]);
    std::string chosen;
    for (float feed : m_chosen)
        chosen += (chosen.empty() ? "" : " ") + standin::arg_text(feed);
    standin::record("DmTpBuilder::Refresh", standin::args(this), chosen);
}

void DmTpBuilder::LoadFile(const std::string& file)
{
    m_clsf.file = file;
}

bool DmTpBuilder::ChooseToolPath(const std::string& name)
{
    for (Path* path : m_paths)
        if (path->path.name == name) {
            // Feeds chosen for another path do not carry over, while choosing the same path again
            // keeps them. The feed list still shows the old path until GatherFeeds runs.
            if (m_path != &path->path)
                m_chosen.clear();
            m_path = &path->path;
            return true;
        }
    return false;
}

void DmTpBuilder::AddToolPath(const std::string& name, const std::vector<float>& feeds)
{
    // Each record has its own allocation because the ring and the entry point into it; growth of
    // m_paths moves only pointers. The name is set before c_str is taken and must not change
    // afterwards.
    auto* path = new Path;
    path->path.name = name;
    path->path.feeds = feeds;
    m_paths.push_back(path);
    // Entries keep pointers into their own record, which stays where it is.
    path->entry.name = path->path.name.c_str();
    path->entry.path = &path->path;
    path->node.userData = &path->entry;
    pathcalc::ring_append(&m_clsf.toolPaths, &path->node);
}

void DmTpBuilder::ChooseFeeds(const std::vector<float>& feeds) { m_chosen = feeds; }

void DmTpBuilder::cascade_destroy()
{
    for (Path* path : m_paths)
        delete path;
    m_paths.clear();
    pathcalc::ring_clear(&m_clsf.toolPaths);
    m_path = nullptr;
    // The pool exists only if GetMemoryPool was called. Clearing the pointer afterwards keeps a
    // second call from deleting it again.
    if (m_pool)
        CMEM_private_delete_pool(m_pool);
    m_pool = nullptr;
    DriveMethodBuilder::cascade_destroy();
}

} // namespace Velkor::CamBuilder

namespace Velkor::CamBuilder {

DmTpBuilder* SurfaceContourBuilder::GetDmTpBuilder()
{
    return artisan::drive_part<DmTpBuilder>(m_parts, artisan::ScToolPathDrivePart, "Velkor::CamBuilder::DmTpBuilder",
                                             this);
}

} // namespace Velkor::CamBuilder
