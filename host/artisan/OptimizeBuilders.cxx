/*
 * Keeps the options and selection of a tool-path optimisation, answers the journalled calls that
 * run or check one, and gives access to the four avoidance points of an optimisation group. The
 * optimise call takes its tags and flags from the journal arguments, not from an OptimizeBuilder,
 * and its accepted runs are gathered as text in one list shared by the whole process. That list is
 * read through artisan::optimizations and emptied by a reset.
 */
#include "artisan/OptimizeBuilders.hxx"

#include "artisan/NcmAvoidancePointBuilder.hxx"
#include "kernos/Registry.hxx"
#include "machina/Param.hxx"
#include "scribe/Journal.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamBuilder {

namespace {

const int optimizeBuilderClass [[maybe_unused]] = OM::registry::add_host_class_of<OptimizeBuilder>(
    "Velkor::CamBuilder::OptimizeBuilder", "Velkor::CamBuilder::CamBuilder");
const int optimizeTraverseGroupBuilderClass [[maybe_unused]] =
    OM::registry::add_host_class_of<OptimizeTraverseGroupBuilder>("Velkor::CamBuilder::OptimizeTraverseGroupBuilder",
                                                                  "Velkor::CamBuilder::ParamBuilder");

constexpr const char* OptimizeAvoidanceClass = "Velkor::CamBuilder::NcmAvoidancePointBuilder";
// Keys under which the group's m_parts holds its avoidance points. They must differ from each
// other, or two getters would ask for the same part.
enum OptimizeAvoidancePart : int { OptimizeFromPart = 1, OptimizeStartPart, OptimizeReturnPart, OptimizeGoHomePart };

// A function-local static is built on first use, so the list exists no matter which source file's
// initialisers reach it first.
std::vector<std::string>& optimizeRuns()
{
    static std::vector<std::string> runs;
    return runs;
}

std::string OptimizeFlagText(const std::vector<JAM::Argument>& arguments, std::size_t at)
{
    // A missing argument, or one that is not a bool, shows as "?", which keeps it distinct from a
    // false flag.
    const bool* flag = scribe::argument<bool>(arguments, at);
    return flag ? (*flag ? "1" : "0") : "?";
}

// "CAM.CAMSetup" 28: the host reorders the listed objects; the stand-in keeps what it was given.
int Optimize(std::vector<JAM::Argument>& arguments)
{
    // Argument 0, the setup, is not read.
    const int* count = scribe::argument<int>(arguments, 1);
    OM::tag_t* const* tags = scribe::argument<OM::tag_t*>(arguments, 2);
    // Refuses a malformed call with 1 before anything is recorded. An empty selection is valid and
    // may come with a null array, since the loop then reads no tag.
    if (!count || *count < 0 || (*count > 0 && (!tags || !*tags)))
        return 1;
    // Tags 12 and 15 with flags true, false, true give "tags 12 15, flags 1 0 1"; a count of 0
    // gives "tags, flags 1 0 1".
    std::string text = "tags";
    for (int at = 0; at < *count; ++at)
        text += " " + std::to_string((*tags)[at]);
    text += ", flags " + OptimizeFlagText(arguments, 3) + " " + OptimizeFlagText(arguments, 4) + " " +
            OptimizeFlagText(arguments, 5);
    const int answer = standin::next_answer("optimize", 0);
    standin::record("CAM_SETUP_optimize", text, std::to_string(answer));
    // The record above notes refused runs too; this list takes just those answered with 0.
    if (answer == 0)
        optimizeRuns().push_back(text);
    return answer;
}

const int optimizeJournal = [] {
    standin::on_reset([] { optimizeRuns().clear(); });
    scribe::set_default_handler("CAM.CAMSetup", 28, Optimize);
    scribe::set_default_handler(OptimizeTraverseGroupBuilder::Interface, OptimizeTraverseGroupBuilder::CheckOperation,
                                [](std::vector<JAM::Argument>& arguments) {
                                    // A zero tag is not looked up. The class test comes before the
                                    // scripted answer is asked for, so a call with the wrong
                                    // object does not use that answer up.
                                    const OM::tag_t* tag = scribe::argument<OM::tag_t>(arguments, 0);
                                    OM::Object* object = tag && *tag ? OM_ask_object_of_tag(*tag) : nullptr;
                                    if (!OM::registry::is_a(object, "Velkor::CamBuilder::OptimizeTraverseGroupBuilder"))
                                        return 1;
                                    return standin::next_answer("optimization group check", 0);
                                });
    return 0;
}();

} // namespace

