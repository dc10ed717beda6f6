/*
 * Gives every test a documents folder of its own under the system's temp directory. Setup points
 * the file system there and then reloads the cloud adapter and the user data, so the folder must
 * be switched before the reloads. Teardown works in the same order with the previous folder, and
 * deletes the temporary ones last.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "kzs/CMService.h"
#include "kzs/FileSystem.h"
#include "kzs/UserDataCloudAdapter.h"
#include "kzs/UserDataService.h"
#include "nodes/test/NodeKitTest.h"

namespace nodetest {

// A node kit test with fresh, empty documents (user data included) of its own.
class WidgetTest : public NodeKitTest {
protected:
    void SetUp() override {
        NodeKitTest::SetUp();
        // Read before the folder is switched, as TearDown needs the old value.
        m_previousDocuments = KZS::FileSystem::getDocumentsDir();
        m_documents = makeFolder("widget-tests-XXXXXX");
        KZS::FileSystem::setDocumentsDir(m_documents);
        KZS::UserDataCloudAdapter::setCloudDir("");
        KZS::UserDataCloudAdapter::instance()->reload();
        KZS::UserDataService::instance()->reload();
    }

    void TearDown() override {
        NodeKitTest::TearDown();
        KZS::FileSystem::setDocumentsDir(m_previousDocuments);
        KZS::UserDataCloudAdapter::instance()->reload();
        KZS::UserDataService::instance()->reload();
        std::filesystem::remove_all(m_documents);
        // Still empty unless the test called useAssetFolderWith.
        if (!m_assets.empty()) std::filesystem::remove_all(m_assets);
    }

    // Makes the content service look in a new asset folder holding only the named file.
    void useAssetFolderWith(const std::string& file) {
        m_assets = makeFolder("widget-assets-XXXXXX");
        // The unnamed stream creates the file and closes it at the end of the statement, so it
        // exists before the service looks.
        std::ofstream(m_assets + "/" + file) << "";
        KZS::CMService::setResourcePath(m_assets);
    }

    static KZS::UserDataCloudAdapter* cloud() { return KZS::UserDataCloudAdapter::instance(); }

private:
    static std::string makeFolder(const std::string& name) {
        std::string pattern = (std::filesystem::temp_directory_path() / name).string();
        // mkdtemp replaces the trailing XXXXXX in the buffer itself, so pattern then holds the
        // real path.
        EXPECT_NE(mkdtemp(pattern.data()), nullptr);
        return pattern;
    }

    std::string m_documents;
    std::string m_previousDocuments;
    std::string m_assets;
};

}  // namespace nodetest
