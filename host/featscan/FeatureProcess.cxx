/*
 * Stands in for the host side of the create feature process dialog: the navigator's selection and
 * callbacks, the customer defaults, the feature process builder, its runs and the listing output.
 * One state object holds what the free functions, the journal handlers and the set-up functions
 * read and write. Static initialisers register the classes, the handlers and the reset, so no
 * set-up call is needed for them. A run starts with "CAM.CAMSetup" 47 making a builder, goes on
 * with the settings written to it, and ends with operation 11, whose status object is read and
 * then released through "FeatureProcessBuilderStatus".
 */
#include "featscan/FeatureProcess.hxx"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <optional>
#include <strings.h>

#include "featscan/TemplateProcess.hxx"
#include "frameset/UICOMP.hxx"
#include "kernos/Memory.hxx"
#include "kernos/Registry.hxx"
#include "navis/Navigation.hxx"
#include "scribe/Journal.hxx"
#include "standin/Standin.hxx"
#include "toolbelt/ListingWindow.hxx"
#include "vellum/Part.hxx"

namespace {

// Registered while statics are initialised, by class name and parent name; host_create is later
// given the same names.
const int ncfeatClass = Velkor::OM::registry::add_host_class_of<Velkor::NCFEAT>("Velkor::NCFEAT", "Velkor::PARAM");
const int navigatorClass =
    Velkor::OM::registry::add_host_class_of<Velkor::Nav::Navigator>("Velkor::Nav::Navigator", "Velkor::OM::MethodicObject");
const int featureProcessBuilderClass =
    Velkor::OM::registry::add_host_class_of<Velkor::CamBuilder::FeatureProcessBuilder>(
        "Velkor::CamBuilder::FeatureProcessBuilder", "Velkor::JAX_BUILDER");

struct NavigatorCallback {
    UI_ONT_callback_t callback = nullptr;
    void* clientData = nullptr;
};

// The whole session state in one value, so that a reset can restore the defaults with one
// assignment. A new member needs no reset code unless it refers to objects that must be deleted.
struct FeatureProcessHost {
    Velkor::CamUI::MfNavCreateFeatureProcess::OperationTemplates operationTemplates;
    std::vector<Velkor::OM::tag_t> selection;
    // Kept apart from the selection because the navigator is asked for it separately; 0 means no
    // node.
    Velkor::OM::tag_t lastSelected = 0;
    int view = 0;
    std::map<int, NavigatorCallback> callbacks;
    // A button missing here was never set, which differs from one stored as 0 (insensitive).
    std::map<int, int> navButtons;
    int creationType = 0;
    std::string templateFile;
    int grouping = 0;
    std::vector<std::string> parentNames;
    std::vector<std::string> bitmaps;
    std::map<Velkor::OM::tag_t, std::string> icons;
    // Pointers not owned exclusively: a builder may be deleted elsewhere, so go through
    // liveBuilders() or test is_live before using one.
    std::vector<Velkor::CamBuilder::FeatureProcessBuilder*> builders;
    // Temporary geometry the factories made, by tag: the host's update deletes those logged.
    std::vector<Velkor::OM::tag_t> temporaries;
    // A feature process run.
    int runResult = 0;
    int runStatus = 0;
    std::vector<Velkor::OM::tag_t> runFeatures;
    // Status tag to status code. An entry lasts until it is released or the host is reset.
    std::map<Velkor::OM::tag_t, int> statuses;
    // Next status tag. No object is created for it: the number serves only as a key into the
    // statuses.
    Velkor::OM::tag_t nextStatus = 900000;
    int updateLock = 0;
    bool listingWindowOpen = false;
    int displayInfoWindow = 0;
    // Where report files go; unset: a folder made for the run at its first report.
    std::optional<std::string> scratchFolder;
    // Emptied by a reset, so the first report afterwards gets a new folder.
    std::string runFolder;
    // Number last used in a report file name; it goes up at each attempt, failed ones included.
    int uniqueFiles = 0;
    int outputCode = 0;
    std::string outputFile;
};

// A function-local static is built at its first use, so static initialisers may call this whatever
// order they run in.
FeatureProcessHost& featureHost()
{
    static FeatureProcessHost state;
    return state;
}

// Deletes the objects first and replaces the state last, because both loops read their lists from
// that state.
const int featureProcessReset = [] {
    standin::on_reset([] {
        for (auto* builder : featureHost().builders)
            if (Velkor::OM::registry::is_live(builder))
                OM_delete_object(builder);
        // Temporaries are looked up by tag, so one that was already deleted gives null and is
        // skipped.
        for (Velkor::OM::tag_t tag : featureHost().temporaries)
            if (Velkor::OM::Object* object = OM_ask_object_of_tag(tag))
                OM_delete_object(object);
        featureHost() = FeatureProcessHost{};
    });
    return 0;
}();

// Copies text into SM_alloc memory that the receiver has to free. The extra byte holds the
// terminating zero: "abc" takes 4 bytes, an empty text 1.
char* hostText(const std::string& text)
{
    auto* copy = static_cast<char*>(SM_alloc(text.size() + 1));
    std::memcpy(copy, text.c_str(), text.size() + 1);
    return copy;
}

// Drops the builders deleted since the last call, then returns the host's own list rather than a
// copy, so a caller can append to it.
std::vector<Velkor::CamBuilder::FeatureProcessBuilder*>& liveBuilders()
{
    auto& builders = featureHost().builders;
    builders.erase(std::remove_if(builders.begin(), builders.end(),
                                  [](auto* builder) { return !Velkor::OM::registry::is_live(builder); }),
                   builders.end());
    return builders;
}

// (setup tag, out builder tag): a feature process builder; a scripted refusal answers its code.
const int featureProcessJournal = [] {
    scribe::set_default_handler("CAM.CAMSetup", 47, [](std::vector<Velkor::JAM::Argument>& arguments) {
        Velkor::OM::tag_t* const* out = scribe::argument<Velkor::OM::tag_t*>(arguments, 1);
        if (!out || !*out)
            return 1;
        // Asked before anything is created: a refused call leaves no builder behind and the out
        // tag unwritten.
        if (int refused = standin::next_answer("feature process builder", 0))
            return refused;
        auto* builder =
            host_create<Velkor::CamBuilder::FeatureProcessBuilder>("Velkor::CamBuilder::FeatureProcessBuilder");
        // The customer defaults are copied once, here. Changing them later does not alter builders
        // that already exist.
        builder->set_creation_type(featureHost().creationType);
        builder->set_grouping(featureHost().grouping);
        liveBuilders().push_back(builder);
        **out = OM_ask_object_tag(builder);
        return 0;
    });
    return 0;
}();

Velkor::CamBuilder::FeatureProcessBuilder* addressedBuilder(const std::vector<Velkor::JAM::Argument>& arguments)
{
    return scribe::object_argument<Velkor::CamBuilder::FeatureProcessBuilder>(arguments, featureProcessBuilderClass);
}

// A setting of a run, written to the builder addressed unless the scripted
// answer of that name refuses it; another object answers 1.
using SettingWrite = std::function<bool(Velkor::CamBuilder::FeatureProcessBuilder&, std::vector<Velkor::JAM::Argument>&)>;

// Registers one setting operation. The builder is checked first, then the scripted refusal, then
// the value is written, so a refused setting leaves the builder as it was. The handler outlives
// this call: it keeps a copy of `write` but only the pointer `answerName`, which must therefore
// stay valid, as a string literal does.
void handleBuilderSetting(int operation, const char* answerName, SettingWrite write)
{
    scribe::set_default_handler("CAM.FeatureProcessBuilder", operation,
                                [answerName, write](std::vector<Velkor::JAM::Argument>& arguments) {
                                    auto* builder = addressedBuilder(arguments);
                                    if (!builder)
                                        return 1;
                                    if (int refused = standin::next_answer(answerName, 0))
                                        return refused;
                                    return write(*builder, arguments) ? 0 : 1;
                                });
}

// Turns a setter taking an int into a setting handler. With no int as argument 1 the setter is not
// called and the result is false, which the handler answers as 1.
SettingWrite wholeNumberSetting(void (Velkor::CamBuilder::FeatureProcessBuilder::*set)(int))
{
    return [set](Velkor::CamBuilder::FeatureProcessBuilder& builder, std::vector<Velkor::JAM::Argument>& arguments) {
        const int* value = scribe::argument<int>(arguments, 1);
        if (value)
            (builder.*set)(*value);
        return value != nullptr;
    };
}

// The settings of a run the builder holds: 2 (creation type), 5 (count,
// then the checked library names), 8 (geometry location, empty for
// "Automatic"), 10 (grouping).
const int featureProcessSettingsJournal = [] {
    using Builder = Velkor::CamBuilder::FeatureProcessBuilder;
    handleBuilderSetting(2, "feature process creation type", wholeNumberSetting(&Builder::set_creation_type));
    handleBuilderSetting(10, "feature process grouping", wholeNumberSetting(&Builder::set_grouping));
    // An empty location is a valid value and is stored; only a missing text argument is refused.
    handleBuilderSetting(8, "feature process location", [](Builder& builder, std::vector<Velkor::JAM::Argument>& arguments) {
        const char* location = scribe::text_argument(arguments, 1);
        if (location)
            builder.set_geometry_location(location);
        return location != nullptr;
    });
    handleBuilderSetting(5, "feature process libraries", [](Builder& builder, std::vector<Velkor::JAM::Argument>& arguments) {
        const int* count = scribe::argument<int>(arguments, 1);
        std::vector<std::string> names;
        // Names start at argument 2: with a count of 2 they are arguments 2 and 3. A missing name
        // is kept as an empty string, so the list has as many entries as the count says.
        for (int i = 0; count && i < *count; ++i) {
            const char* name = scribe::text_argument(arguments, 2 + static_cast<std::size_t>(i));
            names.push_back(name ? name : "");
        }
        builder.set_libraries(std::move(names));
        return count != nullptr;
    });
    return 0;
}();

// Sends a line to the file, the window or both by the output code. With code 2 and a file name it
// goes to both; with code 1 and no file name it goes nowhere.
void writeListingLine(const std::string& text)
{
    FeatureProcessHost& host = featureHost();
    if (host.outputCode != 0 && !host.outputFile.empty()) {
        // Opened to append and closed again for each line, so earlier lines stay and the file can
        // be read between two lines.
        std::ofstream file(host.outputFile, std::ios::app);
        file << text << '\n';
    }
    // Code 1 writes to the file alone; 0 and 2 also reach the window.
    if (host.outputCode != 1 && toolbelt::listing_open())
        base_ListWin_AddLine(text.c_str());
}

// Builder operations of a feature process run: the features travel one tag
// an argument after their count, the checked names likewise.
const int featureProcessRunJournal = [] {
    // Operation 11 runs the process. After the count and the features come the out arguments,
    // whose types decide between the template form and the plain one.
    scribe::set_default_handler("CAM.FeatureProcessBuilder", 11, [](std::vector<Velkor::JAM::Argument>& arguments) {
        FeatureProcessHost& host = featureHost();
        const int* count = scribe::argument<int>(arguments, 1);
        // Cleared at each run, so the list describes the last run alone.
        host.runFeatures.clear();
        for (int i = 0; count && i < *count; ++i)
            if (const Velkor::OM::tag_t* tag = scribe::argument<Velkor::OM::tag_t>(arguments, 2 + i)) {
                host.runFeatures.push_back(*tag);
                // A tag with no object, or with an object that is no PARAM, gives null here. The
                // feature still counts and is listed as "?".
                auto* feature = dynamic_cast<Velkor::PARAM*>(OM_ask_object_of_tag(*tag));
                writeListingLine(std::string("Creating operations for ") +
                                 (feature ? feature->AskName() : "?"));
            }
        // The first out argument follows the last feature: with a count of 3 the features are
        // arguments 2 to 4, so this is 5 and the next out argument is 6.
        const std::size_t outAt = 2 + static_cast<std::size_t>(count ? *count : 0);
        // A pointer to a tag array in this place marks the template form, which is answered
        // elsewhere. The plain form has a single tag pointer here. The features are stored and
        // listed by now in both cases.
        if (scribe::argument<Velkor::OM::tag_t**>(arguments, outAt + 1))
            return featscan::run_template_process(arguments, outAt, host.runFeatures);
        // With 3 features, result 0 and status 1 (warnings) the count created is 3; with status 2
        // or a nonzero result it is 0.
        if (int* const* created = scribe::argument<int*>(arguments, outAt); created && *created)
            **created = host.runResult == 0 && host.runStatus != 2 ? static_cast<int>(host.runFeatures.size()) : 0;
        // The status object is handed out even when the run's result is nonzero, so the caller has
        // one to release in that case too.
        if (Velkor::OM::tag_t* const* status = scribe::argument<Velkor::OM::tag_t*>(arguments, outAt + 1);
            status && *status) {
            **status = host.nextStatus++;
            host.statuses[**status] = host.runStatus;
        }
        return host.runResult;
    });
    // Reads the code without releasing the status. An unknown or released tag answers 1 and leaves
    // the out code unwritten.
    scribe::set_default_handler("FeatureProcessBuilderStatus", 3, [](std::vector<Velkor::JAM::Argument>& arguments) {
        const Velkor::OM::tag_t* status = scribe::argument<Velkor::OM::tag_t>(arguments, 0);
        int* const* code = scribe::argument<int*>(arguments, 1);
        auto found = status ? featureHost().statuses.find(*status) : featureHost().statuses.end();
        if (found == featureHost().statuses.end() || !code || !*code)
            return 1;
        **code = found->second;
        return 0;
    });
    // Releases a status. Erasing tells whether the tag was there, so releasing it a second time
    // answers 1.
    scribe::set_default_handler("FeatureProcessBuilderStatus", 1, [](std::vector<Velkor::JAM::Argument>& arguments) {
        const Velkor::OM::tag_t* status = scribe::argument<Velkor::OM::tag_t>(arguments, 0);
        return status && featureHost().statuses.erase(*status) ? 0 : 1;
    });
    // The listing output: 7 (out code) asks it, 6 (code, file) sets it, 4 (text) writes a line.
    scribe::set_default_handler("ListingWindow", 7, [](std::vector<Velkor::JAM::Argument>& arguments) {
        if (int* const* code = scribe::argument<int*>(arguments, 0); code && *code)
            **code = featureHost().outputCode;
        return 0;
    });
    // Code and file are replaced together: a call without a file forgets the earlier one, and a
    // call without a code goes back to 0, the window.
    scribe::set_default_handler("ListingWindow", 6, [](std::vector<Velkor::JAM::Argument>& arguments) {
        const int* code = scribe::argument<int>(arguments, 0);
        const char* file = scribe::text_argument(arguments, 1);
        featureHost().outputCode = code ? *code : 0;
        featureHost().outputFile = file ? file : "";
        return 0;
    });
    // The device call reports success as 1, while journal operations answer 0 for success, hence
    // the conversion.
    scribe::set_default_handler("ListingWindow", 1, [](std::vector<Velkor::JAM::Argument>&) {
        return BASE_LISTWIN_open_device() == 1 ? 0 : 1;
    });
    scribe::set_default_handler("ListingWindow", 2, [](std::vector<Velkor::JAM::Argument>&) {
        return BASE_LISTWIN_close_device();
    });
    // A missing text still writes a line, an empty one.
    scribe::set_default_handler("ListingWindow", 4, [](std::vector<Velkor::JAM::Argument>& arguments) {
        const char* text = scribe::text_argument(arguments, 0);
        writeListingLine(text ? text : "");
        return 0;
    });
    return 0;
}();

// Makes an object of the named class and notes its tag for the reset. A failed creation is
// recorded as "null" and returned as null.
Velkor::PARAM* temporaryGeometry(const char* className)
{
    auto* object = host_create<Velkor::PARAM>(className);
    if (object)
        featureHost().temporaries.push_back(OM_ask_object_tag(object));
    standin::record(std::string(className) + "Factory::object", "", object ? "object" : "null");
    return object;
}

} // namespace

