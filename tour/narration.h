#ifndef DS_TOUR_NARRATION_H_
#define DS_TOUR_NARRATION_H_

#include <string>
#include <string_view>

// The lines a narrated run writes around the calls it makes, on std::cout:
//
//   // Two slots are taken from the free chain.     <- Comment
//   Insert(&list, 6);                               <- Call, then the call itself
//   Count(&list);
//     -> 5                                          <- Returned

namespace ds::tour {

// "// text": what the next steps show.
void Comment(std::string_view text);

// The call about to be made, written as the line of code it is.
void Call(std::string_view code);

// What the call just made gave back, as "  -> " and the value written as a
// literal: 5, true, 'c' (or '\0' and other escapes), "abc".
void Returned(int value);
void Returned(bool value);
void Returned(char value);
void Returned(const std::string& value);

// An empty line between the parts of a run.
void Pause();

}  // namespace ds::tour

#endif  // DS_TOUR_NARRATION_H_
