/*
 * Builds the move page for calibrating a probe on a sphere, given either as a face or as a point
 * with a diameter. implement_init fills the fields from the builder, and ShowMethod then shows
 * those of the chosen method. While the page is open, filter limits the sphere field to spherical
 * faces, and update reacts to the first changed field it finds, passing a newly picked face to
 * WriteChangedFace. The component queries answer the geometry, tool and non-probing items and pass
 * other item codes to CustomizedMove.
 */
#include "pathedit/CamUI_ProbeCalibrateSphereMove.hxx"

#include "artisan/ProbeMoveBuilders.hxx"
#include "blocks/Selection.hxx"
#include "blocks/Selectors.hxx"
#include "frameset/Uifw.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_CreationBodies.hxx"
#include "pathedit/CamUI_MovePageSettings.hxx"
#include "pathedit/CamUI_ProbeMoveStart.hxx"
#include "pathedit/CamUI_ProbeNonProbingItems.hxx"
#include "vellum/FaceGeometry.hxx"

namespace Velkor::CamUI {

namespace {

// "CAM.MoveCollection": the builder of a calibration on a sphere.
constexpr int ProbeSphereCollection = 16;
constexpr int ProbeSphereNonProbingItem = 4297;
constexpr const char* ProbeSphereInterface = "CAM.ProbeCalibrateSphereMoveBuilder";
constexpr int ProbeSphereSetSphere = 4;
// "Method": the sphere (0) or a point (1).
constexpr int ProbeSphereOnPoint = 1;

} // namespace

void ProbeCalibrateSphereMove::implement_init(Velkor::OM::MethodicObject* data)
{
    auto* builder = StartProbeMovePage<Velkor::CamBuilder::ProbeCalibrateSphereMoveBuilder>(
        this, data, ProbeSphereCollection, "Calibrate On Sphere", nullptr, {__FILE__, __LINE__});
    // No builder means no field is made; the later calls test for the null fields.
    if (!builder)
        return;
    const char* const methods[] = {"Sphere", "##35Point"};
    Velkor::UICOMP_enum* method = Velkor::UICOMP_enumFactory::Create("Method", 2, methods);
    // Any other method than the sphere shows as the point; shown before bound,
    // so that the builder keeps what it holds until the user picks.
    const int shown = builder->GetGeometryType() != 0 ? ProbeSphereOnPoint : 0;
    method->set_value(shown);
    method->set_parent_builder(builder, "geometryType");
    set_m_geometryType(method);
    Velkor::UICOMP_selection* sphere = ProbeMovePage::MakeFaceSelection(
        "Calibration Sphere", builder->GetSphere(), builder, "sphere", "Select Calibration Geometry");
    set_m_sphere(sphere);
    set_m_point(ProbeMovePage::MakePoint("##36Point", builder->GetPoint(), builder, "point"));
    Velkor::UICOMP_double* diameter = Velkor::UICOMP_doubleFactory::Create("Diameter", builder->GetDiameter(), 0);
    diameter->set_parent_builder(builder, "diameter");
    set_m_diameter(diameter);
    Velkor::UICOMP* geometry[] = {m_geometryType, m_sphere, m_point, m_diameter};
    set_m_geometryGroup(MovePageSettings::MakeGroup("Geometry", 4, geometry));

    Velkor::UICOMP_integer* toolOffset = Velkor::UICOMP_integerFactory::Create("##02Adjust", builder->GetToolOffset());
    toolOffset->set_parent_builder(builder, "toolOffset");
    set_m_toolOffset(toolOffset);
    Velkor::UICOMP* tool[] = {m_toolOffset};
    set_m_toolGroup(MovePageSettings::MakeGroup("##11Tool", 1, tool));
    set_m_probeNonProbingItems(ProbeNonProbingItemsFactory::Create(builder->GetProbeProtectedParametersBuilder()));
    // The shown value goes in, not the builder's own: ShowMethod compares with exactly 1, so a
    // held 2 would bring up the sphere while the list says point. No focus is set while the page
    // is still being built.
    ShowMethod(shown, false);
}

void ProbeCalibrateSphereMove::implement_destroy() { ReleaseBuilderData(this); }

// Null when the page has no builder or one of another type; update then returns the base result.
Velkor::CamBuilder::ProbeCalibrateSphereMoveBuilder* ProbeCalibrateSphereMove::SphereBuilder() const
{
    return dynamic_cast<Velkor::CamBuilder::ProbeCalibrateSphereMoveBuilder*>(PageBuilder());
}

void ProbeCalibrateSphereMove::ShowMethod(int method, bool focus)
{
    const bool onPoint = method == ProbeSphereOnPoint;
    m_sphere->set_visibility(!onPoint);
    m_point->set_visibility(onPoint);
    m_diameter->set_visibility(onPoint);
    if (focus)
        UIFW_ask_uifw()->SetFocus(onPoint ? static_cast<Velkor::UICOMP*>(m_point) : m_sphere);
}

// Keep these counts equal to the lists in GetComponents, 2 groups and 1 panel.
int ProbeCalibrateSphereMove::GetComponentCount(int itemCode)
{
    if (itemCode == DefinitionGroupItem && m_geometryGroup)
        return 2;
    if (itemCode == ProbeSphereNonProbingItem && m_probeNonProbingItems)
        return 1;
    return CustomizedMove::GetComponentCount(itemCode);
}

void ProbeCalibrateSphereMove::GetComponents(int itemCode, int position, Velkor::UICOMP*** components, int* count)
{
    if (itemCode == DefinitionGroupItem && m_geometryGroup)
        AnswerComponents({m_geometryGroup, m_toolGroup}, components, count);
    else if (itemCode == ProbeSphereNonProbingItem && m_probeNonProbingItems)
        AnswerComponents({m_probeNonProbingItems}, components, count);
    else
        CustomizedMove::GetComponents(itemCode, position, components, count);
}

// An absent candidate is refused for the sphere field too; the base class decides for other fields
// and for faces that pass the test.
bool ProbeCalibrateSphereMove::filter(Velkor::UICOMP* field, Velkor::OM::tag_t* candidate)
{
    if (field && field == m_sphere && (!candidate || !ProbeMovePage::IsFaceOfForm(*candidate, FACE_FORM_SPHERE, false)))
        return false;
    return CustomizedMove::filter(field, candidate);
}

Velkor::OM::UpdateResult ProbeCalibrateSphereMove::update()
{
    Velkor::OM::UpdateResult result = CustomizedMove::update();
    Velkor::CamBuilder::ProbeCalibrateSphereMoveBuilder* builder = SphereBuilder();
    if (!builder || !m_geometryType)
        return result;
    // The method comes first and ends the update, since ShowMethod has to switch the visible
    // fields and moves the focus to the sphere or the point.
    if (m_geometryType->ask_event()) {
        ShowMethod(m_geometryType->ask_value(), true);
        return Velkor::OM::UpdateHandled;
    }
    if (m_sphere->ask_event())
        return ProbeMovePage::WriteChangedFace(m_sphere, ProbeSphereInterface, ProbeSphereSetSphere, builder,
                                               builder->GetSphere());
    // A point event with tag 0 is not taken as a change, so the base result stands unless the
    // diameter or the tool offset reports an event.
    if ((m_point->ask_event() && m_point->ask_point_tag() != 0) || m_diameter->ask_event() || m_toolOffset->ask_event())
        return Velkor::OM::UpdateHandled;
    return result;
}

} // namespace Velkor::CamUI