namespace Velkor {

// Tags that no longer lead to an object are left out, so the result can be shorter than the
// selection; the order is kept.
std::vector<OM::Object*> Nav::Navigator::AskSelectedObjects() const
{
    std::vector<OM::Object*> objects;
    for (OM::tag_t tag : featureHost().selection)
        if (OM::Object* object = OM_ask_object_of_tag(tag))
            objects.push_back(object);
    standin::record("Nav::Navigator::AskSelectedObjects", "", std::to_string(objects.size()));
    return objects;
}

// Ignores case first and lets case decide only between names otherwise equal. Without the second
// step the map would take "Drill" and "DRILL" for one key; with it both are kept, "DRILL" first.
bool CamUI::MfNavCreateFeatureProcess::TemplateNameOrder::operator()(const std::string& a, const std::string& b) const
{
    int order = strcasecmp(a.c_str(), b.c_str());
    return order != 0 ? order < 0 : a < b;
}

// The reference stays valid across a reset, but the reset empties the table, so iterators into it
// do not survive.
CamUI::MfNavCreateFeatureProcess::OperationTemplates& CamUI::MfNavCreateFeatureProcess::GetOperationTemplates()
{
    return featureHost().operationTemplates;
}

// The part passed in is not used; the two factories differ only in the class they name.
PARAM* FBM_geomFactory::object(OM::Object*) { return temporaryGeometry("Velkor::FBM_geom"); }

PARAM* FeatureProcessGeometryFactory::object(OM::Object*)
{
    return temporaryGeometry("Velkor::FeatureProcessGeometry");
}

} // namespace Velkor

