/*
 * Pins down what the XML parser keeps, how its nodes are read and which texts it refuses. ParseXml
 * returns an optional document node with the root element among its children; a refused text gives
 * an empty optional, and the log is captured to check that errors are reported. Its second
 * argument decides whether comments become nodes.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Log.h"
#include "engine/Xml.h"

namespace {

using engine::XmlNode;

TEST(Xml, KeepsCommentsOnlyWhenAsked) {
    constexpr std::string_view text = "<a><!-- note --><b id=\"x\">one</b>\n  <b>two</b></a>";
    const auto kept = engine::ParseXml(text, true);
    const auto dropped = engine::ParseXml(text, false);
    ASSERT_TRUE(kept && dropped);
    const XmlNode& a = kept->children.at(0);
    ASSERT_EQ(a.children.size(), 3u);  // whitespace between elements is not kept
    EXPECT_EQ(a.children[0].kind, XmlNode::Kind::Comment);
    // Only the two b elements remain once the comment is dropped.
    EXPECT_EQ(dropped->children.at(0).children.size(), 2u);
    EXPECT_EQ(a.children[1].Attribute("id"), "x");
    EXPECT_EQ(a.children[2].Attribute("id"), std::nullopt);
}

TEST(Xml, InnerTextJoinsTextAndCdataAndSkipsMarkupAndComments) {
    const auto doc =
        engine::ParseXml("<a>x <b>y</b><!-- c --><![CDATA[<z>]]> &amp; 한글 </a>", true);
    ASSERT_TRUE(doc);
    // The pieces are "x ", "y", "<z>" and " & 한글 " in document order. CDATA is taken literally,
    // the entity is decoded, and the spaces next to text stay, including the last one.
    EXPECT_EQ(doc->InnerText(), "x y<z> & 한글 ");
    EXPECT_EQ(doc->Descendants("b").size(), 1u);
}

TEST(Xml, DescendantsAtAnyDepthInDocumentOrder) {
    const auto doc = engine::ParseXml(
        "<r><l id=\"1\"/><g><l id=\"2\"><l id=\"3\"/></l></g><l id=\"4\"/></r>", false);
    ASSERT_TRUE(doc);
    std::string order;
    // An element comes before those inside it: 2 is listed first, then the 3 nested in it, and
    // only then its later sibling 4.
    for (const XmlNode* l : doc->Descendants("l")) {
        order += *l->Attribute("id");
    }
    EXPECT_EQ(order, "1234");
}

TEST(Xml, RejectsTextThatIsNotAWellFormedDocument) {
    engine::LogCapture log;
    // In turn: nothing at all, no element, an unclosed element, two roots, text after the root,
    // and an attribute given twice.
    for (std::string_view bad :
         {"", "plain text", "<a><b></a>", "<a/><b/>", "<a/>tail", "<a x=\"1\" x=\"2\"/>"}) {
        EXPECT_FALSE(engine::ParseXml(bad, true).has_value()) << bad;
    }
    EXPECT_GE(log.Count(engine::LogLevel::Error), 1);
}

TEST(Xml, NestingIsCappedSoDeepDocumentsAreRefusedNotOverflowed) {
    const auto nested = [](int depth) {
        std::string text;
        for (int i = 0; i < depth; ++i) {
            text += "<a>";
        }
        for (int i = 0; i < depth; ++i) {
            text += "</a>";
        }
        return text;
    };
    engine::LogCapture log;
    const auto shallow = engine::ParseXml(nested(256), false);
    ASSERT_TRUE(shallow.has_value()) << "256 levels are accepted";
    EXPECT_EQ(shallow->Descendants("a").size(), 256u);
    // 257 is the first depth past the limit, and 50000 is deep enough to strain the stack of a
    // parser that recursed without one.
    for (int depth : {257, 50000}) {
        EXPECT_FALSE(engine::ParseXml(nested(depth), false).has_value()) << depth;
    }
    EXPECT_TRUE(log.Contains("nests deeper than 256"));
    // Wide is not deep: many siblings and a deep branch beside them.
    std::string wide = "<r>";
    for (int i = 0; i < 5000; ++i) {
        wide += "<b/>";
    }
    // The branch sits one level below r, so the depth is 201 and within the limit. The 5000
    // siblings add nothing to it.
    wide += nested(200) + "</r>";
    EXPECT_TRUE(engine::ParseXml(wide, false).has_value());
}

}  // namespace
