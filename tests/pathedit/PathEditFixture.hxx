// A tool path in the tool-path editor, whose segments a user picks:
//
//   place  sub-operation  event
//   0      APPROACH       rapid to (0,0,10)
//   1      APPROACH       down to (0,0,0)
//   2      CUT1           line to (10,0,0)
//   3      CUT1           line to (10,10,0)
//   4      LIFT           rapid up to (10,10,10)
//   5      CUT2           line down to (20,10,0)
//   6      CUT2           line to (20,20,0)
//   7      CUT2           an event that does not move the tool
//   8      RETRACT        rapid up to (20,20,10)
//
// Between the rapids lie places 1 to 3 and 5 to 7; the cut levels at height
// 0 are the same runs.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "HostFixture.hxx"
#include "artisan/ToolPathEditor.hxx"
#include "blocks/Selection.hxx"
#include "kernos/Registry.hxx"
#include "machina/ToolPath.hxx"
#include "navis/SubopDisplay.hxx"
#include "standin/Standin.hxx"

namespace pathedit_fixture {

struct PathStep {
    const char* subop; // a new sub-operation starts where the name changes
    std::array<double, 3> end;
    bool rapid;
    bool motion;
};

inline const PathStep EditedPath[] = {
    {"APPROACH", {0, 0, 10}, true, true}, {"APPROACH", {0, 0, 0}, false, true},
    {"CUT1", {10, 0, 0}, false, true},    {"CUT1", {10, 10, 0}, false, true},
    {"LIFT", {10, 10, 10}, true, true},   {"CUT2", {20, 10, 0}, false, true},
    {"CUT2", {20, 20, 0}, false, true},   {"CUT2", {0, 0, 0}, false, false},
    {"RETRACT", {20, 20, 10}, true, true},
};

// Fills a root container with the path above.
inline void fill_edited_path(Velkor::CamBuilder::SubopRootContainer* container, std::vector<Velkor::Cam::Subop*>& subops,
                             std::vector<Velkor::PATH_event*>& events)
{
    std::string current;
    for (const PathStep& step : EditedPath) {
        if (current != step.subop) {
            current = step.subop;
            subops.push_back(container->AddSubop(step.subop));
        }
        if (!step.motion) {
            events.push_back(container->AddEvent(700));
            continue;
        }
        Velkor::CEVENT_motion_s motion{};
        for (int i = 0; i < 3; ++i)
            motion.endPoint[i] = step.end[static_cast<std::size_t>(i)];
        motion.endAxis[2] = 1.0;
        Velkor::PATH_event* event = container->AddMotion(motion);
        container->path()->SetRapid(event, step.rapid);
        events.push_back(event);
    }
}

inline Velkor::Cam::Subop* subop_named(const std::vector<Velkor::Cam::Subop*>& subops, const std::string& name)
{
    for (Velkor::Cam::Subop* subop : subops)
        if (subop->name() == name)
            return subop;
    ADD_FAILURE() << "no sub-operation " << name;
    return nullptr;
}

class PathEditTest : public HostTest {
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        m_container = host_create<Velkor::CamBuilder::ToolPathEditorRootContainer>(
            "Velkor::CamBuilder::ToolPathEditorRootContainer");
        fill_edited_path(m_container, m_subops, m_events);
    }

    void TearDown() override
    {
        OM_delete_object(m_container);
        EXPECT_EQ(blocks::live_pick_attachments(), 0) << "attachments of picks left";
        HostTest::TearDown();
    }

    Velkor::PATH_entity* path() const { return m_container->path(); }
    Velkor::OM::tag_t path_tag() const { return OM_ask_object_tag(path()); }
    Velkor::Cam::Subop* subop(const std::string& name) const { return subop_named(m_subops, name); }

    // The places on the path of events.
    std::vector<int> places(Velkor::PATH_event* const* events, int count) const
    {
        std::vector<int> found;
        for (int i = 0; i < count; ++i)
            found.push_back(path()->index_of(events[i]));
        return found;
    }

    // The events at places.
    std::vector<Velkor::PATH_event*> events_at(std::initializer_list<int> at) const
    {
        std::vector<Velkor::PATH_event*> found;
        for (int place : at)
            found.push_back(m_events[static_cast<std::size_t>(place)]);
        return found;
    }

    Velkor::CamBuilder::ToolPathEditorRootContainer* m_container = nullptr;
    std::vector<Velkor::Cam::Subop*> m_subops;
    std::vector<Velkor::PATH_event*> m_events;
};

} // namespace pathedit_fixture
