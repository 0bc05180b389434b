// The journalled "CAM.CutLevel" operations, as the Cut Levels dialog and its
// blocks call them: the builder's tag first, then the operation's arguments
// (the operations and their arguments are listed with the builder).
#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

#include "artisan/CutLevel.hxx"
#include "framework/CamUI_Journalled.hxx"

namespace Velkor::CamUI {

[[nodiscard]] inline int JournalCutLevel(Velkor::CamBuilder::CutLevel* builder, int operation,
                           std::initializer_list<Velkor::JAM::Argument> arguments = {})
{
    // Appended after the tag, not inserted before the arguments: the release
    // build's compiler misreads an insertion at the front of a vector of these.
    std::vector<Velkor::JAM::Argument> all;
    all.reserve(arguments.size() + 1);
    all.emplace_back(OM_ask_object_tag(builder));
    for (const Velkor::JAM::Argument& argument : arguments)
        all.push_back(argument);
    return Journalled("CAM.CutLevel")->Call(operation, std::move(all));
}

} // namespace Velkor::CamUI
