// Every test starts from a reset host and a library whose process-wide values
// are at their start, as just loaded, and must leave no object behind.
#pragma once

#include <gtest/gtest.h>

#include "framework/CamUI_ProcessWide.hxx"
#include "kernos/Control.hxx"
#include "kernos/Registry.hxx"
#include "standin/Standin.hxx"

// The host's check (frameset/Oracle.hxx) fails the running test at each
// finding (OracleReporting.cxx says when it only reports one).
void ReportOracleFindings();

class HostTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        standin::reset();
        Velkor::CamUI::ResetProcessWideValues();
        ReportOracleFindings();
        m_objects = Velkor::OM::registry::live_objects();
        m_pools = kernos::live_pools();
    }

    void TearDown() override
    {
        // What the host itself made for the test (work-part entities) goes with the reset.
        standin::reset();
        EXPECT_EQ(Velkor::OM::registry::live_objects(), m_objects) << "objects left alive";
        EXPECT_EQ(kernos::live_pools(), m_pools) << "memory pools left alive";
    }

    // Creates a library object by registered class name, as the host does.
    template <class T>
    T* create(const char* className)
    {
        return static_cast<T*>(Velkor::OM::ObjectFactory::CreateObject(OM_ask_class_id(className), 1, nullptr));
    }

private:
    std::size_t m_objects = 0;
    std::size_t m_pools = 0;
};
