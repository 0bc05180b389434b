/*
 * Keeps a knowledge library tree in memory and hands out loaders for it. Nodes are added by id
 * with add_knowledge_node; CreateFeatureProcessFactory then copies the tree into a loader, which
 * the caller must end with Release. A prepared error code makes loading raise instead, and a count
 * of live loaders shows whether they were released.
 */
#include "featscan/KnowledgeLibrary.hxx"

#include <memory>
#include <optional>

#include "kernos/Error.hxx"
#include "standin/Standin.hxx"

namespace {

struct LibraryLoadState {
    std::optional<Velkor::Cam::KnowledgeNode> root;
    int error = 0;
    int liveLoaders = 0;
};

LibraryLoadState& libraryLoad()
{
    static LibraryLoadState state;
    return state;
}

const int libraryLoadReset = [] {
    standin::on_reset([] { libraryLoad() = LibraryLoadState{}; });
    return 0;
}();

// Searches depth first, testing a node before its children; null means that the id is not in this
// subtree.
Velkor::Cam::KnowledgeNode* findKnowledgeNode(Velkor::Cam::KnowledgeNode& node, int id)
{
    if (node.AskId() == id)
        return &node;
    // AskChild returns a const pointer, but the tree was passed in as non-const, so casting the
    // const away is valid here.
    for (int i = 0; i < node.AskChildCount(); ++i)
        if (auto* found = findKnowledgeNode(const_cast<Velkor::Cam::KnowledgeNode&>(*node.AskChild(i)), id))
            return found;
    return nullptr;
}

// The loader holds a copy of the library as it was at the load.
class StandinFeatureProcessFactory : public Velkor::Cam::IFeatureProcessFactory {
public:
    explicit StandinFeatureProcessFactory(const Velkor::Cam::KnowledgeNode& root) : m_root(root)
    {
        ++libraryLoad().liveLoaders;
    }
    const Velkor::Cam::KnowledgeNode* AskRootNode() const override
    {
        standin::record("Cam::IFeatureProcessFactory::AskRootNode", "", m_root.AskName());
        return &m_root;
    }
    void Release() override
    {
        standin::record("Cam::IFeatureProcessFactory::Release");
        --libraryLoad().liveLoaders;
        // The loader deletes itself, so it must come from new, and neither it nor a node obtained
        // from it may be used afterwards.
        delete this;
    }

private:
    // Held by value, so nodes added to the library later neither appear in this loader nor move
    // the nodes it has handed out.
    Velkor::Cam::KnowledgeNode m_root;
};

} // namespace

namespace Velkor::Cam {

const KnowledgeNode* KnowledgeNode::AskChild(int index) const
{
    return index >= 0 && index < AskChildCount() ? &m_children[static_cast<std::size_t>(index)] : nullptr;
}

KnowledgeNode* KnowledgeNode::add_child(int id, std::string name)
{
    m_children.emplace_back(id, std::move(name));
    // The pointer holds only until the next child is added to this node, as the vector may then
    // move its elements.
    return &m_children.back();
}

IFeatureProcessFactory* CreateFeatureProcessFactory(const void*)
{
    LibraryLoadState& state = libraryLoad();
    // The error is tested before the tree, so it is raised even when a root exists.
    if (state.error != 0) {
        standin::record("Cam::CreateFeatureProcessFactory", "", "raises " + std::to_string(state.error));
        ERROR_raise(__FILE__, __LINE__, state.error, "knowledge library not loaded");
    }
    standin::record("Cam::CreateFeatureProcessFactory", "", state.root ? "loader" : "null");
    return state.root ? new StandinFeatureProcessFactory(*state.root) : nullptr;
}

} // namespace Velkor::Cam

namespace featscan {

bool add_knowledge_node(int parent, int id, const std::string& name)
{
    LibraryLoadState& state = libraryLoad();
    // Ids start at 1 because a parent of 0 stands for the top. On an empty library, (0, 1) makes
    // the root and (1, 2) a child; a further (0, 3) fails, as does (1, 2) again.
    if (id <= 0 || (state.root && findKnowledgeNode(*state.root, id)))
        return false;
    if (parent == 0) {
        if (state.root)
            return false;
        state.root.emplace(id, name);
        return true;
    }
    Velkor::Cam::KnowledgeNode* holder = state.root ? findKnowledgeNode(*state.root, parent) : nullptr;
    if (!holder)
        return false;
    holder->add_child(id, name);
    return true;
}

// The tree is left alone, so setting 0 makes the same library load again.
void set_knowledge_error(int code) { libraryLoad().error = code; }

int live_knowledge_loaders() { return libraryLoad().liveLoaders; }

} // namespace featscan
