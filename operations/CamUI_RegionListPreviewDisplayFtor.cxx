/*
 * Draws a preview of cut regions: level planes in a temporary display, bodies extruded from the
 * region boundaries, and the caller's blank bodies in a changed look. Display stores new input,
 * rebuilds the bodies and ends in Refresh, which clears the view and draws again from the stored
 * state. Clear hides bodies without forgetting them; the preview bodies are deleted when new
 * regions come or the object dies. The look each blank body had before is kept in vectors that
 * share one index, and is put back before a new list is taken and in the destructor.
 */
#include "operations/CamUI_RegionListPreviewDisplayFtor.hxx"

#include <algorithm>

#include "frameset/GraphicsDisplay.hxx"
#include "frameset/RegionListPreviewPlanes.hxx"
#include "kernos/Error.hxx"
#include "kernos/Memory.hxx"
#include "kernos/Tag.hxx"
#include "machina/Geometry.hxx"
#include "navis/DisplayRefresh.hxx"
#include "numera/Matrix.hxx"
#include "topica/Entity.hxx"
#include "topica/RegionListPreviewBodies.hxx"
#include "vellum/Part.hxx"

namespace Velkor::CamUI {

namespace {

// The host's answer when a blank body's display cannot be changed: the body
// is left as it is and the others go on.
constexpr int BodyDisplayUnchangedCode = 630038;
// The view option of the temporary display the preview draws in.
constexpr int TemporaryViewOption = -3;
// Colour of level planes that have no colour of their own.
constexpr int LevelPlaneColour = 148;

// Tags are held between calls, and a body can be deleted meanwhile, so a stored tag is tested here
// before it is used.
bool IsLiveTag(Velkor::OM::tag_t tag) { return tag != 0 && TAG_ask_pointer_of_tag(tag) != nullptr; }

struct LevelPlaneLook {
    int kind;
    double size;
};

// Sizes of the planes by level kind; other kinds get DefaultLevelPlaneSize.
constexpr LevelPlaneLook LevelPlaneLooks[] = {{0, 0.25}, {1, 0.3}, {3, 0.35}, {5, 0.2}};
constexpr double DefaultLevelPlaneSize = 0.3;

// Kind 3 is in the table and gives 0.35; kind 2 is not and gives 0.3.
double LevelPlaneSize(int kind)
{
    for (const LevelPlaneLook& look : LevelPlaneLooks) {
        if (look.kind == kind)
            return look.size;
    }
    return DefaultLevelPlaneSize;
}

// Kinds 1 and 3 take the colours of blank and part geometry; others, such as 0 or 5, take the
// displayed part's closest match to colour 148.
int LevelPlaneColourOf(int kind)
{
    if (kind == 1)
        return CP_ask_blank_geom_color();
    if (kind == 3)
        return CP_ask_part_geom_color();
    return COLOR_ask_closest_color_in_displayed_part(LevelPlaneColour);
}

void BlankOne(Velkor::OM::tag_t tag) { DSS_ATTR_blank_objects(1, &tag); }
void UnblankOne(Velkor::OM::tag_t tag) { DSS_ATTR_unblank_objects(1, &tag); }

// Runs `step` on one blank body. An error that leaves the body unchanged is
// dropped, so that the other bodies still get their step; any other goes
// on, unless the caller cannot raise (the destructor).
template <class Step>
void StepOnBlankBody(Step step, bool mayRaise)
{
    try {
        step();
    } catch (Velkor::Error::Exception& error) {
        // The location is added before the test, so an error that is thrown on carries it.
        error.AddLocation(__FILE__, __LINE__);
        if (error.askCode() != BodyDisplayUnchangedCode && mayRaise)
            throw;
    }
}

} // namespace

// Allocation and release both go through CppMemory; changing one of the pair alone would free
// memory with the wrong allocator.
void* RegionListPreviewDisplayFtor::operator new(std::size_t size) { return Velkor::Memory::CppMemory::allocate(size); }

void RegionListPreviewDisplayFtor::operator delete(void* memory) { Velkor::Memory::CppMemory::free(memory); }

RegionListPreviewDisplayFtor::RegionListPreviewDisplayFtor(int bodyColorValue, int translucencyValue,
                                                           double toleranceValue, double extrusionToleranceValue)
    : bodyColor(bodyColorValue), translucency(translucencyValue), tolerance(toleranceValue),
      extrusionTolerance(extrusionToleranceValue)
{
}

RegionListPreviewDisplayFtor::~RegionListPreviewDisplayFtor()
{
    DeletePreviewBodies();
    DeleteTemporaryDisplay();
    // A destructor cannot raise: every body gets its own look back, whatever
    // another one answers.
    for (std::size_t index = 0; index < blankBodies.size(); ++index)
        StepOnBlankBody([&] { RestoreBlankBody(index); }, false);
}

void RegionListPreviewDisplayFtor::Display(const CAM_region_list_s* regions, const Velkor::Cam::LevelPlanes* planes,
                                           const double axisValue[3], const CAM_body_list_s* bodies)
{
    std::copy(axisValue, axisValue + 3, axis);
    // A caller may pass the stored planes themselves, which then need no copy. Null empties the
    // stored planes, so none from an earlier call stay.
    if (planes != &levelPlanes)
        levelPlanes = planes ? *planes : Velkor::Cam::LevelPlanes{};
    SetBlankBodies(bodies);
    BuildPreviewBodies(regions);
    Refresh();
}

void RegionListPreviewDisplayFtor::Refresh()
{
    // Clearing comes first because DisplayPlanes overwrites tempLabel; planes still drawn under
    // the old label could no longer be deleted.
    Clear();
    if (planeMode == 0 || planeMode == 2)
        DisplayPlanes();
    ShowPreviewBodies();
    if (showBlankBodies)
        ShowBlankBodies();
}

// The body lists and the saved looks stay filled, so a later Refresh can show the same preview
// without building it again.
void RegionListPreviewDisplayFtor::Clear()
{
    DeleteTemporaryDisplay();
    for (Velkor::OM::tag_t tag : previewBodies) {
        if (IsLiveTag(tag))
            BlankOne(tag);
    }
    HideBlankBodies();
}

// Replaces the planes alone and leaves the bodies as they are. Unlike Refresh, it does not look at
// planeMode.
void RegionListPreviewDisplayFtor::RedrawPlanes()
{
    DeleteTemporaryDisplay();
    DisplayPlanes();
}

void RegionListPreviewDisplayFtor::DeleteTemporaryDisplay()
{
    // Label 0 means that nothing is drawn, so a second call does nothing.
    if (tempLabel == 0)
        return;
    DSS_view_spec_s view;
    DSS_TEMP_get_view_spec_from_opt(TemporaryViewOption, &view);
    DSS_TEMP_delete_by_label(&view, tempLabel, 1);
    tempLabel = 0;
}

void RegionListPreviewDisplayFtor::DisplayPlanes()
{
    // Planes across an axis of no direction would lie anyhow: none are shown.
    double orientation[9];
    // The order of the tests matters: the matrix is filled before it is used, and the temporary
    // display is begun last, so an early return for missing planes or a bad axis leaves no display
    // open.
    if (levelPlanes.empty() || MTX3_init_z(axis, orientation) != 0 || DSS_TEMP_begin() != 0)
        return;
    // The planes of all kinds are drawn under this one label, which lets a single delete remove
    // them together.
    tempLabel = DSS_TEMP_new_label();
    DSS_view_spec_s view;
    DSS_TEMP_get_view_spec_from_opt(TemporaryViewOption, &view);
    for (const auto& [kind, origins] : levelPlanes) {
        const int colour = LevelPlaneColourOf(kind);
        const double size = LevelPlaneSize(kind);
        for (const Velkor::Cam::PlaneOrigin& origin : origins)
            DSS_TEMP_display_plane(&view, 3, origin.data(), orientation, size, colour);
    }
    DSS_TEMP_end_label();
    DSS_TEMP_end();
}

void RegionListPreviewDisplayFtor::ShowPreviewBodies()
{
    for (Velkor::OM::tag_t tag : previewBodies) {
        if (!IsLiveTag(tag))
            continue;
        // Within Refresh, Clear has already blanked the body, so it is regenerated while hidden
        // and then shown.
        DSS_REGEN_regen_object(tag);
        UnblankOne(tag);
    }
}

void RegionListPreviewDisplayFtor::ShowBlankBodies()
{
    for (Velkor::OM::tag_t tag : blankBodies) {
        if (!IsLiveTag(tag))
            continue;
        DSS_REGEN_regen_object(tag);
        UnblankOne(tag);
    }
}

void RegionListPreviewDisplayFtor::DeletePreviewBodies()
{
    for (Velkor::OM::tag_t tag : previewBodies) {
        if (IsLiveTag(tag))
            ASSO_delete_preview_body(tag);
    }
    previewBodies.clear();
    for (int body : kernelBodies) {
        // The preview bodies go first; a kernel body that no longer exists after that is skipped.
        if (SOLID_is_entity(body))
            SOLID_delete_entity(body);
    }
    kernelBodies.clear();
}

void RegionListPreviewDisplayFtor::BuildPreviewBodies(const CAM_region_list_s* regions)
{
    DeletePreviewBodies();
    // With a null list the loop does not run, and the call only removes the old bodies.
    for (const CAM_region_node_s* node = regions ? regions->first : nullptr; node; node = node->next) {
        if (!node->region)
            continue;
        double scaleFactors[2] = {0.0, 0.0};
        PART_ask_kernel_scale_factors(CONTEXT_ask_work_part(), scaleFactors);
        const int body =
            CHAIN_CreateExtrudedBody(CAM_cut_region_ask_boundary(node->region), scaleFactors[1], 0.0, &extrusionTolerance);
        // A region that yields no body is left out, and the remaining regions are still built.
        if (body == 0)
            continue;
        Velkor::OM::tag_t tag = 0;
        if (ASSO_reassign_priview_body(0, body, &tag) != 0 || tag == 0) {
            // No kernel body is left behind without its preview body.
            SOLID_delete_entity(body);
            continue;
        }
        ES_write_color(tag, bodyColor);
        ES_write_translucency(tag, translucency);
        // Both lists grow only after the preview body exists, so each tag has its kernel body at
        // the same index.
        previewBodies.push_back(tag);
        kernelBodies.push_back(body);
    }
}

void RegionListPreviewDisplayFtor::SetBlankBodies(const CAM_body_list_s* bodies)
{
    // Hiding must come before restoring, since restoring ends with the body's own blank state; the
    // other way round, a body that was visible before would stay hidden. Both must come before the
    // clearing, which drops the tags and saved looks. A body in the old and the new list thus has
    // its own look again when TakeBlankBody reads it.
    HideBlankBodies();
    RestoreBlankBodies();
    blankBodies.clear();
    savedColors.clear();
    savedTranslucencies.clear();
    savedBlankStates.clear();
    if (!bodies)
        return;
    const CAM_body_node_s* node = bodies->first;
    // The walk stops at the count or at the end of the chain, whichever comes first: a count of 3
    // with two nodes takes two bodies.
    for (int element = 1; element <= bodies->count && node; ++element, node = node->next)
        TakeBlankBody(node->body);
}

void RegionListPreviewDisplayFtor::TakeBlankBody(Velkor::OM::tag_t tag)
{
    if (!IsLiveTag(tag))
        return;
    // A body listed twice is taken once, or its second record would hold the blank look.
    if (std::find(blankBodies.begin(), blankBodies.end(), tag) != blankBodies.end())
        return;
    // -1 marks a value that could not be read; it is neither changed now nor written back later. A
    // body with colour 12 and unreadable translucency is recoloured, later gets 12 back, and keeps
    // its translucency throughout.
    int colourBefore = -1;
    int translucencyBefore = -1;
    if (ES_read_solid_color(tag, &colourBefore) != 0)
        colourBefore = -1;
    if (ES_read_translucency(tag, &translucencyBefore) != 0)
        translucencyBefore = -1;
    const bool blankedBefore = DSS_ATTR_ask_blank_status(tag) != 0;
    if (colourBefore != -1)
        ES_write_color(tag, CP_ask_blank_geom_color());
    if (translucencyBefore != -1)
        ES_write_translucency(tag, translucency);
    // The four vectors grow together, because RestoreBlankBody reads them with one index.
    blankBodies.push_back(tag);
    savedColors.push_back(colourBefore);
    savedTranslucencies.push_back(translucencyBefore);
    savedBlankStates.push_back(blankedBefore);
}

void RegionListPreviewDisplayFtor::HideBlankBodies()
{
    for (Velkor::OM::tag_t tag : blankBodies) {
        // Each body is its own step, so one whose display cannot be changed does not keep the rest
        // visible.
        if (IsLiveTag(tag))
            StepOnBlankBody([&] { BlankOne(tag); }, true);
    }
}

void RegionListPreviewDisplayFtor::RestoreBlankBodies()
{
    for (std::size_t index = 0; index < blankBodies.size(); ++index)
        StepOnBlankBody([&] { RestoreBlankBody(index); }, true);
}

// The index must be below the size of blankBodies. The saved entries are left in place, so
// restoring again writes the same look.
void RegionListPreviewDisplayFtor::RestoreBlankBody(std::size_t index)
{
    const Velkor::OM::tag_t tag = blankBodies[index];
    if (!IsLiveTag(tag))
        return;
    if (savedColors[index] != -1)
        ES_write_color(tag, savedColors[index]);
    if (savedTranslucencies[index] != -1)
        ES_write_translucency(tag, savedTranslucencies[index]);
    // Both cases are written out, because the preview may have hidden or shown the body since its
    // state was saved.
    if (savedBlankStates[index])
        BlankOne(tag);
    else
        UnblankOne(tag);
}

} // namespace Velkor::CamUI
