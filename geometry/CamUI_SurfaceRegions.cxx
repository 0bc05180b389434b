/*
 * Runs the dialog that creates or edits surface regions from faces, a region of faces, bodies or a
 * steep area. implement_init gets a builder from the current setup through the journal, update()
 * writes widget changes to that builder, and cascade_destroy has it deleted through the journal.
 * The region type and, for faces, the face option decide which widgets show, which one gets the
 * focus and what can be picked. Where a write is refused or raises, the widget is set back to what
 * the builder holds, so the two do not drift apart. Methods that need the builder leave early when
 * there is none.
 */
#include "geometry/CamUI_SurfaceRegions.hxx"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "artisan/SurfaceRegionsBuilder.hxx"
#include "blocks/FaceSelect.hxx"
#include "blocks/ScSelection.hxx"
#include "blocks/Section.hxx"
#include "blocks/Selectors.hxx"
#include "framecalc/WcsOrigin.hxx"
#include "frameset/Command.hxx"
#include "frameset/GraphicsDisplay.hxx"
#include "frameset/Uifw.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "framework/SchemaSupport.hxx"
#include "kernos/Error.hxx"
#include "machina/Setup.hxx"
#include "machina/ToolDisplay.hxx"
#include "navis/Navigation.hxx"
#include "numera/WorkCsys.hxx"
#include "scribe/Journal.hxx"
#include "vellum/Entities.hxx"

