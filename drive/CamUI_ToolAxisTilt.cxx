/*
 * Shows and edits the settings of the tool-axis tilt builder. Creation fills the widgets from the
 * builder and ties them to its attributes by name; from then on the tilt direction decides,
 * through UpdateVisibility, which of the others are shown. Events arrive in update(), which
 * adjusts visibility, focus and the active image, while picked curves are handed to the builder by
 * HandCurvesToBuilder. The widgets are made together in implement_init, so a null m_tlaxisType
 * stands for a form that has not been built.
 */
#include "drive/CamUI_ToolAxisTilt.hxx"

#include <cmath>
#include <memory>
#include <vector>

#include "artisan/ToolAxisBuilders.hxx"
#include "blocks/Selection.hxx"
#include "blocks/Selectors.hxx"
#include "blocks/WireSelect.hxx"
#include "drive/CamUI_ToolAxisForms.hxx"
#include "frameset/Uifw.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_CreationBodies.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "kernos/Memory.hxx"

namespace Velkor::CamUI {

namespace {

// Index = the builder's tilt type; the "TlaxisN" places are never offered.
constexpr const char* TiltDirections[ToolAxisTilt::DirectionCount] = {
    "##224None",      "Tlaxis1",  "Tlaxis2",         "Tlaxis3",      "Tlaxis4",
    "Tlaxis5",        "Tlaxis6",  "Away from part",  "Tlaxis8",      "Away from point",
    "Toward point",   "Tlaxis11", "Tlaxis12",        "Away from curve(s)", "Toward curve(s)"};
// A direction missing here is hidden in the drop-down and replaced if the builder holds it. One
// that is added also needs a case in TiltDirectionImage, or it shows the default image.
constexpr int OfferedTiltDirections[] = {ToolAxisTilt::NoTilt,        ToolAxisTilt::AwayFromPart,
                                         ToolAxisTilt::AwayFromPoint, ToolAxisTilt::TowardPoint,
                                         ToolAxisTilt::AwayFromCurves, ToolAxisTilt::TowardCurves};
constexpr const char* TiltAngleTypes[] = {"Automatic", "Specify"};
constexpr int SpecifiedTiltAngle = 1;
// An angle no larger than this, of either sign, counts as zero.
constexpr double NoAngle = 1e-10;

bool OfferedTiltDirection(int direction)
{
    for (int offered : OfferedTiltDirections)
        if (offered == direction)
            return true;
    return false;
}

const char* TiltDirectionImage(int direction)
{
    switch (direction) {
    case ToolAxisTilt::AwayFromPart: return "cd_zl_tool_tilt_1";
    case ToolAxisTilt::AwayFromPoint: return "cd_zl_tool_tilt_2";
    case ToolAxisTilt::TowardPoint: return "cd_zl_tool_tilt_3";
    case ToolAxisTilt::AwayFromCurves: return "cd_zl_tool_tilt_4";
    case ToolAxisTilt::TowardCurves: return "cd_zl_tool_tilt_5";
    default: return "cd_zl_tool_tilt_0";
    }
}

bool TowardOrFromPoint(int direction)
{
    return direction == ToolAxisTilt::AwayFromPoint || direction == ToolAxisTilt::TowardPoint;
}

bool TowardOrFromCurves(int direction)
{
    return direction == ToolAxisTilt::AwayFromCurves || direction == ToolAxisTilt::TowardCurves;
}

} // namespace

// The last two parameters are unnamed and unused; the form depends on the builder alone.
void ToolAxisTilt::InitCreate(Velkor::CamBuilder::ToolAxisTiltBuilder* builder, const char*, bool)
{
    InitCreateOnBuilder(this, builder);
}

void ToolAxisTilt::implement_init(Velkor::OM::MethodicObject* data)
{
    auto* builder =
        ObjectAs<Velkor::CamBuilder::ToolAxisTiltBuilder>(data, Velkor::CamBuilder::ToolAxisTiltBuilderClassId);
    if (!builder)
        return;
    set_m_tlaxisType(Velkor::UICOMP_enumFactory::Create("Tool Tilt Direction", DirectionCount, TiltDirections));
    m_tlaxisType->set_value(builder->GetType());
    m_tlaxisType->set_parent_builder(builder, "type");
    // The other places are hidden and not left out, because removing one would shift the numbers
    // of the options after it.
    for (int direction = 0; direction < DirectionCount; ++direction)
        if (!OfferedTiltDirection(direction))
            m_tlaxisType->set_option_visibility(direction, false);
    // A held host type the panel does not offer gives way to the first one
    // it offers, which the builder takes, as a hidden choice would.
    if (!OfferedTiltDirection(m_tlaxisType->ask_value()))
        for (int direction = 0; direction < DirectionCount; ++direction)
            if (OfferedTiltDirection(direction)) {
                // The widget is already tied to "type", which is how this value reaches the
                // builder. The break settles on the lowest offered direction.
                m_tlaxisType->set_value(direction);
                break;
            }

    set_m_effectiveHeight(Velkor::UICOMP_doubleFactory::Create("Maximum Wall Height", builder->GetMaxWallHeight(), 0));
    m_effectiveHeight->set_parent_builder(builder, "max_wall_height");
    set_m_autoTilt(Velkor::UICOMP_enumFactory::Create("Tilt Angle", 2, TiltAngleTypes));
    set_m_tlaxisTiltAngle(Velkor::UICOMP_doubleFactory::Create("##02Degrees", builder->GetAngle(), 0));
    m_tlaxisTiltAngle->set_parent_builder(builder, "angle");
    // A specified angle of zero is no angle: the panel shows "Automatic" for
    // it, shown before it is bound, so the builder keeps its type until the
    // user picks.
    const int angleType = builder->GetTiltAngleType();
    // Type 1 with an angle of 0 shows "Automatic"; type 1 with an angle of 5 or -5 shows
    // "Specify", since only the size of the angle is tested.
    const bool noAngle = angleType == SpecifiedTiltAngle && std::fabs(builder->GetAngle()) <= NoAngle;
    m_autoTilt->set_value(noAngle ? 0 : angleType);
    m_autoTilt->set_parent_builder(builder, "tilt_angle_type");

    set_m_point(CreateToolAxisPoint("Point", builder->GetPoint(), builder, "point"));
    m_point->SetStepStatus(1);

    // The host's list is freed at once: nothing below can leave it behind.
    int count = 0;
    Velkor::OM::tag_t* listed = nullptr;
    builder->GetCurves(&count, &listed);
    // A null array gives an empty vector, whatever the count says.
    const std::vector<Velkor::OM::tag_t> curves(listed, listed + (listed ? count : 0));
    SM_free(listed);
    set_m_curve(Velkor::UICOMP_selectionFactory::Create(false, "select_curve", "Select Curve"));
    m_curve->set_label("Curve");
    m_curve->SetTooltipText("Select Curve");
    m_curve->set_many(true);
    m_curve->set_parent_builder(builder, "curve");
    // The selection starts out with the curves the builder already holds.
    for (Velkor::OM::tag_t curve : curves)
        m_curve->insert(curve);
    SEL_enable_all_wires_and_edges(m_curve->ask_filter(), false);
}

void ToolAxisTilt::HandCurvesToBuilder()
{
    auto* builder = ObjectAs<Velkor::CamBuilder::ToolAxisTiltBuilder>(
        ask_component(), Velkor::CamBuilder::ToolAxisTiltBuilderClassId);
    if (!builder)
        return;
    Velkor::OM::tag_t* curves = nullptr;
    const int count = m_curve->flatten(&curves);
    // The host's list goes also when the builder raises.
    const std::unique_ptr<Velkor::OM::tag_t, void (*)(void*)> held(curves, &SM_free);
    // The whole current selection goes over at each event and not just the change, so a curve the
    // user dropped is simply absent.
    builder->UpdateSelection(count, curves);
}

// A form that has not been built counts as having no tilt.
int ToolAxisTilt::CurrentDirection() const { return m_tlaxisType ? m_tlaxisType->ask_value() : NoTilt; }

void ToolAxisTilt::UpdateVisibility()
{
    if (!m_tlaxisType)
        return;
    const int direction = CurrentDirection();
    const bool tilts = direction != NoTilt;
    // Point and curves are never shown together, as no direction passes both tests. "Away from
    // part" shows neither, only the angle type, the wall height and perhaps the angle.
    m_point->set_visibility(TowardOrFromPoint(direction));
    m_curve->set_visibility(TowardOrFromCurves(direction));
    m_autoTilt->set_visibility(tilts);
    m_effectiveHeight->set_visibility(tilts);
    // The angle needs both a tilt and "Specify"; with "Automatic" it stays hidden even when the
    // tool tilts.
    m_tlaxisTiltAngle->set_visibility(tilts && m_autoTilt->ask_value() == SpecifiedTiltAngle);
}

const char* ToolAxisTilt::ImageOf(const Velkor::OM::Object* widget) const
{
    // Null has to leave first: before the form is built the members are null as well, and a null
    // widget would match m_tlaxisType.
    if (!widget)
        return nullptr;
    if (widget == m_tlaxisType)
        return TiltDirectionImage(CurrentDirection());
    if (widget == m_autoTilt)
        return m_autoTilt->ask_value() == SpecifiedTiltAngle ? "cd_zl_tool_angle_1" : "cd_zl_tool_angle_0";
    if (widget == m_effectiveHeight)
        return "cd_zl_max_wall_height";
    if (widget == m_tlaxisTiltAngle)
        return "cd_zl_tool_angle_degrees";
    // The point and curve selectors have no image, and the focus handler then keeps the one
    // already showing.
    return nullptr;
}

Velkor::OM::UpdateResult ToolAxisTilt::update()
{
    if (!m_tlaxisType)
        return Velkor::OM::UpdateNotHandled;
    // One branch at most runs in a call, with the tilt direction first because the visibility of
    // the other widgets hangs on it.
    if (m_tlaxisType->ask_event()) {
        // Visibility comes before the focus, so that the point or curve selector is already shown
        // when the focus goes to it.
        UpdateVisibility();
        const int direction = CurrentDirection();
        if (TowardOrFromPoint(direction))
            UIFW_ask_uifw()->SetFocus(m_point);
        else if (TowardOrFromCurves(direction))
            UIFW_ask_uifw()->SetFocus(m_curve);
        SetActiveImage(ImageOf(m_tlaxisType));
        return Velkor::OM::UpdateHandled;
    }
    if (m_autoTilt->ask_event()) {
        UpdateVisibility();
        SetActiveImage(ImageOf(m_autoTilt));
        return Velkor::OM::UpdateHandled;
    }
    // Unlike the other branches this one answers "not handled" after its work, so the curve event
    // is not reported as used up.
    if (m_curve->ask_event()) {
        HandCurvesToBuilder();
        return Velkor::OM::UpdateNotHandled;
    }
    if (m_effectiveHeight->ask_event() || m_tlaxisTiltAngle->ask_event()) {
        // Should both widgets have an event, the wall height's image wins.
        SetActiveImage(ImageOf(m_effectiveHeight->ask_event() ? m_effectiveHeight : m_tlaxisTiltAngle));
        return Velkor::OM::UpdateHandled;
    }
    return Velkor::OM::UpdateNotHandled;
}

void ToolAxisTilt::implement_keyboard_focus_notify(Velkor::OM::Object* child, bool gained)
{
    // Coming to either drop-down sets the visibility again, which also covers a value that changed
    // without an event.
    if (gained && (child == m_tlaxisType || child == m_autoTilt))
        UpdateVisibility();
    if (const char* image = gained ? ImageOf(child) : nullptr)
        SetActiveImage(image);
    // The parent is told of gain and loss alike, and gets this form as the one concerned instead
    // of the inner widget.
    if (Velkor::UICOMP* parent = ask_parent())
        parent->keyboard_focus_notify(this, gained);
}

int ToolAxisTilt::ask_num_dialog_items() { return 6; }

void ToolAxisTilt::ask_dialog_items(MT_item_s* items)
{
    // Six widgets, matching ask_num_dialog_items; adding one means raising that count and the
    // number passed below.
    Velkor::UICOMP* const shown[] = {m_tlaxisType, m_point, m_curve, m_autoTilt, m_tlaxisTiltAngle, m_effectiveHeight};
    FillChildItems(items, shown, 6);
    // Run here so that the dialog opens with just the widgets the current direction needs, before
    // any event has come.
    UpdateVisibility();
}

} // namespace Velkor::CamUI
