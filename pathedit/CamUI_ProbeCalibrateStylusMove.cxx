/*
 * Builds the move page for calibrating a stylus in a cylinder or at a point, with a calibration
 * type, a depth and a zero offset to output. implement_init makes the fields from the builder, and
 * SetComponentVisibility shows those that fit the builder's values. On a change, update runs the
 * base class, lets WriteChange store or acknowledge it, and only then refreshes the visibility,
 * because that is read from the builder. The component queries hand three groups and the
 * non-probing panel to the dialog, and filter limits which faces the cylinder field takes.
 */
#include "pathedit/CamUI_ProbeCalibrateStylusMove.hxx"

#include "artisan/ProbeMoveBuilders.hxx"
#include "blocks/Selection.hxx"
#include "blocks/Selectors.hxx"
#include "frameset/Uifw.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_BoundField.hxx"
#include "framework/CamUI_CamCiBaseComp.hxx"
#include "framework/CamUI_CreationBodies.hxx"
#include "framework/CamUI_OutputToggleValue.hxx"
#include "pathedit/CamUI_MovePageSettings.hxx"
#include "pathedit/CamUI_ProbeMoveStart.hxx"
#include "pathedit/CamUI_ProbeNonProbingItems.hxx"
#include "vellum/FaceGeometry.hxx"

