/*
 * Checks pop-up components against a recording host: tests build a pop-up, hand it to an owner or
 * dialog, drive it through setters, callbacks or delivered events, then read back its state and
 * the host calls that were logged. Calling standin::reset() separates preparation from
 * measurement, so counts taken afterwards cover the step under test. One fixture holds choice
 * lists in an owner that records selections; the other joins a number widget with a position lock
 * and follows writes into an inferred double. Both delete the component before the objects it
 * refers to.
 */
#include <cstring>
#include <string>
#include <vector>

#include "HostFixture.hxx"

#include "artisan/InferredDouble.hxx"
#include "forma/DialogItem.hxx"
#include "forma/ItemDialog.hxx"
#include "forma/PopupList.hxx"
#include "frameset/Dialog.hxx"
#include "frameset/Uifw.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "framework/CamUI_Inheritance.hxx"
#include "framework/CamUI_PositionLock.hxx"
#include "framework/CamUI_PositionLockDouble.hxx"
#include "framework/CamUI_TestPopupOwner.hxx"
#include "kernos/Control.hxx"
#include "kernos/Memory.hxx"
#include "machina/Param.hxx"

namespace Velkor::CamUI {

using Velkor::CamBuilder::InferredDouble;

namespace {

// Collects the states in list order, so that a whole menu compares with one expected vector. The
// list is only read; whoever got it from GetPopupMenu still has to free it.
std::vector<int> States(const DYN_POP_manager_list_s* list)
{
    std::vector<int> states;
    for (int i = 0; i < DYN_POP_ask_count(list); ++i)
        states.push_back(DYN_POP_ask_item(list, i)->state);
    return states;
}

} // namespace

// Pop-ups held by an owner that counts their events; no SM memory may stay behind.
class PopupTest : public HostTest {
protected:
    // The baseline is taken after the host is up but before the owner exists, so whatever the
    // owner, its pop-ups and their menus allocate counts against the test.
    void SetUp() override
    {
        HostTest::SetUp();
        m_allocations = kernos::live_allocations();
        m_owner = create<TestPopupOwner>("Velkor::CamUI::TestPopupOwner");
    }

    // The order matters: the dialog was built on the owner, so it goes first, then an open menu,
    // then the owner. The parameters follow last because a held pop-up may still refer to them.
    // Only then can the allocation count be back at its baseline.
    void TearDown() override
    {
        m_dialog.reset();
        forma::close_popup();
        OM_delete_object(m_owner);
        for (Velkor::OM::Object* object : m_objects)
            OM_delete_object(object);
        EXPECT_EQ(kernos::live_allocations(), m_allocations) << "host memory left allocated";
        HostTest::TearDown();
    }

    // With the default arguments the pop-up has no parameter to ask, and its inherited tooltip
    // ends after "Is inherited from: ". The owner keeps the pop-up; tests use the returned pointer
    // but do not delete it.
    Inheritance* HoldInheritance(Velkor::PARAM* param = nullptr, int index = 0)
    {
        Inheritance* popup = InheritanceFactory::Create(param, index);
        m_owner->Hold(popup);
        return popup;
    }

    // No factory is involved here, so init and post_init are called by hand, in that order, before
    // the owner gets the lock.
    PositionLock* HoldPositionLock()
    {
        auto* lock = create<PositionLock>("Velkor::CamUI::PositionLock");
        lock->init(nullptr);
        lock->post_init();
        m_owner->Hold(lock);
        return lock;
    }

    // The one count applies to all three arrays. Any of them may be null, which tests use to see
    // what a pop-up does without choices, pictures or values.
    Popup* HoldPlain(int count, const char* const* choices, const char* const* icons, const int* values)
    {
        auto* popup = create<Popup>("Velkor::CamUI::Popup");
        popup->InitCreate("Plain", count, choices, icons, values);
        m_owner->Hold(popup);
        return popup;
    }

    // The parameter is remembered in m_objects and deleted in TearDown, after the owner, so a
    // pop-up can use it for the whole test.
    Velkor::PARAM* Param(const char* name)
    {
        auto* param = host_create<Velkor::PARAM>("Velkor::PARAM");
        param->SetName(name);
        m_objects.push_back(param);
        return param;
    }

    // Shows the owner, and so its pop-up, in an open dialog.
    void Show()
    {
        m_dialog = std::make_unique<frameset::Dialog>(m_owner);
        // Drops the calls made while the dialog was built, so that a test's counts start at zero
        // from here.
        standin::reset();
    }

