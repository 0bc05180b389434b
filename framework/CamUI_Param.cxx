/*
 * Makes and runs the widgets that dialogs on a parameter object share: feeds, tool class, cycle,
 * collision check, resequencing and event rows. implement_init creates the fixed widgets once,
 * while event rows are made whenever GetComponents is asked for them. update() lets the first
 * widget with an event react, then runs the base class. Values live in the builder and the
 * parameter object, so whatever may change them from outside, a host dialog or a sub-dialog, is
 * followed by a rebuild or a refresh here.
 */
#include "framework/CamUI_Param.hxx"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <memory>
#include <new>
#include <type_traits>

#include "artisan/Builder.hxx"
#include "artisan/Ude.hxx"
#include "forma/DialogItem.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_EventItems.hxx"
#include "framework/CamUI_FittedText.hxx"
#include "framework/CamUI_InheritableComp.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "framework/CamUI_MachineControlEvents.hxx"
#include "framework/CamUI_ScopedPool.hxx"
#include "framework/CamUI_ValidationSkipped.hxx"
#include "kernos/Error.hxx"
#include "kernos/Memory.hxx"
#include "kernos/System.hxx"
#include "machina/CamSession.hxx"
#include "machina/Param.hxx"
#include "machina/ParamValues.hxx"
#include "navis/DataObject.hxx"
#include "navis/ParamDialogs.hxx"
#include "navis/Wizard.hxx"
#include "operations/CamUI_UdeCi.hxx"
#include "scribe/Journal.hxx"
#include "toolbelt/Status.hxx"
#include "vellum/Part.hxx"

