/*
 * Reads a scenario file into a `Scenario` by way of a table of settings. Each line's first word
 * picks a table entry, the entry's pattern decides how the rest of the line is split and checked,
 * and the entry's reader stores the values by position, so a pattern and the indexes in its reader
 * have to change together. Problems are passed up as text, and `read_scenario` puts the file, line
 * and setting name in front. All lines fill a local scenario that reaches the caller only when the
 * whole file has passed.
 */
#include "Scenario.hxx"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "ItemFile.hxx"
#include "ScenarioRegistry.hxx"

namespace hostprogram {

namespace {

// These names go into the table as the builder a setting needs, and `builder_needed_by` hands them
// out. Reading a scenario does not compare them with the builder it names.
constexpr const char* ParamBuilder = "Velkor::CamBuilder::ParamBuilder";
constexpr const char* OperationBuilder = "Velkor::CamBuilder::OperationBuilder";
constexpr const char* CustomizeBuilder = "Velkor::CamBuilder::CustomizeBuilder";
constexpr const char* CustomizeSubops = "Velkor::CamBuilder::CustomizeSubops";
constexpr const char* ParameterList = "Velkor::CamBuilder::CustomizeSubopParameter";
// Every builder; the kinematic model of the motion preview is none.
constexpr const char* AnyBuilder = "Velkor::JAX_BUILDER";

// The answer is the word's position in this list, from 0 for integer to 9 for end-group, and is
// stored as the item's type, so the order of the words matters. An unknown word gives a negative
// number.
int parameter_type(const std::string& word)
{
    return word_index(word, {"integer", "double", "string", "boolean", "option", "point", "vector", "group",
                             "closed-group", "end-group"});
}

std::string store_item(std::vector<Scenario::Item>& items, const ScenarioArguments& a)
{
    // The limit holds for each item list separately and is tested before adding, so a list never
    // grows past MaxItems.
    if (items.size() >= MaxItems)
        return "more than " + std::to_string(MaxItems) + " items";
    std::string title = a.has(1) ? a.text(1) : "";
    // The length is in bytes, not characters: 131 bytes pass and 132 are refused, and a title with
    // multibyte characters reaches the limit sooner.
    if (title.size() > 131)
        return "title longer than 131 bytes";
    items.push_back({a.integer(0), title});
    return {};
}

std::string store_error(std::optional<Scenario::Error>& error, const ScenarioArguments& a)
{
    error = Scenario::Error{a.integer(0), a.text(1)};
    return {};
}

std::string store_wizard(Scenario& s, char kind, const ScenarioArguments& a)
{
    // Giving any field switches the wizard on. A later `wizard off` line switches it off again but
    // keeps the fields, so the order of lines in the file counts.
    s.wizard = true;
    s.wizardFields.push_back({kind, a.text(0), a.has(1) ? a.text(1) : ""});
    return {};
}

std::string store_parameter_item(Scenario& s, int code, const ScenarioArguments& a, std::size_t first)
{
    // `first` is where the type word stands: 1 for `subop-parameter`, whose code comes before it,
    // and 0 for `parameter-item`, which passes -1 as its code. The name and the optional default
    // follow at the next two positions.
    int type = parameter_type(a.text(first));
    if (type < 0)
        return not_one_of("a parameter item type (integer, double, string, boolean, option, point, vector, group, "
                      "closed-group, end-group)",
                      a.text(first));
    s.parameterItems.push_back({code, type, a.text(first + 1), a.has(first + 2) ? a.text(first + 2) : ""});
    return {};
}

std::string store_plane(Scenario::Plane& plane, const ScenarioArguments& a)
{
    // Positions 0 to 2 are the point and 3 to 5 the normal. The plane is already part of the
    // scenario while it is filled; a refused one does no harm because `read_scenario` then drops
    // the whole scenario.
    for (std::size_t i = 0; i < plane.size(); ++i)
        plane[i] = a.number(i);
    // Only an exact zero vector is refused. The normal is neither scaled nor required to have
    // length 1.
    if (plane[3] == 0.0 && plane[4] == 0.0 && plane[5] == 0.0)
        return "the normal of a plane must not be zero";
    return {};
}

// The core settings; a subsystem registers its own in its file.
std::vector<ScenarioSetting> core_settings()
{
    using A = Args;
    return {
        // The builder and the parameter object.
        {"builder", "w", true, nullptr,
         [](Scenario& s, A a, int line) {
             s.builderClass = a.text(0);
             s.builderLine = line;
             return std::string();
         }},
        {"param", "w w w", true, nullptr,
         [](Scenario& s, A a, int line) {
             s.paramClass = a.text(0);
             s.paramName = a.text(1);
             s.paramType = a.text(2);
             s.paramLine = line;
             return std::string();
         }},
        {"operation-type", "i", true, nullptr, [](Scenario& s, A a, int) { s.operationType = a.integer(0); return std::string(); }},
        {"machine-type", "i", true, nullptr, [](Scenario& s, A a, int) { s.machineType = a.integer(0); return std::string(); }},
        {"builder-parameter", "i i", false, ParamBuilder,
         [](Scenario& s, A a, int) { s.builderParameters.emplace_back(a.integer(0), a.integer(1)); return std::string(); }},
        {"param-integer", "i i", false, nullptr,
         [](Scenario& s, A a, int) { s.paramIntegers.emplace_back(a.integer(0), a.integer(1)); return std::string(); }},
        {"param-applies", "i b", false, nullptr,
         [](Scenario& s, A a, int) { s.paramApplies.emplace_back(a.integer(0), a.flag(1)); return std::string(); }},
        {"param-status", "i i", false, nullptr,
         [](Scenario& s, A a, int) { s.paramStatuses.emplace_back(a.integer(0), a.integer(1)); return std::string(); }},
        {"param-geometry", "i W", false, nullptr,
         [](Scenario& s, A a, int) {
             // Each line adds an entry of its own, so two lines with the same type are not merged.
             // The pattern's W has no ?, so at least one name follows the type.
             Scenario::Geometry geometry{a.integer(0), {}};
             for (std::size_t i = 1; i < a.size(); ++i)
                 geometry.names.push_back(a.text(i));
             s.paramGeometry.push_back(std::move(geometry));
             return std::string();
         }},
        {"geometry-inherited", "i", false, nullptr,
         [](Scenario& s, A a, int) { s.inheritedGeometry.push_back(a.integer(0)); return std::string(); }},
        {"walls-valid", "b", true, nullptr, [](Scenario& s, A a, int) { s.wallsValid = a.flag(0); return std::string(); }},
        {"item-present", "i b", false, nullptr,
         [](Scenario& s, A a, int) { s.itemsPresent.emplace_back(a.integer(0), a.flag(1)); return std::string(); }},
        {"group", "w w w", false, nullptr,
         [](Scenario& s, A a, int line) {
             // The position in this list is the stored kind, method 0 to program 4, as
             // `Scenario::Group` numbers them. Reordering the words would change what existing
             // files mean.
             int kind = word_index(a.text(0), {"method", "geometry", "tool", "reference-tool", "program"});
             if (kind < 0)
                 return not_one_of("a group kind (method, geometry, tool, reference-tool, program)", a.text(0));
             s.groups.push_back({kind, a.text(1), a.text(2), line});
             return std::string();
         }},
        {"view", "w w w w?", false, nullptr,
         [](Scenario& s, A a, int line) {
             int view = word_index(a.text(0), {"program", "method", "geometry", "machine"});
             if (view < 0)
                 return not_one_of("a view (program, method, geometry, machine)", a.text(0));
             // A missing fourth word leaves the parent empty, which stands for the view's root.
             // Whether a given parent was named before is not checked here; the line number is
             // kept with the object.
             s.viewObjects.push_back({view, a.text(1), a.text(2), a.has(3) ? a.text(3) : "", line});
             return std::string();
         }},
        // The data object.
        {"title", "t", true, nullptr, [](Scenario& s, A a, int) { s.title = a.text(0); return std::string(); }},
        {"cue", "t", true, nullptr, [](Scenario& s, A a, int) { s.cue = a.text(0); return std::string(); }},
        {"help-context", "t", true, nullptr, [](Scenario& s, A a, int) { s.helpContext = a.text(0); return std::string(); }},
        {"convert-title", "b", true, nullptr, [](Scenario& s, A a, int) { s.convertTitle = a.flag(0); return std::string(); }},
        {"commit-on-apply", "b", true, nullptr, [](Scenario& s, A a, int) { s.commitOnApply = a.flag(0); return std::string(); }},
        {"preview", "b", true, nullptr, [](Scenario& s, A a, int) { s.preview = a.flag(0); return std::string(); }},
        {"active-page", "i", true, nullptr, [](Scenario& s, A a, int) { s.activePage = a.integer(0); return std::string(); }},
        {"dialog-mode", "i", true, nullptr, [](Scenario& s, A a, int) { s.dialogMode = a.integer(0); return std::string(); }},
        {"without-builder", "", true, nullptr, [](Scenario& s, A, int line) { return open_without_builder(s, line); }},
        // The wizard and "All other Parameters".
        {"wizard", "b", true, nullptr, [](Scenario& s, A a, int) { s.wizard = a.flag(0); return std::string(); }},
        {"wizard-integer", "w i", false, nullptr, [](Scenario& s, A a, int) { return store_wizard(s, 'i', a); }},
        {"wizard-double", "w n", false, nullptr, [](Scenario& s, A a, int) { return store_wizard(s, 'd', a); }},
        {"wizard-string", "w t?", false, nullptr, [](Scenario& s, A a, int) { return store_wizard(s, 's', a); }},
        {"wizard-toggle", "w b", false, nullptr,
         [](Scenario& s, A a, int) {
             // Toggles do not go through `store_wizard`, which would keep the word as written;
             // their value is stored as "1" or "0" instead of on or off.
             s.wizard = true;
             s.wizardFields.push_back({'t', a.text(0), a.flag(1) ? "1" : "0"});
             return std::string();
         }},
        {"other-item", "i t?", false, nullptr, [](Scenario& s, A a, int) { return store_item(s.otherItems, a); }},
        // Parts of the builder.
        {"cut-parameters", "", true, ParamBuilder, [](Scenario& s, A, int) { s.cutParameters = true; return std::string(); }},
        {"collision-check", "b", true, ParamBuilder,
         [](Scenario& s, A a, int) {
             // Asking for this check also asks for the cut parameters it belongs to. No setting
             // turns those off again, so the order of the lines does not matter.
             s.cutParameters = true;
             s.collisionCheck = a.flag(0);
             return std::string();
         }},
        {"check-ipw", "b", true, ParamBuilder,
         [](Scenario& s, A a, int) {
             s.cutParameters = true;
             s.checkIpw = a.flag(0);
             return std::string();
         }},
        {"path-events", "w W?", false, OperationBuilder,
         [](Scenario& s, A a, int) {
             if (a.text(0) != "start" && a.text(0) != "end")
                 return not_one_of("start or end", a.text(0));
             // The second word has to be given before any event names, because names are read from
             // position 2 on. In `path-events start own A B` the events are A and B.
             if (a.has(1) && a.text(1) != "own" && a.text(1) != "operation")
                 return not_one_of("own or operation", a.text(1));
             // The 2 allows for the start/end word and the own/operation word in front of the
             // events.
             if (a.size() > 2 + MaxPathEvents)
                 return "a row's event set holds at most " + std::to_string(MaxPathEvents) + " events";
             // The setting may be repeated, and each line builds a fresh row that replaces the
             // earlier one for the same end. After `start own A` and then `start own B`, only B is
             // left.
             Scenario::PathEvents row;
             row.wanted = true;
             row.operationSet = a.has(1) && a.text(1) == "operation";
             for (std::size_t at = 2; at < a.size(); ++at)
                 row.events.push_back(a.text(at));
             (a.text(0) == "start" ? s.startPathEvents : s.endPathEvents) = row;
             return std::string();
         }},
        {"feeds", "", true, OperationBuilder, [](Scenario& s, A, int) { s.feeds = true; return std::string(); }},
        {"auto-walls", "b", true, OperationBuilder, [](Scenario& s, A a, int) { s.autoWalls = a.flag(0); return std::string(); }},
        {"floor-plane", "n n n n n n", true, OperationBuilder,
         [](Scenario& s, A a, int) { return store_plane(s.floorPlane.emplace(), a); }},
        {"geometry", "I?", true, OperationBuilder,
         [](Scenario& s, A a, int) {
             // With no types given, the optional still ends up holding an empty list, which
             // differs from the setting being absent.
             std::vector<int> types;
             for (std::size_t i = 0; i < a.size(); ++i)
                 types.push_back(a.integer(i));
             s.geometryTypes = types;
             return std::string();
         }},
        {"tool-change", "", true, OperationBuilder, [](Scenario& s, A, int) { s.toolChange = true; return std::string(); }},
        {"arc-output", "", true, OperationBuilder, [](Scenario& s, A, int) { s.arcOutput = true; return std::string(); }},
        {"display-options", "", true, OperationBuilder,
         [](Scenario& s, A, int) { s.displayOptions = true; return std::string(); }},
        {"inheritable", "w n n b", false, OperationBuilder,
         [](Scenario& s, A a, int) {
             static const std::set<std::string> which = {"retract-distance", "retract-on-axis-change", "max-depth",
                                                         "safe-clearance"};
             if (!which.count(a.text(0)))
                 return not_one_of("an inheritable value (retract-distance, retract-on-axis-change, max-depth, "
                               "safe-clearance)",
                               a.text(0));
             // The numbers are the value itself and then the parent's value; the flag says whether
             // the value is inherited. Repeated lines for the same name are all kept, in file
             // order.
             s.inheritables.push_back({a.text(0), a.number(1), a.number(2), a.flag(3)});
             return std::string();
         }},
        {"channels", "i W", true, OperationBuilder,
         [](Scenario& s, A a, int) {
             for (std::size_t i = 1; i < a.size(); ++i)
                 s.channels.push_back(a.text(i));
             s.currentChannel = a.integer(0);
             // The range can be tested only once the names are stored, since their count is the
             // upper bound. With two names, 0 and 1 pass and 2 is refused.
             if (s.currentChannel < 0 || s.currentChannel >= static_cast<int>(s.channels.size()))
                 return std::string("the current channel is not one of the names");
             return std::string();
         }},
        // What the host answers and raises.
        {"answer", "w i", false, nullptr,
         [](Scenario& s, A a, int) {
             // The name is checked while reading, so a misspelt one is reported with its line
             // instead of being stored. The same name may be given again; its answers are kept in
             // file order.
             const auto& names = answer_names();
             if (std::find(names.begin(), names.end(), a.text(0)) == names.end())
                 return not_one_of("an answer the host reads", a.text(0));
             s.answers.emplace_back(a.text(0), a.integer(1));
             return std::string();
         }},
        {"validation-code", "i", true, OperationBuilder,
         [](Scenario& s, A a, int) { s.validationCode = a.integer(0); return std::string(); }},
        {"validation-error", "i t", true, AnyBuilder, [](Scenario& s, A a, int) { return store_error(s.validationError, a); }},
        {"generation-error", "i t", true, nullptr, [](Scenario& s, A a, int) { return store_error(s.generationError, a); }},
        {"listing-error", "i t", true, nullptr, [](Scenario& s, A a, int) { return store_error(s.listingError, a); }},
        {"replay-error", "i t", true, nullptr, [](Scenario& s, A a, int) { return store_error(s.replayError, a); }},
        {"resequence-error", "i", true, nullptr,
         [](Scenario& s, A a, int) { s.resequenceError = a.integer(0); return std::string(); }},
        {"user-abort", "", true, nullptr, [](Scenario& s, A, int) { s.userAbort = true; return std::string(); }},
        {"pick", "W?", false, nullptr,
         [](Scenario& s, A a, int) {
             // A bare `pick` still adds an entry, an empty one, so it takes its turn and the picks
             // after it keep theirs.
             std::vector<std::string> names;
             for (std::size_t i = 0; i < a.size(); ++i)
                 names.push_back(a.text(i));
             s.picks.push_back(std::move(names));
             return std::string();
         }},
        {"pick-plane", "n n n n n n", false, nullptr,
         [](Scenario& s, A a, int) { return store_plane(s.planePicks.emplace_back(), a); }},
        {"post-cycle", "w t", false, nullptr,
         [](Scenario& s, A a, int) { s.postCycles.emplace_back(a.text(0), a.text(1)); return std::string(); }},
        // The customisation editors.
        {"available", "i t?", false, CustomizeBuilder, [](Scenario& s, A a, int) { return store_item(s.available, a); }},
        {"start-event-item", "i t?", false, CustomizeBuilder,
         [](Scenario& s, A a, int) { return store_item(s.startEventItems, a); }},
        {"end-event-item", "i t?", false, CustomizeBuilder,
         [](Scenario& s, A a, int) { return store_item(s.endEventItems, a); }},
        {"sub-dialogs", "b", true, CustomizeBuilder, [](Scenario& s, A a, int) { s.subDialogs = a.flag(0); return std::string(); }},
        {"sub-dialog-item", "i", false, CustomizeBuilder,
         [](Scenario& s, A a, int) { s.subDialogItems.push_back(a.integer(0)); return std::string(); }},
        {"undeletable", "i", false, CustomizeBuilder,
         [](Scenario& s, A a, int) { s.undeletable.push_back(a.integer(0)); return std::string(); }},
        {"unmovable", "i", false, CustomizeBuilder,
         [](Scenario& s, A a, int) { s.unmovable.push_back(a.integer(0)); return std::string(); }},
        {"subop", "i w", false, CustomizeSubops,
         [](Scenario& s, A a, int) {
             if (a.text(1) != "predefined" && a.text(1) != "custom")
                 return not_one_of("predefined or custom", a.text(1));
             // Only the word custom sets the flag; the test above has ruled out everything but the
             // two accepted words.
             s.subops.push_back({a.integer(0), a.text(1) == "custom"});
             return std::string();
         }},
        {"subop-parameter", "i w w t?", false, CustomizeSubops,
         [](Scenario& s, A a, int) { return store_parameter_item(s, a.integer(0), a, 1); }},
        {"parameter-item", "w w t?", false, ParameterList,
         [](Scenario& s, A a, int) { return store_parameter_item(s, -1, a, 0); }},
        // Host preferences.
        {"show-pictures", "b", true, nullptr, [](Scenario& s, A a, int) { s.showPictures = a.flag(0); return std::string(); }},
        {"images-folder", "b", true, nullptr, [](Scenario& s, A a, int) { s.imagesFolder = a.flag(0); return std::string(); }},
        {"scroll-rows", "i", true, nullptr, [](Scenario& s, A a, int) { s.scrollRows = a.integer(0); return std::string(); }},
        {"navigator", "b", true, nullptr, [](Scenario& s, A a, int) { s.navigator = a.flag(0); return std::string(); }},
        {"verification", "b", true, nullptr, [](Scenario& s, A a, int) { s.verification = a.flag(0); return std::string(); }},
        {"tool-display", "i", true, nullptr, [](Scenario& s, A a, int) { s.toolDisplay = a.integer(0); return std::string(); }},
        {"shops", "b", true, nullptr, [](Scenario& s, A a, int) { s.shops = a.flag(0); return std::string(); }},
    };
}

// The object matters for its construction at program start, which registers the core table; no
// function here refers to it by name.
const ScenarioSettings coreScenarioSettings(core_settings());

// Every name the stand-in host reads its scripted answers by, but those a subsystem registers.
const ScenarioAnswerNames coreAnswerNames = {
    "modal", "component dialog", "edit command", "create command", "UI_PARAM_class_dialog",
    "UI_PARAM_query_dialog", "geometry selection", "message box", "UI_PARAM_reseq_trav_dialog", "UI_PARAM_reseq_band_dialog",
    "UI_CAM_preview_item_dialog", "UI_retrieve_udes events", "UI_retrieve_udes status", "analyze tool builder",
    "confirm edit toolpath", "generate check", "library tool", "new group dialog", "operation collection",
    "select custom items", "set machining data", "verify predrill points", "UI_show_message", "UI_CSTD_check_all_para_item_count",
    "UI_CSTD_check_collapsible_group_items", "UI_CSTD_check_group_items", "UI_CSTD_check_more_less_item_count",
    "UI_CSTD_check_more_less_items", "UI_CSTD_check_nested_items", "UI_CSTD_check_page_items",
    "UI_CSTD_check_page_outside", "UI_CSTD_check_scroll_items", "UI_CSTD_check_unallowed_item_on_page",
    "BASE_LISTWIN_open_device"};

// The next word of `rest`: up to a space, or between double quotes.
bool next_word(std::string& rest, std::string& word, std::string& why)
{
    // When only blanks are left, the search gives npos and `min` turns that into the full length,
    // so everything is erased.
    rest.erase(0, std::min(rest.size(), rest.find_first_not_of(" \t")));
    // A false answer has two meanings: with `why` empty the line has ended, with `why` set the
    // word was malformed. Callers have to look at both.
    if (rest.empty())
        return false;
    std::string after;
    if (rest.front() == '"') {
        if (!quoted_word(rest, word, after)) {
            why = "a quote that is not closed";
            return false;
        }
        rest = after;
        return true;
    }
    // The last word has no blank after it, so `min` makes it run to the end. A quote counts only
    // at the start of a word: a"b c" splits into a"b and c".
    std::size_t end = std::min(rest.find_first_of(" \t"), rest.size());
    word = rest.substr(0, end);
    rest.erase(0, end);
    return true;
}

std::string unquoted_rest(std::string rest)
{
    rest.erase(0, std::min(rest.size(), rest.find_first_not_of(" \t")));
    // Only one outer pair of quotes is dropped, and inner ones stay: "a" b "c" becomes a" b "c.
    // The length test keeps a lone quote from serving as both the opening and the closing one.
    if (rest.size() >= 2 && rest.front() == '"' && rest.back() == '"')
        return rest.substr(1, rest.size() - 2);
    return rest;
}

std::string check_value(char kind, const std::string& word)
{
    // The converted numbers are thrown away; this only tests the word, and the argument list keeps
    // its text. Plain words, w and W, fall through and are accepted as they are.
    int integer = 0;
    if (kind == 'i' || kind == 'I')
        return integer_problem(word, integer);
    double number = 0.0;
    if (kind == 'n')
        return finite_problem(word, number);
    if (kind == 'b' && word != "on" && word != "off")
        return "not on or off: " + quoted(word);
    return {};
}

// The arguments of `rest` as the pattern asks for them.
std::string read_arguments(const ScenarioSetting& keyword, std::string rest, std::vector<std::string>& values)
{
    // The pattern is walked letter by letter, each letter taking its words from the front of
    // `rest`. Accepted words are added in order, so a reader's index 0 is the first word after the
    // setting's name.
    const std::string pattern = keyword.pattern;
    const std::string usage = std::string("usage: ") + keyword.name + " " + pattern;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char kind = pattern[i];
        if (kind == ' ' || kind == '?')
            continue;
        const bool optional = i + 1 < pattern.size() && pattern[i + 1] == '?';
        if (kind == 't') {
            std::string text = unquoted_rest(rest);
            // Text takes the whole remainder, so `rest` is emptied to keep the check for surplus
            // arguments at the end from finding it again.
            rest.clear();
            // Nothing is added for a missing optional text, which is how a reader's `has` can tell
            // it was left out. Both breaks leave the pattern loop, so t has to be the last letter
            // of a pattern.
            if (text.empty() && optional)
                break;
            if (text.empty())
                return "missing text (" + usage + ")";
            values.push_back(text);
            break;
        }
        std::string word;
        std::string why;
        // A repeated letter uses up the rest of the line, so it too belongs at the end. For the
        // pattern `i W` and the text `2 a b`, i takes 2 and W takes a and b.
        const bool repeated = kind == 'I' || kind == 'W';
        bool any = false;
        while (next_word(rest, word, why)) {
            if (std::string wrong = check_value(kind, word); !wrong.empty())
                return wrong;
            values.push_back(word);
            any = true;
            if (!repeated)
                break;
        }
        // The loop also ends on an unclosed quote. Testing for that first reports the real cause
        // rather than a missing argument.
        if (!why.empty())
            return why;
        if (!any && !optional)
            return "missing argument (" + usage + ")";
    }
    std::string extra;
    std::string why;
    // An unclosed quote in the surplus gives no word but sets `why`, so both are tested; either
    // one makes the line fail.
    if (next_word(rest, extra, why) || !why.empty())
        return "too many arguments (" + usage + ")";
    return {};
}

} // namespace

