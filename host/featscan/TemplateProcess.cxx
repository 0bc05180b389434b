/*
 * Plays the host's side of template-based feature process runs. Operation 4 stores a template path
 * and process type, and a later run looks up the script for that type, picks the features it
 * serves and creates one operation tied to their geometry data. Operation 4 must therefore come
 * before the run it is meant for. Scripts, the call log, the last operation and the tags of
 * created objects share one state, and the reset deletes those objects before clearing it.
 */
#include "featscan/TemplateProcess.hxx"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>

#include "featscan/FeatureProcess.hxx"
#include "kernos/Error.hxx"
#include "kernos/Memory.hxx"
#include "kernos/Registry.hxx"
#include "machina/ParamValues.hxx"
#include "standin/Standin.hxx"

namespace {

// Registers the class during static initialisation under the same name that the run later passes
// when it creates geometry data.
const int fbmGeomDataClass =
    Velkor::OM::registry::add_host_class_of<Velkor::FBM_geom_data>("Velkor::FBM_geom_data", "Velkor::OM::TaggedObject");

// The parameter of an operation that refers to its geometry data.
constexpr int GeometryDataParameter = 5200;

// The reset overwrites this with a default object, so the defaults stand for "no script, no run
// yet".
struct TemplateProcessHost {
    std::map<std::string, featscan::TemplateProcessScript> scripts;
    // What the last operation 4 set.
    std::string fileSpec;
    std::string processType;
    std::vector<featscan::TemplateProcessCall> calls;
    // Kept across runs and process types, because a script may ask for the previous operation to
    // be handed out again.
    Velkor::OM::tag_t lastOperation = 0;
    // Works once: the query that raises it sets it back to 0 first.
    int geometryDataRaise = 0;
    // Operations and geometry data the runs made: the reset deletes them.
    std::vector<Velkor::OM::tag_t> made;
};

TemplateProcessHost& templateHost()
{
    static TemplateProcessHost state;
    return state;
}

const int templateProcessReset = [] {
    standin::on_reset([] {
        // The tags live in the state, so the objects must be deleted before the state is replaced.
        // Objects already gone are skipped by the lookup.
        for (Velkor::OM::tag_t tag : templateHost().made)
            if (Velkor::OM::Object* object = OM_ask_object_of_tag(tag))
                OM_delete_object(object);
        templateHost() = TemplateProcessHost{};
    });
    return 0;
}();

// (builder, file path, process type): the template and process type of the
// next creation; the answer "feature process template" refuses it.
const int templateProcessJournal = [] {
    scribe::set_default_handler("CAM.FeatureProcessBuilder", 4, [](std::vector<Velkor::JAM::Argument>& arguments) {
        // A refusal returns before anything is stored, so the template and process type of the
        // previous operation 4 stay in force.
        if (int refused = standin::next_answer("feature process template", 0))
            return refused;
        const char* fileSpec = scribe::text_argument(arguments, 1);
        const char* processType = scribe::text_argument(arguments, 2);
        templateHost().fileSpec = fileSpec ? fileSpec : "";
        templateHost().processType = processType ? processType : "";
        return 0;
    });
    return 0;
}();

// Objects made here are noted for the reset; one created directly with host_create would outlive
// it.
template <class T>
T* madeObject(const char* className)
{
    auto* object = host_create<T>(className);
    templateHost().made.push_back(OM_ask_object_tag(object));
    return object;
}

bool servesFeature(const featscan::TemplateProcessScript& script, const std::string& processType,
                   Velkor::OM::tag_t feature)
{
    // A tag with no object, or with an object that is not a PARAM, is simply not served. With no
    // types listed, process type "DRILL" serves features named "DRILL"; once the list holds
    // "HOLE", only "HOLE" is served and the process type's own name no longer counts.
    auto* object = dynamic_cast<Velkor::PARAM*>(OM_ask_object_of_tag(feature));
    if (!object)
        return false;
    if (script.serves.empty())
        return processType == object->AskName();
    return std::find(script.serves.begin(), script.serves.end(), object->AskName()) != script.serves.end();
}

} // namespace

namespace Velkor {

int FBM_geom_data::AskNumFeatures() const
{
    if (const int code = templateHost().geometryDataRaise) {
        // The code is cleared before raising because the raise leaves the function; the next query
        // then answers normally.
        templateHost().geometryDataRaise = 0;
        standin::record("FBM_geom_data::AskNumFeatures", standin::args(this), "raised");
        ERROR_raise(__FILE__, __LINE__, code, "geometry data unreadable");
    }
    standin::record("FBM_geom_data::AskNumFeatures", standin::args(this), std::to_string(m_features.size()));
    return static_cast<int>(m_features.size());
}

OM::tag_t FBM_geom_data::AskFeature(int index) const
{
    // Any index outside 0 to size minus 1 gives tag 0. The negative test comes before the
    // conversion to an unsigned type, which would turn -1 into a huge index.
    return index >= 0 && index < static_cast<int>(m_features.size()) ? m_features[static_cast<std::size_t>(index)] : 0;
}

} // namespace Velkor

