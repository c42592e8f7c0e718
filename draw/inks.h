#ifndef DS_DRAW_INKS_H_
#define DS_DRAW_INKS_H_

// The inks of the pictures, each meaning one thing, each named once here.
// Every word written in one stands out 4.5:1 or more from the white of the
// picture and from the grey of a stale slot, the contrast a text needs to
// be read, on a projector too (web/test/pictures_test.mjs measures it).

namespace ds::draw {

// A structure's pointers and the arrows they draw.
inline constexpr const char* kPointerInk = "#1f4e8c";
// A pointer or link to memory already freed (dangling), and a freed node.
inline constexpr const char* kDanglingInk = "#b00020";
// A node or slot new since the picture before.
inline constexpr const char* kNewInk = "#2e7d32";
// What frames a picture rather than its data: indices, null, "…", what is
// not drawn; the word of a freed node's ghost.
inline constexpr const char* kMutedInk = "#666666";
// A value left over in a slot the structure does not hold (stale).
inline constexpr const char* kStaleInk = "#6b6b6b";
// A link, pointer or field changed since the picture before.
inline constexpr const char* kChangedInk = "#c2410c";
// The cursor list's free chain, a hue apart from a change's.
inline constexpr const char* kFreeChainInk = "#0f766e";
// A step's variables and what they say.
inline constexpr const char* kVariableInk = "#6a1b9a";
// The cell of a stale value, behind kStaleInk.
inline constexpr const char* kStaleGround = "#f2f2f2";
// A doubly linked node's Prev, drawn fainter than its Next.
inline constexpr const char* kPrevInk = "#888888";
// A freed node's ghost: its dashed box and the links that went to it.
inline constexpr const char* kGhostLine = "#aaaaaa";

}  // namespace ds::draw

#endif  // DS_DRAW_INKS_H_
