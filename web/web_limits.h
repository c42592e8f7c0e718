#ifndef DS_WEB_WEB_LIMITS_H_
#define DS_WEB_WEB_LIMITS_H_

namespace ds::web {

// The tallest tree a session in WebAssembly lets an insert make. Each level
// of the tree's recursive operations takes a frame on the JavaScript
// engine's stack too, which a page cannot enlarge: node and Chromium run out
// at about 2,500 levels, so the page stops well short of that.
inline constexpr int kWebTreeHeight = 1000;

}  // namespace ds::web

#endif  // DS_WEB_WEB_LIMITS_H_
