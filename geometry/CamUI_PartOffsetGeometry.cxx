/*
 * Edits the blanks derived from the part: offset, bounding cylinder, outline and convex hull. Mode
 * 0 is the plain offset; modes 1 to 3 add a direction and two limits. Values reach the builder in
 * one of two ways: SetBlankBuilder binds the widgets to builder properties, or update() calls the
 * setters itself while no such binding exists. UpdateOffsetDirection works out a direction from
 * the blank and the work view and stores it; UpdateHandles places the offset handle with it, so
 * the first has to run before the second.
 */
#include "geometry/CamUI_PartOffsetGeometry.hxx"

#include <cmath>
#include <cstring>

#include "artisan/BlankBuilders.hxx"
#include "blocks/Selectors.hxx"
#include "frameset/Graphics.hxx"
#include "frameset/Uifw.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_BoundField.hxx"
#include "framework/CamUI_CamCiBaseComp.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_OffsetWithHandle.hxx"
#include "kernos/Memory.hxx"
#include "numera/Tolerance.hxx"

namespace Velkor::CamUI {

namespace {

constexpr const char* DirectionChoices[] = {"+ZM", "Specify Vector"};
constexpr int AlongVector = 1;
constexpr int CylinderMode = 1;
constexpr int VectorUpdate = 2;
constexpr int VectorPresentation = 3;

bool IsExtrudedMode(int mode) { return mode >= 1 && mode <= 3; }

Velkor::Vector3 Reversed(const Velkor::Vector3& v) { return {-v.x, -v.y, -v.z}; }

} // namespace

void PartOffsetGeometry::implement_init(Velkor::OM::MethodicObject* data)
{
    auto* builder = IsA(data, Velkor::CamBuilder::PartOffsetGeometryClassId)
                        ? static_cast<Velkor::CamBuilder::PartOffsetGeometry*>(data)
                        : nullptr;
    if (builder) {
        // The builder is its holder's.
        set_delete_builder_on_destroy(false);
        SetBuilder(builder);
    }
    set_m_vector(
        Velkor::UICOMP_vectorFactory::Create("Specify Vector", builder ? builder->GetVectorBuilder() : 0, VectorUpdate));
    if (m_vector)
        m_vector->set_option(VectorPresentation);
    create_tree(nullptr, data != nullptr);
    if (!builder)
        return;
    if (m_directionType)
        m_directionType->set_value(builder->GetDirectionType());
    if (m_limitZm1)
        m_limitZm1->SetValue(builder->GetOffsetNegativeZ());
    if (m_limitZm2)
        m_limitZm2->SetValue(builder->GetOffsetPositiveZ());
    if (m_offset)
        m_offset->SetValue(builder->GetOffsetFromPart());
}

Velkor::CamBuilder::PartOffsetGeometry* PartOffsetGeometry::OffsetBuilder() const
{
    Velkor::JAX_BUILDER* builder = GetBuilder();
    return IsA(builder, Velkor::CamBuilder::PartOffsetGeometryClassId)
               ? static_cast<Velkor::CamBuilder::PartOffsetGeometry*>(builder)
               : nullptr;
}

void PartOffsetGeometry::set_default_configuration()
{
    UICOMP::set_default_configuration();
    if (m_directionType) {
        m_directionType->set_label("Direction");
        m_directionType->set_choices(2, DirectionChoices);
    }
    if (m_vector)
        m_vector->set_label("Specify Vector");
    if (m_directionGroup) {
        m_directionGroup->set_label("Direction");
        UICOMP* members[] = {m_directionType, m_vector};
        m_directionGroup->set_members(2, members);
        m_directionGroup->set_group_expanded_state(false);
    }
    if (m_limitsGroup) {
        m_limitsGroup->set_label("Limits");
        UICOMP* members[] = {m_limitZm1, m_limitZm2};
        m_limitsGroup->set_members(2, members);
    }
    SetSideBySideAttachments(m_limitZm1, m_limitZm2, nullptr);
    if (m_offsetGroup) {
        m_offsetGroup->set_label("Offset");
        UICOMP* members[] = {m_offset};
        m_offsetGroup->set_members(1, members);
    }
    if (m_offset)
        m_offset->SetLabel("Offset");
    // The labels and the vector's visibility depend on the selected direction, so this follows
    // set_choices.
    UpdateLimitLabels();
}

void PartOffsetGeometry::GetOffsetTypeName(const char** name, const char** picture)
{
    *name = "Offset from Part";
    *picture = "offset_face";
}

void PartOffsetGeometry::GetCylinderTypeName(const char** name, const char** picture)
{
    *name = "Bounding Cylinder";
    *picture = "cylinder";
}

void PartOffsetGeometry::GetOutlineTypeName(const char** name, const char** picture)
{
    *name = "Part Outline";
    *picture = "extrude";
}

void PartOffsetGeometry::GetConvexHullTypeName(const char** name, const char** picture)
{
    *name = "Part Convex Hull";
    *picture = "extrude_convex_hull";
}

// Binds the fields to properties of the given builder. A non-null m_blankBuilder then makes
// update() leave its direct setters alone, so a value is not written twice; passing null turns
// them on again.
void PartOffsetGeometry::SetBlankBuilder(Velkor::JAX_BASE_BUILDER* builder)
{
    if (m_directionType)
        BindShowingHeld(m_directionType, builder, "direction_type");
    if (m_vector)
        m_vector->set_parent_builder(builder, "vector");
    const std::pair<OffsetWithHandle*, const char*> offsets[] = {
        {m_limitZm1, "offset_negative_z"}, {m_limitZm2, "offset_positive_z"}, {m_offset, "offset_from_part"}};
    for (const auto& [field, property] : offsets)
        if (Velkor::UICOMP_double* value = field ? field->GetOffsetField() : nullptr)
            BindShowingHeld(value, builder, property);
    set_parent_builder(builder, nullptr);
    m_blankBuilder = builder;
}

// Example: (true, 0) shows the offset group and hides direction and limits; (true, 2) shows all
// three groups; (false, 2) hides them, and the vector as well.
void PartOffsetGeometry::SetBlankVisibility(bool visible, int mode)
{
    const bool extruded = visible && IsExtrudedMode(mode);
    for (Velkor::UICOMP_group* group : {m_directionGroup, m_limitsGroup})
        if (group)
            group->set_visibility(extruded);
    for (OffsetWithHandle* limit : {m_limitZm1, m_limitZm2})
        if (limit)
            limit->SetVisibility(extruded, extruded);
    if (m_offsetGroup)
        m_offsetGroup->set_visibility(visible);
    if (m_offset)
        m_offset->SetVisibility(visible, extruded);
    // The labels follow the group visibility because UpdateLimitLabels decides for itself whether
    // the vector shows. When the blank is hidden that method is not called, so the vector is
    // hidden here.
    if (visible) {
        UpdateModeLabels(mode);
        UpdateOffsetDirection();
    } else if (m_vector) {
        m_vector->set_visibility(false);
    }
}

// For the cylinder the same widgets read "Axis" and "Radius". Mode 0 skips the limit labels, since
// its limits are hidden.
void PartOffsetGeometry::UpdateModeLabels(int mode)
{
    const bool cylinder = mode == CylinderMode;
    if (m_directionGroup)
        m_directionGroup->set_label(cylinder ? "Axis" : "Direction");
    if (m_offsetGroup)
        m_offsetGroup->set_label(cylinder ? "Radius" : "Offset");
    if (IsExtrudedMode(mode))
        UpdateLimitLabels();
}

// Besides the labels, this shows or hides the vector and moves the focus to it for "Specify
// Vector", so a call has effects beyond the text.
void PartOffsetGeometry::UpdateLimitLabels()
{
    const bool alongVector = m_directionType && m_directionType->ask_value() == AlongVector;
    if (m_limitZm1)
        m_limitZm1->SetLabel(alongVector ? "Height-" : "ZM-");
    if (m_limitZm2)
        m_limitZm2->SetLabel(alongVector ? "Height+" : "ZM+");
    if (!m_vector)
        return;
    m_vector->set_visibility(alongVector);
    if (alongVector)
        UIFW_ask_uifw()->SetFocus(m_vector);
}

Velkor::Vector3 PartOffsetGeometry::GetOffsetDirection() const
{
    return {m_offsetDirection[0], m_offsetDirection[1], m_offsetDirection[2]};
}

void PartOffsetGeometry::SetOffsetDirection(const Velkor::Vector3& direction)
{
    const double values[3] = {direction.x, direction.y, direction.z};
    set_m_offsetDirection(values);
}

// The cross product of the blank direction and the third row of the work view's matrix is
// perpendicular to both. Example: blank (0, 0, 1) and row (0, -1, 0) give (1, 0, 0) with length 1,
// which is stored unchanged. The result belongs to the view at the time of the call.
void PartOffsetGeometry::UpdateOffsetDirection()
{
    Velkor::Vector3 direction{1.0, 0.0, 0.0};
    if (Velkor::CamBuilder::PartOffsetGeometry* builder = OffsetBuilder()) {
        const Velkor::Vector3 d = builder->GetBlankDirection();
        double view[9];
        DSS_VIEW_ask_3x3(DSS_VIEW_ask_work_vseq(), view);
        const Velkor::Vector3 v{view[6], view[7], view[8]};
        const Velkor::Vector3 cross{d.y * v.z - d.z * v.y, d.z * v.x - d.x * v.z, d.x * v.y - d.y * v.x};
        const double length = std::sqrt(cross.x * cross.x + cross.y * cross.y + cross.z * cross.z);
        // When the two directions are parallel the cross product vanishes and cannot be
        // normalized, so the first row of the view matrix is taken. Blank (0, 0, 1) with third row
        // (0, 0, 1) ends here.
        if (length <= EQ_ask_length_tolerance())
            direction = {view[0], view[1], view[2]};
        else
            direction = {cross.x / length, cross.y / length, cross.z / length};
    }
    SetOffsetDirection(direction);
}

void PartOffsetGeometry::UpdateHandles()
{
    Velkor::CamBuilder::PartOffsetGeometry* builder = OffsetBuilder();
    if (!builder)
        return;
    const Velkor::Vector3 blank = builder->GetBlankDirection();
    Velkor::Point3 upper;
    Velkor::Point3 lower;
    // The upper point is filled first. The negative limit's handle sits at the lower point and
    // points against the blank direction, the positive one at the upper point along it.
    builder->GetLimitPoints(&upper, &lower);
    const Velkor::Vector3 down = Reversed(blank);
    if (m_limitZm1)
        m_limitZm1->SetHandle(&down, &lower);
    if (m_limitZm2)
        m_limitZm2->SetHandle(&blank, &upper);
    // Reads the stored direction without computing it, so UpdateOffsetDirection must have run for
    // the current blank direction and view.
    const Velkor::Vector3 outward = GetOffsetDirection();
    const Velkor::Point3 at = builder->GetOffsetHandlePoint(outward);
    if (m_offset)
        m_offset->SetHandle(&outward, &at);
}

// The caller owns the returned array and releases it with SM_free, as
// ParametricBlank::preview_body does. A missing builder or mode 0 returns status 0 with no
// objects, the same answer as an empty result.
int PartOffsetGeometry::AskBlankObjects(int mode, int* count, Velkor::OM::tag_t** objects)
{
    *count = 0;
    *objects = nullptr;
    Velkor::CamBuilder::PartOffsetGeometry* builder = OffsetBuilder();
    if (!builder || !IsExtrudedMode(mode))
        return 0;
    int found = 0;
    Velkor::OM::tag_t* held = nullptr;
    const int status = builder->AskBlankObjects(mode, &found, &held);
    if (status == 0 && found > 0) {
        // The result is copied so that the array from the builder can be freed below on success
        // and failure alike.
        const std::size_t size = sizeof(Velkor::OM::tag_t) * static_cast<std::size_t>(found);
        *objects = static_cast<Velkor::OM::tag_t*>(SM_alloc(size));
        std::memcpy(*objects, held, size);
        *count = found;
    }
    SM_free(held);
    return status;
}

// One event is taken per call, in the order direction, vector, limits, offset; the first match
// returns.
Velkor::OM::UpdateResult PartOffsetGeometry::update()
{
    Velkor::CamBuilder::PartOffsetGeometry* builder = OffsetBuilder();
    if (!builder)
        return Velkor::OM::UpdateNotHandled;
    // Bound widgets are left to their binding and the setters are skipped; for direction and
    // vector, Recompute runs either way.
    const bool bound = m_blankBuilder != nullptr;
    if (m_directionType && m_directionType->ask_event()) {
        if (!bound)
            builder->SetDirectionType(m_directionType->ask_value());
        // Recompute goes first because UpdateOffsetDirection reads the blank direction back from
        // the builder.
        builder->Recompute();
        UpdateLimitLabels();
        UpdateOffsetDirection();
        return Velkor::OM::UpdateHandled;
    }
    if (m_vector && m_vector->ask_event()) {
        if (!bound)
            builder->SetVector(m_vector->ask_direction_tag());
        builder->Recompute();
        UpdateOffsetDirection();
        return Velkor::OM::UpdateHandled;
    }
    using Setter = void (Velkor::CamBuilder::PartOffsetGeometry::*)(double);
    // Pairs each field with the setter that stores it. The same three fields are bound in
    // SetBlankBuilder, so a new offset needs an entry in both tables.
    const std::pair<OffsetWithHandle*, Setter> offsets[] = {
        {m_limitZm1, &Velkor::CamBuilder::PartOffsetGeometry::SetOffsetNegativeZ},
        {m_limitZm2, &Velkor::CamBuilder::PartOffsetGeometry::SetOffsetPositiveZ},
        {m_offset, &Velkor::CamBuilder::PartOffsetGeometry::SetOffsetFromPart}};
    for (const auto& [field, setter] : offsets) {
        if (!field || !field->ask_event())
            continue;
        if (!bound)
            (builder->*setter)(field->GetValue());
        return Velkor::OM::UpdateHandled;
    }
    return Velkor::OM::UpdateNotHandled;
}

} // namespace Velkor::CamUI
