/*
 * Keeps the words typed into a sentence's blanks and judges them. PreencherBtnResp makes a
 * numbered button for each blank, and the chosen one sets Posicao, which decides where a change of
 * the field is stored. After such a change the sentence is put together again and shown in
 * "Pergunta0".
 */
#include "activities/framework/questions/typed_input.h"

#include "kit/look.h"

namespace moxa {

void InputCtrl::PreencherBtnResp(int quantPerg) {
  for (const auto& button : std::exchange(buttons_, {})) button->destroy();
  ListaResposta.assign(quantPerg, std::nullopt);
  for (const int i : numbers(quantPerg)) {
    const Ref<Object> button = btnItemRef(find("Content"), i);
    button->setName(fmt::format("btnResp{}", i));
    button->firstInside<Text>()->text = std::to_string(i + 1);
    onClick(button, [this, button] { MudarSelecaoResp(button); });
    buttons_.push_back(button);
  }
  if (quantPerg > 0) MudarSelecaoResp(buttons_[0]);
}

void InputCtrl::MudarSelecaoResp(const Ref<Object>& objAlvo) {
  if (!buttons_.contains(objAlvo)) return;
  Posicao = buttons_.indexOf(objAlvo);
  field->setText(ListaResposta[Posicao].value_or(""));
  for (const auto& button : buttons_) button->firstInside<Text>()->color = button == objAlvo ? look::blue : look::ink;
}

void InputCtrl::BtnSelecionouPergInput() {
  // Selecting a blank also changes the field, and that must not count as typing.
  if (field->text() == ListaResposta[Posicao].value_or("")) return;
  find("Pergunta0")->firstInside<Text>()->text = SelecionouPerg(Posicao, field->text());
}

std::string InputCtrl::SelecionouPerg(int posicao, const std::string& textoResp) {
  if (posicao >= 0 && posicao < ListaResposta.count()) ListaResposta[posicao] = textoResp;
  std::string completed;
  int blank = 0;
  for (const std::string& word : split(sentence().Pergunta, ' ')) {
    // With "cat" stored, "The ____ runs" becomes "The cat runs " with a space at the end; a blank
    // not yet typed keeps its marks. PreencherBtnResp must have made room for each blank, since
    // the index is not checked here.
    completed += (contains(word, "_") ? ListaResposta[blank++].value_or(word) : word) + " ";
  }
  return completed;
}

bool InputCtrl::ContarAcertosErro() {
  const auto baseCtrl = object()->get<BaseCtrl>();
  // Number, order and spelling must all match, and a blank that was never typed equals no word.
  const bool right = std::ranges::equal(ListaResposta, split(sentence().Resposta, '|'),
                                        [](const auto& typed, const std::string& wanted) { return typed == wanted; });
  ++baseCtrl->NumQuestaoRespondida;
  ++(right ? baseCtrl->Acertos : baseCtrl->Erros);
  judged(right);
  return right;
}

}  // namespace moxa
