#include "artisan/SimKimComponentBuilder.hxx"

#include <algorithm>

#include "kernos/Registry.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamBuilder {

namespace {

const int simKimComponentBuilderClass = OM::registry::add_host_class_of<SimKimComponentBuilder>(
    "Velkor::CamBuilder::SimKimComponentBuilder", "Velkor::JAX_BUILDER");

} // namespace

void SimKimComponentBuilder::AddGeometry(OM::tag_t object)
{
    if (std::find(m_geometry.begin(), m_geometry.end(), object) == m_geometry.end())
        m_geometry.push_back(object);
}

void SimKimComponentBuilder::RemoveGeometry(OM::tag_t object) { std::erase(m_geometry, object); }

void SimKimComponentBuilder::AddSystemClassification(int code)
{
    if (std::find(m_systemCodes.begin(), m_systemCodes.end(), code) == m_systemCodes.end())
        m_systemCodes.push_back(code);
}

void SimKimComponentBuilder::RemoveSystemClassification(int code) { std::erase(m_systemCodes, code); }

} // namespace Velkor::CamBuilder

namespace artisan {

void install_sim_kim_component_operation(int number, SimKimComponentOperation apply)
{
    scribe::set_default_handler("SIM.KinematicComponentBuilder", number,
                                [apply = std::move(apply)](std::vector<Velkor::JAM::Argument>& arguments) {
                                    auto* builder = scribe::object_argument<Velkor::CamBuilder::SimKimComponentBuilder>(
                                        arguments, OM_ask_class_id("Velkor::CamBuilder::SimKimComponentBuilder"));
                                    return builder && apply(builder, arguments) ? 0 : 1;
                                });
}

} // namespace artisan
