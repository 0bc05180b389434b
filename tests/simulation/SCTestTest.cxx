// The developers' collector test dialogs: the main dialog's two collectors of
// the work part, each button running the selection dialog on its own
// collector and walking it afterwards, and the class check of a collector tag.
#include "HostFixture.hxx"
#include "Probes.hxx"

#include <memory>
#include <string>
#include <vector>

#include "DialogFixture.hxx"
#include "blocks/ScSelection.hxx"
#include "frameset/Session.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/Error.hxx"
#include "scribe/Journal.hxx"
#include "simulation/CamUI_SCTestDialog.hxx"
#include "standin/Standin.hxx"
#include "vellum/Part.hxx"

namespace Velkor::CamUI {

class SCTestTest : public HostTest {
protected:
    void TearDown() override
    {
        // The dialog closes before the checking level is restored, so it ends under the level the
        // test ran it with.
        m_session.reset();
        MACH__checking_level = m_checkingLevel;
        HostTest::TearDown();
    }

    SCTestMain* openMain()
    {
        // If the dialog raises while it opens, the assignment does not take place and m_session
        // keeps its earlier value, which is why the error test can go on using the fixture.
        m_session = std::make_unique<frameset::Session>("Velkor::CamUI::SCTestMain", nullptr);
        return static_cast<SCTestMain*>(m_session->dialog());
    }

    // Answers false when no reachable button has the label, so the caller's assertion fails at the
    // press and not on some later count.
    bool press(const std::string& label)
    {
        Velkor::UICOMP* button = find_reachable(m_session->tree().tree(), label);
        if (!button)
            return false;
        m_session->deliver(button);
        return true;
    }

    // The collectors the walk asked for their entities, in order.
    static std::vector<std::string> walked()
    {
        std::vector<std::string> asked;
        for (const standin::LogEntry& entry : standin::calls("SC_collector::AskVqEids"))
            asked.push_back(entry.args);
        return asked;
    }

