/*
 * Keeps the CAM preferences of the session and passes them to and from Preferences builders. The
 * journal's create operation makes a builder filled with the session's current values; further
 * operations find it by tag and change only that builder. The session takes the values over when
 * the builder is committed, and the commit also logs a load for each file whose flag is set. The
 * functions in namespace artisan read and write the session directly, and a reset puts it back to
 * its initial state.
 */
#include "artisan/PreferencesBuilder.hxx"

#include <map>

#include "frameset/DialogApply.hxx"
#include "kernos/Registry.hxx"
#include "scribe/Journal.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamBuilder {

// The session reads a builder's private state when it stores a commit.
struct PreferencesAccess {
    // Hands out the builder's own array, not a copy, so the pointer is good only while the builder
    // lives.
    static const int* filters(const Preferences& builder) { return builder.m_filters; }
};

} // namespace Velkor::CamBuilder

namespace {

using Velkor::CamBuilder::Preferences;
using PropertyValue = Velkor::JAX_BASE_BUILDER::PropertyValue;

// The properties map holds only values that were set or committed; a name missing from it is read
// from the default table. The three optional defaults are separate from the current folder and
// files, and setting one does not change the other.
struct SessionPreferences {
    std::map<std::string, PropertyValue> properties;
    // Walls and surface area drive geometry are never left unfiltered.
    int filters[Preferences::SelectionKinds] = {0, 0, 0, 0, 0, 3, 3};
    std::string ipwPartsFolder = "/parts/ipw";
    std::string configurationFile = "/cam/config/cam_general.dat";
    std::string templateFile = "/cam/templates/cam_general.opt";
    std::optional<std::string> defaultFolder;
    std::optional<std::string> defaultConfiguration;
    std::optional<std::string> defaultTemplate;
    artisan::PreferencesAnswer answer = artisan::PreferencesAnswer::Builder;
    // What "CAM.CAMSession" 4 handed over that is no builder; the session frees it.
    Velkor::OM::Object* strayObject = nullptr;
    // One line for each load, in commit order, such as "configuration /cam/config/cam_general.dat"
    // for the initial file.
    std::vector<std::string> loads;
};

SessionPreferences& sessionPreferences()
{
    // A local static is built on first use, so the session is ready even for code that runs during
    // static initialisation.
    static SessionPreferences session;
    return session;
}

const int preferencesReset = [] {
    standin::on_reset([] {
        // The stray object must go before the assignment below, which overwrites the pointer to
        // it. The liveness test skips one that was already deleted elsewhere.
        if (Velkor::OM::Object* stray = sessionPreferences().strayObject; stray && Velkor::OM::registry::is_live(stray))
            OM_delete_object(stray);
        // Empties the property map and the load log too, so properties read from the default table
        // again and the answer is back to Builder.
        sessionPreferences() = SessionPreferences{};
    });
    return 0;
}();

const int preferencesClass = Velkor::OM::registry::add_host_class_of<Preferences>("Velkor::CamBuilder::Preferences",
                                                                                  "Velkor::CamBuilder::CamBuilder");

// Looks in the session first, then in the default table, and gives an empty value for a name found
// in neither. For example "part_color" reads 36 until the session holds another value, say 40, and
// then reads 40.
PropertyValue preferencesHeld(const std::string& property)
{
    const auto& held = sessionPreferences().properties;
    if (auto found = held.find(property); found != held.end())
        return found->second;
    for (const artisan::PreferencesDefault& entry : artisan::preferences_defaults())
        if (property == entry.property)
            return entry.value;
    return {};
}

// A commit stores the builder into the session and loads the files whose flag is set.
int preferencesCommit(Velkor::JAX_BUILDER* committed)
{
    // The cast relies on this function being registered below for preferencesClass.
    auto* builder = static_cast<Preferences*>(committed);
    SessionPreferences& session = sessionPreferences();
    // Walks the default table, so only names listed there are stored. A property the builder holds
    // no value for is skipped, and the session keeps what it had.
    for (const artisan::PreferencesDefault& entry : artisan::preferences_defaults())
        if (PropertyValue value = builder->GetProperty(entry.property); !std::holds_alternative<std::monostate>(value))
            session.properties[entry.property] = value;
    const int* filters = Velkor::CamBuilder::PreferencesAccess::filters(*builder);
    std::copy(filters, filters + Preferences::SelectionKinds, session.filters);
    // The paths are stored whether or not a load was asked for, and before the loads below, which
    // read them back from the session. Each of these getters also records its own call, so those
    // records come before the commit's.
    session.ipwPartsFolder = builder->GetIpwPartsFolder();
    session.configurationFile = builder->GetConfigurationFile();
    session.templateFile = builder->GetTemplateFile();
    standin::record("Preferences::Commit",
                    standin::args(builder, builder->DoCamConfigurationLoad(), builder->DoTemplateLoad()));
    // The flag decides only about the load: with a new file and the flag off, the session's file
    // changes but the load log does not. When both flags are set, the configuration is logged
    // before the template set.
    if (builder->DoCamConfigurationLoad()) {
        session.loads.push_back("configuration " + session.configurationFile);
        standin::record("CAM session loads configuration", standin::args(session.configurationFile));
    }
    if (builder->DoTemplateLoad()) {
        session.loads.push_back("template set " + session.templateFile);
        standin::record("CAM session loads template set", standin::args(session.templateFile));
    }
    return 0;
}

const int preferencesApply = [] {
    // Needs the class id from preferencesClass, which is defined higher up; initialisers in one
    // source file run from top to bottom, so keep that order.
    frameset::register_builder_apply(preferencesClass, &preferencesCommit);
    return 0;
}();

Preferences* makePreferences()
{
    // Made without an owner, so the caller must delete the builder or pass its tag on. The values
    // are copies: later changes to the session do not reach a builder that already exists.
    auto* builder = static_cast<Preferences*>(Velkor::OM::registry::create(preferencesClass, 1, nullptr));
    const SessionPreferences& session = sessionPreferences();
    // Every name in the table gets a value, from the session or from the table itself, so a new
    // builder has no gaps among them.
    for (const artisan::PreferencesDefault& entry : artisan::preferences_defaults())
        builder->SetProperty(entry.property, preferencesHeld(entry.property));
    for (int kind = 0; kind < Preferences::SelectionKinds; ++kind)
        builder->HoldSelectionFilter(kind, session.filters[kind]);
    builder->HoldIpwPartsFolder(session.ipwPartsFolder);
    builder->HoldConfigurationFile(session.configurationFile);
    builder->HoldTemplateFile(session.templateFile);
    return builder;
}

// "CAM.CAMSession" 4 (out tag): the object the scenario asks for.
int preferencesCreate(std::vector<Velkor::JAM::Argument>& arguments)
{
    SessionPreferences& session = sessionPreferences();
    switch (session.answer) {
    case artisan::PreferencesAnswer::Builder: {
        Preferences* builder = makePreferences();
        // On a nonzero answer the builder is deleted here, since it has no owner that would do so
        // later.
        const int answer = scribe::answer_object_tag(arguments, 0, builder);
        if (answer != 0)
            OM_delete_object(builder);
        return answer;
    }
    case artisan::PreferencesAnswer::WrongClass:
    case artisan::PreferencesAnswer::DeletedTag: {
        // Frees the stray object of an earlier call first, so the session holds at most one at a
        // time. The liveness test covers one that was deleted in the meantime.
        if (session.strayObject && Velkor::OM::registry::is_live(session.strayObject))
            OM_delete_object(session.strayObject);
        session.strayObject = Velkor::OM::registry::create(OM_ask_class_id("Velkor::JAX_BUILDER"), 1, nullptr);
        const int answer = scribe::answer_object_tag(arguments, 0, session.strayObject);
        // The tag is answered while the object still lives and the object is deleted afterwards,
        // so the caller is left with a tag whose object is gone. Clearing the pointer keeps the
        // next call and the reset from testing or deleting it again.
        if (session.answer == artisan::PreferencesAnswer::DeletedTag) {
            OM_delete_object(session.strayObject);
            session.strayObject = nullptr;
        }
        return answer;
    }
    // Succeeds with tag 0, unlike a missing output pointer, which fails with 1.
    case artisan::PreferencesAnswer::NoObject: {
        Velkor::OM::tag_t* const* out = scribe::argument<Velkor::OM::tag_t*>(arguments, 0);
        if (!out || !*out)
            return 1;
        **out = 0;
        return 0;
    }
    }
    return 1;
}

const char* preferencesText(const std::vector<Velkor::JAM::Argument>& arguments, std::size_t at)
{
    return scribe::text_argument(arguments, at);
}

// An operation of "CAM.Preferences" on the builder whose tag comes first.
template <class Apply>
void preferencesOperation(int number, Apply apply)
{
    // The callable is captured by value because the handler outlives this call. It returns 1
    // without running the operation when the first argument is not a Preferences builder.
    scribe::set_default_handler("CAM.Preferences", number, [apply](std::vector<Velkor::JAM::Argument>& arguments) {
        auto* builder = scribe::object_argument<Preferences>(arguments, preferencesClass);
        return builder ? apply(*builder, arguments) : 1;
    });
}

// Operations 92, 145, 148 write a text: the folder or a file.
void preferencesTextOperation(int number, void (Preferences::*hold)(const std::string&))
{
    // The member pointer selects which text is written, so one handler body serves all three
    // operations. Without a text argument the builder keeps its old value and the answer is 1.
    preferencesOperation(number, [hold](Preferences& builder, std::vector<Velkor::JAM::Argument>& arguments) {
        const char* text = preferencesText(arguments, 1);
        if (!text)
            return 1;
        (builder.*hold)(text);
        return 0;
    });
}

// Operations 93, 146, 149 answer a default through their output text ("": none).
int preferencesDefault(std::vector<Velkor::JAM::Argument>& arguments, const std::optional<std::string>& value)
{
    // Both tests are needed: the first for an argument that is missing or of another type, the
    // second for a null pointer passed in it. An unset default still counts as success.
    std::string* const* out = scribe::argument<std::string*>(arguments, 1);
    if (!out || !*out)
        return 1;
    **out = value.value_or("");
    return 0;
}

const int preferencesJournal = [] {
    scribe::set_default_handler("CAM.CAMSession", 4, &preferencesCreate);
    preferencesOperation(82, [](Preferences& builder, std::vector<Velkor::JAM::Argument>& arguments) {
        const int* kind = scribe::argument<int>(arguments, 1);
        const int* option = scribe::argument<int>(arguments, 2);
        // HoldSelectionFilter checks only the kind, so the option's range has to be checked here.
        // Both ranges start at 0 and exclude their count; a value outside them changes nothing and
        // answers 1.
        if (!kind || !option || *kind < 0 || *kind >= Preferences::SelectionKinds || *option < 0 ||
            *option >= Preferences::FilterOptions)
            return 1;
        builder.HoldSelectionFilter(*kind, *option);
        return 0;
    });
    preferencesTextOperation(92, &Preferences::HoldIpwPartsFolder);
    preferencesTextOperation(145, &Preferences::HoldConfigurationFile);
    preferencesTextOperation(148, &Preferences::HoldTemplateFile);
    // The value comes from the session and the builder is not used, but its tag must still be
    // valid for the operation to answer.
    preferencesOperation(93, [](Preferences&, std::vector<Velkor::JAM::Argument>& arguments) {
        return preferencesDefault(arguments, sessionPreferences().defaultFolder);
    });
    preferencesOperation(146, [](Preferences&, std::vector<Velkor::JAM::Argument>& arguments) {
        return preferencesDefault(arguments, sessionPreferences().defaultConfiguration);
    });
    preferencesOperation(149, [](Preferences&, std::vector<Velkor::JAM::Argument>& arguments) {
        return preferencesDefault(arguments, sessionPreferences().defaultTemplate);
    });
    return 0;
}();

} // namespace

