#pragma once

#include "kit/widgets.h"

namespace moxa {

/// The word on a repeat button. It is spelled as here, whatever the interface language.
enum class TextoBT_Repetir { REPEAT, Repeat, REPETIR, Repetir };

inline void addRepeatCaption(const Ref<Button>& button, TextoBT_Repetir caption) {
  constexpr std::array kWords{"REPEAT", "Repeat", "REPETIR", "Repetir"};
  const Ref<Object> pill = addBox(button->object(), "Caption", look::pill, {0, 80}, {150, 50});
  addText(pill, "textoBTRepetir", kWords.at(static_cast<size_t>(caption)), {}, {130, 40}, 28);
}

}  // namespace moxa
