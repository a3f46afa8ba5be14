#pragma once

#include "engine/engine.h"

namespace moxa {

/// The parents' gate: three digits, written as words, must be tapped in their order.
class URLCodigo final : public Behaviour {
 public:
  static constexpr int kDigits = 3;
  static constexpr Vec2 kOutOfSight{-980, 0};

  Ref<Object> telaControlePais, painelCodigo;
  List<Ref<Object>> btsBrancos;  ///< One marker for each tapped digit.
  Ref<Text> textoNumeros, txtSelecione, txtAdultos;
  Clip wrongCode;

  bool isUp() const { return telaControlePais->isShown(); }
  void abreTelaControlePais();
  /// The last character of the button's name is its digit.
  void clicaNumeros(const Ref<Object>& btNumero);
  void finaliza();
  static void abreLink();

 private:
  void TempoDeTweenAbre();
  void TempoDeTweenFecha();
  void carregaNumerosPais();
  /// Locks the pad for that long, then takes the markers away.
  void TempoSomeBts(float tempo);

  List<int> combinacaoDeNumeros = numbers(10);
  std::string numSorteados;
  std::string numDigitados;
  bool podeClicar = true;
};

}  // namespace moxa
