// The builder of the tool-path command that divides an operation's tool path:
// by cutting time, by cutting distance or at dividing positions (places of
// events on the path, from its first event), with a clearance plane and the
// events output at the start and the end of each divided path.
//
// Properties: "divide_type" (0 cutting time, 1 cutting distance, 2 selected
// motions), "time_limit", "distance_limit", "tolerance_percent".
//
// Journalled "CAM.ToolPathDivideBuilder" (builder, ...): 14 (plane tag) sets
// the clearance plane, 16 clears the dividing positions, 18 (position) adds
// one at the end, 20 (entry) removes the entry of that place among them.
// Each answers 0; 1 for a wrong argument (an entry or a position out of
// range).
#pragma once

#include <vector>

#include "artisan/Builder.hxx"

namespace Velkor {
class PATH_entity;
}

namespace Velkor::CamBuilder {

class PostEventsCiBuilder;
class SubopRootContainer;

class ToolPathDivideBuilder : public CamBuilder {
public:
    int GetDivideType() const;
    double GetTimeLimit() const;
    double GetDistanceLimit() const;
    double GetTolerancePercent() const;
    OM::tag_t GetClearancePlane();
    // The events output at the start and at the end of each divided path.
    PostEventsCiBuilder* GetStartOfPathBuilder();
    PostEventsCiBuilder* GetEndOfPathBuilder();
    int GetNumberOfDivideEvents();
    // The dividing position of entry `index`, -1 beyond the count.
    int GetDivideEvent(int index);
    // The container of the operation whose path is divided, and that path.
    SubopRootContainer* GetRootContainer();
    PATH_entity* GetToolPath();

#ifdef TESSARO_STANDIN
    // What the journalled operations do.
    int SetClearancePlane(OM::tag_t plane);
    int ClearDivideEvents();
    int AddDivideEvent(int position);
    int RemoveDivideEvent(int entry);
#endif

    void cascade_destroy() override;

#ifdef TESSARO_STANDIN
    // Stand-in set-up and state.
    void SetRootContainer(SubopRootContainer* container) { m_container = container; }
    void SetDivideEvents(std::vector<int> positions) { m_positions = std::move(positions); }
    const std::vector<int>& divide_events() const { return m_positions; }
    OM::tag_t clearance_plane() const { return m_plane; }
#endif

protected:
    using CamBuilder::CamBuilder;
    friend struct OM::detail::RegistryAccess;

private:
    PostEventsCiBuilder* EventsBuilder(PostEventsCiBuilder*& builder);

    SubopRootContainer* m_container = nullptr;
    OM::tag_t m_plane = 0;
    std::vector<int> m_positions;
    PostEventsCiBuilder* m_startEvents = nullptr;
    PostEventsCiBuilder* m_endEvents = nullptr;
};

} // namespace Velkor::CamBuilder

// Loads the path colour options of an operation's parameter object into the
// host's display settings.
void UI_PARAM_load_color_opts(Velkor::OM::tag_t operation);
