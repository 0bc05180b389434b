/*
 * Edits a probe move whose direction is either the reversed normal of the point's face or a vector
 * the user gives. Point, axis type and measurement type are bound to the builder, while the
 * direction type and the vector are written through journalled calls. On an event, update erases
 * the arrow, handles the first widget that reports one, and has SetComponentVisibility read the
 * builder again and redraw. The widgets thus follow what the builder accepted, not what was
 * clicked. The stored origin, vector and drawn flag describe the arrow on screen and must not
 * change before it is erased.
 */
#include "pathedit/CamUI_ProbeInspectSurfacePointMove.hxx"

#include <cctype>
#include <optional>
#include <string_view>

#include "artisan/ProbeMoveBuilders.hxx"
#include "blocks/Directions.hxx"
#include "blocks/EntityQueries.hxx"
#include "blocks/ProbeDisplay.hxx"
#include "blocks/Selectors.hxx"
#include "frameset/Direction.hxx"
#include "frameset/Uifw.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_BoundField.hxx"
#include "framework/CamUI_CreationBodies.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "kernos/System.hxx"
#include "pathedit/CamUI_ProbeControlItems.hxx"
#include "pathedit/CamUI_ProbeMoveStart.hxx"
#include "vellum/FaceGeometry.hxx"

namespace Velkor::CamUI {

namespace {

constexpr int SurfacePointCollection = 18;
constexpr const char* SurfacePointInterface = "CAM.ProbeInspectSurfacePointMoveBuilder";
// This and the next two are operation numbers for calls on SurfacePointInterface.
constexpr int SurfacePointWriteDirectionType = 2;
constexpr int SurfacePointWriteToolAxisType = 4;
constexpr int SurfacePointWriteVector = 8;
constexpr const char* ToolAxisTypeProperty = "toolAxisType";
// The builder's direction types and the choices of "Probing Direction" that show them.
constexpr int SurfacePointNormalToFace = 0;
constexpr int SurfacePointSpecifyVector = 7;
// The list has two positions, so the builder's type 7 is shown as position 1 and any other type as
// position 0. The two numberings must not be mixed: writes take the builder's type, set_value
// takes the position.
constexpr int SurfacePointVectorChoice = 1;
// The probe axis types.
constexpr int SurfacePointAxisNone = 0;
constexpr int SurfacePointAxisNormal = 1;
constexpr int SurfacePointAxisAutomatic = 2;
const char* const SurfacePointDirections[] = {"Normal To Face", "Specify Vector"};
const char* const SurfacePointAxisTypes[] = {"##192None", "Normal To Face", "Automatic"};
const char* const SurfacePointMeasurements[] = {"2-Axis", "3-Axis"};

// Has three states: empty means not read yet, which differs from a stored false.
std::optional<bool>& SurfacePointAxisTypeSetting()
{
    static std::optional<bool> offered;
    return offered;
}

// 1, or YES in any case.
bool SurfacePointAxisTypeValue(const char* value)
{
    // A null value counts as not offered.
    if (!value)
        return false;
    const std::string_view text(value);
    if (text == "1")
        return true;
    // Keeps the loop below within the text and turns away longer values: "yEs" passes, "YES1" does
    // not.
    if (text.size() != 3)
        return false;
    const char yes[] = "YES";
    for (std::size_t i = 0; i < 3; ++i)
        if (std::toupper(static_cast<unsigned char>(text[i])) != yes[i])
            return false;
    return true;
}

} // namespace

bool ProbeAxisTypeOffered()
{
    std::optional<bool>& offered = SurfacePointAxisTypeSetting();
    // A stored false also counts as read, so a variable that is not set is not asked for again.
    if (!offered)
        offered = SurfacePointAxisTypeValue(ENV_translate_variable("VQII_CAM_USE_PROBE_AXIS_TYPE"));
    return *offered;
}

void ForgetProbeAxisTypeSetting() { SurfacePointAxisTypeSetting().reset(); }

void ProbeInspectSurfacePointMove::implement_init(Velkor::OM::MethodicObject* data)
{
    auto* builder = StartProbeMovePage<Velkor::CamBuilder::ProbeInspectSurfacePointMoveBuilder>(
        this, data, SurfacePointCollection, "Probe Surface Point", "Specify point", {__FILE__, __LINE__});
    if (!builder)
        return;

    set_m_point(ProbeMovePage::MakePoint("##42Point", builder->GetPoint(), builder, "point"));
    set_m_directionType(Velkor::UICOMP_enumFactory::Create("Probing Direction", 2, SurfacePointDirections));
    // The list is not bound to the builder, so setting it here or later writes nothing.
    m_directionType->set_value(builder->GetDirectionType() == SurfacePointSpecifyVector ? SurfacePointVectorChoice : 0);
    Velkor::UICOMP_direction* arrow = Velkor::UICOMP_directionFactory::Create("", false);
    // Hidden until ShowComponents, at the end of this method, decides which direction widget fits.
    arrow->set_visibility(false);
    arrow->set_handle_visibility(true, false);
    set_m_direction(arrow);
    // Written through the journal, not bound: the builder keeps a direction of its own.
    set_m_vector(ProbeMovePage::MakeVector("Vector", builder->GetVector(), builder, nullptr));
    m_vector->set_visibility(false);
    m_vector->SetShowHandle(false);
    Velkor::UICOMP_enum* axisType = Velkor::UICOMP_enumFactory::Create("Probe Axis Type", 3, SurfacePointAxisTypes);
    BindShowingHeld(axisType, builder, ToolAxisTypeProperty);
    set_m_toolAxisType(axisType);
    // Gives the first refused choice a type to go back to.
    m_writtenToolAxisType = builder->GetToolAxisType();
    Velkor::UICOMP_enum* measurement =
        Velkor::UICOMP_enumFactory::Create("Measurement Type", 2, SurfacePointMeasurements);
    // Any 3-axis value the builder holds shows as 3-Axis; shown before bound, so opening writes nothing.
    measurement->set_value(builder->GetMeasurementType() != 0 ? 1 : 0);
    measurement->set_parent_builder(builder, "measurementType");
    set_m_measurementType(measurement);
    Velkor::UICOMP* members[] = {m_point, m_directionType, m_direction, m_vector, m_toolAxisType, m_measurementType};
    // The count must match the members array, and the fields in it must be set before this line.
    set_m_geometryGroup(Velkor::UICOMP_groupFactory::Create("Geometry", 6, members));

    ProbeInspect::AdoptPanels(this, builder);
    m_probeControlItems->SetComponentExpanded(false);
    // Passing true keeps the builder's direction type even where the point's face has no usable
    // normal.
    ShowComponents(true);
}

// The arrow goes with the page.
void ProbeInspectSurfacePointMove::implement_destroy()
{
    DisplayDirVec(false);
    ReleaseBuilderData(this);
}

Velkor::CamBuilder::ProbeInspectSurfacePointMoveBuilder* ProbeInspectSurfacePointMove::SurfaceBuilder() const
{
    return dynamic_cast<Velkor::CamBuilder::ProbeInspectSurfacePointMoveBuilder*>(PageBuilder());
}

void ProbeInspectSurfacePointMove::DisplayDirVec(bool show)
{
    set_m_dirVecDisplayed(ProbeInspect::DisplayArrow(show, m_dirVecDisplayed, m_origin, m_dirVector));
}

// Needs a builder, which the callers have checked. The answer is dropped: after a refusal the
// builder keeps its type, and ShowComponents sets the list from that type again.
void ProbeInspectSurfacePointMove::WriteDirectionType(int type)
{
    Velkor::CamBuilder::ProbeInspectSurfacePointMoveBuilder* builder = SurfaceBuilder();
    AcceptedOrReported(
        this,
        Journalled(SurfacePointInterface)->Call(SurfacePointWriteDirectionType, {OM_ask_object_tag(builder), type}));
}

// Builds a direction from the face normal at the point, turns it round in place and writes it as
// the builder's vector. An outward normal of (0, 0, 1) becomes (0, 0, -1). Like
// WriteDirectionType, it needs a builder.
void ProbeInspectSurfacePointMove::WriteReversedNormal(Velkor::OM::tag_t point)
{
    Velkor::CamBuilder::ProbeInspectSurfacePointMoveBuilder* builder = SurfaceBuilder();
    double normal[3];
    // Without a normal the builder keeps the vector it has.
    if (!builder->AskFaceNormal(point, normal))
        return;
    double origin[3];
    ES_ask_coordinates_of_point(point, origin);
    // The probe moves onto the face: against its outward normal.
    const Velkor::OM::tag_t direction = DIRECTION_create(origin, normal);
    // A direction that could not be turned would send the probe out of the face, so it is not
    // written.
    if (!DIRR_flip_direction(direction))
        return;
    AcceptedOrReported(
        this,
        Journalled(SurfacePointInterface)->Call(SurfacePointWriteVector, {OM_ask_object_tag(builder), direction}));
}

void ProbeInspectSurfacePointMove::WriteToolAxisType(int chosen)
{
    Velkor::CamBuilder::ProbeInspectSurfacePointMoveBuilder* builder = SurfaceBuilder();
    // A choice other than Automatic starts as None; Normal To Face replaces that below once its
    // conditions hold.
    int type = chosen == SurfacePointAxisAutomatic ? SurfacePointAxisAutomatic : SurfacePointAxisNone;
    if (chosen == SurfacePointAxisNormal) {
        const Velkor::OM::tag_t point = builder->GetPoint();
        // The point is tested first, so the normal is not asked for with tag 0.
        if (!point || !builder->HasUsableFaceNormal(point)) {
            // The binding gave the builder the choice: both go back to the type written last.
            m_toolAxisType->set_value(m_writtenToolAxisType);
            return;
        }
        type = SurfacePointAxisNormal;
    }
    if (AcceptedOrReported(
            this,
            Journalled(SurfacePointInterface)->Call(SurfacePointWriteToolAxisType, {OM_ask_object_tag(builder), type}))) {
        // Changed after an accepted write alone, so it stays a type the builder has taken.
        m_writtenToolAxisType = type;
        // The journal wrote the type: shown, it is not written again.
        ShowUnwritten(m_toolAxisType, type, builder, ToolAxisTypeProperty);
        return;
    }
    // Refused: the binding gave the builder the choice; both go back to the type written last.
    m_toolAxisType->set_value(m_writtenToolAxisType);
}

void ProbeInspectSurfacePointMove::SetComponentVisibility() { ShowComponents(false); }

// Reads point, vector and direction type from the builder, then sets visibility, the stored arrow
// values and the arrow itself. Outside opening it may also write the direction type. It does not
// erase, so update does that first.
void ProbeInspectSurfacePointMove::ShowComponents(bool opening)
{
    Velkor::CamBuilder::ProbeInspectSurfacePointMoveBuilder* builder = SurfaceBuilder();
    if (!builder || !m_directionType)
        return;
    // These stand in for a missing point or vector: the arrow values are then the zero origin or
    // +Z.
    double origin[3] = {0.0, 0.0, 0.0};
    double direction[3] = {0.0, 0.0, 1.0};
    const Velkor::OM::tag_t point = builder->GetPoint();
    if (point)
        ES_ask_coordinates_of_point(point, origin);
    const Velkor::OM::tag_t vector = builder->GetVector();
    if (vector)
        DIRR_ask_direction(vector, direction);

    // Opening switches nothing: the list stays, so that the user can choose
    // the vector a point without usable face normal needs.
    if (opening || !point || builder->HasUsableFaceNormal(point)) {
        m_directionType->set_visibility(true);
    } else {
        m_directionType->set_visibility(false);
        // Must come before the type is read below, so that an accepted switch to the vector shows
        // the vector widgets in this same pass.
        WriteDirectionType(SurfacePointSpecifyVector);
    }

    // Captures origin and direction by reference, so it uses what they hold when it is called,
    // including an origin taken later from the vector.
    const auto place = [&] {
        m_direction->set_direction(direction);
        m_direction->set_origin(origin);
        m_direction->set_handle_visibility(true, false);
        set_m_origin({origin[0], origin[1], origin[2]});
        set_m_dirVector({direction[0], direction[1], direction[2]});
    };
    if (builder->GetDirectionType() == SurfacePointSpecifyVector) {
        m_directionType->set_value(SurfacePointVectorChoice);
        m_vector->set_visibility(true);
        m_direction->set_visibility(false);
        // With no point picked yet, the arrow sits at the vector's own origin.
        if (!point && vector)
            DIRR_ask_point(vector, origin);
        // Runs even without a vector, when it stores the +Z default; the arrow is drawn just when
        // there is a vector.
        place();
        if (vector)
            DisplayDirVec(true);
    } else {
        m_directionType->set_value(0);
        // Along the face normal the arrow needs both a place and a written vector. If either is
        // missing, its widget is hidden and nothing is drawn.
        if (point && vector) {
            place();
            m_direction->set_visibility(true);
            DisplayDirVec(true);
        } else {
            m_direction->set_visibility(false);
        }
        m_vector->set_visibility(false);
    }
    m_toolAxisType->set_visibility(ProbeAxisTypeOffered());
}

Velkor::OM::UpdateResult ProbeInspectSurfacePointMove::update()
{
    Velkor::OM::UpdateResult result = CustomizedMove::update();
    Velkor::CamBuilder::ProbeInspectSurfacePointMoveBuilder* builder = SurfaceBuilder();
    if (!builder || !m_point)
        return result;
    // Comes before any write, while the stored values still match the arrow on screen.
    DisplayDirVec(false);
    bool focusStep = false;
    const Velkor::OM::tag_t point = builder->GetPoint();
    // One branch runs per call, so when several widgets report an event the first in this order
    // wins.
    if (m_directionType->ask_event()) {
        if (m_directionType->ask_value() == SurfacePointVectorChoice) {
            WriteDirectionType(SurfacePointSpecifyVector);
        } else {
            // The vector is written before the type, so that the builder already holds the
            // reversed normal when it changes to it. For a point without a usable normal the
            // vector stays, type 0 is written, and ShowComponents then switches back to 7.
            if (point && builder->HasUsableFaceNormal(point))
                WriteReversedNormal(point);
            WriteDirectionType(SurfacePointNormalToFace);
        }
        focusStep = true;
        result = Velkor::OM::UpdateHandled;
    } else if (m_toolAxisType->ask_event()) {
        WriteToolAxisType(m_toolAxisType->ask_value());
        focusStep = true;
        result = Velkor::OM::UpdateHandled;
    } else if (m_point->ask_event()) {
        if (point) {
            // A new point on a usable face takes its own normal at once. Otherwise the user may
            // have to give a vector, so the focus is considered at the end.
            if (builder->HasUsableFaceNormal(point) && builder->GetDirectionType() == SurfacePointNormalToFace)
                WriteReversedNormal(point);
            else
                focusStep = true;
            result = Velkor::OM::UpdateHandled;
        }
    } else if (m_vector->ask_event()) {
        // The vector widget has no binding, so this call is what brings the user's vector to the
        // builder.
        AcceptedOrReported(
            this, Journalled(SurfacePointInterface)
                      ->Call(SurfacePointWriteVector, {OM_ask_object_tag(builder), m_vector->ask_direction_tag()}));
        result = Velkor::OM::UpdateHandled;
    } else if (m_direction->ask_event()) {
        // The user reversed the arrow: the builder's vector turns round.
        const Velkor::OM::tag_t vector = builder->GetVector();
        // The flip changes the direction object itself, and the same tag is then written back. If
        // the flip fails, nothing is written.
        if (vector && DIRR_flip_direction(vector)) {
            AcceptedOrReported(
                this,
                Journalled(SurfacePointInterface)->Call(SurfacePointWriteVector, {OM_ask_object_tag(builder), vector}));
        }
        result = Velkor::OM::UpdateHandled;
    } else if (m_measurementType->ask_event()) {
        // The binding has the new value already; the event just needs to be answered as handled.
        result = Velkor::OM::UpdateHandled;
    }
    // Has to run before the focus test, because it may switch the type. If a point without a
    // usable normal is picked while the type is 0, this call writes 7, and the test below then
    // moves the focus to the vector.
    SetComponentVisibility();
    if (focusStep && builder->GetPoint() && builder->GetDirectionType() == SurfacePointSpecifyVector)
        UIFW_ask_uifw()->SetFocus(m_vector);
    return result;
}

ProbeInspect::Panels ProbeInspectSurfacePointMove::Panels() const
{
    return {m_probeStockItems, m_probeNonProbingItems, m_probeToleranceItems, m_probeControlItems};
}

int ProbeInspectSurfacePointMove::GetComponentCount(int itemCode)
{
    // Null stands for the settings group, which this page does not have, so its code is answered
    // by the base class.
    if (ProbeInspect::ItemWidget(itemCode, Panels(), m_geometryGroup, nullptr))
        return 1;
    return CustomizedMove::GetComponentCount(itemCode);
}

void ProbeInspectSurfacePointMove::GetComponents(int itemCode, int position, Velkor::UICOMP*** components, int* count)
{
    // Must answer the same codes as GetComponentCount, so both use this lookup with the same
    // arguments.
    if (Velkor::UICOMP* widget = ProbeInspect::ItemWidget(itemCode, Panels(), m_geometryGroup, nullptr))
        AnswerComponents({widget}, components, count);
    else
        CustomizedMove::GetComponents(itemCode, position, components, count);
}

} // namespace Velkor::CamUI
