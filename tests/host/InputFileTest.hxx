// A test of what tessaro-host reads from one input file (a scenario, an item
// list, a script): it writes the file's text into a folder of its own, which
// goes at the end.
#pragma once

#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "OwnFolder.hxx"

class InputFileTest : public ::testing::Test {
protected:
    explicit InputFileTest(const std::string& fileName) : m_path(m_folder.File(fileName)) {}

    const std::string& Write(const std::string& text)
    {
        std::ofstream(m_path) << text;
        return m_path;
    }

    const OwnFolder m_folder;
    const std::string m_path;
};
