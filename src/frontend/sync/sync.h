#pragma once

#include "core/results.h"

namespace moxa {

/// Pulls the student's progress in the chosen book from the platform and opens the map; or pushes it.
class SincronizaBanco final : public Behaviour {
 public:
  std::string TIPO = "Challenge";  ///< The list that a push sends.
  bool Inicio = true;              ///< Pull at the start; otherwise push.

  void Sincroniza() { run(PegaBanco()); }
  void processaCha() { run(Grave(LessonKind::CHALLENGE)); }
  void processaDic() { run(Grave(LessonKind::DICTATION)); }

  void onStart() override;

 private:
  Sequence PegaBanco();
  Sequence Grave(LessonKind kind);
};

/// A developer's aid, on no screen.
namespace completaJogos {
void completarJogos();
}

}  // namespace moxa
