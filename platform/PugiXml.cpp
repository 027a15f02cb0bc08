// The XML reader behind engine::ParseXml.
#include <pugixml.hpp>

#include <string>
#include <string_view>

#include "engine/Log.h"
#include "engine/Xml.h"

namespace engine {

namespace {

XmlNode Convert(const pugi::xml_node& from) {
    XmlNode node;
    switch (from.type()) {
        case pugi::node_document:
            node.kind = XmlNode::Kind::Document;
            break;
        case pugi::node_element:
            node.kind = XmlNode::Kind::Element;
            node.name = from.name();
            break;
        case pugi::node_pcdata:
        case pugi::node_cdata:
            node.kind = XmlNode::Kind::Text;
            node.value = from.value();
            break;
        case pugi::node_comment:
            node.kind = XmlNode::Kind::Comment;
            node.value = from.value();
            break;
        default:
            node.kind = XmlNode::Kind::Other;
            node.name = from.name();
            node.value = from.value();
            break;
    }
    for (const pugi::xml_attribute& a : from.attributes()) {
        node.attributes.emplace_back(a.name(), a.value());
    }
    for (const pugi::xml_node& child : from.children()) {
        node.children.push_back(Convert(child));
    }
    return node;
}

// The deepest nesting the reader accepts. The game's own documents nest a
// handful of levels; the copy below and the node tree's own teardown recurse
// once per level, so a document nested thousands deep would overflow the
// stack.
constexpr int kMaxDepth = 256;

// Whether the tree nests deeper than kMaxDepth, found without recursion by
// walking each node's first child, next sibling and parents.
bool TooDeep(const pugi::xml_node& root) {
    int depth = 0;
    pugi::xml_node node = root.first_child();
    if (!node) {
        return false;
    }
    depth = 1;
    while (node) {
        if (depth > kMaxDepth) {
            return true;
        }
        if (pugi::xml_node child = node.first_child()) {
            node = child;
            ++depth;
            continue;
        }
        while (node && node != root && !node.next_sibling()) {
            node = node.parent();
            --depth;
        }
        if (!node || node == root) {
            break;
        }
        node = node.next_sibling();
    }
    return false;
}

// The name of an attribute given twice in one element, or nullptr.
const char* FindRepeatedAttribute(const pugi::xml_node& node) {
    for (pugi::xml_attribute a = node.first_attribute(); a; a = a.next_attribute()) {
        for (pugi::xml_attribute b = a.next_attribute(); b; b = b.next_attribute()) {
            if (std::string_view(a.name()) == b.name()) {
                return a.name();
            }
        }
    }
    for (const pugi::xml_node& child : node.children()) {
        if (const char* repeated = FindRepeatedAttribute(child)) {
            return repeated;
        }
    }
    return nullptr;
}

}  // namespace

std::optional<XmlNode> ParseXml(std::string_view text, bool keepComments) {
    pugi::xml_document doc;
    // Fragment mode keeps character data outside the root element, so the
    // top-level checks below can see it; pugixml is lenient there otherwise.
    unsigned options = pugi::parse_default | pugi::parse_declaration | pugi::parse_fragment;
    if (keepComments) {
        options |= pugi::parse_comments;
    }
    const pugi::xml_parse_result result =
        doc.load_buffer(text.data(), text.size(), options, pugi::encoding_utf8);
    if (!result) {
        Log::Error("xml", std::string("not well-formed at byte ") + std::to_string(result.offset) +
                              ": " + result.description());
        return std::nullopt;
    }
    if (TooDeep(doc)) {
        Log::Error("xml",
                   "the document nests deeper than " + std::to_string(kMaxDepth) + " levels");
        return std::nullopt;
    }
    // A well-formed document has exactly one root element and no character
    // data beside it.
    int roots = 0;
    for (const pugi::xml_node& top : doc.children()) {
        if (top.type() == pugi::node_element) {
            ++roots;
        } else if (top.type() == pugi::node_pcdata || top.type() == pugi::node_cdata) {
            Log::Error("xml", "character data outside the root element");
            return std::nullopt;
        }
    }
    if (roots != 1) {
        Log::Error("xml", roots == 0 ? "the document has no root element"
                                     : "the document has more than one root element");
        return std::nullopt;
    }
    if (const char* repeated = FindRepeatedAttribute(doc)) {
        Log::Error("xml", std::string("attribute ") + repeated + " repeated in one element");
        return std::nullopt;
    }
    return Convert(doc);
}

}  // namespace engine
