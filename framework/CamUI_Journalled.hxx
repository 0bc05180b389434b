// The host's journalled interface of a name: a component changes builders
// and lists through it so that the journal records the change.
#pragma once

#include "artisan/Builder.hxx"
#include "framework/CamUI_ErrorReport.hxx"
#include "scribe/Journal.hxx"

namespace Velkor::CamUI {

inline Velkor::JAM::Interface* Journalled(const char* name)
{
    return Velkor::JAM::ClassInitializer::GetJournalledInterface(name);
}

// A host answer other than 0 is shown to the user, once, here, on the dialog
// `component` sits in; answers whether the call was accepted.
inline bool AcceptedOrReported(const Velkor::UICOMP* component, int answer)
{
    if (answer != 0)
        ReportOnDialog(component, answer);
    return answer == 0;
}

// The same, read the other way: whether the host refused (and the user was told).
inline bool RefusedAndReported(const Velkor::UICOMP* component, int answer)
{
    return !AcceptedOrReported(component, answer);
}

// A write of what a widget shows (`write` answers the host's code). Refused,
// the user is told once (on the dialog of `component`) and `showHeld` puts the widget back to what the
// builder holds; raised, the widget is put back and the error goes on to the
// host. Answers whether the builder took it.
template <class Write, class ShowHeld>
bool WrittenOrShowingHeld(const Velkor::UICOMP* component, Write write, ShowHeld showHeld)
{
    int answer = 0;
    try {
        answer = write();
    } catch (...) {
        showHeld();
        throw;
    }
    if (AcceptedOrReported(component, answer))
        return true;
    showHeld();
    return false;
}

// The host's "Builder" interface: (builder tag[, out value]) commits the builder.
constexpr const char* BuilderInterface = "Builder";
constexpr int CommitBuilderOperation = 1;

// Commits the builder through the journal; answers the host's result.
[[nodiscard]] inline int CommitBuilder(Velkor::JAX_BASE_BUILDER* builder)
{
    return Journalled(BuilderInterface)->Call(CommitBuilderOperation, {OM_ask_object_tag(builder)});
}

// The same commit, with the out value the host hands back in `committed`.
[[nodiscard]] inline int CommitBuilder(Velkor::JAX_BASE_BUILDER* builder, int* committed)
{
    return Journalled(BuilderInterface)->Call(CommitBuilderOperation, {OM_ask_object_tag(builder), committed});
}

} // namespace Velkor::CamUI
