/*
 * These tests check the sequencing panel by itself, on a builder the fixture makes, and inside the
 * boundary flow dialog. They compare three things that must agree: the choices the widget offers,
 * the value it shows and the value the builder holds. For a panel by itself the test makes the
 * builder, then the panel, and deletes the panel before the builder.
 */
#include "drive/BoundaryFlowFixture.hxx"

#include <vector>

#include "drive/CamUI_FlowSequenceCi.hxx"
#include "drive/CamUI_Sequence.hxx"

namespace Velkor::CamUI {

class SequenceTest : public BoundaryFlowTest {
protected:
    // A sequencing panel on a builder of its own, as the blend finish holds one.
    Sequence* sequencePanel(int sequencing)
    {
        // Each call overwrites m_sequence, so a test that calls this more than once must delete
        // the builder before the next call.
        m_sequence = host_create<Velkor::CamBuilder::Sequence>("Velkor::CamBuilder::Sequence");
        // Without the parameter object the factory would give a panel with no widgets, as a test
        // below shows.
        m_sequence->SetParamObject(m_param);
        m_sequence->SetProperty("type", sequencing);
        return SequenceFactory::Create(m_sequence);
    }
    void TearDown() override
    {
        OM_delete_object(m_sequence);
        BoundaryFlowTest::TearDown();
    }
    std::vector<int> offered(const Sequence* panel) const
    {
        std::vector<int> choices;
        // The codes 0 to 5 match the six pictures. They are asked in rising order, so an expected
        // list must be in rising order too.
        for (int i = 0; i < 6; ++i)
            if (panel->GetSequenceComp()->offers(i))
                choices.push_back(i);
        return choices;
    }
    Velkor::CamBuilder::Sequence* m_sequence = nullptr;
};

TEST_F(SequenceTest, TheSequencingChoicesCarryTheirPicturesAndTheBuildersValue)
{
    Sequence* panel = sequencePanel(SteepFirst);
    ASSERT_NE(panel->GetSequenceComp(), nullptr);
    EXPECT_EQ(panel->GetSequenceComp()->ask_value(), SteepFirst);
    EXPECT_EQ(panel->GetSequenceComp()->ask_bitmaps(),
              (std::vector<std::string>{"inside_out", "outside_in", "bottom_up", "top_down", "inside_out_alternate",
                                        "outside_in_alternate"}));
    EXPECT_FALSE(panel->GetSequenceComp()->ask_hq_bitmap());
    EXPECT_EQ(panel->GetCompBuilder(), nullptr) << "a plain sequencing panel keeps no component builder";
    OM_delete_object(panel);
}

// Taking the inside-out and outside-in orders away moves a chosen one to the
// first order left, in the widget and in the builder; another stays.
TEST_F(SequenceTest, TakingTheInOutOrdersAwayMovesAChosenOneToSteepLast)
{
    // OutsideInAlternate and InsideOut are among the orders taken away, so both end at SteepLast;
    // SteepFirst is still offered and stays.
    const struct {
        int before, after;
    } cases[] = {{OutsideInAlternate, SteepLast}, {InsideOut, SteepLast}, {SteepFirst, SteepFirst}};
    for (const auto& c : cases) {
        Sequence* panel = sequencePanel(c.before);
        // Making the panel may leave calls in the log; clearing it lets the count below cover the
        // change of visibility alone.
        standin::reset();
        panel->SetInOutVisibility(false);
        EXPECT_EQ(offered(panel), (std::vector<int>{SteepLast, SteepFirst})) << c.before;
        EXPECT_EQ(panel->GetSequenceComp()->ask_value(), c.after) << c.before;
        EXPECT_EQ(m_sequence->GetSequencing(), c.after) << c.before;
        // A moved choice is written to the builder once, and an unchanged one is not written at
        // all.
        EXPECT_EQ(standin::count("Sequence::SetSequencing"), c.before == c.after ? 0u : 1u)
            << "the builder is written itself";
        panel->SetInOutVisibility(true);
        EXPECT_EQ(offered(panel).size(), 6u);
        OM_delete_object(panel);
        OM_delete_object(m_sequence);
        // TearDown deletes m_sequence as well, so the pointer must not keep the object just
        // deleted.
        m_sequence = nullptr;
    }
}

TEST_F(SequenceTest, ASequenceBuilderWithoutAParameterObjectGivesAPanelWithoutWidgets)
{
    m_sequence = host_create<Velkor::CamBuilder::Sequence>("Velkor::CamBuilder::Sequence");
    Sequence* panel = SequenceFactory::Create(m_sequence);
    EXPECT_EQ(panel->GetSequenceComp(), nullptr);
    OM_delete_object(panel);
}

TEST_F(SequenceTest, AFlowContainmentShowsSequencingForZigPatternsBeyondASinglePass)
{
    // Patterns 10, 11 and 14 show sequencing once flow_offset_mode is 1 or 2; pattern 10 with mode
    // 0 hides it, and patterns 2 and 26 hide it in spite of their mode.
    const struct {
        int pattern, type;
        bool shown;
    } cases[] = {{10, 0, false}, {10, 1, true}, {11, 2, true}, {14, 1, true}, {2, 1, false}, {26, 2, false}};
    open({56, 189});
    for (const auto& c : cases) {
        containment(false)->GetDpmCutPatternBuilder()->SetCutPattern(c.pattern);
        flow()->SetProperty("flow_offset_mode", c.type);
        // The values were set on the builders and not through widgets, so the dialog has to be
        // told to look again. It stays open over all cases, which tests hiding after showing too.
        dialog()->UpdateDialog();
        EXPECT_EQ(dialog()->GetFlowSequence(false)->GetSequenceComp()->is_visible(), c.shown)
            << c.pattern << " " << c.type;
    }
    // Unlike the panel made by itself, a panel inside the dialog keeps the containment as its
    // component builder.
    EXPECT_EQ(dialog()->GetFlowSequence(true)->GetCompBuilder(), containment(true));
    // Pattern 10 shows sequencing together with the mode of 2 left by the last case.
    containment(true)->GetDpmCutPatternBuilder()->SetCutPattern(10);
    dialog()->UpdateDialog();
    user_sets(dialog()->GetFlowSequence(true)->GetSequenceComp(), "Steep Last");
    EXPECT_EQ(containment(true)->GetSequence()->GetSequencing(), SteepLast);
}

} // namespace Velkor::CamUI
