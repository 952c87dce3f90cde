/*
 * Builds rich-text markup by plain joining; text and property go in unescaped. The Tag overload
 * gets its delimiters from TagToDelimiters, which takes the name from TagToString, while the
 * string overload joins its own.
 */
#include "framework/BRVText.hpp"

namespace BRV {

std::string Text::WrapTextInHTMLTag(const std::string& text, const std::string& tag,
                                    const std::string& property) {
    std::string open = "<" + tag;
    if (!property.empty()) open += "=" + property;
    return open + ">" + text + "</" + tag + ">";
}

std::string Text::TagToString(Tag tag) {
    switch (tag) {
    case Tag::Bold:
        return "b";
    case Tag::Underline:
        return "u";
    case Tag::Italic:
        return "i";
    case Tag::Color:
        return "color";
    default:
        return "";
    }
}

std::array<std::string, 2> Text::TagToDelimiters(Tag tag, const std::string& property) {
    const std::string name = TagToString(tag);
    // None and values outside the enum have an empty name; two empty delimiters leave the wrapped
    // text unchanged instead of adding empty brackets.
    if (name.empty()) return {"", ""};
    if (tag == Tag::Color) return {"<color=" + property + ">", "</color>"};
    return {"<" + name + ">", "</" + name + ">"};
}

std::string Text::WrapTextInHTMLTag(const std::string& text, Tag tag, const std::string& property) {
    const auto d = TagToDelimiters(tag, property);
    return d[0] + text + d[1];
}

} // namespace BRV
