// What the row lists share whose builder appends each new row last and
// changes and deletes its rows by index (the milling form cutter's sections,
// the form tool's nose segments): the journalled calls, the row a new row's
// place is kept at, and the edit of a row, which changes the builder's row
// or, while the builder holds none (the list's "New" row), appends its first.
#pragma once

#include <functional>
#include <vector>

namespace Velkor::OM {
class Object;
}

namespace Velkor::CamUI {

class CamDataList;

// The operations of the builder's journalled interface, each with the
// builder's tag first: append (the values, out index), change (index, the
// values), delete (index).
struct AppendedRowOperations {
    const char* interfaceName;
    int append;
    int change;
    int remove;
};

// Each answers the builder's code.
int AppendBuilderRow(const AppendedRowOperations& operations, Velkor::OM::Object* builder,
                     const std::vector<double>& values, int* index);
int ChangeBuilderRow(const AppendedRowOperations& operations, Velkor::OM::Object* builder, int index,
                     const std::vector<double>& values);
int DeleteBuilderRow(const AppendedRowOperations& operations, Velkor::OM::Object* builder, int index);

// Add: the builder appends `values`, which the list's row copies, as row
// `index`; afterwards Add follows the limit of `maximum` rows. Answers the
// builder's code (the caller makes no row then).
int AppendCopiedRow(CamDataList* list, const AppendedRowOperations& operations, Velkor::OM::Object* builder,
                    int maximum, const std::vector<double>& values, int* index);
// Delete of the row at `place`: a row of the `held` ones the builder has goes
// there too; afterwards Add follows the limit. Answers the builder's code
// (the caller keeps the row then).
int DeleteListedRow(CamDataList* list, const AppendedRowOperations& operations, Velkor::OM::Object* builder,
                    int held, int maximum, int place);

// The host puts an added row after the selected one; the builder appended
// its row. The row goes last, so that each row's place among the live rows
// stays its builder row's index.
void KeepAppendedRowLast(CamDataList* list, int place);

// The user edited the live row `index` at `place` to `values`; `held` rows
// in the builder, at most `maximum`. Refused, it is reported, `showKept` puts
// the row back to what the builder kept and the code is answered; raised, the
// row is put back and the error goes on. Otherwise the row's texts are
// rewritten and, after a first row was appended, Add follows the limit.
int WriteEditedRow(CamDataList* list, const AppendedRowOperations& operations, Velkor::OM::Object* builder,
                   int held, int maximum, int place, int index, const std::vector<double>& values,
                   const std::function<void()>& showKept);

} // namespace Velkor::CamUI
