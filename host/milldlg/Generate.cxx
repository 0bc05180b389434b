/*
 * Five entry points hand their own name and the operation to one shared routine, which takes the
 * scripted answer for that name, logs the call and lists the operation's name on success. The list
 * is shared by all five, so it keeps the order of generation across operation kinds until a reset
 * empties it.
 */
#include "milldlg/Generate.hxx"

#include <string>
#include <vector>

#include "machina/Param.hxx"
#include "standin/Standin.hxx"

namespace {

std::vector<std::string>& generatedOperations()
{
    static std::vector<std::string> names;
    return names;
}

const int GenerateResetHook = [] {
    standin::on_reset([] { generatedOperations().clear(); });
    return 0;
}();

// Answers 0, 1, 0 for three operations list the first and third only. A null operation is still
// logged and answered, but adds no name.
int generate_planar_path(const char* generator, Velkor::PARAM* operation)
{
    const int answer = standin::next_answer(generator, 0);
    standin::record(generator, standin::args(operation), std::to_string(answer));
    if (answer == 0 && operation)
        generatedOperations().push_back(operation->AskName());
    return answer;
}

} // namespace

int UI_PMPM_generate_tool_path(Velkor::PARAM* operation)
{
    return generate_planar_path("UI_PMPM_generate_tool_path", operation);
}

int UI_PMPL_generate_tool_path(Velkor::PARAM* operation)
{
    return generate_planar_path("UI_PMPL_generate_tool_path", operation);
}

int UI_PMCV_generate_tool_path(Velkor::PARAM* operation)
{
    return generate_planar_path("UI_PMCV_generate_tool_path", operation);
}

int UI_PMZL_generate_tool_path(Velkor::PARAM* operation)
{
    return generate_planar_path("UI_PMZL_generate_tool_path", operation);
}

int UI_PME_generate_tool_path(Velkor::PARAM* operation)
{
    return generate_planar_path("UI_PME_generate_tool_path", operation);
}

namespace milldlg {
// The reference is to the live list: it grows with later generations and a reset empties it, so
// copy it to keep a snapshot.
const std::vector<std::string>& generated_operations() { return generatedOperations(); }
} // namespace milldlg
