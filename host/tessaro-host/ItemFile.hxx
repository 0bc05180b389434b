// Item-list and script files of the host program.
#pragma once

#include <string>
#include <vector>

#include "navis/ItemList.hxx"

namespace hostprogram {

// One item a line: the code, then optionally one space and the title (the
// rest of the line, at most 131 bytes). Blank lines and lines starting with
// '#' are skipped. On a malformed line `problem` names it and nothing is read.
bool read_items(const std::string& path, std::vector<CAM_item_id_s>& items, std::string& problem);

struct Action {
    enum Kind { Set, SetLabelled, Press, Focus, Apply, Ok, Cancel, Answer, Select, AlsoSelect, Activate };
    Kind kind;
    int code = 0;       // set, focus; the answer of answer
    std::string text;   // set: the value; press: the label; select: the row
    std::string target; // set "LABEL": the widget's label; select: the tree's title
    int line = 0;
};

// One action a line: set CODE VALUE, set "LABEL" VALUE, press LABEL,
// focus CODE, select "TREE" "ROW", also-select "TREE" "ROW",
// activate "TREE" "ROW", apply, ok, cancel, answer N.
bool read_script(const std::string& path, std::vector<Action>& actions, std::string& problem);

} // namespace hostprogram
