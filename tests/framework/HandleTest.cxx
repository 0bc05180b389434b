// The offset with its floating field and drag handle, and the vector handle:
// the dialog field, the floating field and the handle's base stay in step.
#include "HostFixture.hxx"
#include "frameset/Graphics.hxx"
#include "frameset/Handles.hxx"
#include "frameset/Session.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_OffsetWithHandle.hxx"
#include "pathedit/CamUI_VectorHandle.hxx"

using Velkor::CamUI::OffsetWithHandle;

namespace {

// The view height the stand-in answers gives a handle length of 50.
constexpr double HandleLength = 50.0;

class HandleTest : public HostTest {
protected:
    // The base fixture goes first, because the session needs a running host. The handle then
    // starts at z = 10 and points along z, so a change of the offset shows as the same change of
    // the base's z.
    void SetUp() override
    {
        HostTest::SetUp();
        // The host creates the offset by class name, as its holders' owned attribute.
        m_session = std::make_unique<frameset::Session>("Velkor::CamUI::OffsetWithHandle", nullptr);
        m_offset = static_cast<OffsetWithHandle*>(m_session->dialog());
        const Velkor::Vector3 up{0.0, 0.0, 1.0};
        const Velkor::Point3 base{0.0, 0.0, 10.0};
        m_offset->SetHandle(&up, &base);
    }

    void TearDown() override
    {
        // The session goes before the host is taken down, so the offset is destroyed while the
        // host that made it still stands.
        m_session.reset();
        HostTest::TearDown();
    }

    // GetHandle fills both outputs, but z alone is enough here: the direction is straight up, so x
    // and y have no part in these tests.
    double base_z()
    {
        Velkor::Vector3 direction;
        Velkor::Point3 origin;
        m_offset->GetHandle(&direction, &origin);
        return origin.z;
    }

    // The session is held here for the length of a test; m_offset is a borrowed pointer to its
    // dialog and must not be deleted.
    std::unique_ptr<frameset::Session> m_session;
    OffsetWithHandle* m_offset = nullptr;
};

} // namespace

TEST_F(HandleTest, InitBuildsTheObserverHandleFieldsAndFloatingDialog)
{
    Velkor::UIFW_double_observer* observer = m_offset->GetOffsetObserver();
    ASSERT_NE(observer, nullptr);
    EXPECT_STREQ(observer->ask_name(), "Offset");
    // The observer and the handle carry the length of the arrow, 50, and not the offset itself.
    // The offset is read from the fields and from GetValue.
    EXPECT_DOUBLE_EQ(observer->ask_value(), HandleLength);
    Velkor::UIFW_linear_handle* handle = m_offset->GetOffsetHandle();
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(handle->observer(), observer);
    EXPECT_EQ(handle->font(), 1);
    EXPECT_DOUBLE_EQ(handle->AskValue(), HandleLength);
    for (Velkor::UICOMP_double* field : {m_offset->GetOffsetField(), m_offset->GetGwifField()}) {
        ASSERT_NE(field, nullptr);
        EXPECT_STREQ(field->ask_title(), "Offset");
        EXPECT_TRUE(field->has_minimum());
        EXPECT_DOUBLE_EQ(field->ask_minimum(), 0.0);
    }
    ASSERT_NE(m_offset->GetGwifDialog(), nullptr);
    EXPECT_EQ(m_offset->GetGwifDialog()->component(), m_offset->GetGwifField());
    EXPECT_TRUE(m_offset->GetGwifField()->dont_traverse_on_ask_dialog());
    EXPECT_EQ(Velkor::UIFW_dialog::Of(m_offset->GetGwifField()), m_offset->GetGwifDialog());
    EXPECT_TRUE(m_offset->GetGwifDialog()->is_for_gwif()) << "the floating field's dialog lives in the graphics window";
    EXPECT_FALSE(m_offset->GetOffsetField()->dont_traverse_on_ask_dialog());
    EXPECT_DOUBLE_EQ(m_offset->GetGwifDialog()->position().z, 10.0) << "the floating field sits at the handle";
}

