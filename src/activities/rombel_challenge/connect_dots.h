#pragma once

#include "activities/framework/hand_over.h"

namespace moxa {

/// Join each of four pictures to its partner in the other row, by tapping their two dots.
class ConnectTheDots : public ChallengeGame {
 public:
  static constexpr int kPairs = 4;

  List<Ref<Object>> pontosCima, pontosBaixo;  ///< Two dots of the same index are a pair.
  Ref<Object> canvasPai;                      ///< Takes the lines. It shares the dots' space.
  Color corLinha;

  /// The resource path of word `id` in a part of the lesson.
  virtual std::string wordPath(int id, int part) const = 0;
  int pairsMade() const { return contaAcertos; }
  void setaIdSom(int id);
  void ligaPonto(const Ref<Object>& clicado);

 protected:
  ConnectTheDots() { endLine = "Acabou"; }

  virtual bool isItsTurn(int /*pair*/) const { return true; }
  virtual void joined(const Ref<Object>& first, const Ref<Object>& second) = 0;
  Ref<Object> instanciaLinha(const Ref<Object>& from, const Ref<Object>& to, Color color) const;
  Sequence tocaSom(Clip sound);

  int contaAcertos = 0;
  int parte = 1;

 private:
  void select(const Ref<Object>& dot);
  void testaAcerto(const Ref<Object>& first, const Ref<Object>& second);

  Ref<Object> primeiroPonto;
  bool estaTocando = false;
};

/// Two parts of four lines. In the second, the top row is only heard.
class TwoPartDots : public ConnectTheDots {
 public:
  List<Ref<Object>> imagensCima, imagensBaixo;
  Picture imagemAudio;
  List<Picture> imagensParte2;

  void onStart() override { randomizaImagens(); }

 private:
  void joined(const Ref<Object>& first, const Ref<Object>& second) override;
  void randomizaImagens();
  void carregaParte2();

  List<Ref<Object>> guardaLinhas;
};

struct ScriptPrincipal_cha_48_Game12 final : TwoPartDots {
  std::string wordPath(int id, int part) const override {
    return fmt::format("Sons/fun_qz2_l12_{}{}", part == 2 ? "B" : "", id);
  }
};

struct cha11_2 final : TwoPartDots {
  std::string wordPath(int id, int part) const override {
    return fmt::format("Sons/cha_qz3_l11_{}{}", part == 2 ? "B" : "", id);
  }
};

/// Four pairs in a fixed order, each asked by a prompt that the child calls up with the listen button.
class cha11 final : public ConnectTheDots {
 public:
  List<Ref<Object>> imgsCompletas;
  Event<> promptAsked;
  Event<> promptWaits;

  std::string wordPath(int id, int /*part*/) const override { return fmt::format("Sons/fun_qz3_l11_{}", id); }
  void tocarSom();

 private:
  void begin() override { tocarSom(); }
  bool isItsTurn(int pair) const override { return pair == contaAcertos; }
  void joined(const Ref<Object>& first, const Ref<Object>& second) override;
};

}  // namespace moxa
