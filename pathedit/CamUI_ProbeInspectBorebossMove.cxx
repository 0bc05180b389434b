/*
 * Runs a move page for probing a cylinder, defined by a selected face or by a point, vector and
 * diameter. implement_init makes the widgets from the values in the builder, binds most of them to
 * its properties, and adopts the shared parameter panels. On an event, update lets the base class
 * act first, does the extra writes that a new method or face calls for, and then has
 * SetComponentVisibility match the widgets to the builder. The builder is thus the state the
 * methods share: visibility and focus are decided from what it holds. ItemWidget maps dialog items
 * to the groups and panels for both component methods.
 */
#include "pathedit/CamUI_ProbeInspectBorebossMove.hxx"

#include "artisan/ProbeMoveBuilders.hxx"
#include "blocks/Selection.hxx"
#include "blocks/Selectors.hxx"
#include "frameset/Uifw.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_BoundField.hxx"
#include "framework/CamUI_CreationBodies.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "pathedit/CamUI_ProbeControlItems.hxx"
#include "pathedit/CamUI_ProbeMoveStart.hxx"
#include "pathedit/CamUI_ProbeNonProbingItems.hxx"
#include "pathedit/CamUI_ProbeToleranceItems.hxx"
#include "vellum/FaceGeometry.hxx"