// Callbacks are stored by reason alone, not by navigator. Registering a reason again replaces both
// its callback and its client data; a null navigator changes nothing but is still recorded.
void UI_ONT_register_callback(UI_ONT_navigator_s* navigator, int reason, UI_ONT_callback_t callback,
                              void* clientData)
{
    standin::record("UI_ONT_register_callback",
                    standin::args(navigator ? "navigator" : "null", reason, callback ? "callback" : "null"));
    if (!navigator)
        return;
    if (callback)
        featureHost().callbacks[reason] = NavigatorCallback{callback, clientData};
    else
        featureHost().callbacks.erase(reason);
}

// Null can also mean that a callback was registered with null client data.
void* UI_ONT_ask_callback_data(UI_ONT_navigator_s*, int reason)
{
    auto found = featureHost().callbacks.find(reason);
    return found == featureHost().callbacks.end() ? nullptr : found->second.clientData;
}

// Always writes the out pointer, so it must not be null. A node whose object has since been
// deleted counts as none.
bool UI_ONT_ask_last_selected_node(UI_ONT_navigator_s*, Velkor::OM::Object** object)
{
    *object = featureHost().lastSelected ? OM_ask_object_of_tag(featureHost().lastSelected) : nullptr;
    standin::record("UI_ONT_ask_last_selected_node", "", *object ? standin::describe(*object) : "none");
    return *object != nullptr;
}

