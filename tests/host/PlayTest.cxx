// What tessaro-host's player does with a script's actions on an open dialog:
// names as the user sees them, names that several widgets show, and kinds of
// action it cannot play.
#include <string>

#include "DialogFixture.hxx"
#include "ItemFile.hxx"
#include "Play.hxx"
#include "frameset/Widgets.hxx"

namespace {

class PlayTest : public DialogTest {
protected:
    std::string Play(hostprogram::Action::Kind kind, const std::string& target, const std::string& text)
    {
        hostprogram::Action action;
        action.kind = kind;
        action.target = target;
        action.text = text;
        return hostprogram::play(*m_session, action);
    }

    // The value of the wizard field labelled `label`, or -1 without one.
    int Passes(const std::string& label) const
    {
        for (const frameset::Node& node : m_session->tree().tree())
            if (node.component->ask_label() == label)
                return static_cast<Velkor::UICOMP_integer*>(node.component)->ask_value();
        return -1;
    }
};

// A host label ("##06Passes") shows its text; a script names the widget by
// either, and a shown label that two labels share names neither.
TEST_F(PlayTest, ANameAsTheUserSeesItNamesTheWidgetUnlessTwoLabelsShowIt)
{
    ItemList items{{1006, "##06Passes"}, {1006, "##07Passes"}, {1006, "Count"}, {1006, "##08Count"}};
    open(items, "Velkor::CamUI::Cstd");
    using A = hostprogram::Action;
    EXPECT_EQ(Play(A::SetLabelled, "##06Passes", "2"), "");
    EXPECT_EQ(Play(A::SetLabelled, "##07Passes", "3"), "");
    EXPECT_EQ(Passes("##06Passes"), 2);
    EXPECT_EQ(Passes("##07Passes"), 3);
    EXPECT_EQ(Play(A::SetLabelled, "Passes", "4"),
              "widget \"Passes\" is ambiguous: it is how the dialog shows \"##06Passes\" and \"##07Passes\"; name one "
              "of these");
    EXPECT_EQ(Passes("##06Passes"), 2);
    EXPECT_EQ(Passes("##07Passes"), 3);
    // A label as it is wins over one that only shows as it.
    EXPECT_EQ(Play(A::SetLabelled, "Count", "5"), "");
    EXPECT_EQ(Passes("Count"), 5);
    EXPECT_EQ(Passes("##08Count"), 0);
    EXPECT_EQ(Play(A::FocusLabelled, "Passes", ""), "widget \"Passes\" is ambiguous: it is how the dialog shows "
                                                    "\"##06Passes\" and \"##07Passes\"; name one of these");

    // Hidden, the second no longer shows: the name is the first's.
    for (const frameset::Node& node : m_session->tree().tree())
        if (node.component->ask_label() == std::string("##07Passes"))
            node.component->set_visibility(false);
    EXPECT_EQ(Play(A::SetLabelled, "Passes", "6"), "");
    EXPECT_EQ(Passes("##06Passes"), 6);
}

// A kind of action the player has no way to play fails the step; it is not
// taken for a Cancel that closes the dialog.
TEST_F(PlayTest, AnActionKindThePlayerDoesNotKnowFailsAndLeavesTheDialogOpen)
{
    ItemList items{{1006, "Passes"}};
    open(items, "Velkor::CamUI::Cstd");
    const std::string why = Play(static_cast<hostprogram::Action::Kind>(99), "", "");
    EXPECT_EQ(why, "the player has no way to play action kind 99");
    EXPECT_TRUE(m_session->is_open());
    EXPECT_EQ(standin::count("UICOMP::on_cancel"), 0u);
    EXPECT_EQ(Play(hostprogram::Action::Cancel, "", ""), "");
    EXPECT_FALSE(m_session->is_open());
}

} // namespace
