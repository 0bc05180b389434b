// The collision-check toggle and its group, placed in a dialog as a caller
// places them: the toggle writes its state into the data object's flag, and
// only into a data object that has one; made bare by class name the panels
// place nothing and ignore every event.
#include <string>
#include <vector>

#include "CamUI_CheckCollisionTestDialog.hxx"
#include "DialogFixture.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "kernos/Registry.hxx"
#include "legacy/CamUI_CheckCollisionCi.hxx"
#include "legacy/CamUI_CheckCollisionGroupCi.hxx"
#include "scriptapi/CollisionCheckData.hxx"

namespace Velkor::CamUI {

namespace {

// Keeps one flag object and one item list per test. The flag object reaches the dialog through the
// static UseData, so it has to be set before openPanels runs.
class CheckCollisionTest : public DialogTest {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        m_flag = host_create<CollisionCheckDataObject>("Velkor::CamUI::CollisionCheckDataObject");
        CheckCollisionTestDialog::UseData(m_flag);
    }

    void TearDown() override
    {
        // The static pointer outlives the test, so it is cleared before its object goes. The
        // session closes next, because its panels were built on the flag object that is deleted
        // after it.
        CheckCollisionTestDialog::UseData(nullptr);
        m_session.reset();
        OM_delete_object(m_flag);
        DialogTest::TearDown();
    }

    CheckCollisionTestDialog* openPanels()
    {
        // The previous session is closed before its item list is replaced. The new list is kept in
        // a member, so it lives on after this function returns, alongside the session opened on
        // it.
        m_session.reset();
        m_items = std::make_unique<ItemList>(
            ItemList{{CheckCollisionTestDialog::ToggleItem, ""}, {CheckCollisionTestDialog::GroupItem, ""}});
        open(*m_items, "Velkor::CamUI::CheckCollisionTestDialog");
        return static_cast<CheckCollisionTestDialog*>(m_session->dialog());
    }

    // The user switches the toggle; the answer of the host's delivery.
    Velkor::OM::UpdateResult userSwitches(Velkor::UICOMP_toggle* toggle, bool on)
    {
        // Setting the widget's value does not by itself run the panel's handler; the delivery that
        // follows does, and its answer tells whether the panel took the event.
        std::string problem;
        EXPECT_TRUE(frameset::user_sets(toggle, on ? "1" : "0", problem)) << problem;
        return Velkor::UIFW_events::Deliver(toggle);
    }

    std::vector<std::string> flagWrites() const
    {
        // Reads the recorded setter calls since the last standin::reset, in call order. Switching
        // on and then off gives two entries, the flag object's description followed by ", true"
        // and then ", false".
        std::vector<std::string> writes;
        for (const auto& entry : standin::calls("CollisionCheckDataObject::SetCheckCollision"))
            writes.push_back(entry.args);
        return writes;
    }

    CollisionCheckDataObject* m_flag = nullptr;
    std::unique_ptr<ItemList> m_items;
};

} // namespace

TEST_F(CheckCollisionTest, TheToggleStartsOffAndWritesEachSwitchIntoTheFlag)
{
    // The toggle does not read the flag: it starts off whatever the flag holds.
    m_flag->SetCheckCollision(true);
    CheckCollisionTestDialog* dialog = openPanels();
    EXPECT_FALSE(dialog->GetTogglePanel()->GetOnOffCi()->ask_value());
    EXPECT_FALSE(dialog->GetGroupPanel()->GetCheckCollision()->GetOnOffCi()->ask_value());
    // Both panels write into the same flag object. Each round ends with the flag off, so the
    // second panel's switch to on is again a visible change.
    for (CheckCollisionCi* panel : {dialog->GetTogglePanel(), dialog->GetGroupPanel()->GetCheckCollision()}) {
        SCOPED_TRACE(panel == dialog->GetTogglePanel() ? "toggle" : "group");
        // Without this reset the second round would also count the first panel's two writes and
        // two undo entries.
        standin::reset();
        ASSERT_NE(panel->GetOnOffCi(), nullptr);
        EXPECT_STREQ(panel->GetOnOffCi()->ask_label(), "Collision Check");
        EXPECT_EQ(panel->GetCompBuilder(), m_flag);
        EXPECT_EQ(userSwitches(panel->GetOnOffCi(), true), Velkor::OM::UpdateHandled);
        EXPECT_TRUE(m_flag->GetCheckCollision());
        EXPECT_EQ(userSwitches(panel->GetOnOffCi(), false), Velkor::OM::UpdateHandled);
        EXPECT_FALSE(m_flag->GetCheckCollision());
        const std::string flag = standin::describe(m_flag);
        EXPECT_EQ(flagWrites(), (std::vector<std::string>{flag + ", true", flag + ", false"}));
        // Each write is logged for undo first.
        EXPECT_EQ(standin::calls("OM__log").size(), 2u);
    }
}

