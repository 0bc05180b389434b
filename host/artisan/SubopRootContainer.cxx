#include "artisan/SubopRootContainer.hxx"

#include "kernos/Registry.hxx"
#include "machina/Operation.hxx"
#include "machina/ToolPath.hxx"
#include "machina/Turning.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamBuilder {

namespace {

const int rootContainerClass [[maybe_unused]] =
    OM::registry::add_host_class_of<SubopRootContainer>("Velkor::CamBuilder::SubopRootContainer", "Velkor::JAX_BUILDER");

} // namespace

OPR* SubopRootContainer::GetOperation()
{
    standin::record("SubopRootContainer::GetOperation", standin::args(this), standin::describe(m_operation));
    return m_operation;
}

PATH_entity* SubopRootContainer::GetToolPath()
{
    PATH_entity* path = m_pathRemoved ? nullptr : m_path;
    standin::record("SubopRootContainer::GetToolPath", standin::args(this), standin::describe(path));
    return path;
}

Cam::ISubop* SubopRootContainer::GetCurrentSubop()
{
    standin::record("SubopRootContainer::GetCurrentSubop", standin::args(this), standin::describe(m_current));
    return m_current;
}

Cam::ISubop* SubopRootContainer::GetFirstSubop()
{
    Cam::Subop* first = m_subops.empty() ? nullptr : m_subops.front();
    standin::record("SubopRootContainer::GetFirstSubop", standin::args(this), standin::describe(first));
    return first;
}

bool SubopRootContainer::AskUnrotatedTrackingOffset()
{
    standin::record("SubopRootContainer::AskUnrotatedTrackingOffset", standin::args(this),
                    standin::arg_text(m_unrotatedOffset));
    return m_unrotatedOffset;
}

bool SubopRootContainer::AskSkipMotionAfterTrackingChange()
{
    standin::record("SubopRootContainer::AskSkipMotionAfterTrackingChange", standin::args(this),
                    standin::arg_text(m_skipAfterTrackingChange));
    return m_skipAfterTrackingChange;
}

CUTTER* SubopRootContainer::GetTool()
{
    standin::record("SubopRootContainer::GetTool", standin::args(this), standin::describe(m_tool));
    return m_tool;
}

bool SubopRootContainer::AskToolPosition(Cam::ISubop* subop, double position[3], double axis[3], double[3],
                                         bool* offsetGiven, double[16], bool* transformGiven)
{
    // The tool stands at the end of the sub-operation, else of the whole path.
    PATH_event* last = nullptr;
    if (auto* known = dynamic_cast<Cam::Subop*>(subop))
        last = known->last_event();
    else if (m_path && !m_path->events().empty())
        last = m_path->events().back();
    const bool given = last && m_path && m_path->tool_after(last, position, axis);
    if (offsetGiven)
        *offsetGiven = false;
    if (transformGiven)
        *transformGiven = false;
    standin::record("SubopRootContainer::AskToolPosition", standin::args(this), standin::arg_text(given));
    return given;
}

void SubopRootContainer::cascade_destroy()
{
    OM_delete_object(m_path);
    m_path = nullptr;
    std::vector<Cam::Subop*> subops;
    subops.swap(m_subops);
    for (Cam::Subop* subop : subops)
        OM_delete_object(subop);
    JAX_BUILDER::cascade_destroy();
}

Cam::Subop* SubopRootContainer::AddSubop(const char* name)
{
    if (!m_path)
        m_path = host_create<PATH_entity>("Velkor::PATH_entity");
    auto* subop = host_create<Cam::Subop>("Velkor::Cam::Subop");
    subop->set_name(name);
    Cam::Subop* previous = m_subops.empty() ? nullptr : m_subops.back();
    if (previous)
        previous->set_neighbours(previous->previous_subop(), subop);
    subop->set_neighbours(previous, nullptr);
    m_subops.push_back(subop);
    return subop;
}

PATH_event* SubopRootContainer::AddMotion(const CEVENT_motion_s& motion)
{
    Cam::Subop* subop = m_subops.empty() ? AddSubop("") : m_subops.back();
    return m_path->AddMotion(motion, subop);
}

PATH_event* SubopRootContainer::AddEvent(int type)
{
    Cam::Subop* subop = m_subops.empty() ? AddSubop("") : m_subops.back();
    return m_path->AddEvent(type, subop);
}

PATH_event* SubopRootContainer::AddTrackingChange(int type, const double offset[3])
{
    Cam::Subop* subop = m_subops.empty() ? AddSubop("") : m_subops.back();
    return m_path->AddTrackingChange(type, offset, subop);
}

void SubopRootContainer::RemovePath() { m_pathRemoved = true; }

} // namespace Velkor::CamBuilder
