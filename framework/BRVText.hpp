// Rich-text tag wrapping. Depends on: nothing.
#pragma once

#include <array>
#include <string>

namespace BRV {

class Text {
  public:
    enum class Tag { None = 0, Bold = 1, Underline = 2, Italic = 3, Color = 4 };

    // "<tag=property>text</tag>" ("=" and property left out when the property is empty).
    static std::string WrapTextInHTMLTag(const std::string& text, const std::string& tag,
                                         const std::string& property = "");
    // Bold <b>, Underline <u>, Italic <i>, Color <color=property>; None leaves the text.
    static std::string WrapTextInHTMLTag(const std::string& text, Tag tag, const std::string& property = "");
    // The opening and closing delimiters (both empty for None).
    static std::array<std::string, 2> TagToDelimiters(Tag tag, const std::string& property = "");
    // "b", "u", "i", "color", or "".
    static std::string TagToString(Tag tag);
};

} // namespace BRV