    TestPopupOwner* m_owner = nullptr;
    // Empty until a test shows the owner. It has to be reset before the owner is given another
    // pop-up to show.
    std::unique_ptr<frameset::Dialog> m_dialog;
    std::vector<Velkor::OM::Object*> m_objects;

private:
    // Live host allocations at the start of the test; TearDown expects exactly this number again.
    std::size_t m_allocations = 0;
};

// Compares the registered records with literal values, so a renamed, reordered or retyped member
// fails here.
TEST_F(PopupTest, RegistersTheFourClassesAsDeclared)
{
    struct Attribute {
        const char* name;
        std::uint32_t type;
        std::uint32_t flags;
    };
    struct Case {
        const char* className;
        const char* parent;
        std::vector<Attribute> attributes; // in member order
    };
    const Case cases[] = {
        {"Velkor::CamUI::Popup",
         "Velkor::UICOMP",
         {{"m_choices", 0xF, 0x1},
          {"m_icons", 0xF, 0x1},
          {"m_types", 0xF, 0x1},
          {"m_selection", 0x3, 0x1},
          {"m_numberOfChoices", 0x3, 0x1}}},
        {"Velkor::CamUI::Inheritance",
         "Velkor::CamUI::Popup",
         {{"m_parentName", 0xD, 0x201}, {"m_paramObject", 0x4, 0x1}, {"m_paramIndex", 0x3, 0x1}}},
        {"Velkor::CamUI::PositionLock", "Velkor::CamUI::Popup", {}},
        {"Velkor::CamUI::PositionLockDouble",
         "Velkor::UICOMP",
         {{"m_compBuilder", 0x4, 0x1},
          {"m_doubleValue", 0x4, 0x10001},
          {"m_positionLock", 0x4, 0x10001},
          {"m_event", 0x3, 0x1},
          {"m_isFromTableAndNonCustom", 0x0, 0x1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.className);
        const auto* record = Velkor::OM::registry::find(std::string(c.className));
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->parentName, c.parent);
        EXPECT_EQ(record->schemaName, c.className);
        EXPECT_EQ(record->kind, 0x1200u);
        // The expected version is 0x80000000 plus the number of attributes: five for the plain
        // pop-up give 0x80000005, none for the position lock give 0x80000000.
        EXPECT_EQ(record->version, 0x80000000u + c.attributes.size());
        // Fatal on a mismatch, because the loop below indexes both lists with the same counter.
        ASSERT_EQ(record->attributes.size(), c.attributes.size());
        for (std::size_t i = 0; i < c.attributes.size(); ++i) {
            EXPECT_STREQ(record->attributes[i]->attributeName, c.attributes[i].name);
            EXPECT_EQ(record->attributes[i]->attributeType, c.attributes[i].type);
            EXPECT_EQ(record->attributes[i]->attributeFlags, c.attributes[i].flags);
        }
    }
}

// SetSelection tells the owner only if the new index differs from the current one, but it always
// leaves the chosen index and its tooltip in place.
TEST_F(PopupTest, OnlyAChangedSelectionNotifiesTheOwner)
{
    struct Case {
        int shown;
        int chosen;
        std::vector<int> seen;
    };
    // In {0, 1, {1}} the pop-up starts at 0 and 1 is chosen, so the owner sees one event carrying
    // 1. In {1, 1, {}} nothing changes and nothing is seen.
    const Case cases[] = {{0, 0, {}}, {0, 1, {1}}, {1, 1, {}}, {1, 0, {0}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.shown) + " -> " + std::to_string(c.chosen));
        Inheritance* popup = HoldInheritance();
        popup->SetUncommittedSelection(c.shown);
        // Clears the owner's record and the host log after the starting selection is set, so that
        // only the SetSelection below is measured.
        m_owner->Forget();
        standin::reset();
        popup->SetSelection(c.chosen);
        EXPECT_EQ(popup->GetSelection(), c.chosen);
        EXPECT_EQ(m_owner->Seen(), c.seen);
        EXPECT_EQ(standin::count("UIFW_events::Notify"), c.seen.size());
        // The picture and tooltip follow the choice either way.
        EXPECT_STREQ(popup->ask_tooltip(), c.chosen == 0 ? "Locally defined" : "Is inherited from: ");
        // Lets go of this case's pop-up before the next case makes its own.
        m_owner->Hold(nullptr);
    }
}

// The sequence 1, 1, 0 covers a repeated index and a change back to the first entry. Neither may
// reach the owner, and since the log is not reset in between, the final counts include the
// creation of both pop-ups.
TEST_F(PopupTest, UncommittedSelectionShowsWithoutNotifying)
{
    Inheritance* inheritance = HoldInheritance();
    for (int index : {1, 1, 0}) {
        inheritance->SetUncommittedSelection(index);
        EXPECT_EQ(inheritance->GetSelection(), index);
    }
    PositionLock* lock = HoldPositionLock();
    for (int index : {1, 1, 0}) {
        lock->SetUncommittedSelection(index);
        EXPECT_EQ(lock->GetSelection(), index);
        EXPECT_STREQ(lock->ask_tooltip(), index == 0 ? "User defined" : "From Geometry ");
    }
    EXPECT_EQ(standin::count("UIFW_events::Notify"), 0u);
    EXPECT_TRUE(m_owner->Seen().empty());
}

// The tooltip is a fixed beginning followed by the parent's name. A missing parent and a parent
// with an empty name both give "Default", while index 0 appends nothing at all.
TEST_F(PopupTest, InheritedTooltipNamesTheParent)
{
    Velkor::PARAM* unnamed = Param("");
    Velkor::PARAM* named = Param("MILL_ROUGH");
    struct Case {
        const char* name;
        Velkor::PARAM* source; // what parameter 10 is inherited from
        int index;
        const char* tooltip;
    };
    // For example, parameter 10 inherited from MILL_ROUGH gives "Is inherited from: MILL_ROUGH".
    // The last case has the same parent but asks with index 0, so the name must not appear.
    const Case cases[] = {
        {"parent without a name", unnamed, 10, "Is inherited from: Default"},
        {"no parent", nullptr, 10, "Is inherited from: Default"},
        {"named parent", named, 10, "Is inherited from: MILL_ROUGH"},
        {"index 0 keeps the stored name", named, 0, "Is inherited from: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Velkor::PARAM* param = Param("OPERATION");
        // The source is set for parameter 10 in every case, also in the one whose pop-up is made
        // for index 0.
        param->SetInheritedFrom(10, c.source);
        Inheritance* popup = HoldInheritance(param, c.index);
        // Makes the nat110 call of the selection below the first one in the log.
        standin::reset();
        popup->SetSelection(1);
        EXPECT_STREQ(popup->ask_tooltip(), c.tooltip);
        EXPECT_EQ(popup->GetTextTooltip(1), c.tooltip);
        // The fixed beginning is passed to nat110 by itself, without the parent's name.
        EXPECT_EQ(standin::calls("nat110").at(0).args, "\"Is inherited from: \"");
        m_owner->Hold(nullptr);
    }
}

// The parent's name is read at each call instead of being kept from the first one, so both a
// rename of the source and a switch to another parameter index show at once.
TEST_F(PopupTest, ParentSourceIsLookedUpAgain)
{
    Velkor::PARAM* first = Param("GROUP_A");
    Velkor::PARAM* second = Param("GROUP_B");
    Velkor::PARAM* param = Param("OPERATION");
    param->SetInheritedFrom(5, first);
    param->SetInheritedFrom(6, second);
    Inheritance* popup = HoldInheritance(param, 5);
    EXPECT_STREQ(popup->GetParentName(), "GROUP_A");
    // Renames the source without touching the pop-up; a name kept from the first read would still
    // be GROUP_A.
    first->SetName("GROUP_A2");
    EXPECT_STREQ(popup->GetParentName(), "GROUP_A2");
    popup->SetParentSource(param, 6);
    EXPECT_EQ(popup->GetParamIndex(), 6);
    EXPECT_STREQ(popup->GetParentName(), "GROUP_B");
    // The last name passed to TemporaryNameString is that of the new source.
    EXPECT_EQ(standin::calls("TemporaryNameString").back().args, "\"GROUP_B\"");
}

// The inheritance pop-up has entries 0 and 1, so 2 and -1 lie just outside on either side and must
// not reach MT_change_pixmap.
TEST_F(PopupTest, PictureChangesOnlyForTheTwoEntries)
{
    struct Case {
        int index;
        const char* picture; // null: no change
    };
    const Case cases[] = {{1, "lock"}, {0, "unlocked"}, {2, nullptr}, {-1, nullptr}};
    HoldInheritance();
    Show();
    // The owner has to be shown first, since the handle belongs to the dialog item made for the
    // held pop-up.
    MT_dialog_s* dialog = m_dialog->item_dialog(m_owner->Held());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        standin::reset();
        m_owner->Held()->SetPixmap(c.index);
        EXPECT_EQ(standin::count("MT_change_pixmap"), c.picture ? 1u : 0u);
        if (c.picture) {
            EXPECT_STREQ(forma::item_pixmap(dialog, 0), c.picture);
        }
    }
    // A plain pop-up shows any of its pictures, but none past its entries.
    const char* choices[] = {"A", "B", "C"};
    const char* icons[] = {"a", "b", "c"};
    const int values[] = {0, 1, 2};
    // Closes the dialog built around the first pop-up before the owner takes another; Show then
    // builds a new one for it.
    m_dialog.reset();
    HoldPlain(3, choices, icons, values);
    Show();
    // Index 2 is the last of three entries and is drawn, index 3 is one past the end and is
    // ignored. The count therefore stays at 1 and the picture stays "c".
    m_owner->Held()->SetPixmap(2);
    m_owner->Held()->SetPixmap(3);
    EXPECT_EQ(standin::count("MT_change_pixmap"), 1u);
    EXPECT_STREQ(forma::item_pixmap(m_dialog->item_dialog(m_owner->Held()), 0), "c");
}

TEST_F(PopupTest, ShownPopupTakesThePictureAndTooltipOfItsSelection)
{
    Inheritance* popup = HoldInheritance();
    // The selection is made before a dialog exists, so the picture can only arrive when the item
    // is shown.
    popup->SetUncommittedSelection(1);
    m_dialog = std::make_unique<frameset::Dialog>(m_owner);
    EXPECT_STREQ(forma::item_pixmap(m_dialog->item_dialog(popup), 0), "lock");
    EXPECT_STREQ(popup->ask_tooltip(), "Is inherited from: ");
    // The dialog's text names "unlocked", the picture of entry 0, although the item now shows
    // "lock": the item is described with the first entry's icon and changed afterwards.
    EXPECT_NE(m_dialog->text().find("Velkor::CamUI::Inheritance \"icon:unlocked\" [item type 60]"), std::string::npos)
        << m_dialog->text();
}

// The pop-up reports one item in every case but fills it only if it has both choices and pictures.
// Values are not needed for the item, so they are null throughout.
TEST_F(PopupTest, DialogItemOnlyWithChoicesAndPictures)
{
    const char* choices[] = {"One", "Two"};
    const char* icons[] = {"one", "two"};
    struct Case {
        const char* name;
        const char* const* choices;
        const char* const* icons;
        bool item;
    };
    const Case cases[] = {{"both", choices, icons, true},
                          {"no pictures", choices, nullptr, false},
                          {"no choices", nullptr, icons, false},
                          {"neither", nullptr, nullptr, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Popup* popup = HoldPlain(2, c.choices, c.icons, nullptr);
        standin::reset();
        EXPECT_EQ(popup->ask_num_dialog_items(), 1);
        // Zeroed, so that a type still at 0 afterwards proves the pop-up left the item alone.
        MT_item_s item{};
        popup->ask_dialog_items(&item);
        EXPECT_EQ(standin::count("mtVaAddExtendedAttributes"), c.item ? 1u : 0u);
        if (c.item) {
            EXPECT_EQ(item.type, 60);
            EXPECT_STREQ(item.text, "One");
            EXPECT_STREQ(item.icon, "one");
            EXPECT_EQ(item.component, nullptr);
            const long attributes[][2] = {{42, 0}, {57, 1}, {5, 13}};
            // Fatal on a mismatch, because the loop reads three pairs from the item.
            ASSERT_EQ(item.extendedCount, 3);
            for (int i = 0; i < 3; ++i) {
                EXPECT_EQ(item.extended[i][0], attributes[i][0]);
                EXPECT_EQ(item.extended[i][1], attributes[i][1]);
            }
            EXPECT_EQ(item.pulldown, &Popup::PulldownCallback);
            // The callback gets the pop-up back as its client data, which is how a static function
            // finds the object to work on.
            EXPECT_EQ(item.pulldownData, static_cast<void*>(popup));
            EXPECT_EQ(standin::calls("mtVaAddExtendedAttributes")[0].args, "-2, 1, \"42=0 57=1 5=13 pulldown\"");
        } else {
            EXPECT_EQ(item.type, 0);
        }
        m_owner->Hold(nullptr);
    }
}

// State 32 goes to the entry a user would switch to, not to the current one: with 0 selected the
// states are {0, 32}, with 1 they are {32, 0}. Selection 5 matches neither entry and gives {0, 0}.
TEST_F(PopupTest, MenuMarksTheEntryNotSelectedAsDefault)
{
    struct Case {
        const char* name;
        int selection;
        std::vector<int> states;
    };
    const Case inheritance[] = {{"Local", 0, {0, 32}}, {"Inherited", 1, {32, 0}}, {"neither", 5, {0, 0}}};
    for (const auto& c : inheritance) {
        SCOPED_TRACE(std::string("inheritance ") + c.name);
        HoldInheritance()->SetUncommittedSelection(c.selection);
        DYN_POP_manager_list_s* list = m_owner->Held()->GetPopupMenu();
        EXPECT_EQ(States(list), c.states);
        // GetPopupMenu hands the list to its caller, so each one is freed before the next is
        // requested.
        DYN_POP_free_list(list);
        HoldPositionLock()->SetUncommittedSelection(c.selection);
        list = m_owner->Held()->GetPopupMenu();
        EXPECT_EQ(States(list), c.states) << "position lock";
        DYN_POP_free_list(list);
    }
    // A plain pop-up's first entry is its default whatever is selected.
    const char* choices[] = {"A", "B", "C"};
    const int values[] = {7, 8, 9};
    Popup* plain = HoldPlain(3, choices, choices, values);
    // Selects the last entry, which is neither the first nor next to it, so a marker that followed
    // the selection would show.
    plain->SetSelection(2);
    DYN_POP_manager_list_s* list = plain->GetPopupMenu();
    EXPECT_EQ(States(list), (std::vector<int>{32, 0, 0}));
    DYN_POP_free_list(list);
}

// Each entry has its own copy of the text, while the dialog, the callback and the client data are
// the same for both.
TEST_F(PopupTest, MenuEntriesCarryTextsPicturesAndValues)
{
    HoldInheritance();
    // The pop-up must be in a dialog, because the entries are compared with that dialog's handle.
    Show();
    Popup* popup = m_owner->Held();
    DYN_POP_manager_list_s* list = popup->GetPopupMenu();
    ASSERT_EQ(DYN_POP_ask_count(list), 2);
    const char* texts[] = {"&Local", "&Inherited"};
    const char* pictures[] = {"unlocked", "lock"};
    for (int i = 0; i < 2; ++i) {
        const DYN_POP_item_s* entry = DYN_POP_ask_item(list, i);
        EXPECT_EQ(entry->word0, 1);
        EXPECT_STREQ(entry->text, texts[i]);
        EXPECT_NE(entry->text, popup->GetChoice(i)) << "a copy";
        EXPECT_STREQ(entry->picture, pictures[i]);
        EXPECT_EQ(entry->word24, 0);
        EXPECT_EQ(entry->word28, 2);
        // The value comes from the pop-up's value array, which for this class equals the entry's
        // index.
        EXPECT_EQ(entry->value, i);
        EXPECT_EQ(entry->dialog, m_dialog->item_dialog(popup));
        EXPECT_EQ(entry->callback, &Popup::EntryCallback);
        EXPECT_EQ(entry->clientData, static_cast<void*>(popup));
    }
    DYN_POP_free_list(list);
    // Without values there is no menu.
    const char* choices[] = {"A"};
    // One choice and one picture are present here, yet a null value array alone is enough to give
    // no menu, and so nothing to free.
    EXPECT_EQ(HoldPlain(1, choices, choices, nullptr)->GetPopupMenu(), nullptr);
}

// Takes the user's route through the host: opening installs the list, choosing an entry changes
// the selection, and the owner, the picture and the menu follow.
TEST_F(PopupTest, ChoosingFromTheHostMenuSelectsTheEntry)
{
    HoldInheritance();
    Show();
    const DYN_POP_manager_list_s* menu = forma::open_popup(m_owner->Held());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(DYN_POP_ask_count(menu), 2);
    // The host accepted the list, so the test does not free it, unlike the menus it gets from
    // GetPopupMenu directly.
    EXPECT_EQ(standin::calls("MT_set_pulldown_list").at(0).result, "true");
    // Opening tells the owner too.
    EXPECT_EQ(m_owner->Seen(), (std::vector<int>{0}));
    ASSERT_TRUE(forma::choose_entry(1));
    EXPECT_EQ(forma::open_menu(), nullptr);
    EXPECT_EQ(m_owner->Held()->GetSelection(), 1);
    // The 0 came from opening the menu, the 1 from choosing the entry.
    EXPECT_EQ(m_owner->Seen(), (std::vector<int>{0, 1}));
    EXPECT_STREQ(forma::item_pixmap(m_dialog->item_dialog(m_owner->Held()), 0), "lock");
}

TEST_F(PopupTest, ListTheHostRefusesIsFreed)
{
    HoldInheritance();
    Show();
    // Names no dialog, so the host cannot match the callback to the item and turns the list down.
    DLG_cb_data_s elsewhere{nullptr, nullptr};
    MT_pulldown_item_s item{0, nullptr};
    // Calls the callback directly in place of the host, with the pop-up as client data.
    Popup::PulldownCallback(&elsewhere, m_owner->Held(), &item);
    EXPECT_EQ(standin::calls("MT_set_pulldown_list").at(0).result, "false");
    // Exactly one call: after a refusal the callback still owns the list and has to free it, once.
    EXPECT_EQ(standin::count("DYN_POP_free_list"), 1u);
    EXPECT_EQ(forma::open_menu(), nullptr);
}

TEST_F(PopupTest, ArraysAreThePopupsOwnCopies)
{
    char first[] = "First";
    char second[] = "Second";
    const char* choices[] = {first, second};
    const int values[] = {3, 4};
    Popup* popup = HoldPlain(2, choices, choices, values);
    // Overwrites the caller's buffer with a text of the same length; a pop-up that had kept the
    // pointer would now return "xxxxx".
    std::strcpy(first, "xxxxx");
    EXPECT_STREQ(popup->GetChoice(0), "First");
    EXPECT_EQ(popup->GetType(1), 4);
    // Arrays of different lengths never let an entry run past one of them.
    const char* more[] = {"a", "b", "c"};
    // The number of choices rises to 3 while texts and values still have two entries. The menu
    // stops at the shortest array, so it has two entries.
    popup->SetIcons(3, more);
    EXPECT_EQ(popup->GetNumberOfChoices(), 3);
    DYN_POP_manager_list_s* list = popup->GetPopupMenu();
    EXPECT_EQ(DYN_POP_ask_count(list), 2);
    DYN_POP_free_list(list);
    char** icons = nullptr;
    // GetIcons gives the caller a new array of new strings. Both levels have to be freed, the
    // strings first because the array holds their addresses.
    ASSERT_EQ(popup->GetIcons(&icons), 3);
    EXPECT_STREQ(icons[2], "c");
    EXPECT_NE(icons[2], popup->GetIcon(2));
    for (int i = 0; i < 3; ++i)
        SM_free(icons[i]);
    SM_free(icons);
    // Without a place to put the array the result is 0, and there is nothing to free.
    EXPECT_EQ(popup->GetIcons(nullptr), 0);
    // Ignored: nothing given.
    popup->SetChoices(0, more);
    popup->SetTypes(2, nullptr);
    EXPECT_STREQ(popup->GetChoice(1), "Second");
    // A plain pop-up has no tooltip text of its own and answers with this fixed one.
    EXPECT_EQ(popup->GetTextTooltip(0), "NO TOOLTIP SPECIFIED");
}

// A position field made by the host, on an inferred double.
class PositionLockDoubleTest : public HostTest {
protected:
    // The builder is made but not attached, so each test decides when, or whether, the field gets
    // it. Its user value 4 and geometry value 9 differ, so a shown value tells which of the two
    // was used.
    void SetUp() override
    {
        HostTest::SetUp();
        m_field = create<PositionLockDouble>("Velkor::CamUI::PositionLockDouble");
        m_field->init(nullptr);
        m_field->post_init();
        m_builder = NewBuilder(4.0, 9.0, false);
        standin::reset();
    }

    // The field goes first because it may still refer to one of the builders.
    void TearDown() override
    {
        OM_delete_object(m_field);
        for (InferredDouble* builder : m_builders)
            OM_delete_object(builder);
        HostTest::TearDown();
    }

    // Builders are collected for TearDown and stay the test's property; attaching one to a field
    // does not pass it on.
    InferredDouble* NewBuilder(double user, double geometry, bool locked)
    {
        auto* builder = host_create<InferredDouble>("Velkor::CamBuilder::InferredDouble");
        builder->SetUserValue(user);
        builder->SetGeometryValue(geometry);
        builder->SetLocked(locked);
        m_builders.push_back(builder);
        return builder;
    }

    // The host log names a builder by its object tag, so expected arguments start with this text.
    std::string Tag(InferredDouble* builder) const { return std::to_string(OM_ask_object_tag(builder)); }

    // The user types a value into the field.
    Velkor::OM::UpdateResult Type(double value)
    {
        // Setting the value changes the widget only. The field reacts when the event is delivered,
        // and the result says whether it handled it.
        m_field->GetDoubleValue()->set_value(value);
        return Velkor::UIFW_events::Deliver(m_field->GetDoubleValue());
    }

    PositionLockDouble* m_field = nullptr;
    InferredDouble* m_builder = nullptr;
    // Includes m_builder, which is therefore not deleted separately.
    std::vector<InferredDouble*> m_builders;
};

TEST_F(PositionLockDoubleTest, HostBuildsTheValueAndTheLock)
{
    ASSERT_NE(m_field->GetDoubleValue(), nullptr);
    ASSERT_NE(m_field->GetPositionLock(), nullptr);
    EXPECT_EQ(m_field->GetPositionLock()->GetNumberOfChoices(), 2);
    EXPECT_STREQ(m_field->GetPositionLock()->GetChoice(1), "&From Geometry");
    EXPECT_EQ(m_field->GetEvent(), 0);
    EXPECT_FALSE(m_field->IsFromTableAndNonCustom());

    // Two items, the value first and the lock second; the same order is expected of the components
    // below.
    EXPECT_EQ(m_field->ask_num_dialog_items(), 2);
    MT_item_s items[2] = {};
    m_field->ask_dialog_items(items);
    Velkor::UICOMP* expected[] = {m_field->GetDoubleValue(), m_field->GetPositionLock()};
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(items[i].type, MT_ask_component_type(ComponentTypeGuid));
        EXPECT_EQ(items[i].component, expected[i]);
    }
    // The value's right side is attached to the lock, which puts the two next to each other.
    const auto& right = m_field->GetDoubleValue()->ask_dialog_layout().Ask(Velkor::Side::Right);
    EXPECT_EQ(right.target, m_field->GetPositionLock());
    EXPECT_EQ(m_field->GetPositionLock()->ask_dialog_layout().Ask(Velkor::Side::Top).mode, Velkor::Attachment::Cleared);
}

// Follows a typed value all the way: the delivered event causes a single logged write with the
// builder's tag, the builder's user value changes, and the field records event 1.
TEST_F(PositionLockDoubleTest, TypedValueIsWrittenToTheBuilder)
{
    m_field->SetBuilder(m_builder);
    EXPECT_EQ(Type(12.5), Velkor::OM::UpdateHandled);
    auto writes = standin::calls("JAM:CAM.InferredDouble 4");
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(writes[0].args, Tag(m_builder) + ", 12.5");
    EXPECT_EQ(m_builder->GetUserValue(), 12.5);
    EXPECT_EQ(m_field->GetValue(), 12.5);
    EXPECT_EQ(m_field->GetEvent(), 1);
}

// Whether a choice is written depends on the builder's lock, not on what was shown before.
// Choosing User Defined moves the focus to the value even when nothing had to be written.
TEST_F(PositionLockDoubleTest, LockChangeWritesTheBuilderAndUserDefinedTakesTheFocus)
{
    struct Case {
        const char* name;
        bool builderLocked;
        int shown;
        int chosen;
        bool writes;
    };
    const Case cases[] = {
        {"to From Geometry", false, 0, 1, true},
        {"back to User Defined", true, 1, 0, true},
        {"User Defined the builder already had", false, 1, 0, false},
        {"From Geometry the builder already had", true, 0, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        InferredDouble* builder = NewBuilder(1.0, 2.0, c.builderLocked);
        // A new field for each case, so that the recorded event starts at 0 and nothing carries
        // over.
        auto* field = create<PositionLockDouble>("Velkor::CamUI::PositionLockDouble");
        field->init(nullptr);
        field->SetBuilder(builder);
        // Makes the shown choice differ from the chosen one in every case, also where the builder
        // already has the chosen state, without notifying anyone.
        field->GetPositionLock()->SetUncommittedSelection(c.shown);
        standin::reset();

        field->GetPositionLock()->SetSelection(c.chosen);
        auto writes = standin::calls("JAM:CAM.InferredDouble 2");
        ASSERT_EQ(writes.size(), c.writes ? 1u : 0u);
        if (c.writes) {
            EXPECT_EQ(writes[0].args, Tag(builder) + ", " + std::to_string(c.chosen));
            EXPECT_EQ(builder->IsLocked(), c.chosen == 1);
        }
        EXPECT_EQ(standin::count("UICOMP::refresh_dialog"), c.writes ? 1u : 0u);
        // A written lock change is recorded as event 2, where a typed value gives 1; without a
        // write the event stays 0.
        EXPECT_EQ(field->GetEvent(), c.writes ? 2 : 0);
        EXPECT_EQ(UIFW_ask_uifw()->focused(), c.chosen == 0 ? field->GetDoubleValue() : nullptr);
        OM_delete_object(field);
    }
}

// The value can be edited only when it is neither from a table nor locked, which leaves one case
// of four. The lock stays usable in all of them until the builder forbids locking.
TEST_F(PositionLockDoubleTest, ValueSensitivityFollowsTheLockAndTheTable)
{
    struct Case {
        bool fromTable;
        bool locked;
        bool valueSensitive;
    };
    const Case cases[] = {{false, false, true}, {false, true, false}, {true, false, false}, {true, true, false}};
    m_field->SetBuilder(m_builder);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.fromTable) + std::to_string(c.locked));
        m_field->SetFromTableAndNonCustom(c.fromTable);
        m_field->SetLocked(c.locked);
        EXPECT_EQ(m_field->IsLocked(), c.locked);
        // The table flag has no part in this: locked shows the geometry value 9, unlocked the user
        // value 4.
        EXPECT_EQ(m_field->GetValue(), c.locked ? 9.0 : 4.0);
        EXPECT_EQ(m_field->GetDoubleValue()->is_sensitive(), c.valueSensitive);
        EXPECT_TRUE(m_field->GetPositionLock()->is_sensitive());
    }
    m_builder->SetCanLock(false);
    // Carries the builder's changed permission over to the lock widget.
    m_field->UpdateSensitivity();
    EXPECT_FALSE(m_field->GetPositionLock()->is_sensitive());
}

