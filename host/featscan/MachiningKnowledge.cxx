/*
 * Holds the machining knowledge in memory: a tree of feature types, and libraries with recognition
 * and machining rules. The engine owns each object in one list, while the trees link them by plain
 * pointers, so a removal has to unlink an object before destroying it. Lookups scan the list by
 * name or by a full name built on the spot. Changes first look up and check, then alter, and
 * answer 0 or a refusal code. The engine and the source's two flags sit in one static state that a
 * reset replaces.
 */
#include "featscan/MachiningKnowledge.hxx"

#include <algorithm>

#include "standin/Standin.hxx"

namespace {

// The stand-in engine's refusals.
constexpr int UnknownKnowledgeObject = 3779901;
// Also the answer to an empty name when a type is added.
constexpr int FeatureTypeNameTaken = 3779903;
constexpr int RuleNameTaken = 3779906;
constexpr int NotRenamable = 3779907;
// Teaching answers this when the rule or library is not found too, where the other changes give
// UnknownKnowledgeObject.
constexpr int NothingToTeach = 3779910;
constexpr int RuleNotTeachable = 3779911;
constexpr int FeatureTypeInUse = 3779912;

struct KnowledgeState {
    std::unique_ptr<Velkor::TmaJqFbmEngine> engine = std::make_unique<Velkor::TmaJqFbmEngine>();
    bool readOnly = false;
    bool locked = false;
};

KnowledgeState& knowledgeState()
{
    static KnowledgeState state;
    return state;
}

const bool knowledgeReset = [] {
    // Assigning a fresh state destroys the old engine with all its objects, so no pointer or
    // reference taken from it may be kept across a reset.
    standin::on_reset([] { knowledgeState() = KnowledgeState{}; });
    return true;
}();

// The session's one knowledge source: its address is all a caller sees of it.
char knowledgeSourceMark = 0;
// The pointer serves only to be compared. No MKS_source_s lies behind it, so it must not be
// dereferenced.
MKS_source_s* TheKnowledgeSource() { return reinterpret_cast<MKS_source_s*>(&knowledgeSourceMark); }

} // namespace

