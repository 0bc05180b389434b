#include "machina/PointToPointLegacy.hxx"

#include <map>
#include <memory>
#include <string>

#include "blocks/Directions.hxx"
#include "machina/LegacyGlobals.hxx"
#include "machina/ParamValues.hxx"
#include "standin/Standin.hxx"

namespace {

std::map<Velkor::PARAM*, std::unique_ptr<PTPPS_s>>& ptppsOfOperations()
{
    static std::map<Velkor::PARAM*, std::unique_ptr<PTPPS_s>> data;
    return data;
}

const bool ptppsResetHook = [] {
    standin::on_reset([] { ptppsOfOperations().clear(); });
    return true;
}();

} // namespace

PTPPS_s* PTPOP_ask_ptpps(Velkor::PARAM* operation)
{
    if (!operation)
        return nullptr;
    // Indexing inserts an empty pointer for an operation seen for the first time. The block made
    // for it below is value-initialised, so its numbers all start at 0; later calls return the
    // same block.
    std::unique_ptr<PTPPS_s>& data = ptppsOfOperations()[operation];
    if (!data)
        data = std::make_unique<PTPPS_s>();
    return data.get();
}

void PTPPS_ask_proj_vec(const PTPPS_s* data, double vector[3], int* set)
{
    for (int i = 0; i < 3; ++i)
        vector[i] = data->projVec[i];
    // The flag is optional and may be null; the data and the vector are used unchecked.
    if (set)
        *set = data->projVecSet;
}

void PTPPS_set_proj_vec(PTPPS_s* data, const double vector[3], int set)
{
    standin::record("PTPPS_set_proj_vec", standin::args(vector[0], vector[1], vector[2], set));
    for (int i = 0; i < 3; ++i)
        data->projVec[i] = vector[i];
    data->projVecSet = set;
}

void PTPPS_ask_mat_side_indicator(const PTPPS_s* data, double vector[3])
{
    for (int i = 0; i < 3; ++i)
        vector[i] = data->matSide[i];
}

void PTPPS_set_mat_side_indicator(PTPPS_s* data, const double vector[3])
{
    standin::record("PTPPS_set_mat_side_indicator", standin::args(vector[0], vector[1], vector[2]));
    for (int i = 0; i < 3; ++i)
        data->matSide[i] = vector[i];
}

void PTPPS_map_to_commons(PTPPS_s* data) { standin::record("PTPPS_map_to_commons", standin::args(data->cycleType)); }

void pti010(int oldCycle, int newCycle, int* status)
{
    *status = standin::next_answer("pti010", 0);
    standin::record("pti010", standin::args(oldCycle, newCycle), std::to_string(*status));
}

void pti060(int* status)
{
    *status = standin::next_answer("pti060", 3);
    standin::record("pti060", standin::args(), std::to_string(*status));
}

bool UI_CAM_get_smart_vector(Velkor::PARAM* param, int index, Velkor::OM::tag_t* direction)
{
    const int answer = standin::next_modal_answer("UI_CAM_get_smart_vector", -2);
    // Answers -3 and 2 count as cancelled, and any other value accepts.
    const bool accepted = answer != -3 && answer != 2;
    double origin[3] = {0, 0, 0};
    double vector[3] = {0, 0, 1};
    if (accepted) {
        // Without a held direction the defaults remain: origin 0, 0, 0 and vector 0, 0, 1. The
        // output is written only on acceptance, and storing the new direction in the parameter
        // object is left to the caller.
        if (const Velkor::OM::tag_t held = PARAM_ask_tag(param, index))
            DIRECTION_ask_data(held, origin, vector);
        *direction = DIRECTION_create(origin, vector);
    }
    standin::record("UI_CAM_get_smart_vector", standin::args(param, index), accepted ? "OK" : "Cancel");
    return accepted;
}
