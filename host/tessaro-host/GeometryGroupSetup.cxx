// tessaro-host: the geometry-group and MCS-group dialogs, each on its own
// group builder, and what a scenario declares of those builders.
#include <array>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "HostSetup.hxx"
#include "ItemFile.hxx"
#include "Play.hxx"
#include "Reach.hxx"
#include "Scenario.hxx"
#include "ScenarioRegistry.hxx"
#include "artisan/DrillBuilders.hxx"
#include "artisan/GeometryBuilders.hxx"
#include "artisan/OperationBuilder.hxx"
#include "artisan/OrientGeomBuilders.hxx"
#include "blocks/CoordSystem.hxx"
#include "featscan/MachiningFeatures.hxx"
#include "framecalc/Csys.hxx"
#include "frameset/Session.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/Registry.hxx"
#include "navis/DrillSurfaceData.hxx"
#include "machina/Geometry.hxx"
#include "machina/ParamValues.hxx"
#include "navis/HoleGeometry.hxx"

namespace hostprogram {

namespace {

// The tag parameter of a cylindrical geometry that names its hole/boss feature set.
constexpr int HoleBossGeometryType = 7239;

namespace GCB = Velkor::CamBuilder;

// What the settings below declare, kept until the host step reads it. An empty optional means the
// setting was not given and the builder keeps its own value, which a plain 0 or false could not
// express.
struct GeometryGroupScenario {
    std::vector<int> offsets;
    // Tells a given list from an absent setting, which an empty vector alone could not do.
    bool offsetsGiven = false;
    std::optional<std::array<double, 3>> mcs;
    std::optional<std::array<double, 3>> rcs;
    std::optional<bool> linkRcs;
    std::optional<int> lathePlane;
    std::optional<int> drillMode;
    std::optional<bool> useArcAxis;
    // Has a default instead of being optional because the setup of a drill surface needs a surface
    // type each time.
    int surfaceType = GCB::DrillSurfaceBuilder::TopSurface;
    std::optional<int> surfaceOption;
    std::optional<double> surfaceZc;
    bool surfaceOwnBuilder = false;
    // The representative hole features of the operation: geometry objects per hole geometry row.
    std::vector<std::vector<int>> holeFeatures;
    // The sets of the geometry block's hole/boss builder (none: no such builder).
    std::optional<int> holeBossSets;
    bool cylindricalGeometry = false;
};

// What "Specify Hole or Boss" works on: the hole/boss builder of the
// operation's geometry block, and a cylindrical geometry of the object.
void set_up_hole_boss(HostSetup& host, Velkor::OM::Object* builder, const GeometryGroupScenario& group)
{
    // The operation stays null for other kinds of builder; the hole/boss sets are then skipped,
    // while the cylindrical geometry is still made.
    auto* operation = Velkor::OM::registry::is_a(builder, "Velkor::CamBuilder::OperationBuilder")
                          ? static_cast<GCB::OperationBuilder*>(builder)
                          : nullptr;
    GCB::GeometryCiBuilder* geometry = operation ? operation->GetGeometryCiBuilder() : nullptr;
    // Tests whether the setting was given, not its value: `hole-boss-sets 0` makes a hole/boss
    // builder with no sets, whereas leaving the setting out makes no such builder.
    if (group.holeBossSets && geometry) {
        auto* holeBoss = host.make<GCB::HoleBossGeom>("Velkor::CamBuilder::HoleBossGeom");
        holeBoss->SetSetCount(*group.holeBossSets);
        geometry->SetHoleBossGeom(holeBoss);
    }
    // Needs no operation builder, because the geometry goes on the host's object.
    if (group.cylindricalGeometry) {
        auto* cylinder = host.make<Velkor::Cam::CylindricalGeometry>("Velkor::Cam::CylindricalGeometry");
        // The parameter takes the tag of a feature set holding one feature, HOLE_1, and is filled
        // before the geometry joins the object.
        PARAM_set_tag(cylinder, HoleBossGeometryType,
                      featscan::make_feature_set({featscan::make_machining_feature("HOLE_1", "STEP1HOLE", {})}));
        machina::add_geometry_object(host.param(), cylinder);
    }
}

// Calls a setter only for a declared value. An explicit `use-arc-axis` of false is therefore
// passed on as 0, while a missing setting leaves the builder untouched.
void set_up_drill_group(GCB::DrillGeomBuilder* builder, const GeometryGroupScenario& group)
{
    if (group.drillMode)
        builder->SetToolAxisMode(*group.drillMode);
    if (group.useArcAxis)
        builder->SetUseArcAxis(*group.useArcAxis ? 1 : 0);
}

// The drill surface block gets the host's data object: with the builder, or
// with only the values the block makes its own builder from.
void set_up_drill_surface(HostSetup& host, GCB::DrillSurfaceBuilder* builder, const GeometryGroupScenario& group)
{
    // SetUp comes first and ties the builder to the host's object and the surface type; the
    // declared option and Z constant are written after it, so they are the last values the builder
    // receives here.
    builder->SetUp(host.param(), group.surfaceType);
    if (group.surfaceOption)
        builder->SetSurfaceOption(*group.surfaceOption);
    if (group.surfaceZc)
        builder->SetZcConstant(*group.surfaceZc);
    auto* data = host.make<Velkor::CamUI::DrillSurfaceDataObject>("Velkor::CamUI::DrillSurfaceDataObject");
    // The data object gets the same object and surface type as the builder above, so both ways of
    // opening the block describe the same surface. The option and the Z constant are set on the
    // builder alone and are not copied into the data object here.
    data->SetCreationValues(host.param(), group.surfaceType);
    // With `surface-own-builder` the data object is handed over without a builder, leaving only
    // the creation values for the block to work from.
    if (!group.surfaceOwnBuilder)
        data->SetDrillSurfaceBuilder(builder);
    host.set_init_data(data);
}

// Three axes of three numbers each: X is 1 0 0, Y is 0 1 0 and Z is 0 0 1. A system made with them
// differs from the absolute one by its origin alone.
constexpr double IdentityAxes[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};

// Reads arguments 0 to 2, so the setting must take three numbers, as the `nnn` patterns below do.
std::array<double, 3> origin_of(Args a) { return {a.number(0), a.number(1), a.number(2)}; }

void set_up_mcs_group(GCB::OrientGeomBuilder* builder, const GeometryGroupScenario& group)
{
    if (group.mcs)
        builder->SetMcs(framecalc::make_csys(group.mcs->data(), IdentityAxes));
    if (group.rcs)
        builder->SetRcs(framecalc::make_csys(group.rcs->data(), IdentityAxes));
    // The link follows both systems, so the builder already holds the declared MCS and RCS when it
    // is told whether to link them.
    if (group.linkRcs)
        builder->SetLinkRcsToMcs(*group.linkRcs);
    // This function serves each kind of orient builder, but only the turning one has a lathe work
    // plane; the class test keeps the cast from reaching a mill or wire builder.
    if (group.lathePlane && Velkor::OM::registry::is_a(builder, "Velkor::CamBuilder::TurnOrientGeomBuilder"))
        static_cast<GCB::TurnOrientGeomBuilder*>(builder)->SetLatheWorkPlaneType(*group.lathePlane);
}

// Stores each word as its place in the list part, blank, check, trim, so `blank trim` becomes 1
// and 3. The order given is kept, and a repeated word is stored again. An unknown word ends the
// reading with an error that names it.
std::string store_geometry_offsets(Scenario& s, Args a)
{
    GeometryGroupScenario& group = s.part<GeometryGroupScenario>();
    group.offsetsGiven = true;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const int offset = word_index(a.text(i), {"part", "blank", "check", "trim"});
        if (offset < 0)
            return not_one_of("an offset (part, blank, check, trim)", a.text(i));
        group.offsets.push_back(offset);
    }
    return {};
}

// One step serves the builders of all dialogs here, and the builder's class decides which declared
// values are used. The tests are independent rather than an else chain, so a builder that passes
// several gets each matching setup. Hole features and the hole/boss setup come before these tests
// because they work on the host's object or make their own check of the builder.
void set_up_geometry_group(HostSetup& host, Velkor::OM::Object* builder, const GeometryGroupScenario& group)
{
    for (const std::vector<int>& counts : group.holeFeatures)
        navis::add_hole_feature(host.param(), counts);
    set_up_hole_boss(host, builder, group);
    if (Velkor::OM::registry::is_a(builder, "Velkor::CamBuilder::DrillGeomBuilder"))
        set_up_drill_group(static_cast<GCB::DrillGeomBuilder*>(builder), group);
    if (Velkor::OM::registry::is_a(builder, "Velkor::CamBuilder::DrillSurfaceBuilder"))
        set_up_drill_surface(host, static_cast<GCB::DrillSurfaceBuilder*>(builder), group);
    // Both conditions matter: without the setting, HoldOffsets is not called at all and the
    // builder keeps the offsets it has, instead of receiving an empty list.
    if (group.offsetsGiven && Velkor::OM::registry::is_a(builder, "Velkor::CamBuilder::FeatureGeomBuilder"))
        static_cast<GCB::FeatureGeomBuilder*>(builder)->HoldOffsets(group.offsets);
    if (Velkor::OM::registry::is_a(builder, "Velkor::CamBuilder::OrientGeomBuilder"))
        set_up_mcs_group(static_cast<GCB::OrientGeomBuilder*>(builder), group);
}

const ScenarioSettings geometryGroupSettings = {
    {"geometry-offsets", "W", true, "Velkor::CamBuilder::FeatureGeomBuilder",
     [](Scenario& s, Args a, int) { return store_geometry_offsets(s, a); }},
    {"group-mcs", "nnn", true, "Velkor::CamBuilder::OrientGeomBuilder",
     [](Scenario& s, Args a, int) {
         s.part<GeometryGroupScenario>().mcs = origin_of(a);
         return std::string();
     }},
    {"group-rcs", "nnn", true, "Velkor::CamBuilder::OrientGeomBuilder",
     [](Scenario& s, Args a, int) {
         s.part<GeometryGroupScenario>().rcs = origin_of(a);
         return std::string();
     }},
    {"link-rcs", "b", true, "Velkor::CamBuilder::OrientGeomBuilder",
     [](Scenario& s, Args a, int) {
         s.part<GeometryGroupScenario>().linkRcs = a.flag(0);
         return std::string();
     }},
    {"lathe-plane", "i", true, "Velkor::CamBuilder::TurnOrientGeomBuilder",
     [](Scenario& s, Args a, int) {
         // The range is checked while the scenario is read, so the setup can pass the stored value
         // on without testing it again. The same holds for the tool axis mode and the surface
         // option below.
         if (a.integer(0) < 0 || a.integer(0) > 1)
             return std::string("the lathe work plane is 0 (XM-YM) or 1 (ZM-XM)");
         s.part<GeometryGroupScenario>().lathePlane = a.integer(0);
         return std::string();
     }},
    {"drill-tool-axis", "i", true, "Velkor::CamBuilder::DrillGeomBuilder",
     [](Scenario& s, Args a, int) {
         if (a.integer(0) < 0 || a.integer(0) > 2)
             return std::string("the tool axis mode is 0 (+ZM), 1 (vector) or 2 (normal to the part surface)");
         s.part<GeometryGroupScenario>().drillMode = a.integer(0);
         return std::string();
     }},
    {"use-arc-axis", "b", true, "Velkor::CamBuilder::DrillGeomBuilder",
     [](Scenario& s, Args a, int) {
         s.part<GeometryGroupScenario>().useArcAxis = a.flag(0);
         return std::string();
     }},
    {"drill-surface", "w", true, "Velkor::CamBuilder::DrillSurfaceBuilder",
     [](Scenario& s, Args a, int) {
         const int which = word_index(a.text(0), {"top", "bottom"});
         if (which < 0)
             return not_one_of("a surface (top, bottom)", a.text(0));
         // word_index gives the place in the list, so 0 is `top` and the only other value left
         // after the test above is `bottom`.
         s.part<GeometryGroupScenario>().surfaceType =
             which == 0 ? GCB::DrillSurfaceBuilder::TopSurface : GCB::DrillSurfaceBuilder::BottomSurface;
         return std::string();
     }},
    {"surface-option", "i", true, "Velkor::CamBuilder::DrillSurfaceBuilder",
     [](Scenario& s, Args a, int) {
         if (a.integer(0) < 0 || a.integer(0) > 3)
             return std::string("the surface option is 0 (face) to 3 (none)");
         s.part<GeometryGroupScenario>().surfaceOption = a.integer(0);
         return std::string();
     }},
    {"surface-zc", "n", true, "Velkor::CamBuilder::DrillSurfaceBuilder",
     [](Scenario& s, Args a, int) {
         s.part<GeometryGroupScenario>().surfaceZc = a.number(0);
         return std::string();
     }},
    {"surface-own-builder", "", true, "Velkor::CamBuilder::DrillSurfaceBuilder",
     [](Scenario& s, Args, int) {
         s.part<GeometryGroupScenario>().surfaceOwnBuilder = true;
         return std::string();
     }},
    {"hole-feature", "iii", false, nullptr,
     [](Scenario& s, Args a, int) {
         // The counts are gathered in a local list and stored once all three have passed, so `2 0
         // 5` adds one row of 2, 0 and 5, while `2 0 1001` adds nothing.
         std::vector<int> counts;
         for (std::size_t i = 0; i < 3; ++i) {
             if (a.integer(i) < 0 || a.integer(i) > 1000)
                 return std::string("a hole feature holds 0 to 1000 geometry objects of each kind");
             counts.push_back(a.integer(i));
         }
         // Checked before the row is added: the hundredth feature is still taken and the next one
         // is refused.
         if (s.part<GeometryGroupScenario>().holeFeatures.size() >= 100)
             return std::string("at most 100 hole features");
         s.part<GeometryGroupScenario>().holeFeatures.push_back(counts);
         return std::string();
     }},
    {"hole-boss-sets", "i", true, "Velkor::CamBuilder::OperationBuilder",
     [](Scenario& s, Args a, int) {
         if (a.integer(0) < 0 || a.integer(0) > 1000)
             return std::string("the hole/boss builder holds 0 to 1000 sets");
         s.part<GeometryGroupScenario>().holeBossSets = a.integer(0);
         return std::string();
     }},
    {"cylindrical-geometry", "", true, nullptr,
     [](Scenario& s, Args, int) {
         s.part<GeometryGroupScenario>().cylindricalGeometry = true;
         return std::string();
     }},
};

const HostSetupSteps geometryGroupSetupSteps = {
    {SetupMoment::Host, "geometry-groups",
     [](HostSetup& host, Velkor::OM::Object* builder, const Scenario& scenario) {
         set_up_geometry_group(host, builder, scenario.part<GeometryGroupScenario>());
     }},
};

const ScenarioAnswerNames geometryGroupAnswerNames = {"part material", "group collection", "operation messages",
                                                       "hole geometry"};

// The two builder classes of an entry are the same except for OrientGeom, which pairs the mill
// builder with the general OrientGeomBuilder. DrillSurface is the only entry whose last value is
// false.
const DialogFamilies geometryGroupFamilies = {
    {"Velkor::CamUI::FeatureGeom", "Velkor::CamBuilder::FeatureGeomBuilder", "Velkor::CamBuilder::FeatureGeomBuilder",
     true},
    {"Velkor::CamUI::OrientGeom", "Velkor::CamBuilder::MillOrientGeomBuilder", "Velkor::CamBuilder::OrientGeomBuilder",
     true},
    {"Velkor::CamUI::MillOrientGeom", "Velkor::CamBuilder::MillOrientGeomBuilder",
     "Velkor::CamBuilder::MillOrientGeomBuilder", true},
    {"Velkor::CamUI::TurnOrientGeom", "Velkor::CamBuilder::TurnOrientGeomBuilder",
     "Velkor::CamBuilder::TurnOrientGeomBuilder", true},
    {"Velkor::CamUI::WedmOrientGeom", "Velkor::CamBuilder::WedmOrientGeomBuilder",
     "Velkor::CamBuilder::WedmOrientGeomBuilder", true},
    {"Velkor::CamUI::DrillGeom", "Velkor::CamBuilder::DrillGeomBuilder", "Velkor::CamBuilder::DrillGeomBuilder", true},
    {"Velkor::CamUI::TurnFeatureGeom", "Velkor::CamBuilder::TurnFeatureGeomBuilder",
     "Velkor::CamBuilder::TurnFeatureGeomBuilder", true},
    {"Velkor::CamUI::DrillSurface", "Velkor::CamBuilder::DrillSurfaceBuilder",
     "Velkor::CamBuilder::DrillSurfaceBuilder", false},
};

// pick-new-csys "FIELD" X Y Z: the user makes a coordinate system at that
// origin (axes of the absolute system) in the coordinate-system field FIELD.
std::string read_pick_new_csys(const std::string& rest, Action& action)
{
    std::string title;
    std::string after;
    // Asking for exactly three numbers here is what lets the player read numbers 0 to 2 without
    // checking the size.
    if (!quoted_word(rest, title, after) || !finite_numbers(after, 3, action.numbers))
        return "pick-new-csys needs a quoted field title and three finite coordinates X Y Z";
    action.target = title;
    return {};
}

std::string play_pick_new_csys(frameset::Session& session, const Action& action)
{
    std::string why;
    // Only coordinate-system components are compared with the title; other nodes give an empty
    // match, so a different kind of field with the same label is not found.
    const frameset::Node* found = reachable_named(
        session.tree().tree(),
        [&](const frameset::Node& node) {
            return Velkor::OM::registry::is_a(node.component, "Velkor::UICOMP_coord_system")
                       ? match_label(action.target, node.component->ask_label())
                       : LabelMatch{};
        },
        why);
    // An empty reason means no field matched the title; otherwise the search itself says why the
    // field cannot be used.
    if (!found)
        return quoted(action.target) + " " + (why.empty() ? "is not in the dialog" : why);
    const double origin[3] = {action.numbers[0], action.numbers[1], action.numbers[2]};
    // The cast relies on the search above, which matches labels only on components of this class.
    auto* block = static_cast<Velkor::UICOMP_coord_system*>(found->component);
    if (!block->user_picks(framecalc::make_csys(origin, IdentityAxes)))
        return quoted(action.target) + " does not take the coordinate system";
    session.idle();
    return {};
}

// set-placed CODE N VALUE: the N-th component (from 1) that item CODE places,
// in the order the tree shows them, takes the value as `set` gives it: a
// widget without a title of its own beside the one `set CODE` reaches.
constexpr int MostPlaced = 100;

// Cuts the line at its first two spaces only, so the value may contain spaces itself. For `120 2
// 4.5` the spaces are at 3 and 5, which gives the code 120, the place 2 and the value 4.5. The
// place goes into `to`, beside the item in `code`.
std::string read_set_placed(const std::string& rest, Action& action)
{
    static const std::string usage = "set-placed needs an item code, the place (1 to " + std::to_string(MostPlaced) +
                                     ") of a component the item places, and a value";
    const std::size_t first = rest.find(' ');
    // When the first space is missing, the second takes npos as well. Searching from npos + 1
    // would wrap round to the start of the text.
    const std::size_t second = first == std::string::npos ? first : rest.find(' ', first + 1);
    // Covers both missing spaces, and a line that ends right after the second space and so has no
    // value.
    if (second == std::string::npos || second + 1 >= rest.size())
        return usage;
    if (std::string why = integer_problem(rest.substr(0, first), action.code, 0, std::numeric_limits<int>::max(),
                                          "an item code");
        !why.empty())
        return "set-placed: " + why;
    if (std::string why = integer_problem(rest.substr(first + 1, second - first - 1), action.to, 1, MostPlaced,
                                          "the place of a component");
        !why.empty())
        return "set-placed: " + why;
    // Quotes are removed only after the check for a missing value, so a quoted empty text gets
    // past that check.
    action.text = unquoted(rest.substr(second + 1));
    return {};
}

// Lists the components the item shows, takes the one at the given place, finds the widget that
// holds its value, and sets that widget as a user would. Each failure returns a message that names
// the item, and the change is delivered to the session only when the widget has taken the value.
std::string play_set_placed(frameset::Session& session, const Action& action)
{
    std::string why;
    const auto& tree = session.tree().tree();
    const std::vector<Velkor::UICOMP*> shown = shown_for_item(session.dialog(), tree, action.code, why);
    const std::string item = "item " + std::to_string(action.code);
    // Without a reason from the lookup, the item simply has nothing on show.
    if (shown.empty())
        return why.empty() ? item + " places nothing" : why;
    // The upper bound can be tested only now, since it depends on what the dialog shows. The
    // reader has already refused places below 1, so with three components the places 1 to 3 become
    // the indexes 0 to 2.
    if (action.to > static_cast<int>(shown.size()))
        return item + " places " + std::to_string(shown.size()) + " component(s), not " + std::to_string(action.to);
    // The value may sit in another widget than the placed component, so the reach test, the
    // setting and the delivery below all use the widget found here.
    Velkor::UICOMP* widget = value_widget(tree, shown[static_cast<std::size_t>(action.to - 1)]);
    // An empty reason means a user could reach the widget; otherwise the script fails here, before
    // any value is changed.
    if (std::string reason = unreachable(path_to(tree, widget)); !reason.empty())
        return item + " " + std::to_string(action.to) + " " + reason;
    std::string problem;
    if (!frameset::user_sets(widget, action.text, problem))
        return item + " " + std::to_string(action.to) + " refuses " + quoted(action.text) + ": " + problem;
    // Has to follow the accepted value, because user_sets changes the widget and this call is what
    // passes that change on to the session.
    session.deliver(widget);
    return {};
}

const ScriptActions geometryGroupScriptActions = {
    {"pick-new-csys", read_pick_new_csys, play_pick_new_csys},
    {"set-placed", read_set_placed, play_set_placed},
};

} // namespace

} // namespace hostprogram
