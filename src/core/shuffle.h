#pragma once

#include "engine/engine.h"

namespace moxa {

namespace Randomizar {

// In place; an item may stay where it was.
inline void randomizaNumero(List<int>& array) { rng().shuffle(array); }
inline void randomizaNumeroList(List<int>& array) { rng().shuffle(array); }
inline void randomizaTexto(List<std::string>& array) { rng().shuffle(array); }

// These leave the list as it is and make the objects change places.
void randomizaGO(const List<Ref<Object>>& array);
inline void randomizaTransf(const List<Ref<Object>>& array) { randomizaGO(array); }
void randomizaList(const List<Ref<Object>>& array);
void randomizaListLocal(const List<Ref<Object>>& array);

/// In place; every item moves.
template <class T>
void randomizaQualquerArray(List<T>& arr) {
  for (int k = arr.count() - 1; k >= 1; --k) std::swap(arr[k], arr[rng().draw(0, k)]);
}

template <class T>
void RANDOMIZARARRAY(List<T>& arr) {
  randomizaQualquerArray(arr);
}

}  // namespace Randomizar

namespace Randomizar2 = Randomizar;

namespace uteis {

/// Empties `lista` into a new list in random order, but for its last item, which stays last.
template <class T>
List<T> Embaralharlista(List<T>& lista) {
  List<T> shuffled;
  while (!lista.empty()) {
    const int index = rng().draw(0, lista.count() - 1);
    shuffled.push_back(std::move(lista[index]));
    lista.erase(lista.begin() + index);
  }
  return shuffled;
}

/// The numbers from 0 to `quantidade` - 1 in random order.
List<int> RandomizaArrayInt(int quantidade);

}  // namespace uteis

namespace Util {
using uteis::Embaralharlista;
}

}  // namespace moxa