namespace Velkor::CamUI {

namespace {

enum ParamItem : int {
    ParamFeedsItem = 4000,
    ResequencingItem = 4125,
    CycleItem = 4129,
    ToolClassItem = 4130,
    CollisionItem = 4131,
    CycleEventItem = 4280,
};

// Start and end event items of a group.
constexpr int GroupStartEvents = 121;
constexpr int GroupEndEvents = 122;

constexpr int CycleEntityIndex = 5208;
constexpr int QueryAtOnceIndex = 5209;
constexpr int ParamCollisionModeIndex = 375;
constexpr int StatusTextSize = 133;

// A post without cycles, or no post at all, is not an error for the dialog.
constexpr int NoPostCodes[] = {1990021, 1740008};

// The kind of the event a component takes part in: 2 when its value changed.
constexpr int ChangedEvent = 2;

// A class listed here gets the plain "Collision Check" label and a toggle that stays sensitive
// whatever the cutting parameters say.
bool IsCollisionClass(Velkor::PARAM* param)
{
    for (const int classId :
         {Velkor::HMOPClassId, Velkor::PMOP_fbClassId, Velkor::PMOP_vazlClassId, Velkor::PMOP_pmClassId})
        if (IsA(param, classId))
            return true;
    return false;
}

// Null for a null set, so the event row code can pass on a getter's answer untested.
Velkor::UICOMPJA_list* EventList(Velkor::CamBuilder::UdeSet* set) { return set ? set->GetUdeJaList() : nullptr; }

} // namespace

// Null when the dialog's builder is of another class, so callers test the answer before they use
// it. The class check has to precede the static_cast, which checks nothing itself.
Velkor::CamBuilder::ParamBuilder* Param::GetParamBuilder() const
{
    Velkor::JAX_BUILDER* builder = GetBuilder();
    return IsA(builder, Velkor::CamBuilder::ParamBuilderClassId)
               ? static_cast<Velkor::CamBuilder::ParamBuilder*>(builder)
               : nullptr;
}

// ---- init -----------------------------------------------------------------------

void Param::implement_init(Velkor::OM::MethodicObject*)
{
    if (!GetBuilder())
        ERROR_raise(__FILE__, __LINE__, 3775001, "Failed to create a builder object.");
    // Without a parameter object no widget is made and the dialog is not marked initialized;
    // update() and the component methods therefore test each widget before use.
    if (!m_paramObject)
        return;
    // New event rows are stored at the index given by the current length, so both groups have to
    // start at zero.
    set_m_udeStartGroup_length(0);
    set_m_udeEndGroup_length(0);

    CycleListData* data = nullptr;
    // The record is allocated in the dialog's own pool because the cycle list and ChangeCycle go
    // on using it after init. On false no cycle widgets are made.
    if (CreateCycleListData(m_paramObject, &data, GetMemoryPool()))
        set_m_cycleListCiData(data);
    if (m_cycleListCiData)
        CreateCycleWidgets();
    if (IsItemPresent(CycleEventItem))
        if (Velkor::CamBuilder::ParamBuilder* builder = GetParamBuilder())
            set_m_cycleEvent(UdeCiFactory::Create(builder->GetCycleEvent()));
    if (IsItemPresent(ToolClassItem)) {
        set_m_paramToolClass(Velkor::UICOMP_buttonFactory::ActionIcon("Class", "cam_tools"));
        set_m_paramToolQuery(Velkor::UICOMP_buttonFactory::ActionIcon("Query", "tool_query"));
    }
    set_m_paramFeed(Velkor::UICOMP_buttonFactory::ActionIcon("Feeds and Speeds", "feedsspeeds"));
    CreateCollisionToggle();
    CreateResequencing();
    SetInitialized(true);
}

void Param::CreateCycleWidgets()
{
    CycleListData* data = m_cycleListCiData;
    set_m_cycleListBtn(Velkor::UICOMP_buttonFactory::ActionIcon("Edit Cycle", "edit"));
    m_cycleListBtn->set_option(true);
    // The labels stand in the same order as data->names, so the value of the enum is the index
    // ChangeCycle looks up there.
    set_m_cycleList(Velkor::UICOMP_enumFactory::Create("Cycle", data->count, data->labels));
    m_cycleList->set_value(data->current);
    Velkor::UICOMP* members[] = {m_cycleList, m_cycleListBtn};
    set_m_cycleGroup(Velkor::UICOMP_groupFactory::Create("", 2, members));
    Velkor::UIFW_dialog_layout& button = m_cycleListBtn->ask_dialog_layout();
    button.set_right_attachment(nullptr);
    button.set_top_attachment(nullptr);
    Velkor::UIFW_dialog_layout& choice = m_cycleList->ask_dialog_layout();
    choice.set_left_attachment(nullptr);
    choice.set_top_attachment(nullptr);
    choice.set_right_attachment(m_cycleListBtn);
}

void Param::CreateCollisionToggle()
{
    Velkor::CamBuilder::ParamBuilder* builder = GetParamBuilder();
    Velkor::CamBuilder::CutParameters* cut = builder ? builder->GetCutParameters() : nullptr;
    if (!cut)
        return;
    // SetItemSensitivity repeats this test to decide whether the toggle may be greyed out. Change
    // both together, or label and sensitivity will follow different rules.
    bool plainCollision = builder->GetParameter(ParamCollisionModeIndex) == 2 || IsCollisionClass(m_paramObject);
    Velkor::UICOMP_toggle* toggle = Velkor::UICOMP_toggleFactory::Create(nullptr, cut->GetCheckIpwCollisions());
    toggle->set_label(plainCollision ? "Collision Check" : "Check for IPW Collisions");
    toggle->set_parent_builder(cut, "check_ipw_collisions");
    set_m_checkCollision(toggle);
}

void Param::CreateResequencing()
{
    // The position is the builder's optimization method: 0 none, 1 tool travel, 2 banding.
    // update() picks the host dialog by the same numbers, and 0 greys out the edit button, so a
    // new method must keep this order.
    const char* const methods[] = {"##181None", "Minimizing Tool Travel", "Banding"};
    set_m_featrReseq(Velkor::UICOMP_enumFactory::Create(nullptr, 3, methods));
    if (Velkor::CamBuilder::ParamBuilder* builder = GetParamBuilder()) {
        m_featrReseq->set_value(builder->GetOptimizationMethod());
        m_featrReseq->set_parent_builder(builder, "optimization_method");
    }
    set_m_editParameter(Velkor::UICOMP_buttonFactory::ActionIcon("Edit Parameters", "edit"));
    m_editParameter->set_option(true);
    Velkor::UIFW_dialog_layout& choice = m_featrReseq->ask_dialog_layout();
    choice.set_left_attachment(nullptr);
    choice.set_right_attachment(m_editParameter);
    Velkor::UIFW_dialog_layout& button = m_editParameter->ask_dialog_layout();
    button.set_right_attachment(nullptr);
    button.set_top_attachment(nullptr);
    Velkor::UICOMP* members[] = {m_featrReseq, m_editParameter};
    set_m_featrReseqGroup(Velkor::UICOMP_groupFactory::Create("", 2, members));
}

bool Param::CreateBuilder()
{
    // A derived class has to override this, as there is no general builder to make here.
    ERROR_raise(__FILE__, __LINE__, 3775001, "Unable to create a builder object. Sub class fails to implement CreateBuilder().");
}

// ---- cycles -----------------------------------------------------------------------

bool Param::CreateCycleListData(Velkor::PARAM* param, CycleListData** data, CMEM_pool_s* pool)
{
    *data = nullptr;
    // From here on, each false return and each raise leaves *data null; it is set only once the
    // record is complete.
    if (!param)
        return false;
    // A cycle item in the dialog is enough. Without one, the record is still wanted when the cycle
    // entity applies to the object but holds no value there.
    bool wanted = IsItemPresent(CycleItem) ||
                  (!PARAM_ask_has_value(param, CycleEntityIndex) && PARAM_ask_applies(param, CycleEntityIndex));
    if (!wanted)
        return false;
    void* memory = CMEM_private_alloc_in_pool(pool, sizeof(CycleListData));
    if (!memory)
        return false;
    // The pool hands out raw memory, so the record is constructed in place; value initialization
    // zeroes the fields that are not set below.
    auto* record = new (memory) CycleListData{};
    record->param = param;
    record->pool = pool;

    ZEP_POST_s* post = nullptr;
    try {
        post = CAM_session_ask_post(CAM_session_ask_current());
    } catch (const Velkor::Error::Exception& error) {
        // The codes in NoPostCodes leave post null and end in the plain false below. Any other
        // error goes on to the caller, after the record has been given back.
        bool noPost = false;
        for (int code : NoPostCodes)
            noPost = noPost || error.askCode() == code;
        if (!noPost) {
            CMEM_private_delete_object(record);
            throw;
        }
    }
    if (!post) {
        CMEM_private_delete_object(record);
        return false;
    }
    record->post = post;
    ReadCycles(record);

    // Finds the position of the cycle the object already holds: with names A, B, C and cycle B,
    // current becomes 1. If the object has no cycle, or the post does not list its name, current
    // keeps the 0 that ReadCycles set.
    auto* entity = static_cast<Velkor::PATH_ud_entity*>(OM_ask_object_of_tag(PARAM_ask_tag(param, CycleEntityIndex)));
    if (entity && entity->AskCycle()) {
        record->entity = entity;
        for (int i = 0; i < record->count; ++i) {
            if (std::strcmp(record->names[i], entity->AskCycle()->AskName()) == 0) {
                record->current = i;
                break;
            }
        }
    }
    *data = record;
    return true;
}

// The names and, in the locale's encoding, the labels of the post's cycles.
void Param::ReadCycles(CycleListData* record)
{
    CMEM_pool_s* pool = record->pool;
    int count = 0;
    char** names = nullptr;
    ZEP_POST__ask_cycle_names(record->post, &count, &names);
    // A negative count is taken as no cycles. The allocations below still ask for at least one
    // element, so their size is never zero.
    count = std::max(count, 0);
    record->count = count;
    record->current = 0;
    // Each name gets a fixed row of 133 bytes, so three cycles take 399. The row size has to match
    // the array type in the cast, or the index would reach the wrong name.
    record->names =
        static_cast<char(*)[133]>(CMEM_private_alloc_in_pool(pool, 133 * static_cast<std::size_t>(std::max(count, 1))));
    record->labels = static_cast<char**>(
        CMEM_private_alloc_in_pool(pool, sizeof(char*) * static_cast<std::size_t>(std::max(count, 1))));
    for (int i = 0; i < count; ++i) {
        CopyFittedText(record->names[i], names[i]);
        char* label = nullptr;
        int extraCount = 0;
        char** extras = nullptr;
        // Asked with the post's full string rather than the copy fitted into the row, so this has
        // to run before names[i] is freed.
        ZEP_POST__ask_cycle_data(record->post, names[i], &label, &extraCount, &extras);
        // A cycle without a label gets an empty one, which keeps labels and names the same length.
        // The converted text is copied into the pool because the original is freed a few lines on.
        char* local = TEXT_to_locale(label ? label : "");
        record->labels[i] = static_cast<char*>(CMEM_private_alloc_in_pool(pool, std::strlen(local) + 1));
        std::strcpy(record->labels[i], local);
        SM_free(local);
        SM_free(label);
        // The extra strings are not used, but they are still released here, each string before the
        // array that points to it.
        for (int extra = 0; extra < extraCount; ++extra)
            SM_free(extras[extra]);
        SM_free(extras);
        SM_free(names[i]);
    }
    // The array goes last, since the loop reads its strings and frees them one by one.
    SM_free(names);
}

bool Param::ChangeCycle()
{
    // False only when there is no cycle list; an unchanged choice still answers true and still
    // refreshes parameters and builder from the entity below.
    CycleListData* data = m_cycleListCiData;
    if (!data || !m_cycleList)
        return false;
    int chosen = m_cycleList->ask_value();
    // Only a new choice inside the list builds a cycle. With three cycles and current 1, choosing
    // 2 replaces the cycle, while 1, -1 or 3 skips this block.
    if (chosen != data->current && chosen >= 0 && chosen < data->count) {
        auto* entity = static_cast<Velkor::PATH_ud_entity*>(OM_ask_object_of_tag(PARAM_ask_tag(m_paramObject, CycleEntityIndex)));
        // The object may hold no entity yet; the one made here is attached to it by the
        // PARAM_set_tag call below.
        if (!entity)
            entity = Velkor::PATH_ud_entityFactory::object(CONTEXT_ask_work_part(), 1, false);
        Velkor::PATH_udc* cycle = Velkor::PATH_udcFactory::cycle_from_def_file(entity, data->post, data->names[chosen]);
        // Kept in step with the enum, so that the next event is compared with this choice and not
        // with the one from init.
        data->current = chosen;
        data->entity = entity;
        entity->SetCycle(cycle);
        PARAM_set_tag(m_paramObject, CycleEntityIndex, OM_ask_object_tag(entity));
        PARAM_mark_changed(m_paramObject, CycleEntityIndex);
    }
    // Read again because the block above may just have stored the first entity.
    auto* entity = static_cast<Velkor::PATH_ud_entity*>(OM_ask_object_of_tag(PARAM_ask_tag(m_paramObject, CycleEntityIndex)));
    if (entity) {
        PARAM_udc_update_param_from_zr(m_paramObject);
        Velkor::CamBuilder::ParamBuilder* builder = GetParamBuilder();
        // The builder's cycle event takes the name from the entity, so that it names the same
        // cycle as the parameter object.
        if (builder && builder->GetCycleEvent() && entity->AskCycle())
            builder->GetCycleEvent()->SetCycle(entity->AskCycle()->AskName());
    }
    return true;
}

bool Param::EditCycle()
{
    // The item list below lives in this pool, which therefore has to outlast the sub-dialog; both
    // end with this method.
    ScopedPool pool(8, "PARAM Cycle Event dialog pool");
    struct Entry {
        int code;
        const char* title;
    };
    static constexpr Entry entries[] = {{1017, "Cycle Parameters"}, {CycleEventItem, ""}, {1018, ""}};
    auto* items =
        static_cast<CAM_item_id_s*>(CMEM_private_alloc_in_pool(pool.get(), std::size(entries) * sizeof(CAM_item_id_s)));
    for (std::size_t i = 0; i < std::size(entries); ++i) {
        items[i].code = entries[i].code;
        std::snprintf(items[i].title, sizeof(items[i].title), "%s", entries[i].title);
    }
    auto* list = static_cast<CAM_items_list_s*>(CMEM_private_alloc_in_pool(pool.get(), sizeof(CAM_items_list_s)));
    list->items = items;
    list->count = static_cast<std::int32_t>(std::size(entries));
    // Only the answer -2 counts as handled. Anything else, including the -3 for a missing list,
    // leaves the result of update() to the base class.
    return RunSubDialog(list, "Cycle Parameters", "Edit Cycle Parameters", nullptr) == -2;
}

// ---- items ---------------------------------------------------------------------------

// The widgets made in init for `code` (null where one was not made).
LayerComponents Param::ParamComponents(int code) const
{
    switch (code) {
    case ParamFeedsItem: return LayerComponents::Of({m_paramFeed});
    case ResequencingItem: return LayerComponents::Of({m_featrReseqGroup});
    case CycleItem: return LayerComponents::Of({m_cycleListCiData ? m_cycleGroup : nullptr});
    case ToolClassItem: return LayerComponents::Of({m_paramToolClass, m_paramToolQuery});
    case CollisionItem: return LayerComponents::Of({m_checkCollision});
    case CycleEventItem: return LayerComponents::Of({m_cycleEvent});
    default: return {};
    }
}

// A widget that was not made (no cutting parameters, no post, no cycle
// event) counts nothing, so that no empty item is placed for it.
int Param::GetComponentCount(int code)
{
    // Answered without a widget, since the row of an events item is made only when GetComponents
    // asks for it.
    if (code == StartEventsItem || code == EndEventsItem)
        return 1;
    const LayerComponents layer = ParamComponents(code);
    // A code that belongs to this class answers its own count, even zero, and is not passed on to
    // Cstd.
    return layer.own ? layer.Count() : Cstd::GetComponentCount(code);
}

void Param::GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count)
{
    // Each call for an events item creates a new row and adds it to the group, so asking twice for
    // the same item gives two rows.
    if (code == StartEventsItem || code == EndEventsItem) {
        char title[133];
        ItemTitle(itemIndex, title);
        AnswerLayer(LayerComponents::Of({code == StartEventsItem ? AddStartUdeComponent(GroupStartEvents, title)
                                                                 : AddEndUdeComponent(GroupEndEvents, title)}),
                    components, count);
    } else if (!AnswerLayer(ParamComponents(code), components, count)) {
        Cstd::GetComponents(code, itemIndex, components, count);
    }
}

