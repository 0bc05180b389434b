/*
 * Carries out what a press on a geometry row does, as two sets of five callbacks: select, edit,
 * reselect, display and has-geometry. The callbacks get the bare record and step from it to the
 * enclosing block data, which holds the parameter object, the memory pool and the list of each
 * row; ReadGeometryLists must have filled those lists first. Several edits open a host dialog on
 * the list and then write it back to the object, with a refused write reported on the block's
 * dialog. The turning set treats the blank boundaries in its own way and hands much of the rest to
 * the block set.
 */
#include "geometry/CamUI_GeometryActions.hxx"

#include <cmath>
#include <type_traits>

#include "artisan/DrillBuilders.hxx"
#include "artisan/GeometryBuilders.hxx"
#include "artisan/OperationBuilder.hxx"
#include "blocks/Plane.hxx"
#include "framecalc/Csys.hxx"
#include "framecalc/WcsOrigin.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_DialogCodes.hxx"
#include "framework/CamUI_ErrorReport.hxx"
#include "geometry/CamUI_GeometryTypes.hxx"
#include "kernos/Error.hxx"
#include "kernos/Format.hxx"
#include "kernos/Memory.hxx"
#include "kernos/System.hxx"
#include "machina/Geometry.hxx"
#include "machina/ParamValues.hxx"
#include "numera/Tolerance.hxx"
#include "toolbelt/Status.hxx"

