/*
 * Keeps the geometry of CAM parameter objects as item tags, one vector for each pair of object and
 * type number, and works on it through lists. A caller creates a list, reads geometry into it,
 * changes it, writes it back and deletes it. The items of a list live in the shared state under
 * the serial in its header. Reading and writing copy items, so a change to a list reaches the
 * object only when the list is written. Most calls are recorded with the list's contents as text,
 * and a reset discards the whole state.
 */
#include "machina/Geometry.hxx"

#include <map>
#include <set>
#include <utility>

#include "kernos/Memory.hxx"
#include "kernos/Registry.hxx"
#include "standin/Standin.hxx"

namespace {

using GeometryKey = std::pair<const Velkor::PARAM*, int>;

// What stands behind a list header. The pool is the one the header was allocated from.
struct GeometryList {
    CMEM_pool_s* pool = nullptr;
    std::vector<Velkor::OM::tag_t> items;
    std::map<int, Velkor::OM::tag_t> appData;
};

struct GeometryState {
    std::map<std::string, Velkor::OM::tag_t> itemsByName;
    std::map<Velkor::OM::tag_t, std::string> names;
    std::map<GeometryKey, std::vector<Velkor::OM::tag_t>> geometry;
    // Marks kept apart from the geometry itself: a key can be marked as inherited with or without
    // items stored under it.
    std::set<GeometryKey> inherited;
    std::map<int, GeometryList> lists;
    // Goes up by one for each list made and is not lowered when a list is deleted, so between
    // resets no two lists share a serial.
    int nextSerial = 1;
    // These three sets are flags: an operation has the property when it is in the set. The object
    // pointers serve as keys here and are not followed.
    std::set<const Velkor::PARAM*> userDefinedTool;
    std::set<const Velkor::PARAM*> curveProfile;
    std::set<const Velkor::PARAM*> blocked;
    bool oldStyleDialogs = false;
    // Objects are held by tag, so an entry here does not keep an object alive.
    std::map<const Velkor::PARAM*, std::vector<Velkor::OM::tag_t>> geometryObjects;
    std::map<const Velkor::PARAM*, std::vector<Velkor::OM::tag_t>> memberObjects;
};

// The state is built on first use, so it is ready even for the static initialisers that run before
// main.
GeometryState& geometryState()
{
    static GeometryState state;
    return state;
}

const int geometryResetHook = [] {
    // Serials start at 1 again and item tags at FirstGeometryItem, so the same calls after a reset
    // give the same recorded texts.
    standin::on_reset([] { geometryState() = GeometryState{}; });
    return 0;
}();

const int geometryClasses = [] {
    using namespace Velkor;
    OM::registry::add_host_class_of<PMOP_cv>("Velkor::PMOP_cv", "Velkor::PMOP");
    OM::registry::add_host_class_of<PMOP_fc>("Velkor::PMOP_fc", "Velkor::PMOP");
    OM::registry::add_host_class_of<PMOP_vl>("Velkor::PMOP_vl", "Velkor::PMOP");
    OM::registry::add_host_class_of<PMOP_zl>("Velkor::PMOP_zl", "Velkor::PMOP");
    OM::registry::add_host_class_of<PMOP_pl>("Velkor::PMOP_pl", "Velkor::PMOP");
    OM::registry::add_host_class_of<SCOPR>("Velkor::SCOPR", "Velkor::OPR");
    OM::registry::add_host_class_of<TURN_bnd>("Velkor::TURN_bnd", "Velkor::PARAM");
    OM::registry::add_host_class_of<MILL_geom>("Velkor::MILL_geom", "Velkor::PARAM");
    OM::registry::add_host_class_of<MILL_area>("Velkor::MILL_area", "Velkor::PARAM");
    OM::registry::add_host_class_of<Cam::CylindricalGeometry>("Velkor::Cam::CylindricalGeometry", "Velkor::PARAM");
    return 0;
}();

// Items of the work part have tags of their own range; no object stands behind them.
constexpr Velkor::OM::tag_t FirstGeometryItem = 0x7E100001u;

// Finds the items of a list through its serial. Null comes back for a null list and for a serial
// the state doesn't hold, and the callers treat both as a list without contents. The pointer is
// good until the list is deleted or the state is reset.
GeometryList* listOf(RING_header_s* list)
{
    if (!list)
        return nullptr;
    auto found = geometryState().lists.find(list->serial);
    return found == geometryState().lists.end() ? nullptr : &found->second;
}

// The text of a list in the records: list 3 with items A and B gives "list#3[A B]", and an empty
// one "list#3[]". Since it shows the items at the moment of the call, recording before or after a
// change matters.
std::string listText(RING_header_s* list)
{
    if (!list)
        return "null";
    std::string text = "list#" + std::to_string(list->serial) + "[";
    if (GeometryList* state = listOf(list))
        for (std::size_t i = 0; i < state->items.size(); ++i)
            text += (i ? " " : "") + machina::geometry_item_name(state->items[i]);
    return text + "]";
}

RING_header_s* makeList(CMEM_pool_s* pool, int kind)
{
    // The header comes from the caller's pool. When the allocation fails, no serial is used up and
    // no state is made.
    auto* list = static_cast<RING_header_s*>(CMEM_private_alloc_in_pool(pool, sizeof(RING_header_s)));
    if (!list)
        return nullptr;
    list->kind = kind;
    list->serial = geometryState().nextSerial++;
    // Indexing the map creates the empty entry that listOf later finds. Without it the list would
    // accept no items.
    geometryState().lists[list->serial].pool = pool;
    return list;
}

// The object's geometry of the type into the list; the list's old items go.
int readInto(Velkor::PARAM* param, RING_header_s* list, int type)
{
    GeometryList* state = listOf(list);
    if (!state)
        return 1;
    auto found = geometryState().geometry.find({param, type});
    // The items are copied, so later changes to the list leave the object's geometry alone. An
    // object with nothing of this type empties the list and still counts as success; 1 means that
    // the list is unknown.
    state->items = found == geometryState().geometry.end() ? std::vector<Velkor::OM::tag_t>{} : found->second;
    return 0;
}

int writeFrom(Velkor::PARAM* param, RING_header_s* list, int type)
{
    GeometryList* state = listOf(list);
    if (!state)
        return 1;
    geometryState().geometry[{param, type}] = state->items;
    // Geometry written to an object is its own from then on, so the inherited mark goes. This also
    // holds when the list written is empty, which stores an empty vector.
    geometryState().inherited.erase({param, type});
    return 0;
}

void freeList(RING_header_s* list)
{
    GeometryList* state = listOf(list);
    if (!state)
        return;
    // The state goes first because its key is read from the header, which the next line frees. A
    // list unknown to the state is left untouched.
    geometryState().lists.erase(list->serial);
    CMEM_private_delete_object(list);
}

bool flagOf(const std::set<const Velkor::PARAM*>& set, Velkor::PARAM* param) { return set.count(param) != 0; }

void setFlag(std::set<const Velkor::PARAM*>& set, Velkor::PARAM* param, bool on)
{
    if (on)
        set.insert(param);
    else
        set.erase(param);
}

int recordedColour(const char* call, int colour)
{
    standin::record(call, {}, std::to_string(colour));
    return colour;
}

double recordedOffset(const char* call, double offset)
{
    standin::record(call, {}, standin::arg_text(offset));
    return offset;
}

} // namespace

