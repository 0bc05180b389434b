/*
 * Implements the sets of picked entities of a geometry, the geometry's bookkeeping of those sets,
 * and the hole loops a set may ignore. A set reads its machining data from its own properties,
 * makes its selection list and loop collection on first request, and asks its geometry for
 * entities held outside that list. The geometry keeps its sets and their held entities in one
 * GeometrySetsState, which GetOptions makes on first use, and the "CAM.Geometry" journal handlers
 * work through the geometry's own methods. Face loops and the pending loop failure are shared by
 * the whole process until the reset hook clears them.
 */
#include "artisan/GeometrySetBuilder.hxx"

#include <string>
#include <utility>
#include <variant>

#include <algorithm>

#include "blocks/ScSelection.hxx"
#include "scribe/Journal.hxx"
#include "kernos/Memory.hxx"
#include "kernos/Registry.hxx"
#include "machina/ToolDisplay.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamBuilder {

namespace {

// Registration runs during static initialisation and yields the id NewSet later passes to the
// registry to create a set.
const int geometrySetBuilderClass =
    OM::registry::add_host_class_of<GeometrySet>("Velkor::CamBuilder::GeometrySet", "Velkor::JAX_BUILDER");

// A property holding anything but a bool reads as false, so callers cannot tell a mistyped value
// from a flag that is off.
bool set_flag(const JAX_BASE_BUILDER* builder, const char* name)
{
    const JAX_BASE_BUILDER::PropertyValue held = builder->GetProperty(name);
    const bool* flag = std::get_if<bool>(&held);
    return flag && *flag;
}

// Integers are widened, so an int property of 3 comes back as 3.0. Any other type, bool included,
// gives 0.0, which looks the same as a stored zero.
double set_number(const JAX_BASE_BUILDER* builder, const char* name)
{
    const JAX_BASE_BUILDER::PropertyValue held = builder->GetProperty(name);
    if (const double* number = std::get_if<double>(&held))
        return *number;
    if (const int* integer = std::get_if<int>(&held))
        return *integer;
    return 0.0;
}

} // namespace

ICustomData::~ICustomData() = default;

bool GEOMETRY__IsShowSetNumberGwif()
{
    const bool show = standin::next_answer("show set numbers", 1) != 0;
    standin::record("CamBuilder::GEOMETRY__IsShowSetNumberGwif", {}, standin::arg_text(show));
    return show;
}

// The value is filled in even when the flag is off, so a caller must test the flag before using
// it. Both pointers are written without a null check.
void GeometrySet::GetPartOffset(bool* on, double* value)
{
    *on = set_flag(this, "custom_part_offset");
    *value = set_number(this, "part_offset");
    standin::record("CamBuilder::GeometrySet::GetPartOffset", standin::args(this), standin::args(*on, *value));
}

void GeometrySet::GetTolerances(bool* on, double* inner, double* outer)
{
    *on = set_flag(this, "custom_tolerance");
    *inner = set_number(this, "intol");
    *outer = set_number(this, "outtol");
    standin::record("CamBuilder::GeometrySet::GetTolerances", standin::args(this),
                    standin::args(*on, *inner, *outer));
}

// The caller supplies room for five doubles; all five are written whether or not custom stock is
// on.
void GeometrySet::GetStocks(bool* on, double* values)
{
    *on = set_flag(this, "custom_stock");
    // The order fixes the index the caller reads: drive stock is values[3], for example. It also
    // follows the bits of the valid stock word, index i matching 1 << i, so a reordering here has
    // to be carried through to both.
    const char* names[] = {"initial_stock", "final_stock", "check_stock", "drive_stock", "safe_clearance"};
    std::string text = standin::arg_text(*on);
    for (int index = 0; index < 5; ++index) {
        values[index] = set_number(this, names[index]);
        text += ", " + standin::arg_text(values[index]);
    }
    standin::record("CamBuilder::GeometrySet::GetStocks", standin::args(this), text);
}

