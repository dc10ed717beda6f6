/*
 * Checks the text that SceneDump::write gives for a single node. A helper hangs the node under a
 * fresh root, dumps both and cuts out the node's own line, which the tests then compare.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "engine/base/AutoreleasePool.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Node.h"
#include "host/SceneDump.h"

namespace {

class SceneDumpTest : public ::testing::Test {
protected:
    // Empties the pool after each test, so that nodes it still holds do not outlive the test that
    // made them.
    void TearDown() override { engine::AutoreleasePool::instance().drain(); }

    // The dump of a root holding the node, the node's line last.
    static std::string lineOf(engine::Node* node) {
        engine::Node* root = engine::Node::create();
        root->addChild(node);
        std::ostringstream out;
        SceneDump::write(out, root);
        const std::string text = out.str();
        // The root's line ends at the first newline, so the node's begins one further. The length
        // leaves out the final newline; any newline still found is one the dump failed to escape.
        const std::size_t start = text.find('\n') + 1;
        return text.substr(start, text.size() - start - 1);
    }
};

TEST_F(SceneDumpTest, ALabelsTextStaysOnItsLine) {
    const std::string line = lineOf(engine::Label::createWithTTF("two\nlines, \"quoted\" \\", "Arial", 20));
    // In the raw string, \n is a backslash and an n, which is how the dump has to write the
    // label's line break.
    EXPECT_NE(line.find(R"(text="two\nlines, \"quoted\" \\")"), std::string::npos) << line;
    EXPECT_EQ(line.find('\n'), std::string::npos) << line;
}

TEST_F(SceneDumpTest, AVisibleNodeThatDrawsNothingIsMarked) {
    struct Case {
        void (*set)(engine::Node&);
        const char* ending;
    };
    const Case cases[] = {
        {[](engine::Node&) {}, "visible"},
        {[](engine::Node& node) { node.setVisible(false); }, "hidden"},
        {[](engine::Node& node) { node.setScaleX(0); }, "visible, not drawn (scale 0)"},
        {[](engine::Node& node) { node.setScaleY(0); }, "visible, not drawn (scale 0)"},
        {[](engine::Node& node) { node.setOpacity(0); }, "visible, not drawn (opacity 0)"},
    };
    for (const Case& c : cases) {
        engine::Node* node = engine::Node::create();
        c.set(*node);
        const std::string line = lineOf(node);
        const std::string place = "at (0, 0) ";
        // Compares everything after the position, so a visible node that is drawn must end in just
        // "visible", without a remark.
        EXPECT_EQ(line.substr(line.find(place) + place.size()), c.ending) << line;
    }
}

}  // namespace
