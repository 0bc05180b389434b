// The machining knowledge of the CAM session, as the feature-based machining
// engine holds it: rule libraries with their sub-libraries and rules (rules
// that recognise a feature type, some of which teaching can update, and
// machining rules that give a feature its operations), and the tree of
// feature types. The knowledge source it is saved to may be read-only or
// locked. The teaching builders change it through the journal.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

struct CAM_session_s;

namespace Velkor {

class TmaJqRuleLibrary;
class TmaJqFeatureType;

class TmaJqFbmObject {
public:
    enum Kind { FeatureTypeKind, LibraryKind, RecognitionRuleKind, MachiningRuleKind };
    virtual ~TmaJqFbmObject() = default;
    TmaJqFbmObject(const TmaJqFbmObject&) = delete;
    TmaJqFbmObject& operator=(const TmaJqFbmObject&) = delete;
    int AskId() const { return m_id; }
    const std::string& AskName() const { return m_name; }
    Kind AskKind() const { return m_kind; }

protected:
    TmaJqFbmObject(Kind kind, int id, std::string name) : m_kind(kind), m_id(id), m_name(std::move(name)) {}

private:
    friend class TmaJqFbmEngine;
    Kind m_kind;
    int m_id;
    std::string m_name;
};

class TmaJqFeatureType : public TmaJqFbmObject {
public:
    const std::vector<TmaJqFeatureType*>& AskSubTypes() const { return m_subTypes; }
    TmaJqFeatureType* AskParent() const { return m_parent; }
    bool CanRename() const { return m_renamable; }
    // No new recognition rule may be made for the type.
    bool ForbidsNewRules() const { return m_forbidsNewRules; }

private:
    friend class TmaJqFbmEngine;
    using TmaJqFbmObject::TmaJqFbmObject;
    TmaJqFeatureType* m_parent = nullptr;
    std::vector<TmaJqFeatureType*> m_subTypes;
    bool m_renamable = true;
    bool m_forbidsNewRules = false;
};

class TmaJqRule : public TmaJqFbmObject {
public:
    // Its library's full name, "/", its name.
    std::string AskFullName() const;
    TmaJqRuleLibrary* AskLibrary() const { return m_library; }
    // The feature type a recognition rule finds (null for none).
    TmaJqFeatureType* AskFeatureType() const { return m_featureType; }
    bool CanRename() const { return m_renamable; }
#ifdef TESSARO_STANDIN
    bool IsTeachable() const { return m_teachable; }
    // Stand-in: what teaching gave the rule: the example faces of its last
    // teach, its match options then, and how often it was taught.
    const std::vector<unsigned>& AskTaughtFaces() const { return m_taughtFaces; }
    int AskTaughtMatchOptions() const { return m_taughtOptions; }
    int AskTeachCount() const { return m_teachCount; }
#endif

private:
    friend class TmaJqFbmEngine;
    using TmaJqFbmObject::TmaJqFbmObject;
    TmaJqRuleLibrary* m_library = nullptr;
    TmaJqFeatureType* m_featureType = nullptr;
    bool m_renamable = true;
    bool m_teachable = false;
    std::vector<unsigned> m_taughtFaces;
    int m_taughtOptions = 0;
    int m_teachCount = 0;
};

class TmaJqRuleLibrary : public TmaJqFbmObject {
public:
    // The names of its libraries from the top, joined by "/".
    std::string AskFullName() const;
    TmaJqRuleLibrary* AskParent() const { return m_parent; }
    const std::vector<TmaJqRuleLibrary*>& AskSubLibraries() const { return m_subLibraries; }
    const std::vector<TmaJqRule*>& AskRules() const { return m_rules; }
    TmaJqRule* AskRule(const std::string& name) const;

private:
    friend class TmaJqFbmEngine;
    using TmaJqFbmObject::TmaJqFbmObject;
    TmaJqRuleLibrary* m_parent = nullptr;
    std::vector<TmaJqRuleLibrary*> m_subLibraries;
    std::vector<TmaJqRule*> m_rules;
};

// The feature-based machining engine. Its changes answer 0 or an error code.
class TmaJqFbmEngine {
public:
    const std::vector<TmaJqRuleLibrary*>& AskLibraries() const { return m_libraries; }
    TmaJqFeatureType* AskRootFeatureType() const { return m_root; }
    TmaJqFeatureType* AskFeatureType(const std::string& name) const;
    TmaJqRule* AskRule(const std::string& fullName) const;
    TmaJqRuleLibrary* AskLibrary(const std::string& fullName) const;
    // Kind tests of an object the engine handed out (false for anything else).
    bool IsRecognitionRule(const void* object) const;
    bool IsRuleLibrary(const void* object) const;
    bool IsTeachableRule(const void* object) const;

#ifdef TESSARO_STANDIN
    [[nodiscard]] int AddFeatureType(const std::string& name, const std::string& parentName);
#endif
    [[nodiscard]] int RemoveFeatureType(const std::string& name);
    [[nodiscard]] int RenameFeatureType(const std::string& oldName, const std::string& newName);
#ifdef TESSARO_STANDIN
    [[nodiscard]] int AddRule(const std::string& name, const std::string& libraryFullName, const std::string& featureTypeName);
#endif
    [[nodiscard]] int RemoveRule(const std::string& fullName);
    [[nodiscard]] int RenameRule(const std::string& fullName, const std::string& newName);
#ifdef TESSARO_STANDIN
    // Teaching: a recognition rule from example faces; machining rules of a
    // library from a feature (their full names in `taught`).
    [[nodiscard]] int TeachRecognitionRule(const std::string& fullName, const std::vector<unsigned>& faces, int matchOptions);
    [[nodiscard]] int TeachMachiningRules(const std::string& libraryFullName, const std::string& featureName,
                            std::vector<std::string>& taught);

