#pragma once

#include "engine/engine.h"

namespace moxa {

/// Boys and girls each have this many avatars to choose from, numbered from 1.
inline constexpr int kAvatarClasses = 3;

/// `kind` with the sex and, from the second class on, the class. A class that we have no drawing for is the first.
inline Picture avatarPicture(const std::string& kind, const std::string& sexo, int classe) {
  const std::string variant = classe > 1 && classe <= kAvatarClasses ? fmt::format("-{}", classe) : "";
  return picture(fmt::format("Imagens/{}{}{}", kind, sexo == "1" ? 1 : 2, variant));
}

inline Picture avatarHead(const std::string& sexo, int classe = 1) {
  return avatarPicture("capacetePersonagem", sexo, classe);
}
inline Picture avatarFigure(const std::string& sexo, int classe = 1) {
  return avatarPicture("personagemMaior", sexo, classe);
}

}  // namespace moxa