// Made to be passed as the add callback of NCGEOM_read_all_bnds_of_type. It answers 0 even when
// the list is unknown and the item is therefore dropped.
int GM_add_bnd_to_list(RING_header_s* list, Velkor::OM::tag_t item, void*)
{
    machina::add_to_list(list, item);
    return 0;
}

// Callbacks with nothing to do: they answer 0, and the item test accepts every item. They are not
// recorded, so they leave no trace when a read or write runs them.
int GM_APP_read_list_machine_data(RING_header_s*, void*) { return 0; }
int GM_APP_read_item_machine_data(Velkor::OM::tag_t, void*) { return 0; }
int GM_APP_write_list_machine_data(RING_header_s*, void*) { return 0; }
int GM_APP_write_item_machine_data(Velkor::OM::tag_t, void*) { return 0; }
bool GM_item_of_list_is_bnd(Velkor::OM::tag_t, void*) { return true; }
int NCGEOM_write_camgeom_item_cb(Velkor::OM::tag_t, void*) { return 0; }

RING_header_s* GM_create_list(CMEM_pool_s* pool, int kind)
{
    RING_header_s* list = makeList(pool, kind);
    standin::record("GM_create_list", standin::args(kind), listText(list));
    return list;
}

int NCGEOM_read_all_bnds_of_type(Velkor::PARAM* param, RING_header_s* list, int type, GM_add_item_cb add,
                                 GM_list_data_cb listData, GM_item_data_cb itemData, void* context)
{
    // The host hands each boundary to the callbacks the caller gave.
    GeometryList* state = listOf(list);
    auto found = geometryState().geometry.find({param, type});
    // The old items go before the callbacks run, since the add callback appends. Reading twice
    // therefore doesn't double the list.
    if (state)
        state->items.clear();
    // The loop walks the stored geometry while the callbacks fill the list, which is a separate
    // vector. A callback must not write or delete geometry of this same object and type, as that
    // would pull the vector away from under the loop.
    if (state && found != geometryState().geometry.end())
        for (Velkor::OM::tag_t item : found->second) {
            // Only this callback puts items into the list. With a null one the list stays empty,
            // though the item callback still runs for each boundary.
            if (add)
                add(list, item, context);
            if (itemData)
                itemData(item, context);
        }
    // Runs once, after all the items, so it sees the filled list. It is called even when the list
    // is unknown or there was no geometry.
    if (listData)
        listData(list, context);
    standin::record("NCGEOM_read_all_bnds_of_type", standin::args(param, type), listText(list));
    return state ? 0 : 1;
}

