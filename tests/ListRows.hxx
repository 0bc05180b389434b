// What a test reads of a host row list and does with it as the user:
// the texts of its live rows (deleted rows keep their places), a live row's
// place, selecting and editing a live row, and the builders' refusals the
// framework's error display showed.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Probes.hxx"
#include "blocks/List.hxx"
#include "standin/Standin.hxx"

namespace list_rows {

// The texts of column `column` of every live row, as the list shows them.
inline std::vector<std::string> column(Velkor::UICOMP_list* list, int column)
{
    std::vector<std::string> texts;
    for (int place = 0; place < list->place_count(); ++place)
        if (list->place_component(place))
            texts.push_back(list->row_texts(place)[static_cast<std::size_t>(column)]);
    return texts;
}

// Each live row of a two-column list as "first second".
inline std::vector<std::string> pairs(Velkor::UICOMP_list* list)
{
    const std::vector<std::string> first = column(list, 0);
    const std::vector<std::string> second = column(list, 1);
    std::vector<std::string> texts;
    for (std::size_t at = 0; at < first.size(); ++at)
        texts.push_back(first[at] + " " + second[at]);
    return texts;
}

// A (count, value) entry as pairs shows it ("%d %f").
inline std::string pairText(int count, double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%d %f", count, value);
    return text;
}

// The place of live row `row`, or -1.
inline int placeOf(Velkor::UICOMP_list* list, int row)
{
    for (int place = 0, live = 0; place < list->place_count(); ++place)
        if (list->place_component(place) && live++ == row)
            return place;
    return -1;
}

// The components of the live rows, in order.
inline std::vector<Velkor::UICOMP*> liveRows(Velkor::UICOMP_list* list)
{
    std::vector<Velkor::UICOMP*> rows;
    for (int place = 0; place < list->place_count(); ++place)
        if (Velkor::UICOMP* row = list->place_component(place))
            rows.push_back(row);
    return rows;
}

// The live row that is selected, or -1.
inline int selectedLive(Velkor::UICOMP_list* list)
{
    for (int place = 0, live = 0; place < list->place_count(); ++place) {
        if (!list->place_component(place))
            continue;
        if (place == list->selected_index())
            return live;
        ++live;
    }
    return -1;
}

// The user selects live row `row`.
inline void select(Velkor::UICOMP_list* list, int row) { ASSERT_TRUE(list->user_select(placeOf(list, row))); }

// The user types `text` into the field labelled `label` of live row `row`.
inline void edit(Velkor::UICOMP_list* list, int row, const std::string& label, const std::string& text)
{
    std::string problem;
    ASSERT_TRUE(list->user_edit(placeOf(list, row), label, text, problem)) << problem;
}

// The codes the framework's error display showed, in order.
inline std::vector<std::string> reportedErrors() { return reported_errors(); }

} // namespace list_rows
