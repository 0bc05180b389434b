/*
 * Keeps an ordered list of object tags and lets the "ObjectList" journal operations read and
 * change it. Each changing operation finds the list from its tag, checks its arguments, logs an
 * undo step and then calls the list's plain edit methods. Those methods log nothing, so undo can
 * use them to restore the entries without logging further steps. Move is the exception among the
 * methods: it logs its own undo.
 */
#include "artisan/ObjectList.hxx"

#include "kernos/Registry.hxx"
#include "register/Undo.hxx"
#include "scribe/Journal.hxx"
#include "standin/Standin.hxx"

namespace Velkor {

namespace {

const int objectListClass =
    OM::registry::add_host_class_of<UICOMPJA_list>("Velkor::UICOMPJA_list", "Velkor::OM::TaggedObject");

// The class check is what makes the static_cast valid. A missing argument, a tag with no object
// and an object of another class all give null.
UICOMPJA_list* list_of(const std::vector<JAM::Argument>& arguments)
{
    const OM::tag_t* tag = scribe::argument<OM::tag_t>(arguments, 0);
    OM::Object* object = tag ? OM_ask_object_of_tag(*tag) : nullptr;
    return object && OM::registry::is_subclass(object->GetClassId(), objectListClass)
               ? static_cast<UICOMPJA_list*>(object)
               : nullptr;
}

// Undo puts the list's entries back as they were before a change.
void log_list_revert(const UICOMPJA_list* list)
{
    // Captures the tag and a copy of the entries rather than the pointer, because the list may be
    // deleted before the undo runs.
    undo::log_change([tag = OM_ask_object_tag(list), before = list->tags()] {
        auto* object = dynamic_cast<UICOMPJA_list*>(OM_ask_object_of_tag(tag));
        if (!object)
            return;
        // Empties the list from the end, then refills it in the old order. With 7, 8 before and 7,
        // 8, 9 now, it removes 9, 8 and 7 and appends 7 and 8.
        while (object->Size() > 0 && object->Remove(object->Size() - 1)) {
        }
        for (OM::tag_t entry : before)
            object->Append(entry);
    });
}

// Operations answer 0 when done and 1 when the list or an argument is wrong.
const int objectListJournal = [] {
    // 1 (list, tag): appends.
    scribe::set_default_handler("ObjectList", 1, [](std::vector<JAM::Argument>& arguments) {
        UICOMPJA_list* list = list_of(arguments);
        const OM::tag_t* tag = scribe::argument<OM::tag_t>(arguments, 1);
        if (!list || !tag)
            return 1;
        // Must come before the change, since the entries are copied during this call.
        log_list_revert(list);
        list->Append(*tag);
        return 0;
    });
    // 6 (list, index, &tag): the entry at index.
    scribe::set_default_handler("ObjectList", 6, [](std::vector<JAM::Argument>& arguments) {
        UICOMPJA_list* list = list_of(arguments);
        const int* index = scribe::argument<int>(arguments, 1);
        OM::tag_t* const* out = scribe::argument<OM::tag_t*>(arguments, 2);
        // Cleared before the other checks, so a failed call leaves 0 and not an old value.
        if (out && *out)
            **out = 0;
        if (!list || !index || !out || !*out || *index < 0 || *index >= list->Size())
            return 1;
        **out = list->At(*index);
        return 0;
    });
    // 9 (list, index, delete): removes the entry, and deletes its object too
    // when the last argument is not 0.
    scribe::set_default_handler("ObjectList", 9, [](std::vector<JAM::Argument>& arguments) {
        UICOMPJA_list* list = list_of(arguments);
        const int* index = scribe::argument<int>(arguments, 1);
        const int* remove = scribe::argument<int>(arguments, 2);
        if (!list || !index || *index < 0 || *index >= list->Size())
            return 1;
        // Looked up before the removal, because afterwards the index names the next entry or none.
        OM::Object* object = OM_ask_object_of_tag(list->At(*index));
        log_list_revert(list);
        if (!list->Remove(*index))
            return 1;
        // The object is deleted only once the list has dropped its tag. A missing third argument
        // means no deletion.
        if (remove && *remove && object)
            OM_delete_object(object);
        return 0;
    });
    // 10 (list, index): takes the entry out; its object stays with whoever made it.
    scribe::set_default_handler("ObjectList", 10, [](std::vector<JAM::Argument>& arguments) {
        UICOMPJA_list* list = list_of(arguments);
        const int* index = scribe::argument<int>(arguments, 1);
        if (!list || !index || *index < 0 || *index >= list->Size())
            return 1;
        log_list_revert(list);
        return list->Remove(*index) ? 0 : 1;
    });
    // 17 (list, index, tag): inserts before index.
    scribe::set_default_handler("ObjectList", 17, [](std::vector<JAM::Argument>& arguments) {
        UICOMPJA_list* list = list_of(arguments);
        const int* index = scribe::argument<int>(arguments, 1);
        const OM::tag_t* tag = scribe::argument<OM::tag_t>(arguments, 2);
        if (!list || !index || !tag)
            return 1;
        log_list_revert(list);
        return list->Insert(*index, *tag) ? 0 : 1;
    });
    return 0;
}();

} // namespace

OM::tag_t UICOMPJA_list::At(int index) const
{
    return index >= 0 && index < Size() ? m_tags[static_cast<std::size_t>(index)] : 0;
}

void UICOMPJA_list::Move(int from, int to)
{
    standin::record("UICOMPJA_list::Move", standin::args(this, from, to));
    if (from < 0 || from >= Size() || to < 0 || to >= Size() || from == to)
        return;
    // Logged after the checks, so a move that changes nothing leaves no undo step.
    log_list_revert(this);
    // `to` is the place in the finished list. Moving 0 to 2 in 10, 20, 30 leaves 20, 30 after the
    // erase, and inserting at 2 gives 20, 30, 10.
    OM::tag_t tag = m_tags[static_cast<std::size_t>(from)];
    m_tags.erase(m_tags.begin() + from);
    m_tags.insert(m_tags.begin() + to, tag);
}

bool UICOMPJA_list::Insert(int index, OM::tag_t tag)
{
    // An index equal to the size is allowed and appends; in an empty list only 0 is accepted.
    if (index < 0 || index > Size())
        return false;
    m_tags.insert(m_tags.begin() + index, tag);
    return true;
}

bool UICOMPJA_list::Remove(int index)
{
    if (index < 0 || index >= Size())
        return false;
    m_tags.erase(m_tags.begin() + index);
    return true;
}

} // namespace Velkor

namespace artisan {

Velkor::UICOMPJA_list* make_object_list()
{
    return static_cast<Velkor::UICOMPJA_list*>(Velkor::OM::registry::create(Velkor::objectListClass, 1, nullptr));
}

} // namespace artisan
