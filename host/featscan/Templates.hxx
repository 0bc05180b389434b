// The CAM session's operation templates: the template parts loaded into the
// session, the feature-based machining geometry objects they hold, and the
// template manager that loads them.
#pragma once

#include <string>
#include <vector>

#include "kernos/OM.hxx"
#include "machina/Param.hxx"

namespace Velkor {

// A feature-based machining geometry object: of a template part, whose name
// is the feature type it serves (it may serve alternative types too), or of
// a group (featscan/FeatureBasedGeometry.hxx).
class FBM_geom : public PARAM {
public:
#ifdef TESSARO_STANDIN
    bool ask_skip() const { return m_skip; }
    const std::vector<std::string>& ask_alternatives() const { return m_alternatives; }
    void set_skip(bool skip) { m_skip = skip; }
    void set_alternatives(std::vector<std::string> alternatives) { m_alternatives = std::move(alternatives); }
#endif
    // Takes one NC feature out of the geometry (featscan/FeatureBasedGeometry.cxx).
    void RemoveFeature(OM::tag_t feature);

protected:
    FBM_geom(int memoryType, void* owner) : PARAM(memoryType, owner) {}
    friend struct OM::detail::RegistryAccess;

private:
    bool m_skip = false;
    std::vector<std::string> m_alternatives;
};
extern int FBM_geomClassId;

} // namespace Velkor

// The host's logical skip query of a feature-based machining geometry.
bool FBM_geom_ask_skip(Velkor::OM::tag_t geometry);
// The alternative feature types of a geometry; `names` is host memory (SM_free each, then the array).
void FBM_geom_ask_multiple_types(Velkor::OM::tag_t geometry, int* count, char*** names);

// The class id of the NC geometry class, under which template parts hold their geometry.
int UI_PARAM_ask_nc_geometry_class();
// The subtype names of class `classId` defined in the loaded template part of
// index `partIndex`; `names` is host memory. Answers 0.
[[nodiscard]] int UI_PARAM_get_subtype_names(int classId, int partIndex, int* count, char*** names);

// Splits a file name into its directory ("" for none) and leaf; host memory
// (SM_free). Answers 0, or non-zero for a file it cannot split.
[[nodiscard]] int PART_get_leaf(const char* file, char** directory, char** leaf);
// Whether a file exists: 0 it does.
int CFI_ask_file_exist(const char* file);

namespace Velkor::Cam {

// An operation template: a loaded template part and its entries by kind
// (kind 3: its geometry objects, by name), which may have to be loaded first.
class OptType {
public:
    const char* ask_part_name() const { return m_partName.c_str(); }
    const char* ask_part_directory() const { return m_directory.c_str(); }
    bool IsKindLoaded(int kind) const;
    // The host's logical query that spares loading the entries.
    bool AskEntriesPresent() const;
    void LoadKind(int kind);
    // The first entry of a kind and the one after `entry`; -1 past the end.
    int AskFirstEntry(int kind) const;
    int AskNextEntry(int kind, int entry) const;
    const char* AskEntryName(int kind, int entry) const;

#ifdef TESSARO_STANDIN
    // Stand-in set-up.
    OptType(std::string partName, std::string directory, std::vector<std::string> entries)
        : m_partName(std::move(partName)), m_directory(std::move(directory)), m_entries(std::move(entries))
    {
    }
#endif

private:
    std::string m_partName;
    std::string m_directory;
    std::vector<std::string> m_entries;
    bool m_loaded = false;
};

// The template manager of the current CAM session.
class TemplateManager {
public:
#ifdef TESSARO_STANDIN
    // The template loaded last, null when none is loaded.
    OptType* AskLastLoaded();
#endif
    // The loaded template parts for a class id: their names (host memory) and templates (host memory, not owned).
    void ListLoadedParts(int classId, int* count, char*** partNames, OptType*** templates);
    // 1981001 when the part (directory, name) is loaded, else 0.
    int IsLoaded(const char* directory, const char* name);
    // Loads the part: the browse button's variant (1) or the customer default's (0).
    [[nodiscard]] int Load(const char* directory, const char* name, int variant);
    int AskLoadedCount();
    // The object of that name in the loaded template part, 0 when none.
    OM::tag_t AskObject(const char* partName, const char* objectName, int classId);
};

TemplateManager* CAM_ask_template_manager();

} // namespace Velkor::Cam

namespace featscan {

// Stand-in: a geometry object of a template part.
struct TemplateObject {
    std::string name;
    // "Velkor::FBM_geom", "Velkor::FeatureProcessGeometry" or another host class ("Velkor::PARAM").
    std::string className = "Velkor::FBM_geom";
    bool skip = false;
    std::vector<std::string> alternatives;
};

// Stand-in: a template part file the host can load.
struct TemplatePart {
    std::string directory;
    std::string name;
    std::vector<TemplateObject> objects;
    // What loading it answers (1981004 a fresh part to check for feature geometry).
    int loadCode = 1981004;
    // The part's units (0 metric, 1 inch): of other units than the work part it
    // loads as 1981014; -1 fits any.
    int units = -1;
};

#ifdef TESSARO_STANDIN
// A part file on disk that the manager can load.
void offer_template_part(const TemplatePart& part);
// A part loaded into the session from the start.
void load_template_part(const TemplatePart& part);
// The directory a template part file was found in ("" none).
std::vector<std::string> loaded_part_names();
#endif

} // namespace featscan