// The unit passes through set_number as a double and is cut back to int, so a property of 2
// becomes 2.0 and then 2, while a property that is not numeric gives unit 0.
void GeometrySet::GetFeed(bool* on, double* value, int* unit)
{
    *on = set_flag(this, "custom_feed");
    *value = set_number(this, "feed_value");
    *unit = static_cast<int>(set_number(this, "feed_unit"));
    standin::record("CamBuilder::GeometrySet::GetFeed", standin::args(this), standin::args(*on, *value, *unit));
}

// The word is copied from the geometry's options when NewSet makes the set; changing the options
// later does not reach sets that already exist.
int GeometrySet::GetValidItems()
{
    standin::record("CamBuilder::GeometrySet::GetValidItems", standin::args(this), standin::arg_text(m_validItems));
    return m_validItems;
}

int GeometrySet::GetValidStock()
{
    standin::record("CamBuilder::GeometrySet::GetValidStock", standin::args(this), standin::arg_text(m_validStock));
    return m_validStock;
}

// The answer depends on the stored arrows alone, not on the "material_side" property.
bool GeometrySet::HasMaterialSide()
{
    const bool has = !m_origins.empty();
    standin::record("CamBuilder::GeometrySet::HasMaterialSide", standin::args(this), standin::arg_text(has));
    return has;
}

// Both outputs are replaced, not appended to, and have equal length because SetMaterialSideArrows
// matches them, so the returned count indexes either one.
int GeometrySet::GetMaterialSideArrows(std::vector<Point3>* origins, std::vector<Vector3>* directions)
{
    *origins = m_origins;
    *directions = m_directions;
    const int count = static_cast<int>(m_origins.size());
    standin::record("CamBuilder::GeometrySet::GetMaterialSideArrows", standin::args(this), standin::arg_text(count));
    return count;
}

void GeometrySet::SetMaterialSideArrows(std::vector<Point3> origins, std::vector<Vector3> directions)
{
    // Keeps one direction per origin: three origins with one direction gain two of (1, 0, 0), and
    // one origin with three directions drops the last two. It has to come before the moves, since
    // it reads the size of origins.
    directions.resize(origins.size(), Vector3{1.0, 0.0, 0.0});
    m_origins = std::move(origins);
    m_directions = std::move(directions);
}

// Only directions are negated; origins stay put, so a second call restores the arrows.
void GeometrySet::FlipArrows()
{
    for (Vector3& direction : m_directions)
        direction = Vector3{-direction.x, -direction.y, -direction.z};
}

} // namespace Velkor::CamBuilder

