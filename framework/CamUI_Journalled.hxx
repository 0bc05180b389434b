// The host's journalled interface of a name: a component changes builders
// and lists through it so that the journal records the change.
#pragma once

#include "scribe/Journal.hxx"

namespace Velkor::CamUI {

inline Velkor::JAM::Interface* Journalled(const char* name)
{
    return Velkor::JAM::ClassInitializer::GetJournalledInterface(name);
}

} // namespace Velkor::CamUI
