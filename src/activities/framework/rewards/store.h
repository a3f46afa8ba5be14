#pragma once

#include "activities/framework/recorder.h"

namespace moxa {

/// Beside a recorder: pays a coin or a banknote when the visit ends, if the lesson was finished and not lost.
class gravaPremiacao final : public Component {
 public:
  bool dinheiro = false;  ///< A banknote.

 private:
  void onDestroy() override;
};

/// On a buy button: what it sells, and for how much.
struct script_Objetos_QZ final : Component {
  int imgID = 0;
  int preco = 0;
  bool dinheiro = false;  ///< In banknotes.
};

/// The store: buy things for a room. The platform keeps a copy of the purchases, for a device that has none yet.
class script_comprasScoreQZ final : public Behaviour {
 public:
  static constexpr int kObjects = 18;

  List<Ref<Object>> btsComprar;
  List<Ref<Object>> objsCena;
  std::array<Ref<Object>, 2> conjuntoObjs;  ///< What is on offer after even and after odd lessons.
  Ref<Object> fundoSemDinheiro;
  Ref<Object> closedSign;  ///< Shown while the platform cannot tell what the child owns.
  Ref<Text> txtMoedas;
  Ref<Text> txtNotas;
  std::string siglaLivro;
  Event<int, bool> tried;  ///< An object, and whether the money was enough.

  void clicouComprarObj(int numObjClicado);
  void onStart() override;

 private:
  Sequence fetchPurchases();
  Sequence sendPurchases();
  void showPurchases();
  void showPurses() const;

  List<std::string> objsComprados = List<std::string>(kObjects, "false");
  bool sending_ = false;
};

}  // namespace moxa
