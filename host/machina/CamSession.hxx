// The current CAM session, its post-processor and user-defined cycles.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "kernos/OM.hxx"

struct CAM_session_s;
struct ZEP_POST_s;

namespace Velkor {

class PARAM;

// A cycle built from the post's definition.
class PATH_udc {
public:
    explicit PATH_udc(std::string name) : m_name(std::move(name)) {}
    const char* AskName() const { return m_name.c_str(); }

private:
    std::string m_name;
};

// The work-part entity that holds an object's user-defined cycle.
class PATH_ud_entity : public OM::TaggedObject {
public:
    PATH_udc* AskCycle() const { return m_cycle.get(); }
    // Takes the cycle; the one held before is released.
    void SetCycle(PATH_udc* cycle);

protected:
    PATH_ud_entity(int memoryType, void* owner) : OM::TaggedObject(memoryType, owner) {}
    friend struct OM::detail::RegistryAccess;

private:
    std::unique_ptr<PATH_udc> m_cycle;
};
extern int PATH_ud_entityClassId;

struct PATH_ud_entityFactory {
    static PATH_ud_entity* object(OM::tag_t part, int kind, bool visible);
};

struct PATH_udcFactory {
    static PATH_udc* cycle_from_def_file(PATH_ud_entity* entity, ZEP_POST_s* post, const char* name);
};

} // namespace Velkor

// Raises the session's error when it has no post (1990021, 1740008, ...);
// null when no CAM session is current.
CAM_session_s* CAM_session_ask_current();
ZEP_POST_s* CAM_session_ask_post(CAM_session_s* session);
// Cycle names in SM_alloc memory: each name and the array are the caller's to free.
void ZEP_POST__ask_cycle_names(ZEP_POST_s* post, int* count, char*** names);
// The label of a cycle and extra texts, all in SM_alloc memory for the caller.
void ZEP_POST__ask_cycle_data(ZEP_POST_s* post, const char* name, char** label, int* extraCount, char*** extras);
void PARAM_udc_update_param_from_zr(Velkor::PARAM* param);

namespace machina {
#ifdef TESSARO_STANDIN
// Stand-in: the post's cycles (name, label); a session error code, 0 for none.
void set_post_cycles(std::vector<std::pair<std::string, std::string>> cycles);
void set_session_error(int code);
// No CAM session is current.
void set_no_session();
#endif
} // namespace machina
