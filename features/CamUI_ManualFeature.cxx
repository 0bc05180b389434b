/*
 * Edits one manual feature builder through a name field and two face selections. update() compares
 * the typed name with the one the builder holds, then hands the collector of a selection that has
 * an event to the builder in a journalled call, and works out whether the row can be added. The
 * name is asked from the builder each time rather than cached here, so the field can be set back
 * to what was kept. A static filter on both selections finds the owning component, which decides
 * on the face.
 */
#include "features/CamUI_ManualFeature.hxx"

#include <cstring>
#include <string>

#include "blocks/FaceSelect.hxx"
#include "blocks/ScSelection.hxx"
#include "blocks/Section.hxx"
#include "featscan/ManualFeatureBuilders.hxx"
#include "features/CamUI_FeatureRecognition.hxx"
#include "frameset/Framework.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "machina/Bodies.hxx"
#include "machina/ToolDisplay.hxx"

namespace Velkor::CamUI {

namespace {

constexpr const char* ManualFeatureBlockName = "ManualFeatureBuilder";
constexpr int FaceSnapMask = 8184;
constexpr int FaceEntityType = 16;
constexpr int FaceMethodMask = 127;
constexpr int FaceScope = 3;
constexpr int NotNeededStep = 1;

struct ManualFaceSelectionSetUp {
    const char* icon;
    const char* label;
};

// Floor, then wall.
const ManualFaceSelectionSetUp ManualFaceSelections[] = {
    {"select_floor_face", "Select Floor Face"},
    {"select_wall_faces", "Select Wall Face"},
};

} // namespace

void ManualFeature::implement_init(Velkor::OM::MethodicObject* data)
{
    // Data of another type casts to null; the component then has no builder and create_tree() is
    // told so, which is why users of Builder() test its result.
    auto* builder = dynamic_cast<Velkor::JAX_BUILDER*>(data);
    Velkor::UICOMP::SetBuilder(builder);
    // The builder belongs to the list of the dialog that made the row.
    set_delete_builder_on_destroy(false);
    set_m_bAddable(false);
    set_m_bAdded(false);
    create_tree(data, builder != nullptr);
}

Velkor::CamBuilder::ManualFeatureBuilder* ManualFeature::Builder() const
{
    return dynamic_cast<Velkor::CamBuilder::ManualFeatureBuilder*>(GetBuilder());
}

void ManualFeature::set_default_configuration()
{
    Velkor::UICOMP::set_default_configuration();
    set_title(ManualFeatureBlockName);
    if (m_edtFeatureName) {
        m_edtFeatureName->set_label("Feature Type");
        Velkor::UI::FW::SetIntegerProperty(m_edtFeatureName, "PresentationStyle", 1);
    }
    // The order must match ManualFaceSelections, since one index picks both the widget and its
    // texts: index 1 pairs m_selWallFaces with "Select Wall Face".
    Velkor::UICOMP_face_select* selections[] = {m_selFloorFaces, m_selWallFaces};
    for (std::size_t i = 0; i < 2; ++i) {
        Velkor::UICOMP_face_select* selection = selections[i];
        if (!selection)
            continue;
        selection->SetInferInterpartSCSelection(true);
        selection->set_snap_mask(FaceSnapMask);
        selection->set_selection_icon(ManualFaceSelections[i].icon);
        selection->set_label(ManualFaceSelections[i].label);
        Velkor::UI::FW::SetIntegerProperty(selection, "EntityType", FaceEntityType);
        Velkor::UI::FW::SetIntegerProperty(selection, "FaceMethodMask", FaceMethodMask);
        selection->SetStepStatus(NotNeededStep);
        selection->set_scope(FaceScope);
        // The selection goes along as the callback's data, so that the static filter can reach the
        // owning component through its parent.
        selection->set_collector_filter_cb(&ManualFeature::FilterFaceOfOwner, selection);
    }
}

std::string ManualFeature::AskBuilderName() const
{
    Velkor::CamBuilder::ManualFeatureBuilder* builder = Builder();
    std::string name;
    // The call writes into name through the pointer. Its status is dropped, so callers see only
    // the string, which is empty when there is no builder.
    if (builder)
        static_cast<void>(Velkor::JAM::ClassInitializer::GetUnjournalledInterface(BuilderInterface)
                              ->Call(AskNameOperation, {OM_ask_object_tag(builder), &name}));
    return name;
}

Velkor::OM::UpdateResult ManualFeature::update()
{
    Velkor::CamBuilder::ManualFeatureBuilder* builder = Builder();
    if (!builder)
        return Velkor::OM::UpdateNotHandled;
    const Velkor::OM::tag_t builderTag = OM_ask_object_tag(builder);
    bool changed = false;
    const std::string typed = m_edtFeatureName ? m_edtFeatureName->ask_value() : "";
    // A refused name is reported once; refused or raised, the field shows
    // again the name the builder kept.
    if (const std::string held = AskBuilderName(); held != typed)
        changed = WrittenOrShowingHeld(
            this, [&] { return Journalled(BuilderInterface)->Call(SetNameOperation, {builderTag, typed}); },
            [&] { m_edtFeatureName->set_value(AskBuilderName().c_str()); });
    struct FaceEvent {
        Velkor::UICOMP_face_select* selection;
        int operation;
    };
    // Floor is looked at before wall, and the break ends the loop at the first selection with an
    // event, so one update writes at most one collector.
    for (const FaceEvent& face :
         {FaceEvent{m_selFloorFaces, SetFloorFacesOperation}, FaceEvent{m_selWallFaces, SetWallFacesOperation}}) {
        if (!face.selection || !face.selection->ask_event())
            continue;
        face.selection->update_selection(true);
        const Velkor::OM::tag_t collector = OM_ask_object_tag(face.selection->ask_sc());
        // The call stands to the left of || on purpose: after a changed name, the short circuit
        // would otherwise skip writing the faces.
        changed =
            AcceptedOrReported(this, Journalled(BuilderInterface)->Call(face.operation, {builderTag, collector})) ||
            changed;
        break;
    }
    if (!changed)
        return Velkor::OM::UpdateNotHandled;
    // A row that is already added does not become addable again. A row not yet added, with a name
    // and one floor face, does.
    set_m_bAddable(!m_bAdded && okay());
    return Velkor::OM::UpdateHandled;
}

// Needs a valid, non-empty name and at least one face on either side: 0 floor and 2 wall faces
// pass, a name alone does not.
bool ManualFeature::okay()
{
    if (!m_edtFeatureName || !m_edtFeatureName->okay() || std::strlen(m_edtFeatureName->ask_value()) == 0)
        return false;
    const bool floor = m_selFloorFaces && m_selFloorFaces->ask_count() > 0;
    const bool wall = m_selWallFaces && m_selWallFaces->ask_count() > 0;
    return floor || wall;
}

void ManualFeature::focus(bool on)
{
    Velkor::UICOMP::focus(on);
    Velkor::UIFW_framework* framework = ask_framework();
    if (!on || !framework)
        return;
    // Asks the name again on gaining focus, so that the field shows what the builder holds now and
    // not what was last typed.
    if (m_edtFeatureName)
        m_edtFeatureName->set_value(AskBuilderName().c_str());
    if (Velkor::UICOMP* parent = ask_parent())
        parent->refresh_dialog();
}

const char* ManualFeature::AskBlockName()
{
    return GetClassId() == ManualFeatureClassId ? ManualFeatureBlockName : Velkor::UICOMP::AskBlockName();
}

bool ManualFeature::ask_focus()
{
    // The casts give the braced list a single element type, without which the loop could not
    // deduce it.
    for (const Velkor::UICOMP* widget :
         {static_cast<Velkor::UICOMP*>(m_edtFeatureName), static_cast<Velkor::UICOMP*>(m_selFloorFaces),
          static_cast<Velkor::UICOMP*>(m_selWallFaces)})
        if (widget && Velkor::UICOMP_has_keyboard_focus(widget))
            return true;
    return false;
}

void ManualFeature::ClearName()
{
    if (m_edtFeatureName)
        m_edtFeatureName->set_value("");
}

void ManualFeature::ClearSelections()
{
    for (Velkor::UICOMP_face_select* selection : {m_selFloorFaces, m_selWallFaces})
        if (selection)
            selection->remove_all();
}

void ManualFeature::SetAdded(bool added) { set_m_bAdded(added); }

// Every face is taken; the collector learns whether it lies in another part
// than its prototype.
bool ManualFeature::FilterSearchFace(Velkor::UICOMP* block, Velkor::OM::tag_t face)
{
    auto* selection = dynamic_cast<Velkor::UICOMP_face_select*>(block);
    Velkor::SC_collector* collector = selection ? selection->ask_sc() : nullptr;
    if (!collector)
        return true;
    collector->set_interpart(LiesInAnotherPart(face));
    return true;
}

bool ManualFeature::LiesInAnotherPart(Velkor::OM::tag_t face)
{
    // An object that is no occurrence counts as its own prototype, so both sides ask the same part
    // and the answer is false.
    const Velkor::OM::tag_t prototype = OCC_is_occurrence(face) ? OCC_ask_prototype_of_occ(face) : face;
    return PART_ask_part_of_object(face) != PART_ask_part_of_object(prototype);
}

bool ManualFeature::FilterFaceOfOwner(void* block, Velkor::OM::tag_t face)
{
    auto* selection = static_cast<Velkor::UICOMP*>(block);
    Velkor::UICOMP* owner = selection ? selection->ask_parent() : nullptr;
    // A row is tried first, then the recognition dialog. With another owner, or none, the face is
    // accepted.
    if (auto* panel = dynamic_cast<ManualFeature*>(owner))
        return panel->FilterSearchFace(selection, face);
    if (auto* dialog = dynamic_cast<FeatureRecognition*>(owner))
        return dialog->FilterSearchFace(selection, face);
    return true;
}

} // namespace Velkor::CamUI
