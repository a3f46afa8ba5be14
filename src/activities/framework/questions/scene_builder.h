#pragma once

#include "activities/framework/questions/settings.h"

namespace moxa {

/// Puts an activity's scene together while it is being built: it binds the settings to the objects that the scene has,
/// and numbers and files the instances of a template. A step that misses an object stops with a line in the debug log.
class CriadorDeObj {
 public:
  explicit CriadorDeObj(Scene& scene) : scene_(scene) {}

  void AdicionarBotoes(IVarPadrao& padrao) const;
  static void ConferirBotoes(const IVarPadrao& padrao);
  void AdicionarAnimFinal(IVarPadrao& padrao) const { bindHidden(padrao.AnimacaoFinal, "AnimacaoFinal"); }
  void AdicionarAnimFinalResp(IPerguntasPadrao& pergPadrao) const {
    bindHidden(pergPadrao.AnimacaoFinalResp, "AnimacaoFinalResp");
  }
  void AdicionarTocador(IVarPadrao& padrao) const;

  /// Renames the object that still has the template's name and moves it under "CenaBase".
  void CriarRenomeiarObj(const std::string& prefab, const std::string& nomeObj) const;
  /// Numbers that many instances of "Pergunta", "Resposta" or, for connect-the-pairs, any other template.
  void CriarObjetosPergResp(const std::string& prefab, const std::string& nomeObj, int quantPergResp) const;

 private:
  Ref<Object> named(const std::string& name) const { return scene_.root()->child(name); }
  void bindHidden(Ref<Object>& field, const std::string& name) const;
  List<Ref<Object>> numberInstances(const std::string& prefab, const std::string& nomeObj, int count) const;
  void listForPairs(const std::string& prefab, const List<Ref<Object>>& instances) const;

  Scene& scene_;
};

}  // namespace moxa
