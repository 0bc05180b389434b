/*
 * Keeps a tool's list as rows of doubles and edits it by row index. The editing methods answer a
 * bad index with false and leave the rows as they were, while GetRow throws. Journal operations
 * reach the list through install_list_operation, whose handler finds the builder, asks Refusal and
 * then runs the given edit. The two argument readers at the end turn journal arguments into the
 * values of a row.
 */
#include "artisan/ToolListBuilder.hxx"

#include <utility>

#include "kernos/Memory.hxx"
#include "kernos/Registry.hxx"
#include "machina/Turning.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamBuilder {

namespace {

const int toolListBuilderClass [[maybe_unused]] = OM::registry::add_host_class_of<ToolListBuilder>(
    "Velkor::CamBuilder::ToolListBuilder", "Velkor::CamBuilder::CamBuilder");

bool is_list_row(int index, std::size_t count) { return index >= 0 && static_cast<std::size_t>(index) < count; }

} // namespace

PARAM* ToolListBuilder::GetParamObject() const { return m_tool; }

// The reference points into the list, so inserting or deleting rows can leave it dangling. On an
// empty list the range reported is 0 to -1.
const std::vector<double>& ToolListBuilder::GetRow(int index) const
{
    if (!is_list_row(index, m_rows.size()))
        OM::ThrowIndexOutOfRange(index, 0, GetNumberOfRows() - 1);
    return m_rows[static_cast<std::size_t>(index)];
}

// Rows may differ in length, and a row too short for the column gives 0.0: rows {1, 2.5} and {3}
// give {2.5, 0} for column 1. No pointer to the array is kept here, so it is the caller's to
// release.
double* ToolListBuilder::NewColumnArray(std::size_t column) const
{
    if (m_rows.empty())
        return nullptr;
    auto* values = static_cast<double*>(SM_alloc(sizeof(double) * m_rows.size()));
    for (std::size_t row = 0; row < m_rows.size(); ++row)
        values[row] = column < m_rows[row].size() ? m_rows[row][column] : 0.0;
    return values;
}

void ToolListBuilder::SetMemoryPool(void* pool)
{
    standin::record(std::string(RecordName()) + "::SetMemoryPool", standin::args(this));
    m_pool = pool;
}

// 0 means the operation may go ahead; other values become the handler's return code.
int ToolListBuilder::Refusal(int number) const
{
    auto found = m_refusals.find(number);
    return found == m_refusals.end() ? 0 : found->second;
}

// An index equal to the row count appends: with three rows, 0 to 3 are accepted and 4 is not.
bool ToolListBuilder::InsertRow(int index, std::vector<double> values)
{
    if (index < 0 || static_cast<std::size_t>(index) > m_rows.size())
        return false;
    m_rows.insert(m_rows.begin() + index, std::move(values));
    return true;
}

// The limit is tested first, so a full list refuses even a valid index. InsertRow alone does not
// look at the limit.
bool ToolListBuilder::InsertRowWithinLimit(int index, std::vector<double> values)
{
    return GetNumberOfRows() < GetMaximumNumberOfRows() && InsertRow(index, std::move(values));
}

bool ToolListBuilder::ReplaceRow(int index, std::vector<double> values)
{
    if (!is_list_row(index, m_rows.size()))
        return false;
    m_rows[static_cast<std::size_t>(index)] = std::move(values);
    return true;
}

bool ToolListBuilder::DeleteRow(int index)
{
    if (!is_list_row(index, m_rows.size()))
        return false;
    m_rows.erase(m_rows.begin() + index);
    return true;
}

bool ToolListBuilder::MoveRowUp(int index)
{
    if (!is_list_row(index, m_rows.size()) || index == 0)
        return false;
    std::swap(m_rows[static_cast<std::size_t>(index)], m_rows[static_cast<std::size_t>(index) - 1]);
    return true;
}

bool ToolListBuilder::MoveRowDown(int index)
{
    // The separate test for negatives is needed because -1 + 1 is 0, which would pass as a row.
    if (index < 0 || !is_list_row(index + 1, m_rows.size()))
        return false;
    std::swap(m_rows[static_cast<std::size_t>(index)], m_rows[static_cast<std::size_t>(index) + 1]);
    return true;
}

void install_list_operation(const std::string& interfaceName, int number, int classId, ListOperation apply)
{
    scribe::set_default_handler(interfaceName, number,
                                [number, classId, apply = std::move(apply)](std::vector<JAM::Argument>& arguments) {
                                    auto* builder = scribe::object_argument<ToolListBuilder>(arguments, classId);
                                    if (!builder)
                                        return 1;
                                    // Asked before the edit runs, so a refused operation leaves
                                    // the list untouched.
                                    if (int refusal = builder->Refusal(number))
                                        return refusal;
                                    // Return codes: 0 done, 1 no builder found, 2 the edit
                                    // declined, besides any refusal code.
                                    return apply(*builder, arguments) ? 0 : 2;
                                });
}

bool count_and_value_arguments(const std::vector<JAM::Argument>& arguments, std::size_t from,
                               std::vector<double>& values)
{
    const int* count = scribe::argument<int>(arguments, from);
    const double* value = scribe::argument<double>(arguments, from + 1);
    if (!count || !value)
        return false;
    // The count becomes the row's first double: 3 and 0.5 give {3.0, 0.5}. On failure the values
    // stay as passed in.
    values = {static_cast<double>(*count), *value};
    return true;
}

// Reads count arguments in a row: from 2 with count 3 takes 2, 3 and 4. On failure the values hold
// those read so far, so use them after true only.
bool double_arguments(const std::vector<JAM::Argument>& arguments, std::size_t from, std::size_t count,
                      std::vector<double>& values)
{
    values.clear();
    for (std::size_t at = from; at < from + count; ++at) {
        const double* value = scribe::argument<double>(arguments, at);
        if (!value)
            return false;
        values.push_back(*value);
    }
    return true;
}

} // namespace Velkor::CamBuilder
