// What the create feature process dialog relies on in the host: the
// session's table of operation templates, the operation navigator as a data
// object (its selection, and the callback of its selection reason), the
// machining features, the feature process builder, the customer defaults of
// feature processes, the geometry groups a process may go under, and the
// pictures the host has.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "artisan/Builder.hxx"
#include "featscan/Templates.hxx"
#include "kernos/OM.hxx"
#include "machina/Param.hxx"

struct UI_ONT_navigator_s;

namespace Velkor {

class UICOMP;

// A machining feature of the work part; its name is its feature type.
class NCFEAT : public PARAM {
protected:
    using PARAM::PARAM;
    friend struct OM::detail::RegistryAccess;
};
extern int NCFEATClassId;

namespace Nav {

// The operation navigator as the data object of a command started from it.
class Navigator : public OM::MethodicObject {
public:
    // The objects of the navigator's current selection, in the order selected.
    std::vector<OM::Object*> AskSelectedObjects() const;

protected:
    using OM::MethodicObject::MethodicObject;
    friend struct OM::detail::RegistryAccess;
};
extern int NavigatorClassId;

} // namespace Nav

namespace CamBuilder {

// The builder that creates feature processes: its settings go through the
// journalled "CAM.FeatureProcessBuilder"; "CAM.CAMSetup" 47 makes it.
class FeatureProcessBuilder : public JAX_BUILDER {
public:
    // 0 rule based, 1 template based.
    int GetCreationType() const { return m_creationType; }
    // 0 always create new, 1 per feature, 2 use existing.
    int GetGrouping() const { return m_grouping; }
#ifdef TESSARO_STANDIN
    // The geometry group a new process goes under, empty for "Automatic".
    const std::string& GetGeometryLocation() const { return m_geometryLocation; }
#endif
    // The knowledge-library nodes a rule-based run uses.
    const std::vector<std::string>& GetLibraries() const { return m_libraries; }

#ifdef TESSARO_STANDIN
    // Stand-in set-up; the journalled settings write them too.
    void set_creation_type(int type) { m_creationType = type; }
    void set_grouping(int grouping) { m_grouping = grouping; }
    void set_geometry_location(std::string location) { m_geometryLocation = std::move(location); }
    void set_libraries(std::vector<std::string> libraries) { m_libraries = std::move(libraries); }
#endif

protected:
    using JAX_BUILDER::JAX_BUILDER;
    friend struct OM::detail::RegistryAccess;

private:
    int m_creationType = 0;
    int m_grouping = 0;
    std::string m_geometryLocation;
    std::vector<std::string> m_libraries;
};

} // namespace CamBuilder

namespace Cam {
class OptType;
}

namespace CamUI::MfNavCreateFeatureProcess {

// The host's collating order of template names.
struct TemplateNameOrder {
    bool operator()(const std::string& a, const std::string& b) const;
};
using OperationTemplates = std::map<std::string, Cam::OptType*, TemplateNameOrder>;
// The session's table of operation templates by name; the host owns it and its templates.
OperationTemplates& GetOperationTemplates();

} // namespace CamUI::MfNavCreateFeatureProcess

// Temporary geometry objects of the work part, one per kind of feature
// process geometry; null when the part cannot hold one.
struct FBM_geomFactory {
    static PARAM* object(OM::Object* workPart);
};
struct FeatureProcessGeometryFactory {
    static PARAM* object(OM::Object* workPart);
};
extern int FeatureProcessGeometryClassId;

} // namespace Velkor

// The navigator's callbacks by reason: one a reason, a null callback removes it.
using UI_ONT_callback_t = int (*)(UI_ONT_navigator_s* navigator, void* clientData);
void UI_ONT_register_callback(UI_ONT_navigator_s* navigator, int reason, UI_ONT_callback_t callback,
                              void* clientData);
