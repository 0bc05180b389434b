/*
 * Registers the rounding builder's host class and lets journal calls 2 and 4 switch its rounding
 * and set its decimals.
 */
#include "artisan/RoundPointBuilder.hxx"

#include <vector>

#include "kernos/Registry.hxx"
#include "scribe/Journal.hxx"

namespace Velkor::CamBuilder {

namespace {

const int roundPointBuilderClass = OM::registry::add_host_class_of<RoundPointBuilder>(
    "Velkor::CamBuilder::RoundPointBuilder", "Velkor::JAX_BUILDER");

template <class V, class Apply>
void install_round_point_operation(int number, Apply apply)
{
    // `apply` is captured by copy because the handler outlives this call.
    scribe::set_default_handler("CAM.RoundPointBuilder", number, [apply](std::vector<JAM::Argument>& arguments) {
        auto* builder = scribe::object_argument<RoundPointBuilder>(arguments, roundPointBuilderClass);
        const V* value = scribe::argument<V>(arguments, 1);
        // A wrong object or missing value returns 1 before the setter runs.
        if (!builder || !value)
            return 1;
        apply(builder, *value);
        return 0;
    });
}

const int roundPointJournal = [] {
    // The template type must match the journalled argument's type: bool here, int for the
    // decimals.
    install_round_point_operation<bool>(2, [](RoundPointBuilder* b, bool on) { b->SetRounding(on); });
    install_round_point_operation<int>(4, [](RoundPointBuilder* b, int decimals) { b->SetDecimals(decimals); });
    return 0;
}();

} // namespace

} // namespace Velkor::CamBuilder
