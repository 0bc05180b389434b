/*
 * Models the CAM session, its post-processor's cycle list and the entities that carry cycles.
 * Callers ask for the session, get the post from it, read the cycle names and data, then create an
 * entity and a cycle and join them with SetCycle. Session and entity tags are static state: a
 * reset restores the default session and deletes the entities made since the last one.
 */
#include "machina/CamSession.hxx"

#include <cstring>

#include "kernos/Error.hxx"
#include "kernos/Memory.hxx"
#include "kernos/Registry.hxx"
#include "machina/Param.hxx"
#include "standin/Standin.hxx"

struct ZEP_POST_s {
    std::vector<std::pair<std::string, std::string>> cycles;
};

struct CAM_session_s {
    ZEP_POST_s post;
    int error = 0;
    bool absent = false;
};

namespace {

CAM_session_s& session()
{
    static CAM_session_s current;
    return current;
}

std::vector<Velkor::OM::tag_t>& partEntities()
{
    static std::vector<Velkor::OM::tag_t> tags;
    return tags;
}

// Closing the session's part deletes the entities made in it.
const int camSessionResetHook = [] {
    standin::on_reset([] {
        session() = CAM_session_s{};
        // Tags are kept instead of pointers, so an entity whose tag no longer yields an object is
        // skipped rather than deleted twice.
        for (Velkor::OM::tag_t tag : partEntities())
            if (Velkor::OM::Object* entity = OM_ask_object_of_tag(tag))
                OM_delete_object(entity);
        partEntities().clear();
    });
    return 0;
}();

const int entityClass =
    Velkor::OM::registry::add_host_class_of<Velkor::PATH_ud_entity>("Velkor::PATH_ud_entity", "Velkor::OM::TaggedObject");

// Copies the closing null as well, so "abc" takes 4 bytes. The block comes from SM_alloc and no
// pointer to it is kept here, so freeing it falls to the receiver.
char* copy(const std::string& text)
{
    char* out = static_cast<char*>(SM_alloc(text.size() + 1));
    std::memcpy(out, text.c_str(), text.size() + 1);
    return out;
}

} // namespace

namespace Velkor {

void PATH_ud_entity::SetCycle(PATH_udc* cycle)
{
    standin::record("PATH_ud_entity::SetCycle", standin::args(this, cycle ? cycle->AskName() : nullptr));
    // The name has to be read before the reset below, which lets go of the old cycle. A null cycle
    // just empties the entity.
    if (m_cycle)
        standin::record("PATH_udc::release", standin::args(m_cycle->AskName()));
    m_cycle.reset(cycle);
}

// The new entity's tag is noted so that the reset hook can delete it; part, kind and visible are
// recorded but not otherwise used.
PATH_ud_entity* PATH_ud_entityFactory::object(OM::tag_t part, int kind, bool visible)
{
    auto* entity = static_cast<PATH_ud_entity*>(OM::registry::create(entityClass, 1, nullptr));
    partEntities().push_back(OM_ask_object_tag(entity));
    standin::record("PATH_ud_entityFactory::object", standin::args(part, kind, visible), standin::describe(entity));
    return entity;
}

// The post argument is ignored and a null name becomes an empty one. The cycle is allocated with
// new and belongs to the caller until it is passed to SetCycle.
PATH_udc* PATH_udcFactory::cycle_from_def_file(PATH_ud_entity* entity, ZEP_POST_s*, const char* name)
{
    standin::record("PATH_udcFactory::cycle_from_def_file", standin::args(entity, name));
    return new PATH_udc(name ? name : "");
}

} // namespace Velkor

// Absence is tested before the error code, so with both set the answer is null and nothing is
// thrown. The outcome is recorded first, which leaves a trace even when the call throws.
CAM_session_s* CAM_session_ask_current()
{
    standin::record("CAM_session_ask_current", {}, session().absent ? "null" : std::to_string(session().error));
    if (session().absent)
        return nullptr;
    if (session().error)
        throw Velkor::Error::Exception(session().error, "The session has no post-processor");
    return &session();
}

ZEP_POST_s* CAM_session_ask_post(CAM_session_s* current)
{
    standin::record("CAM_session_ask_post");
    return current ? &current->post : nullptr;
}

void ZEP_POST__ask_cycle_names(ZEP_POST_s* post, int* count, char*** names)
{
    standin::record("ZEP_POST__ask_cycle_names");
    // A null post counts as having no cycles. The array is still allocated with room for one
    // pointer, so the caller gets a real block to free even when the count is 0.
    int n = post ? static_cast<int>(post->cycles.size()) : 0;
    *count = n;
    *names = static_cast<char**>(SM_alloc(sizeof(char*) * static_cast<std::size_t>(n > 0 ? n : 1)));
    for (int i = 0; i < n; ++i)
        (*names)[i] = copy(post->cycles[static_cast<std::size_t>(i)].first);
}

void ZEP_POST__ask_cycle_data(ZEP_POST_s* post, const char* name, char** label, int* extraCount, char*** extras)
{
    standin::record("ZEP_POST__ask_cycle_data", standin::args(name));
    std::string text;
    // A null post is walked as an empty list. The loop does not stop at a match, so of two cycles
    // with the same name the later label wins; an unknown or null name leaves the label empty.
    for (const auto& [cycle, cycleLabel] : post ? post->cycles : std::vector<std::pair<std::string, std::string>>{})
        if (name && cycle == name)
            text = cycleLabel;
    *label = copy(text);
    *extraCount = 1;
    *extras = static_cast<char**>(SM_alloc(sizeof(char*)));
    (*extras)[0] = copy("definition");
}

void PARAM_udc_update_param_from_zr(Velkor::PARAM* param)
{
    standin::record("PARAM_udc_update_param_from_zr", standin::args(param));
}

namespace machina {
void set_post_cycles(std::vector<std::pair<std::string, std::string>> cycles) { session().post.cycles = std::move(cycles); }
void set_session_error(int code) { session().error = code; }
// Lasts until the next reset, since no other function here clears the flag.
void set_no_session() { session().absent = true; }
} // namespace machina
