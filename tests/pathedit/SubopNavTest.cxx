// The navigator as the animation processors and the operation dialog use
// it: its tree of sub-operations, their selection and highlighting, its
// status, and its tool and path displays.
#include "JournalLog.hxx"
#include "Probes.hxx"
#include "framework/OperationFixture.hxx"

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "artisan/SubopRootContainer.hxx"
#include "frameset/TreeList.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/Error.hxx"
#include "machina/Operation.hxx"
#include "machina/ToolPath.hxx"
#include "machina/Turning.hxx"
#include "navis/SubopDisplay.hxx"
#include "navis/ToolDisplay.hxx"
#include "pathedit/CamUI_EditActions.hxx"
#include "pathedit/CamUI_SubopNav.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamUI {

namespace {

// A navigation that answers nothing of its own.
class BareNavigation : public ISubopNavigation {};

std::vector<std::string> names(Velkor::Cam::SubopList* list)
{
    std::vector<std::string> found;
    for (int i = 0; list && i < list->Size(); ++i)
        found.push_back(list->GetASubop(i)->GetName());
    delete list;
    return found;
}

} // namespace

TEST(SubopNavigationTest, AnImplementationThatOverridesNothingAnswersTheDefaults)
{
    BareNavigation navigation;
    ISubopNavigation& asked = navigation;
    EXPECT_EQ(asked.GetSelectedSubops(), nullptr) << "none, not an empty list";
    EXPECT_EQ(asked.RebuildTree(), Velkor::OM::UpdateNotHandled);
    EXPECT_EQ(asked.GetDisplayTool(), nullptr);
    EXPECT_TRUE(asked.IsActive());
    EXPECT_TRUE(asked.IsSelectionActive());
    asked.HighlightSubop(nullptr);
    asked.SetSubopNavStatus(false, true);
    asked.EmptySelection();
}

class SubopNavTest : public OperationTest {
protected:
    void SetUp() override
    {
        OperationTest::SetUp();
        m_container = make<Velkor::CamBuilder::SubopRootContainer>("Velkor::CamBuilder::SubopRootContainer");
        for (const char* name : {"GOTO", "CUT", "RETRACT"}) {
            m_subops.push_back(m_container->AddSubop(name));
            Velkor::CEVENT_motion_s motion{};
            motion.endPoint[0] = 10.0 * static_cast<double>(m_subops.size());
            motion.endAxis[2] = 1.0;
            m_container->AddMotion(motion);
        }
        m_operationBuilder->SetRootContainer(m_container);
    }

    SubopNav* open_navigator()
    {
        ItemList list{{2033, ""}, {2035, ""}};
        Operation* op = open(list);
        return attribute_member<SubopNav*>(op, "m_toolPathEditorNav");
    }

    Velkor::EASYTL_app* tree(SubopNav* navigator)
    {
        return attribute_member<Velkor::UICOMP_tree_control*>(navigator, "m_tree")->ask_app();
    }

    Velkor::CamBuilder::SubopRootContainer* m_container = nullptr;
    std::vector<Velkor::Cam::Subop*> m_subops;
};

TEST_F(SubopNavTest, TheTreeShowsTheSubOperationsAndTheUsersSelection)
{
    SubopNav* navigator = open_navigator();
    Velkor::EASYTL_app* app = tree(navigator);
    EXPECT_EQ(app->ask_title(), "Sub-Operations");
    EXPECT_EQ(app->AskNodeCount(), 3);
    EXPECT_TRUE(names(navigator->GetSelectedSubops()).empty());
    app->user_click(OM_ask_object_tag(m_subops[2]));
    app->user_ctrl_click(OM_ask_object_tag(m_subops[0]));
    EXPECT_EQ(names(navigator->GetSelectedSubops()), (std::vector<std::string>{"RETRACT", "GOTO"}));
}