namespace Velkor::CamBuilder {

const char* Preferences::GetConfigurationFile() const
{
    // The returned pointer leads into the member string, so copy the text if it must outlast a
    // change to the file or the builder itself. The folder and template getters work the same way.
    standin::record("Preferences::GetConfigurationFile", standin::args(this), standin::arg_text(m_configurationFile));
    return m_configurationFile.c_str();
}

const char* Preferences::GetIpwPartsFolder() const
{
    standin::record("Preferences::GetIpwPartsFolder", standin::args(this), standin::arg_text(m_ipwPartsFolder));
    return m_ipwPartsFolder.c_str();
}

const char* Preferences::GetTemplateFile() const
{
    standin::record("Preferences::GetTemplateFile", standin::args(this), standin::arg_text(m_templateFile));
    return m_templateFile.c_str();
}

int Preferences::GetSelectionFilter(int kind) const
{
    // A kind outside the range reads nothing from the array and gives 0, which a valid kind may
    // also hold, so the result alone does not show a bad kind.
    const int filter = kind >= 0 && kind < SelectionKinds ? m_filters[kind] : 0;
    standin::record("Preferences::GetSelectionFilter", standin::args(this, kind), standin::args(filter));
    return filter;
}

void Preferences::SetDoCamConfigurationLoad(bool load)
{
    standin::record("Preferences::SetDoCamConfigurationLoad", standin::args(this, load));
    // Only remembers the wish; the load is logged when the builder is committed, with the file it
    // holds at that time.
    m_loadConfiguration = load;
}

void Preferences::SetDoTemplateLoad(bool load)
{
    standin::record("Preferences::SetDoTemplateLoad", standin::args(this, load));
    m_loadTemplate = load;
}

void Preferences::HoldSelectionFilter(int kind, int option)
{
    // Ignores a kind outside the array without any report, and stores the option as given.
    if (kind >= 0 && kind < SelectionKinds)
        m_filters[kind] = option;
}

} // namespace Velkor::CamBuilder

