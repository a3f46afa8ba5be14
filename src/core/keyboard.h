#pragma once

#include "engine/engine.h"

// The game's own keyboard, which takes the place of the device's in handheld mode. Its look is in kit/keyboard.h.

namespace moxa {

/// The open keyboard and the field that it types into: `shared<Teclado>()`.
struct Teclado {
  std::string teclado;  ///< The name of the keyboard's template.
  Ref<InputField> Texto;
  bool Ativo = false;
  bool clicado = false;  ///< The keyboard was used since the last focus test.

  bool aberto() const { return static_cast<bool>(tec); }
  void Abre(const Ref<Object>& onde, const Ref<InputField>& este);
  void Fecha();
  void colocaTexto(const std::string& este);
  void DeletaUltimo();
  /// Whether a field has the focus, or the keyboard was used since the last call.
  bool TemFocoEmInput();
  bool TecladoSoAberto() const { return aberto() || input().wantsDeviceKeyboard(); }
  void PegaCampoTexto();
  static void TiraFoco() { input().setFocus({}); }

  /// Sends what either keyboard types to this field.
  void typeInto(const Ref<InputField>& field);

 private:
  Ref<Object> tec;
};

/// Labels the keys, acts on them, and remembers where the keyboard was moved to.
class TecladoFuncoes final : public Behaviour {
 public:
  static constexpr std::string_view listaTeclas = "0123456789qwertyuiopasdfghjklzxcvbnm";
  static constexpr const char* kClose = "►";
  static constexpr const char* kShift = "↑";
  static constexpr const char* kSpace = "└┘";
  static constexpr const char* kDelete = "←";

  Ref<Object> Tecladinho;  ///< The folded keyboard.
  Ref<Object> Tecladao;

  void ClicouTecla(const Ref<Object>& mim);
  void ClicouKey();
  static void ClicouFundao();
  void move(Vec2 delta);
  void gravaPos();

  void onStart() override;
  void onLateFrame() override;

 private:
  void AdicionaTeclas(bool Minusculo);

  bool lowerCase_ = true;
  bool moving_ = false;
};

/// In handheld mode, makes every field of the loaded scenes open the game's keyboard, as a child of this object.
class TecladoZNQ final : public Behaviour {
 public:
  std::string teclado = "Teclado";

  void Seleciona(const Ref<InputField>& field) const;

  void onStart() override;
  void onFrame() override;

 private:
  Sequence prepareFields();

  int loadsSeen_ = 0;
};

}  // namespace moxa
