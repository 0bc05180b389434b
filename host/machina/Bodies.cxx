/*
 * Keeps a table of bodies with their part occurrence, light-weight kind and promotion count, next
 * to the user names and the occurrence-to-prototype links. The machina functions fill these
 * tables, and the OCC, PART and name queries answer from them and record what they said. Objects
 * missing from a table get a neutral answer instead of an error. A reset empties all the tables
 * together.
 */
#include "machina/Bodies.hxx"

#include <algorithm>
#include <map>
#include <vector>

#include "machina/ToolDisplay.hxx"
#include "standin/Standin.hxx"
#include "vellum/Entities.hxx"
#include "vellum/EntityType.hxx"
#include "vellum/Part.hxx"

namespace {

constexpr int SolidBodyType = 70;
// An entity of another part answers this part tag.
constexpr Velkor::OM::tag_t OtherPartTag = 0x5f000001;

struct MachinaBody {
    Velkor::OM::tag_t occurrence = 0;
    int lwoKind = 0;
    bool otherPart = false;
    int promotions = 0;
};

// The map finds a body by tag, while order keeps the sequence of creation that cycling follows.
// The two must be filled together, because cycling looks up each entry of order with at(), which
// throws for a missing tag.
struct MachinaBodyState {
    std::map<Velkor::OM::tag_t, MachinaBody> bodies;
    std::vector<Velkor::OM::tag_t> order;
    std::map<Velkor::OM::tag_t, std::string> userNames;
    // Occurrences of objects of other parts (a component's faces), by occurrence.
    std::map<Velkor::OM::tag_t, Velkor::OM::tag_t> prototypes;
};

MachinaBodyState& machinaBodies()
{
    static MachinaBodyState state;
    return state;
}

const bool machinaBodiesResetHook = [] {
    standin::on_reset([] { machinaBodies() = MachinaBodyState{}; });
    return true;
}();

} // namespace

namespace Velkor::OM {

const char* UserObjectName::Get(tag_t object)
{
    auto found = machinaBodies().userNames.find(object);
    // The pointer leads into the stored string, so it holds only until that name is set again or a
    // reset clears the table.
    const char* name = found == machinaBodies().userNames.end() ? nullptr : found->second.c_str();
    standin::record("UserObjectName::Get", standin::args(object), standin::arg_text(name));
    return name;
}

} // namespace Velkor::OM

// Walks the bodies in creation order. With bodies 10, 11 and 12, of which 10 and 12 lie in
// occurrence 5, previous 0 answers 10, previous 10 skips 11 and answers 12, and previous 12
// answers 0. An unknown previous also answers 0, as does part occurrence 0.
Velkor::OM::tag_t OCC_cycle_ents_in_part_occ(Velkor::OM::tag_t partOccurrence, Velkor::OM::tag_t previous)
{
    const MachinaBodyState& state = machinaBodies();
    bool past = previous == 0;
    Velkor::OM::tag_t next = 0;
    for (Velkor::OM::tag_t body : state.order) {
        if (past && state.bodies.at(body).occurrence == partOccurrence && partOccurrence) {
            next = body;
            break;
        }
        // Updated after the test above, so previous itself is not answered again and the search
        // starts with the body behind it.
        past = past || body == previous;
    }
    standin::record("OCC_cycle_ents_in_part_occ", standin::args(partOccurrence, previous), std::to_string(next));
    return next;
}

Velkor::OM::tag_t OCC_ask_parent_part_occ(Velkor::OM::tag_t occurrence)
{
    const Velkor::OM::tag_t parent = OCC_ask_part_occurrence(occurrence);
    standin::record("OCC_ask_parent_part_occ", standin::args(occurrence), std::to_string(parent));
    return parent;
}

int OCC_ask_lwo_kind(Velkor::OM::tag_t object)
{
    auto found = machinaBodies().bodies.find(object);
    const int kind = found == machinaBodies().bodies.end() ? 0 : found->second.lwoKind;
    standin::record("OCC_ask_lwo_kind", standin::args(object), std::to_string(kind));
    return kind;
}

// The tag stays the same; what changes is the stored kind, which OCC_ask_lwo_kind then reports as
// 0. An unknown object is answered unchanged and is not counted, while a body that is already full
// still adds to the count.
Velkor::OM::tag_t OCC_promote_lwo(Velkor::OM::tag_t object)
{
    auto found = machinaBodies().bodies.find(object);
    if (found != machinaBodies().bodies.end()) {
        found->second.lwoKind = 0;
        ++found->second.promotions;
    }
    standin::record("OCC_promote_lwo", standin::args(object), std::to_string(object));
    return object;
}

Velkor::OM::tag_t PART_ask_part_of_object(Velkor::OM::tag_t object)
{
    const MachinaBodyState& state = machinaBodies();
    auto found = state.bodies.find(object);
    // The map is keyed by occurrence, so finding out whether the object serves as a prototype
    // takes a scan of the values.
    const bool prototype = std::any_of(state.prototypes.begin(), state.prototypes.end(),
                                       [object](const auto& occurrence) { return occurrence.second == object; });
    const Velkor::OM::tag_t part = (found != state.bodies.end() && found->second.otherPart) || prototype
                                       ? OtherPartTag
                                       : CONTEXT_ask_work_part();
    standin::record("PART_ask_part_of_object", standin::args(object), std::to_string(part));
    return part;
}

namespace machina {

// Enters the body in both the table and the creation order, which makes it visible to cycling.
// Occurrence 0 means the work part's own body, so no occurrence is added for it.
Velkor::OM::tag_t make_body(const std::string& key, Velkor::OM::tag_t occurrence, const std::string& userName,
                            int lwoKind, bool otherPart)
{
    const Velkor::OM::tag_t body = vellum::make_entity(key, SolidBodyType, 0);
    vellum::set_entity_type(body, SolidBodyType);
    if (occurrence)
        add_occurrence(body, occurrence, false);
    machinaBodies().bodies[body] = MachinaBody{occurrence, lwoKind, otherPart, 0};
    machinaBodies().order.push_back(body);
    if (!userName.empty())
        set_user_name(body, userName);
    return body;
}

void set_user_name(Velkor::OM::tag_t object, const std::string& name) { machinaBodies().userNames[object] = name; }

void set_prototype(Velkor::OM::tag_t occurrence, Velkor::OM::tag_t prototype)
{
    machinaBodies().prototypes[occurrence] = prototype;
}

// An object without a link is its own prototype, so callers need no separate check for 0.
Velkor::OM::tag_t prototype_of(Velkor::OM::tag_t occurrence)
{
    auto found = machinaBodies().prototypes.find(occurrence);
    return found == machinaBodies().prototypes.end() ? occurrence : found->second;
}

int promotions(Velkor::OM::tag_t object)
{
    auto found = machinaBodies().bodies.find(object);
    return found == machinaBodies().bodies.end() ? 0 : found->second.promotions;
}

} // namespace machina
