#pragma once

#include "core/books.h"
#include "core/studio_tween.h"

namespace moxa {

/// Opens the lesson named by "gameTipo" and "gameAtual" over the map, and then takes the map away.
class ChamaDidaticos final : public Behaviour {
 public:
  Ref<ZNQTween> animaSai;
  Ref<Object> objAnima;
  Ref<Text> Titulo;
  Ref<AudioSource> AudioParar;
  Ref<BoxCollider> ColisorPersona;
  Ref<Object> PLoading;

  bool isLaunching() const { return launching_; }
  void Chama();
  /// Undoes the transition without launching.
  void Volta();
  void AtualizaTitulos();

 private:
  void onEnable() override;
  Sequence launch();
  void endTransition();

  int idiomaSelecionado = 0;
  bool launching_ = false;
};

/// A lesson's marker on the map: ticked once the lesson is done, and tapped to play it.
class Didatico final : public Behaviour, public Tappable {
 public:
  int Game = 0;
  LessonKind tipo = LessonKind::CHALLENGE;
  Ref<Object> Check;
  Ref<ChamaDidaticos> chamaDidaticos;

  void choose();

  void onStart() override;
  void onPointerDown(const Pointer& pointer) override;
  void onPointerUp(const Pointer& pointer) override;

 private:
  Sequence keepCheckCurrent();
};

/// Has the title filled in whenever its panel is shown.
class Titulos final : public Component {
 public:
  Ref<ChamaDidaticos> chamaDidaticos;

 private:
  void onEnable() override { chamaDidaticos->AtualizaTitulos(); }
};

/// Names the lesson picked in a menu, with a line from its own object to the marker.
class InfoMenu final : public Behaviour {
 public:
  Ref<Object> PainelInfo;
  Ref<Text> TextoLesson;
  void onFrame() override;
};

/// A label that follows a lesson's place in the world.
class InfoLesson final : public Behaviour {
 public:
  Ref<Text> Texto;
  void onFrame() override;
};

}  // namespace moxa