// Every start or end events item gets an events row of its own.
int Param::SharedItemCode(int code)
{
    return code == StartEventsItem || code == EndEventsItem ? 0 : Cstd::SharedItemCode(code);
}

UdeCi* Param::AddStartUdeComponent(int eventItemId, const char* title)
{
    Velkor::JAX_BUILDER* builder = GetBuilder();
    Velkor::UICOMPJA_list* list = nullptr;
    // The builder's class has to fit the item before the cast. An item that fits no case still
    // gets its row, only with a null event list.
    if (eventItemId == OperationStartEvents && IsA(builder, Velkor::CamBuilder::OperationBuilderClassId))
        list = EventList(static_cast<Velkor::CamBuilder::EventSetBuilder*>(builder)->GetStartUdeSet());
    else if (eventItemId == GroupStartEvents && IsA(builder, Velkor::CamBuilder::NCGroupBuilderClassId))
        list = EventList(static_cast<Velkor::CamBuilder::EventSetBuilder*>(builder)->GetStartUdeSet());
    else if (eventItemId == MachineControlEventChannel)
        list = EventList(MachineControlStartEventSet(builder));
    UdeCi* row = UdeCiFactory::Create(m_paramObject, eventItemId, title, list);
    if (row)
        set_m_udeStartGroup(m_udeStartGroup.length, row);
    return row;
}

