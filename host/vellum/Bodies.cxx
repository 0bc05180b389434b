/*
 * Keeps the work part's solid bodies in one static state and answers the walking, blanking and
 * face queries from it. make_solid_body registers a body and its faces in the entity tables, so
 * that the walk can later match a tag by type and subtype. Deletion only marks a tag: the walk,
 * the reference lookup and the alive check consult the deleted set, while the body's record stays.
 * A face query goes from the body to its reference, and from the reference to an array the caller
 * frees.
 */
#include "vellum/Bodies.hxx"

#include <algorithm>
#include <cstring>
#include <map>
#include <set>

#include "kernos/Memory.hxx"
#include "standin/Standin.hxx"
#include "vellum/Entities.hxx"
#include "vellum/EntityType.hxx"

namespace {

using Velkor::OM::tag_t;

constexpr int BodySubtype = 0;
constexpr int FaceSubtype = 2;

struct SolidBody {
    // Stays 0 for a body made without a reference, which is why body_of_reference turns 0 away.
    tag_t reference = 0;
    std::vector<tag_t> faces;
};

struct BodyState {
    // In the order made, which the part's walk follows.
    std::vector<tag_t> order;
    // Parts (other than the work part) given bodies of their own, in the order added.
    std::map<tag_t, std::vector<tag_t>> ofPart;
    std::map<tag_t, SolidBody> bodies;
    std::set<tag_t> blanked;
    std::set<tag_t> deleted;
};

BodyState& bodyState()
{
    // Built on first use, so the state exists whichever source file's static initialisers run
    // first.
    static BodyState state;
    return state;
}

const int bodyResetHook = [] {
    standin::on_reset([] { bodyState() = BodyState{}; });
    return 0;
}();

// Finds deleted bodies too, since their records stay. body_reference therefore checks the deleted
// set itself, while body_faces still answers for a deleted body.
const SolidBody* body_of(tag_t body)
{
    auto found = bodyState().bodies.find(body);
    return found == bodyState().bodies.end() ? nullptr : &found->second;
}

// The body whose reference this is, if any.
const SolidBody* body_of_reference(tag_t reference)
{
    // Without this test 0 would match the first body that has no reference.
    if (reference == 0)
        return nullptr;
    for (const auto& [body, solid] : bodyState().bodies)
        if (solid.reference == reference && !bodyState().deleted.contains(body))
            return &solid;
    return nullptr;
}

bool entity_matches(tag_t entity, int type, int subtype)
{
    int entityType = 0;
    int entitySubtype = 0;
    RM_ask_entity_type_and_subtype(entity, &entityType, &entitySubtype);
    return entityType == type && entitySubtype == subtype;
}

} // namespace

void ES_cycle_entities_by_subtype(tag_t part, int type, int subtype, tag_t* entity)
{
    if (!entity)
        return;
    auto own = bodyState().ofPart.find(part);
    const std::vector<tag_t>& order = own == bodyState().ofPart.end() ? bodyState().order : own->second;
    // A tag that is not in the order leaves `at` at the end, so the walk answers 0. A deleted
    // entity keeps its place, so a walk can go on from one deleted midway.
    auto at = *entity == 0 ? order.begin() : std::find(order.begin(), order.end(), *entity);
    if (*entity != 0 && at != order.end())
        ++at;
    // Kept for the log, because `*entity` is overwritten before the record is made.
    const tag_t previous = *entity;
    *entity = 0;
    // With the order A, B, C and B deleted, a call with A steps to B, skips it and answers C; the
    // next call, with C, answers 0.
    for (; at != order.end(); ++at)
        if (!bodyState().deleted.contains(*at) && entity_matches(*at, type, subtype)) {
            *entity = *at;
            break;
        }
    standin::record("ES_cycle_entities_by_subtype", standin::args(part, type, subtype, previous),
                    std::to_string(*entity));
}

bool ES_is_blanked(tag_t entity)
{
    const bool blanked = bodyState().blanked.contains(entity);
    standin::record("ES_is_blanked", standin::args(entity), standin::args(blanked));
    return blanked;
}

int PX_body_ask_faces_sm(tag_t bodyReference, int* count, tag_t** faces)
{
    const SolidBody* body = body_of_reference(bodyReference);
    *count = 0;
    *faces = nullptr;
    if (body && !body->faces.empty()) {
        *count = static_cast<int>(body->faces.size());
        *faces = static_cast<tag_t*>(SM_alloc(body->faces.size() * sizeof(tag_t)));
        std::copy(body->faces.begin(), body->faces.end(), *faces);
    }
    // A known body without faces answers 0 with count 0 and a null array, so the return value, not
    // the count, tells whether the reference was known.
    const int answer = body ? 0 : 1;
    standin::record("PX_body_ask_faces_sm", standin::args(bodyReference), std::to_string(answer));
    return answer;
}

bool RM_ask_alive_state(tag_t object)
{
    // A tag must be known to the object model or to the entity table, where a non-empty name is
    // the sign of it.
    const bool alive = object != 0 && !bodyState().deleted.contains(object) &&
                       (OM_ask_object_of_tag(object) != nullptr || !vellum::entity_name(object).empty());
    standin::record("RM_ask_alive_state", standin::args(object), standin::args(alive));
    return alive;
}

void DSS_REGEN_regenerate_display(int kind, void* options)
{
    standin::record("DSS_REGEN_regenerate_display", standin::args(kind, options != nullptr));
}

namespace vellum {

void add_body_to_part(tag_t part, tag_t body) { bodyState().ofPart[part].push_back(body); }

tag_t make_solid_body(const std::string& name, const std::vector<std::string>& faceNames, bool blanked,
                      bool withReference)
{
    const tag_t body = make_entity(name, OBJ_SOLID_BODY_TYPE, BodySubtype);
    // The type goes into two tables: make_entity serves RM_ask_entity_type_and_subtype, this one
    // OBJ_ask_entity_type.
    set_entity_type(body, OBJ_SOLID_BODY_TYPE);
    SolidBody& solid = bodyState().bodies[body];
    if (withReference)
        solid.reference = make_entity(name + ".reference", 0, 0);
    for (const std::string& faceName : faceNames) {
        const tag_t face = make_entity(faceName, OBJ_SOLID_BODY_TYPE, FaceSubtype);
        set_entity_type(face, OBJ_SOLID_BODY_TYPE);
        solid.faces.push_back(face);
    }
    // Only the body joins the order; its faces and its reference are reached through the
    // SolidBody.
    bodyState().order.push_back(body);
    if (blanked)
        bodyState().blanked.insert(body);
    return body;
}

tag_t body_reference(tag_t body)
{
    const SolidBody* solid = bodyState().deleted.contains(body) ? nullptr : body_of(body);
    return solid ? solid->reference : 0;
}

std::vector<tag_t> body_faces(tag_t body)
{
    const SolidBody* solid = body_of(body);
    return solid ? solid->faces : std::vector<tag_t>{};
}

void delete_entity(tag_t entity) { bodyState().deleted.insert(entity); }

} // namespace vellum