namespace Velkor::CamBuilder {

namespace {


const int customLoopSetClass =
    OM::registry::add_host_class_of<CustomLoopSet>("Velkor::CamBuilder::CustomLoopSet", "Velkor::JAX_BUILDER");
const int customLoopsClass =
    OM::registry::add_host_class_of<CustomLoops>("Velkor::CamBuilder::CustomLoops", "Velkor::JAX_BUILDER");

// Maps a face to its loops, each loop being its list of edges. The map is built on first use, so
// it does not depend on the order in which static objects are initialised.
std::map<OM::tag_t, std::vector<std::vector<OM::tag_t>>>& face_loops()
{
    static std::map<OM::tag_t, std::vector<std::vector<OM::tag_t>>> loops;
    return loops;
}

// Holds the failure code for the next loop query, 0 meaning none. PX_face_ask_hole_loops clears it
// as it reads it.
int& hole_loops_failure()
{
    static int failure = 0;
    return failure;
}

// The variable exists to run the registration at start-up. Without the hook, loops and an unused
// failure code would carry over past a reset.
const bool faceLoopsResetHook = [] {
    standin::on_reset([] {
        face_loops().clear();
        hole_loops_failure() = 0;
    });
    return true;
}();

// The stored id of an entity a collector took (an occurrence is stored as its
// prototype in the context of its part occurrence).
OM::tag_t stored_id_of_member(OM::tag_t member)
{
    // An entity that is not an occurrence is its own stored id, so only occurrences need the
    // context worked out below.
    if (!OCC_is_occurrence(member))
        return member;
    const OM::tag_t context =
        XFORM_assy_context_parms_create(ASSY_ask_work_occurrence(), OCC_ask_part_occurrence(member), 3);
    return GEOMETRY__AskStoredEntityId(OCC_ask_prototype(member), context);
}

} // namespace

namespace {

// The class id is looked up by name at each call and dereferenced at once, so Geometry must be
// registered before a handler runs.
Geometry* JournalledGeometry(std::vector<JAM::Argument>& arguments)
{
    return scribe::object_argument<Geometry>(arguments, OM::registry::find("Velkor::CamBuilder::Geometry")->id);
}

// Gives null for a missing argument as well as for a tag whose object is not a geometry set.
// InsertSet takes that null to mean the end of the list.
GeometrySet* SetOfTag(const std::vector<JAM::Argument>& arguments, std::size_t at)
{
    const OM::tag_t* tag = scribe::argument<OM::tag_t>(arguments, at);
    return tag ? dynamic_cast<GeometrySet*>(OM_ask_object_of_tag(*tag)) : nullptr;
}

// A missing set is reported as tag 0 while the return code stays 0, so the journal caller has to
// look at the tag to learn whether a set was made.
int AnswerNewSet(std::vector<JAM::Argument>& arguments, std::size_t at, GeometrySet* set)
{
    OM::tag_t* const* out = scribe::argument<OM::tag_t*>(arguments, at);
    if (out && *out)
        **out = set ? OM_ask_object_tag(set) : 0;
    return 0;
}

// "CAM.Geometry": 3 a new set at the end; 4 a new set after the reference
// set holding the given entities (`answer "set from entities" 0` makes
// none); 6 the sets of the given tags expanded; 7 preselect.
const int geometrySetsJournal = [] {
    scribe::set_default_handler("CAM.Geometry", 3, [](std::vector<JAM::Argument>& arguments) {
        Geometry* geometry = JournalledGeometry(arguments);
        return AnswerNewSet(arguments, 1, geometry ? geometry->InsertSet(nullptr) : nullptr);
    });
    scribe::set_default_handler("CAM.Geometry", 4, [](std::vector<JAM::Argument>& arguments) {
        Geometry* geometry = JournalledGeometry(arguments);
        const int* count = scribe::argument<int>(arguments, 2);
        OM::tag_t* const* ids = scribe::argument<OM::tag_t*>(arguments, 3);
        // The scripted answer is asked for last, so a call with missing arguments does not reach
        // it.
        if (!geometry || !count || !ids || standin::next_answer("set from entities", 1) == 0)
            return AnswerNewSet(arguments, 4, nullptr);
        // The entities are recorded with the geometry through HoldEntity and do not enter the
        // set's selection list; IsEmpty and FindGeometrySet look in both places.
        GeometrySet* set = geometry->InsertSet(SetOfTag(arguments, 1));
        for (int index = 0; index < *count; ++index)
            geometry->HoldEntity(set, (*ids)[index]);
        return AnswerNewSet(arguments, 4, set);
    });
    scribe::set_default_handler("CAM.Geometry", 6, [](std::vector<JAM::Argument>& arguments) {
        Geometry* geometry = JournalledGeometry(arguments);
        const int* count = scribe::argument<int>(arguments, 1);
        OM::tag_t* const* tags = scribe::argument<OM::tag_t*>(arguments, 2);
        if (!geometry || !count || !tags)
            return 1;
        // Tags that do not name a geometry set are passed over without failing the call.
        for (int index = 0; index < *count; ++index)
            if (auto* set = dynamic_cast<GeometrySet*>(OM_ask_object_of_tag((*tags)[index])))
                geometry->ExpandSet(set);
        return 0;
    });
    scribe::set_default_handler("CAM.Geometry", 7, [](std::vector<JAM::Argument>& arguments) {
        Geometry* geometry = JournalledGeometry(arguments);
        return geometry ? geometry->Preselect() : 1;
    });
    return 0;
}();

} // namespace

// A set is in either sets, whose order is the visible one, or unlisted, so destroying both lists
// deletes it once. The held map is keyed by address, so an entry must go when its set is deleted,
// or a later set at the same address could inherit it.
struct GeometrySetsState {
    GeometryOptions options;
    std::vector<GeometrySet*> sets;
    std::vector<GeometrySet*> unlisted;
    std::map<const GeometrySet*, std::vector<OM::tag_t>> held;
};

// The first call decides the list's form: with a collector, its tag is put into the new list;
// without one, the list starts with nothing added. Later calls return the same list, which the set
// deletes in cascade_destroy.
SelectObjectList* GeometrySet::GetSelection()
{
    if (!m_list) {
        m_list = SelectObjectListFactory::Create();
        if (m_useCollector) {
            m_collector = SC_collectorFactory::Create();
            m_list->add(OM_ask_object_tag(m_collector));
        }
    }
    standin::record("CamBuilder::GeometrySet::GetSelection", standin::args(this), standin::describe(m_list));
    return m_list;
}

// Takes effect only before the first GetSelection, since the choice is read when the list is made.
void GeometrySet::UseCollector(bool collector) { m_useCollector = collector; }

OM::tag_t GeometrySet::GetSc()
{
    // Reads the member directly instead of calling GetSelection, so asking for the collector does
    // not create one; a set whose selection was never requested answers 0.
    SelectObjectList* list = m_list;
    OM::tag_t collector = 0;
    if (list)
        for (int index = 0; index < list->ask_count() && collector == 0; ++index)
            if (GEOMETRY__IsCollectorTag(list->ask_object(index)))
                collector = list->ask_object(index);
    standin::record("CamBuilder::GeometrySet::GetSc", standin::args(this), standin::arg_text(collector));
    return collector;
}

// Asking creates the selection list if needed, so a fresh set in the default mode reports its new
// collector's tag.
void GeometrySet::GetSelectionArrayTags(OM::tag_t** tags, int* count)
{
    SelectObjectList* list = GetSelection();
    *count = list->ask_count();
    *tags = static_cast<OM::tag_t*>(SM_alloc(sizeof(OM::tag_t) * static_cast<std::size_t>(*count > 0 ? *count : 1)));
    // At least one element is allocated above, so an empty list still gives the caller an array to
    // free.
    for (int index = 0; index < *count; ++index)
        (*tags)[index] = list->ask_object(index);
    standin::record("CamBuilder::GeometrySet::GetSelectionArrayTags", standin::args(this), standin::arg_text(*count));
}

// The pointer leads to the set's live settings: edits apply at once, and it is valid only as long
// as the set.
GeometrySetSettings* GeometrySet::GetDialogSettings()
{
    standin::record("CamBuilder::GeometrySet::GetDialogSettings", standin::args(this));
    return &m_settings;
}

CustomLoops* GeometrySet::GetCustomLoops()
{
    if (!m_customLoops)
        m_customLoops = static_cast<CustomLoops*>(OM::registry::create(customLoopsClass, 1, nullptr));
    standin::record("CamBuilder::GeometrySet::GetCustomLoops", standin::args(this), standin::describe(m_customLoops));
    return m_customLoops;
}

void GeometrySet::SetDeleteCollectorInDestroy(bool remove)
{
    standin::record("CamBuilder::GeometrySet::SetDeleteCollectorInDestroy", standin::args(this, remove));
    m_deleteCollector = remove;
}

// An entry that is a collector counts by its contents and another entry by its tag being non-zero.
// A list with just an empty collector is therefore empty, until HoldEntity records something for
// this set in the geometry. No list is created by asking.
bool GeometrySet::IsEmpty()
{
    bool empty = true;
    if (m_list)
        for (int index = 0; index < m_list->ask_count() && empty; ++index) {
            auto* collector = dynamic_cast<SC_collector*>(OM_ask_object_of_tag(m_list->ask_object(index)));
            empty = collector ? collector->ask_is_empty() : m_list->ask_object(index) == 0;
        }
    if (m_geometry && !m_geometry->HeldBy(this).empty())
        empty = false;
    standin::record("CamBuilder::GeometrySet::IsEmpty", standin::args(this), standin::arg_text(empty));
    return empty;
}

// Only the refused ids are compared; the word from GetAllowedEntities plays no part here.
bool GeometrySet::CanAddEntity(OM::tag_t entity)
{
    const bool can = std::find(m_refused.begin(), m_refused.end(), entity) == m_refused.end();
    standin::record("CamBuilder::GeometrySet::CanAddEntity", standin::args(this, entity), standin::arg_text(can));
    return can;
}

bool GeometrySet::HasDraftAngle()
{
    standin::record("CamBuilder::GeometrySet::HasDraftAngle", standin::args(this), standin::arg_text(m_draftAngle));
    return m_draftAngle;
}

bool GeometrySet::HasLoopsToIgnore()
{
    standin::record("CamBuilder::GeometrySet::HasLoopsToIgnore", standin::args(this), standin::arg_text(m_loops));
    return m_loops;
}

int GeometrySet::GetAllowedEntities()
{
    standin::record("CamBuilder::GeometrySet::GetAllowedEntities", standin::args(this), standin::arg_text(m_allowed));
    return m_allowed;
}

const char* GeometrySet::WidgetProperty(const char* attributeName) const
{
    // A null name is replaced first because building a std::string from a null pointer is
    // undefined.
    const std::string name = attributeName ? attributeName : "";
    if (name == "m_toolPosition")
        return "tool_position";
    if (name == "m_draftAngle")
        return "draft_angle";
    if (name == "m_ignoreLoopsStatus")
        return "loops_status";
    return nullptr;
}

// The list goes before the collector whose tag it may contain, and the base class goes last.
// Clearing the pointers keeps a repeated call from deleting the same objects twice.
void GeometrySet::cascade_destroy()
{
    if (m_customLoops)
        OM_delete_object(m_customLoops);
    m_customLoops = nullptr;
    if (m_list)
        OM_delete_object(m_list);
    if (m_collector)
        OM_delete_object(m_collector);
    m_list = nullptr;
    m_collector = nullptr;
    JAX_BUILDER::cascade_destroy();
}

// The returned text belongs to the options and is valid until the title is changed or the options
// are destroyed.
const char* GeometryOptions::GetTitle() const
{
    standin::record("GeometryOptions::GetTitle", "", title);
    return title.c_str();
}

const char* GeometryOptions::GetCue() const
{
    standin::record("GeometryOptions::GetCue", "", cue);
    return cue.c_str();
}

// Other methods call this just to make sure the state exists before they use m_setsState. The
// state, and with it the returned pointer, lasts until cascade_destroy.
GeometryOptions* Geometry::GetOptions()
{
    if (!m_setsState)
        m_setsState = new GeometrySetsState;
    return &m_setsState->options;
}

// This is the live list, so a loop over it must not insert or delete sets.
const std::vector<GeometrySet*>& Geometry::GetSets()
{
    GetOptions();
    return m_setsState->sets;
}

int Geometry::GetCategories() { return GetOptions()->categories; }
int Geometry::GetFeatures() { return GetOptions()->features; }
int Geometry::GetAllowedEntities() { return GetOptions()->allowedEntities; }

// The set gets its back pointer here, which IsEmpty needs to find held entities, and a copy of the
// option words current at this moment.
GeometrySet* Geometry::NewSet(bool listed)
{
    GeometryOptions* options = GetOptions();
    auto* set = static_cast<GeometrySet*>(OM::registry::create(geometrySetBuilderClass, 1, nullptr));
    set->SetGeometry(this);
    set->SetValidWords(options->validItems, options->validStock);
    set->SetAllowedEntities(options->allowedEntities);
    (listed ? m_setsState->sets : m_setsState->unlisted).push_back(set);
    return set;
}

// Entities are appended without a duplicate check, and their order matters: ExpandSet leaves the
// first one in the original set.
void Geometry::HoldEntity(GeometrySet* set, OM::tag_t entity)
{
    GetOptions();
    m_setsState->held[set].push_back(entity);
}

// Uses find so that a query adds no entry to the map; a set with nothing held shares one static
// empty vector. The reference is live, so copy it before changing what the set holds.
const std::vector<OM::tag_t>& Geometry::HeldBy(const GeometrySet* set)
{
    static const std::vector<OM::tag_t> none;
    GetOptions();
    const auto found = m_setsState->held.find(set);
    return found == m_setsState->held.end() ? none : found->second;
}

// Searches listed sets in order and returns the first holder, or null; sets still unlisted are not
// searched. The entity is expected as a stored id.
GeometrySet* Geometry::FindGeometrySet(OM::tag_t entity)
{
    GeometrySet* holder = nullptr;
    for (GeometrySet* set : GetSets()) {
        const std::vector<OM::tag_t>& held = HeldBy(set);
        bool holds = std::find(held.begin(), held.end(), entity) != held.end();
        // This creates the selection list of each set visited if it has none yet, and records a
        // GetSelection call for it.
        SelectObjectList* list = set->GetSelection();
        for (int index = 0; index < list->ask_count() && !holds; ++index) {
            const OM::tag_t object = list->ask_object(index);
            if (auto* collector = dynamic_cast<SC_collector*>(OM_ask_object_of_tag(object))) {
                // Collector members may be occurrences, so each is converted to its stored id
                // before comparing. Objects listed directly are compared as they are.
                for (OM::tag_t member : collector->members())
                    holds = holds || stored_id_of_member(member) == entity;
            } else {
                holds = object == entity;
            }
        }
        if (holds) {
            holder = set;
            break;
        }
    }
    standin::record("CamBuilder::Geometry::FindGeometrySet", standin::args(this, entity), standin::describe(holder));
    return holder;
}

// Gives -1 for null and for unlisted sets, as both are absent from the ordered list.
int Geometry::IndexOf(const GeometrySet* set)
{
    const std::vector<GeometrySet*>& sets = GetSets();
    const auto found = std::find(sets.begin(), sets.end(), set);
    return found == sets.end() ? -1 : static_cast<int>(found - sets.begin());
}

GeometrySet* Geometry::InsertSet(GeometrySet* after)
{
    // Made unlisted and taken out again at once, so that the place in the ordered list can be
    // chosen below. The erase relies on NewSet having just added the set there.
    GeometrySet* set = NewSet(false);
    std::vector<GeometrySet*>& unlisted = m_setsState->unlisted;
    unlisted.erase(std::find(unlisted.begin(), unlisted.end(), set));
    std::vector<GeometrySet*>& sets = m_setsState->sets;
    // With sets A and B, inserting after A gives A, new, B; a null or unlisted reference gives A,
    // B, new.
    const auto place = std::find(sets.begin(), sets.end(), after);
    sets.insert(place == sets.end() ? sets.end() : place + 1, set);
    // Settings are copied from the first set so that sets start out alike. The new set is at the
    // front only when the list was empty, and then keeps its defaults.
    if (!sets.empty() && sets.front() != set)
        set->SetSettings(*sets.front()->GetDialogSettings());
    return set;
}

// Does nothing for a set this geometry does not own, null included; such a set is not deleted
// either.
void Geometry::DeleteSet(GeometrySet* set)
{
    GetOptions();
    for (std::vector<GeometrySet*>* list : {&m_setsState->sets, &m_setsState->unlisted}) {
        const auto found = std::find(list->begin(), list->end(), set);
        if (found == list->end())
            continue;
        // The list and map entries go before the object, so neither is left with a pointer to a
        // deleted set. Returning straight away is right because a set is in one list only.
        list->erase(found);
        m_setsState->held.erase(set);
        OM_delete_object(set);
        return;
    }
}

void Geometry::ExpandSet(GeometrySet* set)
{
    GetOptions();
    // Has to be a copy: HeldBy returns a reference into the map entry that is overwritten just
    // below.
    std::vector<OM::tag_t> held = HeldBy(set);
    if (held.size() < 2)
        return;
    m_setsState->held[set] = {held.front()};
    GeometrySet* after = set;
    // Each new set goes after the previous one, which keeps the entity order. A set holding a, b,
    // c keeps a and is followed by one set with b and one with c; inserting after the original
    // each time would reverse b and c.
    for (std::size_t index = 1; index < held.size(); ++index) {
        after = InsertSet(after);
        HoldEntity(after, held[index]);
    }
}

// Only code 0 adds a set, with one entity held; any other code is returned with the sets
// unchanged.
int Geometry::Preselect()
{
    const int code = standin::next_answer("preselect", 0);
    if (code == 0)
        HoldEntity(InsertSet(nullptr), OM::tag_t{0x7e000000u} + static_cast<OM::tag_t>(GetSets().size()));
    return code;
}

// The option is checked on every call, so switching it off hides a topology builder already made,
// which nevertheless lives until cascade_destroy.
JAX_BUILDER* Geometry::GetTopology()
{
    if (!GetOptions()->topology)
        return nullptr;
    if (!m_topology)
        m_topology = host_create<JAX_BUILDER>("Velkor::CamBuilder::Topology");
    return m_topology;
}

void Geometry::cascade_destroy()
{
    if (m_topology)
        OM_delete_object(m_topology);
    m_topology = nullptr;
    // The sets are deleted before the state, since the state holds the only lists of them. A
    // geometry whose options were never asked for has no state and skips this.
    if (m_setsState) {
        for (GeometrySet* set : m_setsState->sets)
            OM_delete_object(set);
        for (GeometrySet* set : m_setsState->unlisted)
            OM_delete_object(set);
        delete m_setsState;
        m_setsState = nullptr;
    }
    JAX_BUILDER::cascade_destroy();
}

} // namespace Velkor::CamBuilder