namespace Velkor {

// Built at each call from the current names, so a rename shows at once. Rule HOLE in library SUB
// under LIB gives "LIB/SUB/HOLE"; without a library it would be "/HOLE".
std::string TmaJqRule::AskFullName() const { return (m_library ? m_library->AskFullName() : "") + "/" + AskName(); }

std::string TmaJqRuleLibrary::AskFullName() const
{
    return m_parent ? m_parent->AskFullName() + "/" + AskName() : AskName();
}

// Looks at the library's own rules, not those of its sub-libraries, and at both kinds of rule, so
// a recognition and a machining rule compete for the same names.
TmaJqRule* TmaJqRuleLibrary::AskRule(const std::string& name) const
{
    for (TmaJqRule* rule : m_rules)
        if (rule->AskName() == name)
            return rule;
    return nullptr;
}

// Type names are matched without their parents, so a name stands for one type in the whole tree.
// If MakeFeatureType was given a name twice, the older type is found.
TmaJqFeatureType* TmaJqFbmEngine::AskFeatureType(const std::string& name) const
{
    for (const auto& object : m_objects)
        if (object->AskKind() == TmaJqFbmObject::FeatureTypeKind && object->AskName() == name)
            return static_cast<TmaJqFeatureType*>(object.get());
    return nullptr;
}

TmaJqRuleLibrary* TmaJqFbmEngine::AskLibrary(const std::string& fullName) const
{
    for (const auto& object : m_objects)
        if (object->AskKind() == TmaJqFbmObject::LibraryKind &&
            static_cast<TmaJqRuleLibrary*>(object.get())->AskFullName() == fullName)
            return static_cast<TmaJqRuleLibrary*>(object.get());
    return nullptr;
}

// The kind is tested before the cast, since the list mixes all kinds and static_cast checks
// nothing.
TmaJqRule* TmaJqFbmEngine::AskRule(const std::string& fullName) const
{
    for (const auto& object : m_objects) {
        const TmaJqFbmObject::Kind kind = object->AskKind();
        if ((kind == TmaJqFbmObject::RecognitionRuleKind || kind == TmaJqFbmObject::MachiningRuleKind) &&
            static_cast<TmaJqRule*>(object.get())->AskFullName() == fullName)
            return static_cast<TmaJqRule*>(object.get());
    }
    return nullptr;
}

bool TmaJqFbmEngine::IsRecognitionRule(const void* object) const
{
    // The address is looked up before anything is read through it, so a foreign pointer gives
    // false without being touched. Casting back from void relies on the base class lying at the
    // start of each object, as it does with this single inheritance.
    return Owns(object) && static_cast<const TmaJqFbmObject*>(object)->AskKind() == TmaJqFbmObject::RecognitionRuleKind;
}

bool TmaJqFbmEngine::IsRuleLibrary(const void* object) const
{
    return Owns(object) && static_cast<const TmaJqFbmObject*>(object)->AskKind() == TmaJqFbmObject::LibraryKind;
}

bool TmaJqFbmEngine::IsTeachableRule(const void* object) const
{
    return IsRecognitionRule(object) && static_cast<const TmaJqRule*>(object)->IsTeachable();
}

// Checks no names; AddFeatureType does that. The first type made without a parent becomes the
// root, and later ones without a parent do not replace it.
TmaJqFeatureType* TmaJqFbmEngine::MakeFeatureType(const std::string& name, TmaJqFeatureType* parent, bool renamable,
                                                  bool forbidsNewRules)
{
    auto* type = new TmaJqFeatureType(TmaJqFbmObject::FeatureTypeKind, m_nextId++, name);
    m_objects.emplace_back(type);
    // The address set must follow the object list: added here, erased on removal. Otherwise the
    // kind tests would refuse a live object or read a destroyed one.
    m_owned.insert(type);
    type->m_parent = parent;
    type->m_renamable = renamable;
    type->m_forbidsNewRules = forbidsNewRules;
    if (parent)
        parent->m_subTypes.push_back(type);
    else if (!m_root)
        m_root = type;
    return type;
}

TmaJqRuleLibrary* TmaJqFbmEngine::MakeLibrary(const std::string& name, TmaJqRuleLibrary* parent)
{
    auto* library = new TmaJqRuleLibrary(TmaJqFbmObject::LibraryKind, m_nextId++, name);
    m_objects.emplace_back(library);
    m_owned.insert(library);
    library->m_parent = parent;
    (parent ? parent->m_subLibraries : m_libraries).push_back(library);
    return library;
}

// The library must not be null, as it is written to without a test. The caller also sees to it
// that the name is free.
TmaJqRule* TmaJqFbmEngine::MakeRule(TmaJqFbmObject::Kind kind, const std::string& name, TmaJqRuleLibrary* library)
{
    auto* rule = new TmaJqRule(kind, m_nextId++, name);
    m_objects.emplace_back(rule);
    m_owned.insert(rule);
    rule->m_library = library;
    library->m_rules.push_back(rule);
    return rule;
}

TmaJqRule* TmaJqFbmEngine::MakeRecognitionRule(const std::string& name, TmaJqRuleLibrary* library,
                                               TmaJqFeatureType* type, bool teachable, bool renamable)
{
    TmaJqRule* rule = MakeRule(TmaJqFbmObject::RecognitionRuleKind, name, library);
    rule->m_featureType = type;
    rule->m_teachable = teachable;
    rule->m_renamable = renamable;
    return rule;
}

// A machining rule keeps the defaults: no feature type, renamable, not teachable.
TmaJqRule* TmaJqFbmEngine::MakeMachiningRule(const std::string& name, TmaJqRuleLibrary* library)
{
    return MakeRule(TmaJqFbmObject::MachiningRuleKind, name, library);
}

int TmaJqFbmEngine::AddFeatureType(const std::string& name, const std::string& parentName)
{
    // The parent is checked before the name, so a call wrong in both answers
    // UnknownKnowledgeObject.
    TmaJqFeatureType* parent = AskFeatureType(parentName);
    if (!parent)
        return UnknownKnowledgeObject;
    if (name.empty() || AskFeatureType(name))
        return FeatureTypeNameTaken;
    MakeFeatureType(name, parent);
    return 0;
}

int TmaJqFbmEngine::RemoveFeatureType(const std::string& name)
{
    TmaJqFeatureType* type = AskFeatureType(name);
    // The root and a type that still has sub-types get the same answer as an unknown name.
    // Removing a type with sub-types would leave their parent pointers dangling.
    if (!type || type == m_root || !type->m_subTypes.empty())
        return UnknownKnowledgeObject;
    // A type a rule recognises stays with the rule.
    for (const auto& object : m_objects)
        if (const auto* rule = dynamic_cast<const TmaJqRule*>(object.get()); rule && rule->AskFeatureType() == type)
            return FeatureTypeInUse;
    std::erase(type->m_parent->m_subTypes, type);
    m_owned.erase(type);
    // This destroys the type, so it comes last, after the parent's list and the address set have
    // let go of it.
    std::erase_if(m_objects, [type](const auto& object) { return object.get() == type; });
    return 0;
}

int TmaJqFbmEngine::RenameFeatureType(const std::string& oldName, const std::string& newName)
{
    TmaJqFeatureType* type = AskFeatureType(oldName);
    if (!type)
        return UnknownKnowledgeObject;
    if (!type->CanRename())
        return NotRenamable;
    // The type itself is found too, so renaming it to its present name is refused as taken.
    if (AskFeatureType(newName))
        return FeatureTypeNameTaken;
    type->m_name = newName;
    return 0;
}

int TmaJqFbmEngine::AddRule(const std::string& name, const std::string& libraryFullName,
                            const std::string& featureTypeName)
{
    TmaJqRuleLibrary* library = AskLibrary(libraryFullName);
    TmaJqFeatureType* type = AskFeatureType(featureTypeName);
    if (!library || !type)
        return UnknownKnowledgeObject;
    // Names need to be free only within the library: "A/HOLE" and "B/HOLE" can both exist.
    if (name.empty() || library->AskRule(name))
        return RuleNameTaken;
    MakeRecognitionRule(name, library, type);
    return 0;
}

int TmaJqFbmEngine::RemoveRule(const std::string& fullName)
{
    TmaJqRule* rule = AskRule(fullName);
    if (!rule)
        return UnknownKnowledgeObject;
    // Unlinked from its library while the rule is still alive, as the library is reached through
    // it; the erase from m_objects then destroys it.
    std::erase(rule->m_library->m_rules, rule);
    m_owned.erase(rule);
    std::erase_if(m_objects, [rule](const auto& object) { return object.get() == rule; });
    return 0;
}

int TmaJqFbmEngine::RenameRule(const std::string& fullName, const std::string& newName)
{
    TmaJqRule* rule = AskRule(fullName);
    if (!rule)
        return UnknownKnowledgeObject;
    if (!rule->CanRename())
        return NotRenamable;
    if (rule->m_library->AskRule(newName))
        return RuleNameTaken;
    rule->m_name = newName;
    return 0;
}

int TmaJqFbmEngine::TeachRecognitionRule(const std::string& fullName, const std::vector<unsigned>& faces,
                                         int matchOptions)
{
    TmaJqRule* rule = AskRule(fullName);
    if (!rule || faces.empty())
        return NothingToTeach;
    if (!IsTeachableRule(rule))
        return RuleNotTeachable;
    // The faces and options replace those of the last teaching; only the count adds up.
    rule->m_taughtFaces = faces;
    rule->m_taughtOptions = matchOptions;
    ++rule->m_teachCount;
    return 0;
}

// Makes one machining rule for each taught operation. The full names are appended to `taught`,
// which is not cleared first.
int TmaJqFbmEngine::TeachMachiningRules(const std::string& libraryFullName, const std::string& featureName,
                                        std::vector<std::string>& taught)
{
    TmaJqRuleLibrary* library = AskLibrary(libraryFullName);
    if (!library || featureName.empty())
        return NothingToTeach;
    for (const std::string& operation : m_operations) {
        const std::string base = featureName + "_" + operation;
        std::string name = base;
        // The first free name is taken, counting from 2. For feature POCKET and operation ROUGH,
        // the first teaching gives POCKET_ROUGH, the second POCKET_ROUGH2, the third
        // POCKET_ROUGH3. Each rule joins the library at once, so the next search sees it.
        for (int n = 2; library->AskRule(name); ++n)
            name = base + std::to_string(n);
        taught.push_back(MakeMachiningRule(name, library)->AskFullName());
    }
    return 0;
}

} // namespace Velkor

