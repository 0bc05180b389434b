// The host's journalled interface of a name: a component changes builders
// and lists through it so that the journal records the change.
#pragma once

#include "scribe/Journal.hxx"

namespace Velkor::CamUI {

inline Velkor::JAM::Interface* Journalled(const char* name)
{
    return Velkor::JAM::ClassInitializer::GetJournalledInterface(name);
}

// The journalled "Builder" interface, which every builder answers.
constexpr const char* BuilderInterface = "Builder";
constexpr int BuilderCommitOperation = 1; // builder

// Commits the builder through the journal; answers the interface's result.
inline int CommitBuilder(const Velkor::OM::Object* builder)
{
    return Journalled(BuilderInterface)->Call(BuilderCommitOperation, {OM_ask_object_tag(builder)});
}

} // namespace Velkor::CamUI
