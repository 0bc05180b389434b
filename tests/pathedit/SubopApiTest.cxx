// The interfaces through which a root container puts new moves into its
// operation: through the journal, with the journal's answer.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "JournalLog.hxx"
#include "artisan/SubopRootContainer.hxx"
#include "machina/Operation.hxx"
#include "pathedit/CamUI_SubopApi.hxx"
#include "pathedit/PathEditFixture.hxx"

namespace Velkor::CamUI {

class SubopApiTest : public pathedit_fixture::PathEditTest {
protected:
    void SetUp() override
    {
        PathEditTest::SetUp();
        m_operation = host_create<Velkor::OPR>("Velkor::OPR");
        m_container->SetOperation(m_operation);
    }

    void TearDown() override
    {
        m_made.clear();
        OM_delete_object(m_operation);
        PathEditTest::TearDown();
    }

    // A new move of the operation, not in it yet; the test lets go of it at the end.
    Velkor::Cam::Subop* new_move()
    {
        Velkor::Cam::Subop* move = m_container->MakeMove();
        m_made.emplace_back(move);
        return move;
    }

    std::string tag_of(const Velkor::OM::Object* object) const { return journal_log::tag(object); }

    struct Release {
        void operator()(Velkor::Cam::Subop* move) const { move->Release(); }
    };
    std::vector<std::unique_ptr<Velkor::Cam::Subop, Release>> m_made;
    Velkor::OPR* m_operation = nullptr;
};

TEST_F(SubopApiTest, AMoveGoesInAtTheEndOrAfterItsReferenceThroughTheOperationsJournal)
{
    SubopApi api;
    m_container->SetApi(&api);
    Velkor::Cam::Subop* last = new_move();
    Velkor::Cam::Subop* after = new_move();

    EXPECT_TRUE(m_container->PutIntoOperation(last, nullptr));
    EXPECT_TRUE(m_container->PutIntoOperation(after, subop("CUT1")));

    EXPECT_EQ(m_container->outline(),
              (std::vector<std::string>{"APPROACH", "CUT1", after->name(), "LIFT", "CUT2", "RETRACT", last->name()}));
    EXPECT_EQ(journal_log::journal("CAM.Operation"),
              (std::vector<std::string>{"CAM.Operation 1 (" + tag_of(m_operation) + ", " + tag_of(last) + ")",
                                        "CAM.Operation 2 (" + tag_of(m_operation) + ", " + tag_of(subop("CUT1")) +
                                            ", " + tag_of(after) + ")"}));
    m_container->SetApi(nullptr);
}

// The move stays the host's: the answer tells it that nothing went in
// (where nothing is added the interface does not answer 0).
TEST_F(SubopApiTest, AnInsertWithoutAReferenceInsertsNothingAndSaysSo)
{
    SubopApi api;
    Velkor::Cam::Subop* move = new_move();

    EXPECT_EQ(api.Insert(m_container, move, nullptr), 1);

    EXPECT_FALSE(m_container->holds(move));
    EXPECT_TRUE(journal_log::journal("CAM.Operation").empty());
}

TEST_F(SubopApiTest, WhatDidNotGoInIsReportedAsAFailure)
{
    SubopApi api;
    InspectionPathSubopApi inspection;
    // Already in the operation: the journal refuses it.
    EXPECT_EQ(api.Append(m_container, subop("CUT1")), 1);
    EXPECT_EQ(api.Insert(m_container, subop("CUT1"), subop("CUT2")), 1);
    EXPECT_EQ(inspection.Append(m_container, subop("CUT1")), 1);
    // No sub-operation of the host's.
    EXPECT_EQ(api.Append(m_container, nullptr), 1);
    EXPECT_EQ(journal_log::journal("CAM.").size(), 3u);
    // A container without an operation: nothing goes to the journal.
    m_container->SetOperation(nullptr);
    Velkor::Cam::Subop* move = new_move();
    EXPECT_EQ(api.Append(m_container, move), 1);
    EXPECT_EQ(api.Insert(m_container, move, subop("CUT1")), 1);
    EXPECT_EQ(inspection.Insert(m_container, move, nullptr), 1);
    EXPECT_EQ(journal_log::journal("CAM.").size(), 3u);
    EXPECT_FALSE(m_container->holds(move));
}

TEST_F(SubopApiTest, TheInspectionInterfacePassesNoReferenceAsNone)
{
    InspectionPathSubopApi api;
    Velkor::Cam::Subop* appended = new_move();
    Velkor::Cam::Subop* inserted = new_move();

    EXPECT_EQ(api.Insert(m_container, appended, nullptr), 0);
    EXPECT_EQ(api.Insert(m_container, inserted, subop("APPROACH")), 0);

    EXPECT_EQ(journal_log::journal("CAM.InspectionOperation"),
              (std::vector<std::string>{
                  "CAM.InspectionOperation 3 (" + tag_of(m_operation) + ", 0, " + tag_of(appended) + ")",
                  "CAM.InspectionOperation 3 (" + tag_of(m_operation) + ", " + tag_of(subop("APPROACH")) + ", " +
                      tag_of(inserted) + ")"}));
    EXPECT_EQ(m_container->outline()[1], inserted->name());
    EXPECT_EQ(m_container->outline().back(), appended->name());
}

TEST_F(SubopApiTest, TheInstallerOwnsTheInterfaceAndHandsItBackAlsoAfterTheContainerWent)
{
    const Velkor::OM::tag_t container = OM_ask_object_tag(m_container);
    SubopApi* api = InstallSubopApi(m_container);
    EXPECT_EQ(m_container->GetApi(), api);
    UninstallSubopApi(container, api);
    EXPECT_EQ(m_container->GetApi(), nullptr);

    SubopApi* second = InstallSubopApi(m_container);
    OM_delete_object(m_container);
    m_container = nullptr;
    // The container is gone: handing it back only deletes it (the sanitizer sees a leak or a bad access).
    UninstallSubopApi(container, second);
    m_container = host_create<Velkor::CamBuilder::ToolPathEditorRootContainer>(
        "Velkor::CamBuilder::ToolPathEditorRootContainer");
}

} // namespace Velkor::CamUI
