#include "machina/PlanarQueries.hxx"

#include <cstdio>
#include <map>
#include <memory>
#include <vector>

#include "kernos/Registry.hxx"
#include "machina/Param.hxx"
#include "navis/Wizard.hxx"
#include "standin/Standin.hxx"

namespace {

struct PlanarAnswers {
    // Keyed by the exact name of the query function; a misspelt name is stored but no query finds
    // it.
    std::map<std::string, bool> answers;
    // Negative means that there is no diameter to report; 0.0 counts as a diameter.
    double toolDiameter = -1.0;
    int pathState = 0;
    // The legacy records UI_PMOP_create made, alive until the next reset.
    std::vector<std::unique_ptr<UI_PARAM_s>> records;
};

PlanarAnswers& planarAnswers()
{
    static PlanarAnswers answers;
    return answers;
}

// Assigning a fresh state also destroys the owned UI_PARAM_s records, so pointers from
// UI_PMOP_create must not be used after a reset.
const int PlanarQueriesResetHook = [] {
    standin::on_reset([] { planarAnswers() = PlanarAnswers(); });
    return 0;
}();

// Looks the name up with find, so asking does not add an entry, and an unset query answers false.
// The object is recorded but plays no part in the lookup: one setting holds for all objects.
bool AnswerPlanarQuery(const char* query, Velkor::PARAM* pmop)
{
    const auto& answers = planarAnswers().answers;
    auto found = answers.find(query);
    const bool answer = found != answers.end() && found->second;
    standin::record(query, standin::args(pmop), answer ? "true" : "false");
    return answer;
}

// The answer follows from the object's class in the registry, so set_planar_answer has no effect
// on queries that come through here.
bool IsOfPlanarClass(const char* query, Velkor::PARAM* pmop, const char* className)
{
    const bool answer = Velkor::OM::registry::is_a(pmop, className);
    standin::record(query, standin::args(pmop), answer ? "true" : "false");
    return answer;
}

// The name serves both as the key of the scripted answer and as the recorded call. Without a
// script the answer is -2, which means OK.
int RunLegacyPlanarDialog(const char* name, const std::string& arguments)
{
    const int answer = standin::next_modal_answer(name, -2);
    standin::record(name, arguments, std::to_string(answer));
    return answer;
}

} // namespace

bool PMOP_is_planar_milling(Velkor::PARAM* pmop)
{
    return IsOfPlanarClass("PMOP_is_planar_milling", pmop, "Velkor::PMOP_pm");
}
bool PMOP_is_zlevel_milling(Velkor::PARAM* pmop)
{
    return IsOfPlanarClass("PMOP_is_zlevel_milling", pmop, "Velkor::PMOP_zl");
}
bool PMOP_is_vazl_milling(Velkor::PARAM* pmop)
{
    return IsOfPlanarClass("PMOP_is_vazl_milling", pmop, "Velkor::PMOP_vazl");
}
bool PMOP_is_face_milling(Velkor::PARAM* pmop)
{
    return IsOfPlanarClass("PMOP_is_face_milling", pmop, "Velkor::PMOP_fc");
}
bool PMOP_is_using_fbm(Velkor::PARAM* pmop) { return AnswerPlanarQuery("PMOP_is_using_fbm", pmop); }
bool PMOP_has_bnd_geometry(Velkor::PARAM* pmop) { return AnswerPlanarQuery("PMOP_has_bnd_geometry", pmop); }
bool PMOP_is_using_ref_tool(Velkor::PARAM* pmop) { return AnswerPlanarQuery("PMOP_is_using_ref_tool", pmop); }
bool PMOPAllowMaxTravDistBtwRoughRegions(Velkor::PARAM* pmop)
{
    return AnswerPlanarQuery("PMOPAllowMaxTravDistBtwRoughRegions", pmop);
}
bool PMOP_can_edit_cut_levels(Velkor::PARAM* pmop) { return AnswerPlanarQuery("PMOP_can_edit_cut_levels", pmop); }
bool PMOP_has_cut_levels(Velkor::PARAM* pmop) { return AnswerPlanarQuery("PMOP_has_cut_levels", pmop); }

bool PMOP_ask_tool_diameter(Velkor::PARAM* pmop, double* diameter)
{
    const double held = planarAnswers().toolDiameter;
    standin::record("PMOP_ask_tool_diameter", standin::args(pmop), held < 0.0 ? "none" : std::to_string(held));
    // On false the caller's variable is left as it was, so it must not be read. A held diameter of
    // 12.5 is recorded as "12.500000" even when the output pointer is null and the result is
    // false.
    if (held < 0.0 || !diameter)
        return false;
    *diameter = held;
    return true;
}