int UI_ONT_ask_current_view(UI_ONT_navigator_s*) { return featureHost().view; }

// Returns the scripted names whatever `root` and `object` are. The caller frees each name and the
// array. The array has one slot more than the count, so it is not of size zero when there are no
// names; that slot is not set, so rely on the count and not on a closing null.
void UI_PARAM_get_parent_names(Velkor::PARAM* root, Velkor::PARAM* object, int* count, char*** names)
{
    const std::vector<std::string>& parents = featureHost().parentNames;
    *count = static_cast<int>(parents.size());
    *names = static_cast<char**>(SM_alloc(sizeof(char*) * (parents.size() + 1)));
    for (std::size_t i = 0; i < parents.size(); ++i)
        (*names)[i] = hostText(parents[i]);
    standin::record("UI_PARAM_get_parent_names", standin::args(root, object), std::to_string(*count));
}

int UI_PARAM_get_active_template_index(int count, const char* const*)
{
    standin::record("UI_PARAM_get_active_template_index", standin::args(count), "0");
    return 0;
}

// Only type 4 with the title "CAM_ICON" can succeed; any other request answers null even if the
// object has an icon.
char* ES_read_att_by_title(Velkor::OM::tag_t tag, int type, const char* title)
{
    auto found = featureHost().icons.find(tag);
    bool has = type == 4 && title && std::strcmp(title, "CAM_ICON") == 0 && found != featureHost().icons.end();
    standin::record("ES_read_att_by_title", standin::args(tag, type, title), has ? found->second : "none");
    return has ? hostText(found->second) : nullptr;
}

