/*
 * Plays back a scripted cut-region computation. Message batches wait in one static list until the
 * next computation takes them, hands each to the callback, and then returns or raises the scripted
 * outcome. Batches not taken by then are dropped on reset.
 */
#include "lathedlg/TurnCutRegions.hxx"

#include "kernos/Error.hxx"
#include "machina/Param.hxx"
#include "standin/Standin.hxx"

namespace {

std::vector<std::vector<std::string>>& TurnCutRegionBatches()
{
    static std::vector<std::vector<std::string>> batches;
    return batches;
}

const bool turnCutRegionsReset = [] {
    standin::on_reset([] { TurnCutRegionBatches().clear(); });
    return true;
}();

} // namespace

void PARAM_script_region_messages(std::vector<std::vector<std::string>> batches)
{
    TurnCutRegionBatches() = std::move(batches);
}

int PARAM_compute_cut_regions(Velkor::PARAM* param, PARAM_region_messages_fn collect)
{
    std::vector<std::vector<std::string>> batches;
    // Swapping empties the shared list before any callback runs, so batches scripted from inside a
    // callback wait for the next computation instead of changing this loop.
    batches.swap(TurnCutRegionBatches());
    const int error = standin::next_answer("cut region error", 0);
    const int result = standin::next_answer("cut regions", 0);
    standin::record("PARAM_compute_cut_regions", standin::args(param, static_cast<int>(batches.size())),
                    error ? "error " + std::to_string(error) : std::to_string(result));
    for (const auto& batch : batches) {
        std::vector<const char*> texts;
        for (const std::string& text : batch)
            texts.push_back(text.c_str());
        // The closing null counts: a batch of two texts reaches the callback with count 3, while
        // the record below says 2. The pointers refer to the batch's own strings, so they end with
        // this computation.
        texts.push_back(nullptr);
        const int answer = collect ? collect(static_cast<int>(texts.size()), texts.data()) : 0;
        standin::record("PARAM_region_messages", standin::args(static_cast<int>(batch.size())), std::to_string(answer));
    }
    // Checked after the loop, so a failing computation still reports its messages first.
    if (error)
        ERROR_raise(__FILE__, __LINE__, error, "cut regions failed");
    return result;
}

bool PARAM_is_region_error(Velkor::PARAM* param, int code)
{
    const bool accepted = standin::next_answer("region error accepted", 0) != 0;
    standin::record("PARAM_is_region_error", standin::args(param, code), accepted ? "true" : "false");
    return accepted;
}

void PARAM_cut_regions_computed(Velkor::PARAM* param)
{
    standin::record("PARAM_cut_regions_computed", standin::args(param));
}
