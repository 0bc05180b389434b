/*
 * Creates panel widgets tied to named builder properties and decides which fields of a delta group
 * show. The creation helpers read a starting value where the widget needs one, create it and then
 * bind it by property name. CreateAvoidanceDeltaFields() combines them into a group under one
 * property prefix, leaving `motion` and `mode` to the owner. Show() then sets visibility from the
 * mode, and Update() reacts to events of those two and moves the focus.
 */
#include "noncutting/CamUI_TurnAvoidancePointFields.hxx"

#include <string>

#include "artisan/PropertyReads.hxx"
#include "artisan/TurnAvoidanceBuilders.hxx"
#include "blocks/Selectors.hxx"
#include "framework/CamUI_BoundField.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_PointVisual.hxx"
#include "frameset/Uifw.hxx"
#include "frameset/Widgets.hxx"

namespace Velkor::CamUI {

namespace {

// The cast is not checked at run time, so a builder that is not null must be a
// TurnAvoidancePartBuilder.
Velkor::PARAM* AvoidanceParamOf(Velkor::JAX_BASE_BUILDER* builder)
{
    auto* part = static_cast<Velkor::CamBuilder::TurnAvoidancePartBuilder*>(builder);
    return part ? part->GetParamObject() : nullptr;
}

// Tags are read as integer properties; 0 stands for no object, and also for no builder.
Velkor::OM::tag_t AvoidanceTagOf(Velkor::JAX_BASE_BUILDER* builder, const char* property)
{
    return builder ? static_cast<Velkor::OM::tag_t>(Velkor::CamBuilder::IntProperty(*builder, property, 0)) : 0;
}

} // namespace

// `choices`, and `icons` if given, must each hold `count` entries. Null `icons` leaves a field
// with text alone.
Velkor::UICOMP_enum* AvoidanceChoiceField(Velkor::JAX_BASE_BUILDER* builder, const char* label, int count,
                                          const char* const* choices, const char* property,
                                          const char* const* icons)
{
    Velkor::UICOMP_enum* field = Velkor::UICOMP_enumFactory::Create(label, count, choices);
    if (icons) {
        field->set_bitmaps(count, icons);
        field->SetHQBitmap(false);
    }
    // The owner may withdraw a choice the builder holds: it still shows.
    BindShowingAnyHeld(field, builder, property);
    return field;
}

// Without a builder the field starts with a null parameter object and tag 0.
PointVisual* AvoidancePointField(Velkor::JAX_BASE_BUILDER* builder, const char* property, const char* cue,
                                 const char* title)
{
    PointVisual* field =
        PointVisualFactory::Create(AvoidanceParamOf(builder), 4, AvoidanceTagOf(builder, property), nullptr, cue,
                                   nullptr);
    field->set_parent_builder(builder, property);
    field->SetAllowApparentIntersection(true);
    field->set_title(title);
    return field;
}

Velkor::UICOMP_double* AvoidanceValueField(Velkor::JAX_BASE_BUILDER* builder, const char* label, const char* property)
{
    const double value = builder ? Velkor::CamBuilder::DoubleProperty(*builder, property, 0.0) : 0.0;
    Velkor::UICOMP_double* field = Velkor::UICOMP_doubleFactory::Create(label, value, 0);
    field->set_parent_builder(builder, property);
    return field;
}

Velkor::UICOMP_vector* AvoidanceVectorField(Velkor::JAX_BASE_BUILDER* builder, const char* property)
{
    Velkor::UICOMP_vector* field = Velkor::UICOMP_vectorFactory::Create("", AvoidanceTagOf(builder, property), 2);
    field->set_parent_builder(builder, property);
    return field;
}

// A null widget counts as having no event, so callers need not test for it first.
bool AvoidanceFieldEvent(Velkor::UICOMP* widget) { return widget && widget->ask_event() != 0; }

void FocusAvoidanceField(Velkor::UICOMP* widget)
{
    if (widget)
        UIFW_ask_uifw()->SetFocus(widget);
}

// `panel` must not be null; a panel without a parent has nobody to tell, and the call does
// nothing.
void TellAvoidanceOwner(CamCiBaseComp* panel, bool gained)
{
    if (Velkor::UICOMP* parent = panel->ask_parent())
        parent->keyboard_focus_notify(panel, gained);
}

// Property names are the kind's word plus a fixed ending: a word "start" would give "start_point"
// and "start_delta_angle". All six value fields are set here, and Show() uses them without a null
// test.
void CreateAvoidanceDeltaFields(Velkor::JAX_BASE_BUILDER* builder, const AvoidanceDeltaKind& kind,
                                AvoidanceDeltaFields* fields)
{
    const std::string word = kind.word;
    fields->point = AvoidancePointField(builder, (word + "_point").c_str(), kind.pointCue, kind.pointTitle);
    fields->angle = AvoidanceValueField(builder, "Angle (A)", (word + "_delta_angle").c_str());
    fields->distance = AvoidanceValueField(builder, "Distance (D)", (word + "_delta_distance").c_str());
    fields->vector = AvoidanceVectorField(builder, (word + "_delta_vector").c_str());
    fields->deltaX = AvoidanceValueField(builder, "Distance (XC)", (word + "_delta_x").c_str());
    fields->deltaY = AvoidanceValueField(builder, "Distance (YC)", (word + "_delta_y").c_str());
}

void AvoidanceDeltaFields::Show(bool motionShows) const
{
    // -1 matches no mode, so a hidden motion or a missing mode field hides all six value fields at
    // once.
    const int option = motionShows && mode ? mode->ask_value() : -1;
    if (mode)
        mode->set_visibility(motionShows);
    point->set_visibility(option == 0);
    angle->set_visibility(option == 1);
    // Distance serves two modes: with the angle in mode 1 and with the vector in mode 2.
    distance->set_visibility(option == 1 || option == 2);
    vector->set_visibility(option == 2);
    deltaX->set_visibility(option == 3);
    deltaY->set_visibility(option == 3);
}

Velkor::UICOMP* AvoidanceDeltaFields::Update(bool motionShows) const
{
    Velkor::UICOMP* last = nullptr;
    // Only modes 0 and 2 move the focus, to the point and the vector; modes 1 and 3 leave it where
    // it is.
    const auto focusRule = [this] {
        if (mode->ask_value() == 0)
            FocusAvoidanceField(point);
        else if (mode->ask_value() == 2)
            FocusAvoidanceField(vector);
    };
    if (AvoidanceFieldEvent(motion)) {
        Show(motionShows);
        // Motion value 0 updates the visibility but leaves the focus alone.
        if (motion->ask_value() != 0 && motionShows)
            focusRule();
        last = motion;
    }
    // Checked after the motion, so if both changed, the mode is the widget returned. Null means
    // neither did.
    if (AvoidanceFieldEvent(mode)) {
        Show(motionShows);
        focusRule();
        last = mode;
    }
    return last;
}

// `motion` and `mode` do not count as value fields. The null test comes first, because a null
// child would otherwise match a field that is not set.
bool AvoidanceDeltaFields::IsValueField(const Velkor::OM::Object* child) const
{
    return child && (child == point || child == angle || child == distance || child == vector || child == deltaX ||
                     child == deltaY);
}

} // namespace Velkor::CamUI
