/*
 * Runs a matching game in which the child links items of two columns with lines. Inicia pairs the
 * items and shuffles each column, onFrame turns presses and releases into links, and TestaAcerto
 * judges them all. A link is stored on both of its items through Grudado, and contaGrude holds the
 * number of links, which decides when BtnOK can be pressed.
 */
#include "activities/framework/questions/shadow_lines.h"

#include "core/shared_state.h"
#include "core/shuffle.h"
#include "kit/look.h"

namespace moxa {
namespace {

constexpr float kReach = 2;
constexpr float kShuffleSeconds = 0.1f;
constexpr float kEndSeconds = 6;

Ref<Line> CreateDefaultLineRenderer(const Ref<Object>& onde) {
  const Ref<Object> holder = onde->addChild("Line");
  holder->sortingOrder = Ligar::kLineOrder;
  Ref<Line> line = holder->add<Line>();
  line->color = Color::hex(0x374555);
  line->width = 0.2f;
  return line;
}

}  // namespace

void ItemLigar::unlink() {
  line->points.clear();
  // Grudado is emptied before the partner is called, so the partner's call back finds nothing and
  // the recursion ends.
  if (const auto other = std::exchange(Grudado, {})) other->unlink();
}

Sequence Ligar::Inicia() {
  BtnOK->interactable = false;
  for (const auto& [left, right] : ItensLigar) {
    left->object()->hide();
    right->object()->hide();
    left->Irmao = right;
    right->Irmao = left;
  }
  co_await seconds(kShuffleSeconds);
  Coloca(&LadoLigar::Esquerda, ItemLigar::ESQUEDO, uteis::RandomizaArrayInt(ItensLigar.count()));
  Coloca(&LadoLigar::Direita, ItemLigar::DIREIO, uteis::RandomizaArrayInt(ItensLigar.count()));
}

void Ligar::Coloca(Ref<ItemLigar> LadoLigar::*column, ItemLigar::Lado lado, const List<int>& order) {
  List<Vec2> places;
  // The places are read before an item moves, or a later item could be given a place that has
  // already changed hands. With the order {2, 0, 1}, item 0 goes to where item 2 stood.
  for (const int i : order) places.push_back((ItensLigar[i].*column)->object()->worldPosition());
  for (const int i : numbers(order.count())) {
    const Ref<ItemLigar> item = ItensLigar[i].*column;
    item->lado = lado;
    item->object()->setWorldPosition(places[i]);
    item->object()->show();
    item->line = CreateDefaultLineRenderer(item->object());
  }
}

void Ligar::onFrame() {
  if (!Camera::main()) return;
  if (input().pointerWentDown()) ClicouOnde();
  if (Ativo && input().pointerWentUp()) SoltouOnde();
  if (Ativo) Ativo->drawLineTo(input().pointer().world());
}

Ref<ItemLigar> Ligar::freeItemUnderPointer() const {
  for (const auto& [left, right] : ItensLigar) {
    for (const auto& item : {left, right}) {
      // An item has no line until Coloca has placed it, which keeps it out of play during the wait
      // in Inicia.
      if (!item->line || item->Grudado || (Ativo && Ativo->lado == item->lado)) continue;
      if (glm::distance(item->object()->worldPosition(), input().pointer().world()) < kReach) return item;
    }
  }
  return {};
}

void Ligar::ClicouOnde() {
  // A window or a button over the items takes the press.
  const Ref<Object> pressed = objectAt(input().pointer().position);
  if (Ativo || (pressed && isOnCanvas(*pressed))) return;
  clicouDown(freeItemUnderPointer());
  if (Ativo && Ativo->lado == ItemLigar::ESQUEDO) logDebug("{}", Ativo->object()->name());
}

void Ligar::SoltouOnde() {
  const Ref<ItemLigar> target = freeItemUnderPointer();
  // A release away from a free item drops the line: Ativo is emptied and its points are cleared.
  target ? clicouUp(target) : std::exchange(Ativo, {})->unlink();
}

void Ligar::clicouUp(const Ref<ItemLigar>& este) {
  Ativo->drawLineTo(este->object()->worldPosition());
  Ativo->Grudado = este;
  este->Grudado = std::exchange(Ativo, {});
  // With four pairs, the fourth link enables the button.
  BtnOK->interactable = ++contaGrude >= ItensLigar.count();
}

void Ligar::TestaAcerto() {
  BtnOK->interactable = false;
  // The count starts again from the right links, which stay in place. If two of four are right, it
  // ends at 2, and two new links enable the button again.
  contaGrude = 0;
  for (const auto& [left, right] : ItensLigar) {
    const bool isRight = left->Grudado == left->Irmao;
    if (isRight) {
      // The line is drawn by whichever item the link began on, so both are coloured.
      left->line->color = right->line->color = look::green;
      ++contaGrude;
    } else {
      left->unlink();
    }
    judged(left->object(), isRight);
  }
  const bool allRight = contaGrude >= ItensLigar.count();
  play(allRight ? somAcerto : somErro);
  if (!allRight) return;
  PFim->show();
  after(kEndSeconds, [] { EstaticosQZ::AcabouGame(10); });
}

void Ligar::Limpa() {
  BtnOK->interactable = false;
  for (const LadoLigar& pair : ItensLigar) {
    // A link joins a left and a right item, so clearing from the left side clears both.
    if (pair.Esquerda->Grudado) pair.Esquerda->unlink();
  }
  contaGrude = 0;
}

}  // namespace moxa
