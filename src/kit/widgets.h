#pragma once

#include "content/course.h"
#include "kit/look.h"

// Each function adds an object under `parent` and returns it. An icon is a name in content/pictures/icons.

namespace moxa {

Ref<Object> addImage(const Ref<Object>& parent, const std::string& name, const Picture& picture, Vec2 at, Vec2 size);
Ref<Object> addBox(const Ref<Object>& parent, const std::string& name, const BoxStyle& style, Vec2 at, Vec2 size);
Ref<Object> addIcon(const Ref<Object>& parent, const std::string& icon, Vec2 at, float size, Color color = kWhite);

Ref<Text> addText(const Ref<Object>& parent, const std::string& name, const std::string& text, Vec2 at, Vec2 size,
                  float fontSize, Color color = look::ink);
/// A text of ours from content/texts, in the user's language.
Ref<Text> addCaption(const Ref<Object>& parent, const std::string& english, Vec2 at, Vec2 size, float fontSize,
                     Color color = look::ink);

/// A screen-sized picture from content/pictures/backdrops that nothing below can be tapped through.
Ref<Object> addBackdrop(const Ref<Object>& parent, const std::string& backdrop);
/// A screen-sized panel that takes every tap: unseen for a blocker, `look::dusk` behind a window.
Ref<Object> addCover(const Ref<Object>& parent, const std::string& name, Color color = kClear);

/// A card with the picture on a child named "Picture".
Ref<Object> addCard(const Ref<Object>& parent, const std::string& name, const Picture& picture, Vec2 at, Vec2 size);
/// A card with the text on a child named "Label".
Ref<Object> addTextCard(const Ref<Object>& parent, const std::string& name, const std::string& text, Vec2 at,
                        Vec2 size);

/// Buttons do nothing until they are bound with `onClick`.
Ref<Object> addRoundButton(const Ref<Object>& parent, const std::string& name, const std::string& icon, Color color,
                           Vec2 at, float size = look::kButtonSize);
/// A pill with an icon and a caption of ours.
Ref<Object> addWideButton(const Ref<Object>& parent, const std::string& name, const std::string& icon,
                          const std::string& english, Color color, Vec2 at, Vec2 size);
/// Top left, named "BT_Voltar".
Ref<Object> addBackButton(const Ref<Object>& parent, std::function<void()> handler);

/// A text field with an icon, and a caption of ours that shows while it is empty.
Ref<InputField> addField(const Ref<Object>& parent, const std::string& name, const std::string& icon,
                         const std::string& english, Vec2 at, Vec2 size);

struct ProgressBar {
  Ref<Object> frame;
  Ref<Object> bar;  ///< Scale its x from 0 to 1.
};
ProgressBar addProgressBar(const Ref<Object>& parent, const std::string& name, Vec2 at, Vec2 size);

struct Dialog {
  Ref<Object> root;  ///< Hidden at first. It dims and blocks the screen.
  Ref<Object> panel;
};
/// A window with a close button, named "BtnFechar", that hides it.
Dialog addDialog(const Ref<Object>& parent, const std::string& name, Vec2 size);

/// A looping tune from content/tunes that follows the sound switch.
Ref<AudioSource> addMusic(const Ref<Object>& parent, const std::string& tune, const std::string& name = "audio-Fundo");

/// The centres of `count` cells in rows of at most `perRow`, each row centred, the whole centred on `center`.
List<Vec2> gridPlaces(int count, int perRow, Vec2 step, Vec2 center = {});

/// The message box that `Dialogo::MENSAGEM` opens.
void buildMessageBox(const Ref<Object>& box);

}  // namespace moxa
