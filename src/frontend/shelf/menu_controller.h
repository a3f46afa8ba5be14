#pragma once

#include "frontend/shelf/avatar_panel.h"

namespace moxa {

/// Lives on the base scene for a whole session. It makes way for activities, uploads their results when they close,
/// and owns the sound switch and the log-out.
class ControleMenu final : public Behaviour {
 public:
  /// The logged-in student: `shared<ControleMenu::Aluno>()`.
  struct Aluno {
    int id = 0;
    std::string Email;
    int Sexo = 1;  ///< 1 for a boy.
    int Unidade = 0;
  };

  Ref<AvatarPanel> avatar;
  Ref<Object> Menu;
  Ref<Object> BtnBanSom;
  List<Ref<AudioSource>> AudiosParaParar;
  Ref<Canvas> CanvasParaTirar;

  void ColetaInfo() { run(avatar->ColetaInfo(shared<Aluno>().id)); }
  void VerificaSom();
  void paraSom();
  static void Logout();
  static void ChamaPlayer() { scenes().load("player"); }

  void onStart() override;
  void onFrame() override;

 private:
  static bool readLoginRecord();
  Sequence watchMenus(int idLivro);
  void makeWay(bool activityIsOpen);
  Sequence vejaGravaDados();

  bool comSom = true;
  bool passouDid = false;
  bool uploading_ = false;
  bool uploadAgain_ = false;
};

}  // namespace moxa
