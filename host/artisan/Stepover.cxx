/*
 * Carries out the journalled edits of a stepover and of its two lists, and makes the sub-builders
 * behind the getters. Static initialisers register the three classes and then install handlers
 * that find the builder by its tag, check the arguments, ask the lists for a scripted refusal and
 * only then change anything. The handlers answer 0 for done, 1 for unusable arguments, 2 for a
 * change the list turned down, or the refusal code. The stepover builder keeps its sub-builders in
 * one map by role, which the getters fill and cascade_destroy empties.
 */
#include "artisan/Stepover.hxx"

#include <utility>
#include <variant>

#include "artisan/Inheritable.hxx"
#include "kernos/Registry.hxx"
#include "scribe/Journal.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamBuilder {

namespace {

const int stepoverBuilderClass =
    OM::registry::add_host_class_of<StepoverBuilder>("Velkor::CamBuilder::StepoverBuilder", "Velkor::JAX_BUILDER");
const int multipleStepoverClass = OM::registry::add_host_class_of<MultipleStepoverBuilder>(
    "Velkor::CamBuilder::MultipleStepoverBuilder", "Velkor::JAX_BUILDER");
const int stockPerPassClass = OM::registry::add_host_class_of<StockPerPassBuilder>(
    "Velkor::CamBuilder::StockPerPassBuilder", "Velkor::JAX_BUILDER");

using StepoverArguments = std::vector<JAM::Argument>;

// A row operation of "CAM.MultipleStepoverBuilder": the builder's tag, the
// row index, then the row's passes, distance and units where it takes them.
// A refused operation answers the builder's code, a row outside the list 2.
template <class Apply>
void install_row_operation(int number, Apply apply)
{
    // The handler runs long after this function has returned, so it holds its own copies of number
    // and apply.
    scribe::set_default_handler("CAM.MultipleStepoverBuilder", number, [number, apply](StepoverArguments& arguments) {
        auto* builder = scribe::object_argument<MultipleStepoverBuilder>(arguments, multipleStepoverClass);
        const int* index = scribe::argument<int>(arguments, 1);
        if (!builder || !index)
            return 1;
        // The refusal is asked for before apply runs, so a refused operation leaves the rows as
        // they were. It also wins over a bad index: a refused delete of row 99 answers the refusal
        // code, not 2.
        if (int refusal = builder->Refusal(number))
            return refusal;
        // For insert and replace, a 2 can also mean that the passes, distance or units could not
        // be read, since row_values is part of apply.
        return apply(*builder, *index, arguments) ? 0 : 2;
    });
}

bool row_values(const StepoverArguments& arguments, int& passes, double& distance, int& units)
{
    const int* p = scribe::argument<int>(arguments, 2);
    const double* d = scribe::argument<double>(arguments, 3);
    const int* u = scribe::argument<int>(arguments, 4);
    if (!p || !d || !u)
        return false;
    // The outputs are written only when all three arguments are there, so a failure leaves the
    // caller's values untouched.
    passes = *p;
    distance = *d;
    units = *u;
    return true;
}

// "CAM.StepoverBuilder" operation 2 sets the method: the builder's tag, the method.
const int stepoverTypeJournal = [] {
    scribe::set_default_handler("CAM.StepoverBuilder", 2, [](StepoverArguments& arguments) {
        auto* builder = scribe::object_argument<StepoverBuilder>(arguments, stepoverBuilderClass);
        const int* method = scribe::argument<int>(arguments, 1);
        if (!builder || !method)
            return 1;
        // The method is stored as an int because GetStepoverType looks for that alternative; a
        // value of another type would read back as 0.
        builder->SetProperty("stepover_type", *method);
        return 0;
    });
    // Operation 4 sets where the stepover applies: the builder's tag, 0 on the plane or 1 on the part.
    scribe::set_default_handler("CAM.StepoverBuilder", StepoverBuilder::SetAppliedOptionOperation,
                                [](StepoverArguments& arguments) {
                                    auto* builder = scribe::object_argument<StepoverBuilder>(arguments,
                                                                                           stepoverBuilderClass);
                                    const int* option = scribe::argument<int>(arguments, 1);
                                    if (!builder || !option)
                                        return 1;
                                    builder->SetAppliedOption(*option);
                                    return 0;
                                });
    return 0;
}();

const int stepoverJournal = [] {
    install_row_operation(1, [](MultipleStepoverBuilder& b, int index, const StepoverArguments& arguments) {
        int passes = 0, units = 0;
        double distance = 0.0;
        return row_values(arguments, passes, distance, units) && b.Insert(index, passes, distance, units);
    });
    install_row_operation(2, [](MultipleStepoverBuilder& b, int index, const StepoverArguments& arguments) {
        int passes = 0, units = 0;
        double distance = 0.0;
        return row_values(arguments, passes, distance, units) && b.Replace(index, passes, distance, units);
    });
    install_row_operation(3, [](MultipleStepoverBuilder& b, int index, const StepoverArguments&) { return b.Delete(index); });
    install_row_operation(4, [](MultipleStepoverBuilder& b, int index, const StepoverArguments&) { return b.MoveUp(index); });
    install_row_operation(5, [](MultipleStepoverBuilder& b, int index, const StepoverArguments&) { return b.MoveDown(index); });
    // "CAM.StockPerPassBuilder" operation 1: the builder's tag, the pass, the stock.
    scribe::set_default_handler("CAM.StockPerPassBuilder", 1, [](StepoverArguments& arguments) {
        auto* builder = scribe::object_argument<StockPerPassBuilder>(arguments, stockPerPassClass);
        const int* pass = scribe::argument<int>(arguments, 1);
        const double* stock = scribe::argument<double>(arguments, 2);
        if (!builder || !pass || !stock)
            return 1;
        // There is one refusal code for the whole builder here, as it has a single journalled
        // operation, while the multiple stepover builder keeps a code per operation number.
        if (int refusal = builder->Refusal())
            return refusal;
        return builder->SetStock(*pass, *stock) ? 0 : 2;
    });
    return 0;
}();

// True for 0 up to count - 1: with three rows 0, 1 and 2 pass and 3 does not, and an empty list
// has no valid index. The sign is tested before the cast, as a negative int turns into a huge
// unsigned number.
bool is_row(int index, std::size_t count) { return index >= 0 && static_cast<std::size_t>(index) < count; }

} // namespace

