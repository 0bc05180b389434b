// Input files of the host program: item lists and scripts, and the bounded
// reading that every input file of the program goes through.
#pragma once

#include <cstddef>
#include <limits>
#include <string>
#include <vector>

#include "frameset/Text.hxx"
#include "navis/ItemList.hxx"

namespace hostprogram {

// Bounds of every input file: a regular file of at most MaxFileBytes, lines
// of at most MaxLineBytes, no NUL byte.
constexpr std::size_t MaxFileBytes = 1 << 20;
constexpr std::size_t MaxLineBytes = 4096;
constexpr std::size_t MaxItems = 4096;
constexpr std::size_t MaxActions = 10000;
// Steps of the host's idle time one idle action and a whole script may take.
constexpr int MaxIdleSteps = 1000;
constexpr int MaxScriptIdleSteps = 10000;
// How many buttons of one label `press "LABEL" N` tells apart.
constexpr int MaxSharedLabel = 4096;

struct Line {
    int number;
    std::string text;
};

// The lines of `path` that are neither blank nor comments ('#' first), with
// a trailing CR removed. False, with `problem` naming the file (and line),
// for anything but a readable regular file within the bounds.
bool read_lines(const std::string& path, std::vector<Line>& lines, std::string& problem);

// How messages write names from the input files (frameset/Text.hxx).
using frameset::escaped;
using frameset::quoted;

// One item a line: the code, then optionally one space and the title (the
// rest of the line, at most 131 bytes). On a malformed line `problem` names
// it and nothing is read. `lines`: the line of each item.
bool read_items(const std::string& path, std::vector<CAM_item_id_s>& items, std::string& problem,
                std::vector<int>* lines = nullptr);

struct Action {
    // Registered: an action a subsystem registers (ScenarioRegistry.hxx), by its verb.
    enum Kind : int { Set, SetLabelled, Press, Focus, Apply, Ok, Cancel, Answer, Select, AlsoSelect, Activate, Choose,
                ChooseLabelled, FocusLabelled, Page, Idle, Registered };
    Kind kind = Apply;
    std::string verb;   // of a registered action
    // What an action acts on and with; a registered action uses these as its reader says.
    int code = 0;       // set, focus, choose, turn; the answer of answer; the steps of idle; a row list's row;
                        // press "LABEL" N: which of the buttons of that label (from 1; 0: the only one)
    std::string text;   // set: the value; press: the label; select: the row; choose: the entry; edit: the value
    std::string target; // set "LABEL", choose "LABEL", focus "LABEL": the widget's label; select: the tree's
                        // title; page: its title; the row-list actions: the list's title
    int to = 0;                  // move: the row's new place
    std::string field;           // edit: the title of the row's field
    std::string page;            // press-page-and-set: the page of the dialog the button opens
    std::vector<double> numbers; // turn: the angle; click: the point
    int line = 0;
};

// One action a line: set CODE VALUE, set "LABEL" VALUE, press LABEL,
// press "LABEL" N (the N-th button of that label), focus CODE, focus "LABEL", page "TITLE", select "TREE" "ROW",
// also-select "TREE" "ROW", activate "TREE" "ROW", choose CODE "ENTRY",
// choose "LABEL" "ENTRY", apply, ok, cancel, answer N, idle N (N steps of
// the host's idle time), and the actions subsystems register
// (ScenarioRegistry.hxx; the row lists' and handles' in PlayPanels.cxx).
bool read_script(const std::string& path, std::vector<Action>& actions, std::string& problem);
// One line of a script as read_script reads it; answers why it is no action, or "".
std::string read_action(const std::string& line, int number, Action& action);

// Splits `text` into a leading quoted word and the rest; false without one.
bool quoted_word(const std::string& text, std::string& word, std::string& rest);
// VERB "TREE" NEW NAME: the tree's title into the action's target, the name
// (unquoted) into its text; answers why not, or "".
std::string read_tree_and_name(const std::string& verb, const std::string& rest, Action& action);
// "FIELD" WORD: the field's title into the action's target, the one word
// (unquoted) into its text; answers `usage` when the line is not so, else "".
std::string read_field_and_word(const std::string& usage, const std::string& rest, Action& action);
bool parse_int(const std::string& text, int& value);
// Every number the program reads names the range it takes: why `word` is not
// WHAT (an integer, an item code...) from `lowest` to `highest`, or "" with
// the number in `value`.
std::string integer_problem(const std::string& word, int& value, int lowest = std::numeric_limits<int>::min(),
                            int highest = std::numeric_limits<int>::max(), const char* what = "an integer");
// The same for a finite decimal number.
std::string finite_problem(const std::string& word, double& value);
// "from LOWEST to HIGHEST" of the whole integers a number takes.
std::string integer_range(int lowest = std::numeric_limits<int>::min(), int highest = std::numeric_limits<int>::max());
// `text` without the double quotes round it, if it has them.
std::string unquoted(std::string text);
// The words of `text`, split at spaces.
std::vector<std::string> words_of(const std::string& text);
// A finite decimal number, and nothing else.
bool finite_number(const std::string& text, double& value);
// Exactly `count` finite numbers separated by spaces (a point: X Y Z), into
// `numbers`; false, leaving `numbers` as it was, for anything else.
bool finite_numbers(const std::string& text, std::size_t count, std::vector<double>& numbers);

} // namespace hostprogram
