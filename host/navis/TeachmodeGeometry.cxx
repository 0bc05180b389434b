/*
 * Answers the teach-mode geometry calls from state that scripts set beforehand, and logs each of
 * those calls with its arguments. The setters in navis fill maps keyed by profile or by profile
 * and drive type; the queries look their answers up there and change nothing in them. Boundaries
 * go the other way, from the caller's lists into the profile's geometry through machina. Set the
 * state up before the call that should see it, because a reset empties all the maps at once.
 */
#include "navis/TeachmodeGeometry.hxx"

#include <cstring>
#include <map>
#include <string>
#include <utility>

#include "artisan/TeachmodeProfileBuilder.hxx"
#include "machina/Geometry.hxx"
#include "standin/Standin.hxx"

namespace {

constexpr int TeachmodeDriveBoundary = 3003;
constexpr int TeachmodeStartCheckBoundary = 3005;
constexpr int TeachmodeStopCheckBoundary = 3006;

// Profiles and operations serve as keys by address only. Geometry and owners are kept per profile
// and drive type, the custom flag per profile alone and the status per operation. Single entries
// are not removed here; only the reset clears them.
struct TeachmodeGeometryState {
    std::map<std::pair<const Velkor::TTMOPR_profile*, int>, std::vector<Velkor::OM::tag_t>> previous;
    std::map<std::pair<const Velkor::TTMOPR_profile*, int>, Velkor::PARAM*> owners;
    std::map<const Velkor::TTMOPR_profile*, bool> custom;
    std::map<const Velkor::PARAM*, int> status;
};

TeachmodeGeometryState& teachmodeGeometry()
{
    // Built on first use, so code that runs during static initialisation finds it ready too.
    static TeachmodeGeometryState state;
    return state;
}

// The constant exists for its initialiser, which registers the reset while the program loads.
// Assigning a fresh state drops everything set before.
const int teachmodeGeometryReset = [] {
    standin::on_reset([] { teachmodeGeometry() = TeachmodeGeometryState{}; });
    return 0;
}();

// Two items named A and B in the list with serial 4 give "list#4[A B]"; an empty list gives
// "list#4[]", which keeps it apart from "null".
std::string teachmodeListText(RING_header_s* list)
{
    if (!list)
        return "null";
    std::string text = "list#" + std::to_string(list->serial) + "[";
    const std::vector<Velkor::OM::tag_t> items = machina::list_items(list);
    for (std::size_t i = 0; i < items.size(); ++i)
        text += (i ? " " : "") + machina::geometry_item_name(items[i]);
    return text + "]";
}

std::string teachmodeItemsText(const UI_GM_item_s* items, int count)
{
    std::string text = "[";
    // Null items give "[]" whatever the count says. Code 3 titled Edit followed by an untitled
    // code 5 gives [3 "Edit" 5].
    for (int i = 0; items && i < count; ++i) {
        text += (i ? " " : "") + std::to_string(items[i].code);
        // A title is read up to its end or the record's.
        const std::string title(items[i].title, strnlen(items[i].title, sizeof(items[i].title)));
        if (!title.empty())
            text += " \"" + title + "\"";
    }
    return text + "]";
}

void teachmodeWriteBoundary(Velkor::TTMOPR_profile* profile, RING_header_s* list, int type)
{
    // A null list means the boundary is left alone, while an empty list is still passed on as the
    // new geometry.
    if (profile && list)
        machina::set_geometry(profile, type, machina::list_items(list));
}

Velkor::PARAM* teachmodeOwner(const char* call, Velkor::PARAM* operation, Velkor::TTMOPR_profile* profile, int flag,
                              int driveType)
{
    // Only profile and drive type choose the owner; operation and flag go into the log alone.
    // Using find keeps a query from adding an entry.
    auto found = teachmodeGeometry().owners.find({profile, driveType});
    Velkor::PARAM* owner = found == teachmodeGeometry().owners.end() ? nullptr : found->second;
    standin::record(call, standin::args(operation, profile, flag), standin::describe(owner));
    return owner;
}

} // namespace

int UI_GM_edit_dialog(const UI_GM_item_s* firstItems, int firstCount, const UI_GM_item_s* secondItems,
                      int secondCount, UI_GM_default_data_s* defaults, int kind, RING_header_s* list, int colour,
                      GM_APP_machine_data_s*, GM_APP_machine_data_s*, const int* turningMode,
                      Velkor::PARAM* operation, const char* title)
{
    // The answer is taken before logging because it is part of the log entry. The machine data
    // pointers are not logged, and a null turning mode shows as -1.
    const int answer = standin::next_modal_answer("geometry edit", -2);
    const std::string defaultsText =
        defaults ? standin::args(defaults->kind, defaults->option, defaults->settingA, defaults->settingB).text()
                 : "null";
    standin::record("UI_GM_edit_dialog",
                    teachmodeItemsText(firstItems, firstCount) + ", " + std::to_string(firstCount) + ", " +
                        teachmodeItemsText(secondItems, secondCount) + ", " + std::to_string(secondCount) +
                        ", {" + defaultsText + "}, " + std::to_string(kind) + ", " + teachmodeListText(list) + ", " +
                        standin::args(colour, turningMode ? *turningMode : -1, operation, title).text(),
                    std::to_string(answer));
    return answer;
}

