/*
 * Builds the block of geometry rows of a dialog, one for each listed type that the parameter
 * object uses, and acts on their buttons. implement_init fills the record in a fixed order: types,
 * then actions, then row items. Later update() makes the pressed row current and sends it to a
 * dialog of its own, to the geometry group dialog or to an installed action. The record's
 * currentRow is shared state that RowOfType and preview_body read, so it must be set before they
 * run. After an accepted change the buttons are updated, builders notified and the parent dialog
 * rebuilt.
 */
#include "geometry/CamUI_GeometryCi.hxx"

#include <cstring>
#include <optional>
#include <vector>

#include "artisan/CutVolumeBuilders.hxx"
#include "artisan/DerivedBlank.hxx"
#include "artisan/GeometryBuilders.hxx"
#include "artisan/OperationBuilder.hxx"
#include "artisan/SpunOutlineBuilders.hxx"
#include "blocks/Plane.hxx"
#include "featscan/MachiningFeatures.hxx"
#include "forma/DialogItem.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_Cstd.hxx"
#include "framework/CamUI_DialogCodes.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "framework/CamUI_ErrorReport.hxx"
#include "framework/CamUI_HostUpdate.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "framework/CamUI_NestedDialog.hxx"
#include "framework/CamUI_PreviewBody.hxx"
#include "framework/CamUI_ValidationSkipped.hxx"
#include "geometry/CamUI_GeometryActions.hxx"
#include "geometry/CamUI_GeometryItems.hxx"
#include "geometry/CamUI_GeometryTypes.hxx"
#include "geometry/CamUI_SpunOutlineGeom.hxx"
#include "kernos/Error.hxx"
#include "kernos/Format.hxx"
#include "kernos/Memory.hxx"
#include "kernos/System.hxx"
#include "machina/Geometry.hxx"
#include "machina/ParamValues.hxx"
#include "navis/GeometryUi.hxx"
#include "navis/ItemList.hxx"
#include "navis/Navigation.hxx"
#include "navis/Wizard.hxx"
#include "register/Undo.hxx"
#include "toolbelt/Messages.hxx"
#include "vellum/Part.hxx"

