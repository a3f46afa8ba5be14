#pragma once

#include "engine/engine.h"

namespace moxa {

/// The older log-in screen. It keeps fewer keys and leads to "principal"; no menu leads to it.
class login final : public Behaviour {
 public:
  Ref<InputField> txtLogUser, txtLogPassword;
  Ref<Text> Alerta;

  void entrar() { run(Login()); }
  void onStart() override;

 private:
  static void infoHardware_OS();
  static void DisplayTypeAndAddress();
  Sequence Login();
};

}  // namespace moxa
