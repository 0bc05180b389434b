/*
 * Registers the class of a real value that is either typed or taken from geometry, and installs
 * the two journal operations that change it, all during static initialisation. Operation 2 sets
 * the locked flag and operation 4 the user's value. Both answer 1 and change nothing when the
 * builder or the value is missing or of another type.
 */
#include "artisan/InferredDouble.hxx"

#include <vector>

#include "kernos/Registry.hxx"
#include "scribe/Journal.hxx"

namespace {

using Velkor::CamBuilder::InferredDouble;
namespace JAM = Velkor::JAM;

const int inferredDoubleClass = Velkor::OM::registry::add_host_class_of<InferredDouble>(
    "Velkor::CamBuilder::InferredDouble", "Velkor::JAX_BUILDER");

// A flag may come as a bool or as an int (a pop-up's selection).
bool flag_of(const JAM::Argument& argument, bool* flag)
{
    if (const bool* value = std::get_if<bool>(&argument))
        *flag = *value;
    else if (const int* number = std::get_if<int>(&argument))
        *flag = *number != 0;
    else
        return false;
    return true;
}

const int inferredDoubleJournal = [] {
    scribe::set_default_handler("CAM.InferredDouble", 2, [](std::vector<JAM::Argument>& arguments) {
        InferredDouble* builder = scribe::object_argument<InferredDouble>(arguments, inferredDoubleClass);
        bool locked = false;
        if (!builder || arguments.size() < 2 || !flag_of(arguments[1], &locked))
            return 1;
        builder->SetLocked(locked);
        return 0;
    });
    scribe::set_default_handler("CAM.InferredDouble", 4, [](std::vector<JAM::Argument>& arguments) {
        InferredDouble* builder = scribe::object_argument<InferredDouble>(arguments, inferredDoubleClass);
        const double* value = arguments.size() < 2 ? nullptr : std::get_if<double>(&arguments[1]);
        if (!builder || !value)
            return 1;
        // The value is stored even while the builder is locked, but GetValue goes on answering the
        // geometry's value until operation 2 unlocks it.
        builder->SetUserValue(*value);
        return 0;
    });
    return 0;
}();

} // namespace
