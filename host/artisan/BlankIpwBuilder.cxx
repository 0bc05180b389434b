#include "artisan/BlankIpwBuilder.hxx"

#include "kernos/Registry.hxx"
#include "scribe/Journal.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamBuilder {

namespace {

const int blankIpwBuilderClass =
    OM::registry::add_host_class_of<BlankIpwBuilder>("Velkor::CamBuilder::BlankIpwBuilder", "Velkor::JAX_BUILDER");

// "CAM.BlankIpw" 4 (builder, result out) updates the local IPW.
const int blankIpwJournal = [] {
    scribe::set_default_handler("CAM.BlankIpw", 4, [](std::vector<JAM::Argument>& arguments) {
        auto* builder = scribe::object_argument<BlankIpwBuilder>(arguments, blankIpwBuilderClass);
        if (!builder)
            return 1;
        builder->UpdateLocal();
        if (int* const* result = scribe::argument<int*>(arguments, 1); result && *result)
            **result = 0;
        return 0;
    });
    return 0;
}();

} // namespace

int BlankIpwBuilder::MapStatus(int state)
{
    switch (state) {
    case 0:
        return 3;
    case 1:
        return 0;
    case 2:
        return 1;
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
        return 2;
    case 8:
        return 4;
    default:
        return state;
    }
}

void BlankIpwBuilder::UpdateLocal()
{
    m_state = standin::next_answer("update local ipw", 1);
    standin::record("BlankIpwBuilder::UpdateLocal", standin::args(this), std::to_string(m_state));
}

void BlankIpwBuilder::SetSource(const std::string& part, const std::string& object)
{
    m_sourcePart = part;
    m_sourceObject = object;
}

} // namespace Velkor::CamBuilder
