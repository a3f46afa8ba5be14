#pragma once

#include "activities/framework/questions/controller.h"

namespace moxa {

/// Complete the sentence: pick a blank with its numbered button, and type its word.
class InputCtrl final : public Behaviour {
 public:
  Ref<InputField> field;
  /// Makes the button of a blank, with a text inside it, under "Content".
  std::function<Ref<Object>(const Ref<Object>& parent, int blank)> btnItemRef;
  int Posicao = 0;  ///< The selected blank.
  Event<bool> judged;

  void PreencherBtnResp(int quantPerg);
  void MudarSelecaoResp(const Ref<Object>& objAlvo);
  /// Bound to every change of the field.
  void BtnSelecionouPergInput();
  /// Stores a blank's word and gives the sentence as it then reads.
  std::string SelecionouPerg(int posicao, const std::string& textoResp);
  bool ContarAcertosErro();

 private:
  const Question& sentence() const { return *object()->get<BaseCtrl>()->ListaPergEmJogo[0]; }

  List<std::optional<std::string>> ListaResposta;
  List<Ref<Object>> buttons_;
};

}  // namespace moxa
