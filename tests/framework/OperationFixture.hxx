// An operation dialog opened by the host on an operation builder.
#pragma once

#include "DialogFixture.hxx"
#include "artisan/OperationBuilder.hxx"
#include "framework/CamUI_Operation.hxx"
#include "machina/Param.hxx"

class OperationTest : public DialogTest {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        OM_delete_object(m_data);
        OM_delete_object(m_builder);
        m_param = host_create<Velkor::PARAM>("Velkor::PARAM");
        m_param->SetName("CAVITY_MILL_1");
        m_param->SetTypeName("CAVITY_MILL");
        m_operationBuilder = host_create<Velkor::CamBuilder::OperationBuilder>("Velkor::CamBuilder::OperationBuilder");
        m_operationBuilder->SetParamObject(m_param);
        m_builder = m_operationBuilder;
        m_data = Velkor::CamUI::CstdBuilderDataObjectFactory::Create(m_builder);
        m_data->SetTitle("Cavity Mill");
        m_data->SetParamObject(m_param);
    }

    void TearDown() override
    {
        m_session.reset();
        for (Velkor::OM::Object* object : m_extra)
            OM_delete_object(object);
        OM_delete_object(m_param);
        DialogTest::TearDown();
    }

    Velkor::CamUI::Operation* open(ItemList& list, const char* className = "Velkor::CamUI::Operation")
    {
        DialogTest::open(list, className);
        return dialog();
    }

    Velkor::CamUI::Operation* dialog() const { return static_cast<Velkor::CamUI::Operation*>(m_session->dialog()); }

    // A host builder that the test deletes at its end.
    template <class T>
    T* make(const char* className)
    {
        T* object = host_create<T>(className);
        m_extra.push_back(object);
        return object;
    }

    Velkor::PARAM* m_param = nullptr;
    Velkor::CamBuilder::OperationBuilder* m_operationBuilder = nullptr;
    std::vector<Velkor::OM::Object*> m_extra;
};
