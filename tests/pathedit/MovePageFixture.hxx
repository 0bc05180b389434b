// A move page opened as the create-move dialog opens it: on a move command
// whose root container holds an operation and two moves ending at (10, 0, 0)
// and (20, 0, 0), the second the processor's current one; a new move goes
// after it, and the command answers it as its current sub-operation.
#pragma once

#include "DialogFixture.hxx"
#include "Probes.hxx"

#include <functional>
#include <string>
#include <vector>

#include "artisan/MoveBuilder.hxx"
#include "artisan/SubopRootContainer.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/Memory.hxx"
#include "kernos/Registry.hxx"
#include "machina/Cutter.hxx"
#include "machina/Operation.hxx"
#include "machina/ToolPath.hxx"
#include "navis/DataObject.hxx"
#include "pathedit/CamUI_CustomizedMove.hxx"

// The labels of the widgets a page answers for an item code.
inline std::vector<std::string> move_page_components(Velkor::CamUI::CustomizedMove* page, int itemCode)
{
    Velkor::UICOMP** components = nullptr;
    int count = -1;
    page->GetComponents(itemCode, 0, &components, &count);
    std::vector<std::string> labels;
    for (int i = 0; i < count; ++i)
        labels.push_back(components[i]->ask_label());
    SM_free(components);
    return labels;
}

class MovePageTestBase : public DialogTest {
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
        use_command_after(m_moves[1]);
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

    // A new move command: for a new move (`edited` null) or to edit `edited`.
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

    // A new move command for a move that goes after `reference`, which the
    // command then answers as its current sub-operation.
    void use_command_after(Velkor::Cam::ISubop* reference)
    {
        use_command(nullptr);
        m_command->SetInsertionReference(reference);
    }

    // Opens the page of `className`; `declare` sets what its builder holds.
    Velkor::UICOMP* open_page(const char* className,
                              std::function<void(Velkor::CamBuilder::MoveBuilder*)> declare = nullptr)
    {
        artisan::declare_move_builders(std::move(declare));
        ItemList list{};
        open(list, className);
        return m_session->dialog();
    }

    template <class B = Velkor::CamBuilder::MoveBuilder>
    B* page_builder() const
    {
        return dynamic_cast<B*>(m_session->dialog()->GetBuilder());
    }

    template <class W>
    W* widget(const char* member) const
    {
        return attribute_member<W*>(m_session->dialog(), member);
    }

    // The user sets a widget's value and the host delivers the event.
    template <class W, class V>
    void user_sets(W* field, V value)
    {
        field->set_value(value);
        m_session->deliver(field);
    }

    Velkor::CamBuilder::SubopRootContainer* m_container = nullptr;
    Velkor::OPR* m_operation = nullptr;
    Velkor::CamBuilder::SubopMoveBuilder* m_command = nullptr;
    std::vector<Velkor::Cam::Subop*> m_moves;
};

// A move page whose root container holds a tool, which the page shows.
class MovePageWithToolTestBase : public MovePageTestBase {
protected:
    void SetUp() override
    {
        MovePageTestBase::SetUp();
        m_tool = host_create<Velkor::CUTTER>("Velkor::CUTTER");
        m_container->SetTool(m_tool);
    }

    void TearDown() override
    {
        m_session.reset();
        OM_delete_object(m_tool);
        MovePageTestBase::TearDown();
    }

    Velkor::CUTTER* m_tool = nullptr;
};
