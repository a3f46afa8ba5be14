/*
 * Runs a game in two stages, told apart by whether all six colors have been found. While colors
 * are missing, bucket taps go to testaAcerto(), which names a color again or, after the sixth,
 * leads to poeStart(). begin() serves both stages: it hides the things and asks the first color,
 * or shows the drawing once the colors are found.
 */
#include "activities/rombel_challenge/coloring.h"

#include "core/shared_state.h"
#include "core/shuffle.h"

namespace moxa {

void scriptPrincipalLesson8::onStart() { Randomizar::randomizaNumero(rodadas); }

void scriptPrincipalLesson8::begin() {
  if (isColoring()) return parte2->show();
  for (const int id : rodadas) {
    for (const auto& thing : thingsOfColor(id)) thing->opacity = 0;
  }
  novaRodada();
}

Sequence scriptPrincipalLesson8::tocaSom() {
  podeClicar = btSom->interactable = false;
  co_await hear(clip(kStem + std::to_string(rodadas[atividade])), 0.5f);
  podeClicar = btSom->interactable = true;
}

void scriptPrincipalLesson8::testaAcerto(int id, const Ref<Object>& bucket) {
  logDebug("clicou\n{}", id);
  if (!podeClicar || isColoring()) return;
  if (id == rodadas[atividade]) {
    ++atividade;
    showRight(bucket);
    for (const auto& thing : thingsOfColor(id)) fadeTo(thing, 1, 0.5f);
    circulos[id - 1]->show();
  } else {
    showWrong(bucket);
  }
  // A miss leaves atividade alone, so the same color is named again.
  if (!isColoring()) return novaRodada();
  logDebug("acabou");
  btSom->object()->hide();
  after(2, [this] { poeStart(); });
}

void scriptPrincipalLesson8::poeStart() {
  parte1->hide();
  janStart->show();
  coloringOffered();
}

void scriptPrincipalLesson8::setaCor(int id) {
  for (const int i : numbers(baldes2.count())) baldes2[i]->opacity = i == id ? 1 : 0.5f;
  corAtual = id;
}

void scriptPrincipalLesson8::pintar(const Ref<Graphic>& renderizador) const {
  // Until a color is picked, corAtual is empty and a tap changes nothing.
  if (corAtual) renderizador->color = colors.at(*corAtual);
}

void scriptPrincipalLesson8::voltar() {
  if (!isColoring()) return returnToMap();
  logDebug("completou");
  endAfter(1);
}

}  // namespace moxa
