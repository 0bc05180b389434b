/*
 * Runs the "Extend Cuts" page on a tool path editor builder that is passed in as the data object.
 * The distance, angle and radius fields are bound to builder properties, and the chosen method
 * decides through one table which of them show and under what title. A direction handle, shown
 * only when the builder asks for it, switches between two possible origins of the extension.
 * okay() checks the fields the method uses, and on_apply() then hands the builder to the shared
 * editor operation.
 */
#include "pathedit/CamUI_TpeExtend.hxx"

#include <cmath>

#include "frameset/Widgets.hxx"
#include "framework/CamUI_BoundField.hxx"
#include "kernos/System.hxx"
#include "pathedit/CamUI_EditorApply.hxx"

namespace Velkor::CamUI {

namespace {

constexpr int ExtendOperation = 30;
// A value at or below this is negative; zero passes.
constexpr double NegativeTolerance = 1e-10;

const char* const ExtendMethodChoices[] = {"Linear", "Arc", "Linear, Arc", "Arc, Linear", "Linear, Arc, Linear"};

// What a method shows: the title of each linear distance (null: hidden) and whether the arc.
struct ExtendLayout {
    const char* first;
    bool arc;
    const char* second;
};
// Indexed by the method value, so the rows must keep the order of ExtendMethodChoices and of the
// method constants.
constexpr ExtendLayout ExtendLayouts[] = {
    {"Linear Distance", false, nullptr},                        // Linear
    {nullptr, true, nullptr},                                   // Arc
    {"Linear Distance", true, nullptr},                         // Linear, Arc
    {nullptr, true, "Linear Distance"},                         // Arc, Linear
    {"First Linear Distance", true, "Second Linear Distance"}, // Linear, Arc, Linear
};

// The small tolerance lets rounding noise pass: -5e-11 is accepted as zero, while -0.01 is
// refused.
bool IsNegative(const Velkor::UICOMP_double* field) { return field->ask_value() <= -NegativeTolerance; }

} // namespace

void TpeExtend::implement_init(Velkor::OM::MethodicObject* data)
{
    auto* builder = dynamic_cast<Velkor::CamBuilder::ToolPathEditorBuilder*>(data);
    SetBuilder(builder);
    create_tree(nullptr, true);
    m_firstLinear->set_visibility(true);
    // These stay hidden when there is no builder; with one, ApplyMethodLayout decides their
    // visibility at the end.
    for (Velkor::UICOMP* hidden : {static_cast<Velkor::UICOMP*>(m_angle), static_cast<Velkor::UICOMP*>(m_radius),
                                   static_cast<Velkor::UICOMP*>(m_secondLinear)})
        hidden->set_visibility(false);
    // The builder comes from outside as the data object, so destroying the page must not delete
    // it.
    set_delete_builder_on_destroy(false);
    set_title("Extend Cuts");
    set_cue("Select extension method");
    if (!builder)
        return;
    BindShowingHeld(m_extendMethod, builder, "ExtendMethod");
    BindShowingHeld(m_firstLinear, builder, "FirstLinearDistance");
    BindShowingHeld(m_angle, builder, "ArcAngle");
    BindShowingHeld(m_radius, builder, "ArcRadius");
    BindShowingHeld(m_secondLinear, builder, "SecondLinearDistance");
    if (builder->GetExtendDirectionNeeded()) {
        // The handle starts at the first origin, and the builder's index is set to match because
        // update() flips from it.
        builder->SetCurrentIndex(0);
        PlaceDirection(0);
        m_direction->SetWithHandle(true);
        m_direction->set_handle_visibility(true, true);
    } else {
        m_extendDirGroup->set_visibility(false);
    }
    // Must follow the binding, as the layout is chosen from the value in the method field.
    ApplyMethodLayout();
}

void TpeExtend::set_default_configuration()
{
    UICOMP::set_default_configuration();
    m_extendDirGroup->set_label("Extend Direction");
    Velkor::UICOMP* direction[] = {m_direction};
    m_extendDirGroup->set_members(1, direction);
    m_methodGroup->set_label("Extension Parameters");
    Velkor::UICOMP* parameters[] = {m_extendMethod, m_firstLinear, m_angle, m_radius, m_secondLinear};
    m_methodGroup->set_members(5, parameters);
    m_extendMethod->set_label("Method");
    m_extendMethod->set_choices(5, ExtendMethodChoices);
    m_angle->set_label("Arc Angle");
    m_radius->set_label("Arc Radius");
    // The titles of the distances follow the method.
    m_firstLinear->set_label("First Linear Distance");
    m_secondLinear->set_label("Second Linear Distance");
    // The labels set above are the general ones. With a builder the layout is applied again, or
    // the "Linear" method would show "First Linear Distance" instead of "Linear Distance".
    if (EditorBuilder())
        ApplyMethodLayout();
}

Velkor::CamBuilder::ToolPathEditorBuilder* TpeExtend::EditorBuilder() const
{
    return dynamic_cast<Velkor::CamBuilder::ToolPathEditorBuilder*>(GetBuilder());
}

int TpeExtend::CurrentMethod() const { return m_extendMethod->ask_value(); }

// For "Arc, Linear" the first distance is hidden, the angle and radius show, and the second
// distance is titled "Linear Distance". A hidden field keeps its last title and value.
void TpeExtend::ApplyMethodLayout()
{
    const int method = CurrentMethod();
    // Any other value uses every field, as the last method does.
    const ExtendLayout& layout = ExtendLayouts[method >= Linear && method <= LinearArcLinear ? method : LinearArcLinear];
    m_firstLinear->set_visibility(layout.first != nullptr);
    if (layout.first)
        m_firstLinear->set_label(nat110(layout.first));
    m_angle->set_visibility(layout.arc);
    m_radius->set_visibility(layout.arc);
    m_secondLinear->set_visibility(layout.second != nullptr);
    if (layout.second)
        m_secondLinear->set_label(nat110(layout.second));
}

// Needs a builder and an index of 0 or 1, since the six numbers are two points of three. The
// direction runs from the other origin to the chosen one: with origins (0,0,0) and (0,0,10), index
// 0 gives (0,0,-1) and index 1 gives (0,0,1).
void TpeExtend::PlaceDirection(int index)
{
    double origins[6];
    EditorBuilder()->AskExtendOrigins(origins);
    const double* at = origins + 3 * index;
    const double* other = origins + 3 * (1 - index);
    double direction[3] = {at[0] - other[0], at[1] - other[1], at[2] - other[2]};
    const double size = std::sqrt(direction[0] * direction[0] + direction[1] * direction[1] + direction[2] * direction[2]);
    // Origins that coincide give a length near zero; skipping the division then avoids dividing by
    // zero.
    if (size > NegativeTolerance)
        for (double& component : direction)
            component /= size;
    m_direction->set_origin(at);
    m_direction->set_direction(direction);
}

Velkor::OM::UpdateResult TpeExtend::update()
{
    Velkor::CamBuilder::ToolPathEditorBuilder* builder = EditorBuilder();
    if (builder && m_direction->ask_event()) {
        // Flips between the two origins: 0 becomes 1 and 1 becomes 0. Index 1 places the handle at
        // the second triple, origins[3] to origins[5].
        const int index = 1 - builder->GetCurrentIndex();
        builder->SetCurrentIndex(index);
        double origins[6];
        builder->AskExtendOrigins(origins);
        m_direction->set_origin(origins + 3 * index);
        return Velkor::OM::UpdateHandled;
    }
    if (m_extendMethod->ask_event()) {
        ApplyMethodLayout();
        return Velkor::OM::UpdateHandled;
    }
    return Velkor::OM::UpdateNotHandled;
}

// Checks only the fields the method shows, so a negative value left in a hidden field does not
// block OK. Each case must therefore match its row in ExtendLayouts.
bool TpeExtend::okay()
{
    if (!EditorBuilder())
        return true;
    switch (CurrentMethod()) {
    case Linear: return !IsNegative(m_firstLinear);
    case Arc: return !IsNegative(m_angle) && !IsNegative(m_radius);
    case LinearArc: return !IsNegative(m_firstLinear) && !IsNegative(m_angle) && !IsNegative(m_radius);
    case ArcLinear: return !IsNegative(m_angle) && !IsNegative(m_radius) && !IsNegative(m_secondLinear);
    // Covers the last method and any unknown value, which ApplyMethodLayout also treats as using
    // every field.
    default:
        return !IsNegative(m_firstLinear) && !IsNegative(m_angle) && !IsNegative(m_radius) &&
               !IsNegative(m_secondLinear);
    }
}

int TpeExtend::on_apply()
{
    Velkor::CamBuilder::ToolPathEditorBuilder* builder = EditorBuilder();
    // Without a builder there is nothing to apply and the answer is 0, in line with okay(), which
    // accepts that state.
    return builder ? ApplyEditorOperation(builder, ExtendOperation, "Extend Cuts", __FILE__, __LINE__) : 0;
}

const char* TpeExtend::ask_help_context() { return "UI_CAM_EDITPATHEXTEND"; }

} // namespace Velkor::CamUI
