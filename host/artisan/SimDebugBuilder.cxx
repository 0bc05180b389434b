/*
 * Registers the simulation debug builder's class and routes six journal operations to its setters,
 * both through constants whose initialisers run at load. Each handler recovers the builder from
 * its arguments, checks the rest and then calls one method. The settings gather in the builder
 * until CommitTo records the traces that are on and counts the commit.
 */
#include "artisan/SimDebugBuilder.hxx"

#include <string>
#include <vector>

#include "kernos/Registry.hxx"
#include "scribe/Journal.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamBuilder {

namespace {

const int simDebugBuilderClass =
    OM::registry::add_host_class_of<SimDebugBuilder>("Velkor::CamBuilder::SimDebugBuilder", "Velkor::JAX_BUILDER");

// The handler answers 0 when apply returns true, and 1 when no builder is found or apply refuses.
// The && keeps apply from running on a null builder.
template <class Apply>
void install_sim_debug_operation(int number, Apply apply)
{
    scribe::set_default_handler("SIM.SimDebugBuilder", number, [apply](std::vector<JAM::Argument>& arguments) {
        auto* builder = scribe::object_argument<SimDebugBuilder>(arguments, simDebugBuilderClass);
        return builder && apply(builder, arguments) ? 0 : 1;
    });
}

const int simDebugJournal = [] {
    install_sim_debug_operation(1, [](SimDebugBuilder* b, const std::vector<JAM::Argument>& a) {
        const int* type = scribe::argument<int>(a, 1);
        // The setter returns nothing, so the comma supplies true. A missing argument stops the &&
        // early and leaves the builder as it was.
        return type && (b->SetDriverType(*type), true);
    });
    install_sim_debug_operation(2, [](SimDebugBuilder* b, const std::vector<JAM::Argument>& a) {
        const int* index = scribe::argument<int>(a, 1);
        const bool* on = scribe::argument<bool>(a, 2);
        return index && on && (b->SetOptionFlag(*index, *on), true);
    });
    install_sim_debug_operation(3, [](SimDebugBuilder* b, const std::vector<JAM::Argument>& a) {
        const int* index = scribe::argument<int>(a, 1);
        const bool* on = scribe::argument<bool>(a, 2);
        return index && on && (b->SetTraceFlag(*index, *on), true);
    });
    install_sim_debug_operation(4, [](SimDebugBuilder* b, const std::vector<JAM::Argument>& a) {
        const char* name = scribe::text_argument(a, 1);
        return name && (b->SetOutputFile(name), true);
    });
    install_sim_debug_operation(5, [](SimDebugBuilder* b, const std::vector<JAM::Argument>& a) {
        const int* type = scribe::argument<int>(a, 1);
        return type && (b->SetKinematicModelType(*type), true);
    });
    install_sim_debug_operation(6, [](SimDebugBuilder* b, const std::vector<JAM::Argument>&) {
        b->ShowKinematicModelState();
        return true;
    });
    return 0;
}();

} // namespace

bool SimDebugBuilder::GetOptionFlag(int index) const
{
    // The range test comes first because operator[] on a vector is unchecked. With 9 flags, index
    // 8 is the last that is read; 9 or -1 reads as off.
    return index >= 0 && index < OptionFlagCount && m_options[index];
}

bool SimDebugBuilder::GetTraceFlag(int index) const { return index >= 0 && index < TraceFlagCount && m_traces[index]; }

void SimDebugBuilder::SetOptionFlag(int index, bool on)
{
    if (index >= 0 && index < OptionFlagCount)
        m_options[index] = on;
}

void SimDebugBuilder::SetTraceFlag(int index, bool on)
{
    if (index >= 0 && index < TraceFlagCount)
        m_traces[index] = on;
}

// The log names the traces that are on, which is what the configurator keeps.
void SimDebugBuilder::CommitTo()
{
    std::string traces;
    // With traces 0, 3 and 12 on, the text is "0 3 12". With none on it stays empty and is still
    // recorded.
    for (int index = 0; index < TraceFlagCount; ++index)
        if (m_traces[index])
            traces += (traces.empty() ? "" : " ") + std::to_string(index);
    standin::record("SimDebugBuilder::CommitTo", standin::args(traces));
    ++m_commits;
}

} // namespace Velkor::CamBuilder
