#pragma once

#include "engine/engine.h"

namespace moxa {

/// Takes one choice of what to do with the chosen book.
class modulos final : public Behaviour {
 public:
  enum Module { adventure = 1, bookAudio, shelf, videoLessons };

  Ref<Object> BotaoVideo;

  void Escolhe(int oq);
  void onStart() override;

 private:
  bool jaEscolheu = false;
};

}  // namespace moxa