void GM_delete_list(RING_header_s* list)
{
    // Logged first, since the text reads the items and the list is gone after RING_delete.
    standin::record("GM_delete_list", teachmodeListText(list));
    if (list)
        RING_delete(list);
}

void GM_delete_list_item(RING_header_s* list, int index)
{
    // The log shows the list as it was before the item is taken out.
    standin::record("GM_delete_list_item", teachmodeListText(list) + ", " + std::to_string(index));
    machina::remove_from_list(list, index);
}

RING_header_s* TTMOPR_profile__get_prev_geom_list(Velkor::PARAM* operation, CMEM_pool_s* pool,
                                                  Velkor::TTMOPR_profile* profile, int index, int driveType)
{
    // The index is only logged, so the whole stored geometry comes back for any value. Each call
    // builds a new list in the caller's pool. Geometry set to no items gives an empty list, while
    // a profile without an entry, or a null pool, gives null.
    auto found = teachmodeGeometry().previous.find({profile, driveType});
    RING_header_s* list = nullptr;
    if (found != teachmodeGeometry().previous.end() && pool) {
        list = GM_create_list(pool, 1);
        for (Velkor::OM::tag_t item : found->second)
            machina::add_to_list(list, item);
    }
    standin::record("TTMOPR_profile__get_prev_geom_list", standin::args(operation, profile, index, driveType),
                    teachmodeListText(list));
    return list;
}

void TTMOPR_profile__write_bnd_geometry(Velkor::TTMOPR_profile* profile, RING_header_s* drive,
                                        RING_header_s* startCheck, RING_header_s* stopCheck)
{
    standin::record("TTMOPR_profile__write_bnd_geometry", standin::args(profile).text() + ", " +
                                                              teachmodeListText(drive) + ", " +
                                                              teachmodeListText(startCheck) + ", " +
                                                              teachmodeListText(stopCheck));
    // The three boundaries are independent: a null list skips its own type and the others are
    // still written.
    teachmodeWriteBoundary(profile, drive, TeachmodeDriveBoundary);
    teachmodeWriteBoundary(profile, startCheck, TeachmodeStartCheckBoundary);
    teachmodeWriteBoundary(profile, stopCheck, TeachmodeStopCheckBoundary);
}

void NCGEOM_display_bnds_fr_dbase(Velkor::PARAM* param, int type, int mode)
{
    standin::record("NCGEOM_display_bnds_fr_dbase", standin::args(param, type, mode));
}

int OPR_CGAP_save_machine_data_if_inherit_bnds(Velkor::PARAM* operation, RING_header_s* list, int type, void* data)
{
    // Of the data, only whether it was given is logged. The logged "0" has to match the value
    // returned below.
    standin::record("OPR_CGAP_save_machine_data_if_inherit_bnds",
                    standin::args(operation).text() + ", " + teachmodeListText(list) + ", " +
                        standin::args(type, data != nullptr).text(),
                    "0");
    return 0;
}

Velkor::PARAM* TTMOPR_ask_prev_subop_with_check_geom(Velkor::PARAM* operation, Velkor::TTMOPR_profile* profile,
                                                     int flag)
{
    // Drive type 0 here and 1 in the drive query must match the keys that set_previous_owner files
    // owners under.
    return teachmodeOwner("TTMOPR_ask_prev_subop_with_check_geom", operation, profile, flag, 0);
}

Velkor::PARAM* TTMOPR_ask_prev_subop_with_drive_geom(Velkor::PARAM* operation, Velkor::TTMOPR_profile* profile,
                                                     int flag)
{
    return teachmodeOwner("TTMOPR_ask_prev_subop_with_drive_geom", operation, profile, flag, 1);
}

bool TTMOPR_profile_has_custom_bnd_data(Velkor::PARAM* operation, Velkor::TTMOPR_profile* profile, int index, int kind)
{
    // A profile without an entry counts as not custom. Index and kind are only logged, so one flag
    // answers for every kind.
    auto found = teachmodeGeometry().custom.find(profile);
    const bool custom = found != teachmodeGeometry().custom.end() && found->second;
    standin::record("TTMOPR_profile_has_custom_bnd_data", standin::args(operation, profile, index, kind),
                    standin::arg_text(custom));
    return custom;
}

void TTMOPR_set_status(Velkor::PARAM* operation, int status)
{
    standin::record("TTMOPR_set_status", standin::args(operation, status));
    teachmodeGeometry().status[operation] = status;
}

namespace navis {

void set_previous_geometry(Velkor::TTMOPR_profile* profile, int driveType, std::vector<Velkor::OM::tag_t> items)
{
    // Replaces what was set for this profile and drive type; the other drive type keeps its items.
    teachmodeGeometry().previous[{profile, driveType}] = std::move(items);
}

void set_previous_owner(Velkor::TTMOPR_profile* profile, int driveType, Velkor::PARAM* owner)
{
    // A null owner answers the same as no entry.
    teachmodeGeometry().owners[{profile, driveType}] = owner;
}

void set_custom_bnd_data(Velkor::TTMOPR_profile* profile, bool custom) { teachmodeGeometry().custom[profile] = custom; }

int teachmode_status(Velkor::PARAM* operation)
{
    // Looks up without inserting; a status set to 0 cannot be told from one that was not set.
    auto found = teachmodeGeometry().status.find(operation);
    return found == teachmodeGeometry().status.end() ? 0 : found->second;
}

} // namespace navis