// Without a builder a typed value is still accepted and recorded, but a lock change leaves the
// event at 1, and neither of them is written anywhere.
TEST_F(PositionLockDoubleTest, WithoutBuilderValuesAreAcceptedAndNothingIsWritten)
{
    EXPECT_FALSE(m_field->SetBuilder(nullptr));
    EXPECT_EQ(Type(3.25), Velkor::OM::UpdateHandled);
    EXPECT_EQ(m_field->GetValue(), 3.25);
    EXPECT_EQ(m_field->GetEvent(), 1);
    m_field->GetPositionLock()->SetSelection(1);
    EXPECT_EQ(m_field->GetEvent(), 1);
    EXPECT_EQ(standin::count("JAM:CAM.InferredDouble 2") + standin::count("JAM:CAM.InferredDouble 4"), 0u);
    m_field->UpdateSensitivity();
    EXPECT_TRUE(m_field->GetPositionLock()->is_sensitive());
}

// A second SetBuilder also returns true and its values are shown, but the first builder stays
// attached: typing 7 changes that one and leaves the later one's user value at 5.
TEST_F(PositionLockDoubleTest, KeepsOnlyTheFirstBuilder)
{
    InferredDouble* later = NewBuilder(5.0, 6.0, true);
    EXPECT_TRUE(m_field->SetBuilder(m_builder));
    EXPECT_TRUE(m_field->SetBuilder(later));
    EXPECT_EQ(m_field->GetCompBuilder(), m_builder);
    // The later builder is shown for that call only.
    EXPECT_EQ(m_field->GetValue(), 6.0);
    EXPECT_TRUE(m_field->IsLocked());
    Type(7.0);
    EXPECT_EQ(standin::calls("JAM:CAM.InferredDouble 4").at(0).args, Tag(m_builder) + ", 7");
    EXPECT_EQ(later->GetUserValue(), 5.0);
}

TEST_F(PositionLockDoubleTest, HijackShowsTheBuilderWithoutNotifying)
{
    m_field->SetBuilder(m_builder);
    // Changes the builder directly, so the field still shows the old state until on_hijack reads
    // it again.
    m_builder->SetLocked(true);
    standin::reset();
    m_field->on_hijack();
    EXPECT_TRUE(m_field->IsLocked());
    EXPECT_EQ(m_field->GetValue(), 9.0);
    EXPECT_FALSE(m_field->GetDoubleValue()->is_sensitive());
    EXPECT_EQ(standin::count("UIFW_events::Notify"), 0u);
}

} // namespace Velkor::CamUI
