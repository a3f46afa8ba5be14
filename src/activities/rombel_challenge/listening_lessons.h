#pragma once

#include "activities/framework/hand_over.h"

namespace moxa {

/// Find the things that are named in a picture, one after another; each gets its colors back.
class Game1 final : public ChallengeGame {
 public:
  struct Thing {
    Ref<Object> object;
    Clip prompt;
  };
  struct Question {
    Ref<Object> imagem;
    Ref<Object> completo;  ///< Shown when all its things are found.
    List<Thing> things;
  };

  List<Question> listaImagens;

  int thingsFound() const { return found_; }
  void TocarSomSubQuestao() { run(hearBlocked(asked().prompt)); }
  void ButtonErrado() { run(hearBlocked(acErro)); }
  void ClicouCerto(const Ref<Object>& objClicado);

 private:
  void begin() override;
  const Thing& asked() const { return listaImagens[questaoAtual].things[subQuestaoAtual]; }
  Sequence goOn();

  int questaoAtual = 0;
  int subQuestaoAtual = 0;
  int found_ = 0;
};

/// Three cards are shown and turned over; then tap them in the order in which they are named.
class Game10 final : public ChallengeGame {
 public:
  static constexpr int kCards = 3;

  List<Clip> ListaAudios;
  List<Picture> ListaImagens;
  List<Ref<Object>> ListaCartas;

  int cardsFound() const { return questaoAtual; }
  void BtnSom();
  void BtnCarta(int carta);

 private:
  void begin() override { run(EmbaralharLista()); }
  Sequence EmbaralharLista();
  Sequence sayAll();
  /// Returns the clip's length. The blocker stays up for some seconds more.
  float tocarSom(const Clip& sound);

  List<int> cartasSelecionadas;  ///< Pictures, in the order of their sounds.
  List<int> PosicaoBtn;          ///< Pictures, by card.
  int questaoAtual = 0;
  bool tocando = false;
};

}  // namespace moxa