namespace Velkor::CamUI {

namespace {

// "CAM.MoveCollection": the builder of a stylus calibration.
constexpr int StylusCollection = 15;
constexpr int StylusNonProbingItem = 4297;
constexpr const char* StylusInterface = "CAM.ProbeCalibrateStylusMoveBuilder";
constexpr int StylusSetCylinder = 4;
constexpr int StylusSetDepthType = 14;
constexpr int StylusSetWorkOffset = 20;
// "Calibration Type": Offsets (0), Ball Radius (1), Vector Ball Radius (2).
constexpr int StylusByOffsets = 0;
constexpr int StylusByVectorBallRadius = 2;

} // namespace

void ProbeCalibrateStylusMove::implement_init(Velkor::OM::MethodicObject* data)
{
    auto* builder = StartProbeMovePage<Velkor::CamBuilder::ProbeCalibrateStylusMoveBuilder>(
        this, data, StylusCollection, "Calibrate Stylus", "Specify Calibration Geometry", {__FILE__, __LINE__});
    // Without a builder no field is created, and the null m_geometryGroup makes the later methods
    // stop early or turn to the base class.
    if (!builder)
        return;
    const char* const methods[] = {"Cylinder", "##37Point"};
    Velkor::UICOMP_enum* method = Velkor::UICOMP_enumFactory::Create("Method", 2, methods);
    // Whatever method the builder holds shows, and stays until the user picks.
    BindShowingAnyHeld(method, builder, "geometryType");
    set_m_geometryType(method);
    set_m_cylinder(
        ProbeMovePage::MakeFaceSelection("Calibration Cylinder", builder->GetCylinder(), builder, "cylinder", nullptr));
    set_m_point(ProbeMovePage::MakePoint("##38Point", builder->GetPoint(), builder, "point"));
    set_m_arcVector(ProbeMovePage::MakeVector("Vector", builder->GetArcVector(), builder, "arcVector"));
    Velkor::UICOMP_double* diameter = Velkor::UICOMP_doubleFactory::Create("Diameter", builder->GetDiameter(), 0);
    diameter->set_parent_builder(builder, "diameter");
    set_m_diameter(diameter);
    // This vector gets no label and no property name, unlike arcVector above;
    // SetComponentVisibility passes it on with the other cylinder and point fields.
    set_m_cylVector(ProbeMovePage::MakeVector("", 0, builder, nullptr));
    Velkor::UICOMP* geometry[] = {m_geometryType, m_cylinder, m_point, m_arcVector, m_diameter, m_cylVector};
    set_m_geometryGroup(MovePageSettings::MakeGroup("Geometry", 6, geometry));

    const char* const calibrations[] = {"Offsets", "Ball Radius", "Vector Ball Radius"};
    Velkor::UICOMP_enum* calibration = Velkor::UICOMP_enumFactory::Create("Calibration Type", 3, calibrations);
    // Any type but the first two shows as "Vector Ball Radius"; shown before bound, so opening writes nothing.
    const int heldCalibration = builder->GetCalibrationType();
    // A held 0 shows as 0 and a held 1 as 1, while a held 2 or 7 shows as 2.
    calibration->set_value(heldCalibration == StylusByOffsets || heldCalibration == 1 ? heldCalibration
                                                                                      : StylusByVectorBallRadius);
    calibration->set_parent_builder(builder, "calibrationType");
    set_m_calibrationType(calibration);
    const char* const depths[] = {"Midpoint", "Specify"};
    Velkor::UICOMP_enum* depth = Velkor::UICOMP_enumFactory::Create("Depth", 2, depths);
    set_m_depthType(depth);
    // The depth is set up from the held geometry type as well as the held depth type; WriteChange
    // writes it again when the method changes.
    ProbeMovePage::StartDepth(depth, StylusInterface, StylusSetDepthType, builder, builder->GetGeometryType(),
                              builder->GetDepthType());
    BindShowingHeld(depth, builder, ProbeMovePage::DepthProperty);
    Velkor::UICOMP_double* distance =
        Velkor::UICOMP_doubleFactory::Create("Distance", builder->GetCalibrationDepth(), 0);
    distance->set_parent_builder(builder, "calibrationDepth");
    set_m_calibrationDepth(distance);
    Velkor::UICOMP* settings[] = {m_calibrationType, m_depthType, m_calibrationDepth};
    set_m_calibrationSettings(MovePageSettings::MakeGroup("Calibration Settings", 3, settings));

    Velkor::UICOMP_toggle* output = Velkor::UICOMP_toggleFactory::Create("", builder->GetOutputWorkOffset());
    output->set_parent_builder(builder, "outputWorkOffset");
    set_m_outputWorkOffset(output);
    // Not bound to a property, unlike the toggle beside it: WriteChange writes this value itself,
    // together with the toggle, through WriteOutputValue.
    set_m_workOffset(Velkor::UICOMP_integerFactory::Create("Zero Offset", builder->GetWorkOffset()));
    Velkor::UICOMP* outputs[] = {m_outputWorkOffset, m_workOffset};
    set_m_outputSettings(MovePageSettings::MakeGroup("Output", 2, outputs));
    SetSideBySideAttachments(m_workOffset, m_outputWorkOffset, nullptr);

    set_m_probeNonProbingItems(ProbeNonProbingItemsFactory::Create(builder->GetProbeProtectedParametersBuilder()));
    // Comes last because it needs all the fields and the geometry group in place.
    SetComponentVisibility();
}

void ProbeCalibrateStylusMove::implement_destroy() { ReleaseBuilderData(this); }

Velkor::CamBuilder::ProbeCalibrateStylusMoveBuilder* ProbeCalibrateStylusMove::StylusBuilder() const
{
    return dynamic_cast<Velkor::CamBuilder::ProbeCalibrateStylusMoveBuilder*>(PageBuilder());
}

// Serves as the callback that SetComponentVisibility passes on; the shared helper gets the page
// itself as well as the face.
int ProbeCalibrateStylusMove::GetCylinderOrientation(Velkor::OM::tag_t face, double point[3], double direction[3])
{
    return ProbeMovePage::CylinderOrientation(this, face, point, direction);
}

// Reads the builder and not the fields, so a change must have reached the builder before this
// runs. It does nothing while there is no stylus builder or no geometry group.
void ProbeCalibrateStylusMove::SetComponentVisibility()
{
    Velkor::CamBuilder::ProbeCalibrateStylusMoveBuilder* builder = StylusBuilder();
    if (!builder || !m_geometryGroup)
        return;
    const ProbeMovePage::CylinderOrPoint widgets{m_cylinder, m_cylVector, m_point,           m_arcVector,
                                                 m_diameter, m_depthType, m_calibrationDepth};
    ProbeMovePage::ShowCylinderOrPoint(widgets, ProbeMovePage::HeldCylinderOrPoint(builder),
                                       [this](Velkor::OM::tag_t face, double point[3], double direction[3]) {
                                           return GetCylinderOrientation(face, point, direction);
                                       });
    // Type 0, by offsets, hides the output group; type 1, 2 or any other value shows it.
    m_outputSettings->set_visibility(builder->GetCalibrationType() != StylusByOffsets);
}

// Three groups answer the definition item here; the count has to follow the list in GetComponents.
int ProbeCalibrateStylusMove::GetComponentCount(int itemCode)
{
    if (itemCode == DefinitionGroupItem && m_geometryGroup)
        return 3;
    if (itemCode == StylusNonProbingItem && m_probeNonProbingItems)
        return 1;
    return CustomizedMove::GetComponentCount(itemCode);
}

void ProbeCalibrateStylusMove::GetComponents(int itemCode, int position, Velkor::UICOMP*** components, int* count)
{
    if (itemCode == DefinitionGroupItem && m_geometryGroup)
        AnswerComponents({m_geometryGroup, m_calibrationSettings, m_outputSettings}, components, count);
    else if (itemCode == StylusNonProbingItem && m_probeNonProbingItems)
        AnswerComponents({m_probeNonProbingItems}, components, count);
    else
        CustomizedMove::GetComponents(itemCode, position, components, count);
}

bool ProbeCalibrateStylusMove::filter(Velkor::UICOMP* field, Velkor::OM::tag_t* candidate)
{
    // A boss is no place to calibrate a stylus in.
    if (field && field == m_cylinder &&
        (!candidate || !ProbeMovePage::IsFaceOfForm(*candidate, FACE_FORM_CYLINDER, true)))
        return false;
    return CustomizedMove::filter(field, candidate);
}

Velkor::OM::UpdateResult ProbeCalibrateStylusMove::update()
{
    Velkor::OM::UpdateResult result = CustomizedMove::update();
    Velkor::CamBuilder::ProbeCalibrateStylusMoveBuilder* builder = StylusBuilder();
    if (!builder || !m_geometryGroup)
        return result;
    const Velkor::OM::UpdateResult written = WriteChange(builder);
    // Any result of WriteChange other than handled leaves the base class's result in place, but
    // the visibility is refreshed either way.
    if (written == Velkor::OM::UpdateHandled)
        result = written;
    SetComponentVisibility();
    // The focus moves only after the visibility is refreshed, so that the field it goes to has
    // already been switched on, and only when the method itself was changed.
    if (written == Velkor::OM::UpdateHandled && m_geometryType->ask_event())
        UIFW_ask_uifw()->SetFocus(m_geometryType->ask_value() == ProbeMovePage::PointGeometry
                                      ? static_cast<Velkor::UICOMP*>(m_point)
                                      : m_cylinder);
    return result;
}

// Deals with the first changed field in a fixed order and returns, so one call handles one change.
// The method, the face and the zero offset need writing here; for the others reporting the event
// is enough.
Velkor::OM::UpdateResult
ProbeCalibrateStylusMove::WriteChange(Velkor::CamBuilder::ProbeCalibrateStylusMoveBuilder* builder)
{
    // A new method can call for another depth, so the depth is written for the picked method,
    // starting from the depth type the builder holds now.
    if (m_geometryType->ask_event()) {
        ProbeMovePage::WriteDepthForMethod(m_depthType, StylusInterface, StylusSetDepthType, builder,
                                           m_geometryType->ask_value(), builder->GetDepthType());
        return Velkor::OM::UpdateHandled;
    }
    if (m_cylinder->ask_event())
        return ProbeMovePage::WriteChangedFace(m_cylinder, StylusInterface, StylusSetCylinder, builder,
                                               builder->GetCylinder());
    // A point event with tag 0 ends here as not handled, without looking at the remaining fields.
    if (m_point->ask_event())
        return m_point->ask_point_tag() != 0 ? Velkor::OM::UpdateHandled : Velkor::OM::UpdateNotHandled;
    if (m_workOffset->ask_event())
        return WriteOutputValue(builder, {StylusInterface, StylusSetWorkOffset}, m_outputWorkOffset, m_workOffset,
                                builder->GetWorkOffset());
    // These fields need no writing here, so their order in the list makes no difference: each
    // gives the same answer.
    for (Velkor::UICOMP* widget :
         {static_cast<Velkor::UICOMP*>(m_diameter), static_cast<Velkor::UICOMP*>(m_arcVector),
          static_cast<Velkor::UICOMP*>(m_calibrationType), static_cast<Velkor::UICOMP*>(m_outputWorkOffset),
          static_cast<Velkor::UICOMP*>(m_depthType), static_cast<Velkor::UICOMP*>(m_calibrationDepth),
          static_cast<Velkor::UICOMP*>(m_cylVector)})
        if (widget->ask_event())
            return Velkor::OM::UpdateHandled;
    return Velkor::OM::UpdateNotHandled;
}

} // namespace Velkor::CamUI
