/*
 * Registers the avoidance-point builder as a host class during static initialization and
 * implements its two accessors, which share one stored tag; a read also logs the value it returns.
 */
#include "artisan/AvoidCiBuilder.hxx"

#include <string>

#include "kernos/Registry.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamBuilder {

namespace {

const int avoidCiBuilderClasses = [] {
    OM::registry::add_host_class_of<AvoidCiBuilder>("Velkor::CamBuilder::AvoidCiBuilder", "Velkor::JAX_BUILDER");
    return 0;
}();

} // namespace

OM::tag_t AvoidCiBuilder::GetPointTag() const
{
    standin::record("AvoidCiBuilder::GetPointTag", standin::args(this), std::to_string(m_pointTag));
    return m_pointTag;
}

void AvoidCiBuilder::SetPointTag(OM::tag_t tag)
{
    standin::record("AvoidCiBuilder::SetPointTag", standin::args(this, tag));
    m_pointTag = tag;
}

} // namespace Velkor::CamBuilder
