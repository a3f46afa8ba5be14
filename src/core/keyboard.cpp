/*
 * Runs an on-screen keyboard that types into the field chosen last. On Android, TecladoZNQ keeps
 * scanning for new fields and gives each a tap handler that leads to Teclado::Abre; key presses
 * then go through TecladoFuncoes to the shared Teclado, which passes them to Texto. Pressing the
 * keyboard can take the focus from the field, so typing, deleting and moving set clicado. The
 * delayed test after a pointer release uses up that mark, and closes the keyboard if there was
 * neither a mark nor a focused field.
 */
#include "core/keyboard.h"

#include "core/input_aids.h"
#include "core/shared_state.h"

namespace moxa {
namespace {

constexpr float kScanSeconds = 0.1f;
constexpr float kCloseDelay = 0.2f;

Ref<InputField> focusedField() { return input().focus() ? input().focus()->get<InputField>() : Ref<InputField>{}; }

/// Opens the keyboard when its field is tapped.
class KeyboardOpener final : public Component, public Tappable {
 public:
  KeyboardOpener(Ref<TecladoZNQ> owner, Ref<InputField> field) : owner_(std::move(owner)), field_(std::move(field)) {}

  bool wantsTaps() const override { return owner_ && field_->isEnabled() && field_->interactable; }
  void onTap(const Pointer& /*pointer*/) override {
    if (wantsTaps()) owner_->Seleciona(field_);
  }

 private:
  Ref<TecladoZNQ> owner_;
  Ref<InputField> field_;
};

}  // namespace

void Teclado::Abre(const Ref<Object>& onde, const Ref<InputField>& este) {
  clicado = true;
  Texto = este;
  // With the keyboard already open, only its target changes; no second one is created.
  if (!aberto()) tec = scenes().instantiate(teclado, onde);
}

void Teclado::Fecha() {
  if (tec) tec->destroy();
}

void Teclado::colocaTexto(const std::string& este) {
  clicado = true;
  // Texto can change during this call: ToUpper ends in teclaTab, which may point it at the next
  // vacant box.
  const Ref<InputField> field = Texto;
  if (!field) return;
  field->focus();
  field->onText(field->characterLimit == 1 ? toUpper(este) : este);
  if (const auto box = field->object()->get<PulaInput>()) box->ToUpper();
}

void Teclado::DeletaUltimo() {
  clicado = true;
  const Ref<InputField> field = Texto;
  if (!field) return;
  field->onKey(Key::backspace);
  if (field->object()->get<PulaInput>()) PulaInput::Limpa();
}

// The exchange comes first, so each call clears the mark even when a field has the focus. Asking
// twice in a row can give two answers.
bool Teclado::TemFocoEmInput() { return std::exchange(clicado, false) || focusedField(); }

void Teclado::PegaCampoTexto() {
  if (const auto field = focusedField()) Texto = field;
}

void Teclado::typeInto(const Ref<InputField>& field) {
  Texto = field;
  field->focus();
}

void TecladoFuncoes::onStart() {
  // A position that was never saved reads as 0, and the template's own place then stands.
  if (keys::posXT.get() != 0) Tecladao->setWorldPosition({keys::posXT.get(), keys::posYT.get()});
  AdicionaTeclas(true);
}

void TecladoFuncoes::AdicionaTeclas(bool Minusculo) {
  lowerCase_ = Minusculo;
  // The child "t" plus the index carries each character: "t0" to "t9" are the digits and "t10" is
  // "q".
  for (size_t i = 0; i < listaTeclas.size(); ++i) {
    const std::string caption{listaTeclas[i]};
    Tecladao->child(fmt::format("t{}", i))->firstInside<Text>()->text = Minusculo ? caption : toUpper(caption);
  }
}

// The caption is also the command: a key types what it shows at the moment, so AdicionaTeclas
// changes the typed case just by relabelling.
void TecladoFuncoes::ClicouTecla(const Ref<Object>& mim) {
  const std::string caption = mim->firstInside<Text>()->text;
  auto& keyboard = shared<Teclado>();
  if (caption == kClose) return keyboard.Fecha();
  if (caption == kShift) return AdicionaTeclas(!lowerCase_);
  if (caption == kDelete) return keyboard.DeletaUltimo();
  keyboard.colocaTexto(caption == kSpace ? " " : caption);
}

void TecladoFuncoes::ClicouKey() {
  Tecladinho->hide();
  Tecladao->show();
}

void TecladoFuncoes::ClicouFundao() {
  auto& keyboard = shared<Teclado>();
  keyboard.clicado = true;
  // The press has just taken the focus away from the field.
  if (keyboard.Texto) keyboard.Texto->focus();
}

// Until gravaPos ends the drag, onLateFrame does not push the keyboard off the typed line, which
// would pull it away from the pointer.
void TecladoFuncoes::move(Vec2 delta) {
  moving_ = true;
  Tecladao->position += delta;
}

void TecladoFuncoes::gravaPos() {
  moving_ = false;
  shared<Teclado>().clicado = true;
  keys::posXT.set(Tecladao->worldPosition().x);
  keys::posYT.set(Tecladao->worldPosition().y);
}

// Wherever it was left, the keyboard stays on the screen and off the line that is being typed.
void TecladoFuncoes::onLateFrame() {
  constexpr float kClearance = 20;
  const Vec2 half = Tecladao->size / 2.f;
  Vec2 at = glm::clamp(Tecladao->worldPosition(), half, kScreen - half);
  if (const Ref<InputField> field = shared<Teclado>().Texto; field && !moving_) {
    const Rect line = tapArea(*field->object()).grown(kClearance);
    const bool covers = at.y + half.y > line.min.y && at.y - half.y < line.max.y;
    // Take a keyboard 300 high. If the grown line begins at 320, the keyboard fits before it and
    // spans 0 to 300; if it begins at 200, the keyboard goes to the opposite edge. Only the
    // vertical extent is compared.
    if (covers) at.y = line.min.y >= 2 * half.y ? half.y : kScreen.y - half.y;
  }
  Tecladao->setWorldPosition(at);
}

void TecladoZNQ::onStart() {
  if (!device().isAndroid) return setEnabled(false);
  shared<Teclado>().teclado = teclado;
  shared<Teclado>().Ativo = true;
  loadsSeen_ = scenes().loadCount();
  run(prepareFields());
}

Sequence TecladoZNQ::prepareFields() {
  while (true) {
    co_await seconds(kScanSeconds);
    for (const auto& field : findAll<InputField>()) {
      // Nada marks a prepared field, so repeated scans do not stack openers on it.
      if (field->object()->get<Nada>()) continue;
      field->object()->add<Nada>();
      field->usesDeviceKeyboard = false;
      field->object()->add<KeyboardOpener>(Ref<TecladoZNQ>{this}, field);
    }
  }
}

void TecladoZNQ::Seleciona(const Ref<InputField>& field) const {
  if (isEnabled()) shared<Teclado>().Abre(object(), field);
}

void TecladoZNQ::onFrame() {
  // The exchange returns the count seen last frame, so this holds for one frame after a load.
  const bool sceneLoaded = std::exchange(loadsSeen_, scenes().loadCount()) != scenes().loadCount();
  if (sceneLoaded && scenes().activeName() != kLoginScene) shared<Teclado>().Fecha();
  if (!input().pointerWentUp()) return;
  // The wait lets the tap or key press of this same release set clicado or the focus before the
  // test.
  after(kCloseDelay, [] {
    if (!shared<Teclado>().TemFocoEmInput()) shared<Teclado>().Fecha();
  });
}

}  // namespace moxa
