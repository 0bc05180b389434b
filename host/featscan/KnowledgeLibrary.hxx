// The host's knowledge library of feature processes: libraries, their
// sub-libraries and their rules as one tree, loaded through a factory that
// the caller releases.
#pragma once

#include <string>
#include <vector>

namespace Velkor::Cam {

// A node of the knowledge library; ids are unique in the library.
class KnowledgeNode {
public:
    int AskId() const { return m_id; }
    const char* AskName() const { return m_name.c_str(); }
    int AskChildCount() const { return static_cast<int>(m_children.size()); }
    const KnowledgeNode* AskChild(int index) const;

    KnowledgeNode(int id, std::string name) : m_id(id), m_name(std::move(name)) {}
#ifdef TESSARO_STANDIN
    KnowledgeNode* add_child(int id, std::string name);
#endif

private:
    int m_id;
    std::string m_name;
    std::vector<KnowledgeNode> m_children;
};

class IFeatureProcessFactory {
public:
    virtual ~IFeatureProcessFactory() = default;
    virtual const KnowledgeNode* AskRootNode() const = 0;
    // Frees the loader and what it loaded.
    virtual void Release() = 0;
};

// Loads the library; null when there is none to load. Raises the host's
// error when the library cannot be read (3935011, 3935012: missing or of
// another version).
IFeatureProcessFactory* CreateFeatureProcessFactory(const void* callbacks);

} // namespace Velkor::Cam

namespace featscan {

#ifdef TESSARO_STANDIN
// Stand-in: a node of the knowledge library under the node of id `parent`
// (0: the root, of which there is one); false when there is no such parent,
// the id is taken or not above 0.
bool add_knowledge_node(int parent, int id, const std::string& name);
// Every load of the library raises `code` from now on (0: loads again).
void set_knowledge_error(int code);
// Loaders made and not released yet.
int live_knowledge_loaders();
#endif

} // namespace featscan