namespace Velkor::CamBuilder {

// Read from the property each time, so a change made through the bound toggle shows at the next
// call. A value that is not a bool means not ignored.
bool CustomLoopSet::IsIgnored() const
{
    const JAX_BASE_BUILDER::PropertyValue held = GetProperty("ignore");
    const bool* flag = std::get_if<bool>(&held);
    return flag && *flag;
}

const char* CustomLoopSet::WidgetProperty(const char* attributeName) const
{
    return attributeName && std::string(attributeName) == "m_ignored" ? "ignore" : nullptr;
}

void CustomLoopSet::SetLoop(OM::tag_t face, OM::tag_t edge, const std::string& name)
{
    m_face = face;
    m_edge = edge;
    m_name = name;
}

// The loop is recorded twice: the loop set keeps only the first edge, while all edges go under the
// face for PX_face_ask_hole_loops. Edges 11, 12, 13 give edge 11 here and the full list there; no
// edges give edge 0 and an empty loop.
CustomLoopSet* CustomLoops::AddLoop(OM::tag_t face, const std::vector<OM::tag_t>& edges, const std::string& name)
{
    auto* loop = static_cast<CustomLoopSet*>(OM::registry::create(customLoopSetClass, 1, nullptr));
    loop->SetLoop(face, edges.empty() ? 0 : edges.front(), name);
    face_loops()[face].push_back(edges);
    m_loops.push_back(loop);
    return loop;
}

// Deletes the loop sets only; the edges recorded by face stay available until the reset.
void CustomLoops::cascade_destroy()
{
    for (CustomLoopSet* loop : m_loops)
        OM_delete_object(loop);
    m_loops.clear();
    JAX_BUILDER::cascade_destroy();
}

int PX_face_ask_hole_loops(OM::tag_t face, std::vector<std::vector<OM::tag_t>>* loops)
{
    // Exchanging with 0 makes a failure hit one call: after a scripted 5, this call returns 5 with
    // an empty list and the next returns 0 with the face's loops.
    const int failure = std::exchange(hole_loops_failure(), 0);
    const auto found = face_loops().find(face);
    // Earlier contents of the output are replaced in each case. A face without recorded loops is
    // not an error: it gives 0 and an empty list. A null output is accepted.
    if (loops)
        *loops = failure || found == face_loops().end() ? std::vector<std::vector<OM::tag_t>>{} : found->second;
    standin::record("PX_face_ask_hole_loops", standin::args(face),
                    failure ? std::to_string(failure) : standin::arg_text(loops ? static_cast<int>(loops->size()) : 0));
    return failure;
}

void pxerr(int failure) { standin::record("pxerr", standin::args(failure)); }

// One code is kept, so a second call before the next query replaces the first, and 0 cancels it.
void script_hole_loops_failure(int failure) { hole_loops_failure() = failure; }

void DSS_HILT_highlight_object(OM::tag_t object)
{
    standin::record("DSS_HILT_highlight_object", standin::args(object));
    blocks::set_highlighted(object, true);
}

void DSS_HILT_unhighlight_object(OM::tag_t object)
{
    standin::record("DSS_HILT_unhighlight_object", standin::args(object));
    blocks::set_highlighted(object, false);
}

} // namespace Velkor::CamBuilder
