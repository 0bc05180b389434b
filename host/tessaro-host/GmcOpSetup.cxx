// The generic motion operation dialog opens on a generic motion operation
// builder: its moves are the root container's (path-subop lines, or none),
// the move types it offers for a new move `move-types`, its probing
// parameters the builder's own. Whether the setup has a machine for
// simulation, and whether that machine runs through its controller
// emulation, are the simulation lines' (sim-machine, sim-based-on-cse,
// sim-default-visualization).
//
// press-and-play "BUTTON" STEP | STEP ...: presses BUTTON and, in the dialog
// it opens, plays the steps (script lines, such as choose-type "Delta Move"
// or set "Delta XC" 10); that dialog then takes the next answer (`answer N`,
// else OK).
#include <string>
#include <vector>

#include "ItemFile.hxx"
#include "Play.hxx"
#include "ScenarioRegistry.hxx"


namespace hostprogram {

namespace {

constexpr const char* GmcOpSetupBuilderClass = "Velkor::CamBuilder::GmcOpBuilder";
// Steps played in the dialog a button opens, and the length of one.
constexpr std::size_t GmcOpMostSteps = 50;
constexpr std::size_t GmcOpLongestStep = 500;
constexpr const char* GmcOpStepSeparator = " | ";

const DialogFamilies gmcOpDialogFamilies = {
    {"Velkor::CamUI::GmcOp", GmcOpSetupBuilderClass, GmcOpSetupBuilderClass, true},
};

// The steps, each read as a script line (checked here, played later).
std::string gmc_op_steps(const std::string& text, std::vector<Action>& steps, int line)
{
    std::size_t from = 0;
    while (from <= text.size()) {
        const std::size_t bar = text.find(GmcOpStepSeparator, from);
        const std::string step = text.substr(from, bar == std::string::npos ? std::string::npos : bar - from);
        if (step.size() > GmcOpLongestStep)
            return "a step has at most " + std::to_string(GmcOpLongestStep) + " characters";
        if (steps.size() == GmcOpMostSteps)
            return "at most " + std::to_string(GmcOpMostSteps) + " steps";
        Action action;
        if (std::string why = read_action(step, line, action); !why.empty())
            return "step " + std::to_string(steps.size() + 1) + ": " + why;
        steps.push_back(action);
        if (bar == std::string::npos)
            break;
        from = bar + std::string(GmcOpStepSeparator).size();
    }
    return {};
}

std::string read_press_and_play(const std::string& rest, Action& action)
{
    std::string button;
    std::string steps;
    if (!quoted_word(rest, button, steps) || steps.empty())
        return "press-and-play needs a quoted button label and the steps, separated by \" | \"";
    std::vector<Action> read;
    if (std::string why = gmc_op_steps(steps, read, action.line); !why.empty())
        return "press-and-play: " + why;
    action.target = button;
    action.text = steps;
    return {};
}

std::string play_press_and_play(frameset::Session& session, const Action& action)
{
    std::vector<Action> steps;
    if (std::string why = gmc_op_steps(action.text, steps, action.line); !why.empty())
        return why;
    return press_and_play_inside(session, action.target, steps, action.line);
}

const ScriptActions gmcOpScriptActions = {
    {"press-and-play", read_press_and_play, play_press_and_play},
};

} // namespace

} // namespace hostprogram
