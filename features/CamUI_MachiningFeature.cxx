/*
 * Drives the dialog block that makes a machining feature from picked faces. Setup ties the block
 * to its builder and stacks a type list, a face selection and a collapsed orientation group, while
 * the column methods describe the current selection as a list row. A selection change goes through
 * the base class first and then through the code that derives the orientation frame from a single
 * face. The child widgets may be null, so they are tested before use.
 */
#include "features/CamUI_MachiningFeature.hxx"

#include "artisan/CutVolumeBuilders.hxx"
#include "blocks/HolePositions.hxx"
#include "blocks/ScSelection.hxx"
#include "featscan/MachiningFeatures.hxx"
#include "frameset/Manip.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "geometry/CamUI_GeometrySelection.hxx"
#include "kernos/Error.hxx"
#include "kernos/Memory.hxx"
#include "numera/Matrix.hxx"
#include "numera/Vector.hxx"
#include "vellum/FaceMidpoint.hxx"
#include "vellum/Part.hxx"

namespace Velkor::CamUI {

namespace {

namespace CB = Velkor::CamBuilder;

// The first entry is also the initial value of the type list. The row count is passed as a literal
// 4 where the list is filled, so adding a row means raising that number too.
constexpr const char* MachiningFeatureRowTypes[] = {"FLOOR", "FLOOR_WALL", "WALL", "BOX"};
// Every handle but the origin's and the planes'.
constexpr int MachiningFeatureManipulatorHandles = 0x3F0;
// The host errors of a part without a CAM module.
constexpr int MachiningFeatureNoCamModule[] = {3935001, 3935002};

// The selected entities, in host memory that goes with the list on every path.
struct MachiningFeatureEntities {
    // Filled through its address by flatten and owned by this struct. A copy would free the same
    // array twice, so keep it a plain local.
    Velkor::OM::tag_t* tags = nullptr;
    int count = 0;
    ~MachiningFeatureEntities() { SM_free(tags); }
};

} // namespace

void MachiningFeature::implement_init(Velkor::OM::MethodicObject* data)
{
    CB::MachiningFeature* builder = ObjectAs<CB::MachiningFeature>(data, Velkor::CamBuilder::MachiningFeatureClassId);
    Velkor::UICOMP::SetBuilder(builder);
    // The flag is false when there is no builder, so the tree is still created in that case.
    create_tree(builder, builder != nullptr);
    // The block does not own the builder, so destroying the block must not delete it.
    set_delete_builder_on_destroy(false);
}

void MachiningFeature::set_default_configuration()
{
    // Base defaults go first so that the settings below override them.
    GeometrySeed::set_default_configuration();
    set_title("Create Feature");
    if (m_featureType) {
        m_featureType->set_label("Feature Type");
        Velkor::UI::FW::SetLogicalProperty(m_featureType, "Translated", false);
        Velkor::UI::FW::SetLogicalProperty(m_featureType, "IsIti", true);
        Velkor::UI::FW::SetIntegerProperty(m_featureType, "PresentationStyle", 3);
        Velkor::UIFW_dialog_layout& layout = m_featureType->ask_dialog_layout();
        layout.set_top_attachment(nullptr);
        layout.set_left_attachment(nullptr);
        layout.set_right_attachment(nullptr);
        Velkor::UI::FW::SetStringsProperty(m_featureType, "ListItems", 4, MachiningFeatureRowTypes);
        m_featureType->set_value(MachiningFeatureRowTypes[0]);
    }
    if (m_selection) {
        if (m_featureType)
            m_selection->ask_dialog_layout().set_top_attachment(m_featureType);
        m_selection->ask_dialog_layout().set_left_attachment(nullptr);
        m_selection->ask_dialog_layout().set_right_attachment(nullptr);
        m_selection->set_many(true);
        m_selection->set_cue("Select a Manufacturing Feature");
        m_selection->set_face_method(0x8000, UI_SC_getAllFaceMethodMask(), 16);
        SEL_enable_all_faces(m_selection->ask_filter(), false);
        m_selection->SetInferInterpartSCSelection(true);
        m_selection->set_scope(3);
        m_selection->SetUpdateOption(2);
        m_selection->set_label("Select Faces");
    }
    if (m_orientationGroup) {
        if (m_orientation) {
            Velkor::UICOMP* members[] = {m_orientation};
            m_orientationGroup->set_members(1, members);
        }
        m_orientationGroup->set_label("Orientation");
        if (m_selection)
            m_orientationGroup->ask_dialog_layout().set_top_attachment(m_selection);
        m_orientationGroup->ask_dialog_layout().set_left_attachment(nullptr);
        m_orientationGroup->ask_dialog_layout().set_right_attachment(nullptr);
        Velkor::UI::FW::SetLogicalProperty(m_orientationGroup, "Expanded", false);
    }
    if (m_orientation) {
        // 0x3F0 sets bits 4 to 9 and leaves the low four clear.
        Velkor::UI::FW::SetIntegerProperty(m_orientation, "VisibleManipulatorHandles",
                                           MachiningFeatureManipulatorHandles);
        m_orientation->SetHasOriginGwif(false);
    }
}

void MachiningFeature::GetColumnLabels(std::vector<Velkor::UString>& labels)
{
    labels.push_back("Feature");
    labels.push_back("# Faces");
}

Velkor::UString MachiningFeature::GetColumnValue(int /*row*/, int column)
{
    // The row is ignored because both columns describe the current selection. With nothing
    // selected the first column reads "New", whatever type is chosen.
    if (column == 0) {
        if (IsEmptySelection())
            return "New";
        return m_featureType ? m_featureType->ask_value() : "";
    }
    if (column == 1)
        return std::to_string(GetNumberOfItems()).c_str();
    return {};
}

void MachiningFeature::OnSelectionChanged(Velkor::OM::UpdateResult& result)
{
    GeometrySeed::OnSelectionChanged(result);
    ImplementOnSelectionChanged(result);
}

// One face sets the frame: its midpoint, and its outward normal as Z.
void MachiningFeature::ImplementOnSelectionChanged(Velkor::OM::UpdateResult& result)
{
    if (!m_selection || !m_orientation)
        return;
    MachiningFeatureEntities entities;
    entities.count = m_selection->flatten(&entities.tags);
    // Only the origin is reset here; the axes keep their last values.
    if (entities.count == 0) {
        UICOMP_manip_SetOriginUnspecified(m_orientation);
        return;
    }
    // Several faces give no single normal, so the frame from an earlier single pick stays.
    if (entities.count != 1)
        return;
    double point[3] = {0.0, 0.0, 0.0};
    double z[3] = {0.0, 0.0, 1.0};
    bool reversed = false;
    // Nonzero means failure. Leaving before either setter runs keeps origin and axes from being
    // half updated.
    if (PX_ask_face_normal_at_midpoint(entities.tags[0], point, z, &reversed) != 0)
        return;
    m_orientation->set_origin(point);
    // Flip before deriving X and Y, since both are built from Z.
    if (reversed)
        VEC3_scale(-1.0, z, z);
    double x[3];
    double y[3];
    VEC3_ask_perpendicular(z, x);
    // Z cross X keeps the frame right-handed: Z (0,0,1) and X (1,0,0) give Y (0,1,0).
    VEC3_cross(z, x, y);
    double orientation[9];
    MTX3_init_x_y_z(x, y, z, orientation);
    m_orientation->set_orientation(orientation);
    // Replaces the base class's result only when a frame was set; the earlier returns leave that
    // result alone.
    result = Velkor::OM::UpdateHandled;
}

// The attribute's setter logs the object for undo unless the host keeps it out of undo.
void MachiningFeature::SetCustomization(Velkor::Cam::FeatureRecognizer* recognizer) { set_m_customization(recognizer); }

// Looks the recognizer up from the current work part on each call, so callers must expect null and
// should not assume the same object after the work part changes.
Velkor::Cam::FeatureRecognizer* MachiningFeature::GetCustomization()
{
    try {
        Velkor::Cam::CamModuleRoot* root = PART_ask_cam_module_root(CONTEXT_ask_work_part());
        return root ? root->GetFeatureRecognizer() : nullptr;
    } catch (const Velkor::Error::Exception& error) {
        // Only the listed codes become null; another error is rethrown unchanged.
        for (int code : MachiningFeatureNoCamModule)
            if (error.askCode() == code)
                return nullptr;
        throw;
    }
}

} // namespace Velkor::CamUI