void Param::AnswerMachineStartEvents(int itemIndex, Velkor::UICOMP*** components, int* count)
{
    char title[133];
    ItemTitle(itemIndex, title);
    AnswerLayer(LayerComponents::Of({MachineControlStartEventsRow(*this, title)}), components, count);
}

UdeCi* Param::AddEndUdeComponent(int eventItemId, const char* title)
{
    Velkor::JAX_BUILDER* builder = GetBuilder();
    Velkor::UICOMPJA_list* list = nullptr;
    // Operations and groups share one way to the end events. Unlike the start events there is no
    // machine control case, so that item gets a row with a null list here.
    if ((eventItemId == OperationEndEvents && IsA(builder, Velkor::CamBuilder::OperationBuilderClassId)) ||
        (eventItemId == GroupEndEvents && IsA(builder, Velkor::CamBuilder::NCGroupBuilderClassId)))
        list = EventList(static_cast<Velkor::CamBuilder::EventSetBuilder*>(builder)->GetEndUdeSet());
    UdeCi* row = UdeCiFactory::Create(m_paramObject, eventItemId, title, list);
    if (row)
        set_m_udeEndGroup(m_udeEndGroup.length, row);
    return row;
}

// ---- sensitivity -----------------------------------------------------------------------

void Param::UpdateItemSensitivity(int code, bool flag)
{
    if (!IsItemPresent(code))
        return;
    Velkor::CamBuilder::ParamBuilder* builder = GetParamBuilder();
    if (!builder) {
        if (MACH__checking_level > 0)
            ERROR_note(__FILE__, __LINE__, "UpdateItemSensitivity: planar mill operation builder does not exist!");
        return;
    }
    // Resequencing ignores flag and reads the method from the builder: with method 0 there is
    // nothing to edit, so the button is greyed out.
    if (code == ResequencingItem && m_editParameter)
        m_editParameter->set_sensitivity(builder->GetOptimizationMethod() != 0);
    // The flag means "switch off" here: true greys out the toggle and false makes it available.
    if (code == CollisionItem && m_checkCollision)
        m_checkCollision->set_sensitivity(!flag);
}