    std::unique_ptr<frameset::Session> m_session;
    // Initialised when the fixture is constructed, before a test body can change the global.
    const int m_checkingLevel = MACH__checking_level;
};

TEST_F(SCTestTest, MainMakesTwoCollectorsOfTheWorkPartAndOffersOneButtonEach)
{
    SCTestMain* main = openMain();
    ASSERT_NE(main, nullptr);
    EXPECT_STREQ(main->ask_title(), "SC test - Main");
    // Looks for the collector calls in the log under their unjournalled name; there must be one
    // for each of the two collectors, both on the default work part.
    const std::vector<standin::LogEntry> made = standin::calls("JAM(unjournalled):ScCollectorCollection 1");
    ASSERT_EQ(made.size(), 2u);
    for (const standin::LogEntry& entry : made)
        EXPECT_NE(entry.args.find(standin::args(vellum::DefaultWorkPart)), std::string::npos) << entry.args;
    ASSERT_NE(main->GetCollector1(), nullptr);
    ASSERT_NE(main->GetCollector2(), nullptr);
    EXPECT_NE(main->GetCollector1(), main->GetCollector2());
    EXPECT_EQ(main->GetList1(), nullptr);
    EXPECT_EQ(main->GetList2(), nullptr);
    auto* group = attribute_member<Velkor::UICOMP_group*>(main, "m_group0");
    ASSERT_NE(group, nullptr);
    const std::vector<Velkor::UICOMP*> members = group->ask_members();
    ASSERT_EQ(members.size(), 2u);
    EXPECT_STREQ(members[0]->ask_label(), "Selection 1");
    EXPECT_STREQ(members[1]->ask_label(), "Selection 2");
    // Opening the main dialog walks nothing; the walks come with the buttons.
    EXPECT_TRUE(walked().empty());
}

TEST_F(SCTestTest, EachButtonRunsTheSelectionOnItsCollectorThenWalksIt)
{
    struct Case {
        const char* button;
        bool first;
        int answer;
    };
    // The third case presses the first button again with another dialog answer, and the same
    // checks hold for both answers: the walk after the dialog does not depend on it.
    const Case cases[] = {{"Selection 1", true, -2}, {"Selection 2", false, -2}, {"Selection 1", true, -3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        standin::reset();
        SCTestMain* main = openMain();
        Velkor::SC_collector* collector = c.first ? main->GetCollector1() : main->GetCollector2();
        // One member and two sections, the second with a zero first argument, so that the walk
        // meets both kinds of section.
        collector->add_member(0x51000001u);
        collector->add_section(0x52000001u, 3, 4);
        collector->add_section(0, 5, 6);
        standin::script_answer("invoke dialog", c.answer);
        std::string title;
        Velkor::UICOMP_sc_selection* selection = nullptr;
        std::vector<std::string> walkedInside;
        // Has to be registered before the press, because the press opens the nested dialog and the
        // callback runs inside it. The locals are captured by reference to bring the findings out.
        frameset::drive_next_dialog([&](frameset::Session& shown) {
            title = shown.dialog()->ask_title();
            selection = attribute_member<Velkor::UICOMP_sc_selection*>(shown.dialog(), "m_selection0");
            if (selection) {
                EXPECT_EQ(selection->ask_sc(), collector);
                EXPECT_STREQ(selection->ask_cue(), "Select face");
                EXPECT_EQ(selection->update_option(), 2);
                EXPECT_EQ(selection->scope(), 3);
                EXPECT_EQ(selection->face_method()[2], 16);
                EXPECT_EQ(selection->wire_method()[2], 5);
                EXPECT_EQ(selection->body_method()[2], 64);
                EXPECT_TRUE(selection->max_filter().allFaces);
                EXPECT_TRUE(selection->max_filter().allBodies);
            }
            // Taken while the nested dialog is still open, which separates its own walk from the
            // one the main dialog makes later.
            walkedInside = walked();
        });
        ASSERT_TRUE(press(c.button));
        const std::vector<standin::LogEntry> invoked = standin::calls("InvokeDialog");
        ASSERT_EQ(invoked.size(), 1u);
        EXPECT_EQ(invoked[0].args, standin::args("Velkor::CamUI::SCTestDialog", collector, 1));
        EXPECT_EQ(title, "SC test - selection");
        // The pointer is only compared with null here, as the nested dialog it belonged to is
        // over.
        EXPECT_NE(selection, nullptr);
        // The dialog walked its collector as it opened, the main dialog once more after it.
        ASSERT_EQ(walkedInside.size(), 1u);
        EXPECT_EQ(walkedInside[0], standin::args(collector));
        EXPECT_EQ(walked(), (std::vector<std::string>{standin::args(collector), standin::args(collector)}));
        EXPECT_EQ(standin::count("XFORM_ask_xform"), 2u);
        // Two walks over two sections make four calls, while the transform above is asked for once
        // a walk.
        EXPECT_EQ(standin::count("SC_collector::AskSectionValues"), 4u);
        m_session.reset();
    }
}

// A null collector must still give an open dialog with its title; the walk is simply left out.
TEST_F(SCTestTest, SelectionDialogWithoutCollectorWalksNothing)
{
    m_session = std::make_unique<frameset::Session>("Velkor::CamUI::SCTestDialog", nullptr);
    ASSERT_NE(m_session->dialog(), nullptr);
    EXPECT_STREQ(m_session->dialog()->ask_title(), "SC test - selection");
    EXPECT_TRUE(walked().empty());
}

TEST_F(SCTestTest, SelectionDialogChecksItsCollectorTagWhenCheckingIsOn)
{
    Velkor::SC_collector* collector = Velkor::SC_collectorFactory::Create();
    // With level 0 no tag check is logged, with level 1 exactly one, and the collector is walked
    // once either way.
    for (int level : {0, 1}) {
        SCOPED_TRACE(level);
        standin::reset();
        MACH__checking_level = level;
        m_session = std::make_unique<frameset::Session>("Velkor::CamUI::SCTestDialog", collector);
        const std::vector<standin::LogEntry> checked = standin::calls("OM_check_tag_class");
        ASSERT_EQ(checked.size(), level > 0 ? 1u : 0u);
        if (level > 0) {
            EXPECT_NE(checked[0].args.find("CamUI_SCTestDialog"), std::string::npos) << checked[0].args;
        }
        EXPECT_EQ(walked(), std::vector<std::string>{standin::args(collector)});
        // Closed before the next level is set and before the collector is deleted below.
        m_session.reset();
    }
    OM_delete_object(collector);
}

TEST_F(SCTestTest, MainRaisesTheHostErrorForATagThatIsNoCollector)
{
    // Kept alive until the end, because two cases need the tag of a live object of the wrong
    // class.
    Velkor::SelectObjectList* list = Velkor::SelectObjectListFactory::Create();
    const Velkor::OM::tag_t listTag = OM_ask_object_tag(list);
    OM_delete_object(Velkor::SelectObjectListFactory::Create());
    struct Case {
        const char* name;
        Velkor::OM::tag_t tag;
        int level;
        int code;
    };
    const Case cases[] = {
        {"another class", listTag, 0, OM_err_bad_object},
        {"another class, checked", listTag, 1, OM_err_bad_object},
        {"no object", 0x5F0000FFu, 0, OM_err_deleted_tag},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MACH__checking_level = c.level;
        // The handler reports success but writes the case's tag through the output argument, so
        // the error must come from the dialog's own look at the tag and not from a failed call.
        scribe::set_handler("ScCollectorCollection", 1, [&c](std::vector<Velkor::JAM::Argument>& arguments) {
            **scribe::argument<Velkor::OM::tag_t*>(arguments, 1) = c.tag;
            return 0;
        });
        try {
            openMain();
            // Reached only if the dialog opened without raising.
            ADD_FAILURE() << "no error raised";
        } catch (const Velkor::Error::Exception& error) {
            EXPECT_EQ(error.askCode(), c.code);
            if (c.code == OM_err_bad_object) {
                EXPECT_NE(std::string(error.what()).find("Velkor::SelectObjectList"), std::string::npos) << error.what();
            }
        }
        // One check although the main dialog makes two collectors: the error at the first tag ends
        // the opening.
        EXPECT_EQ(standin::count("OM_check_tag_class"), c.level > 0 ? 1u : 0u);
        m_session.reset();
        standin::reset();
    }
    OM_delete_object(list);
}

} // namespace Velkor::CamUI
