/*
 * Answers queries on a parsed tree by walking it depth first, parents before children, which
 * yields document order. Attribute and Descendants hand out views and pointers into the tree, so
 * the nodes must outlive the results and stay unmodified.
 */
#include "engine/Xml.h"

namespace engine {

namespace {

void AppendText(const XmlNode& node, std::string& out) {
    if (node.kind == XmlNode::Kind::Text) {
        out += node.value;
        return;
    }
    // Other kinds add nothing of their own; only their children are searched.
    for (const XmlNode& child : node.children) {
        AppendText(child, out);
    }
}

void CollectElements(const XmlNode& node, std::string_view elementName,
                     std::vector<const XmlNode*>& out) {
    for (const XmlNode& child : node.children) {
        if (child.kind == XmlNode::Kind::Element && child.name == elementName) {
            out.push_back(&child);
        }
        // Matching elements are searched too, so same-named elements nested in one another are all
        // found.
        CollectElements(child, elementName, out);
    }
}

}  // namespace

std::optional<std::string_view> XmlNode::Attribute(std::string_view attributeName) const {
    for (const auto& [key, val] : attributes) {
        if (key == attributeName) {
            return std::string_view(val);
        }
    }
    return std::nullopt;
}

std::string XmlNode::InnerText() const {
    std::string out;
    AppendText(*this, out);
    return out;
}

std::vector<const XmlNode*> XmlNode::Descendants(std::string_view elementName) const {
    std::vector<const XmlNode*> out;
    CollectElements(*this, elementName, out);
    return out;
}

}  // namespace engine
