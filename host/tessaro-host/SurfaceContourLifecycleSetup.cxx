// What the surface-contour dialog's IPW and section-row rules need: how the
// cut parameters use the in-process workpiece as geometry, and a click into
// a row of a section list, which tells the dialog of the focus the rows lose
// and gain.
#include <optional>
#include <string>
#include <vector>

#include "HostSetup.hxx"
#include "ItemFile.hxx"
#include "Reach.hxx"
#include "Scenario.hxx"
#include "ScenarioRegistry.hxx"
#include "artisan/Builder.hxx"
#include "artisan/ObjectList.hxx"
#include "artisan/SurfaceContourBuilder.hxx"
#include "blocks/Section.hxx"
#include "frameset/Session.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/Registry.hxx"
#include "machina/Geometry.hxx"

namespace hostprogram {

namespace {

struct SurfaceContourLifecycleScenario {
    std::optional<int> ipwGeometryUsage;
    // The area-milling drive's sections to offset from, each its curves by name.
    std::vector<std::vector<std::string>> fromCurves;
};

constexpr const char* ScLifecycleBuilderClass = "Velkor::CamBuilder::SurfaceContourBuilder";

const ScenarioSettings surfaceContourLifecycleScenarioSettings = {
    {"ipw-geometry-usage", "i", true, ScLifecycleBuilderClass,
     [](Scenario& s, Args a, int) {
         if (a.integer(0) < 0 || a.integer(0) > 3)
             return "ipw-geometry-usage takes 0 to 3: " + a.text(0);
         s.part<SurfaceContourLifecycleScenario>().ipwGeometryUsage = a.integer(0);
         return std::string();
     }},
    {"from-curves", "W", false, ScLifecycleBuilderClass,
     [](Scenario& s, Args a, int) {
         std::vector<std::string> curves;
         for (std::size_t i = 0; a.has(i); ++i)
             curves.push_back(a.text(i));
         s.part<SurfaceContourLifecycleScenario>().fromCurves.push_back(curves);
         return std::string();
     }},
};

const HostSetupSteps surfaceContourLifecycleSetupSteps = {
    {SetupMoment::Builder, "surface-contour-lifecycle",
     [](HostSetup&, Velkor::OM::Object* object, const Scenario& scenario) {
         const auto& values = scenario.part<SurfaceContourLifecycleScenario>();
         if (!Velkor::OM::registry::is_a(object, ScLifecycleBuilderClass))
             return;
         auto* builder = static_cast<Velkor::CamBuilder::SurfaceContourBuilder*>(object);
         Velkor::JAX_BASE_BUILDER* cut = builder->GetCutParameters();
         if (values.ipwGeometryUsage && cut)
             cut->SetProperty("ipw_geometry_usage", *values.ipwGeometryUsage);
         for (const std::vector<std::string>& curves : values.fromCurves) {
             Velkor::SC_section* section = Velkor::SC_sectionFactory::object(0, 0.0, 0.0, 0.0);
             std::vector<Velkor::OM::tag_t> tags;
             for (const std::string& curve : curves)
                 tags.push_back(machina::geometry_item(curve));
             section->SetCurves(tags);
             builder->GetDmAmBuilder()->GetFromCurveList()->Append(OM_ask_object_tag(section));
         }
     }},
};

// focus-row "LIST" N: the title of a section list and a row from 1.
std::string read_focus_row(const std::string& rest, Action& action)
{
    std::string title;
    std::string after;
    const std::vector<std::string> words = quoted_word(rest, title, after) ? words_of(after) : std::vector<std::string>{};
    if (words.size() != 1 || !parse_int(words[0], action.to) || action.to < 1)
        return "focus-row needs a quoted section list title and a row from 1";
    action.target = title;
    return {};
}

// The host moves the keyboard focus into the row, then tells the dialog of
// the row that lost the focus and of the one that gained it.
std::string play_focus_row(frameset::Session& session, const Action& action)
{
    std::string why;
    const frameset::Node* found = reachable_named(
        session.tree().tree(),
        [&](const frameset::Node& node) {
            return Velkor::OM::registry::is_a(node.component, "Velkor::UI::Comp::SectionList")
                       ? match_label(action.target, node.component->ask_label())
                       : LabelMatch{};
        },
        why);
    if (!found)
        return "section list " + quoted(action.target) + " " + (why.empty() ? "is not in the dialog" : why);
    auto* list = static_cast<Velkor::UI::Comp::SectionList*>(found->component);
    const std::vector<Velkor::UICOMP_section*> rows = list->AskSections();
    if (action.to > static_cast<int>(rows.size()))
        return quoted(action.target) + " has " + std::to_string(rows.size()) + " rows, no row " +
               std::to_string(action.to);
    Velkor::UICOMP_section* row = rows[static_cast<std::size_t>(action.to - 1)];
    Velkor::UICOMP* before = frameset::keyboard_focus();
    frameset::user_focuses(row);
    if (before && before != row)
        session.dialog()->focus_notify(before, false);
    session.focus(row);
    return {};
}

const ScriptActions surfaceContourLifecycleScriptActions = {
    {"focus-row", read_focus_row, play_focus_row},
};

} // namespace

} // namespace hostprogram
