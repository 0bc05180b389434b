/*
 * Edits a bounding block through six offsets, one per face, and an orientation that is either the
 * MCS or a chosen coordinate system. UpdateBlockFaces() asks the builder for the box, widens it by
 * the offsets, has BlockFacesOf() turn it into six faces and hands each face to its offset field.
 * update() passes edits on to the builder; an offset edit then adjusts only the neighbouring
 * faces, while an orientation or coordinate system edit recomputes the box and redraws all six.
 * Face numbers tie the corner tables, the neighbour table and GetFaceOffset() together, so their
 * orders must change together.
 */
#include "geometry/CamUI_BoundingBlockGeometry.hxx"

#include <cmath>

#include "artisan/BlankBuilders.hxx"
#include "blocks/CoordSystem.hxx"
#include "frameset/Uifw.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_BoundField.hxx"
#include "framework/CamUI_CamCiBaseComp.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_ErrorReport.hxx"
#include "geometry/CamUI_AutoBlockOffset.hxx"
#include "kernos/Error.hxx"
#include "numera/Tolerance.hxx"

namespace Velkor::CamUI {

namespace {

constexpr const char* OrientationChoices[] = {"MCS", "Specify CSYS"};
// The index of "Specify CSYS" in the choices above, compared with the value of the orientation
// field.
constexpr int SpecifyCsys = 1;
constexpr int BlockCsysUpdate = 2;
// Both title tables run X, Y, Z with minus before plus, the same order as the field array in
// UpdateOffsetLabels().
constexpr const char* CsysOffsetTitles[] = {"X-", "X+", "Y-", "Y+", "Z-", "Z+"};
constexpr const char* McsOffsetTitles[] = {"XM-", "XM+", "YM-", "YM+", "ZM-", "ZM+"};

// Box corners by face, and the three corners whose cross product is the
// face's outward normal (origin, then the two ends).
constexpr int BlockFaceCorners[6][4] = {{2, 3, 7, 6}, {0, 4, 5, 1}, {0, 1, 3, 2},
                                        {4, 6, 7, 5}, {0, 2, 6, 4}, {1, 5, 7, 3}};
// Faces 0 to 5 are Y-, Y+, X+, X-, Z+ and Z-. For face 0 the origin is corner 2 and the ends are
// corners 6 and 3, which gives edges along -X and -Z; their cross product points along -Y, out of
// the box. Swapping the two ends would turn the normal inward.
constexpr int BlockNormalCorners[6][3] = {{2, 6, 3}, {0, 1, 4}, {0, 2, 1}, {4, 5, 6}, {0, 4, 2}, {1, 3, 5}};
// The box axis (0 X, 1 Y, 2 Z) and sign of each face's fallback direction.
constexpr int BlockFaceAxis[6] = {1, 1, 0, 0, 2, 2};
// Must agree with the corner tables: face 0 has axis 1 and sign -1, so it falls back to -Y, the
// direction its cross product would give.
constexpr double BlockFaceSign[6] = {-1.0, 1.0, 1.0, -1.0, 1.0, -1.0};
// The four faces that share an edge with each face, in the order they follow it.
constexpr int BlockNeighbours[6][4] = {{2, 5, 3, 4}, {4, 3, 5, 2}, {1, 5, 0, 4},
                                       {4, 0, 5, 1}, {2, 0, 3, 1}, {1, 3, 0, 2}};

Velkor::Vector3 Difference(const Velkor::Point3& a, const Velkor::Point3& o)
{
    return {a.x - o.x, a.y - o.y, a.z - o.z};
}

} // namespace

// The extents come as minimum and maximum for X, then Y, then Z, and the axes start at index 3 of
// csys. The corners of each face keep the table's order, which DimensionChanged() relies on to
// match corners by number.
std::array<BlockFace, 6> BlockFacesOf(const double csys[12], const double extent[6])
{
    const double* axes[3] = {csys + 3, csys + 6, csys + 9};
    Velkor::Point3 corners[8];
    for (int k = 0; k < 8; ++k) {
        // A set bit picks the minimum: bit 4 for X, bit 2 for Y, bit 1 for Z. With unit axes and
        // extents {0, 10, 0, 20, 0, 5}, corner 0 is (10, 20, 5), corner 5 is (0, 20, 0) and corner
        // 7 is (0, 0, 0).
        const double x = (k & 4) ? extent[0] : extent[1];
        const double y = (k & 2) ? extent[2] : extent[3];
        const double z = (k & 1) ? extent[4] : extent[5];
        corners[k] = {x * axes[0][0] + y * axes[1][0] + z * axes[2][0], x * axes[0][1] + y * axes[1][1] + z * axes[2][1],
                      x * axes[0][2] + y * axes[1][2] + z * axes[2][2]};
    }
    const double tolerance = EQ_ask_length_tolerance();
    std::array<BlockFace, 6> faces{};
    for (int face = 0; face < 6; ++face) {
        for (int corner = 0; corner < 4; ++corner)
            faces[face].corners[corner] = corners[BlockFaceCorners[face][corner]];
        const Velkor::Point3& o = corners[BlockNormalCorners[face][0]];
        const Velkor::Vector3 a = Difference(corners[BlockNormalCorners[face][1]], o);
        const Velkor::Vector3 b = Difference(corners[BlockNormalCorners[face][2]], o);
        const Velkor::Vector3 n{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
        const double squared = n.x * n.x + n.y * n.y + n.z * n.z;
        // The length of the cross product is the area spanned by the two edges. With edges (-10,
        // 0, 0) and (0, 0, -5) it is (0, -50, 0), which scales to (0, -1, 0). A face collapsed to
        // a line or point gives about zero, and dividing by that would yield no usable direction,
        // so the box axis is used instead.
        if (squared > tolerance * tolerance) {
            const double length = std::sqrt(squared);
            faces[face].normal = {n.x / length, n.y / length, n.z / length};
        } else {
            const double* axis = axes[BlockFaceAxis[face]];
            const double sign = BlockFaceSign[face];
            faces[face].normal = {sign * axis[0], sign * axis[1], sign * axis[2]};
        }
    }
    return faces;
}

void BoundingBlockGeometry::implement_init(Velkor::OM::MethodicObject* data)
{
    // An object of another class is treated like null here: the coordinate system field starts
    // with tag 0 and no values are loaded.
    auto* builder = IsA(data, Velkor::CamBuilder::BoundingBlockGeometryClassId)
                        ? static_cast<Velkor::CamBuilder::BoundingBlockGeometry*>(data)
                        : nullptr;
    if (builder) {
        // The builder is its holder's.
        set_delete_builder_on_destroy(false);
        SetBuilder(builder);
    }
    UI_XFORM_options_s options;
    UI_XFORM_init_options(&options);
    // The coordinate system field is created by hand with the builder's present tag, and before
    // create_tree() builds the rest.
    set_m_csys(Velkor::UICOMP_coord_systemFactory::Create("Specify CSYS", builder ? builder->GetCsysTag() : 0,
                                                          &options, BlockCsysUpdate));
    create_tree(nullptr, data != nullptr);
    if (!builder)
        return;
    if (m_orientationType)
        m_orientationType->set_value(builder->GetOrientationType());
    // This list reads the builder as it is initialised, so it has to stay below the early return
    // for a missing one.
    const std::pair<AutoBlockOffset*, double> offsets[] = {
        {m_dimensionXm1, builder->GetAutoBlockOffsetNegativeX()}, {m_dimensionXm2, builder->GetAutoBlockOffsetPositiveX()},
        {m_dimensionYm1, builder->GetAutoBlockOffsetNegativeY()}, {m_dimensionYm2, builder->GetAutoBlockOffsetPositiveY()},
        {m_dimensionZm1, builder->GetAutoBlockOffsetNegativeZ()}, {m_dimensionZm2, builder->GetAutoBlockOffsetPositiveZ()}};
    for (const auto& [field, value] : offsets)
        if (field)
            field->SetOffsetValue(value);
}

Velkor::CamBuilder::BoundingBlockGeometry* BoundingBlockGeometry::BlockBuilder() const
{
    Velkor::JAX_BUILDER* builder = GetBuilder();
    return IsA(builder, Velkor::CamBuilder::BoundingBlockGeometryClassId)
               ? static_cast<Velkor::CamBuilder::BoundingBlockGeometry*>(builder)
               : nullptr;
}

AutoBlockOffset* BoundingBlockGeometry::GetFaceOffset(int face) const
{
    // Listed by face number, not in the X, Y, Z order used for titles and layout: face 2 is the X
    // maximum and face 3 the X minimum. A number outside 0 to 5 gives null, as does a field that
    // does not exist.
    AutoBlockOffset* const fields[6] = {m_dimensionYm1, m_dimensionYm2, m_dimensionXm2,
                                        m_dimensionXm1, m_dimensionZm2, m_dimensionZm1};
    return face >= 0 && face < 6 ? fields[face] : nullptr;
}

void BoundingBlockGeometry::set_default_configuration()
{
    UICOMP::set_default_configuration();
    if (m_orientationType) {
        m_orientationType->set_label("Orientation");
        m_orientationType->set_choices(2, OrientationChoices);
    }
    if (m_csys)
        m_csys->set_label("Specify CSYS");
    if (m_orientationGroup) {
        m_orientationGroup->set_label("Orientation");
        UICOMP* members[] = {m_orientationType, m_csys};
        m_orientationGroup->set_members(2, members);
        m_orientationGroup->set_group_expanded_state(false);
    }
    AutoBlockOffset* const order[6] = {m_dimensionXm1, m_dimensionXm2, m_dimensionYm1,
                                       m_dimensionYm2, m_dimensionZm1, m_dimensionZm2};
    if (m_dimensionGroup) {
        m_dimensionGroup->set_label("Limits");
        UICOMP* members[6] = {order[0], order[1], order[2], order[3], order[4], order[5]};
        m_dimensionGroup->set_members(6, members);
    }
    // Three rows of two: each pair under the right-hand field of the pair above.
    SetSideBySideAttachments(m_dimensionXm1, m_dimensionXm2, nullptr);
    SetSideBySideAttachments(m_dimensionYm1, m_dimensionYm2, m_dimensionXm2);
    SetSideBySideAttachments(m_dimensionZm1, m_dimensionZm2, m_dimensionYm2);
    for (AutoBlockOffset* field : order)
        if (field)
            field->SetHidePlane(true);
    // Sets the titles and also decides whether the coordinate system field is visible, so it needs
    // the orientation choices set above.
    UpdateOffsetLabels();
}

void BoundingBlockGeometry::GetTypeName(const char** name, const char** picture)
{
    *name = "Bounding Block";
    *picture = "block";
}

// Binds the fields to named properties of the builder. A non-null m_blockBuilder then marks the
// block as bound, and update() stops calling the builder's setters itself. The offset property
// names must match the field's axis and side, with the fields ending in 1 negative and those
// ending in 2 positive.
void BoundingBlockGeometry::SetBlockBuilder(Velkor::JAX_BASE_BUILDER* builder)
{
    const std::pair<AutoBlockOffset*, const char*> offsets[] = {
        {m_dimensionXm2, "auto_block_offset_positive_x"}, {m_dimensionXm1, "auto_block_offset_negative_x"},
        {m_dimensionYm2, "auto_block_offset_positive_y"}, {m_dimensionYm1, "auto_block_offset_negative_y"},
        {m_dimensionZm2, "auto_block_offset_positive_z"}, {m_dimensionZm1, "auto_block_offset_negative_z"}};
    for (const auto& [field, property] : offsets)
        if (Velkor::UICOMP_double* value = field ? field->GetOffsetField() : nullptr)
            BindShowingHeld(value, builder, property);
    if (m_orientationType)
        BindShowingHeld(m_orientationType, builder, "orientation_type");
    if (m_csys)
        m_csys->set_parent_builder(builder, "csys");
    set_parent_builder(builder, nullptr);
    m_blockBuilder = builder;
}

void BoundingBlockGeometry::SetBlockVisibility(bool visible)
{
    for (Velkor::UICOMP_group* group : {m_orientationGroup, m_dimensionGroup})
        if (group)
            group->set_visibility(visible);
    // The offsets get a call of their own besides that of their group; members of another type are
    // passed over.
    if (m_dimensionGroup)
        for (UICOMP* member : m_dimensionGroup->ask_members())
            if (auto* field = dynamic_cast<AutoBlockOffset*>(member))
                field->SetOffsetVisibility(visible);
    // Showing the block does not simply show the coordinate system field: UpdateOffsetLabels()
    // does so only when "Specify CSYS" is chosen. It runs after the group was made visible, so its
    // decision stands. Hiding needs no such choice.
    if (visible) {
        UpdateBlockFaces();
        UpdateOffsetLabels();
    } else if (m_csys) {
        m_csys->set_visibility(false);
    }
}

// Returns false when there is no builder or the dimension group does not have six members, and in
// both cases no face is shown.
bool BoundingBlockGeometry::UpdateBlockFaces()
{
    Velkor::CamBuilder::BoundingBlockGeometry* builder = BlockBuilder();
    if (!builder)
        return false;
    // Unit axes and an empty box are the starting values. If AskBox() leaves them untouched, all
    // faces shrink to points and take their fallback normals.
    double csys[12] = {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1};
    double extent[6] = {0, 0, 0, 0, 0, 0};
    // An error is reported but does not end the method; the faces are still built from what the
    // arrays hold.
    if (const int error = builder->AskBox(csys, extent); error != 0)
        ReportOnBlock(this, error, nullptr, 0);
    const double tolerance = EQ_ask_length_tolerance();
    // Same order as the extents, so an even index is a minimum and an odd one a maximum. X extents
    // {0, 10} with offsets 2 and 3 become {-2, 13}. An offset at or below the tolerance, including
    // a negative one, leaves its extent as it is.
    const double offsets[6] = {builder->GetAutoBlockOffsetNegativeX(), builder->GetAutoBlockOffsetPositiveX(),
                               builder->GetAutoBlockOffsetNegativeY(), builder->GetAutoBlockOffsetPositiveY(),
                               builder->GetAutoBlockOffsetNegativeZ(), builder->GetAutoBlockOffsetPositiveZ()};
    // The minimum of each axis goes down by its offset, the maximum up.
    for (int side = 0; side < 6; ++side)
        if (offsets[side] > tolerance)
            extent[side] += side % 2 == 0 ? -offsets[side] : offsets[side];
    const std::array<BlockFace, 6> faces = BlockFacesOf(csys, extent);
    if (!m_dimensionGroup || m_dimensionGroup->ask_members().size() != 6) {
        ERROR_note(__FILE__, __LINE__, "DimensionChanged: Member count in the dimension group is not 6.\n");
        return false;
    }
    for (int face = 0; face < 6; ++face)
        if (AutoBlockOffset* field = GetFaceOffset(face))
            field->ShowFace(&faces[face].normal, faces[face].corners);
    return true;
}

// Carries the changed face's corners over to the four faces around it without asking the builder
// for the box again. The opposite face shares no corner with it and stays untouched.
void BoundingBlockGeometry::DimensionChanged(AutoBlockOffset* changed)
{
    int face = 0;
    while (face < 6 && GetFaceOffset(face) != changed)
        ++face;
    // The null test is needed besides the search, since a null argument would match the first face
    // whose field is missing.
    if (face == 6 || !changed)
        return;
    Velkor::Vector3 normal;
    Velkor::Point3 corners[4];
    changed->AskFace(&normal, corners);
    for (int neighbour : BlockNeighbours[face]) {
        AutoBlockOffset* field = GetFaceOffset(neighbour);
        if (!field)
            continue;
        Velkor::Vector3 neighbourNormal;
        Velkor::Point3 neighbourCorners[4];
        field->AskFace(&neighbourNormal, neighbourCorners);
        // Corners are matched by number, not by position, because the positions differ once a face
        // has moved. If face 2 (corners 0, 1, 3, 2) changed, neighbour 1 (corners 0, 4, 5, 1)
        // takes over its first and last corner and keeps the middle two. The neighbour's normal is
        // kept as well.
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j)
                if (BlockFaceCorners[neighbour][i] == BlockFaceCorners[face][j])
                    neighbourCorners[i] = corners[j];
        field->ShowFace(&neighbourNormal, neighbourCorners);
    }
}

void BoundingBlockGeometry::UpdateOffsetLabels()
{
    // Without an orientation field the block counts as MCS, which gives the XM, YM and ZM titles
    // and hides the coordinate system field.
    const bool csys = m_orientationType && m_orientationType->ask_value() == SpecifyCsys;
    const char* const* titles = csys ? CsysOffsetTitles : McsOffsetTitles;
    AutoBlockOffset* const order[6] = {m_dimensionXm1, m_dimensionXm2, m_dimensionYm1,
                                       m_dimensionYm2, m_dimensionZm1, m_dimensionZm2};
    for (int index = 0; index < 6; ++index)
        if (order[index])
            order[index]->SetOffsetTitle(titles[index]);
    if (!m_csys)
        return;
    m_csys->set_visibility(csys);
    // Focus moves only when the field has just been made visible, so the user can specify the
    // coordinate system straight away.
    if (csys)
        UIFW_ask_uifw()->SetFocus(m_csys);
}

// Handles at most one event per call, with offsets before orientation and orientation before the
// coordinate system. The first field that reports an event ends the method.
Velkor::OM::UpdateResult BoundingBlockGeometry::update()
{
    Velkor::CamBuilder::BoundingBlockGeometry* builder = BlockBuilder();
    if (!builder)
        return Velkor::OM::UpdateNotHandled;
    // When bound, the property binding set up in SetBlockBuilder() stands in for the setters; the
    // redrawing below happens either way.
    const bool bound = m_blockBuilder != nullptr;
    using Setter = void (Velkor::CamBuilder::BoundingBlockGeometry::*)(double);
    const std::pair<AutoBlockOffset*, Setter> offsets[] = {
        {m_dimensionXm2, &Velkor::CamBuilder::BoundingBlockGeometry::SetAutoBlockOffsetPositiveX},
        {m_dimensionXm1, &Velkor::CamBuilder::BoundingBlockGeometry::SetAutoBlockOffsetNegativeX},
        {m_dimensionYm2, &Velkor::CamBuilder::BoundingBlockGeometry::SetAutoBlockOffsetPositiveY},
        {m_dimensionYm1, &Velkor::CamBuilder::BoundingBlockGeometry::SetAutoBlockOffsetNegativeY},
        {m_dimensionZm2, &Velkor::CamBuilder::BoundingBlockGeometry::SetAutoBlockOffsetPositiveZ},
        {m_dimensionZm1, &Velkor::CamBuilder::BoundingBlockGeometry::SetAutoBlockOffsetNegativeZ}};
    for (const auto& [field, setter] : offsets) {
        if (!field || !field->ask_event())
            continue;
        if (!bound)
            (builder->*setter)(field->GetOffsetValue());
        // Works from the face the field itself holds, so no Recompute() is needed for an offset
        // edit.
        DimensionChanged(field);
        return Velkor::OM::UpdateHandled;
    }
    if (m_orientationType && m_orientationType->ask_event()) {
        if (!bound)
            builder->SetOrientationType(m_orientationType->ask_value());
        // Must precede UpdateBlockFaces(), which reads the box back from the builder and would
        // otherwise draw the one for the previous orientation.
        builder->Recompute();
        UpdateBlockFaces();
        UpdateOffsetLabels();
        return Velkor::OM::UpdateHandled;
    }
    if (m_csys && m_csys->ask_event()) {
        if (!bound)
            builder->SetCsys(m_csys->ask_csys_tag());
        // The same order as for the orientation. The titles are not refreshed here because they
        // depend only on the orientation choice, which this event does not change.
        builder->Recompute();
        UpdateBlockFaces();
        return Velkor::OM::UpdateHandled;
    }
    return Velkor::OM::UpdateNotHandled;
}

} // namespace Velkor::CamUI
