/*
 * Builds the relief-cut panel and keeps its fields in step with the mode held by the builder.
 * Initialisation makes the mode menu, the number, and a depth and a distance that are each paired
 * with a unit menu, all bound to builder properties. A change of mode reaches update(), which
 * shows or hides the fields and then sends a focus notice for the mode menu. The focus handler
 * picks the picture for the focused field and passes the notice on to the parent, naming this
 * panel as the child.
 */
#include "turning/CamUI_ReliefCut.hxx"

#include "artisan/TurnRoughChipBuilders.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_BoundField.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "vellum/Part.hxx"

namespace Velkor::CamUI {

namespace {

// The values are the positions in the mode menu made by implement_init, so the two must keep the
// same order.
enum ReliefCutMode : int { ReliefCutNone = 0, ReliefCutByNumber = 1, ReliefCutByDepth = 2, ReliefCutByNumberAndDepth = 3 };

// Both lists put the length unit first and the percentage second, so a menu position means the
// same in either part unit.
constexpr const char* ReliefCutMetricUnits[] = {"mm", "##60%Cut"};
constexpr const char* ReliefCutInchUnits[] = {"##06in", "##59%Cut"};
constexpr int ReliefCutUnitStyleOption = 4;

Velkor::CamBuilder::ReliefCutBuilder* ReliefCutBuilderOf(Velkor::JAX_BASE_BUILDER* builder)
{
    return static_cast<Velkor::CamBuilder::ReliefCutBuilder*>(builder);
}

Velkor::UICOMP_enum* ReliefCutUnitMenu(Velkor::JAX_BASE_BUILDER* builder, const char* property)
{
    // The work part's units are asked once, when the menu is made; the wording does not follow a
    // later change of part.
    const bool metric = PART_ask_units(CONTEXT_ask_work_part()) == 0;
    Velkor::UICOMP_enum* unit = Velkor::UICOMP_enumFactory::Create("", 2, metric ? ReliefCutMetricUnits : ReliefCutInchUnits);
    unit->set_style_option(ReliefCutUnitStyleOption);
    BindShowingHeld(unit, builder, property);
    return unit;
}

} // namespace

void ReliefCut::implement_init(Velkor::OM::MethodicObject*)
{
    auto* builder = ReliefCutBuilderOf(m_compBuilder);
    // An existing mode menu means the panel is already built, so a second call makes no second set
    // of widgets.
    if (!builder || m_reliefCutMode)
        return;
    const char* const modes[] = {"##194None", "Number of Cuts", "Cut Depth", "Number and Depth"};
    set_m_reliefCutMode(Velkor::UICOMP_enumFactory::Create("Relief Cut", 4, modes));
    BindShowingHeld(m_reliefCutMode, builder, "mode");
    set_m_reliefCutNumber(Velkor::UICOMP_integerFactory::Create("Number of Cuts", builder->GetNumber()));
    m_reliefCutNumber->set_parent_builder(builder, "number");

    set_m_reliefCutDepth(Velkor::UICOMP_doubleFactory::Create("Depth", builder->GetDepth(), 0));
    m_reliefCutDepth->set_parent_builder(builder, "depth");
    set_m_reliefCutDepthUnit(ReliefCutUnitMenu(builder, "depthunit"));
    Velkor::UICOMP* depthMembers[] = {m_reliefCutDepth, m_reliefCutDepthUnit};
    // Value and unit go into one group so that SetCompSensitivity can hide both with a single
    // call.
    set_m_reliefCutDepthGroup(Velkor::UICOMP_groupFactory::Create("", 2, depthMembers));
    SetSideBySideAttachments(m_reliefCutDepth, m_reliefCutDepthUnit, nullptr);

    set_m_reliefCutDistance(Velkor::UICOMP_doubleFactory::Create("Distance", builder->GetDistance(), 0));
    m_reliefCutDistance->set_parent_builder(builder, "distance");
    set_m_reliefCutDistanceUnit(ReliefCutUnitMenu(builder, "distanceunit"));
    Velkor::UICOMP* distanceMembers[] = {m_reliefCutDistance, m_reliefCutDistanceUnit};
    set_m_reliefCutDistanceGroup(Velkor::UICOMP_groupFactory::Create("", 2, distanceMembers));
    SetSideBySideAttachments(m_reliefCutDistance, m_reliefCutDistanceUnit, nullptr);

    SetCompSensitivity();
}

void ReliefCut::SetCompSensitivity()
{
    auto* builder = ReliefCutBuilderOf(m_compBuilder);
    if (!builder)
        return;
    const int mode = builder->GetMode();
    const bool number = mode == ReliefCutByNumber || mode == ReliefCutByNumberAndDepth;
    const bool depth = mode == ReliefCutByDepth || mode == ReliefCutByNumberAndDepth;
    // Distance accompanies both kinds of cut: mode 1 shows number and distance, mode 2 depth and
    // distance, mode 3 all three, and mode 0 none.
    const bool distance = number || depth;
    if (m_reliefCutNumber)
        m_reliefCutNumber->set_visibility(number);
    if (m_reliefCutDepthGroup)
        m_reliefCutDepthGroup->set_visibility(depth);
    if (m_reliefCutDistanceGroup)
        m_reliefCutDistanceGroup->set_visibility(distance);
}

void ReliefCut::UpdateDisplay() {}

Velkor::OM::UpdateResult ReliefCut::update()
{
    // Just the mode menu changes what is shown, so an event on another field is left as not
    // handled.
    if (!ReportsAnyEvent(m_reliefCutMode))
        return Velkor::OM::UpdateNotHandled;
    SetCompSensitivity();
    // The picture follows the new mode even when the menu never had the focus.
    keyboard_focus_notify(m_reliefCutMode, true);
    return Velkor::OM::UpdateHandled;
}

void ReliefCut::implement_keyboard_focus_notify(Velkor::OM::Object* child, bool gained)
{
    if (!gained || !child)
        return;
    if (child == m_reliefCutMode) {
        auto* builder = ReliefCutBuilderOf(m_compBuilder);
        // The builder's mode wins over the menu's, as it does for the visibility; the menu is read
        // when there is no builder.
        const int mode = builder ? builder->GetMode() : m_reliefCutMode->ask_value();
        SetActiveImage(mode == ReliefCutByNumber           ? "turn_relief_cut_number_cuts"
                       : mode == ReliefCutByDepth          ? "turn_relief_cut_cut_depth"
                       : mode == ReliefCutByNumberAndDepth ? "turn_relief_cut_number_depth"
                                                           : "turn_relief_cut_none");
    } else if (child == m_reliefCutNumber) {
        SetActiveImage("turn_relief_cut_number");
    } else if (child == m_reliefCutDepth || child == m_reliefCutDepthUnit) {
        SetActiveImage("turn_relief_cut_depth");
    } else if (child == m_reliefCutDistance || child == m_reliefCutDistanceUnit) {
        SetActiveImage("turn_relief_cut_distance");
    } else {
        // A child this panel does not know changes no picture, and the parent is not told of it
        // either.
        return;
    }
    if (Velkor::UICOMP* parent = ask_parent())
        parent->keyboard_focus_notify(this, true);
}

} // namespace Velkor::CamUI