const MultipleStepoverBuilder::Entry& MultipleStepoverBuilder::Row(int index) const
{
    // On an empty list the range reported in the error is 0 to -1. The reference returned
    // otherwise points into the vector, so it must not be kept across an insert or delete.
    if (!is_row(index, m_rows.size()))
        OM::ThrowIndexOutOfRange(index, 0, GetNumberOfItems() - 1);
    return m_rows[static_cast<std::size_t>(index)];
}

void MultipleStepoverBuilder::SetSelectedItem(int index)
{
    standin::record("MultipleStepoverBuilder::SetSelectedItem", standin::args(this, index));
    m_selected = index;
}

int MultipleStepoverBuilder::Refusal(int number) const
{
    // An operation without an entry and one whose code was set back to 0 look the same to the
    // handler: both are carried out.
    auto found = m_refusals.find(number);
    return found == m_refusals.end() ? 0 : found->second;
}

bool MultipleStepoverBuilder::Insert(int index, int passes, double distance, int units)
{
    // Unlike the other row methods this one accepts an index equal to the row count, which
    // appends. With two rows, 0 and 1 insert before a row, 2 adds at the end and 3 is turned down;
    // is_row would wrongly reject the 2.
    if (index < 0 || static_cast<std::size_t>(index) > m_rows.size())
        return false;
    m_rows.insert(m_rows.begin() + index, Entry{passes, distance, units});
    return true;
}

bool MultipleStepoverBuilder::Replace(int index, int passes, double distance, int units)
{
    if (!is_row(index, m_rows.size()))
        return false;
    m_rows[static_cast<std::size_t>(index)] = Entry{passes, distance, units};
    return true;
}

bool MultipleStepoverBuilder::Delete(int index)
{
    if (!is_row(index, m_rows.size()))
        return false;
    // The rows after this one move up by one, so an index a caller holds for a later row then
    // names its successor.
    m_rows.erase(m_rows.begin() + index);
    return true;
}

bool MultipleStepoverBuilder::MoveUp(int index)
{
    // Row 0 has nothing above it. Without that test the unsigned index - 1 below would wrap round
    // and reach far outside the vector.
    if (!is_row(index, m_rows.size()) || index == 0)
        return false;
    std::swap(m_rows[static_cast<std::size_t>(index)], m_rows[static_cast<std::size_t>(index) - 1]);
    return true;
}

bool MultipleStepoverBuilder::MoveDown(int index)
{
    // The test is on the lower neighbour, which must exist for the swap. With three rows, index 2
    // fails because 3 is no row. Index -1 would pass that test, as its neighbour is row 0, so the
    // sign needs its own check.
    if (!is_row(index + 1, m_rows.size()) || index < 0)
        return false;
    std::swap(m_rows[static_cast<std::size_t>(index)], m_rows[static_cast<std::size_t>(index) + 1]);
    return true;
}

double StockPerPassBuilder::GetStock(int pass) const
{
    if (!is_row(pass, m_stocks.size()))
        OM::ThrowIndexOutOfRange(pass, 0, GetNumberOfPasses() - 1);
    return m_stocks[static_cast<std::size_t>(pass)];
}

bool StockPerPassBuilder::SetStock(int pass, double stock)
{
    // A pass outside the list is reported as false, which the handler turns into 2, whereas
    // GetStock raises the index error for the same pass.
    if (!is_row(pass, m_stocks.size()))
        return false;
    m_stocks[static_cast<std::size_t>(pass)] = stock;
    return true;
}

// Finds or makes the sub-builder of a role. The lookup adds a null entry for a new role, and
// because part is a reference into the map, the assignment stores the new object there for later
// calls. The class name counts only on the first call. The callers cast the result without a
// check, so a role must be asked for with one class throughout.
OM::Object* StepoverBuilder::Part(Role role, const char* className)
{
    OM::Object*& part = m_parts[role];
    if (!part)
        part = host_create<OM::Object>(className);
    return part;
}

