/*
 * Keeps an in-memory stock of template parts and answers the host's template, geometry and file
 * queries from it. TemplateManager::Load looks a part up among the offered ones and, when the
 * resulting code counts as loaded, enterLoaded creates host objects for its entries and appends
 * the part to the loaded list. The queries then search that list by name, index or class id, while
 * the geometry queries start from an object's tag. Both lists sit in one shared state, which a
 * reset hook empties after deleting the objects made for it. Strings and arrays are handed out as
 * host memory that the caller frees.
 */
#include "featscan/Templates.hxx"

#include <cstring>
#include <map>
#include <memory>

#include "kernos/Memory.hxx"
#include "kernos/Registry.hxx"
#include "standin/Standin.hxx"
#include "vellum/Part.hxx"

namespace {

// Inheriting the constructor keeps it protected, so the registry creates these objects through the
// friend declaration. Friendship is not inherited from the base, hence its repetition here.
class FeatureProcessGeometry : public Velkor::FBM_geom {
protected:
    using Velkor::FBM_geom::FBM_geom;
    friend struct Velkor::OM::detail::RegistryAccess;
};

// Initialisers within one source file run from top to bottom, so the base class is registered
// before the class below that names it as its parent.
const int fbmGeomClass = Velkor::OM::registry::add_host_class_of<Velkor::FBM_geom>("Velkor::FBM_geom", "Velkor::PARAM");
[[maybe_unused]] const int featureProcessGeometryClass =
    Velkor::OM::registry::add_host_class_of<FeatureProcessGeometry>("Velkor::FeatureProcessGeometry",
                                                                    "Velkor::FBM_geom");

// The one class id the queries here have answers for; with another id they give an empty list or
// tag 0.
constexpr int NcGeometryClass = 4210;

struct LoadedPart {
    featscan::TemplatePart part;
    std::vector<Velkor::OM::tag_t> tags;
    // Held by pointer so that the addresses given out by AskLastLoaded and ListLoadedParts stay
    // valid when the vector of loaded parts grows. They end with the next reset.
    std::unique_ptr<Velkor::Cam::OptType> optType;
};

struct TemplateState {
    std::map<std::string, featscan::TemplatePart> offered; // by directory + "/" + name
    std::vector<LoadedPart> loaded;
    std::vector<Velkor::PARAM*> made;
};

TemplateState& templates()
{
    // Built on first use, so it is ready even for a call made while other static objects are still
    // being initialised.
    static TemplateState state;
    return state;
}

// The constant exists only to run the lambda at start-up, which registers the reset hook.
const int templatesReset = [] {
    standin::on_reset([] {
        // An object may already have been deleted elsewhere, so the registry is asked before each
        // deletion. This must come before the state is replaced, since the list of objects goes
        // with it.
        for (Velkor::PARAM* object : templates().made)
            if (Velkor::OM::registry::is_live(object))
                OM_delete_object(object);
        templates() = TemplateState{};
    });
    return 0;
}();

char* hostCopy(const std::string& text)
{
    auto* copy = static_cast<char*>(SM_alloc(text.size() + 1));
    std::memcpy(copy, text.c_str(), text.size() + 1);
    return copy;
}

char** hostCopies(const std::vector<std::string>& texts)
{
    // One slot more than there are texts: two names take three pointers, the last one null. An
    // empty list still gets an array holding just the null.
    auto** copies = static_cast<char**>(SM_alloc(sizeof(char*) * (texts.size() + 1)));
    for (std::size_t i = 0; i < texts.size(); ++i)
        copies[i] = hostCopy(texts[i]);
    copies[texts.size()] = nullptr;
    return copies;
}

Velkor::FBM_geom* geometryOf(Velkor::OM::tag_t tag)
{
    Velkor::OM::Object* object = tag ? OM_ask_object_of_tag(tag) : nullptr;
    // The cast itself checks nothing, so the class is checked first; objects of other classes come
    // out as null.
    return Velkor::OM::registry::is_a(object, "Velkor::FBM_geom") ? static_cast<Velkor::FBM_geom*>(object) : nullptr;
}

void enterLoaded(const featscan::TemplatePart& part)
{
    std::vector<std::string> entryNames;
    for (const featscan::TemplateObject& entry : part.objects)
        entryNames.push_back(entry.name);
    // The part is copied, so offering a changed version later does not alter what is loaded. The
    // OptType starts with its entries not loaded, and AskFirstEntry finds none until LoadKind(3).
    LoadedPart loaded{part, {}, std::make_unique<Velkor::Cam::OptType>(part.name, part.directory, entryNames)};
    for (const featscan::TemplateObject& entry : part.objects) {
        auto* object = host_create<Velkor::PARAM>(entry.className.c_str());
        if (!object)
            continue;
        object->SetName(entry.name.c_str());
        // Only geometry has a skip flag and alternatives; an entry of a class such as
        // Velkor::PARAM keeps just its name.
        if (Velkor::FBM_geom* geometry = geometryOf(OM_ask_object_tag(object))) {
            geometry->set_skip(entry.skip);
            geometry->set_alternatives(entry.alternatives);
        }
        templates().made.push_back(object);
        loaded.tags.push_back(OM_ask_object_tag(object));
    }
    // Appending keeps load order, on which AskLastLoaded and the part index of
    // UI_PARAM_get_subtype_names rely. Loading a part twice gives two elements.
    templates().loaded.push_back(std::move(loaded));
}

// Of several loaded parts with the same name the earliest is found. The pointer leads into the
// vector, so it must not be kept across another load or a reset.
const LoadedPart* loadedPart(const std::string& name)
{
    for (const LoadedPart& loaded : templates().loaded)
        if (loaded.part.name == name)
            return &loaded;
    return nullptr;
}

} // namespace

