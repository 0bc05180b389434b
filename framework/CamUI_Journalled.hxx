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