void OptimizeBuilder::SetConsolidateTools(bool on)
{
    standin::record("OptimizeBuilder::SetConsolidateTools", standin::args(on));
    m_consolidateTools = on;
}

void OptimizeBuilder::SetMinimizeToolChanges(bool on)
{
    standin::record("OptimizeBuilder::SetMinimizeToolChanges", standin::args(on));
    m_minimizeToolChanges = on;
}

void OptimizeBuilder::SetCreateOptimizationGroup(bool on)
{
    standin::record("OptimizeBuilder::SetCreateOptimizationGroup", standin::args(on));
    m_createOptimizationGroup = on;
}

int OptimizeBuilder::GetSelectedObjectCount() const { return static_cast<int>(m_selected.size()); }

PARAM* OptimizeBuilder::GetSelectedObject(int index) const
{
    if (index < 0 || index >= GetSelectedObjectCount())
        return nullptr;
    // The selection holds tags and not pointers, so the object is looked up afresh on each call
    // and a deleted one is not reached through a stale address. The class test guards the cast
    // below.
    OM::Object* object = m_selected[static_cast<std::size_t>(index)]
                             ? OM_ask_object_of_tag(m_selected[static_cast<std::size_t>(index)])
                             : nullptr;
    return OM::registry::is_a(object, "Velkor::PARAM") ? static_cast<PARAM*>(object) : nullptr;
}

void OptimizeBuilder::SetSelectedObjects(const std::vector<PARAM*>& objects)
{
    // Replaces the former selection. Order and duplicates are kept, so index i here is index i in
    // GetSelectedObject.
    m_selected.clear();
    for (PARAM* object : objects)
        m_selected.push_back(OM_ask_object_tag(object));
}

NcmAvoidancePointBuilder* OptimizeTraverseGroupBuilder::GetAvoidFromCiBuilder()
{
    return m_parts.Get<NcmAvoidancePointBuilder>(OptimizeFromPart, OptimizeAvoidanceClass);
}

NcmAvoidancePointBuilder* OptimizeTraverseGroupBuilder::GetAvoidStartCiBuilder()
{
    return m_parts.Get<NcmAvoidancePointBuilder>(OptimizeStartPart, OptimizeAvoidanceClass);
}

NcmAvoidancePointBuilder* OptimizeTraverseGroupBuilder::GetAvoidReturnCiBuilder()
{
    return m_parts.Get<NcmAvoidancePointBuilder>(OptimizeReturnPart, OptimizeAvoidanceClass);
}

NcmAvoidancePointBuilder* OptimizeTraverseGroupBuilder::GetAvoidGoHomeCiBuilder()
{
    return m_parts.Get<NcmAvoidancePointBuilder>(OptimizeGoHomePart, OptimizeAvoidanceClass);
}

void OptimizeTraverseGroupBuilder::cascade_destroy()
{
    // The parts go while the group builder itself is still intact; the base class's own teardown
    // follows.
    m_parts.DeleteAll();
    ParamBuilder::cascade_destroy();
}

} // namespace Velkor::CamBuilder

namespace artisan {
// Returns the live list and not a copy: later runs add to it and a reset empties it, so take a
// copy to compare before and after.
const std::vector<std::string>& optimizations() { return Velkor::CamBuilder::optimizeRuns(); }
} // namespace artisan
