/*
 * Ties one row of the set list to its builder set: it creates the selection, sets up the child
 * widgets, decides which entities can be picked and turns widget events into an update type for
 * the row's owner. InitCreate configures the selection from the geometry's options, while
 * UpdateSelectionFilter later keeps the methods already chosen. Candidates reach AcceptEntity by
 * two paths, the collector callback and FilterEntity, so both apply the same test against the
 * geometry's sets. The set is fetched through GetSetBuilder when needed, and a row without a set
 * is a state the methods allow for.
 */
#include "geometry/CamUI_GeometrySet.hxx"

#include <cstdio>
#include <string>
#include <vector>

#include "artisan/GeometrySetBuilder.hxx"
#include "blocks/ScSelection.hxx"
#include "forma/DialogItem.hxx"
#include "frameset/GwifLocation.hxx"
#include "frameset/Handles.hxx"
#include "frameset/PropertyFramework.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_ErrorReport.hxx"
#include "framework/CamUI_FloatingLabel.hxx"
#include "framework/CamUI_NestedDialog.hxx"
#include "geometry/CamUI_CustomData.hxx"
#include "geometry/CamUI_GeometrySelection.hxx"
#include "geometry/CamUI_MaterialSide.hxx"
#include "kernos/Error.hxx"
#include "kernos/Memory.hxx"
#include "kernos/System.hxx"
#include "machina/ToolDisplay.hxx"
#include "vellum/EntityType.hxx"

