/*
 * Registers the machine group builder as a host class, answers its three journalled operations and
 * hands out its two child builders on request. Each operation first turns the tag in argument 0
 * into a builder through one class-checked lookup and returns 1 when that gives none. The
 * registrations run as initialisers of namespace-scope constants, in the order they stand here.
 * The child builders sit in m_parts under fixed numbers until cascade_destroy deletes them.
 */
#include "artisan/MachineGroupBuilder.hxx"

#include "artisan/Inheritable.hxx"
#include "kernos/Registry.hxx"
#include "scribe/Journal.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamBuilder {

namespace {

const int machineGroupBuilderClass [[maybe_unused]] = OM::registry::add_host_class_of<MachineGroupBuilder>(
    "Velkor::CamBuilder::MachineGroupBuilder", "Velkor::CamBuilder::ParamBuilder");

// The two numbers must differ: the children have different classes, and with equal numbers both
// getters would ask m_parts for the same part.
constexpr int MachineGroupToolChangePart = 1;
constexpr int MachineGroupRapidFeedPart = 2;

MachineGroupBuilder* MachineGroupBuilderOf(const std::vector<JAM::Argument>& arguments)
{
    const OM::tag_t* tag = scribe::argument<OM::tag_t>(arguments, 0);
    OM::Object* object = tag && *tag ? OM_ask_object_of_tag(*tag) : nullptr;
    // The cast is valid only because is_a has confirmed the class first. The name must stay the
    // same as the one registered above.
    return OM::registry::is_a(object, "Velkor::CamBuilder::MachineGroupBuilder")
               ? static_cast<MachineGroupBuilder*>(object)
               : nullptr;
}

const int machineGroupBuilderJournal = [] {
    scribe::set_default_handler(MachineGroupBuilder::Interface, MachineGroupBuilder::ShowsTimesOperation,
                                [](std::vector<JAM::Argument>& arguments) {
                                    MachineGroupBuilder* builder = MachineGroupBuilderOf(arguments);
                                    if (!builder)
                                        return 1;
                                    // Without a pointer to write through, the operation still
                                    // returns 0 and writes nothing; only an unusable builder gives
                                    // 1.
                                    if (int* const* out = scribe::argument<int*>(arguments, 1); out && *out)
                                        **out = builder->ShowsTimes() ? 1 : 0;
                                    return 0;
                                });
    scribe::set_default_handler(
        MachineGroupBuilder::Interface, MachineGroupBuilder::CheckOperation, [](std::vector<JAM::Argument>& arguments) {
            // The builder's fields are not examined. A tag that is no machine group builder gives
            // 1, which a caller reads as a failed check.
            return MachineGroupBuilderOf(arguments) ? standin::next_answer("machine check", 0) : 1;
        });
    scribe::set_default_handler(MachineGroupBuilder::Interface, MachineGroupBuilder::UpdateNavigatorOperation,
                                [](std::vector<JAM::Argument>& arguments) {
                                    MachineGroupBuilder* builder = MachineGroupBuilderOf(arguments);
                                    if (!builder)
                                        return 1;
                                    builder->CountNavigatorUpdate();
                                    return 0;
                                });
    return 0;
}();

} // namespace

InheritableDoubleBuilder* MachineGroupBuilder::GetToolChangeBuilder()
{
    return m_parts.Get<InheritableDoubleBuilder>(MachineGroupToolChangePart,
                                                 "Velkor::CamBuilder::InheritableDoubleBuilder");
}

InheritableFeedBuilder* MachineGroupBuilder::GetRapidFeedBuilder()
{
    return m_parts.Get<InheritableFeedBuilder>(MachineGroupRapidFeedPart, "Velkor::CamBuilder::InheritableFeedBuilder");
}

void MachineGroupBuilder::cascade_destroy()
{
    // The children go first, while the base part of this builder is still in place.
    m_parts.DeleteAll();
    ParamBuilder::cascade_destroy();
}

} // namespace Velkor::CamBuilder
