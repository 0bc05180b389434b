// Template-based feature process runs: the feature process builder creates
// operations of one process type of an operation template at a time; each
// operation refers, through parameter 5200, to the geometry data that holds
// the machining features it machines.
#pragma once

#include <string>
#include <vector>

#include "kernos/OM.hxx"
#include "scribe/Journal.hxx"

namespace Velkor {

// The geometry data of a created operation: the machining features it uses.
class FBM_geom_data : public OM::TaggedObject {
public:
    int AskNumFeatures() const;
    OM::tag_t AskFeature(int index) const;

#ifdef TESSARO_STANDIN
    // Stand-in set-up.
    void set_features(std::vector<OM::tag_t> features) { m_features = std::move(features); }
#endif

protected:
    using OM::TaggedObject::TaggedObject;
    friend struct OM::detail::RegistryAccess;

private:
    std::vector<OM::tag_t> m_features;
};
extern int FBM_geom_dataClassId;

} // namespace Velkor

// Room for a file path `OPT_merge_filespec` writes, its end included.
constexpr int OPT_filespec_buffer_size = 257;
// Joins a directory and a file name of kind `kind` (0 a part file, which
// takes ".prt") into `path`, of OPT_filespec_buffer_size bytes.
void OPT_merge_filespec(const char* directory, const char* name, int kind, char* path);

namespace featscan {

// What "CAM.FeatureProcessBuilder" 11 does for one process type of a
// template-based run. It makes its status object first, then raises `raise`
// when set; otherwise it creates one operation for the handed features it
// serves (none: no operation), and answers `result`.
struct TemplateProcessScript {
    int result = 0;
    // 0 none, 1 warnings, 2 failure.
    int status = 0;
    // A host error raised instead of an answer.
    int raise = 0;
    // The feature types it serves; none listed: those of the process type's name.
    std::vector<std::string> serves;
    // The created tags also hold the operation the run created last (as with
    // "Use Existing").
    bool again = false;
};
#ifdef TESSARO_STANDIN
void script_template_process(const std::string& processType, const TemplateProcessScript& script);
#endif

// One template-based operation 11: the process type and template of the last
// operation 4, the features handed, and the operation created (0 none).
struct TemplateProcessCall {
    std::string fileSpec;
    std::string processType;
    std::vector<Velkor::OM::tag_t> features;
    Velkor::OM::tag_t operation = 0;
};
#ifdef TESSARO_STANDIN
std::vector<TemplateProcessCall> template_process_calls();
// Raises `code` from the next query of a geometry data's features (0 none).
void raise_from_geometry_data(int code);

// Operation 11 of a template-based run, whose created tags travel as an
// array the host allocates: the out arguments start at `outAt`.
int run_template_process(std::vector<Velkor::JAM::Argument>& arguments, std::size_t outAt,
                         const std::vector<Velkor::OM::tag_t>& features);
#endif

} // namespace featscan