void Param::SetItemSensitivity(int code)
{
    if (!IsItemPresent(code))
        return;
    Velkor::CamBuilder::ParamBuilder* builder = GetParamBuilder();
    if (!builder) {
        if (MACH__checking_level > 0)
            ERROR_note(__FILE__, __LINE__, "SetItemSensitivity: param builder does not exist!");
        return;
    }
    // For an object of this class the first choice, None, cannot be picked. The false passed on
    // has no effect, as resequencing does not read the flag.
    if (code == ResequencingItem) {
        if (m_featrReseq && IsA(m_paramObject, Velkor::NCOPTIM_travClassId))
            m_featrReseq->set_option_sensitivity(0, false);
        UpdateItemSensitivity(ResequencingItem, false);
    }
    if (code == CollisionItem) {
        Velkor::CamBuilder::CutParameters* cut = builder->GetCutParameters();
        // When fixed, the toggle stays available. Otherwise it follows the cutting parameters:
        // collision checking disabled gives flag true, which greys it out. A null cut counts as
        // fixed, which also keeps the next line from reading through it.
        bool fixed = builder->GetParameter(ParamCollisionModeIndex) == 2 || IsCollisionClass(m_paramObject) || !cut;
        UpdateItemSensitivity(CollisionItem, fixed ? false : !cut->GetCollisionCheckEnabled());
    }
}

