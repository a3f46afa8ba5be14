#pragma once

#include "activities/numbered/pellow/pellow_game.h"

namespace moxa {

/// Says a word and waits for its button. A miss says the word again.
class PellowListenAndTap : public PellowGame {
 public:
  PellowListenAndTap() {
    goal = 5;
    endLine = "acaboo";
  }
  List<Clip> sons;
  List<Ref<Object>> bts;
  Ref<Button> BtnRepete;

  void testaAcerto(int id);
  void chamaRodada();
  void onStart() override;

 protected:
  virtual bool isRight(int id) const { return id == sortRodada.front(); }
  virtual Ref<Object> button(int id) const { return bts[id]; }
  virtual void markRight(int /*id*/) {}
  virtual void afterMiss() {}
  virtual void noteTap(int /*id*/) const {}

  List<int> sortRodada;  ///< The items still to be answered; the first is being asked.

 private:
  Sequence acertoOuErro(int id);
};

/// Leaves no mark.
class Game10Dic_Principal final : public PellowListenAndTap {};

/// Draws a circle round each button that was answered right.
class Game9Dic_Principal final : public PellowListenAndTap {
 public:
  static constexpr Vec2 kCircleOffset{150, 130};
  std::function<Ref<Object>()> makeCircle;

 private:
  void markRight(int id) override;
};

/// Ticks each button that was answered right.
class Game7Dic_Principal : public PellowListenAndTap {
 public:
  List<Ref<Object>> Check;

 private:
  void markRight(int id) override { Check[id]->show(); }
};
using Game8Dic_Principal = Game7Dic_Principal;

/// Eight words, each circled when it was answered right.
class Game5Dic_Principal final : public PellowListenAndTap {
 public:
  Game5Dic_Principal() { goal = 8; }
  List<Ref<Object>> Circulos;

 private:
  void markRight(int id) override { Circulos[id]->show(); }
};

/// Pops nine balloons, numbered from 1 as their prompts' names are. A missed word comes back after the others.
class Game4Dic_Principal final : public PellowListenAndTap {
 public:
  Game4Dic_Principal() { goal = 9; }

 private:
  bool isRight(int id) const override { return id == sons[sortRodada.front()].path.back() - '0'; }
  Ref<Object> button(int id) const override { return bts[id - 1]; }
  void markRight(int id) override { button(id)->hide(); }
  void afterMiss() override { std::rotate(sortRodada.begin(), sortRodada.begin() + 1, sortRodada.end()); }
  void noteTap(int id) const override { logDebug("id {} som {} contR 0", id, sons[sortRodada.front()].path); }
};

/// Rounds that each begin with their prompt. A miss does not say it again.
class PellowRounds : public PellowGame {
 public:
  Ref<Button> BtnRepete;

  void RepeteSom();

 protected:
  virtual Clip prompt() const = 0;
  virtual void openRound() {}
  virtual void closeRound() {}
  void ProximaRodada();
  Sequence TocarSom(bool right, Ref<Object> tapped);

  int numRodada = 0;
};

/// Fills a honeycomb: the cell that shows the word flies to its place.
class Game1DIC_Principal final : public PellowRounds {
 public:
  struct Rodadas_Game1Dic {
    Clip SomPergunta;
    Ref<Object> Colmeia1;
    Ref<Object> ColmeiaVazia;
    int IDItem = 0;
  };

  Game1DIC_Principal() {
    goal = 7;
    endLine = "Acaba Jogo";
  }
  List<Rodadas_Game1Dic> PreencheLista;
  List<Ref<Object>> Colmeia1;  ///< By button number.
  List<Ref<Object>> ColmeiaVazia;

  void CliqueBtn(int NumBotao);
  void onStart() override;

 private:
  Clip prompt() const override { return PreencheLista[numRodada].SomPergunta; }
};

struct GameInfo6Dic {
  Ref<Object> Exercicio;
  List<Ref<Object>> Respostas;
  Clip AudioPergunta;
};

/// Three rounds: hears how many things there are, and taps the number.
class Game6DIC_Principal final : public PellowRounds {
 public:
  Game6DIC_Principal() {
    goal = 3;
    endLine = "Acabou o Jogo";
  }
  List<GameInfo6Dic> PreencheLista;

  void clicouBT(bool right, const Ref<Object>& tapped);
  void onStart() override;

 private:
  Clip prompt() const override { return PreencheLista[numRodada].AudioPergunta; }
  void openRound() override;
  void closeRound() override { PreencheLista[numRodada].Exercicio->hide(); }
};

/// On a panel's object "rodadaID": the id of that panel's right picture.
class Game2DIC_SetaID final : public Component {
 public:
  int idDaRodada = 0;
};

/// One panel after another: the child plays its question and chooses a picture.
class PellowPanels : public PellowGame {
 public:
  List<Clip> acPerg;
  Ref<Button> BtnRepete;
  Event<> panelOpened;

  void tocarPergunta();
  void setaIdImg(int id);
  void testarAcerto();

 protected:
  virtual Clip question() const = 0;
  virtual void closePanel() = 0;
  virtual void showPanel() = 0;
  void openPanel();
  Ref<Object> chosenPicture() const { return find(fmt::format("pc{}", idImg)); }

  int idRodadas = 0;
  bool logsEachStep = true;  ///< Writes the panel, the choice and the check to the debug log.

 private:
  Sequence trocaRodadas();

  int idImg = 0;
};

/// Eight panels over the same pictures, each of which goes when it was chosen right.
class Game2DIC_Principal final : public PellowPanels {
 public:
  Game2DIC_Principal() { goal = 8; }
  List<Ref<Object>> exercicios;

  void onStart() override;

 private:
  Clip question() const override { return acPerg[idRodadas]; }
  void closePanel() override { chosenPicture()->hide(); }
  void showPanel() override;
};

/// Two sets of two panels. The questions come in the order of `acPerg`, whichever panel is shown.
class Game3DIC_Principal final : public PellowPanels {
 public:
  static constexpr int kPerSet = 2;

  Game3DIC_Principal() {
    goal = 2 * kPerSet;
    logsEachStep = false;
  }
  List<Ref<Object>> exercicios1;
  List<Ref<Object>> exercicios2;
  Ref<Object> rod1;
  Ref<Object> rod2;

  void onStart() override;

 private:
  Clip question() const override { return acPerg[rightAnswers()]; }
  void closePanel() override;
  void showPanel() override;
};

}  // namespace moxa
