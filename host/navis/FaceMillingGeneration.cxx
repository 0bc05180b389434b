/*
 * Takes the next scripted answer for the generation, 0 by default, and records the call with it;
 * no tool path is computed here.
 */
#include "navis/FaceMillingGeneration.hxx"

#include "machina/Param.hxx"
#include "standin/Standin.hxx"

int UI_PMFC_generate_tool_path(Velkor::PARAM* operation)
{
    const int answer = standin::next_answer("UI_PMFC_generate_tool_path", 0);
    standin::record("UI_PMFC_generate_tool_path", standin::args(operation), std::to_string(answer));
    return answer;
}

namespace navis {
void script_face_milling_generation(int answer) { standin::script_answer("UI_PMFC_generate_tool_path", answer); }
} // namespace navis