int NCGEOM_write_bnd_list_of_type(Velkor::PARAM* param, RING_header_s* list, int type, GM_item_test_cb, GM_list_data_cb,
                                  GM_item_data_cb, void*)
{
    // Recorded ahead of the write, with the items about to be stored. The callbacks are accepted
    // but not called.
    standin::record("NCGEOM_write_bnd_list_of_type", standin::args(param, type) + ", " + listText(list));
    return writeFrom(param, list, type);
}

int NCGEOM_read_note_list_of_type(Velkor::PARAM* param, RING_header_s* list, int type)
{
    // The read comes before the record, so the text shows the items just read.
    const int result = readInto(param, list, type);
    standin::record("NCGEOM_read_note_list_of_type", standin::args(param, type), listText(list));
    return result;
}

bool GM_list_has_items(RING_header_s* list)
{
    // RING_ask_count records nothing itself, so the query leaves a single entry. A null list has
    // no items.
    const bool has = RING_ask_count(list) > 0;
    standin::record("GM_list_has_items", listText(list), standin::arg_text(has));
    return has;
}

bool GM_list_has_draft_notes(RING_header_s* list)
{
    // Doesn't look at what kind of items the list holds: any item makes the answer true.
    const bool has = RING_ask_count(list) > 0;
    standin::record("GM_list_has_draft_notes", listText(list), standin::arg_text(has));
    return has;
}

void GM_display_list(RING_header_s* list, int colour, int mode)
{
    standin::record("GM_display_list", listText(list) + ", " + standin::args(colour, mode));
}

void GM_display_all_draft_note_items(RING_header_s* list, int colour, int mode)
{
    standin::record("GM_display_all_draft_note_items", listText(list) + ", " + standin::args(colour, mode));
}

RING_header_s* CAMGEOM_create_list_in_pool(CMEM_pool_s* pool, CMEM_pool_s*)
{
    // The list gets kind 0 and lives in the first pool; the second is not used.
    RING_header_s* list = makeList(pool, 0);
    standin::record("CAMGEOM_create_list_in_pool", {}, listText(list));
    return list;
}

void CAMGEOM_init_list_custom(RING_header_s* list, int custom, int option)
{
    standin::record("CAMGEOM_init_list_custom", listText(list) + ", " + standin::args(custom, option));
}

int NCGEOM_read_camgeom_list_wo_app(Velkor::PARAM* param, RING_header_s* list, int type)
{
    const int result = readInto(param, list, type);
    standin::record("NCGEOM_read_camgeom_list_wo_app", standin::args(param, type), listText(list));
    return result;
}

int NCGEOM_write_camgeom_list_of_type(Velkor::PARAM* param, RING_header_s* list, int type, void*, GM_item_data_cb write,
                                      void* context)
{
    standin::record("NCGEOM_write_camgeom_list_of_type", standin::args(param, type) + ", " + listText(list) +
                                                             (write ? ", item callback" : ", no callback"));
    // The callback sees each item before the list is stored, and its answer is ignored. It must
    // not add or remove items of this list, because the loop walks the list's own vector.
    if (GeometryList* state = listOf(list); state && write)
        for (Velkor::OM::tag_t item : state->items)
            write(item, context);
    return writeFrom(param, list, type);
}

void CAMGEOM_change_list_color(RING_header_s* list, int mode, int colour)
{
    standin::record("CAMGEOM_change_list_color", listText(list) + ", " + standin::args(mode, colour));
}

