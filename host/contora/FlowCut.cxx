/*
 * Answers whether flow cut uses the true reference tool from one flag shared by the operations,
 * which set_true_reference_tool writes and a reset puts back to false; each query is logged with
 * its answer.
 */
#include "contora/FlowCut.hxx"

#include "machina/Geometry.hxx"
#include "standin/Standin.hxx"

namespace {

bool& trueReferenceTool()
{
    static bool uses = false;
    return uses;
}

const int FlowCutResetHook = [] {
    standin::on_reset([] { trueReferenceTool() = false; });
    return 0;
}();

} // namespace

bool SCOPR_is_fcut_using_true_ref_tool(Velkor::SCOPR* operation)
{
    const bool uses = trueReferenceTool();
    standin::record("SCOPR_is_fcut_using_true_ref_tool", standin::args(operation), standin::arg_text(uses));
    return uses;
}

namespace contora {
void set_true_reference_tool(bool uses) { trueReferenceTool() = uses; }
} // namespace contora
