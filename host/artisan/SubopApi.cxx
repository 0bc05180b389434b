/*
 * Hooks the journalled sub-operation edits up to the root container. A handler turns the tags in
 * its argument list into objects, finds the container that stands for the operation and passes the
 * edit to SubopRootContainer::Insert, whose true or false becomes 0 or 1. The handlers are
 * registered during static initialisation, so no start-up call is needed.
 */
#include "artisan/SubopApi.hxx"

#include "artisan/SubopRootContainer.hxx"
#include "kernos/Registry.hxx"
#include "machina/Operation.hxx"
#include "machina/ToolPath.hxx"
#include "scribe/Journal.hxx"

namespace Velkor::CamBuilder {

namespace {

OM::Object* object_at(const std::vector<JAM::Argument>& arguments, std::size_t at)
{
    // A null from the argument lookup and a tag of 0 both come out as null, so callers need a
    // single test.
    const OM::tag_t* tag = scribe::argument<OM::tag_t>(arguments, at);
    return tag && *tag ? OM_ask_object_of_tag(*tag) : nullptr;
}

// The container of the operation of the first argument.
SubopRootContainer* container_at(const std::vector<JAM::Argument>& arguments)
{
    return SubopRootContainer::OfOperation(dynamic_cast<OPR*>(object_at(arguments, 0)));
}

Cam::ISubop* subop_at(const std::vector<JAM::Argument>& arguments, std::size_t at)
{
    return dynamic_cast<Cam::ISubop*>(object_at(arguments, at));
}

// (operation, sub-operation): at the end.
int append_to_operation(std::vector<JAM::Argument>& arguments)
{
    SubopRootContainer* container = container_at(arguments);
    Cam::ISubop* subop = subop_at(arguments, 1);
    return container && subop && container->Insert(subop, nullptr) ? 0 : 1;
}

// (operation, reference, new): after the reference; `optional`: a reference of 0 appends.
int insert_into_operation(std::vector<JAM::Argument>& arguments, bool optional)
{
    SubopRootContainer* container = container_at(arguments);
    Cam::ISubop* reference = subop_at(arguments, 1);
    Cam::ISubop* subop = subop_at(arguments, 2);
    // With `optional`, a reference that resolves to no sub-operation goes on as null, which Insert
    // takes as "append at the top level".
    if (!container || !subop || (!reference && !optional))
        return 1;
    return container->Insert(subop, reference) ? 0 : 1;
}

// The int exists only so that the lambda runs at load time. Number 2 appends for an inspection
// operation but inserts for a plain one, so the two classes can't share a registration.
const int subopApiJournal = [] {
    scribe::set_default_handler("CAM.Operation", 1, append_to_operation);
    scribe::set_default_handler("CAM.Operation", 2,
                                [](std::vector<JAM::Argument>& arguments) { return insert_into_operation(arguments, false); });
    scribe::set_default_handler("CAM.InspectionOperation", 2, append_to_operation);
    scribe::set_default_handler("CAM.InspectionOperation", 3,
                                [](std::vector<JAM::Argument>& arguments) { return insert_into_operation(arguments, true); });
    return 0;
}();

} // namespace

} // namespace Velkor::CamBuilder