TEST_F(CheckCollisionTest, OtherEventsAnswerNothingAndWriteNothing)
{
    CheckCollisionTestDialog* dialog = openPanels();
    // Forgets what opening the dialog recorded, so the counts below come from the events alone.
    standin::reset();
    // The group's toggle: only its own panel writes.
    userSwitches(dialog->GetGroupPanel()->GetCheckCollision()->GetOnOffCi(), true);
    EXPECT_EQ(flagWrites().size(), 1u);
    // The two toggles share the flag but not their state: switching the group's toggle leaves this
    // one off.
    EXPECT_FALSE(dialog->GetTogglePanel()->GetOnOffCi()->ask_value());
    // Outside any event of its toggle the panel answers 0 and writes nothing.
    EXPECT_EQ(dialog->GetTogglePanel()->update(), Velkor::OM::UpdateNotHandled);
    EXPECT_EQ(dialog->GetGroupPanel()->update(), Velkor::OM::UpdateNotHandled);
    EXPECT_EQ(flagWrites().size(), 1u);
}

TEST_F(CheckCollisionTest, AnObjectWithoutTheFlagIsNeitherKeptNorWritten)
{
    // An object of another kind, with a logical member of its own.
    auto* other = CstdBuilderDataObjectFactory::Create(m_builder);
    // Starts as false because the panels are switched to true below; a write into the wrong
    // logical member would then show.
    other->SetInPreviewMode(false);
    CheckCollisionTestDialog::UseData(other);
    CheckCollisionTestDialog* dialog = openPanels();
    standin::reset();
    for (CheckCollisionCi* panel : {dialog->GetTogglePanel(), dialog->GetGroupPanel()->GetCheckCollision()}) {
        EXPECT_EQ(panel->GetCompBuilder(), nullptr);
        EXPECT_EQ(userSwitches(panel->GetOnOffCi(), true), Velkor::OM::UpdateNotHandled);
    }
    EXPECT_FALSE(other->GetInPreviewMode());
    EXPECT_TRUE(flagWrites().empty());
    EXPECT_EQ(standin::count("OM__log"), 0u);
    // The session goes before the object its panels were made on. UseData still holds that pointer
    // until TearDown clears it, so no dialog may be opened in between.
    m_session.reset();
    OM_delete_object(other);
}

TEST_F(CheckCollisionTest, TheGroupPlacesOneItemHoldingTheToggleAlone)
{
    CheckCollisionTestDialog* dialog = openPanels();
    CheckCollisionGroupCi* panel = dialog->GetGroupPanel();
    // The count is asserted first because ask_dialog_items is given room for a single item.
    ASSERT_EQ(panel->ask_num_dialog_items(), 1);
    MT_item_s item{};
    panel->ask_dialog_items(&item);
    EXPECT_EQ(item.component, panel->GetGroup());
    EXPECT_EQ(item.type, MT_ask_component_type(ComponentTypeGuid));
    EXPECT_STREQ(panel->GetGroup()->ask_label(), "Settings");
    const frameset::Node* group = node_showing(m_session->tree().tree(), panel->GetGroup());
    ASSERT_NE(group, nullptr);
    // An assertion, not an expectation, since the next line indexes the first child.
    ASSERT_EQ(group->children.size(), 1u);
    EXPECT_EQ(group->children[0].component, panel->GetCheckCollision());
    CheckCollisionCi* toggle = dialog->GetTogglePanel();
    ASSERT_EQ(toggle->ask_num_dialog_items(), 1);
    toggle->ask_dialog_items(&item);
    EXPECT_EQ(item.component, toggle->GetOnOffCi());
}

TEST_F(CheckCollisionTest, PanelsMadeByClassNameShowNothingAndIgnoreEvents)
{
    for (const char* className : {"Velkor::CamUI::CheckCollisionCi", "Velkor::CamUI::CheckCollisionGroupCi"}) {
        SCOPED_TRACE(className);
        // Creation by class name bypasses the factories, so no data object is handed to the panel.
        auto* panel = static_cast<Velkor::UICOMP*>(
            Velkor::OM::ObjectFactory::CreateObject(OM_ask_class_id(className), 1, nullptr));
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->ask_num_dialog_items(), 0);
        // With a count of zero the panel must not write through the buffer, which is why null can
        // be passed.
        panel->ask_dialog_items(nullptr);
        EXPECT_EQ(panel->update(), Velkor::OM::UpdateNotHandled);
        OM_delete_object(panel);
    }
    EXPECT_TRUE(flagWrites().empty());
}

} // namespace Velkor::CamUI