TEST_F(SubopNavTest, HighlightingSelectsTheRowWithoutTellingTheDialog)
{
    SubopNav* navigator = open_navigator();
    auto* actions = attribute_member<EditActions*>(m_session->dialog(), "m_toolPathActions");
    const int taken = actions->GetTakeCount();
    navigator->HighlightSubop(m_subops[1]);
    EXPECT_EQ(tree(navigator)->AskSelectedNodes(), (std::vector<Velkor::EASYTL_node_t>{OM_ask_object_tag(m_subops[1])}));
    EXPECT_EQ(actions->GetTakeCount(), taken);
    // A user's selection is heard by the dialog.
    tree(navigator)->user_click(OM_ask_object_tag(m_subops[0]));
    EXPECT_EQ(actions->GetTakeCount(), taken + 1);
}

TEST_F(SubopNavTest, AnInactiveNavigatorLocksItsTreeAndTellsTheDialogWhenAsked)
{
    SubopNav* navigator = open_navigator();
    auto* actions = attribute_member<EditActions*>(m_session->dialog(), "m_toolPathActions");
    auto* control = attribute_member<Velkor::UICOMP_tree_control*>(navigator, "m_tree");
    const int taken = actions->GetTakeCount();
    navigator->SetSubopNavStatus(false, false);
    EXPECT_FALSE(navigator->IsActive());
    EXPECT_FALSE(control->is_sensitive());
    EXPECT_EQ(actions->GetTakeCount(), taken);
    navigator->SetSubopNavStatus(true, true);
    EXPECT_TRUE(navigator->IsActive());
    EXPECT_TRUE(control->is_sensitive());
    EXPECT_EQ(actions->GetTakeCount(), taken + 1) << "the dialog heard of the change";
    EXPECT_TRUE(attribute_member<Velkor::UICOMP_group*>(actions, "m_actionsGroup")->is_sensitive());
}

TEST_F(SubopNavTest, TheDisplayToolNeedsTheContainersToolAndShowsItAtTheCurrentSubOperation)
{
    m_container->SetCurrentSubop(m_subops[1]);
    SubopNav* navigator = open_navigator();
    EXPECT_EQ(navigator->GetDisplayTool(), nullptr) << "no tool, no display";
    auto* tool = make<Velkor::CUTTER>("Velkor::CUTTER");
    auto* operation = make<Velkor::OPR>("Velkor::OPR");
    m_container->SetTool(tool);
    m_container->SetOperation(operation);
    navigator->SetDisplayTool(2);
    ToolDisplay* display = navigator->GetDisplayTool();
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(display->mode(), 2);
    EXPECT_EQ(display->operation(), operation);
    EXPECT_TRUE(display->shown());
    navigator->SetDisplayTool(4);
    EXPECT_EQ(navigator->GetDisplayTool()->mode(), 4);
    EXPECT_EQ(standin::count("ToolDisplayFactory::Create"), 2u);
}

TEST_F(SubopNavTest, ThePathDisplayIsEmptiedAndOneOfAnotherKindIsAnInternalFault)
{
    SubopNav* navigator = open_navigator();
    navigator->EmptyDisplay();
    auto* display = PathDisplayFactory::Create(m_container, nullptr, 500, 0, 0, nullptr, 0);
    navigator->SetDisplayProc(display);
    navigator->EmptyDisplay();
    EXPECT_EQ(display->emptied(), 1);
    // Replacing the display deletes the one the navigator had.
    navigator->SetDisplayProc(host_create<Velkor::PARAM>("Velkor::PARAM"));
    EXPECT_FALSE(Velkor::OM::registry::is_live(display));
    EXPECT_THROW(navigator->EmptyDisplay(), Velkor::Error::InternalFault);
    EXPECT_EQ(standin::calls("ERROR_internal").back().result, "Bad Subop Display Interface");
    navigator->SetDisplayProc(nullptr);
}

} // namespace Velkor::CamUI
