// What the lists of (count, value) entries on a builder of their own share
// (centerline drilling's variable increments, thread turning's finish
// passes): an edited row written to its entry, Add appending a copy, and a
// row's entry deleted. Each list says how its builder is asked; every
// change answers 0 or the builder's code, and a refusal is reported the
// list's way, the rows keeping the builder's entries.
#pragma once

#include <functional>

#include "blocks/List.hxx"
#include "cutting/CamUI_ValueList.hxx"

namespace Velkor::CamUI {

struct CountValueBuilderCalls {
    std::function<int()> entries;
    // Entry `index`; false outside the entries.
    std::function<bool(int index, int* count, double* value)> entry;
    std::function<int(int count, double value)> append;
    std::function<int(int index, int count, double value)> replace;
    std::function<int(int index)> remove;
    std::function<void(int code)> report;
};

// The edit of `row` at `place`, entry `index`: an entry the builder holds
// is replaced, the "New" row of an empty builder appends the first one.
// Refused, the row shows the entry the builder kept (the "New" row what a
// new row shows, keeping its texts), so that its next edit sends no refused
// value; raised, the same, and the error goes on. Answers whether the
// builder took the edit.
template <class Row>
bool WriteCountValueRow(Velkor::UICOMP_list* list, Row* row, int place, int index, const CountValueBuilderCalls& builder)
{
    int count = 0;
    double value = 0.0;
    row->GetValues(&count, &value);
    const bool held = builder.entries() > 0;
    auto showKept = [&] {
        int keptCount = 0;
        double keptValue = 0.0;
        if (builder.entry(index, &keptCount, &keptValue)) {
            row->SetValues(keptCount, keptValue);
            RewriteValueRow(list, place, CountAndValueTexts(keptCount, keptValue));
        } else if (!held) {
            row->SetValues(0, 0.0);
        }
    };
    int refused = 0;
    try {
        refused = held ? builder.replace(index, count, value) : builder.append(count, value);
    } catch (...) {
        showKept();
        throw;
    }
    if (!refused) {
        RewriteValueRow(list, place, CountAndValueTexts(count, value));
        return true;
    }
    builder.report(refused);
    showKept();
    return false;
}

// Add: the builder appends the values of `source`, so the new row from
// `makeRow` goes to the end of the list too (not after the selected row,
// where the host list would put a row the callback returned). Refused or
// without a source: reported where refused, and no row (null).
template <class Row>
Row* AppendCountValueCopy(Velkor::UICOMP_list* list, Row* source, const CountValueBuilderCalls& builder,
                          const std::function<Row*()>& makeRow)
{
    if (!list || !source)
        return nullptr;
    int count = 0;
    double value = 0.0;
    source->GetValues(&count, &value);
    if (int refused = builder.append(count, value)) {
        builder.report(refused);
        return nullptr;
    }
    Row* row = makeRow();
    if (!row)
        return nullptr;
    row->SetValues(count, value);
    AppendValueRow(list, row, CountAndValueTexts(count, value));
    return row;
}

// Deleting the row of entry `index` (a row without entry deletes nothing of
// the builder); answers false, reported, when the builder refused.
inline bool DeleteCountValueEntry(int index, const CountValueBuilderCalls& builder)
{
    if (index < 0 || index >= builder.entries())
        return true;
    if (int refused = builder.remove(index)) {
        builder.report(refused);
        return false;
    }
    return true;
}

} // namespace Velkor::CamUI
