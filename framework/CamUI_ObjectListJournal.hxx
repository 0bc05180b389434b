// The host's "ObjectList" interface: the operations on a builder's list of
// objects, each with the list's tag first.
#pragma once

namespace Velkor::CamUI {

constexpr const char* ObjectListInterface = "ObjectList";
// (list, object tag): appends the object.
constexpr int AppendToListOperation = 1;
// (list, index, out tag): the object at the index.
constexpr int AskListEntryOperation = 6;
// (list, index, delete): removes the entry, and deletes its object when the last argument is not 0.
constexpr int RemoveFromListOperation = 9;
// (list, index): takes the entry out of the list; its object stays.
constexpr int RemoveListEntryOperation = 10;
// (list, index, object tag): inserts the object before the index.
constexpr int InsertIntoListOperation = 17;

} // namespace Velkor::CamUI