// The client data registered for a reason, null when none.
void* UI_ONT_ask_callback_data(UI_ONT_navigator_s* navigator, int reason);
// The object of the node selected last in the navigator; false when none.
bool UI_ONT_ask_last_selected_node(UI_ONT_navigator_s* navigator, Velkor::OM::Object** object);
// The view the navigator shows (2: the geometry view).
int UI_ONT_ask_current_view(UI_ONT_navigator_s* navigator);

// The names of the groups of `root`'s class that may hold `object`; host memory.
void UI_PARAM_get_parent_names(Velkor::PARAM* root, Velkor::PARAM* object, int* count, char*** names);
// Tells the host which template names the dialog offers (the answer is not used).
int UI_PARAM_get_active_template_index(int count, const char* const* names);
// A string attribute of an object by title (type 4), host memory; null when it has none.
char* ES_read_att_by_title(Velkor::OM::tag_t tag, int type, const char* title);
// Whether a bitmap of that name and pixel size is available.
bool MT_check_bitmap_availability(const char* name, int size);
// Makes the dialog's navigation buttons (0 back, 1 next) sensitive or not.
void mtChangeNavButtonSensitivity(Velkor::UICOMP* dialog, int button, bool sensitive);

// Customer defaults of feature processes.
int CCD_ask_feature_create_process_type();
// The template part file of the customer default; host memory, null when none.
char* CCD_ask_feature_create_process_template();
int CCD_ask_feature_group_process_features();

// The host states an Apply of feature processes changes and gives back.
void CERR_raise_on_abort();
// Locks updates; answers the lock state before.
int UPDATE_lock();
void UPDATE_set_lock_state(int state);
bool LISTUI_ask_uf_lwin_open();
int CCD_ask_display_info_window();
// A unique writable file name in the scratch folder, host memory; "" when none can be made.
char* MFM_create_unique_file(const char* base, int kind);

namespace featscan {

#ifdef TESSARO_STANDIN
// Stand-in: the navigator's selection (objects by tag), and a user selecting
// the node of `object` in view `view`, which calls the selection callback.
void set_navigator_selection(const std::vector<Velkor::OM::tag_t>& objects);
void user_selects_navigator_node(Velkor::OM::Object* object, int view);
// The registered callbacks of the navigator.
int navigator_callbacks();
// The navigation buttons' sensitivity as last set (-1 never set).
int nav_button_sensitivity(int button);
// Customer defaults; the template file "" for none.
void set_feature_process_defaults(int creationType, const std::string& templateFile, int grouping);
// The geometry groups a new feature process may go under.
void set_geometry_parent_names(const std::vector<std::string>& names);
// Bitmaps the host has (16 pixels), and objects' "CAM_ICON" attributes.
void add_bitmap(const std::string& name);
void set_icon_attribute(Velkor::OM::tag_t tag, const std::string& icon);
// The feature process builders "CAM.CAMSetup" 47 made that live.
std::vector<Velkor::CamBuilder::FeatureProcessBuilder*> feature_process_builders();

// Stand-in of a feature process run. "CAM.FeatureProcessBuilder" 11 answers
// `result` and a status object of `status` (0 none, 1 warnings, 2 failure),
// and writes one listing line per feature it gets.
void script_feature_process(int result, int status);
// The features operation 11 got last; the status objects not yet released.
std::vector<Velkor::OM::tag_t> feature_process_features();
// A new status object of `code` (what operation 11 hands out).
Velkor::OM::tag_t make_feature_process_status(int code);
int live_feature_process_statuses();
int update_lock_state();
void set_listing_window_open(bool open);
void set_display_info_window(int value);
// Where report files go, each made anew; "" makes none. Unless set, each run
// (each reset of the host) makes a folder of its own for them.
void set_scratch_folder(const std::string& folder);
// The listing output: 0 the window, 1 a file, 2 both; and its file.
int listing_output_code();
const std::string& listing_output_file();
#endif

} // namespace featscan
