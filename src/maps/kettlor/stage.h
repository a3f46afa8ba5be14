#pragma once

#include "core/shared_state.h"
#include "maps/kettlor/progress.h"

namespace moxa {

/// Runs one Kettlor stage: places the bear, launches the two lessons and opens the portal once both are done.
class principalAdventure final : public Behaviour {
 public:
  struct Marker {
    Ref<Image> renderer;
    Picture spriteEfeito;  ///< Shown once its lesson is done.
  };

  int faseAtual = 1;
  Ref<Object> portal;  ///< Hidden until it opens.
  Ref<Object> Player;
  Ref<Object> posiInicio;
  Ref<Object> posiPortal;
  Ref<Object> posiaAtividades;
  Ref<Object> camera;
  Ref<Object> preto;
  bool checkpoint = false;
  Ref<Object> checkPointOBJ;
  List<Marker> markers;    ///< A, then B.
  bool liberaAtv = false;  ///< The bear is near enough to the markers for them to work.

  void chamaGameDic(int numAtv) { launch({LessonKind::DICTATION, numAtv}); }
  void chamaGameCha(int numAtv) { launch({LessonKind::CHALLENGE, numAtv}); }
  void liberaPortal();
  void reiniciaposicao();
  void perdeu();
  /// Through the portal or the entrance.
  void goToStage(int stage);

  /// Marks the lesson launched last as done: "D" for a dictation, "C" for a challenge. It changes no scene.
  static void completouAtv(const std::string& tipo);
  static std::string nomeJogador() { return keys::playerSuffix(); }
  static int numeroLivro() { return keys::livroEscolhido.get(); }
  static int GetNumFaseAtual() { return keys::faseAtual().get(); }

  void onStart() override;

 private:
  void launch(StageLesson lesson);
  Vec2 arrivalPoint() const;
  void place(Vec2 bear, Vec2 view);
  void showProgress();
  void fadeIn();

  bool chamou = false;
};

namespace controleGeralAdvKettlor {

/// Replaces the open lesson and its stage with a fresh copy of the stage.
void reiniciaAdventureKtl();
/// The same, with the bear back at the markers.
void finalizaDidatico();
void reiniciaFase();
inline void pararSomAdvKettlor() { applySoundSwitch(); }

}  // namespace controleGeralAdvKettlor

/// Whether the logged-in address belongs to the staff's domain. Never, while no domain is set.
bool isStaff();

/// The developers' key: F1 reports the open challenge as done.
class pf77 final : public Behaviour {
 public:
  static void acabaJogo();
  static void cenaSeFecha();
  void onFrame() override;

 private:
  bool fimm = false;
};

/// The staff's shortcut to the markers and an open portal. Its object goes unless a member of staff is logged in.
class pirata final : public Behaviour {
 public:
  static void Clicou();
  void onStart() override;
};

}  // namespace moxa
