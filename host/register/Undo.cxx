/*
 * Keeps the session's marks in one list and the reverts of logged changes in another. Each mark
 * holds the length of the change list when it was set, so undoing to it runs the reverts past that
 * length, newest first. Deletions take a separate path: tags of logged objects wait until an
 * update or release_pending deletes them. All of it lives in one state that a reset replaces
 * whole. Changes are kept only while a mark exists, so a mark must be set before the changes it is
 * to undo.
 */
#include "register/Undo.hxx"

#include <algorithm>
#include <string>
#include <vector>

#include "kernos/OM.hxx"
#include "scribe/Journal.hxx"
#include "standin/Standin.hxx"

namespace {

namespace OM = Velkor::OM;
namespace JAM = Velkor::JAM;

struct Mark {
    UNDO_mark_t id;
    std::string name;
    // Number of logged changes when the mark was set.
    std::size_t changes;
};

struct UndoState {
    // In the order set, so ids rise along the list; erasing from a mark to the end removes it and
    // the later ones.
    std::vector<Mark> marks;
    std::vector<std::function<void()>> changes;
    // Tags rather than pointers, so that an object gone before the update can be looked up and
    // passed over.
    std::vector<OM::tag_t> toDelete;
    std::vector<OM::tag_t> entitiesLogged;
    // Starts at 1, which leaves 0 free to mean "no mark".
    UNDO_mark_t next = 1;
    int undone = 0;
};

UndoState& undoState()
{
    static UndoState instance;
    return instance;
}

std::vector<Mark>::iterator find_mark(UNDO_mark_t mark)
{
    return std::find_if(undoState().marks.begin(), undoState().marks.end(),
                        [mark](const Mark& m) { return m.id == mark; });
}

// Without a mark no one can undo to, so reverts are not kept.
void forget_unmarked_changes()
{
    if (undoState().marks.empty())
        undoState().changes.clear();
}

// Runs once at program start. The handlers are defaults, so a reset empties the marks but leaves
// operations 1 and 7 in place.
const int sessionJournal = [] {
    standin::on_reset([] { undoState() = UndoState{}; });
    scribe::set_default_handler("Session", 1, [](std::vector<JAM::Argument>& arguments) {
        const int* visibility = scribe::argument<int>(arguments, 0);
        const char* name = scribe::text_argument(arguments, 1);
        int* const* out = scribe::argument<int*>(arguments, 2);
        // text_argument answers "" for a null text, so a null `name` here means the argument is
        // missing or not a text.
        if (!visibility || !name || !out || !*out)
            return 1;
        int error = 0;
        **out = UNDO_VQ_set_mark(*visibility, name, &error);
        return error;
    });
    scribe::set_default_handler("Session", 7, [](std::vector<JAM::Argument>& arguments) {
        const int* mark = scribe::argument<int>(arguments, 0);
        const char* name = scribe::text_argument(arguments, 1);
        if (!mark || !name)
            return 1;
        return UNDO_VQ_delete_to_mark(*mark, name);
    });
    return 0;
}();

} // namespace

namespace {
// The calls here that can fail by script, spelt as they are passed to standin::scripted_failure.
const standin::FailingCalls undoFailingCalls{"UNDO_VQ_set_mark", "UNDO_VQ_undo_to_mark", "UNDO_VQ_delete_to_mark",
                                             "UPDATE_do_update"};
} // namespace

UNDO_mark_t UNDO_VQ_set_mark(int visibility, const char* name, int* error)
{
    // A scripted failure is the error of a mark the session cannot set.
    const int refused = standin::scripted_failure("UNDO_VQ_set_mark", standin::args(visibility, name));
    if (error)
        *error = refused;
    // A refused mark uses up no id and is not recorded by the line below.
    if (refused != 0)
        return 0;
    UNDO_mark_t mark = undoState().next++;
    undoState().marks.push_back(Mark{mark, name ? name : "", undoState().changes.size()});
    standin::record("UNDO_VQ_set_mark", standin::args(visibility, name), std::to_string(mark));
    return mark;
}

