/*
 * Checks undo marks against the changes made to an object list. Undoing to a mark takes back the
 * later changes and drops the later marks, while removing a mark leaves the changes in place.
 * Entries are appended through the journalled interface, and the list's tags are compared
 * afterwards.
 */
#include "host/ObjectListFixture.hxx"

#include "register/Undo.hxx"
#include "scribe/Journal.hxx"

namespace Velkor {

class UndoTest : public ObjectListTest {
protected:
    // Calls method 1 of the ObjectList interface with the list's own tag and the new entry; 0
    // means success.
    void append(OM::tag_t entry)
    {
        EXPECT_EQ(
            JAM::ClassInitializer::GetJournalledInterface("ObjectList")->Call(1, {OM_ask_object_tag(m_list), entry}),
            0);
    }

};

TEST_F(UndoTest, UndoingToAMarkRevertsWhatFollowedItAndDropsLaterMarks)
{
    append(7);
    const UNDO_mark_t outer = UNDO_VQ_set_mark(1, "Outer", nullptr);
    append(8);
    UNDO_VQ_set_mark(0, "Inner", nullptr);
    // The list goes from 7 to 7, 8 and then to 8, 7; undoing to the outer mark reverts both the
    // move and the second append.
    m_list->Move(1, 0);
    EXPECT_EQ(m_list->tags(), (std::vector<OM::tag_t>{8, 7}));

    EXPECT_EQ(UNDO_VQ_undo_to_mark(outer, "Outer"), 0);
    EXPECT_EQ(m_list->tags(), std::vector<OM::tag_t>{7});
    EXPECT_EQ(undo::mark_count(), 1) << "the mark undone to stays";
    EXPECT_STREQ(undo::mark_name(outer), "Outer");
    EXPECT_EQ(UNDO_VQ_undo_to_mark(outer + 1, "Inner"), 1) << "a later mark is gone";
}

TEST_F(UndoTest, RemovingAMarkThroughTheSessionKeepsTheChanges)
{
    int mark = 0;
    JAM::Interface* session = JAM::ClassInitializer::GetJournalledInterface("Session");
    EXPECT_EQ(session->Call(1, {1, "Edit", &mark}), 0);
    ASSERT_TRUE(undo::has_mark(mark));
    append(5);
    EXPECT_EQ(session->Call(7, {mark, "Edit"}), 0);
    EXPECT_FALSE(undo::has_mark(mark));
    EXPECT_EQ(m_list->tags(), std::vector<OM::tag_t>{5});
    EXPECT_EQ(undo::undone_count(), 0);
}

} // namespace Velkor
