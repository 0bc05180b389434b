/*
 * Keeps the finish passes of thread turning as rows of a tool list, column 0 the number of passes
 * and column 1 the increment. Three journalled operations change the rows through the list's own
 * insert, replace and delete, and the methods below only read them or set the selection. Rows hold
 * doubles, so the pass count is turned back into a whole number on the way out.
 */
#include "artisan/TurnThreadFinishPassesBuilder.hxx"

#include <string>
#include <vector>

#include "kernos/Memory.hxx"
#include "kernos/Registry.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamBuilder {

namespace {

// Has to stand before the journal set-up: statics in one file are initialized in order, and the
// operations below are installed with this class id.
const int finishPassesBuilderClass = OM::registry::add_host_class_of<TurnThreadFinishPassesBuilder>(
    "Velkor::CamBuilder::TurnThreadFinishPassesBuilder", "Velkor::CamBuilder::ToolListBuilder");

const int finishPassesJournal [[maybe_unused]] = [] {
    const char* name = "CAM.TurnThreadFinishPassesBuilder";
    // Argument 0 is the builder's tag, so the values start at 1. Inserting at the row count
    // appends: with three rows the new one gets index 3.
    install_list_operation(name, 1, finishPassesBuilderClass,
                           [](ToolListBuilder& builder, std::vector<JAM::Argument>& arguments) {
                               std::vector<double> entry;
                               return count_and_value_arguments(arguments, 1, entry) &&
                                      builder.InsertRowWithinLimit(builder.GetNumberOfRows(), entry);
                           });
    // The index takes argument 1, which moves the values to 2. The order of the tests matters: the
    // index is dereferenced only after it is known to be there.
    install_list_operation(name, 2, finishPassesBuilderClass,
                           [](ToolListBuilder& builder, std::vector<JAM::Argument>& arguments) {
                               const int* index = scribe::argument<int>(arguments, 1);
                               std::vector<double> entry;
                               return index && count_and_value_arguments(arguments, 2, entry) &&
                                      builder.ReplaceRow(*index, entry);
                           });
    install_list_operation(name, 3, finishPassesBuilderClass,
                           [](ToolListBuilder& builder, std::vector<JAM::Argument>& arguments) {
                               const int* index = scribe::argument<int>(arguments, 1);
                               return index && builder.DeleteRow(*index);
                           });
    return 0;
}();

} // namespace

int TurnThreadFinishPassesBuilder::GetEntries(int** passes, double** increments) const
{
    const int count = GetNumberOfEntries();
    standin::record("TurnThreadFinishPassesBuilder::GetEntries", standin::args(this), std::to_string(count));
    // Cleared before the empty case returns, so the caller never keeps stale pointers. Either
    // output may be null if it is not wanted.
    if (passes)
        *passes = nullptr;
    if (increments)
        *increments = nullptr;
    if (count == 0)
        return 0;
    const auto size = static_cast<std::size_t>(count);
    if (passes) {
        *passes = static_cast<int*>(SM_alloc(sizeof(int) * size));
        // With entries (2, 0.1) and (1, 0.05) the arrays become 2, 1 and 0.1, 0.05, and the answer
        // is 2.
        for (std::size_t at = 0; at < size; ++at)
            (*passes)[at] = static_cast<int>(rows()[at].at(0));
    }
    if (increments)
        *increments = NewColumnArray(1);
    return count;
}

int TurnThreadFinishPassesBuilder::GetNumberOfPasses(int index) const { return static_cast<int>(GetRow(index).at(0)); }

double TurnThreadFinishPassesBuilder::GetIncrement(int index) const { return GetRow(index).at(1); }

void TurnThreadFinishPassesBuilder::SetSelectedTurnThreadFinishPasses(int index)
{
    // Logged before the selection changes; the index is passed on without a check here.
    standin::record("TurnThreadFinishPassesBuilder::SetSelectedTurnThreadFinishPasses", standin::args(this, index));
    SetSelectedIndex(index);
}

} // namespace Velkor::CamBuilder
