// The journalled "CAM.CutLevel" operations, as the Cut Levels dialog and its
// blocks call them: the builder's tag first, then the operation's arguments
// (the operations and their arguments are listed with the builder).
#pragma once

#include <utility>
#include <vector>

#include "artisan/CutLevel.hxx"
#include "framework/CamUI_Journalled.hxx"

namespace Velkor::CamUI {

inline int JournalCutLevel(Velkor::CamBuilder::CutLevel* builder, int operation,
                           std::vector<Velkor::JAM::Argument> arguments = {})
{
    arguments.insert(arguments.begin(), Velkor::JAM::Argument(OM_ask_object_tag(builder)));
    return Journalled("CAM.CutLevel")->Call(operation, std::move(arguments));
}

} // namespace Velkor::CamUI