void CAMGEOM_delete_list(RING_header_s* list)
{
    // The text has to be made first, since it reads the header that freeList gives back. The
    // caller's pointer is dead after this call.
    standin::record("CAMGEOM_delete_list", listText(list));
    freeList(list);
}

int RING_ask_count(RING_header_s* list)
{
    GeometryList* state = listOf(list);
    return state ? static_cast<int>(state->items.size()) : 0;
}

Velkor::OM::tag_t RING_ask_app_data_of_header(RING_header_s* list, int id)
{
    GeometryList* state = listOf(list);
    // For an unknown list the iterator is only a placeholder; the test of state on the next line
    // keeps it from being compared or read. Unknown lists and absent ids both answer 0.
    auto found = state ? state->appData.find(id) : std::map<int, Velkor::OM::tag_t>::iterator{};
    const Velkor::OM::tag_t data = state && found != state->appData.end() ? found->second : 0;
    standin::record("RING_ask_app_data_of_header", listText(list) + ", " + standin::args(id), std::to_string(data));
    return data;
}

void RING_delete_app_data_of_header(RING_header_s* list, int id)
{
    standin::record("RING_delete_app_data_of_header", listText(list) + ", " + standin::args(id));
    if (GeometryList* state = listOf(list))
        state->appData.erase(id);
}

namespace {
// Removes the items but keeps the header, its serial and its application data, so the list can be
// filled again. The record is made first and shows the items that are going.
void emptyList(const char* call, RING_header_s* list)
{
    standin::record(call, listText(list));
    if (GeometryList* state = listOf(list))
        state->items.clear();
}
} // namespace

void RING_recycle(RING_header_s* list) { emptyList("RING_recycle", list); }

void RING_delete_all_nodes(RING_header_s* list) { emptyList("RING_delete_all_nodes", list); }

void RING_delete(RING_header_s* list)
{
    standin::record("RING_delete", listText(list));
    freeList(list);
}

void NCGEOM_delete_geom_of_type(Velkor::PARAM* param, int type)
{
    standin::record("NCGEOM_delete_geom_of_type", standin::args(param, type));
    // Drops the entry altogether, so later reads find nothing of this type. The inherited mark is
    // kept separately and stays as it was.
    geometryState().geometry.erase({param, type});
}

bool NCGEOM_is_inherited_geom_type(Velkor::PARAM* param, int type)
{
    const bool inherited = geometryState().inherited.count({param, type}) != 0;
    standin::record("NCGEOM_is_inherited_geom_type", standin::args(param, type), standin::arg_text(inherited));
    return inherited;
}

Velkor::OM::tag_t NCGEOM_get_tag_of_geom_index(Velkor::PARAM* param, int type)
{
    const bool inherited = geometryState().inherited.count({param, type}) != 0;
    const std::vector<Velkor::OM::tag_t> items = machina::geometry(param, type);
    // The tag is that of the first item, and only when the geometry is the object's own: inherited
    // geometry gives 0, as does having none.
    const Velkor::OM::tag_t tag = inherited || items.empty() ? 0 : items.front();
    standin::record("NCGEOM_get_tag_of_geom_index", standin::args(param, type), std::to_string(tag));
    return tag;
}

int NCGEOM_ask_count_of_geom_type(Velkor::PARAM* param, int type)
{
    // Inherited marks play no part here. Two items marked as inherited count as 2, while
    // NCGEOM_get_tag_of_geom_index answers 0 for them.
    const int count = static_cast<int>(machina::geometry(param, type).size());
    standin::record("NCGEOM_ask_count_of_geom_type", standin::args(param, type), std::to_string(count));
    return count;
}

void NCGEOM_display_camgeom_fr_dbase(Velkor::PARAM* param, int type, int mode)
{
    standin::record("NCGEOM_display_camgeom_fr_dbase", standin::args(param, type, mode));
}

void NCGEOM_display_auto_block(Velkor::PARAM* param, int colour)
{
    standin::record("NCGEOM_display_auto_block", standin::args(param, colour));
}

void NCGEOM_debug_info_geom(Velkor::PARAM* param) { standin::record("NCGEOM_debug_info_geom", standin::args(param)); }

