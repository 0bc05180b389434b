/*
 * Runs the NC assistant: a builder takes in the faces to analyse, gives each a result and a
 * display colour, and prints the results on request. A setup operation creates the builder from
 * shared defaults, the dialog's bindings fill its properties and faces, and journal operations
 * start the analysis and the listing. The face colours, the starting defaults and the made
 * builders live in one shared state that a reset replaces. Analysis must come before listing for
 * there to be results to show.
 */
#include "artisan/NCAssistantBuilder.hxx"

#include <algorithm>
#include <map>
#include <variant>

#include "frameset/DialogApply.hxx"
#include "kernos/Registry.hxx"
#include "scribe/Journal.hxx"
#include "standin/Standin.hxx"
#include "toolbelt/ListingWindow.hxx"
#include "vellum/Entities.hxx"

namespace {

namespace CB = Velkor::CamBuilder;
using Velkor::OM::tag_t;
using AssistantArguments = std::vector<Velkor::JAM::Argument>;

// Answered for a missing builder, for a missing out argument and for an analysis type out of
// range.
constexpr int NoAssistantBuilder = 1;
constexpr int CreateAssistantBuilderOperation = 48;
constexpr int AnalyzeOperation = 1;
constexpr int ListInformationOperation = 2;

// The id lets the handlers check their first argument and ties the apply callback below to this
// class.
const int ncAssistantBuilderClass = Velkor::OM::registry::add_host_class_of<CB::NCAssistantBuilder>(
    "Velkor::CamBuilder::NCAssistantBuilder", "Velkor::JAX_BUILDER");

// The colour the analysis shows a face in, by analysis type.
constexpr int AnalysisColours[CB::NCAssistantBuilder::AnalysisTypes] = {186, 211, 108, 36};
// Indexed by analysis type in step with AnalysisColours. A new type needs an entry in both arrays,
// or the listing would meet a null name.
const char* const AnalysisNames[CB::NCAssistantBuilder::AnalysisTypes] = {"Levels", "Corners", "Blends", "Draft"};

// The property each widget the host creates for the dialog is bound to.
const std::map<std::string, const char*>& AssistantWidgetProperties()
{
    // Built once, on first use. The values are string literals, so the pointers WidgetProperty
    // hands out stay valid.
    static const std::map<std::string, const char*> properties = {
        {"m_facesToAnalyze", "faces"},
        {"m_analysisType", "analysis_type"},
        {"m_referenceVector", "reference_vector"},
        {"m_referencePlane", "reference_plane"},
        {"m_minimumLevel", "minimum_level"},
        {"m_maximumLevel", "maximum_level"},
        {"m_minimumRadius", "minimum_radius"},
        {"m_maximumRadius", "maximum_radius"},
        {"m_minimumAngle", "minimum_angle"},
        {"m_maximumAngle", "maximum_angle"},
        {"m_distanceTolerance", "distance_tolerance"},
        {"m_angleTolerance", "angle_tolerance"},
        {"m_radiusTolerance", "radius_tolerance"},
    };
    return properties;
}

// State shared by all the assistant builders rather than held in each one.
struct AssistantState {
    // Not owned: a listed builder may already be deleted, so live_nc_assistant_builders drops dead
    // entries before anyone gets the list.
    std::vector<CB::NCAssistantBuilder*> builders;
    // Keyed by face, not by builder, so the latest analysis to cover a face decides its colour.
    std::map<tag_t, int> faceColours;
    // The type and flag that the constructor copies into a new builder's properties.
    int analysisType = 0;
    bool saveFaceColors = true;
};

// A function-local static is built on first call, so it is ready even for code that runs during
// static initialisation.
AssistantState& assistantState()
{
    static AssistantState state;
    return state;
}

const int assistantResetHook = [] {
    // Assigning a fresh state forgets the colours and the builder pointers and restores type 0 and
    // saving on. It deletes no builder.
    standin::on_reset([] { assistantState() = AssistantState{}; });
    return 0;
}();

// Reads an int or a bool property as an int, so one reader serves menus, tags and toggles. A bool
// gives 1 or 0; a double or any other kind gives 0.
int IntOf(const Velkor::JAX_BASE_BUILDER& builder, const char* property)
{
    const Velkor::JAX_BASE_BUILDER::PropertyValue held = builder.GetProperty(property);
    if (const int* value = std::get_if<int>(&held))
        return *value;
    if (const bool* value = std::get_if<bool>(&held))
        return *value ? 1 : 0;
    return 0;
}

// An operation of "CAM.NCAssistantBuilder" on the builder of the first argument.
void InstallAssistantOperation(int number, int (*run)(CB::NCAssistantBuilder&))
{
    // `run` is a plain function pointer copied into the handler, which is why the operations
    // passed in must be lambdas without captures.
    scribe::set_default_handler("CAM.NCAssistantBuilder", number, [run](AssistantArguments& arguments) {
        auto* builder = scribe::object_argument<CB::NCAssistantBuilder>(arguments, ncAssistantBuilderClass);
        // The operation's own return value becomes the journal's answer.
        return builder ? run(*builder) : NoAssistantBuilder;
    });
}

const int assistantJournal = [] {
    InstallAssistantOperation(AnalyzeOperation, [](CB::NCAssistantBuilder& builder) { return builder.Analyze(); });
    InstallAssistantOperation(ListInformationOperation,
                              [](CB::NCAssistantBuilder& builder) { return builder.ListInformation(); });
    // (setup, out builder): a new builder the caller owns.
    scribe::set_default_handler("CAM.CAMSetup", CreateAssistantBuilderOperation, [](AssistantArguments& arguments) {
        tag_t* const* out = scribe::argument<tag_t*>(arguments, 1);
        // Checked before the builder is made, so a call with nowhere to put the answer creates
        // nothing.
        if (!out || !*out)
            return NoAssistantBuilder;
        // A non-zero queued answer refuses the creation and is returned as the error code; the
        // default is 0.
        if (const int refused = standin::next_answer("nc assistant builder", 0))
            return refused;
        auto* builder = host_create<CB::NCAssistantBuilder>("Velkor::CamBuilder::NCAssistantBuilder");
        // Remembered for live_nc_assistant_builders; the caller keeps ownership.
        assistantState().builders.push_back(builder);
        return scribe::answer_object_tag(arguments, 1, builder);
    });
    frameset::register_builder_apply(ncAssistantBuilderClass, [](Velkor::JAX_BUILDER* builder) {
        // The cast fits because this callback is registered under the assistant's own class id.
        auto* assistant = static_cast<CB::NCAssistantBuilder*>(builder);
        const int refused = standin::next_answer("NCAssistantBuilder::Commit", 0);
        standin::record("NCAssistantBuilder::Commit", standin::args(assistant), std::to_string(refused));
        // Just the commits that succeed are counted; a refused one is still recorded with its
        // code.
        if (refused == 0)
            assistant->note_host_commit();
        return refused;
    });
    return 0;
}();

} // namespace

