/*
 * Registers the kinematic configurator's class and its journal operation 33 during static
 * initialisation, and makes the debug builder on demand. The operation goes through the same
 * getter as direct callers, so both reach the one builder that the configurator keeps until its
 * destructor deletes it.
 */
#include "artisan/KinematicConfigurator.hxx"

#include <vector>

#include "artisan/SimDebugBuilder.hxx"
#include "kernos/Registry.hxx"
#include "scribe/Journal.hxx"
#include "standin/Standin.hxx"

namespace Velkor::Sim {

namespace {

const int kinematicConfiguratorClass =
    OM::registry::add_host_class_of<KinematicConfigurator>("Velkor::Sim::KinematicConfigurator", "Velkor::OM::TaggedObject");

const int kinematicConfiguratorJournal = [] {
    scribe::set_default_handler("SIM.KinematicConfigurator", 33, [](std::vector<JAM::Argument>& a) {
        auto* configurator = scribe::object_argument<KinematicConfigurator>(a, kinematicConfiguratorClass);
        OM::tag_t* const* out = scribe::argument<OM::tag_t*>(a, 1);
        if (!configurator || !out || !*out)
            return 1;
        // A nonzero set answer is returned before the getter runs, so no builder is made and the
        // out tag stays unwritten.
        if (configurator->debug_builder_answer() != 0)
            return configurator->debug_builder_answer();
        **out = OM_ask_object_tag(configurator->GetDebugBuilder());
        return 0;
    });
    return 0;
}();

} // namespace

CamBuilder::SimDebugBuilder* KinematicConfigurator::GetDebugBuilder()
{
    if (!m_debugBuilder)
        m_debugBuilder = host_create<CamBuilder::SimDebugBuilder>("Velkor::CamBuilder::SimDebugBuilder");
    return m_debugBuilder;
}

KinematicConfigurator::~KinematicConfigurator()
{
    if (m_debugBuilder)
        OM_delete_object(m_debugBuilder);
}

} // namespace Velkor::Sim