namespace Velkor::CamUI {

namespace {

namespace CB = Velkor::CamBuilder;

constexpr const char* ToolPositionChoices[] = {"##01On", "Tanto"};
constexpr const char* IgnoreLoopsChoices[] = {"None", "All", "Specify"};
// Position of "Specify" in IgnoreLoopsChoices, compared with the set's "loops_status" property.
// Reordering the choices means changing this value too.
constexpr int LoopsSpecify = 2;
constexpr int LoopsFlag = 0x80;
// Any one of these bits shows the custom group. LoopsFlag is not among them, so flags of 0x80
// alone show the group only while the set has loops to ignore.
constexpr int CustomDataFlags = 0x8000 | 0x2 | 0x8 | 0x10;
constexpr int NumberLabelItemType = 5;
constexpr int NumberLabelOffset = 30;
constexpr int FeatureRecordType = 205;
constexpr const char* CustomLoopsDialog = "Velkor::CamUI::CustomLoops";

// The host's answer for a set's collector filter: the row decides.
bool AcceptCollectedEntity(void* clientData, Velkor::OM::tag_t entity)
{
    // The client data is the selection registered in implement_init, and the row is found as its
    // parent. A selection without such a parent is not restricted.
    auto* selection = static_cast<GeometrySelection*>(clientData);
    auto* row = selection ? dynamic_cast<GeometrySet*>(selection->ask_parent()) : nullptr;
    return !row || row->AcceptEntity(entity);
}

std::string SetNumberText(int number)
{
    char text[32];
    std::snprintf(text, sizeof text, nat110("%d"), number);
    return text;
}

} // namespace

// The cast gives null both for a missing builder and for one of another type, so callers have one
// case to check.
CB::GeometrySet* GeometrySet::GetSetBuilder() const { return dynamic_cast<CB::GeometrySet*>(GetBuilder()); }

CB::Geometry* GeometrySet::OwningGeometry() const
{
    CB::GeometrySet* set = GetSetBuilder();
    return set ? set->GetGeometry() : nullptr;
}

void GeometrySet::InitCreate(CB::GeometrySet* set)
{
    init(set);
    post_init();
    // Passing true takes the rules from the geometry's options and ignores any methods the
    // selection already holds.
    if (set)
        ConfigureSelection(set->GetGeometry(), true);
}

void GeometrySet::implement_init(Velkor::OM::MethodicObject* data)
{
    CB::GeometrySet* set = dynamic_cast<CB::GeometrySet*>(data);
    // The geometry owns its sets.
    set_delete_builder_on_destroy(false);
    Velkor::UICOMP::SetBuilder(set);
    set_m_customData(CustomDataFactory::Create(set, false));
    set_m_selection(GeometrySelectionFactory::Create(set ? set->GetSelection() : nullptr));
    // The client data must stay a GeometrySelection pointer, because the callback casts the void
    // pointer straight back to that type.
    if (m_selection)
        m_selection->set_collector_filter_cb(&AcceptCollectedEntity, m_selection);
    create_tree(data, set != nullptr);
    // The number label is made at most once, and only for a row with a set while the number
    // display is switched on. Otherwise m_gwif can stay null, which UpdateSetNumberLabel checks
    // for.
    if (!set || m_gwif || !CB::GEOMETRY__IsShowSetNumberGwif())
        return;
    CB::Geometry* geometry = set->GetGeometry();
    const int listed = geometry ? static_cast<int>(geometry->GetSets().size()) : 0;
    // A set the geometry does not list yet takes the next number: with 3 sets listed it gets 4. In
    // the other cases the label starts at 1 until SetSetNumber replaces the text.
    const int number = geometry && geometry->IndexOf(set) < 0 ? listed + 1 : 1;
    const std::string text = SetNumberText(number);
    auto* item = static_cast<MT_item_s*>(SM_alloc(sizeof(MT_item_s)));
    MT_initialize_item(item);
    item->type = NumberLabelItemType;
    item->text = text.c_str();
    set_m_gwif(Velkor::UIFW_gwif_dialogFactory::Create(0, item, nullptr, 1));
    SM_free(item);
}

void GeometrySet::set_default_configuration()
{
    UICOMP::set_default_configuration();
    // Each child is checked on its own, so a row that lacks some of them still gets the others
    // configured. The counts passed to set_choices and set_members must match the lengths of their
    // arrays.
    if (m_toolPosition) {
        m_toolPosition->set_label("Tool Position");
        m_toolPosition->set_choices(2, ToolPositionChoices);
    }
    if (m_draftAngle)
        m_draftAngle->set_label("Curve Draft Angle");
    if (m_nextRow) {
        m_nextRow->set_label("Start Next Row");
        m_nextRow->set_icon("topology_start_next_row");
    }
    if (m_customData)
        m_customData->set_label("Custom Data");
    if (m_ignoreLoopsStatus) {
        m_ignoreLoopsStatus->set_label("Ignore Loops");
        m_ignoreLoopsStatus->set_choices(3, IgnoreLoopsChoices);
    }
    if (m_ignoreSpecifyButton) {
        m_ignoreSpecifyButton->set_label("Specify Loops to Ignore");
        m_ignoreSpecifyButton->set_icon("mw_tools_surfpatch");
    }
    if (m_customGroup) {
        m_customGroup->set_label("Custom Data");
        Velkor::UICOMP* members[] = {m_customData, m_ignoreLoopsStatus, m_ignoreSpecifyButton};
        m_customGroup->set_members(3, members);
        m_customGroup->set_expanded(false);
    }
    if (m_selection) {
        m_selection->SetInferInterpartSCSelection(true);
        m_selection->set_scope(3);
        m_selection->SetUpdateOption(2);
    }
}

bool GeometrySet::IsEmpty()
{
    // The builder set has the last word when there is one. Without it the selection answers, and a
    // row with neither counts as empty.
    if (CB::GeometrySet* set = GetSetBuilder())
        return set->IsEmpty();
    return !m_selection || m_selection->ask_is_empty();
}

int GeometrySet::GetNumberOfItems()
{
    // Emptiness is asked first, so a set that reports itself empty gives 0 whatever ids the
    // selection lists.
    if (IsEmpty() || !m_selection)
        return 0;
    return static_cast<int>(m_selection->ask_all_selected_eids().size());
}

bool GeometrySet::HasCustomData() { return m_customData && m_customData->HasCustomData(); }

void GeometrySet::UpdateOptionVisibility()
{
    CB::GeometrySet* set = GetSetBuilder();
    // Settings can be non-null only if the set is, which is why the lines below call the set after
    // checking just the settings or a flag taken from them.
    CB::GeometrySetSettings* settings = set ? set->GetDialogSettings() : nullptr;
    if (m_materialSide)
        m_materialSide->SetReverseVisibility(set && set->HasMaterialSide());
    if (m_toolPosition)
        m_toolPosition->set_visibility(settings && settings->toolPosition);
    if (m_draftAngle)
        m_draftAngle->set_visibility(settings && settings->draftAngle && set->HasDraftAngle());
    if (m_nextRow)
        m_nextRow->set_visibility(settings && settings->nextRow);
    const int flags = settings ? settings->flags : 0;
    // Loops to ignore take precedence: the group is shown even if no bit of CustomDataFlags is
    // set, and the return keeps the code below from hiding the loop widgets again. The specify
    // button appears only while the status is "Specify".
    if ((flags & LoopsFlag) && set->HasLoopsToIgnore()) {
        if (m_customGroup)
            m_customGroup->set_visibility(true);
        if (m_ignoreLoopsStatus) {
            m_ignoreLoopsStatus->set_visibility(true);
            m_ignoreLoopsStatus->refresh_dialog();
        }
        if (m_ignoreSpecifyButton)
            m_ignoreSpecifyButton->set_visibility(
                Velkor::Property::Framework::GetInteger(set, "loops_status") == LoopsSpecify);
        return;
    }
    if (m_customGroup)
        m_customGroup->set_visibility((flags & CustomDataFlags) != 0);
    if (m_ignoreLoopsStatus)
        m_ignoreLoopsStatus->set_visibility(false);
    if (m_ignoreSpecifyButton)
        m_ignoreSpecifyButton->set_visibility(false);
}

void GeometrySet::UpdateSelectionFilter(CB::Geometry* geometry)
{
    if (!m_selection)
        return;
    // An empty row starts from a filter with nothing enabled, so types left from earlier content
    // do not linger. A filled row keeps its filter as the starting point.
    if (IsEmpty())
        SEL_disable_all_types(m_selection->ask_filter());
    // Passing false keeps the methods now active in the selection. The owning geometry stands in
    // when the caller gives none.
    ConfigureSelection(geometry ? geometry : OwningGeometry(), false);
}

// Works in three stages: choose the face, curve and body rules, enable entity types according to
// the geometry's categories, then shut the filter if the row holds a directly stored entity. Does
// nothing without a selection filter.
void GeometrySet::ConfigureSelection(CB::Geometry* geometry, bool useDefaults)
{
    ::SEL_filter_s* filter = m_selection ? m_selection->ask_filter() : nullptr;
    if (!filter)
        return;
    CB::GeometryOptions* options = geometry ? geometry->GetOptions() : nullptr;
    int faceRule = options ? options->faceRule : 1;
    int curveRule = options ? options->curveRule : 1;
    int bodyRule = options ? options->bodyRule : 1;
    if (!useDefaults) {
        // A current method of 0 means there is none to keep, so the option's rule applies. With an
        // option of 1, a current method of 3 stays 3, while 0 becomes 1.
        const auto current = [](int rule, int otherwise) { return rule != 0 ? rule : otherwise; };
        faceRule = current(m_selection->AskWfOrFaceMethod(true), faceRule);
        curveRule = current(m_selection->AskWfOrFaceMethod(false), curveRule);
        bodyRule = current(m_selection->AskBodyMethod(), bodyRule);
    }
    // No geometry gives 0 categories, so inside the branch for bit 1 the geometry is known to be
    // non-null.
    const int categories = geometry ? geometry->GetCategories() : 0;
    bool faceSet = false;
    bool curveSet = false;
    if (categories & 1) {
        CB::GeometrySet* set = GetSetBuilder();
        // The set's own list of allowed entities comes before the geometry's, which is used only
        // for a row without a set.
        const int kinds = set ? set->GetAllowedEntities() : geometry->GetAllowedEntities();
        // The mask grows from kind to kind, so bodies, faces and curves must be handled in this
        // order. With kinds 7 the body call gets 0x40, the face call 0x50 and the curve call 0x54;
        // with kinds 3 the face call gets 0x10 and the curve call 0x14.
        int mask = 0;
        bool bodySet = false;
        if (kinds & 4) {
            m_selection->SetBodyMethod(bodyRule, UI_SC_getAllBodyMethodMask(), 0x40);
            SEL_enable_all_bodies(filter, false);
            mask = 0x40;
            bodySet = true;
        }
        if (kinds & 1) {
            m_selection->set_face_method(faceRule, UI_SC_getAllFaceMethodMask(), mask | 0x10);
            SEL_enable_all_faces(filter, false);
            mask |= 0x10;
            faceSet = true;
        }
        if (kinds & 2) {
            // Bits 0x338 are taken out of the full wire mask, so those curve methods are not
            // offered here.
            m_selection->set_wireframe_method(curveRule, UI_SC_getAllWireMethodMask() & ~0x338, mask | 4);
            SEL_enable_all_wires(filter, false);
            curveSet = true;
        }
        SEL_set_triple_enabled(filter, 70, 35, (kinds & 8) != 0);
        SEL_set_type_enabled(filter, 134, (kinds & 0x40) != 0);
        SEL_set_type_enabled(filter, 139, (kinds & 0x10) != 0);
        SEL_set_type_enabled(filter, 15, (kinds & 0x20) != 0);
        SEL_set_type_enabled(filter, 46, (kinds & 0x80) != 0);
        // A kind that was not enabled has its method reset to zeros, here and for faces and curves
        // below. Otherwise a method from an earlier configuration would remain.
        if (!bodySet)
            m_selection->SetBodyMethod(0, 0, 0);
    } else {
        SEL_disable_all_types(filter);
        m_selection->SetBodyMethod(0, 0, 0);
    }
    if (!faceSet)
        m_selection->set_face_method(0, 0, 0);
    if (!curveSet)
        m_selection->set_wireframe_method(0, 0, 0);
    const int features = (categories & 2) && geometry ? geometry->GetFeatures() : 0;
    // Feature types depend on category bit 2 alone and are set in both directions, so a call also
    // switches off what the geometry no longer allows. Feature bits 1 and 4 share one filter
    // entry, since FilterEntity tells the two kinds of record apart later.
    SEL_set_triple_enabled(filter, 70, 70, (categories & 2) && ((features & 1) || (features & 4)));
    SEL_set_type_enabled(filter, 111, (categories & 2) && (features & 2));
    SEL_load_maxFilter(m_selection, filter);
    // Must stay the last step, because it cancels everything enabled above: a row that holds a
    // directly stored entity takes no further picks.
    if (HoldsNonCollectorEntities())
        SEL_disable_all_types(filter);
}

bool GeometrySet::GetHandleLocation(double point[3])
{
    // Without a selection the caller gets the origin together with false, so the result has to be
    // checked before the point is used.
    point[0] = point[1] = point[2] = 0.0;
    return m_selection && m_selection->get_handle_location(point);
}

void GeometrySet::UpdateMaterialSide(bool show)
{
    if (!m_materialSide)
        return;
    CB::GeometrySet* set = GetSetBuilder();
    if (show && set && set->HasMaterialSide()) {
        std::vector<Velkor::Point3> origins;
        std::vector<Velkor::Vector3> directions;
        const int count = set->GetMaterialSideArrows(&origins, &directions);
        m_materialSide->SetVectors(count, origins.data(), directions.data());
        // Only a single arrow can be reversed by its handle; with two or more the arrows are just
        // shown.
        m_materialSide->SetHandlesReversable(count == 1);
        return;
    }
    // Zero vectors remove the arrows, both when hiding is asked for and when the set has no
    // material side.
    m_materialSide->SetVectors(0, nullptr, nullptr);
}

bool GeometrySet::AcceptEntity(Velkor::OM::tag_t entity)
{
    // An entity held by another set of the same geometry is accepted without asking CanAddEntity.
    // Picking it can then lead to a switch of sets, which update reports as OtherSetPicked.
    return FindOtherSetHolding(entity) != nullptr || CanAddEntity(entity);
}

void GeometrySet::InitializeSelectionFilter()
{
    if (!m_selection)
        return;
    ::SEL_filter_s filter;
    SEL_clear_filter(&filter);
    // An empty row has only its settings to go by, while a filled one starts with the kind of
    // entity it already holds.
    if (IsEmpty())
        FilterBySettings(&filter);
    else
        FilterByContent(&filter);
    SEL_set_init_filter(m_selection, &filter);
}

void GeometrySet::SetSecondaryVisibility(bool visible)
{
    if (m_selection)
        m_selection->set_secondary_visibility(visible);
}

PendingEntities* GeometrySet::GetPendingEntities()
{
    // Null stands for both no selection and nothing pending, so callers need a single check.
    return m_selection && m_selection->HasPendingEntities() ? m_selection->GetPendingEntities() : nullptr;
}

void GeometrySet::SetSetNumber(int number)
{
    SetFloatingLabelText(m_gwif, SetNumberText(number).c_str());
    UpdateSetNumberLabel(true);
}

void GeometrySet::UpdateSetNumberLabel(bool show)
{
    if (!m_gwif)
        return;
    Velkor::UIFW_gwif_location::set_offset(m_gwif, NumberLabelOffset, NumberLabelOffset);
    double point[3];
    // If no location is found, the label keeps its previous position and only its visibility is
    // updated.
    if (GetHandleLocation(point)) {
        const Velkor::Point3 at{point[0], point[1], point[2]};
        m_gwif->SetPosition(&at);
    }
    // An empty set shows no number even when the caller asks for it.
    m_gwif->set_visibility(show && !IsEmpty());
}

CB::GeometrySet* GeometrySet::FindOtherSetHolding(Velkor::OM::tag_t entity)
{
    CB::Geometry* geometry = OwningGeometry();
    if (!geometry || !m_selection)
        return nullptr;
    // The geometry is searched by stored id, which is built from the prototype and the occurrence
    // context. An occurrence therefore has to be resolved to its prototype first.
    const Velkor::OM::tag_t prototype = OCC_is_occurrence(entity) ? OCC_ask_prototype(entity) : entity;
    const Velkor::OM::tag_t stored =
        CB::GEOMETRY__AskStoredEntityId(prototype, m_selection->GetOccurrenceContext(entity));
    CB::GeometrySet* holder = geometry->FindGeometrySet(stored);
    // This row's own set does not count as another holder, so an entity already in this row gives
    // null.
    return holder != GetSetBuilder() ? holder : nullptr;
}

bool GeometrySet::CanAddEntity(Velkor::OM::tag_t entity)
{
    CB::GeometrySet* set = GetSetBuilder();
    return !set || set->CanAddEntity(entity);
}

Velkor::OM::Object* GeometrySet::GetSwitchedSet() { return m_selection ? m_selection->GetSwitchedSet() : nullptr; }

void GeometrySet::ClearSwitchedSet()
{
    if (m_selection)
        m_selection->SetSwitchedSet(nullptr);
}

bool GeometrySet::HoldsNonCollectorEntities()
{
    CB::GeometrySet* set = GetSetBuilder();
    if (!set)
        return false;
    Velkor::OM::tag_t* tags = nullptr;
    int count = 0;
    set->GetSelectionArrayTags(&tags, &count);
    bool holds = false;
    // One directly stored entity is enough, so the search stops at the first. Zero tags are
    // skipped and do not count as content.
    for (int index = 0; index < count && !holds; ++index)
        holds = tags[index] != 0 && !CB::GEOMETRY__IsCollectorTag(tags[index]);
    // The tag array is released here by the caller, so an early return added after
    // GetSelectionArrayTags would leak it.
    SM_free(tags);
    return holds;
}

// Adds to the filter the entity kind that belongs to the settings type. An unlisted type, or a row
// without settings, leaves the filter as it was passed in.
void GeometrySet::FilterBySettings(::SEL_filter_s* filter)
{
    CB::GeometrySet* set = GetSetBuilder();
    CB::GeometrySetSettings* settings = set ? set->GetDialogSettings() : nullptr;
    if (!settings || !filter)
        return;
    switch (settings->type) {
    case 1:
        SEL_enable_all_wires(filter, false);
        break;
    case 2:
        SEL_set_type_enabled(filter, 134, true);
        break;
    case 3:
        SEL_enable_all_edges(filter);
        break;
    case 4:
        SEL_enable_all_faces(filter, false);
        break;
    case 5:
        SEL_set_triple_enabled(filter, 205, 40, true);
        break;
    case 6:
    case 9:
        SEL_set_triple_enabled(filter, 70, 36, true);
        break;
    case 7:
        SEL_set_triple_enabled(filter, 70, 35, true);
        break;
    case 8:
        SEL_set_type_enabled(filter, 139, true);
        break;
    case 10:
        SEL_set_type_enabled(filter, 15, true);
        break;
    case 11:
        SEL_set_type_enabled(filter, 111, true);
        break;
    case 12:
        SEL_enable_solid_features(filter, 73);
        break;
    default:
        break;
    }
}

void GeometrySet::FilterByContent(::SEL_filter_s* filter)
{
    CB::GeometrySet* set = GetSetBuilder();
    if (!set) {
        FilterBySettings(filter);
        return;
    }
    Velkor::OM::tag_t* tags = nullptr;
    int count = 0;
    set->GetSelectionArrayTags(&tags, &count);
    // The first usable entry decides the filter and ends the loop; zero tags and empty collectors
    // are passed over. For a zero tag, an empty collector and a collector with suggested type 3,
    // only the third has an effect. Leaving by break rather than return lets the array be freed
    // below.
    for (int index = 0; index < count; ++index) {
        const Velkor::OM::tag_t tag = tags[index];
        if (tag == 0)
            continue;
        if (!CB::GEOMETRY__IsCollectorTag(tag)) {
            // A directly stored entity of type 111 or 139 enables its own type, and a feature
            // record enables solid features. Other types fall back on the settings.
            const int type = OBJ_ask_entity_type(tag);
            if (type == 111 || type == 139)
                SEL_set_type_enabled(filter, type, true);
            else if (type == FeatureRecordType)
                SEL_enable_solid_features(filter, 73);
            else
                FilterBySettings(filter);
            break;
        }
        auto* collector = dynamic_cast<Velkor::SC_collector*>(OM_ask_object_of_tag(tag));
        if (!collector || collector->ask_is_empty())
            continue;
        const int suggested = UI_SC_collector_ask_suggested_type(tag);
        if (suggested == 2) {
            SEL_enable_all_wires(filter, false);
            SEL_enable_all_faces(filter, false);
        } else if (suggested == 3) {
            SEL_set_triple_enabled(filter, 70, 36, true);
        } else {
            SEL_enable_all_faces(filter, false);
        }
        break;
    }
    SM_free(tags);
}

void GeometrySet::FilterEntity(Velkor::OM::tag_t entity, bool* accept)
{
    // Can only turn an acceptance into a refusal, since a candidate already refused is left alone.
    // Entities that go into collectors also pass unchanged here and are judged by the collector
    // callback.
    if (!accept || !*accept || !CB::GEOMETRY__IsNonCollectorEntity(entity))
        return;
    // A directly stored entity needs a row of its own, so a row with any content refuses it.
    if (!IsEmpty()) {
        *accept = false;
        return;
    }
    if (OBJ_ask_entity_type(entity) == FeatureRecordType) {
        CB::Geometry* geometry = OwningGeometry();
        const int features = geometry ? geometry->GetFeatures() : 0;
        // Region records need feature bit 4 and other records bit 1. With features equal to 4, a
        // region passes and other feature records are refused.
        const bool region = IsA(FREC_ask_parms_of_frec(entity), Velkor::SURF_REG_PARMSClassId);
        *accept = region ? (features & 4) != 0 : (features & 1) != 0;
    }
    if (*accept)
        *accept = AcceptEntity(entity);
}

bool GeometrySet::filter(Velkor::UICOMP* field, Velkor::OM::tag_t* candidate)
{
    bool accept = true;
    // Only candidates of the row's own selection are tested; for other fields the answer is true.
    if (field == m_selection && candidate)
        FilterEntity(*candidate, &accept);
    return accept;
}

void GeometrySet::focus(bool on)
{
    UICOMP::focus(on);
    if (m_selection)
        m_selection->keyboard_focus(true);
    if (m_customData)
        m_customData->UpdateVisibility();
    UpdateOptionVisibility();
}

Velkor::UICOMP* GeometrySet::ask_default_focus() { return m_selection; }

bool GeometrySet::ReverseMaterialSide()
{
    CB::GeometrySet* set = GetSetBuilder();
    if (!set)
        return false;
    const int side = Velkor::Property::Framework::GetInteger(set, "material_side");
    // Swaps 1 and 2 and leaves other values alone, so a side of 0 is written back as 0.
    const int reversed = side == 1 ? 2 : side == 2 ? 1 : side;
    try {
        Velkor::Property::Framework::SetEnum(set, "material_side", reversed);
    } catch (const Velkor::Error::Exception& error) {
        // A rejected property change is reported on the material side block. The update type stays
        // as it was, so the owner is not told of a reversal that did not happen.
        ReportOnBlock(m_materialSide, error.askCode(), nullptr, 0);
        return false;
    }
    set_m_updateType(MaterialReversed);
    return true;
}

bool GeometrySet::SpecifyLoopsToIgnore()
{
    CB::GeometrySet* set = GetSetBuilder();
    if (!set)
        return false;
    Velkor::OM::Object* loops = set->GetCustomLoops();
    // Only a result of -2 counts as an edit. Any other result leaves the update type unchanged.
    if (EditNamedDialog(this, CustomLoopsDialog, loops) != -2)
        return false;
    set_m_updateType(OptionsChanged);
    return true;
}

// Looks at the widgets in a fixed order and handles the first one with an event, recording its
// kind in m_updateType for the owner. A selection event therefore comes before the option widgets.
Velkor::OM::UpdateResult GeometrySet::update()
{
    const auto hasEvent = [](Velkor::UICOMP* widget) { return widget && widget->ask_event() != 0; };
    CB::GeometrySet* set = GetSetBuilder();
    if (hasEvent(m_selection)) {
        // A pick that belongs to another set is reported as such and not as a change of this row,
        // so the code below must not run for it. The switched set stays recorded until
        // ClearSwitchedSet is called.
        if (GetSwitchedSet()) {
            set_m_updateType(OtherSetPicked);
            return Velkor::OM::UpdateHandled;
        }
        // A set that has no collector yet is given the one the selection now holds.
        if (set && set->GetSc() == 0 && m_selection->ask_sc())
            m_selection->AddToSelectObjectList(OM_ask_object_tag(m_selection->ask_sc()));
        UpdateOptionVisibility();
        set_m_updateType(SelectionChanged);
        return Velkor::OM::UpdateHandled;
    }
    if (hasEvent(m_customData)) {
        set_m_updateType(OptionsChanged);
        return Velkor::OM::UpdateHandled;
    }
    if (m_materialSide && hasEvent(m_materialSide->GetReverseButton())) {
        if (!set)
            return Velkor::OM::UpdateNotHandled;
        return ReverseMaterialSide() ? Velkor::OM::UpdateHandled : Velkor::OM::UpdateNotHandled;
    }
    if (hasEvent(m_ignoreLoopsStatus)) {
        const int status = set ? Velkor::Property::Framework::GetInteger(set, "loops_status") : 0;
        if (status != LoopsSpecify)
            m_ignoreLoopsStatus->refresh_dialog();
        if (m_ignoreSpecifyButton)
            m_ignoreSpecifyButton->set_visibility(status == LoopsSpecify);
        // Recorded before the dialog opens, so the new status is reported even if the dialog ends
        // without an edit. The separate specify button differs: without an edit its event counts
        // as not handled.
        set_m_updateType(OptionsChanged);
        if (status == LoopsSpecify)
            SpecifyLoopsToIgnore();
        return Velkor::OM::UpdateHandled;
    }
    if (hasEvent(m_ignoreSpecifyButton))
        return SpecifyLoopsToIgnore() ? Velkor::OM::UpdateHandled : Velkor::OM::UpdateNotHandled;
    return Velkor::OM::UpdateNotHandled;
}

} // namespace Velkor::CamUI
