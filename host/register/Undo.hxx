// The host session's undo list: named marks, undoing back to a mark and
// removing marks, and the update that deletes objects logged for deletion.
//
// Journalled "Session": 1 (visibility, name, &mark) sets a mark;
// 7 (mark, name) removes a mark and keeps the changes made since.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "kernos/OM.hxx"

using UNDO_mark_t = int;

// Visibility 1 shows the mark in the user's undo list. Answers the mark and
// 0 in `error`; a mark the session cannot set answers its error code there.
UNDO_mark_t UNDO_VQ_set_mark(int visibility, const char* name, int* error);
// Reverts every change made since the mark; the mark stays.
[[nodiscard]] int UNDO_VQ_undo_to_mark(UNDO_mark_t mark, const char* name);
// Removes the mark and those set after it; the changes stay.
[[nodiscard]] int UNDO_VQ_delete_to_mark(UNDO_mark_t mark, const char* name);

// Logs an object for deletion at the next update.
void UPDATE_log_object_to_delete(Velkor::OM::Object* object);
// Logs the object of an entity tag for deletion when the update ends
// (stand-in: at once).
void UPDATE_log_entity_to_delete(Velkor::OM::tag_t entity);
// Deletes the objects logged for deletion; answers 0, or the error of an
// update the host refused (nothing deleted).
[[nodiscard]] int UPDATE_do_update();

namespace undo {
#ifdef TESSARO_STANDIN
// Host libraries log how to revert each change they make; undoing to a
// mark runs the reverts logged since, newest first.
void log_change(std::function<void()> revert);
// Stand-in state.
bool has_mark(UNDO_mark_t mark);
int mark_count();
const char* mark_name(UNDO_mark_t mark);
// How many times the session has undone to a mark.
int undone_count();
// Objects logged for deletion that no update has deleted yet.
int pending_deletions();
// The program's end: deletes what is still logged for deletion, whatever a
// scenario scripted for the updates.
void release_pending();
// Every entity tag logged for deletion since the reset.
const std::vector<Velkor::OM::tag_t>& entities_logged_for_deletion();
// The latest mark of that name, 0 when there is none.
UNDO_mark_t last_mark_named(const std::string& name);
// Stand-in: the undo brings `object`'s memory back as it was at a mark
// (its registered attributes as they were) and tells it so.
void reallocate(Velkor::OM::Object* object);
#endif
} // namespace undo