namespace Velkor::CamUI {

namespace Code = GeometryTypeCode;

namespace {

// Markers in the dialog's item list. CollectTypes takes the items between a start and an end
// marker as rows, and accepts either start with either end.
constexpr int GeometryStart = 4088;
constexpr int GeometryEnd = 4089;
constexpr int BoundaryStart = 4094;
constexpr int BoundaryEnd = 4095;

// The range test relies on consecutive codes from the hub to the blade blend. Splitters have a
// code outside that range and need a test of their own.
bool IsMultiBlade(int type)
{
    return (type >= Code::Hub && type <= Code::BladeBlend) || type == Code::Splitters;
}

// The legacy action set of a parameter-object class; the two last lines of
// the table are the block's own.
struct ClassActions {
    // A pointer to the class id rather than its value, so that the id is read when InstallActions
    // compares it and not when this table is initialised.
    const int* classId;
    UI_PARAM_geom_action_t select;
    UI_PARAM_geom_action_t edit;
    UI_PARAM_geom_action_t reselect;
    UI_PARAM_geom_action_t display;
    UI_PARAM_geom_action_t hasGeometry;
    UI_PARAM_geom_action_t wallValid;
};

// The class must match exactly, so a derived class does not get the actions of its base from here.
// Two of the sets use one function for both select and edit. A null last entry means that the
// class has no wall check, and then no "Automatic Walls" toggle is made either.
const ClassActions HostActionSets[] = {
    {&Velkor::PMOP_cvClassId, &UI_PMOP_act_on_select, &UI_PMCV__act_on_edit, &UI_PMCV__act_on_reselect,
     &UI_PMOP_act_on_display, &UI_PMOP_act_on_has_geom, nullptr},
    {&Velkor::PMOP_fcClassId, &UI_PMFC__act_on_select, &UI_PMFC__act_on_edit, &UI_PMFC__act_on_reselect,
     &UI_PMFC__act_on_display, &UI_PMFC__act_on_has_geom, &UI_PMFC__is_wall_valid},
    {&Velkor::PMOP_vlClassId, &UI_PMVL__act_on_select, &UI_PMVL__act_on_edit, &UI_PMVL__act_on_reselect,
     &UI_PMVL__act_on_display, &UI_PMVL__act_on_has_geom, nullptr},
    {&Velkor::SCOPRClassId, &UI_SCOP__act_on_edit, &UI_SCOP__act_on_edit, &UI_SCOP__act_on_reselect,
     &UI_SCOP__act_on_display, &UI_SCOP__act_on_has_geom, &UI_SCOP__is_wall_valid},
    {&Velkor::PMOP_pmClassId, &UI_PMPM__act_on_edit, &UI_PMPM__act_on_edit, &UI_PMPM__act_on_reselect,
     &UI_PMPM__act_on_display, &UI_PMPM__act_on_has_geom, nullptr},
};

// Classes whose action set the host installs itself.
const int* const HostInstalledClasses[] = {&Velkor::PMOP_zlClassId, &Velkor::PMOP_plClassId, &Velkor::PMOP_vazlClassId};

// Classes whose geometry the geometry group dialog edits (planar milling has a rule of its own).
const int* const GeometryGroupClasses[] = {
    &Velkor::PMOP_cvClassId,   &Velkor::PMOP_fcClassId, &Velkor::PMOP_plClassId,   &Velkor::PMOP_zlClassId,
    &Velkor::PMOP_vazlClassId, &Velkor::SCOPRClassId,   &Velkor::MILL_geomClassId, &Velkor::MILL_areaClassId};

// A rule against mixing geometry kinds in one operation: pressing `pressed`
// while `fires` holds shows the two lines.
struct MixingCheck {
    // The block comes as an untyped pointer with a plain function, which lets the rules in the
    // table be lambdas without captures. The rules ask about types through Has and need to know
    // nothing of GeometryCi.
    bool (*has)(void* block, int type);
    void* block;
    bool planarMilling;
    bool Has(int type) const { return has(block, type); }
    // In planar milling walls do not count against the face geometry, so the rules between blank
    // boundaries and walls stay silent there. The rule between part boundaries and walls asks Has
    // directly and applies to planar milling too.
    bool Walls() const { return !planarMilling && Has(Code::Walls); }
};

struct MixingRule {
    int pressed;
    bool (*fires)(const MixingCheck& check);
    const char* first;
    const char* second;
};

constexpr const char* PartMix = "%s can not mix Part Geometry with Part Boundaries.";
constexpr const char* BlankMix = "%s can not mix Blank Geometry with Blank Boundaries.";
constexpr const char* CheckMix = "%s can not mix Check Bodies with Check Boundaries.";
constexpr const char* WallMix = "%s can not mix Part Boundaries with Wall Geometry.";
constexpr const char* FaceMix = "%s can not mix Face Geometry (Blank Boundaries) with Wall Geometry and Cut Area.";

// The order matters, because MixingRuleWarns stops at the first rule that fires. For blank
// boundaries the rule for walls together with cut area stands before the rules for each alone;
// placed after them it would never be reached, and the user would be told to remove only one of
// the two.
const MixingRule MixingRules[] = {
    {Code::Part, [](const MixingCheck& c) { return c.Has(Code::PartBoundaries); }, PartMix,
     "To select Part Geometry, remove Part Boundaries."},
    {Code::Blank, [](const MixingCheck& c) { return c.Has(Code::BlankBoundaries); }, BlankMix,
     "To select Blank Geometry, remove Blank Boundaries."},
    {Code::Check, [](const MixingCheck& c) { return c.Has(Code::CheckBoundaries); }, CheckMix,
     "To select Check Bodies, remove Check Boundaries."},
    {Code::PartBoundaries, [](const MixingCheck& c) { return c.Has(Code::Part); }, PartMix,
     "To select Part Boundaries, remove Part Geometry."},
    {Code::PartBoundaries, [](const MixingCheck& c) { return c.Has(Code::Walls); }, WallMix,
     "To select Part Boundaries, remove Wall Geometry."},
    {Code::BlankBoundaries, [](const MixingCheck& c) { return c.Has(Code::Blank); }, BlankMix,
     "To select Blank Boundaries, remove Blank Geometry."},
    {Code::BlankBoundaries, [](const MixingCheck& c) { return c.Walls() && c.Has(Code::CutArea); }, FaceMix,
     "To select Blank Boundaries, remove Wall Geometry and Cut Area."},
    {Code::BlankBoundaries, [](const MixingCheck& c) { return c.Walls(); }, FaceMix,
     "To select Blank Boundaries, remove Wall Geometry."},
    {Code::BlankBoundaries, [](const MixingCheck& c) { return c.Has(Code::CutArea); }, FaceMix,
     "To select Blank Boundaries, remove Cut Area."},
    {Code::CheckBoundaries, [](const MixingCheck& c) { return c.Has(Code::Check); }, CheckMix,
     "To select Check Boundaries, remove Check Bodies."},
    {Code::CutArea, [](const MixingCheck& c) { return c.Has(Code::BlankBoundaries); }, FaceMix,
     "To select Cut Area, remove Blank Boundaries."},
    {Code::Walls, [](const MixingCheck& c) { return !c.planarMilling && c.Has(Code::BlankBoundaries); }, FaceMix,
     "To select Wall Geometry, remove Blank Boundaries."},
    {Code::Walls, [](const MixingCheck& c) { return c.Has(Code::PartBoundaries); }, WallMix,
     "To select Wall Geometry, remove Part Boundaries."},
};

// "CAM.GeometryCiBuilder" operations, with the builder's tag first: the
// floor plane's store takes the plane's tag, the others give the tag of a
// geometry builder.
constexpr int AskHubGeometryOperation = 3;
constexpr int AskShroudGeometryOperation = 4;
constexpr int AskBladeGeometryOperation = 5;
constexpr int AskBladeBlendGeometryOperation = 6;
constexpr int AskSplittersGeometryOperation = 7;
constexpr int StoreFloorPlaneOperation = 9;
constexpr int AskHoleBossGeometryOperation = 10;
constexpr int AskCutVolumeGeometryOperation = 11;
// "Features.Feature" (volume record tag): shows the feature's cut volume.
constexpr int PreviewFeatureVolumeOperation = 13;

// "CAM.Geometry" (geometry tag, current flag): hands the geometry its
// current flag before its group dialog edits it.
constexpr int StoreGeometryCurrentFlagOperation = 1;

// The multi-blade dialogs by the "CAM.GeometryCiBuilder" operation that gives their builder.
struct MultiBladeDialog {
    int type;
    int operation;
    const char* className;
};

// EditMultiBladeGeometry searches this table by type. A type that IsMultiBlade accepts but that
// has no line here would open no dialog.
const MultiBladeDialog MultiBladeDialogs[] = {
    {Code::Hub, AskHubGeometryOperation, "Velkor::CamUI::MultiBladeHubGeometry"},
    {Code::Shroud, AskShroudGeometryOperation, "Velkor::CamUI::MultiBladeShroudGeometry"},
    {Code::Blade, AskBladeGeometryOperation, "Velkor::CamUI::MultiBladeBladeGeometry"},
    {Code::BladeBlend, AskBladeBlendGeometryOperation, "Velkor::CamUI::MultiBladeBladeBlendGeometry"},
    {Code::Splitters, AskSplittersGeometryOperation, "Velkor::CamUI::MultiBladeSplittersGeometry"},
};

// Splitters show their own geometry and that of each splitter's parts.
constexpr int SplitterDisplayTypes[] = {7119, 7124, 7120, 7125, 7121, 7126, 7122, 7127, 7123, 7128};

// The tag an operation of "CAM.GeometryCiBuilder" answers for the builder.
Velkor::OM::tag_t AskGeometryCiTag(CamBuilder::GeometryCiBuilder* builder, int operation)
{
    Velkor::OM::tag_t answer = 0;
    // A query: unanswered, no tag.
    static_cast<void>(Journalled("CAM.GeometryCiBuilder")->Call(operation, {OM_ask_object_tag(builder), &answer}));
    return answer;
}

const char* TextOrEmpty(const char* text) { return text ? text : ""; }

// What the hole/boss row's "Display" shows: the sets of the hole/boss
// builder when it holds any, else the object's cylindrical geometry.
struct HoleBossShown {
    // At most one of the two is set, since HoleBossShownOf looks for cylindrical geometry only
    // when the builder holds no sets. Any() decides whether the row's display button can be
    // pressed.
    CamBuilder::HoleBossGeom* sets = nullptr;
    Velkor::OM::Object* cylindrical = nullptr;
    bool Any() const { return sets || cylindrical; }
};

// The feature set a tag parameter of the object names, null when it names none.
Velkor::Cam::IFeatureSet* FeatureSetOf(Velkor::PARAM* param, int type)
{
    const Velkor::OM::tag_t set = PARAM_ask_tag(param, type);
    return set ? dynamic_cast<Velkor::Cam::IFeatureSet*>(OM_ask_object_of_tag(set)) : nullptr;
}

// The first cylindrical geometry of the object whose hole/boss tag names a
// feature set decides: it is shown when the set holds a feature.
Velkor::OM::Object* CylindricalGeometryOf(Velkor::PARAM* param)
{
    // Objects that are not cylindrical geometry, or whose tag names no feature set, are passed
    // over. The first one with a set ends the search even if the set is empty: with an empty set
    // first and one of three features second, nothing is shown.
    for (Velkor::OM::Object* object : PARAM_ask_geometry_objects(param)) {
        auto* cylinder = ObjectAs<Velkor::Cam::CylindricalGeometry>(object, Velkor::Cam::CylindricalGeometryClassId);
        if (Velkor::Cam::IFeatureSet* set = cylinder ? FeatureSetOf(cylinder, Code::HoleBoss) : nullptr)
            return set->AskFeatureCount() > 0 ? cylinder : nullptr;
    }
    return nullptr;
}

HoleBossShown HoleBossShownOf(CamBuilder::GeometryCiBuilder* builder, Velkor::PARAM* param)
{
    HoleBossShown shown;
    CamBuilder::HoleBossGeom* holeBoss = builder ? builder->GetHoleBossGeom() : nullptr;
    if (holeBoss && holeBoss->GetSetCount() >= 1)
        shown.sets = holeBoss;
    else
        shown.cylindrical = param ? CylindricalGeometryOf(param) : nullptr;
    return shown;
}

} // namespace

// Without a parameter object nothing is set up and the block stays empty. The builder and the item
// list are stored before init, because implement_init returns early without a builder and
// CollectTypes reads the item list.
void GeometryCi::InitCreate(Velkor::PARAM* param, CamBuilder::GeometryCiBuilder* builder, CAM_items_list_s* items)
{
    if (!param)
        return;
    if (!(GetOmFlags() & 0x4))
        OM__log(this);
    set_m_builder(builder);
    set_m_itemList(items);
    init(param);
    post_init();
}

GeometryCi* GeometryCiFactory::Create(Velkor::PARAM* param, CamBuilder::GeometryCiBuilder* builder,
                                      CAM_items_list_s* items)
{
    auto* object = static_cast<GeometryCi*>(Velkor::OM::ObjectFactory::CreateObject(GeometryCiClassId, 1, nullptr));
    // A null answer means the object could not be created. An object that is returned may still
    // have no rows, for example when param was null.
    if (!object)
        return nullptr;
    object->InitCreate(param, builder, items);
    return object;
}

// Null until implement_init has made the block data, and also afterwards when the block has no
// builder. Methods that the host may call at such a time test for it.
UI_PARAM_ci_geometry_data_s* GeometryCi::Record() const { return m_geomCiData ? &m_geomCiData->record : nullptr; }

// The index is the row number in the record. An index out of range gives null, as does a row whose
// item could not be made.
GeometryItems* GeometryCi::GetGeomItem(int index) const
{
    return index >= 0 && index < m_geomItems.length ? m_geomItems[index] : nullptr;
}

// Stores the parameter object even when there is no builder, but makes the record only with one.
// The steps depend on each other: InstallActions may read a list for each collected type and set
// the labels, and CreateGeomComp needs both the types and the labels.
void GeometryCi::implement_init(Velkor::OM::MethodicObject* data)
{
    auto* param = IsA(data, Velkor::PARAMClassId) ? static_cast<Velkor::PARAM*>(data) : nullptr;
    if (!param)
        return;
    set_m_paramObject(param);
    if (!m_builder)
        return;
    CMEM_pool_s* pool = GetMemoryPool();
    auto* blockData = static_cast<GeometryBlockData*>(CMEM_private_alloc_in_pool(pool, sizeof(GeometryBlockData)));
    // The zeros matter: the count starts at 0, currentRow at 0, and the lists, labels and actions
    // at null. Later code takes a null there as absent. The struct comes as raw pool memory, so no
    // constructor does this.
    std::memset(static_cast<void*>(blockData), 0, sizeof(GeometryBlockData));
    blockData->pool = pool;
    blockData->param = param;
    blockData->block = this;
    blockData->record.ui = UI_CAM_create_ui_obj(param, pool);
    blockData->record.turningBoundaryGroup = IsExactly(param, Velkor::TURN_bndClassId);
    set_m_geomCiData(blockData);
    CollectTypes(param);
    // With no rows there are no actions, no items and no preview body. The record itself stays, so
    // methods that loop over its count simply do nothing.
    if (Record()->count == 0)
        return;
    InstallActions(param);
    Record()->autoWalls = m_builder->GetAutoWallSelection() ? 1 : 0;
    CreateGeomComp();
    m_previewBody = PreviewBodyFactory::Create(true, false);
}

// Finds the first start marker and the first end marker and takes what lies between them. For the
// codes 4088, a, b, 4089 the markers are at 0 and 3, and a and b become candidates for rows 0 and
// 1.
void GeometryCi::CollectTypes(Velkor::PARAM* param)
{
    UI_PARAM_ci_geometry_data_s* record = Record();
    const int length = m_itemList && m_itemList->items ? m_itemList->count : 0;
    int opening = -1;
    int closing = -1;
    for (int i = 0; i < length && (opening < 0 || closing < 0); ++i) {
        const int code = m_itemList->items[i].code;
        if (opening < 0 && (code == GeometryStart || code == BoundaryStart))
            opening = i;
        if (closing < 0 && (code == GeometryEnd || code == BoundaryEnd))
            closing = i;
    }
    // A missing marker, or an end marker that comes before the start, leaves the record without
    // rows.
    if (opening < 0 || closing < 0 || opening >= closing)
        return;
    // The record holds twelve types; a list that names more gets the first twelve.
    for (int i = opening + 1; i < closing && record->count < UI_PARAM_max_geometry_types; ++i) {
        const GeometryType* entry = GeometryTypeOfItem(m_itemList->items[i].code);
        // Codes that are no geometry type and types the object does not use are passed over
        // without leaving a gap, so row numbers differ from positions in the item list. Types,
        // colours and names are parallel arrays and must be filled at the same index.
        if (!entry || PARAM_ask_status(param, entry->type) == ParameterUnused)
            continue;
        record->types[record->count] = entry->type;
        record->colours[record->count] = GeometryColour(*entry);
        record->names[record->count] = entry->name;
        ++record->count;
    }
}

// Three cases, tried in order: classes with a host set in the table, classes whose actions the
// host sets itself, and the rest, which get the block's own actions. Only that last case reads the
// geometry lists. In the first two the array of lists is not filled here, so code that uses it
// must test for null.
void GeometryCi::InstallActions(Velkor::PARAM* param)
{
    UI_PARAM_ci_geometry_data_s* record = Record();
    record->planarMilling = IsExactly(param, Velkor::PMOP_pmClassId);
    for (const ClassActions& set : HostActionSets) {
        if (!IsExactly(param, *set.classId))
            continue;
        record->selectAction = set.select;
        record->editAction = set.edit;
        record->reselectAction = set.reselect;
        record->displayAction = set.display;
        record->hasGeometryAction = set.hasGeometry;
        record->wallValidAction = set.wallValid;
        // Only this class gets preset labels and icons. CreateGeomComp recognises the case by
        // labels not being null.
        if (IsExactly(param, Velkor::PMOP_fcClassId))
            PresetFaceMillingRows();
        return;
    }
    for (const int* classId : HostInstalledClasses)
        if (IsExactly(param, *classId)) {
            UI_PMOP__set_geom_end_cb(record->ui, record);
            return;
        }
    if (record->turningBoundaryGroup)
        InstallTurningBoundaryActions(record);
    else
        InstallBlockActions(record);
    // Comes after the types are collected, since one list is read for each row. The block's own
    // actions work on these lists and do not read them from the object again on each press.
    ReadGeometryLists(*m_geomCiData);
}

void GeometryCi::PresetFaceMillingRows()
{
    UI_PARAM_ci_geometry_data_s* record = Record();
    CMEM_pool_s* pool = GetMemoryPool();
    record->labels =
        static_cast<const char**>(CMEM_private_alloc_in_pool(pool, sizeof(const char*) * UI_PARAM_max_geometry_types));
    record->icons =
        static_cast<const char**>(CMEM_private_alloc_in_pool(pool, sizeof(const char*) * UI_PARAM_max_geometry_types));
    // The loop covers all slots, not just the used ones, because the pool memory is not cleared
    // here. A row without a preset gets null, which CreateGeomComp turns into an empty text.
    for (int row = 0; row < UI_PARAM_max_geometry_types; ++row) {
        const FaceMillingRow* preset = row < record->count ? FaceMillingRowOf(record->types[row]) : nullptr;
        record->labels[row] = preset ? preset->label : nullptr;
        record->icons[row] = preset ? preset->icon : nullptr;
        if (row < record->count && record->types[row] == Code::BlankBoundaries)
            record->names[row] = "Specify Face Geometry";
    }
}

// Made on first use and kept for the life of the block. The block data, the array of lists and the
// preset labels all lie in it, so none of them is freed one by one; they go when implement_destroy
// deletes the pool.
CMEM_pool_s* GeometryCi::GetMemoryPool()
{
    if (!m_memoryPool)
        set_m_memoryPool(CMEM_private_create_pool(8, "GeometryCi component", __LINE__, __FILE__));
    return m_memoryPool;
}

// Keeps the counter in step with the array by changing both in one place. CheckItemCount asserts
// that they agree.
void GeometryCi::AppendItemObject(Velkor::UICOMP* item)
{
    set_m_geomItemObjects(m_geomItemObjects.length, item);
    set_m_geomCiCount(m_geomCiCount + 1);
}

// Makes one item for each row and puts it in two arrays. m_geomItems is indexed by row and may
// hold null, while m_geomItemObjects holds just the items the dialog shows, without gaps and with
// the toggle at the end.
void GeometryCi::CreateGeomComp()
{
    set_m_geomCiCount(0);
    UI_PARAM_ci_geometry_data_s* record = Record();
    if (!record || record->count == 0)
        return;
    const bool preset = record->labels != nullptr;
    bool floorLabel = false;
    // Asked once ahead of the loop, with no row and no record. A non-zero answer makes the cut
    // area row read "Specify Floor". Preset rows bring their own labels, so the question is
    // skipped for them.
    if (!preset && record->wallValidAction)
        floorLabel = record->wallValidAction(record->ui, 0, 0, nullptr) != 0;
    bool hasWallsRow = false;
    for (int row = 0; row < record->count; ++row)
        hasWallsRow = hasWallsRow || record->types[row] == Code::Walls;
    const bool wallsInherited = NCGEOM_is_inherited_geom_type(m_paramObject, Code::Walls);

    for (int row = 0; row < record->count; ++row) {
        const int type = record->types[row];
        const GeometryType* entry = GeometryTypeOf(type);
        GeometryItems* item = nullptr;
        if (type == Code::PartSpunOutline || type == Code::BlankSpunOutline) {
            item = SpunOutlineGeomFactory::Create(type == Code::PartSpunOutline ? m_builder->GetSpunOutlineGeomPart()
                                                                                : m_builder->GetSpunOutlineGeomBlank());
        } else {
            // Used without a null test, because CollectTypes takes its types from this same table
            // of geometry types. A type put into the record in another way would need an entry
            // there.
            const char* label = entry->label;
            const char* icon = entry->icon;
            const char* tooltip = entry->tooltip;
            if (preset) {
                label = TextOrEmpty(record->labels[row]);
                icon = TextOrEmpty(record->icons[row]);
                if (type == Code::BlankBoundaries)
                    tooltip = "Select or Edit the Face Geometry";
            } else if (type == Code::CutArea && floorLabel) {
                label = "Specify Floor";
            } else if (record->turningBoundaryGroup && type == Code::PartBoundaries) {
                icon = "geom_turn_featr";
            } else if (record->turningBoundaryGroup && type == Code::BlankBoundaries) {
                icon = "blank_tube_stock";
            }
            item = GeometryItemsFactory::Create(label, tooltip, icon);
        }
        // Stored even when it is null, so that the index in m_geomItems stays the row number. The
        // methods that walk the rows skip such an entry.
        set_m_geomItems(row, item);
        if (item)
            AppendItemObject(item);
    }
    record->mode = 0;

    const int current = record->currentRow;
    // The toggle needs a walls row and a wall check that answers non-zero for the current row.
    if (hasWallsRow && record->wallValidAction &&
        record->wallValidAction(record->ui, current, record->types[current], record) != 0) {
        set_m_geomWall(UICOMP_toggleFactory::Create("Automatic Walls", record->autoWalls != 0));
        // Inherited walls cannot be switched to automatic here. The toggle is bound to the
        // builder's "auto_wall_selection", while the copy in the record is kept in step by
        // AutoWallsChanged.
        m_geomWall->set_sensitivity(!wallsInherited);
        m_geomWall->set_parent_builder(m_builder, "auto_wall_selection");
        AppendItemObject(m_geomWall);
    }
    CheckItemCount();
}

void GeometryCi::CheckItemCount() const
{
    if (MACH__checking_level > 0 && m_geomCiCount != m_geomItemObjects.length)
        ERROR_assertion_failed(__FILE__, __LINE__, "m_geomCiCount == m_geomItemObjects.length");
}

int GeometryCi::ask_num_dialog_items()
{
    CheckItemCount();
    return m_geomCiCount;
}

// Fills as many entries as ask_num_dialog_items announced, so the caller's array must have at
// least that size. The second bound keeps the loop inside the array if the two counts should ever
// differ.
void GeometryCi::ask_dialog_items(MT_item_s* items)
{
    for (int i = 0; i < m_geomCiCount && i < m_geomItemObjects.length; ++i)
        FillSingleChildItem(items + i, m_geomItemObjects[i]);
}

void GeometryCi::dialog_post_constructor(DLG_cb_data_s* shown)
{
    // The actions get nothing but the record, so the dialog's builder has to be put there before a
    // button is pressed. The surface actions and the floor query read it from the record.
    if (UI_PARAM_ci_geometry_data_s* record = Record())
        record->parentBuilder = m_parentBuilder;
    if (m_builder)
        for (CamBuilder::SpunOutlineGeom* outline : {m_builder->GetSpunOutlineGeomPart(), m_builder->GetSpunOutlineGeomBlank()})
            if (outline)
                outline->UpdateOutline();
    // The outlines were updated just above, and their rows are refreshed afterwards so that they
    // show the new state.
    for (int row = 0; row < m_geomItems.length; ++row)
        if (GeometryItems* item = m_geomItems[row]; item && IsA(item, Velkor::CamUI::SpunOutlineGeomClassId)) {
            item->refresh_dialog();
            item->SetRowVisibility(true);
        }
    UICOMP::dialog_post_constructor(shown);
    // Last, because the sensitivity depends on the dialog's builder, for example through the floor
    // plane.
    UpdateSensitivity();
}

// Acts on each row of the type, not just the first. Without a record, or for a type the dialog
// does not list, it does nothing.
void GeometryCi::SetItemVisibility(int type, bool visible)
{
    UI_PARAM_ci_geometry_data_s* record = Record();
    for (int row = 0; record && row < record->count && row < m_geomItems.length; ++row)
        if (record->types[row] == type && m_geomItems[row])
            m_geomItems[row]->SetRowVisibility(visible);
}

void GeometryCi::SetItemLabel(int type, const Velkor::UString& text)
{
    UI_PARAM_ci_geometry_data_s* record = Record();
    for (int row = 0; record && row < record->count && row < m_geomItems.length; ++row)
        if (record->types[row] == type && m_geomItems[row] && m_geomItems[row]->GetGeomLabel())
            m_geomItems[row]->GetGeomLabel()->set_label(text.GetText());
}

void GeometryCi::EraseTemporaryDisplay() { DSS_TEMP_erase_temp_display(0); }

void GeometryCi::DisplayCylindricalGeometry(Velkor::OM::Object* geometry)
{
    if (geometry)
        UICAM_display_cylindrical_geometry(geometry, 2);
}

// Decides whether a type is edited in the geometry group dialog or through the installed actions.
// HasGeometry and RunSelection both ask it, so the answer about a type comes from the same place
// that edits it. The old-style setting turns the rule off for all classes.
bool GeometryCi::GeometryGroupRuleHolds(int type) const
{
    // Planar milling is settled before the table is searched: the group dialog is used just for
    // part, check and walls, and only when the operation is a profile along 3D curves.
    if (IsExactly(m_paramObject, Velkor::PMOP_pmClassId))
        return PMOP_is_3d_curve_profile(m_paramObject) &&
               (type == Code::Part || type == Code::Check || type == Code::Walls) &&
               !CAM_ask_run_old_style_geometry_dialogs();
    // Unlike the action table this accepts derived classes, and it does not look at the type at
    // all.
    for (const int* classId : GeometryGroupClasses)
        if (IsA(m_paramObject, *classId))
            return !CAM_ask_run_old_style_geometry_dialogs();
    return false;
}

// The geometry object belongs to the dialog's builder. Null for builders of other classes, and the
// callers then fall back to the actions.
Velkor::OM::Object* GeometryCi::ParentGeometryOf(int type) const
{
    if (IsA(m_parentBuilder, Velkor::CamBuilder::OperationBuilderClassId))
        return static_cast<CamBuilder::OperationBuilder*>(m_parentBuilder)->GetGeometry(type);
    if (IsA(m_parentBuilder, Velkor::CamBuilder::FeatureGeomBuilderClassId))
        return static_cast<CamBuilder::FeatureGeomBuilder*>(m_parentBuilder)->GetGeometry(type);
    return nullptr;
}

bool GeometryCi::HasGeometry(int type)
{
    // Own geometry that the group dialog edits is asked of its builder object, which may hold
    // changes the parameter object does not have yet. Inherited geometry skips this and is asked
    // of the parameter object or the action below.
    if (!NCGEOM_is_inherited_geom_type(m_paramObject, type) && GeometryGroupRuleHolds(type))
        if (auto* geometry = static_cast<CamBuilder::Geometry*>(ParentGeometryOf(type)))
            return geometry->HasGeometry();
    if (IsMultiBlade(type))
        return NCGEOM_ask_count_of_geom_type(m_paramObject, type) != 0;
    if (type == Code::Floor)
        return FloorPlaneOf(m_parentBuilder) != 0;
    if (type == Code::CutVolume)
        return PARAM_ask_tag(m_paramObject, Code::CutVolume) != 0;
    UI_PARAM_ci_geometry_data_s* record = Record();
    if (!record || !record->hasGeometryAction)
        return false;
    // The row is looked up by type rather than taken from currentRow, because the mixing rules ask
    // about types other than that of the pressed row.
    return record->hasGeometryAction(record->ui, RowOfType(type), type, record) != 0;
}

// The actions read the list of the row they are given, so a type is asked
// on a row of its own: the current one when it is of the type, else the
// first. Without such a row the current row goes, as the host's actions
// answer by type.
int GeometryCi::RowOfType(int type) const
{
    UI_PARAM_ci_geometry_data_s* record = Record();
    const int current = record->currentRow;
    if (current >= 0 && current < record->count && record->types[current] == type)
        return current;
    for (int row = 0; row < record->count; ++row)
        if (record->types[row] == type)
            return row;
    return current;
}

// The type has geometry for the mixing rules: another row may not mix with it.
bool GeometryCi::RowHasGeometry(int type)
{
    // With a single row there is nothing to mix with. A type the dialog does not list counts as
    // absent, even if the object holds such geometry, since the user could not remove it here.
    UI_PARAM_ci_geometry_data_s* record = Record();
    if (record->count < 2)
        return false;
    for (int row = 0; row < record->count; ++row)
        if (record->types[row] == type)
            return HasGeometry(type);
    return false;
}

// True means that the user has been warned and the selection must not open. The first rule that
// fires decides, so one press brings up one warning at most.
bool GeometryCi::MixingRuleWarns(int type)
{
    MixingCheck check{[](void* block, int other) { return static_cast<GeometryCi*>(block)->RowHasGeometry(other); },
                      this, Record()->planarMilling};
    for (const MixingRule& rule : MixingRules) {
        if (rule.pressed != type || !rule.fires(check))
            continue;
        const char* owner = IsA(m_paramObject, Velkor::OPRClassId) ? m_paramObject->AskName() : "Object";
        char* first = SM_sprintf(nat110(rule.first), owner);
        // The text goes through "%s" instead of being the format itself, so a percent sign in it
        // cannot be taken for a placeholder. The first line is a format on purpose and takes the
        // owner's name.
        char* second = SM_sprintf("%s", nat110(rule.second));
        const char* lines[2] = {first, second};
        const char buttons[2] = {1, 0};
        mtWarningDialog("Geometry Warning", lines, 2, 1, buttons);
        // The dialog has returned, so both lines can be freed. The array above only borrows them.
        SM_free(first);
        SM_free(second);
        return true;
    }
    return false;
}

void GeometryCi::UpdateSensitivity()
{
    UI_PARAM_ci_geometry_data_s* record = Record();
    for (int row = 0; record && row < record->count && row < m_geomItems.length; ++row) {
        if (!m_geomItems[row])
            continue;
        // RowOfType prefers the current row, so each row has to be current while its buttons are
        // worked out. With two rows of one type, each then answers for its own list and not for
        // the first. Afterwards currentRow is the last row with an item, so callers must not
        // expect their own row there.
        record->currentRow = row;
        UpdateRowSensitivity(row);
    }
}

void GeometryCi::UpdateRowSensitivity(int row)
{
    UI_PARAM_ci_geometry_data_s* record = Record();
    const int type = record->types[row];
    UICOMP* select = m_geomItems[row]->GetGeomSelectButton();
    UICOMP* display = m_geomItems[row]->GetGeomDisplayButton();
    // An item without both buttons has nothing to switch.
    if (!select || !display)
        return;
    auto set = [&](bool selectSensitive, bool displaySensitive) {
        select->set_sensitivity(selectSensitive);
        display->set_sensitivity(displaySensitive);
    };
    // The three cases up to the inheritance query are final and return at once: the previous
    // workpiece can only be shown, the floor of a user-defined tool can be neither chosen nor
    // shown, and automatic walls can only be shown.
    if (type == Code::PreviousIpw)
        return set(false, true);
    if (type == Code::Floor && IsA(m_paramObject, Velkor::PMOPClassId) && PMOP_has_user_defined_tool(m_paramObject))
        return set(false, false);
    if (type == Code::Walls && PARAM_ask_status(m_paramObject, GeometryParameter::AutoWallSelection) != ParameterUnused &&
        m_builder && m_builder->GetAutoWallSelection())
        return set(false, true);

    // Turning boundary groups have an inheritance query of their own.
    const bool inherited = record->turningBoundaryGroup ? UI_PARAM__turn_bnd_geom_is_inherited(m_paramObject, type)
                                                        : NCGEOM_is_inherited_geom_type(m_paramObject, type);
    const bool has = HasGeometry(type);
    // The select button serves both selecting and editing, so it is on when either is allowed.
    // Editing needs geometry that is the object's own. Boundaries may be edited when inherited
    // too, and the floor never counts as editable, so its button depends on maySelect alone.
    bool mayEdit = !inherited && has;
    if (type >= Code::PartBoundaries && type <= Code::TrimBoundaries)
        mayEdit = has;
    if (type == Code::Floor)
        mayEdit = false;
    bool maySelect = true;
    if (inherited && record->turningBoundaryGroup) {
        maySelect = !has;
    } else if (inherited) {
        // An inherited blank may come from a definition instead of from selected objects, and it
        // has no tag then. Definitions 3 to 8 with status 3 are treated as that case, and without
        // this test such a blank would look free to be selected.
        const bool derivedBlank = PARAM_ask_status(m_paramObject, GeometryParameter::BlankDefinition) == 3 &&
                                  PARAM_ask_int(m_paramObject, GeometryParameter::BlankDefinition) >= 3 &&
                                  PARAM_ask_int(m_paramObject, GeometryParameter::BlankDefinition) <= 8;
        maySelect = NCGEOM_get_tag_of_geom_index(m_paramObject, type) == 0 && !derivedBlank;
    }
    // A blocked operation allows no new selection. Its own geometry, if it has some, stays
    // editable: with mayEdit true and maySelect false the button is still on.
    if (IsA(m_paramObject, Velkor::OPRClassId) && OPR_ask_blocked(m_paramObject))
        maySelect = false;
    bool selectSensitive = mayEdit || maySelect;
    bool displaySensitive = has;
    // Repeats the rule for automatic walls from the record's flag, which AutoWallsChanged sets
    // from the toggle.
    if (type == Code::Walls && record->autoWalls == 1) {
        selectSensitive = false;
        displaySensitive = true;
    }
    // Overrides both results, because the hole/boss row can show either the builder's sets or
    // cylindrical geometry, and HasGeometry does not look at these.
    if (type == Code::HoleBoss) {
        selectSensitive = PARAM_ask_status(m_paramObject, Code::HoleBoss) != 3;
        displaySensitive = HoleBossShownOf(m_builder, m_paramObject).Any();
    }
    set(selectSensitive, displaySensitive);
}

OM::UpdateResult GeometryCi::update()
{
    UI_PARAM_ci_geometry_data_s* record = Record();
    if (!record)
        return OM::UpdateNotHandled;
    OM::UpdateResult result = OM::UpdateNotHandled;
    for (int row = 0; row < record->count && row < m_geomItems.length; ++row) {
        GeometryItems* item = m_geomItems[row];
        if (!item)
            continue;
        // Set before the press is handled, because the actions, RowOfType and preview_body read
        // the current row from the record.
        record->currentRow = row;
        // Answers 1 for select or edit and 2 for display. The loop ends at the first pressed row,
        // so one call handles one press; this also matters because handling it may rebuild the
        // dialog and moves currentRow.
        const int pressed = item->AskButtonActivated();
        if (pressed == 1) {
            PressSelectOrEdit(row, record->types[row]);
            result = OM::UpdateHandled;
            break;
        }
        if (pressed == 2) {
            PressDisplay(row, record->types[row]);
            break;
        }
        if (IsA(item, Velkor::CamUI::SpunOutlineGeomClassId) && item->ask_event())
            SpunOutlineChanged(record->types[row]);
    }
    // The toggle is no row of the record, so it is asked after the loop, also when a row was
    // pressed.
    if (m_geomWall && m_geomWall->ask_event()) {
        AutoWallsChanged();
        result = OM::UpdateHandled;
    }
    return result;
}

// Types with a dialog of their own are sent there, and without a builder such a press does
// nothing. The other types take the common path with the mixing rules, which the types handled
// here do not pass.
void GeometryCi::PressSelectOrEdit(int row, int type)
{
    if (IsMultiBlade(type)) {
        if (m_builder)
            EditMultiBladeGeometry(type);
        return;
    }
    if (type == Code::Floor) {
        if (m_builder)
            EditFloorPlane();
        return;
    }
    if (type == Code::HoleBoss) {
        if (m_builder)
            EditHoleBossGeometry();
        return;
    }
    if (type == Code::CutVolume) {
        if (m_builder)
            EditCutVolume(row);
        return;
    }
    SelectOrEditGeometry(row, type);
}

// The journalled operation answers with the tag of the geometry builder that the dialog then
// edits. The buttons are updated only when the dialog was really shown.
void GeometryCi::EditMultiBladeGeometry(int type)
{
    for (const MultiBladeDialog& dialog : MultiBladeDialogs) {
        if (dialog.type != type)
            continue;
        Velkor::OM::Object* builder = OM_ask_object_of_tag(AskGeometryCiTag(m_builder, dialog.operation));
        if (DialogShown(CreateNamedDialog(this, dialog.className, builder)))
            UpdateSensitivity();
    }
}

void GeometryCi::EditFloorPlane()
{
    DSS_REFRSH_refresh_display();
    PlaneUI::InitData* planeData = PlaneUI::InitDataFactory::Create(0);
    planeData->SetPlane(m_builder->GetFloorPlane());
    const int answer = EditNamedDialog(this, "Velkor::CamUI::CamPlaneDialog", planeData);
    // The plane is read before its carrier object is deleted. The carrier exists just for this one
    // dialog and does not own a place in the builder, so the plane has to be stored explicitly
    // below.
    const Velkor::OM::tag_t plane = planeData->GetPlane();
    OM_delete_object(planeData);
    // Stored only after OK, so that a cancelled dialog leaves the old plane in the builder. The
    // buttons are updated after any answer that shows the dialog ran.
    if (answer == OkResult)
        if (const int refused = Journalled("CAM.GeometryCiBuilder")
                                    ->Call(StoreFloorPlaneOperation, {OM_ask_object_tag(m_builder), plane}))
            ReportOnDialog(this, refused);
    if (DialogShown(answer))
        UpdateSensitivity();
}

void GeometryCi::EditHoleBossGeometry()
{
    const Velkor::OM::tag_t holeBoss = AskGeometryCiTag(m_builder, AskHoleBossGeometryOperation);
    if (holeBoss == 0)
        return;
    // A dialog that did not open changes nothing, so neither the buttons nor the parent dialog are
    // touched. Tag 0 above means that there is no hole/boss builder to edit.
    if (!DialogShown(EditNamedDialog(this, "Velkor::CamUI::HoleBossGeom", OM_ask_object_of_tag(holeBoss))))
        return;
    UpdateSensitivity();
    if (m_parentComp)
        m_parentComp->RebuildDialog();
}

void GeometryCi::EditCutVolume(int row)
{
    const Velkor::OM::tag_t cutVolume = AskGeometryCiTag(m_builder, AskCutVolumeGeometryOperation);
    // Whatever the cut-volume dialog answered, the block shows the volume as it is now.
    const bool shown =
        cutVolume != 0 && DialogShown(EditNamedDialog(this, "Velkor::CamUI::CutVolumeGeom", OM_ask_object_of_tag(cutVolume)));
    if (shown) {
        UpdateSensitivity();
        if (m_parentComp) {
            // The builder is told before the parent dialog is rebuilt, so that the rebuild sees
            // what the notification changed.
            NotifyGeometryChanged(Code::CutVolume, row);
            m_parentComp->RebuildDialog();
        }
    }
    UI_MFN_refresh(UI_CAM_ask_MFN());
}

void GeometryCi::NotifyGeometryChanged(int type, int row)
{
    // Only parameter builders take these notifications. For other builders the call is silently
    // ignored.
    if (!IsA(m_parentBuilder, Velkor::CamBuilder::ParamBuilderClassId))
        return;
    auto* builder = static_cast<CamBuilder::ParamBuilder*>(m_parentBuilder);
    builder->NotifyGeometryChange(type, row);
    builder->NotifyChange();
}

// The path of most rows: check the mixing rules, choose between select and edit, run the dialog,
// update the buttons, and after OK notify the builder and rebuild the parent dialog.
void GeometryCi::SelectOrEditGeometry(int row, int type)
{
    UI_PARAM_ci_geometry_data_s* record = Record();
    record->mode = 1;
    if (MixingRuleWarns(type))
        return;
    // Mode 0 means edit and 1 select, which RunSelection reads to pick the action. A row that
    // already has a part list thus opens the editor, an empty one the selection. It has to be
    // decided before the dialog runs, since the dialog may change the answer.
    record->mode = HasGeometry(type) ? 0 : 1;
    const int response = CommitParentAndSelect(row, type);
    UpdateSensitivity();
    // The buttons were updated for any answer, as even a cancelled dialog may have changed
    // something. Notification and rebuild need OK and a parent dialog.
    if (response != OkResult || !m_parentComp)
        return;
    NotifyGeometryChanged(type, row);
    m_parentComp->RebuildDialog();
}

// The legacy selection dialogs read the object, so the dialog's builder is
// committed first, without validation since the user is not done. Whatever
// the user does in the selection, validation on commit is then as it was.
int GeometryCi::CommitParentAndSelect(int row, int type)
{
    if (!IsA(m_parentBuilder, Velkor::CamBuilder::CamBuilderClassId))
        return RunSelection(row, type);
    auto* parent = static_cast<CamBuilder::CamBuilder*>(m_parentBuilder);
    // Lives until this function returns, so it covers both the commit and the whole selection. A
    // plain block around the commit alone would bring validation back while the dialog is still
    // open.
    ValidationSkipped skipped(parent);
    parent->Commit();
    return RunSelection(row, type);
}

// Gives the answer of the dialog, or Cancelled when neither the geometry group dialog nor an
// action applies.
int GeometryCi::RunSelection(int row, int type)
{
    UI_PARAM_ci_geometry_data_s* record = Record();
    // Each way out must pop this scope exactly once, which is why both handlers pop before they
    // rethrow. A scope left on the stack would stay in force for later selections.
    SEL_push_default_scope(3);
    int response = Cancelled;
    try {
        // The group dialog needs both the rule and a geometry object from the dialog's builder. If
        // either is missing, the action for the current mode runs.
        auto* geometry = GeometryGroupRuleHolds(type) ? static_cast<CamBuilder::Geometry*>(ParentGeometryOf(type)) : nullptr;
        if (geometry) {
            // The host's own bookkeeping before the group dialog: nothing shown depends on it.
            static_cast<void>(Journalled("CAM.Geometry")
                                  ->Call(StoreGeometryCurrentFlagOperation,
                                         {OM_ask_object_tag(geometry), geometry->GetCurrentFlag()}));
            response = EditNamedDialog(this, "Velkor::CamUI::GeometryGroup", geometry);
        } else if (UI_PARAM_geom_action_t action = record->mode == 0 ? record->editAction : record->selectAction) {
            // What the user did in the host's dialog decides, not that it ran.
            response = action(record->ui, row, type, record);
        }
    } catch (Velkor::Error::Exception& error) {
        // Adds this place to the error before passing it on, which is possible only for the
        // library's own exception type. The second handler covers the others.
        error.AddLocation(__FILE__, __LINE__);
        SEL_pop_default_scope();
        throw;
    } catch (...) {
        SEL_pop_default_scope();
        throw;
    }
    SEL_pop_default_scope();
    return response;
}

void GeometryCi::PressDisplay(int row, int type)
{
    // An earlier preview goes first, whatever the type, so that two displays do not overlap.
    delete_preview();
    UI_PARAM_ci_geometry_data_s* record = Record();
    if (IsMultiBlade(type)) {
        // Splitters are spread over ten stored types and shown one after another. The other blade
        // types are a single stored type each.
        if (type != Code::Splitters)
            return NCGEOM_display_camgeom_fr_dbase(m_paramObject, type, 2);
        for (int shown : SplitterDisplayTypes)
            NCGEOM_display_camgeom_fr_dbase(m_paramObject, shown, 2);
        return;
    }
    if (type == Code::Floor)
        return DisplayFloorPlane(m_paramObject, m_builder ? m_builder->GetFloorPlane() : 0);
    if (type == Code::HoleBoss) {
        EraseTemporaryDisplay();
        const HoleBossShown shown = HoleBossShownOf(m_builder, m_paramObject);
        if (shown.sets)
            shown.sets->Display();
        else
            DisplayCylindricalGeometry(shown.cylindrical);
        return;
    }
    if (type == Code::CutVolume) {
        CamBuilder::CutVolumeGeom* volume = m_builder ? m_builder->GetCutVolumeGeom() : nullptr;
        if (volume && volume->GetItemCount() >= 1)
            volume->Display();
        return;
    }
    // A blank defined by a block or derived from the part has no objects to highlight, so its
    // facets are shown as a preview in the blank colour. preview_body supplies them, and it
    // answers only while the blank row is the current one. Part offsets and other definitions go
    // on to the display action.
    if (type == Code::Blank && PARAM_ask_has_value(m_paramObject, GeometryParameter::BlankDefinition)) {
        const int definition = PARAM_ask_int(m_paramObject, GeometryParameter::BlankDefinition);
        if (definition == BlankDefinition::AutomaticBlock || BlankDefinition::IsDerived(definition)) {
            m_previewBody->SetUserDefinedColor(CP_ask_blank_geom_color());
            UIFW_run_preview(this, m_previewBody, m_previewBody->GetUserDefinedColor());
            return;
        }
    }
    record->mode = 2;
    if (record->displayAction)
        record->displayAction(record->ui, row, type, record);
}

void GeometryCi::SpunOutlineChanged(int type)
{
    if (!m_builder)
        return;
    CamBuilder::SpunOutlineGeom* part = m_builder->GetSpunOutlineGeomPart();
    CamBuilder::SpunOutlineGeom* blank = m_builder->GetSpunOutlineGeomBlank();
    // Committed first, because the boundary lists read further down come from the object and must
    // contain the new outline.
    if (CamBuilder::SpunOutlineGeom* changed = type == Code::PartSpunOutline ? part : blank)
        changed->Commit();
    // A blank that is the part's outline follows the part.
    if (type == Code::PartSpunOutline && blank &&
        SpunOutlineGeom::GenerationTypeOf(blank->GetOption()) == SpunOutlineGeom::GenerationTypeOf(SpunOutlineGeom::SameAsPart))
        blank->Commit();
    UI_PARAM_ci_geometry_data_s* record = Record();
    // The boundaries follow the outlines: the first part and blank boundary rows read theirs again.
    for (int boundary : {Code::PartBoundaries, Code::BlankBoundaries}) {
        // The array of lists may be null when the host's actions are installed, and then there is
        // nothing to read again. The old list is deleted before its slot is filled, and the break
        // limits this to the first row of each boundary type.
        for (int row = 0; record->lists && row < record->count; ++row) {
            if (record->types[row] != boundary)
                continue;
            RING_delete(record->lists[row]);
            record->lists[row] = ReadGeometryList(*m_geomCiData, boundary);
            break;
        }
    }
    UpdateSensitivity();
}

// Brings the record in line with the toggle. Turning it on while walls are selected needs the
// user's consent, because the selected walls are then removed; turning it off, or on without
// walls, asks nothing.
void GeometryCi::AutoWallsChanged()
{
    UI_PARAM_ci_geometry_data_s* record = Record();
    record->autoWalls = m_geomWall->ask_value() ? 1 : 0;
    if (record->autoWalls == 1 && HasGeometry(Code::Walls)) {
        const char* line = "All selected Wall Geometry objects will be removed. \n"
                           "Do you still wish to use Automatic Wall Identification?";
        const char buttons[2] = {1, 1};
        if (mtWarningDialog("Wall Geometry Already Defined", &line, 1, 1, buttons) == OkResult) {
            for (int row = 0; row < record->count; ++row)
                if (record->types[row] == Code::Walls && record->reselectAction) {
                    // The removal is the same action that the host calls for a reselect, and it
                    // gets its row and the current row set alike. Only the first walls row is
                    // cleared.
                    record->currentRow = row;
                    record->reselectAction(record->ui, row, Code::Walls, record);
                    break;
                }
        } else {
            // The user keeps the walls: the toggle, and the builder it is bound to, turn off again.
            record->autoWalls = 0;
            m_geomWall->set_value(false);
        }
    }
    // Runs on all paths, since the walls row depends on the flag even when the user declined.
    UpdateSensitivity();
}

namespace {

// One value shared by all blocks. Empty means that the environment has not been read yet, which is
// different from a stored false.
std::optional<bool> cutVolumePreview;

} // namespace

bool GeometryCi::CutVolumePreviewEnabled()
{
    if (!cutVolumePreview)
        cutVolumePreview = Velkor::System::EnvironmentVariable("VQII_CAM_CUT_VOLUME_PREVIEW").IsEnabled();
    return *cutVolumePreview;
}

// The next call of CutVolumePreviewEnabled reads the environment variable again. Without this a
// change of the variable goes unnoticed once it has been read.
void GeometryCi::ForgetCutVolumePreview() { cutVolumePreview.reset(); }

// Removes the preview in any case. The rest, showing the cut volumes of the features, needs both a
// parameter object and the environment switch.
void GeometryCi::deactivate()
{
    UICOMP::deactivate();
    delete_preview();
    if (!m_paramObject || !CutVolumePreviewEnabled())
        return;
    // The object itself comes first, then its members. Members that are no parameter objects, that
    // name no feature set, or whose features have no volume are passed over below.
    std::vector<Velkor::OM::Object*> visited = PARAM_ask_member_objects(m_paramObject);
    visited.insert(visited.begin(), m_paramObject);
    for (Velkor::OM::Object* object : visited) {
        auto* param = ObjectAs<Velkor::PARAM>(object, Velkor::PARAMClassId);
        Velkor::Cam::IFeatureSet* set = param ? FeatureSetOf(param, Code::CutVolume) : nullptr;
        for (int index = 0; set && index < set->AskFeatureCount(); ++index) {
            auto* feature = dynamic_cast<Velkor::Cam::Feature*>(set->AskFeature(index));
            if (Velkor::OM::Object* volume = feature ? feature->GetVolume() : nullptr)
                static_cast<void>(AcceptedOrReported(
                    this, Journalled("Features.Feature")->Call(PreviewFeatureVolumeOperation, {OM_ask_object_tag(volume)})));
        }
    }
    UI_MFN_refresh(UI_CAM_ask_MFN());
}

// The facets of the blank derived from the part, for the host preview.
void GeometryCi::preview_body(int* count, int** facets)
{
    *count = 0;
    *facets = nullptr;
    // The outputs are already set to zero and null, so leaving here means no preview. Only the
    // blank row with a definition goes further, and that is decided by currentRow.
    UI_PARAM_ci_geometry_data_s* record = Record();
    if (!record || record->currentRow < 0 || record->currentRow >= record->count ||
        record->types[record->currentRow] != Code::Blank ||
        !PARAM_ask_has_value(m_paramObject, GeometryParameter::BlankDefinition))
        return;
    const int definition = PARAM_ask_int(m_paramObject, GeometryParameter::BlankDefinition);
    // A fresh list of the part, read just for this calculation. It lies in the block's pool but is
    // deleted again below, as otherwise repeated previews would fill the pool until the block is
    // destroyed.
    RING_header_s* part = CAMGEOM_create_list_in_pool(GetMemoryPool(), GetMemoryPool());
    CAMGEOM_init_list_custom(part, 0, 0);
    static_cast<void>(NCGEOM_read_camgeom_list_wo_app(m_paramObject, part, Code::Part)); // unread: no facets
    CamBuilder::DerivedBlank* derived = nullptr;
    bool computed = true;
    int computedCount = 0;
    int* computedFacets = nullptr;
    // Any definition that is neither an automatic block nor derived leaves computed true and the
    // count 0, so the host gets an empty result and no error is reported.
    if (definition == BlankDefinition::AutomaticBlock) {
        double offsets[6];
        double csys[12];
        PARAM_ask_doubles(m_paramObject, GeometryParameter::BlockOffsets, 6, offsets);
        PARAM_ask_block_csys(m_paramObject, csys);
        derived = CamBuilder::DerivedBlankBlockFactory::Create(CONTEXT_ask_work_part(), part, csys);
        computed = derived->ComputeBlock(offsets, &computedCount, &computedFacets);
    } else if (BlankDefinition::IsDerived(definition)) {
        derived = CamBuilder::DerivedBlankDefinitionFactory::Create(CONTEXT_ask_work_part(), m_paramObject, part);
        computed = derived->ComputeDefinition(PARAM_ask_double(m_paramObject, GeometryParameter::DerivedBlankA),
                                              PARAM_ask_double(m_paramObject, GeometryParameter::DerivedBlankB),
                                              PARAM_ask_double(m_paramObject, GeometryParameter::PartOffset),
                                              definition - 6, &computedCount, &computedFacets);
    }
    // Not deleted at once but entered for deletion by the update. The part list goes only after
    // the calculation, because the derived blank was created with it.
    if (derived)
        UPDATE_log_object_to_delete(derived);
    CAMGEOM_delete_list(part);
    if (!computed) {
        // A failed calculation also removes the preview that is on screen, so that an outdated
        // blank does not stay beside the error.
        delete_preview();
        ReportOnBlock(this, 3776608, nullptr, 0);
    } else if (computedCount >= 1) {
        *facets = static_cast<int*>(SM_alloc(sizeof(int) * static_cast<std::size_t>(computedCount)));
        // The caller gets a copy in memory of its own, because the computed array is freed at the
        // end. The size is in bytes: three facet tags take three times the size of an int.
        std::memcpy(*facets, computedFacets, sizeof(int) * static_cast<std::size_t>(computedCount));
        *count = computedCount;
    }
    SM_free(computedFacets);
}

// The preview goes before the body that draws it, and the pointer is cleared so that a second call
// does not delete it twice.
void GeometryCi::implement_destroy()
{
    delete_preview();
    if (m_previewBody) {
        OM_delete_object(m_previewBody);
        m_previewBody = nullptr;
    }
    UpdateHostModel(this);
    // Last, because the record, its arrays and the lists lie in this pool. After this the pointers
    // into it must not be used.
    if (m_memoryPool) {
        CMEM_private_delete_pool(m_memoryPool);
        set_m_memoryPool(nullptr);
    }
}

} // namespace Velkor::CamUI
