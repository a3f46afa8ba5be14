#pragma once

#include "activities/kettlor/chain_part.h"

namespace moxa {

/// The child pairs sound buttons with pictures. Both count their ids from 1, and a pair shares its id.
class SoundPairs : public ChainPart {
 public:
  List<Ref<Object>> imgResposta;
  Ref<Object> objetosJogo;
  Ref<Object> btStart;

  void comeca();
  void clickBtsSom(int id);
  /// Holds the child's taps while a word is said.
  void esperaTocar() { run(holdTaps()); }

 protected:
  SoundPairs(int pairs, float listeningSeconds) : ChainPart(pairs), listeningSeconds_(listeningSeconds) {}

  /// A win ends the part when its clip has played, a loss at once.
  Sequence judgePair();
  virtual void leave() = 0;

  int idDoSom = 0;
  int idImg = 0;

 private:
  Sequence holdTaps();
  float listeningSeconds_;
};

/// Three pairs, chosen in either order and then joined by a line.
class Cha5_part9 final : public SoundPairs {
 public:
  static constexpr int kPairs = 3;
  Cha5_part9() : SoundPairs(kPairs, 2) {}

  List<Ref<Object>> linhas;

  void clickBt(int id);
  /// After the id handler of every sound button and picture. Their names tell their rows by all but the last letter.
  void responder(const Ref<Object>& clicado);

 private:
  void leave() override { handOff(); }
  std::string perguntaOuResposta;
};

/// A last part: six pairs, the sound first.
class Game5_part10 final : public SoundPairs {
 public:
  static constexpr int kPairs = 6;
  Game5_part10() : SoundPairs(kPairs, 1) {}

  List<Ref<Object>> contornos;

  void clickBt(int id);

 private:
  void leave() override;
};

}  // namespace moxa