// From 5 a drag of -7 would give -2, so the value stops at 0. The base follows the change that
// took place, 0 - 5 = -5, and ends at 10 - 5 = 5 rather than at 3. The arrow is back at its full
// length afterwards, ready for the next drag.
TEST_F(HandleTest, DraggingBelowZeroStopsAtZeroAndMovesTheBaseByTheOffset)
{
    m_offset->SetValue(5.0);
    EXPECT_EQ(frameset::user_drags(m_offset->GetOffsetHandle(), -7.0, true), Velkor::OM::UpdateHandled);
    EXPECT_DOUBLE_EQ(m_offset->GetOffsetField()->ask_value(), 0.0);
    EXPECT_DOUBLE_EQ(m_offset->GetValue(), 0.0);
    EXPECT_DOUBLE_EQ(base_z(), 5.0);
    EXPECT_DOUBLE_EQ(m_offset->GetOffsetHandle()->AskValue(), HandleLength);
    EXPECT_DOUBLE_EQ(m_offset->GetGwifDialog()->position().z, 5.0);
}

// The value is at its minimum already, so the drag of -3 leaves a change of 0. The event then
// counts as not handled and the base stays at 10.
TEST_F(HandleTest, DraggingDownFromZeroPutsTheHandleBackAndChangesNothing)
{
    m_offset->SetValue(0.0);
    EXPECT_EQ(frameset::user_drags(m_offset->GetOffsetHandle(), -3.0, false), Velkor::OM::UpdateNotHandled);
    EXPECT_DOUBLE_EQ(m_offset->GetOffsetField()->ask_value(), 0.0);
    EXPECT_DOUBLE_EQ(m_offset->GetValue(), 0.0);
    EXPECT_DOUBLE_EQ(base_z(), 10.0);
    EXPECT_DOUBLE_EQ(m_offset->GetOffsetHandle()->AskValue(), HandleLength);
}

// Each step is added to the value the step before left: 5 + 2 + 1.5 = 8.5. The base moves by the
// sum of the steps, 10 + 3.5 = 13.5.
TEST_F(HandleTest, DragStepsAddUpInBothFieldsAndTheBase)
{
    m_offset->SetValue(5.0);
    frameset::user_drags(m_offset->GetOffsetHandle(), 2.0, false);
    frameset::user_drags(m_offset->GetOffsetHandle(), 1.5, true);
    EXPECT_DOUBLE_EQ(m_offset->GetOffsetField()->ask_value(), 8.5);
    EXPECT_DOUBLE_EQ(m_offset->GetValue(), 8.5);
    EXPECT_DOUBLE_EQ(base_z(), 13.5);
}

// The base moves by 12 - 5 = 7, from 10 to 17. This also shows that the SetValue(5.0) before it
// left the base where it was.
TEST_F(HandleTest, TypingInTheDialogFieldMovesTheBaseByTheDifference)
{
    m_offset->SetValue(5.0);
    frameset::user_types(m_offset->GetOffsetField(), "12");
    EXPECT_EQ(frameset::user_enters(m_offset->GetOffsetField()), Velkor::OM::UpdateHandled);
    EXPECT_DOUBLE_EQ(m_offset->GetValue(), 12.0);
    EXPECT_DOUBLE_EQ(base_z(), 17.0);
}

// The difference may be negative: 2 - 5 = -3 takes the base from 10 to 7.
TEST_F(HandleTest, TypingInTheFloatingFieldUpdatesTheDialogField)
{
    m_offset->SetValue(5.0);
    frameset::user_types(m_offset->GetGwifField(), "2");
    frameset::user_enters(m_offset->GetGwifField());
    EXPECT_DOUBLE_EQ(m_offset->GetOffsetField()->ask_value(), 2.0);
    EXPECT_DOUBLE_EQ(base_z(), 7.0);
}

// Unlike a drag, which stops at 0, a typed value below the minimum is dropped whole: the field
// goes back to 5 and the base does not move.
TEST_F(HandleTest, ANegativeTypedValueIsKeptOut)
{
    m_offset->SetValue(5.0);
    frameset::user_types(m_offset->GetOffsetField(), "-4");
    frameset::user_enters(m_offset->GetOffsetField());
    EXPECT_DOUBLE_EQ(m_offset->GetOffsetField()->ask_value(), 5.0);
    EXPECT_DOUBLE_EQ(m_offset->GetValue(), 5.0);
    EXPECT_DOUBLE_EQ(base_z(), 10.0);
}

