/*
 * Keeps a selection block whose user gestures add and remove whole objects, and the plain lists
 * that such a block can be filled from. A gesture enters through user_change, which checks it,
 * updates the inherited selection, notes what changed and then delivers the event;
 * ask_last_selected hands those notes out as fresh arrays. The setters record their call and store
 * the value. A list's records are copied into the block, so the list stays the caller's to free.
 */
#include "blocks/SelectObject.hxx"

#include <algorithm>
#include <cstring>

#include "kernos/Memory.hxx"
#include "kernos/Registry.hxx"
#include "standin/Standin.hxx"

namespace Velkor {

namespace {

const int selectObjectClass = OM::registry::add_host_class_of<UICOMP_select_object>("Velkor::UICOMP_select_object",
                                                                                     "Velkor::UICOMP_selection");

SEL_object_s* CopyPickRecords(const std::vector<OM::tag_t>& tags)
{
    if (tags.empty())
        return nullptr;
    auto* records = static_cast<SEL_object_s*>(SM_alloc(sizeof(SEL_object_s) * tags.size()));
    // The records are marked highlighted and carry no attachment.
    for (std::size_t i = 0; i < tags.size(); ++i)
        records[i] = SEL_object_s{tags[i], nullptr, true};
    return records;
}

} // namespace

void UICOMP_select_object::ask_last_selected(int* selectedCount, SEL_object_s** selected, int* deselectedCount,
                                             SEL_object_s** deselected)
{
    standin::record("UICOMP_select_object::ask_last_selected", standin::args(this),
                    std::to_string(m_lastSelected.size()) + " selected, " + std::to_string(m_lastDeselected.size()) +
                        " deselected");
    *selectedCount = static_cast<int>(m_lastSelected.size());
    *selected = CopyPickRecords(m_lastSelected);
    *deselectedCount = static_cast<int>(m_lastDeselected.size());
    *deselected = CopyPickRecords(m_lastDeselected);
}

void UICOMP_select_object::set_face_method(int method, int methodMask, int typeBits)
{
    standin::record("UICOMP_select_object::set_face_method", standin::args(this, method, methodMask, typeBits));
    m_faceMethod = method;
    m_faceMethodMask = methodMask;
    m_faceTypeBits = typeBits;
}

void UICOMP_select_object::SetSelectionOption(int value)
{
    standin::record("UICOMP_select_object::SetSelectionOption", standin::args(this, value));
    m_selectionOption = value;
}

void UICOMP_select_object::set_icon(const char* icon)
{
    standin::record("UICOMP_select_object::set_icon", standin::args(this, icon));
    m_icon = icon ? icon : "";
}

void UICOMP_select_object::set_label_string(const char* label)
{
    standin::record("UICOMP_select_object::set_label_string", standin::args(this, label));
    m_labelString = label ? label : "";
    // m_labelString holds an empty string for a null label, while the base class gets the pointer
    // as it came.
    set_label(label);
}

bool UICOMP_select_object::user_change(const std::vector<OM::tag_t>& added, const std::vector<OM::tag_t>& removed,
                                       std::string& problem)
{
    if (!is_visible() || !is_sensitive()) {
        problem = "the selection is hidden or insensitive";
        return false;
    }
    // Taken before anything changes, so the check of the removals and the test for new objects
    // both compare with the selection as it was before the gesture.
    const std::vector<OM::tag_t> held = selected_tags();
    for (OM::tag_t tag : added)
        if (!tag || !accepts(tag)) {
            problem = "the selection does not take that object";
            return false;
        }
    for (OM::tag_t tag : removed)
        if (std::find(held.begin(), held.end(), tag) == held.end()) {
            problem = "the selection does not hold that object";
            return false;
        }
    // Reached only when both lists have passed, so a refused gesture leaves the selection and the
    // last-gesture lists untouched.
    m_lastSelected.clear();
    m_lastDeselected = removed;
    for (OM::tag_t tag : removed)
        remove(tag);
    // With 1 and 2 held, adding 2 and 3 inserts 3 alone and notes 3 alone as selected.
    for (OM::tag_t tag : added)
        if (std::find(held.begin(), held.end(), tag) == held.end()) {
            insert(tag);
            m_lastSelected.push_back(tag);
        }
    // Comes last, so that a handler asking for the last selection sees this gesture.
    UIFW_events::Deliver(this);
    return true;
}

UICOMP_select_object* UICOMP_select_objectFactory::CreateFromNonCollectorSelectionList(const SEL_list_s* list)
{
    auto* block = static_cast<UICOMP_select_object*>(OM::registry::create(selectObjectClass, 1, nullptr));
    block->set_many(true);
    // The records go straight into the block's list and not through insert, so each keeps the
    // attachment and highlight it had.
    if (list)
        for (const SEL_object_s& object : list->objects)
            block->ask_selection_list().push_back(object);
    // A count of -1 tells a null list from an empty one, which records 0.
    standin::record("UICOMP_select_objectFactory::CreateFromNonCollectorSelectionList",
                    standin::args(list ? static_cast<int>(list->objects.size()) : -1), standin::describe(block));
    return block;
}

} // namespace Velkor

void SEL_initialize_selected_object_full(Velkor::SEL_object_s* object, Velkor::OM::tag_t tag)
{
    if (object)
        *object = Velkor::SEL_object_s{tag, nullptr, true};
}

Velkor::SEL_list_s* SEL_create_list() { return new Velkor::SEL_list_s; }

void SEL_add_to_list(Velkor::SEL_list_s* list, const Velkor::SEL_object_s* object)
{
    if (list && object)
        list->objects.push_back(*object);
}

void SEL_free_list_quietly(Velkor::SEL_list_s* list)
{
    standin::record("SEL_free_list_quietly", list && list->owner ? standin::args(list->owner) : "");
    // The owner is told while the list still exists.
    if (list && list->owner)
        list->owner->collector_list_freed();
    delete list;
}