void OPT_merge_filespec(const char* directory, const char* name, int kind, char* path)
{
    // Directory "a", name "b" and kind 0 give "a/b.prt"; any other kind gives "a/b", and an empty
    // or null directory gives no slash. The result is cut to 256 characters plus the terminator,
    // so the buffer must have the full size.
    const std::string folder = directory ? directory : "";
    const std::string file = std::string(name ? name : "") + (kind == 0 ? ".prt" : "");
    const std::string merged = folder.empty() ? file : folder + "/" + file;
    std::snprintf(path, OPT_filespec_buffer_size, "%s", merged.c_str());
    standin::record("OPT_merge_filespec", standin::args(directory, name, kind), path);
}

namespace featscan {

void script_template_process(const std::string& processType, const TemplateProcessScript& script)
{
    // A second script for the same process type replaces the first.
    templateHost().scripts[processType] = script;
}

std::vector<TemplateProcessCall> template_process_calls() { return templateHost().calls; }

void raise_from_geometry_data(int code) { templateHost().geometryDataRaise = code; }

// The out arguments are the count at outAt, the tag array at outAt + 1 and the status at outAt +
// 2. The status and the log entry are written before a scripted raise; count and tags are left
// untouched by it.
int run_template_process(std::vector<Velkor::JAM::Argument>& arguments, std::size_t outAt,
                         const std::vector<Velkor::OM::tag_t>& features)
{
    TemplateProcessHost& host = templateHost();
    auto found = host.scripts.find(host.processType);
    // A process type without a script runs with the defaults: result 0, status 0, and features
    // matched by the type's own name.
    const TemplateProcessScript script = found == host.scripts.end() ? TemplateProcessScript{} : found->second;
    if (Velkor::OM::tag_t* const* status = scribe::argument<Velkor::OM::tag_t*>(arguments, outAt + 2);
        status && *status)
        **status = make_feature_process_status(script.status);
    // Logged with operation 0 first, so a run that raises or serves nothing still shows in the
    // log.
    host.calls.push_back(TemplateProcessCall{host.fileSpec, host.processType, features, 0});
    if (script.raise)
        ERROR_raise(__FILE__, __LINE__, script.raise, "no feature process for %s", host.processType.c_str());
    std::vector<Velkor::OM::tag_t> served;
    for (Velkor::OM::tag_t feature : features)
        if (servesFeature(script, host.processType, feature))
            served.push_back(feature);
    std::vector<Velkor::OM::tag_t> created;
    // Taken before the new operation replaces it. If the previous run made operation 41 and this
    // one makes 42, the caller gets 41, 42 and a count of 2; if no feature is served, just 41,
    // while the log entry keeps 0.
    if (script.again && host.lastOperation)
        created.push_back(host.lastOperation);
    if (!served.empty()) {
        // The geometry data comes first because the operation's parameter needs its tag.
        auto* data = madeObject<Velkor::FBM_geom_data>("Velkor::FBM_geom_data");
        data->set_features(served);
        auto* operation = madeObject<Velkor::PARAM>("Velkor::PARAM");
        operation->SetName(host.processType.c_str());
        PARAM_set_tag(operation, GeometryDataParameter, OM_ask_object_tag(data));
        host.lastOperation = OM_ask_object_tag(operation);
        host.calls.back().operation = host.lastOperation;
        created.push_back(host.lastOperation);
    }
    if (int* const* count = scribe::argument<int*>(arguments, outAt); count && *count)
        **count = static_cast<int>(created.size());
    if (Velkor::OM::tag_t** const* tags = scribe::argument<Velkor::OM::tag_t**>(arguments, outAt + 1); tags && *tags) {
        **tags = nullptr;
        // An empty result leaves the array pointer null, so there is nothing to free. Otherwise
        // the array comes from SM_alloc and passes to the caller.
        if (!created.empty()) {
            **tags = static_cast<Velkor::OM::tag_t*>(SM_alloc(sizeof(Velkor::OM::tag_t) * created.size()));
            std::copy(created.begin(), created.end(), **tags);
        }
    }
    // The scripted result is returned whatever was created, so a nonzero answer can accompany new
    // operations.
    return script.result;
}

} // namespace featscan
