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

// The answer of `query` about `cut`; 0 without cut parameters.
inline int AskCutParameters(const Velkor::OM::Object* cut, int query)
{
    int value = 0;
    if (cut)
        Velkor::JAM::ClassInitializer::GetUnjournalledInterface(CutParametersQueries)
            ->Call(query, {OM_ask_object_tag(cut), &value});
    return value;
}

} // namespace Velkor::CamUI
