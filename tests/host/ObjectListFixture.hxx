// A test of the stand-in host on one of its object lists.
#pragma once

#include "HostFixture.hxx"

#include "artisan/ObjectList.hxx"

namespace Velkor {

class ObjectListTest : public HostTest {
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        m_list = artisan::make_object_list();
    }

    void TearDown() override
    {
        OM_delete_object(m_list);
        HostTest::TearDown();
    }

    UICOMPJA_list* m_list = nullptr;
};

} // namespace Velkor
