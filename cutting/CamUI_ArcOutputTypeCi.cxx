/*
 * Builds nine widgets from the builder's values, shows the ones the chosen output type needs and
 * brings tolerances within their limits. Seven widgets are bound to builder properties by name, so
 * the host carries their edits. The two spline tolerance fields are not: update() clamps them and
 * writes them through a journalled call, and on_hijack() reads them back. implement_init makes all
 * nine in one go or none, so one widget's pointer tells the other methods whether the rest exist.
 */
#include "cutting/CamUI_ArcOutputTypeCi.hxx"

#include "artisan/ArcOutputTypeCiBuilder.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_CreationBodies.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "framework/CamUI_ErrorReport.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "kernos/Format.hxx"
#include "kernos/Memory.hxx"

namespace Velkor::CamUI {

namespace {

using Velkor::CamBuilder::ArcOutputTypeCiBuilder;

// "CAM.ArcOutputTypeCiBuilder" (builder tag, value): the spline tolerance of the kind in force.
constexpr const char* ArcOutputInterface = "CAM.ArcOutputTypeCiBuilder";
constexpr int SetSplineFitToleranceOperation = 1;
// Slack for rounding: a percent of 200.00000000001 lies within it and is written as typed, while
// 200.001 is reported and becomes 200. Without it a value that differs from a limit only by
// rounding would raise a message.
constexpr double ToleranceMargin = 1e-10;
// The messages in WriteSplinePercent spell out 10 and 200 as text, so a change here has to be made
// there too.
constexpr double LeastSplinePercent = 10.0;
constexpr double MostSplinePercent = 200.0;
// The framework's error display takes the messages with this code.
constexpr int ClampMessageCode = -1;

// Tells the user of a clamped tolerance inside the dialog of `panel`.
template <class... Values>
void ReportClamp(const Velkor::UICOMP* panel, const char* format, Values... values)
{
    char* text = SM_sprintf(format, values...);
    ReportOnDialog(panel, ClampMessageCode, text, 0);
    SM_free(text);
}

// The builder numbers the output types one below the panel's choices.
bool OffersType(const ArcOutputTypeCiBuilder* builder, int type) { return builder->IsTypeValid(type - 1); }

} // namespace

void ArcOutputTypeCi::InitCreate(Velkor::CamBuilder::ArcOutputTypeCiBuilder* builder)
{
    InitCreateKeepingBuilder(this, builder);
}

Velkor::CamBuilder::ArcOutputTypeCiBuilder* ArcOutputTypeCi::Builder() const
{
    // The kept builder is checked against the class id before it is used as this type;
    // implement_init, update and on_hijack stop when the result is null.
    return ObjectAs<ArcOutputTypeCiBuilder>(m_compBuilder, Velkor::CamBuilder::ArcOutputTypeCiBuilderClassId);
}

void ArcOutputTypeCi::implement_init(Velkor::OM::MethodicObject* data)
{
    ArcOutputTypeCiBuilder* builder = Builder();
    if (!data || !builder)
        return;
    // The order has to follow OutputType, because the choice's number is what UpdateVisibility
    // compares: "Nurbs" stands at index 3, the value of Nurbs.
    const char* const types[] = {"Line", "Arc - Perp to Tool Axis", "Arc - Perp/par to Tool Axis", "Nurbs",
                                 "Molvane Spline"};
    set_m_arcOutputType(Velkor::UICOMP_enumFactory::Create("Motion Output Type", 5, types));
    m_arcOutputType->set_value(builder->GetOutputType());
    m_arcOutputType->set_parent_builder(builder, "output_type");
    set_m_nurbsJoinSegments(Velkor::UICOMP_toggleFactory::Create("Join Segments", builder->GetNurbsJoinSegments()));
    m_nurbsJoinSegments->set_parent_builder(builder, "nurb_join_segments");
    set_m_nurbsAngleTolerance(
        Velkor::UICOMP_doubleFactory::Create("Angle Tolerance", builder->GetNurbsAngleTolerance(), 0));
    m_nurbsAngleTolerance->set_parent_builder(builder, "nurb_angle_tolerance");
    set_m_nurbsFitTolerance(Velkor::UICOMP_doubleFactory::Create("Fitting Tolerance", builder->GetNurbsFitTolerance(), 0));
    m_nurbsFitTolerance->set_parent_builder(builder, "nurb_fit_tolerance");
    const char* const kinds[] = {"% Tolerance", "Part Units"};
    set_m_splineFitToleranceType(Velkor::UICOMP_enumFactory::Create("Fitting Tolerance", 2, kinds));
    m_splineFitToleranceType->set_value(builder->GetSplineFitToleranceType());
    m_splineFitToleranceType->set_parent_builder(builder, "spline_fit_tolerance_type");
    // This field and the next get no set_parent_builder: their values must be clamped first, and
    // both go to the builder through the one call in WriteTolerance.
    set_m_splineFitTolerancePercent(Velkor::UICOMP_doubleFactory::Create(
        "Percent of Intol and Outtol", builder->GetSplineFitTolerancePercent(), 0));
    set_m_splineFitToleranceValue(
        Velkor::UICOMP_doubleFactory::Create("Tolerance Value", builder->GetSplineFitToleranceValue(), 0));
    const char* const lines[] = {"##06Spline", "Line"};
    set_m_splineLineOutputType(Velkor::UICOMP_enumFactory::Create("Line Output", 2, lines));
    m_splineLineOutputType->set_value(builder->GetSplineLineOutputType());
    m_splineLineOutputType->set_parent_builder(builder, "spline_line_output_type");
    const char* const arcs[] = {"##07Spline", "Arc - Perp to Tool Axis", "Arc - Perp/par to Tool Axis"};
    set_m_splineArcOutputType(Velkor::UICOMP_enumFactory::Create("Arc Output", 3, arcs));
    m_splineArcOutputType->set_value(builder->GetSplineArcOutputType());
    m_splineArcOutputType->set_parent_builder(builder, "spline_arc_output_type");
    // A type the builder does not offer is hidden; when it was the chosen
    // one, the first offered type takes its place in the builder.
    int firstOffered = -1;
    for (int type = LineOutput; type <= Spline; ++type) {
        const bool offered = OffersType(builder, type);
        m_arcOutputType->set_option_visibility(type, offered);
        if (offered && firstOffered < 0)
            firstOffered = type;
    }
    // Has to follow the loop, which settles what is visible and finds the lowest offered type. If
    // types 0 and 1 are hidden and 2 is offered, a chosen 1 becomes 2. When nothing is offered,
    // firstOffered is still -1 and the choice stays as it is.
    if (!m_arcOutputType->ask_enum_visibility(m_arcOutputType->ask_value()) && firstOffered >= 0)
        m_arcOutputType->set_value(firstOffered);
    UpdateVisibility();
}

void ArcOutputTypeCi::UpdateVisibility()
{
    if (!m_arcOutputType)
        return;
    const int type = m_arcOutputType->ask_value();
    const bool nurbs = type == Nurbs;
    const bool spline = type == Spline;
    m_nurbsJoinSegments->set_visibility(nurbs);
    // Angle Tolerance needs both the Nurbs type and Join Segments switched on.
    m_nurbsAngleTolerance->set_visibility(nurbs && m_nurbsJoinSegments->ask_value());
    m_nurbsFitTolerance->set_visibility(nurbs);
    m_splineFitToleranceType->set_visibility(spline);
    m_splineLineOutputType->set_visibility(spline);
    m_splineArcOutputType->set_visibility(spline);
    if (spline) {
        ShowSplineKind();
    } else {
        m_splineFitTolerancePercent->set_visibility(false);
        m_splineFitToleranceValue->set_visibility(false);
    }
}

void ArcOutputTypeCi::ShowSplineKind()
{
    const bool partUnits = m_splineFitToleranceType->ask_value() == PartUnits;
    m_splineFitToleranceValue->set_visibility(partUnits);
    m_splineFitTolerancePercent->set_visibility(!partUnits);
}

void ArcOutputTypeCi::WriteTolerance(double value, Velkor::UICOMP_double* field,
                                     double (ArcOutputTypeCiBuilder::*held)() const)
{
    // Not tested for null: the callers run only from update(), which has checked the builder.
    ArcOutputTypeCiBuilder* builder = Builder();
    // `held` has to be the getter of the same tolerance that `field` shows, as its value replaces
    // the refused one.
    WrittenOrShowingHeld(
        this,
        [&] {
            // The arguments do not say which kind is meant: 50 percent and 50 part units look the
            // same here. The builder's own kind therefore has to match the field the value came
            // from.
            return Journalled(ArcOutputInterface)
                ->Call(SetSplineFitToleranceOperation, {OM_ask_object_tag(builder), value});
        },
        [&] { field->set_value((builder->*held)()); });
}

// A value in range needs no write, since the binding delivers it. With limits 0.01 and 0.5, an
// entry of 0.8 is reported and becomes 0.5, and 0.001 becomes 0.01.
void ArcOutputTypeCi::ClampNurbsTolerance(Velkor::CamBuilder::ArcOutputTypeCiBuilder* builder)
{
    double least = 0.0;
    double most = 0.0;
    builder->GetNurbsFitToleranceLimits(&least, &most);
    const double value = m_nurbsFitTolerance->ask_value();
    if (value >= least - ToleranceMargin && value <= most + ToleranceMargin)
        return;
    const double limit = value < least ? least : most;
    ReportClamp(this, "Nurbs Fitting Tolerance must be between %f and %f.\nIt will be set to %f automatically.", least,
                most, limit);
    // The field is bound: the host carries the limit to the builder.
    m_nurbsFitTolerance->set_value(limit);
}

// An entry of 5 is reported and becomes 10, 250 becomes 200, and 50 is passed on as it is. Unlike
// the NURBS field, a write follows in all three cases, because no binding would do it.
void ArcOutputTypeCi::WriteSplinePercent()
{
    double percent = m_splineFitTolerancePercent->ask_value();
    if (percent < LeastSplinePercent - ToleranceMargin) {
        ReportClamp(
            this, "Spline Fitting Tolerance Percent must be between 10 and 200.\nIt will be set to 10 automatically.");
        percent = LeastSplinePercent;
    } else if (percent > MostSplinePercent + ToleranceMargin) {
        ReportClamp(
            this, "Spline Fitting Tolerance Percent must be between 10 and 200.\nIt will be set to 200 automatically.");
        percent = MostSplinePercent;
    }
    // The field shows the clamped number before the write, so that a refusal inside WriteTolerance
    // can still replace it with the builder's value; the other order would hide the refusal.
    m_splineFitTolerancePercent->set_value(percent);
    WriteTolerance(percent, m_splineFitTolerancePercent, &ArcOutputTypeCiBuilder::GetSplineFitTolerancePercent);
    refresh_dialog();
}

void ArcOutputTypeCi::WriteSplineValue(Velkor::CamBuilder::ArcOutputTypeCiBuilder* builder)
{
    double least = 0.0;
    double most = 0.0;
    // The limits are asked at each edit instead of being fixed as for the percent, so they are the
    // builder's at that moment.
    builder->GetSplineFitToleranceValueLimits(&least, &most);
    double value = m_splineFitToleranceValue->ask_value();
    if (value < least - ToleranceMargin) {
        ReportClamp(this,
                    "Spline Fitting Tolerance Value must be between %f and %f.\nIt will be set to %f automatically.",
                    least, most, least);
        value = least;
    } else if (value > most + ToleranceMargin) {
        // The host's message reads "wiil" here.
        ReportClamp(this,
                    "Spline Fitting Tolerance Value must be between %f and %f.\nIt wiil be set to %f automatically.",
                    least, most, most);
        value = most;
    }
    m_splineFitToleranceValue->set_value(value);
    WriteTolerance(value, m_splineFitToleranceValue, &ArcOutputTypeCiBuilder::GetSplineFitToleranceValue);
    refresh_dialog();
}

Velkor::OM::UpdateResult ArcOutputTypeCi::update()
{
    ArcOutputTypeCiBuilder* builder = Builder();
    if (!builder || !m_arcOutputType)
        return Velkor::OM::UpdateNotHandled;
    bool handled = false;
    // Each event is tested by itself rather than in an else chain, so several fields that changed
    // in one pass are all dealt with.
    if (m_arcOutputType->ask_event()) {
        handled = true;
        UpdateVisibility();
    }
    if (m_nurbsJoinSegments->ask_event()) {
        handled = true;
        m_nurbsAngleTolerance->set_visibility(m_nurbsJoinSegments->ask_value());
    }
    if (m_nurbsFitTolerance->ask_event()) {
        handled = true;
        ClampNurbsTolerance(builder);
    }
    if (m_splineFitToleranceType->ask_event()) {
        handled = true;
        ShowSplineKind();
    }
    if (m_splineFitTolerancePercent->ask_event()) {
        handled = true;
        WriteSplinePercent();
    }
    if (m_splineFitToleranceValue->ask_event()) {
        handled = true;
        WriteSplineValue(builder);
    }
    // These three need no work beyond the answer: they are bound fields without limits to check
    // here.
    handled = handled || m_nurbsAngleTolerance->ask_event() || m_splineLineOutputType->ask_event() ||
              m_splineArcOutputType->ask_event();
    return handled ? Velkor::OM::UpdateHandled : Velkor::OM::UpdateNotHandled;
}

// The two tolerance fields the host does not move show the builder again.
void ArcOutputTypeCi::on_hijack()
{
    CamCiBaseComp::on_hijack();
    ArcOutputTypeCiBuilder* builder = Builder();
    if (!builder || !m_splineFitTolerancePercent)
        return;
    m_splineFitTolerancePercent->set_value(builder->GetSplineFitTolerancePercent());
    m_splineFitToleranceValue->set_value(builder->GetSplineFitToleranceValue());
}

// Has to equal the number of widgets that ask_dialog_items fills in, so a new widget changes both.
int ArcOutputTypeCi::ask_num_dialog_items() { return 9; }

void ArcOutputTypeCi::ask_dialog_items(MT_item_s* items)
{
    Velkor::UICOMP* widgets[] = {m_arcOutputType,
                                 m_nurbsJoinSegments,
                                 m_nurbsAngleTolerance,
                                 m_nurbsFitTolerance,
                                 m_splineFitToleranceType,
                                 m_splineFitTolerancePercent,
                                 m_splineFitToleranceValue,
                                 m_splineLineOutputType,
                                 m_splineArcOutputType};
    FillChildItems(items, widgets, 9);
}

} // namespace Velkor::CamUI
