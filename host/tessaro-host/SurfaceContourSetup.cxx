/*
 * Turns scenario lines into the state of a surface-contour operation builder and its drive method.
 * The setting handlers only store values in the scenario's SurfaceContourScenario part, refusing
 * bad ones with a text; the Builder step later reads that part and applies it. Prompt points and
 * scripted errors go out first, whatever the object is, and the rest needs a surface-contour
 * builder. There the cut parameters are ensured before corner control uses them, and the drive
 * method is chosen before its object is filled. Area-milling values and pass linking come last.
 */
#include "SurfaceContourSetup.hxx"

#include <string>
#include <vector>

#include "HostSetup.hxx"
#include "Scenario.hxx"
#include "ScenarioRegistry.hxx"
#include "artisan/CutPattern.hxx"
#include "artisan/MillingPanelBuilders.hxx"
#include "artisan/SurfaceContourBuilder.hxx"
#include "contora/DriveMethod.hxx"
#include "kernos/Registry.hxx"
#include "machina/Geometry.hxx"
#include "machina/Param.hxx"
#include "navis/ScopDialogs.hxx"

namespace hostprogram {

namespace {

namespace SCB = Velkor::CamBuilder;

// The values of the area-milling builder a scenario may set: the word, the
// builder's property, the largest value, whether a toggle shows it.
struct AreaMillingValue {
    const char* word;
    const char* property;
    // Inclusive upper limit; the lower one is 0 for every row, so additional-passes takes 0 to
    // 1000.
    int most;
    // Picks the type handed to SetProperty: a bool when true, an int when false.
    bool flag;
};

constexpr AreaMillingValue AreaMillingValues[] = {
    {"pattern-center", "am_auto_pat_center", 1, false},  {"start-points", "am_cut_region_start_enum", 1, false},
    {"region-connection", "dm_am_region_con", 1, true},  {"finish-pass", "profile_pass", 1, true},
    {"additional-passes", "am_add_passes", 1000, false}, {"pocket-direction", "am_pocket_dir", 1, false},
    {"steep-option", "am_steep_option", 2, false},
};

// The drive-method operations a scenario may make raise, by word.
struct DriveMethodCall {
    const char* word;
    const char* call;
};

// Maps the word a scenario writes to the call name script_error is given. The refusal in
// store_drive_error spells these words out by hand, so a new row needs that text extended as well.
constexpr DriveMethodCall DriveMethodCalls[] = {
    {"display-cut-regions", "DPM::DisplayCutRegions"},     {"add-start-point", "DPMAM::AddStartPoint"},
    {"clear-start-points", "DPMAM::ClearStartPoints"},     {"resume-start-points", "DPMAM::ResumeStartPoints"},
    {"display-start-points", "DPMAM::DisplayStartPoints"}, {"prepare-part-list", "SCOPR_prepare_part_list"},
};

// Always gives three coordinates, which the start-point code relies on when it reads p[0] to p[2]
// without a size check.
std::vector<double> scenario_point(Args a) { return {a.number(0), a.number(1), a.number(2)}; }

// Fills the drive-method object that set_drive_method returned, so the caller must pass a non-null
// one. Integer parameters and the tool apply to any drive method; the part list and start points
// need the area-milling class.
void set_up_drive_method_object(HostSetup& host, Velkor::DPM* driveMethod, const SurfaceContourScenario& scenario)
{
    for (const auto& [index, value] : scenario.driveParameters)
        driveMethod->SetIntParameter(index, value);
    // An absent setting and a stated false both mean no tool is made.
    if (scenario.driveTool.value_or(false)) {
        auto* tool = host.make<Velkor::PARAM>("Velkor::PARAM");
        tool->SetName("TOOL");
        driveMethod->SetTool(OM_ask_object_tag(tool));
    }
    // Guards the static cast below and ends the work for the other drive methods, whose part and
    // start-point settings then have no effect.
    if (!Velkor::OM::registry::is_a(driveMethod, "Velkor::DPMAM"))
        return;
    auto* areaMilling = static_cast<Velkor::DPMAM*>(driveMethod);
    // A count of 0 still sets an empty part list, whereas no drive-part line leaves the list
    // alone. Item names count from 1, so 3 gives PART_1, PART_2 and PART_3.
    if (scenario.partItems) {
        std::vector<Velkor::OM::tag_t> part;
        for (int i = 0; i < *scenario.partItems; ++i)
            part.push_back(machina::geometry_item("PART_" + std::to_string(i + 1)));
        areaMilling->SetPartList(part);
    }
    if (!scenario.startPoints.empty()) {
        std::vector<Velkor::DPM_point_s> points;
        for (const std::vector<double>& p : scenario.startPoints)
            points.push_back(Velkor::DPM_point_s{p[0], p[1], p[2]});
        areaMilling->SetStartPoints(points);
    }
}

void set_up_surface_contour(HostSetup& host, Velkor::OM::Object* object, const SurfaceContourScenario& scenario)
{
    // These three belong to settings that name no builder class, so they are passed on before the
    // class check and hold for any object. The points are handed over even when there are none.
    navis::script_points(scenario.picks);
    if (scenario.legacyError)
        navis::script_scop_error(*scenario.legacyError);
    for (const auto& [call, code] : scenario.driveErrors)
        contora::script_error(call, code);
    // Everything below works on the builder through a static cast, so an object of another class
    // stops here.
    if (!Velkor::OM::registry::is_a(object, "Velkor::CamBuilder::SurfaceContourBuilder"))
        return;
    auto* builder = static_cast<SCB::SurfaceContourBuilder*>(object);
    // The tolerances live in the cut parameters; the host gives milling ones when the scenario gave none.
    if (!builder->GetCutParameters())
        builder->SetCutParameters(host.make<SCB::MillCutParameters>("Velkor::CamBuilder::MillCutParameters"));
    // This has to follow the step that supplies missing cut parameters. The class is still
    // checked, because parameters that were already there may be of another class and the cast
    // would not notice.
    if (scenario.cornerControl.value_or(false))
        if (Velkor::OM::registry::is_a(builder->GetCutParameters(), "Velkor::CamBuilder::MillCutParameters"))
            static_cast<SCB::MillCutParameters*>(builder->GetCutParameters())->HoldCornerControl();
    // Without a drive-method line the type is still set, to 0, so the builder does not keep an
    // earlier type.
    const int code = scenario.driveMethod.value_or(0);
    builder->SetDriveMethodType(code);
    // A drive-method object is asked for only when the scenario names a method, and drive-object
    // can then turn it off. So drive-method 5 alone gives true, drive-method 5 with drive-object
    // false gives false, and drive-object true without a method gives false.
    const bool withObject = scenario.driveMethod && scenario.driveObject.value_or(true);
    // The same code goes to the operation's parameters and to the builder, which keeps the two in
    // step. A null return skips the tool, parameter, part and start-point settings.
    if (Velkor::DPM* driveMethod = contora::set_drive_method(host.param(), code, withObject))
        set_up_drive_method_object(host, driveMethod, scenario);
    SCB::DmAmBuilder* areaMilling = builder->GetDmAmBuilder();
    if (scenario.areaCutPattern)
        areaMilling->GetCutPatternBuilder()->SetCutPattern(*scenario.areaCutPattern);
    // Applied in the order of the scenario's lines. The two branches differ only in the argument's
    // type: a flag stored as 1 is passed as true, while a plain value of 1 stays an int.
    for (const SurfaceContourScenario::Value& value : scenario.areaValues) {
        if (value.flag)
            areaMilling->SetProperty(value.property, value.value != 0);
        else
            areaMilling->SetProperty(value.property, value.value);
    }
    if (scenario.passesLink)
        builder->GetDmCmBuilder()->GetMultiplePassesBuilder()->SetLinkingFlags(scenario.passesLink->first,
                                                                               scenario.passesLink->second);
}

// Looks the word up in AreaMillingValues and checks the number against that row's limit. So
// steep-option 2 is stored and steep-option 3 returns "steep-option takes 0 to 2: 3". An unknown
// word is refused with the list of words, which is written out by hand here.
std::string store_area_value(Scenario& s, Args a)
{
    for (const AreaMillingValue& value : AreaMillingValues) {
        if (a.text(0) != value.word)
            continue;
        if (a.integer(1) < 0 || a.integer(1) > value.most)
            return std::string(value.word) + " takes 0 to " + std::to_string(value.most) + ": " + a.text(1);
        // Keeps the property name and the flag instead of the word, so the set-up step can apply
        // the value without going back to the table.
        s.part<SurfaceContourScenario>().areaValues.push_back({value.property, a.integer(1), value.flag});
        return {};
    }
    return not_one_of("an area-milling value (pattern-center, start-points, region-connection, finish-pass, "
                      "additional-passes, pocket-direction, steep-option)",
                      a.text(0));
}

// Stores the call name behind the word, not the word itself. Repeated lines are all kept, and the
// code is not checked, unlike the one of legacy-error.
std::string store_drive_error(Scenario& s, Args a)
{
    for (const DriveMethodCall& call : DriveMethodCalls)
        if (a.text(0) == call.word) {
            s.part<SurfaceContourScenario>().driveErrors.emplace_back(call.call, a.integer(1));
            return {};
        }
    return not_one_of("a drive-method operation (display-cut-regions, add-start-point, clear-start-points, "
                      "resume-start-points, display-start-points, prepare-part-list)",
                      a.text(0));
}

constexpr const char* SurfaceContourBuilderClass = "Velkor::CamBuilder::SurfaceContourBuilder";

const ScenarioSettings surfaceContourScenarioSettings = {
    {"drive-method", "i", true, SurfaceContourBuilderClass,
     [](Scenario& s, Args a, int) {
         if (a.integer(0) < 0 || a.integer(0) > 1000)
             return std::string("not a drive-method code (0 to 1000): ") + a.text(0);
         s.part<SurfaceContourScenario>().driveMethod = a.integer(0);
         return std::string();
     }},
    {"drive-object", "b", true, SurfaceContourBuilderClass,
     [](Scenario& s, Args a, int) {
         s.part<SurfaceContourScenario>().driveObject = a.flag(0);
         return std::string();
     }},
    {"area-cut-pattern", "i", true, SurfaceContourBuilderClass,
     [](Scenario& s, Args a, int) {
         if (a.integer(0) < 0 || a.integer(0) > 32)
             return std::string("not a cut pattern (0 to 32): ") + a.text(0);
         s.part<SurfaceContourScenario>().areaCutPattern = a.integer(0);
         return std::string();
     }},
    {"area-milling", "w i", false, SurfaceContourBuilderClass,
     [](Scenario& s, Args a, int) { return store_area_value(s, a); }},
    {"drive-parameter", "i i", false, SurfaceContourBuilderClass,
     [](Scenario& s, Args a, int) {
         // Index and value are kept as given and handed to SetIntParameter in this order, with no
         // range check on either.
         s.part<SurfaceContourScenario>().driveParameters.emplace_back(a.integer(0), a.integer(1));
         return std::string();
     }},
    {"drive-tool", "b", true, SurfaceContourBuilderClass,
     [](Scenario& s, Args a, int) {
         s.part<SurfaceContourScenario>().driveTool = a.flag(0);
         return std::string();
     }},
    {"drive-part", "i", true, SurfaceContourBuilderClass,
     [](Scenario& s, Args a, int) {
         if (a.integer(0) < 0 || a.integer(0) > 100)
             return std::string("a part list holds 0 to 100 items: ") + a.text(0);
         s.part<SurfaceContourScenario>().partItems = a.integer(0);
         return std::string();
     }},
    {"drive-start-point", "n n n", false, SurfaceContourBuilderClass,
     [](Scenario& s, Args a, int) {
         s.part<SurfaceContourScenario>().startPoints.push_back(scenario_point(a));
         return std::string();
     }},
    {"pick-point", "n n n", false, nullptr,
     [](Scenario& s, Args a, int) {
         s.part<SurfaceContourScenario>().picks.push_back(scenario_point(a));
         return std::string();
     }},
    {"legacy-error", "i", true, nullptr,
     [](Scenario& s, Args a, int) {
         // The step passes on any legacy error that is present, so 0 is turned away here to keep a
         // stored value a real error.
         if (a.integer(0) == 0)
             return std::string("an error code is not 0");
         s.part<SurfaceContourScenario>().legacyError = a.integer(0);
         return std::string();
     }},
    {"drive-error", "w i", false, nullptr, [](Scenario& s, Args a, int) { return store_drive_error(s, a); }},
    {"corner-control", "b", true, SurfaceContourBuilderClass,
     [](Scenario& s, Args a, int) {
         s.part<SurfaceContourScenario>().cornerControl = a.flag(0);
         return std::string();
     }},
    {"passes-link", "b b", true, SurfaceContourBuilderClass,
     [](Scenario& s, Args a, int) {
         // The order of the pair matters: the first flag becomes the first argument of
         // SetLinkingFlags, the second the second.
         s.part<SurfaceContourScenario>().passesLink = std::make_pair(a.flag(0), a.flag(1));
         return std::string();
     }},
};

// The surface-contour dialog edits a surface-contour operation builder.
const DialogFamilies surfaceContourDialogFamilies = {
    {"Velkor::CamUI::SurfaceContour", SurfaceContourBuilderClass, SurfaceContourBuilderClass, true},
};

const HostSetupSteps surfaceContourSetupSteps = {
    {SetupMoment::Builder, "surface-contour",
     [](HostSetup& host, Velkor::OM::Object* builder, const Scenario& scenario) {
         set_up_surface_contour(host, builder, scenario.part<SurfaceContourScenario>());
     }},
};

} // namespace

} // namespace hostprogram
