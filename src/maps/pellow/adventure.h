#pragma once

#include "engine/engine.h"

namespace moxa {

/// Runs the Pellow map: keeps which of its games are done, and gives the map back to the child after each.
class principalAdventureZX final : public Behaviour {
 public:
  static constexpr int kActivities = 20;

  /// What the games and the set pieces reach the map by: `shared<Parts>()`.
  struct Parts {
    Ref<Collider> colliderCliqueOBJ;  ///< Swallows the taps while a set piece plays.
    Ref<Collider> areaCliqueOBJ;      ///< Its taps start a walk.
  };

  List<Ref<Object>> filhotesArrastados;

  /// Every Pellow game ends here: marks the game launched last as done, and closes it.
  static void completouAtvZX();
  /// Makes the ticks, the total, the padlock's glow and the music follow the saved list.
  static void verificaAtvCompletadas();
  static void bloqueiaClique();
  static void desbloqueiaClique();
  static void gravaCaminhoLiberado();
  static std::string nomeJogador();

  void onStart() override;

 private:
  void verificaCaminhoLiberado();
};

namespace controleGeralAdvZX {
/// Closes the open game and nothing more.
void finalizaDidaticoZX();
/// Closes the open game, and brings back the map's music and its tap area.
void reiniciaAdventureZX();
void pararSomAdvZX();
}  // namespace controleGeralAdvZX

/// The two ends of a game, for its scene to bind.
namespace atvPF77 {
inline void completaAtvd() { principalAdventureZX::completouAtvZX(); }
inline void finalizaAtvZX() { controleGeralAdvZX::finalizaDidaticoZX(); }
}  // namespace atvPF77

/// A spot on the map: a press opens its game.
class cliqueAtv final : public Component, public Tappable {
 public:
  int numJogo = 0;
  Ref<Object> areaClique;

  void onPointerDown(const Pointer& pointer) override;
};

/// The padlock at the end of the map: it opens once every game is done, and leads to the finale.
class cadeadoZX final : public Behaviour, public Tappable {
 public:
  Ref<Animator> animatorCadeadoZX;
  Ref<Camera> cameraCadeado;
  Ref<Camera> cameraPrincipal;

  void onPointerDown(const Pointer& pointer) override;
};

/// A game lies over the map, or is about to.
bool isPellowGameOpen();

}  // namespace moxa
