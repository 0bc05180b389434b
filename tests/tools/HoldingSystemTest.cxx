/*
 * Checks the name block of a holding system against its builder: a typed name is written through
 * the journal, while an empty, refused or raised one leaves the builder as it was and brings its
 * name back into the field. makeBlock names the builder before init, so the field opens with that
 * name, and typeName sets the field and then delivers its event. The fixture holds both objects
 * and deletes them itself.
 */
#include <string>
#include <vector>

#include "HostFixture.hxx"
#include "JournalLog.hxx"
#include "artisan/HolderSectionBuilder.hxx"
#include "frameset/Widgets.hxx"
#include "scribe/Journal.hxx"
#include "simulo/Simulation.hxx"
#include "tools/CamUI_HoldingSystem.hxx"

namespace Velkor::CamUI {

class HoldingSystemTest : public HostTest {
protected:
    // The name block as the tool-pocket group makes it on its builder.
    HoldingSystem* makeBlock()
    {
        m_builder = host_create<CamBuilder::HoldingSystemBuilder>("Velkor::CamBuilder::HoldingSystemBuilder");
        m_builder->SetName("HSK63");
        m_block = create<HoldingSystem>("Velkor::CamUI::HoldingSystem");
        m_block->init(m_builder);
        m_block->post_init();
        return m_block;
    }

    // The user types `text` into the name and presses Enter.
    void typeName(const std::string& text)
    {
        std::string problem;
        // A failed ASSERT leaves only this helper; the calling test goes on with its own checks.
        ASSERT_TRUE(frameset::user_sets(m_block->GetNameField(), text, problem)) << problem;
        UIFW_events::Deliver(m_block->GetNameField());
    }

    void TearDown() override
    {
        // The block does not delete its builder, so both are deleted here, the block first because
        // it works on the builder.
        OM_delete_object(m_block);
        OM_delete_object(m_builder);
        HostTest::TearDown();
    }

    CamBuilder::HoldingSystemBuilder* m_builder = nullptr;
    HoldingSystem* m_block = nullptr;
};

TEST_F(HoldingSystemTest, TheNameIsWrittenAndAnEmptyOneRefused)
{
    HoldingSystem* block = makeBlock();
    EXPECT_EQ(std::string(block->GetNameField()->ask_label()), "Holding System Name");
    EXPECT_EQ(std::string(block->GetNameField()->ask_value()), "HSK63");
    EXPECT_FALSE(block->deletes_builder());
    typeName("SK40");
    EXPECT_EQ(std::string(m_builder->GetName()), "SK40");
    EXPECT_EQ(journal_log::journal("CAM.HoldingSystemBuilder"),
              (std::vector<std::string>{"CAM.HoldingSystemBuilder 2 (" + journal_log::tag(m_builder) + ", \"SK40\")"}));
    typeName("");
    EXPECT_EQ(std::string(block->GetNameField()->ask_value()), "SK40") << "the last name taken is shown again";
    EXPECT_EQ(std::string(m_builder->GetName()), "SK40");
}

// Refused, the name the builder holds shows again; raised, too, and the
// error is the host's to report.
TEST_F(HoldingSystemTest, ARefusedOrRaisedNameShowsTheBuildersName)
{
    HoldingSystem* block = makeBlock();
    for (const scribe::Refusal how : {scribe::Refusal::Answer, scribe::Refusal::Raise}) {
        SCOPED_TRACE(how == scribe::Refusal::Raise ? "raised" : "refused");
        // The log is not cleared between the rounds, so each round compares with the count it
        // started from.
        const std::size_t reported = standin::count("UIFW::error");
        // Both rounds use the same block. The second can expect HSK63 only because the first left
        // the builder unchanged.
        scribe::refuse("CAM.HoldingSystemBuilder", 2, 41, 1, how);
        if (how == scribe::Refusal::Raise) {
            EXPECT_ANY_THROW(typeName("SK40"));
        } else {
            typeName("SK40");
        }
        // An answered refusal is reported by the block once; a raised one adds no report here,
        // since the exception goes on to the caller.
        EXPECT_EQ(standin::count("UIFW::error"), reported + (how == scribe::Refusal::Answer ? 1 : 0));
        EXPECT_EQ(std::string(block->GetNameField()->ask_value()), "HSK63");
        EXPECT_EQ(std::string(m_builder->GetName()), "HSK63");
    }
}

TEST_F(HoldingSystemTest, TheNameIsHiddenWhenTheSetupHasAMachineForSimulation)
{
    ::simulo::set_machine_for_isv(true);
    // The machine is set before the block is made, so the field is hidden from the start.
    EXPECT_FALSE(makeBlock()->GetNameField()->is_visible());
}

TEST_F(HoldingSystemTest, WithoutABuilderNothingIsMade)
{
    // Kept in m_block so that TearDown deletes it. The block still counts one dialog item,
    // although it has no name field.
    m_block = create<HoldingSystem>("Velkor::CamUI::HoldingSystem");
    m_block->init(nullptr);
    EXPECT_EQ(m_block->GetNameField(), nullptr);
    EXPECT_EQ(m_block->ask_num_dialog_items(), 1);
}

} // namespace Velkor::CamUI
