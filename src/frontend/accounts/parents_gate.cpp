#include "frontend/accounts/parents_gate.h"

#include "core/language.h"
#include "core/shuffle.h"
#include "frontend/webservice/platform.h"

namespace moxa {
namespace {

const List<Translated> kNumberWords{{"zero", "zero", "cero"},  {"um", "one", "uno"},         {"dois", "two", "dos"},
                                    {"três", "three", "tres"}, {"quatro", "four", "cuatro"}, {"cinco", "five", "cinco"},
                                    {"seis", "six", "seis"},   {"sete", "seven", "siete"},   {"oito", "eight", "ocho"},
                                    {"nove", "nine", "nueve"}};
constexpr float kLockSeconds = 0.7f;
constexpr float kClosingSeconds = 0.1f;

}  // namespace

void URLCodigo::abreTelaControlePais() {
  if (isUp()) return;
  txtAdultos->text = inSavedLanguage({"Adultos", "Adults", "Adultos"});
  txtSelecione->text = inSavedLanguage({"Selecione", "Select", "Seleccionar"});
  telaControlePais->show();
  TempoDeTweenAbre();
}

void URLCodigo::TempoDeTweenAbre() {
  carregaNumerosPais();
  stopTweens(painelCodigo);
  painelCodigo->scale = {};
  scaleTo(painelCodigo, 1, 0.7f).delay(0.2f).ease(Ease::linear);
}

void URLCodigo::carregaNumerosPais() {
  Randomizar::randomizaNumero(combinacaoDeNumeros);
  const auto& digit = combinacaoDeNumeros;
  const auto word = [&](int i) { return inSavedLanguage(kNumberWords[digit[i]]); };
  numSorteados = fmt::format("{}{}{}", digit[0], digit[1], digit[2]);
  textoNumeros->text = fmt::format("{},{} e {}:", word(0), word(1), word(2));
}

void URLCodigo::clicaNumeros(const Ref<Object>& btNumero) {
  if (!podeClicar) return;
  btsBrancos[std::ssize(numDigitados)]->position = btNumero->position;
  numDigitados += btNumero->name().back();
  if (numDigitados.size() < kDigits) return;
  if (numDigitados == numSorteados) return finaliza();
  play(wrongCode);
  TempoSomeBts(kLockSeconds);
}

void URLCodigo::TempoSomeBts(float tempo) {
  podeClicar = false;
  numDigitados.clear();
  after(tempo, [this] {
    for (const auto& marker : btsBrancos) marker->position = kOutOfSight;
    podeClicar = true;
  });
}

void URLCodigo::finaliza() {
  textoNumeros->text.clear();
  TempoSomeBts(kClosingSeconds);
  TempoDeTweenFecha();
}

void URLCodigo::TempoDeTweenFecha() {
  after(kClosingSeconds, [this] { telaControlePais->hide(); });
}

void URLCodigo::abreLink() { device().openInBrowser(web::siteRoot()); }

}  // namespace moxa