// Every session, even a null one, gets the same source; only whether there was a session is
// recorded.
MKS_source_s* CAM_session_ask_knowledge_source(CAM_session_s* session)
{
    standin::record("CAM_session_ask_knowledge_source", standin::args(session != nullptr));
    return TheKnowledgeSource();
}

bool MKS_source_is_read_only(MKS_source_s* source)
{
    // A source other than the session's answers false here and also to MKS_source_is_writable, so
    // "not read-only" does not mean writable. A lock does not count as read-only.
    const bool readOnly = source == TheKnowledgeSource() && knowledgeState().readOnly;
    standin::record("MKS_source_is_read_only", {}, readOnly ? "true" : "false");
    return readOnly;
}

bool MKS_source_is_writable(MKS_source_s* source)
{
    const bool writable = source == TheKnowledgeSource() && !knowledgeState().readOnly && !knowledgeState().locked;
    standin::record("MKS_source_is_writable", {}, writable ? "true" : "false");
    return writable;
}

namespace featscan {

// The reference is good until the next reset, which puts a new engine in place.
Velkor::TmaJqFbmEngine& machining_knowledge() { return *knowledgeState().engine; }

void set_knowledge_source(bool readOnly, bool locked)
{
    knowledgeState().readOnly = readOnly;
    knowledgeState().locked = locked;
}

} // namespace featscan
