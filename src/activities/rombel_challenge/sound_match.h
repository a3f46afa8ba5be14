#pragma once

#include "activities/framework/drop_tests.h"
#include "activities/framework/hand_over.h"

namespace moxa {

/// Sound buttons say things and pictures show them; the child drags the two together.
/// Picture n is named "imagemCG2" and n, its button "btSomCG2" and n.
class SoundMatch : public ChallengeGame {
 public:
  static inline const std::string kPicture = "imagemCG2";
  static inline const std::string kButton = "btSomCG2";

  List<Ref<Object>> imgsResposta;
  List<Ref<Object>> btsSom;
  Ref<Object> imagemAjuda;

  /// The resource path of clip n is this and n.
  const std::string& stem() const { return stem_; }
  int goal() const { return goal_; }
  int matches() const { return contaAcertos; }
  bool isPlayingClip() const { return estaTocando; }

  void ajuda() { imagemAjuda->setShown(!imagemAjuda->isShown()); }
  void ckickBt(int id);
  void clickBtsSom(int id);
  /// A drag companion's report.
  void dropped(const Ref<SnapBackDrag>& piece, const Ref<Object>& target, int pieceId, int targetId);

 protected:
  SoundMatch(std::string stem, int goal) : stem_(std::move(stem)), goal_(goal) {}

  virtual bool isRight(const Ref<Object>& /*piece*/, const Ref<Object>& /*target*/, int pieceId, int targetId) const {
    return pieceId == targetId;
  }
  virtual Sequence right(int id) = 0;
  virtual Sequence wrong() { return hear(acErro); }
  /// Counts a match, and starts the end after the last.
  void count(const Clip& acPergunta);
  Clip numbered(int id) const { return clip(stem_ + std::to_string(id)); }

  int contaAcertos = 0;
  bool logsCount = true;  ///< Writes each match's count to the debug log.

 private:
  Sequence sayWord(int id);
  Sequence holdButtonsDuring(Sequence clips);

  std::string stem_;
  int goal_;
  bool foiClick = true;
  bool podeTocar = true;
  bool estaTocando = false;
};

/// On each thing that is dragged. It does not move while a clip plays.
class SoundMatchDrag final : public SnapBackDrag {
 public:
  Ref<SoundMatch> scriptPrincipal;

 private:
  void follow(const Pointer& pointer) override;
  void onDrop(const Ref<Object>& target, const std::string& nomeObj, const std::string& nomeCol) override;
};
using drag_cha8 = SoundMatchDrag;
using drag_cha10 = SoundMatchDrag;
using drag_cha12 = SoundMatchDrag;
using DragAndDropCha48G2 = SoundMatchDrag;

/// Drag each of ten pictures to the button that speaks of it.
class cha8 final : public SoundMatch {
 public:
  cha8() : SoundMatch("Sons/fun_qz3_l8_", 10) {}
  void onStart() override;

 private:
  Sequence right(int id) override;
};

/// Drag each of ten sound buttons to its picture.
class ScriptPrincipal_cha_48_Game2 final : public SoundMatch {
 public:
  ScriptPrincipal_cha_48_Game2() : SoundMatch("Sons/fun_qz2_l2_", 10) { logsCount = false; }
  void onStart() override;

 private:
  Sequence right(int id) override;
};

/// A sound match in rounds of a fixed order, each asked by its prompt.
class PromptedMatch : public SoundMatch {
 public:
  void tocarAudio() { run(hearBlocked(prompt())); }

 protected:
  using SoundMatch::SoundMatch;
  void begin() override { tocarAudio(); }
  int rodadaAtual() const { return contaAcertos; }
  Clip prompt() const { return numbered(rodadaAtual()); }
};

/// Give each of five animals what the prompt names.
class cha10 final : public PromptedMatch {
 public:
  List<Ref<Object>> imgsCompletas;

  cha10() : PromptedMatch("Sons/fun_qz3_l10_", 5) {}

 private:
  bool isRight(const Ref<Object>& piece, const Ref<Object>& target, int pieceId, int targetId) const override;
  Sequence right(int id) override;
  Sequence wrong() override;
};

/// Put away the foods that each prompt names. A food is tagged with its round and shares a layer with its place.
class cha12 final : public PromptedMatch {
 public:
  List<int> quantAlimentRodada;

  cha12() : PromptedMatch("Sons/fun_qz3_l12_", 9) {}

 private:
  bool isRight(const Ref<Object>& piece, const Ref<Object>& target, int pieceId, int targetId) const override;
  Sequence right(int id) override;
  Sequence wrong() override;

  int arrastadoNum = 0;
};

/// Tap a sound button, then drag the picture that it speaks of onto it.
class qz2_cha_ScriptPrincipal_g5 final : public ChallengeGame {
 public:
  static constexpr int kGoal = 8;
  static constexpr int kNoQuestion = 99;

  List<Ref<Object>> botoesAudio;
  List<Clip> audios;

  int matches() const { return atvJogadas; }
  int question() const { return numPerguntaAtual; }
  void tocaSom(int qualSom);
  void testaAcerto(const Ref<Object>& dragged, const Ref<Object>& target);
  void onStart() override;

 private:
  Sequence say(Clip sound);
  Sequence acerto();

  int numPerguntaAtual = kNoQuestion;
  int atvJogadas = 0;
};
using qz2_cha_ScriptDragDrop_g5 = LastTouchedDrag;

}  // namespace moxa
