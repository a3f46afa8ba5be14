/*
 * Shuffles numbers, or the places of objects while their order in the list stays the same. The
 * object versions copy every position before they move anything, since a place overwritten too
 * early would be lost.
 */
#include "core/shuffle.h"

namespace moxa {

void Randomizar::randomizaGO(const List<Ref<Object>>& array) {
  List<Vec2> places;
  for (const auto& object : array) places.push_back(object->worldPosition());
  rng().shuffle(places);
  for (int i = 0; i < array.count(); ++i) array[i]->setWorldPosition(places[i]);
}

void Randomizar::randomizaList(const List<Ref<Object>>& array) {
  randomizaGO(array);
  for (const auto& object : array) logDebug("({}, {})", object->worldPosition().x, object->worldPosition().y);
}

void Randomizar::randomizaListLocal(const List<Ref<Object>>& array) {
  List<Vec2> places;
  // These positions are local, so objects under different parents do not simply swap places on the
  // screen.
  for (const auto& object : array) places.push_back(object->position);
  rng().shuffle(places);
  for (int i = 0; i < array.count(); ++i) array[i]->position = places[i];
}

List<int> uteis::RandomizaArrayInt(int quantidade) {
  List<int> order = numbers(quantidade);
  rng().shuffle(order);
  return order;
}

}  // namespace moxa
