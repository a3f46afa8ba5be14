#pragma once

#include "activities/numbered/rombel/numbered_game.h"

namespace moxa {

/// Color a rocket by numbers: tap a part whose name ends in the number that is said. Then it flies off.
class Game1Dic final : public NumberedGame {
 public:
  Ref<Object> foguete;
  List<Clip> audios;
  Clip somFoguete;
  List<Color> cores;
  List<Ref<Object>> bts;
  List<int> sorteiaRodada{0, 1, 1, 2, 2, 2, 0, 0, 3, 3, 0, 0};

  void cliqueParte(int id);
  void Repetir() { run(hearBlocked(audios[sorteiaRodada[rodadas]])); }
  void onStart() override;

 private:
  Sequence ChamaNovaRodada(bool tocaCerto);
};

/// Five panels, each of which asks its own question and has one right button.
class Game2Dic final : public NumberedGame {
 public:
  List<Ref<Object>> exercicios;

  void testaAcerto(const std::string& teste, const Ref<Object>& button) { run(judge(teste == "acerto", button)); }
  void onStart() override;

 private:
  Sequence judge(bool isRight, Ref<Object> button);
  void showPanel();
};

/// Ten things float down, two of each word; tap one of those that is named.
class Game4Dic final : public NumberedGame {
 public:
  static constexpr int kWords = 5;

  List<Ref<Object>> exercicios;  ///< Object n and object n + 5 are a pair.
  List<Clip> acExercicios;

  void testaAcerto(int id) { run(judge(id)); }
  void chamaRodada() { run(hearBlocked(acExercicios[numSort[rodadas]])); }
  void desligaGravidade() { setGravity(0); }
  void onStart() override;

 private:
  Sequence judge(int id);
  void setGravity(float scale);

  List<int> numSort;
};

/// Sends a falling object back to the top when it reaches the floor.
struct Game4Anima final : Component, ContactListener {
  void onTriggerEnter(Ref<Object> /*other*/) override {
    logDebug("colidiu");
    object()->position.y = 295;
  }
};

/// A word, its picture and another picture.
struct TwoPictures {
  Picture right, other;
  Clip word;
};

/// Of two pictures that change sides, tap the one that is named.
class Game5Dic final : public NumberedGame {
 public:
  Ref<Object> A, B;  ///< A always shows the right picture.
  List<TwoPictures> apoio;

  void checa(int id) { run(qualSom(id == 0)); }
  void ChamaTocaSom() { play(apoio[sortRodada[rodadas]].word); }
  static bool NumeroPar(int n) { return n % 2 == 0; }
  void onStart() override;

 private:
  void IniciaRodada();
  Sequence qualSom(bool isRight);

  List<int> sortRodada;
  List<int> sortObject;
};

/// Two halves of four things, asked in a fixed order.
class Game8Dic final : public NumberedGame {
 public:
  List<Clip> audiosJogo;
  Ref<Object> ex1, segundaPt;
  List<Ref<Object>> Parte1, Parte2;

  void testaAcerto(int idObj, const Ref<Object>& button) { run(judge(idObj == rodadas, button)); }
  void tocaPergunta() { run(hearBlocked(audiosJogo[rodadas])); }
  void onStart() override;

 private:
  Sequence judge(bool isRight, Ref<Object> button);
};

/// Hear a word; then two pictures appear, and one of them is it.
class Game9Dic final : public NumberedGame {
 public:
  List<Ref<Object>> imgs;  ///< The first always shows the right picture.
  List<TwoPictures> questoes;
  Picture limpa;

  void TestaAcerto(int id) { run(judge(id)); }
  void Repetir() { run(hearBlocked(questao().word, 1.5f)); }
  void onStart() override;

 private:
  const TwoPictures& questao() const { return questoes[sorteiaRodada[rodadas]]; }
  Sequence ChamaNovaRodada();
  Sequence judge(int id);

  List<int> sorteiaRodada;
};

}  // namespace moxa