    // Stand-in: building the knowledge.
    TmaJqFeatureType* MakeFeatureType(const std::string& name, TmaJqFeatureType* parent, bool renamable = true,
                                      bool forbidsNewRules = false);
    TmaJqRuleLibrary* MakeLibrary(const std::string& name, TmaJqRuleLibrary* parent);
    TmaJqRule* MakeRecognitionRule(const std::string& name, TmaJqRuleLibrary* library, TmaJqFeatureType* type,
                                   bool teachable = true, bool renamable = true);
    TmaJqRule* MakeMachiningRule(const std::string& name, TmaJqRuleLibrary* library);
    // The operations that teaching a feature's machining makes rules of.
    void SetTaughtOperations(std::vector<std::string> operations) { m_operations = std::move(operations); }
#endif

private:
    bool Owns(const void* object) const { return m_owned.count(object) != 0; }
    TmaJqRule* MakeRule(TmaJqFbmObject::Kind kind, const std::string& name, TmaJqRuleLibrary* library);

    std::vector<std::unique_ptr<TmaJqFbmObject>> m_objects;
    std::set<const void*> m_owned;
    std::vector<TmaJqRuleLibrary*> m_libraries;
    TmaJqFeatureType* m_root = nullptr;
    int m_nextId = 1;
    std::vector<std::string> m_operations = {"ROUGH", "FINISH"};
};

} // namespace Velkor

// The machining knowledge source of a session, and whether it can be saved.
struct MKS_source_s;
MKS_source_s* CAM_session_ask_knowledge_source(CAM_session_s* session);
bool MKS_source_is_read_only(MKS_source_s* source);
// False while another user holds it (locked).
bool MKS_source_is_writable(MKS_source_s* source);

namespace featscan {
#ifdef TESSARO_STANDIN
// Stand-in: the session's machining knowledge, new at each reset (empty).
Velkor::TmaJqFbmEngine& machining_knowledge();
void set_knowledge_source(bool readOnly, bool locked);
#endif
} // namespace featscan
