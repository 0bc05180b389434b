// Host scenarios: the host state a dialog opens in, declared as data, one
// setting a line. `read_scenario` only reads and checks the file; HostSetup
// (HostSetup.hxx) makes the host objects from it.
//
//   # comment
//   KEYWORD ARGUMENT...
//
// An argument is a word, or several words between double quotes; the last
// argument of a text setting is the rest of the line (quotes around it are
// dropped). Numbers are decimal; a flag is on or off. The core settings are
// here and in Scenario.cxx; each subsystem registers its own settings, and
// the state they fill, in a file of its own (ScenarioRegistry.hxx). The
// docs/ file of each family of dialogs has a table of them per subsystem.
#pragma once

#include <any>
#include <array>
#include <map>
#include <optional>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

namespace hostprogram {

struct Scenario {
    struct Item {
        int code = 0;
        std::string title;
    };
    // A parent group of the parameter object: kind 0 method, 1 geometry, 2 tool, 3 reference tool, 4 program.
    struct Group {
        int kind = 0;
        std::string className;
        std::string name;
        int line = 0;
    };
    // An object of the setup's navigator view (0 program, 1 method, 2 geometry,
    // 3 machine tool), under an object named before, or the view's root.
    struct ViewObject {
        int view = 0;
        std::string className;
        std::string name;
        std::string parent;
        int line = 0;
    };
    struct WizardField {
        char kind = 'i'; // i integer, d double, s string, t toggle
        std::string title;
        std::string value;
    };
    // A path events row's builder and the event set its "Edit" opens: the
    // row's own, or the operation's start or end set (the row has none).
    struct PathEvents {
        bool wanted = false;
        bool operationSet = false;
        std::vector<std::string> events; // what the set holds, by name
    };
    struct Inheritable {
        std::string which; // retract-distance, retract-on-axis-change, max-depth, safe-clearance
        double value = 0.0;
        double parentValue = 0.0;
        bool inherited = false;
    };
    struct Error {
        int code = 0;
        std::string message;
    };
    struct Subop {
        int code = 0;
        bool custom = false;
    };
    // An item of a parameter list: of the list the dialog edits (code -1),
    // or of the user-defined move type `code`.
    struct ParameterItem {
        int code = -1;
        int type = 0;
        std::string name;
        std::string defaultValue;
    };
    // Geometry items of a type, by name.
    struct Geometry {
        int type = 0;
        std::vector<std::string> names;
    };
    // A plane: a point and its normal.
    using Plane = std::array<double, 6>;
    // A keyword used, with its first line, for the checks that need the builder.
    struct Use {
        std::string keyword;
        int line = 0;
    };

    std::string path;
    std::vector<Use> uses;

    // The builder and the parameter object.
    std::string builderClass; // empty: the one the dialog's class is opened on
    int builderLine = 0;
    std::string paramClass;   // empty: Velkor::PARAM
    std::string paramName;
    std::string paramType;
    int paramLine = 0;
    std::optional<int> operationType;
    std::optional<int> machineType;
    std::vector<std::pair<int, int>> builderParameters;
    std::vector<std::pair<int, int>> paramIntegers;
    std::vector<std::pair<int, bool>> paramApplies;
    std::vector<std::pair<int, bool>> itemsPresent;
    std::vector<std::pair<int, int>> paramStatuses;
    std::vector<Geometry> paramGeometry;
    std::vector<int> inheritedGeometry;
    std::optional<bool> wallsValid;
    std::vector<Group> groups;
    std::vector<ViewObject> viewObjects;

    // The data object.
    std::optional<std::string> title;
    std::optional<std::string> cue;
    std::optional<std::string> helpContext;
    std::optional<bool> convertTitle;
    std::optional<bool> commitOnApply;
    std::optional<bool> preview;
    std::optional<int> activePage;
    std::optional<int> dialogMode;
    // The data object brings no builder: the dialog makes its own (its line, 0 for none).
    int withoutBuilderLine = 0;

    // The wizard and the items of "All other Parameters".
    bool wizard = false;
    std::vector<WizardField> wizardFields;
    std::vector<Item> otherItems;

    // Parts of a parameter or operation builder.
    bool cutParameters = false;
    std::optional<bool> collisionCheck;
    std::optional<bool> checkIpw;
    PathEvents startPathEvents;
    PathEvents endPathEvents;
    bool feeds = false;
    // The geometry block's builder, and the types the operation keeps geometry objects of.
    std::optional<std::vector<int>> geometryTypes;
    std::optional<bool> autoWalls;
    std::optional<Plane> floorPlane;
    bool toolChange = false;
    bool arcOutput = false;
    bool displayOptions = false;
    std::vector<Inheritable> inheritables;
    std::vector<std::string> channels;
    int currentChannel = 0;

    // What the host answers and raises.
    std::vector<std::pair<std::string, int>> answers;
    std::optional<int> validationCode;
    std::optional<Error> validationError;
    std::optional<Error> generationError;
    std::optional<Error> listingError;
    std::optional<Error> replayError;
    std::optional<int> resequenceError;
    bool userAbort = false;
    std::vector<std::pair<std::string, std::string>> postCycles;
    // What the user picks in the next geometry selections and plane dialogs, in order.
    std::vector<std::vector<std::string>> picks;
    std::vector<Plane> planePicks;

    // The customisation editors.
    std::vector<Item> available;
    std::vector<Item> startEventItems;
    std::vector<Item> endEventItems;
    std::optional<bool> subDialogs;
    std::vector<int> subDialogItems;
    std::vector<int> undeletable;
    std::vector<int> unmovable;
    std::vector<Subop> subops;
    std::vector<ParameterItem> parameterItems;

    // Host preferences.
    std::optional<bool> showPictures;
    std::optional<bool> imagesFolder; // unset: on
    std::optional<int> scrollRows;
    std::optional<bool> navigator;
    std::optional<bool> verification;
    std::optional<int> toolDisplay;
    std::optional<bool> shops;

    // The state a subsystem's settings fill (ScenarioRegistry.hxx), one of each type.
    template <class Part>
    Part& part()
    {
        std::any& slot = parts[std::type_index(typeid(Part))];
        if (!slot.has_value())
            slot = Part{};
        return *std::any_cast<Part>(&slot);
    }
    // A scenario without settings of the subsystem holds its state as made.
    template <class Part>
    const Part& part() const
    {
        static const Part none{};
        auto found = parts.find(std::type_index(typeid(Part)));
        return found == parts.end() ? none : *std::any_cast<Part>(&found->second);
    }
    std::map<std::type_index, std::any> parts;
};

constexpr std::size_t MaxScenarioLines = 4096;
// A path events row's set holds no more events than this.
constexpr std::size_t MaxPathEvents = 20;

// Reads a scenario; false, with `problem` as "FILE:LINE: what is wrong", for
// a file that is not one.
bool read_scenario(const std::string& path, Scenario& scenario, std::string& problem);

// The builder class a keyword of the scenario needs (the builder must be
// one), or null when any builder will do.
const char* builder_needed_by(const std::string& keyword);

// The reader of `without-builder` and of its family aliases
// (`turn-tool-without-builder`, ...): answers "".
std::string open_without_builder(Scenario& scenario, int line);

// The answer names the host reads (standin::next_answer), as `answer` takes them.
const std::vector<std::string>& answer_names();

} // namespace hostprogram
