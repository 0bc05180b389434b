/*
 * Wraps the host's boundary dialogs for drive and check geometry. Selecting asks before a filled
 * list is replaced, runs the dialog on that list, drops the old items and writes the result to the
 * profile. Editing builds two item tables and runs the edit dialog on the list, without writing to
 * the profile. Both kinds share the defaults made by TmGeometryDefaults, which differ by geometry
 * type.
 */
#include "turning/CamUI_TeachmodeGeometryDialogs.hxx"

#include <array>
#include <cstring>
#include <initializer_list>

#include "framework/CamUI_FittedText.hxx"
#include "machina/Geometry.hxx"
#include "navis/GeometryUi.hxx"
#include "navis/TeachmodeGeometry.hxx"
#include "toolbelt/Messages.hxx"

namespace Velkor::CamUI {

namespace {

// The host dialogs' answer for an accepted dialog; the select functions act only on this value and
// return others unchanged.
constexpr int TmGeometryDialogOk = -2;
constexpr int TmGeometryNoList = -4;
constexpr int TmGeometryDialogKind = 4;
constexpr int TmGeometryDriveGeometryType = 1;
constexpr int TmGeometryStartCheckGeometryType = 3;
constexpr int TmGeometryStopCheckGeometryType = 4;
// Must equal the number of codes AddGeometrySelectionItems writes, because arrays of this size are
// handed to it.
constexpr int TmGeometrySelectionItemCount = 9;
constexpr int TmGeometryTurningMode = 1;
constexpr const char* TmGeometryCustomSeparator = "Sep_for_custom_mem_data";

// One row of a dialog item table; a null title leaves the host record's title empty.
struct TmGeometryItem {
    int code;
    const char* title;
};

// Host item records, titles empty unless given.
template <std::size_t N>
std::array<UI_GM_item_s, N> TmGeometryItems(const TmGeometryItem (&items)[N])
{
    // Zeroed first, so fields not set below do not hold leftover values.
    std::array<UI_GM_item_s, N> records{};
    for (std::size_t i = 0; i < N; ++i) {
        records[i].code = items[i].code;
        if (items[i].title)
            CopyFittedText(records[i].title, items[i].title);
    }
    return records;
}

UI_GM_default_data_s TmGeometryDefaults(int geometryType)
{
    UI_GM_default_data_s defaults{};
    // The host fills in the defaults first; the two settings below then replace its values, so
    // this order matters.
    UI_GM_init_default_data(TmGeometryDialogKind, geometryType, &defaults);
    defaults.settingA = 0;
    defaults.settingB = 1;
    return defaults;
}

// Asks before a reselection replaces the items a list holds: OK (-2) lets it go on.
int TmGeometryConfirmReselect(RING_header_s* list, const char* title)
{
    // An empty list has nothing to lose, so it counts as confirmed without opening a dialog.
    if (RING_ask_count(list) == 0)
        return TmGeometryDialogOk;
    static const char* const line = "All previously selected elements will be removed!";
    const char buttons[3] = {1, 0, 1};
    return mtWarningDialog(title, &line, 1, 0, buttons);
}

// The selection dialog adds what the user picks after the items the list
// holds; only an accepted selection removes those, from the last, so that a
// cancelled one leaves the boundary as it was.
int TmGeometryReselect(RING_header_s* list, int geometryType, const char* warningTitle, const char* title)
{
    const int confirmed = TmGeometryConfirmReselect(list, warningTitle);
    // Any other answer ends here, before the selection dialog opens, with the list untouched.
    if (confirmed != TmGeometryDialogOk)
        return confirmed;
    // Counted before the dialog runs, because afterwards old and new items stand in one list and
    // only this number separates them.
    const int previous = RING_ask_count(list);
    UI_GM_item_s items[TmGeometrySelectionItemCount] = {};
    AddGeometrySelectionItems(items, 0);
    UI_GM_default_data_s defaults = TmGeometryDefaults(geometryType);
    const int answer = UI_GM_select_dialog(items, TmGeometrySelectionItemCount, TmGeometryDialogKind, list,
                                           CP_ask_part_geom_color(), nullptr, nullptr, 0, title, &defaults, nullptr);
    // Going downward keeps the remaining old indexes valid while items are removed. With 3 old
    // items and 2 new picks, indexes 2, 1 and 0 are deleted and the two picks are left.
    if (answer == TmGeometryDialogOk)
        for (int index = previous - 1; index >= 0; --index)
            GM_delete_list_item(list, index);
    return answer;
}

} // namespace

// The caller's array needs room for nine records from `index` on; only their codes are set.
// Starting at 0, it answers 9.
int AddGeometrySelectionItems(UI_GM_item_s* items, int index)
{
    for (int code : {0, 1000, 4, 1000, 11, 1000, 3, 1000, 10})
        items[index++].code = code;
    return index;
}

int SelectDriveGeometry(Velkor::TTMOPR_profile* profile, RING_header_s* list)
{
    const int answer = TmGeometryReselect(list, TmGeometryDriveGeometryType, "Reselect Drive Geometry",
                                         "Select Drive Geometry");
    // The profile is written only after an accepted selection, when the list holds just the new
    // items. The null arguments stand where SelectCheckGeometry passes its start and stop lists.
    if (answer == TmGeometryDialogOk)
        TTMOPR_profile__write_bnd_geometry(profile, list, nullptr, nullptr);
    return answer;
}

// `start` picks the geometry type, the dialog titles and the argument that carries the list, so
// all of them must change together.
int SelectCheckGeometry(Velkor::TTMOPR_profile* profile, RING_header_s* list, bool start)
{
    const int answer =
        TmGeometryReselect(list, start ? TmGeometryStartCheckGeometryType : TmGeometryStopCheckGeometryType,
                          "Reselect Check Geometry", start ? "Select Start Check Geometry" : "Select Stop Check Geometry");
    // Only the boundary just selected is passed; the drive place and the other check place are
    // null.
    if (answer == TmGeometryDialogOk)
        TTMOPR_profile__write_bnd_geometry(profile, nullptr, start ? list : nullptr, start ? nullptr : list);
    return answer;
}

int EditDriveGeometry(Velkor::PARAM* operation, RING_header_s* list)
{
    // A missing list has its own answer, distinct from the -2 of an accepted dialog.
    if (!list)
        return TmGeometryNoList;
    // The array size is deduced from this table and passed to the dialog, so entries can be added
    // without changing a count.
    static const TmGeometryItem first[] = {{4, nullptr},    {1000, nullptr}, {11, nullptr}, {1000, nullptr},
                                          {19, nullptr},   {40, nullptr},   {59, nullptr}, {41, nullptr},
                                          {1000, nullptr}, {17, nullptr},   {1000, nullptr}, {3, nullptr},
                                          {1000, nullptr}, {16, nullptr},   {2, nullptr},  {60, nullptr},
                                          {1000, nullptr}, {58, nullptr}};
    const char* const sep = TmGeometryCustomSeparator;
    const TmGeometryItem second[] = {
        {0, nullptr},   {1000, nullptr}, {4, nullptr},   {1000, nullptr}, {11, nullptr},
        {1000, nullptr}, {3, nullptr},   {1000, nullptr}, {10, nullptr},   {1010, "Main"},
        {31, nullptr},  {1000, sep},     {33, nullptr},  {1000, sep},      {34, nullptr},
        {1000, sep},    {18, nullptr},   {1000, sep},    {22, nullptr},    {23, nullptr},
        {1011, nullptr}, {1010, "Fine Finish Stock"}, {36, nullptr}, {1000, sep}, {37, nullptr},
        {1000, sep},    {38, nullptr},   {1000, sep},    {42, nullptr},    {1011, nullptr},
        {32, nullptr},  {1000, sep},     {57, nullptr}};
    auto firstItems = TmGeometryItems(first);
    auto secondItems = TmGeometryItems(second);
    UI_GM_default_data_s defaults = TmGeometryDefaults(TmGeometryDriveGeometryType);
    const int turningMode = TmGeometryTurningMode;
    // The dialog edits `list` directly and its answer goes back as it is; writing the profile is
    // left to the caller.
    return UI_GM_edit_dialog(firstItems.data(), static_cast<int>(firstItems.size()), secondItems.data(),
                             static_cast<int>(secondItems.size()), &defaults, TmGeometryDialogKind, list,
                             CP_ask_part_geom_color(), nullptr, nullptr, &turningMode, operation,
                             "Edit Drive Geometry");
}

int EditCheckGeometry(Velkor::PARAM* operation, RING_header_s* list, bool start)
{
    // Zero differs from the accepted answer -2, so a caller testing for that does not take a
    // missing list for an edit.
    if (!list)
        return 0;
    static const TmGeometryItem first[] = {{4, nullptr}, {1000, nullptr}, {11, nullptr}, {1000, nullptr}, {3, nullptr},
                                          {1000, nullptr}, {9, nullptr}, {2, nullptr}, {60, nullptr}};
    auto firstItems = TmGeometryItems(first);
    UI_GM_item_s secondItems[TmGeometrySelectionItemCount] = {};
    // The second table is the same nine items that the selection dialog offers.
    AddGeometrySelectionItems(secondItems, 0);
    UI_GM_default_data_s defaults =
        TmGeometryDefaults(start ? TmGeometryStartCheckGeometryType : TmGeometryStopCheckGeometryType);
    const int turningMode = TmGeometryTurningMode;
    return UI_GM_edit_dialog(firstItems.data(), static_cast<int>(firstItems.size()), secondItems,
                             TmGeometrySelectionItemCount, &defaults, TmGeometryDialogKind, list,
                             CP_ask_part_geom_color(), nullptr, nullptr, &turningMode, operation,
                             start ? "Edit Start Check Geometry" : "Edit Stop Check Geometry");
}

} // namespace Velkor::CamUI
