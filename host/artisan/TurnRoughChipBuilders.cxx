/*
 * Reads the relief cut, relief plunge and chip control settings from named properties and keeps
 * the chip control's variable increments as a list of rows. ChipControl makes the constant
 * increment and distance as inheriting values on its parameter object, and the list as a plain
 * part. Journal operations edit the list by row index, while GetEntries copies it out as pass
 * counts and increments.
 */
#include "artisan/TurnRoughChipBuilders.hxx"

#include <vector>

#include "artisan/Inheritable.hxx"
#include "artisan/PropertyReads.hxx"
#include "kernos/Registry.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamBuilder {

namespace {

enum ChipControlPart { ConstIncrementPart, VariableIncrementPart, DistancePart };

const int reliefCutBuilderClass [[maybe_unused]] = OM::registry::add_host_class_of<ReliefCutBuilder>(
    "Velkor::CamBuilder::ReliefCutBuilder", "Velkor::CamBuilder::CamBuilder");
const int reliefPlungeBuilderClass [[maybe_unused]] = OM::registry::add_host_class_of<ReliefPlungeBuilder>(
    "Velkor::CamBuilder::ReliefPlungeBuilder", "Velkor::CamBuilder::CamBuilder");
const int chipControlClass [[maybe_unused]] =
    OM::registry::add_host_class_of<ChipControl>("Velkor::CamBuilder::ChipControl", "Velkor::CamBuilder::CamBuilder");
// Kept as a class id, not just for its side effect: the journal set-up below passes it on.
// Definitions in one source file initialise in order, so this one must stay above
// variableIncrementJournal.
const int variableIncrementBuilderClass = OM::registry::add_host_class_of<TurnRoughVariableIncrementBuilder>(
    "Velkor::CamBuilder::TurnRoughVariableIncrementBuilder", "Velkor::CamBuilder::ToolListBuilder");

const int variableIncrementJournal [[maybe_unused]] = [] {
    const char* name = "CAM.TurnRoughVariableIncrementBuilder";
    // Operation 1 inserts, 2 replaces, 3 deletes and 4 moves a row up. The && chain sets the
    // order: the index pointer is tested before it is dereferenced, and entry is filled before it
    // is used. Only the insert goes through the row limit, since the others do not add a row.
    install_list_operation(name, 1, variableIncrementBuilderClass,
                           [](ToolListBuilder& builder, std::vector<JAM::Argument>& arguments) {
                               const int* index = scribe::argument<int>(arguments, 1);
                               std::vector<double> entry;
                               return index && count_and_value_arguments(arguments, 2, entry) &&
                                      builder.InsertRowWithinLimit(*index, entry);
                           });
    install_list_operation(name, 2, variableIncrementBuilderClass,
                           [](ToolListBuilder& builder, std::vector<JAM::Argument>& arguments) {
                               const int* index = scribe::argument<int>(arguments, 1);
                               std::vector<double> entry;
                               return index && count_and_value_arguments(arguments, 2, entry) &&
                                      builder.ReplaceRow(*index, entry);
                           });
    install_list_operation(name, 3, variableIncrementBuilderClass,
                           [](ToolListBuilder& builder, std::vector<JAM::Argument>& arguments) {
                               const int* index = scribe::argument<int>(arguments, 1);
                               return index && builder.DeleteRow(*index);
                           });
    install_list_operation(name, 4, variableIncrementBuilderClass,
                           [](ToolListBuilder& builder, std::vector<JAM::Argument>& arguments) {
                               const int* index = scribe::argument<int>(arguments, 1);
                               return index && builder.MoveRowUp(*index);
                           });
    return 0;
}();

} // namespace

int ReliefCutBuilder::GetMode() const { return IntProperty(*this, "mode", 0); }
int ReliefCutBuilder::GetNumber() const { return IntProperty(*this, "number", 0); }
// The number is returned as stored, without conversion; a caller has to read it together with
// GetDepthUnit. The same goes for each distance and its unit.
double ReliefCutBuilder::GetDepth() const { return DoubleProperty(*this, "depth", 0.0); }
int ReliefCutBuilder::GetDepthUnit() const { return IntProperty(*this, "depthunit", 0); }
double ReliefCutBuilder::GetDistance() const { return DoubleProperty(*this, "distance", 0.0); }
int ReliefCutBuilder::GetDistanceUnit() const { return IntProperty(*this, "distanceunit", 0); }

int ReliefPlungeBuilder::GetType() const { return IntProperty(*this, "type", 0); }
double ReliefPlungeBuilder::GetDistance() const { return DoubleProperty(*this, "distance", 0.0); }
int ReliefPlungeBuilder::GetUnit() const { return IntProperty(*this, "unit", 0); }

// Column 0 of a row is the pass count, column 1 the increment. Rows {3, 0.5} and {2, 0.25} give
// passes 3, 2 and increments 0.5, 0.25. Either array may be null to skip it; one that is given
// must have room for GetNumberOfRows() items.
void TurnRoughVariableIncrementBuilder::GetEntries(int* passes, double* increments) const
{
    const std::vector<std::vector<double>>& entries = rows();
    for (std::size_t at = 0; at < entries.size(); ++at) {
        // The cast cuts off any fraction, so a stored 2.9 comes out as 2. A row with fewer values
        // than are read makes at() throw.
        if (passes)
            passes[at] = static_cast<int>(entries[at].at(0));
        if (increments)
            increments[at] = entries[at].at(1);
    }
}

void TurnRoughVariableIncrementBuilder::ClearEntries()
{
    // Rows move up after each deletion, so index 0 is right throughout: three rows take three
    // passes. The break stops an endless loop when a deletion is refused, in which case rows
    // remain.
    while (GetNumberOfRows() > 0)
        if (!DeleteRow(0))
            break;
}

int ChipControl::GetType() const { return IntProperty(*this, "type", 0); }
bool ChipControl::GetFirstPlungeOnly() const { return FlagProperty(*this, "first_plunge_only", false); }

// Both values are requested with m_param, so RoughTurningBuilder::GetChipControl calls SetUp
// before it returns this builder.
InheritableDoubleBuilder* ChipControl::Value(int part)
{
    return m_parts.GetInheriting<InheritableDoubleBuilder>(part, "Velkor::CamBuilder::InheritableDoubleBuilder",
                                                           m_param);
}

InheritableDoubleBuilder* ChipControl::GetChipctrlConstIncrementBuilder() { return Value(ConstIncrementPart); }
InheritableDoubleBuilder* ChipControl::GetDistanceBuilder() { return Value(DistancePart); }

// Uses the same container as the inheriting values, so its part number must differ from theirs.
TurnRoughVariableIncrementBuilder* ChipControl::GetVariableIncrementBuilder()
{
    return m_parts.Get<TurnRoughVariableIncrementBuilder>(VariableIncrementPart,
                                                          "Velkor::CamBuilder::TurnRoughVariableIncrementBuilder");
}

void ChipControl::cascade_destroy()
{
    m_parts.DeleteAll();
    CamBuilder::cascade_destroy();
}

void TurnRoughVariableIncrementBuilder::SetSelectedItem(int index)
{
    // Recorded before the selection changes, with the index exactly as the caller gave it.
    standin::record("TurnRoughVariableIncrementBuilder::SetSelectedItem", standin::args(this, index));
    SetSelectedIndex(index);
}

} // namespace Velkor::CamBuilder
