// "Drive Geometry" on a stand-in drive geometry: the surfaces of the work
// part a user may pick, those the builder refuses and how, and the user's
// picks and resets in the graphics window.
#include <algorithm>
#include <string>
#include <vector>

#include "HostSetup.hxx"
#include "ItemFile.hxx"
#include "Scenario.hxx"
#include "ScenarioRegistry.hxx"
#include "artisan/SurfaceDriveBuilders.hxx"
#include "blocks/Selection.hxx"
#include "frameset/Dialog.hxx"
#include "frameset/Session.hxx"
#include "kernos/Registry.hxx"
#include "vellum/Entities.hxx"

namespace hostprogram {

namespace {

// The settings, the dialog family and the setup step all name this class, and the step's
// static_cast depends on is_a having confirmed it.
constexpr const char* DriveGeometryClass = "Velkor::CamBuilder::SurfaceDriveGeometry";

// Refusals refer to surfaces by name, because the faces do not exist while the scenario is being
// read. The names become tags only in the setup step.
struct DriveGeometryScenario {
    struct Refusal {
        std::string surface;
        int kind = 0; // 0 refused for a pick, 1 by the check against a waiting set, 2 by a new set
        int code = 0;
    };
    // Kept free of duplicates and at most 100 long by the drive-surface handler.
    std::vector<std::string> surfaces;
    std::vector<Refusal> refusals;
    // True unless drive-single-set-deletable says otherwise; the value is handed over whenever the
    // scenario has any drive geometry part.
    bool singleSetDeletable = true;
};

std::string StoreDriveRefusal(Scenario& s, Args a, int kind)
{
    DriveGeometryScenario& drive = s.part<DriveGeometryScenario>();
    // A refusal must follow the drive-surface line it refers to. The setup step makes a face for
    // each declared surface, so this check ensures that the name of every refusal has one to be
    // looked up.
    if (std::find(drive.surfaces.begin(), drive.surfaces.end(), a.text(0)) == drive.surfaces.end())
        return "no drive surface " + quoted(a.text(0)) + " declared before";
    // A drive-surface-refused line has a single word, so its code stays 0 and is not checked. The
    // other two kinds carry a code that must be above 0: "F1 5" for a check error is stored as
    // {F1, 1, 5}, while "F1 0" is turned down.
    const int code = a.has(1) ? a.integer(1) : 0;
    if (kind != 0 && code <= 0)
        return std::string("an error code is positive: ") + a.text(1);
    drive.refusals.push_back({a.text(0), kind, code});
    return {};
}

const ScenarioSettings driveGeometryScenarioSettings = {
    {"drive-surface", "w", false, DriveGeometryClass,
     [](Scenario& s, Args a, int) {
         DriveGeometryScenario& drive = s.part<DriveGeometryScenario>();
         if (drive.surfaces.size() >= 100)
             return std::string("at most 100 drive-surface lines");
         // Names must be unique because the refusals find their face by name; two faces of one
         // name could not be told apart there.
         if (std::find(drive.surfaces.begin(), drive.surfaces.end(), a.text(0)) != drive.surfaces.end())
             return "drive surface " + quoted(a.text(0)) + " is declared already";
         drive.surfaces.push_back(a.text(0));
         return std::string();
     }},
    {"drive-surface-refused", "w", false, DriveGeometryClass,
     [](Scenario& s, Args a, int) { return StoreDriveRefusal(s, a, 0); }},
    {"drive-surface-check-error", "w i", false, DriveGeometryClass,
     [](Scenario& s, Args a, int) { return StoreDriveRefusal(s, a, 1); }},
    {"drive-surface-set-error", "w i", false, DriveGeometryClass,
     [](Scenario& s, Args a, int) { return StoreDriveRefusal(s, a, 2); }},
    {"drive-single-set-deletable", "b", true, DriveGeometryClass,
     [](Scenario& s, Args a, int) {
         s.part<DriveGeometryScenario>().singleSetDeletable = a.flag(0);
         return std::string();
     }},
};

const DialogFamilies driveGeometryDialogFamilies = {
    {"Velkor::CamUI::SurfaceDriveGeometry", DriveGeometryClass, DriveGeometryClass, false},
};

const HostSetupSteps driveGeometrySetupSteps = {
    {SetupMoment::Host, "drive-geometry",
     [](HostSetup&, Velkor::OM::Object* object, const Scenario& scenario) {
         // Two conditions let the step pass: the object must be the drive geometry, and the
         // scenario must have at least touched this part. Without the second, a scenario with no
         // drive line would still overwrite the single-set flag with the default.
         if (!Velkor::OM::registry::is_a(object, DriveGeometryClass) ||
             !scenario.parts.count(std::type_index(typeid(DriveGeometryScenario))))
             return;
         const DriveGeometryScenario& drive = scenario.part<DriveGeometryScenario>();
         auto* geometry = static_cast<Velkor::CamBuilder::SurfaceDriveGeometry*>(object);
         // All declared surfaces are made alike, with the same 0.0 and the same direction along
         // +Z; they differ in name alone.
         const double up[3] = {0.0, 0.0, 1.0};
         // The faces have to exist before the refusals below, which look each surface up by its
         // name to get the tag.
         for (const std::string& name : drive.surfaces)
             vellum::make_face(name, 0.0, up);
         for (const DriveGeometryScenario::Refusal& refusal : drive.refusals) {
             const Velkor::OM::tag_t surface = vellum::entity_named(refusal.surface);
             // The kinds come from the settings table, which passes 0, 1 or 2, so the last branch
             // stands for 2. A new kind needs its own branch here, or it would be treated as an
             // error on creating a set.
             if (refusal.kind == 0)
                 geometry->RefuseSurface(surface);
             else if (refusal.kind == 1)
                 geometry->ScriptSurfaceCheck(surface, refusal.code);
             else
                 geometry->ScriptCreateError(surface, refusal.code);
         }
         geometry->SetCanDeleteSingleSet(drive.singleSetDeletable);
     }},
};

// The dialog's graphics selection: the first selection block it shows.
Velkor::UICOMP_selection* DriveSelectionOf(const std::vector<frameset::Node>& nodes)
{
    // Depth first: a node is tested before its children, and those before its next sibling, so the
    // block found is the first in tree order. The recursion returns as soon as one is found, and
    // null means the whole tree has none.
    for (const frameset::Node& node : nodes) {
        if (node.component->is_visible() && Velkor::OM::registry::is_a(node.component, "Velkor::UICOMP_selection"))
            return static_cast<Velkor::UICOMP_selection*>(node.component);
        if (Velkor::UICOMP_selection* inner = DriveSelectionOf(node.children))
            return inner;
    }
    return nullptr;
}

// Each action has two functions. The first checks the rest of the script line and fills the
// Action, the second runs it on the session; both answer with an empty string on success and a
// message otherwise.
const ScriptActions driveGeometryScriptActions = {
    {"pick-surface",
     [](const std::string& rest, Action& action) {
         action.text = unquoted(rest);
         return action.text.empty() ? std::string("pick-surface needs the name of a surface") : std::string();
     },
     [](frameset::Session& session, const Action& action) {
         // The block is looked up anew for each action instead of being kept, so a pick goes to
         // the selection that is visible at that moment.
         Velkor::UICOMP_selection* selection = DriveSelectionOf(session.tree().tree());
         if (!selection)
             return std::string("the dialog shows no graphics selection");
         // A tag of 0 means that no entity has this name. It is caught here so that the message
         // can tell an unknown surface from one the selection turns down.
         const Velkor::OM::tag_t surface = vellum::entity_named(action.text);
         if (!surface)
             return "no surface " + quoted(action.text);
         if (!selection->user_pick_object(surface))
             return "the selection does not take " + quoted(action.text);
         // Idle runs only after the selection has taken the pick; a refused pick returns earlier.
         session.idle();
         return std::string();
     }},
    {"reset-surfaces",
     [](const std::string& rest, Action&) {
         return rest.empty() ? std::string() : std::string("reset-surfaces takes nothing more");
     },
     [](frameset::Session& session, const Action&) {
         Velkor::UICOMP_selection* selection = DriveSelectionOf(session.tree().tree());
         // The null test comes first, so the gesture is tried only on a block that exists. Both
         // failures share one message.
         if (!selection || !selection->user_gesture(Velkor::SEL_reason_reset))
             return std::string("the dialog shows no graphics selection to reset");
         // Unlike the pick, the reset is handed to the session here, and before idle, so that the
         // dialog has handled it when the idle work runs.
         session.deliver(selection);
         session.idle();
         return std::string();
     }},
};

} // namespace

} // namespace hostprogram
