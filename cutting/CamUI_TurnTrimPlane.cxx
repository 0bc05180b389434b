/*
 * Builds and runs the widgets that edit one limit plane: an option list, a point and a value, with
 * at most one of the last two visible. implement_init creates them once from the builder and ends
 * by setting their visibility. After that update() reacts to changes, and a new option alters what
 * is shown. The builder is looked up from m_compBuilder whenever it is needed, so no second
 * pointer to it is kept here.
 */
#include "cutting/CamUI_TurnTrimPlane.hxx"

#include "artisan/Inheritable.hxx"
#include "artisan/TurnFeatureBuilders.hxx"
#include "framework/CamUI_BoundField.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_InheritableDouble.hxx"
#include "framework/CamUI_PointVisual.hxx"
#include "frameset/Uifw.hxx"
#include "frameset/Widgets.hxx"

namespace Velkor::CamUI {

namespace {

// What an axial and a radial plane call their point and value.
struct TrimPlaneTexts {
    const char* title;
    const char* cue;
    const char* valueLabel;
};

constexpr TrimPlaneTexts AxialTexts{"Axial Limit Point", "Specify axial position", "Axial ZM/XM"};
constexpr TrimPlaneTexts RadialTexts{"Radial Limit Point", "Specify radial position", "Radius"};

Velkor::CamBuilder::TurnTrimPlaneBuilder* TrimPlaneBuilderOf(Velkor::OM::Object* builder)
{
    return ObjectAs<Velkor::CamBuilder::TurnTrimPlaneBuilder>(builder, Velkor::CamBuilder::TurnTrimPlaneBuilderClassId);
}

// A null widget counts as unchanged, which lets update() run before the widgets exist.
bool ChangedTrimWidget(Velkor::UICOMP* widget) { return widget && widget->ask_event() == 2; }

} // namespace

void TurnTrimPlane::implement_init(Velkor::OM::MethodicObject*)
{
    Velkor::CamBuilder::TurnTrimPlaneBuilder* builder = TrimPlaneBuilderOf(m_compBuilder);
    // An existing option widget means the set was already built, so a second call leaves it alone.
    if (!builder || m_trimPlaneMode)
        return;
    const TrimPlaneTexts& texts = builder->IsAxial() ? AxialTexts : RadialTexts;
    // The order fixes the numbers: index 1 is PointLimit and index 2 is DistanceLimit.
    const char* const limits[] = {"##250None", "##54Point", "Distance"};
    set_m_trimPlaneMode(Velkor::UICOMP_enumFactory::Create("Limit Option", 3, limits));
    BindShowingHeld(m_trimPlaneMode, builder, "limit_option");
    set_m_trimPlanePoint(
        PointVisualFactory::Create(builder->GetParamObject(), 4, builder->GetPoint(), nullptr, texts.cue, nullptr));
    m_trimPlanePoint->set_parent_builder(builder, "point");
    m_trimPlanePoint->SetAllowApparentIntersection(true);
    m_trimPlanePoint->set_title(texts.title);
    set_m_trimPlaneValue(
        InheritableDoubleFactory::Create(const_cast<char*>(texts.valueLabel), builder->GetTrimPlaneValueBuilder()));
    SetCompSensitivity();
}

void TurnTrimPlane::SetCompSensitivity()
{
    if (!m_trimPlaneMode)
        return;
    // Option 0 matches neither constant, so it hides both widgets.
    const int limit = m_trimPlaneMode->ask_value();
    m_trimPlanePoint->set_visibility(limit == PointLimit);
    m_trimPlaneValue->set_visibility(limit == DistanceLimit);
}

void TurnTrimPlane::UpdateDisplay()
{
    if (m_trimPlanePoint)
        m_trimPlanePoint->UpdateDisplay();
}

Velkor::OM::UpdateResult TurnTrimPlane::update()
{
    if (ChangedTrimWidget(m_trimPlaneMode)) {
        // Visibility comes first so that the point is shown before it gets the focus.
        SetCompSensitivity();
        if (m_trimPlaneMode->ask_value() == PointLimit)
            UIFW_ask_uifw()->SetFocus(m_trimPlanePoint);
        return Velkor::OM::UpdateHandled;
    }
    // Neither change affects visibility, so it is only reported as handled.
    if (ChangedTrimWidget(m_trimPlanePoint) || ChangedTrimWidget(m_trimPlaneValue))
        return Velkor::OM::UpdateHandled;
    return Velkor::OM::UpdateNotHandled;
}

// After a hijacked sub-dialog the point shows what the builder holds now.
void TurnTrimPlane::on_hijack()
{
    UICOMP::on_hijack();
    Velkor::CamBuilder::TurnTrimPlaneBuilder* builder = TrimPlaneBuilderOf(m_compBuilder);
    if (builder && m_trimPlanePoint)
        m_trimPlanePoint->set_point_tag(builder->GetPoint());
}

} // namespace Velkor::CamUI
