#pragma once

#include <array>

#include "activities/numbered/pellow/pellow_game.h"

namespace moxa {

/// Finds nine things in a picture.
class Game3CHA_Principal final : public PellowGame {
 public:
  Game3CHA_Principal() { goal = 9; }

  void chamaFim(const Ref<Object>& found);
  void TocarErro(const Ref<Object>& tapped);
  Sequence sayFound(Clip word);
};

/// A thing to find: it says its word, and leaves the list.
class Game3CHA_Objetos final : public Component {
 public:
  Ref<Object> textoObjeto;
  Clip AudioObjeto;
  Ref<Game3CHA_Principal> scriptPrincipal;

  void clicaObjeto();
};

/// Builds a picture by tapping five shapes in a fixed order; each flies to its place.
class Game4CHA_Principal final : public PellowGame {
 public:
  static constexpr std::array<float, 5> posZ{0, 90, 90, -180, 90};

  Game4CHA_Principal() {
    goal = posZ.size();
    endLine = "acaboo";
  }
  List<Clip> sons;
  List<Ref<Object>> pecasCima;
  List<Ref<Object>> pecasBaixo;

  void testaAcerto(int id);

 private:
  Sequence place(int id);
};

/// Memory: sees eight cards for nine seconds, and then finds the four pairs.
class Game5CHA_Principal final : public PellowGame {
 public:
  Game5CHA_Principal() {
    goal = 4;
    endLine = "Acaba Jogo, falow";
  }
  List<Ref<Object>> Cartas;
  List<Clip> SomItem;
  List<Picture> ImagemItem;
  Picture CostaCarta;
  Ref<Text> Segundos;
  int GuardaSegundos = 9;

  void CliqueBotao(const Ref<Object>& card, int IDBotao);
  void onStart() override;

 private:
  Sequence countDown();
  Sequence pair(int id);
  Sequence noPair(Ref<Object> first, Ref<Object> second);

  Ref<Object> GuardaCarta1;  ///< Empty between tries.
  int IDCarta1 = 0;
};

/// Five rounds: taps the one of two colors that goes with the picture.
class Game7CHA_Principal final : public PellowGame {
 public:
  struct Rodada {
    List<Picture> imagemMistura;  ///< The right one first.
    Picture imagemLatas;
    Clip som;
  };

  Game7CHA_Principal() {
    goal = 5;
    endLine = "acaboo";
  }
  List<Rodada> exercicio;
  List<Ref<Object>> bts;
  Ref<Image> imagemLatas;

  void testaAcerto(int id);
  void onStart() override;

 private:
  void setUpRound();
  Sequence acertoOuErro(int id);

  List<int> sortRodada;
};

}  // namespace moxa
