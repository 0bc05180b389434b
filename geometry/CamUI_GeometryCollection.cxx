/*
 * Keeps the rows of a list widget in step with the row builders held by a collection builder.
 * implement_init stores the builder, makes the widget tree and binds the list to the builder's
 * geometry list, while set_default_configuration supplies the seed row, the two callbacks and the
 * column titles. A new row comes in through the create callback to CreateListItem, which makes
 * builder and row, collects the column texts and only then appends the builder to the bound list.
 * On a list event, update rewrites the changed row and, if the seed takes a single object, sees to
 * it that an empty row is waiting. The focus methods lead the user to that empty row.
 */
#include "geometry/CamUI_GeometryCollection.hxx"

#include "artisan/GeometryCollectionBuilders.hxx"
#include "artisan/ObjectList.hxx"
#include "blocks/List.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_ErrorReport.hxx"
#include "framework/CamUI_HostUpdate.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "framework/CamUI_ObjectListJournal.hxx"
#include "framework/SchemaSupport.hxx"
#include "frameset/Uifw.hxx"
#include "frameset/Widgets.hxx"
#include "geometry/CamUI_GeometrySeed.hxx"
#include "register/Undo.hxx"

namespace Velkor::CamUI {

namespace {

namespace CB = Velkor::CamBuilder;

constexpr const char* CollectionApplicationId = "Velkor::CamUI::GeometryCollection";

// Gives null for a null row as well as for a row of another class, so callers can pass whatever
// the list returns and test the result once.
GeometrySeed* SeedOfRow(Velkor::UICOMP* row) { return dynamic_cast<GeometrySeed*>(row); }

// The texts as the list shows them, converted to the locale; each lasts as
// long as its string.
std::vector<const char*> CollectionLocaleTexts(const std::vector<Velkor::UString>& texts)
{
    std::vector<const char*> shown;
    for (const Velkor::UString& text : texts)
        shown.push_back(text.to_locale());
    return shown;
}

// The pointers reach into `texts`, so the strings must stay alive and unchanged until the list has
// read them.
std::vector<const char*> CollectionTextPointers(const std::vector<std::string>& texts)
{
    std::vector<const char*> pointers;
    for (const std::string& text : texts)
        pointers.push_back(text.c_str());
    return pointers;
}

} // namespace

CB::GeometryCollection* GeometryCollection::GetCollectionBuilder() const
{
    return ObjectAs<CB::GeometryCollection>(GetBuilder(), Velkor::CamBuilder::GeometryCollectionClassId);
}

// The collection edits its builder's rows; the builder belongs to whoever
// opened the dialog.
void GeometryCollection::implement_init(Velkor::OM::MethodicObject* data)
{
    Velkor::JAX_BUILDER* builder = ObjectAs<Velkor::JAX_BUILDER>(data, Velkor::JAX_BUILDERClassId);
    if (builder)
        Velkor::UICOMP::SetBuilder(builder);
    // The tree is made without a builder too; only the binding below needs one.
    create_tree(data, data != nullptr);
    if (!builder)
        return;
    // From here on the widget and the collection builder share one list of row builders, the one
    // RowIndexOf searches and CreateListItem appends to.
    if (CB::GeometryCollection* collection = GetCollectionBuilder(); collection && m_geometryList)
        m_geometryList->set_ja_list(collection->GetGeometry());
    set_delete_builder_on_destroy(false);
}

void GeometryCollection::set_default_configuration()
{
    Velkor::UICOMP::set_default_configuration();
    if (m_groupGeometry && m_geometryList) {
        Velkor::UICOMP* members[] = {m_geometryList};
        m_groupGeometry->set_members(1, members);
    }
    if (!m_geometryList)
        return;
    m_geometryList->set_app_id(CollectionApplicationId);
    // The seed row gets a builder of its own, which is not appended to the collection's list;
    // implement_destroy disposes of it.
    GeometrySeed* seed = CreateItem(CreateItemBuilder());
    m_geometryList->set_seed(seed);
    // Both callbacks get `this` as an untyped pointer and cast it back to GeometryCollection, so
    // nothing else may be registered as their data.
    m_geometryList->set_delete_fn(&GeometryCollection::DeleteListItemCB, this);
    m_geometryList->set_create_fn(&GeometryCollection::CreateListItemCB, this);
    m_geometryList->set_with_group(true);
    m_geometryList->SetDeleteJaItemDuringDeleteItem(true);
    m_geometryList->SetAddButtonVisible(false);
    std::vector<Velkor::UString> labels;
    if (seed)
        seed->GetColumnLabels(labels);
    m_geometryList->SetHasColumnTitles(true);
    if (labels.empty())
        return;
    // The titles point into `labels`, which therefore has to outlive the set_columns call.
    const std::vector<const char*> titles = CollectionLocaleTexts(labels);
    m_geometryList->set_columns(static_cast<int>(titles.size()), titles.data());
}

// The list holds tags, so the builder is compared by its tag and not by its address. With listed
// tags 41, 57 and 63, a builder of tag 57 gives 1; an unlisted builder, a null one or an unbound
// list gives -1.
int GeometryCollection::RowIndexOf(const CB::GeometrySeed* builder) const
{
    Velkor::UICOMPJA_list* rows = m_geometryList ? m_geometryList->get_ja_list() : nullptr;
    if (!rows || !builder)
        return -1;
    const Velkor::OM::tag_t tag = OM_ask_object_tag(builder);
    for (int i = 0; i < rows->Size(); ++i)
        if (rows->At(i) == tag)
            return i;
    return -1;
}

// A row the collection made the builder for is new: its builder joins the
// list of row builders after its texts are made, and the list moves the
// entry to the row's place.
GeometrySeed* GeometryCollection::CreateListItem(CB::GeometrySeed* builder, std::vector<std::string>* texts,
                                                 bool create)
{
    CB::GeometrySeed* rowBuilder = builder;
    // Stays false for a builder the caller passed in, which keeps such a row from being appended
    // to the list a second time.
    bool isNew = false;
    if (!rowBuilder && create) {
        rowBuilder = CreateItemBuilder();
        if (!rowBuilder)
            return nullptr;
        isNew = true;
    }
    // A new builder is this call's until a row holds it.
    GeometrySeed* row = nullptr;
    // The tag is kept instead of the pointer so that the cleanup can find out whether the builder
    // still exists before deleting it. For a builder that was passed in it is 0, and the cleanup
    // leaves that one alone.
    const Velkor::OM::tag_t madeBuilder = isNew ? OM_ask_object_tag(rowBuilder) : 0;
    DiscardIfRaised([&] { row = CreateItem(rowBuilder); },
                    [madeBuilder] {
                        if (Velkor::OM::Object* left = madeBuilder ? OM_ask_object_of_tag(madeBuilder) : nullptr)
                            OM_delete_object(left);
                    });
    if (!row)
        return nullptr;
    if (texts) {
        // A new builder is not in the list yet and RowIndexOf would give -1, so its texts are
        // asked for with index 0.
        int index = 0;
        if (!isNew && m_geometryList && m_geometryList->get_ja_list())
            index = RowIndexOf(rowBuilder);
        const int columns = row->GetNumberOfColumns();
        for (int i = 0; i < columns; ++i)
            texts->push_back(row->GetColumnValue(index, i).to_locale());
    }
    // Add is turned off while a new or empty row waits to be filled; update turns it on again at
    // the next list event.
    if (m_geometryList && (isNew || row->IsEmptySelection()))
        m_geometryList->set_add_button_sensitivity(false);
    Velkor::UICOMPJA_list* rows = m_geometryList ? m_geometryList->get_ja_list() : nullptr;
    // A row for a passed-in builder is finished here, and so is a new one when no list is bound
    // that its builder could join.
    if (!isNew || !rows)
        return row;
    // Unlisted, the builder stands for no row: the row goes as a deleted one
    // does, whether the host refuses the entry or raises.
    int refused = 0;
    DiscardIfRaised(
        [&] {
            refused = Journalled(ObjectListInterface)
                          ->Call(AppendToListOperation, {OM_ask_object_tag(rows), OM_ask_object_tag(rowBuilder)});
        },
        [this, row] { DeleteListItem(row, -1); });
    if (refused) {
        ReportOnDialog(this, refused);
        DeleteListItem(row, -1);
        return nullptr;
    }
    return row;
}

// The flag is set on the builder first, because the builder is reached through the row and the row
// is gone afterwards. The index plays no part, so CreateListItem can pass -1 for a row that never
// got a place.
int GeometryCollection::DeleteListItem(Velkor::UICOMP* row, int /*index*/)
{
    if (GeometrySeed* seed = SeedOfRow(row))
        if (CB::GeometrySeed* builder = seed->GetSeedBuilder())
            builder->SetDeleteCollectorInDestroy(true);
    if (row)
        OM_delete_object(row);
    return 0;
}

// Passing no builder together with `create` makes each call produce a new row with a new builder.
Velkor::UICOMP* GeometryCollection::CreateListItemCB(void* collection, std::vector<std::string>* texts)
{
    auto* self = static_cast<GeometryCollection*>(collection);
    return self ? self->CreateListItem(nullptr, texts, true) : nullptr;
}

void GeometryCollection::DeleteListItemCB(void* collection, Velkor::UICOMP* row, int index)
{
    if (auto* self = static_cast<GeometryCollection*>(collection))
        self->DeleteListItem(row, index);
}

// Returns the first empty row in list order; null entries and rows that are not seeds are passed
// over.
GeometrySeed* GeometryCollection::FindEmptySelection()
{
    if (!m_geometryList)
        return nullptr;
    for (Velkor::UICOMP* row : m_geometryList->ask_comps())
        if (GeometrySeed* seed = SeedOfRow(row); seed && seed->IsEmptySelection())
            return seed;
    return nullptr;
}

GeometrySeed* GeometryCollection::CreateNewSelection()
{
    if (!m_geometryList)
        return nullptr;
    Velkor::UICOMP* made = m_geometryList->initiate_creation();
    int place = made ? m_geometryList->find_index(made) : -1;
    // When the list returned no row, or one it cannot place, the last row present is taken
    // instead. For rows a, b, null the search starts at 2, skips the null and stops at 1; with no
    // row at all it ends at -1 and the method returns null.
    if (place < 0) {
        const std::vector<Velkor::UICOMP*> rows = m_geometryList->ask_comps();
        for (place = static_cast<int>(rows.size()) - 1; place >= 0 && !rows[place]; --place) {
        }
    }
    if (place < 0)
        return nullptr;
    m_geometryList->set_selected_comp(m_geometryList->ask_row(place), false);
    return SeedOfRow(m_geometryList->ask_row(place));
}

void GeometryCollection::OnSelectItem(GeometrySeed* seed)
{
    CB::GeometrySeed* seedBuilder = seed ? seed->GetSeedBuilder() : nullptr;
    if (!GetBuilder() || !seedBuilder || !m_geometryList)
        return;
    // Two positions are needed: `index` is the builder's place in the builder list and feeds
    // GetColumnValue, while `place` is the row's place in the widget and addresses the cell. They
    // need not be equal.
    const int index = RowIndexOf(seedBuilder);
    const int place = m_geometryList->find_index(seed);
    const int columns = seed->GetNumberOfColumns();
    for (int i = 0; i < columns; ++i)
        m_geometryList->set_column(place, i, seed->GetColumnValue(index, i).to_locale());
}

Velkor::OM::UpdateResult GeometryCollection::update()
{
    if (!m_geometryList || m_geometryList->ask_event() == 0)
        return Velkor::OM::UpdateNotHandled;
    // Add is turned on before a row may be made below, since CreateListItem turns it off again for
    // the new row. In the reverse order Add would stay on beside an empty row.
    m_geometryList->set_add_button_sensitivity(true);
    GeometrySeed* seedRow = SeedOfRow(m_geometryList->ask_seed());
    const bool single = seedRow && seedRow->IsSingleSelect();
    int updatedPlace = -1;
    GeometrySeed* row = SeedOfRow(m_geometryList->find_updated(&updatedPlace));
    if (!row)
        row = SeedOfRow(m_geometryList->ask_selected_comp());
    if (row)
        OnSelectItem(row);
    // Once the user fills the only empty row, FindEmptySelection gives null and the next empty row
    // is made at once.
    if (single && !FindEmptySelection())
        CreateNewSelection();
    return Velkor::OM::UpdateHandled;
}

void GeometryCollection::focus(bool on)
{
    Velkor::UICOMP::focus(on);
    implement_focus(on);
}

// Tries the selected row first, then the first empty one, and makes a new row only if neither
// exists. Losing the focus changes nothing.
void GeometryCollection::implement_focus(bool on)
{
    if (!on || !m_geometryList)
        return;
    GeometrySeed* row = SeedOfRow(m_geometryList->ask_selected_comp());
    if (!row) {
        row = FindEmptySelection();
        if (row) {
            m_geometryList->set_selected_comp(row, false);
            m_geometryList->set_add_button_sensitivity(false);
        } else {
            row = CreateNewSelection();
        }
    }
    if (row)
        UIFW_ask_uifw()->SetFocus(row);
}

Velkor::UICOMP* GeometryCollection::ask_default_focus()
{
    // Unlike implement_focus this makes no row: without an empty one the base decides.
    if (GeometrySeed* empty = FindEmptySelection(); empty && m_geometryList) {
        m_geometryList->set_selected_comp(empty, false);
        return empty->ask_default_focus();
    }
    return Velkor::UICOMP::ask_default_focus();
}

// The stand-in's list makes no rows of its own for the builders it is bound
// to: the collection shows those rows as its create callback makes them.
void GeometryCollection::ShowListedRows()
{
    Velkor::UICOMPJA_list* rows = m_geometryList ? m_geometryList->get_ja_list() : nullptr;
    // Rows already shown end the method, so a repeated call cannot list them twice.
    if (!rows || m_geometryList->ask_row_count() > 0)
        return;
    for (int i = 0; i < rows->Size(); ++i) {
        auto* builder =
            ObjectAs<CB::GeometrySeed>(OM_ask_object_of_tag(rows->At(i)), Velkor::CamBuilder::GeometrySeedClassId);
        std::vector<std::string> texts;
        Velkor::UICOMP* row = builder ? CreateListItem(builder, &texts, false) : nullptr;
        if (!row)
            continue;
        // append gets one pointer per column, so the texts are padded or cut to the column count.
        // This must precede taking the pointers, as a resize can move the strings.
        texts.resize(static_cast<std::size_t>(m_geometryList->ask_num_columns()));
        const std::vector<const char*> pointers = CollectionTextPointers(texts);
        m_geometryList->append(1, pointers.data(), &row);
    }
}

void GeometryCollection::dialog_post_constructor(DLG_cb_data_s* shown)
{
    Velkor::UICOMP::dialog_post_constructor(shown);
    if (!m_geometryList)
        return;
    ShowListedRows();
    Velkor::UICOMPJA_list* rows = m_geometryList->get_ja_list();
    // With no builder or no listed rows the dialog opens on one new row instead of an empty list.
    if (!GetBuilder() || !rows || rows->Size() == 0)
        m_geometryList->initiate_creation();
    if (GeometrySeed* selected = SeedOfRow(m_geometryList->ask_selected_comp()))
        m_geometryList->focus_notify(selected, true);
}

// One filled row is enough, and the waiting empty row does not count: two empty rows and a filled
// one give true, empty rows alone give false.
bool GeometryCollection::okay()
{
    if (!m_geometryList)
        return false;
    for (Velkor::UICOMP* row : m_geometryList->ask_comps())
        if (GeometrySeed* seed = SeedOfRow(row); seed && !seed->IsEmptySelection())
            return true;
    return false;
}

// The list's seed row is a template: its builder goes with the collection.
void GeometryCollection::implement_destroy()
{
    GeometrySeed* seed = m_geometryList ? SeedOfRow(m_geometryList->ask_seed()) : nullptr;
    if (!seed)
        return;
    // The builder is logged for deletion before the model update that follows, not deleted on the
    // spot.
    if (Velkor::JAX_BUILDER* builder = seed->GetBuilder())
        UPDATE_log_object_to_delete(builder);
    UpdateHostModel(this);
}

} // namespace Velkor::CamUI
