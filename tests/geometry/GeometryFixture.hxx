// An operation dialog with a geometry block, opened by the host on an
// operation builder whose parameter object is of a class the test names.
#pragma once

#include <string>
#include <vector>

#include "DialogFixture.hxx"
#include "artisan/GeometryBuilders.hxx"
#include "artisan/OperationBuilder.hxx"
#include "framework/CamUI_Operation.hxx"
#include "frameset/Widgets.hxx"
#include "geometry/CamUI_GeometryActions.hxx"
#include "geometry/CamUI_GeometryCi.hxx"
#include "geometry/CamUI_GeometryItems.hxx"
#include "machina/Geometry.hxx"
#include "standin/Standin.hxx"

class GeometryBlockTest : public DialogTest {
protected:
    void TearDown() override
    {
        m_session.reset();
        for (Velkor::OM::Object* object : m_extra)
            OM_delete_object(object);
        DialogTest::TearDown();
    }

    // Later dialogs open on an operation of class `paramClass`, on an operation builder of `builderClass`.
    void useOperation(const char* paramClass, const char* builderClass = "Velkor::CamBuilder::OperationBuilder")
    {
        OM_delete_object(m_data);
        OM_delete_object(m_builder);
        OM_delete_object(m_param);
        m_param = host_create<Velkor::PARAM>(paramClass);
        m_param->SetName("CAVITY_MILL_1");
        m_param->SetTypeName("CAVITY_MILL");
        m_operation = host_create<Velkor::CamBuilder::OperationBuilder>(builderClass);
        m_operation->SetParamObject(m_param);
        m_geometry = make<Velkor::CamBuilder::GeometryCiBuilder>("Velkor::CamBuilder::GeometryCiBuilder");
        m_operation->SetGeometryCiBuilder(m_geometry);
        m_builder = m_operation;
        m_data = Velkor::CamUI::CstdBuilderDataObjectFactory::Create(m_builder);
        m_data->SetTitle("Cavity Mill");
        m_data->SetParamObject(m_param);
    }

    // Opens the operation dialog with a geometry block of the item codes given.
    Velkor::CamUI::GeometryCi* openBlock(const std::vector<int>& codes)
    {
        m_items = ItemList{{4088, ""}};
        for (int code : codes)
            m_items.add(code);
        m_items.add(4089);
        open(m_items, "Velkor::CamUI::Operation");
        return block();
    }

    Velkor::CamUI::GeometryCi* block() const
    {
        return static_cast<Velkor::CamUI::Operation*>(m_session->dialog())->GetParamGeometry();
    }

    Velkor::CamUI::GeometryItems* row(int index) const { return block()->GetGeomItem(index); }

    // The user clicks the select-or-edit or the "Display" icon of a row.
    void pressSelect(int index) { m_session->deliver(row(index)->GetGeomSelectButton()); }
    void pressDisplay(int index) { m_session->deliver(row(index)->GetGeomDisplayButton()); }

    bool selectSensitive(int index) const { return row(index)->GetGeomSelectButton()->is_sensitive(); }
    bool displaySensitive(int index) const { return row(index)->GetGeomDisplayButton()->is_sensitive(); }

    std::vector<std::string> geometryNames(int type) const
    {
        std::vector<std::string> names;
        for (Velkor::OM::tag_t item : machina::geometry(m_param, type))
            names.push_back(machina::geometry_item_name(item));
        return names;
    }

    template <class T>
    T* make(const char* className)
    {
        T* object = host_create<T>(className);
        m_extra.push_back(object);
        return object;
    }

    Velkor::CamBuilder::OperationBuilder* m_operation = nullptr;
    Velkor::CamBuilder::GeometryCiBuilder* m_geometry = nullptr;
    ItemList m_items{};
    std::vector<Velkor::OM::Object*> m_extra;
};
