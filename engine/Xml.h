#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// A parsed XML node, owning its subtree. Whitespace-only text between
// elements is not kept. Defined here so game code reads documents without
// naming the parser behind ParseXml.
struct XmlNode {
    enum class Kind {
        Document,  // the root returned by ParseXml
        Element,
        Text,     // character data, CDATA included
        Comment,  // only when parsed with comments kept
        Other,    // declarations, processing instructions, doctype
    };

    Kind kind = Kind::Element;
    std::string name;                                             // elements only
    std::string value;                                            // text and comment content
    std::vector<std::pair<std::string, std::string>> attributes;  // in document order
    std::vector<XmlNode> children;

    // The value of the first attribute of that name (case-sensitive).
    std::optional<std::string_view> Attribute(std::string_view attributeName) const;
    // The text content of every text node below, concatenated in document
    // order; markup and comments are left out.
    std::string InnerText() const;
    // Every element of that name below this node, at any depth, in document
    // order.
    std::vector<const XmlNode*> Descendants(std::string_view elementName) const;
};

// Parses a whole document. Returns nullopt (after logging on the "xml"
// channel where it failed) when the text is not well-formed.
std::optional<XmlNode> ParseXml(std::string_view text, bool keepComments);

}  // namespace engine
