/*
 * Plays the user and the host for the geometry dialogs: a selection takes the next scripted picks
 * and the next modal answer, records the call, and on OK adds the picked items to a list, to the
 * parameter object's geometry, or to both. The many row actions are thin functions made by one
 * macro over five shared kinds, while the surface dialogs run a real block modally. Scripted
 * picks, flags and selection scopes sit in one state object that a reset replaces whole. Tests
 * therefore script picks and answers before the call that is to use them, in the order of the
 * calls.
 */
#include "navis/GeometryUi.hxx"

#include <deque>
#include <map>
#include <set>
#include <utility>

#include "artisan/DrillBuilders.hxx"
#include "frameset/Session.hxx"
#include "kernos/Registry.hxx"
#include "machina/Geometry.hxx"
#include "machina/Param.hxx"
#include "navis/DrillSurfaceData.hxx"
#include "navis/Wizard.hxx"
#include "standin/Standin.hxx"

namespace {

// What the script functions set and the dialogs use up. Parameter objects serve only as keys here,
// compared by address and not followed.
struct GeometryUiState {
    // One entry for each coming selection, the oldest in front; an entry may hold several names or
    // none.
    std::deque<std::vector<std::string>> picks;
    std::set<const Velkor::PARAM*> wallsValid;
    std::set<std::pair<const Velkor::PARAM*, int>> turnInherited;
    // 0 means that nothing is scripted, so 0 itself cannot be handed back as a definition.
    int blankDefinition = 0;
    std::vector<int> scopes;
};

GeometryUiState& geometryUi()
{
    static GeometryUiState state;
    return state;
}

// Initialising this constant registers the reset. Assigning a fresh state clears every field at
// once, so a field added to the struct needs no reset code of its own.
const int geometryUiResetHook = [] {
    standin::on_reset([] { geometryUi() = GeometryUiState{}; });
    return 0;
}();

// Lets the dialogs run without a UI object: they still record and answer, and the callers that
// store geometry test the result for null first.
Velkor::PARAM* paramOf(UI_PARAM_s* ui) { return ui ? ui->param : nullptr; }

// One selection of the user: the next scripted picks, kept only after OK.
struct Picked {
    int answer = -2;
    std::vector<Velkor::OM::tag_t> items;
};

// Takes one entry of picks and one answer, and records both. With the picks {"A", "B"} and OK the
// record reads "-2 picked [A B]"; with any other answer it holds the number alone and `items`
// stays empty.
Picked runSelection(const char* call, const std::string& args)
{
    Picked picked;
    std::vector<std::string> names;
    // Without scripted picks the selection still runs, and an OK then accepts nothing. The entry
    // is removed before the answer is known, so a cancelled selection uses up its picks and the
    // next one starts with the following entry.
    if (!geometryUi().picks.empty()) {
        names = std::move(geometryUi().picks.front());
        geometryUi().picks.pop_front();
    }
    // All selections draw from this one answer queue, whatever their call name, as do the turning
    // blank and surface dialogs. Answers must be scripted in the order in which these dialogs run.
    picked.answer = standin::next_modal_answer("geometry selection", -2);
    std::string text = std::to_string(picked.answer);
    if (picked.answer == -2) {
        // Names are turned into items only after OK, so a cancelled selection does not look any
        // up.
        for (const std::string& name : names)
            picked.items.push_back(machina::geometry_item(name));
        std::string list;
        for (const std::string& name : names)
            list += (list.empty() ? "" : " ") + name;
        text += " picked [" + list + "]";
    }
    standin::record(call, args, text);
    return picked;
}

void appendTo(RING_header_s* list, const Picked& picked)
{
    for (Velkor::OM::tag_t item : picked.items)
        machina::add_to_list(list, item);
}

// Adds the picks behind the geometry the object already has for the type. The stored items are
// read, extended and written back as a whole, because set_geometry takes the full set; duplicates
// are not filtered here. Without an object, or after anything but OK, nothing is written.
void appendToGeometry(Velkor::PARAM* param, int type, const Picked& picked)
{
    if (!param || picked.answer != -2)
        return;
    std::vector<Velkor::OM::tag_t> items = machina::geometry(param, type);
    items.insert(items.end(), picked.items.begin(), picked.items.end());
    machina::set_geometry(param, type, items);
}

std::string rowArgs(UI_PARAM_s* ui, int row, int type) { return standin::args(paramOf(ui), row, type); }

// A dialog on a list that stores what the user accepted in the object itself.
int storingListDialog(const char* call, UI_PARAM_s* ui, RING_header_s* list, int type, const std::string& more)
{
    // The picks go into the caller's list first, and then the object's geometry is set from that
    // list. Whatever the caller had put in the list is therefore stored as well, while geometry
    // that is in the object but not in the list is replaced.
    Picked picked = runSelection(call, standin::args(paramOf(ui), type) + more);
    // Leaves before the list or the object is touched, so a cancel changes neither.
    if (picked.answer != -2)
        return picked.answer;
    appendTo(list, picked);
    if (Velkor::PARAM* param = paramOf(ui))
        machina::set_geometry(param, type, machina::list_items(list));
    return picked.answer;
}

// The host's own action kinds; every action set of the host is made of them.
int hostSelect(const char* call, UI_PARAM_s* ui, int row, int type)
{
    // Serves both the select and the edit actions: each adds to the present geometry, and an edit
    // removes nothing.
    Picked picked = runSelection(call, rowArgs(ui, row, type));
    appendToGeometry(paramOf(ui), type, picked);
    return picked.answer;
}

// Empties the type and answers OK at once. It takes neither picks nor a modal answer, so those
// scripted stay for the next selection; the new choice needs a select or edit action afterwards.
int hostReselect(const char* call, UI_PARAM_s* ui, int row, int type)
{
    standin::record(call, rowArgs(ui, row, type));
    if (Velkor::PARAM* param = paramOf(ui))
        machina::set_geometry(param, type, {});
    return -2;
}

// Leaves only a record; the answer is a fixed OK and uses no scripted one.
int hostDisplay(const char* call, UI_PARAM_s* ui, int row, int type)
{
    standin::record(call, rowArgs(ui, row, type));
    return -2;
}

// Answers 1 or 0, not a dialog response, so callers must not compare it with -2. No object counts
// as no geometry.
int hostHasGeometry(const char* call, UI_PARAM_s* ui, int row, int type)
{
    Velkor::PARAM* param = paramOf(ui);
    const bool has = param && !machina::geometry(param, type).empty();
    standin::record(call, rowArgs(ui, row, type), standin::arg_text(has));
    return has ? 1 : 0;
}

// The flag belongs to the object as a whole; row and type are recorded but do not change the
// answer.
int hostWallValid(const char* call, UI_PARAM_s* ui, int row, int type)
{
    const bool valid = geometryUi().wallsValid.count(paramOf(ui)) != 0;
    standin::record(call, rowArgs(ui, row, type), standin::arg_text(valid));
    return valid ? 1 : 0;
}

} // namespace

