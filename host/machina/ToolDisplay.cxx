/*
 * Simulates the tool display: a cutter object is created in a memory pool, placed by a matrix,
 * shown, hidden and deleted, while sets and maps here track live displays, last placements,
 * components and occurrences. The first show builds the model, and put_model_in_assembly gives it
 * an occurrence and a component number. Hiding changes only the displayed flag, so component and
 * placement survive until something else removes them.
 */
#include "machina/ToolDisplay.hxx"

#include <map>
#include <new>
#include <set>
#include <string>

#include "kernos/Memory.hxx"
#include "machina/Turning.hxx"
#include "standin/Standin.hxx"

namespace {

std::set<const UI_CUTTER_s*>& displays()
{
    static std::set<const UI_CUTTER_s*> live;
    return live;
}

// The record of each live display's last placement.
std::map<const UI_CUTTER_s*, UI_CUTTER_display_s>& placements()
{
    static std::map<const UI_CUTTER_s*, UI_CUTTER_display_s> last;
    return last;
}

std::set<int>& components()
{
    static std::set<int> live;
    return live;
}

// Occurrence -> parent occurrence.
std::map<Velkor::OM::tag_t, Velkor::OM::tag_t>& occurrences()
{
    static std::map<Velkor::OM::tag_t, Velkor::OM::tag_t> all;
    return all;
}

std::set<Velkor::OM::tag_t>& partOccurrences()
{
    static std::set<Velkor::OM::tag_t> parts;
    return parts;
}

// Starts at 1 because component 0 means that a model is not in the assembly. The reset does not
// rewind either counter, so later numbers differ from earlier ones.
int nextComponent = 1;
Velkor::OM::tag_t nextOccurrence = 0x6C000001u;

const bool toolDisplayResetHook = [] {
    standin::on_reset([] {
        components().clear();
        placements().clear();
        occurrences().clear();
        partOccurrences().clear();
    });
    return true;
}();

} // namespace

UI_CUTTER_s* UI_CUTTER_create(CMEM_pool_s* pool, Velkor::CUTTER* tool)
{
    void* memory = pool ? CMEM_private_alloc_in_pool(pool, sizeof(UI_CUTTER_s)) : nullptr;
    auto* cutter = memory ? new (memory) UI_CUTTER_s{} : nullptr;
    if (cutter) {
        cutter->pool = pool;
        cutter->tool = tool;
        displays().insert(cutter);
        // Drops any placement recorded under the same address by an earlier display, so
        // last_placement answers null until this one is placed.
        placements().erase(cutter);
    }
    // Recording may throw. The display is then taken off the live set before the exception goes
    // on, so it is not counted as live.
    try {
        standin::record("UI_CUTTER_create", std::string(pool ? "pool" : "null") + ", " + standin::args(tool),
                        cutter ? "ptr" : "null");
    } catch (...) {
        // Raised by name: the host made no display (its memory goes with the pool).
        if (cutter)
            displays().erase(cutter);
        throw;
    }
    return cutter;
}

bool UI_CUTTER_place(UI_CUTTER_s* cutter, const UI_CUTTER_display_s* record)
{
    // Entries 3, 7 and 11 are the position column of the row-ordered matrix. They can only be read
    // when there is a record, so a call without one is not logged.
    if (record)
        standin::record("UI_CUTTER_place", standin::args(cutter) + ", " +
                                               standin::args(record->placement[3], record->placement[7],
                                                             record->placement[11]));
    if (!cutter || !record)
        return false;
    for (int i = 0; i < 16; ++i)
        cutter->placement[i] = record->placement[i];
    // Keeps a copy of the whole record, so later changes by the caller do not alter what
    // last_placement answers.
    placements()[cutter] = *record;
    // Depends on the component and not on the displayed flag: a placement before the first show
    // answers false, though the matrix is stored.
    return cutter->model && cutter->model->component != 0;
}

