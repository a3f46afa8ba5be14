/*
 * Builds the screen of video lessons and ties its parts to ControleMenuVideo, which does the work.
 * The controller receives two functions, one that makes a lesson's row and one that makes the
 * panel of thumbnails, and calls them whenever its list or the open lesson changes. The video
 * window holds the player, its poster and the strip of controls, where a `barra` links the buttons
 * and the slider to the player. Small scripts read the controller and the player in each frame, so
 * nobody has to tell the arrows, icons and signs of a change. The builders fill the controller's
 * fields as they go, and some read what an earlier one has set.
 */
#include "frontend/scenery.h"
#include "frontend/scenes.h"
#include "frontend/video/seek_bar.h"
#include "frontend/video/video_list.h"
#include "frontend/video/video_menu.h"
#include "kit/effects.h"

namespace moxa {
namespace {

// An open lesson takes (58 + 300) * 1.6 = 572.8 in height, and a row of 600 takes 960 of the 980
// in width.
constexpr Vec2 kListWindow{980, 572};  ///< Just holds an open lesson.
constexpr float kListZoom = 1.6f;      ///< Makes the list's rows as high as a child's finger needs.
constexpr Vec2 kPictureAt{0, 56};      ///< The middle of a video's picture.
constexpr Vec2 kListSignAt{0, 30};
constexpr std::array kRowColors{look::purple, look::green, look::orange, look::blue, look::red};

/// Makes the object an `item`, with a screen that shows a camera until the thumbnail has come.
Ref<item> addItem(const Ref<Object>& object, Vec2 at, Vec2 size) {
  const Ref<Object> screen = addBox(object, "Screen", {look::slate, 8}, at, size);
  addIcon(screen, "video", {}, size.y * 0.6f);
  Ref<item> entry = object->add<item>();
  entry->thumbnail = addImage(screen, "Thumbnail", {}, {}, size)->get<Image>();
  return entry;
}

Ref<Object> addLessonRow(const Ref<ControleMenuVideo>& menu, int index, const std::string& title) {
  // The five colours repeat: the seventh lesson has index 6, and 6 % 5 = 1 makes it green.
  const Color color = kRowColors.at(static_cast<size_t>(index) % kRowColors.size());
  Ref<Object> row =
      addBox(menu->L0->parent(), fmt::format("Lesson{}", index + 1), {look::cream, 16, 3, color}, {}, {600, 55});
  addText(row, "Title", title, {14, 0}, {440, 44}, 26, color.darker());
  const Ref<item> entry = addItem(row, {-250, 0}, {72, 40.5f});
  // The row's id and videos are filled in after this function returns. The handler holds the item
  // itself, so it finds them at the tap.
  onClick(row, [entry] { entry->Clicou(); });
  const Ref<Object> arrow = addIcon(addBox(row, "Arrow", {color, look::kRound}, {270, 0}, {38, 38}), "down", {}, 26);
  // Compared in each frame, so the arrow also turns back when another lesson is opened in place of
  // this one.
  row->add<Script>()->everyFrame += [=] { arrow->rotation = menu->QualAberto == index ? 180 : 0; };
  return row;
}

void addThumbnail(const Ref<Object>& parent, const std::string& video, Vec2 at) {
  const Ref<Object> card =
      addBox(parent, "Video " + video, {look::cream, 18, 4, kWhite, 5, look::shadow}, at, {280, 240});
  const Ref<item> entry = addItem(card, {0, 36}, {256, 144});
  // Must be set before the item starts, since its onStart fetches a thumbnail only for a name that
  // is there.
  entry->NomeVideo = video;
  addIcon(addBox(card, "Play", look::button(look::green), {-96, -76}, {62, 62}), "play", {}, 38);
  addText(card, "Label", videoLabel(video), {34, -78}, {188, 60}, 26);
  onClick(card, [entry] { entry->ClicouPlay(); });
}

void addPanel(const Ref<Object>& content, Vec2 at, Vec2 middle, const List<std::string>& videos) {
  constexpr Vec2 kSize{600, 290};
  constexpr Vec2 kCell{294, 254};
  // "GOP" is the name by which Atualiza finds the old panel to destroy it. The card is placed
  // relative to that object, so `middle - at` puts its centre on `middle`, whatever `at` is.
  const Ref<Object> card =
      addBox(content->addChild("GOP", at), "Card", {kWhite.withAlpha(0.5f), 20}, middle - at, kSize);
  const int count = static_cast<int>(videos.size());
  // The more videos, the smaller the cards: 2 videos give 2 in a row at full scale, 8 give 4 in a
  // row at half scale. A full row is always 588 wide, as 294 * perRow * 2 / perRow, and so fits
  // the card's 600. There must be at least one video, or the scale would divide by zero; Atualiza
  // does not call for an empty list.
  const int perRow = static_cast<int>(std::ceil(std::sqrt(2 * count)));
  const Ref<Object> grid = card->addChild("Thumbnails");
  grid->scale = Vec2{2.f / static_cast<float>(perRow)};
  const List<Vec2> places = gridPlaces(count, perRow, kCell);
  for (const int video : numbers(count)) addThumbnail(grid, videos[video], places[video]);
}

void addLessonList(const Ref<Object>& canvas, const Ref<ControleMenuVideo>& menu) {
  const Ref<Object> window = canvas->addChild("Lista", {0, -62}, kListWindow);
  menu->list = window->add<ScrollView>();
  menu->list->content = window->addChild("Sheet", {}, kListWindow);
  // With its pivot at the top, the sheet grows downwards when Atualiza sets a new height, and the
  // first row keeps its place.
  menu->list->content->pivot.y = 1;
  const Ref<Object> content = menu->list->content->addChild("Conteudo");
  content->scale = Vec2{kListZoom};
  // A row is placed by its centre, so the first one lies half a step, 29, below the top.
  menu->L0 = content->addChild("L0", {0, -ControleMenuVideo::kRowStep / 2});
  menu->GOLesson = std::bind_front(addLessonRow, menu);
  // The panel goes into the same object as L0 and the rows, so the positions that Atualiza reckons
  // from L0 hold for it as well.
  menu->GOPainel = std::bind_front(addPanel, content);
}

void addControls(const Ref<Object>& window, const Ref<ControleMenuVideo>& menu) {
  // The player must be in the controller before this is called, because the handlers below keep
  // this reference.
  const Ref<VideoPlayer> player = menu->VideoP;
  const Ref<Object> strip = window->addChild("Controls", {0, -298});
  const Ref<barra> bar = strip->add<barra>();
  bar->videoPlayer = player;
  // Faded while the waiting sign is up, as a sign that the video is on its way.
  strip->add<Script>()->everyFrame += [strip, menu] { strip->opacity = menu->Load->isShown() ? 0.5f : 1; };

  const Ref<Object> toggle = addBox(strip, "BtnPlayPausa", look::button(look::green), {-370, 0}, {170, 92});
  const Ref<Object> playIcon = addIcon(toggle, "play", {-44, 0}, 44);
  const Ref<Object> pauseIcon = addIcon(toggle, "pause", {}, 56);
  bar->PlayPausaTxt = addText(toggle, "PlayPausaTxt", "Play", {22, 0}, {90, 60}, 34, kWhite);
  toggle->add<Script>()->everyFrame += [=] {
    pauseIcon->setShown(player->isPlaying());
    playIcon->setShown(!player->isPlaying());
    // `barra` still writes "||" into this text while the video plays; it is switched off then, and
    // the pause icon stands alone in the middle.
    bar->PlayPausaTxt->setEnabled(!player->isPlaying());
  };
  onClick(toggle, [bar] { bar->PausaPlay(); });

  const auto addWinder = [&](const std::string& name, const std::string& icon, float x, int step) {
    const Ref<TapEvents> events = addRoundButton(strip, name, icon, look::blue, {x, 0}, 88)->add<TapEvents>();
    // The handlers copy `bar` and `step`, because they run long after this function's locals are
    // gone. A press pauses the video and moves it by `step` in each frame, so 30 frames of holding
    // wind 30 frames; the release plays on.
    events->pressed += [bar, step](const Pointer&) { bar->Avanca(step); };
    events->released += [bar](const Pointer&) { bar->Avanca(0); };
  };
  addWinder("BtnRecua", "previous", -514, -1);
  addWinder("BtnAvanca", "next", -226, 1);

  constexpr Vec2 kGroove{680, 26};
  // The slider's own area is 88 high, around a groove drawn only 26 high.
  const Ref<Object> track = strip->addChild("Barra", {200, 0}, {kGroove.x, 88});
  addBox(track, "Groove", {look::cream, look::kRound}, {}, kGroove);
  bar->track = track->add<Slider>();
  bar->track->fill = addBox(track, "Fill", {look::gold, look::kRound}, {-kGroove.x / 2, 0}, kGroove);
  // The fill sits on the groove's left end, at -340, and with its pivot there it stretches to the
  // right.
  bar->track->fill->pivot.x = 0;
  bar->track->handle = addBox(track, "Handle", look::button(look::gold), {}, {56, 56});
  // Between these two events the slider leads and the video follows; at other times `barra` moves
  // the slider after the video.
  bar->track->grabbed += [bar] { bar->InicioToqueBarra(); };
  bar->track->released += [bar] { bar->FimToqueBarra(); };
}

void addVideoWindow(const Ref<Object>& canvas, const Ref<ControleMenuVideo>& menu) {
  constexpr Vec2 kPicture{992, 558};
  menu->videoWindow = addCover(canvas, "TelaVideo", look::ink);
  menu->videoWindow->hide();
  const Ref<Object> frame =
      addBox(menu->videoWindow, "Frame", {kBlack, 20, 12, look::cream}, kPictureAt, kPicture + 22.f);
  // Dimmed under the waiting sign, so that the child sees what is coming rather than a black screen.
  const Ref<Object> poster = addImage(frame, "Poster", {}, {}, kPicture);
  poster->opacity = 0.55f;
  menu->poster = poster->get<Image>();
  // Same place and size as the poster and added after it, so that the video's frames cover the
  // poster. It is stored before addControls, which reads it.
  menu->VideoP = addImage(frame, "VideoP", {}, {}, kPicture)->add<VideoPlayer>();
  addControls(menu->videoWindow, menu);
  onClick(addRoundButton(menu->videoWindow, "BtnFecharVideo", "cross", look::orange, look::kTopRight + Vec2{8, 0}),
          [menu] { menu->FechaVideo(); });
}

/// Over the list while it comes, and over the middle of the picture while a video does.
Ref<Object> addWaitingSign(const Ref<Object>& canvas, const Ref<Object>& videoWindow) {
  Ref<Object> sign = addBox(canvas, "Load", look::panel, kListSignAt, {340, 360});
  addWalkingExplorer(sign, {0, 36});
  addCaption(sign, "One moment...", {0, -124}, {290, 56}, 36);
  // One sign serves both waits: its height is 56 with the video window open and 30 without.
  // Whether it is seen at all is decided in ControleMenuVideo::onFrame.
  sign->add<Script>()->everyFrame +=
      [sign, videoWindow] { sign->position.y = videoWindow->isShown() ? kPictureAt.y : kListSignAt.y; };
  return sign;
}

Ref<Object> addErrorScreen(const Ref<Object>& canvas) {
  const Dialog dialog = addDialog(canvas, "TelaErro", {680, 460});
  bob(addImage(dialog.panel, "Picture", picture("noto/television"), {0, 96}, {190, 190}), 6, 2);
  addIcon(addBox(dialog.panel, "Badge", look::button(look::red), {96, 36}, {76, 76}), "cross", {}, 44);
  addCaption(dialog.panel, "The video did not load.", {0, -62}, {600, 64}, 44);
  addCaption(dialog.panel, "Check your connection and try again.", {0, -140}, {600, 80}, 30);
  // The root is returned, not the panel, so that showing or hiding it takes in the whole dialog.
  return dialog.root;
}

}  // namespace

// The order matters: the list and the window need the controller, and the waiting sign needs the
// window that addVideoWindow has stored. The strip's script uses menu->Load, which is set after
// the strip is built; it reads the field through the controller at each frame, so the field has to
// be filled before the first one.
void buildVideoLessons(Scene& scene) {
  const Ref<ControleMenuVideo> menu = scene.add("Controle")->add<ControleMenuVideo>();
  const Ref<Object> canvas = scene.addCanvas();
  addBackdrop(canvas, "sea");
  addBackButton(canvas, [menu] { menu->Volta(); });
  const Ref<Object> title = addBox(canvas, "Title", look::pill, {0, look::kTopLeft.y}, {620, 96});
  addImage(title, "Picture", picture("noto/television"), {-240, 4}, {68, 68});
  // Empty until the controller's onStart writes the book's title into it.
  menu->Titulo = addText(title, "Titulo", "", {36, 0}, {470, 80}, 48);
  addLessonList(canvas, menu);
  addVideoWindow(canvas, menu);
  menu->Load = addWaitingSign(canvas, menu->videoWindow);
  menu->TelaErro = addErrorScreen(canvas);
}

}  // namespace moxa