// Makes one exported action whose own name, through #Name, becomes the call name in the record.
// The geometry data record is left unnamed because no kind reads it.
#define NAVIS_GEOMETRY_ACTION(Name, Kind)                                                                           \
    int Name(UI_PARAM_s* ui, int row, int type, UI_PARAM_ci_geometry_data_s*) { return Kind(#Name, ui, row, type); }

// The kind chosen here decides the behaviour, the prefix only the recorded name. A new action
// needs a line here and a declaration in the header with the same signature.
NAVIS_GEOMETRY_ACTION(UI_PMOP_act_on_select, hostSelect)
NAVIS_GEOMETRY_ACTION(UI_PMOP_act_on_edit, hostSelect)
NAVIS_GEOMETRY_ACTION(UI_PMOP_act_on_reselect, hostReselect)
NAVIS_GEOMETRY_ACTION(UI_PMOP_act_on_display, hostDisplay)
NAVIS_GEOMETRY_ACTION(UI_PMOP_act_on_has_geom, hostHasGeometry)
NAVIS_GEOMETRY_ACTION(UI_PMOP_is_wall_valid, hostWallValid)
NAVIS_GEOMETRY_ACTION(UI_PMCV__act_on_edit, hostSelect)
NAVIS_GEOMETRY_ACTION(UI_PMCV__act_on_reselect, hostReselect)
NAVIS_GEOMETRY_ACTION(UI_PMFC__act_on_select, hostSelect)
NAVIS_GEOMETRY_ACTION(UI_PMFC__act_on_edit, hostSelect)
NAVIS_GEOMETRY_ACTION(UI_PMFC__act_on_reselect, hostReselect)
NAVIS_GEOMETRY_ACTION(UI_PMFC__act_on_display, hostDisplay)
NAVIS_GEOMETRY_ACTION(UI_PMFC__act_on_has_geom, hostHasGeometry)
NAVIS_GEOMETRY_ACTION(UI_PMFC__is_wall_valid, hostWallValid)
NAVIS_GEOMETRY_ACTION(UI_PMVL__act_on_select, hostSelect)
NAVIS_GEOMETRY_ACTION(UI_PMVL__act_on_edit, hostSelect)
NAVIS_GEOMETRY_ACTION(UI_PMVL__act_on_reselect, hostReselect)
NAVIS_GEOMETRY_ACTION(UI_PMVL__act_on_display, hostDisplay)
NAVIS_GEOMETRY_ACTION(UI_PMVL__act_on_has_geom, hostHasGeometry)
NAVIS_GEOMETRY_ACTION(UI_SCOP__act_on_edit, hostSelect)
NAVIS_GEOMETRY_ACTION(UI_SCOP__act_on_reselect, hostReselect)
NAVIS_GEOMETRY_ACTION(UI_SCOP__act_on_display, hostDisplay)
NAVIS_GEOMETRY_ACTION(UI_SCOP__act_on_has_geom, hostHasGeometry)
NAVIS_GEOMETRY_ACTION(UI_SCOP__is_wall_valid, hostWallValid)
NAVIS_GEOMETRY_ACTION(UI_PMPM__act_on_edit, hostSelect)
NAVIS_GEOMETRY_ACTION(UI_PMPM__act_on_reselect, hostReselect)
NAVIS_GEOMETRY_ACTION(UI_PMPM__act_on_display, hostDisplay)
NAVIS_GEOMETRY_ACTION(UI_PMPM__act_on_has_geom, hostHasGeometry)

#undef NAVIS_GEOMETRY_ACTION

void UI_PMOP__set_geom_end_cb(UI_PARAM_s* ui, UI_PARAM_ci_geometry_data_s* data)
{
    // Recorded before the null test, so a call without a record leaves its trace too.
    standin::record("UI_PMOP__set_geom_end_cb", standin::args(paramOf(ui)));
    if (!data)
        return;
    // Sets the six action pointers and nothing else; rows, types and lists in the record keep what
    // the caller gave them.
    data->selectAction = &UI_PMOP_act_on_select;
    data->editAction = &UI_PMOP_act_on_edit;
    data->reselectAction = &UI_PMOP_act_on_reselect;
    data->displayAction = &UI_PMOP_act_on_display;
    data->hasGeometryAction = &UI_PMOP_act_on_has_geom;
    data->wallValidAction = &UI_PMOP_is_wall_valid;
}

int UI_PARAM_select_bnd_dialog(UI_PARAM_s* ui, RING_header_s* list, int type, int colour, const char* name, int flag)
{
    // The leading comma joins these extra arguments to the object and type that storingListDialog
    // writes first.
    return storingListDialog("UI_PARAM_select_bnd_dialog", ui, list, type, ", " + standin::args(colour, name, flag));
}

int UI_PARAM_edit_bnd_dialog(UI_PARAM_s* ui, RING_header_s* list, int type, int colour, const char* name, int flag)
{
    return storingListDialog("UI_PARAM_edit_bnd_dialog", ui, list, type, ", " + standin::args(colour, name, flag));
}

int UI_PARAM_select_note_geom_dialog(UI_PARAM_s* ui, RING_header_s* list, int type, int colour, const char* name,
                                     int filter, int flag)
{
    return storingListDialog("UI_PARAM_select_note_geom_dialog", ui, list, type,
                             ", " + standin::args(colour, name, filter, flag));
}

int UI_PARAM_edit_note_geom_dialog(UI_PARAM_s* ui, RING_header_s* list, int type, int colour, const char* name,
                                   int filter, int flag)
{
    return storingListDialog("UI_PARAM_edit_note_geom_dialog", ui, list, type,
                             ", " + standin::args(colour, name, filter, flag));
}

int UI_PARAM_edit_camgeom_wo_app(UI_PARAM_s* ui, RING_header_s* list, int type)
{
    // No further arguments, so the text is empty and the record ends after the type.
    return storingListDialog("UI_PARAM_edit_camgeom_wo_app", ui, list, type, "");
}

int UI_GEOM_edit_with_cust_options(RING_header_s* list, int kind, UI_GEOM_cust_data_s* data, double* valueA,
                                   double* valueB, int mode, const double vector[3], int classMask)
{
    // `data` and the two value pointers may be null and are then recorded as 0; `vector` is read
    // without a test and must have three elements.
    std::string args = standin::args(kind, data ? data->tolerances[0] : 0.0, data ? data->tolerances[1] : 0.0,
                                     data ? data->blankDefinition : 0, valueA ? *valueA : 0.0,
                                     valueB ? *valueB : 0.0, mode, vector[0], vector[1], vector[2], classMask);
    Picked picked = runSelection("UI_GEOM_edit_with_cust_options", args);
    if (picked.answer != -2)
        return picked.answer;
    // Only the list changes; there is no parameter object here to store it in.
    appendTo(list, picked);
    // A scripted definition is used once, and only by an accepted edit that has a `data` to take
    // it. With 3 scripted, a cancelled edit leaves it waiting, the next OK hands back 3 and clears
    // it, and the edit after that keeps the definition it was given.
    if (data && geometryUi().blankDefinition != 0) {
        data->blankDefinition = geometryUi().blankDefinition;
        geometryUi().blankDefinition = 0;
    }
    return picked.answer;
}

int UI_GEOM_edit_wall_geom(RING_header_s* walls, RING_header_s* part, RING_header_s* cutArea, int mode,
                           UI_GEOM_cust_data_s* data, double valueA, double valueB, const double vector[3], void*)
{
    // The part and cut area lists are only counted for the record, and of `vector` just the third
    // element is read.
    std::string args = standin::args(RING_ask_count(part), RING_ask_count(cutArea), mode,
                                     data ? data->tolerances[0] : 0.0, valueA, valueB, vector[2]);
    Picked picked = runSelection("UI_GEOM_edit_wall_geom", args);
    // Accepted picks join the walls alone; the other two lists stay as they are.
    if (picked.answer == -2)
        appendTo(walls, picked);
    return picked.answer;
}

namespace {

// The host's surface selection is the drill surface block, opened by class
// name on the surface builder (without one, on the operation and surface
// type); what its OK commits is the operation's surface.
int runSurfaceDialog(const char* call, Velkor::PARAM* param, Velkor::OM::Object* surfaceBuilder, int type,
                     int dataIndex)
{
    // Recorded before the block runs, so this entry stands ahead of whatever the block records and
    // carries no answer.
    standin::record(call, standin::args(param, surfaceBuilder, type, dataIndex));
    auto* data = host_create<Velkor::CamUI::DrillSurfaceDataObject>("Velkor::CamUI::DrillSurfaceDataObject");
    // The class is checked by name before the cast, since `surfaceBuilder` arrives as a plain
    // object. The data object needs its builder or its creation values before the block opens on
    // it.
    if (Velkor::OM::registry::is_a(surfaceBuilder, "Velkor::CamBuilder::DrillSurfaceBuilder"))
        data->SetDrillSurfaceBuilder(static_cast<Velkor::CamBuilder::DrillSurfaceBuilder*>(surfaceBuilder));
    else
        data->SetCreationValues(param, type);
    int answer = 0;
    try {
        // Answers under the same key as the scripted selections, but takes no entry from the
        // picks.
        answer = frameset::run_modal("Velkor::CamUI::DrillSurface", data, "geometry selection");
    } catch (...) {
        // The data object belongs to this function, so it is deleted here as well before the
        // exception goes on to the caller.
        OM_delete_object(data);
        throw;
    }
    OM_delete_object(data);
    return answer;
}

} // namespace

int UI_PARAM_ptpop_surface_select(Velkor::PARAM* param, Velkor::OM::Object* surfaceBuilder, int type, int dataIndex)
{
    return runSurfaceDialog("UI_PARAM_ptpop_surface_select", param, surfaceBuilder, type, dataIndex);
}

int UI_PARAM_ptpop_surface_edit(Velkor::PARAM* param, Velkor::OM::Object* surfaceBuilder, int type, int dataIndex)
{
    return runSurfaceDialog("UI_PARAM_ptpop_surface_edit", param, surfaceBuilder, type, dataIndex);
}

void UI_PARAM_ptpop_surface_display(Velkor::OM::tag_t surface, int data)
{
    standin::record("UI_PARAM_ptpop_surface_display", standin::args(surface, data));
}

int UI_PARAM_ptpop_geom_select(Velkor::PARAM* param)
{
    Picked picked = runSelection("UI_PARAM_ptpop_geom_select", standin::args(param));
    // Select, edit and UI_PARAM_ptpop_delete_geom all work on type 3010, so what the first two add
    // the last one clears. The three must keep the same number.
    appendToGeometry(param, 3010, picked);
    return picked.answer;
}

int UI_PARAM_ptpop_geom_edit(Velkor::PARAM* param)
{
    Picked picked = runSelection("UI_PARAM_ptpop_geom_edit", standin::args(param));
    appendToGeometry(param, 3010, picked);
    return picked.answer;
}

void UI_PARAM_ptpop_geom_display(Velkor::OM::tag_t holes)
{
    standin::record("UI_PARAM_ptpop_geom_display", standin::args(holes));
}

void UI_PARAM_ptpop_delete_item(Velkor::PARAM* param, int type)
{
    standin::record("UI_PARAM_ptpop_delete_item", standin::args(param, type));
    // Clears just the type given; geometry of the object's other types stays.
    machina::set_geometry(param, type, {});
}

void UI_PARAM_ptpop_delete_geom(Velkor::PARAM* param)
{
    standin::record("UI_PARAM_ptpop_delete_geom", standin::args(param));
    machina::set_geometry(param, 3010, {});
}

bool UI_PARAM_ptpop_geom_exists(Velkor::PARAM* param, int type)
{
    const bool exists = !machina::geometry(param, type).empty();
    standin::record("UI_PARAM_ptpop_geom_exists", standin::args(param, type), standin::arg_text(exists));
    return exists;
}

int UI_PARAM_turn_blank_dialog(UI_PARAM_s* ui, int row, UI_PARAM_ci_geometry_data_s*, RING_header_s*)
{
    // Takes a modal answer but no picks, and leaves the list alone. Picks scripted beforehand stay
    // for the next selection.
    const int answer = standin::next_modal_answer("geometry selection", -2);
    standin::record("UI_PARAM_turn_blank_dialog", standin::args(paramOf(ui), row), std::to_string(answer));
    return answer;
}

void UI_PARAM_inherit_turn_blank(Velkor::PARAM* param)
{
    standin::record("UI_PARAM_inherit_turn_blank", standin::args(param));
}

bool UI_PARAM__turn_bnd_geom_is_inherited(Velkor::PARAM* param, int type)
{
    // Looked up by object and type together, so one type of an object can be inherited while
    // another is not.
    const bool inherited = geometryUi().turnInherited.count({param, type}) != 0;
    standin::record("UI_PARAM__turn_bnd_geom_is_inherited", standin::args(param, type), standin::arg_text(inherited));
    return inherited;
}

void GM_APP_init_machine_data(GM_APP_machine_data_s* data)
{
    // The value tells which of the two initialisers ran last on the record: 1 for this one, 2 for
    // the corner data.
    if (data)
        data->initialised = 1;
}

void GM_APP_init_prev_machine_corner_data(GM_APP_machine_data_s* data)
{
    if (data)
        data->initialised = 2;
}

void UI_GM_init_default_data(int kind, int option, UI_GM_default_data_s* data)
{
    // Overwrites the whole record. Only kind and option are given, so settingA and settingB return
    // to 1 and 0; a caller that wants other settings must change them after this call.
    if (data)
        *data = UI_GM_default_data_s{kind, option};
}

int UI_GM_select_dialog(const UI_GM_item_s* items, int count, int kind, RING_header_s* list, int colour,
                        GM_APP_machine_data_s*, GM_APP_machine_data_s*, int mode, const char* name,
                        UI_GM_default_data_s* defaults, void*)
{
    // Codes 1 and 11 are listed as "1 11"; null `items` give an empty list whatever the count.
    std::string codes;
    for (int i = 0; items && i < count; ++i)
        codes += (codes.empty() ? "" : " ") + std::to_string(items[i].code);
    Picked picked = runSelection("UI_GM_select_dialog", "[" + codes + "], " +
                                                            standin::args(kind, colour, mode, name,
                                                                          defaults ? defaults->kind : 0));
    // The picks go into the list only; storing them in the object is left to the caller.
    if (picked.answer == -2)
        appendTo(list, picked);
    return picked.answer;
}

void UI_GM_select_bnd_gm_items(UI_PARAM_s* ui, RING_header_s* list, int type)
{
    // This call has no row, so 0 is recorded in its place.
    standin::record("UI_GM_select_bnd_gm_items", rowArgs(ui, 0, type));
    // Adds to the list without emptying it first, so a second call on the same list adds the same
    // boundaries again.
    if (Velkor::PARAM* param = paramOf(ui))
        for (Velkor::OM::tag_t item : machina::geometry(param, type))
            machina::add_to_list(list, item);
}

int GM_ask_list_first_value(RING_header_s* list) { return list ? list->kind : 0; }

void SEL_push_default_scope(int scope)
{
    standin::record("SEL_push_default_scope", standin::args(scope));
    // Scopes form a stack: each push needs its pop, or the scope stays until the reset.
    geometryUi().scopes.push_back(scope);
}

void SEL_pop_default_scope()
{
    standin::record("SEL_pop_default_scope");
    // A pop without a push is recorded but changes nothing.
    if (!geometryUi().scopes.empty())
        geometryUi().scopes.pop_back();
}

// Defined only here; the header merely declares it, so callers pass the pointer on without seeing
// inside.
struct UI_MFN_s {
    int refreshes = 0;
};

UI_MFN_s* UI_CAM_ask_MFN()
{
    // One navigator for the whole run, kept apart from the reset state, so a pointer to it stays
    // good across resets.
    static UI_MFN_s navigator;
    standin::record("UI_CAM_ask_MFN", {}, "navigator");
    return &navigator;
}

void UI_MFN_refresh(UI_MFN_s* navigator)
{
    standin::record("UI_MFN_refresh");
    if (navigator)
        ++navigator->refreshes;
}

namespace navis {
// Queues picks for one selection; an empty vector scripts an accepted selection that picks
// nothing.
void script_picks(std::vector<std::string> names) { geometryUi().picks.push_back(std::move(names)); }
void set_walls_valid(Velkor::PARAM* param, bool valid)
{
    if (valid)
        geometryUi().wallsValid.insert(param);
    else
        geometryUi().wallsValid.erase(param);
}
// The last value set wins, and 0 withdraws one still waiting.
void script_blank_definition(int definition) { geometryUi().blankDefinition = definition; }
void set_turn_bnd_inherited(Velkor::PARAM* param, int type, bool inherited)
{
    if (inherited)
        geometryUi().turnInherited.insert({param, type});
    else
        geometryUi().turnInherited.erase({param, type});
}
} // namespace navis