namespace Velkor::CamUI {

// BlockDataOf turns a pointer to the record into a pointer to the whole block data. C++ allows
// that only for the first member of a standard-layout struct, so a virtual function or an
// unsuitable member added to GeometryBlockData stops the build here instead of breaking the cast.
static_assert(std::is_standard_layout_v<GeometryBlockData>, "the record must stay the block data's first member");

namespace Code = GeometryTypeCode;
namespace Index = GeometryParameter;

namespace {

// What the host's editor changed did not reach the operation: the user is
// told, on the block's dialog.
void ReportFailedWrite(const GeometryBlockData& data, int failed)
{
    // Zero means the write was accepted. The callers return the dialog's response in either case,
    // so a refused write does not turn the user's answer into a cancelled one.
    if (failed)
        ReportOnDialog(data.block, failed);
}

// The range test relies on the four boundary types having consecutive codes. BoundaryKind counts
// from the first of them, so the type one code after the part boundaries gets kind 2.
bool IsBoundary(int type) { return type >= Code::PartBoundaries && type <= Code::TrimBoundaries; }

// Boundary list kinds 1 to 4 of the part, blank, check and trim boundaries.
int BoundaryKind(int type) { return type - Code::PartBoundaries + 1; }

bool ParameterUsed(Velkor::PARAM* param, int index) { return PARAM_ask_status(param, index) != ParameterUnused; }

// The array of lists is null until ReadGeometryLists has run, and a row may be out of range, so
// access by a row from outside goes through this test. A true answer says nothing about the entry
// itself, which is null for a type without a list, such as the floor.
bool HasRow(const GeometryBlockData& data, int row)
{
    return data.record.lists && row >= 0 && row < data.record.count;
}

RING_header_s* ListOfRow(const GeometryBlockData& data, int row) { return HasRow(data, row) ? data.record.lists[row] : nullptr; }

// The list of the first row of `type`, or null.
RING_header_s* ListOfType(GeometryBlockData& data, int type)
{
    // When two rows have the same type, the first one wins. A caller such as WallEdit passes the
    // null of a missing row straight on to the host dialog.
    for (int row = 0; row < data.record.count; ++row)
        if (data.record.types[row] == type)
            return ListOfRow(data, row);
    return nullptr;
}

// Asks for the value only when there is one and gives 0 otherwise, so that callers can compare the
// answer directly with the definitions they look for.
int BlankDefinitionIfPresent(Velkor::PARAM* param)
{
    return PARAM_ask_has_value(param, Index::BlankDefinition) ? PARAM_ask_int(param, Index::BlankDefinition) : 0;
}

RING_header_s* NewCamGeometryList(CMEM_pool_s* pool)
{
    RING_header_s* list = CAMGEOM_create_list_in_pool(pool, pool);
    CAMGEOM_init_list_custom(list, 1, 0);
    return list;
}

void FreeCamGeometryList(RING_header_s* list)
{
    if (!list)
        return;
    // An object the application attached to the list goes with it.
    constexpr int ApplicationData = 114;
    // The attached object is reached through the list, so it has to be looked up and deleted
    // before the list goes. The entry is removed right after its object, so that the list is not
    // deleted while it still names a dead object. A tag that no longer leads to an object is left
    // alone.
    const Velkor::OM::tag_t attached = RING_ask_app_data_of_header(list, ApplicationData);
    if (attached != 0 && OM_ask_object_of_tag(attached)) {
        OM_delete_object(OM_ask_object_of_tag(attached));
        RING_delete_app_data_of_header(list, ApplicationData);
    }
    CAMGEOM_delete_list(list);
}

// The two values the geometry editors get, when the object uses them.
struct EditorValues {
    // The defaults are what the editors get when the object does not use the value. The two flags
    // remember which values came from the object, so that CustomOptionsEdit writes back only those
    // and does not store a default in a parameter the object leaves unused.
    double valueA = 0.0;
    double valueB = 6.0;
    bool valueAUsed = false;
    bool valueBUsed = false;
};

EditorValues ReadEditorValues(Velkor::PARAM* param)
{
    EditorValues values;
    values.valueAUsed = ParameterUsed(param, Index::EditorValueA);
    values.valueBUsed = ParameterUsed(param, Index::EditorValueB);
    if (values.valueAUsed)
        values.valueA = PARAM_ask_double(param, Index::EditorValueA);
    if (values.valueBUsed)
        values.valueB = PARAM_ask_double(param, Index::EditorValueB);
    return values;
}

// Fills the offsets from the object, or from the display preferences when the object has none of
// its own. CustomOptionsEdit calls it only for an automatic block or a part offset; for other
// definitions the offsets stay zero from the initialisation of the options.
void ReadBlockOffsets(Velkor::PARAM* param, UI_GEOM_cust_data_s& data)
{
    if (PARAM_ask_has_value(param, Index::BlockOffsets)) {
        PARAM_ask_doubles(param, Index::BlockOffsets, 6, data.blockOffsets);
    } else {
        // The order is plus then minus for XC, YC and ZC, and must match the six values stored
        // under BlockOffsets. Index 3, for example, is the minus offset along YC.
        double (*const preferences[6])() = {
            &CP_ask_visualize_auto_block_xc_plus_offset,  &CP_ask_visualize_auto_block_xc_minus_offset,
            &CP_ask_visualize_auto_block_yc_plus_offset,  &CP_ask_visualize_auto_block_yc_minus_offset,
            &CP_ask_visualize_auto_block_zc_plus_offset,  &CP_ask_visualize_auto_block_zc_minus_offset};
        for (int i = 0; i < 6; ++i)
            data.blockOffsets[i] = preferences[i]();
    }
    data.partOffset = PARAM_ask_has_value(param, Index::PartOffset) ? PARAM_ask_double(param, Index::PartOffset)
                                                                    : CP_ask_visualize_part_offset();
}

// The arguments by which the shared host editor tells part, blank and check apart.
// CustomOptionsEdit also tests for kind 3 to recognise the blank, so changing that number in
// EditKindOf means changing the tests there.
struct EditKind {
    int kind;
    int classMask;
};

EditKind EditKindOf(int type)
{
    switch (type) {
    case Code::Part: return {0, 0x8800};
    case Code::Blank: return {3, 0x10800};
    case Code::Check: return {2, 2048};
    default: return {0, 0};
    }
}

constexpr double UpAxis[3] = {0.0, 0.0, 1.0};

// Edits part, blank, check and similar lists in one host dialog. The options and the two editor
// values go in by pointer, so after the call they hold what the user left there, and the code
// below decides from them what is stored in the object.
int CustomOptionsEdit(GeometryBlockData& data, RING_header_s* list, int type)
{
    Velkor::PARAM* param = data.param;
    const EditKind edit = EditKindOf(type);
    UI_GEOM_cust_data_s custom{};
    custom.tolerances[0] = 0.001;
    custom.tolerances[1] = 0.001;
    if (ParameterUsed(param, Index::Tolerances))
        PARAM_ask_doubles(param, Index::Tolerances, 2, custom.tolerances);
    // Not const, unlike in WallEdit, because the dialog may change both values and they are stored
    // afterwards.
    EditorValues values = ReadEditorValues(param);
    custom.blankDefinition = BlankDefinition::Geometry;
    if (edit.kind == 3 && ParameterUsed(param, Index::BlankDefinition)) {
        custom.blankDefinition = PARAM_ask_int(param, Index::BlankDefinition);
        if (custom.blankDefinition == BlankDefinition::AutomaticBlock ||
            custom.blankDefinition == BlankDefinition::PartOffset)
            ReadBlockOffsets(param, custom);
    }
    const int response = UI_GEOM_edit_with_cust_options(list, edit.kind, &custom, &values.valueA, &values.valueB, 2,
                                                        UpAxis, edit.classMask);
    if (values.valueAUsed)
        PARAM_set_double(param, Index::EditorValueA, values.valueA);
    if (values.valueBUsed)
        PARAM_set_double(param, Index::EditorValueB, values.valueB);
    if (edit.kind == 3) {
        // An automatic block or a part offset is the blank; the list stays as it was.
        if (custom.blankDefinition == BlankDefinition::AutomaticBlock) {
            PARAM_set_int(param, Index::BlankDefinition, BlankDefinition::AutomaticBlock);
            PARAM_set_doubles(param, Index::BlockOffsets, 6, custom.blockOffsets);
            return response;
        }
        if (custom.blankDefinition == BlankDefinition::PartOffset) {
            PARAM_set_int(param, Index::BlankDefinition, BlankDefinition::PartOffset);
            PARAM_set_double(param, Index::PartOffset, custom.partOffset);
            return response;
        }
        // Reached when the user chose geometry, or left it chosen. Without this line a blank that
        // was an automatic block before would keep that definition although its list is now the
        // blank.
        PARAM_set_int(param, Index::BlankDefinition, BlankDefinition::Geometry);
    }
    ReportFailedWrite(
        data, NCGEOM_write_camgeom_list_of_type(param, list, type, nullptr, &NCGEOM_write_camgeom_item_cb, nullptr));
    return response;
}

// The wall dialog also gets the part and cut area lists of the sibling rows. The two editor values
// are passed by value here, so the dialog cannot change them and only the wall list is written
// back.
int WallEdit(GeometryBlockData& data, RING_header_s* walls, int type)
{
    if (!walls)
        return -2;
    UI_GEOM_cust_data_s custom{};
    custom.tolerances[0] = 0.001;
    custom.tolerances[1] = 0.001;
    const EditorValues values = ReadEditorValues(data.param);
    const int response = UI_GEOM_edit_wall_geom(walls, ListOfType(data, Code::Part), ListOfType(data, Code::CutArea), 2,
                                                &custom, values.valueA, values.valueB, UpAxis, nullptr);
    ReportFailedWrite(data, NCGEOM_write_camgeom_list_of_type(data.param, walls, type, nullptr, nullptr, nullptr));
    return response;
}

int GeometryEdit(GeometryBlockData& data, RING_header_s* list, int type)
{
    if (!list)
        return -2;
    // Cut area and walls go to the host's plain list editor, without blank options, tolerances or
    // the two editor values. Walls normally take WallEdit before they get here, since
    // RunSelectOrEdit sends them there.
    if (type == Code::CutArea || type == Code::Walls)
        return UI_PARAM_edit_camgeom_wo_app(data.record.ui, list, type);
    return CustomOptionsEdit(data, list, type);
}

// Select and edit differ only in the host dialogs they open.
struct SelectOrEdit {
    int (*surface)(Velkor::PARAM*, Velkor::OM::Object*, int, int);
    int (*boundary)(UI_PARAM_s*, RING_header_s*, int, int, const char*, int);
    int (*holes)(Velkor::PARAM*);
    int (*note)(UI_PARAM_s*, RING_header_s*, int, int, const char*, int, int);
};

// RunSelectOrEdit uses whichever of the two tables it is given, by member. A kind of dialog added
// to SelectOrEdit therefore needs an entry in both, or the missing pointer is null when it is
// called.
constexpr SelectOrEdit Selecting = {&UI_PARAM_ptpop_surface_select, &UI_PARAM_select_bnd_dialog,
                                    &UI_PARAM_ptpop_geom_select, &UI_PARAM_select_note_geom_dialog};
constexpr SelectOrEdit Editing = {&UI_PARAM_ptpop_surface_edit, &UI_PARAM_edit_bnd_dialog, &UI_PARAM_ptpop_geom_edit,
                                  &UI_PARAM_edit_note_geom_dialog};

// The surface builder of `type` that a hole-making builder of class B holds, or null.
template <class B>
Velkor::OM::Object* SurfaceBuilderOf(Velkor::JAX_BUILDER* parent, int classId, int type)
{
    // The cast is valid only after this class test. The template serves two builder classes that
    // offer the same pair of surface accessors, and a builder of another class gives null, which
    // SurfaceSelection takes as nothing to open.
    if (!IsA(parent, classId))
        return nullptr;
    auto* builder = static_cast<B*>(parent);
    return type == Code::TopSurface ? builder->GetTopSurfaceBuilder() : builder->GetBottomSurfaceBuilder();
}

// The surfaces belong to the hole-making builders, which hand them to the
// host's surface selection. Its answer is the user's; where no builder holds
// a surface nothing opens, which selects nothing.
int SurfaceSelection(const SelectOrEdit& dialogs, Velkor::PARAM* param, Velkor::JAX_BUILDER* parent, int type)
{
    const int dataIndex = type == Code::TopSurface ? Index::TopSurfaceData : Index::BottomSurfaceData;
    int response = Cancelled;
    if (Velkor::OM::Object* surface = SurfaceBuilderOf<CamBuilder::PointToPointBuilder>(
            parent, Velkor::CamBuilder::PointToPointBuilderClassId, type))
        response = dialogs.surface(param, surface, type, dataIndex);
    if (Velkor::OM::Object* surface =
            SurfaceBuilderOf<CamBuilder::DrillGeomBuilder>(parent, Velkor::CamBuilder::DrillGeomBuilderClassId, type))
        response = dialogs.surface(param, surface, type, dataIndex);
    return response;
}

// Routes a press by type, the same way for selecting and editing. Surfaces, holes, walls and notes
// have dialogs of their own, the four boundary types share one, and what is left goes to
// GeometryEdit. A row out of range gets an empty name, colour 0 and a null list instead of reading
// past the arrays.
int RunSelectOrEdit(const SelectOrEdit& dialogs, int row, int type, UI_PARAM_ci_geometry_data_s* record)
{
    GeometryBlockData& data = *BlockDataOf(record);
    RING_header_s* list = ListOfRow(data, row);
    const char* name = row >= 0 && row < record->count ? record->names[row] : "";
    const int colour = row >= 0 && row < record->count ? record->colours[row] : 0;
    switch (type) {
    case Code::TopSurface:
    case Code::BottomSurface:
        return SurfaceSelection(dialogs, data.param, record->parentBuilder, type);
    case Code::Holes:
        return dialogs.holes(data.param);
    case Code::Walls:
        return WallEdit(data, list, type);
    case Code::DraftingText:
        return dialogs.note(record->ui, list, type, colour, name, 16, 1);
    default:
        if (IsBoundary(type))
            return dialogs.boundary(record->ui, list, type, colour, name, 0);
        return GeometryEdit(data, list, type);
    }
}

int BlockSelect(UI_PARAM_s*, int row, int type, UI_PARAM_ci_geometry_data_s* record)
{
    return RunSelectOrEdit(Selecting, row, type, record);
}

int BlockEdit(UI_PARAM_s*, int row, int type, UI_PARAM_ci_geometry_data_s* record)
{
    return RunSelectOrEdit(Editing, row, type, record);
}

// Removes the blank definition of an automatic block or part offset; false when the blank is geometry.
bool RemoveBlankDefinition(Velkor::PARAM* param)
{
    // Only an automatic block or a part offset counts as a definition to remove. With the false
    // answer RemoveGeometry goes on and empties the blank's list instead.
    if (!PARAM_ask_is_set(param, Index::BlankDefinition))
        return false;
    const int definition = PARAM_ask_int(param, Index::BlankDefinition);
    if (definition != BlankDefinition::AutomaticBlock && definition != BlankDefinition::PartOffset)
        return false;
    PARAM_remove_value(param, Index::BlankDefinition);
    PARAM_remove_value(param, definition == BlankDefinition::AutomaticBlock ? Index::BlockOffsets : Index::PartOffset);
    return true;
}

// Returns the list the row has from now on, and BlockReselect must store it, because the old one
// may already be freed. The removal from the object is skipped for inherited cut volumes,
// boundaries, notes and the like, as that geometry is not the object's own; the list of the row is
// still replaced by an empty one.
RING_header_s* RemoveGeometry(GeometryBlockData& data, int row, int type)
{
    Velkor::PARAM* param = data.param;
    RING_header_s* list = ListOfRow(data, row);
    const bool inherited = NCGEOM_is_inherited_geom_type(param, type);
    switch (type) {
    case Code::TopSurface:
    case Code::BottomSurface:
        UI_PARAM_ptpop_delete_item(param, type);
        return nullptr;
    case Code::Floor:
        if (!inherited)
            PARAM_remove_value(param, Code::Floor);
        return nullptr;
    case Code::Holes:
        UI_PARAM_ptpop_delete_geom(param);
        return nullptr;
    default:
        break;
    }
    if (IsBoundary(type) || type == Code::DraftingText) {
        RING_recycle(list);
        RING_header_s* fresh = GM_create_list(data.pool, type == Code::DraftingText ? 1 : BoundaryKind(type));
        if (!inherited)
            NCGEOM_delete_geom_of_type(param, type);
        return fresh;
    }
    // Here the blank was an automatic block or a part offset, so removing the definition is the
    // whole job. The list was not what defined the blank and is returned unchanged.
    if (type == Code::Blank && RemoveBlankDefinition(param))
        return list;
    FreeCamGeometryList(list);
    RING_header_s* fresh = NewCamGeometryList(data.pool);
    if (!inherited)
        NCGEOM_delete_geom_of_type(param, type);
    return fresh;
}

int BlockReselect(UI_PARAM_s*, int row, int type, UI_PARAM_ci_geometry_data_s* record)
{
    GeometryBlockData& data = *BlockDataOf(record);
    RING_header_s* replacement = RemoveGeometry(data, row, type);
    // The test guards the store only. RemoveGeometry has already changed the object, which it can
    // do for a row without a list as well.
    if (HasRow(data, row))
        data.record.lists[row] = replacement;
    if (MACH__checking_level > 0 && RDEBUG_ask_flag("cam_dump", 1) == 1)
        NCGEOM_debug_info_geom(data.param);
    return -2;
}

// Surfaces, holes and the floor are shown from the object or the builder, notes and boundaries
// from the row's list. Types that leave the switch by break end at the last test, which colours
// the items of the list.
int BlockDisplay(UI_PARAM_s*, int row, int type, UI_PARAM_ci_geometry_data_s* record)
{
    GeometryBlockData& data = *BlockDataOf(record);
    Velkor::PARAM* param = data.param;
    RING_header_s* list = ListOfRow(data, row);
    const int colour = row >= 0 && row < record->count ? record->colours[row] : 0;
    switch (type) {
    case Code::TopSurface:
    case Code::BottomSurface: {
        const int dataIndex = type == Code::TopSurface ? Index::TopSurfaceData : Index::BottomSurfaceData;
        UI_PARAM_ptpop_surface_display(PARAM_ask_tag(param, type), PARAM_ask_int(param, dataIndex));
        return -2;
    }
    case Code::Floor:
        DisplayFloorPlane(param, FloorPlaneOf(record->parentBuilder));
        return -2;
    case Code::Holes:
        UI_PARAM_ptpop_geom_display(PARAM_ask_tag(param, Code::Holes));
        return -2;
    case Code::DraftingText:
        GM_display_all_draft_note_items(list, colour, 2);
        return -2;
    case Code::Blank:
        // The automatic block has no items in the list, so the host draws it from the parameters.
        // An in-process workpiece is shown through the facet of its geometry group builder, and
        // nothing is shown when the builder is of another class or has no facet. Other blanks go
        // on to the list.
        if (BlankDefinitionIfPresent(param) == BlankDefinition::AutomaticBlock) {
            NCGEOM_display_auto_block(param, CP_ask_visualize_auto_block_color());
            return -2;
        }
        if (BlankDefinitionIfPresent(param) == BlankDefinition::InProcessWorkpiece) {
            if (IsA(record->parentBuilder, Velkor::CamBuilder::FeatureGeomBuilderClassId))
                if (Velkor::OM::tag_t facet = static_cast<CamBuilder::FeatureGeomBuilder*>(record->parentBuilder)->GetIpwFacet())
                    Velkor::Cam::IpwFlowUtils::HighlightFacet(facet);
            return -2;
        }
        break;
    default:
        if (IsBoundary(type)) {
            GM_display_list(list, colour, 2);
            return -2;
        }
        break;
    }
    if (list && RING_ask_count(list) > 0)
        CAMGEOM_change_list_color(list, 2, colour);
    return -2;
}

// Answers from the place where each type keeps its data: the object for surfaces, holes and cut
// volume, the builder for the floor, the row's list for the others. The button sensitivity and the
// mixing rules depend on this answer.
int BlockHasGeometry(UI_PARAM_s*, int row, int type, UI_PARAM_ci_geometry_data_s* record)
{
    GeometryBlockData& data = *BlockDataOf(record);
    Velkor::PARAM* param = data.param;
    RING_header_s* list = ListOfRow(data, row);
    switch (type) {
    case Code::TopSurface:
    case Code::BottomSurface:
    case Code::Holes:
        return UI_PARAM_ptpop_geom_exists(param, type);
    case Code::Blank: {
        // A list with items is enough. An empty list can still mean a blank, namely an automatic
        // block, a part offset or a definition derived from the part.
        if (list && RING_ask_count(list) > 0)
            return 1;
        const int definition = BlankDefinitionIfPresent(param);
        return definition == BlankDefinition::AutomaticBlock || definition == BlankDefinition::PartOffset ||
               BlankDefinition::IsDerived(definition);
    }
    case Code::Floor:
        return FloorPlaneOf(record->parentBuilder) != 0;
    case Code::DraftingText:
        return GM_list_has_draft_notes(list);
    case Code::CutVolume:
        return PARAM_ask_tag(param, Code::CutVolume) != 0;
    default:
        if (IsBoundary(type))
            return GM_list_has_items(list);
        return list && RING_ask_count(list) > 0;
    }
}

// The item list of the host boundary dialog of a turning boundary row.
int TurningBoundaryItems(RING_header_s* list, UI_GM_item_s items[40])
{
    // Code 11 is offered only when the first value of the list is 1. The result is thus 13 items
    // or 12, well within the 40 the caller provides; a longer table must stay within that size
    // too.
    constexpr int Codes[] = {0, 1000, 6, 7, 8, 1000, 4, 11, 3, 1000, 13, 14, 10};
    int count = 0;
    for (int code : Codes) {
        if (code == 11 && GM_ask_list_first_value(list) != 1)
            continue;
        items[count] = UI_GM_item_s{};
        items[count].code = code;
        ++count;
    }
    return count;
}

int TurningSelect(UI_PARAM_s* ui, int row, int type, UI_PARAM_ci_geometry_data_s* record)
{
    GeometryBlockData& data = *BlockDataOf(record);
    RING_header_s* list = ListOfRow(data, row);
    if (type == Code::BlankBoundaries)
        return UI_PARAM_turn_blank_dialog(ui, row, record, list);
    // A list that is not null also proves that the row is in range, because ListOfRow tests it.
    // That is why colours and names can be indexed by the row further down without a test.
    if (!list)
        return -2;
    UI_GM_item_s items[40];
    const int count = TurningBoundaryItems(list, items);
    GM_APP_machine_data_s machineData{};
    GM_APP_machine_data_s cornerData{};
    UI_GM_default_data_s defaults{};
    GM_APP_init_machine_data(&machineData);
    GM_APP_init_prev_machine_corner_data(&cornerData);
    UI_GM_init_default_data(14, 1, &defaults);
    const int answer = UI_GM_select_dialog(items, count, 14, list, record->colours[row], &machineData, &cornerData, 257,
                                           record->names[row], &defaults, nullptr);
    // The context carries the object and the type to the write callbacks, which get it as their
    // last argument. It lives on the stack and is needed only during the write.
    NCGEOM_bnd_context_s context{data.param, 0, type};
    ReportFailedWrite(data, NCGEOM_write_bnd_list_of_type(data.param, list, type, &GM_item_of_list_is_bnd,
                                                          &GM_APP_write_list_machine_data,
                                                          &GM_APP_write_item_machine_data, &context));
    return answer;
}

int TurningEdit(UI_PARAM_s* ui, int row, int type, UI_PARAM_ci_geometry_data_s* record)
{
    if (type == Code::BlankBoundaries)
        return UI_PARAM_turn_blank_dialog(ui, row, record, ListOfRow(*BlockDataOf(record), row));
    return BlockEdit(ui, row, type, record);
}

int TurningReselect(UI_PARAM_s* ui, int row, int type, UI_PARAM_ci_geometry_data_s* record)
{
    // The common removal runs first. Blank boundaries then take the inherited blank again, and the
    // refresh comes last so that it covers both changes to the object.
    const int answer = BlockReselect(ui, row, type, record);
    Velkor::PARAM* param = BlockDataOf(record)->param;
    if (type == Code::BlankBoundaries)
        UI_PARAM_inherit_turn_blank(param);
    PARAM_refresh(param, 0, 0);
    return answer;
}

int TurningDisplay(UI_PARAM_s* ui, int row, int type, UI_PARAM_ci_geometry_data_s* record)
{
    if (type != Code::BlankBoundaries)
        return BlockDisplay(ui, row, type, record);
    PARAM_display_blank(BlockDataOf(record)->param, 2);
    return -2;
}

// The part row asks its list as usual. For the blank the stored blank type decides which data must
// be there, and a blank type not listed in the switch counts as no geometry.
int TurningHasGeometry(UI_PARAM_s* ui, int row, int type, UI_PARAM_ci_geometry_data_s* record)
{
    if (type == Code::PartBoundaries)
        return BlockHasGeometry(ui, row, type, record);
    Velkor::PARAM* param = BlockDataOf(record)->param;
    const int blankType = PARAM_ask_int(param, Index::TurningBlankType);
    switch (blankType) {
    case 0:
    case 1: {
        // Length and diameter must both differ from zero by more than the length tolerance, and
        // the object must be set. A length of 50 with a diameter of 0 is therefore no geometry.
        const double tolerance = EQ_ask_length_tolerance();
        return std::fabs(PARAM_ask_double(param, Index::TurningBlankLength)) > tolerance &&
               std::fabs(PARAM_ask_double(param, Index::TurningBlankDiameter)) > tolerance &&
               PARAM_ask_tag(param, Index::TurningBlankObject) != 0;
    }
    case 3: return BlockHasGeometry(ui, row, type, record);
    case 6:
        return PARAM_ask_tag(param, Index::TurningBlankHolder) != 0 && PARAM_ask_tag(param, Index::TurningBlankObject) != 0;
    default: return 0;
    }
}

} // namespace

// Valid only for a record that is the member of a GeometryBlockData, as GeometryCi makes it. A
// record standing alone would give a pointer whose further members lie outside it.
GeometryBlockData* BlockDataOf(UI_PARAM_ci_geometry_data_s* record) { return reinterpret_cast<GeometryBlockData*>(record); }

void InstallBlockActions(UI_PARAM_ci_geometry_data_s* record)
{
    record->selectAction = &BlockSelect;
    record->editAction = &BlockEdit;
    record->reselectAction = &BlockReselect;
    record->displayAction = &BlockDisplay;
    record->hasGeometryAction = &BlockHasGeometry;
}

void InstallTurningBoundaryActions(UI_PARAM_ci_geometry_data_s* record)
{
    record->selectAction = &TurningSelect;
    record->editAction = &TurningEdit;
    record->reselectAction = &TurningReselect;
    record->displayAction = &TurningDisplay;
    record->hasGeometryAction = &TurningHasGeometry;
}

// The kind of list differs by type, and the editors and the removal rely on the same choice:
// boundary lists carry their kind, notes use kind 1, the rest are geometry lists. Lists come from
// the block's pool.
RING_header_s* ReadGeometryList(GeometryBlockData& data, int type)
{
    Velkor::PARAM* param = data.param;
    if (type == Code::Floor || type == Code::PartSpunOutline || type == Code::BlankSpunOutline)
        return nullptr;
    if (IsBoundary(type)) {
        RING_header_s* list = GM_create_list(data.pool, BoundaryKind(type));
        NCGEOM_bnd_context_s context{param, 0, type};
        // Unread, the list stays empty, and the editor shows it so.
        static_cast<void>(NCGEOM_read_all_bnds_of_type(param, list, type, &GM_add_bnd_to_list,
                                                       &GM_APP_read_list_machine_data, &GM_APP_read_item_machine_data,
                                                       &context));
        return list;
    }
    if (type == Code::DraftingText) {
        RING_header_s* list = GM_create_list(data.pool, 1);
        static_cast<void>(NCGEOM_read_note_list_of_type(param, list, type)); // unread: an empty list
        return list;
    }
    RING_header_s* list = NewCamGeometryList(data.pool);
    static_cast<void>(NCGEOM_read_camgeom_list_wo_app(param, list, type)); // unread: an empty list
    return list;
}

// The array has room for the largest number of rows, with null in those beyond the count, so an
// index within the limit is never unset memory. It is put in the record before the lists are read
// into it. The types must have been collected before this call.
void ReadGeometryLists(GeometryBlockData& data)
{
    auto** lists = static_cast<RING_header_s**>(
        CMEM_private_alloc_in_pool(data.pool, sizeof(RING_header_s*) * UI_PARAM_max_geometry_types));
    for (int row = 0; row < UI_PARAM_max_geometry_types; ++row)
        lists[row] = nullptr;
    data.record.lists = lists;
    for (int row = 0; row < data.record.count; ++row)
        lists[row] = ReadGeometryList(data, data.record.types[row]);
}

// Operation and geometry group builders both hold such a builder but share no accessor for it
// here, so each class is tested before its cast. A null answer reaches FloorPlaneOf as floor plane
// 0.
CamBuilder::GeometryCiBuilder* GeometryCiBuilderOf(Velkor::JAX_BUILDER* parentBuilder)
{
    if (IsA(parentBuilder, Velkor::CamBuilder::OperationBuilderClassId))
        return static_cast<CamBuilder::OperationBuilder*>(parentBuilder)->GetGeometryCiBuilder();
    if (IsA(parentBuilder, Velkor::CamBuilder::FeatureGeomBuilderClassId))
        return static_cast<CamBuilder::FeatureGeomBuilder*>(parentBuilder)->GetGeometryCiBuilder();
    return nullptr;
}

Velkor::OM::tag_t FloorPlaneOf(Velkor::JAX_BUILDER* parentBuilder)
{
    CamBuilder::GeometryCiBuilder* geometry = GeometryCiBuilderOf(parentBuilder);
    return geometry ? geometry->GetFloorPlane() : 0;
}

void DisplayFloorPlane(Velkor::PARAM* param, Velkor::OM::tag_t plane)
{
    // An object that does not use the floor shows nothing, even when the builder still holds a
    // plane.
    if (PARAM_ask_status(param, Code::Floor) == ParameterUnused || plane == 0)
        return;
    CAM_GEOMETRY_TYPE_display(plane, 0.3, 0);
    double point[3];
    double direction[3];
    CAM_GEOMETRY_TYPE_ask_point(plane, point);
    CAM_GEOMETRY_TYPE_ask_direction(plane, direction);
    double origin[3];
    double axes[9];
    WCS_ask_origin(origin);
    WCS_ask_matrix(axes);
    const double tolerance = EQ_ask_number_tolerance();
    const char* const formats[3] = {"XC = %f", "YC = %f", "ZC = %f"};
    // Each group of three values in the matrix is one axis. A dot product of 1 or -1 means that
    // the plane's direction runs along that axis, either way round, which presumes unit vectors.
    // At most one axis can match, so the first match ends the search, and a tilted plane puts no
    // text in the status line.
    for (int axis = 0; axis < 3; ++axis) {
        const double* along = axes + 3 * axis;
        const double dot = direction[0] * along[0] + direction[1] * along[1] + direction[2] * along[2];
        if (std::fabs(dot - 1.0) > tolerance && std::fabs(dot + 1.0) > tolerance)
            continue;
        // The position is measured from the work-coordinate origin along the matching axis. With
        // the origin at (0, 0, 2), a plane through (5, 5, 12) and the direction (0, 0, 1), the
        // coordinate is 12 - 2 = 10 and is shown as ZC.
        double coordinate = 0.0;
        for (int i = 0; i < 3; ++i)
            coordinate += (point[i] - origin[i]) * along[i];
        char* text = NLM_format_string(formats[axis], coordinate);
        mtStatusAreaImmediate(text);
        SM_free(text);
        return;
    }
}

} // namespace Velkor::CamUI
