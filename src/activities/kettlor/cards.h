#pragma once

#include "activities/framework/drop_tests.h"
#include "activities/kettlor/chain_part.h"

namespace moxa {

inline const std::string kCardPlaceTag = "colisor";
inline const std::string kGroupTag = "cardGame6_10";

/// The child drags shuffled cards onto their places.
class CardsToPlaces : public ChainPart {
 public:
  List<Ref<Object>> cards;
  bool audioTocando = false;

  /// False if the drop does not count: while the question plays, or once the part has ended.
  bool ConfereAcerto(bool acertou, const Ref<Object>& place);
  void onStart() override;

 protected:
  using ChainPart::ChainPart;
  virtual void end() = 0;
};

/// Fourteen cards, and applause for them.
class Game6_pt9 final : public CardsToPlaces {
 public:
  static constexpr int kCards = 14;
  Game6_pt9() : CardsToPlaces(kCards) {}

  std::string applausePath = "Sons/CHALLEMGE_KTL1/aplausos";

 private:
  void end() override;
};

/// A last part: four cards that answer a spoken question.
class Game6_pt10 final : public CardsToPlaces {
 public:
  static constexpr int kCards = 4;
  Game6_pt10() : CardsToPlaces(kCards) {}

  std::string questionPath = "Sons/CHALLEMGE_KTL1/KTL1-F6-A10-1";
  Ref<Button> btnAudio;

  void ClickAudio() { run(ask()); }

 private:
  Sequence ask();
  void end() override;
};

/// A card that jumps home when it is let go. It was right if the place that it leaves in doing so has its name.
class CardDrag : public Behaviour, public Draggable, public ContactListener {
 public:
  bool somenteY = false;
  float XFixo = 0;
  Ref<CardsToPlaces> part;
  Event<Ref<Object>> placed;  ///< With the place, for the scene to show the answer there.

  void onBeginDrag(const Pointer& /*pointer*/) override { posIni = object()->worldPosition(); }
  void onDrag(const Pointer& pointer) override;
  void onEndDrag(const Pointer& pointer) override;
  void onTriggerExit(Ref<Object> other) override;

 private:
  Vec2 posIni{};
  bool arrastando = false;
};

class Drag_Game6_pt9 final : public CardDrag {};
class Drag_game6_pt10 final : public CardDrag {};

/// The child swaps four groups until they stand in the right order. It cannot be lost.
class Game6_pt11 final : public ChainPart {
 public:
  static constexpr int kGroups = 4;
  /// The order is right when the groups' local x, each under a parent of its own, add up to one of these.
  static constexpr std::array kRightSums{-898.f, 1184.f};
  Game6_pt11() : ChainPart(1) {}

  List<Ref<Object>> grupos;

  void testaAcerto();
  void onStart() override;

 private:
  bool isInOrder() const;
};

/// A group that changes places with the one it is dropped on.
class Drag_game6_pt11 final : public LastTouchedDrag {
 public:
  explicit Drag_game6_pt11(const Ref<Game6_pt11>& scriptPrincipal);
  void onStart() override { logDebug("Posi Obj{}", object()->worldPosition().x); }
  void onBeginDrag(const Pointer& pointer) override;
};

}  // namespace moxa