namespace {

// The live objects of a list the stand-in holds for a parameter object.
std::vector<Velkor::OM::Object*> objects_of(const std::map<const Velkor::PARAM*, std::vector<Velkor::OM::tag_t>>& lists,
                                            const Velkor::PARAM* param)
{
    std::vector<Velkor::OM::Object*> objects;
    if (auto found = lists.find(param); found != lists.end())
        for (Velkor::OM::tag_t tag : found->second)
            if (Velkor::OM::Object* object = OM_ask_object_of_tag(tag))
                objects.push_back(object);
    return objects;
}

} // namespace

std::vector<Velkor::OM::Object*> PARAM_ask_geometry_objects(Velkor::PARAM* param)
{
    std::vector<Velkor::OM::Object*> objects = objects_of(geometryState().geometryObjects, param);
    standin::record("PARAM_ask_geometry_objects", standin::args(param), std::to_string(objects.size()));
    return objects;
}

std::vector<Velkor::OM::Object*> PARAM_ask_member_objects(Velkor::PARAM* param)
{
    std::vector<Velkor::OM::Object*> objects = objects_of(geometryState().memberObjects, param);
    standin::record("PARAM_ask_member_objects", standin::args(param), std::to_string(objects.size()));
    return objects;
}

void UICAM_display_cylindrical_geometry(Velkor::OM::Object* geometry, int mode)
{
    standin::record("UICAM_display_cylindrical_geometry", standin::args(geometry, mode));
}

void PARAM_ask_block_csys(Velkor::PARAM* param, double csys[12])
{
    // Three zeros for the origin, then the X, Y and Z axes as unit vectors. The answer is the same
    // for each object, and the caller must provide room for all 12 numbers.
    constexpr double absolute[12] = {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1};
    for (int i = 0; i < 12; ++i)
        csys[i] = absolute[i];
    standin::record("PARAM_ask_block_csys", standin::args(param));
}

bool PMOP_has_user_defined_tool(Velkor::PARAM* operation)
{
    const bool user = flagOf(geometryState().userDefinedTool, operation);
    standin::record("PMOP_has_user_defined_tool", standin::args(operation), standin::arg_text(user));
    return user;
}

bool PMOP_is_3d_curve_profile(Velkor::PARAM* operation)
{
    const bool profile = flagOf(geometryState().curveProfile, operation);
    standin::record("PMOP_is_3d_curve_profile", standin::args(operation), standin::arg_text(profile));
    return profile;
}

bool OPR_ask_blocked(Velkor::PARAM* operation)
{
    const bool blocked = flagOf(geometryState().blocked, operation);
    standin::record("OPR_ask_blocked", standin::args(operation), standin::arg_text(blocked));
    return blocked;
}

bool CAM_ask_run_old_style_geometry_dialogs()
{
    standin::record("CAM_ask_run_old_style_geometry_dialogs", {}, standin::arg_text(geometryState().oldStyleDialogs));
    return geometryState().oldStyleDialogs;
}

void PARAM_refresh(Velkor::PARAM* param, int mode, int option)
{
    standin::record("PARAM_refresh", standin::args(param, mode, option));
}

void PARAM_display_blank(Velkor::PARAM* param, int mode) { standin::record("PARAM_display_blank", standin::args(param, mode)); }

// The colours and block offsets below are fixed answers that no setter changes. Each call is
// recorded under its own name.
int CP_ask_part_geom_color() { return recordedColour("CP_ask_part_geom_color", 36); }
int CP_ask_blank_geom_color() { return recordedColour("CP_ask_blank_geom_color", 42); }
int CP_ask_check_geom_color() { return recordedColour("CP_ask_check_geom_color", 186); }
int CP_ask_trim_geom_color() { return recordedColour("CP_ask_trim_geom_color", 78); }
int CP_ask_cutArea_geom_color() { return recordedColour("CP_ask_cutArea_geom_color", 103); }
int CP_ask_wall_geom_color() { return recordedColour("CP_ask_wall_geom_color", 211); }
int CP_ask_aux_floor_geom_color() { return recordedColour("CP_ask_aux_floor_geom_color", 145); }
int CP_ask_uncut_geom_color() { return recordedColour("CP_ask_uncut_geom_color", 6); }
int CP_ask_visualize_auto_block_color() { return recordedColour("CP_ask_visualize_auto_block_color", 87); }
double CP_ask_visualize_auto_block_xc_plus_offset() { return recordedOffset("CP_ask_visualize_auto_block_xc_plus_offset", 1.0); }
double CP_ask_visualize_auto_block_xc_minus_offset() { return recordedOffset("CP_ask_visualize_auto_block_xc_minus_offset", 1.0); }
double CP_ask_visualize_auto_block_yc_plus_offset() { return recordedOffset("CP_ask_visualize_auto_block_yc_plus_offset", 2.0); }
double CP_ask_visualize_auto_block_yc_minus_offset() { return recordedOffset("CP_ask_visualize_auto_block_yc_minus_offset", 2.0); }
double CP_ask_visualize_auto_block_zc_plus_offset() { return recordedOffset("CP_ask_visualize_auto_block_zc_plus_offset", 3.0); }
double CP_ask_visualize_auto_block_zc_minus_offset() { return recordedOffset("CP_ask_visualize_auto_block_zc_minus_offset", 0.0); }
double CP_ask_visualize_part_offset() { return recordedOffset("CP_ask_visualize_part_offset", 0.5); }

