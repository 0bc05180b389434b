#include "Scenario.hxx"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <set>

#include "ItemFile.hxx"

namespace hostprogram {

namespace {

constexpr const char* ParamBuilder = "Velkor::CamBuilder::ParamBuilder";
constexpr const char* OperationBuilder = "Velkor::CamBuilder::OperationBuilder";
constexpr const char* CustomizeBuilder = "Velkor::CamBuilder::CustomizeBuilder";
constexpr const char* CustomizeSubops = "Velkor::CamBuilder::CustomizeSubops";
constexpr const char* ParameterList = "Velkor::CamBuilder::CustomizeSubopParameter";
constexpr const char* PlanarBuilder = "Velkor::CamBuilder::PlanarOperationBuilder";
constexpr const char* KinematicModel = "Velkor::SV_KIM";
// Every builder; the kinematic model of the motion preview is none.
constexpr const char* AnyBuilder = "Velkor::JAX_BUILDER";
constexpr const char* NcmSubopBuilder = "Velkor::CamBuilder::NcmSubopBuilder";
constexpr const char* NcmPlanarBuilder = "Velkor::CamBuilder::NcmPlanarBuilder";

// The arguments of one line, checked against its keyword's pattern.
class Arguments {
public:
    explicit Arguments(std::vector<std::string> values) : m_values(std::move(values)) {}
    const std::string& text(std::size_t i) const { return m_values.at(i); }
    int integer(std::size_t i) const { return std::stoi(m_values.at(i)); }
    double number(std::size_t i) const { return std::strtod(m_values.at(i).c_str(), nullptr); }
    bool flag(std::size_t i) const { return m_values.at(i) == "on"; }
    std::size_t size() const { return m_values.size(); }
    bool has(std::size_t i) const { return i < m_values.size(); }

private:
    std::vector<std::string> m_values;
};

// Pattern letters: i integer, n finite number, b on/off, w word (or quoted
// words), t the rest of the line; '?' after the last letter makes it
// optional; I and W: one or more integers, words.
struct Keyword {
    const char* name;
    const char* pattern;
    bool once;
    const char* needs; // the builder class the keyword needs, or null
    // Stores the line; answers why the arguments do not fit, or "".
    std::function<std::string(Scenario&, const Arguments&, int line)> store;
};

int group_kind(const std::string& word)
{
    static const char* const kinds[] = {"method", "geometry", "tool", "reference-tool", "program"};
    for (int kind = 0; kind < 5; ++kind)
        if (word == kinds[kind])
            return kind;
    return -1;
}

int view_of(const std::string& word)
{
    static const char* const views[] = {"program", "method", "geometry", "machine"};
    for (int view = 0; view < 4; ++view)
        if (word == views[view])
            return view;
    return -1;
}

int parameter_type(const std::string& word)
{
    static const char* const types[] = {"integer", "double", "string", "boolean",      "option",
                                        "point",   "vector", "group",  "closed-group", "end-group"};
    for (int type = 0; type < 10; ++type)
        if (word == types[type])
            return type;
    return -1;
}

// The engage and retract moves of a planar operation, by context.
int engage_move(const std::string& word)
{
    static const char* const moves[] = {"open-area", "closed-area", "initial-open", "initial-closed", "retract",
                                        "final"};
    for (int move = 0; move < 6; ++move)
        if (word == moves[move])
            return move;
    return -1;
}

std::string one_of(const char* what, const std::string& word)
{
    return std::string("not ") + what + ": " + quoted(word);
}

std::string store_item(std::vector<Scenario::Item>& items, const Arguments& a)
{
    if (items.size() >= MaxItems)
        return "more than " + std::to_string(MaxItems) + " items";
    std::string title = a.has(1) ? a.text(1) : "";
    if (title.size() > 131)
        return "title longer than 131 bytes";
    items.push_back({a.integer(0), title});
    return {};
}

std::string store_error(std::optional<Scenario::Error>& error, const Arguments& a)
{
    error = Scenario::Error{a.integer(0), a.text(1)};
    return {};
}

std::string store_wizard(Scenario& s, char kind, const Arguments& a)
{
    s.wizard = true;
    s.wizardFields.push_back({kind, a.text(0), a.has(1) ? a.text(1) : ""});
    return {};
}

// An event of the last sub-operation of the tool path.
std::string store_path_event(Scenario& s, const Scenario::PathEvent& event)
{
    if (s.pathSubops.empty())
        return "no path-subop before it";
    s.pathSubops.back().events.push_back(event);
    return {};
}

void copy_three(const Arguments& a, std::size_t first, double out[3])
{
    for (std::size_t i = 0; i < 3; ++i)
        out[i] = a.number(first + i);
}

std::string store_path_line(Scenario& s, const Arguments& a)
{
    if (a.size() != 3 && a.size() != 6)
        return "a line needs its end point and, if any, all three components of its tool axis";
    Scenario::PathEvent line;
    line.type = 100;
    copy_three(a, 0, line.end);
    if (a.size() == 6)
        copy_three(a, 3, line.axis);
    return store_path_event(s, line);
}

std::string store_path_arc(Scenario& s, const Arguments& a)
{
    const int kind = a.integer(0);
    if (kind != 1 && kind != 2 && kind != 5 && kind != 6)
        return "not an arc kind (1, 2 circular, 5, 6 helical): " + a.text(0);
    Scenario::PathEvent arc;
    arc.type = 100;
    arc.kind = kind;
    copy_three(a, 1, arc.end);
    copy_three(a, 4, arc.center);
    arc.radius = a.number(7);
    arc.revolutions = a.has(8) ? a.number(8) : 0.0;
    return store_path_event(s, arc);
}

std::string store_axis(Scenario& s, const Arguments& a)
{
    if (a.text(1) != "linear" && a.text(1) != "rotary")
        return one_of("linear or rotary", a.text(1));
    if (a.size() == 4)
        return "an axis's limits are a lower and an upper one";
    if (a.size() == 5 && a.number(3) > a.number(4))
        return "the lower limit is above the upper one";
    s.axes.push_back({a.text(0), a.text(1) == "rotary", a.number(2), a.size() == 5, a.has(3) ? a.number(3) : 0.0,
                      a.has(4) ? a.number(4) : 0.0});
    return {};
}

std::string store_parameter_item(Scenario& s, int code, const Arguments& a, std::size_t first)
{
    int type = parameter_type(a.text(first));
    if (type < 0)
        return one_of("a parameter item type (integer, double, string, boolean, option, point, vector, group, "
                      "closed-group, end-group)",
                      a.text(first));
    s.parameterItems.push_back({code, type, a.text(first + 1), a.has(first + 2) ? a.text(first + 2) : ""});
    return {};
}

std::string store_plane(Scenario::Plane& plane, const Arguments& a)
{
    for (std::size_t i = 0; i < plane.size(); ++i)
        plane[i] = a.number(i);
    if (plane[3] == 0.0 && plane[4] == 0.0 && plane[5] == 0.0)
        return "the normal of a plane must not be zero";
    return {};
}

std::string store_pattern(int pattern, std::optional<int>& into)
{
    if (pattern < 0 || pattern > 32)
        return "not a cut pattern (0 to 32): " + std::to_string(pattern);
    into = pattern;
    return {};
}

std::string store_patterns(const Arguments& a, std::vector<int>& into)
{
    for (std::size_t i = 0; i < a.size(); ++i) {
        std::optional<int> pattern;
        if (std::string why = store_pattern(a.integer(i), pattern); !why.empty())
            return why;
        into.push_back(*pattern);
    }
    return {};
}

std::string store_vector(const Arguments& a, std::optional<std::vector<double>>& into)
{
    const std::vector<double> vector = {a.number(0), a.number(1), a.number(2)};
    if (vector[0] == 0.0 && vector[1] == 0.0 && vector[2] == 0.0)
        return "not a direction: the zero vector";
    into = vector;
    return {};
}

const std::vector<Keyword>& keywords()
{
    using A = const Arguments&;
    static const std::vector<Keyword> table = {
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
             int kind = group_kind(a.text(0));
             if (kind < 0)
                 return one_of("a group kind (method, geometry, tool, reference-tool, program)", a.text(0));
             s.groups.push_back({kind, a.text(1), a.text(2), line});
             return std::string();
         }},
        {"view", "w w w w?", false, nullptr,
         [](Scenario& s, A a, int line) {
             int view = view_of(a.text(0));
             if (view < 0)
                 return one_of("a view (program, method, geometry, machine)", a.text(0));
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
        // The wizard and "All other Parameters".
        {"wizard", "b", true, nullptr, [](Scenario& s, A a, int) { s.wizard = a.flag(0); return std::string(); }},
        {"wizard-integer", "w i", false, nullptr, [](Scenario& s, A a, int) { return store_wizard(s, 'i', a); }},
        {"wizard-double", "w n", false, nullptr, [](Scenario& s, A a, int) { return store_wizard(s, 'd', a); }},
        {"wizard-string", "w t?", false, nullptr, [](Scenario& s, A a, int) { return store_wizard(s, 's', a); }},
        {"wizard-toggle", "w b", false, nullptr,
         [](Scenario& s, A a, int) {
             s.wizard = true;
             s.wizardFields.push_back({'t', a.text(0), a.flag(1) ? "1" : "0"});
             return std::string();
         }},
        {"other-item", "i t?", false, nullptr, [](Scenario& s, A a, int) { return store_item(s.otherItems, a); }},
        // Parts of the builder.
        {"cut-parameters", "", true, ParamBuilder, [](Scenario& s, A, int) { s.cutParameters = true; return std::string(); }},
        {"collision-check", "b", true, ParamBuilder,
         [](Scenario& s, A a, int) {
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
        {"path-events", "w", false, OperationBuilder,
         [](Scenario& s, A a, int) {
             if (a.text(0) != "start" && a.text(0) != "end")
                 return one_of("start or end", a.text(0));
             (a.text(0) == "start" ? s.startPathEvents : s.endPathEvents) = true;
             return std::string();
         }},
        {"feeds", "", true, OperationBuilder, [](Scenario& s, A, int) { s.feeds = true; return std::string(); }},
        {"auto-walls", "b", true, OperationBuilder, [](Scenario& s, A a, int) { s.autoWalls = a.flag(0); return std::string(); }},
        {"floor-plane", "n n n n n n", true, OperationBuilder,
         [](Scenario& s, A a, int) { return store_plane(s.floorPlane.emplace(), a); }},
        {"geometry", "I?", true, OperationBuilder,
         [](Scenario& s, A a, int) {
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
                 return one_of("an inheritable value (retract-distance, retract-on-axis-change, max-depth, "
                               "safe-clearance)",
                               a.text(0));
             s.inheritables.push_back({a.text(0), a.number(1), a.number(2), a.flag(3)});
             return std::string();
         }},
        {"channels", "i W", true, OperationBuilder,
         [](Scenario& s, A a, int) {
             for (std::size_t i = 1; i < a.size(); ++i)
                 s.channels.push_back(a.text(i));
             s.currentChannel = a.integer(0);
             if (s.currentChannel < 0 || s.currentChannel >= static_cast<int>(s.channels.size()))
                 return std::string("the current channel is not one of the names");
             return std::string();
         }},
        // What the host answers and raises.
        {"answer", "w i", false, nullptr,
         [](Scenario& s, A a, int) {
             const auto& names = answer_names();
             if (std::find(names.begin(), names.end(), a.text(0)) == names.end())
                 return one_of("an answer the host reads", a.text(0));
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
                 return one_of("predefined or custom", a.text(1));
             s.subops.push_back({a.integer(0), a.text(1) == "custom"});
             return std::string();
         }},
        {"subop-parameter", "i w w t?", false, CustomizeSubops,
         [](Scenario& s, A a, int) { return store_parameter_item(s, a.integer(0), a, 1); }},
        {"parameter-item", "w w t?", false, ParameterList,
         [](Scenario& s, A a, int) { return store_parameter_item(s, -1, a, 0); }},
        // The tool path that replay shows.
        {"path-subop", "t", false, OperationBuilder,
         [](Scenario& s, A a, int) {
             s.pathSubops.push_back({a.text(0), {}});
             return std::string();
         }},
        {"path-line", "n n n n? n? n?", false, OperationBuilder, [](Scenario& s, A a, int) { return store_path_line(s, a); }},
        {"path-arc", "i n n n n n n n n?", false, OperationBuilder, [](Scenario& s, A a, int) { return store_path_arc(s, a); }},
        {"path-event", "i", false, OperationBuilder,
         [](Scenario& s, A a, int) {
             if (a.integer(0) == 100 || a.integer(0) == 612 || a.integer(0) == 617)
                 return "event " + a.text(0) + " is a motion or a tracking-point change (path-line, path-tracking)";
             Scenario::PathEvent event;
             event.type = a.integer(0);
             return store_path_event(s, event);
         }},
        {"path-tracking", "n n n", false, OperationBuilder,
         [](Scenario& s, A a, int) {
             Scenario::PathEvent event;
             event.type = 612;
             copy_three(a, 0, event.offset);
             return store_path_event(s, event);
         }},
        {"current-subop", "t", true, OperationBuilder,
         [](Scenario& s, A a, int) {
             const bool known = std::any_of(s.pathSubops.begin(), s.pathSubops.end(),
                                            [&](const Scenario::PathSubop& subop) { return subop.name == a.text(0); });
             if (!known)
                 return "no path-subop " + quoted(a.text(0)) + " before it";
             s.currentSubop = a.text(0);
             return std::string();
         }},
        {"path-tool", "w", true, OperationBuilder, [](Scenario& s, A a, int) { s.pathTool = a.text(0); return std::string(); }},
        {"skip-after-tracking", "b", true, OperationBuilder,
         [](Scenario& s, A a, int) { s.skipAfterTracking = a.flag(0); return std::string(); }},
        {"view-height", "n", true, nullptr, [](Scenario& s, A a, int) { s.viewHeight = a.number(0); return std::string(); }},
        // The kinematic model of the motion preview.
        {"axis", "w w n n? n?", false, KinematicModel, [](Scenario& s, A a, int) { return store_axis(s, a); }},
        {"spindle", "b b", true, KinematicModel,
         [](Scenario& s, A a, int) {
             s.spindleMovable = a.flag(0);
             s.spindleRotation = a.flag(1);
             return std::string();
         }},
        // The non-cutting moves.
        {"ncm-validation-code", "i", true, NcmSubopBuilder,
         [](Scenario& s, A a, int) { s.ncmValidationCode = a.integer(0); return std::string(); }},
        {"clearance-kind", "i", true, NcmPlanarBuilder,
         [](Scenario& s, A a, int) { s.clearanceKind = a.integer(0); return std::string(); }},
        {"clearance-restricted", "b", true, NcmPlanarBuilder,
         [](Scenario& s, A a, int) { s.clearanceRestricted = a.flag(0); return std::string(); }},
        {"clearance-planar-pictures", "b", true, NcmPlanarBuilder,
         [](Scenario& s, A a, int) { s.clearancePlanarPictures = a.flag(0); return std::string(); }},
        {"clearance-computable", "b", true, NcmPlanarBuilder,
         [](Scenario& s, A a, int) { s.clearanceComputable = a.flag(0); return std::string(); }},
        {"clearance-values", "n n n", true, NcmPlanarBuilder,
         [](Scenario& s, A a, int) {
             s.clearanceValues = {a.number(0), a.number(1), a.number(2)};
             return std::string();
         }},
        {"engage-type", "w i", false, NcmPlanarBuilder,
         [](Scenario& s, A a, int) {
             int move = engage_move(a.text(0));
             if (move < 0)
                 return one_of("an engage or retract move (open-area, closed-area, initial-open, initial-closed, "
                               "retract, final)",
                               a.text(0));
             s.engageTypes.emplace_back(move, a.integer(1));
             return std::string();
         }},
        // The cutting panels.
        {"curve-offset", "b", true, nullptr,
         [](Scenario& s, A a, int) { s.cutting.curveOffset = a.flag(0); return std::string(); }},
        {"cut-pattern", "i", true, PlanarBuilder,
         [](Scenario& s, A a, int) { return store_pattern(a.integer(0), s.cutting.pattern); }},
        {"cut-patterns", "I", true, PlanarBuilder,
         [](Scenario& s, A a, int) { return store_patterns(a, s.cutting.acceptedPatterns.emplace()); }},
        {"run-on-patterns", "I", true, PlanarBuilder,
         [](Scenario& s, A a, int) { return store_patterns(a, s.cutting.runOnPatterns); }},
        {"stepover-method", "i", true, PlanarBuilder,
         [](Scenario& s, A a, int) {
             if (a.integer(0) < 0 || a.integer(0) > 16)
                 return std::string("not a stepover method (0 to 16): ") + a.text(0);
             s.cutting.stepoverMethod = a.integer(0);
             return std::string();
         }},
        {"stepover-row", "i n i", false, PlanarBuilder,
         [](Scenario& s, A a, int) {
             if (a.integer(2) != 0 && a.integer(2) != 1)
                 return std::string("units are 0 (a length) or 1 (percent of the tool): ") + a.text(2);
             s.cutting.stepoverRows.push_back({a.integer(0), a.number(1), a.integer(2)});
             return std::string();
         }},
        {"stepover-row-limit", "i", true, PlanarBuilder,
         [](Scenario& s, A a, int) {
             if (a.integer(0) < 1)
                 return std::string("the limit is at least 1: ") + a.text(0);
             s.cutting.stepoverRowLimit = a.integer(0);
             return std::string();
         }},
        {"stepover-units", "b", true, PlanarBuilder,
         [](Scenario& s, A a, int) { s.cutting.stepoverUnits = a.flag(0); return std::string(); }},
        {"stepover-refuse", "i i", false, PlanarBuilder,
         [](Scenario& s, A a, int) {
             if (a.integer(0) < 1 || a.integer(0) > 5 || a.integer(1) == 0)
                 return std::string("needs an operation 1 to 5 and a code that is not 0");
             s.cutting.stepoverRefusals.emplace_back(a.integer(0), a.integer(1));
             return std::string();
         }},
        {"stock-per-pass", "n", false, PlanarBuilder,
         [](Scenario& s, A a, int) { s.cutting.stocks.push_back(a.number(0)); return std::string(); }},
        {"cut-angle", "i n", true, PlanarBuilder,
         [](Scenario& s, A a, int) {
             if (a.integer(0) < 0 || a.integer(0) > 4)
                 return std::string("not a cut angle method (0 to 4): ") + a.text(0);
             s.cutting.cutAngle = std::make_pair(a.integer(0), a.number(1));
             return std::string();
         }},
        {"cut-angle-direction", "n n n", true, PlanarBuilder,
         [](Scenario& s, A a, int) { return store_vector(a, s.cutting.cutAngleDirection); }},
        {"lathe-normal", "n n n", true, PlanarBuilder,
         [](Scenario& s, A a, int) { return store_vector(a, s.cutting.latheNormal); }},
        // Host preferences.
        {"show-pictures", "b", true, nullptr, [](Scenario& s, A a, int) { s.showPictures = a.flag(0); return std::string(); }},
        {"scroll-rows", "i", true, nullptr, [](Scenario& s, A a, int) { s.scrollRows = a.integer(0); return std::string(); }},
        {"navigator", "b", true, nullptr, [](Scenario& s, A a, int) { s.navigator = a.flag(0); return std::string(); }},
        {"verification", "b", true, nullptr, [](Scenario& s, A a, int) { s.verification = a.flag(0); return std::string(); }},
        {"tool-display", "i", true, nullptr, [](Scenario& s, A a, int) { s.toolDisplay = a.integer(0); return std::string(); }},
        {"shops", "b", true, nullptr, [](Scenario& s, A a, int) { s.shops = a.flag(0); return std::string(); }},
    };
    return table;
}

// The next word of `rest`: up to a space, or between double quotes.
bool next_word(std::string& rest, std::string& word, std::string& why)
{
    rest.erase(0, std::min(rest.size(), rest.find_first_not_of(" \t")));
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
    std::size_t end = std::min(rest.find_first_of(" \t"), rest.size());
    word = rest.substr(0, end);
    rest.erase(0, end);
    return true;
}

std::string unquoted_rest(std::string rest)
{
    rest.erase(0, std::min(rest.size(), rest.find_first_not_of(" \t")));
    if (rest.size() >= 2 && rest.front() == '"' && rest.back() == '"')
        return rest.substr(1, rest.size() - 2);
    return rest;
}

bool is_number(const std::string& word)
{
    char* end = nullptr;
    double value = std::strtod(word.c_str(), &end);
    return !word.empty() && end && *end == '\0' && std::isfinite(value);
}

std::string check_value(char kind, const std::string& word)
{
    int integer = 0;
    if ((kind == 'i' || kind == 'I') && !parse_int(word, integer))
        return "not an integer: " + quoted(word);
    if (kind == 'n' && !is_number(word))
        return "not a finite number: " + quoted(word);
    if (kind == 'b' && word != "on" && word != "off")
        return "not on or off: " + quoted(word);
    return {};
}

// The arguments of `rest` as the pattern asks for them.
std::string read_arguments(const Keyword& keyword, std::string rest, std::vector<std::string>& values)
{
    const std::string pattern = keyword.pattern;
    const std::string usage = std::string("usage: ") + keyword.name + " " + pattern;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char kind = pattern[i];
        if (kind == ' ' || kind == '?')
            continue;
        const bool optional = i + 1 < pattern.size() && pattern[i + 1] == '?';
        if (kind == 't') {
            std::string text = unquoted_rest(rest);
            rest.clear();
            if (text.empty() && optional)
                break;
            if (text.empty())
                return "missing text (" + usage + ")";
            values.push_back(text);
            break;
        }
        std::string word;
        std::string why;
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
        if (!why.empty())
            return why;
        if (!any && !optional)
            return "missing argument (" + usage + ")";
    }
    std::string extra;
    std::string why;
    if (next_word(rest, extra, why) || !why.empty())
        return "too many arguments (" + usage + ")";
    return {};
}

} // namespace

const std::vector<std::string>& answer_names()
{
    // Every name the stand-in host reads its scripted answers by.
    static const std::vector<std::string> names = {
        "modal", "component dialog", "edit command", "create command", "UI_PARAM_class_dialog",
        "UI_PARAM_query_dialog", "geometry selection", "message box", "UI_PARAM_reseq_trav_dialog", "UI_PARAM_reseq_band_dialog",
        "UI_CAM_preview_item_dialog", "UI_retrieve_udes events", "UI_retrieve_udes status", "analyze tool builder",
        "confirm edit toolpath", "generate check", "library tool", "new group dialog", "operation collection",
        "select custom items", "set machining data", "verify predrill points", "UI_show_message", "UI_CSTD_check_all_para_item_count",
        "UI_CSTD_check_collapsible_group_items", "UI_CSTD_check_group_items", "UI_CSTD_check_more_less_item_count",
        "UI_CSTD_check_more_less_items", "UI_CSTD_check_nested_items", "UI_CSTD_check_page_items",
        "UI_CSTD_check_page_outside", "UI_CSTD_check_scroll_items", "UI_CSTD_check_unallowed_item_on_page"};
    return names;
}

const char* builder_needed_by(const std::string& name)
{
    for (const Keyword& keyword : keywords())
        if (name == keyword.name)
            return keyword.needs;
    return nullptr;
}

bool read_scenario(const std::string& path, Scenario& scenario, std::string& problem)
{
    std::vector<Line> lines;
    if (!read_lines(path, lines, problem))
        return false;
    if (lines.size() > MaxScenarioLines) {
        problem = path + ": more than " + std::to_string(MaxScenarioLines) + " settings";
        return false;
    }
    Scenario read;
    read.path = path;
    for (const Line& line : lines) {
        const std::string where = path + ":" + std::to_string(line.number) + ": ";
        std::size_t space = std::min(line.text.find_first_of(" \t"), line.text.size());
        const std::string name = line.text.substr(0, space);
        auto keyword = std::find_if(keywords().begin(), keywords().end(),
                                    [&](const Keyword& k) { return name == k.name; });
        if (keyword == keywords().end()) {
            problem = where + "unknown setting " + quoted(name);
            return false;
        }
        bool seen = std::any_of(read.uses.begin(), read.uses.end(), [&](const auto& use) { return use.keyword == name; });
        if (seen && keyword->once) {
            problem = where + name + " given twice";
            return false;
        }
        std::vector<std::string> values;
        std::string why = read_arguments(*keyword, line.text.substr(space), values);
        if (why.empty())
            why = keyword->store(read, Arguments(std::move(values)), line.number);
        if (!why.empty()) {
            problem = where + name + ": " + why;
            return false;
        }
        if (!seen)
            read.uses.push_back({name, line.number});
    }
    scenario = std::move(read);
    return true;
}

} // namespace hostprogram