namespace Velkor::CamUI {

namespace {

constexpr int BorebossCollection = 19;
constexpr const char* BorebossInterface = "CAM.ProbeInspectBorebossMoveBuilder";
// Operation numbers for journalled calls on BorebossInterface; the cycle and depth are written
// this way besides having bound menus.
constexpr int BorebossWriteCylinder = 4;
constexpr int BorebossWriteCycle = 10;
constexpr int BorebossWriteDepth = 14;
// The cycle codes are positions in BorebossCycles, so the labels and these constants must keep the
// same order.
constexpr int BorebossInternal = 0;
constexpr int BorebossExternal = 1;
// Position of "Specify" in BorebossAngleTypes; SetComponentVisibility shows the three angle fields
// for this code alone.
constexpr int BorebossSpecifyAngles = 1;
const char* const BorebossMethods[] = {"Cylinder", "##39Point"};
const char* const BorebossCycles[] = {"Internal", "External"};
const char* const BorebossDepths[] = {"Midpoint", "Specify"};
const char* const BorebossAngleTypes[] = {"Automatic", "Specify"};

// Whatever code the builder holds shows, and stays until the user picks.
Velkor::UICOMP_enum* BorebossEnum(const char* label, const char* const* choices, Velkor::JAX_BASE_BUILDER* builder,
                                  const char* property)
{
    Velkor::UICOMP_enum* choice = Velkor::UICOMP_enumFactory::Create(label, 2, choices);
    BindShowingAnyHeld(choice, builder, property);
    return choice;
}

Velkor::UICOMP_double* BorebossDouble(const char* label, double value, Velkor::JAX_BASE_BUILDER* builder,
                                      const char* property)
{
    Velkor::UICOMP_double* field = Velkor::UICOMP_doubleFactory::Create(label, value, 0);
    field->set_parent_builder(builder, property);
    return field;
}

} // namespace

void ProbeInspectBorebossMove::implement_init(Velkor::OM::MethodicObject* data)
{
    using Builder = Velkor::CamBuilder::ProbeInspectBorebossMoveBuilder;
    auto* builder =
        StartProbeMovePage<Builder>(this, data, BorebossCollection, "Probe Cylinder", nullptr, {__FILE__, __LINE__});
    // With no builder the page keeps no widgets of its own, which is why later methods test the
    // builder and m_geometryType.
    if (!builder)
        return;

    set_m_geometryType(BorebossEnum("Method", BorebossMethods, builder, "geometryType"));
    set_m_cylinder(
        ProbeMovePage::MakeFaceSelection("Probing Cylinder", builder->GetCylinder(), builder, "cylinder", nullptr));
    set_m_point(ProbeMovePage::MakePoint("##40Point", builder->GetPoint(), builder, "point"));
    set_m_arcVector(ProbeMovePage::MakeVector("Vector", builder->GetArcVector(), builder, "arcVector"));
    set_m_diameter(BorebossDouble("Diameter", builder->GetDiameter(), builder, "diameter"));
    set_m_cycleType(BorebossEnum("Cycle", BorebossCycles, builder, "cycleType"));
    // Starts with no vector and names no builder property, unlike the arc vector. It is hidden
    // here and handed to ShowCylinderOrPoint along with the other geometry widgets.
    set_m_cylVector(ProbeMovePage::MakeVector("", 0, builder, nullptr));
    m_cylVector->set_visibility(false);
    Velkor::UICOMP* geometry[] = {m_geometryType, m_cylinder,  m_point,    m_arcVector,
                                  m_diameter,     m_cycleType, m_cylVector};
    set_m_geometryGroup(Velkor::UICOMP_groupFactory::Create("Geometry", 7, geometry));

    // Made without BorebossEnum because StartDepth has to come between creating the menu and
    // binding it. StartDepth receives both the method and the depth type the builder holds.
    set_m_depthType(Velkor::UICOMP_enumFactory::Create("Depth", 2, BorebossDepths));
    ProbeMovePage::StartDepth(m_depthType, BorebossInterface, BorebossWriteDepth, builder, builder->GetGeometryType(),
                              builder->GetDepthType());
    BindShowingHeld(m_depthType, builder, ProbeMovePage::DepthProperty);
    set_m_measurementDepth(BorebossDouble("Distance", builder->GetMeasurementDepth(), builder, "measurementDepth"));
    set_m_angleType(BorebossEnum("Angles", BorebossAngleTypes, builder, "angleType"));
    set_m_angle1(BorebossDouble("Angle 1", builder->GetAngle(1), builder, "angle1"));
    set_m_angle2(BorebossDouble("Angle 2", builder->GetAngle(2), builder, "angle2"));
    set_m_angle3(BorebossDouble("Angle 3", builder->GetAngle(3), builder, "angle3"));
    set_m_bossDimension(BorebossDouble("Radial Clearance", builder->GetBossDimension(), builder, "bossDimension"));
    Velkor::UICOMP* settings[] = {m_depthType, m_measurementDepth, m_angleType,    m_angle1,
                                  m_angle2,    m_angle3,           m_bossDimension};
    set_m_probeSettings(Velkor::UICOMP_groupFactory::Create("Probe Settings", 7, settings));

    // Must come before the lines below, which use the panel members without testing them.
    ProbeInspect::AdoptPanels(this, builder);
    m_probeNonProbingItems->SetClearanceDistanceVisibility(true);
    m_probeToleranceItems->SetComponentExpanded(false);
    m_probeControlItems->SetComponentExpanded(false);
    // ProbeControlItems creates its adjustment menu hidden; this page wants it shown.
    m_probeControlItems->SetAdjustmentVisibility(true);
    // Comes last because it tests only m_geometryType and then uses the other widgets freely.
    SetComponentVisibility();
}

void ProbeInspectBorebossMove::implement_destroy() { ReleaseBuilderData(this); }

Velkor::CamBuilder::ProbeInspectBorebossMoveBuilder* ProbeInspectBorebossMove::BorebossBuilder() const
{
    // Gives null when the page has no builder or one of another type, so callers must test the
    // result.
    return dynamic_cast<Velkor::CamBuilder::ProbeInspectBorebossMoveBuilder*>(PageBuilder());
}

int ProbeInspectBorebossMove::GetCylinderOrientation(Velkor::OM::tag_t face, double point[3], double direction[3])
{
    return ProbeMovePage::CylinderOrientation(this, face, point, direction);
}

void ProbeInspectBorebossMove::SetComponentVisibility()
{
    Velkor::CamBuilder::ProbeInspectBorebossMoveBuilder* builder = BorebossBuilder();
    // m_geometryType stands for the whole set, since implement_init creates the widgets together
    // in one run.
    if (!builder || !m_geometryType)
        return;
    const ProbeMovePage::CylinderOrPoint widgets{m_cylinder, m_cylVector, m_point,           m_arcVector,
                                                 m_diameter, m_depthType, m_measurementDepth};
    // Taken from the builder rather than the widgets, so the page shows what is really held even
    // if an edit did not get through.
    const ProbeMovePage::CylinderOrPointValues values{builder->GetGeometryType(), builder->GetPoint(),
                                                      builder->GetArcVector(), builder->GetCylinder(),
                                                      builder->GetDepthType()};
    // Going through the virtual method lets a derived class supply its own cylinder orientation.
    ProbeMovePage::ShowCylinderOrPoint(widgets, values, [this](Velkor::OM::tag_t face, double* point, double* axis) {
        return GetCylinderOrientation(face, point, axis);
    });
    // Automatic (0) hides all three angle fields, and Specify (1) shows them.
    const bool angles = builder->GetAngleType() == BorebossSpecifyAngles;
    m_angle1->set_visibility(angles);
    m_angle2->set_visibility(angles);
    m_angle3->set_visibility(angles);
}

Velkor::OM::UpdateResult
ProbeInspectBorebossMove::WriteCylinder(Velkor::CamBuilder::ProbeInspectBorebossMoveBuilder* builder)
{
    // Read before the write, because WriteChangedFace needs the face held until now.
    const Velkor::OM::tag_t held = builder->GetCylinder();
    const Velkor::OM::UpdateResult result =
        ProbeMovePage::WriteChangedFace(m_cylinder, BorebossInterface, BorebossWriteCylinder, builder, held);
    const Velkor::OM::tag_t face = ProbeMovePage::ChangedFace(m_cylinder);
    // The cycle is derived only when a face is selected and the builder really holds it after the
    // write. Otherwise the cycle stays as it was, so it cannot describe a face that was not taken.
    if (result != Velkor::OM::UpdateHandled || !face || builder->GetCylinder() != face)
        return result;
    // A boss is the outside of its solid; a bore is a hole's wall. The cycle
    // reaches the builder through the journal alone; "Cycle" shows what the
    // builder then holds without writing it again.
    const int cycle = CONSTRAINT_is_face_solid(face) ? BorebossExternal : BorebossInternal;
    const auto showHeld = [&] { ShowUnwritten(m_cycleType, builder->GetCycleType(), builder, "cycleType"); };
    // The closure is used twice: it is handed to WrittenOrShowingHeld, and it is called here when
    // that returns true, so the menu shows the cycle the builder holds after the write.
    if (WrittenOrShowingHeld(
            this,
            [&] { return Journalled(BorebossInterface)->Call(BorebossWriteCycle, {OM_ask_object_tag(builder), cycle}); },
            showHeld))
        showHeld();
    // The face itself is in the builder by now, so the event counts as handled whatever became of
    // the cycle.
    return Velkor::OM::UpdateHandled;
}

void ProbeInspectBorebossMove::FocusAfterMethod(Velkor::CamBuilder::ProbeInspectBorebossMoveBuilder* builder)
{
    // The face selection is next unless the method is by point. Then it is the first input still
    // missing, in the order point, vector, diameter. For example, with a point held but no vector,
    // focus goes to m_arcVector; with both held it goes to m_diameter, whatever its value.
    Velkor::UICOMP* next = m_cylinder;
    if (builder->GetGeometryType() == ProbeMovePage::PointGeometry) {
        if (!builder->GetPoint())
            next = m_point;
        else if (!builder->GetArcVector())
            next = m_arcVector;
        else
            next = m_diameter;
    }
    UIFW_ask_uifw()->SetFocus(next);
}

Velkor::OM::UpdateResult ProbeInspectBorebossMove::update()
{
    // The base class result stands unless a branch below replaces it.
    Velkor::OM::UpdateResult result = CustomizedMove::update();
    Velkor::CamBuilder::ProbeInspectBorebossMoveBuilder* builder = BorebossBuilder();
    if (!builder || !m_geometryType)
        return result;
    bool focusStep = false;
    // The branches exclude one another, so one call treats the event of one of these widgets. A
    // new method also needs the depth rewritten, using the method just picked in the menu and the
    // depth type the builder holds.
    if (m_geometryType->ask_event()) {
        ProbeMovePage::WriteDepthForMethod(m_depthType, BorebossInterface, BorebossWriteDepth, builder,
                                           m_geometryType->ask_value(), builder->GetDepthType());
        focusStep = true;
        result = Velkor::OM::UpdateHandled;
    } else if (m_cylinder->ask_event()) {
        result = WriteCylinder(builder);
    } else if (m_point->ask_event()) {
        // Without a point in the builder the event is not claimed, and the base class result is
        // returned.
        if (builder->GetPoint())
            result = Velkor::OM::UpdateHandled;
    } else {
        // Angles 1 to 3 pass through their bindings unreported.
        for (Velkor::UICOMP* widget :
             {static_cast<Velkor::UICOMP*>(m_diameter), static_cast<Velkor::UICOMP*>(m_arcVector),
              static_cast<Velkor::UICOMP*>(m_cycleType), static_cast<Velkor::UICOMP*>(m_depthType),
              static_cast<Velkor::UICOMP*>(m_measurementDepth), static_cast<Velkor::UICOMP*>(m_angleType),
              static_cast<Velkor::UICOMP*>(m_bossDimension)})
            if (widget->ask_event())
                result = Velkor::OM::UpdateHandled;
    }
    // Runs on each pass that gets here, even if no widget reported, since the writes above may
    // have changed the values that decide visibility.
    SetComponentVisibility();
    // Focus waits until the visibility is updated, so that it goes to a widget already laid out
    // for the new method.
    if (focusStep)
        FocusAfterMethod(builder);
    return result;
}

bool ProbeInspectBorebossMove::filter(Velkor::UICOMP* field, Velkor::OM::tag_t* candidate)
{
    // Only the cylinder selection is restricted by the page, and it refuses a null candidate as
    // well as a face of another form. Other fields pass this test.
    const bool page = !m_cylinder || field != m_cylinder ||
                      (candidate && ProbeMovePage::IsFaceOfForm(*candidate, FACE_FORM_CYLINDER, false));
    // Called before the results are combined, so the base class filter also runs for a candidate
    // the page refuses.
    const bool standard = CustomizedMove::filter(field, candidate);
    return page && standard;
}

ProbeInspect::Panels ProbeInspectBorebossMove::Panels() const
{
    // The values are matched by position, so this order must follow the members of
    // ProbeInspect::Panels.
    return {m_probeStockItems, m_probeNonProbingItems, m_probeToleranceItems, m_probeControlItems};
}

int ProbeInspectBorebossMove::GetComponentCount(int itemCode)
{
    // GetComponents makes the same lookup, which keeps the count of one in step with the single
    // widget it answers. An item without a widget here goes to the base class in both.
    if (ProbeInspect::ItemWidget(itemCode, Panels(), m_geometryGroup, m_probeSettings))
        return 1;
    return CustomizedMove::GetComponentCount(itemCode);
}

void ProbeInspectBorebossMove::GetComponents(int itemCode, int position, Velkor::UICOMP*** components, int* count)
{
    if (Velkor::UICOMP* widget = ProbeInspect::ItemWidget(itemCode, Panels(), m_geometryGroup, m_probeSettings))
        AnswerComponents({widget}, components, count);
    else
        CustomizedMove::GetComponents(itemCode, position, components, count);
}

} // namespace Velkor::CamUI