namespace Velkor::CamBuilder {

// Sets a starting value for each property. The literal's type matters: GetLimit reads doubles
// alone, so a limit written as 100 instead of 100.0 would read back as 0.0.
NCAssistantBuilder::NCAssistantBuilder(int memoryType, void* owner) : JAX_BUILDER(memoryType, owner)
{
    // Read at construction, so later changes to the defaults do not reach this builder.
    SetProperty("analysis_type", assistantState().analysisType);
    SetProperty("save_face_colors", assistantState().saveFaceColors);
    SetProperty("reference_vector", 0);
    SetProperty("reference_plane", 0);
    SetProperty("minimum_level", 0.0);
    SetProperty("maximum_level", 100.0);
    SetProperty("minimum_radius", 0.0);
    SetProperty("maximum_radius", 50.0);
    SetProperty("minimum_angle", 0.0);
    SetProperty("maximum_angle", 90.0);
    SetProperty("distance_tolerance", 0.01);
    SetProperty("angle_tolerance", 0.5);
    SetProperty("radius_tolerance", 0.01);
}

int NCAssistantBuilder::GetAnalysisType() const
{
    const int type = IntOf(*this, "analysis_type");
    standin::record("NCAssistantBuilder::GetAnalysisType", standin::args(this), std::to_string(type));
    return type;
}

OM::tag_t NCAssistantBuilder::GetReferencePlane() const
{
    // The tag is held as an int property, and 0 stands for no plane.
    const auto plane = static_cast<OM::tag_t>(IntOf(*this, "reference_plane"));
    standin::record("NCAssistantBuilder::GetReferencePlane", standin::args(this), std::to_string(plane));
    return plane;
}

OM::tag_t NCAssistantBuilder::GetReferenceVector() const
{
    return static_cast<OM::tag_t>(IntOf(*this, "reference_vector"));
}

bool NCAssistantBuilder::GetSaveFaceColors() const { return IntOf(*this, "save_face_colors") != 0; }

// Reads a limit or tolerance by property name; a property that does not hold a double gives 0.0.
double NCAssistantBuilder::GetLimit(const char* property) const
{
    const PropertyValue held = GetProperty(property ? property : "");
    const double* value = std::get_if<double>(&held);
    return value ? *value : 0.0;
}

// Reflects the last Analyze call: false before the first one, after a refused type, or when no
// faces were held.
bool NCAssistantBuilder::HasAnalysisResults() const
{
    const bool has = !m_results.empty();
    standin::record("NCAssistantBuilder::HasAnalysisResults", standin::args(this), standin::args(has));
    return has;
}

int NCAssistantBuilder::GetNumberOfResults() const
{
    const auto count = static_cast<int>(m_results.size());
    standin::record("NCAssistantBuilder::GetNumberOfResults", standin::args(this), std::to_string(count));
    return count;
}

// Every face held gets a result and the analysis type's colour; limits and
// tolerances are the host's to weigh.
int NCAssistantBuilder::Analyze()
{
    // Counted before the type check, so refused analyses count too.
    ++m_analyses;
    // Old results go before the type check, so a refused analysis leaves none behind.
    m_results.clear();
    const int type = IntOf(*this, "analysis_type");
    if (type < 0 || type >= AnalysisTypes)
        return NoAssistantBuilder;
    for (OM::tag_t face : m_faces) {
        m_results.push_back(face);
        // With type 2 and faces 11 and 12, both get colour 108 and m_results becomes {11, 12}.
        // Colours given earlier to faces no longer held stay in the map.
        assistantState().faceColours[face] = AnalysisColours[type];
    }
    return 0;
}

int NCAssistantBuilder::ListInformation() const
{
    // The listing is the host's own: it opens the window itself.
    if (BASE_LISTWIN_open_device() != 1)
        return 0;
    // The property can hold any int, so the name is looked up only inside the range and "?" is
    // printed otherwise.
    const int type = IntOf(*this, "analysis_type");
    base_ListWin_OutputPrintf("NC Assistant: %s, %zu faces analysed\n",
                              type >= 0 && type < AnalysisTypes ? AnalysisNames[type] : "?", m_results.size());
    // Lists in the order of analysis, which is the order the faces were handed over.
    for (OM::tag_t face : m_results)
        base_ListWin_OutputPrintf("  %s\n", vellum::entity_name(face).c_str());
    return 0;
}

const char* NCAssistantBuilder::WidgetProperty(const char* attributeName) const
{
    auto found = AssistantWidgetProperties().find(attributeName ? attributeName : "");
    // Null tells the caller that the attribute has no bound property here.
    return found == AssistantWidgetProperties().end() ? nullptr : found->second;
}

// Takes the face selection, replacing the earlier one as a whole. Existing results are left until
// the next Analyze.
void NCAssistantBuilder::SetPropertyObjects(const std::string& name, const std::vector<OM::tag_t>& objects)
{
    if (name != "faces")
        return;
    standin::record("NCAssistantBuilder::SetFaces", standin::args(this, static_cast<int>(objects.size())));
    m_faces = objects;
}

} // namespace Velkor::CamBuilder

int FACE_ask_display_colour(Velkor::OM::tag_t face)
{
    auto found = assistantState().faceColours.find(face);
    // 0 means that no analysis has coloured the face since the last reset.
    return found == assistantState().faceColours.end() ? 0 : found->second;
}

namespace artisan {

void set_nc_assistant_defaults(int analysisType, bool saveFaceColors)
{
    assistantState().analysisType = analysisType;
    assistantState().saveFaceColors = saveFaceColors;
}

// Removes dead pointers from the shared list, then returns a copy, so changes to the result do not
// affect the state.
std::vector<Velkor::CamBuilder::NCAssistantBuilder*> live_nc_assistant_builders()
{
    std::erase_if(assistantState().builders, [](Velkor::CamBuilder::NCAssistantBuilder* builder) {
        return !Velkor::OM::registry::is_live(builder);
    });
    return assistantState().builders;
}

} // namespace artisan