// Only the 16 pixel size is available; the name must match exactly, case included.
bool MT_check_bitmap_availability(const char* name, int size)
{
    const auto& bitmaps = featureHost().bitmaps;
    bool available = size == 16 && name && std::find(bitmaps.begin(), bitmaps.end(), name) != bitmaps.end();
    standin::record("MT_check_bitmap_availability", standin::args(name, size), standin::arg_text(available));
    return available;
}

// Stored by button alone, so the last call counts, whichever dialog made it.
void mtChangeNavButtonSensitivity(Velkor::UICOMP* dialog, int button, bool sensitive)
{
    standin::record("mtChangeNavButtonSensitivity", standin::args(dialog, button, sensitive));
    featureHost().navButtons[button] = sensitive ? 1 : 0;
}

int CCD_ask_feature_create_process_type()
{
    standin::record("CCD_ask_feature_create_process_type", "", std::to_string(featureHost().creationType));
    return featureHost().creationType;
}

// An empty setting is answered as null and not as an empty string. Otherwise each call allocates a
// new copy for the caller to free.
char* CCD_ask_feature_create_process_template()
{
    const std::string& file = featureHost().templateFile;
    standin::record("CCD_ask_feature_create_process_template", "", file.empty() ? "null" : standin::arg_text(file));
    return file.empty() ? nullptr : hostText(file);
}