bool FBM_geom_ask_skip(Velkor::OM::tag_t geometry)
{
    Velkor::FBM_geom* object = geometryOf(geometry);
    bool skip = object && object->ask_skip();
    standin::record("FBM_geom_ask_skip", standin::args(geometry), standin::arg_text(skip));
    return skip;
}

void FBM_geom_ask_multiple_types(Velkor::OM::tag_t geometry, int* count, char*** names)
{
    Velkor::FBM_geom* object = geometryOf(geometry);
    // A tag that is no geometry gives count 0, and the caller still receives an array to free.
    std::vector<std::string> alternatives = object ? object->ask_alternatives() : std::vector<std::string>{};
    *count = static_cast<int>(alternatives.size());
    *names = hostCopies(alternatives);
    standin::record("FBM_geom_ask_multiple_types", standin::args(geometry), std::to_string(*count));
}

int UI_PARAM_ask_nc_geometry_class()
{
    return NcGeometryClass;
}

int UI_PARAM_get_subtype_names(int classId, int partIndex, int* count, char*** names)
{
    std::vector<std::string> found;
    const auto& loaded = templates().loaded;
    // Both bounds are tested before the index becomes unsigned, where -1 would turn into a huge
    // number. With two parts loaded, 0 and 1 give names, while 2 gives count 0 and still status 0.
    if (classId == NcGeometryClass && partIndex >= 0 && partIndex < static_cast<int>(loaded.size()))
        for (const featscan::TemplateObject& object : loaded[static_cast<std::size_t>(partIndex)].part.objects)
            found.push_back(object.name);
    *count = static_cast<int>(found.size());
    *names = hostCopies(found);
    standin::record("UI_PARAM_get_subtype_names", standin::args(classId, partIndex), std::to_string(*count));
    return 0;
}

int PART_get_leaf(const char* file, char** directory, char** leaf)
{
    std::string text = file ? file : "";
    std::size_t slash = text.find_last_of('/');
    // Fails for null, empty text or a trailing slash. "a/b/c.prt" splits into "a/b" and "c.prt",
    // "c.prt" into "" and "c.prt", and "a/b/" answers 1. Both outputs are allocated even on
    // failure, so the caller frees them either way.
    int status = text.empty() || (slash != std::string::npos && slash + 1 == text.size()) ? 1 : 0;
    std::string dir = slash == std::string::npos ? "" : text.substr(0, slash);
    std::string name = slash == std::string::npos ? text : text.substr(slash + 1);
    *directory = hostCopy(status ? "" : dir);
    *leaf = hostCopy(status ? "" : name);
    standin::record("PART_get_leaf", standin::args(file), std::to_string(status));
    return status;
}

int CFI_ask_file_exist(const char* file)
{
    std::string text = file ? file : "";
    int answer = 1;
    // A part "drill" offered in "lib" is found as "lib/drill", "lib/drill.prt" or "drill.prt", but
    // not as plain "drill". Parts entered through load_template_part alone are not looked at.
    for (const auto& [key, part] : templates().offered)
        if (key == text || part.name + ".prt" == text || key + ".prt" == text)
            answer = 0;
    standin::record("CFI_ask_file_exist", standin::args(file), std::to_string(answer));
    return answer;
}

