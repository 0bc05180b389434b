/*
 * Answers queries on computed cut levels and manages the display context that shows them. The
 * level data stays with the caller: the queries return pointers into it, and a context made by
 * UI_CLV_create only refers to it, so the data must outlive both. Each context ends in
 * UI_CLV_free, which releases it according to where its memory came from.
 */
#include "machina/CutLevelData.hxx"

#include <cstring>
#include <new>
#include <string>

#include "frameset/GraphicsDisplay.hxx"
#include "kernos/Memory.hxx"
#include "kernos/Registry.hxx"
#include "machina/Operation.hxx"
#include "machina/Param.hxx"
#include "standin/Standin.hxx"
#include "toolbelt/ListingWindow.hxx"

struct FLAT_LEVELS_geom_list_s {
    CLV_data_s* data;
};

namespace {

// How far beside the part's axis the level symbols stand by default.
constexpr double LevelSymbolOffset = 50.0;

std::string level_point_text(const double point[3]) { return standin::args(point[0], point[1], point[2]); }

} // namespace

FLAT_LEVELS_geom_list_s* FLAT_LEVELS__ask_geom_list(CLV_data_s* data)
{
    standin::record("FLAT_LEVELS__ask_geom_list");
    // The list is the data seen as geometry: the address of its first member.
    return reinterpret_cast<FLAT_LEVELS_geom_list_s*>(data);
}

const double* CLV__ask_axis(CLV_data_s* data) { return data ? data->axis : nullptr; }

void UI_CLV_calc_display_origin(const FLAT_LEVELS_geom_list_s* list, const double axis[3], double origin[3])
{
    // Undoes the cast made in FLAT_LEVELS__ask_geom_list, so the list must come from there. A null
    // list is taken as a top at the origin.
    const auto* data = reinterpret_cast<const CLV_data_s*>(list);
    // Beside the top of the levels, along the first direction across the axis.
    const double across[3] = {axis[2] != 0.0 || axis[1] != 0.0 ? 1.0 : 0.0, axis[2] == 0.0 && axis[1] == 0.0 ? 1.0 : 0.0,
                              0.0};
    // With axis (0, 0, 1) the direction across is (1, 0, 0), so a top at (0, 0, 0) gives (50, 0,
    // 0). With axis (1, 0, 0) the direction is (0, 1, 0) and the result (0, 50, 0).
    for (int i = 0; i < 3; ++i)
        origin[i] = (data ? data->top[i] : 0.0) + LevelSymbolOffset * across[i];
    standin::record("UI_CLV_calc_display_origin", {}, level_point_text(origin));
}

const CLV_level_s* CLV__ask_bottom_level(CLV_data_s* data)
{
    // Relies on the levels being stored from the top down. The pointer goes into the vector and is
    // lost when the vector reallocates.
    return data && !data->levels.empty() ? &data->levels.back() : nullptr;
}

bool CLV__ask_level_point(CLV_data_s* data, const CLV_level_s* level, double point[3])
{
    // On false the caller's point is left unchanged.
    if (!data || !level)
        return false;
    for (int i = 0; i < 3; ++i)
        point[i] = level->point[i];
    return true;
}

const CLV_level_s* CLV__ask_list(CLV_data_s* data, int* count)
{
    // Null data and an empty list both give a count of 0 and a null result.
    if (count)
        *count = data ? static_cast<int>(data->levels.size()) : 0;
    return data && !data->levels.empty() ? data->levels.data() : nullptr;
}

void CLV_dumpInfo(CLV_data_s* data, Velkor::PARAM* operation)
{
    standin::record("CLV_dumpInfo", standin::args(operation));
    if (!data)
        return;
    base_ListWin_OutputPrintf("Cut levels of %s\n", operation ? operation->AskName() : "");
    // Ranges are stored from 0 but shown from 1, while level numbers already start at 1: range 0,
    // number 1, depth 0 prints "Range 1  Level 1  Depth 0".
    for (const CLV_level_s& level : data->levels)
        base_ListWin_OutputPrintf("Range %d  Level %d  Depth %g\n", level.range + 1, level.number, level.depth);
}

UI_CLV_context_s* UI_CLV_create(CLV_data_s* data, CMEM_pool_s* pool)
{
    standin::record("UI_CLV_create");
    void* memory =
        pool ? CMEM_private_alloc_in_pool(pool, sizeof(UI_CLV_context_s)) : SM_alloc(sizeof(UI_CLV_context_s));
    // Both allocators give raw memory, so the context is constructed in place to get its member
    // defaults. The pooled flag set below tells UI_CLV_free which source was used.
    auto* context = new (memory) UI_CLV_context_s;
    context->data = data;
    context->pooled = pool != nullptr;
    int ranges = 0;
    // The last level decides the count, so the levels must be in range order: ranges 0, 0, 1 give
    // 2. Without levels it stays 0.
    for (const CLV_level_s& level : data ? data->levels : std::vector<CLV_level_s>{})
        ranges = level.range + 1;
    context->rangeCounts[0] = context->rangeCounts[1] = ranges;
    context->levelMode = data ? data->levelMode : 0;
    context->listSelector = data ? data->listSelector : 1;
    return context;
}

void UI_CLV_display_range(UI_CLV_context_s* context, int range, int rangeColour, int levelColour)
{
    standin::record("UI_CLV_display_range", standin::args(range, rangeColour, levelColour));
    frameset::temp_draw("range " + std::to_string(range) + " colour " + std::to_string(rangeColour) + " levels " +
                        std::to_string(levelColour) + (context && context->levelMode ? " mode" : ""));
}

void UI_CLV_free(UI_CLV_context_s* context)
{
    standin::record("UI_CLV_free");
    // Pool memory goes with its pool.
    if (!context)
        return;
    // Read before the destructor ends the context's life; the flag may not be read from it
    // afterwards.
    const bool pooled = context->pooled;
    context->~UI_CLV_context_s();
    if (!pooled)
        SM_free(context);
}

// Only the first six characters are compared, so each PMOP type name that begins with PLUNGE
// counts. The null test comes before AskTypeName because the comparison calls through the pointer.
bool PMOP_is_plunge_milling(Velkor::PARAM* operation)
{
    // A plunge-milling object, or a planar operation of a plunge-milling type.
    const bool plunge = Velkor::OM::registry::is_a(operation, "Velkor::PMOP_pl") ||
                        (operation && Velkor::OM::registry::is_a(operation, "Velkor::PMOP") &&
                         std::strncmp(operation->AskTypeName(), "PLUNGE", 6) == 0);
    standin::record("PMOP_is_plunge_milling", standin::args(operation), plunge ? "true" : "false");
    return plunge;
}

int CP_ask_optimized_cut_level_color() { return machina::OptimizedCutLevelColour; }

void g513(int status) { standin::record("g513", standin::args(status)); }
