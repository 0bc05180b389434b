// Which process types of an operation template fit the features selected in
// the navigator, and which of them the process-type tree shows checked.
#pragma once

#include <string>
#include <vector>

namespace Velkor::CamUI {

// A process type of a template: the name it is entered under, and the own
// name and alternative types of the geometry object behind it.
struct ProcessTypeEntry {
    std::string name;
    std::string geometryName;
    std::vector<std::string> alternatives;
};

// The process types that fit the selected feature types, in entry order; an
// alternative type may appear more than once.
std::vector<std::string> FilterProcessTypes(const std::vector<ProcessTypeEntry>& entries,
                                            const std::vector<std::string>& selectedTypes);

// The types checked at the last Apply are forgotten when features are
// selected that fit none of them.
void ForgetUnfittingProcessTypes(std::vector<std::string>& lastProcessTypes, const std::vector<std::string>& filter);
// Whether the tree shows `name` checked: as remembered, else as fitting the selection.
bool ProcessTypeChecked(const std::string& name, const std::vector<std::string>& lastProcessTypes,
                        const std::vector<std::string>& filter);

} // namespace Velkor::CamUI
