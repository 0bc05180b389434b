/*
 * Keeps an ordered list of cuts and increments, and registers at static initialisation the builder
 * class and the default journal handlers that edit the list. A handler finds the builder from the
 * call's arguments, reads the remaining arguments by position and calls one edit method, whose
 * bool decides the answer code. Indices count from zero, and the edits and the single-entry reader
 * check them against the current list.
 */
#include "artisan/CenterlineDrillIncrementBuilder.hxx"

#include <string>

#include "kernos/Registry.hxx"
#include "scribe/Journal.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamBuilder {

namespace {

constexpr const char* CenterlineIncrementInterface = "CAM.CenterlineDrillVariableIncrementBuilder";

// The id is kept because each handler passes it on when it looks up its builder.
const int centerlineIncrementBuilderClass = OM::registry::add_host_class_of<CenterlineDrillVariableIncrementBuilder>(
    "Velkor::CamBuilder::CenterlineDrillVariableIncrementBuilder", "Velkor::CamBuilder::CamBaseBuilder");

using CenterlineIncrementOperation =
    bool (*)(CenterlineDrillVariableIncrementBuilder& builder, const std::vector<JAM::Argument>& arguments);

// A builder missing answers 1, an operation that could not be carried out 2.
void InstallCenterlineIncrementOperation(int number, CenterlineIncrementOperation apply)
{
    // The function pointer is captured by value, since the handler runs long after this function
    // has returned.
    scribe::set_default_handler(CenterlineIncrementInterface, number, [apply](std::vector<JAM::Argument>& arguments) {
        auto* builder = scribe::object_argument<CenterlineDrillVariableIncrementBuilder>(
            arguments, centerlineIncrementBuilderClass);
        if (!builder)
            return 1;
        return apply(*builder, arguments) ? 0 : 2;
    });
}

const int centerlineIncrementJournal [[maybe_unused]] = [] {
    InstallCenterlineIncrementOperation(2, [](auto& builder, const auto& arguments) {
        // Position 0 is the builder, so the operation's own arguments start at 1. The pointers are
        // tested before they are dereferenced, so a missing argument gives false, which the
        // handler answers as 2.
        const int* cuts = scribe::argument<int>(arguments, 1);
        const double* increment = scribe::argument<double>(arguments, 2);
        return cuts && increment && builder.AppendEntry(*cuts, *increment);
    });
    InstallCenterlineIncrementOperation(3, [](auto& builder, const auto& arguments) {
        const int* index = scribe::argument<int>(arguments, 1);
        const int* cuts = scribe::argument<int>(arguments, 2);
        const double* increment = scribe::argument<double>(arguments, 3);
        return index && cuts && increment && builder.ReplaceEntry(*index, *cuts, *increment);
    });
    InstallCenterlineIncrementOperation(4, [](auto& builder, const auto& arguments) {
        const int* index = scribe::argument<int>(arguments, 1);
        return index && builder.DeleteEntry(*index);
    });
    return 0;
}();

} // namespace

int CenterlineDrillVariableIncrementBuilder::GetNumberOfVariableIncrementItems() const
{
    return static_cast<int>(m_entries.size());
}

int CenterlineDrillVariableIncrementBuilder::GetVariableIncrementItems(int* cuts, double* increments, int room) const
{
    int written = 0;
    for (const Entry& entry : m_entries) {
        // With 5 entries and a room of 3, three are written and 3 is returned; a room of zero or
        // less writes nothing. Either array may be null, and the count still advances.
        if (written >= room)
            break;
        if (cuts)
            cuts[written] = entry.cuts;
        if (increments)
            increments[written] = entry.increment;
        ++written;
    }
    standin::record("CenterlineDrillVariableIncrementBuilder::GetVariableIncrementItems",
                    standin::args(this, room), std::to_string(written));
    return written;
}

bool CenterlineDrillVariableIncrementBuilder::GetVariableIncrementItem(int index, int* cuts, double* increment) const
{
    // Recorded ahead of the range check, so refused indices show up in the record too.
    standin::record("CenterlineDrillVariableIncrementBuilder::GetVariableIncrementItem", standin::args(this, index),
                    IsEntry(index) ? "true" : "false");
    if (!IsEntry(index))
        return false;
    const Entry& entry = m_entries[static_cast<std::size_t>(index)];
    if (cuts)
        *cuts = entry.cuts;
    if (increment)
        *increment = entry.increment;
    return true;
}

void CenterlineDrillVariableIncrementBuilder::SetSelectedVariableIncrementItem(int index)
{
    standin::record("CenterlineDrillVariableIncrementBuilder::SetSelectedVariableIncrementItem",
                    standin::args(this, index));
    m_selected = index;
}

bool CenterlineDrillVariableIncrementBuilder::AppendEntry(int cuts, double increment)
{
    m_entries.push_back({cuts, increment});
    return true;
}

bool CenterlineDrillVariableIncrementBuilder::ReplaceEntry(int index, int cuts, double increment)
{
    if (!IsEntry(index))
        return false;
    // Overwrites in place, so the order and the other entries' indices stay the same.
    m_entries[static_cast<std::size_t>(index)] = {cuts, increment};
    return true;
}

bool CenterlineDrillVariableIncrementBuilder::DeleteEntry(int index)
{
    if (!IsEntry(index))
        return false;
    // Later entries move down by one: after deleting index 1 of 4, the former entry 2 is found at
    // 1. The check above matters because erasing at the end position is undefined.
    m_entries.erase(m_entries.begin() + index);
    return true;
}

} // namespace Velkor::CamBuilder
