// Move pages open on a move command whose root container holds an operation
// with two moves, ending at (10, 0, 0) and (20, 0, 0); a move is made after
// the second unless a test edits one.
#pragma once

#include <vector>

#include "DialogFixture.hxx"
#include "artisan/MoveBuilder.hxx"
#include "artisan/SubopRootContainer.hxx"
#include "machina/Operation.hxx"
#include "machina/ToolPath.hxx"
#include "navis/DataObject.hxx"

class MovePageFixture : public DialogTest {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        m_container = host_create<Velkor::CamBuilder::SubopRootContainer>("Velkor::CamBuilder::SubopRootContainer");
        m_operation = host_create<Velkor::OPR>("Velkor::OPR");
        m_container->SetOperation(m_operation);
        for (double x : {10.0, 20.0}) {
            m_moves.push_back(m_container->AddSubop(x < 15.0 ? "FIRST" : "SECOND"));
            Velkor::CEVENT_motion_s motion{};
            motion.endPoint[0] = x;
            motion.endAxis[2] = 1.0;
            m_container->AddMotion(motion);
        }
        m_container->SetCurrentSubop(m_moves[1]);
        use_command(nullptr);
    }

    void TearDown() override
    {
        m_session.reset();
        OM_delete_object(m_data);
        m_data = nullptr;
        OM_delete_object(m_command);
        m_builder = nullptr;
        OM_delete_object(m_container);
        OM_delete_object(m_operation);
        DialogTest::TearDown();
    }

    // The page's data object carries a new command, for `edited` (null: a move is made).
    void use_command(Velkor::Cam::ISubop* edited)
    {
        OM_delete_object(m_data);
        if (m_command != m_builder)
            OM_delete_object(m_builder);
        OM_delete_object(m_command);
        m_command = Velkor::CamBuilder::SubopMoveBuilderFactory::Create(m_container, edited);
        m_builder = m_command;
        m_data = Velkor::CamUI::CstdBuilderDataObjectFactory::Create(m_command);
    }

    Velkor::CamBuilder::SubopRootContainer* m_container = nullptr;
    Velkor::OPR* m_operation = nullptr;
    Velkor::CamBuilder::SubopMoveBuilder* m_command = nullptr;
    std::vector<Velkor::Cam::Subop*> m_moves;
};
