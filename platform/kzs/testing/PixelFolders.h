#pragma once

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Color4B.h"
#include "engine/base/FileUtils.h"
#include "engine/textures/Image.h"
#include "engine/textures/PngCodec.h"

namespace KZS {
namespace testing {

// An asset folder and a documents folder of their own for tests that draw: PNG fixtures
// are written into the first, what the code saves lands in the second. Both go afterwards.
class PixelFolders {
public:
    using Painter = std::function<engine::Color4B(int x, int y)>;

    PixelFolders() {
        static int serial = 0;
        m_base = std::filesystem::temp_directory_path() /
                 ("ondi-pixels-" + std::to_string(getpid()) + "-" + std::to_string(++serial));
        std::filesystem::create_directories(m_base / "assets");
        std::filesystem::create_directories(m_base / "documents");
        engine::FileUtils* files = engine::FileUtils::getInstance();
        m_previousAssets = files->getDefaultResourceRootPath();
        m_previousDocuments = files->getWritablePath();
        files->setDefaultResourceRootPath((m_base / "assets").string());
        files->setWritablePath((m_base / "documents").string());
    }

    ~PixelFolders() {
        engine::FileUtils* files = engine::FileUtils::getInstance();
        files->setDefaultResourceRootPath(m_previousAssets);
        files->setWritablePath(m_previousDocuments);
        std::error_code ignored;
        std::filesystem::remove_all(m_base, ignored);
    }

    PixelFolders(const PixelFolders&) = delete;
    PixelFolders& operator=(const PixelFolders&) = delete;

    // Pixels from a painter, x from the left and y from the top; the caller releases the image.
    static engine::Image* newImage(int width, int height, const Painter& paint) {
        std::vector<unsigned char> bytes;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                engine::Color4B c = paint(x, y);
                bytes.insert(bytes.end(), {c.r, c.g, c.b, c.a});
            }
        auto* image = new engine::Image();
        image->initWithRawData(bytes.data(), bytes.size(), width, height);
        return image;
    }

    // Writes a PNG into the asset folder and answers its asset name.
    std::string writeAsset(const std::string& name, int width, int height, const Painter& paint) const {
        engine::Image* image = newImage(width, height, paint);
        std::filesystem::create_directories((m_base / "assets" / name).parent_path());
        engine::PngCodec::encodeToFile((m_base / "assets" / name).string(),
                                       engine::PngCodec::Pixels{width, height, image->getData()}, true);
        image->release();
        return name;
    }

    std::string documentsPath(const std::string& name) const {
        return (m_base / "documents" / name).string();
    }

    // A PNG the code wrote into the documents folder; null when there is none. Released by the caller.
    engine::Image* readDocument(const std::string& name) const {
        std::string path = documentsPath(name);
        if (!std::filesystem::exists(path)) return nullptr;
        engine::Image* image = new engine::Image();
        std::vector<unsigned char> bytes;
        {
            std::FILE* file = std::fopen(path.c_str(), "rb");
            if (!file) return nullptr;
            for (int c; (c = std::fgetc(file)) != EOF;) bytes.push_back(static_cast<unsigned char>(c));
            std::fclose(file);
        }
        if (!image->initWithImageData(bytes.data(), bytes.size())) {
            image->release();
            return nullptr;
        }
        return image;
    }

private:
    std::filesystem::path m_base;
    std::string m_previousAssets;
    std::string m_previousDocuments;
};

}  // namespace testing
}  // namespace KZS
