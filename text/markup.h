#ifndef DS_TEXT_MARKUP_H_
#define DS_TEXT_MARKUP_H_

#include <string>
#include <string_view>

namespace ds::text {

// Text made safe inside HTML, XML or a Graphviz HTML-like label: & < > "
// become entities; every other byte is kept.
std::string EscapeMarkup(std::string_view text);

}  // namespace ds::text

#endif  // DS_TEXT_MARKUP_H_
