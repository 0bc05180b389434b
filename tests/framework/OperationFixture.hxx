// An operation dialog opened by the host on an operation builder.
#pragma once

#include "DialogFixture.hxx"
#include "artisan/OperationBuilder.hxx"
#include "framework/CamUI_Operation.hxx"
#include "machina/Param.hxx"

// The host owns neither m_session nor the m_extra objects here, so teardown must release both
// itself.
class OperationTest : public DialogTest {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        m_operationBuilder = useParameterObject<Velkor::CamBuilder::OperationBuilder>(
            "Velkor::CamBuilder::OperationBuilder", "CAVITY_MILL_1", "CAVITY_MILL", "Cavity Mill");
    }

    void TearDown() override
    {
        // The session goes first: its dialog works on the builders that the loop and the base
        // teardown delete next.
        m_session.reset();
        for (Velkor::OM::Object* object : m_extra)
            OM_delete_object(object);
        DialogTest::TearDown();
    }

    Velkor::CamUI::Operation* open(ItemList& list, const char* className = "Velkor::CamUI::Operation")
    {
        DialogTest::open(list, className);
        return dialog();
    }

    // Valid only between open() and the reset of m_session. The cast is unchecked, so the class
    // name given to open() must be Operation or one derived from it.
    Velkor::CamUI::Operation* dialog() const { return static_cast<Velkor::CamUI::Operation*>(m_session->dialog()); }

    // A host builder that the test deletes at its end.
    template <class T>
    T* make(const char* className)
    {
        T* object = host_create<T>(className);
        m_extra.push_back(object);
        return object;
    }

    Velkor::CamBuilder::OperationBuilder* m_operationBuilder = nullptr;
    std::vector<Velkor::OM::Object*> m_extra;
};
