/*
 * Points the process-wide documents folder at a unique temporary folder for one test, then
 * restores the previous one. Derived fixtures that override SetUp or TearDown must call these
 * versions, or the redirection or the cleanup is lost.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "kzs/FileSystem.h"
#include "kzs/PlistFileStore.h"

// A fixture that gives every test a fresh, empty documents folder and removes it afterwards.
class TempDocumentsTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_previousDocuments = KZS::FileSystem::getDocumentsDir();
        std::string pattern = (std::filesystem::temp_directory_path() / "kzs-test-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so pattern holds the real folder name only
        // after this call.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_dir = pattern;
        KZS::FileSystem::setDocumentsDir(m_dir);
    }

    void TearDown() override {
        // A test that failed early may have left its hook installed, which would interrupt saves
        // in later tests.
        KZS::PlistFileStore::setInterruptionForTesting(nullptr);
        KZS::FileSystem::setDocumentsDir(m_previousDocuments);
        std::filesystem::remove_all(m_dir);
    }

    std::string documentsPath(const std::string& name) const { return m_dir + "/" + name; }

    static std::string readFile(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    static void writeFile(const std::string& path, const std::string& text) {
        // The temporary stream closes at the end of the statement, so the bytes are in the file
        // before the caller goes on.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    }

    static bool exists(const std::string& path) { return std::filesystem::exists(path); }

    std::string m_dir;

private:
    std::string m_previousDocuments;
};