InheritableToolDepBuilder* StepoverBuilder::ToolDep(Role role)
{
    return static_cast<InheritableToolDepBuilder*>(Part(role, "Velkor::CamBuilder::InheritableToolDepBuilder"));
}

InheritableDoubleBuilder* StepoverBuilder::Double(Role role)
{
    return static_cast<InheritableDoubleBuilder*>(Part(role, "Velkor::CamBuilder::InheritableDoubleBuilder"));
}

MultipleStepoverBuilder* StepoverBuilder::GetMultipleBuilder()
{
    return static_cast<MultipleStepoverBuilder*>(Part(Multiple, "Velkor::CamBuilder::MultipleStepoverBuilder"));
}

StockPerPassBuilder* StepoverBuilder::GetStockPerPassBuilder()
{
    return static_cast<StockPerPassBuilder*>(Part(StockPerPass, "Velkor::CamBuilder::StockPerPassBuilder"));
}

int StepoverBuilder::GetStepoverType() const
{
    // An unset property, or one holding something other than an int, gives 0.
    PropertyValue value = GetProperty("stepover_type");
    return std::holds_alternative<int>(value) ? std::get<int>(value) : 0;
}

// The sub-builders go with the builder.
void StepoverBuilder::cascade_destroy()
{
    // The map is emptied before the first deletion, so a call that comes back to this builder
    // meanwhile finds no half-deleted parts. A part that has already been deleted elsewhere is
    // skipped by the is_live test, which avoids deleting it twice. The base class goes last, when
    // the parts are gone.
    std::map<int, OM::Object*> parts;
    parts.swap(m_parts);
    for (const auto& [role, part] : parts)
        if (part && OM::registry::is_live(part))
            OM_delete_object(part);
    JAX_BUILDER::cascade_destroy();
}

// The pattern of the tool-dependent getters below: ToolDep runs first, as an argument, so the
// sub-builder exists before standin::answered sees it. The inheritable double getters, and those
// of the two lists, return their part directly. A new getter needs a role of its own, since two
// getters sharing a role would share one sub-builder.
InheritableToolDepBuilder* StepoverBuilder::GetDistanceBuilder()
{
    return standin::answered("StepoverBuilder::GetDistanceBuilder", this, ToolDep(Distance));
}

InheritableToolDepBuilder* StepoverBuilder::GetDistanceMaximumBuilder()
{
    return standin::answered("StepoverBuilder::GetDistanceMaximumBuilder", this, ToolDep(DistanceMaximum));
}

InheritableToolDepBuilder* StepoverBuilder::GetDistanceMinimumBuilder()
{
    return standin::answered("StepoverBuilder::GetDistanceMinimumBuilder", this, ToolDep(DistanceMinimum));
}

InheritableToolDepBuilder* StepoverBuilder::GetToolDependentScallop()
{
    return standin::answered("StepoverBuilder::GetToolDependentScallop", this, ToolDep(ToolDependentScallop));
}

InheritableToolDepBuilder* StepoverBuilder::GetVerticalLimitBuilder()
{
    return standin::answered("StepoverBuilder::GetVerticalLimitBuilder", this, ToolDep(VerticalLimit));
}

InheritableToolDepBuilder* StepoverBuilder::GetHorizontalLimitBuilder()
{
    return standin::answered("StepoverBuilder::GetHorizontalLimitBuilder", this, ToolDep(HorizontalLimit));
}

InheritableToolDepBuilder* StepoverBuilder::GetMaximumBuilder()
{
    return standin::answered("StepoverBuilder::GetMaximumBuilder", this, ToolDep(Maximum));
}

InheritableToolDepBuilder* StepoverBuilder::GetMaximumVariableBuilder()
{
    return standin::answered("StepoverBuilder::GetMaximumVariableBuilder", this, ToolDep(MaximumVariable));
}

InheritableToolDepBuilder* StepoverBuilder::GetMinimumVariableBuilder()
{
    return standin::answered("StepoverBuilder::GetMinimumVariableBuilder", this, ToolDep(MinimumVariable));
}

InheritableToolDepBuilder* StepoverBuilder::GetMaxVariableOnlyBuilder()
{
    return standin::answered("StepoverBuilder::GetMaxVariableOnlyBuilder", this, ToolDep(MaxVariableOnly));
}

InheritableToolDepBuilder* StepoverBuilder::GetMaximumAverageBuilder()
{
    return standin::answered("StepoverBuilder::GetMaximumAverageBuilder", this, ToolDep(MaximumAverage));
}

InheritableToolDepBuilder* StepoverBuilder::GetMinimumAverageBuilder()
{
    return standin::answered("StepoverBuilder::GetMinimumAverageBuilder", this, ToolDep(MinimumAverage));
}

InheritableToolDepBuilder* StepoverBuilder::GetMaxAverageOnlyBuilder()
{
    return standin::answered("StepoverBuilder::GetMaxAverageOnlyBuilder", this, ToolDep(MaxAverageOnly));
}

} // namespace Velkor::CamBuilder
