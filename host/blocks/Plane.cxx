#include "blocks/Plane.hxx"

#include "kernos/Registry.hxx"
#include "standin/Standin.hxx"

namespace Velkor {

namespace {
const int planeBlockClass = OM::registry::add_host_class_of<UICOMP_plane>("Velkor::UICOMP_plane", "Velkor::UICOMP");
}

void UICOMP_plane::SetStepStatus(int status)
{
    standin::record("UICOMP_plane::SetStepStatus", standin::args(this, status));
    m_stepStatus = status;
}

UICOMP_plane* UICOMP_planeFactory::Create(const char* label, OM::tag_t tag)
{
    auto* block = static_cast<UICOMP_plane*>(OM::registry::create(planeBlockClass, 1, nullptr));
    block->assign_label(label);
    block->m_tag = tag;
    standin::record("UICOMP_planeFactory::Create", standin::args(label, tag), standin::describe(block));
    return block;
}

} // namespace Velkor
