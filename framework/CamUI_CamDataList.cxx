/*
 * Manages a list of component rows, its selection and its focus, and leaves the content to
 * PopulateList, CreateItem and SetSelectedItem, which are empty here. The list can contain null
 * rows, so there are two numberings: a row index counts every place, an item index only the live
 * rows, and GetItemIndex and GetItem translate between them. SetListBuilder refills the list,
 * while gaining focus makes the selected row current or adds a default one. m_previousSelectedItem
 * stops a child that gains focus twice in a row from being selected again.
 */
#include "framework/CamUI_CamDataList.hxx"

#include <cstdio>

#include "artisan/Builder.hxx"
#include "blocks/List.hxx"
#include "frameset/Framework.hxx"
#include "kernos/Memory.hxx"
#include "kernos/System.hxx"

namespace Velkor::CamUI {

namespace {

char* FormatText(const char* text)
{
    // The first call only measures, without the terminator: "abc" gives 3, so 4 bytes are
    // allocated. The caller releases the buffer with SM_free.
    const int length = std::snprintf(nullptr, 0, "%s", text);
    auto* buffer = static_cast<char*>(SM_alloc(static_cast<std::size_t>(length) + 1));
    std::snprintf(buffer, static_cast<std::size_t>(length) + 1, "%s", text);
    return buffer;
}

} // namespace

void CamDataList::implement_init(Velkor::OM::MethodicObject* data)
{
    create_tree(data, true);
    if (m_camList)
        m_camList->SetReorderObserver(this);
}

void CamDataList::SetCompBuilder(Velkor::JAX_BASE_BUILDER* builder) { set_m_compBuilder(builder); }

// The list builder is whatever object the subclass lists; it stays with its
// owner. A list bound again lists the builder's rows once, and the row at
// the selected place stays selected.
void CamDataList::SetListBuilder(Velkor::OM::Object* builder)
{
    // Set through the attribute id because the object need not be a JAX_BASE_BUILDER, which the
    // typed setter asks for.
    Velkor::OM::SetReferencedObject(this, m_compBuilderAttId, builder);
    // The selection is kept as an item index, since the row itself is removed before the list is
    // filled again; -1 means nothing was selected.
    int selected = -1;
    if (m_camList && m_camList->ask_row_count() > 0) {
        if (Velkor::UICOMP* row = m_camList->ask_selected_comp())
            selected = GetItemIndex(m_camList->find_index(row));
        // The rows go without the delete callback: they leave the list, not the builder.
        for (int place = m_camList->ask_row_count() - 1; place >= 0; --place)
            m_camList->delete_index(place);
        // Forgotten along with the rows, so that a later focus change is not compared with a
        // removed one.
        set_m_previousSelectedItem(nullptr);
    }
    // If the new list is shorter than the old selection, GetItem returns null and SelectItem
    // ignores it.
    PopulateList();
    if (selected >= 0)
        SelectItem(GetItem(selected));
}

void CamDataList::SelectItem(Velkor::UICOMP* row)
{
    const int place = m_camList && row ? m_camList->find_index(row) : -1;
    if (place < 0)
        return;
    m_camList->set_selected_comp(row, false);
    SetSelectedItem(row, true);
}

// Subtracts the null rows that lie before the given place: with rows A, null, B, row 2 becomes
// item 1. An index past the end, or any index without a list, comes back unchanged.
int CamDataList::GetItemIndex(int rowIndex)
{
    if (!m_camList || rowIndex >= m_camList->ask_row_count())
        return rowIndex;
    int index = rowIndex;
    for (int row = 0; row < rowIndex; ++row)
        if (!m_camList->ask_row(row))
            --index;
    return index;
}

Velkor::UICOMP* CamDataList::GetItem(int index)
{
    if (!m_camList || index < 0)
        return nullptr;
    const int count = m_camList->ask_row_count();
    for (int row = 0, live = 0; row < count; ++row) {
        Velkor::UICOMP* item = m_camList->ask_row(row);
        // `live` advances only on non-null rows, so with rows A, null, B item 1 is B.
        if (item && live++ == index)
            return item;
    }
    return nullptr;
}

int CamDataList::GetItemCount()
{
    int live = 0;
    if (m_camList)
        for (Velkor::UICOMP* row : m_camList->ask_comps())
            live += row ? 1 : 0;
    return live;
}

void CamDataList::PopulateList() {}

void CamDataList::SetSelectedItem(Velkor::UICOMP*, bool) {}

// With no item created, EnsureDefaultItem adds no row.
Velkor::UICOMP* CamDataList::CreateItem() { return nullptr; }

int CamDataList::EnsureDefaultItem()
{
    if (!m_camList)
        return 0;
    const int rows = m_camList->ask_row_count();
    // Null rows count here too, so a list with any row at all gets no default.
    if (rows > 0)
        return rows;
    Velkor::UICOMP* item = CreateItem();
    if (!item)
        return 0;
    const int columns = m_camList->ask_num_columns();
    // At least one slot is requested, even for a list without columns.
    auto** texts = static_cast<char**>(SM_alloc(sizeof(char*) * static_cast<std::size_t>(columns > 0 ? columns : 1)));
    // Empty columns get a buffer of their own as well, because each entry is released separately
    // after the append.
    for (int column = 0; column < columns; ++column)
        texts[column] = FormatText(column == 0 ? nat110("##10New") : "");
    m_camList->append(1, texts, &item);
    if (Velkor::UIFW_framework* framework = ask_framework())
        framework->SetCurrentComponent(item);
    m_camList->set_add_button_sensitivity(false);
    for (int column = 0; column < columns; ++column)
        SM_free(texts[column]);
    SM_free(texts);
    return columns;
}

void CamDataList::focus(bool on)
{
    Velkor::UICOMP::focus(on);
    if (!on || !m_camList)
        return;
    if (Velkor::UICOMP* selected = m_camList->ask_selected_comp()) {
        if (Velkor::UIFW_framework* framework = ask_framework())
            framework->SetCurrentComponent(selected);
    } else {
        EnsureDefaultItem();
    }
}

void CamDataList::implement_focus_notify(Velkor::OM::Object* child, bool gained)
{
    if (!gained)
        return;
    // A child that is not a UICOMP reaches SetSelectedItem as null.
    if (child != m_previousSelectedItem)
        SetSelectedItem(dynamic_cast<Velkor::UICOMP*>(child), gained);
    // Losing focus does not clear this, so returning to the same child selects nothing anew.
    set_m_previousSelectedItem(child);
}

void CamDataList::OnInsert(Velkor::UICOMP*, Velkor::UICOMP*, int) {}

void CamDataList::OnDelete(Velkor::UICOMP*, int) {}

void CamDataList::OnMove(Velkor::UICOMP*, Velkor::UICOMP*, int, int) {}

} // namespace Velkor::CamUI
