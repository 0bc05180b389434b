// The builder of one of a tool's row lists (sections, holder steps, drill
// steps): rows of numbers, the selected row, the most rows it takes, the
// tool it belongs to and the memory pool of the tool's record. Each list's
// builder derives from it and adds its own queries and journalled
// operations (install_list_operation).
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "artisan/Builder.hxx"
#include "scribe/Journal.hxx"

namespace Velkor {
class CUTTER;
class PARAM;
} // namespace Velkor

namespace Velkor::CamBuilder {

class ToolListBuilder : public CamBuilder {
public:
    // The tool the list belongs to; null for a list of no tool.
    PARAM* GetParamObject() const;
    CUTTER* GetTool() const { return m_tool; }
    int GetNumberOfRows() const { return static_cast<int>(m_rows.size()); }
    // Reads outside the rows raise the object model's index error.
    const std::vector<double>& GetRow(int index) const;
#ifdef TESSARO_STANDIN
    // Column `column` of every row in a new array the caller frees (SM_free);
    // null when the list is empty.
    double* NewColumnArray(std::size_t column) const;
#endif
    int GetSelectedIndex() const { return m_selected; }
    int GetMaximumNumberOfRows() const { return m_limit; }
    void SetMemoryPool(void* pool);
    void* GetMemoryPool() const { return m_pool; }

#ifdef TESSARO_STANDIN
    // What the journalled operations do; false when the index is outside.
    [[nodiscard]] bool InsertRow(int index, std::vector<double> values);
    // InsertRow, refused (false) when the list already holds its most rows.
    [[nodiscard]] bool InsertRowWithinLimit(int index, std::vector<double> values);
    [[nodiscard]] bool ReplaceRow(int index, std::vector<double> values);
    [[nodiscard]] bool DeleteRow(int index);
    [[nodiscard]] bool MoveRowUp(int index);
    [[nodiscard]] bool MoveRowDown(int index);
#endif

#ifdef TESSARO_STANDIN
    // Stand-in set-up.
    void SetTool(CUTTER* tool) { m_tool = tool; }
    void AddRow(std::vector<double> values) { m_rows.push_back(std::move(values)); }
    void SetMaximumNumberOfRows(int limit) { m_limit = limit; }
    // Every later call of the journalled operation `number` answers `code`
    // and changes nothing (0: carried out again).
    void RefuseOperation(int number, int code) { m_refusals[number] = code; }
    int Refusal(int number) const;
#endif
    const std::vector<std::vector<double>>& rows() const { return m_rows; }

protected:
    using CamBuilder::CamBuilder;
    friend struct OM::detail::RegistryAccess;
    // The name the builder's calls are recorded under.
    virtual const char* RecordName() const { return "ToolListBuilder"; }
    // Each list's own setter of the selected row logs the call.
    void SetSelectedIndex(int index) { m_selected = index; }

private:
    CUTTER* m_tool = nullptr;
    std::vector<std::vector<double>> m_rows;
    std::map<int, int> m_refusals;
    int m_selected = -1;
    int m_limit = 100;
    void* m_pool = nullptr;
};

using ListOperation = std::function<bool(ToolListBuilder& builder, std::vector<JAM::Argument>& arguments)>;

#ifdef TESSARO_STANDIN
// Installs what operation `number` of the journalled interface
// `interfaceName` does for a list builder of class `classId` given by its
// tag first: a builder missing answers 1, a refused operation its code, an
// operation that `apply` could not carry out 2, else 0.
void install_list_operation(const std::string& interfaceName, int number, int classId, ListOperation apply);
// The `count` doubles from argument `from` on; false when one is missing.
// A (count, value) row from argument `from` on: an int, then a double;
// false when one is missing.
bool count_and_value_arguments(const std::vector<JAM::Argument>& arguments, std::size_t from,
                               std::vector<double>& values);
bool double_arguments(const std::vector<JAM::Argument>& arguments, std::size_t from, std::size_t count,
                      std::vector<double>& values);
#endif

} // namespace Velkor::CamBuilder