void PMOP_notify_geom_change_of_type(Velkor::PARAM* pmop, int type)
{
    standin::record("PMOP_notify_geom_change_of_type", standin::args(pmop, type));
}
void PMOP_write_all_bndml_geom(Velkor::PARAM* pmop) { standin::record("PMOP_write_all_bndml_geom", standin::args(pmop)); }
void PMOP_set_feature_changed(Velkor::PARAM* pmop) { standin::record("PMOP_set_feature_changed", standin::args(pmop)); }

bool CAM_env_shank_neck_clearance()
{
    // The same lookup as in AnswerPlanarQuery, written out because this query has no object to
    // record.
    const auto& answers = planarAnswers().answers;
    auto found = answers.find("CAM_env_shank_neck_clearance");
    const bool answer = found != answers.end() && found->second;
    standin::record("CAM_env_shank_neck_clearance", "", answer ? "true" : "false");
    return answer;
}

// The pool is not allocated from; only whether one was given is recorded. The new record belongs
// to the shared state, so the caller must not delete it.
UI_PARAM_s* UI_PMOP_create(CMEM_pool_s* pool, Velkor::PARAM* pmop)
{
    standin::record("UI_PMOP_create", standin::args(pool != nullptr, pmop));
    auto record = std::make_unique<UI_PARAM_s>();
    record->items = nullptr;
    record->param = pmop;
    // The vector may move its unique pointers as it grows, but the records they own stay put, so
    // addresses returned earlier remain valid. The local pointer is empty after the move, which is
    // why the result is read from the vector.
    planarAnswers().records.push_back(std::move(record));
    return planarAnswers().records.back().get();
}

int UI_PMOP__avoidance_dialog(UI_PARAM_s* ui)
{
    return RunLegacyPlanarDialog("UI_PMOP__avoidance_dialog", standin::args(ui != nullptr));
}
int UI_PMOP__control_points_main(Velkor::PARAM* pmop, int first, int second)
{
    return RunLegacyPlanarDialog("UI_PMOP__control_points_main", standin::args(pmop, first, second));
}
int UI_PMOP__edit_bnd_part_geom(Velkor::PARAM* pmop)
{
    return RunLegacyPlanarDialog("UI_PMOP__edit_bnd_part_geom", standin::args(pmop));
}
int UI_PMOP__reselect_bnd_part_geom(Velkor::PARAM* pmop)
{
    return RunLegacyPlanarDialog("UI_PMOP__reselect_bnd_part_geom", standin::args(pmop));
}
// Displays without a modal answer: the result is 0 whatever has been scripted.
int UI_PMOP_display_bnd_geom(UI_PARAM_s* ui)
{
    standin::record("UI_PMOP_display_bnd_geom", standin::args(ui != nullptr));
    return 0;
}
int UI_PMOP_engage_retract_dialog(UI_PARAM_s* ui)
{
    return RunLegacyPlanarDialog("UI_PMOP_engage_retract_dialog", standin::args(ui != nullptr));
}
// The unnamed pointer is ignored and does not show up in the record.
void UI_PMOP_post_change_tool_axis(Velkor::PARAM* pmop, void*, int flag)
{
    standin::record("UI_PMOP_post_change_tool_axis", standin::args(pmop, flag));
}

namespace machina {
void set_planar_answer(const std::string& query, bool answer) { planarAnswers().answers[query] = answer; }
void set_tool_diameter(double diameter) { planarAnswers().toolDiameter = diameter; }
} // namespace machina

// One state is shared by all objects; the argument is only recorded.
int PMOP_ask_path_state(Velkor::PARAM* pmop)
{
    const int state = planarAnswers().pathState;
    standin::record("PMOP_ask_path_state", standin::args(pmop), std::to_string(state));
    return state;
}

namespace Velkor::Cam {
void CAM_RoundMinToolLength(double length, const char* label, std::string* text)
{
    char line[64];
    // The output is cut to 63 characters plus the terminator, so a long label can push the number
    // out. Length 12.34567 with label "MIN" gives "MIN: 12.3457", and a null label gives an empty
    // one before the colon.
    std::snprintf(line, sizeof line, "%s: %.4f", label ? label : "", length);
    if (text)
        *text = line;
    // The record keeps the length as passed in, not the rounded text.
    standin::record("CAM_RoundMinToolLength", standin::args(length, label));
}
} // namespace Velkor::Cam

namespace machina {
void set_path_state(int state) { planarAnswers().pathState = state; }
} // namespace machina