namespace artisan {

// Stays in force for each later create operation until it is set again or the session is reset.
void set_preferences_answer(PreferencesAnswer answer) { sessionPreferences().answer = answer; }

// This table is the fallback for reading as well as the list of names copied into a new builder
// and back at commit, so a new row takes part in all three. It is built once, and the returned
// reference stays valid.
const std::vector<PreferencesDefault>& preferences_defaults()
{
    // The form of a literal sets its type: 5.0 is passed as a double, 12 as an int and false as a
    // bool. Keep the decimal point on tolerances that happen to be whole numbers.
    static const std::vector<PreferencesDefault> defaults = {
        {"display_selected_objects", false},
        {"display_turning_ipw", false},
        {"run_process_assistant", false},
        {"always_update_dialogs", true},
        {"show_pictures", true},
        {"scroll_area_size", 12},
        {"replay_refresh_before_each_path", false},
        {"generation_update_instances", true},
        {"generation_pause_after_each_path", false},
        {"generation_refresh_before_each_path", false},
        {"link_mcs_rcs", true},
        {"relocate_parameters", false},
        {"unlink_instances", false},
        {"include_instances", true},
        {"generate_paths", true},
        {"automatically_set_maching_data", true},
        {"part_color", 36},
        {"blank_color", 42},
        {"check_color", 186},
        {"drive_color", 6},
        {"trim_color", 78},
        {"uncut_region_color", 186},
        {"clearance_color", 211},
        {"cut_area_color", 108},
        {"suspect_bounding_box_color", 186},
        {"wall_color", 108},
        {"top_off_level_color", 211},
        {"optimized_cut_level_color", 6},
        {"auxiliary_floor_color", 108},
        {"hub_color", 36},
        {"shroud_color", 42},
        {"blade_color", 108},
        {"blade_blend_color", 186},
        {"splitter_color", 78},
        {"enable_level_based_ipw", false},
        {"save_ipw_model", false},
        {"save_level_based_ipw", false},
        {"ipw_use_directory_of_original_part", false},
        {"csys_information_listing", 0},
        {"csys_orient_wcs_to_mcs", false},
        {"visualize_tool_display_color", 6},
        {"visualize_tool_insert_or_flute_color", 78},
        {"visualize_gouges_color", 186},
        {"visualize_collisions_color", 186},
        {"visualize_excess_material_color", 211},
        {"visualize_auto_block_color", 42},
        {"visualize_ipw_color", 108},
        {"visualize_temporary_containment_curve_color", 6},
        {"visualize_safe_tool_color", 36},
        {"visualize_background_color", 1},
        {"visualize2d_tool1_color", 6},
        {"visualize2d_tool2_color", 36},
        {"visualize2d_tool3_color", 42},
        {"visualize2d_tool4_color", 78},
        {"visualize2d_tool5_color", 108},
        {"visualize_ipw_translucency", 50},
        {"visualize_animation_accuracy", 0},
        {"visualize_chordal_tolerance", 0.03},
        {"visualize_tool_axis_tilt_tolerance", 5.0},
        {"clsf_decimals", 4},
        {"clsf_force_load_turret", false},
        {"visualize_tool_edit_and_display", false},
        {"visualize_dynamic_tool_axis", false},
        {"visualize_tool_shank_color", 78},
        {"visualize_tool_holder_color", 42},
        {"visualize_tool_translucency", 0},
    };
    return defaults;
}

void set_session_preference(const std::string& property, PropertyValue value)
{
    // The name is not checked against the table. One that is not listed can be read back with
    // session_preference, but new builders do not receive it.
    sessionPreferences().properties[property] = std::move(value);
}

// Uses the same lookup as a new builder, so it gives the table's default until the session holds a
// value.
PropertyValue session_preference(const std::string& property) { return preferencesHeld(property); }

void set_session_selection_filter(int kind, int option)
{
    // Checks the kind but not the option, unlike journal operation 82, so the caller must pass a
    // valid option.
    if (kind >= 0 && kind < Preferences::SelectionKinds)
        sessionPreferences().filters[kind] = option;
}

int session_selection_filter(int kind)
{
    return kind >= 0 && kind < Preferences::SelectionKinds ? sessionPreferences().filters[kind] : 0;
}

// These setters change the session at once and log no load. A builder made earlier keeps its own
// copy, and committing it writes that copy over the value set here.
void set_session_ipw_parts_folder(const std::string& folder) { sessionPreferences().ipwPartsFolder = folder; }
void set_session_configuration_file(const std::string& file) { sessionPreferences().configurationFile = file; }
void set_session_template_file(const std::string& file) { sessionPreferences().templateFile = file; }
std::string session_ipw_parts_folder() { return sessionPreferences().ipwPartsFolder; }
std::string session_configuration_file() { return sessionPreferences().configurationFile; }
std::string session_template_file() { return sessionPreferences().templateFile; }
// Sets what operation 93 answers, not the folder in use; passing no value makes that operation
// answer an empty text.
void set_default_ipw_parts_folder(std::optional<std::string> folder) { sessionPreferences().defaultFolder = folder; }
void set_default_configuration_file(std::optional<std::string> file)
{
    sessionPreferences().defaultConfiguration = file;
}
void set_default_template_file(std::optional<std::string> file) { sessionPreferences().defaultTemplate = file; }
// Refers to the live log, which grows with later commits and is emptied by a reset; copy it to
// compare before and after.
const std::vector<std::string>& preferences_loads() { return sessionPreferences().loads; }

} // namespace artisan