namespace Velkor::Cam {

bool OptType::IsKindLoaded(int kind) const
{
    standin::record("Cam::OptType::IsKindLoaded", standin::args(m_partName, kind), standin::arg_text(m_loaded));
    return m_loaded;
}

bool OptType::AskEntriesPresent() const
{
    standin::record("Cam::OptType::AskEntriesPresent", standin::args(m_partName), "false");
    return false;
}

void OptType::LoadKind(int kind)
{
    standin::record("Cam::OptType::LoadKind", standin::args(m_partName, kind));
    if (kind == 3)
        m_loaded = true;
}

int OptType::AskFirstEntry(int kind) const
{
    // An entry is an index into m_entries. With three entries loaded the walk gives 0, 1, 2 and
    // then -1; passing -1 on to AskNextEntry gives -1 again.
    return kind == 3 && m_loaded && !m_entries.empty() ? 0 : -1;
}

int OptType::AskNextEntry(int kind, int entry) const
{
    return kind == 3 && m_loaded && entry >= 0 && entry + 1 < static_cast<int>(m_entries.size()) ? entry + 1 : -1;
}

const char* OptType::AskEntryName(int kind, int entry) const
{
    if (kind != 3 || entry < 0 || entry >= static_cast<int>(m_entries.size()))
        return "";
    // The text belongs to this OptType and must not be freed. Unlike the walk, this works before
    // LoadKind.
    return m_entries[static_cast<std::size_t>(entry)].c_str();
}

OptType* TemplateManager::AskLastLoaded()
{
    OptType* last = templates().loaded.empty() ? nullptr : templates().loaded.back().optType.get();
    standin::record("Cam::TemplateManager::AskLastLoaded", "", last ? last->ask_part_name() : "null");
    return last;
}

void TemplateManager::ListLoadedParts(int classId, int* count, char*** partNames, OptType*** found)
{
    // Both lists are filled in the same pass, so one index means the same part in each.
    std::vector<std::string> names;
    std::vector<OptType*> optTypes;
    if (classId == NcGeometryClass)
        for (const LoadedPart& loaded : templates().loaded) {
            names.push_back(loaded.part.name);
            optTypes.push_back(loaded.optType.get());
        }
    *count = static_cast<int>(names.size());
    *partNames = hostCopies(names);
    *found = static_cast<OptType**>(SM_alloc(sizeof(OptType*) * (optTypes.size() + 1)));
    for (std::size_t i = 0; i < optTypes.size(); ++i)
        (*found)[i] = optTypes[i];
    standin::record("Cam::TemplateManager::ListLoadedParts", standin::args(classId), std::to_string(*count));
}

int TemplateManager::IsLoaded(const char* directory, const char* name)
{
    int answer = loadedPart(name ? name : "") ? 1981001 : 0;
    standin::record("Cam::TemplateManager::IsLoaded", standin::args(directory, name), std::to_string(answer));
    return answer;
}

int TemplateManager::Load(const char* directory, const char* name, int variant)
{
    std::string key = std::string(directory ? directory : "") + "/" + (name ? name : "");
    auto found = templates().offered.find(key);
    // A part never offered answers 1981003; otherwise its own loadCode stands unless the units
    // differ. An inch part (1) under a metric work part (0) answers 1981014, while units of -1
    // skip the comparison.
    int code = found == templates().offered.end() ? 1981003 : found->second.loadCode;
    if (found != templates().offered.end() && found->second.units >= 0 &&
        found->second.units != PART_ask_units(CONTEXT_ask_work_part()))
        code = 1981014;
    // A scripted code replaces the computed one before the decision to enter the part, so a script
    // can make a good part fail or let one with other units in.
    code = standin::next_answer("Cam::TemplateManager::Load", code);
    // The part must still have been found, because a script can answer success for one never
    // offered and there would be nothing to enter.
    if (found != templates().offered.end() && (code == 1981000 || code == 1981004))
        enterLoaded(found->second);
    standin::record("Cam::TemplateManager::Load", standin::args(directory, name, variant), std::to_string(code));
    return code;
}

int TemplateManager::AskLoadedCount()
{
    int count = static_cast<int>(templates().loaded.size());
    standin::record("Cam::TemplateManager::AskLoadedCount", "", std::to_string(count));
    return count;
}

OM::tag_t TemplateManager::AskObject(const char* partName, const char* objectName, int classId)
{
    // Stays 0 when the class id, part name or object name matches nothing, or when the object name
    // is null.
    OM::tag_t tag = 0;
    if (const LoadedPart* loaded = classId == NcGeometryClass ? loadedPart(partName ? partName : "") : nullptr)
        for (std::size_t i = 0; i < loaded->part.objects.size() && !tag; ++i)
            if (objectName && loaded->part.objects[i].name == objectName && i < loaded->tags.size())
                tag = loaded->tags[i];
    standin::record("Cam::TemplateManager::AskObject", standin::args(partName, objectName, classId),
                    std::to_string(tag));
    return tag;
}

TemplateManager* CAM_ask_template_manager()
{
    // The manager holds no data of its own, so this one object serves throughout, resets included.
    static TemplateManager manager;
    standin::record("CAM_ask_template_manager");
    return &manager;
}

} // namespace Velkor::Cam

namespace featscan {

void offer_template_part(const TemplatePart& part)
{
    // The key must be built exactly as Load builds it. Offering the same directory and name again
    // replaces the earlier part.
    templates().offered[part.directory + "/" + part.name] = part;
}

void load_template_part(const TemplatePart& part)
{
    // Goes around Load: no units check, no scripted code and no record.
    enterLoaded(part);
}

std::vector<std::string> loaded_part_names()
{
    std::vector<std::string> names;
    for (const LoadedPart& loaded : templates().loaded)
        names.push_back(loaded.part.name);
    return names;
}

} // namespace featscan
