/*
 * Runs the tolerance field and the axis field of one row and keeps the last tolerance that was
 * taken. InitCreate hands in the builder, implement_init creates the fields, and
 * set_default_configuration labels them and loads the builder's defaults. A user's edit arrives in
 * update, which takes a new tolerance or puts back the remembered one. The getters read the fields
 * directly, so callers see what the row shows.
 */
#include "geometry/CamUI_PreprocessGeometrySeed.hxx"

#include "artisan/PreprocessGeometryBuilder.hxx"
#include "blocks/Selectors.hxx"
#include "frameset/Uifw.hxx"
#include "frameset/Widgets.hxx"

namespace Velkor::CamUI {

namespace {
constexpr double SmallestTriangleTolerance = 1e-10;
}

void PreprocessGeometrySeed::InitCreate(Velkor::CamBuilder::PreprocessGeometryBuilder* builder)
{
    // The builder goes in before init, because ShowDefaults leaves the fields unfilled while it is
    // null.
    set_m_preprocessGeometryBuilder(builder);
    init(nullptr);
    post_init();
}

void PreprocessGeometrySeed::implement_init(Velkor::OM::MethodicObject*) { create_tree(nullptr, false); }

void PreprocessGeometrySeed::set_default_configuration()
{
    UICOMP::set_default_configuration();
    if (m_triangleTolerance)
        m_triangleTolerance->set_label("Triangle Tolerance");
    if (m_vector) {
        m_vector->set_label("Specify Tool Axis");
        m_vector->set_option(3);
        m_vector->SetStepStatus(1);
    }
    ShowDefaults();
}

void PreprocessGeometrySeed::ShowDefaults()
{
    if (!m_preprocessGeometryBuilder)
        return;
    SetTolerance(m_preprocessGeometryBuilder->GetDefaultTolerance());
    SetVectorTag(m_preprocessGeometryBuilder->GetVectorTag());
}

double PreprocessGeometrySeed::GetTolerance() const { return m_triangleTolerance ? m_triangleTolerance->ask_value() : 0.0; }

void PreprocessGeometrySeed::SetTolerance(double tolerance)
{
    m_acceptedTolerance = tolerance;
    if (m_triangleTolerance)
        m_triangleTolerance->set_value(tolerance);
}

Velkor::OM::tag_t PreprocessGeometrySeed::GetVectorTag() const { return m_vector ? m_vector->ask_direction_tag() : 0; }

void PreprocessGeometrySeed::SetVectorTag(Velkor::OM::tag_t vector)
{
    if (m_vector)
        m_vector->set_direction_tag(vector);
}

void PreprocessGeometrySeed::SetVectorSensitivity(bool sensitive)
{
    if (m_vector)
        m_vector->set_sensitivity(sensitive);
}

Velkor::OM::UpdateResult PreprocessGeometrySeed::update()
{
    // Cleared at each update, so ChangeRefused speaks of the latest one.
    m_changeRefused = false;
    if (m_triangleTolerance && m_triangleTolerance->ask_event() != 0) {
        // With 0.01 taken before, an entry of 0 is below 1e-10 and the field returns to 0.01; an
        // entry of 1e-10 itself is taken.
        if (m_triangleTolerance->ask_value() < SmallestTriangleTolerance) {
            m_changeRefused = true;
            UIFW_ask_uifw()->ShowError("Triangle Tolerance must be greater than zero");
            // "Update Facets" and new representations read the row: it keeps what it had.
            m_triangleTolerance->set_value(m_acceptedTolerance);
            return Velkor::OM::UpdateNotHandled;
        }
        m_acceptedTolerance = m_triangleTolerance->ask_value();
        return Velkor::OM::UpdateHandled;
    }
    if (m_vector && m_vector->ask_event() != 0)
        return Velkor::OM::UpdateHandled;
    return Velkor::OM::UpdateNotHandled;
}

} // namespace Velkor::CamUI
