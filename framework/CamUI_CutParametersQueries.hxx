// The host's unjournalled "CAM.CutParameters" queries: each takes the cut
// parameters' tag and an out value.
#pragma once

#include "kernos/OM.hxx"
#include "scribe/Journal.hxx"

namespace Velkor::CamUI {

constexpr const char* CutParametersQueries = "CAM.CutParameters";
// The in-process workpiece type.
constexpr int AskIpwTypeQuery = 1;
// How the in-process workpiece is used as geometry.
constexpr int AskIpwUsageQuery = 5;

// The int answer of the unjournalled `interface` operation about `object`
// (its tag and an out value); 0 without the object.
inline int AskUnjournalledInt(const char* interface, int operation, const Velkor::OM::Object* object)
{
    int value = 0;
    if (object)
        // A query: a refusal leaves the out value at 0, which callers read as "none".
        static_cast<void>(Velkor::JAM::ClassInitializer::GetUnjournalledInterface(interface)->Call(
            operation, {OM_ask_object_tag(object), &value}));
    return value;
}

// The answer of `query` about `cut`; 0 without cut parameters.
inline int AskCutParameters(const Velkor::OM::Object* cut, int query)
{
    return AskUnjournalledInt(CutParametersQueries, query, cut);
}

} // namespace Velkor::CamUI
