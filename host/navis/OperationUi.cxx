/*
 * Stands in for host dialogs by taking each answer from the script, logging it and returning it,
 * with -2 when nothing is scripted. The listing window logs the file's text in place of showing
 * it.
 */
#include "navis/OperationUi.hxx"

#include <fstream>
#include <sstream>
#include <string>

#include "navis/Wizard.hxx"
#include "standin/Standin.hxx"

int UI_OPER_select_custom_items(UI_PARAM_s* ui)
{
    int answer = standin::next_modal_answer("select custom items", -2);
    standin::record("UI_OPER_select_custom_items", standin::args(ui), std::to_string(answer));
    return answer;
}

int UI_OPER_verify_predrill_points()
{
    int answer = standin::next_modal_answer("verify predrill points", -2);
    standin::record("UI_OPER_verify_predrill_points", {}, std::to_string(answer));
    return answer;
}

// The log carries what the window shows, so that a test sees the file's text.
void UI_ZEP_output_to_ld(const char* file)
{
    // Stays empty for a null name or a file that cannot be opened, and the call is still logged.
    std::ostringstream text;
    if (file) {
        std::ifstream in(file);
        text << in.rdbuf();
    }
    standin::record("UI_ZEP_output_to_ld", standin::args(file), text.str());
}