int CCD_ask_feature_group_process_features()
{
    standin::record("CCD_ask_feature_group_process_features", "", std::to_string(featureHost().grouping));
    return featureHost().grouping;
}

void CERR_raise_on_abort() { standin::record("CERR_raise_on_abort"); }


// Returns the previous state so that locks can nest. An outer caller gets 0 and an inner one 1;
// the inner gives back 1, which keeps the lock, and the outer gives back 0. Restoring in another
// order would unlock too early.
int UPDATE_lock()
{
    const int before = featureHost().updateLock;
    featureHost().updateLock = 1;
    standin::record("UPDATE_lock", {}, std::to_string(before));
    return before;
}

void UPDATE_set_lock_state(int state)
{
    standin::record("UPDATE_set_lock_state", standin::args(state));
    featureHost().updateLock = state;
}

bool LISTUI_ask_uf_lwin_open() { return featureHost().listingWindowOpen; }
int CCD_ask_display_info_window() { return featureHost().displayInfoWindow; }

namespace {

// The run's own folder for its reports, made at the first; "" when it cannot be made.
const std::string& run_folder(FeatureProcessHost& host)
{
    // Made only while no folder is known. After a failure the name stays empty, so the next report
    // tries again.
    if (host.runFolder.empty()) {
        // An unset and an empty TMPDIR both lead to /tmp.
        const char* temporary = std::getenv("TMPDIR");
        std::string pattern = std::string(temporary && *temporary ? temporary : "/tmp") + "/tessaro-reports-XXXXXX";
        // mkdtemp writes the final name over the six X characters, so it needs the string's own
        // writable buffer; the pattern is the folder's path afterwards.
        if (::mkdtemp(pattern.data()))
            host.runFolder = pattern;
    }
    return host.runFolder;
}

// A file made anew: a name an earlier run or process left is never written
// into, so that a report holds the lines of its own run alone.
std::string create_fresh_file(FeatureProcessHost& host, const std::string& folder, const std::string& stem)
{
    // Bounds the search in a folder already full of taken names; when it is reached the result is
    // empty.
    constexpr int MostTries = 10000;
    for (int tries = 0; !folder.empty() && tries < MostTries; ++tries) {
        std::string name = folder + "/" + stem + std::to_string(++host.uniqueFiles) + ".lis";
        // O_EXCL makes the check for an existing file and the creation one step, so two processes
        // cannot both get the same name.
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd >= 0) {
            ::close(fd);
            return name;
        }
        // Only a taken name is worth another number. Other errors, such as a missing folder, would
        // most likely recur, so the search ends with an empty name.
        if (errno != EEXIST)
            break;
    }
    return {};
}

} // namespace