void Param::UpdateIpwSensitivity()
{
    Velkor::CamBuilder::ParamBuilder* builder = GetParamBuilder();
    Velkor::CamBuilder::CutParameters* cut = builder ? builder->GetCutParameters() : nullptr;
    // Missing cutting parameters count as not off. Param's own UpdateItemSensitivity does nothing
    // for the two codes below, so a visible effect takes an override in a derived class.
    bool off = cut && !cut->GetCheckIpwCollisions();
    UpdateItemSensitivity(4155, off);
    UpdateItemSensitivity(4233, off);
}

// ---- events --------------------------------------------------------------------------------

// The older host dialogs that follow read the parameter object; a refused
// commit is shown and they do not open.
bool Param::CommitSkippingValidation() { return AcceptedOrReported(this, CommitWithoutValidation(GetBuilder())); }

Velkor::OM::UpdateResult Param::update()
{
    // At most one branch runs per call, the first whose widget has an event, so the order of the
    // tests is the priority. A branch that leaves handled false lets the base class decide the
    // answer.
    bool handled = false;
    if (m_cycleList && m_cycleList->ask_event() == ChangedEvent) {
        handled = ChangeCycle();
    } else if (m_cycleListBtn && m_cycleListBtn->ask_event()) {
        handled = EditCycle();
    } else if (m_paramToolClass && m_paramToolClass->ask_event()) {
        if (CommitSkippingValidation()) {
            // Accepted or not, the rebuilt dialog shows what the parameters hold.
            static_cast<void>(UI_PARAM_class_dialog(m_paramObject, m_uiObject));
            RebuildAfterHostDialog();
        }
        handled = true;
    } else if (m_paramToolQuery && m_paramToolQuery->ask_event()) {
        if (CommitSkippingValidation()) {
            // The query opens directly when the parameter at QueryAtOnceIndex is set; otherwise
            // the class dialog comes first and has to answer 1. The rebuild follows in either
            // case.
            if (PARAM_ask_logical(m_paramObject, QueryAtOnceIndex) || UI_PARAM_class_dialog(m_paramObject, m_uiObject) == 1)
                static_cast<void>(UI_PARAM_query_dialog(m_paramObject, m_uiObject));
            RebuildAfterHostDialog();
        }
        handled = true;
    } else if (m_allOtherParametersButton && m_allOtherParametersButton->ask_event()) {
        if (CAM_items_list_s* others = UI_CSTD_ask_other_items(m_uiObject))
            RunSubDialog(others, "All other Parameters", "Specify Parameters", nullptr);
    } else if (m_featrReseq && m_featrReseq->ask_event()) {
        UpdateItemSensitivity(ResequencingItem, false);
    } else if (m_checkCollision && m_checkCollision->ask_event()) {
        UpdateIpwSensitivity();
        // The commit is part of the condition, so after a refusal no host dialog opens and nothing
        // is rebuilt.
        handled = true;
    } else if (m_editParameter && m_editParameter->ask_event() && CommitSkippingValidation()) {
        Velkor::CamBuilder::ParamBuilder* builder = GetParamBuilder();
        // Methods 1 and 2 each have their own host dialog. With 0, or without a builder, none
        // opens, but the dialog is rebuilt all the same.
        int method = builder ? builder->GetOptimizationMethod() : 0;
        UI_PARAM_s* fresh = m_paramObject ? UI_CAM_create_ui_obj(m_paramObject, GetMemoryPool()) : nullptr;
        // Accepted or not, the rebuilt dialog shows what the parameters hold.
        if (method == 1)
            static_cast<void>(UI_PARAM_reseq_trav_dialog(m_paramObject, fresh));
        else if (method == 2)
            static_cast<void>(UI_PARAM_reseq_band_dialog(m_paramObject, fresh));
        RebuildAfterHostDialog();
    }
    // Runs even after a branch above has handled the event, so the base class sees each event too.
    bool baseHandled = Cstd::update() == Velkor::OM::UpdateHandled;
    return handled || baseHandled ? Velkor::OM::UpdateHandled : Velkor::OM::UpdateNotHandled;
}

