/*
 * Gives access to the current sub-operation of a root container. Reading and setting it go
 * straight to the container, so the processor has no copy that could go stale. The factory
 * attaches the container once the registry has made the object; without one there is no current
 * sub-operation and setting it does nothing.
 */
#include "navis/SubopProc.hxx"

#include "artisan/SubopRootContainer.hxx"
#include "kernos/Registry.hxx"
#include "machina/ToolPath.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamUI {

namespace {
const int subopProcessorClass =
    OM::registry::add_host_class_of<SubopProcessor>("Velkor::CamUI::SubopProcessor", "Velkor::OM::MethodicObject");
} // namespace

Cam::ISubop* SubopProcessor::GetCurrentSubop()
{
    Cam::ISubop* current = m_container ? m_container->GetCurrentSubop() : nullptr;
    standin::record("SubopProcessor::GetCurrentSubop", standin::args(this),
                    standin::describe(dynamic_cast<OM::Object*>(current)));
    return current;
}

void SubopProcessor::SetCurrentSubop(Cam::ISubop* subop)
{
    standin::record("SubopProcessor::SetCurrentSubop", standin::args(this, dynamic_cast<OM::Object*>(subop)));
    // The container takes the concrete type, so a sub-operation of another kind reaches it as
    // null, just as a null argument does.
    if (m_container)
        m_container->SetCurrentSubop(dynamic_cast<Cam::Subop*>(subop));
}

Cam::INCPos* SubopProcessor::GetPositionSource()
{
    standin::record("SubopProcessor::GetPositionSource", standin::args(this));
    // Points into the processor itself and must not be used after the processor is gone.
    return &m_positions;
}

Cam::IMotionPath* SubopProcessor::GetMotionPath()
{
    // The concrete sub-operation is itself the motion path that pages write to.
    auto* current = dynamic_cast<Cam::Subop*>(m_container ? m_container->GetCurrentSubop() : nullptr);
    standin::record("SubopProcessor::GetMotionPath", standin::args(this), standin::describe(current));
    return current;
}

void SubopProcessor::DisplayPath() { standin::record("SubopProcessor::DisplayPath", standin::args(this)); }

void SubopProcessor::DisplayTool() { standin::record("SubopProcessor::DisplayTool", standin::args(this)); }

void SubopProcessor::DisplayLabels() { standin::record("SubopProcessor::DisplayLabels", standin::args(this)); }

SubopProcessor* SubopProcessorFactory::Create(CamBuilder::SubopRootContainer* container)
{
    auto* processor = static_cast<SubopProcessor*>(OM::registry::create(subopProcessorClass, 1, nullptr));
    processor->m_container = container;
    standin::record("SubopProcessorFactory::Create", standin::args(container), standin::describe(processor));
    return processor;
}

} // namespace Velkor::CamUI