namespace Velkor::CamUI {

namespace {

namespace CB = Velkor::CamBuilder;
using Velkor::OM::tag_t;

constexpr const char* RegionsInterface = "CAM.SurfaceRegions";
constexpr const char* RegionObjectListInterface = "SelectObjectList";
// The operation numbers belong to different interfaces. 24 is called on the setup and 2 on the
// general builder interface; 4, 11, 14, 20 and 22 go through CallRegions, and 6, 10 and 12 through
// CallObjectList. A number used on another interface would mean another operation.
constexpr int RegionsBuilderOperation = 24;
constexpr int SeedFaceOperation = 4;
constexpr int SteepBodyOperation = 11;
constexpr int DirectionOperation = 14;
constexpr int LimitSteepOperation = 20;
constexpr int CutDirectionOperation = 22;
constexpr int ListAddOperation = 6;
constexpr int ListRemoveOperation = 10;
constexpr int ListClearOperation = 12;
constexpr int DestroyBuilderOperation = 2;
constexpr int SolidType = 70;
constexpr int BodySubtype = 0;
constexpr int FaceSubtype = 2;
constexpr int EdgeSubtype = 3;

// The order matters: RegionType() returns the menu's value, which the code compares with the
// region type constants. Texts and icons are matched by position, so both arrays need the same
// four entries in the same order.
constexpr const char* RegionTypeChoices[] = {"Face", "Region of Faces", "Body", "Steep"};
constexpr const char* RegionTypeIcons[] = {"extractface", "extractregion", "extractbody", "surfaceregion"};
// The position of a choice is its value here as well, compared with SingleFace, AdjacentFaces,
// BodyFaces and FaceChain.
constexpr const char* FaceOptionChoices[] = {"Single Face", "Adjacent Faces", "Body Faces", "Face Chain"};
constexpr const char* CreateRegionsChoices[] = {"Steep", "Non-steep", "Steep and Non-steep"};
constexpr SEL_filter_triple_s FaceTriple{SolidType, FaceSubtype, 20};
constexpr SEL_filter_triple_s BodyTriple{SolidType, BodySubtype, 0};

int CallRegions(int operation, std::vector<Velkor::JAM::Argument> arguments)
{
    return Velkor::JAM::ClassInitializer::GetJournalledInterface(RegionsInterface)->Call(operation, std::move(arguments));
}

int CallObjectList(int operation, std::vector<Velkor::JAM::Argument> arguments)
{
    return Velkor::JAM::ClassInitializer::GetJournalledInterface(RegionObjectListInterface)
        ->Call(operation, std::move(arguments));
}

// Returns a copy, so a caller can add to or remove from the list while walking through the result.
// A null list gives an empty vector.
std::vector<tag_t> ListedObjects(const Velkor::SelectObjectList* list)
{
    std::vector<tag_t> listed;
    for (int i = 0; list && i < list->ask_count(); ++i)
        listed.push_back(list->ask_object(i));
    return listed;
}

// The selection shows the objects its builder holds.
void ShowHeldObjects(Velkor::UICOMP_selection* selection, const std::vector<tag_t>& held)
{
    if (!selection)
        return;
    selection->remove_all();
    // Tag 0 is skipped, so a caller can pass a builder value that may be unset; the selection then
    // simply ends up empty.
    for (tag_t tag : held)
        if (tag)
            selection->insert(tag);
}

// Bodies are compared through the prototype of an occurrence.
tag_t RegionBodyOf(tag_t entity)
{
    if (entity && OCC_is_occurrence(entity))
        entity = OCC_ask_prototype_of_occ(entity);
    // Tag 0, or an occurrence without a prototype, gives 0 and is not passed on to the modeller.
    return entity ? PX_face_ask_body_sm(entity) : 0;
}

bool RegionHolds(const std::vector<tag_t>& tags, tag_t tag) { return std::find(tags.begin(), tags.end(), tag) != tags.end(); }

void ShowRegionWidget(Velkor::UICOMP* widget, bool visible)
{
    if (widget)
        widget->set_visibility(visible);
}

void SetSelectionTexts(Velkor::UICOMP_selection* selection, const char* label, const char* cue, const char* tooltip,
                       const char* icon)
{
    if (!selection)
        return;
    selection->set_label(label);
    selection->set_cue(cue);
    selection->SetTooltipText(tooltip);
    selection->set_selection_icon(icon);
}

// Takes the members by value because it strikes out the null ones. A group can thus be described
// in full even if some of its widgets do not exist.
void SetGroup(Velkor::UICOMP_group* group, const char* title, std::vector<Velkor::UICOMP*> members)
{
    if (!group)
        return;
    group->set_label(title);
    std::erase(members, nullptr);
    group->set_members(static_cast<int>(members.size()), members.data());
}

// The array must hold at least count entries.
void SetRegionChoices(Velkor::UICOMP_enum* menu, const char* title, int count, const char* const* choices)
{
    if (!menu)
        return;
    menu->set_label(title);
    menu->set_choices(count, choices);
}

void HighlightRegionFace(tag_t face, bool on)
{
    if (on)
        DSS_HILT_highlight_object(face);
    else
        DSS_HILT_unhighlight_object(face);
}

// Callback for SURF_REG_find_boundary_edges. The data pointer must be the address of a vector of
// tags, because the cast is unchecked.
void CollectRegionEdge(tag_t edge, void* data) { static_cast<std::vector<tag_t>*>(data)->push_back(edge); }

// An edge and both its vertices, drawn for the moment.
void DisplayRegionEdge(tag_t edge)
{
    // Starts at 0 so that a vertex slot left unfilled is skipped below.
    tag_t vertices[2] = {0, 0};
    PX_edge_ask_vertices(edge, vertices);
    DSS_TEMP_display_brevolith(edge);
    for (tag_t vertex : vertices)
        if (vertex)
            DSS_TEMP_display_brevolith(vertex);
}

} // namespace

CB::SurfaceRegions* SurfaceRegions::GetRegions() const { return dynamic_cast<CB::SurfaceRegions*>(GetBuilder()); }

Velkor::UICOMP_selection* SurfaceRegions::GetFaceChain() const { return m_faceChain; }

// Reads the menu, not the builder, and gives 0 when the menu is missing. The title, the initial
// filling and display_result use the builder's GetType() instead.
int SurfaceRegions::RegionType() const { return m_featureType ? m_featureType->ask_value() : 0; }

// Gives 0 when the menu is missing, like RegionType().
int SurfaceRegions::FaceOptionValue() const { return m_faceOption ? m_faceOption->ask_value() : 0; }

bool SurfaceRegions::IsEditing() const
{
    CB::SurfaceRegions* regions = GetRegions();
    return regions && regions->IsEditing();
}

// A null feature means a new region and is passed on as tag 0; otherwise the builder is made for
// editing that feature.
void SurfaceRegions::implement_init(Velkor::OM::MethodicObject* feature)
{
    tag_t builderTag = 0;
    const tag_t setup = OM_ask_object_tag(SETUP_ask_current_setup());
    const int refused = Velkor::JAM::ClassInitializer::GetJournalledInterface("CAM.CAMSetup")
                            ->Call(RegionsBuilderOperation,
                                   {setup, feature ? OM_ask_object_tag(feature) : tag_t{0}, &builderTag});
    // The returned tag is looked up only when the call was accepted. If it was refused, the dialog
    // stays without a builder and the other methods do nothing that needs one.
    auto* regions = refused == 0 ? dynamic_cast<CB::SurfaceRegions*>(OM_ask_object_of_tag(builderTag)) : nullptr;
    if (!regions)
        return;
    SetBuilder(regions);
    // The host runs post_init once init returns.
    create_tree(regions, feature != nullptr);
}

const char* SurfaceRegions::ask_help_context() { return "UI_CAM_SURFACE_REGIONS"; }

// Sets texts, groups, filters and selection options once the builder is known; which of the
// widgets show is left to UpdateVisibility. Widgets are checked for null, since not all of them
// need exist.
void SurfaceRegions::set_default_configuration()
{
    UICOMP::set_default_configuration();
    CB::SurfaceRegions* regions = GetRegions();
    if (!regions)
        return;
    set_title(regions->IsEditing() && regions->GetType() == SteepRegion ? "Subdivide Isocline" : "Surface Regions");
    SetRegionChoices(m_featureType, "", 4, RegionTypeChoices);
    if (m_featureType) {
        m_featureType->set_bitmaps(4, RegionTypeIcons);
        m_featureType->set_style_option(0);
    }
    if (m_surfaceRegionName) {
        m_surfaceRegionName->set_label("");
        Velkor::UI::FW::SetIntegerProperty(m_surfaceRegionName, "PresentationOption", 1);
    }
    SetRegionChoices(m_faceOption, "Face Option", 4, FaceOptionChoices);
    SetRegionChoices(m_createRegionsOption, "Create Regions", 3, CreateRegionsChoices);
    SetSelectionTexts(m_faceToExtract, "Select Face", "Select faces to copy", "Face", "select_face");
    if (m_faceChain)
        m_faceChain->set_cue("Select faces to copy");
    SetSelectionTexts(m_seedFace, "Select Face", "Select face to seed region", "Face", "select_face");
    SetSelectionTexts(m_boundaryFaces, "Select Face", "Select faces to bound region", "Face", "select_face");
    SetSelectionTexts(m_bodies, "Select Body", "Select bodies to copy", "Body", "select_body");
    SetSelectionTexts(m_steepBody, "Select Body", "Select bodies to copy", "Body", "selection_cursor");
    SetSelectionTexts(m_excludedFaces, "Select Face", "Excluded Faces", "Face", "select_face");
    // A plain table for the widgets that need no more than a label.
    const std::pair<Velkor::UICOMP*, const char*> labels[] = {
        {m_traverseInteriorEdges, "Traverse Interior Edges"}, {m_useTangentEdgeAngles, "Use Tangent Edge Angle"},
        {m_angleTolerance, "Angle Tolerance"},                {m_atTimestamp, "At Timestamp"},
        {m_isoclineAngle, "Isocline Angle"},                  {m_limitSteepByCutDirection, "Limit Steep by Cut Direction"},
    };
    for (const auto& [widget, label] : labels)
        if (widget)
            widget->set_label(label);
    SetGroup(m_featureTypeGroup, "Type", {m_featureType});
    SetGroup(m_regionNameGroup, "Surface Region Name", {m_surfaceRegionName});
    SetGroup(m_faceSelGroup, "Face", {m_faceOption, m_faceToExtract, m_faceChain});
    SetGroup(m_seedSelGroup, "Seed Face", {m_seedFace});
    SetGroup(m_boundaryFaceSelGroup, "Boundary Faces", {m_boundaryFaces});
    SetGroup(m_bodySelGroup, "Body", {m_bodies});
    SetGroup(m_steepBodyGroup, "Body", {m_steepBody});
    SetGroup(m_excludedFacesGroup, "Excluded Faces", {m_excludedFaces});
    SetGroup(m_directionGroup, "Direction", {m_direction});
    SetGroup(m_cutDirectionGroup, "Cut Direction", {m_cutDirection});
    // These options serve different region types. UpdateVisibility shows the group only when the
    // type can use at least one of them.
    SetGroup(m_regionSelGroup, "Region Options",
             {m_traverseInteriorEdges, m_useTangentEdgeAngles, m_angleTolerance, m_atTimestamp, m_isoclineAngle,
              m_createRegionsOption, m_limitSteepByCutDirection});
    for (Velkor::UICOMP_selection* faces : {m_faceToExtract, m_seedFace, m_boundaryFaces, m_excludedFaces})
        if (faces)
            SEL_enable_filter_triples(faces->ask_filter(), 1, &FaceTriple, true);
    if (m_bodies)
        SEL_enable_filter_triples(m_bodies->ask_filter(), 1, &BodyTriple, true);
    // In an edit the body filter is left as it is; the held body is inserted later by
    // dialog_post_constructor.
    if (m_steepBody && !regions->IsEditing())
        SEL_enable_filter_triples(m_steepBody->ask_filter(), 1, &BodyTriple, true);
    for (Velkor::UICOMP_selection* many : {m_faceToExtract, m_boundaryFaces, m_bodies, m_excludedFaces})
        if (many) {
            many->set_many(true);
            many->allow_rectangle_select(true);
        }
    if (m_seedFace)
        m_seedFace->allow_rectangle_select(false);
    for (Velkor::UICOMP_selection* secondary : {m_seedFace, m_boundaryFaces, m_excludedFaces})
        if (secondary) {
            secondary->SetShowInactiveString(false);
            secondary->SetShowSecondary(true, true);
        }
    if (m_excludedFaces)
        m_excludedFaces->SetStepStatus(1);
    for (Velkor::UICOMP_vector* vector : {m_direction, m_cutDirection})
        if (vector) {
            vector->SetStepStatus(1);
            vector->set_option(3);
        }
    // GetFaceChain() hands the chain over as a plain selection pointer, which gives the braced
    // list a single element type.
    for (Velkor::UICOMP_selection* any :
         {m_faceToExtract, GetFaceChain(), m_seedFace, m_boundaryFaces, m_bodies, m_steepBody, m_excludedFaces})
        if (any)
            any->set_scope(3);
}

void SurfaceRegions::set_data_from_customer_default()
{
    UICOMP::set_data_from_customer_default();
    if (m_faceChain)
        m_faceChain->set_face_method(CCD_ask_surfaceRegion_faceSIRule(), 3711, 16);
}

// For an edit, puts what the builder holds into the widgets of its region type; for a new face
// region, sets the face filter instead. Visibility is updated after that and before the base class
// goes on.
void SurfaceRegions::dialog_post_constructor(DLG_cb_data_s* shown)
{
    if (CB::SurfaceRegions* regions = GetRegions()) {
        const int type = regions->GetType();
        if (regions->IsEditing()) {
            if (type == RegionOfFaces && m_seedFace && regions->GetSeedFace())
                m_seedFace->insert(regions->GetSeedFace());
            if (type == SteepRegion && m_steepBody && regions->GetSteepBody())
                m_steepBody->insert(regions->GetSteepBody());
            // The faces are inserted from the builder's list directly, without
            // ExpandFaceSelection, since the list already holds single faces.
            if (type == FaceRegion && m_faceToExtract)
                for (int i = 0; i < regions->GetFaceList()->ask_count(); ++i)
                    m_faceToExtract->insert(regions->GetFaceList()->ask_object(i));
        } else if (type == FaceRegion) {
            SetFaceFilter();
        }
        UpdateVisibility();
    }
    UICOMP::dialog_post_constructor(shown);
}

std::vector<Velkor::UICOMP*> SurfaceRegions::VisibilityWidgets() const
{
    return {m_featureTypeGroup,   m_regionNameGroup,       m_faceSelGroup,          m_faceOption,
            m_faceToExtract,      m_faceChain,             m_seedSelGroup,          m_boundaryFaceSelGroup,
            m_traverseInteriorEdges, m_useTangentEdgeAngles, m_angleTolerance,      m_atTimestamp,
            m_bodySelGroup,       m_steepBodyGroup,        m_excludedFacesGroup,    m_directionGroup,
            m_cutDirectionGroup,  m_isoclineAngle,         m_createRegionsOption,   m_limitSteepByCutDirection,
            m_regionSelGroup};
}

// Derives the whole state from the region type a, the face option b and the edit flag e, so it can
// run after any change. A new face region with the chain option shows the type, the name, the
// option menu and the chain, but neither the ordinary face selection nor the region options. In an
// edit the type, name and option menu are hidden, because those choices are already made.
void SurfaceRegions::UpdateVisibility()
{
    CB::SurfaceRegions* regions = GetRegions();
    if (!regions)
        return;
    const int a = RegionType();
    const int b = FaceOptionValue();
    const bool e = regions->IsEditing();
    ShowRegionWidget(m_featureTypeGroup, !e);
    ShowRegionWidget(m_regionNameGroup, !e);
    ShowRegionWidget(m_faceSelGroup, a == FaceRegion);
    ShowRegionWidget(m_faceOption, a == FaceRegion && !e);
    ShowRegionWidget(m_faceToExtract, a == FaceRegion && b != FaceChain);
    ShowRegionWidget(m_faceChain, a == FaceRegion && b == FaceChain);
    // The casts give the list one element type; a range-for cannot deduce one from pointers to
    // different widget classes.
    for (Velkor::UICOMP* region : {static_cast<Velkor::UICOMP*>(m_seedSelGroup),
                                   static_cast<Velkor::UICOMP*>(m_boundaryFaceSelGroup),
                                   static_cast<Velkor::UICOMP*>(m_traverseInteriorEdges),
                                   static_cast<Velkor::UICOMP*>(m_useTangentEdgeAngles),
                                   static_cast<Velkor::UICOMP*>(m_angleTolerance)})
        ShowRegionWidget(region, a == RegionOfFaces);
    ShowRegionWidget(m_atTimestamp, (a == FaceRegion || a == RegionOfFaces) && e);
    // Hidden where no member would show: for bodies, and for new face regions. In a face edit the
    // timestamp option is the one member left, so the group does show.
    ShowRegionWidget(m_regionSelGroup, a != BodyRegion && !(a == FaceRegion && !e));
    ShowRegionWidget(m_bodySelGroup, a == BodyRegion);
    for (Velkor::UICOMP* steep :
         {static_cast<Velkor::UICOMP*>(m_steepBodyGroup), static_cast<Velkor::UICOMP*>(m_directionGroup),
          static_cast<Velkor::UICOMP*>(m_isoclineAngle), static_cast<Velkor::UICOMP*>(m_limitSteepByCutDirection),
          static_cast<Velkor::UICOMP*>(m_excludedFacesGroup), static_cast<Velkor::UICOMP*>(m_cutDirectionGroup)})
        ShowRegionWidget(steep, a == SteepRegion);
    ShowRegionWidget(m_createRegionsOption, a == SteepRegion && !e);
    if (m_angleTolerance && m_useTangentEdgeAngles)
        m_angleTolerance->set_sensitivity(m_useTangentEdgeAngles->ask_value());
    // filter() accepts only excluded faces on the builder's steep body, so there is nothing to
    // pick until the builder has one.
    if (m_excludedFacesGroup)
        m_excludedFacesGroup->set_sensitivity(regions->GetSteepBody() != 0);
    // Follows the builder's value and not the toggle, so a refused change does not enable the
    // group.
    if (m_cutDirectionGroup)
        m_cutDirectionGroup->set_sensitivity(regions->GetLimitSteepByCutDirection());
}

// Chooses the main selection of the current region type. The default case stands for faces, where
// the option decides between the chain and the ordinary selection.
void SurfaceRegions::FocusSelection()
{
    Velkor::UICOMP* target = nullptr;
    switch (RegionType()) {
    case RegionOfFaces:
        target = m_seedFace;
        break;
    case BodyRegion:
        target = m_bodies;
        break;
    case SteepRegion:
        target = m_steepBody;
        break;
    default:
        target = FaceOptionValue() == FaceChain ? static_cast<Velkor::UICOMP*>(m_faceChain)
                                                : static_cast<Velkor::UICOMP*>(m_faceToExtract);
        break;
    }
    if (target)
        UIFW_ask_uifw()->SetFocus(target);
}

// The chain has its own widget and face rule and needs no filter here. For body faces the user
// picks whole bodies, which ExpandFaceSelection then replaces with their faces.
void SurfaceRegions::SetFaceFilter()
{
    const int option = FaceOptionValue();
    if (option == FaceChain || !m_faceToExtract)
        return;
    SEL_enable_filter_triples(m_faceToExtract->ask_filter(), 1, option == BodyFaces ? &BodyTriple : &FaceTriple, 0);
}

// Turns one picked or dropped object into the faces the face option stands for, and adds them to
// or removes them from m_faceToExtract. It changes the widget only; update() passes the result to
// the builder through SyncFaceList.
void SurfaceRegions::ExpandFaceSelection(const Velkor::SEL_object_s& record, bool select)
{
    const auto expand = [this, select](tag_t face) {
        // The selection is read afresh for each face, so a face reached twice is added or removed
        // just once.
        const std::vector<tag_t> held = m_faceToExtract->flatten();
        if (select && !RegionHolds(held, face)) {
            m_faceToExtract->insert(face);
            // Asked again after the insertion, because a face the selection did not take must not
            // be highlighted.
            if (RegionHolds(m_faceToExtract->flatten(), face))
                HighlightRegionFace(face, true);
        } else if (!select && RegionHolds(held, face)) {
            HighlightRegionFace(face, false);
            m_faceToExtract->remove(face);
        }
    };
    switch (FaceOptionValue()) {
    case SingleFace:
        return;
    case AdjacentFaces:
        // Neighbours are the faces that share an edge with the picked one. On a box, picking the
        // top adds the four sides but not the bottom, which shares no edge with it. The picked
        // face itself is left out because the selection has already dealt with it.
        for (tag_t edge : PX_face_ask_edges(record.tag))
            for (tag_t face : PX_edge_ask_faces(edge))
                if (face != record.tag)
                    expand(face);
        return;
    case BodyFaces: {
        int type = 0;
        int subtype = 0;
        RM_ask_entity_type_and_subtype(record.tag, &type, &subtype);
        // Only a whole body is expanded. A single face, such as one dropped from an earlier
        // expansion, stays as it is.
        if (type != SolidType || subtype != BodySubtype)
            return;
        for (tag_t face : PX_body_ask_faces(record.tag))
            expand(face);
        // The body was just the means of picking; it is taken out so that the builder's list
        // receives faces.
        m_faceToExtract->remove(record.tag);
        return;
    }
    // The chain option ends up here too, but its picks come from m_faceChain and do not go through
    // this method.
    default:
        ERROR_internal(__FILE__, __LINE__, "Unexpected face selection type %d", FaceOptionValue());
    }
}

// Brings the builder's face list to the given tags by writing only the differences. With A and B
// held and B and C given, A is removed, C is added and B is not touched. A count of 0 empties the
// list.
void SurfaceRegions::SyncFaceList(int count, const tag_t* tags)
{
    CB::SurfaceRegions* regions = GetRegions();
    Velkor::SelectObjectList* list = regions ? regions->GetFaceList() : nullptr;
    if (!list)
        return;
    const std::vector<tag_t> given(tags, tags + count);
    // A copy, because the removals below change the list while it is being walked.
    const std::vector<tag_t> held = ListedObjects(list);
    const tag_t listTag = OM_ask_object_tag(list);
    // A face the list refuses to take or give up leaves the selection showing what the list holds.
    const auto showHeld = [&] {
        ShowHeldObjects(FaceOptionValue() == FaceChain ? m_faceChain : m_faceToExtract, ListedObjects(list));
    };
    int firstRefusal = 0;
    const auto write = [&](int operation, tag_t tag) {
        int out = 0;
        const int answer = CallObjectList(operation, {listTag, tag, &out});
        // Keeps the first refusal. The remaining writes still go ahead, so one refused face does
        // not hold up the others.
        firstRefusal = firstRefusal ? firstRefusal : answer;
    };
    try {
        for (tag_t tag : held)
            if (!RegionHolds(given, tag))
                write(ListRemoveOperation, tag);
        // Asks the live list, not the copy, so a tag given twice is added once.
        for (tag_t tag : given)
            if (!list->contains(tag))
                write(ListAddOperation, tag);
    } catch (...) {
        // The selection is corrected before the error travels on, since nothing after this point
        // would run.
        showHeld();
        throw;
    }
    if (RefusedAndReported(this, firstRefusal))
        showHeld();
}

// Deals with the first widget in the chain that has an event, then updates the visibility in every
// case. Events of widgets not named here are left unhandled, as are the type and face option
// menus, although these two change filter and focus.
Velkor::OM::UpdateResult SurfaceRegions::update()
{
    CB::SurfaceRegions* regions = GetRegions();
    if (!regions)
        return Velkor::OM::UpdateNotHandled;
    const auto hasEvent = [](Velkor::UICOMP* widget) { return widget && widget->ask_event() != 0; };
    const tag_t builderTag = OM_ask_object_tag(regions);
    // Refused, the user is told once and the widget shows what the builder kept; raised, it does before the error goes on.
    const auto writeShowingHeld = [this](int operation, std::vector<Velkor::JAM::Argument> arguments,
                                         const auto& showHeld) {
        // The outcome is dropped on purpose: after a refusal the widget has already been set back,
        // and nothing further depends on the write.
        static_cast<void>(
            WrittenOrShowingHeld(this, [&] { return CallRegions(operation, std::move(arguments)); }, showHeld));
    };
    Velkor::OM::UpdateResult result = Velkor::OM::UpdateHandled;
    bool focus = false;
    if (hasEvent(m_featureType)) {
        if (RegionType() == FaceRegion)
            SetFaceFilter();
        focus = true;
        result = Velkor::OM::UpdateNotHandled;
    } else if (hasEvent(m_faceToExtract)) {
        std::vector<Velkor::SEL_object_s> selected;
        std::vector<Velkor::SEL_object_s> deselected;
        m_faceToExtract->ask_last_selected(&selected, &deselected);
        // Dropped objects are looked at only when nothing was picked.
        if (!selected.empty())
            for (auto it = selected.rbegin(); it != selected.rend(); ++it)
                ExpandFaceSelection(*it, true);
        else
            for (auto it = deselected.rbegin(); it != deselected.rend(); ++it)
                ExpandFaceSelection(*it, false);
        // Read after the expansion, so the list gets the neighbouring or body faces as well as the
        // picked one.
        const std::vector<tag_t> tags = m_faceToExtract->flatten();
        SyncFaceList(static_cast<int>(tags.size()), tags.data());
        // The two face widgets feed the same list, so the one not in use is emptied; the chain
        // branch does the same the other way round.
        if (m_faceChain)
            m_faceChain->remove_all();
    } else if (hasEvent(m_faceChain)) {
        const std::vector<tag_t> tags = m_faceChain->flatten();
        SyncFaceList(static_cast<int>(tags.size()), tags.data());
        if (m_faceToExtract)
            m_faceToExtract->remove_all();
    } else if (hasEvent(m_faceOption)) {
        SetFaceFilter();
        focus = true;
        result = Velkor::OM::UpdateNotHandled;
    } else if (hasEvent(m_seedFace)) {
        writeShowingHeld(SeedFaceOperation, {builderTag, m_seedFace->ask_object(0)},
                         [&] { ShowHeldObjects(m_seedFace, {regions->GetSeedFace()}); });
    } else if (hasEvent(m_steepBody)) {
        const tag_t body = m_steepBody->ask_object(0);
        const auto showHeldBody = [&] { ShowHeldObjects(m_steepBody, {regions->GetSteepBody()}); };
        bool cleared = true;
        // Excluded faces lie on the old body, so they are cleared before another body is written.
        // An event that leaves the body the same keeps them.
        if (body != regions->GetSteepBody()) {
            Velkor::SelectObjectList* excluded = regions->GetExcludedFaceList();
            if (m_excludedFaces)
                m_excludedFaces->remove_all();
            // Excluded faces the list keeps stay with the body they lie on.
            if (excluded)
                cleared = WrittenOrShowingHeld(
                    this, [&] { return CallObjectList(ListClearOperation, {OM_ask_object_tag(excluded)}); },
                    [&] {
                        ShowHeldObjects(m_excludedFaces, ListedObjects(excluded));
                        showHeldBody();
                    });
        }
        // If the excluded faces could not be cleared, the new body is not written, and both
        // selections already show what the builder holds. Without a list, or with the same body,
        // cleared keeps its initial true.
        if (cleared)
            writeShowingHeld(SteepBodyOperation, {builderTag, body}, showHeldBody);
    } else if (hasEvent(m_excludedFaces)) {
        // A steep region needs a direction; if none has been given by the time excluded faces
        // change, the z axis of the WCS at its origin is filled in. A direction already chosen is
        // kept.
        if (m_direction && m_direction->ask_direction_tag() == 0) {
            double origin[3];
            double zAxis[3];
            WCS_ask_origin(origin);
            WCS_ask_z_axis(zAxis);
            m_direction->set_origin(origin);
            m_direction->set_direction(zAxis);
        }
    } else if (hasEvent(m_direction)) {
        writeShowingHeld(DirectionOperation, {builderTag, m_direction->ask_direction_tag()},
                         [&] { m_direction->set_direction_tag(regions->GetDirection()); });
    } else if (hasEvent(m_cutDirection)) {
        writeShowingHeld(CutDirectionOperation, {builderTag, m_cutDirection->ask_direction_tag()},
                         [&] { m_cutDirection->set_direction_tag(regions->GetCutDirection()); });
    } else if (hasEvent(m_limitSteepByCutDirection)) {
        writeShowingHeld(LimitSteepOperation, {builderTag, m_limitSteepByCutDirection->ask_value()},
                         [&] { m_limitSteepByCutDirection->set_value(regions->GetLimitSteepByCutDirection()); });
    } else {
        result = Velkor::OM::UpdateNotHandled;
    }
    UpdateVisibility();
    // Comes after UpdateVisibility, because the widget that is to get the focus may only just have
    // been shown.
    if (focus)
        FocusSelection();
    return result;
}

// Applies the rules of the field being picked for and asks the base class only if they pass.
// Without a builder or a candidate tag, the base class decides alone.
bool SurfaceRegions::filter(Velkor::UICOMP* field, tag_t* candidate)
{
    CB::SurfaceRegions* regions = GetRegions();
    const tag_t tag = candidate ? *candidate : 0;
    bool accept = true;
    if (regions && tag) {
        const tag_t body = RegionBodyOf(tag);
        const std::vector<tag_t> boundary = m_boundaryFaces ? m_boundaryFaces->flatten() : std::vector<tag_t>{};
        const tag_t seed = m_seedFace ? m_seedFace->ask_object(0) : 0;
        if (field == m_seedFace) {
            // A seed must lie on the same body as all the boundary faces and must not be one of
            // them.
            for (tag_t face : boundary)
                accept = accept && RegionBodyOf(face) == body;
            accept = accept && !RegionHolds(boundary, tag);
        } else if (field == m_boundaryFaces) {
            // Without a seed, the first boundary face sets the body for the others. Once there is
            // a seed, its body counts, and the seed itself cannot be a boundary.
            if (!seed)
                accept = boundary.empty() || RegionBodyOf(boundary.front()) == body;
            else
                accept = RegionBodyOf(seed) == body && tag != seed;
        } else if (field == m_faceToExtract && regions->GetFaceList() && regions->GetFaceList()->ask_count() > 0) {
            Velkor::SelectObjectList* faces = regions->GetFaceList();
            if (!regions->IsEditing() && FaceOptionValue() == BodyFaces) {
                // Here the candidate is a body; it is turned down if one of the listed faces
                // already comes from it.
                for (int i = 0; i < faces->ask_count(); ++i)
                    accept = accept && ES_solid_ask_body(faces->ask_object(i)) != tag;
            } else if (regions->IsEditing()) {
                // Faces added in an edit must lie on the body of the first listed face. An empty
                // list sets no such limit, as this branch is then not reached.
                accept = RegionBodyOf(faces->ask_object(0)) == body;
            }
        } else if (field == m_excludedFaces) {
            int type = 0;
            int subtype = 0;
            RM_ask_entity_type_and_subtype(tag, &type, &subtype);
            accept = (subtype == FaceSubtype || subtype == EdgeSubtype) && body == regions->GetSteepBody();
        }
    }
    return accept && UICOMP::filter(field, candidate);
}

// For a region of faces this method decides without the base class: a seed is required, and at
// least one boundary face too unless the builder allows none. The other types are left to the base
// class.
bool SurfaceRegions::okay()
{
    CB::SurfaceRegions* regions = GetRegions();
    if (!regions)
        return false;
    if (RegionType() != RegionOfFaces)
        return UICOMP::okay();
    if (!m_seedFace || m_seedFace->ask_count() == 0)
        return false;
    return (m_boundaryFaces && m_boundaryFaces->ask_count() > 0) || regions->GetAllowNoBoundary();
}

int SurfaceRegions::on_okay()
{
    CB::SurfaceRegions* regions = GetRegions();
    // Concerns edits, or a builder with an edit condition; a plain creation goes straight to the
    // base class.
    if (regions && (regions->IsEditing() || regions->GetEditCondition())) {
        const tag_t feature = regions->GetEditedFeature() ? OM_ask_object_tag(regions->GetEditedFeature()) : 0;
        // A feature that needs it is logged for update, and the base class then carries on. With
        // no such feature and update mode 1, the method returns -909 and the base on_okay is not
        // run.
        if (feature && FEATURE_ask_needs_update(feature))
            UPDATE_log_object_to_update(feature);
        else if (UI_EDITF_get_update_mode() == 1)
            return -909;
    }
    return UICOMP::on_okay();
}

// Draws the outcome from one of two sources: the regions just created or, if there are none, the
// edited feature. The drawing is temporary or a highlight; no objects are made.
void SurfaceRegions::display_result()
{
    CB::SurfaceRegions* regions = GetRegions();
    if (!regions)
        return;
    std::vector<tag_t> edges;
    if (!regions->GetCreatedRegions().empty()) {
        for (tag_t created : regions->GetCreatedRegions())
            SURF_REG_find_boundary_edges(created, &CollectRegionEdge, &edges);
        for (tag_t edge : edges)
            DisplayRegionEdge(edge);
        return;
    }
    const tag_t feature = regions->GetEditedFeature() ? OM_ask_object_tag(regions->GetEditedFeature()) : 0;
    if (!feature)
        return;
    if (regions->GetType() == SteepRegion) {
        // The edges are not asked for while the feature is suppressed or in the middle of an
        // update.
        if (FEATURE_is_suppressed(feature) || FEATURE_is_being_updated(feature))
            return;
        edges = SURF_REG_ask_feature_edges(feature);
        // For a steep region the vertices are drawn temporarily but the edges are highlighted,
        // unlike DisplayRegionEdge, which draws both temporarily.
        for (tag_t edge : edges) {
            tag_t vertices[2] = {0, 0};
            PX_edge_ask_vertices(edge, vertices);
            for (tag_t vertex : vertices)
                if (vertex)
                    DSS_TEMP_display_brevolith(vertex);
        }
        for (tag_t edge : edges)
            DSS_HILT_highlight_object(edge);
        return;
    }
    SURF_REG_find_boundary_edges(feature, &CollectRegionEdge, &edges);
    for (tag_t edge : edges)
        DisplayRegionEdge(edge);
}

Velkor::OM::Object* SurfaceRegions::ask_edit_object()
{
    CB::SurfaceRegions* regions = GetRegions();
    return regions ? regions->GetEditedFeature() : nullptr;
}

// Gives up the builder first and then lets the base class destroy the widgets; DestroyThenBase
// ties the two steps together.
void SurfaceRegions::cascade_destroy()
{
    DSS_REFRSH_refresh_display();
    int failed = 0;
    // The widgets go whatever became of the builder, also when its deletion
    // raises; only then is a failure told.
    DestroyThenBase(
        [this, &failed] {
            // Fetched before SetBuilder(nullptr), since GetRegions() would give null afterwards
            // and the builder could no longer be named to the journal.
            CB::SurfaceRegions* regions = GetRegions();
            if (!regions)
                return;
            // The dialog made the builder: it goes through the journal, not with the dialog.
            SetBuilder(nullptr);
            failed = Velkor::JAM::ClassInitializer::GetJournalledInterface("Builder")
                         ->Call(DestroyBuilderOperation, {OM_ask_object_tag(regions)});
        },
        [this] { UICOMP::cascade_destroy(); });
    // failed is still 0 when there was no builder, so a dialog whose init was refused closes
    // without an error.
    if (failed != 0)
        ERROR_raise(__FILE__, __LINE__, failed, "Surface Region delete builder failed");
}

} // namespace Velkor::CamUI