void Param::dialog_post_constructor(DLG_cb_data_s* shown)
{
    SetItemSensitivity(CollisionItem);
    SetItemSensitivity(ResequencingItem);
    SetDialogSensitivity();
    Velkor::CamBuilder::ParamBuilder* builder = GetParamBuilder();
    if (builder && builder->GetParamObject()) {
        char status[StatusTextSize];
        // snprintf cuts a long name at 132 bytes plus the terminator, which can split a multi-byte
        // character; the next call ends the text at a whole one. With the untranslated "Current: "
        // taking 9 bytes, 123 remain for the name.
        std::snprintf(status, sizeof(status), nat110("Current: %s"), builder->GetParamObject()->AskName());
        EndAtWholeCharacter(status);
        mtStatusAreaImmediate(status);
    }
    UICOMP::dialog_post_constructor(shown);
}

// ---- sub-dialogs and refresh -----------------------------------------------------------------

int Param::RunSubDialog(CAM_items_list_s* items, const char* title, const char* cue, const char* helpContext)
{
    if (!items)
        return -3;
    // The data object goes also when the host raises while the sub-dialog runs.
    std::unique_ptr<CstdBuilderDataObject, void (*)(CstdBuilderDataObject*)> data(
        CstdBuilderDataObjectFactory::Create(GetBuilder()), [](CstdBuilderDataObject* made) { OM_delete_object(made); });
    // The sub-dialog edits the same builder as this dialog. Its Apply does not commit that
    // builder, so the commit stays with this dialog.
    data->SetItemList(items);
    data->SetCommitBuilderOnApply(false);
    data->SetTitle(title);
    data->SetDialogCue(cue);
    data->SetHelpContext(helpContext);
    int result = 0;
    try {
        // The sub-dialog is asked for by the name of this dialog's own class; the item list set
        // above tells it what to show.
        result = UI_CAM_run_component_dialog(OM_ask_class_name(GetClassId()), data.get());
    } catch (...) {
        // The sub-dialog may have written the builders before the raise.
        ShowAfterSubDialog();
        throw;
    }
    ShowAfterSubDialog();
    return result;
}

void Param::ShowAfterSubDialog()
{
    // Values come before sensitivity, because what is greyed out depends on the values held.
    ShowHeldValues();
    SetDialogSensitivity();
}

void Param::ShowHeldValues()
{
    refresh_dialog();
    // The host shows again only what it binds; the inheritable fields show
    // their builders themselves.
    InheritableComp::ShowHeldIn(this);
}

void Param::UpdateFromBuilderIfChanged()
{
    Velkor::CamBuilder::ParamBuilder* builder = GetParamBuilder();
    if (!builder || !builder->HasChanged())
        return;
    // The mark is cleared only after the update: a raise in between leaves it set, so the next
    // call tries again.
    UpdateFromBuilder();
    builder->ClearChangeMark();
}

// Does nothing at this level, yet UpdateFromBuilderIfChanged still clears the change mark after
// calling it.
void Param::UpdateFromBuilder() {}

} // namespace Velkor::CamUI