TEST_F(HandleTest, TheHandleAndFloatingFieldShowOnlyWithTheComponentAndTheHandle)
{
    m_offset->SetVisibility(true, true);
    EXPECT_TRUE(m_offset->GetOffsetHandle()->is_shown());
    EXPECT_TRUE(m_offset->GetGwifDialog()->is_visible());
    m_offset->SetVisibility(true, false);
    EXPECT_TRUE(m_offset->is_visible());
    EXPECT_FALSE(m_offset->GetOffsetHandle()->is_shown());
    EXPECT_FALSE(m_offset->GetGwifDialog()->is_visible());
    // Both flags are switched on again first, so that the next call tests the component flag
    // alone; the handle was still hidden from the step before.
    m_offset->SetVisibility(true, true);
    m_offset->SetVisibility(false, true);
    EXPECT_FALSE(m_offset->is_visible());
    EXPECT_FALSE(m_offset->GetOffsetHandle()->is_shown());
    EXPECT_FALSE(m_offset->GetGwifDialog()->is_visible());
}

TEST_F(HandleTest, LabelAndTakeOverReachBothFields)
{
    m_offset->SetLabel("Part Offset");
    EXPECT_STREQ(m_offset->GetOffsetField()->ask_title(), "Part Offset");
    EXPECT_STREQ(m_offset->GetGwifField()->ask_title(), "Part Offset");
    // The value is put straight into the dialog field instead of being typed, and on_hijack has to
    // carry it over into the offset's own value.
    m_offset->GetOffsetField()->set_value(3.0);
    m_offset->on_hijack();
    EXPECT_DOUBLE_EQ(m_offset->GetValue(), 3.0);
}

TEST_F(HandleTest, TheHandleLengthFollowsTheView)
{
    frameset::set_view_height(40.0);
    EXPECT_DOUBLE_EQ(m_offset->GetHandleLength(), 20.0);
    // A view height of 40 gives a length of 20. The handle itself is checked after a move, which
    // has to bring it to the new length too.
    m_offset->MoveHandle(1.0);
    EXPECT_DOUBLE_EQ(m_offset->GetOffsetHandle()->AskValue(), 20.0);
}

class VectorHandleTest : public HostTest {};

TEST_F(VectorHandleTest, TheFactoryMakesAnArrowAtThePointAndDirectionThatTellsOfItsPick)
{
    Velkor::Point3 origin{1.0, 2.0, 3.0};
    Velkor::Vector3 direction{0.0, 1.0, 0.0};
    auto* handle = Velkor::CamUI::VectorHandleFactory::Create(&origin, &direction);
    ASSERT_NE(handle, nullptr);
    ASSERT_NE(handle->GetHandle(), nullptr);
    EXPECT_TRUE(handle->GetHandle()->notifies_focus());
    EXPECT_DOUBLE_EQ(handle->GetOrigin().z, 3.0);
    EXPECT_DOUBLE_EQ(handle->GetDirection().y, 1.0);

    const Velkor::Point3 moved{4.0, 5.0, 6.0};
    const Velkor::Vector3 turned{1.0, 0.0, 0.0};
    handle->SetOrigin(&moved);
    handle->SetDirection(&turned);
    EXPECT_DOUBLE_EQ(handle->GetDirection().x, 1.0);
    EXPECT_DOUBLE_EQ(handle->GetOrigin().y, 5.0);
    // The moved origin is read a second time from the handle inside, because the component's own
    // getters would not show that the drawn arrow had stayed behind.
    Velkor::Point3 held;
    handle->GetHandle()->AskOrigin(&held);
    EXPECT_DOUBLE_EQ(held.x, 4.0);
    // The factory's result has no holder in this test, so the test deletes it itself.
    OM_delete_object(handle);
}

TEST(HandleRegistration, BothClassesOwnWhatTheyHold)
{
    for (const char* name : {"Velkor::CamUI::OffsetWithHandle", "Velkor::CamUI::VectorHandle"}) {
        const auto* record = Velkor::OM::registry::find(std::string(name));
        ASSERT_NE(record, nullptr) << name;
        EXPECT_EQ(record->parentName, "Velkor::UICOMP");
        EXPECT_EQ(record->schemaName, name);
        // The version is the top bit plus the number of attributes, so a class with three of them
        // would have 0x80000003. Adding an attribute changes the expected version with it.
        EXPECT_EQ(record->version, 0x80000000u + record->attributes.size());
        for (const auto* entry : record->attributes)
            EXPECT_EQ(entry->attributeFlags, 0x10001u) << entry->attributeName;
    }
}