std::string open_without_builder(Scenario& scenario, int line)
{
    // The first line wins. `without-builder` itself can appear only once, but its aliases share
    // this reader under other names, so it may run several times. 0 means not yet set.
    if (!scenario.withoutBuilderLine)
        scenario.withoutBuilderLine = line;
    return {};
}

const char* builder_needed_by(const std::string& name)
{
    const ScenarioSetting* setting = find_setting(name);
    // Null also comes back for a name that is no setting, so the answer cannot be used to test
    // whether a setting exists.
    return setting ? setting->needs : nullptr;
}

bool read_scenario(const std::string& path, Scenario& scenario, std::string& problem)
{
    std::vector<Line> lines;
    if (!read_lines(path, lines, problem))
        return false;
    // The count is of the lines `read_lines` returned, and the limit itself is still allowed: 4096
    // pass and 4097 are refused.
    if (lines.size() > MaxScenarioLines) {
        problem = path + ": more than " + std::to_string(MaxScenarioLines) + " settings";
        return false;
    }
    // Settings go into this local object, so on failure the caller's `scenario` keeps what it held
    // and only `problem` changes.
    Scenario read;
    read.path = path;
    for (const Line& line : lines) {
        const std::string where = path + ":" + std::to_string(line.number) + ": ";
        // A setting without arguments has no blank after its name; `min` then gives the line's
        // length, and the `substr` for the arguments yields an empty text.
        std::size_t space = std::min(line.text.find_first_of(" \t"), line.text.size());
        const std::string name = line.text.substr(0, space);
        const ScenarioSetting* keyword = find_setting(name);
        if (!keyword) {
            problem = where + "unknown setting " + quoted(name);
            return false;
        }
        // Names are compared as written, so an alias counts as a different setting from the one it
        // stands for, and the once rule does not link them.
        bool seen = std::any_of(read.uses.begin(), read.uses.end(), [&](const auto& use) { return use.keyword == name; });
        if (seen && keyword->once) {
            problem = where + name + " given twice";
            return false;
        }
        std::vector<std::string> values;
        std::string why = read_arguments(*keyword, line.text.substr(space), values);
        // The reader runs only when the pattern was met, so the required positions are filled. An
        // ArgumentProblem thrown while the arguments are built or read is turned into the same
        // kind of text a reader returns, and so gets the file and line too.
        try {
            if (why.empty())
                why = keyword->read(read, ScenarioArguments(std::move(values)), line.number);
        } catch (const ArgumentProblem& wrong) {
            why = wrong.what();
        }
        if (!why.empty()) {
            problem = where + name + ": " + why;
            return false;
        }
        // Recorded only after the reader has succeeded, and only the first time, so each setting
        // is listed once with the line of its first use.
        if (!seen)
            read.uses.push_back({name, line.number});
    }
    scenario = std::move(read);
    return true;
}

} // namespace hostprogram
