// The builder of a path events row: the tag of its events object (a path
// entity of user-defined events, 0 for none) and its status (0 off, 1 on);
// and that path entity, which the post-processor reads.
//
// Journalled, with tags for objects:
//   "CAM.PostEventsCiBuilder" 2 (builder, on): the status;
//     3 (builder, &set): the tag of its own event set (0: none).
//   "CAM.OperationBuilder" 28 / 29 (builder, &set): its start / end event set.
#pragma once

#include <vector>

#include "artisan/Builder.hxx"
#include "artisan/OperationBuilder.hxx"
#include "artisan/WedmOperationBuilder.hxx"
#include "machina/ToolPath.hxx"

namespace Velkor::CamBuilder {

// The user-defined events of one place of a tool path, in output order: the
// events (tags) and, walked as a path, one named path event for each.
class UdePath : public PATH_entity {
public:
    const std::vector<OM::tag_t>& GetEvents() const { return m_events; }
    void SetEvents(std::vector<OM::tag_t> events);

protected:
    UdePath(int memoryType, void* owner) : PATH_entity(memoryType, owner) {}
    friend struct OM::detail::RegistryAccess;

private:
    std::vector<OM::tag_t> m_events;
};
extern int UdePathClassId;

class PostEventsCiBuilder : public CamBuilder {
public:
    OM::tag_t GetUdeEvents() const { return m_events; }
    int GetUdeEventsStatus() const { return m_status; }
    void SetUdeEvents(OM::tag_t events);
    void SetUdeEventsStatus(int status);
    // Whether `events` is an events object (a live path entity) of this builder.
    virtual bool IsValidUdeEvents(OM::tag_t events) const;
    PARAM* GetParamObject() const { return m_param; }
    // The builder's own event set, or null.
    UdeSet* GetUdeSet() const { return m_set; }

    // Set-up by the host (and tests).
    void SetParamObject(PARAM* param) { m_param = param; }
    void SetUdeSet(UdeSet* set) { m_set = set; }

protected:
    using CamBuilder::CamBuilder;
    friend struct OM::detail::RegistryAccess;

private:
    OM::tag_t m_events = 0;
    int m_status = 0;
    PARAM* m_param = nullptr;
    UdeSet* m_set = nullptr;
};

} // namespace Velkor::CamBuilder

namespace artisan {
#ifdef TESSARO_STANDIN
// New objects with no owner; whoever asks deletes them.
Velkor::CamBuilder::PostEventsCiBuilder* make_post_events_builder();
// A path entity of the given events, owned by `owner` (null: none).
Velkor::CamBuilder::UdePath* make_ude_path(std::vector<Velkor::OM::tag_t> events, Velkor::OM::Object* owner);
#endif
} // namespace artisan
