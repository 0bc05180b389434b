// A test of what tessaro-host reads from one input file (a scenario, an item
// list, a script): it writes the file's text and removes the file at the end.
#pragma once

#include <cstdio>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

class InputFileTest : public ::testing::Test {
protected:
    explicit InputFileTest(const std::string& fileName) : m_path(::testing::TempDir() + fileName) {}

    void TearDown() override { std::remove(m_path.c_str()); }

    const std::string& Write(const std::string& text)
    {
        std::ofstream(m_path) << text;
        return m_path;
    }

    const std::string m_path;
};
