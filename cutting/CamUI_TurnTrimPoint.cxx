/*
 * Builds the widgets for one trim point and keeps their visibility and the keyboard focus in step
 * with three option lists: point, angle and ramp angle. implement_init creates the widgets once
 * from the builder, then calls SetCompSensitivity, which works out the visibility from the current
 * options. update() runs the same method after an option change and moves the focus only
 * afterwards, so a widget is shown before it is focused.
 */
#include "cutting/CamUI_TurnTrimPoint.hxx"

#include "artisan/Inheritable.hxx"
#include "artisan/TurnFeatureBuilders.hxx"
#include "blocks/Selectors.hxx"
#include "framework/CamUI_BoundField.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_InheritableDouble.hxx"
#include "framework/CamUI_PointVisual.hxx"
#include "frameset/Uifw.hxx"
#include "frameset/Widgets.hxx"

namespace Velkor::CamUI {

namespace {

// These are positions in the choice arrays of implement_init, counted from 0. "Vector" is 1 in the
// angle list but 2 in the ramp list, because "Aligned" comes before it there. The constants have
// to change together with the arrays.
constexpr int TrimPointSpecified = 1;
constexpr int AngleByVector = 1;
constexpr int AngleByValue = 2;
constexpr int RampByVector = 2;
constexpr int RampByValue = 3;

Velkor::CamBuilder::TurnTrimPointBuilder* TrimPointBuilderOf(Velkor::OM::Object* builder)
{
    return ObjectAs<Velkor::CamBuilder::TurnTrimPointBuilder>(builder, Velkor::CamBuilder::TurnTrimPointBuilderClassId);
}

bool ChangedTrimPointWidget(Velkor::UICOMP* widget) { return widget && widget->ask_event() == 2; }

// `count` must match the length of `choices`, since the pointer carries no length of its own.
Velkor::UICOMP_enum* TrimPointChoice(const char* label, int count, const char* const* choices,
                                     Velkor::CamBuilder::TurnTrimPointBuilder* builder, const char* property)
{
    Velkor::UICOMP_enum* choice = Velkor::UICOMP_enumFactory::Create(label, count, choices);
    BindShowingHeld(choice, builder, property);
    return choice;
}

Velkor::UICOMP_vector* TrimPointVector(Velkor::OM::tag_t direction, Velkor::CamBuilder::TurnTrimPointBuilder* builder,
                                       const char* property)
{
    Velkor::UICOMP_vector* vector = Velkor::UICOMP_vectorFactory::Create(nullptr, direction, 2);
    vector->set_parent_builder(builder, property);
    return vector;
}

InheritableDouble* TrimPointValue(const char* label, Velkor::CamBuilder::InheritableDoubleBuilder* builder)
{
    return InheritableDoubleFactory::Create(const_cast<char*>(label), builder);
}

} // namespace

void TurnTrimPoint::implement_init(Velkor::OM::MethodicObject*)
{
    Velkor::CamBuilder::TurnTrimPointBuilder* builder = TrimPointBuilderOf(m_compBuilder);
    // m_trimPointMode doubles as the mark that the widgets exist: a second call returns here
    // instead of creating them again.
    if (!builder || m_trimPointMode)
        return;
    const char* const points[] = {"##251None", "Specify"};
    set_m_trimPointMode(TrimPointChoice("Point Option", 2, points, builder, "option"));
    set_m_trimPointPoint(PointVisualFactory::Create(builder->GetParamObject(), 4, builder->GetPoint(), nullptr,
                                                    "Specify Trim Point", nullptr));
    m_trimPointPoint->set_parent_builder(builder, "point");
    m_trimPointPoint->SetAllowApparentIntersection(true);
    m_trimPointPoint->set_title("Trim Point");
    set_m_trimPointExtendDistance(TrimPointValue("Extend Distance", builder->GetTrimPointExtendDistanceBuilder()));

    const char* const angles[] = {"Automatic", "Vector", "Angle"};
    set_m_trimPointAngleMode(TrimPointChoice("Angle Option", 3, angles, builder, "angle_option"));
    set_m_trimPointVector(TrimPointVector(builder->GetCutAngleVector(), builder, "vector"));
    set_m_trimPointAngle(TrimPointValue("Specify Angle", builder->GetTrimPointAngleBuilder()));
    set_m_trimPointAngleOffset(TrimPointValue("Angle Offset", builder->GetTrimPointAngleOffsetBuilder()));

    const char* const ramps[] = {"##252None", "Aligned", "Vector", "Angle"};
    set_m_trimPointRampAngleMode(TrimPointChoice("Ramp Angle Option", 4, ramps, builder, "ramp_angle_option"));
    set_m_trimPointRampAngleVector(TrimPointVector(builder->GetRampAngleVector(), builder, "ramp_angle_vector"));
    set_m_trimPointRampAngle(TrimPointValue("Specify Angle", builder->GetTrimPointRampAngleBuilder()));
    set_m_trimPointRampAngleOffset(TrimPointValue("Angle Offset", builder->GetTrimPointRampAngleOffsetBuilder()));

    set_m_trimPointCheckPartGeometry(Velkor::UICOMP_toggleFactory::Create("Check Part Geometry beyond Trim", false));
    BindShowingHeld(m_trimPointCheckPartGeometry, builder, "check_part_geometry_beyond_trim");
    // The widgets in the visibility table all exist by now. SetCompSensitivity relies on that,
    // since it tests only m_trimPointMode for null.
    SetCompSensitivity();
}

// Visibility is recomputed for the whole set, so the result does not depend on which option
// changed or on what was shown before.
void TurnTrimPoint::SetCompSensitivity()
{
    if (!m_trimPointMode)
        return;
    const bool specified = m_trimPointMode->ask_value() == TrimPointSpecified;
    const int angle = m_trimPointAngleMode->ask_value();
    const int ramp = m_trimPointRampAngleMode->ask_value();
    struct Shown {
        Velkor::UICOMP* widget;
        bool visible;
    };
    // With Specify, angle option 1 and ramp option 3, the cut vector, the ramp angle and both
    // offsets show, while the cut angle and the ramp vector are hidden.
    const Shown shown[] = {
        {m_trimPointPoint, true},
        {m_trimPointExtendDistance, true},
        {m_trimPointAngleMode, true},
        {m_trimPointVector, angle == AngleByVector},
        {m_trimPointAngle, angle == AngleByValue},
        {m_trimPointAngleOffset, angle == AngleByVector || angle == AngleByValue},
        {m_trimPointRampAngleMode, true},
        {m_trimPointRampAngleVector, ramp == RampByVector},
        {m_trimPointRampAngle, ramp == RampByValue},
        {m_trimPointRampAngleOffset, ramp == RampByVector || ramp == RampByValue},
        {m_trimPointCheckPartGeometry, true},
    };
    // With the point option at 0, `specified` is false and hides even the entries marked true. The
    // point option list is not in the table, so the user can still switch back.
    for (const Shown& entry : shown)
        entry.widget->set_visibility(specified && entry.visible);
}

void TurnTrimPoint::UpdateDisplay()
{
    if (m_trimPointPoint)
        m_trimPointPoint->UpdateDisplay();
}

void TurnTrimPoint::MoveFocusAfterOption(bool vectorChosen, Velkor::UICOMP* vector, Velkor::UICOMP* otherVector)
{
    if (vectorChosen) {
        UIFW_ask_uifw()->SetFocus(vector);
        return;
    }
    // Going from Vector to Angle while the cut vector has the focus hands it to the point. If the
    // ramp vector had it instead, nothing would move.
    const bool elsewhere =
        UICOMP_has_keyboard_focus(m_trimPointPoint) || UICOMP_has_keyboard_focus(otherVector);
    if (!elsewhere && UICOMP_has_keyboard_focus(vector))
        UIFW_ask_uifw()->SetFocus(m_trimPointPoint);
}

Velkor::OM::UpdateResult TurnTrimPoint::update()
{
    if (ChangedTrimPointWidget(m_trimPointMode)) {
        SetCompSensitivity();
        if (m_trimPointMode->ask_value() == TrimPointSpecified)
            UIFW_ask_uifw()->SetFocus(m_trimPointPoint);
        return Velkor::OM::UpdateHandled;
    }
    if (ChangedTrimPointWidget(m_trimPointAngleMode)) {
        SetCompSensitivity();
        MoveFocusAfterOption(m_trimPointAngleMode->ask_value() == AngleByVector, m_trimPointVector,
                             m_trimPointRampAngleVector);
        return Velkor::OM::UpdateHandled;
    }
    if (ChangedTrimPointWidget(m_trimPointRampAngleMode)) {
        SetCompSensitivity();
        MoveFocusAfterOption(m_trimPointRampAngleMode->ask_value() == RampByVector, m_trimPointRampAngleVector,
                             m_trimPointVector);
        return Velkor::OM::UpdateHandled;
    }
    // The point, the vectors, the values and the toggle change no visibility, so their events are
    // reported as not handled.
    return Velkor::OM::UpdateNotHandled;
}

void TurnTrimPoint::on_hijack()
{
    UICOMP::on_hijack();
    Velkor::CamBuilder::TurnTrimPointBuilder* builder = TrimPointBuilderOf(m_compBuilder);
    // The builder may hold another point after the hijack, so the widget is given the tag it holds
    // now.
    if (builder && m_trimPointPoint)
        m_trimPointPoint->set_point_tag(builder->GetPoint());
}

} // namespace Velkor::CamUI