// A scratch folder that was set wins even when it is empty, and then no file is made; the run's
// own folder is used only while none was set. With base "report" and kind 2 the first file is
// "report_2_1.lis". The file already exists, empty, when its name is returned.
char* MFM_create_unique_file(const char* base, int kind)
{
    FeatureProcessHost& host = featureHost();
    const std::string folder = host.scratchFolder ? *host.scratchFolder : run_folder(host);
    const std::string name = create_fresh_file(host, folder, std::string(base ? base : "") + "_" + std::to_string(kind) + "_");
    standin::record("MFM_create_unique_file", standin::args(base, kind), name);
    return hostText(name);
}

namespace featscan {

// Holds for every later run until it is scripted again or the host is reset.
void script_feature_process(int result, int status)
{
    featureHost().runResult = result;
    featureHost().runStatus = status;
}
std::vector<Velkor::OM::tag_t> feature_process_features() { return featureHost().runFeatures; }
// Uses the same counter and table as operation 11, so the status operations read and release it in
// the same way.
Velkor::OM::tag_t make_feature_process_status(int code)
{
    const Velkor::OM::tag_t status = featureHost().nextStatus++;
    featureHost().statuses[status] = code;
    return status;
}
// Reaches 0 once every status handed out has been released.
int live_feature_process_statuses() { return static_cast<int>(featureHost().statuses.size()); }
int update_lock_state() { return featureHost().updateLock; }
void set_listing_window_open(bool open) { featureHost().listingWindowOpen = open; }
void set_display_info_window(int value) { featureHost().displayInfoWindow = value; }
void set_scratch_folder(const std::string& folder) { featureHost().scratchFolder = folder; }
int listing_output_code() { return featureHost().outputCode; }
const std::string& listing_output_file() { return featureHost().outputFile; }

// The last object of the list becomes the last selected node. No callback is called, unlike when a
// user selects a node.
void set_navigator_selection(const std::vector<Velkor::OM::tag_t>& objects)
{
    featureHost().selection = objects;
    featureHost().lastSelected = objects.empty() ? 0 : objects.back();
}

// Selection, last node and view are set before the callback runs, because the callback may ask for
// them. The selection becomes this one node.
void user_selects_navigator_node(Velkor::OM::Object* object, int view)
{
    standin::record("UI_ONT::user_selects_node", standin::args(object, view));
    featureHost().lastSelected = object ? OM_ask_object_tag(object) : 0;
    featureHost().selection.assign(1, featureHost().lastSelected);
    featureHost().view = view;
    // 49 is the reason this selection is reported under; a callback registered for another reason
    // is not called.
    auto found = featureHost().callbacks.find(49);
    if (found != featureHost().callbacks.end())
        found->second.callback(UI_CAM_ask_navigation(), found->second.clientData);
}

int navigator_callbacks() { return static_cast<int>(featureHost().callbacks.size()); }

int nav_button_sensitivity(int button)
{
    auto found = featureHost().navButtons.find(button);
    return found == featureHost().navButtons.end() ? -1 : found->second;
}

// Reaches only the builders made afterwards, since each copies the creation type and grouping when
// it is made.
void set_feature_process_defaults(int creationType, const std::string& templateFile, int grouping)
{
    featureHost().creationType = creationType;
    featureHost().templateFile = templateFile;
    featureHost().grouping = grouping;
}

void set_geometry_parent_names(const std::vector<std::string>& names) { featureHost().parentNames = names; }

void add_bitmap(const std::string& name) { featureHost().bitmaps.push_back(name); }

void set_icon_attribute(Velkor::OM::tag_t tag, const std::string& icon) { featureHost().icons[tag] = icon; }

// Returns a copy of the list, so later changes to the host's list do not affect it; the builders
// it points to can still be deleted.
std::vector<Velkor::CamBuilder::FeatureProcessBuilder*> feature_process_builders() { return liveBuilders(); }

} // namespace featscan
