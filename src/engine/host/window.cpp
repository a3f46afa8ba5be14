/*
 * Opens a window with a renderer and a speaker, turns SDL events into engine input, and drives a
 * Runtime in real time. Each turn of the loop handles the waiting events, runs a frame with the
 * time that has passed, lets the speaker follow the mixer, applies what the game wants of the
 * window, and draws only if the picture differs from the one shown. After a run of unchanged
 * frames the loop dozes until an event or a short timeout. The systems are reached through the
 * free accessors, so the Runtime passed in must be the live one.
 */
#include "engine/host/window.h"

#include <SDL.h>

#include <chrono>
#include <thread>

#include "engine/audio/speaker.h"
#include "engine/render/renderer.h"

namespace moxa {
namespace {

using Steady = std::chrono::steady_clock;

constexpr std::chrono::microseconds kFrame{16'667};
constexpr float kLongestFrame = 0.1f;  // Seconds. After a stall the game slows down rather than jumps.
// About half a second at full speed.
constexpr int kStillFramesBeforeDozing = 30;
constexpr std::chrono::milliseconds kDozingFrame{50};

/// Without a graphics card OpenGL is emulated, which is slower than drawing in software and costs 95 MB.
bool hasGraphicsCard() {
  std::error_code absent;
  // A missing folder gives an empty range, and so counts as no card.
  return std::ranges::any_of(std::filesystem::directory_iterator{"/dev/dri", absent},
                             [](const auto& node) { return node.path().filename().string().starts_with("renderD"); });
}

void openDisplay() {
  // Left to itself, SDL falls back on a driver that shows nothing.
  const bool chosen = SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A driver named by the hint, or by the environment variable behind it, is accepted even if it
    // shows nothing. Otherwise such a driver counts as having no display.
    if (chosen || (driver != "offscreen" && driver != "dummy" && driver != "evdev")) return;
  }
  throw std::runtime_error("There is no display to open the game's window on.");
}

// Empty for keys the engine has no name for. Typed characters come separately, as text events.
std::optional<Key> toKey(SDL_Keycode code) {
  static const std::map<SDL_Keycode, Key> keys{{SDLK_LEFT, Key::left},      {SDLK_RIGHT, Key::right},
                                               {SDLK_UP, Key::up},          {SDLK_DOWN, Key::down},
                                               {SDLK_SPACE, Key::space},    {SDLK_RETURN, Key::enter},
                                               {SDLK_KP_ENTER, Key::enter}, {SDLK_BACKSPACE, Key::backspace},
                                               {SDLK_TAB, Key::tab},        {SDLK_ESCAPE, Key::escape},
                                               {SDLK_F1, Key::f1}};
  const auto found = keys.find(code);
  return found == keys.end() ? std::nullopt : std::optional{found->second};
}

}  // namespace

struct Window::State {
  // Declared first so that it is destroyed last, after the renderer that draws on it.
  std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, SDL_DestroyWindow};
  std::unique_ptr<Renderer> renderer;
  std::unique_ptr<Speaker> speaker;
  // What the window shows now. Empty forces the next draw, even of an equal list.
  std::optional<DrawList> shown;
  bool closed = false;
  bool fullScreen = false;
  int framesDrawn = 0;

  // Divides by the window's size in the same units as the mouse position, which gives fractions
  // like those of a finger: x = 400 in a width of 800 is 0.5. The mouse posts as pointer -1,
  // fingers under SDL's own ids.
  void postMouse(PointerInput::Phase phase, int x, int y) const {
    glm::ivec2 size{};
    SDL_GetWindowSize(window.get(), &size.x, &size.y);
    input().post(PointerInput{phase, renderer->toScreen(Vec2{x, y} / Vec2{size}), -1});
  }

  void postFinger(PointerInput::Phase phase, const SDL_TouchFingerEvent& finger) const {
    input().post(PointerInput{phase, renderer->toScreen({finger.x, finger.y}), finger.fingerId});
  }

