#pragma once

#include "activities/kettlor/chain_part.h"

// Drags in which the last target touched decides, even if the finger has moved on from it.

namespace moxa {

/// Follows the pointer and remembers where it was picked up.
class PointerDrag : public Behaviour, public Draggable, public ContactListener {
 public:
  void onBeginDrag(const Pointer& /*pointer*/) override { posicaoOriginal = object()->worldPosition(); }
  void onDrag(const Pointer& pointer) override { object()->setWorldPosition(pointer.position); }

 protected:
  void goBack() { object()->setWorldPosition(posicaoOriginal); }
  Ref<Object> colisor;  ///< The target touched last.

 private:
  Vec2 posicaoOriginal{};
};

/// The child matches written words with pictures. The part ends with its deciding drop.
class WordDrops : public ChainPart {
 public:
  List<std::string> Palavras;
  List<Picture> Imagens;  ///< Of each word.

  void TocaSom(bool right, const Ref<Object>& target);

 protected:
  WordDrops(int jogo, List<std::string> words) : ChainPart(words.count()), Palavras(std::move(words)), jogo(jogo) {}

 private:
  int jogo;  ///< The part's number in its challenge, for the debug log.
};

/// The child drops each picture on the passing truck that carries its word.
class ValidaJogo5 final : public WordDrops {
 public:
  ValidaJogo5() : WordDrops(5, {"PINS", "UMBRELLA", "UNICORN", "INSECT", "OCTOPUS"}) {}

  List<Ref<Object>> Caminhoes;  ///< Each has a text, and is tagged "tag" and its number.
  List<Ref<Image>> Cargas;
  List<Ref<Object>> Perguntas;
  float Speed = 100;
  Ref<Object> PainelCaminhoes;

  void onStart() override;
  void onFrame() override;
};

class DragBaloes5 final : public PointerDrag {
 public:
  Ref<ValidaJogo5> ScriptValidaJogo5;

  void onBeginDrag(const Pointer& pointer) override;
  void onTriggerEnter(Ref<Object> other) override;
  void onEndDrag(const Pointer& pointer) override;
};

/// A first part: the child draws a line from each word to its picture, "Imagem" and the word's number.
class ValidaJogo6 final : public WordDrops {
 public:
  ValidaJogo6() : WordDrops(6, {"BIRD", "FERRET", "IGUANA", "HAMSTER"}) {}

  List<Clip> Sons;  ///< Says each word.
  List<Ref<Object>> FundoPerguntas;
  List<Ref<Object>> PontosPergunta;  ///< Each has a line and, as its child, a handle.

  void ChamaTocaSom(int p) { run(hearBlocked(Sons[p])); }
  void onStart() override;
};

/// The loose end of a line. It belongs on the target named "Resposta" and its word's number.
class DragBaloes6 final : public PointerDrag {
 public:
  Ref<ValidaJogo6> ScriptValidaJogo6;

  void onBeginDrag(const Pointer& pointer) override;
  void onDrag(const Pointer& pointer) override;
  void onTriggerEnter(Ref<Object> other) override;
  void onEndDrag(const Pointer& pointer) override;

 private:
  void drawLine(Vec2 to) const;
};

/// A speech balloon that the child drops on the trigger with its own tag, where its line is then written.
/// Each balloon counts as a part by itself; the scene moves the chain on.
class SpeechBalloon : public PointerDrag {
 public:
  struct Fala {
    std::string line;
    Ref<Text> text;
  };

  Fala Resposta1;
  Fala Resposta2;
  List<Clip> Sons;  ///< The prompts.
  Clip acAcerto = clip("Sons/acerto");
  Clip acErro = clip("Sons/erro");
  Ref<AudioSource> Orelha;

  /// Which of the two this balloon says, by its tag.
  Fala& fala() { return object()->tag() == tagOfResposta1_ ? Resposta1 : Resposta2; }
  bool hasEnded() const { return acertos >= dropsThatWin_ || erros >= kMissesThatLose; }
  void ChamaTocaSom(int p) const { sound(Sons[p]); }
  /// Brings a balloon that needs another right drop back to where it was picked up.
  void showAgain();

  void onTriggerEnter(Ref<Object> other) override { colisor = other; }
  void onEndDrag(const Pointer& pointer) override;
  bool wantsDrags() const override { return !hasEnded(); }

 protected:
  SpeechBalloon(int dropsThatWin, std::string tagOfResposta1, std::string line1, std::string line2)
      : Resposta1{std::move(line1)},
        Resposta2{std::move(line2)},
        dropsThatWin_(dropsThatWin),
        tagOfResposta1_(std::move(tagOfResposta1)) {}

 private:
  void sound(const Clip& clip) const;

  int dropsThatWin_;
  std::string tagOfResposta1_;
  int acertos = 0;
  int erros = 0;
};

/// Zeroes the counters, so it belongs in the first part only.
class DragBaloes final : public SpeechBalloon {
 public:
  DragBaloes() : SpeechBalloon(1, "Resposta 2", "I'm 8!", "How old are you") {}
  void onStart() override { partCounters::zero(); }
};

class DragBaloes2 final : public SpeechBalloon {
 public:
  DragBaloes2() : SpeechBalloon(2, "Resposta 1", "What's this?", "It's a rabbit.") {}
};

class DragBaloes3 final : public SpeechBalloon {
 public:
  DragBaloes3() : SpeechBalloon(2, "Resposta 1", "Ok!", "Let's play!") {}
};

/// The part around two balloons. It has the speakers change places for a second round if a balloon needs one, and
/// hands off when both have counted.
class BalloonTalk final : public ChainPart {
 public:
  BalloonTalk() : ChainPart(1) {}

  List<Ref<SpeechBalloon>> balloons;
  List<Ref<Object>> speakers;

  void onStart() override { run(converse()); }

 private:
  Sequence converse();
};

}  // namespace moxa