namespace machina {

Velkor::OM::tag_t geometry_item(const std::string& name)
{
    GeometryState& state = geometryState();
    auto found = state.itemsByName.find(name);
    if (found != state.itemsByName.end())
        return found->second;
    // The number of names so far gives the next tag: the first item gets 0x7E100001 and the third
    // 0x7E100003. Names are not removed between resets, so a tag isn't given twice, and asking for
    // a known name returns the tag it already has.
    const Velkor::OM::tag_t item = FirstGeometryItem + static_cast<Velkor::OM::tag_t>(state.names.size());
    state.itemsByName[name] = item;
    state.names[item] = name;
    return item;
}

std::string geometry_item_name(Velkor::OM::tag_t item)
{
    auto found = geometryState().names.find(item);
    // An item that was not made by geometry_item shows as its tag number, so texts can be built
    // for any tag.
    return found == geometryState().names.end() ? std::to_string(item) : found->second;
}

void set_geometry(Velkor::PARAM* param, int type, std::vector<Velkor::OM::tag_t> items)
{
    // Replaces what was stored and, unlike a write from a list, leaves the inherited mark alone.
    // Inherited geometry can therefore be set up in either order.
    geometryState().geometry[{param, type}] = std::move(items);
}

std::vector<Velkor::OM::tag_t> geometry(Velkor::PARAM* param, int type)
{
    auto found = geometryState().geometry.find({param, type});
    // Returns a copy, empty when there is nothing; the lookup adds no entry to the map.
    return found == geometryState().geometry.end() ? std::vector<Velkor::OM::tag_t>{} : found->second;
}

void set_geometry_inherited(Velkor::PARAM* param, int type, bool inherited)
{
    if (inherited)
        geometryState().inherited.insert({param, type});
    else
        geometryState().inherited.erase({param, type});
}

std::vector<Velkor::OM::tag_t> list_items(RING_header_s* list)
{
    GeometryList* state = listOf(list);
    return state ? state->items : std::vector<Velkor::OM::tag_t>{};
}

void add_to_list(RING_header_s* list, Velkor::OM::tag_t item)
{
    // Items are appended without a check for duplicates, so adding one twice makes the count 2. An
    // unknown list ignores the call.
    if (GeometryList* state = listOf(list))
        state->items.push_back(item);
}

void remove_from_list(RING_header_s* list, int index)
{
    GeometryList* state = listOf(list);
    // The index counts from 0: removing 1 from [A B C] leaves [A C]. An index outside the list
    // changes nothing.
    if (state && index >= 0 && index < static_cast<int>(state->items.size()))
        state->items.erase(state->items.begin() + index);
}

void set_user_defined_tool(Velkor::PARAM* operation, bool userDefined)
{
    // Setting a flag twice is the same as setting it once, and clearing one that was not set does
    // nothing.
    setFlag(geometryState().userDefinedTool, operation, userDefined);
}
void set_3d_curve_profile(Velkor::PARAM* operation, bool profile) { setFlag(geometryState().curveProfile, operation, profile); }
void set_operation_blocked(Velkor::PARAM* operation, bool blocked) { setFlag(geometryState().blocked, operation, blocked); }
void set_old_style_geometry_dialogs(bool old) { geometryState().oldStyleDialogs = old; }
void add_geometry_object(Velkor::PARAM* param, Velkor::OM::Object* object)
{
    // The first object added creates the entry for this parameter object. Objects come back in the
    // order in which they were added.
    geometryState().geometryObjects[param].push_back(OM_ask_object_tag(object));
}

void add_member_object(Velkor::PARAM* param, Velkor::OM::Object* object)
{
    geometryState().memberObjects[param].push_back(OM_ask_object_tag(object));
}

} // namespace machina