void UI_CUTTER_show(UI_CUTTER_s* cutter, UI_CUTTER_display_s* record)
{
    standin::record("UI_CUTTER_show", standin::args(cutter, record));
    if (!cutter)
        return;
    // The model shares the cutter's pool and is built once; later shows reuse it.
    if (!cutter->model)
        cutter->model = new (CMEM_private_alloc_in_pool(cutter->pool, sizeof(UI_CUTTER_model_s))) UI_CUTTER_model_s{};
    // The model is put in first, so this happens even without a record. The flag is cleared only
    // when a component was added by this call.
    if (machina::put_model_in_assembly(*cutter->model, cutter->tool) && record)
        record->componentRemoved = 0;
    cutter->displayed = true;
}

void UI_CUTTER_undisplay(UI_CUTTER_s* cutter)
{
    standin::record("UI_CUTTER_undisplay", standin::args(cutter));
    if (cutter)
        cutter->displayed = false;
}

void UI_CUTTER_delete(UI_CUTTER_s* cutter)
{
    standin::record("UI_CUTTER_delete", standin::args(cutter));
    // The address is looked up before the object is touched, so a second delete does nothing. The
    // memory itself stays with the pool.
    if (!cutter || !displays().erase(cutter))
        return;
    placements().erase(cutter);
    cutter->deleted = true;
}

UI_CUTTER_model_s* UI_CUTTER_ask_model(const UI_CUTTER_s* cutter) { return cutter ? cutter->model : nullptr; }

void ASSY_remove_component(int component)
{
    standin::record("ASSY_remove_component", standin::args(component));
    // Drops only the number. A model still holding it counts as in the assembly, so its component
    // must be set to 0 before a show can add a new one.
    components().erase(component);
}

bool OCC_is_occurrence(Velkor::OM::tag_t entity) { return occurrences().count(entity) != 0; }

bool OCC_is_part_occurrence(Velkor::OM::tag_t entity) { return partOccurrences().count(entity) != 0; }

Velkor::OM::tag_t OCC_ask_part_occurrence(Velkor::OM::tag_t occurrence)
{
    // Answers 0 both for a top occurrence and for an entity that is not an occurrence.
    auto found = occurrences().find(occurrence);
    return found == occurrences().end() ? 0 : found->second;
}

namespace machina {

const UI_CUTTER_display_s* last_placement(const UI_CUTTER_s* cutter)
{
    auto found = placements().find(cutter);
    return found == placements().end() ? nullptr : &found->second;
}

bool put_model_in_assembly(UI_CUTTER_model_s& model, Velkor::CUTTER* tool)
{
    // The occurrence is made once and kept when the component is removed. A model with component 1
    // that is taken out and shown again keeps its occurrence but gets a new number, such as 2.
    if (model.occurrence == 0)
        model.occurrence = make_occurrence(0);
    if (model.component != 0)
        return false;
    model.component = nextComponent++;
    components().insert(model.component);
    if (tool)
        tool->set_model_instance(model.occurrence);
    return true;
}

void take_model_out_of_assembly(UI_CUTTER_model_s& model)
{
    // Component 0 is not in the set, so taking out a model twice is harmless.
    components().erase(model.component);
    model.component = 0;
}

std::size_t live_tool_displays() { return displays().size(); }
std::size_t live_components() { return components().size(); }

Velkor::OM::tag_t make_occurrence(Velkor::OM::tag_t parent, bool ofPart)
{
    const Velkor::OM::tag_t occurrence = nextOccurrence++;
    occurrences()[occurrence] = parent;
    if (ofPart)
        partOccurrences().insert(occurrence);
    return occurrence;
}

void add_occurrence(Velkor::OM::tag_t occurrence, Velkor::OM::tag_t parent, bool ofPart)
{
    // An occurrence that is already known gets the new parent.
    occurrences()[occurrence] = parent;
    if (ofPart)
        partOccurrences().insert(occurrence);
}

} // namespace machina
