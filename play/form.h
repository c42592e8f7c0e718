#ifndef DS_PLAY_FORM_H_
#define DS_PLAY_FORM_H_

#include <optional>
#include <string_view>

namespace ds::play {

// The two ways a structure is written: a record handed to functions
// (Insert(&list, 5);) or a class with its operations (list.Insert(5);).
enum class Form { kRecord, kClass };

// The form's name as every front end takes and shows it: "record", "class".
constexpr std::string_view FormName(Form form) {
  return form == Form::kRecord ? "record" : "class";
}

// The form a name stands for; none for any other word.
constexpr std::optional<Form> ParseForm(std::string_view name) {
  for (const Form form : {Form::kRecord, Form::kClass}) {
    if (name == FormName(form)) {
      return form;
    }
  }
  return std::nullopt;
}

}  // namespace ds::play

#endif  // DS_PLAY_FORM_H_