  void handle(const SDL_Event& event) {
    switch (event.type) {
      case SDL_QUIT:
        closed = true;
        break;
      case SDL_RENDER_DEVICE_RESET:
        // The textures went with the old device. Falling through also clears the shown list, so
        // the picture is drawn anew.
        renderer->forgetTextures();
        [[fallthrough]];
      case SDL_WINDOWEVENT:
        // A resize or an uncovering may have spoiled the picture although the game's list is the
        // same.
        shown.reset();
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT) break;
        postMouse(event.button.state ? PointerInput::press : PointerInput::release, event.button.x, event.button.y);
        break;
      case SDL_MOUSEMOTION:
        return postMouse(PointerInput::move, event.motion.x, event.motion.y);
      case SDL_MOUSEWHEEL:
        return input().post(WheelInput{event.wheel.preciseY});
      case SDL_FINGERDOWN:
        return postFinger(PointerInput::press, event.tfinger);
      case SDL_FINGERMOTION:
        return postFinger(PointerInput::move, event.tfinger);
      case SDL_FINGERUP:
        return postFinger(PointerInput::release, event.tfinger);
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        // A held key repeats as further SDL_KEYDOWN events, and each is posted as a press.
        if (const auto key = toKey(event.key.keysym.sym)) input().post(KeyInput{*key, event.type == SDL_KEYDOWN});
        break;
      case SDL_TEXTINPUT:
        return input().post(TextInput{event.text.text});
      default:
        break;
    }
  }

  void followWishes() {
    const bool wanted = device().isAndroid && device().fullScreen;
    // Stores the new wish and compares it with the old one, so SDL is called only when it changes.
    if (std::exchange(fullScreen, wanted) != wanted) {
      SDL_SetWindowFullscreen(window.get(), wanted ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    }
    device().neverSleeps ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
    // Where there is a device keyboard, starting text input is what calls it up.
    const bool typing = !SDL_HasScreenKeyboardSupport() || input().wantsDeviceKeyboard();
    // Without a screen keyboard typing stays on throughout. The comparison avoids starting or
    // stopping it again on every frame.
    if (typing != static_cast<bool>(SDL_IsTextInputActive())) typing ? SDL_StartTextInput() : SDL_StopTextInput();
  }

  // True keeps the loop at full speed, for a new picture or a scene change under way; false means
  // that the window already shows this list.
  bool drawIfChanged() {
    // Between one scene's going and the next one's coming there is nothing worth showing.
    if (scenes().isChanging()) return true;
    DrawList list = DrawList::ofScreen();
    if (shown == list) return false;
    renderer->draw(list);
    renderer->present();
    shown = std::move(list);
    ++framesDrawn;
    return true;
  }
};

Window::Window(const std::string& title, const std::filesystem::path& assets) : state_(std::make_unique<State>()) {
  const bool accelerated = hasGraphicsCard();
  if (!accelerated) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // Otherwise a touch would arrive twice, as a finger and as a mouse.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // The click that brings the window to the front also counts in the game.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  openDisplay();
  const glm::ivec2 size = kScreen;
  state_->window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!state_->window) throw std::runtime_error(std::string{"Cannot open the game's window: "} + SDL_GetError());
  SDL_SetWindowMinimumSize(state_->window.get(), size.x / 4, size.y / 4);
  state_->renderer = std::make_unique<Renderer>(state_->window.get(), accelerated, assets);
  state_->speaker = std::make_unique<Speaker>();
}

Window::~Window() {
  // The window's deleter needs SDL, so the state goes before SDL is shut down.
  state_.reset();
  SDL_Quit();
}

int Window::framesDrawn() const { return state_->framesDrawn; }

void Window::run(Runtime& runtime, const std::function<bool()>& keepGoing) {
  // Set here because the device belongs to the Runtime, which the constructor does not need.
  // describeMachine reports this text as the graphics name.
  device().renderer = fmt::format("{} ({})", state_->renderer->name(), SDL_GetCurrentVideoDriver());
  device().openInBrowser += [](const std::string& url) { SDL_OpenURL(url.c_str()); };

  auto last = Steady::now();
  for (int stillFrames = 0; !state_->closed && (!keepGoing || keepGoing());) {
    // The loop's step sets the count to 0 after each event, so any event ends the doze.
    for (SDL_Event event; SDL_PollEvent(&event) != 0; stillFrames = 0) state_->handle(event);
    const auto now = Steady::now();
    // After a stall of 3 s the game moves on by 0.1 s only, while `last` still takes the real
    // time.
    const float delta = std::min(kLongestFrame, std::chrono::duration<float>{now - std::exchange(last, now)}.count());
    runtime.runFrame(delta);
    state_->speaker->follow(mixer(), delta);
    state_->followWishes();
    // Transfers advance only when a frame polls them, so a busy client keeps the loop from dozing.
    // The count stops at the threshold.
    stillFrames = state_->drawIfChanged() || https().isBusy() ? 0 : std::min(stillFrames + 1, kStillFramesBeforeDozing);

    if (stillFrames < kStillFramesBeforeDozing) {
      // Measured from the start of the frame, so its work is included: after 5 ms of work it
      // sleeps about 11.7 ms, and when late not at all.
      std::this_thread::sleep_until(now + kFrame);
    } else if (SDL_GetCurrentVideoDriver() == std::string_view{"dummy"}) {
      std::this_thread::sleep_until(now + kDozingFrame);  // With nothing to block on, SDL would spin.
    } else {
      // With a null pointer the event stays in the queue for the poll at the top of the loop.
      // Frames still run while dozing, about 20 a second.
      SDL_WaitEventTimeout(nullptr, kDozingFrame.count());
    }
  }
}

std::filesystem::path userDataFolder(const std::string& app) {
  // SDL creates the folder if needed and hands over the text, which must go back through SDL_free;
  // null means that it failed.
  const std::unique_ptr<char, decltype(&SDL_free)> folder{SDL_GetPrefPath("", app.c_str()), SDL_free};
  // The store reports a folder that cannot be written, and the game goes on.
  return folder ? std::filesystem::path{folder.get()} : std::filesystem::path{"/nonexistent"} / app;
}

}  // namespace moxa