int UNDO_VQ_undo_to_mark(UNDO_mark_t mark, const char* name)
{
    if (const int refused = standin::scripted_failure("UNDO_VQ_undo_to_mark", standin::args(mark, name)))
        return refused;
    standin::record("UNDO_VQ_undo_to_mark", standin::args(mark, name));
    auto found = find_mark(mark);
    if (found == undoState().marks.end())
        return 1;
    // With 5 changes logged and a mark set at 3, `keep` is 3: the fifth change is reverted first,
    // then the fourth.
    const std::size_t keep = found->changes;
    // Reverts may log nothing new while they run.
    std::vector<std::function<void()>> reverts(undoState().changes.begin() + static_cast<std::ptrdiff_t>(keep),
                                               undoState().changes.end());
    // The reverts were copied out above, so the list can shrink before they run and nothing they
    // log disturbs the loop.
    undoState().changes.resize(keep);
    for (auto revert = reverts.rbegin(); revert != reverts.rend(); ++revert)
        (*revert)();
    // The mark still exists while the reverts run, so log_change accepts what they log; this drops
    // it again.
    undoState().changes.resize(keep);
    // Later marks hold change counts that may lie past the shortened list, so they go; the mark
    // itself stays and can be undone to again.
    undoState().marks.erase(found + 1, undoState().marks.end());
    ++undoState().undone;
    return 0;
}

int UNDO_VQ_delete_to_mark(UNDO_mark_t mark, const char* name)
{
    if (const int refused = standin::scripted_failure("UNDO_VQ_delete_to_mark", standin::args(mark, name)))
        return refused;
    standin::record("UNDO_VQ_delete_to_mark", standin::args(mark, name));
    auto found = find_mark(mark);
    if (found == undoState().marks.end())
        return 1;
    undoState().marks.erase(found, undoState().marks.end());
    // Changes stay while an earlier mark remains: with marks at 0 and 3 and 5 changes, deleting
    // the second still lets an undo to the first revert all 5.
    forget_unmarked_changes();
    return 0;
}

void UPDATE_log_object_to_delete(Velkor::OM::Object* object)
{
    standin::record("UPDATE_log_object_to_delete", standin::args(object));
    if (object)
        undoState().toDelete.push_back(OM_ask_object_tag(object));
}

void UPDATE_log_entity_to_delete(OM::tag_t entity)
{
    standin::record("UPDATE_log_entity_to_delete", standin::args(entity));
    undoState().entitiesLogged.push_back(entity);
    // The stand-in's updates end with the step that logs, so the entity goes at once.
    if (OM::Object* object = entity ? OM_ask_object_of_tag(entity) : nullptr)
        OM_delete_object(object);
}

int UPDATE_do_update()
{
    // 0: the update ran (a script may answer an error: nothing is deleted,
    // the objects stay logged for the next update).
    if (const int answer = standin::scripted_failure("UPDATE_do_update"))
        return answer;
    standin::record("UPDATE_do_update");
    undo::release_pending();
    return 0;
}

namespace undo {

void release_pending()
{
    std::vector<OM::tag_t> tags;
    // Taking the list first means that an object logged while these are deleted waits for the next
    // release instead of changing the list under the loop.
    tags.swap(undoState().toDelete);
    for (OM::tag_t tag : tags)
        if (OM::Object* object = OM_ask_object_of_tag(tag))
            OM_delete_object(object);
}

int pending_deletions() { return static_cast<int>(undoState().toDelete.size()); }

// A reference to the live list: it grows with later calls and is emptied by a reset.
const std::vector<OM::tag_t>& entities_logged_for_deletion() { return undoState().entitiesLogged; }

void log_change(std::function<void()> revert)
{
    if (!undoState().marks.empty())
        undoState().changes.push_back(std::move(revert));
}

bool has_mark(UNDO_mark_t mark) { return find_mark(mark) != undoState().marks.end(); }

int mark_count() { return static_cast<int>(undoState().marks.size()); }

// The text belongs to the mark, so the pointer must not be kept past a change to the mark list; an
// unknown mark gives "".
const char* mark_name(UNDO_mark_t mark)
{
    auto found = find_mark(mark);
    return found == undoState().marks.end() ? "" : found->name.c_str();
}

int undone_count() { return undoState().undone; }

void reallocate(OM::Object* object)
{
    if (object)
        object->on_undo_allocate();
}

} // namespace undo

UNDO_mark_t undo::last_mark_named(const std::string& name)
{
    const auto& marks = undoState().marks;
    // Searches from the newest end, so of two marks with one name the later is answered.
    auto found = std::find_if(marks.rbegin(), marks.rend(), [&](const Mark& mark) { return mark.name == name; });
    return found == marks.rend() ? 0 : found->id;
}
